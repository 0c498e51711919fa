// Synthetic sets for the Space Tactics board: the 8080 scene program (RAM
// from 0x4000) copies character data and video RAM into the four planes and
// pokes the board's latches. Plane B character 0x11 is solid, plane D
// character 1 the left half; plane B cells 0-99 hold 0x11 (character 0x11,
// colour nibble 1), every plane D cell character 1. The beam path ROM holds the
// element number p at each position p.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "board_harness.h"
#include "i8080_scenes.h"

namespace vt {

struct StacticsScene {
    I8080Scene main = stactics_main();

    static I8080Scene stactics_main() {
        I8080Scene s;
        s.ram = 0x4000;
        s.stack = 0x4400;
        s.tables = 0x1000;
        return s;
    }
};

RegionImages stactics_images(const StacticsScene& s);

}  // namespace vt
