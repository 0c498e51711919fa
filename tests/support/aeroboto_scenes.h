// Synthetic sets for the Formation Z board: the main 6809 runs the 6809
// board scene program (RAM from 0x0000, code from 0x8000) with the scene's
// steps; the sound 6809 (code from 0xF000) runs its own steps, the AY
// writes. Characters: tile t solid pen t % 3 + 1, tile 0 blank (pen 0),
// tile 5 pen 1 in its left half and pen 2 in its right; sprites tile t
// solid pen t % 7 + 1, tile 0 blank.
#pragma once
#include <cstdint>
#include <vector>

#include "board_harness.h"
#include "m6809_board_scene.h"

namespace vt {

struct AeroboScene {
    M6809BoardScene main = aeroboto_main();
    std::vector<M6809Step> sound_steps;

    static M6809BoardScene aeroboto_main() {
        M6809BoardScene s;
        s.origin = 0x8000;
        s.ram = 0x0000;
        return s;
    }
};

uint8_t aeroboto_char_pen(int t, int x, int y);

RegionImages aeroboto_images(const char* game, const AeroboScene& s);

}  // namespace vt
