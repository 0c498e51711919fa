// Video of the Crazy Climber, Yamato and Swimmer boards: a 32 x 32 character
// layer whose columns scroll one by one, with a colour RAM byte per cell that
// also flips the cell, picks one of two character sets and is shared by a
// pair of rows; eight 16 x 16 sprites; and the big sprite, a 128 x 128
// picture of 16 x 16 tiles from its own RAM, drawn in front of or behind the
// sprites and wrapped at the screen edges. Swimmer adds 3-plane graphics, a
// palette bank, a background colour the game sets and a side panel.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

// Memory set by the write maps.
extern uint8_t* cclimber_column_scroll;    // 32 bytes
extern uint8_t* cclimber_bigsprite_videoram;  // 256 tile codes
extern int32_t cclimber_bigsprite_videoram_size;
extern uint8_t* cclimber_bigsprite_control;  // 4 bytes

// Video state.
extern int32_t cclimber_flip_x;
extern int32_t cclimber_flip_y;
extern int32_t cclimber_bigsprite_transparent;  // colour-table value left out of the big sprite
extern int32_t swimmer_palette_bank;
extern int32_t swimmer_side_panel;
extern Bitmap* cclimber_bigsprite_bitmap;
extern uint8_t* cclimber_bigsprite_dirty;  // one flag per big-sprite tile (512 bytes)

void cclimber_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
void yamato_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
void swimmer_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);

int32_t cclimber_video_start();
void cclimber_video_stop();
void cclimber_draw_screen(Bitmap* bitmap, int32_t full_refresh);
void swimmer_draw_screen(Bitmap* bitmap, int32_t full_refresh);

void cclimber_flip_w(uint32_t offset, uint32_t data);
void cclimber_colorram_w(uint32_t offset, uint32_t data);
void cclimber_bigsprite_videoram_w(uint32_t offset, uint32_t data);
void swimmer_bgcolor_w(uint32_t offset, uint32_t data);
void swimmer_palette_bank_w(uint32_t offset, uint32_t data);
void swimmer_side_panel_w(uint32_t offset, uint32_t data);
