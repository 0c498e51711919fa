// Jail Break video: a 64 x 32 character layer in a temporary bitmap twice
// the screen's width, scrolled per character row, and 48 sprites.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t* jailbrek_scroll_ram;  // 0x2000-0x203F: row r low at r, high at r + 32

void jailbrek_palette_setup(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
int32_t jailbrek_video_start();
void jailbrek_video_update(Bitmap* bitmap, int32_t full_refresh);
