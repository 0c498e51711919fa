// Synthetic programs and ROM images for the Time Pilot board and its sound
// board: the main program fills the tile RAMs and the sprite RAMs and sets
// the flip; a sound program reads the timer at fixed distances, plays a tone
// on AY chip 0 channel A and counts the interrupts the trigger raises.
//
// Standard tile pattern: cell `offs` shows tile colour 16 + tile_k(offs)
// (a solid tile of pen k % 3 + 1 in colour code k / 3) with attribute bit 4
// clear; the tile colours 17-31 are all different.
#pragma once
#include <cstdint>
#include <vector>

#include "board_harness.h"
#include "z80_scene.h"

namespace vt {

struct TimepltSprite {
    uint8_t x = 0, code = 0;     // sprite RAM bytes 2n, 2n+1
    uint8_t attr = 0x80, y = 0;  // sprite RAM 2 bytes 2n, 2n+1 (attr bit 7 set: not flipped in y)
};

struct TimepltScene {
    bool flip = false;
    std::vector<uint8_t> video, attr;  // empty: the standard pattern
    std::vector<TimepltSprite> sprites;  // up to 24; the others sit at y byte 0xF8, off screen
    std::vector<std::pair<uint16_t, uint8_t>> pokes;
    uint8_t stop_after = 0;
};

int tile_k(uint32_t offs);

// Tile pens: 1-3 solid, 4 the marker. Sprites: 1 the marker, 2 solid pen 2,
// 3 solid pen 1.
uint8_t timeplt_tile_pen(int code, int x, int y);
uint8_t timeplt_sprite_pen(int code, int x, int y);

uint32_t timeplt_colour(int i);
uint32_t timeplt_tile_rgb(int code, int pen);    // tile colour code, pen
uint32_t timeplt_sprite_rgb(int code, int pen);  // sprite colour code, pen

Z80Scene timeplt_program(const TimepltScene& s);
RegionImages timeplt_images(const GameEntry* game, const TimepltScene& s, const std::vector<uint8_t>& sound = {});

constexpr uint16_t TIMEPLT_COUNTER = 0xA900;

// The sound program. It reads the timer 20 times, 512 cycles apart, into
// 0x2000-0x2013 right after its reset; then sets chip 0's channel A to the
// period at volume 15, writes the filter address, and waits. Its interrupt
// routine counts into 0x2100 and copies the command latch to 0x2101.
std::vector<uint8_t> timeplt_sound_program(uint16_t period, uint16_t filter_address);
constexpr uint16_t SOUND_TIMER_READS = 0x2000;
constexpr uint16_t SOUND_IRQ_COUNT = 0x2100;
constexpr uint16_t SOUND_LATCH_COPY = 0x2101;

}  // namespace vt
