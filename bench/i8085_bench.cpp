// 8080 core speed: the workload of bench_workload.h (PASSES passes of fill,
// copy and CRC) on the 8080 row, run through the CPU-type table and the
// memory system in slices of 1,000,000 states, reported as emulated
// instructions per second; each run's CRC table is checked.
//
// For a host-instruction count per emulated instruction, run under callgrind
// and collect inside the execute operation:
//   valgrind --tool=callgrind '--toggle-collect=i8085_cpu_execute(int)'
//     bench_i8085_bench --benchmark_filter=i8080/0
// then divide the instructions counted by INSTRUCTIONS.
#include "bench_workload.h"
#include "cpu/i8085/i8085.h"

namespace {

constexpr int PASSES = 100;
// Instructions and states of the whole run on the 8080 (counted once by
// single-stepping; `--calibrate` counts them again).
constexpr uint64_t INSTRUCTIONS = 19044895;
constexpr int64_t STATES = 140493714;

benchwork::Workload program;
double best_seconds = 1e30;

const CpuCoreOps* setup() {
    if (program.image.empty()) program = benchwork::i8080_workload(PASSES);
    return benchwork::setup(CPU_8080, program);
}

void BM_i8080(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        const CpuCoreOps* cpu = setup();
        if (!cpu) {
            state.SkipWithError("no memory");
            return;
        }
        state.ResumeTiming();
        int64_t cycles = 0;
        benchcpu::keep_best(best_seconds, benchcpu::timed([&] {
            while (cpu->get_pc() != program.done) cycles += cpu->execute(1000000);
        }));
        if (!benchwork::workload_ok(memory_region_base(0), PASSES)) state.SkipWithError("wrong CRCs");
        // The last slice ends in the closing jump to itself.
        if (cycles < STATES || cycles > STATES + 1000000 + 17) state.SkipWithError("other states than calibrated");
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(INSTRUCTIONS));
}

void calibrate() {
    const CpuCoreOps* cpu = setup();
    if (!cpu) return;
    benchwork::Counts c = benchwork::count_to_done(cpu, program);
    std::printf("8080 workload, %d passes: %llu instructions, %llu states, CRCs %s\n", PASSES,
                static_cast<unsigned long long>(c.instructions), static_cast<unsigned long long>(c.cycles),
                benchwork::workload_ok(memory_region_base(0), PASSES) ? "right" : "WRONG");
}

}  // namespace

int main(int argc, char** argv) {
    if (benchcpu::wants_calibrate(argc, argv)) {
        calibrate();
        return 0;
    }
    benchcpu::register_runs("i8080", BM_i8080);
    benchcpu::run_benchmarks(argc, argv);
    benchcpu::print_best("i8080", INSTRUCTIONS, best_seconds);
    return 0;
}
