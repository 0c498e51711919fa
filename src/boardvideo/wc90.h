// World Cup 90 board video: a back and a fore layer of 16 x 16 tiles and a
// text layer of 8 x 8 characters, each cached in a bitmap and redrawn cell by
// cell below the highest cell written, and 16-byte sprite entries of 16 to
// 64 pixels a side built of 16 x 16 tiles, in three priority classes.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t* wc90_fore_attrs;
extern uint8_t* wc90_fore_codes;
extern int32_t wc90_fore_size;
extern uint8_t* wc90_back_attrs;
extern uint8_t* wc90_back_codes;
extern int32_t wc90_back_size;
// The scroll bytes, each with its own write row: text y (0xFC02, 0xFC03),
// text x (0xFC06, 0xFC07), fore y, fore x (0xFC22-0xFC27), back y, back x
// (0xFC42-0xFC47).
extern uint8_t* wc90_scroll[12];
extern int32_t wc90_fore_dirty_top;
extern int32_t wc90_back_dirty_top;
extern int32_t wc90_cells_drawn;  // layer and text cells redrawn since the start (for the tests)

uint32_t wc90_fore_attr_r(uint32_t offset);
uint32_t wc90_fore_code_r(uint32_t offset);
uint32_t wc90_back_attr_r(uint32_t offset);
uint32_t wc90_back_code_r(uint32_t offset);
void wc90_fore_attr_w(uint32_t offset, uint32_t data);
void wc90_fore_code_w(uint32_t offset, uint32_t data);
void wc90_back_attr_w(uint32_t offset, uint32_t data);
void wc90_back_code_w(uint32_t offset, uint32_t data);

int32_t wc90_video_start();
void wc90_video_stop();
void wc90_draw_screen(Bitmap* bitmap, int32_t full_refresh);

// The tiles of a sprite of size index `size` (byte 4 & 15) with code a, in
// 16 x 16 units from its corner, unflipped: false for the 8-pixel sizes.
struct Wc90SpriteTile {
    int32_t code, column, row;
};
int wc90_sprite_tiles(int size, int32_t a, Wc90SpriteTile* tiles);

// Test hook: the file-level state back to its start values.
void wc90_video_reset_state();
