// Speed Ball video: a 16 x 16 background of 16 x 16 tiles and a 32 x 32
// character layer, each cached in a bitmap of its own with a dirty flag per
// cell, and 64 sprites, over a 768-colour palette RAM whose used colours are
// marked every frame.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t* speedbal_sharedram;
extern uint8_t* speedbal_background_videoram;
extern int32_t speedbal_background_videoram_size;
extern uint8_t* speedbal_foreground_videoram;
extern int32_t speedbal_foreground_videoram_size;

// Cells redrawn since program start, for tests.
extern uint32_t speedbal_tiles_drawn, speedbal_chars_drawn;

void speedbal_game_init();
uint32_t speedbal_sharedram_r(uint32_t offset);
void speedbal_sharedram_w(uint32_t offset, uint32_t data);
uint32_t speedbal_background_r(uint32_t offset);
void speedbal_background_w(uint32_t offset, uint32_t data);
uint32_t speedbal_foreground_r(uint32_t offset);
void speedbal_foreground_w(uint32_t offset, uint32_t data);
int32_t speedbal_vh_start();
void speedbal_vh_stop();
void speedbal_video_update(Bitmap* bitmap, int32_t full_refresh);
