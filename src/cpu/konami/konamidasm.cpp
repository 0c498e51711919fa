// The Konami CPU disassembler of the CPU-type table: it names only the
// opcode byte.
#include <cstdio>

#include "core/memory.h"
#include "cpu/konami/konami.h"

int32_t konami_cpu_dasm(char* buffer, uint32_t pc) {
    unsigned op = cpu_opcode_base ? cpu_opcode_base[pc & 0xFFFF] : 0;
    if (buffer) std::snprintf(buffer, 8, "$%02X", op);
    return 1;
}
