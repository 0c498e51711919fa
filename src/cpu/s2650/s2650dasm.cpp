// The 2650 disassembler of the CPU-type table: it names only the opcode byte.
#include <cstdio>

#include "core/memory.h"
#include "cpu/s2650/s2650.h"

int32_t s2650_cpu_dasm(char* buffer, uint32_t pc) {
    if (buffer) std::snprintf(buffer, 8, "$%02X", cpu_opcode_base ? unsigned(cpu_opcode_base[pc & 0x7FFF]) : 0u);
    return 1;
}
