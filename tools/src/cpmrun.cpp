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

namespace {

constexpr uint16_t TRAP_ADDRESS = 0xF000;  // also the top of memory at 0x0006
constexpr uint32_t BDOS_PORT = 0xFF;
constexpr uint32_t EXIT_PORT = 0xFE;

bool finished = false;
const CpuCoreOps* cpu = nullptr;

void bdos_call() {
    uint32_t c = cpu->get_reg(Z80_BC) & 0xFF;
    uint32_t de = cpu->get_reg(Z80_DE);
    if (c == 2) {
        std::fputc(int(de & 0xFF), stdout);
    } else if (c == 9) {
        for (uint32_t n = 0; n < 0x10000; n++) {
            uint32_t ch = mem_read_byte_a16((de + n) & 0xFFFF);
            if (ch == '$') break;
            std::fputc(int(ch), stdout);
        }
    }
}

void trap_port_w(uint32_t offset, uint32_t) {
    if (offset + 0xFE == BDOS_PORT) {
        bdos_call();
    } else {
        finished = true;
        *cpu->icount = 0;  // end the slice at once
    }
}

const ReadRange read_map[] = {{0x0000, 0xFFFF, MAP_RAM}, {}};
const WriteRange write_map[] = {{0x0000, 0xFFFF, MAP_RAM}, {}};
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
    if (length > TRAP_ADDRESS - 0x100) {
        std::fprintf(stderr, "cpmrun: %s is too large\n", argv[1]);
        return 2;
    }

    machine.cpu[0].cpu_type = CPU_Z80;
    machine.cpu[0].clock = 4000000;
    machine.cpu[0].read_map = read_map;
    machine.cpu[0].write_map = write_map;
    machine.cpu[0].port_read_map = port_read_map;
    machine.cpu[0].port_write_map = port_write_map;
    Machine->drv = &machine;
    if (memory_region_create(0, 0x10000) != 0) {
        std::fprintf(stderr, "cpmrun: out of memory\n");
        return 2;
    }
    Machine->memory_region_type[0] = MEMREGION_CPU1;
    uint8_t* ram = memory_region_base(0);
    std::memset(ram, 0, 0x10000);
    std::memcpy(ram + 0x100, program, length);
    const uint8_t exit_trap[] = {0xD3, EXIT_PORT, 0x76};                  // OUT (FE),A; HALT
    const uint8_t bdos_entry[] = {0xC3, TRAP_ADDRESS & 0xFF, TRAP_ADDRESS >> 8};  // JP trap
    const uint8_t bdos_trap[] = {0xD3, BDOS_PORT, 0xC9};                  // OUT (FF),A; RET
    std::memcpy(ram + 0x0000, exit_trap, sizeof(exit_trap));
    std::memcpy(ram + 0x0005, bdos_entry, sizeof(bdos_entry));
    std::memcpy(ram + TRAP_ADDRESS, bdos_trap, sizeof(bdos_trap));

    if (!memory_system_init()) {
        std::fprintf(stderr, "cpmrun: memory system set-up failed\n");
        return 2;
    }
    switch_memory_context(0);
    cpu = cpu_type_table[CPU_Z80];
    cpu->reset(nullptr);
    cpu->set_pc(0x100);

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
