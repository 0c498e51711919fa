// Synthetic programs for the Taito L system: the main Z80 in interrupt mode 2
// (I = 1: vectors 0x10, 0x20 and 0x30 lead to three routines) runs a list
// of block and byte writes in order, then counts in a loop; each routine
// counts, logs its number with the loop count, and the vector-0x30 routine
// also copies chosen addresses and makes the late writes on its n-th call.
#pragma once
#include <cstdint>
#include <vector>

#include "board_harness.h"

namespace vt {

struct TaitolWrite {
    uint16_t address;
    std::vector<uint8_t> bytes;  // one byte: a single write
};

struct TaitolScene {
    std::vector<TaitolWrite> writes;
    std::vector<uint16_t> reads;
    std::vector<TaitolWrite> late;  // made by the late_frame-th vector-0x30 routine
    int late_frame = 4;
    // Champion Wrestler's sub CPU selects this ROM bank (F000) first and keeps
    // what 0x8000 and F000 read at its RAM + 4 and + 5 (-1: no bank write).
    int sub_bank = -1;
};

// Main RAM (0x8000): routine k's count at 0x8000 + 2k (k = 0, 1, 2 for
// vectors 0x10, 0x20, 0x30), the loop count at 0x8008, the copies from
// 0x8010; the log (64 entries of routine number and loop count, 4 bytes)
// from 0x8100, its length at 0x800E.
constexpr uint16_t TAITOL_LOOP = 0x8008;
constexpr uint16_t TAITOL_LOG = 0x8100;
constexpr uint16_t TAITOL_LOG_LENGTH = 0x800E;
inline uint16_t taitol_count(int k) { return static_cast<uint16_t>(0x8000 + 2 * k); }
inline uint16_t taitol_copy(size_t i) { return static_cast<uint16_t>(0x8010 + i); }

// Writes that select `page` for window `window` (0-3) and fill it from
// offset `at`.
TaitolWrite taitol_select(int window, uint8_t page);
// The palette page bytes of all 256 colours (colour i: red i AND 15, green
// i >> 4, blue (i XOR 5) AND 15, each x 17).
std::vector<uint8_t> taitol_palette_bytes();
uint32_t taitol_rgb(int i);
// The 32 bytes of a RAM character of solid pen `pen`.
std::vector<uint8_t> taitol_ram_character(int pen);

// Sprites of solid pen 1 + code mod 15 (code 0: pen 0); the ROM characters
// are their quarters, so character c has the pen of sprite c / 4.
inline int taitol_sprite_pen(uint32_t code) { return code == 0 ? 0 : 1 + int(code % 15); }
inline int taitol_char_pen(uint32_t code) { return taitol_sprite_pen(code / 4); }

// Every region: the program, the sprites, 0x33 at CPU1 0x16000, 0x44 at 0x18000 (through the first file, loaded again at 0x10000),
// sub and sound programs that count their interrupts (at 0xC000 / 0x8000),
// and 0x55 at the sub CPU's bank 1 (CPU2 0x14000).
RegionImages taitol_images(const GameEntry* game, const TaitolScene& scene);

}  // namespace vt
