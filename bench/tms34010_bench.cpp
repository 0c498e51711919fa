// TMS34010 core speed: the self-checking program of the core's tests (ALU
// over an operand table, field moves of every size in every mode, byte
// moves, MMTM/MMFM, jumps, loops, calls and a trap) on row 37 through the
// CPU-type table and the memory system. Reported as emulated instructions
// per second. Then a graphics loop (PIXT in its XY forms, DRAV, XY
// arithmetic, CPW and a 16-pixel LINE, 8-bit pixels, each LINE execution
// counted as one instruction), and the block transfers: an 8-bit PIXBLT
// XY,XY and a FILL XY of 64 x 64, reported as pixels per second.
//
// For a host-instruction count per emulated instruction, run under callgrind
// and collect inside the execute operation:
//   valgrind --tool=callgrind '--toggle-collect=tms34010_cpu_execute*' bench_tms34010_bench
// then divide the instructions counted by the emulated instructions printed
// (--benchmark_filter picks one program).
#include "bench_cpu.h"

#include "../tests/support/tms34010_model.h"
#include "../tests/support/tms34010_program.h"
#include "cpu/tms34010/tms34010.h"

namespace {

namespace prog = vt::tmsprog;

constexpr uint32_t STOP = prog::RESULT >> 3;  // the program's final store lands here
constexpr uint32_t TOP_PAGE = 0x1FFFFC00;
bool stopped = false;
uint8_t page[0x400];
uint32_t stop_r(uint32_t) { return 0; }
void stop_w(uint32_t, uint32_t) {
    stopped = true;
    tms34010_icount = 0;
}

const ReadRange read_map[] = {{STOP, STOP + 3, stop_r},
                              {0, prog::RAM_BYTES - 1, MAP_RAM},
                              {TOP_PAGE, 0x1FFFFFFF, MAP_BANK1},
                              {}};
const WriteRange write_map[] = {{STOP, STOP + 3, stop_w},
                                {0, prog::RAM_BYTES - 1, MAP_RAM},
                                {TOP_PAGE, 0x1FFFFFFF, MAP_BANK1},
                                {}};

MachineDescription machine;
uint32_t done = 0;
vt::Tms34010Emitter program = prog::build(&done);
std::vector<uint8_t> image(prog::RAM_BYTES);
uint64_t instructions = 0;
bool ready = false;

bool setup() {
    if (!ready) {
        prog::fill(image.data());
        program.copy_to(image.data());
        vt::Tms34010Model model;
        model.ram = image;
        model.page.assign(sizeof page, 0);
        model.top = TOP_PAGE;
        model.pc = prog::ORIGIN;
        while (model.pc != done && model.instructions < 1000000 && model.step()) {}
        instructions = model.instructions;
        if (!benchcpu::start_machine(machine, {CPU_TMS34010, 50000000, read_map, write_map, prog::RAM_BYTES}))
            return false;
        set_memory_bank(1, page);
        ready = true;
    }
    std::memcpy(memory_region_base(0), image.data(), image.size());
    switch_memory_context(0);
    const CpuCoreOps* cpu = cpu_type_table[CPU_TMS34010];
    cpu->reset(nullptr);
    cpu->set_pc(prog::ORIGIN);
    stopped = false;
    return true;
}

void BM_tms34010(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        if (!setup()) {
            state.SkipWithError("no memory");
            return;
        }
        const CpuCoreOps* cpu = cpu_type_table[CPU_TMS34010];
        state.ResumeTiming();
        while (!stopped) cpu->execute(100000);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(instructions));
    state.counters["emulated_instructions"] = double(instructions);
}

// ---------------------------------------------------------------------------
// Graphics.

constexpr uint32_t GFX_ITERATIONS = 200;
constexpr uint32_t SCREEN = 0x40000;  // bit address of XY (0, 0); pitch 1024 bits

uint32_t xy(int32_t x, int32_t y) { return (uint32_t(y) << 16) | (uint32_t(x) & 0xFFFF); }

