// The instructions of the NEC V-series core: one switch over the 256 opcodes
// (nec_op), the prefixes, the string instructions, the rotate and shift group
// and the 0x0F group. Included by nec.cpp only.
//
// Everything that runs an opcode is compiled twice, once per variant: I86
// false for the V-series rows, true for the 8086 row, which differs in some
// forms and charges the 8088's published timings. CYC(v, i) picks the
// variant's cycle count at compile time, so neither row pays for the other.
#pragma once

// Carries out the instruction whose opcode byte nec_op receives: it absorbs prefixes, then a
// switch does the work itself or hands over to a helper for the opcode's group. Each helper
// fetches its remaining bytes in the order they stand, ModRM and displacement before any
// immediate, changes the registers in S and charges nec_icount, which counts down. Reading an
// operand leaves its address in ea_base and ea_off, and the write-back and second_word rely on it,
// so the read comes first. Flags stay as lazy values until a condition reads them. nec_rep loops
// over the string functions or calls nec_op again.
#define CYC(v30, i86) (I86 ? (i86) : (v30))

// ---------------------------------------------------------------------------
// ALU forms 00-3D.

namespace {
// Cycles of the ALU r/m forms by operation and form (r/m8,r8; r/m16,r16;
// r8,r/m8; r16,r/m16): register, memory. Every register form takes 2.
constexpr uint8_t alu_cycles[8][4][2] = {
    {{2, 16}, {2, 24}, {2, 9}, {2, 13}},  {{2, 16}, {2, 24}, {2, 9}, {2, 13}},
    {{2, 28}, {2, 45}, {2, 17}, {2, 28}}, {{2, 28}, {2, 45}, {2, 17}, {2, 25}},
    {{2, 28}, {2, 45}, {2, 17}, {2, 25}}, {{2, 28}, {2, 45}, {2, 17}, {2, 25}},
    {{2, 28}, {2, 45}, {2, 17}, {2, 25}}, {{2, 17}, {2, 25}, {2, 17}, {2, 25}},
};
// The 8086 row: the same for every operation but CMP, which writes nothing.
constexpr uint8_t i86_alu_cycles[8][4][2] = {
    {{3, 16}, {3, 24}, {3, 9}, {3, 13}}, {{3, 16}, {3, 24}, {3, 9}, {3, 13}},
    {{3, 16}, {3, 24}, {3, 9}, {3, 13}}, {{3, 16}, {3, 24}, {3, 9}, {3, 13}},
    {{3, 16}, {3, 24}, {3, 9}, {3, 13}}, {{3, 16}, {3, 24}, {3, 9}, {3, 13}},
    {{3, 16}, {3, 24}, {3, 9}, {3, 13}}, {{3, 9}, {3, 13}, {3, 9}, {3, 13}},
};
}  // namespace

// The opcode byte is its own index: bits 3-5 give the operation and bits 0-2 the operand form.
// 0x2B, for example, gives kind 5 and form 3, so a word register takes the result and cycles[5][3]
// the cost. Kind 7 is the compare, which runs for its flags only, hence the test before every
// store. Forms 6 and 7 must not arrive here, since the default branch would take them for the word
// immediate; the case labels in nec_op leave them out.
template <bool I86>
static ALWAYS_INLINE void alu_op(uint32_t op) {
    const auto& cycles = I86 ? i86_alu_cycles : alu_cycles;
    uint32_t kind = (op >> 3) & 7;
    switch (op & 7) {
    case 0: {
        uint32_t m = FETCHOP();
        uint32_t x = get_rm8(m);
        uint32_t r = alu<0x80>(kind, x, R8((m >> 3) & 7));
        if (kind != 7) put_rm8(m, r);
        CLK(m, cycles[kind][0][0], cycles[kind][0][1]);
        break;
    }
    case 1: {
        uint32_t m = FETCHOP();
        uint32_t x = get_rm16(m);
        uint32_t r = alu<0x8000>(kind, x, S.regs[(m >> 3) & 7]);
        if (kind != 7) put_rm16(m, r);
        CLK(m, cycles[kind][1][0], cycles[kind][1][1]);
        break;
    }
    case 2: {
        uint32_t m = FETCHOP();
        uint32_t y = get_rm8(m);
        // The register is bound by reference only after the operand has been read, so one lookup
        // serves both as the left operand and as the place for the result.
        uint8_t& d = R8((m >> 3) & 7);
        uint32_t r = alu<0x80>(kind, d, y);
        if (kind != 7) d = uint8_t(r);
        CLK(m, cycles[kind][2][0], cycles[kind][2][1]);
        break;
    }
    case 3: {
        uint32_t m = FETCHOP();
        uint32_t y = get_rm16(m);
        uint16_t& d = S.regs[(m >> 3) & 7];
        uint32_t r = alu<0x8000>(kind, d, y);
        if (kind != 7) d = uint16_t(r);
        CLK(m, cycles[kind][3][0], cycles[kind][3][1]);
        break;
    }
    case 4: {
        uint32_t r = alu<0x80>(kind, AL, FETCHOP());
        if (kind != 7) AL = uint8_t(r);
        CLK(4);
        break;
    }
    default: {
        // The low byte is fetched in a statement of its own because C++ does not fix the order in
        // which the two sides of | are evaluated. The bytes 34 12 must give 0x1234.
        uint32_t lo = FETCHOP();
        uint32_t y = lo | (FETCH() << 8);
        uint32_t r = alu<0x8000>(kind, AW, y);
        if (kind != 7) AW = uint16_t(r);
        CLK(4);
        break;
    }
    }
}

// ---------------------------------------------------------------------------
// String instructions, one element each: a byte (WORD false) or a word.
// Moves the index register by the element's size, down when DF is set.

// Port accesses: a word is two byte accesses, the low port first.
static ALWAYS_INLINE uint32_t port_in_word(uint32_t port) {
    // The low port is read in its own statement so that the device sees the two accesses in a
    // fixed order. The port number wraps at 16 bits: a word read from port 0xFFFF takes its high
    // byte from port 0.
    uint32_t lo = io_port_read(port) & 0xFF;
    return lo | ((io_port_read((port + 1) & 0xFFFF) & 0xFF) << 8);
}
static ALWAYS_INLINE void port_out_word(uint32_t port, uint32_t v) {
    io_port_write(port, v & 0xFF);
    io_port_write((port + 1) & 0xFFFF, v >> 8);
}

template <bool WORD>
static ALWAYS_INLINE void str_advance(uint16_t& index) {
    constexpr uint32_t size = WORD ? 2 : 1;
    // With DF set the step is the size negated in 32 bits, and the cast brings the sum back to 16
    // bits. A word step down from 0 is 0 + 0xFFFFFFFE, which becomes 0xFFFE, so the index wraps
    // inside its segment.
    index = uint16_t(index + (S.DF ? uint32_t(-int32_t(size)) : size));
}
template <bool WORD>
static ALWAYS_INLINE uint32_t str_read(uint32_t base, uint32_t off) {
    return WORD ? RWs(base, off) : RBs(base, off);
}
template <bool WORD>
static ALWAYS_INLINE void str_write(uint32_t base, uint32_t off, uint32_t v) {
    if constexpr (WORD) WWs(base, off, v);
    else WBs(base, off, v);
}
// The accumulator of the element's size.
template <bool WORD>
static ALWAYS_INLINE uint32_t str_acc() {
    return WORD ? AW : AL;
}

// The source goes through seg_ds(), the path by which a segment override takes effect, while the
// destination uses the ES base directly and so ignores any override. The other string functions
// divide their operands the same way.
template <bool I86, bool WORD>
static void i_movs() {
    str_write<WORD>(S.base[NEC_ES], IY, str_read<WORD>(seg_ds(), IX));
    str_advance<WORD>(IX);
    str_advance<WORD>(IY);
    CLK(WORD ? CYC(66, 26) : CYC(32, 18));
}
template <bool I86, bool WORD>
static void i_cmps() {
    // Both elements are read before the indexes move, and the comparison is source minus
    // destination: 5 at the source against 7 at ES:IY borrows and sets the carry. The difference
    // itself is dropped; only the flags remain for nec_rep to test.
    uint32_t dst = str_read<WORD>(S.base[NEC_ES], IY);
    uint32_t src = str_read<WORD>(seg_ds(), IX);
    op_sub<WORD ? 0x8000 : 0x80>(src, dst, 0);
    str_advance<WORD>(IX);
    str_advance<WORD>(IY);
    CLK(WORD ? CYC(58, 30) : CYC(26, 22));
}
template <bool I86, bool WORD>
static void i_stos() {
    str_write<WORD>(S.base[NEC_ES], IY, str_acc<WORD>());
    str_advance<WORD>(IY);
    CLK(WORD ? CYC(30, 15) : CYC(12, 11));
}
template <bool I86, bool WORD>
static void i_lods() {
    uint32_t v = str_read<WORD>(seg_ds(), IX);
    if constexpr (WORD) AW = uint16_t(v);
    else AL = uint8_t(v);
    str_advance<WORD>(IX);
    CLK(WORD ? CYC(32, 16) : CYC(16, 12));
}
template <bool I86, bool WORD>
static void i_scas() {
    // The accumulator is the left operand here, so the flags describe accumulator minus memory,
    // and the accumulator keeps its value for the next element of a repeated scan.
    op_sub<WORD ? 0x8000 : 0x80>(str_acc<WORD>(), str_read<WORD>(S.base[NEC_ES], IY), 0);
    str_advance<WORD>(IY);
    CLK(WORD ? CYC(34, 19) : CYC(18, 15));
}
template <bool I86, bool WORD>
static void i_ins() {
    // DW names the port and does not move between elements, so a repeated form keeps reading the
    // same port while IY walks through memory.
    str_write<WORD>(S.base[NEC_ES], IY, WORD ? port_in_word(DW) : io_port_read(DW) & 0xFF);
    str_advance<WORD>(IY);
    CLK(WORD ? CYC(22, 19) : CYC(12, 12));
}
template <bool I86, bool WORD>
static void i_outs() {
    uint32_t v = str_read<WORD>(seg_ds(), IX);
    if constexpr (WORD) port_out_word(DW, v);
    else io_port_write(DW, v);
    str_advance<WORD>(IX);
    CLK(WORD ? CYC(20, 17) : CYC(14, 11));
}

