// Synthetic sets for the Pinbo board: the 6502 runs the 6502 board scene
// program (RAM from 0x0200, code from 0xE000 and its copy at 0xA000) whose
// steps fill characters, colours and sprites and send the sound command;
// the Z80 runs the shared sound program (the command sets tone A of the
// first AY-3-8910).
//
// PROMs: colour i has red level i & 15, green (i >> 4) & 15, blue
// (7 i) & 15. Characters: tile 0 blank, tile t solid pen t % 7 + 1; so a
// sprite tile s shows characters 4s, 4s+1, 4s+2, 4s+3 as its left-top,
// right-top, left-bottom and right-bottom quarters.
#pragma once
#include <cstdint>
#include <vector>

#include "board_harness.h"
#include "m6502_board_scene.h"

namespace vt {

struct PinboScene {
    M6502BoardScene main = pinbo_main();
    uint8_t sound_command = 0;

    static M6502BoardScene pinbo_main() {
        M6502BoardScene s;
        s.origin = 0xE000;
        s.ram = 0x0200;
        return s;
    }
};

inline uint8_t pinbo_char_pen(int t) { return static_cast<uint8_t>(t == 0 ? 0 : t % 7 + 1); }
uint32_t pinbo_rgb(int colour);

RegionImages pinbo_images(const char* game, const PinboScene& s);

}  // namespace vt
