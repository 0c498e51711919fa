// The 8080 and 8085A disassembler of the CPU-type table: it names only the
// opcode byte.
#include <cstdio>

#include "core/memory.h"
#include "cpu/i8085/i8085.h"

int32_t i8085_cpu_dasm(char* buffer, uint32_t pc) {
    if (buffer) std::snprintf(buffer, 8, "$%02X", cpu_opcode_base ? unsigned(cpu_opcode_base[pc & 0xFFFF]) : 0u);
    return 1;
}
