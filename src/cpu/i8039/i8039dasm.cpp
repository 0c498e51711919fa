// The I8039-family disassembler of the CPU-type table: it names only the
// opcode byte.
#include <cstdio>

#include "core/memory.h"
#include "cpu/i8039/i8039.h"

int32_t i8039_cpu_dasm(char* buffer, uint32_t pc) {
    if (buffer) std::snprintf(buffer, 8, "$%02X", cpu_opcode_base ? unsigned(cpu_opcode_base[pc & 0xFFFF]) : 0u);
    return 1;
}
