// Psychic 5 board: a main Z80 with a program ROM bank and an 8 KB window
// paged between the background RAM and the I/O, palette and foreground
// RAMs; a sound Z80 with two YM2203s. The video: a 64 x 32 background of
// 16x16 tiles drawn into a 1024 x 512 bitmap, a 32 x 32 foreground of 8x8
// tiles, 16x16 and 32x32 sprites, a background palette dimmed or greyed
// every frame, and on the title screen a clip window steered by sprites.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

void psychic5_bankselect_w(uint32_t offset, uint32_t data);
uint32_t psychic5_bankselect_r(uint32_t offset);
void psychic5_vram_page_w(uint32_t offset, uint32_t data);
uint32_t psychic5_vram_page_r(uint32_t offset);
uint32_t psychic5_paged_ram_r(uint32_t offset);
void psychic5_paged_ram_w(uint32_t offset, uint32_t data);
void psychic5_sound_irq(int32_t state);
int32_t psychic5_interrupt();
void psychic5_machine_init();
int32_t psychic5_video_start();
void psychic5_video_stop();
void psychic5_video_update(Bitmap* bitmap, int32_t full_refresh);

// Test hooks: bank, page and clip state back to their power-on values; the
// clip state after the last frame; how many times the bank base was set.
void psychic5_reset_state();
int psychic5_clip_mode();
int psychic5_bank_sets();
