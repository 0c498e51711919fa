// V30 core speed: a fixed synthetic program of common instructions (register
// and memory moves, ALU operations, a conditional jump, a call with PUSH,
// shift and POP, LOOP, and REP MOVSW and REP STOSW blocks) run through the
// CPU-type table and the memory system in slices of 100,000 cycles,
// reported as emulated instructions per second (a repeated string
// instruction counts once).
//
// For a host-instruction count per emulated instruction, run under callgrind
// and collect inside the execute operation:
//   valgrind --tool=callgrind '--toggle-collect=nec_cpu_execute(int)'
//     bench_nec_bench --benchmark_filter=v30/0   (or i86/0)
// then divide the instructions counted by INSTRUCTIONS. (Name the function
// exactly: a pattern would also match the compiler's split-off parts of it.)
#include "bench_cpu.h"

#include "cpu/nec/nec.h"

namespace {

constexpr int PASSES = 20000;
constexpr uint32_t ORIGIN = 0x10000;  // 1000:0000

const ReadRange ram_read[] = {{0x00000, 0xFFFFF, MAP_RAM}, {}};
const WriteRange ram_write[] = {{0x00000, 0xFFFFF, MAP_RAM}, {}};
MachineDescription machine;
double best_seconds[2] = {1e30, 1e30};  // V30, 8086
// Instructions of the whole run (counted once by single-stepping;
// `--calibrate` counts them again).
constexpr uint64_t INSTRUCTIONS = 9860010;
uint32_t done_pc = 0;

struct Asm {
    std::vector<uint8_t> b;
    void op(std::initializer_list<uint8_t> bytes) { b.insert(b.end(), bytes); }
    uint16_t here() const { return uint16_t(b.size()); }
    void rel8(uint8_t opcode, uint16_t target) { op({opcode, uint8_t(target - (here() + 2))}); }
};

std::vector<uint8_t> build_program() {
    Asm a;
    a.op({0xB8, 0x00, 0x20, 0x8E, 0xD8, 0x8E, 0xC0, 0x8E, 0xD0});  // MOV AW,2000h; DS, ES, SS = AW
    a.op({0xBC, 0xFE, 0xFF});                                      // MOV SP,FFFEh
    a.op({0xBA, uint8_t(PASSES), uint8_t(PASSES >> 8)});           // MOV DW,PASSES
    a.op({0x31, 0xDB, 0x31, 0xF6, 0x31, 0xFF});                    // XOR BW,BW; XOR IX,IX; XOR IY,IY
    uint16_t outer = a.here();
    a.op({0xB9, 0x20, 0x00});  // MOV CW,32
    uint16_t inner = a.here();
    a.op({0x8B, 0x40, 0x04});        // MOV AW,[BW+IX+4]
    a.op({0x01, 0xC8});              // ADD AW,CW
    a.op({0x35, 0x55, 0x55});        // XOR AW,5555h
    a.op({0x89, 0x81, 0x00, 0x01});  // MOV [BW+IY+100h],AW
    a.op({0x46});                    // INC IX
    a.op({0x83, 0xE6, 0x3F});        // AND IX,3Fh
    a.op({0x3C, 0x80});              // CMP AL,80h
    a.op({0x72, 0x02});              // JB +2
    a.op({0x29, 0xD0});              // SUB AW,DW
    uint16_t call_at = a.here();
    a.op({0xE8, 0x00, 0x00});  // CALL sub (patched)
    a.rel8(0xE2, inner);       // LOOP inner
    a.op({0xBE, 0x00, 0x02, 0xBF, 0x00, 0x04, 0xB9, 0x20, 0x00, 0xFC, 0xF3, 0xA5});  // REP MOVSW x32
    a.op({0xBF, 0x00, 0x06, 0xB9, 0x10, 0x00, 0x89, 0xD0, 0xF3, 0xAB});              // REP STOSW x16
    a.op({0x31, 0xF6});  // XOR IX,IX
    a.op({0x4A});        // DEC DW
    a.rel8(0x75, outer);
    uint16_t done = a.here();
    a.op({0xEB, 0xFE});  // done: JMP done
    uint16_t sub = a.here();
    a.op({0x50, 0xD1, 0xE0, 0x11, 0xC5, 0x58, 0xC3});  // PUSH AW; SHL AW,1; ADC BP,AW; POP AW; RET
    uint16_t rel = uint16_t(sub - (call_at + 3));
    a.b[call_at + 1] = uint8_t(rel);
    a.b[call_at + 2] = uint8_t(rel >> 8);
    done_pc = ORIGIN + done;
    return a.b;
}

const CpuCoreOps* setup(uint32_t type) {
    static bool ready = false;
    static std::vector<uint8_t> program;
    if (!ready) {
        program = build_program();
        if (!benchcpu::start_machine(machine, {CPU_V30, 8000000, ram_read, ram_write, 0x100000})) return nullptr;
        ready = true;
    }
    uint8_t* ram = memory_region_base(0);
    std::memset(ram, 0, 0x100000);
    std::memcpy(ram + ORIGIN, program.data(), program.size());
    const uint8_t reset[] = {0xEA, 0x00, 0x00, 0x00, 0x10};  // JMP FAR 1000:0000
    std::memcpy(ram + 0xFFFF0, reset, sizeof(reset));
    switch_memory_context(0);
    const CpuCoreOps* cpu = cpu_type_table[type];
    const uint32_t mask = 0xFFFFF;  // the 8086 row's reset takes the 20-bit mask
    cpu->reset(&mask);
    return cpu;
}

void calibrate() {
    const CpuCoreOps* cpu = setup(CPU_V30);
    if (!cpu) return;
    uint64_t instructions = 0;
    while (cpu->get_pc() != done_pc) {
        cpu->execute(1);
        instructions++;
    }
    std::printf("program: %llu instructions\n", static_cast<unsigned long long>(instructions));
}

void BM_cpu(benchmark::State& state, uint32_t type) {
    for (auto _ : state) {
        state.PauseTiming();
        const CpuCoreOps* cpu = setup(type);
        if (!cpu) {
            state.SkipWithError("no memory");
            return;
        }
        state.ResumeTiming();
        benchcpu::keep_best(best_seconds[type == CPU_I86], benchcpu::timed([&] {
            while (cpu->get_pc() != done_pc) cpu->execute(100000);
        }));
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(INSTRUCTIONS));
}

}  // namespace

int main(int argc, char** argv) {
    if (benchcpu::wants_calibrate(argc, argv)) {
        calibrate();
        return 0;
    }
    benchcpu::register_runs("v30", BM_cpu, uint32_t(CPU_V30));
    benchcpu::register_runs("i86", BM_cpu, uint32_t(CPU_I86));
    benchcpu::run_benchmarks(argc, argv);
    const char* names[2] = {"v30", "i86"};
    for (int k = 0; k < 2; k++)
        if (best_seconds[k] < 1e29)
            std::printf("best %s: %.1f M instructions/s (%llu instructions)\n", names[k],
                        double(INSTRUCTIONS) / best_seconds[k] / 1e6, static_cast<unsigned long long>(INSTRUCTIONS));
    return 0;
}
