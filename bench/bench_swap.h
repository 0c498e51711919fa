// What the CPU-switching benchmarks share: two CPUs of one type on 64 KiB of
// RAM each, run side by side in slices of 10 cycles through the run loop's
// slice: sharing the core (so every slice swaps registers), or each on a
// copy of the core of its own where the core has copies (as a machine runs
// them).
#pragma once

#include <cstring>

#include "bench_cpu.h"
#include "core/cpuexec.h"

namespace benchswap {

constexpr int32_t SLICE = 10;

inline const ReadRange ram_read[] = {{0x0000, 0xFFFF, MAP_RAM}, {}};
inline const WriteRange ram_write[] = {{0x0000, 0xFFFF, MAP_RAM}, {}};
inline void ignore_port_w(uint32_t, uint32_t) {}
inline const PortReadRange no_port_read[] = {{}};
inline const PortWriteRange ignore_port_write[] = {{0x00, 0xFF, ignore_port_w}, {}};

inline MachineDescription machine;
inline uint8_t contexts[2][1024];
inline uint32_t running_type = 0;

// Two CPUs of `type`, memory images laid by `load`, each reset as the run
// loop resets them (`start_pc`, when not negative, is set after the reset);
// `share_core`: both on the first CPU's row, swapping registers.
template <class Load>
bool setup(uint32_t type, Load load, int32_t start_pc = -1, bool share_core = true) {
    if (running_type != type) {
        memory_system_free();
        memory_region_free_all();
        machine = MachineDescription{};
        for (int n = 0; n < 2; n++) {
            CpuSlot& slot = machine.cpu[n];
            slot.cpu_type = type;
            slot.clock = 4000000;
            slot.read_map = ram_read;
            slot.write_map = ram_write;
            slot.port_read_map = no_port_read;
            slot.port_write_map = ignore_port_write;
        }
        Machine->drv = &machine;
        for (int n = 0; n < 2; n++) {
            if (memory_region_create(n, 0x10000) != 0) return false;
            Machine->memory_region_type[n] = MEMREGION_CPU1 + n;
        }
        if (!memory_system_init()) return false;
        running_type = type;
    }
    cpu_interface_init();
    if (share_core) cpu_run_state[1].ops = cpu_run_state[0].ops;
    const bool swapping = cpu_run_state[0].ops == cpu_run_state[1].ops;
    for (int n = 0; n < 2; n++) {
        CpuRunState& rs = cpu_run_state[n];
        if (rs.ops->get_context(nullptr) > sizeof(contexts[n])) return false;
        std::memset(contexts[n], 0, sizeof(contexts[n]));
        rs.context = contexts[n];
        rs.save_context = swapping ? 1 : 0;
        load(memory_region_base(n));
        switch_memory_context(n);
        rs.ops->set_context(rs.context);
        active_cpu = n;
        rs.ops->reset(nullptr);
        if (start_pc >= 0) rs.ops->set_pc(uint32_t(start_pc));
        rs.ops->get_context(rs.context);
    }
    active_cpu = -1;
    return true;
}

inline void finish_run() {
    for (int n = 0; n < 2; n++) cpu_run_state[n].context = nullptr;
}

}  // namespace benchswap

// The measured part: both CPUs slice by slice until each has run its cycles
// (`share` of them).
__attribute__((noinline, noclone)) inline void run_side_by_side(int64_t share) {
    int64_t done[2] = {0, 0};
    while (done[0] < share || done[1] < share)
        for (int n = 0; n < 2; n++)
            if (done[n] < share) done[n] += cpu_run_slice(n, benchswap::SLICE);
}
