// Synthetic Baraduke board scenes for board tests and benchmarks: the main
// CPU filling the layers and text and poking registers, then counting its
// IRQs and copying what the MCU reads; the MCU reading all eight input
// selects and its counter into the shared RAM; solid characters, tiles and
// sprites and a palette of 256 distinct colours repeated over the 2,048.
#pragma once
#include <cstdint>
#include <vector>

#include "board_harness.h"
#include "namco_mcu_scenes.h"

struct GameEntry;

namespace vt::baraduke {

using Poke = namco_mcu::Poke;

// Bytes [base, base + length) of the main CPU filled with the byte pair
// (first, second): a layer's code and attribute, or a byte twice.
struct Fill {
    uint16_t base;
    uint16_t length;
    uint8_t first, second;
};

struct Scene {
    std::vector<Fill> fills;       // after the text codes are set to 3 (transparent)
    std::vector<Poke> pokes;       // after the fills
    std::vector<Poke> loop_pokes;  // every pass of the main loop
    int counter_reads = 17;        // reads of the MCU's 0x1105 before its loop
    std::vector<Poke> mcu_pokes;   // written by the MCU before it takes interrupts
};

// Colour i of the synthetic palette: red bits 0-3, green bits 4-7 of i.
uint32_t colour_rgb(int i);
// Text colour code c, pen p; tile colour code a, pen p; sprite colour c, pen p.
uint32_t text_rgb(int c, int p);
uint32_t tile_rgb(int a, int p);
uint32_t sprite_rgb(int c, int p);

// Main CPU: IRQs counted at 0x0100 (16 bits), the MCU's reads of selects
// 0-7 copied to 0x0110-0x0117, its last two counter reads to 0x0118-0x0119.
// MCU: its IRQs at 0x1160 (the main CPU's 0x4160). Characters n < 4 solid
// pen n; tiles n < 8 of the first set of each layer solid pen n, of the
// second set pen (n + 1) AND 7; sprites 4-7 solid pen 1-4, sprite 8 pen 15.
RegionImages board_images(const GameEntry* game, const Scene& sc);

}  // namespace vt::baraduke
