// Synthetic Z80 programs for the Astrocade board. The program copies an
// optional screen image into screen RAM, runs a list of steps (port writes,
// memory writes, port reads stored in RAM, phoneme reads through port 0x17
// with the phoneme in B), then sets up interrupt mode 2 with the vector table
// at 0x0F00, writes the vector (port 0x0D), the interrupt line (0x0F) and the
// interrupt control (0x0E), and halts.
//
// RAM (at `ram`): +0 scan-line IRQ count, +1 light-pen IRQ count (vector AND
// 0xF0), +2 IRQs through any other vector, +4 input port 0 at the last IRQ,
// +0x100 + n the line read at scan IRQ n, +0x200 + n the line at light-pen
// IRQ n, +0x300 + i the value of the i-th port read step.
#pragma once
#include <cstdint>
#include <vector>

#include "board_harness.h"

namespace vt {

struct AstrocadeStep {
    enum Kind { OUT, POKE, IN, PHONEME } kind;
    uint16_t at;    // port or address
    uint8_t value;  // OUT, POKE: the value; PHONEME: B of an IN A,(C) from port `at` (0x17: the phoneme)
};

struct AstrocadeScene {
    uint16_t ram = 0xD000;
    // Up to 0x2000 bytes, copied to 0x4000 and again right after it (from a
    // table at 0x8000): 102 lines of 80 bytes fill the screen.
    std::vector<uint8_t> screen;
    std::vector<AstrocadeStep> steps;
    uint8_t vector = 0x14;
    uint8_t interrupt_line = 0;
    uint8_t interrupt_control = 0x01;  // interrupts off
    // When set, the scan-line IRQ alternates colour register `split_register`
    // between split_values[0] (written at split_lines[1]) and [1] (written at
    // split_lines[0]), moving the interrupt line between the two.
    bool split = false;
    uint8_t split_register = 5;
    uint8_t split_lines[2] = {100, 250};
    uint8_t split_values[2] = {0, 0};
};

std::vector<uint8_t> astrocade_program(const AstrocadeScene& s);
RegionImages astrocade_images(const GameEntry* game, const AstrocadeScene& s);

// The colour of palette index i as 0xRRGGBB (the board's fixed palette).
uint32_t astrocade_rgb(int i);

}  // namespace vt
