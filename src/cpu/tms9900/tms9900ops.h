// The instructions of the TMS9900 family, one handler per opcode group, and
// the three builds' opcode tables (TMS9900 and TMS9980A: opcode >> 9;
// TMS9995: opcode >> 8).
#pragma once
#include <array>
#include <cstdint>

#include "cpu/tms9900/tms9900core.h"

namespace tms99 {

// Operand address of a general source or destination field (T, register):
// the register form inline, the others out of line.
template <int B>
[[gnu::noinline]] uint32_t memory_operand_address(uint32_t t, uint32_t n, bool byte) {
    using K = Core<B>;
    switch (t) {
    case 1: K::charge(K::acyc(AC_IND)); return K::RW(K::reg(n));
    case 2: {
        K::charge(K::acyc(n ? AC_IDX : AC_SYM));
        uint32_t a = K::fetch();
        if (n) a = (a + K::RW(K::reg(n))) & 0xFFFF;
        return a;
    }
    default: {
        K::charge(K::acyc(byte ? AC_INC_B : AC_INC_W));
        uint32_t r = K::reg(n);
        uint32_t a = K::RW(r);
        K::WW(r, a + (byte ? 1 : 2));
        return a;
    }
    }
}

template <int B>
[[gnu::always_inline]] inline uint32_t operand_address(uint32_t t, uint32_t n, bool byte) {
    if (t == 0) return Core<B>::reg(n);
    return memory_operand_address<B>(t, n, byte);
}

template <int B>
inline uint32_t source_word(uint16_t op) {
    return operand_address<B>((op >> 4) & 3, op & 15, false) & 0xFFFE;
}

template <int B>
void op_illegal(uint16_t) {
    if constexpr (B == B9995) Core<B>::trap();
    else Core<B>::charge(Core<B>::cyc(CY_ILLEGAL));
}

// Two-operand word instructions: SZC, S, C, A, MOV, SOC (OP, opcode bits
// 15-13, one handler each).
template <int B, int OP>
void op_two_word(uint16_t op) {
    using K = Core<B>;
    uint32_t s = operand_address<B>((op >> 4) & 3, op & 15, false) & 0xFFFE;
    uint32_t d = operand_address<B>((op >> 10) & 3, (op >> 6) & 15, false) & 0xFFFE;
    uint32_t dv, sv;
    switch (OP) {
    case 2:
        dv = K::RW(d), sv = K::RW(s);
        K::WW(d, dv & ~sv);
        K::lae(uint16_t(dv & ~sv));
        break;
    case 3:
        dv = K::RW(d), sv = K::RW(s);
        K::WW(d, K::sub_word(dv, sv));
        break;
    case 4:
        dv = K::RW(d), sv = K::RW(s);
        K::compare(uint16_t(sv), uint16_t(dv));
        break;
    case 5:
        dv = K::RW(d), sv = K::RW(s);
        K::WW(d, K::add_word(dv, sv));
        break;
    case 6:
        sv = K::RW(s);
        if constexpr (B != B9995) K::dummy_read(d);
        K::WW(d, sv);
        K::lae(uint16_t(sv));
        K::charge(K::cyc(CY_MOV));
        return;
    default:
        dv = K::RW(d), sv = K::RW(s);
        K::WW(d, dv | sv);
        K::lae(uint16_t(dv | sv));
        break;
    }
    K::charge(K::cyc(CY_TWO));
}

// Two-operand byte instructions: SZCB, SB, CB, AB, MOVB, SOCB.
template <int B, int OP>
void op_two_byte(uint16_t op) {
    using K = Core<B>;
    uint32_t s = operand_address<B>((op >> 4) & 3, op & 15, true);
    uint32_t d = operand_address<B>((op >> 10) & 3, (op >> 6) & 15, true);
    uint8_t dv, sv;
    switch (OP) {
    case 2:
        dv = K::RB(d), sv = K::RB(s);
        K::WB(d, dv & ~sv);
        K::lae8(uint8_t(dv & ~sv));
        break;
    case 3:
        dv = K::RB(d), sv = K::RB(s);
        K::WB(d, K::sub_byte(dv, sv));
        break;
    case 4:
        sv = K::RB(s), dv = K::RB(d);
        K::compare8(sv, dv);
        K::parity_byte = sv;
        break;
    case 5:
        dv = K::RB(d), sv = K::RB(s);
        K::WB(d, K::add_byte(dv, sv));
        break;
    case 6:
        sv = K::RB(s);
        if constexpr (B != B9995) K::dummy_read_byte(d);
        K::WB(d, sv);
        K::lae8(sv);
        K::charge(K::cyc(CY_MOV));
        return;
    default:
        dv = K::RB(d), sv = K::RB(s);
        K::WB(d, dv | sv);
        K::lae8(uint8_t(dv | sv));
        break;
    }
    K::charge(K::cyc(CY_TWO));
}

// COC, CZC, XOR, MPY, DIV.
template <int B>
void op_coc_xor_mpy_div(uint16_t op) {
    using K = Core<B>;
    uint32_t s = source_word<B>(op);
    uint32_t r = K::reg((op >> 6) & 15) & 0xFFFE;
    switch ((op >> 10) & 7) {
    case 0: {
        uint16_t sv = K::RW(s), rv = K::RW(r);
        K::c.ST = uint16_t((K::c.ST & ~TMS99_ST_E) | ((sv & rv) == sv ? TMS99_ST_E : 0));
        K::charge(K::cyc(CY_COC));
        break;
    }
    case 1: {
        uint16_t sv = K::RW(s), rv = K::RW(r);
        K::c.ST = uint16_t((K::c.ST & ~TMS99_ST_E) | ((sv & rv) == 0 ? TMS99_ST_E : 0));
        K::charge(K::cyc(CY_COC));
        break;
    }
    case 2: {
        uint16_t rv = K::RW(r), sv = K::RW(s);
        K::WW(r, rv ^ sv);
        K::lae(uint16_t(rv ^ sv));
        K::charge(K::cyc(CY_COC));
        break;
    }
    case 6: {
        uint32_t rv = K::RW(r), sv = K::RW(s);
        uint32_t p = rv * sv;
        K::WW(r, p >> 16);
        K::WW((r + 2) & 0xFFFF, p);
        K::charge(K::cyc(CY_MPY));
        break;
    }
    case 7: {
        uint32_t divisor = K::RW(s);
        uint32_t hi = K::RW(r);
        if (hi >= divisor) {
            // The TMS9900 and TMS9980A stop before the low word (3 accesses).
            if constexpr (B == B9995) K::RW((r + 2) & 0xFFFF);
            K::c.ST |= TMS99_ST_V;
            K::charge(K::cyc(CY_DIV_V));
            break;
        }
        uint32_t lo = K::RW((r + 2) & 0xFFFF);
        K::c.ST &= ~TMS99_ST_V;
        uint32_t dividend = (hi << 16) | lo;
        K::WW(r, dividend / divisor);
        K::WW((r + 2) & 0xFFFF, dividend % divisor);
        K::charge(K::cyc(CY_DIV));
        break;
    }
    default: op_illegal<B>(op); break;
    }
}

template <int B>
void op_xop(uint16_t op) {
    using K = Core<B>;
    uint32_t s = operand_address<B>((op >> 4) & 3, op & 15, false);
    if constexpr (B != B9995) K::dummy_read(s);
    K::context_switch(0x40 + 4 * ((op >> 6) & 15));
    K::c.ST |= TMS99_ST_X;
    K::WW(K::reg(11), s);
    K::inhibit_interrupt = 1;
    K::charge(K::cyc(CY_XOP));
}

template <int B>
void op_ldcr_stcr(uint16_t op) {
    using K = Core<B>;
    int32_t count = (op >> 6) & 15;
    if (count == 0) count = 16;
    bool byte = count <= 8;
    uint32_t s = operand_address<B>((op >> 4) & 3, op & 15, byte);
    if (!byte) s &= 0xFFFE;
    bool store = op & 0x0400;
    uint32_t value = 0;
    uint16_t whole = 0;  // TMS9995: the word holding a byte operand
    if (B == B9995 && byte) {
        whole = K::RW(s & 0xFFFE);
        value = (s & 1) ? (whole & 0xFF) : (whole >> 8);
    } else if (byte) {
        value = K::RB(s);
    } else {
        value = K::RW(s);
    }
    // The TMS9995 reads the register numbered by the count; the TMS9900 and
    // TMS9980A make no such access (3 accesses for LDCR, 4 for STCR).
    if constexpr (B == B9995) K::RW(K::reg(uint32_t(count)));
    uint32_t base = K::RW(K::reg(12)) >> 1;
    if (!store) {
        if (byte) K::lae8(uint8_t(value));
        else K::lae(uint16_t(value));
        K::cru_write(base, count, value);
        K::charge(K::cyc(CY_LDCR) + K::cyc(CY_LDCR_BIT) * count);
        return;
    }
    value = K::cru_read(base & K::cru_mask, count);
    if (byte) {
        K::lae8(uint8_t(value));
        if constexpr (B == B9995) {
            whole = (s & 1) ? uint16_t((whole & 0xFF00) | value) : uint16_t((whole & 0x00FF) | (value << 8));
            K::WW(s & 0xFFFE, whole);
        } else {
            K::WB(s, value);
        }
    } else {
        K::lae(uint16_t(value));
        K::WW(s, value);
    }
    K::charge(B == B9995 ? stcr_cycles_9995(count) : stcr_cycles_9900(count));
}

// X: executes the word at the operand. An X that executes another X goes
// round this loop rather than recursing; when the budget runs out inside
// such a chain, PC goes back to the outer X so that the next slice runs it
// again.
template <int B>
void op_x(uint32_t s, uint16_t start) {
    using K = Core<B>;
    for (;;) {
        uint16_t w = K::RW(s);
        K::charge(K::cyc(CY_X));
        if ((w & 0xFFC0) != 0x0480) {
            K::dispatch(w);
            return;
        }
        if (*K::icount <= 0) {
            K::c.PC = start;
            return;
        }
        s = source_word<B>(w);
    }
}

// BLWP, B, X, CLR, NEG, INV, INC, INCT, DEC, DECT, BL, SWPB, SETO, ABS.
template <int B>
void op_single(uint16_t op) {
    using K = Core<B>;
    uint32_t s = source_word<B>(op);
    uint32_t v;
    switch ((op >> 6) & 15) {
    case 0:
        K::context_switch(s);
        K::inhibit_interrupt = 1;
        K::charge(K::cyc(CY_BLWP));
        break;
    case 1:
        if constexpr (B != B9995) K::dummy_read(s);  // the TMS9900 reads the operand of B, BL, CLR and SETO
        K::c.PC = uint16_t(s);
        K::charge(K::cyc(CY_B));
        break;
    case 2:
        // The X's own address: before its opcode and its address word.
        op_x<B>(s, uint16_t(K::c.PC - 2 - (((op >> 4) & 3) == 2 ? 2 : 0)));
        break;
    case 3:
        if constexpr (B != B9995) K::dummy_read(s);
        K::WW(s, 0);
        K::charge(K::cyc(CY_SINGLE));
        break;
    case 4: {
        v = K::RW(s);
        uint16_t r = uint16_t(0 - v);
        K::c.ST &= ~(K::LAE | TMS99_ST_C | TMS99_ST_V);
        if (v == 0) K::c.ST |= TMS99_ST_C;
        if (v == 0x8000) K::c.ST |= TMS99_ST_V;
        K::lae(r);
        K::WW(s, r);
        K::charge(K::cyc(CY_NEG));
        break;
    }
    case 5:
        v = uint16_t(~K::RW(s));
        K::WW(s, v);
        K::lae(uint16_t(v));
        K::charge(K::cyc(CY_SINGLE));
        break;
    case 6:
    case 7:
        v = K::RW(s);
        K::WW(s, K::add_word(v, (op & 0x40) ? 2 : 1));
        K::charge(K::cyc(CY_SINGLE));
        break;
    case 8:
    case 9:
        v = K::RW(s);
        K::WW(s, K::sub_word(v, (op & 0x40) ? 2 : 1));
        K::charge(K::cyc(CY_SINGLE));
        break;
    case 10:
        if constexpr (B != B9995) K::dummy_read(s);
        K::WW(K::reg(11), K::c.PC);
        K::c.PC = uint16_t(s);
        K::charge(K::cyc(CY_BL));
        break;
    case 11:
        v = K::RW(s);
        K::WW(s, ((v >> 8) | (v << 8)) & 0xFFFF);
        K::charge(K::cyc(CY_SWPB));
        break;
    case 12:
        if constexpr (B != B9995) K::dummy_read(s);
        K::WW(s, 0xFFFF);
        K::charge(K::cyc(CY_SINGLE));
        break;
    case 13:
        v = K::RW(s);
        K::c.ST &= ~(K::LAE | TMS99_ST_C | TMS99_ST_V);
        K::lae(uint16_t(v));
        if (v == 0x8000) K::c.ST |= TMS99_ST_V;
        if (v & 0x8000) {
            K::WW(s, 0 - v);
            K::charge(K::cyc(CY_ABS_NEG));
        } else {
            if constexpr (B == B9995) K::WW(s, v);
            K::charge(K::cyc(CY_ABS));
        }
        break;
    default:
        if constexpr (B == B9995) K::trap();
        else K::charge(K::cyc(CY_ILLEGAL));
        break;
    }
}

// LI, AI, ANDI, ORI, CI, STWP, STST, LWPI, LIMI, IDLE, RSET, RTWP, CKON, CKOF, LREX.
template <int B>
void op_immediate(uint16_t op) {
    using K = Core<B>;
    uint32_t sub = (op >> 5) & 15;
    if constexpr (B == B9995) {
        if ((op < 0x02E0 && (op & 0x10)) || (op >= 0x02E0 && (op & 0x1F)) || sub == 9) {
            K::trap();
            return;
        }
    }
    uint32_t r = K::reg(op & 15) & 0xFFFE;
    uint16_t imm;
    switch (sub) {
    case 0:
        imm = K::fetch();
        K::WW(r, imm);
        K::lae(imm);
        K::charge(K::cyc(CY_LI));
        break;
    case 1:
        imm = K::fetch();
        K::WW(r, K::add_word(K::RW(r), imm));
        K::charge(K::cyc(CY_IMM));
        break;
    case 2:
    case 3: {
        imm = K::fetch();
        uint16_t v = K::RW(r);
        v = sub == 2 ? uint16_t(v & imm) : uint16_t(v | imm);
        K::WW(r, v);
        K::lae(v);
        K::charge(K::cyc(CY_IMM));
        break;
    }
    case 4:
        imm = K::fetch();
        K::compare(K::RW(r), imm);
        K::charge(K::cyc(CY_IMM));
        break;
    case 5:
        K::WW(r, K::c.WP);
        K::charge(K::cyc(CY_STWP));
        break;
    case 6:
        K::get_status();
        K::WW(r, K::c.ST);
        K::charge(K::cyc(CY_STWP));
        break;
    case 7:
        K::c.WP = K::fetch();
        K::charge(K::cyc(CY_LWPI));
        break;
    case 8:
        imm = K::fetch();
        K::c.ST = uint16_t((K::c.ST & ~15) | (imm & 15));
        K::eval_interrupt();
        K::charge(K::cyc(CY_LIMI));
        break;
    case 9: K::charge(K::cyc(CY_ILLEGAL)); break;
    case 10:
        K::c.idling = 1;
        K::external_instruction(2);
        K::charge(K::cyc(CY_EXT));
        break;
    case 11:
        K::c.ST &= ~15;
        K::eval_interrupt();
        K::external_instruction(3);
        K::charge(K::cyc(CY_EXT));
        break;
    case 12: {
        uint32_t w = K::c.WP;
        K::c.ST = K::RW(w + 30);
        K::set_status();
        K::c.PC = K::RW(w + 28);
        K::c.WP = K::RW(w + 26);
        K::eval_interrupt();
        K::charge(K::cyc(CY_RTWP));
        break;
    }
    default:
        K::external_instruction(sub - 8);
        K::charge(K::cyc(CY_EXT));
        break;
    }
}

// SRA, SRL, SLA, SRC.
template <int B>
void op_shift(uint16_t op) {
    using K = Core<B>;
    uint32_t r = K::reg(op & 15) & 0xFFFE;
    uint32_t n = (op >> 4) & 15;
    int32_t base = K::cyc(CY_SHIFT);
    if (n == 0) {
        n = K::RW(K::reg(0)) & 15;
        if (n == 0) n = 16;
        base = K::cyc(CY_SHIFT_R0);
    }
    uint32_t v = K::RW(r);
    uint32_t res, carry;
    uint16_t st = K::c.ST & ~(K::LAE | TMS99_ST_C);
    switch ((op >> 8) & 3) {
    case 0: {
        int32_t sv = int16_t(v);
        res = uint32_t(sv >> n) & 0xFFFF;
        carry = uint32_t(sv >> (n - 1)) & 1;
        break;
    }
    case 1:
        res = (v >> n) & 0xFFFF;
        carry = (v >> (n - 1)) & 1;
        break;
    case 2: {
        res = (v << n) & 0xFFFF;
        carry = ((v << (n - 1)) >> 15) & 1;
        // V: the sign bit changed at some step of the shift.
        bool changed;
        if (n == 16) {
            changed = v != 0;
        } else {
            uint32_t m = (0xFFFFu << (15 - n)) & 0xFFFF;
            changed = (v & m) != 0 && (v & m) != m;
        }
        st = uint16_t((st & ~TMS99_ST_V) | (changed ? TMS99_ST_V : 0));
        break;
    }
    default:
        res = ((v >> n) | (v << (16 - n))) & 0xFFFF;
        carry = res >> 15;
        break;
    }
    K::c.ST = uint16_t(st | (carry ? TMS99_ST_C : 0));
    K::lae(uint16_t(res));
    K::WW(r, res);
    K::charge(base + K::cyc(CY_SHIFT_BIT) * int32_t(n));
}

// Jumps, and SBO, SBZ, TB.
template <int B>
void op_jump(uint16_t op) {
    using K = Core<B>;
    int32_t d = int8_t(op & 0xFF);
    uint16_t st = K::c.ST;
    bool taken;
    switch ((op >> 8) & 15) {
    case 0: taken = true; break;
    case 1: taken = !(st & (TMS99_ST_A | TMS99_ST_E)); break;
    case 2: taken = !(st & TMS99_ST_L) || (st & TMS99_ST_E); break;
    case 3: taken = st & TMS99_ST_E; break;
    case 4: taken = st & (TMS99_ST_L | TMS99_ST_E); break;
    case 5: taken = st & TMS99_ST_A; break;
    case 6: taken = !(st & TMS99_ST_E); break;
    case 7: taken = !(st & TMS99_ST_C); break;
    case 8: taken = st & TMS99_ST_C; break;
    case 9: taken = !(st & TMS99_ST_V); break;
    case 10: taken = !(st & (TMS99_ST_L | TMS99_ST_E)); break;
    case 11: taken = (st & TMS99_ST_L) && !(st & TMS99_ST_E); break;
    case 12: taken = std::popcount(unsigned(K::parity_byte)) & 1; break;
    default: {
        uint32_t a = ((K::RW(K::reg(12)) >> 1) + uint32_t(d)) & K::cru_mask;
        uint32_t sub = (op >> 8) & 15;
        if (sub == 15) {
            uint32_t bit = K::cru_read(a, 1);
            K::c.ST = uint16_t((K::c.ST & ~TMS99_ST_E) | (bit ? TMS99_ST_E : 0));
        } else {
            K::cru_write(a, 1, sub == 13 ? 1 : 0);
        }
        K::charge(K::cyc(CY_CRU_BIT));
        return;
    }
    }
    if (taken) {
        K::c.PC = uint16_t(K::c.PC + 2 * d);
        K::charge(K::cyc(CY_JUMP_TAKEN));
    } else {
        K::charge(K::cyc(CY_JUMP_NOT));
    }
}

// TMS9995: LST, LWP (0x0080-0x009F); the rest of 0x0000-0x00FF traps.
inline void op_9995_lst_lwp(uint16_t op) {
    using K = Core<B9995>;
    if (op < 0x0080 || op > 0x009F) {
        K::trap();
        return;
    }
    uint16_t v = K::RW(K::reg(op & 15) & 0xFFFE);
    if (op < 0x0090) K::c.ST = v;
    else K::c.WP = v;
}

// TMS9995: DIVS, MPYS (0x0180-0x01FF); the rest of 0x0100-0x01FF traps.
inline void op_9995_divs_mpys(uint16_t op) {
    using K = Core<B9995>;
    if (op < 0x0180) {
        K::trap();
        return;
    }
    uint32_t s = source_word<B9995>(op);
    if (op < 0x01C0) {
        int32_t divisor = int16_t(K::RW(s));
        uint32_t hi = K::RW(K::reg(0)), lo = K::RW(K::reg(1));
        int64_t dividend = int32_t((hi << 16) | lo);
        int64_t q = divisor ? dividend / divisor : 0;
        if (divisor == 0 || q < -32768 || q > 32767) {
            K::c.ST |= TMS99_ST_V;
            K::charge(40);
            return;
        }
        int64_t rem = dividend % divisor;
        K::c.ST &= ~(K::LAE | TMS99_ST_V);
        K::lae(uint16_t(q));
        K::WW(K::reg(0), uint32_t(q));
        K::WW(K::reg(1), uint32_t(rem));
        K::charge(132);
        return;
    }
    int32_t a = int16_t(K::RW(K::reg(0)));
    int32_t b = int16_t(K::RW(s));
    int32_t p = a * b;
    K::WW(K::reg(0), uint32_t(p) >> 16);
    K::WW(K::reg(1), uint32_t(p));
    uint16_t st = K::c.ST & ~K::LAE;
    if (p == 0) st |= TMS99_ST_E;
    else st |= p > 0 ? (TMS99_ST_L | TMS99_ST_A) : TMS99_ST_L;
    K::c.ST = st;
    K::charge(100);
}

// The two-operand handler of an operation (2-7), word or byte.
template <int B>
constexpr Handler two_operand(int op, bool byte) {
    switch (op) {
    case 2: return byte ? op_two_byte<B, 2> : op_two_word<B, 2>;
    case 3: return byte ? op_two_byte<B, 3> : op_two_word<B, 3>;
    case 4: return byte ? op_two_byte<B, 4> : op_two_word<B, 4>;
    case 5: return byte ? op_two_byte<B, 5> : op_two_word<B, 5>;
    case 6: return byte ? op_two_byte<B, 6> : op_two_word<B, 6>;
    default: return byte ? op_two_byte<B, 7> : op_two_word<B, 7>;
    }
}

// The opcode tables.
template <int B>
constexpr std::array<Handler, 128> make_table_9900() {
    std::array<Handler, 128> t{};
    for (int i = 0; i < 128; i++) {
        Handler h;
        if (i == 0x00) h = op_illegal<B>;
        else if (i == 0x01) h = op_immediate<B>;
        else if (i <= 0x03) h = op_single<B>;
        else if (i <= 0x05) h = op_shift<B>;
        else if (i <= 0x07) h = op_illegal<B>;
        else if (i <= 0x0F) h = op_jump<B>;
        else if (i <= 0x15) h = op_coc_xor_mpy_div<B>;
        else if (i <= 0x17) h = op_xop<B>;
        else if (i <= 0x1B) h = op_ldcr_stcr<B>;
        else if (i <= 0x1F) h = op_coc_xor_mpy_div<B>;
        else h = two_operand<B>(i >> 4, i & 8);
        t[i] = h;
    }
    return t;
}

constexpr std::array<Handler, 256> make_table_9995() {
    constexpr int B = B9995;
    std::array<Handler, 256> t{};
    for (int i = 0; i < 256; i++) {
        Handler h;
        if (i == 0x00) h = op_9995_lst_lwp;
        else if (i == 0x01) h = op_9995_divs_mpys;
        else if (i <= 0x03) h = op_immediate<B>;
        else if (i <= 0x07) h = op_single<B>;
        else if (i <= 0x0B) h = op_shift<B>;
        else if (i <= 0x0F) h = op_illegal<B>;
        else if (i <= 0x1F) h = op_jump<B>;
        else if (i <= 0x2B) h = op_coc_xor_mpy_div<B>;
        else if (i <= 0x2F) h = op_xop<B>;
        else if (i <= 0x37) h = op_ldcr_stcr<B>;
        else if (i <= 0x3F) h = op_coc_xor_mpy_div<B>;
        else h = two_operand<B>(i >> 5, i & 0x10);
        t[i] = h;
    }
    return t;
}

constexpr std::array<Handler, 128> tms9900_opcode_table = make_table_9900<B9900>();
constexpr std::array<Handler, 128> tms9980a_opcode_table = make_table_9900<B9980>();
constexpr std::array<Handler, 256> tms9995_opcode_table = make_table_9995();

template <int B>
inline void Core<B>::dispatch(uint16_t opcode) {
    if constexpr (B == B9900) tms9900_opcode_table[opcode >> 9](opcode);
    else if constexpr (B == B9980) tms9980a_opcode_table[opcode >> 9](opcode);
    else tms9995_opcode_table[opcode >> 8](opcode);
}

}  // namespace tms99
