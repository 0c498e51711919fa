// Blasteroids video: a fixed 64 x 64 playfield of 16 x 8 tiles on a 640-wide
// screen, motion objects one tile wide and up to 16 high at two-pixel steps,
// and eight priority masks deciding which playfield colours cover them.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

// Memory the write map hands over (host-order words).
extern uint8_t* blstroid_pf_ram;
extern uint8_t* blstroid_mo_ram;
// One mask per playfield colour; a colour whose mask is 0 covers the objects.
extern uint32_t blstroid_priority_masks[8];

int32_t blstroid_video_start();
void blstroid_video_stop();
void blstroid_video_update(Bitmap* bitmap, int32_t full_refresh);

void blstroid_pf_ram_w(uint32_t offset, uint32_t data);
void blstroid_priority_w(uint32_t offset, uint32_t data);
// Captures the whole frame's objects at line 0 (the scanline timer's call).
void blstroid_mo_capture(int32_t scanline);

// An object's left x and top y from its words 0 and 3 (for tests).
void blstroid_mo_position(const uint16_t* words, int32_t* x, int32_t* y);
