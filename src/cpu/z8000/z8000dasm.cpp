// The Z8002 disassembler of the CPU-type table: it names only the opcode
// word.
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "core/memory.h"
#include "cpu/z8000/z8000.h"

int32_t z8000_cpu_dasm(char* buffer, uint32_t pc) {
    uint16_t w = 0xFFFF;
    if (cpu_opcode_base) std::memcpy(&w, cpu_opcode_base + (pc & 0xFFFE), 2);
    if (buffer) std::snprintf(buffer, 8, "$%04X", unsigned(w));
    return 2;
}
