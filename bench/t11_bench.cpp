// T-11 core speed: the checksum program of the core's tests (arithmetic,
// logic, shifts and byte forms over a table of operand pairs, with PSW reads
// and register, indexed, immediate and absolute operands) on row 35 through
// the CPU-type table and the memory system. Reported as emulated
// instructions per second.
//
// For a host-instruction count per emulated instruction, run under callgrind
// and collect inside the execute operation:
//   valgrind --tool=callgrind '--toggle-collect=t11_cpu_execute*' bench_t11_bench
// then divide the instructions counted by the emulated instructions printed.
#include "bench_cpu.h"

#include "../tests/support/t11_checksum.h"
#include "cpu/t11/t11.h"

namespace {

constexpr uint16_t STOP = 0x7F00;  // the program's final store lands here
bool stopped = false;
uint32_t stop_r(uint32_t) { return 0; }
void stop_w(uint32_t, uint32_t) {
    stopped = true;
    t11_icount = 0;
}

const ReadRange read_map[] = {{STOP, STOP + 1, stop_r}, {0x0000, 0xFFFF, MAP_RAM}, {}};
const WriteRange write_map[] = {{STOP, STOP + 1, stop_w}, {0x0000, 0xFFFF, MAP_RAM}, {}};

MachineDescription machine;
uint16_t done = 0;
vt::T11Emitter program = vt::t11sum::build(&done);
uint64_t instructions = 0;
bool ready = false;

bool setup() {
    if (!ready) {
        instructions = uint64_t(vt::t11sum::model().instructions);
        if (!benchcpu::start_machine(machine, {CPU_T11, 2500000, read_map, write_map, 0x10000})) return false;
        ready = true;
    }
    uint8_t* ram = memory_region_base(0);
    std::memset(ram, 0, 0x10000);
    vt::t11sum::copy_to(ram, program);
    switch_memory_context(0);
    const CpuCoreOps* cpu = cpu_type_table[CPU_T11];
    cpu->reset(nullptr);
    cpu->set_pc(vt::t11sum::ORIGIN);
    cpu->set_sp(STOP);
    stopped = false;
    return true;
}

void BM_t11(benchmark::State& state) {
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
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(instructions));
    state.counters["emulated_instructions"] = double(instructions);
}

}  // namespace

BENCHMARK(BM_t11)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_MAIN();
