// The memory side the 6809-family cores share (the 6809/HD6309 and the
// Konami CPU): bytes, big-endian words (high byte at the lower address),
// stack words and operand words on the 16-bit bus. Plain RAM is read and
// written here; every other element goes through the memory dispatch. Two
// bytes of plain RAM within one block of the tables move in one step; other
// words go byte by byte, high byte first, out of line, so that the usual
// path keeps nothing in registers. Addresses are always 0-0xFFFF.
#pragma once

#include <cstdint>

#include "core/memory.h"

namespace m6809bus {

#define M6809BUS_INLINE inline __attribute__((always_inline))

M6809BUS_INLINE uint32_t RM(uint32_t a) {
    if (active_read_table[a >> 4] == ELEMENT_RAM) return memory_bank_base[0][a];
    // A byte whatever the handler gives: two of them make addresses.
    return mem_read_byte_a16(a) & 0xFF;
}
M6809BUS_INLINE void WM(uint32_t a, uint32_t v) {
    if (active_write_table[a >> 4] == ELEMENT_RAM) {
        memory_bank_base[0][a] = uint8_t(v);
        return;
    }
    mem_write_byte_a16(a, v & 0xFF);
}

__attribute__((noinline)) inline uint32_t rm16_bytes(uint32_t a) {
    const uint32_t hi = RM(a);
    return (hi << 8) | RM((a + 1) & 0xFFFF);
}
__attribute__((noinline)) inline void wm16_bytes(uint32_t a, uint32_t v) {
    WM(a, (v >> 8) & 0xFF);
    WM((a + 1) & 0xFFFF, v & 0xFF);
}
M6809BUS_INLINE uint32_t RM16(uint32_t a) {
    if (__builtin_expect(!mem_read_ram_pair_a16(a), 0)) return rm16_bytes(a);
    const uint8_t* p = memory_bank_base[0] + a;
    return (uint32_t(p[0]) << 8) | p[1];
}
M6809BUS_INLINE void WM16(uint32_t a, uint32_t v) {
    if (__builtin_expect(!mem_write_ram_pair_a16(a), 0)) return wm16_bytes(a, v);
    uint8_t* p = memory_bank_base[0] + a;
    p[0] = uint8_t(v >> 8);
    p[1] = uint8_t(v);
}

// Stack words of S or U (of whatever width the core keeps them in): a push
// writes the low byte first (at the higher address), a pull reads the high
// byte first, the pointer stepped byte by byte. Out of line, the pointer is
// stepped between the bytes, so a handler sees it as the chip leaves it.
template <class Sp>
__attribute__((noinline)) void push16_bytes(Sp& sp, uint32_t v) {
    sp = Sp((sp - 1) & 0xFFFF);
    WM(sp, v & 0xFF);
    sp = Sp((sp - 1) & 0xFFFF);
    WM(sp, v >> 8);
}
template <class Sp>
__attribute__((noinline)) uint32_t pull16_bytes(Sp& sp) {
    const uint32_t hi = RM(sp);
    sp = Sp((sp + 1) & 0xFFFF);
    const uint32_t lo = RM(sp);
    sp = Sp((sp + 1) & 0xFFFF);
    return (hi << 8) | lo;
}
template <class Sp>
M6809BUS_INLINE void push16(Sp& sp, uint32_t v) {
    const uint32_t a = (sp - 2) & 0xFFFF;
    if (__builtin_expect(!mem_write_ram_pair_a16(a), 0)) return push16_bytes(sp, v);
    uint8_t* p = memory_bank_base[0] + a;
    p[0] = uint8_t(v >> 8);
    p[1] = uint8_t(v);
    sp = Sp(a);
}
template <class Sp>
M6809BUS_INLINE uint32_t pull16(Sp& sp) {
    const uint32_t a = sp;
    if (__builtin_expect(!mem_read_ram_pair_a16(a), 0)) return pull16_bytes(sp);
    const uint8_t* p = memory_bank_base[0] + a;
    sp = Sp((a + 2) & 0xFFFF);
    return (uint32_t(p[0]) << 8) | p[1];
}

// Opcode and operand fetches at the PC (of whatever width the core keeps it
// in). Both bytes of an operand word come from the operand base; only the
// word at 0xFFFF wraps, and its bytes are fetched one by one.
template <class Pc>
M6809BUS_INLINE uint32_t fetch_opcode(Pc& pc) {
    const uint32_t at = pc;
    pc = Pc((at + 1) & 0xFFFF);
    return cpu_opcode_base[at];
}
template <class Pc>
M6809BUS_INLINE uint32_t fetch_operand(Pc& pc) {
    const uint32_t at = pc;
    pc = Pc((at + 1) & 0xFFFF);
    return cpu_operand_base[at];
}
template <class Pc>
M6809BUS_INLINE uint32_t fetch_operand_word(Pc& pc) {
    const uint32_t at = pc;
    if (__builtin_expect(at == 0xFFFF, 0)) {
        const uint32_t hi = fetch_operand(pc);
        return (hi << 8) | fetch_operand(pc);
    }
    pc = Pc((at + 2) & 0xFFFF);
    const uint8_t* p = cpu_operand_base + at;
    return (uint32_t(p[0]) << 8) | p[1];
}

#undef M6809BUS_INLINE

}  // namespace m6809bus
