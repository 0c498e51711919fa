// Video of the Great Swordsman board: a 256 x 512 character background
// cached in a bitmap of its own and scrolled vertically, with 16 x 16 and
// 32 x 32 sprites over it.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t* gsword_scrolly_ram;
extern uint8_t* gsword_spritetile_ram;
extern uint8_t* gsword_spriteattrib_ram;
extern uint8_t gsword_charbank;
extern uint8_t gsword_charpalbank;
extern uint8_t gsword_flipscreen;  // 0 or 0x10

void gsword_palette_from_prom(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
int32_t gsword_video_start();
void gsword_video_stop();
void gsword_draw_screen(Bitmap* bitmap, int32_t full_refresh);

void gsword_charbank_w(uint32_t offset, uint32_t data);
void gsword_videoctrl_w(uint32_t offset, uint32_t data);
void gsword_videoram_w(uint32_t offset, uint32_t data);
// Clears the banks and the flip, kept across games (for tests).
void gsword_video_reset_state();
