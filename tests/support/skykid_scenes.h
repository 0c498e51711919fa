// Synthetic Sky Kid board scenes for board tests and benchmarks: the main
// CPU filling video and text RAM and poking registers, then counting its
// IRQs and copying what the MCU reads; the MCU reading all eight input
// selects into the shared RAM; solid tiles, characters and sprites and a
// palette of 256 distinct colours.
#pragma once
#include <cstdint>
#include <vector>

#include "board_harness.h"
#include "namco_mcu_scenes.h"

struct GameEntry;

namespace vt::skykid {

using Poke = namco_mcu::Poke;

// Bytes [base, base + length) of the main CPU set to `value`.
struct Fill {
    uint16_t base;
    uint16_t length;
    uint8_t value;
};

struct Scene {
    std::vector<Fill> fills;
    std::vector<Poke> pokes;       // after the fills
    std::vector<Poke> loop_pokes;  // every pass of the main loop
    bool enable_irq = true;        // write 0x7000 before the loop
    int disable_at = 0;            // IRQ count at which the handler writes 0x7800 (0: never)
    int enable_at = 0;             // MCU IRQ count at which the main loop writes 0x7000 (0: never)
    int restart_at = 0;            // IRQ count at which the handler writes 0x8000 (0: never)
    std::vector<Poke> mcu_pokes;   // written by the MCU before it takes interrupts
};

// Colour i of the synthetic palette: red bits 0-3, green bits 4-7.
uint32_t colour_rgb(int i);
// Text colour code c, pen p; background colour code c, pen p; sprite colour
// code c, pen p (pen 0 is the transparent colour 255).
uint32_t text_rgb(int c, int p);
uint32_t tile_rgb(int c, int p);
uint32_t sprite_rgb(int c, int p);

// Main CPU: IRQs counted at 0x5000 (16 bits), the MCU's reads of selects 0-7
// copied to 0x5010-0x5017, the bank window's first byte to 0x5020. MCU: its
// IRQs at 0x1160 (the main CPU's 0x6960). Characters and background tiles
// n < 4 solid pen n; sprite k (set 2), k = 4..7, solid pen k - 3; sprite
// 4 of sets 3 and 4 solid pen 5 and 6. Bank markers 0xB1 and 0xB2 at the
// first byte of the two 8 KB banks.
RegionImages board_images(const GameEntry* game, const Scene& sc);

}  // namespace vt::skykid
