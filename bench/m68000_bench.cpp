// 68000 core speed, through row 32 of the CPU-type table and the real memory
// system (1 MiB of RAM), reported as emulated instructions per second:
//   floor/N    a block of words whose handler is a test-only 4-cycle no-op:
//              the fetch-and-dispatch loop alone.
//   program/N  a synthetic program of the integer instructions: a block copy
//              with MOVE.L (A0)+,(A1)+ and DBRA, a checksum loop of ADD and
//              EOR, a compare-and-branch search and a JSR/RTS chain, looping.
//   program2/N a synthetic program of the rest of the set: a shift-and-add
//              multiply loop, MULU and DIVU, BTST and BSET over a flag byte,
//              an ABCD counter and MOVEM around a chain of calls, looping.
//   program010/N  on row 33: MOVEC to and from VBR, a loop-mode copy and
//              calls returning by RTD.
//   program020/N  on row 34: bit fields in memory and registers, memory
//              indirect operands, 64-bit MULU.L and DIVU.L.
//
// For host instructions per emulated instruction, run one case under
// callgrind, collecting inside the execute operation:
//   valgrind --tool=callgrind '--toggle-collect=m68000_cpu_execute(int)'
//     bench_m68000_bench --benchmark_filter=program/0
// (or program2/0, program010/0, program020/0) and divide the instructions counted by the emulated instructions the run
// prints. (Name the row's function exactly: the core's own execute is partly
// split off by the compiler, and a bare name matches no symbol.)
#include "bench_cpu.h"

#include "../tests/support/m68000_emitter.cpp"
#include "../tests/support/m68000_programs.cpp"
#include "cpu/m68000/m68000.h"

namespace {

constexpr uint32_t RAM_SIZE = 0x100000;
constexpr uint64_t INSTRUCTIONS = 20000000;
constexpr int RUNS = 3;
constexpr uint16_t NOP4_WORD = 0xA000;  // a line-A word, given the test-only no-op

const ReadRange reads[] = {{0, RAM_SIZE - 1, MAP_RAM}, {}};
const WriteRange writes[] = {{0, RAM_SIZE - 1, MAP_RAM}, {}};
MachineDescription machine;
uint8_t* ram = nullptr;

void nop4() { m68000_cycles_left -= 4; }

void poke8(uint32_t a, uint8_t v) { ram[a ^ 1] = v; }
void poke32(uint32_t a, uint32_t v) {
    for (int i = 0; i < 4; i++) poke8(a + uint32_t(i), uint8_t(v >> (24 - 8 * i)));
}

const CpuCoreOps* setup() {
    static bool ready = false;
    if (!ready) {
        if (!benchcpu::start_machine(machine, {CPU_M68000, 8000000, reads, writes, RAM_SIZE})) return nullptr;
        ram = memory_region_base(0);
        ready = true;
    }
    switch_memory_context(0);
    return cpu_type_table[CPU_M68000];
}

// ---------------------------------------------------------------------------
// The loop's floor.

double best[5] = {1e30, 1e30, 1e30, 1e30, 1e30};
uint64_t counted[5] = {0, 0, 0, 0, 0};

void BM_floor(benchmark::State& state) {
    const CpuCoreOps* cpu = setup();
    if (!cpu) {
        state.SkipWithError("no memory");
        return;
    }
    for (uint32_t a = 0; a < RAM_SIZE; a += 2) {
        poke8(a, NOP4_WORD >> 8);
        poke8(a + 1, NOP4_WORD & 0xFF);
    }
    poke32(0, 0x8000);
    poke32(4, 0x400);
    cpu->reset(nullptr);
    M68000Handler saved = m68000_opcode_table[NOP4_WORD];
    m68000_opcode_table[NOP4_WORD] = nop4;
    // Passes of 400,000 words from 0x400, well inside the RAM.
    constexpr int32_t PASS = 400000;
    for (auto _ : state) {
        uint64_t done = 0;
        benchcpu::keep_best(best[0], benchcpu::timed([&] {
            while (done < INSTRUCTIONS) {
                cpu->set_pc(0x400);
                done += uint64_t(cpu->execute(4 * PASS)) / 4;
            }
        }));
        counted[0] = done;
    }
    m68000_opcode_table[NOP4_WORD] = saved;
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(INSTRUCTIONS));
}

