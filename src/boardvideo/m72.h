// Video of the Irem M72 board family: two scrolling layers of 8x8 tiles, a
// buffered list of 128 sprites of 1x1 to 8x8 16x16 elements, a 1,024-colour
// palette kept as two blocks of red, green and blue planes, and scroll
// values that change at the line of the raster interrupt: four arrays of 256
// entries (one per visible line) from which each layer is drawn in bands of
// equal scroll.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

// Memory recorded by the map rows.
extern uint8_t* m72_videoram1;
extern uint8_t* m72_videoram2;
extern uint8_t* m72_paletteram;
extern uint8_t* m72_paletteram_2;
extern uint8_t* majtitle_rowscrollram;
extern uint8_t* m72_spriteram_2;

// Scroll arrays, indexed by screen line - 128, the current scroll-line index
// and the raster-line register.
extern uint16_t m72_scrollx1[256];
extern uint16_t m72_scrolly1[256];
extern uint16_t m72_scrollx2[256];
extern uint16_t m72_scrolly2[256];
extern int32_t m72_scroll_line;
extern uint16_t m72_raster_irq_position;

uint32_t m72_palette1_r(uint32_t offset);
uint32_t m72_palette2_r(uint32_t offset);
void m72_palette1_w(uint32_t offset, uint32_t data);
void m72_palette2_w(uint32_t offset, uint32_t data);
uint32_t m72_videoram1_r(uint32_t offset);
uint32_t m72_videoram2_r(uint32_t offset);
void m72_videoram1_w(uint32_t offset, uint32_t data);
void m72_videoram2_w(uint32_t offset, uint32_t data);
void majtitle_videoram2_w(uint32_t offset, uint32_t data);
void m72_scroll_y1_w(uint32_t offset, uint32_t data);
void m72_scroll_x1_w(uint32_t offset, uint32_t data);
void m72_scroll_y2_w(uint32_t offset, uint32_t data);
void m72_scroll_x2_w(uint32_t offset, uint32_t data);
void m72_raster_line_w(uint32_t offset, uint32_t data);
void m72_sprite_dma_w(uint32_t offset, uint32_t data);
void m72_sprite_dma_hi_w(uint32_t offset, uint32_t data);
void m72_sprite_dma_clear_w(uint32_t offset, uint32_t data);

int32_t m72_vh_start();
int32_t dbreed_vh_start();
int32_t rtype2_vh_start();
int32_t majtitle_vh_start();
int32_t hharry_vh_start();
void m72_vh_stop();
void m72_vh_update(Bitmap* bitmap, int32_t full_refresh);
void dbreed_vh_update(Bitmap* bitmap, int32_t full_refresh);
void majtitle_vh_update(Bitmap* bitmap, int32_t full_refresh);

// Test hook: the scroll arrays, the scroll-line index and the raster-line
// register back to 0.
void m72_video_reset_state();
