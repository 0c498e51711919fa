// Irem M62 video: PROM palettes, the character background kept in an
// off-screen bitmap and redrawn only where its video RAM changed, copied to
// the screen with each game's scrolling, 32 sprites of one to four 16 x 16
// tiles whose height comes from a PROM table, and the fixed text layers of
// The Battle-Road, Lot Lot, Kid Niki and the Spelunkers. The main-board
// handlers that set the state below are in src/drivers/m62.cpp.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

// Board state shared with the main-board handlers. Cleared by the video
// starts where they say so, otherwise kept across resets and games.
extern uint16_t m62_scroll_x;
extern uint16_t m62_scroll_y;
extern uint8_t m62_flip_screen;
extern uint16_t kidniki_text_vscroll;
extern uint8_t kidniki_background_bank;
extern uint8_t spelunkr_palette_bank;
extern uint8_t ldrun2_bank_control[2];
extern uint8_t ldrun2_bankswap;

// The text RAM of the machines that have one (base and size from the map).
extern uint8_t* m62_textram;
extern int32_t m62_textram_size;

// The sprite height table (32 bytes in the PROM region, null when the region
// is too short for it).
extern const uint8_t* m62_sprite_height_prom;

// Intensity of a 4-bit PROM entry (14, 31, 67, 143).
uint8_t m62_weight4(uint32_t v);

void m62_palette_from_proms(uint8_t* palette, uint16_t* colortable, const uint8_t* prom);
void battroad_palette_from_proms(uint8_t* palette, uint16_t* colortable, const uint8_t* prom);
void spelunk2_palette_from_proms(uint8_t* palette, uint16_t* colortable, const uint8_t* prom);

int32_t m62_video_start_bitmap(int width, int height);
int32_t kungfum_video_start();
int32_t ldrun_video_start();
int32_t spelunkr_video_start();

void kungfum_video_update(Bitmap* bitmap, int32_t full_refresh);
void battroad_video_update(Bitmap* bitmap, int32_t full_refresh);
void ldrun_video_update(Bitmap* bitmap, int32_t full_refresh);
void ldrun4_video_update(Bitmap* bitmap, int32_t full_refresh);
void lotlot_video_update(Bitmap* bitmap, int32_t full_refresh);
void kidniki_video_update(Bitmap* bitmap, int32_t full_refresh);
void spelunkr_video_update(Bitmap* bitmap, int32_t full_refresh);
void spelunk2_video_update(Bitmap* bitmap, int32_t full_refresh);

// Test hook: the file-level state back to its program-start values.
void m62_reset_state();
