// The Street Fighter board's video: a background and a foreground of 16 x 16
// tiles whose maps are ROM, 2,048 columns wide and scrolled horizontally, an
// 8 x 8 text layer in RAM whose outer columns are never shown, and 16 x 16 or
// 32 x 32 sprites on a 384-pixel screen.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

struct Tilemap;

extern uint8_t* sf1_sprite_list;  // 128 records of 8 bytes (host words), at FFE000
extern Tilemap* sf1_bg_tilemap;
extern Tilemap* sf1_fg_tilemap;
extern Tilemap* sf1_tx_tilemap;
extern uint32_t sf1_gfxctrl;  // outlives a game, as the board's latch does

void sf1_videoram_w(uint32_t offset, uint32_t data);
void sf1_gfxctrl_port_w(uint32_t offset, uint32_t data);
void sf1_gfxctrl_w(uint32_t data);
void sf1_fg_scrollx_w(uint32_t offset, uint32_t data);
void sf1_bg_scrollx_w(uint32_t offset, uint32_t data);

int32_t sf1_video_start();
void sf1_draw_screen(Bitmap* bitmap, int32_t full_refresh);
void sf1_mark_sprite_colors();
void sf1_draw_sprites(Bitmap* bitmap);

// Tests: the graphics control back to its power-on value.
void sf1_video_reset_persistent_state();
