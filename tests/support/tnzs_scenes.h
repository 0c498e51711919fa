// Synthetic sets for The NewZealand Story boards: the main CPU runs the Z80
// board scene program (RAM at 0xD800, the unused top of object RAM); the sub
// CPU runs a list of single reads and writes, then counts its IRQs and copies
// chosen addresses on each; graphics hold solid elements and a marker, the
// palette (RAM or PROMs) distinct colours.
#pragma once
#include <cstdint>
#include <vector>

#include "board_harness.h"
#include "z80_board_scene.h"

namespace vt {

struct TnzsSubOp {
    bool read;         // read `address` into the next result byte; else write `value`
    uint16_t address;
    uint8_t value = 0;
};

struct TnzsScene {
    Z80BoardScene main;
    std::vector<TnzsSubOp> sub_ops;
    std::vector<uint16_t> sub_irq_reads;
    // The bootleg's sound CPU: arm YM2203 timer A (its IRQ is the NMI).
    bool sound_timer = false;
    // Kageki's voice ROM: sample 1 a square wave of this period (bytes);
    // sample 2 starts past the ROM's end, sample 3 runs into it.
    int voice_period = 14;
};

// Sub CPU RAM: IRQ count (16 bits) at 0xD000, the ops' read results from
// 0xD010, the IRQ copies from 0xD040. Bootleg sound CPU: IRQ count at
// 0xC000, NMI count at 0xC002, the last command at 0xC004.
constexpr uint16_t TNZS_SUB_IRQS = 0xD000;
inline uint16_t tnzs_sub_result(size_t i) { return static_cast<uint16_t>(0xD010 + i); }
inline uint16_t tnzs_sub_copy(size_t i) { return static_cast<uint16_t>(0xD040 + i); }

// The main scene on its default RAM, with F600 written (bank 0, sub running).
Z80BoardScene tnzs_main_scene(uint8_t f600 = 0x10);

// Sub ops that set SSG tone A of the YM2203 at B000 to `period`.
std::vector<TnzsSubOp> tnzs_tone_ops(uint16_t period);

RegionImages tnzs_images(const GameEntry* game, const TnzsScene& scene);

// The colour of palette entry i: from palette RAM, and from the PROMs.
uint32_t tnzs_rgb(int i);
uint32_t tnzs_prom_rgb(int i);

}  // namespace vt
