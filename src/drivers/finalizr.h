// The Finalizer board: machine, input lists and board handlers, for the game
// entries of src/drivers/finalizr.cpp and for tests.
#pragma once
#include <cstdint>

#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_finalizr;
extern const InputPortTemplate input_ports_finalizr[];
extern const InputPortTemplate input_ports_finalizb[];

// Last byte the sound CPU wrote to its port 2, and its bit 7 (the gate of
// the main CPU's sound interrupt); both last for the program's life.
extern uint8_t finalizr_sound_port2, finalizr_sound_irq_enable;
extern uint8_t finalizr_sprite_bank;

void finalizr_sound_irq_w(uint32_t offset, uint32_t data);
// Test hook: the state that lasts for the program's life as at its start.
void finalizr_reset_state();

void finalizr_palette_setup(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
int32_t finalizr_video_start();
void finalizr_video_stop();
void finalizr_video_update(Bitmap* bitmap, int32_t full_refresh);
