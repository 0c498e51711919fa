// MCS-48 core speed: a timer-driven sound program on the I8039 row: a loop
// that computes samples and writes them to port 1 while the timer interrupts
// it every 4,096 machine cycles. Reported as emulated instructions per
// second over a fixed run of 20 million instructions.
//
// For a host-instruction count per emulated instruction, run under callgrind
// and collect inside the execute operation:
//   valgrind --tool=callgrind '--toggle-collect=i8039_cpu_execute(int)'
//     bench_i8039_bench --benchmark_filter=i8039/0
// then divide the instructions counted by 20,000,000.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/cpuintrf.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "cpu/i8039/i8039.h"

namespace {

constexpr uint64_t SLICE_INSTRUCTIONS = 20000000;
// Machine cycles of the first 20,000,000 instructions (counted once by
// single-stepping; `--calibrate` counts them again).
constexpr int64_t SLICE_CYCLES = 25920664;
constexpr int RUNS = 5;

const uint8_t sound_program[] = {
    0x04, 0x10,              // 000: JMP 010
    0x00,                    // 002
    0x93,                    // 003: RETR
    0x00, 0x00, 0x00,        // 004
    0x1F,                    // 007: INC R7        the timer routine
    0x93,                    //      RETR
    0, 0, 0, 0, 0, 0, 0,     // 009
    0x23, 0x80,              // 010: MOV A,#0x80
    0x62,                    //      MOV T,A
    0x25,                    //      EN TCNTI
    0x55,                    //      STRT T
    0xBA, 0x10,              // 015: MOV R2,#16
    0xFB,                    // 017: MOV A,R3
    0x6C,                    //      ADD A,R4
    0xAB,                    //      MOV R3,A
    0x67,                    //      RRC A
    0xDF,                    //      XRL A,R7
    0x39,                    //      OUTL P1,A
    0xEA, 0x17,              //      DJNZ R2,017
    0x1C,                    //      INC R4
    0x04, 0x15,              //      JMP 015
};

void dac_w(uint32_t, uint32_t) {}
const ReadRange read_map[] = {{0x0000, 0x0FFF, MAP_ROM}, {}};
const WriteRange write_map[] = {{0x0000, 0x0FFF, MAP_ROM}, {}};
const PortReadRange port_read_map[] = {{}};
const PortWriteRange port_write_map[] = {{I8039_P1, I8039_P1, dac_w}, {}};
MachineDescription machine;
double best_seconds = 1e30;

const CpuCoreOps* setup() {
    static bool ready = false;
    if (!ready) {
        machine.cpu[0].cpu_type = CPU_I8039;
        machine.cpu[0].clock = 400000;
        machine.cpu[0].read_map = read_map;
        machine.cpu[0].write_map = write_map;
        machine.cpu[0].port_read_map = port_read_map;
        machine.cpu[0].port_write_map = port_write_map;
        Machine->drv = &machine;
        if (memory_region_create(0, 0x10000) != 0) return nullptr;
        Machine->memory_region_type[0] = MEMREGION_CPU1;
        std::memcpy(memory_region_base(0), sound_program, sizeof(sound_program));
        if (!memory_system_init()) return nullptr;
        ready = true;
    }
    switch_memory_context(0);
    const CpuCoreOps* cpu = cpu_type_table[CPU_I8039];
    cpu->reset(nullptr);
    return cpu;
}

void BM_i8039(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        const CpuCoreOps* cpu = setup();
        state.ResumeTiming();
        auto t0 = std::chrono::steady_clock::now();
        int64_t left = SLICE_CYCLES;
        while (left > 0) left -= cpu->execute(left > 100000 ? 100000 : int32_t(left));
        double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        if (s < best_seconds) best_seconds = s;
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(SLICE_INSTRUCTIONS));
}

// Counts the cycles of the run by single-stepping (an interrupt entry rides
// with the instruction that follows it).
void calibrate() {
    const CpuCoreOps* cpu = setup();
    int64_t t = 0;
    for (uint64_t i = 0; i < SLICE_INSTRUCTIONS; i++) t += cpu->execute(1);
    std::printf("Cycles of the first %llu instructions: %lld\n", static_cast<unsigned long long>(SLICE_INSTRUCTIONS),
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
        benchmark::RegisterBenchmark(("i8039/" + std::to_string(run)).c_str(), BM_i8039)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (best_seconds < 1e29)
        std::printf("best i8039: %.1f M instructions/s\n", double(SLICE_INSTRUCTIONS) / best_seconds / 1e6);
    return 0;
}
