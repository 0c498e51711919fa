// Synthetic sets for the Spiders board: the 6809 board scene program (code
// from 0xC100, counters from 0x3000, above the shown part of plane 0) sets
// the 6845 to 32 x 28 characters from address 0 (or the scene's values),
// then runs the scene's steps. The graphics ROM holds 0x11 x (n + 1) at
// byte n for n < 16.
#pragma once
#include <cstdint>
#include <vector>

#include "board_harness.h"
#include "m6809_board_scene.h"

namespace vt {

struct SpidersScene {
    uint8_t h = 32, v = 28;
    uint16_t start = 0;
    std::vector<M6809Step> steps;
    std::vector<M6809Step> irq_steps;
};

M6809BoardScene spiders_main(const SpidersScene& s);
RegionImages spiders_images(const char* game, const SpidersScene& s);

}  // namespace vt
