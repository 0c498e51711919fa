// M6509 speed: the public NMOS functional test run whole on row 8 (from
// 0x0400 to its success trap at 0x3469) in bank 3, PB = IB = 3, through the
// CPU-type table and the memory system's 20-bit dispatch, reported as
// emulated instructions per second.
//
// For a host-instruction count per emulated instruction, run under callgrind
// and collect inside the execute operation:
//   valgrind --tool=callgrind '--toggle-collect=m6509_cpu_execute*'
//     bench_m6509_bench --benchmark_filter=m6509/0
// then divide the instructions counted by the run's instruction count below
// (`--calibrate` counts them again by single-stepping).
#include "bench_cpu.h"
#include "cpu/m6502/m6509.h"

namespace {

constexpr uint16_t START = 0x0400, SUCCESS = 0x3469;
constexpr uint32_t BANK = 3;
// Instructions from 0x0400 up to and including the first JMP of the success
// trap (the M6502 bench's count: the same program and instructions).
constexpr uint64_t INSTRUCTIONS = 30646177;

std::vector<uint8_t> image;
double best_seconds = 1e30;
bool failed = false;

const ReadRange read_map[] = {{0x00000, 0xFFFFF, MAP_RAM}, {}};
const WriteRange write_map[] = {{0x00000, 0xFFFFF, MAP_RAM}, {}};
MachineDescription machine;

const CpuCoreOps* setup() {
    static bool ready = false;
    if (!ready) {
        if (!benchcpu::start_machine(machine, {CPU_M6509, 1000000, read_map, write_map, 0x100000})) return nullptr;
        ready = true;
    }
    uint8_t* ram = memory_region_base(0);
    std::memcpy(ram + BANK * 0x10000, image.data(), image.size());
    switch_memory_context(0);
    const CpuCoreOps* cpu = cpu_type_table[CPU_M6509];
    cpu->reset(nullptr);
    m6509_pc_bank_w(0, BANK);
    m6509_ind_bank_w(0, BANK);
    cpu->set_pc(START);
    return cpu;
}

bool trapped(const CpuCoreOps* cpu) { return cpu->get_reg(REG_PREVIOUSPC) == (cpu->get_pc() & 0xFFFF); }

void BM_run(benchmark::State& state, int*) {
    if (!benchcpu::load_testdata("m6502/6502_functional_test.bin", image, 0x10001) || image.size() != 0x10000) {
        state.SkipWithError("the test image was not found");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        const CpuCoreOps* cpu = setup();
        state.ResumeTiming();
        double s = benchcpu::timed([&] {
            do cpu->execute(100000);
            while (!trapped(cpu));
        });
        if ((cpu->get_pc() & 0xFFFF) != SUCCESS) failed = true;
        benchcpu::keep_best(best_seconds, s);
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
    std::printf("m6509: instructions up to the trap at %04X: %llu\n", unsigned(cpu->get_pc() & 0xFFFF),
                static_cast<unsigned long long>(n));
}

}  // namespace

int main(int argc, char** argv) {
    if (benchcpu::wants_calibrate(argc, argv)) {
        calibrate();
        return 0;
    }
    static int unused = 0;
    benchcpu::register_runs("m6509", BM_run, &unused);
    benchcpu::run_benchmarks(argc, argv);
    if (failed) std::printf("m6509: the run did not end at the success trap\n");
    benchcpu::print_best("m6509", INSTRUCTIONS, best_seconds);
    return failed ? 1 : 0;
}
