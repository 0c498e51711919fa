// Synthetic programs for the Namco three-Z80 boards (bosco, galaga, digdug,
// xevious and their clones), shared by the board tests and the benchmarks.
//
// CPU 0 clears its counters, copies the scene's data blocks (video RAM and
// the like), enables its IRQ and releases CPUs 1 and 2 through the reset
// latch. Its IRQ routine counts frames, keeps the NMI count of each frame in
// a table, reads the chip's offset 0 (credits) once a frame and, at chosen
// frames, sets the chip up and writes 0x71, later 0x10. Its NMI routine
// counts NMIs and copies the chip's offsets 1 and 2. CPU 1 counts its IRQs
// (on Bosconian it first starts speech phrase 1 through chip 2); CPU 2 sets
// the wavetable registers and counts its NMIs (two a frame).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "board_harness.h"

namespace vt {

struct DataBlock {
    uint16_t address;
    std::vector<uint8_t> bytes;
};

struct Namco3Scene {
    std::string game = "bosco";
    int start_frame = 3;   // frame (IRQ count) at which the chip is set up and 0x71 written
    int stop_frame = 40;   // frame at which 0x10 is written (0: never)
    std::vector<Poke> chip_setup;  // CPU 0 writes done at start_frame before the 0x71
    std::vector<Poke> setup;       // CPU 0 writes before the release (video latches and the like)
    std::vector<DataBlock> blocks; // copied by CPU 0 before the release
    std::vector<Poke> cpu1_setup;  // CPU 1 writes after it starts
    std::vector<Poke> after_release;  // CPU 0 writes right after releasing CPUs 1 and 2
    // Xevious: terrain reads done by CPU 0 before the release: latch bytes
    // (L0, L1) written to 0xF000 and 0xF001, then 0xF000 and 0xF001 read into
    // map_reads() + 2 i and + 2 i + 1.
    std::vector<std::pair<uint8_t, uint8_t>> map_reads;
    bool speech = false;           // Bosconian: CPU 1 starts speech phrase 1
    // When not 0, CPU 1's idle loop writes 0 to 0x9B3D with an instruction
    // that ends at this address, then counts a loop pass.
    uint16_t cpu1_idle_write_end = 0;
    uint32_t frequency = 0x3000;   // voice 0 of the wavetable sound
    uint8_t volume = 15;
};

// Where the program keeps its counters (a plain shared RAM area of each board).
struct Namco3Counters {
    uint16_t base;
    uint16_t cpu0_irqs() const { return base; }        // 16-bit
    uint16_t cpu1_irqs() const { return base + 2; }    // 16-bit
    uint16_t cpu2_nmis() const { return base + 4; }    // 16-bit
    uint16_t boots() const { return base + 6; }        // 8-bit, kept across resets
    uint16_t cpu0_nmis() const { return base + 8; }    // 16-bit, at the last IRQ
    uint16_t credits() const { return base + 0x10; }   // offset 0 read by the last IRQ
    uint16_t reply1() const { return base + 0x11; }    // offset 1 copied by the NMI
    uint16_t reply2() const { return base + 0x12; }    // offset 2 copied by the NMI
    uint16_t cpu1_loops() const { return base + 0x14; }  // 16-bit, passes of CPU 1's idle loop
    uint16_t map_reads() const { return base + 0xC0; }
    // NMI count at IRQ n (1-based, up to 64).
    uint16_t nmi_table(int n) const { return static_cast<uint16_t>(base + 0x20 + 2 * (n - 1)); }
};

Namco3Counters namco3_counters(const std::string& game);

// A sprite of the Galaga and Dig Dug sprite RAM.
struct Namco3Sprite {
    uint8_t code, colour, flags, x, y;
};
// Their three sprite RAM blocks (0x8B80, 0x9380, 0x9B80): `sprites` in the
// first slots, every other slot hidden.
std::vector<DataBlock> galaga_sprite_blocks(const std::vector<Namco3Sprite>& sprites);

// The ROM images of a scene: blank regions with the three programs and a
// square-wave waveform PROM; boards then add their graphics and PROMs.
RegionImages namco3_images(const Namco3Scene& scene);

uint16_t mem16(const RunResult& r, uint16_t address);

}  // namespace vt
