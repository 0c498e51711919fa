// 6502 family speed: the workload program of m6502_workload.h (fill, copy
// and CRC-16 of a 1 KiB buffer, 200 passes) run whole on the M6502 and the
// M65C02 rows, on the project's core through the CPU-type table and the
// memory system, reported as emulated instructions per second. A run that
// does not end at the program's last jump with the host's CRC fails.
//
// For a host-instruction count per emulated instruction, run under callgrind
// and collect inside the execute operation:
//   valgrind --tool=callgrind '--toggle-collect=m6502_cpu_execute*'
//     bench_m6502_bench --benchmark_filter=m6502/0
// (for the 65C02 run: '--toggle-collect=*m65c02_cpu_execute*' and m65c02/0)
// then divide the instructions counted by the run's instruction count below
// (`--calibrate` counts them again by single-stepping). A Release build
// measured 46.6 host instructions an instruction on the M6502 row and 47.5 on
// the M65C02 row.
#include "bench_cpu.h"
#include "cpu/m6502/m6502.h"
#include "m6502_workload.h"

namespace {

struct Run {
    const char* name;
    uint32_t cpu_type;
    // Instructions from START up to and including the first pass through the
    // final jump, counted once by single-stepping.
    uint64_t instructions;
    double best_seconds = 1e30;
    bool failed = false;
};

Run runs[] = {
    {"m6502", CPU_M6502, 18654912},
    {"m65c02", CPU_M65C02, 18654912},
};

const m6502bench::Workload workload = m6502bench::build_workload();
const uint16_t expected_crc = m6502bench::expected_crc();

const ReadRange read_map[] = {{0x0000, 0xFFFF, MAP_RAM}, {}};
const WriteRange write_map[] = {{0x0000, 0xFFFF, MAP_RAM}, {}};
MachineDescription machine;

const CpuCoreOps* setup(const Run& run) {
    static bool ready = false;
    if (!ready) {
        if (!benchcpu::start_machine(machine, {CPU_M6502, 1000000, read_map, write_map, 0x10000})) return nullptr;
        ready = true;
    }
    uint8_t* ram = memory_region_base(0);
    std::memset(ram, 0, 0x10000);
    std::memcpy(ram + m6502bench::START, workload.image.data(), workload.image.size());
    switch_memory_context(0);
    const CpuCoreOps* cpu = cpu_type_table[run.cpu_type];
    cpu->reset(nullptr);
    cpu->set_pc(m6502bench::START);
    return cpu;
}

bool finished(const CpuCoreOps* cpu) { return cpu->get_pc() == workload.done; }
bool result_ok() {
    const uint8_t* ram = memory_region_base(0);
    return (ram[m6502bench::CRC_LO] | (ram[m6502bench::CRC_HI] << 8)) == expected_crc;
}

void BM_run(benchmark::State& state, Run* run) {
    for (auto _ : state) {
        state.PauseTiming();
        const CpuCoreOps* cpu = setup(*run);
        state.ResumeTiming();
        double s = benchcpu::timed([&] {
            do cpu->execute(100000);
            while (!finished(cpu));
        });
        if (!result_ok()) run->failed = true;
        benchcpu::keep_best(run->best_seconds, s);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(run->instructions));
}

// Counts the instructions of each run by single-stepping.
void calibrate() {
    for (Run& run : runs) {
        const CpuCoreOps* cpu = setup(run);
        uint64_t n = 0;
        do {
            cpu->execute(1);
            n++;
        } while (!finished(cpu));
        std::printf("%s: instructions up to the final jump at %04X: %llu (CRC %s)\n", run.name,
                    unsigned(cpu->get_pc()), static_cast<unsigned long long>(n), result_ok() ? "right" : "WRONG");
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (benchcpu::wants_calibrate(argc, argv)) {
        calibrate();
        return 0;
    }
    for (Run& run : runs) benchcpu::register_runs(run.name, BM_run, &run);
    benchcpu::run_benchmarks(argc, argv);
    bool failed = false;
    for (const Run& run : runs) {
        if (run.failed) std::printf("%s: the run did not end with the expected CRC\n", run.name), failed = true;
        benchcpu::print_best(run.name, run.instructions, run.best_seconds);
    }
    return failed ? 1 : 0;
}
