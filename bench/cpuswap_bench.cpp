// The cost of switching between CPUs that share a core: two CPUs of one type,
// each on 64 KiB of RAM of its own, run the same program side by side in
// slices of 10 cycles through the run loop's slice (cpu_run_slice: switch in,
// registers loaded, opcode base, execute, registers stored, switch out).
//   Z80:  the first 20,000,000 instructions of zexdoc on each CPU (its
//         system-call trap ignored), 40,000,000 in all;
//   6809: the checksum program of the core's tests on each CPU (250 passes,
//         21,776,757 instructions and 81,947,527 cycles each).
// Reported as emulated instructions per second (of both CPUs together).
//
// For host instructions per emulated instruction, run one benchmark under
// callgrind collecting inside the slices:
//   valgrind --tool=callgrind '--toggle-collect=run_side_by_side(long)'
//     bench_cpuswap_bench --benchmark_filter=z80/0
// and divide by the instructions above (both CPUs); compare with the core's
// long-slice figure (bench_z80_bench, bench_m6809_bench).
#include "bench_cpm.h"

#include "core/cpuexec.h"
#include "cpu/m6809/m6809.h"
#include "cpu/z80/z80.h"

#include "../tests/support/m6809_checksum.cpp"
#include "../tests/support/m6809_emitter.cpp"

namespace {

constexpr int32_t SLICE = 10;
// T-states of the first 20,000,000 zexdoc instructions (as in z80_bench).
constexpr int64_t Z80_TSTATES = 161759732;
constexpr uint64_t Z80_INSTRUCTIONS = 2 * 20000000ull;
constexpr int CHECKSUM_PASSES = 250;
constexpr uint64_t M6809_INSTRUCTIONS = 2 * 21776757ull;
// Cycles of the whole checksum run up to its closing branch to itself.
constexpr int64_t M6809_CYCLES = 81947527;

const ReadRange ram_read[] = {{0x0000, 0xFFFF, MAP_RAM}, {}};
const WriteRange ram_write[] = {{0x0000, 0xFFFF, MAP_RAM}, {}};
void ignore_port_w(uint32_t, uint32_t) {}
const PortReadRange no_port_read[] = {{}};
const PortWriteRange ignore_port_write[] = {{0x00, 0xFF, ignore_port_w}, {}};

MachineDescription machine;
std::vector<uint8_t> zexdoc;
vt::ChecksumProgram checksum;
uint8_t contexts[2][1024];
uint32_t running_type = 0;
double best_seconds[2] = {1e30, 1e30};

// Two CPUs of `type` on RAM regions of their own, both sharing the core (so
// every slice swaps registers), memory images laid by `load`, reset as the
// run loop resets them.
template <class Load>
bool setup(uint32_t type, Load load) {
    if (running_type != type) {
        memory_system_free();
        memory_region_free_all();
        machine = MachineDescription{};
        for (int n = 0; n < 2; n++) {
            CpuSlot& slot = machine.cpu[n];
            slot.cpu_type = type;
            slot.clock = 4000000;
            slot.read_map = ram_read;
            slot.write_map = ram_write;
            slot.port_read_map = no_port_read;
            slot.port_write_map = ignore_port_write;
        }
        Machine->drv = &machine;
        for (int n = 0; n < 2; n++) {
            if (memory_region_create(n, 0x10000) != 0) return false;
            Machine->memory_region_type[n] = MEMREGION_CPU1 + n;
        }
        if (!memory_system_init()) return false;
        running_type = type;
    }
    cpu_interface_init();
    for (int n = 0; n < 2; n++) {
        CpuRunState& rs = cpu_run_state[n];
        if (rs.ops->get_context(nullptr) > sizeof(contexts[n])) return false;
        std::memset(contexts[n], 0, sizeof(contexts[n]));
        rs.context = contexts[n];
        rs.save_context = 1;
        load(memory_region_base(n));
        switch_memory_context(n);
        rs.ops->set_context(rs.context);
        active_cpu = n;
        rs.ops->reset(nullptr);
        if (type == CPU_Z80) rs.ops->set_pc(z80cpm::PROGRAM_ADDRESS);
        rs.ops->get_context(rs.context);
    }
    active_cpu = -1;
    return true;
}

}  // namespace

// The measured part: both CPUs slice by slice until each has run its cycles
// (`share` of them).
__attribute__((noinline, noclone)) void run_side_by_side(int64_t share) {
    int64_t done[2] = {0, 0};
    while (done[0] < share || done[1] < share)
        for (int n = 0; n < 2; n++)
            if (done[n] < share) done[n] += cpu_run_slice(n, SLICE);
}

namespace {

void finish_run() {
    for (int n = 0; n < 2; n++) cpu_run_state[n].context = nullptr;
}

void BM_z80(benchmark::State& state) {
    if (!benchcpu::load_testdata("z80/zexdoc.com", zexdoc, 0xE000)) {
        state.SkipWithError("zexdoc.com not found");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        bool ok = setup(CPU_Z80, [](uint8_t* ram) { z80cpm::build_image(ram, zexdoc.data(), zexdoc.size()); });
        state.ResumeTiming();
        if (!ok) {
            state.SkipWithError("no memory");
            return;
        }
        benchcpu::keep_best(best_seconds[0], benchcpu::timed([] { run_side_by_side(Z80_TSTATES); }));
        finish_run();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(Z80_INSTRUCTIONS));
}

void BM_m6809(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        if (checksum.image.empty()) checksum = vt::build_checksum_program(CHECKSUM_PASSES);
        bool ok = setup(CPU_M6809, [](uint8_t* ram) { vt::load_checksum_program(checksum, ram); });
        state.ResumeTiming();
        if (!ok) {
            state.SkipWithError("no memory");
            return;
        }
        benchcpu::keep_best(best_seconds[1], benchcpu::timed([] { run_side_by_side(M6809_CYCLES); }));
        finish_run();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(M6809_INSTRUCTIONS));
}

}  // namespace

int main(int argc, char** argv) {
    benchcpu::register_runs("z80", BM_z80);
    benchcpu::register_runs("m6809", BM_m6809);
    benchcpu::run_benchmarks(argc, argv);
    benchcpu::print_best("two Z80s in 10-cycle slices", Z80_INSTRUCTIONS, best_seconds[0]);
    benchcpu::print_best("two 6809s in 10-cycle slices", M6809_INSTRUCTIONS, best_seconds[1]);
    return 0;
}
