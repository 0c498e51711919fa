// Synthetic programs and ROM images for the Pooyan board: the main program
// fills the character RAMs and the sprite RAMs, sets the flip latch and
// counts its NMIs; the sound board runs vt::timeplt_sound_program.
//
// Standard character pattern: cell `offs` shows a solid character of pen
// tile_k(offs) % 3 + 1 in colour code tile_k(offs) / 3, which is colour
// 16 + 1 + tile_k(offs); the 15 colours differ.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "board_harness.h"
#include "z80_scene.h"

namespace vt {

struct PooyanSprite {
    uint8_t x = 0, code = 0;     // sprite RAM bytes 2n, 2n+1 (drawn at x 240 - byte)
    uint8_t attr = 0x80, y = 0;  // sprite RAM 2 bytes 2n, 2n+1 (attr bit 7 set: not flipped in y)
};

struct PooyanScene {
    bool flip = false;
    std::vector<uint8_t> video, attr;     // empty: the standard pattern
    std::vector<PooyanSprite> sprites;    // up to 24; the others sit at y byte 0xF8, off screen
    std::vector<std::pair<uint16_t, uint8_t>> pokes;
    uint8_t stop_after = 0;
};

// Characters: 1-3 solid pens 1-3, 4 the marker (pen 3 at its top-left
// pixel, 1 along its top row, 2 down its left column, 0 elsewhere).
// Sprites: 1 the marker, 2 solid pen 2, 3 solid pen 1, 5 solid pen 7 (which
// every sprite colour looks up as colour 0).
uint8_t pooyan_char_pen(int code, int x, int y);
uint8_t pooyan_sprite_pen(int code, int x, int y);

// PROM bytes: colour i (pooyan.pr1) and the two lookups.
uint8_t pooyan_colour_byte(int i);
uint8_t pooyan_sprite_lookup(int code, int pen);  // pooyan.pr2, entry code * 16 + pen
uint8_t pooyan_char_lookup(int code, int pen);    // pooyan.pr3

uint32_t pooyan_colour(int i);  // 0xRRGGBB of colour i
uint32_t pooyan_char_rgb(int code, int pen);
uint32_t pooyan_sprite_rgb(int code, int pen);

Z80Scene pooyan_program(const PooyanScene& s);
RegionImages pooyan_images(const GameEntry* game, const PooyanScene& s, const std::vector<uint8_t>& sound = {});

constexpr uint16_t POOYAN_COUNTER = 0x8800;

}  // namespace vt
