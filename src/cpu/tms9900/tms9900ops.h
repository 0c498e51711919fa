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
    // Each call has side effects: it charges cycles, may fetch a word at PC and may step the
    // register, so an operand must be resolved exactly once. Mode 0 is taken by operand_address,
    // which leaves mode 3 for the default case.
    switch (t) {
    case 1: K::charge(K::acyc(AC_IND)); return K::RW(K::reg(n));
    // Register 0 cannot be an index: with n = 0 the fetched word is the address itself. Otherwise
    // the sum wraps at 16 bits, so a word of 0xFFF8 with 0x0010 in the register gives 0x0008.
    case 2: {
        K::charge(K::acyc(n ? AC_IDX : AC_SYM));
        uint32_t a = K::fetch();
        if (n) a = (a + K::RW(K::reg(n))) & 0xFFFF;
        return a;
    }
    // Autoincrement: the old value is the address, and the register is stepped before the operand
    // is accessed, so an instruction that also names this register as its other operand sees the
    // new value. Past 0xFFFE the step wraps, as WW keeps 16 bits.
    default: {
        K::charge(K::acyc(byte ? AC_INC_B : AC_INC_W));
        uint32_t r = K::reg(n);
        uint32_t a = K::RW(r);
        K::WW(r, a + (byte ? 1 : 2));
        return a;
    }
    }
}

// With an even WP, mode 0 gives the address of the register's high byte, so byte instructions on a
// register work on its bits 15-8.
template <int B>
[[gnu::always_inline]] inline uint32_t operand_address(uint32_t t, uint32_t n, bool byte) {
    if (t == 0) return Core<B>::reg(n);
    return memory_operand_address<B>(t, n, byte);
}

// Mode 0 on the TMS9995: the operand is taken as a register (RO, WO), its
// address is not needed.
template <int B>
constexpr bool reg_operand(uint32_t t) {
    return B == B9995 && t == 0;
}

// Mode in bits 5-4, register in bits 3-0. Bit 0 of the result is dropped because words lie at even
// addresses; an autoincremented register still keeps its odd value.
template <int B>
inline uint32_t source_word(uint16_t op) {
    return operand_address<B>((op >> 4) & 3, op & 15, false) & 0xFFFE;
}

// Only the TMS9995 traps here. The other two builds charge cycles and go on with the next word.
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
    // A register operand (mode 0) is read and written as a register.
    const uint32_t ts = (op >> 4) & 3, ns = op & 15, td = (op >> 10) & 3, nd = (op >> 6) & 15;
    // The source is resolved completely before the destination, since its address word comes first
    // in the instruction stream and its autoincrement must be visible to the destination. With R1
    // = 0x2000, a source and a destination of *R1+ use 0x2000 and 0x2002 and leave R1 at 0x2004.
    const uint32_t s = reg_operand<B>(ts) ? 0 : operand_address<B>(ts, ns, false) & 0xFFFE;
    const uint32_t d = reg_operand<B>(td) ? 0 : operand_address<B>(td, nd, false) & 0xFFFE;
    auto read_s = [&] { return uint32_t(K::RO(ts == 0, ns, s)); };
    auto read_d = [&] { return uint32_t(K::RO(td == 0, nd, d)); };
    auto write_d = [&](uint32_t v) { K::WO(td == 0, nd, d, v); };
    uint32_t dv, sv;
    // OP is a template argument, so each instantiation has a single live case. The logical
    // operations set L, A and E through lae and leave C and V as they were.
    switch (OP) {
    case 2:
        dv = read_d(), sv = read_s();
        write_d(dv & ~sv);
        K::lae(uint16_t(dv & ~sv));
        break;
    case 3:
        dv = read_d(), sv = read_s();
        write_d(K::sub_word(dv, sv));
        break;
    // The source is the first operand of the compare and nothing is written. A source of 0xFFFF
    // against a destination of 1 sets L (unsigned higher) but not A (-1 is less than 1).
    case 4:
        dv = read_d(), sv = read_s();
        K::compare(uint16_t(sv), uint16_t(dv));
        break;
    case 5:
        dv = read_d(), sv = read_s();
        write_d(K::add_word(dv, sv));
        break;
    // The TMS9900 and TMS9980A read the destination before overwriting it, which a memory-mapped
    // device can notice. The case returns early because it has its own cycle count.
    case 6:
        sv = read_s();
        if constexpr (B != B9995) K::dummy_read(d);
        write_d(sv);
        K::lae(uint16_t(sv));
        K::charge(K::cyc(CY_MOV));
        return;
    default:
        dv = read_d(), sv = read_s();
        write_d(dv | sv);
        K::lae(uint16_t(dv | sv));
        break;
    }
    K::charge(K::cyc(CY_TWO));
}

