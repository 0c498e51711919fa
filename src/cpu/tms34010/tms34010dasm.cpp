// The TMS34010 disassembler: the opcode word at PC as "$%04X". The word is
// read from memory without side effects: RAM, ROM and banks give their
// word, anything else (handlers, unmapped space) shows as 0.
#include <cstdio>

#include "core/memory.h"
#include "cpu/tms34010/tms34010.h"

namespace {

uint32_t peek_word(uint32_t pc) {
    if (!active_read_table) return 0;
    const uint32_t a = (pc >> 3) & 0x1FFFFFFF & ~1u;
    uint32_t e = active_read_table[a >> 10];
    if (e >= ELEMENT_SUBTABLE_BASE) e = read_subtables[e - ELEMENT_SUBTABLE_BASE][(a >> 2) & 255];
    if (e > MAX_BANKS || !memory_bank_base[e]) return 0;
    const uint8_t* p = memory_bank_base[e] + (a - read_handler_slots[e].offset);
    return p[0] | (uint32_t(p[1]) << 8);
}

}  // namespace

int32_t tms34010_cpu_dasm(char* buffer, uint32_t pc) {
    if (buffer) std::snprintf(buffer, 8, "$%04X", peek_word(pc));
    return 2;
}
