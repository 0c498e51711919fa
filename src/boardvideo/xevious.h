// Video of the Xevious board: two scrolling 64 x 32 tilemaps (background
// and foreground text) and 64 sprites from three graphics sets.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

struct Tilemap;

extern uint8_t* xevious_fg_videoram;
extern uint8_t* xevious_fg_colorram;
extern uint8_t* xevious_bg_videoram;
extern uint8_t* xevious_bg_colorram;
extern uint8_t* xevious_spriteram2;  // 0x8780
extern uint8_t* xevious_spriteram3;  // 0x9780
extern int32_t xevious_flip_screen;
extern Tilemap* xevious_fg_tilemap;
extern Tilemap* xevious_bg_tilemap;

void xevious_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
int32_t xevious_video_start();
void xevious_video_update(Bitmap* bitmap, int32_t full_refresh);
void xevious_fg_videoram_w(uint32_t offset, uint32_t data);
void xevious_fg_colorram_w(uint32_t offset, uint32_t data);
void xevious_bg_videoram_w(uint32_t offset, uint32_t data);
void xevious_bg_colorram_w(uint32_t offset, uint32_t data);
void xevious_video_latch_w(uint32_t offset, uint32_t data);
