// Synthetic programs and ROM images for the Namco System 1 board. The main
// CPU maps work RAM and the sound window, gives the sub CPU its reset window
// through 0xFC00, makes a list of (chip, offset, value) writes through
// window 2 (palette, video and sprite RAM), releases the other CPUs through
// 0xF000 and counts in work RAM. The sub CPU maps the same chips and counts.
// The sound CPU sets up a wavetable voice and the YM2151's timer A, whose
// interrupt (its FIRQ) wakes it from the wait loop. The MCU copies its
// inputs, dip switches and reader sequences into shared RAM, writes its
// non-volatile RAM and drives the DAC. Graphics ROMs are encoded through the
// machine's decode list.
#pragma once
#include <cstdint>
#include <vector>

#include "board_harness.h"

namespace vt {

struct Namcos1Write {
    uint16_t chip;
    uint16_t offset;  // 0..0x1FFF inside the chip
    uint8_t value;
};

struct Namcos1Scene {
    std::vector<Namcos1Write> writes;
    bool wait_loop = true;           // put the wait-loop pattern where the game init looks for it
    uint8_t voice_left = 0, voice_right = 0;  // voice 0 volumes (0-15)
    uint32_t voice_frequency = 0x4000;        // 20 bits
    uint8_t dac_gain = 0x00;          // MCU port 2
    uint8_t dac_sample = 0x80;        // written to 0xD000
    uint8_t sound_bank = 0;           // written to the sound CPU's 0xC000
    // Graphics: set 1 tiles (8x8 pens), their set 0 masks, set 2 sprite elements (32x32 pens).
    std::vector<std::pair<int, std::vector<uint8_t>>> tiles;
    std::vector<std::pair<int, std::vector<uint8_t>>> masks;  // absent: every tile listed in `tiles` is opaque
    std::vector<std::pair<int, std::vector<uint8_t>>> sprites;
};

// Shared RAM (sound CPU region offset = 0x6000 + n): markers and copies.
constexpr uint32_t S1_SHARED = 0x6000;
constexpr uint32_t S1_MAIN_MARK = 0x10, S1_SUB_MARK = 0x11, S1_SOUND_MARK = 0x12, S1_MCU_MARK = 0x13;
constexpr uint32_t S1_WAKEUPS = 0x14, S1_FIRQS = 0x15, S1_NV_SEEN = 0x16;
constexpr uint32_t S1_PORT0 = 0x20, S1_PORT1 = 0x21, S1_DSW0 = 0x22, S1_DSW1 = 0x23, S1_PORT3 = 0x24;
constexpr uint32_t S1_SEQUENCE = 0x100;  // 16 pairs of (0x1400, 0x1401) reads
constexpr int S1_SEQUENCE_PAIRS = 16;
constexpr uint32_t S1_LATEST = 0x40;     // then, over and over: five reads of 0x1400, one of 0x1401
// Work RAM (user region 2 offset 0xC000 + n).
constexpr uint32_t S1_WORK = 0xC000;

RegionImages namcos1_images(const GameEntry* game, const Namcos1Scene& scene);

// Palette writes that set colour `colour` of a bank (0 sprites, 1
// playfields, 2 shadows) to (r, g, b): three writes.
void namcos1_set_colour(std::vector<Namcos1Write>& w, int bank, int colour, uint8_t r, uint8_t g, uint8_t b);

}  // namespace vt
