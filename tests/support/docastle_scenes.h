// Synthetic programs and ROM images for the Do! Castle boards.
//
// The main program (a board scene) copies video, colour and sprite RAM and
// halts, counting its IRQs. The second CPU's program sets the flip latch,
// plays a tone on one SN76496, writes A[8] once at its start (nobody is
// waiting then) and again at its 40th and 80th IRQ (0x22, 0x44); its IRQ
// routine counts into 0x8000 (and the low byte into A[0]) and copies B[3], input ports 0 and 2 to
// 0x8010-0x8012; its NMI routine counts into 0x8002.
//
// Characters (4 bits a pixel): 1 solid pen 3, 2 solid pen 10, 3 the marker
// in pens 11 (top-left), 9 (top row), 10 (left column) over pen 2, 257
// solid pen 12. Sprites: 1 solid pen 9, 2 pen 15 on its left half and pen 12
// on its right half, 3 solid pen 3 (nothing but pens 0-7).
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "board_harness.h"
#include "z80_board_scene.h"

namespace vt {

struct DocastleScene {
    bool dorunrun_map = false;  // the dorunrun machine's addresses
    std::vector<uint8_t> video = std::vector<uint8_t>(0x400, 0);
    std::vector<uint8_t> colour = std::vector<uint8_t>(0x400, 0);
    std::vector<uint8_t> sprites = std::vector<uint8_t>(0x200, 0);  // {Y, X, attr, code}
    bool flip = false;
    int tone_chip = -1;  // 0-3: that chip plays tone 0 at tone_period
    uint16_t tone_period = 0x100;
};

constexpr uint16_t DOCASTLE_SUB_IRQS = 0x8000, DOCASTLE_SUB_NMIS = 0x8002, DOCASTLE_SUB_B3 = 0x8010,
                   DOCASTLE_SUB_PORT0 = 0x8011, DOCASTLE_SUB_PORT2 = 0x8012;

uint8_t docastle_char_pen(int code, int x, int y);
uint8_t docastle_sprite_pen(int code, int x, int y);

uint32_t docastle_colour(int i);  // palette colour i (0-255) as 0xRRGGBB

Z80BoardScene docastle_program(const DocastleScene& s);
std::vector<uint8_t> docastle_sub_program(const DocastleScene& s);
RegionImages docastle_images(const GameEntry* game, const DocastleScene& s);

}  // namespace vt
