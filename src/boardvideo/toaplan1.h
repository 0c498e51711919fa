// The first-generation Toaplan boards' video: four scrolling layers of 8 x 8
// tiles and a sprite generator reached through address registers and data
// ports, two colour RAMs, and a renderer that sorts tiles and sprites into
// draw lists by a 4-bit priority. Rally Bike draws 16 x 16 sprites from
// plain sprite RAM; every other game builds sprites from 8 x 8 cells, each
// masked by the tiles of equal or higher priority under it.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

// Filled by the maps: the two colour RAMs in the 68000's memory.
extern uint8_t* toaplan1_colorram1;
extern uint8_t* toaplan1_colorram2;
extern int32_t toaplan1_colorram1_size;
extern int32_t toaplan1_colorram2_size;

// Registers (they outlive a game).
extern uint16_t toaplan1_scroll_regs[8];
extern int32_t toaplan1_tiles_offsetx, toaplan1_tiles_offsety;
extern int32_t toaplan1_flipscreen;
extern uint32_t toaplan1_layers_offset[4];
extern int32_t toaplan1_video_toggle;
extern uint32_t toaplan1_videoram_offs, toaplan1_spriteram_offs;

// Sizes of the register-reached memories (words).
constexpr uint32_t TOAPLAN1_TILE_WORDS = 0x8000;
constexpr uint32_t TOAPLAN1_SPRITE_WORDS = 0x800;
constexpr uint32_t TOAPLAN1_SIZE_WORDS = 0x80;
constexpr int TOAPLAN1_LISTS = 17;
constexpr int TOAPLAN1_GRID_COLUMNS = 41, TOAPLAN1_GRID_ROWS = 32;

struct Toaplan1DrawEntry {
    uint16_t code;
    uint16_t flags;  // colour, bit 7 sprite, bits 8-9 flips (tiles: the layer)
    uint8_t priority;
    int32_t x, y;
};

struct Toaplan1GridEntry {
    uint16_t code;  // the tile code word as stored
    uint16_t color;
    uint8_t priority;
    int32_t x, y;
};

// Read-only views for the tests.
uint16_t toaplan1_tile_word(uint32_t index);    // word index in tile RAM
uint16_t toaplan1_sprite_word(uint32_t index);  // sprite RAM
uint16_t toaplan1_size_word(uint32_t index);    // sprite-size RAM
const Toaplan1DrawEntry* toaplan1_list(int list, uint32_t* count);
const Toaplan1GridEntry* toaplan1_grid(int layer);  // 32 x 41 entries
uint32_t toaplan1_list_capacity(int list);
// Appends to a list, growing it by 512 entries when full (false when the
// growth failed and the entry was dropped).
bool toaplan1_append(int list, const Toaplan1DrawEntry& e);

// A sprite coordinate register's 9-bit position as a signed screen position.
int32_t toaplan1_wrap_position(uint16_t reg);

int32_t rallybik_video_start();
int32_t toaplan1_video_start();
void rallybik_video_stop();
void toaplan1_video_stop();
void toaplan1_draw_screen(Bitmap* bitmap, int32_t full_refresh);
void rallybik_draw_screen(Bitmap* bitmap, int32_t full_refresh);
void toaplan1_end_of_frame();
void fireshrk_end_of_frame();
void rallybik_end_of_frame();

// Collection steps (exposed for the tests).
void toaplan1_collect_sprites();
void toaplan1_collect_layer_tiles(int32_t x_offset, int32_t y_offset);
void rallybik_collect_layer_tiles();
void rallybik_collect_sprites();

uint32_t toaplan1_videoram_offs_r(uint32_t offset);
void toaplan1_videoram_offs_w(uint32_t offset, uint32_t data);
uint32_t toaplan1_videoram_r(uint32_t offset);
uint32_t rallybik_videoram_r(uint32_t offset);
void toaplan1_videoram_w(uint32_t offset, uint32_t data);
uint32_t toaplan1_scroll_r(uint32_t offset);
void toaplan1_scroll_w(uint32_t offset, uint32_t data);
void toaplan1_offset_w(uint32_t offset, uint32_t data);
void toaplan1_flipscreen_w(uint32_t offset, uint32_t data);
void layers_offset_w(uint32_t offset, uint32_t data);
uint32_t toaplan1_spriteram_offs_r(uint32_t offset);
void toaplan1_spriteram_offs_w(uint32_t offset, uint32_t data);
uint32_t toaplan1_spriteram_r(uint32_t offset);
void toaplan1_spriteram_w(uint32_t offset, uint32_t data);
uint32_t toaplan1_spritesizeram_r(uint32_t offset);
void toaplan1_spritesizeram_w(uint32_t offset, uint32_t data);
uint32_t toaplan1_colorram1_r(uint32_t offset);
void toaplan1_colorram1_w(uint32_t offset, uint32_t data);
uint32_t toaplan1_colorram2_r(uint32_t offset);
void toaplan1_colorram2_w(uint32_t offset, uint32_t data);
uint32_t toaplan1_video_toggle_r(uint32_t offset);

// Test hook: the registers that outlive a game back to 0.
void toaplan1_video_reset_persistent_state();
