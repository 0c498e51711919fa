// The M6800 family disassemblers of the CPU-type table: they name only the
// opcode byte. The M6800 row reads it through the opcode base, the other rows
// through the memory dispatch.
#include <cstdio>

#include "core/memory.h"
#include "cpu/m6800/m6800.h"

int32_t m6800_cpu_dasm(char* buffer, uint32_t pc) {
    unsigned op = cpu_opcode_base ? cpu_opcode_base[pc & 0xFFFF] : 0xFF;
    if (buffer) std::snprintf(buffer, 8, "$%02X", op);
    return 1;
}

int32_t m6801_cpu_dasm(char* buffer, uint32_t pc) {
    unsigned op = active_read_table ? unsigned(mem_read_byte_a16(pc & 0xFFFF)) : 0xFF;
    if (buffer) std::snprintf(buffer, 8, "$%02X", op & 0xFF);
    return 1;
}
