// Video of the Irem M92 board family: three playfields of 8x8 tiles in a
// 64 KB video RAM (each 64 or 128 tiles wide, with per-line row scroll and
// split front/back transparency classes), a buffered list of 256 sprites in
// two priority passes, drawn in horizontal bands by the board's interrupt
// generators so that register changes made at a raster interrupt apply from
// that line down.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t* m92_vram_data;
extern uint8_t* m92_spritecontrol;
// Board settings the video reads (set by the board's init and generators).
extern int32_t m92_raster_enable;
extern int32_t m92_raster_machine;
extern int32_t m92_sprite_buffer_mode;
extern int32_t m92_game_kludge;  // 0 none, 1 rtypeleo, 2 nbbatman and leaguemn
extern int32_t m92_is_rtypeleo;
extern int32_t m92_raster_irq_position;

uint32_t m92_videoram_r(uint32_t offset);
void m92_videoram_w(uint32_t offset, uint32_t data);
void m92_pf1_w(uint32_t offset, uint32_t data);
void m92_pf2_w(uint32_t offset, uint32_t data);
void m92_pf3_w(uint32_t offset, uint32_t data);
void m92_pf_control_w(uint32_t offset, uint32_t data);
void m92_sprite_dma_w(uint32_t offset, uint32_t data);
void m92_spritecontrol_w(uint32_t offset, uint32_t data);

int32_t m92_vh_start();
void m92_vh_stop();
void m92_vh_update(Bitmap* bitmap, int32_t full_refresh);
// Draws scroll lines first..last (screen lines + 128) into the screen.
void m92_draw_lines(Bitmap* bitmap, int first, int last);

// Raises the sprite interrupt (the board's).
void m92_sprite_interrupt();

// Test hook: registers, the raster line and the playfield state back to 0.
void m92_video_reset_state();
