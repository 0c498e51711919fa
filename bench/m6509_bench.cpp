// M6509 speed: the workload program of m6502_workload.h (fill, copy and
// CRC-16 of a 1 KiB buffer, 200 passes) run whole on row 8 with the program
// and zero page in bank 3 (PB) and the buffers in bank 5 (IB), through the
// CPU-type table and the memory system's 20-bit dispatch, reported as
// emulated instructions per second. A run that does not end at the program's
// last jump with the host's CRC fails.
//
// For a host-instruction count per emulated instruction, run under callgrind
// and collect inside the execute operation:
//   valgrind --tool=callgrind '--toggle-collect=m6509_cpu_execute*'
//     bench_m6509_bench --benchmark_filter=m6509/0
// then divide the instructions counted by the run's instruction count below
// (`--calibrate` counts them again by single-stepping). A Release build
// measured 46.6 host instructions an instruction.
#include "bench_cpu.h"
#include "cpu/m6502/m6509.h"
#include "m6502_workload.h"

namespace {

constexpr uint32_t PROGRAM_BANK = 3, DATA_BANK = 5;
// Instructions from START up to and including the first pass through the
// final jump (the M6502 bench's count: the same program).
constexpr uint64_t INSTRUCTIONS = 18654912;

const m6502bench::Workload workload = m6502bench::build_workload();
const uint16_t expected_crc = m6502bench::expected_crc();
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
    std::memset(ram, 0, 0x100000);
    std::memcpy(ram + PROGRAM_BANK * 0x10000 + m6502bench::START, workload.image.data(), workload.image.size());
    switch_memory_context(0);
    const CpuCoreOps* cpu = cpu_type_table[CPU_M6509];
    cpu->reset(nullptr);
    m6509_pc_bank_w(0, PROGRAM_BANK);
    m6509_ind_bank_w(0, DATA_BANK);
    cpu->set_pc(m6502bench::START);
    return cpu;
}

bool finished(const CpuCoreOps* cpu) { return (cpu->get_pc() & 0xFFFF) == workload.done; }
bool result_ok() {
    const uint8_t* zp = memory_region_base(0) + PROGRAM_BANK * 0x10000;
    const uint8_t* copy = memory_region_base(0) + DATA_BANK * 0x10000 + m6502bench::COPY;
    return (zp[m6502bench::CRC_LO] | (zp[m6502bench::CRC_HI] << 8)) == expected_crc && copy[0] != 0;
}

void BM_run(benchmark::State& state, int*) {
    for (auto _ : state) {
        state.PauseTiming();
        const CpuCoreOps* cpu = setup();
        state.ResumeTiming();
        double s = benchcpu::timed([&] {
            do cpu->execute(100000);
            while (!finished(cpu));
        });
        if (!result_ok()) failed = true;
        benchcpu::keep_best(best_seconds, s);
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
    std::printf("m6509: instructions up to the final jump at %04X: %llu (CRC %s)\n",
                unsigned(cpu->get_pc() & 0xFFFF), static_cast<unsigned long long>(n),
                result_ok() ? "right" : "WRONG");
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
    if (failed) std::printf("m6509: the run did not end with the expected CRC\n");
    benchcpu::print_best("m6509", INSTRUCTIONS, best_seconds);
    return failed ? 1 : 0;
}
