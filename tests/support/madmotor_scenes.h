// A synthetic Mad Motor scene for board tests and the benchmark: the 68000
// program (board-scene writer, counters from 0x3E1000) writes the palette
// (xBGR word i at colour i), fills playfield 3 with tile 1, puts tile 2 in
// colour 9 at playfield 2 cell (2, 3) and character 2 in colour 1 at
// playfield 1 cell (1, 1), writes the sprite table, then `steps`, then sends
// the sound command; every interrupt counts and copies 0x3F8002-0x3F8006.
//
// Graphics: characters 2 pen 2 with pen 3 in its top-left 4 x 4; tiles A 2
// pen 5 on the left half and pen 12 on the right; tiles B 1 solid pen 6, 2
// solid pen 7; sprites 1 pen 9 with pen 10 in its top-left 8 x 8.
//
// Sound program (HuC6280 board): on IRQ1 it keeps the command at 0x1F0010
// (count at 0x1F0011), plays a YM2203 SSG tone of that period and sample 1
// on voice 0 of both OKIM6295s; it counts the YM2151 timer-A interrupts
// (IRQ2) at 0x1F0012 and ORs both OKIM6295 statuses into 0x1F0014 and
// 0x1F0015, with a pause between the polls.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "board_harness.h"
#include "m68000_board_scene.h"

namespace vt {

struct MadmotorScene {
    std::vector<M68kStep> steps;
    std::vector<uint16_t> sprites = {static_cast<uint16_t>(0x8000 | 100), 1, static_cast<uint16_t>(0x2000 | 100)};
    uint8_t sound_command = 0x40;
    std::function<void(M68kEmitter&)> setup;
};

constexpr uint32_t MADMOTOR_SCENE_RAM = 0x3E1000;

M68kBoardScene madmotor_board_scene(const MadmotorScene& sc);
RegionImages madmotor_images(const MadmotorScene& sc);
RegionImages madmotor_images(const M68kBoardScene& scene);
std::vector<uint8_t> madmotor_sound_program();

}  // namespace vt
