// The Crime Fighters board: machine, input lists and board handlers, for the
// game entries of src/drivers/crimfght.cpp and for tests.
#pragma once
#include <cstdint>

#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_crimfght;
extern const InputPortTemplate input_ports_crimfght[];
extern const InputPortTemplate input_ports_crimfgtj[];

void crimfght_set_lines(int32_t lines);
uint32_t crimfght_speedup_r(uint32_t offset);
void crimfght_machine_init();
void crimfght_game_init();
int32_t crimfght_video_start();
void crimfght_video_stop();
void crimfght_tile_callback(int layer, int bank, int* code, int* color);
void crimfght_sprite_callback(int* code, int* color, int* priority);
void crimfght_snd_bankswitch_w(uint32_t offset, uint32_t data);
void crimfght_volume_callback(int32_t v);
