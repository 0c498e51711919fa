// ADSP-2100 core speed: the checksum program of the core's tests (every ALU,
// multiplier and shifter code over a table of operand pairs, saturation, the
// division steps, both register banks, DAG transfers with circular buffers,
// DO loops on CNTR, calls, a PC-stack overflow and an IDLE ended by IRQ1)
// on row 45 through the
// CPU-type table and the memory system. Reported as emulated instructions
// per second (one cycle each).
//
// For a host-instruction count per emulated instruction, run under callgrind
// and collect inside the execute operation:
//   valgrind --tool=callgrind '--toggle-collect=adsp2100_cpu_execute*' bench_adsp2100_bench
// then divide the instructions counted by the emulated instructions printed.
#include "bench_cpu.h"

#include "../tests/support/adsp2100_checksum.h"
#include "cpu/adsp2100/adsp2100.h"

namespace {

const ReadRange read_map[] = {{0x0000, 0x7FFF, MAP_RAM}, {}};
const WriteRange write_map[] = {{0x0000, 0x7FFF, MAP_RAM}, {}};

constexpr int PASSES = 20;

MachineDescription machine;
vt::adspsum::Program program = vt::adspsum::build();
vt::adspsum::ModelResult expected;
bool ready = false;

bool setup() {
    if (!ready) {
        expected = vt::adspsum::model(program);
        if (!expected.ok) return false;
        if (!benchcpu::start_machine(machine, {CPU_ADSP2100, 8000000, read_map, write_map, ADSP2100_REGION_BYTES}))
            return false;
        ready = true;
    }
    switch_memory_context(0);
    return true;
}

void load() {
    uint8_t* ram = memory_region_base(0);
    const std::vector<uint16_t> d = vt::adspsum::initial_data();
    for (size_t i = 0; i < d.size(); i++) {
        ram[2 * i] = uint8_t(d[i]);
        ram[2 * i + 1] = uint8_t(d[i] >> 8);
    }
    for (size_t a = 0; a < 0x4000; a++) {
        const uint32_t w = program.e.image()[a];
        uint8_t* p = ram + 0x10000 + 4 * a;
        p[0] = uint8_t(w);
        p[1] = uint8_t(w >> 8);
        p[2] = uint8_t(w >> 16);
        p[3] = 0;
    }
}

void BM_adsp2100(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        if (!setup()) {
            state.SkipWithError("no machine");
            return;
        }
        const CpuCoreOps* cpu = cpu_type_table[CPU_ADSP2100];
        for (int pass = 0; pass < PASSES; pass++) {
            if (pass) state.PauseTiming();
            load();
            cpu->reset(nullptr);
            state.ResumeTiming();
            // The run up to the IDLE; IRQ1 ends it; the rest of the run.
            cpu->execute(int32_t(expected.to_idle));
            cpu->set_irq_line(1, 1);
            cpu->set_irq_line(1, 0);
            cpu->execute(int32_t(expected.instructions - expected.to_idle));
            if (cpu->get_pc() != program.done) state.SkipWithError("the program did not finish");
        }
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * expected.instructions * PASSES);
    state.counters["emulated_instructions"] = double(expected.instructions * PASSES);
}

}  // namespace

BENCHMARK(BM_adsp2100)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK_MAIN();
