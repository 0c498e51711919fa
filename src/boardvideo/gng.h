// Ghosts'n Goblins board: the main 6809's bank and video handlers and the
// video on the core's tilemaps: a transparent 8x8 character layer, a 16x16
// background split into a part behind and a part in front of the sprites,
// and 16x16 sprites.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

struct Tilemap;

extern uint8_t* gng_fgvideoram;
extern uint8_t* gng_fgcolorram;
extern uint8_t* gng_bgvideoram;
extern uint8_t* gng_bgcolorram;
extern uint8_t gng_scroll[4];  // y scroll low, high; x scroll low, high
extern uint8_t gng_flipscreen;
extern Tilemap* gng_fg_tilemap;
extern Tilemap* gng_bg_tilemap;

void gng_bankswitch_w(uint32_t offset, uint32_t data);
void gng_fgvideoram_w(uint32_t offset, uint32_t data);
void gng_fgcolorram_w(uint32_t offset, uint32_t data);
void gng_bgvideoram_w(uint32_t offset, uint32_t data);
void gng_bgcolorram_w(uint32_t offset, uint32_t data);
void gng_bgscrollx_w(uint32_t offset, uint32_t data);
void gng_bgscrolly_w(uint32_t offset, uint32_t data);
void gng_flipscreen_w(uint32_t offset, uint32_t data);
int32_t gng_video_start();
void gng_draw_screen(Bitmap* bitmap, int32_t full_refresh);

// Test hook: the file-level state back to its start values.
void gng_reset_state();
