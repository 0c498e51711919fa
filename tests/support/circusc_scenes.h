// Synthetic programs and ROM images for the Circus Charlie board: the main
// program (vt::M6809BoardScene) enables its IRQ, sets the flip latch, the
// scroll and the sprite bank, copies the character RAMs and both sprite
// banks from tables in its ROM, then counts its IRQs and copies the input
// ports. The sound program plays one SN76496 tone, sets the DAC and reads
// the timer.
//
// Standard character pattern: cell `offs` shows a solid character of pen
// tile_k(offs) % 3 + 1 in colour code tile_k(offs) / 3.
#pragma once
#include <cstdint>
#include <vector>

#include "board_harness.h"
#include "m6809_board_scene.h"

namespace vt {

struct CircuscSprite {
    uint8_t code = 0, attr = 0, x = 0, y = 0xF8;
};

struct CircuscScene {
    bool flip = false;
    uint8_t scroll = 0;
    uint8_t bank = 0;                  // the byte at 0x0005
    std::vector<uint8_t> video, attr;  // empty: the standard pattern
    std::vector<CircuscSprite> sprites0, sprites1;  // up to 64 each; the rest off screen
    std::vector<M6809Step> late_steps;
    uint8_t late_irq = 3;
};

constexpr uint16_t CIRCUSC_RAM = 0x2000;

// Characters: 1-3 solid pens 1-3, 4 the marker (pen 3 at its top-left pixel,
// 1 along its top row, 2 down its left column), 258 solid pen 9. Sprites: 1
// the marker, 2 solid pen 2, 3 solid pen 1, 5 solid pen 7 (colour 0 in every
// lookup), 260 solid pen 4, 127 solid pen 6.
uint8_t circusc_char_pen(int code, int x, int y);
uint8_t circusc_sprite_pen(int code, int x, int y);
uint32_t circusc_char_rgb(int code, int pen);
uint32_t circusc_sprite_rgb(int code, int pen);

// Reads copied by each IRQ: 0x1000, 0x1001, 0x1002, 0x1400, 0x1800.
M6809BoardScene circusc_program(const CircuscScene& s);

// The sound program: SN76496 `chip` (0 or 1; -1 none) tone channel 0 at
// `period` and full volume, `dac` to 0xA003, then 64 timer reads 26 cycles
// apart into sound RAM at CIRCUSC_TIMER_READS.
constexpr uint16_t CIRCUSC_TIMER_READS = 0x4100;
std::vector<uint8_t> circusc_sound_program(int chip, uint16_t period, uint8_t dac);

RegionImages circusc_images(const GameEntry* game, const CircuscScene& s, const std::vector<uint8_t>& sound = {});

}  // namespace vt
