// Vapor Trail video: a text layer of 8 x 8 characters and three playfields
// of 16 x 16 tiles in tile maps, stacked in one of four orders chosen by the
// priority register, the Data East sprite generator drawn from a buffered
// copy of its table in two passes split by colour, and the split palette.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

struct Tilemap;

extern uint8_t* vaportra_pf1_data;  // text layer, 64 x 64 cells
extern uint8_t* vaportra_pf2_data;
extern uint8_t* vaportra_pf3_data;
extern uint8_t* vaportra_pf4_data;
extern int32_t vaportra_pf1_data_size, vaportra_pf2_data_size, vaportra_pf3_data_size, vaportra_pf4_data_size;
extern uint16_t vaportra_control_0[8];
extern uint16_t vaportra_control_1[8];
extern uint16_t vaportra_priority[2];
extern uint8_t* vaportra_sprite_buffer;
extern int vaportra_last_priority;
extern Tilemap* vaportra_pf_tilemap[4];  // playfields 1-4

uint32_t vaportra_pf1_data_r(uint32_t offset);
uint32_t vaportra_pf2_data_r(uint32_t offset);
uint32_t vaportra_pf3_data_r(uint32_t offset);
uint32_t vaportra_pf4_data_r(uint32_t offset);
void vaportra_pf1_data_w(uint32_t offset, uint32_t data);
void vaportra_pf2_data_w(uint32_t offset, uint32_t data);
void vaportra_pf3_data_w(uint32_t offset, uint32_t data);
void vaportra_pf4_data_w(uint32_t offset, uint32_t data);
void vaportra_control_0_w(uint32_t offset, uint32_t data);
void vaportra_control_1_w(uint32_t offset, uint32_t data);
void vaportra_priority_w(uint32_t offset, uint32_t data);
void vaportra_buffer_sprites(uint32_t offset, uint32_t data);
// Palette reads that stay inside the 1,280 colours.
uint32_t vaportra_palette_rg_r(uint32_t offset);
uint32_t vaportra_palette_b_r(uint32_t offset);

void vaportra_pf1_get_tile_info(int col, int row);
void vaportra_get_tile_info(int col, int row);

int32_t vaportra_video_start();
void vaportra_video_stop();
void vaportra_draw_screen(Bitmap* bitmap, int32_t full_refresh);

// Test hook: the file-level state back to its start values (the layer
// order of the previous frame included, which a new game run keeps).
void vaportra_video_reset_state();
