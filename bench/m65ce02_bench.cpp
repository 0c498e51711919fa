// M65CE02 speed: the workload program of m6502_workload.h (fill, copy and
// CRC-16 of a 1 KiB buffer, 200 passes; 6502 code runs unchanged) run whole
// on row 7 through the CPU-type table and the memory system's 16-bit
// dispatch, reported as emulated instructions per second; once in slices of
// 100,000 cycles and once in slices of 10 cycles, for the cost of an execute
// call. A run that does not end at the program's last jump with the host's
// CRC fails.
//
// For a host-instruction count per emulated instruction, run under callgrind
// and collect inside the execute operation:
//   valgrind --tool=callgrind '--toggle-collect=m65ce02_cpu_execute*'
//     bench_m65ce02_bench --benchmark_filter=m65ce02/0
// then divide the instructions counted by the run's instruction count below
// (`--calibrate` counts them again by single-stepping). A Release build
// measured 48.0 host instructions an instruction in the long slices and 60.3
// in the 10-cycle ones.
#include "bench_cpu.h"
#include "cpu/m6502/m65ce02.h"
#include "m6502_workload.h"

namespace {

// Instructions from START up to and including the first pass through the
// final jump (the M6502 bench's count: the same program).
constexpr uint64_t INSTRUCTIONS = 18654912;

const m6502bench::Workload workload = m6502bench::build_workload();
const uint16_t expected_crc = m6502bench::expected_crc();
double best_seconds = 1e30;
bool failed = false;

const ReadRange read_map[] = {{0x0000, 0xFFFF, MAP_RAM}, {}};
const WriteRange write_map[] = {{0x0000, 0xFFFF, MAP_RAM}, {}};
MachineDescription machine;

const CpuCoreOps* setup() {
    static bool ready = false;
    if (!ready) {
        if (!benchcpu::start_machine(machine, {CPU_M65CE02, 1000000, read_map, write_map, 0x10000})) return nullptr;
        ready = true;
    }
    uint8_t* ram = memory_region_base(0);
    std::memset(ram, 0, 0x10000);
    std::memcpy(ram + m6502bench::START, workload.image.data(), workload.image.size());
    switch_memory_context(0);
    const CpuCoreOps* cpu = cpu_type_table[CPU_M65CE02];
    cpu->reset(nullptr);
    cpu->set_pc(m6502bench::START);
    return cpu;
}

bool finished(const CpuCoreOps* cpu) { return (cpu->get_pc() & 0xFFFF) == workload.done; }
bool result_ok() {
    const uint8_t* ram = memory_region_base(0);
    return (ram[m6502bench::CRC_LO] | (ram[m6502bench::CRC_HI] << 8)) == expected_crc;
}

double best_short_seconds = 1e30;

// `slice`: the cycles of each execute call.
void BM_run(benchmark::State& state, int* slice) {
    for (auto _ : state) {
        state.PauseTiming();
        const CpuCoreOps* cpu = setup();
        state.ResumeTiming();
        double s = benchcpu::timed([&] {
            do cpu->execute(*slice);
            while (!finished(cpu));
        });
        if (!result_ok()) failed = true;
        benchcpu::keep_best(*slice == 10 ? best_short_seconds : best_seconds, s);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(INSTRUCTIONS));
}

void calibrate() {
    const CpuCoreOps* cpu = setup();
    uint64_t n = 0;
    do {
        cpu->execute(1);
        n++;
    } while (!finished(cpu));
    std::printf("m65ce02: instructions up to the final jump at %04X: %llu (CRC %s)\n",
                unsigned(cpu->get_pc() & 0xFFFF), static_cast<unsigned long long>(n),
                result_ok() ? "right" : "WRONG");
}

}  // namespace

int main(int argc, char** argv) {
    if (benchcpu::wants_calibrate(argc, argv)) {
        calibrate();
        return 0;
    }
    static int long_slice = 100000, short_slice = 10;
    benchcpu::register_runs("m65ce02", BM_run, &long_slice);
    benchcpu::register_runs("m65ce02_slice10", BM_run, &short_slice);
    benchcpu::run_benchmarks(argc, argv);
    if (failed) std::printf("m65ce02: the run did not end with the expected CRC\n");
    benchcpu::print_best("m65ce02", INSTRUCTIONS, best_seconds);
    benchcpu::print_best("m65ce02_slice10", INSTRUCTIONS, best_short_seconds);
    return failed ? 1 : 0;
}