// Declared ahead of its definition because the two call each other: nec_op enters nec_rep for a
// repeat prefix, and nec_rep hands a non-string instruction back to nec_op.
template <bool I86>
static void nec_op(uint32_t op);

// Set while a repeat prefix runs a non-string instruction on the 8086.
static bool rep_idiv = false;


// The repeat prefixes. mode: 0 REPNE (F2), 1 REP (F3), 2 REPNC (64), 3 REPC
// (65). A segment override or LOCK between the prefix and the instruction
// applies; of several repeat prefixes the last counts.
template <bool I86>
static void nec_rep(uint32_t mode) {
    uint32_t next = FETCHOP();
    // At most 16 further prefix bytes are taken in, so a segment filled with prefixes cannot keep
    // this loop running for ever. A later segment override simply replaces the base stored by an
    // earlier one.
    for (int guard = 0; guard < 16; guard++) {
        if (next == 0x26 || next == 0x2E || next == 0x36 || next == 0x3E) {
            S.prefix_flag = 1;
            // Bits 3-4 of the override byte count in the order of the segment record: 0x26 gives 0
            // (ES), 0x2E gives 1 (CS), 0x36 gives 2 (SS) and 0x3E gives 3 (DS).
            S.prefix_base = S.base[(next >> 3) & 3];
            CLK(2);
        } else if (next == 0xF0) {
            CLK(2);
        } else if (next == 0xF2 || next == 0xF3) {
            mode = next & 1;
        } else if ((next == 0x64 || next == 0x65) && !I86) {
            mode = 2 + (next & 1);
        } else {
            break;
        }
        next = FETCHOP();
    }
    // A prefix can still be in next only when the loop above ran out of turns. That byte has been
    // fetched but not acted on, so IP goes back by one, wrapping at 16 bits, and the byte is
    // fetched again later.
    if (next == 0x26 || next == 0x2E || next == 0x36 || next == 0x3E || next == 0xF0 || next == 0xF2 ||
        next == 0xF3 || ((next == 0x64 || next == 0x65) && !I86)) {
        // A run of prefixes longer than any instruction ends the step; the
        // next step goes on with the bytes that follow.
        S.ip = (S.ip - 1) & 0xFFFF;
        CLK(2);
        return;
    }
    // Bit 1 of mode chooses the flag and bit 0 the value that keeps the loop going: mode 0 repeats
    // while ZF is 0, mode 1 while ZF is 1, mode 2 while CF is 0 and mode 3 while CF is 1. ZF
    // matters for the compares alone.
    const bool carry_form = mode >= 2;
    const uint32_t cond = mode & 1;
    void (*body)() = nullptr;
    int kind = 0;  // 1 moves and stores, 2 compares, 3 loads
    switch (next) {
    case 0x6C: body = i_ins<I86, false>; kind = 1; break;
    case 0x6D: body = i_ins<I86, true>; kind = 1; break;
    case 0x6E: body = i_outs<I86, false>; kind = 1; break;
    case 0x6F: body = i_outs<I86, true>; kind = 1; break;
    case 0xA4: body = i_movs<I86, false>; kind = 1; break;
    case 0xA5: body = i_movs<I86, true>; kind = 1; break;
    case 0xAA: body = i_stos<I86, false>; kind = 1; break;
    case 0xAB: body = i_stos<I86, true>; kind = 1; break;
    case 0xA6: body = i_cmps<I86, false>; kind = 2; break;
    case 0xA7: body = i_cmps<I86, true>; kind = 2; break;
    case 0xAE: body = i_scas<I86, false>; kind = 2; break;
    case 0xAF: body = i_scas<I86, true>; kind = 2; break;
    case 0xAC: body = i_lods<I86, false>; kind = 3; break;
    case 0xAD: body = i_lods<I86, true>; kind = 3; break;
    default:
        // The 8086 negates the quotient of IDIV after a repeat prefix.
        rep_idiv = I86 && (next == 0xF6 || next == 0xF7);
        // An instruction that is not a string instruction runs once and CW is not used as a count.
        // An override collected above is still in S.prefix_flag and S.prefix_base and so applies
        // to it. rep_idiv must be cleared straight afterwards, or the next plain IDIV would have
        // its quotient negated as well.
        nec_op<I86>(next);
        rep_idiv = false;
        return;
    }
    // Moves, stores and port strings cost a cycle an element less than
    // single ones; on the 8086 a repeated LODS costs one more.
    const uint32_t n = CW;
    uint32_t done = 0;
    // The saving is taken in advance as a single adjustment. REP MOVSB with CW = 4 on the V30
    // costs 9 - 4 + 4 x 32 = 133 cycles. From 10 elements on, the charge is negative for a moment,
    // and the elements' own charges more than make up for it.
    if (kind == 1) CLK(9 - int32_t(n));
    else if (I86 && kind == 3) CLK(9 + int32_t(n));
    else CLK(9);
    if (kind == 2) {
        if (carry_form) {
            // A zero_val of 0 means ZF set, so this starts ZF at the value that lets the loop go
            // on. It happens before the first test: with CW = 0, or with a carry that already ends
            // the loop, ZF is changed although no element has run.
            S.zero_val = cond ? 0 : 1;
            while (done < n && uint32_t(CF) == cond) {
                body();
                done++;
                if (uint32_t(ZF) != cond) break;
            }
        } else {
            // With CW = 0 nothing runs and no flag changes.
            while (done < n) {
                body();
                done++;
                // The test follows the count, so the element that ends the loop is included. REPNE
                // SCASB with CW = 5 and a match on the third byte leaves CW = 2 and IY one step
                // beyond the match.
                if (uint32_t(ZF) != cond) break;
            }
        }
    } else if (carry_form) {
        // None of the moves, stores, loads or port strings changes the carry, so this loop runs
        // either all n elements or none, depending on CF at the start.
        while (done < n && uint32_t(CF) == cond) {
            body();
            done++;
        }
    } else {
        for (; done < n; done++) body();
    }
    // CW holds the elements that did not run: 0 after a full pass, the remainder after an early
    // end, and its old value when the first test already failed.
    CW = uint16_t(n - done);
}

// ---------------------------------------------------------------------------
// Rotates and shifts (reg field: ROL ROR RCL RCR SHL SHR SHL SAR). The count
// is used as given: shifts past the operand's width leave 0 (or the sign).

template <bool I86, uint32_t W>
static uint32_t rotate_shift(uint32_t kind, uint32_t v, uint32_t n) {
    // W is the operand's sign bit, 0x80 or 0x8000, and the width and mask follow from it. The
    // count n must be at least 1, because SHR and SAR shift by n - 1; shift_group keeps a count of
    // 0 away. The four rotates return from inside the switch, so sign, zero, parity and auxiliary
    // values keep what they had, and over_val is set by a rotate for a count of 1 alone.
    constexpr uint32_t BITS = W == 0x80 ? 8 : 16;
    constexpr uint32_t MASK = W * 2 - 1;
    uint32_t r;
    switch (kind) {
    case 0: {  // ROL
        // Whole turns fall away, so a byte rotated by 8 comes back unchanged but still loads the
        // carry from bit 0. With v = 0x81 and n = 1 the result is 0x03 with the carry set, and the
        // overflow value is nonzero because bits 7 and 6 of v differ.
        uint32_t k = n % BITS;
        r = ((v << k) | (v >> (BITS - k))) & MASK;
        S.carry_val = int32_t(r & 1);
        if (n == 1) S.over_val = int32_t((v ^ (v << 1)) & W);
        return r;
    }
    case 1: {  // ROR
        uint32_t k = n % BITS;
        r = ((v >> k) | (v << (BITS - k))) & MASK;
        // The last bit to go round arrives at the top, so the carry is the result's sign bit.
        // carry_val may hold any nonzero number for a set carry, here 0x80 or 0x8000.
        S.carry_val = int32_t(r & W);
        if (n == 1) S.over_val = int32_t((v ^ r) & W);
        return r;
    }
    case 2: {  // RCL through the carry
        // The carry joins the operand as an extra top bit, making a 9-bit or 17-bit ring, which is
        // why the count is reduced by BITS + 1. For a byte, v = 0x80 with the carry set and n = 1
        // starts as 0x180 and turns into 0x101: result 0x01, carry set.
        uint32_t k = n % (BITS + 1);
        uint32_t x = v | (uint32_t(CF) << BITS);
        if (k) x = ((x << k) | (x >> (BITS + 1 - k))) & ((W << 2) - 1);
        S.carry_val = int32_t((x >> BITS) & 1);
        if (n == 1) S.over_val = int32_t((v ^ (v << 1)) & W);
        return x & MASK;
    }
    case 3: {  // RCR through the carry
        uint32_t k = n % (BITS + 1);
        uint32_t x = v | (uint32_t(CF) << BITS);
        if (k) x = ((x >> k) | (x << (BITS + 1 - k))) & ((W << 2) - 1);
        S.carry_val = int32_t((x >> BITS) & 1);
        r = x & MASK;
        if (n == 1) S.over_val = int32_t((v ^ r) & W);
        return r;
    }
    case 6:
        if (I86) {  // the 8086 sets the operand to all ones
            S.carry_val = S.over_val = 0;
            S.aux_val = 0;
            r = MASK;
            break;
        }
        [[fallthrough]];
    case 4: {  // SHL
        // The product is kept in 64 bits so that the last bit shifted out can be read just above
        // the operand. For a byte, 0xC1 shifted by 2 is 0x304: the result is 0x04 and bit 8 is the
        // carry. Counts beyond BITS + 1 are replaced by 0, which also keeps the C++ shift within
        // its defined range.
        uint64_t t = n <= BITS + 1 ? uint64_t(v) << n : 0;
        r = uint32_t(t) & MASK;
        S.carry_val = int32_t((t >> BITS) & 1);
        if (n == 1) S.over_val = int32_t((v ^ r) & W);
        break;
    }
    case 5: {  // SHR
        // Shifting by one less than the count leaves the last bit to fall out in bit 0, where the
        // carry is taken before the final shift. For 0x05 and n = 3, t is 1, so the carry is set
        // and the result is 0. At n = BITS the carry is the old top bit; beyond that everything is
        // 0.
        uint32_t t = n <= BITS ? v >> (n - 1) : 0;
        S.carry_val = int32_t(t & 1);
        r = t >> 1;
        if (n == 1) S.over_val = int32_t(v & W);
        break;
    }
    default: {  // SAR
        int32_t sv = W == 0x80 ? int32_t(int8_t(v)) : int32_t(int16_t(v));
        // The shift is capped at 31 because a larger one is undefined in C++, and by then only
        // copies of the sign are left. The byte 0x90 (-112) with n = 2 gives t = -56, so the carry
        // is clear and the result is -28, or 0xE4.
        int32_t t = sv >> (n - 1 < 31 ? n - 1 : 31);
        S.carry_val = t & 1;
        r = uint32_t(t >> 1) & MASK;
        if (n == 1) S.over_val = 0;
        break;
    }
    }
    S.aux_val = 1;
    if (W == 0x80) szp8(r); else szp16(r);
    return r;
}

