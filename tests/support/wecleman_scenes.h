// Synthetic WEC Le Mans and Hot Chase scenes for board tests and the
// benchmark. The main 68000 program (board-scene writer, counters in its
// work RAM at 0x040000) writes the palette (word i at colour i, i < 2048),
// its layers and one sprite, switches the sub CPU and the picture on
// (0x140004 = 0x42), then `steps`, then sends the sound command; every
// interrupt copies the inputs, and level 4 pulses the sub CPU's interrupt
// (0x140004 bit 0 set, then cleared).
//
// The sub program writes the road (`road` words from word 0) and counts its
// level-4 interrupts (counters at the end of its road RAM or its RAM bank).
//
// Graphics are written in their stored form for the game inits to undo.
// WEC Le Mans: tile 1 solid pen 3, tile 2 pen 6 with pen 1 in its top-left
// 4 x 4; road piece n pen (n % 7) + 1; sprite pixels at ROM pixel 0x800
// (64 wide): pen 5 with pen 9 in the first 8 columns. Hot Chase: background
// tile 1 solid pen 4; foreground tile 2 pen 7 with pen 1 in its top-left
// 8 x 8; road piece n pen (n % 7) + 1 from piece 8 (0-7 see-through); the same sprite pixels.
//
// Sound: the Z80 (WEC Le Mans) multiplies 0x10 x 0x10 and 0x0C x 0x0B into
// 0x8010 and 0x8011, plays K007232 channel A in a loop and keeps each
// command at 0x8012 (count at 0x8013). The M6809 (Hot Chase) writes control
// registers 0 = 0x5A and 1 = 0xF0, plays chip 0 channel A, counts FIRQs at
// 0x0100 (16 bits) and keeps each command at 0x0102 (count at 0x0103).
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "board_harness.h"
#include "m68000_board_scene.h"

namespace vt {

struct WeclemanScene {
    bool hotchase = false;
    std::vector<M68kStep> steps;
    std::vector<uint16_t> sprites;  // sprite RAM words from entry 0 (8 words each); empty: the default sprite
    std::vector<uint16_t> road;     // the sub CPU's road RAM words; empty: the default road
    std::vector<uint32_t> reads;    // copied by every main interrupt (default: the input words)
    uint16_t control = 0x42;
    uint8_t sound_command = 0x21;
    std::function<void(M68kEmitter&)> setup;
};

constexpr uint32_t WECLEMAN_SCENE_RAM = 0x040000;

M68kBoardScene wecleman_main_scene(const WeclemanScene& sc);
M68kBoardScene wecleman_sub_scene(const WeclemanScene& sc);
RegionImages wecleman_images(const WeclemanScene& sc);

// The sprite RAM words of one sprite: lines y0..y1-1, x, colour, width in
// units of 8, ROM address in units of 8, shrink factors, flips.
std::vector<uint16_t> wecleman_sprite(int y0, int y1, int x, int colour, int width8, int address8, int zx = 0,
                                      int zy = 0, bool flipx = false, bool flipy = false);

}  // namespace vt
