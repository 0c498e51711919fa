// Machines for the M6809 core's tests: one CPU (row 30 or 29) on 64 KiB of
// RAM, with a small window at 0x7000-0x700F whose accesses are recorded, so a
// test can see which reads and writes an instruction made and in what order.
#pragma once
#include <cstdint>

#include "support/cpu_machine.h"
#include "support/watch_window.h"
#include "cpu/m6809/m6809.h"

namespace m6809test {

using namespace vt::watch;

struct M6809Machine : vt::CpuMachine {
    // Sets up the machine and resets the CPU with PC from the reset vector
    // (0x1000 unless given).
    explicit M6809Machine(uint32_t type = CPU_M6809, uint16_t reset_pc = 0x1000) {
        if (!create(type, 1500000, read_map, write_map, 0x10000)) return;
        machine_ram = ram;
        ram[0xFFFE] = uint8_t(reset_pc >> 8);
        ram[0xFFFF] = uint8_t(reset_pc);
        start();
        accesses.clear();
        acknowledged.clear();
        cpu = cpu_type_table[type];
        // Registers start from a known record, as after power-up of a fresh core.
        M6809Context blank{};
        cpu->set_context(&blank);
        cpu->reset(nullptr);
        cpu->set_irq_callback(record_ack);
    }
    ~M6809Machine() { machine_ram = nullptr; }

    void poke16(uint16_t address, uint16_t value) { poke(address, {uint8_t(value >> 8), uint8_t(value)}); }
    uint16_t peek16(uint16_t address) const { return uint16_t((ram[address] << 8) | ram[uint16_t(address + 1)]); }
    M6809Context context() const {
        M6809Context c{};
        cpu->get_context(&c);
        return c;
    }
    void set_context(const M6809Context& c) const { cpu->set_context(&c); }
};

}  // namespace m6809test
