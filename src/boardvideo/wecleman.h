// WEC Le Mans 24 and Hot Chase video: a 2,048-colour palette in RAM (4-bit
// guns with an extra low bit each, or half intensity), zoomed sprites drawn
// straight from the unpacked sprite ROM, and a road of 64-pixel line pieces.
// WEC Le Mans adds two 1024 x 512 layers built from four pages of tile RAM
// with per-band horizontal scroll and a fixed text layer; Hot Chase a
// 512 x 512 background, a road stretched twice as wide and a foreground
// drawn off-screen and shrunk onto the picture.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

struct Tilemap;
struct SpriteList;

extern uint8_t* wecleman_page_ram;  // 16 KB at 0x100000 (WEC Le Mans)
extern uint8_t* wecleman_txt_ram;   // 4 KB at 0x108000 (WEC Le Mans)
extern int32_t wecleman_palette_size;  // bytes of palette RAM mapped
extern uint8_t *hotchase_bg_ram, *hotchase_fg_ram;    // 4 KB each
extern uint8_t *hotchase_bg_regs, *hotchase_fg_regs;  // 16 words each
extern int wecleman_bg_pages[4], wecleman_fg_pages[4];
extern Tilemap *wecleman_bg_layer, *wecleman_fg_layer, *wecleman_txt_layer;
extern SpriteList* wecleman_sprites;
extern Bitmap *hotchase_road_bitmap, *hotchase_fg_bitmap;

void wecleman_palette_ram_w(uint32_t offset, uint32_t data);
uint32_t wecleman_page_ram_r(uint32_t offset);
void wecleman_page_ram_w(uint32_t offset, uint32_t data);
uint32_t wecleman_txt_ram_r(uint32_t offset);
void wecleman_txt_ram_w(uint32_t offset, uint32_t data);
void hotchase_bg_ram_w(uint32_t offset, uint32_t data);
void hotchase_fg_ram_w(uint32_t offset, uint32_t data);
void hotchase_bg_zoom_w(uint32_t offset, uint32_t data);
void hotchase_fg_zoom_w(uint32_t offset, uint32_t data);

// A palette word's colour (r, g, b of 0-255) as 0xRRGGBB.
uint32_t wecleman_palette_rgb(uint16_t word);

void wecleman_bg_tile_info(int col, int row);
void wecleman_fg_tile_info(int col, int row);
void wecleman_txt_tile_info(int col, int row);
void hotchase_bg_tile_info(int col, int row);
void hotchase_fg_tile_info(int col, int row);

int32_t wecleman_video_start();
int32_t hotchase_video_start();
void hotchase_video_stop();
void wecleman_video_update(Bitmap* bitmap, int32_t full_refresh);
void hotchase_video_update(Bitmap* bitmap, int32_t full_refresh);

void wecleman_build_sprite_list();
void wecleman_draw_road(Bitmap* bitmap, int priority);
void hotchase_draw_road(Bitmap* bitmap, const ClipRect* clip);

// Test hook: the file-level state back to its start values.
void wecleman_video_reset_state();