// The 8086 row's shift and rotate cycles, EA apart: by one (D0, D1) and by
// CL (D2, D3, 4 a bit whatever the count) as the 8088's published timings
// give them; by an immediate (C0, C1) a fixed cost for counts 0 and 1 and 4 a
// bit from 2 on.
template <bool WORD>
static ALWAYS_INLINE int32_t i86_shift_cycles(uint32_t modrm, uint32_t count_from, uint32_t n) {
    // A ModRM byte of 0xC0 or more names a register, anything lower a memory operand. A byte
    // register shifted by CL = 3 costs 8 + 12 = 20 cycles, and a memory word shifted by an
    // immediate 3 costs 29 + 12 = 41.
    const bool mem = modrm < 0xC0;
    const int32_t bits = 4 * int32_t(n);
    if (count_from == 0) return mem ? (WORD ? 23 : 15) : 2;
    if (count_from == 1) return (mem ? (WORD ? 28 : 20) : 8) + bits;
    if (n == 0) return mem ? (WORD ? 18 : 14) : 8;
    if (n == 1) return mem ? (WORD ? 23 : 15) : 2;
    return (mem ? (WORD ? 29 : 21) : 8) + bits;
}

// count_from: 0 one, 1 CL, 2 an immediate after the operand. A count of 0
// writes nothing back.
template <bool I86, bool WORD>
static void shift_group(uint32_t count_from) {
    uint32_t m = FETCH();
    // The operand is read before the count because an immediate count stands after the
    // displacement, which the read consumes. Taking CL here, before the write-back, also makes a
    // shift of CL by CL use the old value.
    uint32_t v = get_rm<WORD>(m);
    uint32_t n = count_from == 0 ? 1 : count_from == 1 ? CL : FETCH();
    if constexpr (I86) {
        CLK(i86_shift_cycles<WORD>(m, count_from, n));
        if (n) put_rm<WORD>(m, rotate_shift<I86, WORD ? 0x8000 : 0x80>((m >> 3) & 7, v, n));
        return;
    }
    if (n == 0) {
        CLK(m, 8, WORD ? 18 : 14);
        return;
    }
    put_rm<WORD>(m, rotate_shift<I86, WORD ? 0x8000 : 0x80>((m >> 3) & 7, v, n));
    // For larger counts the cost grows by 4 cycles a bit: a count of 4 takes 23 cycles on a
    // register, 48 on a memory byte and 64 on a memory word.
    if (n == 1) CLK(m, 2, WORD ? 45 : 29);
    else CLK(m, 4 * int32_t(n) + 7, 4 * int32_t(n) + (WORD ? 48 : 32));
}

// ---------------------------------------------------------------------------
// Groups F6, F7, FE, FF.

// A divide error charges the whole instruction on the 8086 before the entry;
// the V-series rows charge only the operand read.
template <bool I86>
static void group_f6() {
    uint32_t m = FETCH();
    uint32_t v = get_rm8(m);
    switch ((m >> 3) & 7) {
    case 0:
    case 1:
        // Register fields 0 and 1 both run the test. The immediate can be fetched only now, since
        // reading the operand has moved IP past the displacement.
        op_logic<0x80>(v & FETCH());
        CLK(m, CYC(4, 5), CYC(17, 11));
        break;
    case 2:
        put_rm8(m, ~v);
        CLK(m, CYC(2, 3), CYC(29, 16));
        break;
    case 3: {
        // Negation is 0 - v, so any v but 0 borrows. The sign bit stands in both v and r for 0x80
        // alone, the one value without a positive counterpart, and that is the overflow. Bit 4 of
        // r ^ v shows a borrow out of the low digit: v = 0x01 gives 0xFF and sets it, v = 0x10
        // gives 0xF0 and does not.
        uint32_t r = (0 - v) & 0xFF;
        S.carry_val = v != 0;
        S.over_val = int32_t(v & r & 0x80);
        S.aux_val = int32_t((r ^ v) & 0x10);
        szp8(r);
        put_rm8(m, r);
        CLK(m, CYC(2, 3), CYC(29, 16));
        break;
    }
    case 4: {
        uint32_t r = AL * v;
        // Sign and parity come from AL as it was before the multiplication, so they must be taken
        // before AW is overwritten. Zero follows the whole product. Carry and overflow say that AH
        // is needed: 0x10 x 0x10 = 0x0100 sets them.
        S.sign_val = S.parity_val = int8_t(AL);
        S.zero_val = int32_t(r);
        S.carry_val = S.over_val = (r & 0xFF00) != 0;
        AW = uint16_t(r);
        CLK(m, CYC(30, 77), CYC(42, 83));
        break;
    }
    case 5: {
        int32_t r = int32_t(int8_t(AL)) * int32_t(int8_t(v));
        S.sign_val = S.parity_val = int8_t(AL);
        S.zero_val = r;
        // Carry and overflow are set when the product does not fit a signed byte, that is, when AH
        // holds more than copies of the sign in AL.
        S.carry_val = S.over_val = r < -0x80 || r > 0x7F;
        AW = uint16_t(r);
        CLK(m, CYC(30, 80), CYC(45, 86));
        break;
    }
    case 6: {
        CLK(m, CYC(0, 90), CYC(6, 96));
        // One comparison covers both errors. A divisor of 0 fails it for every AH, and otherwise
        // AH >= v means the quotient needs more than 8 bits: 0x0200 / 2 = 0x100 is refused because
        // AH is 2. AL and AH keep their values on an error.
        if (AH >= v) {
            op_sub<0x80>(AH, v, 0);  // the overflow test leaves its flags
            nec_interrupt(0, false);
            break;
        }
        // Quotient and remainder are both worked out before either is stored, because AL and AH
        // are the two halves of the dividend.
        uint32_t q = AW / v, rem = AW % v;
        AL = uint8_t(q);
        AH = uint8_t(rem);
        if constexpr (!I86) CLK(m, 25, 35);
        break;
    }
    default: {
        CLK(m, CYC(0, 106), CYC(6, 112));
        int32_t d = int8_t(v);
        int32_t x = int16_t(AW);
        if (d == 0) {
            nec_interrupt(0, false);
            break;
        }
        // The V-series takes the most negative quotient (-128); the 8086
        // faults on it.
        int32_t q = x / d, rem = x % d;
        // The quotient is tested after the division, with d = 0 already dealt with. AW = 0xFF00
        // (-256) divided by 2 gives -128, which the V-series row stores as 0x80 and the 8086 row
        // turns into interrupt 0. C++ rounds towards zero, so the remainder takes the dividend's
        // sign.
        if (q > 0x7F || q < (I86 ? -0x7F : -0x80)) {
            nec_interrupt(0, false);
            break;
        }
        // rep_idiv can be set on the 8086 row only, where q is at least -0x7F by now, so the
        // negated quotient still fits the byte.
        AL = uint8_t(rep_idiv ? -q : q);
        AH = uint8_t(rem);
        if constexpr (!I86) CLK(m, 43, 53);
        break;
    }
    }
}

