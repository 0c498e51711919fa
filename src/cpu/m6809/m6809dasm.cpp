// The M6809 and HD6309 disassemblers of the CPU-type table: they name only
// the opcode byte.
#include <cstdio>

#include "cpu/m6809/m6809.h"

int32_t m6809_cpu_dasm(char* buffer, uint32_t pc) {
    if (buffer) std::snprintf(buffer, 8, "$%02X", unsigned(m6809_opcode_byte_at(pc)));
    return 1;
}

int32_t hd6309_cpu_dasm(char* buffer, uint32_t pc) { return m6809_cpu_dasm(buffer, pc); }
