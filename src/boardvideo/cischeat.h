// Cisco Heat and F1 Grand Prix Star video: the three Mega System 1 tile
// layers, two road layers drawn line by line from the road CPUs' RAMs, and
// sprites made of up to 16 x 16 scaled tiles; a 32 KB palette window of
// which only some ranges are colours; a fixed stacking by priority bands.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t* cischeat_road_ram[2];  // 256 entries of 8 bytes each, host words
extern int32_t cischeat_road_ram_size[2];

void cischeat_palette_w(uint32_t offset, uint32_t data);
void f1gpstar_palette_w(uint32_t offset, uint32_t data);
uint32_t cischeat_palette_r(uint32_t offset);
uint32_t f1gpstar_palette_r(uint32_t offset);

int32_t cischeat_video_start();
int32_t f1gpstar_video_start();

// transparency: 0 opaque, 1 pen 15 transparent.
void cischeat_draw_road(Bitmap* bitmap, int road, int pri_a, int pri_b, int transparency);
void f1gpstar_draw_road(Bitmap* bitmap, int road, int pri_a, int pri_b, int transparency);
// a or b of 16 or more: only the sprites with the top flag.
void cischeat_draw_sprites(Bitmap* bitmap, int pri_a, int pri_b);
void cischeat_mark_road_colors(int road);
void f1gpstar_mark_road_colors(int road);
void cischeat_mark_sprite_colors();

void cischeat_video_update(Bitmap* bitmap, int32_t full_refresh);
void f1gpstar_video_update(Bitmap* bitmap, int32_t full_refresh);

// Test hook: the road RAM pointers forgotten.
void cischeat_video_reset_state();