template <bool I86>
static void group_f7() {
    uint32_t m = FETCH();
    uint32_t v = get_rm16(m);
    switch ((m >> 3) & 7) {
    case 0:
    case 1:
        op_logic<0x8000>(v & FETCHW());
        CLK(m, CYC(4, 5), CYC(25, 15));
        break;
    case 2:
        put_rm16(m, ~v & 0xFFFF);
        CLK(m, CYC(2, 3), CYC(45, 24));
        break;
    case 3: {
        uint32_t r = (0 - v) & 0xFFFF;
        S.carry_val = v != 0;
        S.over_val = int32_t(v & r & 0x8000);
        S.aux_val = int32_t((r ^ v) & 0x10);
        szp16(r);
        put_rm16(m, r);
        CLK(m, CYC(2, 3), CYC(45, 24));
        break;
    }
    case 4: {
        uint32_t r = AW * v;
        // The word form follows the byte one: sign and parity come from the old AW, while carry
        // and overflow tell whether DW holds a significant part of the product.
        S.sign_val = S.parity_val = int16_t(AW);
        S.zero_val = int32_t(r != 0);
        S.carry_val = S.over_val = (r >> 16) != 0;
        AW = uint16_t(r);
        DW = uint16_t(r >> 16);
        CLK(m, CYC(30, 129), CYC(46, 139));
        break;
    }
    case 5: {
        int32_t r = int32_t(int16_t(AW)) * int32_t(int16_t(v));
        S.sign_val = S.parity_val = int16_t(AW);
        S.zero_val = int32_t(r != 0);
        S.carry_val = S.over_val = r < -0x8000 || r > 0x7FFF;
        AW = uint16_t(r);
        DW = uint16_t(uint32_t(r) >> 16);
        CLK(m, CYC(184, 150), CYC(204, 160));
        break;
    }
    case 6: {
        CLK(m, CYC(0, 158), CYC(10, 168));
        uint32_t x = (uint32_t(DW) << 16) | AW;
        // The high word stands in for AH here: DW >= v catches a zero divisor as well as a
        // quotient above 0xFFFF. For DW = 1, AW = 0 and v = 1 the quotient would be 0x10000, so
        // interrupt 0 is raised.
        if (DW >= v) {
            op_sub<0x8000>(DW, v, 0);  // the overflow test leaves its flags
            nec_interrupt(0, false);
            break;
        }
        AW = uint16_t(x / v);
        DW = uint16_t(x % v);
        if constexpr (!I86) CLK(m, 25, 35);
        break;
    }
    default: {
        CLK(m, CYC(0, 180), CYC(10, 190));
        // The division is done in 64 bits because 0x80000000 / -1 has no 32-bit signed result and
        // would be undefined in C++. Here it gives 2147483648, which the range test below rejects
        // like any other quotient that is too large.
        int64_t x = int32_t((uint32_t(DW) << 16) | AW);
        int64_t d = int16_t(v);
        if (d == 0) {
            nec_interrupt(0, false);
            break;
        }
        int64_t q = x / d, rem = x % d;
        if (q > 0x7FFF || q < (I86 ? -0x7FFF : -0x8000)) {
            nec_interrupt(0, false);
            break;
        }
        AW = uint16_t(rep_idiv ? -q : q);
        DW = uint16_t(rem);
        if constexpr (!I86) CLK(m, 43, 53);
        break;
    }
    }
}

template <bool I86>
static void group_fe() {
    uint32_t m = FETCH();
    uint32_t v = get_rm8(m);
    // Register field 0 increments and each of the other seven values decrements; no field is
    // refused here.
    put_rm8(m, ((m >> 3) & 7) == 0 ? op_inc<0x80>(v) : op_dec<0x80>(v));
    CLK(m, CYC(2, 3), CYC(29, 15));
}

// The segment word of a far pointer: two bytes on from the operand. A
// register operand has no such word; the one after the last effective
// address computed serves.
static ALWAYS_INLINE uint32_t second_word() { return RWs(ea_base, ea_off + 2); }

template <bool I86>
static void group_ff() {
    uint32_t m = FETCH();
    uint32_t reg = (m >> 3) & 7;
    if (reg == 7 && !I86) {  // the 8086 runs it as PUSH (reg 6)
        CLK(2);  // no instruction; the displacement is not consumed
        return;
    }
    uint32_t v = get_rm16(m);
    switch (reg) {
    case 0:
        put_rm16(m, op_inc<0x8000>(v));
        CLK(m, CYC(2, 3), CYC(45, 23));
        break;
    case 1:
        put_rm16(m, op_dec<0x8000>(v));
        CLK(m, CYC(2, 3), CYC(45, 23));
        break;
    case 2:
        // The read above has consumed the displacement, so S.ip is already the address after this
        // instruction, the right one to return to. The target was read before the push, so a stack
        // write that lands on the operand cannot change where the call goes.
        PUSH(S.ip);
        S.ip = v;
        change_pc();
        CLK(m, CYC(27, 20), CYC(41, 29));
        break;
    case 3: {
        // Both halves of the far pointer are read before the pushes, which might overwrite it. CS
        // is pushed before IP because the far return pops IP first.
        uint32_t seg = second_word();
        PUSH(S.sreg[NEC_CS]);
        PUSH(S.ip);
        S.ip = v;
        S.sreg[NEC_CS] = uint16_t(seg);
        // The base is kept beside the selector and must change with it: selector 0x1234 has base
        // 0x12340. change_pc() follows once both IP and CS are new.
        S.base[NEC_CS] = seg << 4;
        change_pc();
        CLK(m, CYC(48, 43), CYC(68, 53));
        break;
    }
    case 4:
        S.ip = v;
        change_pc();
        CLK(m, CYC(13, 11), CYC(23, 22));
        break;
    case 5: {
        uint32_t seg = second_word();
        S.ip = v;
        S.sreg[NEC_CS] = uint16_t(seg);
        S.base[NEC_CS] = seg << 4;
        change_pc();
        CLK(m, CYC(25, 14), CYC(35, 32));
        break;
    }
    default:
        // 0xF4 and 0xFC are the register forms whose operand is SP, with register field 6 and 7.
        PUSH(m == 0xF4 || m == 0xFC ? uint32_t(SPR - 2) : v);  // SP itself: the value after the decrement
        CLK(m, 15, CYC(25, 24));
        break;
    }
}

// ---------------------------------------------------------------------------
// Adjusts.

// DAA and DAS (SUB true): the decimal adjust after an addition or a
// subtraction, on AL.
template <bool I86, bool SUB>
static void i_decimal_adjust() {
    // For SUB the step is -1 modulo 2^32, so 6 * step and 0x60 * step subtract once cut to a byte.
    // One body thus serves both directions.
    const uint32_t step = SUB ? uint32_t(-1) : 1;
    uint32_t old_al = AL;
    bool old_cf = CF, old_af = AF;
    bool af = (AL & 0x0F) > 9 || old_af;
    if (af) AL = uint8_t(AL + 6 * step);
    // The test uses AL as it was before the first correction, with a limit that depends on the old
    // AF. For 0x38 + 0x45 the adder leaves 0x7D: the low digit is above 9, so AL becomes 0x83, and
    // 0x7D is below 0x99, so no 0x60 is added. The digits 83 are the decimal sum.
    bool cf = old_cf || old_al > (old_af ? 0x9F : 0x99);
    if (cf) AL = uint8_t(AL + 0x60 * step);
    S.aux_val = af;
    S.carry_val = cf;
    szp8(AL);
    CLK(SUB ? CYC(7, 4) : CYC(3, 4));
}
// AAA and AAS (SUB true): the ASCII adjust after an addition or a
// subtraction, on AL and AH.
template <bool I86, bool SUB>
static void i_ascii_adjust() {
    const uint32_t step = SUB ? uint32_t(-1) : 1;
    if ((AL & 0x0F) > 9 || AF) {
        // AL and AH are corrected separately, so a wrap of AL does not reach AH a second time.
        // After 5 + 6 AL is 0x0B; adding 6 gives 0x11, the mask below leaves 1, and AH has gone up
        // by one for the ten.
        AL = uint8_t(AL + 6 * step);
        AH = uint8_t(AH + step);
        S.aux_val = S.carry_val = 1;
    } else {
        S.aux_val = S.carry_val = 0;
    }
    AL &= 0x0F;
    CLK(CYC(3, 8));
}

// ---------------------------------------------------------------------------
// Stack frames.

template <bool I86>
static void i_enter() {
    uint32_t size = FETCHW();
    uint32_t level = FETCH();
    CLK(CYC(23, 22));
    PUSH(BP);
    CLK(CYC(11, 0));
    // The frame address is SP just after the old BP was pushed. It has to be kept aside because
    // the loop below still needs the old BP and moves SP further down.
    uint32_t frame = SPR;
    if (level) {
        uint32_t seg = S.prefix_flag ? S.prefix_base : S.base[NEC_SS];
        // Copies level - 1 frame pointers from the caller's frame and then pushes the new one.
        // Level 3 pushes the old BP, the words at BP - 2 and BP - 4, and the frame address: 8
        // bytes before size is taken off. Level 0 pushes only the old BP.
        for (uint32_t i = 1; i < level; i++) {
            CLK(CYC(71, 59));
            PUSH(RWs(seg, BP - 2 * i));
        }
        PUSH(frame);
        CLK(11);
    }
    BP = uint16_t(frame);
    SPR = uint16_t(SPR - size);
}

// ---------------------------------------------------------------------------
// The 0x0F group.

