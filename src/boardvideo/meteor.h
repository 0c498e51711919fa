// Meteoroids board: an 8085A main CPU, an I8035 sound CPU that strobes three
// SN76496s through its ports, and a character layer in which every cell
// carries its own pixel offset.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

// Board registers: 0 at program start, kept across resets and games.
struct MeteorState {
    uint8_t control = 0;  // the last byte written to 0x7001
    uint8_t p1 = 0, p2 = 0;
};
extern MeteorState meteor;
void meteor_reset_for_test();

extern uint8_t* meteor_colorram;   // 0x9000
extern uint8_t* meteor_scrollram;  // 0xA000

int32_t meteor_interrupt();
void meteor_sound_control_w(uint32_t offset, uint32_t data);
void meteor_p1_w(uint32_t offset, uint32_t data);
void meteor_p2_w(uint32_t offset, uint32_t data);
uint32_t meteor_p2_r(uint32_t offset);
uint32_t meteor_t0_r(uint32_t offset);
void meteor_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
void meteor_video_update(Bitmap* bitmap, int32_t full_refresh);
