// Act-Fancer and Trio The Punch video: a playfield of 16 x 16 tiles in a
// tilemap (one long row of 16-column pages on Act-Fancer, a square map with
// optional row scroll on Trio The Punch), a text layer of 8 x 8 characters
// drawn straight each frame, the Data East sprite generator from the
// buffered sprite RAM, and a 768-colour palette in RAM. All video RAM is
// written by the 8-bit HuC6280: 16-bit values are little-endian byte pairs.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

struct Tilemap;

extern uint16_t actfancr_pf1_control[32];
extern uint16_t actfancr_pf2_control[32];
extern uint8_t* actfancr_pf1_data;
extern int32_t actfancr_pf1_data_size;
extern uint8_t* actfancr_pf2_data;
extern int32_t actfancr_pf2_data_size;
extern uint8_t* triothep_pf1_rowscroll;
extern int32_t triothep_pf1_rowscroll_size;
extern int32_t actfancr_flip;
extern Tilemap* actfancr_pf1_tilemap;

void actfancr_pf1_control_w(uint32_t offset, uint32_t data);
void actfancr_pf2_control_w(uint32_t offset, uint32_t data);
void actfancr_pf1_data_w(uint32_t offset, uint32_t data);
void triothep_pf1_data_w(uint32_t offset, uint32_t data);
uint32_t actfancr_pf1_data_r(uint32_t offset);
void actfancr_pf2_data_w(uint32_t offset, uint32_t data);
uint32_t actfancr_pf2_data_r(uint32_t offset);

// Tile callbacks of the two playfield shapes.
void actfancr_get_tile_info(int col, int row);
void triothep_get_tile_info(int col, int row);

int32_t actfancr_video_start();
int32_t triothep_video_start();
void actfancr_draw_screen(Bitmap* bitmap, int32_t full_refresh);
void triothep_draw_screen(Bitmap* bitmap, int32_t full_refresh);

// Test hook: the file-level state back to its start values.
void actfancr_video_reset_state();
