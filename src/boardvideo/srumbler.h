// Speed Rumbler board: the 6809's page banks through two PROMs, its FIRQ
// and IRQ, and the video on the core's tilemaps: characters that may hide
// everything under them, a 16x16 background split around the sprites, and
// 16x16 sprites on a 512-pixel-wide screen.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

struct Tilemap;

extern uint8_t* srumbler_fgvideoram;
extern uint8_t* srumbler_bgvideoram;
extern uint8_t srumbler_scroll[4];  // x low, high; y low, high
extern uint8_t srumbler_flipscreen;
extern Tilemap* srumbler_fg_tilemap;
extern Tilemap* srumbler_bg_tilemap;

void srumbler_machine_init();
int32_t srumbler_interrupt();
void srumbler_bankswitch_w(uint32_t offset, uint32_t data);
void srumbler_4009_w(uint32_t offset, uint32_t data);
void srumbler_scroll_w(uint32_t offset, uint32_t data);
void srumbler_fgvideoram_w(uint32_t offset, uint32_t data);
void srumbler_bgvideoram_w(uint32_t offset, uint32_t data);
int32_t srumbler_video_start();
void srumbler_draw_screen(Bitmap* bitmap, int32_t full_refresh);

// Test hook: the file-level state back to its start values.
void srumbler_reset_state();
