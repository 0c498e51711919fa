// Namco System 1 video: a 24 KB palette RAM behind 5,121 dynamic colours, six
// 8-bit playfields of 8x8 tiles (four scrolling, two fixed), 127 sprites cut
// out of 32x32 elements, each playfield and sprite with a priority, and a
// screen flip. Playfields and sprites are graphics objects sorted by priority.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

struct GraphicsObjectList;
struct Tilemap;

uint32_t namcos1_paletteram_r(uint32_t offset);
void namcos1_paletteram_w(uint32_t offset, uint32_t data);
uint32_t namcos1_videoram_r(uint32_t offset);
void namcos1_videoram_w(uint32_t offset, uint32_t data);
void namcos1_spriteram_w(uint32_t offset, uint32_t data);
void namcos1_set_tilemap_use(int32_t use);

void namcos1_palette_setup(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
int32_t namcos1_video_start();
void namcos1_video_stop();
void namcos1_video_update(Bitmap* bitmap, int32_t full_refresh);

// Inspection for the board's tests.
struct Namcos1Playfield {
    uint32_t base = 0;
    int32_t scroll_x = 0;
    int32_t scroll_y = 0;
    int32_t width = 0;
    int32_t height = 0;
    Tilemap* tilemap = nullptr;  // tilemap mode
    int32_t color_bank = 0;
};
extern Namcos1Playfield namcos1_playfields[6];
extern GraphicsObjectList* namcos1_objects;
extern int32_t namcos1_flip;
extern int32_t namcos1_fixed_x;
extern int32_t namcos1_fixed_y;
extern int32_t namcos1_tilemap_flag;
