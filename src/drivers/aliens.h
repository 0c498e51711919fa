// The Aliens board: machine, input list and board handlers, for the game
// entries of src/drivers/aliens.cpp and for tests.
#pragma once
#include <cstdint>

#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_aliens;
extern const InputPortTemplate input_ports_aliens[];

extern int aliens_palette_selected;

void aliens_set_lines(int32_t lines);
int32_t aliens_interrupt();
void aliens_machine_init();
void aliens_game_init();
int32_t aliens_video_start();
void aliens_video_stop();
void aliens_sprite_callback(int* code, int* color, int* priority);
void aliens_snd_bankswitch_w(uint32_t offset, uint32_t data);
void aliens_volume_callback(int32_t v);
// Test hook: the palette window flag as at program start.
void aliens_reset_for_tests();
