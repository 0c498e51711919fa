// Synthetic programs and ROM images for the Tutankham board: the main
// program sets the palette RAM, the scroll register, the flip latches and
// the bank, fills the video RAM with its standard pattern, then counts its
// IRQs and copies the input ports (vt::M6809BoardScene).
//
// Standard pattern: the program stores each even offset o as a 16-bit word
// at o, so byte o holds o >> 8 and byte o + 1 holds o AND 0xFF.
#pragma once
#include <cstdint>
#include <vector>

#include "board_harness.h"
#include "m6809_board_scene.h"

namespace vt {

// 0xRRGGBB of a BBGGGRRR byte through the 33/71/151 resistor weights (the
// Konami colour PROMs use the same).
uint32_t konami_rgb(uint8_t b);

struct TutankhmScene {
    bool fill = true;        // the standard pattern
    bool fill_forever = false;  // with interrupts on, the fill starts again each time it ends
    uint8_t scroll = 0;
    bool flip_x = false, flip_y = false;
    int bank = -1;           // written to 0x8300 when 0 or more
    std::vector<M6809Step> steps;       // after the set-up writes
    std::vector<M6809Step> late_steps;  // at IRQ late_irq
    uint8_t late_irq = 3;
    std::vector<M6809Step> irq_steps;   // at every IRQ
    bool junofrst = false;  // Juno First's register addresses
};

constexpr uint16_t TUTANKHM_RAM = 0x8800;
uint8_t tutankhm_palette_byte(int i);
uint8_t tutankhm_pattern_byte(uint32_t offset);
// The standard picture's colour at (x, y) of the video RAM's own layout.
uint32_t tutankhm_pattern_rgb(int x, int y);

// Reads copied by each IRQ: input ports 0-4, then the watchdog address.
M6809BoardScene tutankhm_program(const TutankhmScene& s);
RegionImages tutankhm_images(const GameEntry* game, const TutankhmScene& s, const std::vector<uint8_t>& sound = {});

}  // namespace vt
