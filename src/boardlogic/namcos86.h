// Namco System 86 board logic: the gated vblank interrupts of the two M6809s,
// the main and sub CPU banks, the MCU's dip-switch readers (its coin and LED
// ports are the MCU link's), the shared RAM the MCU sees at 0x1140, the two
// PCM voices decoded from the voice ROM and the games' init (tile ROM
// unpacking).
#pragma once
#include <cstdint>

struct SoundSlot;

// The main CPU's 0x4000-0x43FF: wave RAM, sound registers and shared RAM.
extern uint8_t* namcos86_shared_ram;

int32_t namcos86_cpu0_interrupt();
int32_t namcos86_cpu1_interrupt();
void namcos86_cpu0_irq_enable_w(uint32_t offset, uint32_t data);
void namcos86_cpu1_irq_enable_w(uint32_t offset, uint32_t data);

void namcos86_machine_init();
void namcos86_rom_bank_w(uint32_t offset, uint32_t data);   // 0x6800
void namcos86_cpu0_bank_w(uint32_t offset, uint32_t data);  // 0x9003
void namcos86_cpu1_bank_w(uint32_t offset, uint32_t data);

uint32_t namcos86_shared_ram_r(uint32_t offset);
void namcos86_shared_ram_w(uint32_t offset, uint32_t data);

uint32_t namcos86_dsw0_r(uint32_t offset);
uint32_t namcos86_dsw1_r(uint32_t offset);

// PCM voices.
int32_t namcos86_pcm_start(const SoundSlot* slot);
void namcos86_voice0_select_w(uint32_t offset, uint32_t data);
void namcos86_voice1_select_w(uint32_t offset, uint32_t data);
void namcos86_voice0_play_w(uint32_t offset, uint32_t data);
void namcos86_voice1_play_w(uint32_t offset, uint32_t data);
// Decode mode of the last sound start (1: a 0x80000-byte voice ROM), the
// sample counts of its banks and the sample a voice has selected (-1 none).
int32_t namcos86_pcm_mode();
int32_t namcos86_bank_count(int bank);
int32_t namcos86_voice_sample(int voice);

void namcos86_init();
void roishtar_init();
void roishtar_cpu1_wait_w(uint32_t offset, uint32_t data);
