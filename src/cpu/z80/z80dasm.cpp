// The Z80 disassembler of the CPU-type table: it names only the opcode byte.
#include <cstdio>

#include "cpu/z80/z80.h"

int32_t z80_cpu_dasm(char* buffer, uint32_t pc) {
    if (buffer) std::snprintf(buffer, 8, "$%02X", unsigned(z80_opcode_byte_at(pc)));
    return 1;
}
