// Synthetic programs and ROM images for the Exidy 440 board.
//
// Both CPUs run a small 6809 program: set-up steps, then an idle loop with
// the interrupts the scene unmasks. The IRQ routine counts (16 bits at ram)
// and runs its steps; the FIRQ routine counts (at ram + 2), copies the
// addresses of `reads` to ram + 8 + i, runs its steps and, at its
// late_firq-th call, the late steps. The main CPU's FIRQ steps acknowledge
// the vertical blank and the beam by default (they are level interrupts).
#pragma once
#include <cstdint>
#include <vector>

#include "board_harness.h"
#include "m6809_board_scene.h"

namespace vt {

struct Exidy440Program {
    uint16_t origin = 0x8000, ram = 0x3000;
    std::vector<M6809Step> steps, irq_steps, firq_steps, late_steps;
    std::vector<uint16_t> reads;
    uint8_t late_firq = 5;
    uint8_t unmask = 0xAF;  // ANDCC after the steps: 0xAF both, 0xBF FIRQ only, 0xEF IRQ only
};

struct Exidy440Scene {
    Exidy440Program main, sound;
    std::vector<std::pair<uint32_t, uint8_t>> cpu1_bytes, sound_bytes;  // ROM bytes (banks, samples)
    Exidy440Scene() {
        main.firq_steps = {step_copy(0x2B01, 0x3020), step_write(0x2B01, 0)};
        sound.origin = 0xE000;
        sound.ram = 0xA000;
        sound.irq_steps = {step_write(0x9800, 0)};
        sound.firq_steps = {step_copy(0x8800, 0xA020)};
    }
};

inline uint16_t exidy440_irqs(const Exidy440Program& p) { return p.ram; }
inline uint16_t exidy440_firqs(const Exidy440Program& p) { return static_cast<uint16_t>(p.ram + 2); }
inline uint16_t exidy440_copy(const Exidy440Program& p, size_t i) { return static_cast<uint16_t>(p.ram + 8 + i); }

std::vector<uint8_t> build_exidy440_program(const Exidy440Program& p);
RegionImages exidy440_images(const GameEntry* game, const Exidy440Scene& s);

}  // namespace vt
