// Double Dribble video: an opaque background and a transparent foreground
// tilemap, 64 x 32 cells each with a tile bank and scroll, and two sprite
// lists drawn between them.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

struct Tilemap;

extern uint8_t* ddrible_fg_ram;
extern uint8_t* ddrible_bg_ram;
extern uint8_t* ddrible_sprite_list_1;
extern uint8_t* ddrible_sprite_list_2;
extern Tilemap* ddrible_fg_tilemap;
extern Tilemap* ddrible_bg_tilemap;
// The layers' tile banks and 9-bit horizontal scrolls; they last for the
// program's life.
extern uint8_t ddrible_fg_bank, ddrible_bg_bank;
extern uint16_t ddrible_fg_scroll, ddrible_bg_scroll;
// Tiles fetched from RAM by either layer since the program started.
extern uint32_t ddrible_tile_fetches;

void ddrible_palette_setup(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
int32_t ddrible_video_start();
void ddrible_video_update(Bitmap* bitmap, int32_t full_refresh);

void ddrible_fg_ram_w(uint32_t offset, uint32_t data);
void ddrible_bg_ram_w(uint32_t offset, uint32_t data);
void ddrible_fg_bank_w(uint32_t offset, uint32_t data);
void ddrible_bg_bank_w(uint32_t offset, uint32_t data);
void ddrible_fg_scroll_x_w(uint32_t offset, uint32_t data);
void ddrible_bg_scroll_x_w(uint32_t offset, uint32_t data);
void ddrible_fg_scroll_y_w(uint32_t offset, uint32_t data);
void ddrible_bg_scroll_y_w(uint32_t offset, uint32_t data);

// Test hook: the banks, scrolls and fetch count as at program start.
void ddrible_video_reset_state();
