// The Super Contra and Thunder Cross board: machines, input lists and board
// handlers, for the game entries of src/drivers/thunderx.cpp and for tests.
#pragma once
#include <cstdint>

#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_scontra;
extern MachineDescription machine_thunderx;
extern const InputPortTemplate input_ports_scontra[];
extern const InputPortTemplate input_ports_thunderx[];

extern int thunderx_palette_selected;
extern int thunderx_bank0_val;
extern int thunderx_priority;

int32_t scontra_interrupt();
int32_t thunderx_interrupt();
void scontra_machine_init();
void thunderx_machine_init();
void thunderx_set_lines(int32_t lines);
void thunderx_calculate_collisions();
void thunderx_game_init();
int32_t thunderx_video_start();
void thunderx_video_stop();
void thunderx_tile_callback(int layer, int bank, int* code, int* color);
void thunderx_sprite_callback(int* code, int* color, int* priority);
void scontra_snd_bankswitch_w(uint32_t offset, uint32_t data);
void thunderx_volume_callback(int32_t v);
// Test hook: the window, bank and priority latches as at program start.
void thunderx_reset_for_tests();
