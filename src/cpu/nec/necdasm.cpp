// The V-series disassembler of the CPU-type table: it names only the opcode
// byte.
#include <cstdio>

#include "cpu/nec/nec.h"

int32_t nec_cpu_dasm(char* buffer, uint32_t pc) {
    if (buffer) std::snprintf(buffer, 8, "$%02X", unsigned(nec_opcode_byte_at(pc)));
    return 1;
}
