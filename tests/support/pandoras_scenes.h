// Synthetic programs and ROM images for the Pandora's Palace board. CPU A
// (vt::M6809BoardScene, counters in the second shared RAM at 0x6000) writes
// the tiles, the scroll and the sprite list and enables its IRQ; CPU B
// (counters at 0xC400, which is the same RAM at 0x6400 for CPU A) enables
// its IRQ and copies the input ports. Tiles and sprites use the Pooyan test
// pens and PROMs (pooyan_scenes.h).
#pragma once
#include <cstdint>
#include <vector>

#include "board_harness.h"
#include "m6809_board_scene.h"

namespace vt {

struct PandorasSprite {
    uint8_t y = 0xF8, x = 0, code = 0, attr = 0;
};

struct PandorasScene {
    uint8_t scroll = 0;
    std::vector<M6809Step> a_steps, b_steps;           // after the set-up writes
    std::vector<M6809Step> a_late, b_late;             // at IRQ late_irq of each
    uint8_t late_irq = 3;
    std::vector<PandorasSprite> sprites;               // records 0..63
    bool a_masked_frames = false;  // CPU A waits about two frames with its interrupts masked
};

constexpr uint16_t PANDORAS_RAM_A = 0x6000;
constexpr uint16_t PANDORAS_RAM_B = 0xC400;

// A tile cell (0x1400 codes, 0x1000 attributes).
std::vector<M6809Step> pandoras_cell(int col, int row, uint8_t code, uint8_t attr);

M6809BoardScene pandoras_program_a(const PandorasScene& s);
M6809BoardScene pandoras_program_b(const PandorasScene& s);
// Sound Z80: reads AY port B 20 times, 1,024 cycles apart, into 0x2000-0x2013.
std::vector<uint8_t> pandoras_sound_program();
// `i8039`: the I8039's program (empty: all zero).
RegionImages pandoras_images(const PandorasScene& s, const std::vector<uint8_t>& sound = {},
                             const std::vector<uint8_t>& i8039 = {});

}  // namespace vt
