// One CPU's slice as the run loop makes it: the CPU made active, its memory
// context switched in, its core run for the cycles granted, its cycle total
// kept. Written in line into the scheduler's loop (and cpu_run_slice).
#pragma once

#include <cstdint>

#include "core/cpuintrf.h"
#include "core/memory.h"
#include "core/profiler.h"

// A slice of a core without a slice entry of its own, step by step, and a
// slice with the profiler running: out of line (cpuexec.cpp).
int32_t cpu_slice_in_steps(CpuRunState& rs, int32_t cpu, int32_t cycles);
int32_t cpu_slice_profiled(CpuRunState& rs, int32_t cpu, int32_t cycles);

// The usual case (a core that runs a slice in one call, no profiler) keeps to
// a call; the others are out of line. The CPU and its cycles are read back
// from where they were just stored (the memory switch changes neither), so
// that nothing is held across the call.
inline __attribute__((always_inline)) int32_t cpu_slice(int32_t cpu, int32_t cycles) {
    active_cpu = cpu;
    cycles_granted = cycles;
    switch_memory_context(cpu);
    const int32_t n = active_cpu;
    CpuRunState& rs = cpu_run_state[n];
    int32_t ran;
    if (!rs.ops->run_slice)
        ran = cpu_slice_in_steps(rs, n, cycles_granted);
    else if (__builtin_expect(profiler_running, 0))
        ran = cpu_slice_profiled(rs, n, cycles_granted);
    else
        ran = rs.ops->run_slice(rs.save_context ? rs.context : nullptr, cycles_granted);
    rs.total_cycles = static_cast<int32_t>(static_cast<uint32_t>(rs.total_cycles) + static_cast<uint32_t>(ran));
    active_cpu = -1;
    return ran;
}
