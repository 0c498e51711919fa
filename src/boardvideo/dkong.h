// Donkey Kong board video: two PROM palette decoders, a 32 x 32 character
// layer whose colour code comes from a PROM per 4-row band (redrawn only where
// a cell is dirty), 96 16 x 16 sprites, and on Radar Scope a radar grid and a
// blinking star field walked point by point from a PROM table.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

void dkong_palette_from_proms(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
void dkong3_palette_from_proms(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);

int32_t dkong_video_start();
void dkong_video_update(Bitmap* bitmap, int32_t full_refresh);
void radarscp_video_update(Bitmap* bitmap, int32_t full_refresh);

void dkong_char_bank_w(uint32_t offset, uint32_t data);
void dkong3_char_bank_w(uint32_t offset, uint32_t data);
void dkong_flip_w(uint32_t offset, uint32_t data);
void dkong_palette_select_w(uint32_t offset, uint32_t data);
void radarscp_radar_enable_w(uint32_t offset, uint32_t data);
void radarscp_radar_pen_w(uint32_t offset, uint32_t data);

void dkong_render_chars(Bitmap* bitmap);
void dkong_render_sprites(Bitmap* bitmap);
void radarscp_render_radar(Bitmap* bitmap);

// The registers as drawing sees them (for tests).
struct DkongVideoState {
    int32_t char_bank, palette_bank, flip_screen, radar_enable;
};
DkongVideoState dkong_video_state();
// For tests: flip screen and radar enable, which outlive games, back at 0.
void dkong_video_reset_for_test();
