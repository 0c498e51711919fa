// The 68000 instruction handlers and the table builder, included once by
// m68000.cpp after the frame's memory, fetch and exception helpers.
#pragma once

void m68000_core_build_table() {
    for (uint32_t op = 0; op < 0x10000; op++) m68000_opcode_table[op] = m68000_op_illegal;
    for (uint32_t op = 0xA000; op < 0xB000; op++) m68000_opcode_table[op] = m68000_op_line_a;
    for (uint32_t op = 0xF000; op < 0x10000; op++) m68000_opcode_table[op] = m68000_op_line_f;
}