// ---------------------------------------------------------------------------
// The synthetic programs.

uint32_t pass_cycles[4] = {0, 0, 0, 0};
uint32_t pass_instructions[4] = {0, 0, 0, 0};

void load_image(const vt::M68kEmitter& e) {
    std::memset(ram, 0, RAM_SIZE);
    const std::vector<uint8_t>& image = e.image();
    for (size_t i = 0; i < image.size(); i++) poke8(0x400 + uint32_t(i), image[i]);
    poke32(0, 0x8000);
    poke32(4, 0x400);
}

void build_integer_program() {
    vt::M68kEmitter e(0x400);
    e.label("main");
    vt::emit_integer_program(e, {}, "");
    e.bra("main");
    vt::emit_integer_subroutines(e, "");
    load_image(e);
    for (uint32_t a = 0; a < 0x200; a++) poke8(0x10000 + a, vt::checksum_source_byte(a));
}

void build_rest_program() {
    vt::M68kEmitter e(0x400);
    e.label("main");
    vt::emit_rest_program(e, {}, "");
    e.bra("main");
    vt::emit_rest_subroutines(e, "");
    load_image(e);
}

// Row 33: the vector base moved and read back, a loop-mode copy (MOVE.W
// (A0)+,(A1)+ and DBRA back to it) and a chain of calls returning by RTD.
void build_010_program() {
    using E = vt::M68kEmitter;
    E e(0x400);
    e.label("main");
    e.move(E::L, E::imm(0x1000), E::d(0));
    e.word(0x4E7B), e.word(0x0801);  // MOVEC D0,VBR
    e.word(0x4E7A), e.word(0x1801);  // MOVEC VBR,D1
    e.movea(E::L, E::imm(0x10000), 0);
    e.movea(E::L, E::imm(0x20000), 1);
    e.moveq(63, 7);
    e.label("copy");
    e.move(E::W, E::postinc(0), E::postinc(1));
    e.dbra(7, "copy");
    e.moveq(7, 6);
    e.label("calls");
    e.move(E::L, E::d(6), E::predec(7));
    e.bsr("f");
    e.dbra(6, "calls");
    e.moveq(0, 0);
    e.word(0x4E7B), e.word(0x0801);  // MOVEC D0,VBR
    e.bra("main");
    e.label("f");
    e.add(E::L, E::disp(4, 7), 2);
    e.word(0x4E74), e.word(0x0004);  // RTD #4
    load_image(e);
}

// Row 34: bit fields from a table into another and on registers, memory
// indirect operands through a table of pointers, and the 64-bit MULU.L and
// DIVU.L.
void build_020_program() {
    using E = vt::M68kEmitter;
    E e(0x400);
    e.label("main");
    e.lea(E::absl(0x10000), 0);
    e.lea(E::absl(0x20000), 1);
    e.lea(E::absl(0x30000), 2);
    e.moveq(15, 7);
    e.label("fields");
    e.word(0xE9D0), e.word(0x19CC);  // BFEXTU (A0){D7:12},D1
    e.word(0xEFD1), e.word(0x19CC);  // BFINS D1,(A1){D7:12}
    e.word(0xEDC1), e.word(0x5000);  // BFFFO D1{0:0},D5
    e.word(0xEAC2), e.word(0x09C5);  // BFCHG D2{D7:5}
    e.word(0x3832), e.word(0x7D12), e.word(0x0002);  // MOVE.W ([A2,D7.L*4],2),D4
    e.word(0xD872), e.word(0x7315);  // ADD.W ([A2],D7.W*2),D4
    e.dbra(7, "fields");
    e.move(E::L, E::imm(0x12345678), E::d(2));
    e.word(0x4C3C), e.word(0x2403), e.long_word(0x9ABCDEF1);  // MULU.L #,D3:D2
    e.word(0x4C7C), e.word(0x2403), e.long_word(0x9ABCDEF1);  // DIVU.L #,D3:D2
    e.bra("main");
    load_image(e);
    for (uint32_t a = 0; a < 0x200; a += 2) {
        poke8(0x10000 + a, uint8_t(a * 3));
        poke8(0x10001 + a, uint8_t(a * 5 + 1));
    }
    for (uint32_t i = 0; i < 16; i++) poke32(0x30000 + 4 * i, 0x10000 + 16 * i);
}

