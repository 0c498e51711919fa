// The cost of switching between two Konami CPUs: each on 64 KiB of RAM of its
// own runs the core's checksum program (100 passes, 18,554,007 instructions
// and 60,492,227 cycles each) side by side with the other in slices of 10
// cycles through the run loop's slice (cpu_run_slice: switch in, registers
// loaded, opcode base, execute, registers stored, switch out). Reported as
// emulated instructions per second (of both CPUs together).
//
// For host instructions per emulated instruction, run under callgrind
// collecting inside the slices:
//   valgrind --tool=callgrind '--toggle-collect=run_side_by_side(long)'
//     bench_konamiswap_bench --benchmark_filter=konami/0
// and divide by the instructions above (both CPUs); compare with the core's
// long-slice figure (bench_konami_bench).
#include "bench_swap.h"

#include "cpu/konami/konami.h"

#include "../tests/support/konami_checksum.cpp"
#include "../tests/support/konami_emitter.cpp"

namespace {

constexpr int PASSES = 100;
constexpr uint64_t INSTRUCTIONS = 2 * 18554007ull;
// Cycles of the whole checksum run up to its closing branch to itself.
constexpr int64_t CYCLES = 60492227;

vt::KonamiCheckProgram program;
double best_seconds = 1e30;

void BM_konami(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        if (program.image.empty()) program = vt::build_konami_check_program(PASSES);
        bool ok = benchswap::setup(CPU_KONAMI, [](uint8_t* ram) { vt::load_konami_check_program(program, ram); });
        state.ResumeTiming();
        if (!ok) {
            state.SkipWithError("no memory");
            return;
        }
        benchcpu::keep_best(best_seconds, benchcpu::timed([] { run_side_by_side(CYCLES); }));
        benchswap::finish_run();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(INSTRUCTIONS));
}

}  // namespace

int main(int argc, char** argv) {
    benchcpu::register_runs("konami", BM_konami);
    benchcpu::run_benchmarks(argc, argv);
    benchcpu::print_best("two Konami CPUs in 10-cycle slices", INSTRUCTIONS, best_seconds);
    return 0;
}
