// Caveman Ninja video: four tile-map playfields (8 x 8 characters and three
// of 16 x 16 tiles, each with its own row-scroll RAM; playfield 2 split by
// pen into a back and a front part), 256 sprites from a buffer the program
// fills by command, drawn in two passes around playfield 2's front part,
// and a 2,048-colour palette of 24-bit colours.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

struct Tilemap;

extern uint8_t* cninja_pf1_ram;
extern uint8_t* cninja_pf2_ram;
extern uint8_t* cninja_pf3_ram;
extern uint8_t* cninja_pf4_ram;
extern uint8_t* cninja_pf1_linescroll;
extern uint8_t* cninja_pf2_linescroll;
extern uint8_t* cninja_pf3_linescroll;
extern uint8_t* cninja_pf4_linescroll;
extern uint16_t cninja_pf12_control[8];
extern uint16_t cninja_pf34_control[8];
extern uint8_t* cninja_sprite_buffer;
extern Tilemap* cninja_pf_tilemap[4];  // playfields 1-4
extern int cninja_flip_screen;
extern int cninja_pf3_gfx, cninja_pf4_gfx;
extern bool cninja_is_stoneage;

constexpr int32_t CNINJA_PF_BYTES = 0x1000;
constexpr int32_t CNINJA_LINESCROLL_BYTES = 0x800;

void cninja_pf12_control_w(uint32_t offset, uint32_t data);
void cninja_pf34_control_w(uint32_t offset, uint32_t data);
uint32_t cninja_pf1_ram_r(uint32_t offset);
void cninja_pf1_ram_w(uint32_t offset, uint32_t data);
void cninja_pf2_ram_w(uint32_t offset, uint32_t data);
void cninja_pf3_ram_w(uint32_t offset, uint32_t data);
void cninja_pf4_ram_w(uint32_t offset, uint32_t data);
void cninja_pf1_linescroll_w(uint32_t offset, uint32_t data);
void cninja_pf2_linescroll_w(uint32_t offset, uint32_t data);
void cninja_pf3_linescroll_w(uint32_t offset, uint32_t data);
void cninja_pf4_linescroll_w(uint32_t offset, uint32_t data);
uint32_t cninja_pf3_linescroll_r(uint32_t offset);
void cninja_palette_w(uint32_t offset, uint32_t data);
void cninja_sprite_buffer_w(uint32_t offset, uint32_t data);

void cninja_pf_tile_info(int col, int row);
void cninja_pf1_tile_info(int col, int row);

int32_t cninja_video_start();
void cninja_video_stop();
void cninja_draw_screen(Bitmap* bitmap, int32_t full_refresh);

// Test hook: the file-level state back to its start values.
void cninja_video_reset_state();
