// cpmrun [Z80|8080|8085A] FILE.com [max-instructions]: runs a CP/M program on
// one of the project's CPU cores (the Z80 when no type is given), through the
// CPU-type table and the memory system, on a machine with one CPU whose read
// and write maps are RAM over the whole 64 KiB. The operating-system entry at
// 0x0005 jumps to a trap (an OUT to a watched port, then RET: 8080 code, so
// every type runs it) that prints a character (C = 2) or a '$'-terminated text
// (C = 9); a jump to 0x0000 reaches a second trap that ends the run. At the
// end the instruction and state counts are printed.
//
// A test tool, not part of the program.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/cpuintrf.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "cpu/i8085/i8085.h"
#include "cpu/z80/z80.h"
#include "cpu/z80/z80cpm.h"

namespace {

using z80cpm::BDOS_PORT;
using z80cpm::EXIT_PORT;

bool finished = false;
const CpuCoreOps* cpu = nullptr;
int32_t bc_reg = Z80_BC, de_reg = Z80_DE;

void trap_port_w(uint32_t offset, uint32_t) {
    if (offset + EXIT_PORT == BDOS_PORT) {
        z80cpm::bdos_call(
            cpu, [](char ch) { std::fputc(static_cast<unsigned char>(ch), stdout); }, bc_reg, de_reg);
    } else {
        // The run ends after this instruction (each slice runs one), which
        // is counted whole.
        finished = true;
    }
}

const PortReadRange port_read_map[] = {{}};
const PortWriteRange port_write_map[] = {{EXIT_PORT, BDOS_PORT, trap_port_w}, {}};

MachineDescription machine;

struct CpuChoice {
    const char* name;
    uint32_t type;
    int32_t bc, de;
};
const CpuChoice choices[] = {
    {"Z80", CPU_Z80, Z80_BC, Z80_DE},
    {"8080", CPU_8080, I8085_BC, I8085_DE},
    {"8085A", CPU_8085A, I8085_BC, I8085_DE},
};

}  // namespace

int main(int argc, char** argv) {
    int arg = 1;
    uint32_t cpu_type = CPU_Z80;
    for (const CpuChoice& c : choices) {
        if (argc > 1 && std::strcmp(argv[1], c.name) == 0) {
            cpu_type = c.type;
            bc_reg = c.bc;
            de_reg = c.de;
            arg = 2;
        }
    }
    if (argc <= arg) {
        std::fprintf(stderr, "usage: cpmrun [Z80|8080|8085A] FILE.com [max-instructions]\n");
        return 2;
    }
    const char* path = argv[arg];
    uint64_t max_instructions = argc > arg + 1 ? std::strtoull(argv[arg + 1], nullptr, 0) : 0;
    std::FILE* f = std::fopen(path, "rb");
    if (!f) {
        std::fprintf(stderr, "cpmrun: cannot open %s\n", path);
        return 2;
    }
    static uint8_t program[0x10000];
    size_t length = std::fread(program, 1, sizeof(program), f);
    std::fclose(f);
    if (length > z80cpm::TRAP_ADDRESS - z80cpm::PROGRAM_ADDRESS) {
        std::fprintf(stderr, "cpmrun: %s is too large\n", path);
        return 2;
    }

    uint8_t* ram = z80cpm::setup_ram_machine(machine, port_read_map, port_write_map, cpu_type);
    if (!ram) {
        std::fprintf(stderr, "cpmrun: out of memory\n");
        return 2;
    }
    z80cpm::build_image(ram, program, length);

    if (!memory_system_init()) {
        std::fprintf(stderr, "cpmrun: memory system set-up failed\n");
        return 2;
    }
    switch_memory_context(0);
    cpu = cpu_type_table[cpu_type];
    cpu->reset(nullptr);
    cpu->set_pc(z80cpm::PROGRAM_ADDRESS);

    // One instruction per call, so that instructions can be counted.
    const uint64_t limit = max_instructions == 0 ? UINT64_MAX : max_instructions;
    int32_t (*const execute)(int32_t) = cpu->execute;
    uint64_t instructions = 0, tstates = 0;
    while (!finished && instructions < limit) {
        tstates += uint32_t(execute(1));
        instructions++;
    }
    std::fflush(stdout);
    std::printf("\nInstructions: %llu\nT-states: %llu\n", static_cast<unsigned long long>(instructions),
                static_cast<unsigned long long>(tstates));
    cpu->exit();
    memory_system_free();
    return finished ? 0 : 1;
}
