// A CP/M exerciser on one CPU of the Z80 or 8080 family, for the benchmarks:
// RAM over 64 KiB holding the image of z80cpm.h, its system-call trap ignored
// (nothing is printed).
#pragma once
#include <vector>

#include "bench_cpu.h"
#include "cpu/z80/z80cpm.h"

namespace benchcpu {

inline void cpm_trap_w(uint32_t, uint32_t) {}
inline const PortReadRange cpm_port_read_map[] = {{}};
inline const PortWriteRange cpm_port_write_map[] = {{0x00, 0xFF, cpm_trap_w}, {}};
inline MachineDescription cpm_machine;

// The machine (started once), the program's image laid anew, and the CPU
// reset with PC at the program; nullptr when the memory system cannot start.
inline const CpuCoreOps* setup_cpm(uint32_t cpu_type, const std::vector<uint8_t>& program) {
    static bool ready = false;
    if (!ready) {
        z80cpm::setup_ram_machine(cpm_machine, cpm_port_read_map, cpm_port_write_map, cpu_type);
        if (!memory_system_init()) return nullptr;
        ready = true;
    }
    z80cpm::build_image(memory_region_base(0), program.data(), program.size());
    switch_memory_context(0);
    const CpuCoreOps* cpu = cpu_type_table[cpu_type];
    cpu->reset(nullptr);
    cpu->set_pc(z80cpm::PROGRAM_ADDRESS);
    return cpu;
}

}  // namespace benchcpu
