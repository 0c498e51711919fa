// Missile Command programs for the board tests and the benchmark: a 6502
// program at 0x5000 that sets the colours, writes pixels every way the board
// allows, reads them back, reads the trackballs and starts a POKEY tone.
#pragma once
#include <cstdint>

#include "board_harness.h"

namespace vt {

struct MissileScene {
    bool control = true;  // write the control register (else the picture stays upside down)
    bool draw_loop = false;  // the benchmark: keep drawing pixels every frame
};

// What the program keeps in RAM.
constexpr uint16_t MISSILE_PLAIN_READ = 0x0200;     // LDA 0x2000
constexpr uint16_t MISSILE_PIXEL_READ = 0x0201;     // LDA (zp,X) of 0x2000
constexpr uint16_t MISSILE_BALL_P1 = 0x0202;        // 0x4800, input select, upright
constexpr uint16_t MISSILE_BALL_P2 = 0x0203;        // 0x4800, input select, flipped
constexpr uint16_t MISSILE_SWITCHES = 0x0204;       // 0x4800, port 0
constexpr uint16_t MISSILE_IRQ_COUNT = 0x0205;      // the control writes wait for 8
constexpr uint16_t MISSILE_THIRD_BIT_BYTE = 0x0405;  // mirrors bit 5 of pixel 0xF810

// The POKEY tone's AUDF1 value (channel 1, pure tone, 64 kHz clock).
constexpr uint8_t MISSILE_TONE_DIVISOR = 0x40;

// Colours the program sets: 0 black, 1 green, 6 red, 7 white.
constexpr uint32_t MISSILE_BLACK = 0x000000, MISSILE_GREEN = 0x00FF00, MISSILE_RED = 0xFF0000,
                   MISSILE_WHITE = 0xFFFFFF;

RegionImages missile_images(const char* game, const MissileScene& scene = {});

}  // namespace vt
