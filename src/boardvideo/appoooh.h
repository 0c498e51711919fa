// Appoooh and Bank Panic video: two character layers (a foreground in the
// generic video RAM and a background of their own, cached in a bitmap), a
// layer priority, Appoooh's two sprite banks and Bank Panic's foreground
// scroll.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t* appoooh_bg_videoram;
extern uint8_t* appoooh_bg_colorram;
extern uint8_t* appoooh_spriteram2;

void appoooh_palette_from_prom(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
int32_t appoooh_video_start();
void appoooh_video_stop();
void appoooh_draw_screen(Bitmap* bitmap, int32_t full_refresh);
void appoooh_bg_videoram_w(uint32_t offset, uint32_t data);
void appoooh_bg_colorram_w(uint32_t offset, uint32_t data);
void appoooh_out_w(uint32_t offset, uint32_t data);

void bankp_palette_from_prom(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
int32_t bankp_video_start();
void bankp_video_stop();
void bankp_draw_screen(Bitmap* bitmap, int32_t full_refresh);
void bankp_bg_videoram_w(uint32_t offset, uint32_t data);
void bankp_bg_colorram_w(uint32_t offset, uint32_t data);
void bankp_scroll_w(uint32_t offset, uint32_t data);
void bankp_out_w(uint32_t offset, uint32_t data);

// Layer state, for tests: flip, priority, and how many background cells
// wait to be redrawn.
struct AppooohLayers {
    int flip, priority, background_dirty, foreground_dirty;
};
AppooohLayers appoooh_layers();
