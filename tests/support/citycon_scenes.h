// Synthetic sets for the City Connection board: the main 6809 runs the
// 6809 board scene program (RAM from 0x0000, code from 0x8000) whose steps
// write the palette, the line colours, the characters, the sprites, the
// scroll and the background register; the sound 6809 (code from 0x8000)
// runs its own steps, the YM2203 writes.
//
// Palette: colour i has red i & 15, green (i >> 4) & 15, blue
// ((i >> 8) & 3) + 4 (4 bits each). Characters: tile 0 blank, tile 5 pen 1
// in its left half and 2 in its right, tile t otherwise solid t % 3 + 1.
// Sprites: tile t solid t % 15 + 1, tile 0 blank. Background images: tile
// t solid pen t % 16; image n's tile t has colour code (t + n) % 16.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "board_harness.h"
#include "m6809_board_scene.h"

namespace vt {

struct CityconScene {
    uint8_t background = 0x00;  // the register at 0x3000
    uint16_t scroll = 0;
    uint8_t line_colour = 3;    // every line
    std::vector<std::pair<int, uint8_t>> chars;     // video RAM cell -> tile
    std::vector<std::vector<uint8_t>> sprites;      // 4-byte entries from 0x2800 (the rest off screen)
    std::vector<std::pair<int, uint8_t>> bg_cells;  // image 0 and 1 tile map cells -> tile (the rest 0)
    std::vector<uint16_t> reads;
    std::vector<M6809Step> sound_steps;
};

M6809BoardScene citycon_main(const CityconScene& s);
uint32_t citycon_rgb(int colour);
inline int citycon_tile_code(int image, int tile) { return (tile + image) % 16; }

RegionImages citycon_images(const char* game, const CityconScene& s);

}  // namespace vt
