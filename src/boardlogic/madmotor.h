// Mad Motor board logic: the 68000's input reads, its sound command and the
// idle-loop read the game init installs over the work RAM.
#pragma once
#include <cstdint>

extern uint8_t* madmotor_ram;  // work RAM at 0x3E0000 (bank 1 row)

uint32_t madmotor_controls_r(uint32_t offset);
void madmotor_sound_w(uint32_t offset, uint32_t data);
uint32_t madmotor_idle_r(uint32_t offset);
void madmotor_game_init();
