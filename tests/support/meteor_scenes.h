// Synthetic programs and graphics for the Meteoroids board.
//
// Main CPU (8085A): waits about a millisecond, makes its pokes, unmasks
// RST 7.5 with SIM and loops; its
// RST 7.5 routine counts (16-bit at 0x4000) and copies the `reads` from
// 0x4002 on. Sound CPU (I8035): its external interrupt counts in R7 and puts
// the count on P1; with `tone` set it first sends `tone_bytes` to the
// SN76496s through P1 with P2 = `strobe`, then copies the command (BUS) to
// P1 with no chip strobed.
//
// Graphics: character 1 solid pen 2, character 0x101 solid pen 3.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "board_harness.h"

namespace vt {

struct MeteorScene {
    std::vector<std::pair<uint16_t, uint8_t>> pokes;
    std::vector<uint16_t> reads;
    bool tone = false;
    uint8_t strobe = 0x8F;
    // Tone 0 period 0x40 at full volume.
    std::vector<uint8_t> tone_bytes = {0x80, 0x04, 0x90};
};

RegionImages meteor_images(const GameEntry* game, const MeteorScene& s);

}  // namespace vt
