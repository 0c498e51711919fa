// The TMS34010 disassembler: the opcode word at PC as "$%04X".
#include <cstdio>

#include "cpu/tms34010/tms34010.h"

int32_t tms34010_cpu_dasm(char* buffer, uint32_t pc) {
    const uint32_t word = tms34010_word_at(pc);
    if (buffer) std::snprintf(buffer, 8, "$%04X", word & 0xFFFF);
    return 2;
}
