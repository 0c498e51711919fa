// S2650 core speed: the checksum program of the core's tests (ADD, SUB and
// COM in both modes, decimal adjust, rotates, program-status instructions,
// indexed and indirect addressing across page ends, branches, a count-down
// loop and ZBSR, over a table of operand pairs) on row 36 through the
// CPU-type table and the memory system. Reported as emulated instructions per
// second.
//
// For a host-instruction count per emulated instruction, run under callgrind
// and collect inside the execute operation:
//   valgrind --tool=callgrind '--toggle-collect=s2650_cpu_execute*' bench_s2650_bench
// then divide the instructions counted by the emulated instructions printed.
#include "bench_cpu.h"

#include "../tests/support/s2650_checksum.h"
#include "cpu/s2650/s2650.h"

namespace {

namespace sum = vt::s2650sum;

bool stopped = false;
uint32_t stop_r(uint32_t) { return 0; }
void stop_w(uint32_t, uint32_t) {
    stopped = true;
    s2650_icount = 0;
}

const ReadRange read_map[] = {{sum::STOP, sum::STOP, stop_r}, {0x0000, 0x7FFF, MAP_RAM}, {}};
const WriteRange write_map[] = {{sum::STOP, sum::STOP, stop_w}, {0x0000, 0x7FFF, MAP_RAM}, {}};

MachineDescription machine;
const sum::Program program = sum::build();
uint64_t instructions = 0;
bool ready = false;

bool setup() {
    if (!ready) {
        // The final store is one instruction past the model's count.
        instructions = uint64_t(sum::model().instructions) + 1;
        if (!benchcpu::start_machine(machine, {CPU_S2650, 1000000, read_map, write_map, 0x8000})) return false;
        ready = true;
    }
    std::memcpy(memory_region_base(0), program.e.image().data(), 0x8000);
    switch_memory_context(0);
    const CpuCoreOps* cpu = cpu_type_table[CPU_S2650];
    cpu->reset(nullptr);
    cpu->set_pc(program.start);
    stopped = false;
    return true;
}

void BM_s2650(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        if (!setup()) {
            state.SkipWithError("no memory");
            return;
        }
        const CpuCoreOps* cpu = cpu_type_table[CPU_S2650];
        state.ResumeTiming();
        while (!stopped) cpu->execute(100000);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(instructions));
    state.counters["emulated_instructions"] = double(instructions);
}

}  // namespace

BENCHMARK(BM_s2650)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK_MAIN();
