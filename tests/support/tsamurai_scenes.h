// Synthetic programs and ROM images for the Samurai Nihon-ichi board.
//
// The main program (a board scene, RAM at 0xC000) fills both maps, the
// column colours and sprite RAM, sets the backdrop, scroll, flip, text bank
// and NMI enable and sends the two sound commands; each interrupt copies the
// four constant reads and input ports 0-2. Each sound CPU counts its IRQs at
// 0x7F00, copies its command to 0x7F04 there, and when asked toggles its DAC
// between 0 and 0xFF every `dac_delay` x 13 cycles or so.
//
// Graphics (3-bit pens): background tile 1 solid pen 3; text character 1
// solid pen 1, character 257 solid pen 6; sprite element 5 solid pen 5
// with pen 7 in its top-left corner.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "board_harness.h"
#include "z80_board_scene.h"

namespace vt {

struct TsamuraiScene {
    std::vector<uint8_t> bg = std::vector<uint8_t>(0x800, 0);
    std::vector<uint8_t> text = std::vector<uint8_t>(0x400, 0);
    std::vector<uint8_t> colour = std::vector<uint8_t>(0x40, 0);
    std::vector<uint8_t> sprites = std::vector<uint8_t>(0x80, 0);  // {y, code, colour, x}
    uint8_t backdrop = 0, scrollx = 0, scrolly = 0, flip = 0, textbank = 0, nmi_enable = 1;
    uint8_t command1 = 0, command2 = 0;
    uint8_t dac_delay[2] = {0, 0};  // 0: that DAC stays still
};

constexpr uint16_t TSAMURAI_SOUND_IRQS = 0x7F00, TSAMURAI_SOUND_LAST = 0x7F04;
// Copies each interrupt makes: the constants at 0xD803, 0xD806, 0xD900,
// 0xD938, then ports 0-2.
constexpr size_t TSAMURAI_COPY_CONSTANTS = 0, TSAMURAI_COPY_INPUTS = 4;

uint8_t tsamurai_tile_pen(int code, int x, int y);
uint8_t tsamurai_char_pen(int code, int x, int y);
uint8_t tsamurai_sprite_pen(int code, int x, int y);
uint32_t tsamurai_colour(int i);  // palette colour i as 0xRRGGBB

Z80BoardScene tsamurai_program(const TsamuraiScene& s);
RegionImages tsamurai_images(const GameEntry* game, const TsamuraiScene& s);

}  // namespace vt
