// cpmrun FILE.com: runs a CP/M program on the project's Z80 core, through the
// CPU-type table and the memory system, on a machine with one Z80 whose read
// and write maps are RAM over the whole 64 KiB. The operating-system entry at
// 0x0005 jumps to a trap (an OUT to a watched port, then RET) that prints a
// character (C = 2) or a '$'-terminated text (C = 9); a jump to 0x0000 reaches
// a second trap that ends the run. At the end the instruction and T-state
// counts are printed.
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
#include "cpu/z80/z80.h"
#include "cpu/z80/z80cpm.h"

namespace {

using z80cpm::BDOS_PORT;
using z80cpm::EXIT_PORT;

bool finished = false;
const CpuCoreOps* cpu = nullptr;

void trap_port_w(uint32_t offset, uint32_t) {
    if (offset + EXIT_PORT == BDOS_PORT) {
        z80cpm::bdos_call(cpu, [](char ch) { std::fputc(static_cast<unsigned char>(ch), stdout); });
    } else {
        finished = true;
        *cpu->icount = 0;  // end the slice at once
    }
}

const PortReadRange port_read_map[] = {{}};
const PortWriteRange port_write_map[] = {{EXIT_PORT, BDOS_PORT, trap_port_w}, {}};

MachineDescription machine;

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: cpmrun FILE.com [max-instructions]\n");
        return 2;
    }
    uint64_t max_instructions = argc > 2 ? std::strtoull(argv[2], nullptr, 0) : 0;
    std::FILE* f = std::fopen(argv[1], "rb");
    if (!f) {
        std::fprintf(stderr, "cpmrun: cannot open %s\n", argv[1]);
        return 2;
    }
    static uint8_t program[0x10000];
    size_t length = std::fread(program, 1, sizeof(program), f);
    std::fclose(f);
    if (length > z80cpm::TRAP_ADDRESS - z80cpm::PROGRAM_ADDRESS) {
        std::fprintf(stderr, "cpmrun: %s is too large\n", argv[1]);
        return 2;
    }

    uint8_t* ram = z80cpm::setup_ram_machine(machine, port_read_map, port_write_map);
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
    cpu = cpu_type_table[CPU_Z80];
    cpu->reset(nullptr);
    cpu->set_pc(z80cpm::PROGRAM_ADDRESS);

    // One instruction per call, so that instructions can be counted.
    uint64_t instructions = 0, tstates = 0;
    while (!finished && (max_instructions == 0 || instructions < max_instructions)) {
        tstates += uint32_t(cpu->execute(1));
        instructions++;
    }
    std::fflush(stdout);
    std::printf("\nInstructions: %llu\nT-states: %llu\n", static_cast<unsigned long long>(instructions),
                static_cast<unsigned long long>(tstates));
    cpu->exit();
    memory_system_free();
    return finished ? 0 : 1;
}
