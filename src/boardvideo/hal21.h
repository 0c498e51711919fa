// The three-Z80 board of ASO and HAL21: two main Z80s sharing RAM and waking
// each other with rendezvous NMIs, an audio Z80 with a YM3526 (ASO) or two
// AY-3-8910s (HAL21); a 512x512 background of 8x8 tiles kept in a private
// bitmap and redrawn only where its RAM changed, 60 16x16 sprites, the SNK
// text layer and side columns; 1,024 colours from three PROMs.
#pragma once
#include <cstdint>

struct Bitmap;

extern uint8_t hal21_sound_command;
extern int hal21_sync_a, hal21_sync_b;
extern uint8_t hal21_attributes, hal21_sprite_scrolly, hal21_sprite_scrollx, hal21_bg_scrolly, hal21_bg_scrollx,
    hal21_bg_palette;
extern uint8_t* hal21_shared_ram;
extern uint8_t* hal21_shared_ram2;
extern int hal21_scroll_bias;

void hal21_sound_command_w(uint32_t offset, uint32_t data);
uint32_t hal21_sound_command_r(uint32_t offset);
void hal21_cpu_a_sync_w(uint32_t offset, uint32_t data);
uint32_t hal21_cpu_b_sync_r(uint32_t offset);
void hal21_cpu_b_sync_w(uint32_t offset, uint32_t data);
uint32_t hal21_cpu_a_sync_r(uint32_t offset);
void hal21_attributes_w(uint32_t offset, uint32_t data);
void hal21_sprite_scrolly_w(uint32_t offset, uint32_t data);
void hal21_sprite_scrollx_w(uint32_t offset, uint32_t data);
void hal21_bg_scrolly_w(uint32_t offset, uint32_t data);
void hal21_bg_scrollx_w(uint32_t offset, uint32_t data);
void hal21_bg_palette_w(uint32_t offset, uint32_t data);
uint32_t hal21_shared_ram_r(uint32_t offset);
void hal21_shared_ram_w(uint32_t offset, uint32_t data);
uint32_t hal21_shared_ram2_r(uint32_t offset);
void hal21_shared_ram2_w(uint32_t offset, uint32_t data);
uint32_t hal21_spriteram_r(uint32_t offset);
void hal21_spriteram_w(uint32_t offset, uint32_t data);

void hal21_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* prom);
int32_t aso_video_start();
int32_t hal21_video_start();
void hal21_video_stop();
void hal21_video_update(Bitmap* bitmap, int32_t full_refresh);

// Test hooks: the program start's board state; the background tiles the
// last update redrew.
void hal21_reset_state();
int hal21_tiles_redrawn();
