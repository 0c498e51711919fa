// Synthetic programs and ROM images for the Orca Marine Boy board.
//
// The game program copies video RAM, colour RAM and the Hoccer sprite RAM,
// makes its writes (column scroll, palette banks, flips), sets the AY tones
// through the CPU's ports and enables its interrupt; each interrupt copies
// the four input ports.
//
// Characters: 1-3 solid pens 1-3, 4 the marker (corner pen 3, top row 1,
// left column 2). Sprites of 16 x 16: 13 the marker, 14 solid pen 2, 4-7
// solid pen 1 (so the 32 x 32 sprite 1 of the split layout is solid pen 1),
// 8 the marker (32 x 32 sprite 2: the marker in its top-left quarter); 0-3,
// and so 32 x 32 sprite 0, are blank. The
// packed 32 x 32 set of Changes: 1 solid pen 1, 2 the marker quarter.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "board_harness.h"
#include "z80_board_scene.h"

namespace vt {

struct MarinebScene {
    std::vector<uint8_t> video, colours;   // empty: the standard cells
    std::vector<uint8_t> sprite_ram;       // 0x8C00, 64 bytes (Hoccer)
    std::vector<std::pair<uint16_t, uint8_t>> pokes;
    uint8_t tone0 = 0x40, tone1 = 0;  // AY tone A periods (0: silent)
};

uint8_t marineb_char_pen(int code, int x, int y);
uint8_t marineb_sprite_pen(int code, int x, int y);
uint8_t marineb_prom(int i);
uint32_t marineb_rgb(int colour);
// The standard cells: solid codes 1-3, colour bits 0-3, no flips; the cells
// the sprite lists read (rows 0-1 and 30-31, columns 16-31) left at 0.
void marineb_standard(std::vector<uint8_t>& video, std::vector<uint8_t>& colours);

Z80BoardScene marineb_main_scene(const GameEntry* game, const MarinebScene& sc);
RegionImages marineb_images(const GameEntry* game, const MarinebScene& sc);

}  // namespace vt
