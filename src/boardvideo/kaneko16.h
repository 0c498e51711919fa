// The Kaneko 16-bit boards' video: a 15-bit palette, two 32 x 32 maps of
// 16 x 16 tiles (layer 0 with four priority levels), a sprite list drawn
// between those levels in one of three formats, and on The Berlin Wall a
// background of 32 pre-rendered 256 x 256 pictures in 15-bit colour.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

struct Tilemap;

// Filled by the memory maps (host words).
extern uint8_t* kaneko16_vram;  // 0x4000 bytes: layer 0, layer 1, then plain RAM
extern uint8_t* kaneko16_vram_1;  // kaneko16_vram + 0x1000, set by the machine inits
extern uint8_t* kaneko16_layers_regs;
extern int32_t kaneko16_layers_regs_size;
extern uint8_t* kaneko16_layers_2_regs;
extern int32_t kaneko16_layers_2_regs_size;
extern uint8_t* kaneko16_screen_regs;
extern int32_t kaneko16_screen_regs_size;
extern uint8_t* kaneko16_bg15_select;
extern uint8_t* kaneko16_bg15_reg;

extern int kaneko16_sprite_type;  // 0 Shogun Warriors, 1 1000 Miles Rally, 2 Berlin Wall
extern int kaneko16_flipscreen;   // bit 1 flip x, bit 0 flip y (sprites only)
extern Tilemap* kaneko16_tilemap_0;
extern Tilemap* kaneko16_tilemap_1;
extern Bitmap* kaneko16_bg15_bitmap;

void kaneko16_palette_ram_w(uint32_t offset, uint32_t data);
void gtmr_palette_ram_w(uint32_t offset, uint32_t data);
uint32_t kaneko16_screen_regs_r(uint32_t offset);
void kaneko16_screen_regs_w(uint32_t offset, uint32_t data);
void kaneko16_layers_regs_w(uint32_t offset, uint32_t data);
void kaneko16_layers_2_regs_w(uint32_t offset, uint32_t data);
uint32_t kaneko16_bg15_select_r(uint32_t offset);
void kaneko16_bg15_select_w(uint32_t offset, uint32_t data);
uint32_t kaneko16_bg15_reg_r(uint32_t offset);
void kaneko16_bg15_reg_w(uint32_t offset, uint32_t data);
void kaneko16_layers_w(uint32_t offset, uint32_t data);
void kaneko16_vram_0_w(uint32_t offset, uint32_t data);
void kaneko16_vram_1_w(uint32_t offset, uint32_t data);

void kaneko16_get_layer0_tile_info(int col, int row);
void kaneko16_get_layer1_tile_info(int col, int row);

void berlwall_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
int32_t kaneko16_vh_start();
int32_t berlwall_vh_start();
void berlwall_vh_stop();
void kaneko16_video_update(Bitmap* bitmap, int32_t full_refresh);

// Forgets the screen flip, for tests that start from a known board.
void kaneko16_video_reset_for_test();
