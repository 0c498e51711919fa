// A machine with one T-11 on 64 KiB of RAM for the core's tests, with a
// device word at 0x7F00 whose reads are recorded, and the checksum
// program's line control at 0x7F10: 1 asks for line 0 (the test raises it),
// 0 clears it.
#pragma once
#include <cstdint>
#include <vector>

#include "cpu/t11/t11.h"
#include "support/cpu_machine.h"
#include "support/t11_emitter.h"

namespace t11test {

constexpr uint16_t DEVICE = 0x7F00;
inline std::vector<uint32_t> device_reads;  // R1 at each read
inline uint32_t dev_r(uint32_t offset) {
    device_reads.push_back(t11_cpu_get_reg(T11_R1));
    return offset;
}
inline const ReadRange read_map[] = {{DEVICE, DEVICE + 1, dev_r}, {0x0000, 0xFFFF, MAP_RAM}, {}};
inline bool line_asked = false;
inline void ctrl_w(uint32_t, uint32_t data) {
    line_asked = (data & 1) != 0;
    if (!line_asked) t11_cpu_set_irq_line(0, 0);
}
inline const WriteRange write_map[] = {{0x7F10, 0x7F11, ctrl_w}, {0x0000, 0xFFFF, MAP_RAM}, {}};

struct T11Machine : vt::CpuMachine {
    T11Machine() {
        create(CPU_T11, 2500000, read_map, write_map, 0x10000);
        start();
        cpu = cpu_type_table[CPU_T11];
        cpu->reset(nullptr);
        device_reads.clear();
        line_asked = false;
    }
    uint16_t word(uint16_t a) const { return uint16_t(ram[a] | (ram[a + 1] << 8)); }
    void put(uint16_t a, uint16_t v) {
        ram[a] = uint8_t(v);
        ram[a + 1] = uint8_t(v >> 8);
    }
    void load(const vt::T11Emitter& e, uint16_t at) {
        for (size_t i = 0; i < e.bytes().size(); i++) ram[at + i] = e.bytes()[i];
        cpu->set_pc(at);
    }
    void words(uint16_t at, std::initializer_list<uint16_t> ws) {
        for (uint16_t v : ws) {
            put(at, v);
            at = uint16_t(at + 2);
        }
        cpu->set_pc(0x8000);
    }
};

}  // namespace t11test
