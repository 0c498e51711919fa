// M65CE02 speed: the public NMOS functional test run whole on row 7 (from
// 0x0400 to its success trap at 0x3469) through the CPU-type table and the
// memory system's 16-bit dispatch, reported as emulated instructions per
// second; once in slices of 100,000 cycles and once in slices of 10 cycles,
// for the cost of an execute call.
//
// For a host-instruction count per emulated instruction, run under callgrind
// and collect inside the execute operation:
//   valgrind --tool=callgrind '--toggle-collect=m65ce02_cpu_execute*'
//     bench_m65ce02_bench --benchmark_filter=m65ce02/0
// then divide the instructions counted by the run's instruction count below
// (`--calibrate` counts them again by single-stepping).
#include "bench_cpu.h"
#include "cpu/m6502/m65ce02.h"

namespace {

constexpr uint16_t START = 0x0400, SUCCESS = 0x3469;
// Instructions from 0x0400 up to and including the first JMP of the success
// trap (the M6502 bench's count: the same program and instructions).
constexpr uint64_t INSTRUCTIONS = 30646177;

std::vector<uint8_t> image;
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
    std::memcpy(ram, image.data(), image.size());
    switch_memory_context(0);
    const CpuCoreOps* cpu = cpu_type_table[CPU_M65CE02];
    cpu->reset(nullptr);
    cpu->set_pc(START);
    return cpu;
}

bool trapped(const CpuCoreOps* cpu) { return cpu->get_reg(REG_PREVIOUSPC) == (cpu->get_pc() & 0xFFFF); }

double best_short_seconds = 1e30;

// `slice`: the cycles of each execute call.
void BM_run(benchmark::State& state, int* slice) {
    if (!benchcpu::load_testdata("m6502/6502_functional_test.bin", image, 0x10001) || image.size() != 0x10000) {
        state.SkipWithError("the test image was not found");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        const CpuCoreOps* cpu = setup();
        state.ResumeTiming();
        double s = benchcpu::timed([&] {
            do cpu->execute(*slice);
            while (!trapped(cpu));
        });
        if ((cpu->get_pc() & 0xFFFF) != SUCCESS) failed = true;
        benchcpu::keep_best(*slice == 10 ? best_short_seconds : best_seconds, s);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(INSTRUCTIONS));
}

void calibrate() {
    if (!benchcpu::load_testdata("m6502/6502_functional_test.bin", image, 0x10001)) return;
    const CpuCoreOps* cpu = setup();
    uint64_t n = 0;
    do {
        cpu->execute(1);
        n++;
    } while (!trapped(cpu));
    std::printf("m65ce02: instructions up to the trap at %04X: %llu\n", unsigned(cpu->get_pc() & 0xFFFF),
                static_cast<unsigned long long>(n));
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
    if (failed) std::printf("m65ce02: the run did not end at the success trap\n");
    benchcpu::print_best("m65ce02", INSTRUCTIONS, best_seconds);
    benchcpu::print_best("m65ce02_slice10", INSTRUCTIONS, best_short_seconds);
    return failed ? 1 : 0;
}
