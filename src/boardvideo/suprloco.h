// Super Locomotive video: a 32 x 32 tilemap with per-row horizontal scroll
// and a priority bit, and sprites drawn line by line from a sprite ROM.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

struct Tilemap;

extern uint8_t* suprloco_videoram;
extern Tilemap* suprloco_tilemap;

void suprloco_game_init();
void suprloco_palette_from_prom(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
int32_t suprloco_video_start();
void suprloco_draw_screen(Bitmap* bitmap, int32_t full_refresh);
void suprloco_videoram_w(uint32_t offset, uint32_t data);
void suprloco_scrollram_w(uint32_t offset, uint32_t data);
uint32_t suprloco_scrollram_r(uint32_t offset);
void suprloco_control_w(uint32_t offset, uint32_t data);
uint32_t suprloco_control_r(uint32_t offset);
