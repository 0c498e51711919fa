// Synthetic programs and ROM images for the Legend of Kage board.
//
// The main program (a board scene, RAM at 0xE000) fills palette RAM, the
// three maps, sprite RAM, the scroll and video registers, optionally sends a
// sound command; each IRQ copies input ports 0-4 and the two constant
// microcontroller reads. The sound program counts NMIs at 0x8000 and IRQs
// at 0x8002, starts YM2203 chip 0's timer A with its IRQ and an SSG tone,
// waits, notes the NMI count at 0x8006, enables the NMI (when asked) and
// loops copying the command to 0x8004 and to the SSG tone period.
//
// Graphics (4-bit pens): set 0 code 1 solid pen 1, code 2 the marker (pen 4
// at the top-left, 5 elsewhere); set 1 code 1 solid pen 2, code 3 solid pen
// 3; set 2 code 1 solid pen 6; sprite elements 129 solid pen 7, 256 solid
// pen 9, 257 solid pen 8, 300 pen 10, 301 pen 11.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "board_harness.h"
#include "z80_board_scene.h"

namespace vt {

struct LkageScene {
    std::vector<uint8_t> video = std::vector<uint8_t>(0xC00, 0);  // text, foreground, background
    std::vector<uint8_t> sprites = std::vector<uint8_t>(0x60, 0);  // {x, y, attr, code}
    uint8_t vreg[4] = {0, 0x20, 0xF3, 0};
    uint8_t scroll[6] = {0, 0, 0xF8, 0, 0xF8, 0};
    uint8_t command = 0;
    bool enable_nmi = true;
    uint8_t timer_a = 0xC0;  // timer A's high byte
};

constexpr uint16_t LKAGE_SOUND_NMIS = 0x8000, LKAGE_SOUND_IRQS = 0x8002, LKAGE_SOUND_LAST = 0x8004,
                   LKAGE_SOUND_NMIS_BEFORE = 0x8006;

uint8_t lkage_char_pen(int set, int code, int x, int y);
uint8_t lkage_sprite_pen(int code, int x, int y);
// Colour j of palette row `row` as 0xRRGGBB, as the scene fills palette RAM.
uint32_t lkage_colour(int row, int j);

Z80BoardScene lkage_program(const LkageScene& s);
std::vector<uint8_t> lkage_sound_program(const LkageScene& s);
RegionImages lkage_images(const GameEntry* game, const LkageScene& s);

}  // namespace vt
