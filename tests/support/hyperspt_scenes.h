// Synthetic scenes of the Hyper Sports and Road Fighter board: a main 6809
// program that fills the character, sprite and scroll RAMs and sets the
// flip, and a sound Z80 program for the third sound map: a tone through the
// SN76496 latch pair, then timer reads. Graphics, PROMs and the speech ROM
// follow the Track & Field scenes (element k of the characters solid pen
// k % 15 + 1; sprite 1 pen 1 + x % 15 in column x, sprite 2 solid pen 2).
#pragma once
#include <cstdint>
#include <vector>

#include "board_harness.h"
#include "m6809_board_scene.h"
#include "trackfld_scenes.h"

namespace vt::hyperspt {

struct Sprite {
    uint8_t attr = 0x40, y = 0, code = 0, x = 0;  // record bytes 0-3 (attr bit 6 set: not mirrored)
};

struct Scene {
    bool flip = false;
    std::vector<std::pair<uint16_t, uint8_t>> cells, attrs;  // (cell, code / attribute)
    std::vector<Sprite> sprites;
    std::vector<uint16_t> scroll;  // per row, 9 bits
    std::vector<M6809Step> steps;
    std::vector<uint16_t> reads;
};

constexpr uint16_t RAM = 0x3000;
// A character whose top row is pen 1 and the rest pen 2.
constexpr int MARKED_CHAR = 600;

M6809BoardScene main_scene(const Scene& s);

// The sound program: tone 0 at period 0x100, loudest, through 0xE001 and
// 0xE002 (each byte sent twice); then 20 timer reads 1,024 cycles apart into
// 0x4000-0x4013; then waits.
std::vector<uint8_t> sound_program();
constexpr uint16_t SOUND_TIMER_READS = 0x4000;

RegionImages regions(const char* game, const Scene& s);

}  // namespace vt::hyperspt