// The bit instructions 0x10-0x1F. A memory form costs the same whatever its
// addressing, the write of CLR1, SET1 and NOT1 included.
static void bit_op(uint32_t code) {
    static const uint8_t reg_cycles[16] = {3, 3, 5, 5, 4, 4, 4, 4, 4, 4, 6, 6, 5, 5, 5, 5};
    static const uint8_t mem_first[16] = {12, 12, 14, 14, 13, 13, 18, 18, 13, 13, 15, 15, 14, 14, 19, 19};
    uint32_t m = FETCH();
    // The code packs three choices: bit 0 selects a word operand, bits 1-2 the operation and bit 3
    // an immediate bit number instead of CL. 0x1B, for instance, is CLR1 on a word with the number
    // in the next byte.
    bool word = code & 1;
    uint32_t what = (code >> 1) & 3;  // TEST1, CLR1, SET1, NOT1
    // The cycle counter is noted before the operand is read, and a memory form sets it from this
    // value further down. Whatever the address calculation and the read charged is thereby
    // replaced by the fixed total.
    int32_t noted = nec_icount;
    uint32_t v = word ? get_rm16(m) : get_rm8(m);
    if (m < 0xC0) CLK(word ? 10 : 6);
    uint32_t n = (code & 8) ? FETCH() : CL;
    // The bit number wraps to the operand's width, so number 9 means bit 1 of a byte and bit 9 of
    // a word.
    uint32_t bit = 1u << (n & (word ? 15 : 7));
    if (m >= 0xC0) CLK(reg_cycles[code & 15]);
    else nec_icount = noted - mem_first[code & 15];
    if (what == 0) {
        // The zero value is nonzero when the bit is set, so ZF ends up set for a clear bit. No
        // other flag value changes and nothing is written back.
        S.zero_val = (v & bit) ? 1 : 0;
        return;
    }
    uint32_t r = what == 1 ? v & ~bit : what == 2 ? v | bit : v ^ bit;
    if (word) put_rm16(m, r);
    else put_rm8(m, r);
}

// ADD4S, SUB4S, CMP4S: packed BCD strings of CL digits, DS:IX source and
// ES:IY destination, lowest byte first. 19 cycles a byte and 7 more, the
// memory accesses included.
static void bcd_string(uint32_t code) {
    // An odd digit count is rounded up to a whole byte: CL = 5 handles 3 bytes, including the high
    // digit of the last one. With CL = 0 the loop does not run, leaving ZF set and the carry
    // clear. CL, IX and IY keep their values throughout.
    uint32_t n = (CL + 1u) / 2u;
    uint32_t src_seg = seg_ds();
    S.zero_val = 0;
    // The carry is used as a number in the sums below, so within this loop it has to be exactly 0
    // or 1, not just any nonzero value.
    S.carry_val = 0;
    for (uint32_t i = 0; i < n; i++) {
        uint32_t s, d, out;
        if (code == 0x20) {
            s = RBs(src_seg, IX + i);
            d = RBs(S.base[NEC_ES], IY + i);
            // Each byte is unpacked to a number from its two digits, added with the carry and
            // packed again. 0x47 and 0x85 make 132, so 0x32 is stored and 1 carries into the next
            // byte.
            uint32_t sum = (s >> 4) * 10 + (s & 15) + (d >> 4) * 10 + (d & 15) + uint32_t(S.carry_val);
            S.carry_val = sum >= 100;
            sum %= 100;
            out = (sum % 10) + 16 * (sum / 10);
            WBs(S.base[NEC_ES], IY + i, out);
        } else {
            d = RBs(S.base[NEC_ES], IY + i);
            s = RBs(src_seg, IX + i);
            // Destination minus source, less the borrow so far. 0x12 - 0x34 is -22, so 100 is
            // added, 0x78 results and the next byte is charged a borrow. The compare form takes
            // the same path for its flags but stores nothing.
            int32_t diff = int32_t((d >> 4) * 10 + (d & 15)) - int32_t((s >> 4) * 10 + (s & 15)) - S.carry_val;
            if (diff < 0) {
                S.carry_val = 1;
                diff += 100;
            } else {
                S.carry_val = 0;
            }
            out = uint32_t(diff % 10) + 16 * uint32_t(diff / 10);
            if (code == 0x22) WBs(S.base[NEC_ES], IY + i, out);
        }
        // One nonzero result byte is enough to clear ZF for the whole string. The final carry has
        // no part in it: 50 + 50 in a single byte leaves 00 with both ZF and CF set.
        if (out & 0xFF) S.zero_val = 1;
    }
    S.over_val = S.carry_val;
    CLK(19 * int32_t(n) + 7);
}

// INS and EXT: a bit field of 1-16 bits at a bit offset of 0-15 in the
// memory at ES:IY (INS, from AW) or DS:IX (EXT, into AW). The offset
// register advances by the length; past bit 15 the pointer moves a word.
static void bit_field(bool insert, uint32_t offset_reg, uint32_t length) {
    uint32_t off = R8(offset_reg) & 15;
    uint32_t len = (length & 15) + 1;
    // The field is handled in a 32-bit window made of two neighbouring words, since offset plus
    // length can reach 31. Offset 12 with length 8 gives the mask 0xFF000, which covers the top 4
    // bits of the first word and the low 4 of the second.
    uint32_t mask = (len == 16 ? 0xFFFFu : (1u << len) - 1) << off;
    if (insert) {
        uint32_t seg = S.base[NEC_ES];
        uint32_t w = RWs(seg, IY) | (RWs(seg, IY + 2) << 16);
        w = (w & ~mask) | ((uint32_t(AW) << off) & mask);
        WWs(seg, IY, w & 0xFFFF);
        // The second word is written only when the field really reaches it. Offset 8 with length 8
        // ends exactly at bit 15 and leaves that word alone, although the pointer still moves on
        // below.
        if (off + len > 16) WWs(seg, IY + 2, w >> 16);
    } else {
        uint32_t seg = seg_ds();
        uint32_t w = RWs(seg, IX) | (RWs(seg, IX + 2) << 16);
        // The field lands at bit 0 of AW with zeros above it; it is not sign-extended.
        AW = uint16_t((w & mask) >> off);
    }
    off += len;
    // Moves the position just past the field so that consecutive fields can follow without any
    // address work. From offset 12 and length 8 the offset becomes 20, so the pointer goes up by 2
    // and 4 is stored. DF has no influence.
    if (off > 15) {
        if (insert) IY = uint16_t(IY + 2);
        else IX = uint16_t(IX + 2);
    }
    R8(offset_reg) = uint8_t(off & 15);
}

static void nec_extended_op() {
    const uint32_t pc0 = (linear_pc() - 1) & AMASK;
    const uint32_t code = FETCH();
    if (code >= 0x10 && code <= 0x1F) {
        bit_op(code);
        return;
    }
    switch (code) {
    case 0x20:
    case 0x22:
    case 0x26: bcd_string(code); break;
    // The nibble rotates: a memory form costs the same whatever its
    // addressing, the write included.
    case 0x28: {  // ROL4
        uint32_t m = FETCH();
        int32_t noted = nec_icount;
        uint32_t v = get_rm8(m);
        uint32_t a = AL;
        // AL's low digit and the operand form a ring of three digits that turns left by one, while
        // AL's high digit stays. AL = 0x1A with operand 0x34 gives AL = 0x13 and 0x4A. The copy in
        // a is needed because AL changes before the operand is written.
        AL = uint8_t((a & 0xF0) | (v >> 4));
        put_rm8(m, ((v << 4) | (a & 0x0F)) & 0xFF);
        if (m >= 0xC0) CLK(25);
        else nec_icount = noted - 28;
        break;
    }
    case 0x2A: {  // ROR4
        uint32_t m = FETCH();
        int32_t noted = nec_icount;
        uint32_t v = get_rm8(m);
        uint32_t a = AL;
        // The same ring turned the other way: AL = 0x1A with operand 0x34 gives AL = 0x14 and
        // 0xA3.
        AL = uint8_t((a & 0xF0) | (v & 0x0F));
        put_rm8(m, ((a & 0x0F) << 4) | (v >> 4));
        if (m >= 0xC0) CLK(29);
        else nec_icount = noted - 33;
        break;
    }
    case 0x25: CLK(16); logerror("PC=%06x : MOVSPA\n", unsigned(pc0)); break;
    case 0x29: logerror("PC=%06x : ROL4 %02x\n", unsigned(pc0), unsigned(FETCH())); CLK(2); break;
    case 0x2B: logerror("PC=%06x : ROR4 %02x\n", unsigned(pc0), unsigned(FETCH())); CLK(2); break;
    case 0x2D: CLK(15); logerror("PC=%06x : BRKCS %02x\n", unsigned(pc0), unsigned(FETCH())); break;
    case 0x31:
    case 0x33:
    case 0x39:
    case 0x3B: {
        uint32_t m = FETCH();
        if (m >= 0xC0) {
            // In the register form the low three bits of ModRM name the byte register with the bit
            // offset, and the middle three the one with the length, unless code bit 3 calls for an
            // immediate. The length is coded as one less, so an immediate 7 means 8 bits.
            uint32_t length = (code & 8) ? FETCH() : R8((m >> 3) & 7);
            bit_field(code == 0x31 || code == 0x39, m & 7, length);
            CLK(29);
        } else {
            int32_t noted = nec_icount;
            get_ea(m);
            uint32_t b = RBs(ea_base, ea_off);
            if (code & 8) FETCH();
            nec_icount = noted - 33;
            logerror("PC=%06x : %s ModRM=%04x  Byte=%04x\n", unsigned((pc0 + 1) & AMASK),
                     (code & 2) ? "EXT" : "INS", unsigned((ea_base + ea_off) & AMASK), unsigned(b));
        }
        break;
    }
    case 0x91: CLK(12); logerror("PC=%06x : RETRBI\n", unsigned(pc0)); break;
    case 0x94: CLK(11); logerror("PC=%06x : TSCSW %02x\n", unsigned(pc0), unsigned(FETCH())); break;
    case 0x95: CLK(11); logerror("PC=%06x : MOVSPB %02x\n", unsigned(pc0), unsigned(FETCH())); break;
    case 0xBE: CLK(2); logerror("PC=%06x : STOP\n", unsigned(pc0)); break;
    case 0xE0: CLK(12); logerror("PC=%06x : BRKXA %02x\n", unsigned(pc0), unsigned(FETCH())); break;
    case 0xF0: CLK(12); logerror("PC=%06x : RETXA %02x\n", unsigned(pc0), unsigned(FETCH())); break;
    case 0xFF: {  // BRKEM
        uint32_t v = FETCH();
        CLK(38);
        logerror("PC=%06x : BRKEM %02x\n", unsigned(pc0), unsigned(v));
        nec_interrupt(int32_t(v), true);
        break;
    }
    default: CLK(2); break;  // no instruction: both bytes consumed
    }
}

