// A synthetic program for the 8080 boards that take an IRQ each frame (Gee
// Bee, Warp Warp): it copies blocks of ROM tables into the board's memory,
// makes a list of memory and port writes, enables interrupts and loops. Its
// IRQ routine (RST 38h) counts interrupts into RAM and copies chosen
// addresses after the count.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "board_harness.h"

namespace vt {

class I8080Emitter;

// A copy loop of `count` bytes from `from` to `to` (HL, DE and BC, looping
// at `label`).
void emit_block_copy(I8080Emitter& e, uint16_t from, uint16_t to, uint16_t count, const std::string& label);

struct I8080Scene {
    uint16_t ram = 0x4000;    // 16-bit IRQ count at ram, then one byte per read
    uint16_t stack = 0x4100;  // top of the stack
    uint16_t tables = 0x1000; // where the copied tables go in ROM
    std::vector<std::pair<uint16_t, std::vector<uint8_t>>> blocks;  // (destination, bytes)
    std::vector<std::pair<uint16_t, uint8_t>> early_pokes;  // made before the copies
    std::vector<std::pair<uint16_t, uint8_t>> pokes;
    std::vector<std::pair<uint8_t, uint8_t>> port_writes;  // OUT port, value
    std::vector<uint16_t> reads;
    // The main loop keeps interrupts disabled except for one instruction in
    // each pass.
    bool mostly_disabled = false;
};

// The program's bytes from address 0.
std::vector<uint8_t> build_i8080_scene(const I8080Scene& s);

// All regions of a game whose one-bit characters sit in its program region
// at `chars` (Gee Bee 0x3000, Warp Warp 0x4800): the program, character 1
// solid and character 2 a marker (top row and left column), repeated in the
// upper half for 256-character sets.
RegionImages i8080_board_images(const GameEntry* game, const I8080Scene& s, uint32_t chars);

}  // namespace vt
