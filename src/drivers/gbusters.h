// The Gang Busters board: machine, input list and board handlers, for the
// game entries of src/drivers/gbusters.cpp and for tests.
#pragma once
#include <cstdint>

#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_gbusters;
extern const InputPortTemplate input_ports_gbusters[];

extern int gbusters_palette_selected;
extern int gbusters_priority;

void gbusters_set_lines(int32_t lines);
int32_t gbusters_interrupt();
void gbusters_machine_init();
void gbusters_game_init();
int32_t gbusters_video_start();
void gbusters_video_stop();
void gbusters_tile_callback(int layer, int bank, int* code, int* color);
void gbusters_sprite_callback(int* code, int* color, int* priority);
void gbusters_snd_bankswitch_w(uint32_t offset, uint32_t data);
void gbusters_volume_callback(int32_t v);
// Test hook: the window and priority latches as at program start.
void gbusters_reset_for_tests();
