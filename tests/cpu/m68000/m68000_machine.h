// A machine with one 68000-family CPU over RAM, for the core's tests: words
// are poked into memory (held as host 16-bit words, big-endian by address)
// and the CPU is reached through its row.
#pragma once
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "support/cpu_machine.h"
#include "cpu/m68000/m68000.h"

namespace m68ktest {

struct M68kMachine : vt::CpuMachine {
    ReadRange reads[3]{};  // room for one more row before the end
    WriteRange writes[3]{};
    uint32_t size = 0;

    // RAM over [0, ram_size); the rest of the space is unmapped.
    explicit M68kMachine(uint32_t cpu_type = CPU_M68000, uint32_t ram_size = 0x100000) : size(ram_size) {
        reads[0] = {0, ram_size - 1, MAP_RAM};
        writes[0] = {0, ram_size - 1, MAP_RAM};
        create(cpu_type, 8000000, reads, writes, ram_size);
        start();
        cpu = cpu_type_table[cpu_type];
        // The core's record outlives a test: start from the default
        // acknowledge whatever an earlier test installed.
        cpu->set_irq_callback(nullptr);
    }
    ~M68kMachine() {
        // The interrupt inputs live in the core's record, not in the machine:
        // lines a test left asserted must not reach the next test.
        for (int32_t line = 1; line <= 7; line++) cpu->set_irq_line(line, 0);
        m68000_state.irq_cycles = 0;
    }

    void poke8(uint32_t a, uint8_t v) { ram[a ^ 1] = v; }
    uint8_t peek8(uint32_t a) const { return ram[a ^ 1]; }
    void poke16(uint32_t a, uint16_t v) {
        poke8(a, uint8_t(v >> 8));
        poke8(a + 1, uint8_t(v));
    }
    uint16_t peek16(uint32_t a) const { return uint16_t(peek8(a) << 8 | peek8(a + 1)); }
    void poke32(uint32_t a, uint32_t v) {
        poke16(a, uint16_t(v >> 16));
        poke16(a + 2, uint16_t(v));
    }
    uint32_t peek32(uint32_t a) const { return uint32_t(peek16(a)) << 16 | peek16(a + 2); }
    void words(uint32_t a, std::initializer_list<uint16_t> ws) {
        for (uint16_t w : ws) {
            poke16(a, w);
            a += 2;
        }
    }
    // A program image (big-endian bytes, as an emitter writes it) at an address.
    void load(uint32_t a, const std::vector<uint8_t>& image) {
        for (size_t i = 0; i < image.size(); i++) poke8(a + uint32_t(i), image[i]);
    }
    // Vectors 0 and 1, then a reset through the row.
    void reset(uint32_t sp, uint32_t pc) {
        poke32(0, sp);
        poke32(4, pc);
        cpu->reset(nullptr);
        // The reset's own 40 cycles are charged to the next slice: drop
        // them, so that a test counts its instructions alone.
        m68000_state.irq_cycles = 0;
    }
};

// The cycles of one instruction at 0x1000 on a fresh machine of a row, in
// supervisor mode with the flags clear: A0 0x6000, A1 0x7000 (words of 0
// there), D0 3, D1 0x00010002, D2 0.
inline int one_instruction_cycles(uint32_t cpu_type, std::initializer_list<uint16_t> words) {
    M68kMachine m{cpu_type};
    m.words(0x1000, words);
    m.reset(0x8000, 0x1000);
    m.set(M68K_SR, 0x2700);
    m.set(M68K_A0, 0x6000);
    m.set(M68K_A0 + 1, 0x7000);
    m.set(M68K_D0, 3);
    m.set(M68K_D0 + 1, 0x00010002);
    m.set(M68K_D0 + 2, 0);
    return m.step();
}

}  // namespace m68ktest
