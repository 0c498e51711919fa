// Irem M107 board: four playfields of 8x8 tiles (A, B, C transparent over
// the opaque D) with row scroll and tile priority, a 512-entry sprite list in
// two passes, drawn in bands by the interrupt generators; the port handlers,
// the interrupt generators and the game inits.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t* m107_vram_data;
extern int32_t m107_vector_base;
extern int32_t m107_raster_enable;
extern int32_t m107_vblank_phase;
extern int32_t m107_first_undrawn;
extern int32_t m107_raster_irq_position;

uint32_t m107_status_r(uint32_t offset);
void m107_soundlatch_w(uint32_t offset, uint32_t data);
void m107_coincounter_w(uint32_t offset, uint32_t data);
void m107_bankswitch_w(uint32_t offset, uint32_t data);
uint32_t m107_videoram_r(uint32_t offset);
void m107_videoram_w(uint32_t offset, uint32_t data);
void m107_control_w(uint32_t offset, uint32_t data);
void m107_sprite_dma_w(uint32_t offset, uint32_t data);

int32_t m107_raster_interrupt();
int32_t m107_vblank_interrupt();

int32_t m107_vh_start();
void m107_vh_stop();
void m107_vh_update(Bitmap* bitmap, int32_t full_refresh);
void m107_draw_lines(Bitmap* bitmap, int first, int last);

void firebarr_init();
void dsoccr94_init();

// Test hook: registers, bases and the raster line back to 0.
void m107_reset_state();
