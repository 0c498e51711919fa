// Synthetic programs for 6502 CPUs of board tests: a list of steps
// (immediate writes and copies) run once from the reset vector, then IRQs
// enabled and an idle loop. The NMI routine counts, copies chosen addresses
// into RAM and, at a chosen NMI, runs a second list of steps; the IRQ
// routine counts and runs its own steps (an interrupt source's
// acknowledgement) every time. Boards that draw once a frame add blocks
// (bytes copied to RAM at reset, a display list say) and loop steps, run once
// after each new interrupt of the chosen kind (inputs copied, go strobed).
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "m6809_board_scene.h"

namespace vt {

// Bytes kept in the program ROM and copied to `to` at reset, after the steps.
struct M6502Block {
    uint16_t to = 0;
    std::vector<uint8_t> bytes;
};

struct M6502BoardScene {
    uint16_t origin = 0x8000;  // where the program goes (vectors at FFFA-FFFF)
    uint16_t ram = 0x0200;     // counters and copies from here (the stack is page 1)
    std::vector<M6809Step> steps;
    std::vector<uint16_t> reads;       // copied by every NMI
    std::vector<M6809Step> late_steps;  // run by the NMI routine at the late_nmi-th NMI (1-255)
    uint8_t late_nmi = 3;
    std::vector<M6809Step> irq_steps;  // run by every IRQ
    std::vector<M6502Block> blocks;
    // Run by the idle loop once after every new NMI (or IRQ, with
    // loop_on_irq); without them the idle loop only waits.
    std::vector<M6809Step> loop_steps;
    bool loop_on_irq = false;
};

// RAM the program keeps: the NMI count at ram, the IRQ count (16 bits, low
// byte first) at ram + 1, the count the idle loop last acted on at ram + 4,
// the copy of reads[i] at ram + 8 + i.
inline uint16_t m6502_nmi_count(const M6502BoardScene& s) { return s.ram; }
inline uint16_t m6502_irq_count(const M6502BoardScene& s) { return static_cast<uint16_t>(s.ram + 1); }
inline uint16_t m6502_copy(const M6502BoardScene& s, size_t i) { return static_cast<uint16_t>(s.ram + 8 + i); }

// The program's bytes from s.origin to 0xFFFF.
std::vector<uint8_t> build_m6502_scene(const M6502BoardScene& s);

}  // namespace vt
