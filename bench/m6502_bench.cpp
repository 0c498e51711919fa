// 6502 core speed: the public NMOS functional test run whole (from 0x0400 to
// its success trap at 0x3469) on the project's core through the CPU-type
// table and the memory system, reported as emulated instructions per second.
//
// For a host-instruction count per emulated instruction, run under callgrind
// and collect inside the execute operation:
//   valgrind --tool=callgrind '--toggle-collect=m6502_cpu_execute*'
//     bench_m6502_bench --benchmark_filter=m6502/0
// then divide the instructions counted by RUN_INSTRUCTIONS (`--calibrate`
// counts them again by single-stepping).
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
#include "cpu/m6502/m6502.h"

namespace {

// Instructions from 0x0400 up to and including the first JMP of the success
// trap, counted once by single-stepping.
constexpr uint64_t RUN_INSTRUCTIONS = 30646177;
constexpr uint16_t START = 0x0400, SUCCESS = 0x3469;
constexpr int RUNS = 5;

std::vector<uint8_t> image;

bool load_image() {
    if (!image.empty()) return true;
    std::string path = std::string(VORN_TESTDATA_DIR) + "/m6502/6502_functional_test.bin";
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    image.resize(0x10000);
    size_t n = std::fread(image.data(), 1, image.size(), f);
    std::fclose(f);
    if (n != image.size()) image.clear();
    return !image.empty();
}

const ReadRange read_map[] = {{0x0000, 0xFFFF, MAP_RAM}, {}};
const WriteRange write_map[] = {{0x0000, 0xFFFF, MAP_RAM}, {}};
MachineDescription machine;

const CpuCoreOps* setup() {
    static bool ready = false;
    if (!ready) {
        machine.cpu[0].cpu_type = CPU_M6502;
        machine.cpu[0].clock = 1000000;
        machine.cpu[0].read_map = read_map;
        machine.cpu[0].write_map = write_map;
        Machine->drv = &machine;
        if (memory_region_create(0, 0x10000) != 0) return nullptr;
        Machine->memory_region_type[0] = MEMREGION_CPU1;
        if (!memory_system_init()) return nullptr;
        ready = true;
    }
    std::memcpy(memory_region_base(0), image.data(), image.size());
    switch_memory_context(0);
    const CpuCoreOps* cpu = cpu_type_table[CPU_M6502];
    cpu->reset(nullptr);
    cpu->set_pc(START);
    return cpu;
}

double best_seconds = 1e30;
bool failed = false;

void BM_m6502(benchmark::State& state) {
    if (!load_image()) {
        state.SkipWithError("6502_functional_test.bin not found");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        const CpuCoreOps* cpu = setup();
        state.ResumeTiming();
        auto t0 = std::chrono::steady_clock::now();
        do cpu->execute(100000);
        while (cpu->get_reg(REG_PREVIOUSPC) != cpu->get_pc());
        double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        if (cpu->get_pc() != SUCCESS) failed = true;
        if (s < best_seconds) best_seconds = s;
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(RUN_INSTRUCTIONS));
}

// Counts the instructions of the run by single-stepping.
void calibrate() {
    if (!load_image()) return;
    const CpuCoreOps* cpu = setup();
    uint64_t n = 0;
    do {
        cpu->execute(1);
        n++;
    } while (cpu->get_reg(REG_PREVIOUSPC) != cpu->get_pc());
    std::printf("instructions up to the trap at %04X: %llu\n", unsigned(cpu->get_pc()),
                static_cast<unsigned long long>(n));
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; i++) {
        if (std::strcmp(argv[i], "--calibrate") == 0) {
            calibrate();
            return 0;
        }
    }
    for (int run = 0; run < RUNS; run++) {
        benchmark::RegisterBenchmark(("m6502/" + std::to_string(run)).c_str(), BM_m6502)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (failed) std::printf("the run did not end at the success trap\n");
    if (best_seconds < 1e29)
        std::printf("best m6502: %.1f M instructions/s\n", double(RUN_INSTRUCTIONS) / best_seconds / 1e6);
    return failed ? 1 : 0;
}
