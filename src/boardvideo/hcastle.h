// Haunted Castle video: two K007121 controllers, each with a 64 x 32-tile
// playfield drawn cell by cell into its own 512 x 256 bitmap (only cells
// marked dirty are redrawn) and scrolled as a whole, and a sprite list
// latched into the video core's sprite buffers when the game writes the
// controller's register 3.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t *hcastle_pf1_videoram, *hcastle_pf2_videoram;
extern Bitmap *hcastle_pf1_bitmap, *hcastle_pf2_bitmap;
// Bit 0: controller 0's sprite bank; bit 1: playfield 2's tile bank; bit 2:
// playfield 1 behind the sprites.
extern int hcastle_gfx_bank;

void hcastle_palette_setup(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
void hcastle_pf1_control_w(uint32_t offset, uint32_t data);
void hcastle_pf2_control_w(uint32_t offset, uint32_t data);
void hcastle_pf1_video_w(uint32_t offset, uint32_t data);
void hcastle_pf2_video_w(uint32_t offset, uint32_t data);
uint32_t hcastle_gfxbank_r(uint32_t offset);
void hcastle_gfxbank_w(uint32_t offset, uint32_t data);
int32_t hcastle_video_start();
void hcastle_video_stop();
void hcastle_video_update(Bitmap* bitmap, int32_t full_refresh);

// Cells of a playfield (0 or 1) redrawn since video start, for tests.
int hcastle_cells_drawn(int playfield);
// Test-only: the graphics bank and the previous bank bases back to 0.
void hcastle_reset_for_tests();
