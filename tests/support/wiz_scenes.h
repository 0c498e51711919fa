// Synthetic programs and ROM images for the Wiz and Stinger boards.
//
// The game program copies both layers' cells and column attributes and both
// sprite lists, makes its writes (banks, flips, sprite bank, sound commands)
// and enables its NMI; each NMI copies the four input ports. The sound
// program (vt::build_sound_program) enables its NMI, counts NMIs at 0x2000
// and sets AY 0's tone A period from the latch at 0x7000.
//
// Character set s, element n (1-7) is solid pen (n - 1 + s) % 7 + 1; element
// 8 is the marker (corner pen 3, top row 1, left column 2). Sprites 128 and
// up (past every character set): 128 the marker in the top-left quarter,
// 129 solid pen 5 in sets 6 and 7 and pen 7 in set 8 (Stinger: 4 and 5).
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "board_harness.h"
#include "z80_board_scene.h"

namespace vt {

struct WizScene {
    std::vector<uint8_t> background, foreground, fg_colours;  // empty: standard background, blank foreground
    std::vector<uint8_t> bg_attributes, fg_attributes;        // 64 bytes each; empty: standard / zero
    std::vector<std::vector<uint8_t>> sprites1, sprites2;     // y, code, colour, x (at most 8)
    std::vector<std::pair<uint16_t, uint8_t>> pokes;          // banks, flips, sprite bank, commands
    uint8_t command = 0x40;
};

constexpr uint16_t WIZ_SOUND_RAM = 0x2000;

uint8_t wiz_char_pen(int set, int code, int x, int y);
uint8_t wiz_sprite_pen(int set, int code, int x, int y);
uint8_t wiz_prom(int i);          // the three 256-byte PROMs in a row
uint32_t wiz_rgb(int colour);     // 0xRRGGBB
uint8_t wiz_bg_code(int i);       // 1-7
uint8_t wiz_bg_colour(int col);   // the odd attribute byte
int wiz_bg_scroll(int col);       // the even attribute byte

Z80BoardScene wiz_main_scene(const WizScene& sc);
RegionImages wiz_images(const GameEntry* game, const WizScene& sc);

}  // namespace vt
