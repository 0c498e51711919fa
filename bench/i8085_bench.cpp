// 8080 core speed: the first 20 million instructions of 8080exm on the 8080
// row, run through the CPU-type table and the memory system, reported as
// emulated instructions per second.
//
// For a host-instruction count per emulated instruction, run under callgrind
// and collect inside the execute operation:
//   valgrind --tool=callgrind '--toggle-collect=i8085_cpu_execute(int)'
//     bench_i8085_bench --benchmark_filter=i8080/0
// then divide the instructions counted by 20,000,000.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/cpuintrf.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "cpu/i8085/i8085.h"
#include "cpu/z80/z80cpm.h"

namespace {

constexpr uint64_t SLICE_INSTRUCTIONS = 20000000;
// States of the first 20,000,000 instructions of 8080exm on the 8080 (counted
// once by single-stepping; `--calibrate` counts them again).
constexpr int64_t SLICE_STATES = 162709380;
constexpr int RUNS = 5;

std::vector<uint8_t> program;
double best_seconds = 1e30;

bool load_program() {
    if (!program.empty()) return true;
    std::string path = std::string(VORN_TESTDATA_DIR) + "/i8080/8080exm.com";
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    uint8_t buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof(buf), f)) > 0) program.insert(program.end(), buf, buf + n);
    std::fclose(f);
    return !program.empty() && program.size() < 0xE000;
}

// The system-call trap is ignored here: nothing is printed.
void trap_w(uint32_t, uint32_t) {}
const PortReadRange port_read_map[] = {{}};
const PortWriteRange port_write_map[] = {{0x00, 0xFF, trap_w}, {}};
MachineDescription machine;

const CpuCoreOps* setup() {
    static bool ready = false;
    if (!ready) {
        z80cpm::setup_ram_machine(machine, port_read_map, port_write_map, CPU_8080);
        if (!memory_system_init()) return nullptr;
        ready = true;
    }
    z80cpm::build_image(memory_region_base(0), program.data(), program.size());
    switch_memory_context(0);
    const CpuCoreOps* cpu = cpu_type_table[CPU_8080];
    cpu->reset(nullptr);
    cpu->set_pc(z80cpm::PROGRAM_ADDRESS);
    return cpu;
}

void BM_i8080(benchmark::State& state) {
    if (!load_program()) {
        state.SkipWithError("8080exm.com not found");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        const CpuCoreOps* cpu = setup();
        state.ResumeTiming();
        auto t0 = std::chrono::steady_clock::now();
        int64_t left = SLICE_STATES;
        while (left > 0) left -= cpu->execute(left > 1000000 ? 1000000 : int32_t(left));
        double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        if (s < best_seconds) best_seconds = s;
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(SLICE_INSTRUCTIONS));
}

// Counts the states of the slice by single-stepping.
void calibrate() {
    if (!load_program()) return;
    const CpuCoreOps* cpu = setup();
    int64_t t = 0;
    for (uint64_t i = 0; i < SLICE_INSTRUCTIONS; i++) t += cpu->execute(1);
    std::printf("States of the first %llu instructions: %lld\n", static_cast<unsigned long long>(SLICE_INSTRUCTIONS),
                static_cast<long long>(t));
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; i++) {
        if (std::strcmp(argv[i], "--calibrate") == 0) {
            calibrate();
            return 0;
        }
    }
    for (int run = 0; run < RUNS; run++)
        benchmark::RegisterBenchmark(("i8080/" + std::to_string(run)).c_str(), BM_i8080)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (best_seconds < 1e29)
        std::printf("best i8080: %.1f M instructions/s\n", double(SLICE_INSTRUCTIONS) / best_seconds / 1e6);
    return 0;
}
