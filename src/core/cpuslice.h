// One CPU's slice as the run loop makes it: the CPU made active, its memory
// context switched in, its core run for the cycles granted, its cycle total
// kept (the cycles it ran, less any cut away). Written in line into the
// scheduler's loop (and cpu_run_slice).
#pragma once

#include <cstdint>

#include "core/cpuintrf.h"
#include "core/memory.h"
#include "core/profiler.h"

// A slice of a core without a slice entry of its own (step by step), or one
// with the profiler running (the CPU's section marked around it): out of
// line (cpuexec.cpp).
int32_t cpu_slice_unusual(CpuRunState& rs, int32_t cpu, int32_t cycles);

// Whether the slice is marked for the profiler: as the profiler is now
// (`look`), or as the caller found it a moment before.
enum class SliceProfiling { look, marked, unmarked };

// The usual case (a core that runs a slice in one call, no profiler) keeps to
// the core's call: the memory switch is written in line too.
template <SliceProfiling profiling = SliceProfiling::look>
inline __attribute__((always_inline)) int32_t cpu_slice(int32_t cpu, int32_t cycles) {
    active_cpu = cpu;
    cycles_granted = cycles;
    switch_memory_context_in_line(cpu);
    CpuRunState& rs = cpu_run_state[cpu];
    const auto run = rs.ops->run_slice;
    const bool marked = profiling == SliceProfiling::marked ||
                        (profiling == SliceProfiling::look && __builtin_expect(profiler_running, 0));
    int32_t ran;
    if (marked || __builtin_expect(!run, 0))
        ran = cpu_slice_unusual(rs, cpu, cycles);
    else
        ran = run(rs.save_context ? rs.context : nullptr, cycles);
    // Cycles cut away from the slice (a timer armed inside it, a trigger, a
    // suspension) came off the grant: they never ran, and the scheduler's
    // clock leaves them out too.
    const int32_t booked = ran - (cycles - cycles_granted);
    rs.total_cycles = static_cast<int32_t>(static_cast<uint32_t>(rs.total_cycles) + static_cast<uint32_t>(booked));
    active_cpu = -1;
    return ran;
}
