// Jaleco's Mega System 1 video: three scrolling tile layers, each switching
// between 8x8 and 16x16 tiles and four page arrangements, a sprite table fed
// through four sprite lists, a palette RAM, and the register decoders of the
// board variants. The priority PROM is analysed at start into a table of draw
// orders; a few games use hand-made tables instead. The Cisco Heat boards
// reuse the layers, the mode logic and the tile callbacks.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

struct Tilemap;

// RAM areas, 16-bit words kept in host order; filled by the boards' maps.
extern uint8_t* megasys1_work_ram;      // the sprite table lies at + 0x8000
extern uint8_t* megasys1_sprite_lists;  // four lists of 256 entries of 8 bytes
extern uint8_t* megasys1_vreg_ram;
extern uint8_t* megasys1_tile_ram[3];
// Their sizes in bytes (the maps' size pointers; the defaults suit the
// Mega System 1 boards).
extern int32_t megasys1_work_ram_size;
extern int32_t megasys1_sprite_lists_size;
extern int32_t megasys1_vreg_ram_size;
extern int32_t megasys1_tile_ram_size[3];

extern uint16_t megasys1_scroll_x[3];
extern uint16_t megasys1_scroll_y[3];
extern uint16_t megasys1_layer_mode[3];
extern uint8_t megasys1_pages_wide[3];
extern uint8_t megasys1_pages_high[3];
extern Tilemap* megasys1_layer_map[3];
extern int megasys1_tile_step_8x8[3];
extern int megasys1_tile_step_16x16[3];
extern int megasys1_color_bits;
extern uint16_t megasys1_layer_enable;
extern uint16_t megasys1_sprite_control;
extern uint16_t megasys1_screen_control;
extern uint16_t megasys1_sprite_bank;
extern uint32_t megasys1_draw_order[16];
extern bool megasys1_lomakai_layout;

constexpr uint32_t MEGASYS1_NO_ORDER = 0xFFFFF;
constexpr uint32_t MEGASYS1_DEFAULT_ORDER = 0x04132;

// Memory handlers (byte offsets within the row; writes are masked words).
uint32_t megasys1_tile_ram_0_r(uint32_t offset);
uint32_t megasys1_tile_ram_1_r(uint32_t offset);
uint32_t megasys1_tile_ram_2_r(uint32_t offset);
void megasys1_tile_ram_0_w(uint32_t offset, uint32_t data);
void megasys1_tile_ram_1_w(uint32_t offset, uint32_t data);
void megasys1_tile_ram_2_w(uint32_t offset, uint32_t data);
void megasys1_palette_w(uint32_t offset, uint32_t data);
void peekaboo_palette_w(uint32_t offset, uint32_t data);
void megasys1_vregs_1_w(uint32_t offset, uint32_t data);
void megasys1_vregs_3_w(uint32_t offset, uint32_t data);
void megasys1_vregs_4_w(uint32_t offset, uint32_t data);
uint32_t megasys1_vregs_3_r(uint32_t offset);
// Any register word as stored (the boards' plain register reads).
uint32_t megasys1_vreg_r(uint32_t offset);

int32_t megasys1_video_start();
void megasys1_set_layer_mode(int layer, uint16_t mode);
void megasys1_build_draw_order(uint8_t* palette, uint16_t* colortable, const uint8_t* prom);
void megasys1_draw_sprites(Bitmap* bitmap, int group);
void megasys1_mark_sprite_colors();
void megasys1_video_update(Bitmap* bitmap, int32_t full_refresh);

// The stacking code of one priority setting from its 32-byte PROM block
// (0xFFFFF with a log line when it describes no simple stacking).
uint32_t megasys1_analyse_priority_block(int setting, const uint8_t* block);
// The hand-made table of a game (or its parent), or null.
const uint32_t* megasys1_hand_made_order(const char* game);

// Test hook, between machines: every variable back to its load value, the
// freed tilemaps forgotten.
void megasys1_video_reset_state();
