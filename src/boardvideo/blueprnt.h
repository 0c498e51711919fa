// Blue Print board: a main Z80 with a column-scrolled character layer
// (with a high-priority bit per cell) and 8 x 16 three-bit sprites, and a
// sound Z80 with two AY-3-8910s that also hands the main CPU its switches
// through AY 0's port A.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t* blueprnt_scrollram;

// Board latches: 0 at program start, kept across resets and games.
struct BlueprntState {
    uint8_t dipsw = 0;
    uint8_t coin_last = 0;
    uint8_t flipscreen = 0;  // 0 or 2
    uint8_t gfx_bank = 0;    // 0 or 1
};
extern BlueprntState blueprnt;
void blueprnt_reset_for_test();

void blueprnt_dipsw_w(uint32_t offset, uint32_t data);
uint32_t blueprnt_dipsw_r(uint32_t offset);
void blueprnt_coin_w(uint32_t offset, uint32_t data);
void blueprnt_sound_command_w(uint32_t offset, uint32_t data);
void blueprnt_flipscreen_w(uint32_t offset, uint32_t data);

void blueprnt_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
void blueprnt_video_update(Bitmap* bitmap, int32_t full_refresh);
