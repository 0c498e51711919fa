// TMS9900 family speed: the checksum program of the core's tests (word and
// byte arithmetic and logic, MPY, DIV, shifts, X, BLWP/RTWP, XOP, the CRU
// instructions over a CRU that remembers its bits, every jump) run whole,
// PASSES times, on each of the three rows through the CPU-type table and the
// memory system; reported as emulated instructions per second.
//
// For a host-instruction count per emulated instruction, run under callgrind
// and collect inside the execute operation of one row:
//   valgrind --tool=callgrind '--toggle-collect=tms9900_cpu_execute(int)'
//     bench_tms9900_bench --benchmark_filter=tms9900/0
// (the rows' operations are instances of one template; name the instance
// callgrind lists), then divide the instructions counted by PASSES times the
// program's instruction count (printed by `--calibrate`).
#include "../tests/cpu/tms9900/tms9900_model.h"
#include "../tests/support/tms9900_checksum.h"
#include "bench_cpu.h"
#include "cpu/tms9900/tms9900.h"

namespace {

using L = vt::Tms9900ChecksumLayout;
constexpr int PASSES = 20;

uint8_t cru_bits[0x1000];
bool stopped = false;
uint32_t cru_r(uint32_t port) {
    uint32_t v = 0;
    for (int i = 0; i < 8; i++) v |= uint32_t(cru_bits[(port * 8 + i) & 0xFFF]) << i;
    return v;
}
void cru_w(uint32_t port, uint32_t data) {
    cru_bits[port & 0xFFF] = uint8_t(data & 1);
    if (port == L::STOP_BIT) stopped = true;
}

const ReadRange read_map[] = {{0x0000, 0xFFFF, MAP_RAM}, {}};
const WriteRange write_map[] = {{0x0000, 0xFFFF, MAP_RAM}, {}};
const PortReadRange port_read_map[] = {{0x0000, 0xFFFF, cru_r}, {}};
const PortWriteRange port_write_map[] = {{0x0000, 0xFFFF, cru_w}, {}};

struct Row {
    const char* name;
    uint32_t type;
};
constexpr Row rows[] = {{"tms9900", CPU_TMS9900}, {"tms9980a", CPU_TMS9980}, {"tms9995", CPU_TMS9995}};

MachineDescription machines[3];
uint64_t instructions = 0;  // one pass
double best_seconds[3] = {1e30, 1e30, 1e30};
bool failed = false;
int started = -1;

const CpuCoreOps* setup(int row) {
    if (!instructions) {
        static t99model::Model model;
        vt::Tms9900Emitter e(model.mem.data(), 0);
        vt::build_tms9900_checksum(e);
        model.reset();
        model.run(100000000);
        instructions = model.instructions;
    }
    if (started != row) {
        memory_system_free();
        memory_region_free_all();
        if (!benchcpu::start_machine(machines[row], {rows[row].type, 3000000, read_map, write_map, 0x10000,
                                                     port_read_map, port_write_map}))
            return nullptr;
        started = row;
    }
    uint8_t* mem = memory_region_base(0);
    std::memset(mem, 0, 0x10000);
    vt::Tms9900Emitter e(mem, 0, rows[row].type == CPU_TMS9900 ? 1 : 0);
    vt::build_tms9900_checksum(e);
    switch_memory_context(0);
    std::memset(cru_bits, 0, sizeof cru_bits);
    stopped = false;
    const CpuCoreOps* cpu = cpu_type_table[rows[row].type];
    cpu->reset(nullptr);
    return cpu;
}

void BM_run(benchmark::State& state, int row) {
    for (auto _ : state) {
        double total = 0;
        for (int pass = 0; pass < PASSES; pass++) {
            state.PauseTiming();
            const CpuCoreOps* cpu = setup(row);
            state.ResumeTiming();
            if (!cpu) {
                state.SkipWithError("the machine could not be set up");
                return;
            }
            total += benchcpu::timed([&] {
                for (int i = 0; i < 100000 && !stopped; i++) cpu->execute(100000);
            });
            if (!stopped) failed = true;
        }
        benchcpu::keep_best(best_seconds[row], total);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * PASSES * int64_t(instructions));
}

}  // namespace

int main(int argc, char** argv) {
    if (benchcpu::wants_calibrate(argc, argv)) {
        for (int row = 0; row < 3; row++) {
            const CpuCoreOps* cpu = setup(row);
            if (!cpu) return 1;
            uint64_t n = 0;
            while (!stopped) cpu->execute(1), n++;
            std::printf("%s: %llu instructions stepped, %llu by the model\n", rows[row].name,
                        static_cast<unsigned long long>(n), static_cast<unsigned long long>(instructions));
        }
        return 0;
    }
    for (int row = 0; row < 3; row++) benchcpu::register_runs(rows[row].name, BM_run, row);
    benchcpu::run_benchmarks(argc, argv);
    if (failed) std::printf("tms9900: a run did not reach the program's end\n");
    for (int row = 0; row < 3; row++) benchcpu::print_best(rows[row].name, PASSES * instructions, best_seconds[row]);
    return failed ? 1 : 0;
}
