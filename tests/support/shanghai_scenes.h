// A synthetic V30 program for the Shanghai board: it makes a list of port
// writes (HD63484 registers and commands), then idles on HLT while its
// vblank routine (vector 0x80) counts frames at RAM word 0 and copies the
// HD63484 status and input ports 0x40, 0x44 and 0x48 to RAM 0x10-0x13.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "board_harness.h"

namespace vt {

constexpr uint16_t SH_VBLANKS = 0x0000;
constexpr uint16_t SH_COPIES = 0x0010;

struct ShanghaiProgram {
    std::vector<std::pair<uint8_t, uint8_t>> outs;
    // A command (words) through the FIFO: latch 0, then each word low byte
    // to port 0x02 and high byte to port 0x03.
    void command(std::initializer_list<uint16_t> words);
    // A register write: latch `reg`, then the word.
    void reg(uint8_t reg, uint16_t value);
};

RegionImages shanghai_images(const ShanghaiProgram& p);

}  // namespace vt
