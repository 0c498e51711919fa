// Synthetic S2650 programs and ROM images for the Meadows board (Dead Eye,
// Gypsy Juggler) and the Lazer Command board (Lazer Command, Meadows Lanes).
//
// Meadows: the game CPU copies a video image into video RAM, makes a list
// of writes and loops; its IRQ routine (vector 0x82) counts itself. The
// sound CPU copies the hardware latch into RAM, counts its SENSE changes,
// makes one list of writes at the start and another after a number of SENSE
// changes. Characters: 1 solid, 2 the left half lit. Sprites (set 1, and
// set 2 on deadeye): sprite 1 has its left half lit.
//
// Lazer Command: the program (stored as the split nibbles the game init
// merges) copies a video image into the 32 x 23 grid, makes a list of
// writes and loops. Source characters: 1 solid, 2 blank, 3 the left half lit.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "board_harness.h"

namespace vt {

constexpr uint16_t MEADOWS_IRQS = 0x0E00;       // main CPU RAM
constexpr uint16_t MEADOWS_SND_LATCH = 0x0E00;  // sound CPU RAM
constexpr uint16_t MEADOWS_SND_SENSES = 0x0E02;

struct MeadowsScene {
    std::string game = "deadeye";
    std::vector<uint8_t> video = std::vector<uint8_t>(960, 0);
    std::vector<Poke> pokes;
    std::vector<Poke> sound_pokes;
    std::vector<Poke> sound_later;  // after `later_senses` SENSE changes
    int later_senses = 8;
    bool sound_flag = false;        // the sound CPU raises its FLAG output first
    // After the pokes the game CPU idles, or jumps here when not 0 (a
    // benchmark's own loop).
    uint16_t main_loop = 0;
    // Before the pokes: 0x0C00-0x0C03 read into RAM 0x0E10-0x0E13.
    bool reads = false;
};
constexpr uint16_t MEADOWS_READS = 0x0E10;
RegionImages meadows_images(const MeadowsScene& s);

struct LazercmdScene {
    std::string game = "lazercmd";
    std::vector<uint8_t> video = std::vector<uint8_t>(736, 0);
    std::vector<Poke> pokes;
    uint16_t main_loop = 0;  // as in MeadowsScene
    // Before the pokes: the control and data ports and 0x1F00-0x1F03 read
    // into the last row's video RAM, 0x1EF0-0x1EF5.
    bool reads = false;
};
constexpr uint16_t LAZERCMD_READS = 0x1EF0;
// The program bytes as the CPU sees them after the game init.
std::vector<uint8_t> lazercmd_program(const LazercmdScene& s);
RegionImages lazercmd_images(const LazercmdScene& s);

}  // namespace vt