// ---------------------------------------------------------------------------
// Jumps.

// A jump by the signed displacement byte that follows, if taken; the byte
// is read either way.
static ALWAYS_INLINE void branch_short(bool taken, int32_t taken_cycles, int32_t other_cycles) {
    // The displacement counts from the byte after it, because the fetch has already moved IP. The
    // bytes EB FE at 0x0100 leave IP at 0x0102 and add -2, a jump to itself. IP wraps at 16 bits.
    int32_t d = int8_t(FETCH());
    if (taken) {
        S.ip = (S.ip + uint32_t(d)) & 0xFFFF;
        change_pc();
        CLK(taken_cycles);
    } else {
        CLK(other_cycles);
    }
}
template <bool I86>
static ALWAYS_INLINE void jump_short(bool taken) {
    branch_short(taken, CYC(14, 16), 4);
}

static ALWAYS_INLINE void load_sreg(uint32_t n, uint32_t v) {
    // Selector and base are written together so that they cannot drift apart: memory accesses use
    // the base, pushes of a segment register use the selector.
    S.sreg[n] = uint16_t(v);
    S.base[n] = uint32_t(uint16_t(v)) << 4;
}

// A MOV or POP to a segment register: a load of SS (on the 8086 row, of any
// of them) holds interrupts off until the next instruction has run.
template <bool I86>
static ALWAYS_INLINE void move_to_sreg(uint32_t n, uint32_t v) {
    load_sreg(n, v);
    // The hold lets a program load SS and then SP without an interrupt pushing onto a half-changed
    // stack between the two.
    if (I86 || n == NEC_SS) S.irq_block = 1;
}

// ---------------------------------------------------------------------------
// The opcodes.

