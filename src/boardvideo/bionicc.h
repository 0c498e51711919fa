// The Bionic Commando board's video: an 8 x 8 background, a 16 x 16
// foreground with three priority classes and 8 x 8 text (tilemaps over word
// RAM of cells), 16 x 16 sprites from the buffered sprite RAM, and the
// palette in RAM with an intensity nibble.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

struct Tilemap;

extern uint8_t* bionicc_txvideoram;  // 0x1000 bytes of host words: codes, then attributes
extern uint8_t* bionicc_fgvideoram;  // 0x4000: a code word and an attribute word per cell
extern uint8_t* bionicc_bgvideoram;  // 0x4000
extern Tilemap* bionicc_tx_tilemap;
extern Tilemap* bionicc_fg_tilemap;
extern Tilemap* bionicc_bg_tilemap;
extern int32_t bionicc_flip;  // outlives a game, as the board's latch does

uint32_t bionicc_txvideoram_r(uint32_t offset);
uint32_t bionicc_fgvideoram_r(uint32_t offset);
uint32_t bionicc_bgvideoram_r(uint32_t offset);
void bionicc_txvideoram_w(uint32_t offset, uint32_t data);
void bionicc_fgvideoram_w(uint32_t offset, uint32_t data);
void bionicc_bgvideoram_w(uint32_t offset, uint32_t data);
void bionicc_palette_ram_w(uint32_t offset, uint32_t data);
void bionicc_scroll_w(uint32_t offset, uint32_t data);
void bionicc_gfxctrl_w(uint32_t offset, uint32_t data);

int32_t bionicc_video_start();
void bionicc_end_of_frame();
void bionicc_draw_screen(Bitmap* bitmap, int32_t full_refresh);
// The sprites of the buffered sprite RAM, from the last record down, inside `clip`.
void bionicc_draw_sprites(Bitmap* bitmap, const ClipRect* clip);
// Marks the pens the shown sprites use in their colours.
void bionicc_mark_sprite_colors();

// Tests: the flip latch back to its power-on value.
void bionicc_video_reset_persistent_state();
