// M6800 family core speed: the checksum program of the core's tests (every
// operand pair through the accumulator and 16-bit arithmetic, shifts,
// INC/DEC, NEG/COM, DAA, CPX, the stack, MUL and ABX), run on the M6803 and
// HD63701 rows through the CPU-type table and the memory system, with the
// on-chip registers mapped as a board maps them. Reported as emulated
// instructions per second.
//
// For a host-instruction count per emulated instruction, run one row under
// callgrind and collect inside its execute operation:
//   valgrind --tool=callgrind --toggle-collect=m6803_cpu_execute
//     bench_m6800_bench --benchmark_filter=m6803
// then divide the instructions counted by the emulated instructions printed.
#include "bench_cpu.h"

#include "../tests/cpu/m6800/m6800_model.h"
#include "../tests/support/m6800_checksum.h"
#include "cpu/m6800/m6800.h"

namespace {

using L = vt::M6800ChecksumLayout;

bool stopped = false;
uint32_t stop_r(uint32_t) { return 0; }
void stop_w(uint32_t, uint32_t) {
    stopped = true;
    m6800_cycles_left = 0;
}

const ReadRange read_map[] = {{0x0000, 0x001F, m6803_on_chip_registers_r},
                              {L::STOP, L::STOP, stop_r},
                              {0x0000, 0xFFFF, MAP_RAM},
                              {}};
const WriteRange write_map[] = {{0x0000, 0x001F, m6803_on_chip_registers_w},
                                {L::STOP, L::STOP, stop_w},
                                {0x0000, 0xFFFF, MAP_RAM},
                                {}};

MachineDescription machine;
vt::M6800Emitter program(L::ORIGIN);
uint64_t instructions = 0;
bool ready = false;

bool setup(uint32_t type) {
    if (!ready) {
        vt::build_m6800_checksum(program, true);
        // The number of instructions the program runs, counted by the model.
        m6800model::Model model(m6800model::Chip::MC6801);
        program.copy_to(model.mem.data());
        for (model.pc = L::ORIGIN, model.stop = L::STOP; !model.stopped && model.error.empty(); instructions++)
            model.step();
        if (!benchcpu::start_machine(machine, {type, 1000000, read_map, write_map, 0x10000})) return false;
        ready = true;
    }
    uint8_t* ram = memory_region_base(0);
    std::memset(ram, 0, 0x10000);
    program.copy_to(ram);
    ram[0xFFFE] = L::ORIGIN >> 8;
    ram[0xFFFF] = L::ORIGIN & 0xFF;
    switch_memory_context(0);
    cpu_type_table[type]->reset(nullptr);
    stopped = false;
    return true;
}

void run_checksum(benchmark::State& state, uint32_t type) {
    for (auto _ : state) {
        state.PauseTiming();
        if (!setup(type)) {
            state.SkipWithError("no memory");
            return;
        }
        const CpuCoreOps* cpu = cpu_type_table[type];
        state.ResumeTiming();
        while (!stopped) cpu->execute(100000);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(instructions));
    state.counters["emulated_instructions"] = double(instructions);
}

void BM_m6803(benchmark::State& state) { run_checksum(state, CPU_M6803); }
void BM_hd63701(benchmark::State& state) { run_checksum(state, CPU_HD63701); }

}  // namespace

BENCHMARK(BM_m6803)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_hd63701)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_MAIN();
