// Board logic of the Rastan, Rainbow Islands and Jumping boards: the main
// CPU's interrupt, input reads and idle-loop speed-up, the sound CPU's ROM
// bank (set through the YM2151's output port), its idle-loop speed-up and
// ADPCM sample list, Rainbow's filtered link writes and Jumping's graphics
// inversion.
#pragma once
#include <cstdint>

struct ADPCMConfig;
struct ADPCMsample;

// Filled by the Rastan main CPU's map.
extern uint8_t* rastan_workram;

int32_t rastan_interrupt();
int32_t rainbow_interrupt();
uint32_t rastan_speedup_r(uint32_t offset);
uint32_t rastan_input_r(uint32_t offset);

uint32_t rastan_sound_speedup_r(uint32_t offset);
void rastan_sound_bankswitch_w(uint32_t offset, uint32_t data);
void rainbow_sound_bankswitch_w(uint32_t offset, uint32_t data);
void rastan_adpcm_init(const ADPCMConfig* config, ADPCMsample* samples, int32_t max);
void rastan_adpcm_trigger_w(uint32_t offset, uint32_t data);
void rastan_sound_c000_w(uint32_t offset, uint32_t data);
void rastan_sound_d000_w(uint32_t offset, uint32_t data);

void rainbow_sound_link_w(uint32_t offset, uint32_t data);

void jumping_game_init();
