// Sauro board: a scrolling background cached in the generic offscreen bitmap,
// a scrolling foreground and 16 x 16 sprites, all flipped with the screen;
// and the sound CPU's command latch, read with bit 7 set and cleared by the
// read.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

// Board registers: 0 at program start, kept across resets and games.
struct SauroState {
    uint8_t scroll_bg = 0;
    uint8_t scroll_fg = 0;
    uint8_t flip = 0;          // the last byte written to port 0xC0
    uint32_t tiles_drawn = 0;  // background cells redrawn, for tests
};
extern SauroState sauro;
void sauro_reset_for_test();

extern uint8_t* sauro_fg_videoram;
extern uint8_t* sauro_fg_colorram;

void sauro_game_init();
void sauro_sound_command_w(uint32_t offset, uint32_t data);
uint32_t sauro_sound_command_r(uint32_t offset);
int32_t sauro_sound_interrupt();
void sauro_scroll_bg_w(uint32_t offset, uint32_t data);
void sauro_scroll_fg_w(uint32_t offset, uint32_t data);
void sauro_flip_screen_w(uint32_t offset, uint32_t data);
void sauro_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
void sauro_video_update(Bitmap* bitmap, int32_t full_refresh);
