// Dark Seal video: three playfields kept in bitmaps of their own and
// redrawn cell by cell as their RAM changes (a text layer of 8 x 8
// characters and two layers of 16 x 16 tiles in four pages, the back one
// with optional per-row scroll), the Data East sprite generator from the
// buffered sprite RAM and the 2,048-colour split palette. The playfield RAMs
// belong to the video code: the 68000 writes them and cannot read them back.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

constexpr int DARKSEAL_PF_BYTES = 0x2000;

extern uint16_t darkseal_control_0[8];
extern uint16_t darkseal_control_1[8];
extern uint8_t* darkseal_pf3_rowscroll;  // bank 4 at 0x222000
extern int32_t darkseal_pf3_rowscroll_size;
extern uint8_t* darkseal_pf_data[3];   // playfields 1-3, host-order words
extern Bitmap* darkseal_pf_bitmap[3];  // playfields 1-3
extern const int darkseal_pf_page_x[4];
extern const int darkseal_pf_page_y[4];

void darkseal_pf1_data_w(uint32_t offset, uint32_t data);
void darkseal_pf2_data_w(uint32_t offset, uint32_t data);
void darkseal_pf3_data_w(uint32_t offset, uint32_t data);
// Playfield 3's upper half (offset + 0x1000) through its second window.
void darkseal_pf3_upper_w(uint32_t offset, uint32_t data);
void darkseal_control_0_w(uint32_t offset, uint32_t data);
void darkseal_control_1_w(uint32_t offset, uint32_t data);
uint32_t darkseal_palette_rg_r(uint32_t offset);
uint32_t darkseal_palette_b_r(uint32_t offset);

int32_t darkseal_video_start();
void darkseal_video_stop();
void darkseal_draw_screen(Bitmap* bitmap, int32_t full_refresh);

// Test hook: the file-level state back to its start values.
void darkseal_video_reset_state();
