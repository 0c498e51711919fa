// T-11 core speed: the checksum program of the core's tests (arithmetic,
// logic, shifts and byte forms over a table of operand pairs; the eight
// addressing modes on R0, R5, SP and PC; the traps, trace, WAIT and HALT)
// run whole on row 35 through the CPU-type table and the memory system.
// Reported as emulated instructions per second.
//
// For a host-instruction count per emulated instruction, run under callgrind
// and collect inside the execute operation:
//   valgrind --tool=callgrind '--toggle-collect=t11_cpu_execute*' bench_t11_bench
// then divide the instructions counted by the run's emulated instructions
// (the counter below) times the runs.
#include "../tests/support/t11_checksum.cpp"
#include "bench_cpu.h"
#include "cpu/t11/t11.h"

namespace {

using namespace vt::t11sum;

bool stopped = false;
uint32_t stop_r(uint32_t) { return 0; }
// The final store of the sum ends the run.
void stop_w(uint32_t, uint32_t) {
    stopped = true;
    t11_icount = 0;
}
// Line 0 comes as soon as it is asked for; the program takes it when it
// lowers its priority.
void line_w(uint32_t, uint32_t data) { t11_cpu_set_irq_line(0, int32_t(data & 1)); }

const ReadRange read_map[] = {{RESULT, RESULT + 1, stop_r}, {0x0000, 0xFFFF, MAP_RAM}, {}};
const WriteRange write_map[] = {
    {RESULT, RESULT + 1, stop_w}, {CTRL, CTRL + 1, line_w}, {0x0000, 0xFFFF, MAP_RAM}, {}};

MachineDescription machine;
bool ready = false;

bool setup() {
    if (!ready) {
        if (!benchcpu::start_machine(machine, {CPU_T11, 2500000, read_map, write_map, 0x10000})) return false;
        ready = true;
    }
    copy_to(memory_region_base(0), program());
    switch_memory_context(0);
    const CpuCoreOps* cpu = cpu_type_table[CPU_T11];
    cpu->reset(nullptr);
    stopped = false;
    return true;
}

void BM_t11(benchmark::State& state) {
    const int64_t instructions = program().instructions;
    for (auto _ : state) {
        state.PauseTiming();
        if (!setup()) {
            state.SkipWithError("no memory");
            return;
        }
        const CpuCoreOps* cpu = cpu_type_table[CPU_T11];
        state.ResumeTiming();
        while (!stopped) cpu->execute(100000);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * instructions);
    state.counters["emulated_instructions"] = double(instructions);
}

}  // namespace

BENCHMARK(BM_t11)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK_MAIN();
