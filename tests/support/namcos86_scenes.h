// Synthetic System 86 scenes for board tests and benchmarks: the main CPU
// filling layers and poking registers, then counting its IRQs and copying
// what the MCU reads; the sub CPU counting its IRQs; the MCU reading inputs
// and dips into the shared RAM; solid tiles and sprites and a palette of 256
// distinct colours.
#pragma once
#include <cstdint>
#include <vector>

#include "board_harness.h"

struct GameEntry;

namespace vt {

// Colour i of the synthetic palette: red bits 0-3, green bits 4-6, blue full
// when bit 8 is set (256 distinct colours, so the 8-bit screen keeps them all).
uint32_t colour_rgb(int i);
// Tile colour code a, pen p; sprite colour code c, pen p.
uint32_t tile_rgb(int a, int p);
uint32_t sprite_rgb(int c, int p);

struct Fill {
    uint16_t base;  // 0x0000, 0x1000 (video RAM 1), 0x2000, 0x3000 (video RAM 2)
    uint8_t code, attr;
    uint16_t length = 0x1000;
};

struct Scene {
    std::vector<Fill> fills;
    std::vector<Poke> pokes;        // after the fills
    std::vector<Poke> loop_pokes;   // every pass of the main loop
    bool sub_reenables = true;
    std::vector<uint8_t> voice_rom;  // empty: zeros
    std::vector<Poke> sub_loop_pokes;
    std::vector<Poke> mcu_pokes;  // written by the MCU before it takes interrupts
};

// Where a machine's programs put things: the MCU's I/O base, the sub CPU's
// own RAM and its IRQ-enable address (0: none).
struct Board {
    uint16_t mcu_base = 0x2000;
    uint16_t sub_ram = 0x0000;
    uint16_t sub_enable = 0x8800;
};

// Packs an unpacked tile image (planes at 0, S/2 and S) into the ROM form
// the game init unpacks.
std::vector<uint8_t> pack_tiles(const std::vector<uint8_t>& u);

// The regions of `game` with the scene's programs. Main CPU: IRQs counted at
// 0x4400 (16 bits); the MCU's reads of input port 0 and dip read 0x30 at
// 0x4402-0x4403 and the bank window's first byte at 0x4404; the MCU's IRQs at
// 0x4202. Sub CPU: IRQs at own RAM + 0x10, loop passes at + 0x12 (16 bits),
// the first byte of its 0x6000 window at + 0x14.
// Tiles: code n (n < 8) solid pen n in both sets; in a 4,096-tile set 0 code
// 2048 + 1 solid pen 3 and 2048 + 7 transparent. Sprites of set 0: code 4 + k
// solid pen 1 + k. Bank markers: 0x5A at user region bank 5, 0xA5 at CPU 1
// bank 1, 0xC0 + k at CPU 2 bank k.
RegionImages board_images(const GameEntry* game, const Scene& sc, const Board& bd = {});

}  // namespace vt
