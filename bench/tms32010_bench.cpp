// TMS320C10 core speed: the checksum program of the core's tests (shifted
// adds and subtracts, half-word forms, SUBC division, the multiplier,
// saturation, indirect addressing, BANZ loops, calls and table transfers) on
// row 42 through the CPU-type table and the memory system. Reported as
// emulated instructions per second.
//
// For a host-instruction count per emulated instruction, run under callgrind
// and collect inside the execute operation:
//   valgrind --tool=callgrind '--toggle-collect=tms32010_cpu_execute*' bench_tms32010_bench
// then divide the instructions counted by the emulated instructions printed.
#include "bench_cpu.h"

#include "../tests/support/tms32010_checksum.h"
#include "cpu/tms32010/tms32010.h"

namespace {

const ReadRange read_map[] = {{0x0000, 0x1FFF, MAP_RAM}, {0x8000, 0x81FF, MAP_RAM}, {}};
const WriteRange write_map[] = {{0x0000, 0x1FFF, MAP_RAM}, {0x8000, 0x81FF, MAP_RAM}, {}};

MachineDescription machine;
uint16_t done = 0;
vt::Tms32010Emitter program = vt::c10sum::build(&done);
vt::c10sum::ModelResult expected;
bool ready = false;

bool setup() {
    if (!ready) {
        expected = vt::c10sum::model(program, done);
        if (!benchcpu::start_machine(machine, {CPU_TMS320C10, 3500000, read_map, write_map, 0x10000})) return false;
        ready = true;
    }
    uint8_t* ram = memory_region_base(0);
    std::memset(ram, 0, 0x10000);
    std::memcpy(ram, program.image().data(), 0x2000);
    const std::vector<uint16_t> d = vt::c10sum::initial_data();
    for (size_t i = 0; i < d.size(); i++) {
        ram[0x8000 + 2 * i] = uint8_t(d[i] >> 8);
        ram[0x8001 + 2 * i] = uint8_t(d[i]);
    }
    switch_memory_context(0);
    cpu_type_table[CPU_TMS320C10]->reset(nullptr);
    return true;
}

void BM_tms32010(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        if (!setup()) {
            state.SkipWithError("no memory");
            return;
        }
        const CpuCoreOps* cpu = cpu_type_table[CPU_TMS320C10];
        state.ResumeTiming();
        // The model's cycle total ends the run on the final branch.
        cpu->execute(int32_t(expected.cycles));
        if (cpu->get_pc() != done) state.SkipWithError("the program did not finish");
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * expected.instructions);
    state.counters["emulated_instructions"] = double(expected.instructions);
}

}  // namespace

BENCHMARK(BM_tms32010)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK_MAIN();
