// Stadium Hero video: a text layer of 8 x 8 characters drawn straight each
// frame, one playfield of 16 x 16 tiles (16 pages of 16 x 16 cells) kept in
// a 1,024 x 1,024 bitmap redrawn cell by cell where its RAM changed and
// copied with one scroll value each way, the Data East sprite generator from
// sprite RAM, and a 1,024-colour palette in RAM. The character and tile sets
// have 3 planes (8 pens a colour). All RAM here is the 68000's: host-order
// 16-bit words, keep-mask writes.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t* stadhero_pf1_data;
extern uint8_t* stadhero_pf2_data;
extern uint16_t stadhero_pf2_control_0[4], stadhero_pf2_control_1[4];

void stadhero_pf1_data_w(uint32_t offset, uint32_t data);
uint32_t stadhero_pf1_data_r(uint32_t offset);
void stadhero_pf2_data_w(uint32_t offset, uint32_t data);
uint32_t stadhero_pf2_data_r(uint32_t offset);
void stadhero_pf2_control_0_w(uint32_t offset, uint32_t data);
void stadhero_pf2_control_1_w(uint32_t offset, uint32_t data);
// A write-only mirror of sprite RAM (the keep-mask is not applied).
void stadhero_spriteram_mirror_w(uint32_t offset, uint32_t data);

int32_t stadhero_video_start();
void stadhero_video_stop();
void stadhero_draw_screen(Bitmap* bitmap, int32_t full_refresh);

// Test hooks: the playfield bitmap (null outside a run), and the file-level
// state back to its start values.
const Bitmap* stadhero_pf2_bitmap();
void stadhero_video_reset_state();
