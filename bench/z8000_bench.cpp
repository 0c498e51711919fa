// Z8002 core speed: the checksum program of the core's tests (every operation
// family on register, memory and stack operands over a table of operand
// pairs, with FCW reads) on row 41 through the CPU-type table and the memory
// system. Reported as emulated instructions per second.
//
// For a host-instruction count per emulated instruction, run under callgrind
// and collect inside the execute operation:
//   valgrind --tool=callgrind '--toggle-collect=z8000_cpu_execute*' bench_z8000_bench
// then divide the instructions counted by the emulated instructions printed.
#include "bench_cpu.h"

#include "../tests/support/z8000_checksum.h"
#include "cpu/z8000/z8000.h"

namespace {

namespace cs = vt::z8ksum;

bool stopped = false;
uint32_t stop_r(uint32_t) { return 0; }
void stop_w(uint32_t, uint32_t) {
    stopped = true;
    z8000_icount = 0;
}

// The program's final store of the checksum lands on the stop handler.
const ReadRange read_map[] = {{cs::RESULT, cs::RESULT + 1, stop_r}, {0x0000, 0xFFFF, MAP_RAM}, {}};
const WriteRange write_map[] = {{cs::RESULT, cs::RESULT + 1, stop_w}, {0x0000, 0xFFFF, MAP_RAM}, {}};

MachineDescription machine;
vt::Z8000Emitter program = cs::build(nullptr);
uint64_t instructions = 0;
bool ready = false;

// The word bus keeps each big-endian word as a host word.
void poke8(uint8_t* ram, uint16_t a, uint8_t v) { ram[a ^ 1] = v; }

bool setup() {
    if (!ready) {
        if (!benchcpu::start_machine(machine, {CPU_Z8000, 3125000, read_map, write_map, 0x10000})) return false;
        ready = true;
    }
    uint8_t* ram = memory_region_base(0);
    std::memset(ram, 0, 0x10000);
    uint16_t a = program.origin();
    for (uint8_t b : program.bytes()) poke8(ram, a++, b);
    for (int i = 0; i < cs::COUNT; i++)
        for (int j = 0; j < 2; j++) {
            uint16_t at = uint16_t(cs::TABLE + 4 * i + 2 * j);
            poke8(ram, at, uint8_t(cs::operands[i][j] >> 8));
            poke8(ram, uint16_t(at + 1), uint8_t(cs::operands[i][j]));
        }
    poke8(ram, 2, 0x40);  // reset FCW 0x4000, PC at the origin
    poke8(ram, 4, uint8_t(cs::ORIGIN >> 8));
    poke8(ram, 5, uint8_t(cs::ORIGIN));
    switch_memory_context(0);
    cpu_type_table[CPU_Z8000]->reset(nullptr);
    stopped = false;
    return true;
}

void BM_z8000(benchmark::State& state) {
    const CpuCoreOps* cpu = cpu_type_table[CPU_Z8000];
    if (!instructions) {  // counted once, one instruction a slice
        if (!setup()) {
            state.SkipWithError("no memory");
            return;
        }
        while (!stopped) cpu->execute(1), instructions++;
    }
    for (auto _ : state) {
        state.PauseTiming();
        setup();
        state.ResumeTiming();
        while (!stopped) cpu->execute(100000);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(instructions));
    state.counters["emulated_instructions"] = double(instructions);
}

}  // namespace

BENCHMARK(BM_z8000)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_MAIN();