// Two-operand byte instructions: SZCB, SB, CB, AB, MOVB, SOCB.
template <int B, int OP>
void op_two_byte(uint16_t op) {
    using K = Core<B>;
    // Bit 0 is kept in both addresses, as it selects the byte. Register operands go through their
    // address on all builds here, without the TMS9995's workspace pointer.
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
    // compare8 does not touch parity, so it is set here, from the source byte alone. A source of
    // 0x07 has three one bits and therefore gives odd parity.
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
    const uint32_t ts = (op >> 4) & 3, ns = op & 15, nr = (op >> 6) & 15;
    const uint32_t s = reg_operand<B>(ts) ? 0 : operand_address<B>(ts, ns, false) & 0xFFFE;
    // The register's address, for the builds that go through it (the
    // TMS9995 needs it only without a workspace pointer).
    const uint32_t r_addr = B == B9995 ? 0 : K::reg(nr) & 0xFFFE;
    auto r = [&] { return B == B9995 ? K::reg(nr) & 0xFFFE : r_addr; };
    auto read_s = [&] { return K::RO(ts == 0, ns, s); };
    // The word after the register (R15's lies past the workspace).
    auto read_r2 = [&] { return uint32_t(K::RO(nr < 15, nr + 1, (r() + 2) & 0xFFFF)); };
    auto write_r2 = [&](uint32_t v) { K::WO(nr < 15, nr + 1, (r() + 2) & 0xFFFF, v); };
    // The tables send only the values 0, 1, 2, 6 and 7 here; 3 belongs to XOP, 4 and 5 to LDCR and
    // STCR.
    switch ((op >> 10) & 7) {
    // E is set when every one bit of the source is also one in the register: source 0x0F00 with
    // register 0x3F10 matches. A source of zero matches too. No other status bit changes.
    case 0: {
        uint16_t sv = read_s(), rv = K::RO(true, nr, r());
        K::c.ST = uint16_t((K::c.ST & ~TMS99_ST_E) | ((sv & rv) == sv ? TMS99_ST_E : 0));
        K::charge(K::cyc(CY_COC));
        break;
    }
    // The opposite test: E is set when the register has zeros wherever the source has ones.
    case 1: {
        uint16_t sv = read_s(), rv = K::RO(true, nr, r());
        K::c.ST = uint16_t((K::c.ST & ~TMS99_ST_E) | ((sv & rv) == 0 ? TMS99_ST_E : 0));
        K::charge(K::cyc(CY_COC));
        break;
    }
    case 2: {
        uint16_t rv = K::RO(true, nr, r()), sv = read_s();
        K::WO(true, nr, r(), rv ^ sv);
        K::lae(uint16_t(rv ^ sv));
        K::charge(K::cyc(CY_COC));
        break;
    }
    // Unsigned multiply with the high word in the register and the low word in the next one:
    // 0x1234 times 0x0100 leaves 0x0012 and 0x3400. The largest product, 0xFFFE0001, fits in 32
    // bits. Status is unchanged.
    case 6: {
        uint32_t rv = K::RO(true, nr, r()), sv = read_s();
        uint32_t p = rv * sv;
        K::WO(true, nr, r(), p >> 16);
        write_r2(p);
        K::charge(K::cyc(CY_MPY));
        break;
    }
    case 7: {
        uint32_t divisor = read_s();
        uint32_t hi = K::RO(true, nr, r());
        // A high word not below the divisor means a quotient of more than 16 bits, for example
        // 0x00020000 / 2 = 0x10000. The test also catches a zero divisor, so the division further
        // down needs no check of its own. Both registers keep their values.
        if (hi >= divisor) {
            // The TMS9900 and TMS9980A stop before the low word (3 accesses).
            if constexpr (B == B9995) read_r2();
            K::c.ST |= TMS99_ST_V;
            K::charge(K::cyc(CY_DIV_V));
            break;
        }
        uint32_t lo = read_r2();
        K::c.ST &= ~TMS99_ST_V;
        // The quotient replaces the high word and the remainder the low word: 0x00010000 / 3
        // leaves 0x5555 and 1.
        uint32_t dividend = (hi << 16) | lo;
        K::WO(true, nr, r(), dividend / divisor);
        write_r2(dividend % divisor);
        K::charge(K::cyc(CY_DIV));
        break;
    }
    default: op_illegal<B>(op); break;
    }
}

