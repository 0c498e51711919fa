// The HuC6280's disassembler of the CPU-type table: it names only the opcode
// byte, read from the opcode base at `pc` taken as a physical address.
#include <cstdio>

#include "core/memory.h"
#include "cpu/h6280/h6280.h"

int32_t h6280_cpu_dasm(char* buffer, uint32_t pc) {
    unsigned op = cpu_opcode_base ? cpu_opcode_base[pc & 0x1FFFFF] : 0xFF;
    if (buffer) std::snprintf(buffer, 8, "$%02X", op);
    return 1;
}
