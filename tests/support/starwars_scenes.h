// Synthetic programs of the Star Wars boards (starwars, starwar1, esb),
// shared by the board tests and the benchmark: a 6809 main-CPU scene that
// writes a display list calling into vector ROM and strobes go after every
// IRQ, a sound-CPU scene, microcode PROM images, and the ROM images.
#pragma once
#include <cstdint>
#include <vector>

#include "board_harness.h"
#include "m6809_board_scene.h"

namespace vt {

// Main: program at 0xE000, RAM from 0x4800; every IRQ copies IN1 to
// ram + 8 and strobes go. Sound: program at 0xF000, RAM from 0x2000.
M6809BoardScene starwars_main_scene();
M6809BoardScene starwars_sound_scene();

// One microcode entry of the math processor.
struct StarwarsMicro {
    uint16_t mpa;
    uint8_t ctl, adr;
    bool blk;
};
// The four 1 KB PROMs (0x1000 bytes, as loaded at 0x0000) holding `code`.
std::vector<uint8_t> starwars_proms(const std::vector<StarwarsMicro>& code);

// The images: `main` and `sound` at their origins, the display list's
// vector ROM subroutine at 0x3000, `proms` at 0x0000.
RegionImages starwars_images(const char* game, const M6809BoardScene& main, const M6809BoardScene& sound,
                             const std::vector<uint8_t>& proms = {});
RegionImages starwars_default_images(const char* game);

}  // namespace vt
