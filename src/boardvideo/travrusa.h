// Traverse USA video: one 64 x 32 tilemap of 8 x 8 characters, split into a
// back and a front half (colour 15 keeps pens 6 and 7 in front), its rows
// 0-23 scrolled together while the status rows stay, and 128 sprites drawn
// between the two halves.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

struct Tilemap;

extern uint8_t* travrusa_videoram;
extern uint8_t travrusa_scroll_x_low, travrusa_scroll_x_high;
extern uint8_t travrusa_flip_screen;
extern Tilemap* travrusa_tilemap;

void travrusa_videoram_w(uint32_t offset, uint32_t data);
void travrusa_scroll_x_low_w(uint32_t offset, uint32_t data);
void travrusa_scroll_x_high_w(uint32_t offset, uint32_t data);
void travrusa_flipscreen_w(uint32_t offset, uint32_t data);
void travrusa_palette_from_proms(uint8_t* palette, uint16_t* colortable, const uint8_t* prom);
int32_t travrusa_video_start();
void travrusa_video_update(Bitmap* bitmap, int32_t full_refresh);

// Test hook: the file-level state back to its program-start values.
void travrusa_reset_state();
