// Running CP/M programs on the Z80 core, for the CP/M runner tool (the
// program itself never includes this): a machine with one Z80 whose memory is
// RAM over 64 KiB (the core's tests use it too), the memory image a CP/M
// program expects, and the operating-system call that prints.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "cpu/z80/z80.h"

namespace z80cpm {

constexpr uint16_t PROGRAM_ADDRESS = 0x0100;
constexpr uint16_t TRAP_ADDRESS = 0xF000;  // the system-call trap; also the top of memory at 0x0006
constexpr uint8_t BDOS_PORT = 0xFF;        // OUT to it: a system call
constexpr uint8_t EXIT_PORT = 0xFE;        // OUT to it: the program has ended

inline const ReadRange ram_read_map[] = {{0x0000, 0xFFFF, MAP_RAM}, {}};
inline const WriteRange ram_write_map[] = {{0x0000, 0xFFFF, MAP_RAM}, {}};

// Makes CPU slot 0 of `drv` a 4 MHz Z80 (or `cpu_type`) on RAM over 64 KiB with
// the given port maps, makes `drv` the running machine and creates its 64 KiB
// memory region. Returns the region, or null when it cannot be had. The memory
// system is left to the caller.
inline uint8_t* setup_ram_machine(MachineDescription& drv, const PortReadRange* port_read_map,
                                  const PortWriteRange* port_write_map, uint32_t cpu_type = CPU_Z80) {
    drv.cpu[0].cpu_type = cpu_type;
    drv.cpu[0].clock = 4000000;
    drv.cpu[0].read_map = ram_read_map;
    drv.cpu[0].write_map = ram_write_map;
    drv.cpu[0].port_read_map = port_read_map;
    drv.cpu[0].port_write_map = port_write_map;
    Machine->drv = &drv;
    if (memory_region_create(0, 0x10000) != 0) return nullptr;
    Machine->memory_region_type[0] = MEMREGION_CPU1;
    return memory_region_base(0);
}

// Writes the image into 64 KiB of RAM: the program at 0x0100, at 0x0000 a
// trap that ends the run (OUT (FE),A; HALT), at 0x0005 the system entry
// jumping to the system-call trap (OUT (FF),A; RET) at 0xF000; the rest zero.
// The caller keeps the program below the trap.
inline void build_image(uint8_t* ram, const uint8_t* program, size_t length) {
    std::memset(ram, 0, 0x10000);
    std::memcpy(ram + PROGRAM_ADDRESS, program, length);
    const uint8_t exit_trap[] = {0xD3, EXIT_PORT, 0x76};
    const uint8_t entry[] = {0xC3, TRAP_ADDRESS & 0xFF, TRAP_ADDRESS >> 8};
    const uint8_t trap[] = {0xD3, BDOS_PORT, 0xC9};
    std::memcpy(ram + 0x0000, exit_trap, sizeof(exit_trap));
    std::memcpy(ram + 0x0005, entry, sizeof(entry));
    std::memcpy(ram + TRAP_ADDRESS, trap, sizeof(trap));
}

// The system call the trap stands for: C = 2 prints the character in E, C = 9
// the '$'-terminated text at DE; `put(ch)` takes each character printed.
// `bc_reg` and `de_reg` are the CPU's register numbers of BC and DE.
template <typename Put>
void bdos_call(const CpuCoreOps* cpu, Put put, int32_t bc_reg = Z80_BC, int32_t de_reg = Z80_DE) {
    uint32_t c = cpu->get_reg(bc_reg) & 0xFF;
    uint32_t de = cpu->get_reg(de_reg);
    if (c == 2) {
        put(char(de & 0xFF));
    } else if (c == 9) {
        for (uint32_t n = 0; n < 0x10000; n++) {
            uint32_t ch = mem_read_byte_a16((de + n) & 0xFFFF);
            if (ch == '$') break;
            put(char(ch));
        }
    }
}

}  // namespace z80cpm
