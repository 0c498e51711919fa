// Synthetic programs and ROM images for the Cheeky Mouse board. The program
// copies video RAM, makes its port writes (sprite registers, DAC, control)
// and halts; its IRQ and NMI routines count themselves into 0x3000 and
// 0x3002, count frames into 0x3004, copy both input ports to 0x3005-0x3006
// and, at the late frame, write the late control byte.
//
// Characters: 1-3 solid pens, 4 a marker. Sprites: 4 and 32 solid pen 1,
// 5 and 33 solid pen 2, 36 solid pen 3, 37 the marker.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "board_harness.h"

namespace vt {

struct CheekymsScene {
    std::vector<uint8_t> video = std::vector<uint8_t>(0x400, 0);
    std::vector<std::pair<uint8_t, uint8_t>> outs;  // (port, value), before the control byte
    uint8_t control = 0x04;                         // interrupts enabled
    uint8_t late_frame = 0;                         // 0: no late write
    uint8_t late_control = 0;
};

constexpr uint16_t CHEEKYMS_IRQS = 0x3000, CHEEKYMS_NMIS = 0x3002, CHEEKYMS_IN0 = 0x3005, CHEEKYMS_IN1 = 0x3006;

uint8_t cheekyms_char_pen(int code, int x, int y);
uint8_t cheekyms_sprite_pen(int code, int x, int y);
uint32_t cheekyms_colour(int i);  // palette colour i as 0xRRGGBB

std::vector<uint8_t> cheekyms_program(const CheekymsScene& s);
RegionImages cheekyms_images(const GameEntry* game, const CheekymsScene& s);

}  // namespace vt
