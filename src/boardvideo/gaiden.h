// The Ninja Gaiden board: inputs, the sound command (a byte latch and an
// NMI), the three tile layers (text, fore, back) with their scroll, and 128
// sprites cut from 64 x 64 elements, drawn by the sprite manager in four
// priority classes around the layers.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

struct Tilemap;
struct SpriteList;

extern uint8_t* gaiden_text_ram;  // host words, filled by the memory map
extern uint8_t* gaiden_fore_ram;
extern uint8_t* gaiden_back_ram;
extern Tilemap* gaiden_text_tilemap;
extern Tilemap* gaiden_fore_tilemap;
extern Tilemap* gaiden_back_tilemap;
extern SpriteList* gaiden_sprite_list;
extern uint16_t gaiden_text_scroll_x, gaiden_text_scroll_y, gaiden_fore_scroll_x, gaiden_fore_scroll_y,
    gaiden_back_scroll_x, gaiden_back_scroll_y;

int32_t gaiden_vblank_interrupt();
uint32_t gaiden_inputs_r(uint32_t offset);
void gaiden_sound_cmd_w(uint32_t offset, uint32_t data);
void gaiden_ym2203_irq(int32_t state);
void gaiden_text_yscroll_w(uint32_t offset, uint32_t data);
void gaiden_text_xscroll_w(uint32_t offset, uint32_t data);
void gaiden_fore_yscroll_w(uint32_t offset, uint32_t data);
void gaiden_fore_xscroll_w(uint32_t offset, uint32_t data);
void gaiden_back_yscroll_w(uint32_t offset, uint32_t data);
void gaiden_back_xscroll_w(uint32_t offset, uint32_t data);
void gaiden_text_ram_w(uint32_t offset, uint32_t data);
void gaiden_fore_ram_w(uint32_t offset, uint32_t data);
void gaiden_back_ram_w(uint32_t offset, uint32_t data);
void gaiden_sprite_ram_w(uint32_t offset, uint32_t data);
uint32_t gaiden_text_ram_r(uint32_t offset);
uint32_t gaiden_fore_ram_r(uint32_t offset);
uint32_t gaiden_back_ram_r(uint32_t offset);
uint32_t gaiden_sprite_ram_r(uint32_t offset);
int32_t gaiden_video_start();
void gaiden_video_stop();
void gaiden_draw_screen(Bitmap* bitmap, int32_t full_refresh);

// Test hook: the scroll values back to their load values.
void gaiden_reset_state();
