// Gun Dealer board (also Yam! Yam!? and Wise Guy): one Z80 with a banked
// program ROM and a YM2203, an opaque 32 x 32 layer of 8 x 8 tiles under a
// scrolling 64 x 32 layer of 16 x 16 tiles, and palette RAM.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t* gundealr_bg_videoram;
extern uint8_t* gundealr_fg_videoram;

// Board registers: 0 at program start, kept across resets and games.
struct GundealrState {
    uint8_t fg_scroll_a[4] = {};
    uint8_t fg_scroll_b[4] = {};
    uint8_t flipscreen = 0;
    int32_t scroll_x = 0, scroll_y = 0;  // the foreground's, as last set
    uint32_t tiles_invalidated = 0;      // for tests
};
extern GundealrState gundealr;
void gundealr_reset_for_test();

int32_t gundealr_interrupt();
void gundealr_bankswitch_w(uint32_t offset, uint32_t data);
void gundealr_palette_ram_w(uint32_t offset, uint32_t data);
void gundealr_bg_videoram_w(uint32_t offset, uint32_t data);
void gundealr_fg_videoram_w(uint32_t offset, uint32_t data);
void gundealr_fg_scroll_w(uint32_t offset, uint32_t data);
void yamyam_fg_scroll_w(uint32_t offset, uint32_t data);
void gundealr_flipscreen_w(uint32_t offset, uint32_t data);

int32_t gundealr_vh_start();
void gundealr_video_update(Bitmap* bitmap, int32_t full_refresh);
