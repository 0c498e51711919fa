// Synthetic programs and ROM images for the Kangaroo board.
//
// The main program (the Z80 board scene, RAM at 0xE000) copies its blocks in
// order, so a one-byte block to 0xE808 sets the plane mask before the
// blocks that follow it reach the bitmap; its pokes come after (the
// blitter's registers, register 5 last). The sound program reads the latch
// at 0x6000 in a loop and sets tone A's period from it, the AY reached
// through ports 0x8000 (address) and 0x7000 (data); it counts its IRQs at
// 0x4000. The main program's NMI entry notes the one NMI of the machine
// start and starts the program again.
//
// Graphics bank A (0x10000) and bank B (0x12000) hold the bytes given, the
// rest 0.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "board_harness.h"
#include "z80_board_scene.h"

namespace vt {

struct KangarooScene {
    Z80BoardScene main;
    std::vector<uint8_t> bank_a, bank_b;
    KangarooScene() { main.ram = 0xE000; }
};

constexpr uint16_t KANGAROO_SOUND_IRQS = 0x4000, KANGAROO_SOUND_COMMAND = 0x4004;

// The byte the NMI entry sets to 1 (the board's NMI at machine start).
inline uint16_t kangaroo_start_nmi(const KangarooScene& s) { return static_cast<uint16_t>(s.main.ram + 0x380); }

std::vector<uint8_t> kangaroo_sound_program();
RegionImages kangaroo_images(const GameEntry* game, const KangarooScene& s);

}  // namespace vt