template <bool I86>
static void nec_op(uint32_t op) {
    // Overrides and LOCK are absorbed before the main switch, and of several overrides the last
    // one stays in S.prefix_base. At the sixteenth prefix the function returns without fetching
    // another byte, so IP already points at the byte where decoding resumes.
    for (int prefixes = 0;; prefixes++) {
        switch (op) {
        case 0x26:
        case 0x2E:
        case 0x36:
        case 0x3E:
            S.prefix_flag = 1;
            S.prefix_base = S.base[(op >> 3) & 3];
            CLK(2);
            // A run of prefixes longer than any instruction ends the step;
            // the next step goes on with the bytes that follow.
            if (prefixes >= 15) return;
            op = FETCHOP();
            continue;
        case 0xF0:
            CLK(2);
            if (prefixes >= 15) return;
            op = FETCHOP();
            continue;
        default: break;
        }
        // Reached only through the default above, whose break leaves the inner switch; the prefix
        // cases use continue or return and so never get here.
        break;
    }

    switch (op) {
    case 0x00: case 0x01: case 0x02: case 0x03: case 0x04: case 0x05:
    case 0x08: case 0x09: case 0x0A: case 0x0B: case 0x0C: case 0x0D:
    case 0x10: case 0x11: case 0x12: case 0x13: case 0x14: case 0x15:
    case 0x18: case 0x19: case 0x1A: case 0x1B: case 0x1C: case 0x1D:
    case 0x20: case 0x21: case 0x22: case 0x23: case 0x24: case 0x25:
    case 0x28: case 0x29: case 0x2A: case 0x2B: case 0x2C: case 0x2D:
    case 0x30: case 0x31: case 0x32: case 0x33: case 0x34: case 0x35:
    case 0x38: case 0x39: case 0x3A: case 0x3B: case 0x3C: case 0x3D:
        alu_op<I86>(op);
        break;

    case 0x06: PUSH(S.sreg[NEC_ES]); CLK(14); break;
    case 0x0E: PUSH(S.sreg[NEC_CS]); CLK(14); break;
    case 0x16: PUSH(S.sreg[NEC_SS]); CLK(CYC(21, 14)); break;
    case 0x1E: PUSH(S.sreg[NEC_DS]); CLK(CYC(21, 14)); break;
    case 0x07: move_to_sreg<I86>(NEC_ES, POP()); CLK(12); break;
    case 0x17: move_to_sreg<I86>(NEC_SS, POP()); CLK(CYC(20, 12)); break;
    case 0x1F: move_to_sreg<I86>(NEC_DS, POP()); CLK(CYC(20, 12)); break;
    case 0x0F:
        if (I86) nec_invalid_opcode(op);
        else nec_extended_op();
        break;

    case 0x27: i_decimal_adjust<I86, false>(); break;
    case 0x2F: i_decimal_adjust<I86, true>(); break;
    case 0x37: i_ascii_adjust<I86, false>(); break;
    case 0x3F: i_ascii_adjust<I86, true>(); break;

    case 0x40: case 0x41: case 0x42: case 0x43: case 0x44: case 0x45: case 0x46: case 0x47:
        S.regs[op & 7] = uint16_t(op_inc<0x8000>(S.regs[op & 7]));
        CLK(2);
        break;
    case 0x48: case 0x49: case 0x4A: case 0x4B: case 0x4C: case 0x4D: case 0x4E: case 0x4F:
        S.regs[op & 7] = uint16_t(op_dec<0x8000>(S.regs[op & 7]));
        CLK(2);
        break;
    case 0x50: case 0x51: case 0x52: case 0x53: case 0x55: case 0x56: case 0x57:
        PUSH(S.regs[op & 7]);
        CLK(CYC(21, 15));
        break;
    case 0x54:  // the value after the decrement
        SPR = uint16_t(SPR - 2);
        WWs(S.base[NEC_SS], SPR, SPR);
        CLK(CYC(21, 15));
        break;
    // The value is popped before the register is assigned, which matters for 0x5C: SP ends up
    // holding the popped word, not the incremented address.
    case 0x58: case 0x59: case 0x5A: case 0x5B: case 0x5C: case 0x5D: case 0x5E: case 0x5F: {
        uint32_t v = POP();
        S.regs[op & 7] = uint16_t(v);
        CLK(CYC(20, 12));
        break;
    }

    case 0x60: {
        // SP is saved before the first push so that the fifth word stacked is its value from
        // before the instruction.
        uint32_t sp = SPR;
        PUSH(AW); PUSH(CW); PUSH(DW); PUSH(BW); PUSH(sp); PUSH(BP); PUSH(IX); PUSH(IY);
        CLK(CYC(139, 105));
        break;
    }
    case 0x61:
        // Pops in the reverse order of 0x60. The stacked SP is stepped over, not loaded, because
        // loading it in the middle of the sequence would move the remaining pops elsewhere.
        IY = uint16_t(POP()); IX = uint16_t(POP()); BP = uint16_t(POP());
        SPR = uint16_t(SPR + 2);
        BW = uint16_t(POP()); DW = uint16_t(POP()); CW = uint16_t(POP()); AW = uint16_t(POP());
        CLK(CYC(139, 99));
        break;
    case 0x62: {  // BOUND
        uint32_t m = FETCH();
        // The operand holds two signed words, the lower limit and then the upper one, and both
        // belong to the allowed range. With limits 0 and 9 an index of 9 passes, while 10 or -1
        // raises interrupt 5.
        uint32_t lo = get_rm16(m);
        uint32_t hi = second_word();
        int32_t v = int16_t(S.regs[(m >> 3) & 7]);
        CLK(m, CYC(30, 10), CYC(40, 20));
        if (v < int16_t(lo) || v > int16_t(hi)) nec_interrupt(5, false);
        break;
    }
    case 0x63: case 0x66: case 0x67: case 0xF1: nec_invalid_opcode(op); break;
    case 0x64:
    case 0x65:
        if (I86) nec_invalid_opcode(op);
        else nec_rep<I86>(op == 0x64 ? 2 : 3);
        break;
    case 0x68: PUSH(FETCHW()); CLK(CYC(23, 14)); break;
    case 0x69:
    case 0x6B: {
        uint32_t m = FETCHOP();
        // The operand is read first because the immediate stands after its displacement. A byte
        // immediate is sign-extended. The register receives the low 16 bits in any case: 300 x 300
        // = 90000 stores 0x5F90 and sets carry and overflow to show the loss.
        int32_t x = int16_t(get_rm16(m));
        int32_t y = op == 0x69 ? int16_t(FETCHW()) : int8_t(FETCH());
        int32_t r = x * y;
        S.carry_val = S.over_val = r < -0x8000 || r > 0x7FFF;
        S.regs[(m >> 3) & 7] = uint16_t(r);
        if (op == 0x69) CLK(m, CYC(38, 150), CYC(57, 160));
        else CLK(m, CYC(31, 150), CYC(49, 160));
        break;
    }
    case 0x6A: PUSH(uint32_t(int32_t(int8_t(FETCH())))); CLK(CYC(18, 14)); break;
    case 0x6C: i_ins<I86, false>(); break;
    case 0x6D: i_ins<I86, true>(); break;
    case 0x6E: i_outs<I86, false>(); break;
    case 0x6F: i_outs<I86, true>(); break;

    case 0x70: jump_short<I86>(OF); break;
    case 0x71: jump_short<I86>(!OF); break;
    case 0x72: jump_short<I86>(CF); break;
    case 0x73: jump_short<I86>(!CF); break;
    case 0x74: jump_short<I86>(ZF); break;
    case 0x75: jump_short<I86>(!ZF); break;
    case 0x76: jump_short<I86>(CF || ZF); break;
    case 0x77: jump_short<I86>(!CF && !ZF); break;
    case 0x78: jump_short<I86>(SF); break;
    case 0x79: jump_short<I86>(!SF); break;
    case 0x7A: jump_short<I86>(PF); break;
    case 0x7B: jump_short<I86>(!PF); break;
    // The signed conditions compare SF with OF directly, so both have to read as 0 or 1; a raw
    // lazy value such as 0x80 would make two set flags look different.
    case 0x7C: jump_short<I86>(SF != OF); break;
    case 0x7D: jump_short<I86>(SF == OF); break;
    case 0x7E: jump_short<I86>(ZF || SF != OF); break;
    case 0x7F: jump_short<I86>(!ZF && SF == OF); break;

    case 0x80:
    case 0x82: {
        uint32_t m = FETCH();
        uint32_t x = get_rm8(m);
        uint32_t kind = (m >> 3) & 7;
        uint32_t r = alu<0x80>(kind, x, FETCH());
        if (kind != 7) put_rm8(m, r);
        CLK(m, 4, kind == 7 ? CYC(24, 10) : CYC(31, 17));
        break;
    }
    case 0x81:
    case 0x83: {
        uint32_t m = FETCH();
        uint32_t x = get_rm16(m);
        uint32_t kind = (m >> 3) & 7;
        // For 0x83 the immediate is a single byte extended by its sign, so 0xF0 acts as 0xFFF0.
        // That form shortens small constants, negative ones included.
        uint32_t y = op == 0x81 ? FETCHW() : uint32_t(int32_t(int8_t(FETCH()))) & 0xFFFF;
        uint32_t r = alu<0x8000>(kind, x, y);
        if (kind != 7) put_rm16(m, r);
        CLK(m, 4, kind == 7 ? CYC(36, 14) : CYC(47, 25));
        break;
    }
    case 0x84: {
        uint32_t m = FETCHOP();
        op_logic<0x80>(get_rm8(m) & R8((m >> 3) & 7));
        CLK(m, CYC(2, 3), CYC(16, 9));
        break;
    }
    case 0x85: {
        uint32_t m = FETCHOP();
        op_logic<0x8000>(get_rm16(m) & S.regs[(m >> 3) & 7]);
        CLK(m, CYC(2, 3), CYC(24, 13));
        break;
    }
    case 0x86: {
        uint32_t m = FETCHOP();
        uint32_t v = get_rm8(m);
        uint8_t& r = R8((m >> 3) & 7);
        // The register's old value is saved before it is overwritten, and the operand written
        // last. Its address comes from the read above, so a changed index register cannot redirect
        // the write.
        uint32_t old = r;
        r = uint8_t(v);
        put_rm8(m, old);
        CLK(m, CYC(3, 4), I86 ? 17 : (ea_off & 1) ? 37 : 29);
        break;
    }
    case 0x87: {
        uint32_t m = FETCHOP();
        uint32_t v = get_rm16(m);
        uint16_t& r = S.regs[(m >> 3) & 7];
        uint32_t old = r;
        r = uint16_t(v);
        put_rm16(m, old);
        CLK(m, CYC(3, 4), CYC(45, 25));
        break;
    }
    case 0x88: {
        uint32_t m = FETCH();
        // No read of the operand comes first here, unlike in the ALU forms, so the store has to
        // work out the address itself. The plain put_rm8 relies on an address that is already
        // there.
        put_rm8_only(m, R8((m >> 3) & 7));
        CLK(m, 2, CYC(16, 9));
        break;
    }
    case 0x89: {
        uint32_t m = FETCH();
        put_rm16_only(m, S.regs[(m >> 3) & 7]);
        CLK(m, 2, CYC(24, 13));
        break;
    }
    case 0x8A: {
        uint32_t m = FETCH();
        R8((m >> 3) & 7) = uint8_t(get_rm8(m));
        CLK(m, 2, CYC(17, 8));
        break;
    }
    case 0x8B: {
        uint32_t m = FETCH();
        S.regs[(m >> 3) & 7] = uint16_t(get_rm16(m));
        CLK(m, 2, CYC(25, 12));
        break;
    }
    case 0x8C: {
        uint32_t m = FETCH();
        uint32_t reg = (m >> 3) & 7;
        if (I86) {
            reg &= 3;  // the 8086 decodes two bits
        } else if (reg > 3) {
            CLK(2);  // no such register; the displacement is not consumed
            break;
        }
        put_rm16_only(m, S.sreg[reg]);
        CLK(m, 2, CYC(23, 13));
        break;
    }
    case 0x8D: {
        uint32_t m = FETCH();
        if (m < 0xC0) {
            // Only the offset is computed and stored. The memory there is not read, and the
            // segment has no effect on the result.
            get_ea(m);
            S.regs[(m >> 3) & 7] = uint16_t(ea_off);
        } else if (I86) {
            logerror("PC=%06x : LEA with a register operand\n", unsigned((linear_pc() - 2) & AMASK));
        }
        CLK(CYC(4, 2));
        break;
    }
    case 0x8E: {
        uint32_t m = FETCH();
        uint32_t v = get_rm16(m);
        uint32_t reg = (m >> 3) & 7;
        // With two bits decoded, 4, 6 and 7 mean ES, SS and DS. The 5 would come out as CS, which
        // cannot be loaded here, so it is left as it is and fails the test below.
        if (I86 && (reg == 4 || reg == 6 || reg == 7)) reg &= 3;  // the 8086 decodes two bits
        CLK(m, 2, CYC(23, 12));
        // CS (1) and the numbers 4-7 name no register that can be loaded:
        // the operand is read and nothing changes.
        if (reg == NEC_ES || reg == NEC_SS || reg == NEC_DS) move_to_sreg<I86>(reg, v);
        break;
    }
    case 0x8F: {
        uint32_t m = FETCH();
        uint32_t v = POP();
        put_rm16_only(m, v);
        CLK(m, CYC(31, 14), CYC(42, 25));
        break;
    }

    case 0x90: CLK(CYC(2, 3)); break;
    case 0x91: case 0x92: case 0x93: case 0x94: case 0x95: case 0x96: case 0x97: {
        uint16_t t = S.regs[op & 7];
        S.regs[op & 7] = AW;
        AW = t;
        CLK(3);
        break;
    }
    case 0x98: AH = (AL & 0x80) ? 0xFF : 0; CLK(2); break;
    case 0x99: DW = (AW & 0x8000) ? 0xFFFF : 0; CLK(5); break;
    case 0x9A: {
        // Both words of the target are fetched before anything is pushed, so the S.ip that goes on
        // the stack is the address after the whole instruction.
        uint32_t ip = FETCHW();
        uint32_t cs = FETCHW();
        PUSH(S.sreg[NEC_CS]);
        PUSH(S.ip);
        S.ip = ip;
        load_sreg(NEC_CS, cs);
        change_pc();
        CLK(CYC(61, 36));
        break;
    }
    case 0x9B: CLK(CYC(7, 4)); break;
    case 0x9C: PUSH(compose(S) | 0xF000); CLK(CYC(21, 14)); break;
    case 0x9D: expand_flags(POP()); CLK(CYC(20, 12)); break;
    // The mask 0xD5 keeps the bits of SF, ZF, AF, PF and CF, which are the flags AH supplies. The
    // high byte is composed from the current state, so OF, DF, IF and TF pass through unchanged.
    case 0x9E: expand_flags((compose(S) & 0xFF00) | (AH & 0xD5)); CLK(CYC(3, 4)); break;
    case 0x9F: AH = uint8_t(compose(S)); CLK(CYC(2, 4)); break;

    case 0xA0: AL = uint8_t(RBs(seg_ds(), FETCHW())); CLK(CYC(16, 10)); break;
    case 0xA1: AW = uint16_t(RWs(seg_ds(), FETCHW())); CLK(CYC(26, 14)); break;
    case 0xA2: WBs(seg_ds(), FETCHW(), AL); CLK(CYC(16, 10)); break;
    case 0xA3: WWs(seg_ds(), FETCHW(), AW); CLK(CYC(27, 14)); break;
    case 0xA4: i_movs<I86, false>(); break;
    case 0xA5: i_movs<I86, true>(); break;
    case 0xA6: i_cmps<I86, false>(); break;
    case 0xA7: i_cmps<I86, true>(); break;
    case 0xA8: op_logic<0x80>(AL & FETCHOP()); CLK(4); break;
    case 0xA9: {
        uint32_t lo = FETCHOP();
        op_logic<0x8000>(AW & (lo | (FETCH() << 8)));
        CLK(4);
        break;
    }
    case 0xAA: i_stos<I86, false>(); break;
    case 0xAB: i_stos<I86, true>(); break;
    case 0xAC: i_lods<I86, false>(); break;
    case 0xAD: i_lods<I86, true>(); break;
    case 0xAE: i_scas<I86, false>(); break;
    case 0xAF: i_scas<I86, true>(); break;

    case 0xB0: case 0xB1: case 0xB2: case 0xB3: case 0xB4: case 0xB5: case 0xB6: case 0xB7:
        R8(op & 7) = uint8_t(FETCH());
        CLK(4);
        break;
    case 0xB8: case 0xB9: case 0xBA: case 0xBB: case 0xBC: case 0xBD: case 0xBE: case 0xBF:
        S.regs[op & 7] = uint16_t(FETCHW());
        CLK(4);
        break;

    case 0xC0: shift_group<I86, false>(2); break;
    case 0xC1: shift_group<I86, true>(2); break;
    case 0xD0: shift_group<I86, false>(0); break;
    case 0xD1: shift_group<I86, true>(0); break;
    case 0xD2: shift_group<I86, false>(1); break;
    case 0xD3: shift_group<I86, true>(1); break;

    case 0xC2: {
        uint32_t n = FETCHW();
        // The return address must come off the stack before SP skips the n bytes of arguments,
        // which lie above it.
        S.ip = POP();
        SPR = uint16_t(SPR + n);
        change_pc();
        CLK(CYC(32, 24));
        break;
    }
    case 0xC3: S.ip = POP(); change_pc(); CLK(CYC(27, 20)); break;
    case 0xC4:
    case 0xC5: {
        uint32_t m = FETCH();
        uint32_t v = get_rm16(m);
        // Offset and segment are both read before either is loaded, while the effective address
        // still belongs to the old registers. That makes it harmless for the destination register
        // to be part of the address as well.
        uint32_t seg = second_word();
        S.regs[(m >> 3) & 7] = uint16_t(v);
        load_sreg(op == 0xC4 ? NEC_ES : NEC_DS, seg);
        CLK(m, CYC(32, 14), CYC(42, 24));
        break;
    }
    case 0xC6: {
        uint32_t m = FETCH();
        // The old value is not read, so the address is worked out explicitly. This also takes the
        // displacement out of the way, which leaves the immediate as the next byte to fetch.
        if (m < 0xC0) get_ea(m);
        put_rm8(m, FETCH());
        CLK(m, 4, CYC(18, 10));
        break;
    }
    case 0xC7: {
        uint32_t m = FETCH();
        if (m < 0xC0) get_ea(m);
        put_rm16(m, FETCHW());
        CLK(m, 4, CYC(26, 14));
        break;
    }
    case 0xC8: i_enter<I86>(); break;
    case 0xC9:
        SPR = BP;
        BP = uint16_t(POP());
        CLK(CYC(18, 15));
        break;
    case 0xCA: {
        uint32_t n = FETCHW();
        S.ip = POP();
        load_sreg(NEC_CS, POP());
        SPR = uint16_t(SPR + n);
        change_pc();
        CLK(CYC(45, 33));
        break;
    }
    case 0xCB:
        S.ip = POP();
        load_sreg(NEC_CS, POP());
        change_pc();
        CLK(CYC(48, 34));
        break;
    case 0xCC: CLK(CYC(38, 16)); nec_interrupt(3, false); break;
    case 0xCD: {
        uint32_t v = FETCH();
        CLK(CYC(38, 15));
        nec_interrupt(int32_t(v), false);
        break;
    }
    case 0xCE:
        if (OF) {
            CLK(CYC(52, 17));
            nec_interrupt(4, false);
        } else {
            CLK(CYC(3, 4));
        }
        break;
    case 0xCF:
        // IP, CS and flags come off the stack in that order. change_pc() waits until both IP and
        // the CS base have their new values.
        S.ip = POP();
        load_sreg(NEC_CS, POP());
        expand_flags(POP());
        change_pc();
        CLK(CYC(72, 44));
        break;

    case 0xD4: {
        uint32_t imm = FETCH();
        if (imm == 0) {
            if constexpr (I86) {
                // The 8086 charges the instruction and leaves the flags of a
                // zero result (ZF, PF set; SF, OF, AF, CF clear) before the
                // divide error, so the pushed flags show them.
                CLK(83);
                szp8(0);
                S.over_val = S.aux_val = S.carry_val = 0;
            }
            nec_interrupt(0, false);
            break;
        }
        uint32_t a = AL;
        if (I86) {  // the 8086 divides by the immediate
            AH = uint8_t(a / imm);
            AL = uint8_t(a % imm);
            szp8(AL);
            CLK(83);
            break;
        }
        // The V-series row divides by ten whatever nonzero immediate was given. AL = 0x3F (63)
        // becomes AH = 6 and AL = 3. On the 8086 row an immediate of 16 would split the same value
        // into 3 and 0x0F.
        AH = uint8_t(a / 10);
        AL = uint8_t(a % 10);
        // Zero is judged on the whole of AW, so ZF needs both digits to be 0; the 8086 row above
        // judges by AL alone.
        S.zero_val = AW;
        S.parity_val = AL;
        S.sign_val = 0;
        CLK(15);
        break;
    }
    case 0xD5:
        if (I86) {  // the 8086 multiplies by the immediate, an addition's flags
            uint32_t base = FETCH();
            AL = uint8_t(op_add<0x80>(AL, (AH * base) & 0xFF, 0));
            AH = 0;
            CLK(60);
            break;
        }
        // The immediate is stepped over without being read, because the factor is always ten on
        // this row: AH = 6 and AL = 3 give 63, or 0x3F.
        S.ip = (S.ip + 1) & 0xFFFF;
        AL = uint8_t(AL + AH * 10);
        AH = 0;
        S.zero_val = S.parity_val = AL;
        S.sign_val = 0;
        CLK(7);
        break;
    case 0xD6:
        AL = CF ? 0xFF : 0;
        logerror("PC=%06x : SETALC\n", unsigned((linear_pc() - 1) & AMASK));
        CLK(3);
        break;
    case 0xD7: AL = uint8_t(RBs(seg_ds(), BW + AL)); CLK(CYC(15, 11)); break;
    case 0xD8: case 0xD9: case 0xDA: case 0xDB: case 0xDC: case 0xDD: case 0xDE: case 0xDF: {
        uint32_t m = FETCH();
        if (m < 0xC0) {
            // The coprocessor escapes have no coprocessor behind them here. The address is still
            // worked out, which consumes the displacement, and the operand byte is read and
            // dropped, so the access itself takes place.
            get_ea(m);
            RBs(ea_base, ea_off);
        }
        CLK(m, 2, 8);
        break;
    }

    case 0xE0:
        // CW is reduced before it is tested and no flag changes. Starting from 1 the loop ends;
        // starting from 0 CW wraps to 0xFFFF and the branch can be taken. 0xE3 below tests CW
        // without changing it, so it can guard against that case.
        CW = uint16_t(CW - 1);
        branch_short(CW != 0 && !ZF, CYC(14, 19), 5);
        break;
    case 0xE1:
        CW = uint16_t(CW - 1);
        branch_short(CW != 0 && ZF, CYC(14, 18), CYC(5, 6));
        break;
    case 0xE2:
        CW = uint16_t(CW - 1);
        branch_short(CW != 0, CYC(13, 17), 5);
        break;
    case 0xE3: branch_short(CW == 0, CYC(13, 18), CYC(5, 6)); break;
    case 0xE4: AL = uint8_t(io_port_read(FETCH())); CLK(CYC(9, 10)); break;
    // The port number is one byte, but the second half of a word access is not confined to it:
    // port 0xFF continues at 0x100.
    case 0xE5: AW = uint16_t(port_in_word(FETCH())); CLK(CYC(13, 14)); break;
    case 0xE6: io_port_write(FETCH(), AL); CLK(CYC(8, 10)); break;
    case 0xE7: port_out_word(FETCH(), AW); CLK(CYC(12, 14)); break;
    case 0xE8: {
        // The displacement is fetched first, so S.ip is the return address when it is pushed.
        // Adding it unsigned and masking works for backward calls too: 0x0103 + 0xFFFD gives
        // 0x0100.
        uint32_t d = FETCHW();
        PUSH(S.ip);
        S.ip = (S.ip + d) & 0xFFFF;
        change_pc();
        CLK(CYC(35, 23));
        break;
    }
    case 0xE9: {
        uint32_t d = FETCHW();
        S.ip = (S.ip + d) & 0xFFFF;
        change_pc();
        CLK(15);
        break;
    }
    case 0xEA: {
        uint32_t ip = FETCHW();
        uint32_t cs = FETCHW();
        S.ip = ip;
        load_sreg(NEC_CS, cs);
        change_pc();
        CLK(CYC(27, 15));
        break;
    }
    case 0xEB: branch_short(true, CYC(12, 15), 0); break;
    case 0xEC: AL = uint8_t(io_port_read(DW)); CLK(8); break;
    case 0xED: AW = uint16_t(port_in_word(DW)); CLK(12); break;
    case 0xEE: io_port_write(DW, AL); CLK(8); break;
    case 0xEF: port_out_word(DW, AW); CLK(12); break;

    case 0xF2: nec_rep<I86>(0); break;
    case 0xF3: nec_rep<I86>(1); break;
    case 0xF4:
        S.halted = 1;
        // Gives up the cycles that were left, since a halted processor has nothing to run until an
        // interrupt arrives.
        nec_icount = 0;
        break;
    case 0xF5: S.carry_val = !CF; CLK(2); break;
    case 0xF6: group_f6<I86>(); break;
    case 0xF7: group_f7<I86>(); break;
    case 0xF8: S.carry_val = 0; CLK(2); break;
    case 0xF9: S.carry_val = 1; CLK(2); break;
    case 0xFA: S.IF = 0; CLK(2); break;
    case 0xFB:
        set_if(1);
        // The OR adds 0 on the V-series rows, so a hold that is already in place is kept, not
        // cleared.
        S.irq_block |= uint8_t(I86);  // the 8086 runs one more instruction first
        CLK(2);
        break;
    case 0xFC: S.DF = 0; CLK(2); break;
    case 0xFD: S.DF = 1; CLK(2); break;
    case 0xFE: group_fe<I86>(); break;
    case 0xFF: group_ff<I86>(); break;
    default: break;  // the prefixes, handled above
    }
}

#undef CYC
