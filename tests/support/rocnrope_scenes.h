// Synthetic programs and ROM images for the Roc'n Rope board: the main
// program (vt::M6809BoardScene) enables its IRQ, sets the flip latch, copies
// the character and sprite RAMs from tables in its ROM, then counts its IRQs
// and copies the input ports. A second IRQ routine at ROCNROPE_ALT_IRQ
// counts into ROCNROPE_ALT_COUNT, for vectors the program rewrites. The
// sound board runs vt::timeplt_sound_program.
//
// Standard character pattern: cell `offs` shows a solid character of pen
// tile_k(offs) % 3 + 1 in colour code tile_k(offs) / 3.
#pragma once
#include <cstdint>
#include <vector>

#include "board_harness.h"
#include "m6809_board_scene.h"

namespace vt {

struct RocnropeSprite {
    uint8_t x = 0, code = 0;     // sprite RAM bytes 2n, 2n+1 (drawn at x 240 - byte)
    uint8_t attr = 0x80, y = 0;  // sprite RAM 2 bytes 2n, 2n+1 (attr bit 7 set: not flipped in y)
};

struct RocnropeScene {
    int flip_byte = 1;                   // written to 0x8080 (bit 0 clear flips)
    std::vector<uint8_t> video, attr;    // empty: the standard pattern
    std::vector<RocnropeSprite> sprites;  // up to 32; the others sit at y byte 0xF8, off screen
    std::vector<M6809Step> steps, late_steps, irq_steps;
    uint8_t late_irq = 3;
};

constexpr uint16_t ROCNROPE_RAM = 0x5000;
constexpr uint16_t ROCNROPE_ALT_IRQ = 0xB000;
constexpr uint16_t ROCNROPE_ALT_COUNT = 0x5100;

// Characters: 1-3 solid pens 1-3, 4 the marker (pen 3 at its top-left pixel,
// 1 along its top row, 2 down its left column), 258 solid pen 9. Sprites: 1
// the marker, 2 solid pen 2, 3 solid pen 1, 5 solid pen 7 (which every
// sprite colour looks up as colour 0).
uint8_t rocnrope_char_pen(int code, int x, int y);
uint8_t rocnrope_sprite_pen(int code, int x, int y);

uint8_t rocnrope_sprite_lookup(int code, int pen);  // b16_prom.bin, entry code * 16 + pen
uint8_t rocnrope_char_lookup(int code, int pen);    // rocnrope.pr3
uint32_t rocnrope_colour(int i);                    // 0xRRGGBB of colour i (a17_prom.bin)
uint32_t rocnrope_char_rgb(int code, int pen);
uint32_t rocnrope_sprite_rgb(int code, int pen);

// Reads copied by each IRQ: input ports 0-3 (0x3080-0x3083), 4 (0x3000), 5 (0x3100).
M6809BoardScene rocnrope_program(const RocnropeScene& s);
RegionImages rocnrope_images(const GameEntry* game, const RocnropeScene& s, const std::vector<uint8_t>& sound = {});

}  // namespace vt
