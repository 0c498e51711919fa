// The disassembler of the M6805 family rows: it names only the opcode byte.
#include <cstdio>

#include "cpu/m6805/m6805.h"

int32_t m6805_cpu_dasm(char* buffer, uint32_t pc) {
    if (buffer) std::snprintf(buffer, 8, "$%02X", unsigned(m6805_opcode_byte_at(pc)));
    return 1;
}
