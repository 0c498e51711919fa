// 8080 core speed: the first 20 million instructions of 8080exm on the 8080
// row, run through the CPU-type table and the memory system, reported as
// emulated instructions per second.
//
// For a host-instruction count per emulated instruction, run under callgrind
// and collect inside the execute operation:
//   valgrind --tool=callgrind '--toggle-collect=i8085_cpu_execute(int)'
//     bench_i8085_bench --benchmark_filter=i8080/0
// then divide the instructions counted by 20,000,000.
#include "bench_cpm.h"
#include "cpu/i8085/i8085.h"

namespace {

constexpr uint64_t SLICE_INSTRUCTIONS = 20000000;
// States of the first 20,000,000 instructions of 8080exm on the 8080 (counted
// once by single-stepping; `--calibrate` counts them again).
constexpr int64_t SLICE_STATES = 162709380;

std::vector<uint8_t> program;
double best_seconds = 1e30;

bool load_program() { return benchcpu::load_testdata("i8080/8080exm.com", program, 0xE000); }

const CpuCoreOps* setup() { return benchcpu::setup_cpm(CPU_8080, program); }

void BM_i8080(benchmark::State& state) {
    if (!load_program()) {
        state.SkipWithError("8080exm.com not found");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        const CpuCoreOps* cpu = setup();
        state.ResumeTiming();
        benchcpu::keep_best(best_seconds, benchcpu::timed([&] { benchcpu::run_cycles(cpu, SLICE_STATES, 1000000); }));
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(SLICE_INSTRUCTIONS));
}

// Counts the states of the slice by single-stepping.
void calibrate() {
    if (!load_program()) return;
    const CpuCoreOps* cpu = setup();
    int64_t t = benchcpu::count_cycles(cpu, SLICE_INSTRUCTIONS);
    std::printf("States of the first %llu instructions: %lld\n", static_cast<unsigned long long>(SLICE_INSTRUCTIONS),
                static_cast<long long>(t));
}

}  // namespace

int main(int argc, char** argv) {
    if (benchcpu::wants_calibrate(argc, argv)) {
        calibrate();
        return 0;
    }
    benchcpu::register_runs("i8080", BM_i8080);
    benchcpu::run_benchmarks(argc, argv);
    benchcpu::print_best("i8080", SLICE_INSTRUCTIONS, best_seconds);
    return 0;
}
