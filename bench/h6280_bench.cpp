// HuC6280 speed: the checksum program of the core's tests (binary and
// decimal arithmetic, logic, shifts, bit tests, T mode, TAM/TMA, block
// transfers) run whole on row 11 through the CPU-type table and the memory
// system, reported as emulated instructions per second.
//
// For a host-instruction count per emulated instruction, run under callgrind
// and collect inside the execute operation:
//   valgrind --tool=callgrind '--toggle-collect=h6280_cpu_execute(int)'
//     bench_h6280_bench --benchmark_filter=h6280/0
// then divide the instructions counted by the run's instruction count,
// which the program's builder gives (printed by `--calibrate`).
#include "../tests/support/h6280_checksum.cpp"
#include "../tests/support/m6502_emitter.cpp"
#include "bench_cpu.h"
#include "cpu/h6280/h6280.h"

namespace {

constexpr int PASSES = 200;

const ReadRange read_map[] = {{0x000000, 0x1FFFFF, MAP_RAM}, {}};
const WriteRange write_map[] = {{0x000000, 0x1FFFFF, MAP_RAM}, {}};
MachineDescription machine;
vt::H6280ChecksumProgram program;
double best_seconds = 1e30;
bool failed = false;

const CpuCoreOps* setup() {
    static bool ready = false;
    if (!ready) {
        program = vt::build_h6280_checksum_program(PASSES);
        if (!benchcpu::start_machine(machine, {CPU_H6280, 7159066, read_map, write_map, 0x200000})) return nullptr;
        ready = true;
    }
    vt::load_h6280_checksum_program(program, memory_region_base(0));
    switch_memory_context(0);
    const CpuCoreOps* cpu = cpu_type_table[CPU_H6280];
    cpu->reset(nullptr);
    return cpu;
}

void BM_run(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        const CpuCoreOps* cpu = setup();
        state.ResumeTiming();
        if (!cpu) {
            state.SkipWithError("the machine could not be set up");
            return;
        }
        double s = benchcpu::timed([&] {
            do cpu->execute(100000);
            while (cpu->get_reg(REG_PREVIOUSPC) != program.done);
        });
        if (cpu->get_pc() != program.done) failed = true;
        benchcpu::keep_best(best_seconds, s);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(program.instructions));
}

}  // namespace

int main(int argc, char** argv) {
    if (benchcpu::wants_calibrate(argc, argv)) {
        const CpuCoreOps* cpu = setup();
        if (!cpu) return 1;
        uint64_t n = 0;
        while (cpu->get_pc() != program.done) cpu->execute(1), n++;
        std::printf("h6280: %llu instructions stepped, %llu from the program's builder\n",
                    static_cast<unsigned long long>(n), static_cast<unsigned long long>(program.instructions));
        return 0;
    }
    benchcpu::register_runs("h6280", BM_run);
    benchcpu::run_benchmarks(argc, argv);
    if (failed) std::printf("h6280: the run did not end at the program's end\n");
    benchcpu::print_best("h6280", program.instructions, best_seconds);
    return failed ? 1 : 0;
}
