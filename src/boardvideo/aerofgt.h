// The Video System boards' video: one or two 8 x 8 tile layers kept drawn
// in private 512-pixel-wide bitmaps (a tile is redrawn only when its word,
// its bank or its colours change), copied with raster scroll, and sprites of
// up to 8 x 8 tiles shrunk through a 16-step zoom table, in the Aero Fighters
// list format or the Turbo Force one (also Power Spikes').
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t* aerofgt_bg1_ram;
extern int32_t aerofgt_bg1_ram_size;
extern uint8_t* aerofgt_bg2_ram;
extern int32_t aerofgt_bg2_ram_size;
extern uint8_t* aerofgt_raster_ram;
extern int32_t aerofgt_raster_ram_size;
extern uint8_t aerofgt_gfxbank[8];
extern uint16_t aerofgt_bg1_scrolly, aerofgt_bg2_scrollx, aerofgt_bg2_scrolly;
extern int aerofgt_sprite_palette_bank, aerofgt_char_palette_bank;
extern int aerofgt_bg2_tile_offset;
extern int turbofrc_show_bg2;
extern Bitmap* aerofgt_bg1_bitmap;  // the private bitmaps, for tests
extern Bitmap* aerofgt_bg2_bitmap;

uint32_t aerofgt_bg1_ram_r(uint32_t offset);
void aerofgt_bg1_ram_w(uint32_t offset, uint32_t data);
uint32_t aerofgt_bg2_ram_r(uint32_t offset);
void aerofgt_bg2_ram_w(uint32_t offset, uint32_t data);
uint32_t aerofgt_sprite_index_r(uint32_t offset);
void aerofgt_sprite_index_w(uint32_t offset, uint32_t data);
uint32_t aerofgt_spriteram_r(uint32_t offset);
void aerofgt_spriteram_w(uint32_t offset, uint32_t data);
uint32_t aerofgt_raster_ram_r(uint32_t offset);
void aerofgt_raster_ram_w(uint32_t offset, uint32_t data);
void aerofgt_bg1_scrolly_w(uint32_t offset, uint32_t data);
void aerofgt_bg2_scrollx_w(uint32_t offset, uint32_t data);
void aerofgt_bg2_scrolly_w(uint32_t offset, uint32_t data);
void pspikes_palette_bank_w(uint32_t offset, uint32_t data);
void pspikes_gfxbank_w(uint32_t offset, uint32_t data);
void turbofrc_gfxbank_w(uint32_t offset, uint32_t data);
void aerofgt_gfxbank_w(uint32_t offset, uint32_t data);

int32_t pspikes_video_start();
int32_t turbofrc_video_start();
int32_t aerofgtb_video_start();
int32_t aerofgt_video_start();
void aerofgt_video_stop();
void aerofgt_video_update(Bitmap* bitmap, int32_t full_refresh);
void turbofrc_video_update(Bitmap* bitmap, int32_t full_refresh);
void pspikes_video_update(Bitmap* bitmap, int32_t full_refresh);

// Bank bytes, shadow words, palette banks, scroll registers and the layer-2
// switch back to their power-on values, for tests that start from a known
// board.
void aerofgt_video_reset_for_test();
