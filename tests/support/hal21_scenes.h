// Synthetic sets for the ASO and HAL21 board: both main CPUs run the Z80
// board scene program (CPU A's RAM at 0xD000 on ASO, 0xF000 on HAL21; CPU
// B's at its own 0xE800 on ASO, at 0xE400 on HAL21, which is CPU A's
// 0xF400); the audio CPU makes its chip writes, then counts its IRQs (RAM
// + 2), keeping each non-zero command it reads (+ 4) and counting those (+ 6). Graphics: element 0 pen 15
// (text: transparent), 1 solid pen 1, 2 a marker (pen 2 left half, pen 3
// right), others pen 4; sprite element n (n > 2) pen 1 + n mod 6. The PROMs
// give entry e the bytes e & 15, (e >> 4) & 15, (e >> 8) & 3.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "board_harness.h"
#include "z80_board_scene.h"

namespace vt {

struct Hal21Map {
    uint16_t a_ram, b_ram;         // scene RAM of each main CPU (in its own space)
    uint16_t b_counters;           // where CPU B's counters are read: CPU A's address, or CPU B's when b_own
    bool b_own;                    // CPU B's RAM is its own (ASO)
    uint16_t sound_ram, command;   // audio CPU RAM and command address
    uint16_t a_sync, b_sync;       // CPU A's and CPU B's rendezvous addresses
    uint16_t attributes, bg_palette, sound_command;  // CPU A's register addresses
};
Hal21Map hal21_map(const char* game);

Z80BoardScene hal21_a_scene(const char* game);
Z80BoardScene hal21_b_scene(const char* game);
// Chip writes (address, value) of the audio program.
std::vector<std::pair<uint16_t, uint8_t>> hal21_sound_writes(const char* game);

RegionImages hal21_images(const GameEntry* game, const Z80BoardScene& a, const Z80BoardScene& b,
                          const std::vector<std::pair<uint16_t, uint8_t>>& sound = {});

uint32_t hal21_rgb(int entry);

}  // namespace vt
