// Z80 core speed: the workload of bench_workload.h (PASSES passes of fill,
// copy and CRC), run on the project's core through the CPU-type table and the
// memory system in slices of 1,000,000 T-states, reported as emulated
// instructions per second; each run's CRC table is checked. When the
// reference library libz80ex is installed (VORN_HAVE_Z80EX), the same program
// runs on it too, the two alternating, and the best run of each and their
// ratio are printed at the end.
//
// For a host-instruction count per emulated instruction, run only the
// project's core under callgrind and collect inside the execute operation
// (its full name: the compiler's partial clone of it must not toggle too):
//   valgrind --tool=callgrind --toggle-collect='z80_cpu_execute(int)'
//     bench_z80_bench --benchmark_filter=vorn_z80/0
// then divide the instructions counted by INSTRUCTIONS.
#include "bench_workload.h"
#include "cpu/z80/z80.h"

#ifdef VORN_HAVE_Z80EX
#include <z80ex.h>
#endif

namespace {

constexpr int PASSES = 100;
// Instructions and T-states of the whole run (counted once by
// single-stepping; `--calibrate` counts them again).
constexpr uint64_t INSTRUCTIONS = 17713193;
constexpr int64_t TSTATES = 137628817;

benchwork::Workload program;
double best_seconds[2] = {1e30, 1e30};

const benchwork::Workload& workload() {
    if (program.image.empty()) program = benchwork::z80_workload(PASSES);
    return program;
}

// ---------------------------------------------------------------------------
// The project's core.

void BM_vorn_z80(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        const CpuCoreOps* cpu = benchwork::setup(CPU_Z80, workload());
        if (!cpu) {
            state.SkipWithError("no memory");
            return;
        }
        state.ResumeTiming();
        int64_t cycles = 0;
        benchcpu::keep_best(best_seconds[0], benchcpu::timed([&] {
            while (cpu->get_pc() != program.done) cycles += cpu->execute(1000000);
        }));
        if (!benchwork::workload_ok(memory_region_base(0), PASSES)) state.SkipWithError("wrong CRCs");
        // The last slice ends in the closing jump to itself.
        if (cycles < TSTATES || cycles > TSTATES + 1000000 + 23) state.SkipWithError("other T-states than calibrated");
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(INSTRUCTIONS));
}

// ---------------------------------------------------------------------------
// The reference library.

#ifdef VORN_HAVE_Z80EX
uint8_t z80ex_ram[0x10000];
Z80EX_BYTE ex_mread(Z80EX_CONTEXT*, Z80EX_WORD addr, int, void*) { return z80ex_ram[addr]; }
void ex_mwrite(Z80EX_CONTEXT*, Z80EX_WORD addr, Z80EX_BYTE value, void*) { z80ex_ram[addr] = value; }
Z80EX_BYTE ex_pread(Z80EX_CONTEXT*, Z80EX_WORD, void*) { return 0xFF; }
void ex_pwrite(Z80EX_CONTEXT*, Z80EX_WORD, Z80EX_BYTE, void*) {}
Z80EX_BYTE ex_intread(Z80EX_CONTEXT*, void*) { return 0xFF; }

void BM_z80ex(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        benchwork::load(workload(), z80ex_ram);
        Z80EX_CONTEXT* cpu = z80ex_create(ex_mread, nullptr, ex_mwrite, nullptr, ex_pread, nullptr, ex_pwrite,
                                          nullptr, ex_intread, nullptr);
        z80ex_set_reg(cpu, regPC, benchwork::ORIGIN);
        state.ResumeTiming();
        benchcpu::keep_best(best_seconds[1], benchcpu::timed([&] {
            while (z80ex_get_reg(cpu, regPC) != program.done) z80ex_step(cpu);
        }));
        state.PauseTiming();
        if (!benchwork::workload_ok(z80ex_ram, PASSES)) state.SkipWithError("wrong CRCs");
        z80ex_destroy(cpu);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(INSTRUCTIONS));
}
#endif

void calibrate() {
    const CpuCoreOps* cpu = benchwork::setup(CPU_Z80, workload());
    if (!cpu) return;
    benchwork::Counts c = benchwork::count_to_done(cpu, program);
    std::printf("Z80 workload, %d passes: %llu instructions, %llu T-states, CRCs %s\n", PASSES,
                static_cast<unsigned long long>(c.instructions), static_cast<unsigned long long>(c.cycles),
                benchwork::workload_ok(memory_region_base(0), PASSES) ? "right" : "WRONG");
}

}  // namespace

int main(int argc, char** argv) {
    if (benchcpu::wants_calibrate(argc, argv)) {
        calibrate();
        return 0;
    }
    // The two cores alternate, run by run.
    for (int run = 0; run < benchcpu::RUNS; run++) {
        benchmark::RegisterBenchmark(("vorn_z80/" + std::to_string(run)).c_str(), BM_vorn_z80)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
#ifdef VORN_HAVE_Z80EX
        benchmark::RegisterBenchmark(("z80ex/" + std::to_string(run)).c_str(), BM_z80ex)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
#endif
    }
    benchcpu::run_benchmarks(argc, argv);
    benchcpu::print_best("vorn_z80", INSTRUCTIONS, best_seconds[0]);
    if (best_seconds[1] < 1e29) {
        std::printf("best z80ex:    %.1f M instructions/s\n", double(INSTRUCTIONS) / best_seconds[1] / 1e6);
        if (best_seconds[0] < 1e29) std::printf("ratio:         %.2f\n", best_seconds[1] / best_seconds[0]);
    }
    return 0;
}
