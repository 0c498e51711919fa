// A machine with one TMS34010 for the core's tests: 64 KB of RAM at bit
// address 0, the vector page (the top 1 KB of the space) in bank 1, and the
// I/O register block at bit address 0xC0000000.
#pragma once
#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "cpu/tms34010/tms34010.h"
#include "support/cpu_machine.h"
#include "support/tms34010_emitter.h"

namespace tmstest {

constexpr uint32_t RAM_BYTES = 0x10000;
constexpr uint32_t TOP_PAGE = 0x1FFFFC00;  // byte address of the vector page
constexpr uint32_t IO_BYTES = 0x18000000;
constexpr uint32_t ORIGIN = 0x8000;        // bit address of the test code
constexpr uint16_t SELF_LOOP = 0xC0FF;     // JRUC short to itself

inline uint8_t vector_page[0x400];
inline const ReadRange read_map[] = {{IO_BYTES, IO_BYTES + 0x3F, tms34010_ioreg_r},
                                     {0, RAM_BYTES - 1, MAP_RAM},
                                     {TOP_PAGE, 0x1FFFFFFF, MAP_BANK1},
                                     {}};
inline const WriteRange write_map[] = {{IO_BYTES, IO_BYTES + 0x3F, tms34010_ioreg_w},
                                       {0, RAM_BYTES - 1, MAP_RAM},
                                       {TOP_PAGE, 0x1FFFFFFF, MAP_BANK1},
                                       {}};

inline std::vector<int32_t> acks;
inline int32_t record_ack(int32_t line) {
    acks.push_back(line);
    return 0;
}

struct TmsMachine : vt::CpuMachine {
    explicit TmsMachine(const TMS34010Config* config = nullptr) {
        tms34010_forget_tables();
        std::memset(vector_page, 0, sizeof vector_page);
        acks.clear();
        if (!create(CPU_TMS34010, 50000000, read_map, write_map, RAM_BYTES)) return;
        start();
        start_interrupts(0);
        set_memory_bank(1, vector_page);
        switch_memory_context(0);
        cpu = cpu_type_table[CPU_TMS34010];
        vector(TMS34010_VECTOR_RESET, ORIGIN);
        cpu->reset(config);
        cpu->set_irq_callback(record_ack);
        cpu->set_sp(0x7000 * 8);
    }
    static void vector(uint32_t bit_address, uint32_t value) {
        const uint32_t b = (bit_address >> 3) - TOP_PAGE;
        for (int i = 0; i < 4; i++) vector_page[b + uint32_t(i)] = uint8_t(value >> (8 * i));
    }
    // Memory at a bit address that is a multiple of 16.
    uint16_t word(uint32_t bit_address) const {
        const uint32_t b = bit_address >> 3;
        return uint16_t(ram[b] | (ram[b + 1] << 8));
    }
    uint32_t long_at(uint32_t bit_address) const {
        return word(bit_address) | (uint32_t(word(bit_address + 16)) << 16);
    }
    void put(uint32_t bit_address, uint16_t v) {
        const uint32_t b = bit_address >> 3;
        ram[b] = uint8_t(v);
        ram[b + 1] = uint8_t(v >> 8);
    }
    void put_long(uint32_t bit_address, uint32_t v) {
        put(bit_address, uint16_t(v));
        put(bit_address + 16, uint16_t(v >> 16));
    }
    // Loads a program and points PC at its origin.
    void load(const vt::Tms34010Emitter& e) {
        e.copy_to(ram);
        cpu->set_pc(e.origin());
    }
    // Runs the words at ORIGIN as one instruction (followed by a loop on
    // itself); returns its cycles.
    int32_t exec(std::initializer_list<uint16_t> words) {
        uint32_t a = ORIGIN;
        for (uint16_t w : words) {
            put(a, w);
            a += 16;
        }
        put(a, SELF_LOOP);
        cpu->set_pc(ORIGIN);
        return run(1);
    }
    uint32_t a(int n) const { return reg(TMS34010_A0 + n); }
    uint32_t b(int n) const { return reg(TMS34010_B0 + n); }
    void set_a(int n, uint32_t v) const { set(TMS34010_A0 + n, v); }
    void set_b(int n, uint32_t v) const { set(TMS34010_B0 + n, v); }
    static uint32_t st() { return tms34010_get_st(); }
    static TMS34010Context& ctx() { return tms34010_context; }
};

// Status bits.
constexpr uint32_t ST_N = 0x80000000, ST_C = 0x40000000, ST_Z = 0x20000000, ST_V = 0x10000000,
                   ST_IE = 0x00200000;
constexpr uint32_t ST_FLAGS = ST_N | ST_C | ST_Z | ST_V;

}  // namespace tmstest
