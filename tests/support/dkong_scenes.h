// Synthetic ROM sets for the Donkey Kong boards: a Z80 game program (the
// shared board scene: blocks into video and sprite RAM, single writes,
// the frame interrupt enabled, reads copied every frame), characters and
// sprites with known pens, PROMs with known bytes, a radar table, and
// synthetic sound programs for the I8035 (MCS-48) and the N2A03s (6502).
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "board_harness.h"
#include "z80_board_scene.h"

namespace vt {

// Pens of the graphics the scenes encode. Characters: code 1-3 solid pens
// 1-3, code 4 the marker (pen 3 at its top left, pen 1 along its top row,
// pen 2 down its left column); codes 256 and up (the second bank) solid pen
// 1. Sprites: code 5 solid pen 3, code 6 the marker.
uint8_t dkong_char_pen(int code, int x, int y);
uint8_t dkong_sprite_pen(int code, int x, int y);
// The PROM bytes the scenes write (index into the PROM region).
uint8_t dkong_prom_byte(int i);
// The character colour code of cell (sx, sy) with those PROMs.
int dkong_cell_colour(int sx, int sy);
// The character code a scene puts in cell (sx, sy) when it fills the layer.
inline int dkong_fill_code(int sx, int sy) { return 1 + (sx + sy) % 3; }

struct DkongScene {
    bool fill = true;  // every cell gets dkong_fill_code, else 0
    std::vector<uint8_t> video;  // when not empty: the whole video RAM instead of the fill
    PenFunction char_pen, sprite_pen;  // empty: dkong_char_pen, dkong_sprite_pen
    std::vector<std::pair<uint16_t, uint8_t>> cells;    // (cell, code) after the fill
    std::vector<std::vector<uint8_t>> sprites;          // 4 bytes each, from sprite 0
    std::vector<std::pair<uint16_t, uint8_t>> pokes;    // after the blocks
    std::vector<std::pair<uint16_t, uint8_t>> late_pokes;
    uint8_t late_frame = 3;
    bool enable_nmi = true;
    std::vector<uint16_t> reads;  // copied each frame (board_scene_copy)
    std::vector<uint8_t> radar;   // radarscp's GFX3 table (empty: zeros)
    std::vector<uint8_t> sound;   // CPU2 program (I8035 or N2A03 at 0xE000)
    std::vector<uint8_t> sound2;  // CPU3 program (N2A03 at 0xE000)
};

// The scene's RAM for counters and copies, and where its tables go.
constexpr uint16_t DKONG_SCENE_RAM = 0x6000;

RegionImages dkong_images(const GameEntry* game, const DkongScene& scene);
// The board scene the images are built from (for copies and counters).
Z80BoardScene dkong_board_scene(const GameEntry* game, const DkongScene& scene);

// An N2A03 program at 0xE000: counts NMIs in RAM 0x10 (16 bits), and in a
// loop (a write every 1,300 cycles or so) sets square 1 to a constant
// volume, with the byte it reads at `latch` as its period's low byte;
// vectors point into it.
std::vector<uint8_t> n2a03_tone_program(uint16_t latch);

}  // namespace vt

namespace vt {

// Popeye. Characters: code 1 solid pen 1. Sprites: code 0x1FE (picked by
// byte 2 = 1, byte 3 = 0) solid pen 3, code 0x1FD the marker.
uint8_t popeye_prom_byte(int i);
uint8_t popeye_char_pen(int code, int x, int y);
uint8_t popeye_sprite_pen(int code, int x, int y);
// Background byte n of the scenes: low nibble n mod 5 + 1, high n mod 7 + 1.
inline uint8_t popeye_block(int n) { return static_cast<uint8_t>((n % 5 + 1) | (n % 7 + 1) << 4); }
// Character code of cell (column, row): 1 on one square of a chessboard.
inline uint8_t popeye_cell_code(int c, int r) { return static_cast<uint8_t>((c + r) % 2 == 0 ? 1 : 0); }

struct PopeyeScene {
    uint8_t scroll_x = 0, scroll_y = 0, palette = 0;
    std::vector<std::vector<uint8_t>> sprites;
    std::vector<std::pair<uint16_t, uint8_t>> pokes, late_pokes;  // late: at the late_frame-th NMI
    uint8_t late_frame = 3;
    std::vector<uint16_t> reads;
};
constexpr uint16_t POPEYE_SCENE_RAM = 0x8000;
Z80BoardScene popeye_board_scene(const PopeyeScene& scene);
RegionImages popeye_images(const GameEntry* game, const PopeyeScene& scene);

}  // namespace vt

namespace vt {

// Punch-Out!!. PROMs give at most 128 distinct colours: colour n has red
// nibble n AND 7, green (n >> 3) AND 3, blue (n >> 5) AND 3.
uint8_t punchout_prom_byte(int i);
// Pens: set 0 (characters) code 1 solid pen 1, code 2 the marker; set 1
// (background) code 1 solid pen 3; set 2 (big sprite 1) code 1 solid pen 5;
// set 3 (big sprite 2) code 1 solid pen 2.
uint8_t punchout_pen(int set, int code, int x, int y);

struct PunchoutScene {
    uint8_t char_code = 1, char_attr = 0;  // every character cell
    uint8_t bg_code = 1, bg_attr = 0;      // every background cell
    bool bigsprite1 = false, bigsprite2 = false;  // every tile code 1 (else 0)
    std::vector<uint8_t> r = std::vector<uint8_t>(8, 0), q = std::vector<uint8_t>(5, 0);
    uint8_t palette_bank = 0;
    bool enable_nmi = true;
    std::vector<std::pair<uint16_t, uint8_t>> pokes, late_pokes;
    uint8_t late_frame = 3;
    std::vector<uint16_t> reads;
    std::vector<uint8_t> sound;   // N2A03 program at 0xE000 of CPU2
    std::vector<uint8_t> speech;  // SOUND1 bytes
};
constexpr uint16_t PUNCHOUT_SCENE_RAM = 0xD000;
Z80BoardScene punchout_board_scene(const PunchoutScene& scene);
RegionImages punchout_images(const GameEntry* game, const PunchoutScene& scene);

}  // namespace vt
