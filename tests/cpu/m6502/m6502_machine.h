// A machine with one 6502-family CPU on RAM over 64 KiB, for the core's
// tests: programs are poked into memory, registers reached through the
// CPU-type row. Optionally the page 0xD000-0xD0FF is a
// device whose reads and writes are logged, to see exactly which bus accesses
// an instruction makes.
#pragma once
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "support/cpu_machine.h"
#include "cpu/m6502/m6502.h"

namespace m6502test {

constexpr uint16_t IO_PAGE = 0xD000;

struct Access {
    char kind;  // 'r' or 'w'
    uint32_t offset;
    uint32_t data;
    bool operator==(const Access&) const = default;
};
inline std::vector<Access> io_log;
inline uint8_t io_values[256];

inline uint32_t io_r(uint32_t offset) {
    io_log.push_back({'r', offset, io_values[offset & 0xFF]});
    return io_values[offset & 0xFF];
}
inline void io_w(uint32_t offset, uint32_t data) { io_log.push_back({'w', offset, data}); }

inline const ReadRange ram_read_map[] = {{0x0000, 0xFFFF, MAP_RAM}, {}};
inline const WriteRange ram_write_map[] = {{0x0000, 0xFFFF, MAP_RAM}, {}};
inline const ReadRange io_read_map[] = {{IO_PAGE, IO_PAGE + 0xFF, io_r}, {0x0000, 0xFFFF, MAP_RAM}, {}};
inline const WriteRange io_write_map[] = {{IO_PAGE, IO_PAGE + 0xFF, io_w}, {0x0000, 0xFFFF, MAP_RAM}, {}};

struct M6502Machine : vt::CpuMachine {
    // RAM all zero; the reset vector points at `start`, the IRQ/BRK vector at
    // 0xF000 and the NMI vector at 0xF100. The CPU is reset.
    explicit M6502Machine(uint32_t cpu_type = CPU_M6502, bool io_page = false, uint16_t start = 0x0400) {
        if (!create(cpu_type, 1000000, io_page ? io_read_map : ram_read_map, io_page ? io_write_map : ram_write_map,
                    0x10000))
            return;
        poke16(0xFFFC, start);
        poke16(0xFFFE, 0xF000);
        poke16(0xFFFA, 0xF100);
        CpuMachine::start();
        io_log.clear();
        std::memset(io_values, 0, sizeof(io_values));
        cpu = cpu_type_table[cpu_type & 0xFF];
        // Reset keeps the line states, A, X, Y, `ea` and `zp`; each machine
        // starts from the same record.
        cpu->set_irq_line(0, 0);
        cpu->set_irq_line(M6502_SET_OVERFLOW, 0);
        cpu->set_nmi_line(0);
        for (int32_t r : {M6502_A, M6502_X, M6502_Y, M6502_EA, M6502_ZP}) cpu->set_reg(r, 0);
        cpu->reset(nullptr);
    }
    ~M6502Machine() {
        if (cpu) cpu->exit();
    }

    void poke(uint16_t address, const std::vector<uint8_t>& bytes) {
        for (uint8_t b : bytes) ram[address++] = b;
    }
    void poke16(uint16_t address, uint16_t value) {
        ram[address] = uint8_t(value);
        ram[uint16_t(address + 1)] = uint8_t(value >> 8);
    }
    // Loads bytes at an address and points PC there.
    void load(uint16_t address, const std::vector<uint8_t>& bytes) {
        poke(address, bytes);
        cpu->set_pc(address);
    }
    M6502Context context() const {
        M6502Context c;
        cpu->get_context(&c);
        return c;
    }
};

}  // namespace m6502test
