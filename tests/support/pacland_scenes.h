// Synthetic Pac-Land scenes for board tests and benchmarks: the main CPU
// setting the bank latch, filling both tile layers, placing sprites and
// poking registers (some at chosen frames, from its IRQ handler), then
// copying what the MCU reads into its RAM; the MCU counting its boots and
// IRQs and reading the inputs and dips into the shared RAM; solid tiles and
// sprites and colour PROMs whose colours are known.
#pragma once
#include <cstdint>
#include <vector>

#include "board_harness.h"
#include "namco_mcu_scenes.h"

struct GameEntry;

namespace vt::pacland {

using Poke = namco_mcu::Poke;

// Written by the main CPU's IRQ handler when its frame count reaches `frame`.
struct TimedPoke {
    uint8_t frame;
    uint16_t address;
    uint8_t value;
};

struct Fill {
    uint16_t base;  // 0x0000 foreground, 0x1000 background
    uint8_t code, attr;
    uint16_t length = 0x1000;
};

struct Scene {
    int bank = 0;  // first write to 0x3C00; -1: none
    std::vector<Fill> fills;
    std::vector<Poke> pokes;       // after the fills
    std::vector<Poke> loop_pokes;  // every pass of the main loop
    std::vector<TimedPoke> timed;
    std::vector<Poke> mcu_pokes;   // written by the MCU before it takes interrupts
};

// Colour i of palette bank b: red from bits 0-3 of i (times 7), green from bits 4-7
// (colours 0xC0-0xEF repeat 0x00-0x2F), blue from the bank; colour 127
// becomes (8, 8, 8) once the bank latch is written.
uint32_t colour_rgb(int i, int bank = 0);
// The colour-table values of the synthetic PROMs: foreground colour code a
// pen p (pen 0 is colour 127, so transparent), background code a pen p,
// sprite colour code c pen p (pen 0 is colour 255; code 2 holds the special
// pens: 1 colour 127, 2 colour 245, 3 colour 40).
int fg_colour(int a, int p);
int bg_colour(int a, int p);
int sprite_colour(int c, int p);

// Offsets in video RAM of a foreground and a background entry.
inline uint16_t fg_entry(int col, int row) { return static_cast<uint16_t>(row * 128 + col * 2); }
inline uint16_t bg_entry(int col, int row) { return static_cast<uint16_t>(0x1000 + row * 128 + col * 2); }
// The two bytes of one entry.
inline std::vector<Poke> tile(uint16_t entry, uint8_t code, uint8_t attr) {
    return {{entry, code}, {static_cast<uint16_t>(entry + 1), attr}};
}

// The sprite RAM bytes of sprite n: code, colour code, screen position (x,
// y of its bottom-left 16x16 cell's top-left corner), byte 0 of RAM 3 (flips,
// size, set).
std::vector<Poke> sprite(int n, uint8_t code, uint8_t colour, int x, int y, uint8_t flags = 0);

// The regions of pacland with the scene's programs. Main CPU: IRQs counted at
// 0x2000 (16 bits); the MCU's bytes at 0x6941-0x6945 copied to 0x2011-0x2015,
// the bank window's first byte to 0x2016. MCU: boots counted at 0x1140 and
// IRQs at 0x1146 (main CPU 0x6940, 0x6946); input port 3 at 0x1141, its port
// 1 (input port 4) at 0x1142, dip reads 0xD000 and 0xD001 at 0x1143-0x1144,
// input port 2 at 0x1145. Tiles: code n < 4 solid pen n in both layers; code
// 4 a marker (pen 3 frame, pen 1 inside, pen 2 top-left corner). Sprites:
// code n < 16 solid pen n in set 2, pen 15 - n in set 3. Bank markers: 0xB0 +
// k at the first byte of main CPU bank k.
RegionImages board_images(const GameEntry* game, const Scene& sc);

}  // namespace vt::pacland
