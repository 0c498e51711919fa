// The S.P.Y. board: machine, input list and board handlers, for the game
// entry of src/drivers/spy.cpp and for tests.
#pragma once
#include <cstdint>

#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_spy;
extern const InputPortTemplate input_ports_spy[];

extern int spy_rambank;

int32_t spy_interrupt();
void spy_irq_handler(int32_t state);
void spy_game_init();
int32_t spy_video_start();
void spy_video_stop();
void spy_tile_callback(int layer, int bank, int* code, int* color);
void spy_sprite_callback(int* code, int* color, int* priority);
void spy_sound_bank_w(uint32_t offset, uint32_t data);
// Test hook: the RAM window latch as at program start.
void spy_reset_for_tests();
