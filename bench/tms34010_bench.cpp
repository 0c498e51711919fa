// TMS34010 core speed: the self-checking program of the core's tests (ALU
// over an operand table, field moves of every size in every mode, byte
// moves, MMTM/MMFM, jumps, loops, calls and a trap) on row 37 through the
// CPU-type table and the memory system. Reported as emulated instructions
// per second.
//
// For a host-instruction count per emulated instruction, run under callgrind
// and collect inside the execute operation:
//   valgrind --tool=callgrind '--toggle-collect=tms34010_cpu_execute*' bench_tms34010_bench
// then divide the instructions counted by the emulated instructions printed.
#include "bench_cpu.h"

#include "../tests/support/tms34010_model.h"
#include "../tests/support/tms34010_program.h"
#include "cpu/tms34010/tms34010.h"

namespace {

namespace prog = vt::tmsprog;

constexpr uint32_t STOP = prog::RESULT >> 3;  // the program's final store lands here
constexpr uint32_t TOP_PAGE = 0x1FFFFC00;
bool stopped = false;
uint8_t page[0x400];
uint32_t stop_r(uint32_t) { return 0; }
void stop_w(uint32_t, uint32_t) {
    stopped = true;
    tms34010_icount = 0;
}

const ReadRange read_map[] = {{STOP, STOP + 3, stop_r},
                              {0, prog::RAM_BYTES - 1, MAP_RAM},
                              {TOP_PAGE, 0x1FFFFFFF, MAP_BANK1},
                              {}};
const WriteRange write_map[] = {{STOP, STOP + 3, stop_w},
                                {0, prog::RAM_BYTES - 1, MAP_RAM},
                                {TOP_PAGE, 0x1FFFFFFF, MAP_BANK1},
                                {}};

MachineDescription machine;
uint32_t done = 0;
vt::Tms34010Emitter program = prog::build(&done);
std::vector<uint8_t> image(prog::RAM_BYTES);
uint64_t instructions = 0;
bool ready = false;

bool setup() {
    if (!ready) {
        prog::fill(image.data());
        program.copy_to(image.data());
        vt::Tms34010Model model;
        model.ram = image;
        model.page.assign(sizeof page, 0);
        model.top = TOP_PAGE;
        model.pc = prog::ORIGIN;
        while (model.pc != done && model.instructions < 1000000 && model.step()) {}
        instructions = model.instructions;
        if (!benchcpu::start_machine(machine, {CPU_TMS34010, 50000000, read_map, write_map, prog::RAM_BYTES}))
            return false;
        set_memory_bank(1, page);
        ready = true;
    }
    std::memcpy(memory_region_base(0), image.data(), image.size());
    switch_memory_context(0);
    const CpuCoreOps* cpu = cpu_type_table[CPU_TMS34010];
    cpu->reset(nullptr);
    cpu->set_pc(prog::ORIGIN);
    stopped = false;
    return true;
}

void BM_tms34010(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        if (!setup()) {
            state.SkipWithError("no memory");
            return;
        }
        const CpuCoreOps* cpu = cpu_type_table[CPU_TMS34010];
        state.ResumeTiming();
        while (!stopped) cpu->execute(100000);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(instructions));
    state.counters["emulated_instructions"] = double(instructions);
}

}  // namespace

BENCHMARK(BM_tms34010)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK_MAIN();
