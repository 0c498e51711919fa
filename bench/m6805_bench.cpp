// M6805 family core speed: the M68705 checksum program of the core's tests
// (every operand pair through the arithmetic, logic, shifts, rotates, bit
// operations, branches, JSR/RTS and SWI/RTI) run through the CPU-type table
// and the memory system in slices of 100,000 cycles, on 2 KB with the port
// window at 0x00-0x0F mapped to handlers as a board maps it. Reported as
// emulated instructions per second.
//
// For a host-instruction count per emulated instruction, run under callgrind
// and collect inside the execute operation:
//   valgrind --tool=callgrind '--toggle-collect=m6805_cpu_execute(int)'
//     bench_m6805_bench --benchmark_filter=m68705
// then divide the instructions counted by 5 (the fixed iterations) times
// emulated_instructions. (Name the function exactly: a pattern would also
// match the compiler's split-off parts of it.)
#include "bench_cpu.h"

#include "../tests/cpu/m6805/m6805_model.h"
#include "../tests/support/m6805_checksum.h"
#include "cpu/m6805/m6805.h"

namespace {

using L = vt::M6805ChecksumLayout;

bool stopped = false;
uint8_t ports[16];
uint32_t port_r(uint32_t offset) { return ports[offset & 15]; }
void port_w(uint32_t offset, uint32_t data) {
    ports[offset & 15] = uint8_t(data);
    if (offset == L::STOP) {
        stopped = true;
        m6805_cycles_left = 0;
    }
}

const ReadRange read_map[] = {{0x000, 0x00F, port_r}, {0x010, 0x07F, MAP_RAM}, {0x080, 0x7FF, MAP_ROM}, {}};
const WriteRange write_map[] = {{0x000, 0x00F, port_w}, {0x010, 0x07F, MAP_RAM}, {0x080, 0x7FF, MAP_ROM}, {}};

MachineDescription machine;
vt::M6805Emitter program(L::ORIGIN, 0x800);
uint64_t instructions = 0;
bool ready = false;

bool setup() {
    if (!ready) {
        vt::build_m6805_checksum(program);
        // The number of instructions the program runs, counted by the model.
        m6805model::Model model;
        program.copy_to(model.mem.data());
        model.stop = L::STOP;
        model.run(100000000);
        instructions = model.instructions;
        if (!benchcpu::start_machine(machine, {CPU_M68705, 4000000, read_map, write_map, 0x800})) return false;
        ready = true;
    }
    uint8_t* mem = memory_region_base(0);
    std::memset(mem, 0, 0x800);
    program.copy_to(mem);
    switch_memory_context(0);
    const CpuCoreOps* cpu = cpu_type_table[CPU_M68705];
    cpu->reset(nullptr);
    opcode_base_update_a16(cpu->get_pc());
    stopped = false;
    return true;
}

void BM_m68705(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        if (!setup()) {
            state.SkipWithError("no memory");
            return;
        }
        const CpuCoreOps* cpu = cpu_type_table[CPU_M68705];
        state.ResumeTiming();
        while (!stopped) cpu->execute(100000);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(instructions));
    state.counters["emulated_instructions"] = double(instructions);
}

}  // namespace

BENCHMARK(BM_m68705)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_MAIN();
