// 6502 family speed: the public NMOS functional test run whole on the M6502
// row (from 0x0400 to its success trap at 0x3469) and the 65C02 test on the
// M65C02 row (to 0x24F1), on the project's core through the CPU-type table
// and the memory system, reported as emulated instructions per second.
//
// For a host-instruction count per emulated instruction, run under callgrind
// and collect inside the execute operation:
//   valgrind --tool=callgrind '--toggle-collect=m6502_cpu_execute*'
//     bench_m6502_bench --benchmark_filter=m6502/0
// (for the 65C02 run: '--toggle-collect=*m65c02_cpu_execute*' and m65c02/0)
// then divide the instructions counted by the run's instruction count below
// (`--calibrate` counts them again by single-stepping).
#include "bench_cpu.h"
#include "cpu/m6502/m6502.h"

namespace {

struct Run {
    const char* name;
    uint32_t cpu_type;
    const char* file;
    uint16_t success;
    // Instructions from 0x0400 up to and including the first JMP of the
    // success trap, counted once by single-stepping.
    uint64_t instructions;
    std::vector<uint8_t> image;
    double best_seconds = 1e30;
    bool failed = false;
};

constexpr uint16_t START = 0x0400;

Run runs[] = {
    {"m6502", CPU_M6502, "6502_functional_test.bin", 0x3469, 30646177, {}},
    {"m65c02", CPU_M65C02, "65C02_extended_opcodes_test.bin", 0x24F1, 21986986, {}},
};

bool load_image(Run& run) {
    if (!run.image.empty()) return true;
    std::string path = std::string(VORN_TESTDATA_DIR) + "/m6502/" + run.file;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    run.image.resize(0x10000);
    size_t n = std::fread(run.image.data(), 1, run.image.size(), f);
    std::fclose(f);
    if (n != run.image.size()) run.image.clear();
    return !run.image.empty();
}

const ReadRange read_map[] = {{0x0000, 0xFFFF, MAP_RAM}, {}};
const WriteRange write_map[] = {{0x0000, 0xFFFF, MAP_RAM}, {}};
MachineDescription machine;

const CpuCoreOps* setup(const Run& run) {
    static bool ready = false;
    if (!ready) {
        if (!benchcpu::start_machine(machine, {CPU_M6502, 1000000, read_map, write_map, 0x10000})) return nullptr;
        ready = true;
    }
    std::memcpy(memory_region_base(0), run.image.data(), run.image.size());
    switch_memory_context(0);
    const CpuCoreOps* cpu = cpu_type_table[run.cpu_type];
    cpu->reset(nullptr);
    cpu->set_pc(START);
    return cpu;
}

void BM_run(benchmark::State& state, Run* run) {
    if (!load_image(*run)) {
        state.SkipWithError("the test image was not found");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        const CpuCoreOps* cpu = setup(*run);
        state.ResumeTiming();
        double s = benchcpu::timed([&] {
            do cpu->execute(100000);
            while (cpu->get_reg(REG_PREVIOUSPC) != cpu->get_pc());
        });
        if (cpu->get_pc() != run->success) run->failed = true;
        benchcpu::keep_best(run->best_seconds, s);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(run->instructions));
}

// Counts the instructions of each run by single-stepping.
void calibrate() {
    for (Run& run : runs) {
        if (!load_image(run)) continue;
        const CpuCoreOps* cpu = setup(run);
        uint64_t n = 0;
        do {
            cpu->execute(1);
            n++;
        } while (cpu->get_reg(REG_PREVIOUSPC) != cpu->get_pc());
        std::printf("%s: instructions up to the trap at %04X: %llu\n", run.name, unsigned(cpu->get_pc()),
                    static_cast<unsigned long long>(n));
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
        if (run.failed) std::printf("%s: the run did not end at the success trap\n", run.name), failed = true;
        benchcpu::print_best(run.name, run.instructions, run.best_seconds);
    }
    return failed ? 1 : 0;
}