// Returns the program; `count` gets the instructions one run executes.
vt::Tms34010Emitter graphics_program(uint64_t* count) {
    using vt::ra;
    using vt::rb;
    vt::Tms34010Emitter e(prog::ORIGIN);
    e.movi(SCREEN, rb(4));          // OFFSET
    e.movi(xy(0, 0), rb(5));        // WSTART
    e.movi(xy(127, 200), rb(6));    // WEND
    e.movi(xy(16, 5), rb(7));       // DYDX: a = 16, b = 5
    e.movi(0x5A5A5A5A, rb(9));      // COLOR1
    e.movi(xy(1, 1), rb(11));       // INC1
    e.movi(xy(1, 0), rb(12));       // INC2
    e.movi(xy(2, 3), ra(0));        // the point
    e.movi(0x33, ra(1));
    e.movi(xy(1, 0), ra(2));        // the step
    e.movi(xy(100, 150), ra(4));
    e.movi(GFX_ITERATIONS, ra(6));
    uint64_t n = 12;
    e.label("loop");
    e.rr(0xF000, ra(1), ra(0));     // PIXT A1,*A0.XY
    e.rr(0xE000, ra(2), ra(0));     // ADDXY A2,A0
    e.rr(0xF200, ra(0), ra(3));     // PIXT *A0.XY,A3
    e.rr(0xE400, ra(4), ra(0));     // CMPXY A4,A0
    e.rr(0xE600, ra(0), ra(5));     // CPW A0,A5
    e.rr(0xF600, ra(2), ra(0));     // DRAV A2,A0
    e.rr(0xF400, ra(0), ra(4));     // PIXT *A0.XY,*A4.XY
    e.w(uint16_t(0x4E00 | (0 << 5) | 2));  // MOVE A0,B2
    e.movi(uint32_t(2 * 5 - 16), rb(0));   // SADDR: d
    e.movk(16, rb(10));             // COUNT
    e.w(0xDF1A);                    // LINE 0: 17 executions
    e.dsj(0x0D80, ra(6), "loop");
    n += GFX_ITERATIONS * (10 + 17 + 1);
    e.w(0x0580).l(prog::RESULT);    // MOVE A0,@RESULT: stops the run
    *count = n + 1;
    e.label("done");
    e.jrs(vt::CC_UC, "done");
    return e;
}

// Two 64 x 64 8-bit transfers a round: PIXBLT XY,XY and FILL XY.
constexpr uint32_t BLT_ROUNDS = 50;
vt::Tms34010Emitter blt_program() {
    using vt::ra;
    using vt::rb;
    vt::Tms34010Emitter e(prog::ORIGIN);
    e.movi(SCREEN, rb(4));
    e.movi(0x5A5A5A5A, rb(9));
    e.movi(xy(0, 0), rb(5));
    e.movi(xy(1023, 1023), rb(6));
    e.movi(BLT_ROUNDS, ra(6));
    e.label("loop");
    e.movi(xy(0, 0), rb(0));        // SADDR
    e.movi(xy(64, 0), rb(2));       // DADDR
    e.movi(xy(64, 64), rb(7));      // DYDX
    e.w(0x0F60);                    // PIXBLT XY,XY
    e.movi(xy(0, 64), rb(2));
    e.movi(xy(64, 64), rb(7));
    e.w(0x0FE0);                    // FILL XY
    e.dsj(0x0D80, ra(6), "loop");
    e.w(0x0580).l(prog::RESULT);
    e.label("done");
    e.jrs(vt::CC_UC, "done");
    return e;
}

uint64_t graphics_instructions = 0;
const vt::Tms34010Emitter gfx = graphics_program(&graphics_instructions);
const vt::Tms34010Emitter blt = blt_program();

bool setup_graphics(const vt::Tms34010Emitter& e) {
    if (!setup()) return false;
    std::memset(memory_region_base(0), 0, prog::RAM_BYTES);
    e.copy_to(memory_region_base(0));
    const CpuCoreOps* cpu = cpu_type_table[CPU_TMS34010];
    cpu->reset(nullptr);
    cpu->set_pc(prog::ORIGIN);
    tms34010_ioreg_w(2 * TMS34010_PSIZE, 8);
    tms34010_ioreg_w(2 * TMS34010_CONVDP, 31 - 10);
    tms34010_ioreg_w(2 * TMS34010_CONTROL, 3 << 6);
    stopped = false;
    return true;
}

void run_program(benchmark::State& state, const vt::Tms34010Emitter& e) {
    for (auto _ : state) {
        state.PauseTiming();
        if (!setup_graphics(e)) {
            state.SkipWithError("no memory");
            return;
        }
        const CpuCoreOps* cpu = cpu_type_table[CPU_TMS34010];
        state.ResumeTiming();
        while (!stopped) cpu->execute(100000);
    }
}

void BM_tms34010_graphics(benchmark::State& state) {
    run_program(state, gfx);
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(graphics_instructions));
    state.counters["emulated_instructions"] = double(graphics_instructions);
}

void BM_tms34010_blocks(benchmark::State& state) {
    run_program(state, blt);
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(BLT_ROUNDS) * 2 * 64 * 64);
    state.counters["pixels"] = double(BLT_ROUNDS * 2 * 64 * 64);
}

}  // namespace

BENCHMARK(BM_tms34010_graphics)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(BM_tms34010_blocks)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_tms34010)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK_MAIN();
