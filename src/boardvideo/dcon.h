// D-Con board: a 68000 with the Seibu sound board, three 16x16 layers
// (background, midground, foreground), a 64x32 text layer and 256
// multi-tile sprites of four priorities over a 2048-colour palette RAM.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

// Bases recorded by the map rows (16-bit words in host order).
extern uint8_t* dcon_back_data;    // 0x800 bytes, 32 x 32
extern uint8_t* dcon_fore_data;    // 0x800 bytes
extern uint8_t* dcon_mid_data;     // 0x800 bytes
extern uint8_t* dcon_text_ram;     // 0x1000 bytes, 64 x 32
extern uint8_t* dcon_scroll_ram;   // six words: bg x, y; mid x, y; fg x, y
extern uint16_t dcon_layer_control;

uint32_t dcon_input_r(uint32_t offset);
void dcon_sound_w(uint32_t offset, uint32_t data);
void dcon_init();

uint32_t dcon_background_r(uint32_t offset);
uint32_t dcon_foreground_r(uint32_t offset);
uint32_t dcon_midground_r(uint32_t offset);
uint32_t dcon_text_r(uint32_t offset);
void dcon_background_w(uint32_t offset, uint32_t data);
void dcon_foreground_w(uint32_t offset, uint32_t data);
void dcon_midground_w(uint32_t offset, uint32_t data);
void dcon_text_w(uint32_t offset, uint32_t data);
void dcon_layer_control_w(uint32_t offset, uint32_t data);

int32_t dcon_video_start();
void dcon_video_update(Bitmap* bitmap, int32_t full_refresh);
