// Synthetic programs for 6809 main CPUs of board tests: a list of steps
// (immediate writes and copies from one address to another) run once from
// the reset vector, then the IRQ and FIRQ masks cleared and an idle loop.
// The IRQ routine counts into RAM, copies chosen addresses into RAM and, at
// a chosen IRQ, runs a second list of steps; the FIRQ and NMI routines count.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace vt {

class M6809Emitter;

struct M6809Step {
    bool copy = false;      // false: write `value` to `to`; true: copy the byte at `from` to `to`
    uint16_t from = 0;
    uint16_t to = 0;
    uint8_t value = 0;
};
inline M6809Step step_write(uint16_t to, uint8_t value) { return {false, 0, to, value}; }
inline M6809Step step_copy(uint16_t from, uint16_t to) { return {true, from, to, 0}; }

struct M6809BoardScene {
    uint16_t origin = 0x8000;  // where the program goes (vectors at FFF6-FFFF)
    uint16_t ram = 0x0000;     // counters and copies from here; the stack ends at ram + 0x400
    std::vector<M6809Step> steps;
    std::vector<uint16_t> reads;       // copied by every IRQ
    std::vector<M6809Step> late_steps;  // run by the IRQ routine at the late_irq-th IRQ (1-255)
    uint8_t late_irq = 3;
    bool enable_interrupts = true;
    std::vector<M6809Step> irq_steps;  // run by every IRQ, after the copies
    std::vector<M6809Step> nmi_steps;  // run by every NMI, after the count
    std::vector<M6809Step> firq_steps;  // run by every FIRQ, after the count (a held line's clear)
    // Emits code of the scene's own after the steps, before the interrupts are
    // enabled (a fill loop, say); it must fall through.
    std::function<void(M6809Emitter&)> setup;
};

// RAM the program keeps: IRQ count (16 bits, high byte first) at ram, FIRQ
// count at ram + 2, NMI count at ram + 4, the copy of reads[i] at ram + 8 + i.
inline uint16_t m6809_irq_count(const M6809BoardScene& s) { return s.ram; }
inline uint16_t m6809_firq_count(const M6809BoardScene& s) { return static_cast<uint16_t>(s.ram + 2); }
inline uint16_t m6809_nmi_count(const M6809BoardScene& s) { return static_cast<uint16_t>(s.ram + 4); }
inline uint16_t m6809_copy(const M6809BoardScene& s, size_t i) { return static_cast<uint16_t>(s.ram + 8 + i); }

// The program's bytes from s.origin to 0xFFFF.
std::vector<uint8_t> build_m6809_scene(const M6809BoardScene& s);

}  // namespace vt
