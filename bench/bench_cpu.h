// What the CPU-core benchmarks share: a one-CPU machine on one memory region,
// run through the CPU-type table and the memory system; the timing of a run;
// the run-by-run registration and the closing "best" line.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"

namespace benchcpu {

constexpr int RUNS = 5;

// The one CPU of a benchmark machine and its memory region.
struct CpuMachine {
    uint32_t cpu_type;
    int32_t clock;
    const ReadRange* read_map;
    const WriteRange* write_map;
    uint32_t region_size;
    const PortReadRange* port_read_map = nullptr;
    const PortWriteRange* port_write_map = nullptr;
    // Copied to the start of the region before the memory system starts.
    const uint8_t* image = nullptr;
    size_t image_size = 0;
};

// Fills `machine` with the one CPU, creates its region and starts the memory
// system; false when the region or the memory system cannot be had.
inline bool start_machine(MachineDescription& machine, const CpuMachine& m) {
    machine.cpu[0].cpu_type = m.cpu_type;
    machine.cpu[0].clock = m.clock;
    machine.cpu[0].read_map = m.read_map;
    machine.cpu[0].write_map = m.write_map;
    machine.cpu[0].port_read_map = m.port_read_map;
    machine.cpu[0].port_write_map = m.port_write_map;
    Machine->drv = &machine;
    if (memory_region_create(0, m.region_size) != 0) return false;
    Machine->memory_region_type[0] = MEMREGION_CPU1;
    if (m.image) std::memcpy(memory_region_base(0), m.image, m.image_size);
    return memory_system_init();
}

// Seconds taken by `body`.
template <class Body>
double timed(Body&& body) {
    auto t0 = std::chrono::steady_clock::now();
    body();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// Runs `cpu` for `budget` cycles, in slices of at most `slice`.
inline void run_cycles(const CpuCoreOps* cpu, int64_t budget, int32_t slice) {
    while (budget > 0) budget -= cpu->execute(budget > slice ? slice : int32_t(budget));
}

// Cycles of the first `instructions` instructions, single-stepped.
inline int64_t count_cycles(const CpuCoreOps* cpu, uint64_t instructions) {
    int64_t t = 0;
    for (uint64_t i = 0; i < instructions; i++) t += cpu->execute(1);
    return t;
}

inline void keep_best(double& best, double seconds) {
    if (seconds < best) best = seconds;
}

// True when the command line asks for `--calibrate`.
inline bool wants_calibrate(int argc, char** argv) {
    for (int i = 1; i < argc; i++)
        if (std::strcmp(argv[i], "--calibrate") == 0) return true;
    return false;
}

// Registers `name`/0 .. `name`/RUNS-1, each a single timed iteration.
template <class Fn, class... Args>
void register_runs(const std::string& name, Fn fn, Args... args) {
    for (int run = 0; run < RUNS; run++)
        benchmark::RegisterBenchmark((name + "/" + std::to_string(run)).c_str(), fn, args...)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
}

inline void run_benchmarks(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}

// The closing line of a run that was timed at least once.
inline void print_best(const char* name, uint64_t instructions, double best_seconds) {
    if (best_seconds < 1e29)
        std::printf("best %s: %.1f M instructions/s\n", name, double(instructions) / best_seconds / 1e6);
}

}  // namespace benchcpu
