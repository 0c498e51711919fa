// A synthetic scene for ThunderJaws, shared by the tests and the benchmark.
// CPU 0 sets colours, puts priority-2 playfield tiles (left half pen 3,
// right half pen 9) under objects of priorities 0, 1 and 3, a strip object
// pair, an opaque alphanumerics tile 0 and a second-playfield tile of colour
// 1, writes the latch and copies port 2. CPU 1 copies port 2 and the word at
// 060000 into shared RAM. The JSA 6502 programs a YM2151 tone or plays an
// OKIM6295 phrase.
#pragma once
#include <cstdint>

#include "board_harness.h"
#include "m68000_board_scene.h"

namespace vt::thunderj {

constexpr uint32_t RAM = 0x3F9000;
constexpr uint32_t SHARED = 0x168000;  // CPU 1's scene RAM
constexpr uint32_t PORT2_CPU0 = RAM + 0x100, PORT2_CPU1 = SHARED + 0x100, ROM_060000_CPU1 = SHARED + 0x102;
constexpr uint16_t MARK_060000 = 0xBEEF;

constexpr int TILE_COL = 5;
constexpr int ROW_P0 = 5, ROW_P1 = 8, ROW_P3 = 11;  // priority-2 tiles under objects of priority 0, 1, 3
constexpr int STRIP_Y = 150, STRIP_LEFT_RAW = 500, STRIP_RIGHT = 40;  // left edge at 500 - 512 = -12
constexpr int ALPHA_COL = 30, ALPHA_ROW = 20;                        // word 0x8000
constexpr int PF2_COL = 20, PF2_ROW = 20;                            // second playfield colour 1, tile 0
constexpr uint32_t RED = 0xFB0000, GREEN = 0x00FB00, BLUE = 0x0000FB, MAGENTA = 0xFB00FB, YELLOW = 0xFBFB00,
                   WHITE = 0xFFFFFF;

struct Scene {
    bool latch_upper_only = false;  // the latch written with 0 on its upper byte only
    uint16_t latch = 0x0001;        // else this word
    bool strip_right_first = false;
    bool tile_bank = false;         // the video control's tile bank 1
    bool oki = false;               // the 6502 plays phrase 1 on the OKIM6295 instead of the YM2151 tone
};

RegionImages regions(const Scene& sc = {});

}  // namespace vt::thunderj