template <int B>
void op_xop(uint16_t op) {
    using K = Core<B>;
    // The operand must be resolved before the context switch, while register numbers still refer
    // to the caller's workspace. Bit 0 is not masked, so an odd address reaches R11 as it is.
    uint32_t s = operand_address<B>((op >> 4) & 3, op & 15, false);
    if constexpr (B != B9995) K::dummy_read(s);
    // Each XOP number has a four-byte vector from 0x40 on, so number 2 uses 0x48. X and R11 are
    // written after the switch so that they belong to the new context and not to the caller's.
    K::context_switch(0x40 + 4 * ((op >> 6) & 15));
    K::c.ST |= TMS99_ST_X;
    K::WW(K::reg(11), s);
    K::inhibit_interrupt = 1;
    K::charge(K::cyc(CY_XOP));
}

template <int B>
void op_ldcr_stcr(uint16_t op) {
    using K = Core<B>;
    // A count field of 0 means 16 bits. Up to 8 bits the operand is a byte, which makes address
    // bit 0 significant and an autoincrement step 1 instead of 2.
    int32_t count = (op >> 6) & 15;
    if (count == 0) count = 16;
    bool byte = count <= 8;
    uint32_t s = operand_address<B>((op >> 4) & 3, op & 15, byte);
    if (!byte) s &= 0xFFFE;
    bool store = op & 0x0400;
    uint32_t value = 0;
    uint16_t whole = 0;  // TMS9995: the word holding a byte operand
    if (B == B9995 && byte) {
        // The containing word is read even for a byte, and kept so that STCR can merge into it.
        // With 0x12AB at 0x2000, an operand address of 0x2001 yields 0xAB.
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
    // R12 holds twice the CRU bit number, so 0x0100 addresses bit 0x80.
    uint32_t base = K::RW(K::reg(12)) >> 1;
    if (!store) {
        // The flags describe the whole operand, including bits above the count that are not sent.
        if (byte) K::lae8(uint8_t(value));
        else K::lae(uint16_t(value));
        K::cru_write(base, count, value);
        K::charge(K::cyc(CY_LDCR) + K::cyc(CY_LDCR_BIT) * count);
        return;
    }
    // The operand value read earlier is replaced here; for STCR that read matters only for its bus
    // access and cycles.
    value = K::cru_read(base & K::cru_mask, count);
    if (byte) {
        K::lae8(uint8_t(value));
        if constexpr (B == B9995) {
            // Only the addressed half is replaced: storing 0x05 into 0x12AB gives 0x1205 at the
            // odd address and 0x05AB at the even one.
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
    // An instruction run this way takes its immediate or address words from PC, that is, from
    // behind the X and not from behind the word at s.
    for (;;) {
        uint16_t w = K::RW(s);
        K::charge(K::cyc(CY_X));
        if ((w & 0xFFC0) != 0x0480) {
            K::dispatch(w);
            return;
        }
        // This check also ends a chain that has no end of its own, such as an X R1 with 0x0481 (X
        // R1 again) in R1. Each round charges CY_X against the budget.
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
    // PC already stands past the operand's address word, if there was one, when the switch below
    // runs; the return address stored by BL relies on that.
    const uint32_t ts = (op >> 4) & 3, ns = op & 15;
    const uint32_t s = operand_address<B>(ts, ns, false) & 0xFFFE;  // B, BL, BLWP and X want it
    auto read_s = [&] { return uint32_t(K::RO(ts == 0, ns, s)); };
    auto write_s = [&](uint32_t v) { K::WO(ts == 0, ns, s, v); };
    uint32_t v;
    switch ((op >> 6) & 15) {
    case 0:
        K::context_switch(s);
        K::inhibit_interrupt = 1;
        K::charge(K::cyc(CY_BLWP));
        break;
    case 1:
        if constexpr (B != B9995) K::dummy_read(s);  // the TMS9900 reads the operand of B, BL, CLR and SETO
        // The target is the operand's address, not its content: B *R11 goes to the address held in
        // R11, while B R11 would execute the register itself.
        K::c.PC = uint16_t(s);
        K::charge(K::cyc(CY_B));
        break;
    // For an X at 0x0100 with an address word, PC is now 0x0104 and start becomes 0x0100; without
    // one, PC is 0x0102 and only the opcode is taken off.
    case 2:
        // The X's own address: before its opcode and its address word.
        op_x<B>(s, uint16_t(K::c.PC - 2 - (((op >> 4) & 3) == 2 ? 2 : 0)));
        break;
    case 3:
        if constexpr (B != B9995) K::dummy_read(s);
        write_s(0);
        K::charge(K::cyc(CY_SINGLE));
        break;
    // Zero is the only value that sets C. 0x8000 has no positive counterpart, so it stays 0x8000
    // and sets V.
    case 4: {
        v = read_s();
        uint16_t r = uint16_t(0 - v);
        K::c.ST &= ~(K::LAE | TMS99_ST_C | TMS99_ST_V);
        if (v == 0) K::c.ST |= TMS99_ST_C;
        if (v == 0x8000) K::c.ST |= TMS99_ST_V;
        K::lae(r);
        write_s(r);
        K::charge(K::cyc(CY_NEG));
        break;
    }
    case 5:
        v = uint16_t(~read_s());
        write_s(v);
        K::lae(uint16_t(v));
        K::charge(K::cyc(CY_SINGLE));
        break;
    // Opcode bit 6 gives the step: 0x0580 adds 1 and 0x05C0 adds 2. The decrements below use the
    // same bit.
    case 6:
    case 7:
        v = read_s();
        write_s(K::add_word(v, (op & 0x40) ? 2 : 1));
        K::charge(K::cyc(CY_SINGLE));
        break;
    // C means no borrow: 1 - 1 sets C and E, while 0 - 1 gives 0xFFFF with C clear.
    case 8:
    case 9:
        v = read_s();
        write_s(K::sub_word(v, (op & 0x40) ? 2 : 1));
        K::charge(K::cyc(CY_SINGLE));
        break;
    // The target was resolved before R11 is overwritten, so BL *R11 jumps to the old R11 and
    // leaves the return address there.
    case 10:
        if constexpr (B != B9995) K::dummy_read(s);
        K::WO(true, 11, K::reg(11), K::c.PC);
        K::c.PC = uint16_t(s);
        K::charge(K::cyc(CY_BL));
        break;
    case 11:
        v = read_s();
        write_s(((v >> 8) | (v << 8)) & 0xFFFF);
        K::charge(K::cyc(CY_SWPB));
        break;
    case 12:
        if constexpr (B != B9995) K::dummy_read(s);
        write_s(0xFFFF);
        K::charge(K::cyc(CY_SINGLE));
        break;
    // L, A and E describe the value before the change: 0xFFFF stores 1 but sets L alone. 0x8000
    // stays as it is and sets V. A value that is not negative is written back by the TMS9995 only.
    case 13:
        v = read_s();
        K::c.ST &= ~(K::LAE | TMS99_ST_C | TMS99_ST_V);
        K::lae(uint16_t(v));
        if (v == 0x8000) K::c.ST |= TMS99_ST_V;
        if (v & 0x8000) {
            write_s(0 - v);
            K::charge(K::cyc(CY_ABS_NEG));
        } else {
            if constexpr (B == B9995) write_s(v);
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
        // Below 0x02E0 bits 3-0 name a register and bit 4 must be clear; from 0x02E0 on, all five
        // low bits must be clear. So 0x0211 traps here, while the other builds ignore the bit and
        // run it as LI R1.
        if ((op < 0x02E0 && (op & 0x10)) || (op >= 0x02E0 && (op & 0x1F)) || sub == 9) {
            K::trap();
            return;
        }
    }
    const uint32_t nr = op & 15;
    // The register's address, for the builds that go through it (the
    // TMS9995 needs it only without a workspace pointer).
    const uint32_t r_addr = B == B9995 ? 0 : K::reg(nr) & 0xFFFE;
    auto r = [&] { return B == B9995 ? K::reg(nr) & 0xFFFE : r_addr; };
    uint16_t imm;
    switch (sub) {
    case 0:
        imm = K::fetch();
        K::WO(true, nr, r(), imm);
        K::lae(imm);
        K::charge(K::cyc(CY_LI));
        break;
    case 1:
        imm = K::fetch();
        K::WO(true, nr, r(), K::add_word(K::RO(true, nr, r()), imm));
        K::charge(K::cyc(CY_IMM));
        break;
    case 2:
    case 3: {
        imm = K::fetch();
        uint16_t v = K::RO(true, nr, r());
        v = sub == 2 ? uint16_t(v & imm) : uint16_t(v | imm);
        K::WO(true, nr, r(), v);
        K::lae(v);
        K::charge(K::cyc(CY_IMM));
        break;
    }
    // The register is the first operand, so A and L say that the register is greater than the
    // immediate.
    case 4:
        imm = K::fetch();
        K::compare(K::RO(true, nr, r()), imm);
        K::charge(K::cyc(CY_IMM));
        break;
    case 5:
        K::WO(true, nr, r(), K::c.WP);
        K::charge(K::cyc(CY_STWP));
        break;
    // P is kept as parity_byte between instructions, so it has to be folded into ST before ST is
    // stored; without that step the stored P could be out of date.
    case 6:
        K::get_status();
        K::WO(true, nr, r(), K::c.ST);
        K::charge(K::cyc(CY_STWP));
        break;
    // ws_follow must come after each change of WP, or the TMS9995's workspace pointer would go on
    // reaching the old registers.
    case 7:
        K::c.WP = K::fetch();
        K::ws_follow();
        K::charge(K::cyc(CY_LWPI));
        break;
    // Only the low four bits of the immediate enter the mask. Interrupts are evaluated after the
    // change, since a new mask may admit a request that is already pending.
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
    // WP is loaded last because R13-R15 are all read from the workspace being left; changing it
    // earlier would take the remaining words from the wrong place. set_status brings parity_byte
    // in line with the restored P, and the restored mask calls for a fresh interrupt evaluation.
    case 12: {
        uint32_t w = K::c.WP;
        K::c.ST = K::RO(true, 15, w + 30);
        K::set_status();
        K::c.PC = K::RO(true, 14, w + 28);
        K::c.WP = K::RO(true, 13, w + 26);
        K::ws_follow();
        K::eval_interrupt();
        K::charge(K::cyc(CY_RTWP));
        break;
    }
    // Sub-codes 13 to 15 pass 5 to 7, the same numbering that gives IDLE 2 and RSET 3 above.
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
    const uint32_t nr = op & 15;
    // The register's address, for the builds that go through it (the
    // TMS9995 needs it only without a workspace pointer).
    const uint32_t r_addr = B == B9995 ? 0 : K::reg(nr) & 0xFFFE;
    auto r = [&] { return B == B9995 ? K::reg(nr) & 0xFFFE : r_addr; };
    uint32_t n = (op >> 4) & 15;
    int32_t base = K::cyc(CY_SHIFT);
    // A count of 0 takes the count from the low four bits of R0, and 0 there means 16. So n is 1
    // to 16 from here on, and the shifts by n - 1 below are valid.
    if (n == 0) {
        n = K::RO(true, 0, K::reg(0)) & 15;
        if (n == 0) n = 16;
        base = K::cyc(CY_SHIFT_R0);
    }
    uint32_t v = K::RO(true, nr, r());
    uint32_t res, carry;
    // V is left in place here, as only the left shift changes it.
    uint16_t st = K::c.ST & ~(K::LAE | TMS99_ST_C);
    switch ((op >> 8) & 3) {
    // The value is widened with its sign, so a shift by 16 also works. C is the last bit shifted
    // out: 0x8003 by 1 gives 0xC001 with C set.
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
        // Sixteen zeros move in behind the value, so any one bit makes the sign change at some
        // step. The mask below would need a negative shift for this count.
        if (n == 16) {
            changed = v != 0;
        } else {
            // The top n + 1 bits are those that occupy the sign position during the shift; V stays
            // clear only if they are all equal. For 0x4000 shifted by 2 the mask is 0xE000, the
            // bits 010 differ and V is set.
            uint32_t m = (0xFFFFu << (15 - n)) & 0xFFFF;
            changed = (v & m) != 0 && (v & m) != m;
        }
        st = uint16_t((st & ~TMS99_ST_V) | (changed ? TMS99_ST_V : 0));
        break;
    }
    // A rotation: the last bit moved out has just arrived in bit 15, so C is read from there.
    // 0x0001 by 1 gives 0x8000 with C set, and 16 steps leave the value unchanged.
    default:
        res = ((v >> n) | (v << (16 - n))) & 0xFFFF;
        carry = res >> 15;
        break;
    }
    K::c.ST = uint16_t(st | (carry ? TMS99_ST_C : 0));
    K::lae(uint16_t(res));
    K::WO(true, nr, r(), res);
    K::charge(base + K::cyc(CY_SHIFT_BIT) * int32_t(n));
}

// Jumps, and SBO, SBZ, TB.
template <int B>
void op_jump(uint16_t op) {
    using K = Core<B>;
    // Signed, counted in words for jumps and in CRU bits for SBO, SBZ and TB. Jumps count from the
    // word after the opcode, so 0x10FF, with -1, jumps to itself.
    int32_t d = int8_t(op & 0xFF);
    uint16_t st = K::c.ST;
    bool taken;
    // A serves the signed conditions and L the unsigned ones. After comparing 0xFFFF with 1, L is
    // set and A and E are clear, so both case 1 (signed less) and case 11 (unsigned higher) are
    // taken.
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
    // Tested on parity_byte because byte instructions leave their parity there and not in ST.
    case 12: taken = std::popcount(unsigned(K::parity_byte)) & 1; break;
    default: {
        // R12 is halved before the displacement is added: 0x0020 with -1 addresses bit 0x0F. The
        // mask wraps the sum into the build's CRU range.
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
    if (op < 0x0090) {
        // The whole status is loaded: P as well (JOP and STST see it), and a
        // new mask lets in a request that was waiting for it.
        K::c.ST = v;
        K::set_status();
        K::eval_interrupt();
    } else {
        // v was read through the old workspace; from here on register numbers refer to the new
        // one.
        K::c.WP = v;
        K::ws_follow();
    }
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
        // The dividend in R0 and R1 is widened to 64 bits so that 0x80000000 / -1 can be computed
        // on the host and then rejected as too large.
        int64_t dividend = int32_t((hi << 16) | lo);
        int64_t q = divisor ? dividend / divisor : 0;
        // A zero divisor and a quotient outside 16 signed bits end alike: V is set, and R0, R1 and
        // the other flags keep their values.
        if (divisor == 0 || q < -32768 || q > 32767) {
            K::c.ST |= TMS99_ST_V;
            K::charge(40);
            return;
        }
        // The remainder takes the sign of the dividend, as C++ division truncates: -7 / 2 leaves
        // 0xFFFD in R0 and 0xFFFF in R1.
        int64_t rem = dividend % divisor;
        K::c.ST &= ~(K::LAE | TMS99_ST_V);
        K::lae(uint16_t(q));
        K::WW(K::reg(0), uint32_t(q));
        K::WW(K::reg(1), uint32_t(rem));
        K::charge(132);
        return;
    }
    // Both factors are read before either result is written, since the operand may itself be R0 or
    // R1. L, A and E follow the whole 32-bit product: 0xFFFF times 2 is -2, which stores 0xFFFF
    // and 0xFFFE and sets L alone.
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
        // The tests run upwards and rely on the ones before them. An index covers two values of
        // the high opcode byte, so 0x01 stands for 0x0200-0x03FF. In the last case 0xD000 has
        // index 0x68: operation 6, and bit 3 selects the byte form.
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

// This table has one entry per high opcode byte because 0x00 and 0x01 go to different handlers
// here, which an index of opcode >> 9 would merge.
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

// The execute loop's dispatch: the same handlers as the tables, chosen by a
// switch over a handler number per opcode row so that they are built into
// the loop (no call, no frame per instruction). The tables stay for X.
enum Row : uint8_t {
    R_ILLEGAL, R_LST_LWP, R_DIVS_MPYS, R_IMMEDIATE, R_SINGLE, R_SHIFT, R_JUMP, R_COC, R_XOP, R_CRU,
    // The order is fixed: make_rows computes these numbers, with word and byte forms alternating
    // in the order of operations 2 to 7.
    R_SZC, R_SZCB, R_S, R_SB, R_C, R_CB, R_A, R_AB, R_MOV, R_MOVB, R_SOC, R_SOCB
};

// All builds are indexed by opcode >> 8 here, also those whose handler table uses opcode >> 9. The
// ranges must agree with the tables above, or an instruction would behave differently when run
// through X.
template <int B>
constexpr std::array<uint8_t, 256> make_rows() {
    std::array<uint8_t, 256> t{};
    for (int i = 0; i < 256; i++) {
        uint8_t r;
        // For the high byte 0xD0 this is R_SZC + 2 * (6 - 2) + 1, which is R_MOVB.
        if (i >= 0x40) r = uint8_t(R_SZC + 2 * ((i >> 5) - 2) + ((i >> 4) & 1));
        else if (i >= 0x38) r = R_COC;
        else if (i >= 0x30) r = R_CRU;
        else if (i >= 0x2C) r = R_XOP;
        else if (i >= 0x20) r = R_COC;
        else if (i >= 0x10) r = R_JUMP;
        else if (i >= 0x0C) r = R_ILLEGAL;
        else if (i >= 0x08) r = R_SHIFT;
        else if (i >= 0x04) r = R_SINGLE;
        else if (i >= 0x02) r = R_IMMEDIATE;
        else if (B == B9995) r = i == 0 ? R_LST_LWP : R_DIVS_MPYS;
        else r = R_ILLEGAL;
        t[i] = r;
    }
    return t;
}

template <int B>
inline constexpr std::array<uint8_t, 256> opcode_rows = make_rows<B>();

template <int B>
[[gnu::always_inline]] inline void dispatch_inline(uint16_t op) {
    switch (opcode_rows<B>[op >> 8]) {
    case R_LST_LWP:
        // The other builds have no such row, as make_rows gives them R_ILLEGAL for 0x00 and 0x01,
        // so the case is empty there.
        if constexpr (B == B9995) op_9995_lst_lwp(op);
        break;
    case R_DIVS_MPYS:
        if constexpr (B == B9995) op_9995_divs_mpys(op);
        break;
    case R_IMMEDIATE: op_immediate<B>(op); break;
    case R_SINGLE: op_single<B>(op); break;
    case R_SHIFT: op_shift<B>(op); break;
    case R_JUMP: op_jump<B>(op); break;
    case R_COC: op_coc_xor_mpy_div<B>(op); break;
    case R_XOP: op_xop<B>(op); break;
    case R_CRU: op_ldcr_stcr<B>(op); break;
    case R_SZC: op_two_word<B, 2>(op); break;
    case R_SZCB: op_two_byte<B, 2>(op); break;
    case R_S: op_two_word<B, 3>(op); break;
    case R_SB: op_two_byte<B, 3>(op); break;
    case R_C: op_two_word<B, 4>(op); break;
    case R_CB: op_two_byte<B, 4>(op); break;
    case R_A: op_two_word<B, 5>(op); break;
    case R_AB: op_two_byte<B, 5>(op); break;
    case R_MOV: op_two_word<B, 6>(op); break;
    case R_MOVB: op_two_byte<B, 6>(op); break;
    case R_SOC: op_two_word<B, 7>(op); break;
    case R_SOCB: op_two_byte<B, 7>(op); break;
    default: op_illegal<B>(op); break;
    }
}

// op_x comes through here for the instruction it executes. It has already taken out words that are
// themselves X, so this call does not lead back into op_x.
template <int B>
inline void Core<B>::dispatch(uint16_t opcode) {
    if constexpr (B == B9900) tms9900_opcode_table[opcode >> 9](opcode);
    else if constexpr (B == B9980) tms9980a_opcode_table[opcode >> 9](opcode);
    else tms9995_opcode_table[opcode >> 8](opcode);
}

}  // namespace tms99
