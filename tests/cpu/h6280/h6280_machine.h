// A machine with one HuC6280 on 2 MiB of RAM covering its whole physical
// bus, for the core's tests: the interrupt controller at 0x1FF402 and the
// timer at 0x1FEC00 as the boards map them, a device page at 0x1FE000 whose
// reads and writes are logged, and a port list that logs ST0, ST1 and ST2.
// After reset every logical page maps to bank 0, so logical and physical
// addresses below 0x2000 agree.
#pragma once
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "cpu/h6280/h6280.h"
#include "support/cpu_machine.h"

namespace h6280test {

constexpr uint32_t IO_PAGE = 0x1FE000;    // logged device, 256 bytes
constexpr uint32_t TIMER_REGS = 0x1FEC00;  // h6280_timer_r / h6280_timer_control_w
constexpr uint32_t IRQ_REGS = 0x1FF402;    // h6280_irq_status_r / h6280_irq_control_w

// Handlers of the vectors the machine sets (physical = logical in bank 0).
constexpr uint16_t IRQ1_HANDLER = 0x1000, IRQ2_HANDLER = 0x1100, TIMER_HANDLER = 0x1200, NMI_HANDLER = 0x1300;

struct Access {
    char kind;  // 'r', 'w', or 'p' for a port write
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
inline void port_w(uint32_t offset, uint32_t data) { io_log.push_back({'p', offset, data}); }

inline const ReadRange read_map[] = {{IO_PAGE, IO_PAGE + 0xFF, io_r},
                                     {TIMER_REGS, TIMER_REGS + 1, h6280_timer_r},
                                     {IRQ_REGS, IRQ_REGS + 1, h6280_irq_status_r},
                                     {0x000000, 0x1FFFFF, MAP_RAM},
                                     {}};
inline const WriteRange write_map[] = {{IO_PAGE, IO_PAGE + 0xFF, io_w},
                                       {TIMER_REGS, TIMER_REGS + 1, h6280_timer_control_w},
                                       {IRQ_REGS, IRQ_REGS + 1, h6280_irq_control_w},
                                       {0x000000, 0x1FFFFF, MAP_RAM},
                                       {}};
inline const PortWriteRange port_write_map[] = {{0x00, 0xFF, port_w}, {}};

struct H6280Machine : vt::CpuMachine {
    // RAM all zero, the reset vector pointing at `start`, the other vectors
    // at the handlers above; the CPU is reset.
    explicit H6280Machine(uint16_t start = 0x0400) {
        if (!create(CPU_H6280, 7159066, read_map, write_map, 0x200000, nullptr, port_write_map)) return;
        poke16(0x1FFE, start);
        poke16(0x1FF8, IRQ1_HANDLER);
        poke16(0x1FF6, IRQ2_HANDLER);
        poke16(0x1FFA, TIMER_HANDLER);
        poke16(0x1FFC, NMI_HANDLER);
        CpuMachine::start();
        io_log.clear();
        std::memset(io_values, 0, sizeof(io_values));
        cpu = cpu_type_table[CPU_H6280];
        cpu->reset(nullptr);
    }
    ~H6280Machine() {
        if (cpu) cpu->exit();
    }

    // Physical addresses.
    void poke(uint32_t address, const std::vector<uint8_t>& bytes) {
        for (uint8_t b : bytes) ram[address++ & 0x1FFFFF] = b;
    }
    void poke16(uint32_t address, uint16_t value) {
        ram[address & 0x1FFFFF] = uint8_t(value);
        ram[(address + 1) & 0x1FFFFF] = uint8_t(value >> 8);
    }
    // Loads bytes at a physical address below 0x2000 and points PC there.
    void load(uint16_t address, const std::vector<uint8_t>& bytes) {
        poke(address, bytes);
        cpu->set_pc(address);
    }
    H6280Context context() const {
        H6280Context c;
        cpu->get_context(&c);
        return c;
    }
    void set_mmr(int page, uint8_t bank) {
        H6280Context c = context();
        c.mmr[page] = bank;
        cpu->set_context(&c);
    }
};

}  // namespace h6280test