void (*const build_program[4])() = {build_integer_program, build_rest_program, build_010_program, build_020_program};
const uint32_t program_row[4] = {CPU_M68000, CPU_M68000, CPU_M68010, CPU_M68020};

// One pass of a program, single-stepped: its instructions and cycles.
void calibrate(const CpuCoreOps* cpu, int p) {
    build_program[p]();
    cpu->reset(nullptr);
    pass_cycles[p] = 0;
    pass_instructions[p] = 0;
    do {
        pass_cycles[p] += uint32_t(cpu->execute(1));
        pass_instructions[p]++;
    } while (cpu->get_pc() != 0x400);
}

void run_program(benchmark::State& state, int p) {
    if (!setup()) {
        state.SkipWithError("no memory");
        return;
    }
    // The rows share the core: the row's reset selects its model.
    const CpuCoreOps* cpu = cpu_type_table[program_row[p]];
    if (!pass_cycles[p]) calibrate(cpu, p);
    uint64_t passes = INSTRUCTIONS / pass_instructions[p];
    int64_t budget = int64_t(passes * pass_cycles[p]);
    for (auto _ : state) {
        build_program[p]();
        cpu->reset(nullptr);
        benchcpu::keep_best(best[1 + p], benchcpu::timed([&] { benchcpu::run_cycles(cpu, budget, 1000000); }));
        counted[1 + p] = passes * pass_instructions[p];
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(passes * pass_instructions[p]));
}

void BM_program(benchmark::State& state) { run_program(state, 0); }
void BM_program2(benchmark::State& state) { run_program(state, 1); }
void BM_program010(benchmark::State& state) { run_program(state, 2); }
void BM_program020(benchmark::State& state) { run_program(state, 3); }

}  // namespace

int main(int argc, char** argv) {
    for (int run = 0; run < RUNS; run++) {
        benchmark::RegisterBenchmark(("floor/" + std::to_string(run)).c_str(), BM_floor)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
        benchmark::RegisterBenchmark(("program/" + std::to_string(run)).c_str(), BM_program)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
        benchmark::RegisterBenchmark(("program2/" + std::to_string(run)).c_str(), BM_program2)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
        benchmark::RegisterBenchmark(("program010/" + std::to_string(run)).c_str(), BM_program010)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
        benchmark::RegisterBenchmark(("program020/" + std::to_string(run)).c_str(), BM_program020)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    }
    benchcpu::run_benchmarks(argc, argv);
    const char* names[5] = {"floor", "program", "program2", "program010", "program020"};
    for (int i = 0; i < 5; i++)
        if (best[i] < 1e29)
            std::printf("best %-8s: %.1f M instructions/s (%llu emulated instructions per run)\n", names[i],
                        double(counted[i]) / best[i] / 1e6, static_cast<unsigned long long>(counted[i]));
    for (int p = 0; p < 4; p++)
        if (pass_instructions[p])
            std::printf("%s pass: %u instructions, %u cycles\n", names[1 + p], pass_instructions[p], pass_cycles[p]);
    return 0;
}
