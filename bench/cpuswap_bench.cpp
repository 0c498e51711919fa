// The cost of switching between CPUs: two CPUs of one type, each on 64 KiB of
// RAM of its own, run the same program side by side in slices of 10 cycles
// through the run loop's slice (cpu_run_slice: switch in, registers loaded,
// opcode base, execute, registers stored, switch out). Each pair runs twice:
// sharing one core (z80, m6809), and each on a copy of the core of its own,
// as a machine runs its first three CPUs of the core (z80copies,
// m6809copies: no registers copied).
//   Z80:  the workload of bench_workload.h on each CPU (PASSES passes,
//         Z80_INSTRUCTIONS / 2 instructions and Z80_TSTATES T-states each);
//   6809: the checksum program of the core's tests on each CPU (250 passes,
//         21,776,757 instructions and 81,947,527 cycles each).
// Reported as emulated instructions per second (of both CPUs together).
//
// For host instructions per emulated instruction, run one benchmark under
// callgrind collecting inside the slices:
//   valgrind --tool=callgrind '--toggle-collect=run_side_by_side(long)'
//     bench_cpuswap_bench --benchmark_filter=z80/0
// and divide by the instructions above (both CPUs); compare with the core's
// long-slice figure (bench_z80_bench, bench_m6809_bench).
#include "bench_swap.h"
#include "bench_workload.h"

#include "cpu/m6809/m6809.h"
#include "cpu/z80/z80.h"

#include "../tests/support/m6809_checksum.cpp"
#include "../tests/support/m6809_emitter.cpp"

namespace {

constexpr int Z80_PASSES = 100;
// Instructions (both CPUs) and T-states (each) of the Z80 workload up to its
// closing jump to itself (as in z80_bench).
constexpr uint64_t Z80_INSTRUCTIONS = 2 * 17713193ull;
constexpr int64_t Z80_TSTATES = 137628817;
constexpr int CHECKSUM_PASSES = 250;
constexpr uint64_t M6809_INSTRUCTIONS = 2 * 21776757ull;
// Cycles of the whole checksum run up to its closing branch to itself.
constexpr int64_t M6809_CYCLES = 81947527;

benchwork::Workload z80_program;
vt::ChecksumProgram checksum;
double best_seconds[4] = {1e30, 1e30, 1e30, 1e30};

void run_z80s(benchmark::State& state, bool share_core, double& best) {
    for (auto _ : state) {
        state.PauseTiming();
        if (z80_program.image.empty()) z80_program = benchwork::z80_workload(Z80_PASSES);
        bool ok = benchswap::setup(
            CPU_Z80, [](uint8_t* ram) { benchwork::load(z80_program, ram); }, int32_t(benchwork::ORIGIN), share_core);
        state.ResumeTiming();
        if (!ok) {
            state.SkipWithError("no memory");
            return;
        }
        benchcpu::keep_best(best, benchcpu::timed([] { run_side_by_side(Z80_TSTATES); }));
        for (int n = 0; n < 2; n++)
            if (!benchwork::workload_ok(memory_region_base(n), Z80_PASSES)) state.SkipWithError("wrong CRCs");
        benchswap::finish_run();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(Z80_INSTRUCTIONS));
}

void BM_z80(benchmark::State& state) { run_z80s(state, true, best_seconds[0]); }
void BM_z80copies(benchmark::State& state) { run_z80s(state, false, best_seconds[2]); }

void run_m6809s(benchmark::State& state, bool share_core, double& best) {
    for (auto _ : state) {
        state.PauseTiming();
        if (checksum.image.empty()) checksum = vt::build_checksum_program(CHECKSUM_PASSES);
        bool ok = benchswap::setup(
            CPU_M6809, [](uint8_t* ram) { vt::load_checksum_program(checksum, ram); }, -1, share_core);
        state.ResumeTiming();
        if (!ok) {
            state.SkipWithError("no memory");
            return;
        }
        benchcpu::keep_best(best, benchcpu::timed([] { run_side_by_side(M6809_CYCLES); }));
        benchswap::finish_run();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(M6809_INSTRUCTIONS));
}

void BM_m6809(benchmark::State& state) { run_m6809s(state, true, best_seconds[1]); }
void BM_m6809copies(benchmark::State& state) { run_m6809s(state, false, best_seconds[3]); }

}  // namespace

int main(int argc, char** argv) {
    benchcpu::register_runs("z80", BM_z80);
    benchcpu::register_runs("z80copies", BM_z80copies);
    benchcpu::register_runs("m6809", BM_m6809);
    benchcpu::register_runs("m6809copies", BM_m6809copies);
    benchcpu::run_benchmarks(argc, argv);
    benchcpu::print_best("two Z80s in 10-cycle slices, one core", Z80_INSTRUCTIONS, best_seconds[0]);
    benchcpu::print_best("two Z80s in 10-cycle slices, copies of the core", Z80_INSTRUCTIONS, best_seconds[2]);
    benchcpu::print_best("two 6809s in 10-cycle slices, one core", M6809_INSTRUCTIONS, best_seconds[1]);
    benchcpu::print_best("two 6809s in 10-cycle slices, copies of the core", M6809_INSTRUCTIONS, best_seconds[3]);
    return 0;
}
