// Synthetic programs and ROM images for the Orca Zodiack board.
//
// The game program copies the column attributes, sprites, bullets and both
// video RAMs, writes the flip register, opens the interrupt gate (writing
// 0) and sends one sound command; each IRQ and NMI copies the four input
// ports. The sound program (vt::build_sound_program) opens its NMI gate and
// sets AY tone A from the latch.
//
// Background characters (two bits): 1-3 solid pens 1-3. Foreground
// characters (one bit): 1 solid pen 1. Sprites: 1 the marker (corner pen 3,
// top row 1, left column 2), 2 solid pen 2. The bullet is all pen 1.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "board_harness.h"
#include "z80_board_scene.h"

namespace vt {

struct ZodiackScene {
    std::vector<uint8_t> background, foreground, attributes;  // empty: the standard scene
    std::vector<uint8_t> sprites, bullets;                   // 32 bytes each (empty: zero)
    uint8_t flip_register = 1;                                // 0 turns the flip on
    uint8_t command = 0x28;
};

constexpr uint16_t ZODIACK_SOUND_RAM = 0x2000;

uint8_t zodiack_prom(int i);
uint32_t zodiack_rgb(int colour);  // 0-47 from the PROM, 48 white
// The standard scene: even columns show background code 1 + row % 3, odd
// columns are background code 0 and show the solid foreground.
uint8_t zodiack_bg_code(int col, int row);
int zodiack_scroll(int col);
int zodiack_bg_colour(int col);
int zodiack_fg_colour(int col);

Z80BoardScene zodiack_main_scene(const ZodiackScene& sc);
RegionImages zodiack_images(const GameEntry* game, const ZodiackScene& sc);

}  // namespace vt
