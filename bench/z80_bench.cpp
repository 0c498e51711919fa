// Z80 core speed: the first 20 million instructions of zexdoc, run on the
// project's core through the CPU-type table and the memory system, reported as
// emulated instructions per second. When the reference library libz80ex is
// installed (VORN_HAVE_Z80EX), the same slice runs on it too, the two
// alternating, and the best run of each and their ratio are printed at the end.
//
// For a host-instruction count per emulated instruction, run only the
// project's core under callgrind and collect inside the execute operation
// (its full name: the compiler's partial clone of it must not toggle too):
//   valgrind --tool=callgrind --toggle-collect='z80_cpu_execute(int)'
//     bench_z80_bench --benchmark_filter=vorn_z80/0
// then divide the instructions counted by 20,000,000.
#include "bench_cpm.h"
#include "cpu/z80/z80.h"

#ifdef VORN_HAVE_Z80EX
#include <z80ex.h>
#endif

namespace {

constexpr uint64_t SLICE_INSTRUCTIONS = 20000000;
// T-states of the first 20,000,000 instructions of zexdoc (counted once by
// single-stepping; `--calibrate` counts them again).
constexpr int64_t SLICE_TSTATES = 161759732;

std::vector<uint8_t> program;

bool load_program() { return benchcpu::load_testdata("z80/zexdoc.com", program, 0xE000); }

double best_seconds[2] = {1e30, 1e30};

// ---------------------------------------------------------------------------
// The project's core.

const CpuCoreOps* setup_vorn() { return benchcpu::setup_cpm(CPU_Z80, program); }

void BM_vorn_z80(benchmark::State& state) {
    if (!load_program()) {
        state.SkipWithError("zexdoc.com not found");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        const CpuCoreOps* cpu = setup_vorn();
        state.ResumeTiming();
        benchcpu::keep_best(best_seconds[0], benchcpu::timed([&] { benchcpu::run_cycles(cpu, SLICE_TSTATES, 1000000); }));
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(SLICE_INSTRUCTIONS));
}

// ---------------------------------------------------------------------------
// The reference library.

#ifdef VORN_HAVE_Z80EX
// The CP/M image; its system-call trap is ignored here: nothing is printed.
void build_image(uint8_t* ram) { z80cpm::build_image(ram, program.data(), program.size()); }

uint8_t z80ex_ram[0x10000];
Z80EX_BYTE ex_mread(Z80EX_CONTEXT*, Z80EX_WORD addr, int, void*) { return z80ex_ram[addr]; }
void ex_mwrite(Z80EX_CONTEXT*, Z80EX_WORD addr, Z80EX_BYTE value, void*) { z80ex_ram[addr] = value; }
Z80EX_BYTE ex_pread(Z80EX_CONTEXT*, Z80EX_WORD, void*) { return 0xFF; }
void ex_pwrite(Z80EX_CONTEXT*, Z80EX_WORD, Z80EX_BYTE, void*) {}
Z80EX_BYTE ex_intread(Z80EX_CONTEXT*, void*) { return 0xFF; }

void BM_z80ex(benchmark::State& state) {
    if (!load_program()) {
        state.SkipWithError("zexdoc.com not found");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        build_image(z80ex_ram);
        Z80EX_CONTEXT* cpu = z80ex_create(ex_mread, nullptr, ex_mwrite, nullptr, ex_pread, nullptr, ex_pwrite,
                                          nullptr, ex_intread, nullptr);
        z80ex_set_reg(cpu, regPC, 0x100);
        state.ResumeTiming();
        double s = benchcpu::timed([&] {
            uint64_t done = 0;
            while (done < SLICE_INSTRUCTIONS) {
                z80ex_step(cpu);
                if (z80ex_last_op_type(cpu) == 0) done++;
            }
        });
        benchcpu::keep_best(best_seconds[1], s);
        state.PauseTiming();
        z80ex_destroy(cpu);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(SLICE_INSTRUCTIONS));
}
#endif

// Counts the T-states of the slice by single-stepping the project's core.
void calibrate() {
    if (!load_program()) return;
    const CpuCoreOps* cpu = setup_vorn();
    int64_t t = benchcpu::count_cycles(cpu, SLICE_INSTRUCTIONS);
    std::printf("T-states of the first %llu instructions: %lld\n", static_cast<unsigned long long>(SLICE_INSTRUCTIONS),
                static_cast<long long>(t));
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
    double n = double(SLICE_INSTRUCTIONS);
    benchcpu::print_best("vorn_z80", SLICE_INSTRUCTIONS, best_seconds[0]);
    if (best_seconds[1] < 1e29) {
        std::printf("best z80ex:    %.1f M instructions/s\n", n / best_seconds[1] / 1e6);
        if (best_seconds[0] < 1e29) std::printf("ratio:         %.2f\n", best_seconds[1] / best_seconds[0]);
    }
    return 0;
}
