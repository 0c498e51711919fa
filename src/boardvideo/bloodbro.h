// Blood Bros. and West Story: a 68000 with the Seibu sound board, a
// background and a foreground of 32 x 16 tiles kept in their own 512 x 256
// bitmaps (a tile redrawn only when its word changes) and scrolled whole, a
// 32 x 32 text layer and sprites: Blood Bros.' multi-tile ones through the
// sprite manager in two priorities, West Story's single tiles drawn here.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

struct SpriteList;

// Bases recorded by the map rows (16-bit words in host order).
extern uint8_t* bloodbro_back_data;   // 0x400 bytes
extern uint8_t* bloodbro_fore_data;   // 0x400 bytes
extern uint8_t* bloodbro_text_ram;    // 0x800 bytes, row-major
extern uint8_t* bloodbro_video_regs;  // 0x80 bytes; West Story has none
extern SpriteList* bloodbro_sprite_list;

uint32_t bloodbro_sound_r(uint32_t offset);
void bloodbro_sound_w(uint32_t offset, uint32_t data);
uint32_t bloodbro_input_r(uint32_t offset);
void bloodbro_init();
void weststry_init();

uint32_t bloodbro_background_r(uint32_t offset);
uint32_t bloodbro_foreground_r(uint32_t offset);
void bloodbro_background_w(uint32_t offset, uint32_t data);
void bloodbro_foreground_w(uint32_t offset, uint32_t data);

// West Story's sprite tile: bits 11 and 12 exchanged when exactly one is set.
uint32_t weststry_sprite_tile(uint16_t w1);

int32_t bloodbro_video_start();
void bloodbro_video_stop();
void bloodbro_video_update(Bitmap* bitmap, int32_t full_refresh);
void weststry_video_update(Bitmap* bitmap, int32_t full_refresh);

// Tests: dirty tiles of each layer drawn since the start.
extern uint32_t bloodbro_tiles_drawn;
