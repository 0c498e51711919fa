// The cost of switching between two Konami CPUs: each on 64 KiB of RAM of its
// own runs the core's checksum program (100 passes, 18,554,007 instructions
// and 60,492,227 cycles each) side by side with the other in slices of 10
// cycles through the run loop's slice (cpu_run_slice: switch in, registers
// loaded, opcode base, execute, registers stored, switch out). Reported as
// emulated instructions per second (of both CPUs together).
//
// For host instructions per emulated instruction, run under callgrind
// collecting inside the slices:
//   valgrind --tool=callgrind '--toggle-collect=run_konamis_side_by_side(long)'
//     bench_konamiswap_bench --benchmark_filter=konami/0
// and divide by the instructions above (both CPUs); compare with the core's
// long-slice figure (bench_konami_bench).
#include "bench_cpu.h"

#include <cstring>

#include "core/cpuexec.h"
#include "cpu/konami/konami.h"

#include "../tests/support/konami_checksum.cpp"
#include "../tests/support/konami_emitter.cpp"

namespace {

constexpr int32_t SLICE = 10;
constexpr int PASSES = 100;
constexpr uint64_t INSTRUCTIONS = 2 * 18554007ull;
// Cycles of the whole checksum run up to its closing branch to itself.
constexpr int64_t CYCLES = 60492227;

const ReadRange ram_read[] = {{0x0000, 0xFFFF, MAP_RAM}, {}};
const WriteRange ram_write[] = {{0x0000, 0xFFFF, MAP_RAM}, {}};

MachineDescription machine;
vt::KonamiCheckProgram program;
uint8_t contexts[2][1024];
bool machine_ready = false;
double best_seconds = 1e30;

// Two Konami CPUs on RAM regions of their own, sharing the core (so every
// slice swaps registers), each loaded with the program and reset as the run
// loop resets them.
bool setup() {
    if (!machine_ready) {
        machine = MachineDescription{};
        for (int n = 0; n < 2; n++) {
            CpuSlot& slot = machine.cpu[n];
            slot.cpu_type = CPU_KONAMI;
            slot.clock = 3000000;
            slot.read_map = ram_read;
            slot.write_map = ram_write;
        }
        Machine->drv = &machine;
        for (int n = 0; n < 2; n++) {
            if (memory_region_create(n, 0x10000) != 0) return false;
            Machine->memory_region_type[n] = MEMREGION_CPU1 + n;
        }
        if (!memory_system_init()) return false;
        machine_ready = true;
    }
    cpu_interface_init();
    for (int n = 0; n < 2; n++) {
        CpuRunState& rs = cpu_run_state[n];
        if (rs.ops->get_context(nullptr) > sizeof(contexts[n])) return false;
        std::memset(contexts[n], 0, sizeof(contexts[n]));
        rs.context = contexts[n];
        rs.save_context = 1;
        vt::load_konami_check_program(program, memory_region_base(n));
        switch_memory_context(n);
        rs.ops->set_context(rs.context);
        active_cpu = n;
        rs.ops->reset(nullptr);
        rs.ops->get_context(rs.context);
    }
    active_cpu = -1;
    return true;
}

}  // namespace

// The measured part: both CPUs slice by slice until each has run its cycles.
__attribute__((noinline, noclone)) void run_konamis_side_by_side(int64_t share) {
    int64_t done[2] = {0, 0};
    while (done[0] < share || done[1] < share)
        for (int n = 0; n < 2; n++)
            if (done[n] < share) done[n] += cpu_run_slice(n, SLICE);
}

namespace {

void BM_konami(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        if (program.image.empty()) program = vt::build_konami_check_program(PASSES);
        bool ok = setup();
        state.ResumeTiming();
        if (!ok) {
            state.SkipWithError("no memory");
            return;
        }
        benchcpu::keep_best(best_seconds, benchcpu::timed([] { run_konamis_side_by_side(CYCLES); }));
        for (int n = 0; n < 2; n++) cpu_run_state[n].context = nullptr;
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(INSTRUCTIONS));
}

}  // namespace

int main(int argc, char** argv) {
    benchcpu::register_runs("konami", BM_konami);
    benchcpu::run_benchmarks(argc, argv);
    benchcpu::print_best("two Konami CPUs in 10-cycle slices", INSTRUCTIONS, best_seconds);
    return 0;
}
