// Synthetic programs for the M6809 Namco boards (Super Pac-Man, Phozon,
// Mappy, Grobda, Gaplus): CPU 0 sets up the chips and counts its
// interrupts, halts, releases and resets the sound CPU at fixed frames and
// keeps snapshots; the sound CPU counts its resets, loops and interrupts in
// shared RAM and plays one voice; a sub CPU (three-CPU boards) counts too.
// Used by the board tests and the benchmarks.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "board_harness.h"

namespace vt {

// Shared-RAM offsets (CPU 0 adds 0x4000) and CPU 0 RAM cells the programs use.
constexpr uint16_t SUB_RESETS = 0x0041;   // CPU 1: its reset count
constexpr uint16_t SUB_COUNT = 0x0042;    // CPU 1: its loop count (16 bits)
constexpr uint16_t SUB_IRQS = 0x0044;     // CPU 1: its interrupts (16 bits)
constexpr uint16_t FRAMES = 0x1002;       // CPU 0: its interrupts (16 bits)
constexpr uint16_t DIGITS = 0x1000;       // CPU 0: chip 1 offsets 1 and 0 (mode 4)
constexpr uint16_t SNAP = 0x1010;         // CPU 0: snapshots of SUB_COUNT
constexpr uint16_t SUB_IRQS_BEFORE = 0x0046;  // CPU 1: SUB_IRQS as it writes its late enable (16 bits)
constexpr uint16_t SUB_GO = 0x0048;           // CPU 1 waits for a nonzero here (late enable)
constexpr uint16_t FRAMES_BEFORE = 0x101C;    // CPU 0: FRAMES as it writes its late enable (16 bits)

struct Namco6809Scene {
    std::vector<std::pair<uint16_t, uint8_t>> pokes;  // CPU 0 writes at reset
    uint8_t chip1_mode = 4;
    std::vector<uint16_t> loop_reads = {0x4801};  // read in turn; the last one kept at DIGITS
    uint16_t reset_pulse = 0x5000;                // 0: the board has none
    uint16_t cpu0_sound_off = 0x5008;             // 0: CPU 1 switches the sound off
    uint16_t cpu1_origin = 0xF000;
    bool dac = false;  // CPU 1 switches the sound off at its 20th interrupt, then writes 0x0F at 0x0002
    int cpu0_irq_off_frame = 50;  // CPU 0 writes 0x5002 then (0: never)
    std::vector<std::pair<uint16_t, uint8_t>> prom;  // PROM bytes set after the defaults
    bool cpu1_waits = false;  // the sound CPU reads shared offset 0xCA in its loop; CPU 0 writes 1 there at frame 26
    uint16_t chip1 = 0x4800;    // chip 1's registers on CPU 0
    uint16_t shared2 = 0x4000;  // CPU 0 address of the sound CPU's byte 0
    // Three-CPU boards: a sub CPU (region 2) counting at 0x0900 and its
    // interrupts at 0x0902; the sound CPU in region 3.
    bool sub_cpu = false;
    // Late enables (Mappy's 0x5003 and 0x2001). CPU 0: with n > 0, it unmasks
    // first and writes 0x5003 once CPU 1 has taken n interrupts. CPU 1: with
    // n > 0, it unmasks first and writes 0x2001 once CPU 0 sets SUB_GO at
    // its n-th interrupt. Each keeps its interrupt count just before.
    uint8_t cpu0_enable_after_sub_irqs = 0;
    uint8_t cpu1_enable_frame = 0;
};

// The game's ROM images: the programs, character 1 and sprites 1 and 3 solid,
// a few colours and a square waveform.
RegionImages namco6809_images(const char* game, const Namco6809Scene& s);

// A big-endian word of CPU 0's memory.
uint16_t w16(const RunResult& r, uint16_t a);

}  // namespace vt
