// Synthetic sets for the SNK 6502 board: the 6502 board-scene program at a
// place each map reads as ROM (0xF800 on the Sasuke maps, 0xF000 and again
// at 0x8000 on Vanguard's, 0x8000 on Fantasy's), its counters at 0x0200.
// Background elements: 0 all pen 0, 1 pen 1, 2 pens 2 | 3 (left, right
// half), 3 pens 0 | 1, 257 (Fantasy's second bank) pen 2, others pen 3.
// PROM byte i is (37 i + 0xDA) AND 0xFF, so byte 1 is 0xFF and every colour
// differs. The tunes: `tune` fills SOUND1.
#pragma once
#include <cstdint>
#include <vector>

#include "board_harness.h"
#include "m6502_board_scene.h"

namespace vt {

struct RockolaMap {
    uint16_t origin;
    uint16_t inputs;         // port 0's address (ports 1-3 follow)
    uint16_t sound_a;        // sound port A (B at + 1); 0 on Sasuke
    uint16_t control;        // video control (Vanguard, Fantasy) or satansat_control_w
    uint16_t scroll_x;       // 0 on the Sasuke maps
};
RockolaMap rockola_map(const char* game);

M6502BoardScene rockola_scene(const char* game);

// Character n's row `row` in character RAM: plane 0 (pen bit 1) and plane 1 (pen bit 0).
inline uint16_t rockola_char_plane0(int n, int row) { return uint16_t(0x1000 + 8 * n + row); }
inline uint16_t rockola_char_plane1(int n, int row) { return uint16_t(0x1800 + 8 * n + row); }

RegionImages rockola_images(const GameEntry* game, const M6502BoardScene& s, const std::vector<uint8_t>& tune = {});

// The colour of palette entry i (0xRRGGBB).
uint32_t rockola_rgb(int i);

}  // namespace vt
