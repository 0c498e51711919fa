// Aztarac: a 68000 that writes a vector object list into RAM and has it
// turned into the vector engine's list, a Z80 with four AY-3-8910s linked by
// a latch and a small status word, and a 4-bit non-volatile RAM.
#pragma once
#include <cstdint>


extern uint8_t* aztarac_vectorram;  // commands at +0, x at +0x1000, y at +0x2000
extern int32_t aztarac_vectorram_size;
// Status bits 0, 4 and 5, and the latch.
extern uint8_t aztarac_sound_status;
extern uint8_t aztarac_sound_latch;

void aztarac_game_init();
int32_t aztarac_interrupt();
uint32_t aztarac_joystick_r(uint32_t offset);
void aztarac_sound_w(uint32_t offset, uint32_t data);
uint32_t aztarac_sound_r(uint32_t offset);
uint32_t aztarac_snd_command_r(uint32_t offset);
uint32_t aztarac_snd_status_r(uint32_t offset);
void aztarac_snd_status_w(uint32_t offset, uint32_t data);
int32_t aztarac_snd_timed_irq();
void aztarac_ubr_w(uint32_t offset, uint32_t data);


void aztarac_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* prom);
int32_t aztarac_vh_start();
void aztarac_vh_stop();
struct Bitmap;
void aztarac_video_update(Bitmap* bitmap, int32_t full_refresh);

// Tests: the sound link as at power-on.
void aztarac_reset_state();
