// Synthetic programs and ROM images for the Gyruss board: the main Z80
// program (vt::Z80Scene) fills the character RAMs and the sprite buffers,
// sets the bank, mode and skip bytes and the flip, and may trigger the
// coordinate pass; the sound Z80 reads the timer and plays a tone. Characters
// and sprites use the Pooyan test pens and PROMs (pooyan_scenes.h); the
// coordinate tables are gyruss_table_byte.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "board_harness.h"
#include "z80_scene.h"

namespace vt {

struct GyrussScene {
    bool flip = false;
    std::vector<uint8_t> video, attr;     // empty: all 0
    std::vector<uint8_t> buffer, buffer2;  // the sprite buffers (384 bytes; empty: all 0)
    uint8_t bank = 0, mode = 0, skip = 0;
    int compute = -1;                      // written to 0xA702 last when 0 or more
    uint8_t stop_after = 0;
};

constexpr uint16_t GYRUSS_COUNTER = 0x9000;

// The coordinate tables at 0xE000-0xE7FF: radius scale d = byte 0's value;
// per angle: 0 (+x 255, +y 255), 1 (-x 255, -y 255), 2 (-x 255, y 0),
// 3 (+x 255, y 0), 4 (+x 100, +y 255); other angles (+x 128, +y 128).
uint8_t gyruss_table_byte(uint32_t address);

Z80Scene gyruss_program(const GyrussScene& s);
// Sound Z80: reads AY chip 2's port A 20 times, 1,024 cycles apart, into
// 0x6000-0x6013, then plays a tone of the period on chip 2's channel A.
std::vector<uint8_t> gyruss_sound_program(uint16_t period);
// Sound Z80: sets AY chip `chip`'s port B (the filter bits of chips 0 and 1)
// to `filters`, then plays a tone of `period` at full volume on its channel
// `channel` alone.
std::vector<uint8_t> gyruss_filter_program(int chip, int channel, uint16_t period, uint8_t filters);
// Sound Z80 in interrupt mode 1: each interrupt passes the main CPU's command
// (0x8000) on to latch 2 (port 0x18) and triggers the I8039 (port 0x14).
std::vector<uint8_t> gyruss_command_relay_program();
RegionImages gyruss_images(const GameEntry* game, const GyrussScene& s, const std::vector<uint8_t>& sound = {},
                           const std::vector<uint8_t>& i8039 = {});

}  // namespace vt
