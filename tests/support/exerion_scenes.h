// Synthetic sets for the Exerion board: the Z80 board scene program (RAM
// from 0x6000) fills the characters and the sprites, writes the video
// register and the AY-3-8910s, and counts its NMIs and IRQs. The graphics
// ROMs are written in the packed order the game init undoes.
//
// Intended pens: characters tile 0 blank, tile 5 a marker (left-top pen 1,
// right-top pen 2, bottom half pen 3), tile t otherwise solid t % 3 + 1;
// sprites (16x16) the same with the marker at 0xF0; the undrawn 32x32 set
// tile t pen t % 4 in its top half and (t / 4) % 4 below.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "board_harness.h"
#include "z80_board_scene.h"

namespace vt {

struct ExerionScene {
    Z80BoardScene main = exerion_main_scene();
    std::vector<std::pair<int, uint8_t>> chars;  // cell -> byte (the rest 0: blank)
    std::vector<uint8_t> sprites;                // bytes from 0x8800 (the rest 0)
    uint8_t videoreg = 0;

    static Z80BoardScene exerion_main_scene() {
        Z80BoardScene s;
        s.ram = 0x6000;
        return s;
    }
};

uint8_t exerion_char_pen(int t, int x, int y);
uint8_t exerion_sprite_pen(int t, int x, int y);
uint8_t exerion_big_pen(int t, int x, int y);
// The colour of pen `pen` of colour code `code` of the characters (sprites
// when `sprite`), through the colour tables the PROMs give.
uint32_t exerion_rgb(bool sprite, int code, int pen);

RegionImages exerion_images(const char* game, const ExerionScene& s);

}  // namespace vt
