// Mad Motor video: three playfields through tile maps of the video core
// (8 x 8 characters with 512 separately scrolled pixel rows; 16 x 16 tiles;
// a back layer of 16 x 16 tiles in a tall 32 x 64 or a wide 128 x 16 map
// over the same RAM), the Data East sprite generator with 13-bit codes and
// screen flip, and a 1,024-colour palette in RAM. All RAM here is the
// 68000's: host-order 16-bit words, keep-mask writes.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

struct Tilemap;

extern uint8_t *madmotor_pf1_data, *madmotor_pf2_data, *madmotor_pf3_data, *madmotor_pf1_rowscroll;
extern uint16_t madmotor_pf1_control[16], madmotor_pf2_control[16], madmotor_pf3_control[16];
extern int32_t madmotor_flip;
extern Tilemap *madmotor_pf1_tilemap, *madmotor_pf2_tilemap, *madmotor_pf3_tilemap, *madmotor_pf3w_tilemap;

void madmotor_pf1_control_w(uint32_t offset, uint32_t data);
void madmotor_pf2_control_w(uint32_t offset, uint32_t data);
void madmotor_pf3_control_w(uint32_t offset, uint32_t data);
void madmotor_pf1_rowscroll_w(uint32_t offset, uint32_t data);
uint32_t madmotor_pf1_rowscroll_r(uint32_t offset);
void madmotor_pf1_data_w(uint32_t offset, uint32_t data);
void madmotor_pf2_data_w(uint32_t offset, uint32_t data);
void madmotor_pf3_data_w(uint32_t offset, uint32_t data);
uint32_t madmotor_pf1_data_r(uint32_t offset);
uint32_t madmotor_pf2_data_r(uint32_t offset);
uint32_t madmotor_pf3_data_r(uint32_t offset);

void madmotor_pf1_get_tile_info(int col, int row);
void madmotor_pf2_get_tile_info(int col, int row);
void madmotor_pf3_get_tile_info(int col, int row);
void madmotor_pf3_wide_get_tile_info(int col, int row);

int32_t madmotor_video_start();
void madmotor_draw_screen(Bitmap* bitmap, int32_t full_refresh);

// Test hook: the file-level state back to its start values.
void madmotor_video_reset_state();
