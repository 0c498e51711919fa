// The Bottom of the Ninth board: machine, input list and board handlers, for
// the game entries of src/drivers/bottom9.cpp and for tests.
#pragma once
#include <cstdint>

#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_bottom9;
extern const InputPortTemplate input_ports_bottom9[];

extern int bottom9_k052109_selected;
extern int bottom9_zoomreadroms;
extern int bottom9_nmi_enable;

int32_t bottom9_interrupt();
int32_t bottom9_sound_interrupt();
void bottom9_game_init();
int32_t bottom9_video_start();
void bottom9_video_stop();
void bottom9_tile_callback(int layer, int bank, int* code, int* color);
void bottom9_sprite_callback(int* code, int* color, int* priority);
void bottom9_zoom_callback(int* code, int* color);
// Test hook: the window latches and the sound NMI enable as at program start.
void bottom9_reset_for_tests();
