// Video of the Tag Team board: one 32 x 32 layer of 8 x 8 characters cached
// in the generic off-screen bitmap, and eight sprites of two 16 x 16 tiles
// kept at the start of the character RAM; a palette bank picks the colour
// codes.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern int tagteam_palette_bank;  // 0 or 1

void tagteam_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
void tagteam_video_update(Bitmap* bitmap, int32_t full_refresh);
// Character RAM seen with row and column exchanged.
uint32_t tagteam_mirrorvideoram_r(uint32_t offset);
void tagteam_mirrorvideoram_w(uint32_t offset, uint32_t data);
uint32_t tagteam_mirrorcolorram_r(uint32_t offset);
void tagteam_mirrorcolorram_w(uint32_t offset, uint32_t data);
// The cell a mirror offset reaches.
inline uint32_t tagteam_mirror_cell(uint32_t offset) { return (offset & 31) * 32 + ((offset >> 5) & 31); }
// Palette bank from bit 7.
void tagteam_control_w(uint32_t offset, uint32_t data);
