// Crude Buster video: two playfield controllers of two layers each (a text
// layer of 8 x 8 characters and three playfields of 16 x 16 tiles) in tile
// maps with whole-layer, per-row or (playfield 3) per-column scroll, the
// Data East sprite generator in two priority classes from a buffered copy of
// its table, and the 2,048-colour split palette. A register chooses which of
// playfields 2 and 3 is in front.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

struct Tilemap;

extern uint8_t* cbuster_pf1_data;
extern uint8_t* cbuster_pf2_data;
extern uint8_t* cbuster_pf3_data;
extern uint8_t* cbuster_pf4_data;
extern int32_t cbuster_pf1_data_size, cbuster_pf2_data_size, cbuster_pf3_data_size, cbuster_pf4_data_size;
extern uint8_t* cbuster_pf1_rowscroll;
extern uint8_t* cbuster_pf2_rowscroll;
extern uint8_t* cbuster_pf3_rowscroll;
extern uint8_t* cbuster_pf4_rowscroll;
extern int32_t cbuster_pf1_rowscroll_size, cbuster_pf2_rowscroll_size, cbuster_pf3_rowscroll_size,
    cbuster_pf4_rowscroll_size;
extern uint16_t cbuster_control_0[8];
extern uint16_t cbuster_control_1[8];
extern int cbuster_layer_priority;  // 0: playfield 2 over 3; 1: playfield 3 over 2
extern uint8_t* cbuster_sprite_buffer;
extern Tilemap* cbuster_pf_tilemap[4];  // playfields 1-4

uint32_t cbuster_pf1_data_r(uint32_t offset);
uint32_t cbuster_pf2_data_r(uint32_t offset);
uint32_t cbuster_pf3_data_r(uint32_t offset);
uint32_t cbuster_pf4_data_r(uint32_t offset);
void cbuster_pf1_data_w(uint32_t offset, uint32_t data);
void cbuster_pf2_data_w(uint32_t offset, uint32_t data);
void cbuster_pf3_data_w(uint32_t offset, uint32_t data);
void cbuster_pf4_data_w(uint32_t offset, uint32_t data);
uint32_t cbuster_pf1_rowscroll_r(uint32_t offset);
uint32_t cbuster_pf2_rowscroll_r(uint32_t offset);
uint32_t cbuster_pf3_rowscroll_r(uint32_t offset);
uint32_t cbuster_pf4_rowscroll_r(uint32_t offset);
void cbuster_pf1_rowscroll_w(uint32_t offset, uint32_t data);
void cbuster_pf2_rowscroll_w(uint32_t offset, uint32_t data);
void cbuster_pf3_rowscroll_w(uint32_t offset, uint32_t data);
void cbuster_pf4_rowscroll_w(uint32_t offset, uint32_t data);
void cbuster_control_0_w(uint32_t offset, uint32_t data);
void cbuster_control_1_w(uint32_t offset, uint32_t data);
uint32_t cbuster_palette_rg_r(uint32_t offset);
uint32_t cbuster_palette_b_r(uint32_t offset);
void cbuster_buffer_sprites();
// The front layer from a value written to 0x0BC004 (other values keep it).
void cbuster_priority_set(uint16_t value);

void cbuster_pf1_get_tile_info(int col, int row);
void cbuster_get_tile_info(int col, int row);

int32_t cbuster_video_start();
void cbuster_video_stop();
void cbuster_draw_screen(Bitmap* bitmap, int32_t full_refresh);

// Test hook: the file-level state back to its start values.
void cbuster_video_reset_state();
