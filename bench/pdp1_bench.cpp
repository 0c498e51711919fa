// PDP-1 core speed: the checksum program of the core's tests (one's-
// complement sums and differences, indexing, multiply and divide steps,
// every shift kind, the skip and operate groups, XCT and indirect chains,
// JDA, CAL and JSP subroutines) on row 44 through the CPU-type table, with
// its 4,096 words served by memory handlers. Reported as emulated
// instructions per second.
//
// For a host-instruction count per emulated instruction, run under callgrind
// and collect inside the execute operation:
//   valgrind --tool=callgrind '--toggle-collect=pdp1_cpu_execute*' bench_pdp1_bench
// then divide the instructions counted by the emulated instructions printed.
#include "bench_cpu.h"

#include <algorithm>

#include "../tests/support/pdp1_checksum.h"
#include "cpu/pdp1/pdp1.h"

namespace {

uint32_t core[4096];
uint32_t core_r(uint32_t offset) { return core[offset & 0xFFF]; }
void core_w(uint32_t offset, uint32_t data) { core[offset & 0xFFF] = data & 0x3FFFF; }
const ReadRange read_map[] = {{0x0000, 0x0FFF, core_r}, {}};
const WriteRange write_map[] = {{0x0000, 0x0FFF, core_w}, {}};

constexpr int PASSES = 20;

MachineDescription machine;
uint16_t done = 0;
vt::Pdp1Emitter program = vt::p1sum::build(&done);
vt::p1sum::ModelResult expected;
bool ready = false;

bool setup() {
    if (!ready) {
        expected = vt::p1sum::model(program, done);
        if (!expected.ok) return false;
        if (!benchcpu::start_machine(machine, {CPU_PDP1, 200000, read_map, write_map, 0x1000})) return false;
        ready = true;
    }
    switch_memory_context(0);
    return true;
}

void BM_pdp1(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        if (!setup()) {
            state.SkipWithError("no machine");
            return;
        }
        const CpuCoreOps* cpu = cpu_type_table[CPU_PDP1];
        for (int pass = 0; pass < PASSES; pass++) {
            if (pass) state.PauseTiming();
            std::copy(program.image().begin(), program.image().end(), core);
            cpu->reset(nullptr);
            state.ResumeTiming();
            // The model's cycle total ends the run on the final jump.
            cpu->execute(int32_t(expected.cycles));
            if (cpu->get_pc() != done) state.SkipWithError("the program did not finish");
        }
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * expected.instructions * PASSES);
    state.counters["emulated_instructions"] = double(expected.instructions * PASSES);
}

}  // namespace

BENCHMARK(BM_pdp1)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK_MAIN();
