// Synthetic programs and ROM images for the Orca Espial board.
//
// The game program copies video, colour and attribute RAM, the column
// scrolls and the three sprite areas, opens the interrupt gate (writing 0),
// sends one sound command and halts; each IRQ and NMI copies the four input
// ports. The sound program (vt::build_sound_program) opens its NMI gate,
// counts its interrupts at 0x2000 and sets AY tone A from the latch.
//
// Characters 1-3 of bank b (code bits 8-9) are solid pens (n - 1 + b) % 3 +
// 1; 4 is the marker (corner pen 3, top row 1, left column 2). Sprites: 1
// the marker, 2 solid pen 2, 3 solid pen 1.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "board_harness.h"
#include "z80_board_scene.h"

namespace vt {

struct EspialScene {
    std::vector<uint8_t> video, colours, attributes;  // empty: the standard cells
    std::vector<uint8_t> scrolls;                     // 32; empty: the standard scrolls
    // Sprite i: code byte, x, y byte, colour, flips (spriteram_3).
    std::vector<std::vector<uint8_t>> sprites;
    uint8_t command = 0x30;
};

constexpr uint16_t ESPIAL_SOUND_RAM = 0x2000;

uint8_t espial_char_pen(int code, int x, int y);
uint8_t espial_sprite_pen(int code, int x, int y);
uint8_t espial_prom(int i);
uint32_t espial_rgb(int colour);
uint8_t espial_cell_code(int i);
uint8_t espial_cell_colour(int i);
uint8_t espial_cell_attribute(int i);  // code bits 8-9 only
int espial_scroll(int col);

Z80BoardScene espial_main_scene(const EspialScene& sc);
RegionImages espial_images(const GameEntry* game, const EspialScene& sc);

}  // namespace vt
