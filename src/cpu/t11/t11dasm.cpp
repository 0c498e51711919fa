// T-11 disassembler: the instruction word at pc as "$XXXX".
#include <cstdio>

#include "core/memory.h"
#include "cpu/t11/t11.h"

int32_t t11_cpu_dasm(char* buffer, uint32_t pc) {
    std::snprintf(buffer, 8, "$%04X", unsigned(mem_read_word_a16le(pc & 0xFFFE)));
    return 2;
}
