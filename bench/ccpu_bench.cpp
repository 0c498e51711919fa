// Cinematronics vector processor core speed: a loop over the accumulator
// instructions (loads, adds, subtracts, compares, the indirect forms), the
// shifts and the multiply step, closed by a compare and jump, on row 43
// through the CPU-type table. Reported as emulated instructions per second.
//
// For a host-instruction count per emulated instruction, run under callgrind
// and collect inside the execute operation:
//   valgrind --tool=callgrind '--toggle-collect=ccpu_cpu_execute*' bench_ccpu_bench
// then divide the instructions counted by the emulated instructions printed.
#include "bench_cpu.h"

#include "../tests/support/ccpu_emitter.h"
#include "cpu/ccpu/ccpu.h"

namespace {

using namespace vt::cc;

const ReadRange read_map[] = {{0x0000, 0x7FFF, MAP_ROM}, {}};
const WriteRange write_map[] = {{0x0000, 0x7FFF, MAP_ROM}, {}};

MachineDescription machine;
bool ready = false;
constexpr int32_t LOOPS = 200000;
constexpr int32_t BODY = 32;    // instructions per pass, the closing jumps included
constexpr int32_t CYCLES = 63;  // cycles per pass

// One pass: 32 instructions. RAM word 0x01 counts the passes down.
vt::CcpuEmitter program() {
    vt::CcpuEmitter e(0);
    e.op(LDP, 0);                                 // 1
    e.load_j(0x010);                              // 2
    e.org(0x010);
    e.op(LDA, 1).op(SUB, 1).op(STA, 1);           // 3: count - 1
    e.op(LDIR, 2);                                // 1: I := word 2 (0x03)
    e.op(LDI, 3).op(ADD, 5).op(ADDR, 3);          // 3
    e.byte(LSR).byte(LSL).byte(ASR).byte(ASRD);   // 4
    e.byte(LSLD).byte(LSL2);                      // 2
    e.byte(MUL).byte(MUL).byte(MUL).byte(MUL);    // 4
    e.byte(ADDI).byte(SUBI).byte(ANDI).byte(LDAI);  // 4
    e.op(ADD, 7).op(SUB, 2).byte(ADDB).byte(0x33);  // 3
    e.byte(0xF6).op(CMPR, 4).byte(NOPJ).op(ADD, 1);  // 4
    e.op(LDA, 1).op(CMPR, 0);                      // 2: count against 0
    e.byte(JEQ2);                                  // 1: leave when equal (to J = 0x010 + ...)
    e.byte(JMP);                                   // 1
    return e;
}

bool setup() {
    static vt::CcpuEmitter e = program();
    if (!ready) {
        if (!benchcpu::start_machine(machine, {CPU_CCPU, 5000000, read_map, write_map, 0x8000})) return false;
        std::memcpy(memory_region_base(0), e.image().data(), 0x8000);
        ready = true;
    }
    switch_memory_context(0);
    ccpu_set_board_options(1, 3, 0);
    cpu_type_table[CPU_CCPU]->reset(nullptr);
    ccpu_ram[1] = 0xFFF;
    ccpu_ram[2] = 0x03;
    ccpu_ram[3] = 0x123;
    ccpu_ram[4] = 0x456;
    return true;
}

void BM_ccpu(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        if (!setup()) {
            state.SkipWithError("no memory");
            return;
        }
        const CpuCoreOps* cpu = cpu_type_table[CPU_CCPU];
        state.ResumeTiming();
        // The program never leaves its loop (the equal compare falls through
        // to the plain jump): a fixed budget of cycles.
        benchcpu::run_cycles(cpu, int64_t(LOOPS) * CYCLES, 100000);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(LOOPS) * BODY);
    state.counters["emulated_instructions"] = double(int64_t(LOOPS) * BODY);
}

}  // namespace

BENCHMARK(BM_ccpu)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_MAIN();
