// The 68000-family disassemblers of the CPU-type table: they name only the
// opcode word.
#include <cstdio>

#include "core/memory.h"
#include "cpu/m68000/m68000.h"

namespace {

int32_t dasm_word(char* buffer, uint32_t pc, void (*update)(uint32_t)) {
    // Calls update only when the table entry for pc's 512-byte block differs from the cached
    // element; pc 0x1001234 masks to 0x001234, which is entry 9.
    if (active_read_table && active_read_table[(pc & 0xFFFFFF) >> 9] != cached_opcode_element) update(pc);
    if (buffer) std::snprintf(buffer, 8, "$%04X", unsigned(m68000_opcode_word_at(pc)));
    // Counts the opcode word alone, whatever extension words follow it, and is returned for a null
    // buffer too.
    return 2;
}

}  // namespace

int32_t m68000_cpu_dasm(char* buffer, uint32_t pc) { return dasm_word(buffer, pc, opcode_base_update_a24be); }
int32_t m68010_cpu_dasm(char* buffer, uint32_t pc) { return dasm_word(buffer, pc, opcode_base_update_a24be); }
int32_t m68020_cpu_dasm(char* buffer, uint32_t pc) { return dasm_word(buffer, pc, opcode_base_update_a32be); }
