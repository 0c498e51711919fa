// A synthetic program for the Shark Attack board: a Z80 program that makes
// its steps (memory writes, port writes, port reads kept in RAM) in order,
// then enables interrupts and halts. Its IRQ and NMI routines count
// themselves (16-bit, NMIs at 0x8000, IRQs at 0x8002) and on the
// late_frame-th interrupt make the late steps.
#pragma once
#include <cstdint>
#include <vector>

#include "board_harness.h"

namespace vt {

struct SharkattStep {
    enum Kind { Mem, Out, In } kind;
    uint16_t address;  // memory address or port
    uint8_t value = 0;
    uint16_t dest = 0;  // In: where the byte read goes
};

struct SharkattScene {
    std::vector<SharkattStep> steps, late;
    uint8_t late_frame = 3;
    void mem(uint16_t a, uint8_t v) { steps.push_back({SharkattStep::Mem, a, v}); }
    void out(uint8_t port, uint8_t v) { steps.push_back({SharkattStep::Out, port, v}); }
    void in(uint8_t port, uint16_t dest) { steps.push_back({SharkattStep::In, port, 0, dest}); }
    // A byte of the bitmap: column x, eight pixels down from row 8 * band.
    void pixels(int x, int band, uint8_t bits) { mem(static_cast<uint16_t>(0xC000 + (x << 5) + band), bits); }
};

RegionImages sharkatt_images(const GameEntry* game, const SharkattScene& s);

}  // namespace vt
