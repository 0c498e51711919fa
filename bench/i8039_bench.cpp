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
#include "bench_cpu.h"
#include "cpu/i8039/i8039.h"

namespace {

constexpr uint64_t SLICE_INSTRUCTIONS = 20000000;
// Machine cycles of the first 20,000,000 instructions (counted once by
// single-stepping; `--calibrate` counts them again).
constexpr int64_t SLICE_CYCLES = 25920664;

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
        if (!benchcpu::start_machine(machine, {CPU_I8039, 400000, read_map, write_map, 0x10000, port_read_map,
                                               port_write_map, sound_program, sizeof(sound_program)}))
            return nullptr;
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
        benchcpu::keep_best(best_seconds, benchcpu::timed([&] { benchcpu::run_cycles(cpu, SLICE_CYCLES, 100000); }));
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(SLICE_INSTRUCTIONS));
}

// Counts the cycles of the run by single-stepping (an interrupt entry rides
// with the instruction that follows it).
void calibrate() {
    const CpuCoreOps* cpu = setup();
    int64_t t = benchcpu::count_cycles(cpu, SLICE_INSTRUCTIONS);
    std::printf("Cycles of the first %llu instructions: %lld\n", static_cast<unsigned long long>(SLICE_INSTRUCTIONS),
                static_cast<long long>(t));
}

}  // namespace

int main(int argc, char** argv) {
    if (benchcpu::wants_calibrate(argc, argv)) {
        calibrate();
        return 0;
    }
    benchcpu::register_runs("i8039", BM_i8039);
    benchcpu::run_benchmarks(argc, argv);
    benchcpu::print_best("i8039", SLICE_INSTRUCTIONS, best_seconds);
    return 0;
}
