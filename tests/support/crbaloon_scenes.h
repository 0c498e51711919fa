// Synthetic programs and ROM images for the Crazy Balloon board.
//
// The main program fills video and colour RAM, makes its port writes
// (balloon registers, flip, sound) and enables its interrupt through port
// 0x06; each IRQ counts at 0x4000 and reads ports 0-3 into 0x4010-0x4013.
//
// Graphics: character 1 solid; balloon 1 solid, balloon 2 solid in its top
// 16 rows only.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "board_harness.h"

namespace vt {

struct CrbaloonScene {
    std::vector<uint8_t> video = std::vector<uint8_t>(0x400, 0), colour = std::vector<uint8_t>(0x400, 0);
    std::vector<std::pair<uint8_t, uint8_t>> port_writes;  // port 0x06 gets bit 0 added
};

constexpr uint16_t CRBALOON_IRQS = 0x4000, CRBALOON_PORTS = 0x4010;

uint8_t crbaloon_char_pen(int code, int x, int y);
uint8_t crbaloon_balloon_pen(int code, int x, int y);
std::vector<uint8_t> crbaloon_program(const CrbaloonScene& s);
RegionImages crbaloon_images(const GameEntry* game, const CrbaloonScene& s);

}  // namespace vt
