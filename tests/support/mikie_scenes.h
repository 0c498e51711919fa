// Synthetic programs and ROM images for the Mikie board: the main program
// (vt::M6809BoardScene) enables its IRQ, sets the flip latch and the palette
// bank, copies the character RAMs and the sprite RAM from tables in its ROM,
// then counts its IRQs and copies the input ports. The sound program counts
// its interrupts and reads the timer.
//
// Standard character pattern: cell `offs` shows a solid character of pen
// tile_k(offs) % 3 + 1 in colour code tile_k(offs) / 3.
#pragma once
#include <cstdint>
#include <vector>

#include "board_harness.h"
#include "m6809_board_scene.h"

namespace vt {

struct MikieSprite {
    uint8_t b0 = 0x10, b1 = 0, b2 = 0, b3 = 0;  // b1 0: drawn at y 244, off screen
};

struct MikieScene {
    bool flip = false;
    uint8_t bank = 0;
    std::vector<uint8_t> video, attr;  // empty: the standard pattern
    std::vector<MikieSprite> sprites;  // up to 36
    std::vector<M6809Step> late_steps;
    uint8_t late_irq = 3;
};

constexpr uint16_t MIKIE_RAM = 0x2900;

// Characters: 1-3 solid pens 1-3, 4 the marker. Sprites of set 1: 1 the
// marker (pen 3 at its top-left pixel, 1 along its top row, 2 down its left
// column), 2 solid pen 2; of set 2: 1 solid pen 5, 2 solid pen 6.
uint32_t mikie_char_rgb(int colour_code, int pen);
uint32_t mikie_sprite_rgb(int colour_code, int pen);

// Reads copied by each IRQ: 0x2400-0x2403, 0x2500, 0x2501.
M6809BoardScene mikie_program(const MikieScene& s);

// The sound program: counts its interrupts (IM 1) into MIKIE_SOUND_IRQS and
// reads the timer 64 times, 26 cycles apart, into MIKIE_TIMER_READS.
constexpr uint16_t MIKIE_SOUND_IRQS = 0x4000;
constexpr uint16_t MIKIE_TIMER_READS = 0x4100;
std::vector<uint8_t> mikie_sound_program();

RegionImages mikie_images(const GameEntry* game, const MikieScene& s, const std::vector<uint8_t>& sound = {});

}  // namespace vt
