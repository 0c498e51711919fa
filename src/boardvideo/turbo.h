// Turbo video: the road, scaled sprites, foreground characters and
// background colours combined per pixel through the colour PROMs; the
// dashboard of digits, tachometer and gear; the sprite/road collisions.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

void turbo_palette_from_prom(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
int32_t turbo_video_start();
void turbo_video_stop();
void turbo_draw_screen(Bitmap* bitmap, int32_t full_refresh);
void turbo_eof();
// The sprite records from sprite and position RAM, the collision-only walk
// of a frame that is not shown, and one sprite line, for tests.
void turbo_prepare_sprites();
void turbo_collision_pass();
// ORs sprite `n`'s pixels of line y into a 256-word line buffer from min_x.
void turbo_draw_sprite_line(int n, uint32_t* buffer, int min_x, int y);

extern uint8_t* turbo_spriteram;     // 0xA000, 16 records of 16 bytes
extern int32_t turbo_spriteram_size;
extern uint8_t* turbo_sprite_position;  // 0xB000, 512 bytes
