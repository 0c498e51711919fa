// Video of The NewZealand Story boards: one sprite chip draws 512 sprites and
// a background of 16 scrolled columns of 2 x 16 tiles, each column cached in
// a bitmap of its own.
#pragma once
#include <cstdint>

struct Bitmap;

extern uint8_t* tnzs_objram;     // C000-DFFF of the main CPU
extern uint8_t* tnzs_vdesc_ram;  // F000-F1FF: sprite y
extern uint8_t* tnzs_scrollram;  // F200-F3FF

void tnzs_palette_from_prom(uint8_t* palette, uint16_t* colortable, const uint8_t* prom);
int32_t tnzs_video_start();
void tnzs_video_stop();
void tnzs_draw_screen(Bitmap* bitmap, int32_t full_refresh);
void tnzs_draw_screen_dynamic(Bitmap* bitmap, int32_t full_refresh);

// Test hooks: background cells redrawn since the last call, and whether the
// cache is empty (every key -1).
int32_t tnzs_background_redraws();
bool tnzs_background_cache_empty();
