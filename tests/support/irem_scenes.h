// Synthetic programs for the Irem boards with the Irem sound board: a main
// Z80 program that fills memory, makes memory and port writes and reads in
// order, and counts its frame IRQs while copying the inputs into RAM (plain
// and ANDed into sticky copies, so a press on any frame shows); and an M6803
// sound program that plays an AY tone whose coarse period is the command
// byte, counts its IRQs and NMIs and feeds an ADPCM code at every NMI.
#pragma once
#include <cstdint>
#include <vector>

#include "board_harness.h"

namespace vt {

// One set-up step of the main program, in order.
struct IremStep {
    enum Kind { MEM_WRITE, PORT_WRITE, MEM_READ, PORT_READ } kind;
    uint16_t address;
    uint8_t value = 0;  // written value; reads store into the read area
};

struct IremScene {
    uint16_t ram = 0xE000;          // frame count (16 bits) at ram; input copies after
    uint16_t table_base = 0x2000;   // block data in ROM
    std::vector<std::pair<uint16_t, std::vector<uint8_t>>> blocks;  // copied first
    std::vector<IremStep> steps;    // then these
    bool inputs_in_ports = true;    // M62: IN 0-4; the others: reads of 0xD000-0xD004
    std::vector<uint8_t> late_ports;  // (M62) written by the 20th interrupt: port, value pairs
};

// RAM of the main program: frame IRQ count, inputs 0-4, sticky inputs 0-4,
// then one byte per read step, in order.
inline uint16_t irem_irq_count(const IremScene& s) { return s.ram; }
inline uint16_t irem_input(const IremScene& s, int port) { return static_cast<uint16_t>(s.ram + 2 + port); }
inline uint16_t irem_sticky(const IremScene& s, int port) { return static_cast<uint16_t>(s.ram + 7 + port); }
inline uint16_t irem_read(const IremScene& s, int k) { return static_cast<uint16_t>(s.ram + 12 + k); }

std::vector<uint8_t> irem_main_program(const IremScene& s);

// The sound program, placed at `origin` of a 64 KiB image (vectors at the
// top). Counts in its RAM: IRQs at 0x90, NMIs at 0x92 (16 bits, big-endian),
// the last command at 0x94. `adpcm` is the code written to 0x0801 at each
// NMI; -1 holds both MSM5205s in reset instead.
constexpr uint16_t IREM_SND_IRQS = 0x90, IREM_SND_NMIS = 0x92, IREM_SND_COMMAND = 0x94;
std::vector<uint8_t> irem_sound_program(uint16_t origin, int adpcm);

// A big-endian 16-bit counter of the sound CPU's RAM.
inline int irem_sound_count(const RunResult& r, uint16_t at) { return r.cpu_mem(1, at) << 8 | r.cpu_mem(1, at + 1); }

}  // namespace vt
