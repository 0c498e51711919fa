// The Lasso board: three 6502s (the game, a second CPU sharing 2 KB with it
// and drawing into a one-bit bitmap in its own RAM, and the audio CPU); a
// character layer over a backdrop colour, the bitmap in colour 0 over it and
// 32 sprites on top.
#pragma once
#include <cstdint>

struct Bitmap;

extern uint8_t* lasso_shared_ram;
extern uint8_t* lasso_bitmap_ram;
extern int lasso_irq_phase;

int32_t lasso_vblank_interrupt();
uint32_t lasso_shared_ram_r(uint32_t offset);
void lasso_shared_ram_w(uint32_t offset, uint32_t data);
void lasso_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* prom);
void lasso_video_update(Bitmap* bitmap, int32_t full_refresh);

// Test hook: the interrupt phase of the program start.
void lasso_reset_state();
