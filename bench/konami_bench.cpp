// Konami CPU core speed: the checksum program of the core's tests (100
// passes over its operand table, 18.6 million instructions) run through the
// CPU-type table and the memory system in slices of 100,000 cycles, reported
// as emulated instructions per second.
//
// For a host-instruction count per emulated instruction, run under callgrind
// and collect inside the execute operation:
//   valgrind --tool=callgrind '--toggle-collect=konami_cpu_execute(int)'
//     bench_konami_bench --benchmark_filter=konami/0
// then divide the instructions counted by INSTRUCTIONS. (Name the function
// exactly: a pattern would also match the compiler's split-off parts of it,
// and entering one of those toggles the collection off.)
#include "bench_cpu.h"

#include "cpu/konami/konami.h"

// The emitter and the program, shared with the tests.
#include "../tests/support/konami_checksum.cpp"
#include "../tests/support/konami_emitter.cpp"

namespace {

constexpr int PASSES = 100;
// Instructions and cycles of the whole run (counted once by single-stepping;
// `--calibrate` counts them again).
constexpr uint64_t INSTRUCTIONS = 18554007;
constexpr uint64_t CYCLES = 60492227;

const ReadRange ram_read[] = {{0x0000, 0xFFFF, MAP_RAM}, {}};
const WriteRange ram_write[] = {{0x0000, 0xFFFF, MAP_RAM}, {}};
MachineDescription machine;
vt::KonamiCheckProgram program;
double best_seconds = 1e30;

const CpuCoreOps* setup() {
    static bool ready = false;
    if (!ready) {
        program = vt::build_konami_check_program(PASSES);
        if (!benchcpu::start_machine(machine, {CPU_KONAMI, 3000000, ram_read, ram_write, 0x10000})) return nullptr;
        ready = true;
    }
    vt::load_konami_check_program(program, memory_region_base(0));
    switch_memory_context(0);
    const CpuCoreOps* cpu = cpu_type_table[CPU_KONAMI];
    cpu->reset(nullptr);
    return cpu;
}

void calibrate() {
    const CpuCoreOps* cpu = setup();
    if (!cpu) return;
    uint64_t cycles = 0, instructions = 0;
    while (cpu->get_pc() != program.done) {
        cycles += uint64_t(cpu->execute(1));
        instructions++;
    }
    std::printf("checksum program: %llu instructions, %llu cycles\n", static_cast<unsigned long long>(instructions),
                static_cast<unsigned long long>(cycles));
}

void BM_konami(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        const CpuCoreOps* cpu = setup();
        if (!cpu) {
            state.SkipWithError("no memory");
            return;
        }
        state.ResumeTiming();
        uint64_t cycles = 0;
        benchcpu::keep_best(best_seconds, benchcpu::timed([&] {
            while (cpu->get_pc() != program.done) cycles += uint64_t(cpu->execute(100000));
        }));
        // The last slice ends on the branch to itself, which counts the rest
        // of its budget as used.
        if (cycles < CYCLES || cycles > CYCLES + 100000 + 3) state.SkipWithError("the run took other cycles than calibrated");
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(INSTRUCTIONS));
}

}  // namespace

int main(int argc, char** argv) {
    if (benchcpu::wants_calibrate(argc, argv)) {
        calibrate();
        return 0;
    }
    benchcpu::register_runs("konami", BM_konami);
    benchcpu::run_benchmarks(argc, argv);
    benchcpu::print_best("konami", INSTRUCTIONS, best_seconds);
    return 0;
}
