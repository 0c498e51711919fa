// The Konami CPU instructions: the postbyte decoder, one handler template
// per instruction (instantiated for each addressing mode the instruction
// has: immediate, indexed, direct, extended), and the four opcode tables
// built from them. The operations the 6809 shares (8-bit arithmetic and
// logic, 16-bit add, subtract and compare, shifts and rotates of a byte,
// DAA, MUL, branch conditions) come from m6809alu.h. Included by konami.cpp
// only, after the register names, memory accessors, fetches and stack and
// interrupt helpers.
#pragma once

namespace alu = m6809alu;
using alu::Unary;

// Operand sources of a handler.
constexpr int IMM = 0;  // the operand bytes at PC
constexpr int IDX = 1;  // ea as the postbyte decoder left it
constexpr int DIR = 2;  // DP x 256 + the byte at PC
constexpr int EXT = 3;  // the two bytes at PC, high byte first

// The address of a memory operand; the direct and extended forms read their
// address bytes here.
template <int MODE>
static ALWAYS_INLINE uint32_t address() {
    static_assert(MODE != IMM);
    if constexpr (MODE == DIR) ea = KONAMI.dp | ARG();
    else if constexpr (MODE == EXT) ea = ARG16();
    return ea;
}
template <int MODE>
static ALWAYS_INLINE uint32_t operand8() {
    if constexpr (MODE == IMM) return ARG();
    else return RM(address<MODE>());
}
template <int MODE>
static ALWAYS_INLINE uint32_t operand16() {
    if constexpr (MODE == IMM) return ARG16();
    else return RM16(address<MODE>());
}

// ---------------------------------------------------------------------------
// The postbyte.

void konami_illegal() { logerror("KONAMI: illegal opcode at %04x\n", unsigned(PC)); }

// The base register of a postbyte's high nibble.
template <int HI>
static ALWAYS_INLINE uint32_t& base_register() {
    if constexpr ((HI & 7) == 0x2) return KONAMI.x;
    else if constexpr ((HI & 7) == 0x3) return KONAMI.y;
    else if constexpr ((HI & 7) == 0x5) return KONAMI.u;
    else if constexpr ((HI & 7) == 0x6) return KONAMI.s;
    else return KONAMI.pc;
}

// The postbytes that form an address; the others (152 of them) are invalid.
constexpr bool valid_indexed(int post) {
    const int hi = post >> 4, lo = post & 15;
    if (post == 0x0F || post == 0xCC) return true;
    switch (hi) {
    case 0x2: case 0x3: case 0x5: case 0x6: case 0x7: return lo != 0x7 && lo != 0xF;
    case 0xA: case 0xB: case 0xD: case 0xE: case 0xF: return lo == 0x0 || lo == 0x1 || lo == 0x7 || lo == 0x8 || lo == 0x9 || lo == 0xF;
    default: return false;
    }
}

// Sets ea for an indexed or indirect postbyte (not 0x07 or 0xC4), moving the
// base register and PC as the form says, and charges the form's cycles.
// Offsets count from the register as it is when the offset is fetched: for
// PC, the address of the offset itself. With an accumulator offset, PC is
// the address after the postbyte.
template <int POST>
static ALWAYS_INLINE void indexed_ea() {
    constexpr int HI = POST >> 4, LO = POST & 15;
    if constexpr (!valid_indexed(POST)) {
        logerror("KONAMI: Unknown/Invalid postbyte at PC = %04x\n", unsigned((PC - 1) & 0xFFFF));
        ea = 0;
    } else if constexpr (POST == 0x0F) {  // [nn]
        ea = RM16(ARG16());
        konami_cycles_left -= 4;
    } else if constexpr (POST == 0xCC) {  // [n]
        ea = RM16(KONAMI.dp | ARG());
        konami_cycles_left -= 4;
    } else if constexpr (HI >= 0x8) {
        uint32_t& R = base_register<HI>();
        uint32_t a;
        if constexpr ((LO & 7) == 0x0) a = (R + uint32_t(int8_t(A))) & 0xFFFF;
        else if constexpr ((LO & 7) == 0x1) a = (R + uint32_t(int8_t(B))) & 0xFFFF;
        else a = (R + D) & 0xFFFF;
        if constexpr (LO & 0x8) a = RM16(a);
        ea = a;
        konami_cycles_left -= LO == 0x0 || LO == 0x1 ? 1 : LO == 0x7 || LO == 0x8 || LO == 0x9 ? 4 : 7;
    } else {
        uint32_t& R = base_register<HI>();
        constexpr int FORM = LO & 7;
        constexpr int32_t extra[16] = {2, 3, 2, 3, 2, 4, 0, 0, 5, 6, 5, 6, 4, 7, 3, 0};
        uint32_t a;
        if constexpr (FORM == 0x0) { a = R; R = (R + 1) & 0xFFFF; }
        else if constexpr (FORM == 0x1) { a = R; R = (R + 2) & 0xFFFF; }
        else if constexpr (FORM == 0x2) { R = (R - 1) & 0xFFFF; a = R; }
        else if constexpr (FORM == 0x3) { R = (R - 2) & 0xFFFF; a = R; }
        else if constexpr (FORM == 0x4) { uint32_t base = R; a = (base + uint32_t(int8_t(ARG()))) & 0xFFFF; }
        else if constexpr (FORM == 0x5) { uint32_t base = R; a = (base + ARG16()) & 0xFFFF; }
        else a = R;
        if constexpr (LO & 0x8) a = RM16(a);  // the indirect forms
        ea = a;
        if constexpr (extra[LO] != 0) konami_cycles_left -= extra[LO];
    }
}

// The mode of a postbyte: the direct (0xC4) and extended (0x07) forms are
// handed over with ea = 0; every other postbyte forms ea here, one case each.
enum class PostMode { INDEXED, DIRECT, EXTENDED };

#define KONAMI_POST_CASE(n)                                 \
    case (n):                                               \
        if constexpr ((n) == 0x07) {                        \
            ea = 0;                                         \
            return PostMode::EXTENDED;                      \
        } else if constexpr ((n) == 0xC4) {                 \
            ea = 0;                                         \
            return PostMode::DIRECT;                        \
        } else {                                            \
            indexed_ea<(n)>();                              \
            return PostMode::INDEXED;                       \
        }
#define KONAMI_POST_CASE4(n) KONAMI_POST_CASE(n) KONAMI_POST_CASE(n + 1) KONAMI_POST_CASE(n + 2) KONAMI_POST_CASE(n + 3)
#define KONAMI_POST_CASE16(n) KONAMI_POST_CASE4(n) KONAMI_POST_CASE4(n + 4) KONAMI_POST_CASE4(n + 8) KONAMI_POST_CASE4(n + 12)
#define KONAMI_POST_CASE64(n) \
    KONAMI_POST_CASE16(n) KONAMI_POST_CASE16(n + 16) KONAMI_POST_CASE16(n + 32) KONAMI_POST_CASE16(n + 48)

// The execute loop inlines everything it calls, this switch into each of its
// postbyte opcodes: the fastest code, and minutes of compile time. Builds
// that ask for light inlining keep one copy out of line.
#if defined(VORN_LIGHT_INLINING) || defined(VORN_SANITIZE)
static __attribute__((noinline)) PostMode postbyte_address(uint32_t post) {
#else
static PostMode postbyte_address(uint32_t post) {
#endif
    switch (post & 0xFF) {
        KONAMI_POST_CASE64(0x00) KONAMI_POST_CASE64(0x40) KONAMI_POST_CASE64(0x80) KONAMI_POST_CASE64(0xC0)
    }
    return PostMode::INDEXED;
}

void konami_postbyte_dispatch() {
    const uint32_t op = KONAMI.ireg;
    switch (postbyte_address(ARG())) {
    case PostMode::INDEXED: konami_indexed_table[op](); break;
    case PostMode::DIRECT:
        konami_direct_table[op]();
        konami_cycles_left -= 1;
        break;
    case PostMode::EXTENDED:
        konami_extended_table[op]();
        konami_cycles_left -= 2;
        break;
    }
}

#undef KONAMI_POST_CASE
#undef KONAMI_POST_CASE4
#undef KONAMI_POST_CASE16
#undef KONAMI_POST_CASE64

// ---------------------------------------------------------------------------
// Registers by name for the templates.

enum class R16 { RD, RX, RY, RU, RS };
template <R16 R>
static ALWAYS_INLINE uint32_t& reg16() {
    if constexpr (R == R16::RD) return KONAMI.d.w;
    else if constexpr (R == R16::RX) return KONAMI.x;
    else if constexpr (R == R16::RY) return KONAMI.y;
    else if constexpr (R == R16::RU) return KONAMI.u;
    else return KONAMI.s;
}
template <bool RB>
static ALWAYS_INLINE uint8_t& acc() {
    if constexpr (RB) return B;
    else return A;
}

// ---------------------------------------------------------------------------
// 8-bit register operations (A when RB is false, B when true).

template <int MODE, bool RB> static void op_ld8() { uint8_t& r = acc<RB>(); r = uint8_t(operand8<MODE>()); alu::nz8_v0(CC, r); }
template <int MODE, bool RB> static void op_add8() { uint32_t m = operand8<MODE>(); acc<RB>() = alu::add8(CC, acc<RB>(), m, 0); }
template <int MODE, bool RB> static void op_adc8() { uint32_t m = operand8<MODE>(); acc<RB>() = alu::add8(CC, acc<RB>(), m, CC & KONAMI_CC_C); }
template <int MODE, bool RB> static void op_sub8() { uint32_t m = operand8<MODE>(); acc<RB>() = alu::sub8(CC, acc<RB>(), m, 0); }
template <int MODE, bool RB> static void op_sbc8() { uint32_t m = operand8<MODE>(); acc<RB>() = alu::sub8(CC, acc<RB>(), m, CC & KONAMI_CC_C); }
template <int MODE, bool RB> static void op_cmp8() { uint32_t m = operand8<MODE>(); alu::sub8(CC, acc<RB>(), m, 0); }
template <int MODE, bool RB> static void op_and8() { uint8_t& r = acc<RB>(); r &= uint8_t(operand8<MODE>()); alu::nz8_v0(CC, r); }
template <int MODE, bool RB> static void op_bit8() { uint32_t m = operand8<MODE>(); alu::nz8_v0(CC, acc<RB>() & m); }
template <int MODE, bool RB> static void op_eor8() { uint8_t& r = acc<RB>(); r ^= uint8_t(operand8<MODE>()); alu::nz8_v0(CC, r); }
template <int MODE, bool RB> static void op_or8() { uint8_t& r = acc<RB>(); r |= uint8_t(operand8<MODE>()); alu::nz8_v0(CC, r); }
template <int MODE, bool RB> static void op_st8() {
    uint32_t a = address<MODE>();
    uint32_t v = acc<RB>();
    alu::nz8_v0(CC, v);
    WM(a, v);
}

// ---------------------------------------------------------------------------
// 16-bit register operations.

template <int MODE, R16 R> static void op_ld16() {
    uint32_t v = operand16<MODE>();
    reg16<R>() = v;
    alu::nz16_v0(CC, v);
    if constexpr (R == R16::RS) KONAMI.int_state |= KONAMI_LDS;
}
template <int MODE, R16 R> static void op_cmp16() { uint32_t m = operand16<MODE>(); alu::sub16(CC, reg16<R>(), m); }
template <int MODE> static void op_addd() { uint32_t m = operand16<MODE>(); D = alu::add16(CC, D, m); }
template <int MODE> static void op_subd() { uint32_t m = operand16<MODE>(); D = alu::sub16(CC, D, m); }
// The register is read after the address is formed, so STX ,X++ stores the
// stepped X.
template <int MODE, R16 R> static void op_st16() {
    uint32_t a = address<MODE>();
    uint32_t v = reg16<R>();
    alu::nz16_v0(CC, v);
    WM16(a, v);
}

// LEA: the address itself. LEAX and LEAY set Z; LEAS arms the NMI.
template <int MODE, R16 R> static void op_lea() {
    static_assert(MODE == IDX);
    reg16<R>() = ea & 0xFFFF;
    if constexpr (R == R16::RX || R == R16::RY) CC = uint8_t((CC & ~KONAMI_CC_Z) | (reg16<R>() ? 0 : KONAMI_CC_Z));
    if constexpr (R == R16::RS) KONAMI.int_state |= KONAMI_LDS;
}

// ---------------------------------------------------------------------------
// Byte read-modify-write.

template <int MODE, Unary U> static void op_rmw8() {
    uint32_t a = address<MODE>();
    uint32_t m = RM(a);
    WM(a, alu::unary8<U>(CC, m));
}
template <int MODE> static void op_clr8() {
    uint32_t a = address<MODE>();
    alu::clr_flags(CC);
    WM(a, 0);
}
template <int MODE> static void op_tst8() { alu::nz8_v0(CC, operand8<MODE>()); }

// Inherent forms on A and B.
template <bool RB, Unary U> static void op_unary_acc() { acc<RB>() = alu::unary8<U>(CC, acc<RB>()); }
template <bool RB> static void op_clr_acc() { acc<RB>() = 0; alu::clr_flags(CC); }
template <bool RB> static void op_tst_acc() { alu::nz8_v0(CC, acc<RB>()); }
// ABSA, ABSB: NEG when negative; otherwise N = 0, Z of the value, V = C = 0.
template <bool RB> static void op_abs_acc() {
    uint8_t& r = acc<RB>();
    if (r & 0x80) r = alu::unary8<Unary::NEG>(CC, r);
    else CC = uint8_t((CC & ~(KONAMI_CC_N | KONAMI_CC_Z | KONAMI_CC_V | KONAMI_CC_C)) | (r ? 0 : KONAMI_CC_Z));
}

// ---------------------------------------------------------------------------
// Word operations (memory words and D).

static ALWAYS_INLINE void clr16_flags() { alu::clr_flags(CC); }

// INC16/DEC16, INCD/DECD: from u = t +/- 1 unreduced (32 bits): N = bit 15,
// Z of the low 16 bits, V = bit 15 XOR bit 16, and C only ORed with bit 16.
static ALWAYS_INLINE uint32_t incdec16(uint32_t u) {
    CC = uint8_t((CC & ~(KONAMI_CC_N | KONAMI_CC_Z | KONAMI_CC_V)) | ((u >> 12) & KONAMI_CC_N) |
                 ((u & 0xFFFF) ? 0 : KONAMI_CC_Z) | ((((u >> 15) ^ (u >> 16)) & 1) << 1) | ((u >> 16) & KONAMI_CC_C));
    return u & 0xFFFF;
}

enum class Shift16 { LSR, ROR, ASR, ASL, ROL };
// One shift or rotate of a memory word: N, Z and C (V for ASL and ROL).
template <Shift16 S>
static ALWAYS_INLINE uint32_t shift16(uint32_t t) {
    constexpr uint8_t NZVC = KONAMI_CC_N | KONAMI_CC_Z | KONAMI_CC_V | KONAMI_CC_C;
    uint32_t r;
    if constexpr (S == Shift16::LSR || S == Shift16::ROR || S == Shift16::ASR) {
        if constexpr (S == Shift16::LSR) r = t >> 1;
        else if constexpr (S == Shift16::ROR) r = ((CC & KONAMI_CC_C) << 15) | (t >> 1);
        else r = (t & 0x8000) | (t >> 1);
        CC = uint8_t((CC & ~(KONAMI_CC_N | KONAMI_CC_Z | KONAMI_CC_C)) | ((r >> 12) & KONAMI_CC_N) |
                     (r ? 0 : KONAMI_CC_Z) | (t & KONAMI_CC_C));
    } else {
        r = ((t << 1) | (S == Shift16::ROL ? (CC & KONAMI_CC_C) : 0)) & 0xFFFF;
        CC = uint8_t((CC & ~NZVC) | ((r >> 12) & KONAMI_CC_N) | (r ? 0 : KONAMI_CC_Z) |
                     ((((t >> 15) ^ (t >> 14)) & 1) << 1) | ((t >> 15) & KONAMI_CC_C));
    }
    return r;
}

template <int MODE> static void op_clr16() {
    uint32_t a = address<MODE>();
    clr16_flags();
    WM16(a, 0);
}
template <int MODE> static void op_neg16() {
    uint32_t a = address<MODE>();
    uint32_t t = RM16(a);
    WM16(a, alu::sub16(CC, 0, t));
}
template <int MODE> static void op_inc16() {
    uint32_t a = address<MODE>();
    uint32_t t = RM16(a);
    WM16(a, incdec16(t + 1));
}
template <int MODE> static void op_dec16() {
    uint32_t a = address<MODE>();
    uint32_t t = RM16(a);
    WM16(a, incdec16(t - 1));
}
template <int MODE> static void op_tst16() { alu::nz16_v0(CC, operand16<MODE>()); }
template <int MODE, Shift16 S> static void op_shift16() {
    uint32_t a = address<MODE>();
    uint32_t t = RM16(a);
    WM16(a, shift16<S>(t));
}

static void op_clrd() { D = 0; clr16_flags(); }
static void op_negd() { D = alu::sub16(CC, 0, D); }
static void op_incd() { D = incdec16(D + 1); }
static void op_decd() { D = incdec16(D - 1); }
static void op_tstd() { alu::nz16_v0(CC, D); }
static void op_absd() {
    if (D & 0x8000) D = alu::sub16(CC, 0, D);
    else CC = uint8_t((CC & ~(KONAMI_CC_N | KONAMI_CC_Z | KONAMI_CC_V | KONAMI_CC_C)) | (D ? 0 : KONAMI_CC_Z));
}

// Shifts of D by a count: each step sets the flags from its own result; a
// count of 0 changes nothing. ROLD rotates within D (the bit leaving bit 15
// enters bit 0 and C); RORD rotates through C.
template <Shift16 S>
static ALWAYS_INLINE void shift_d(uint32_t count) {
    if (count == 0) return;
    uint32_t d = D;
    uint32_t cc = CC;
    constexpr uint32_t NZC = KONAMI_CC_N | KONAMI_CC_Z | KONAMI_CC_C;
    do {
        uint32_t r;
        if constexpr (S == Shift16::LSR) {
            r = d >> 1;
            cc = (cc & ~NZC) | (d & 1);
        } else if constexpr (S == Shift16::ROR) {
            r = ((cc & KONAMI_CC_C) << 15) | (d >> 1);
            cc = (cc & ~NZC) | ((r >> 12) & KONAMI_CC_N) | (d & 1);
        } else if constexpr (S == Shift16::ASR) {
            r = (d & 0x8000) | (d >> 1);
            cc = (cc & ~NZC) | ((r >> 12) & KONAMI_CC_N) | (d & 1);
        } else if constexpr (S == Shift16::ASL) {
            r = (d << 1) & 0xFFFF;
            cc = (cc & ~(NZC | KONAMI_CC_V)) | ((r >> 12) & KONAMI_CC_N) | ((((d >> 15) ^ (d >> 14)) & 1) << 1) |
                 (d >> 15);
        } else {
            r = ((d << 1) | (d >> 15)) & 0xFFFF;
            cc = (cc & ~NZC) | ((r >> 12) & KONAMI_CC_N) | (d >> 15);
        }
        if (r == 0) cc |= KONAMI_CC_Z;
        d = r;
    } while (--count);
    D = d;
    CC = uint8_t(cc);
}
template <int MODE, Shift16 S> static void op_shift_d() { shift_d<S>(operand8<MODE>()); }

// ---------------------------------------------------------------------------
// Jumps and SETLINES.

template <int MODE> static void op_jmp() {
    PC = address<MODE>();
    change_pc();
}
template <int MODE> static void op_jsr() {
    uint32_t a = address<MODE>();
    push_s16(PC);
    PC = a;
    change_pc();
}
// The byte goes to the board's hook, or is dropped when there is none.
template <int MODE> static void op_setlines() {
    uint32_t m = operand8<MODE>();
    if (konami_setlines_callback) konami_setlines_callback(int32_t(m));
}

// ---------------------------------------------------------------------------
// Stack, condition codes and transfers.

// PSHS and PSHU: registers from bit 7 down; the other stack pointer is U for
// PSHS and S for PSHU. One cycle per byte.
template <bool SYSTEM> static void op_push() {
    uint32_t mask = ARG();
    uint32_t& sp = SYSTEM ? KONAMI.s : KONAMI.u;
    const uint32_t other = SYSTEM ? KONAMI.u : KONAMI.s;
    auto push8 = [&](uint32_t v) { sp = (sp - 1) & 0xFFFF; WM(sp, v); };
    int32_t cost = 0;
    if (mask & 0x80) { push16(sp, PC); cost += 2; }
    if (mask & 0x40) { push16(sp, other); cost += 2; }
    if (mask & 0x20) { push16(sp, KONAMI.y); cost += 2; }
    if (mask & 0x10) { push16(sp, KONAMI.x); cost += 2; }
    if (mask & 0x08) { push8(KONAMI.dp >> 8); cost += 1; }
    if (mask & 0x04) { push8(B); cost += 1; }
    if (mask & 0x02) { push8(A); cost += 1; }
    if (mask & 0x01) { push8(CC); cost += 1; }
    konami_cycles_left -= cost;
}

// PULS and PULU: registers from bit 0 up; a pulled CC re-checks the lines.
// Pulling S does not arm the NMI.
template <bool SYSTEM> static void op_pull() {
    uint32_t mask = ARG();
    uint32_t& sp = SYSTEM ? KONAMI.s : KONAMI.u;
    uint32_t& other = SYSTEM ? KONAMI.u : KONAMI.s;
    auto pull8 = [&]() { uint32_t v = RM(sp); sp = (sp + 1) & 0xFFFF; return v; };
    int32_t cost = 0;
    if (mask & 0x01) { CC = uint8_t(pull8()); cost += 1; }
    if (mask & 0x02) { A = uint8_t(pull8()); cost += 1; }
    if (mask & 0x04) { B = uint8_t(pull8()); cost += 1; }
    if (mask & 0x08) { KONAMI.dp = pull8() << 8; cost += 1; }
    if (mask & 0x10) { KONAMI.x = pull16(sp); cost += 2; }
    if (mask & 0x20) { KONAMI.y = pull16(sp); cost += 2; }
    if (mask & 0x40) { other = pull16(sp); cost += 2; }
    if (mask & 0x80) { PC = pull16(sp); cost += 2; change_pc(); }
    konami_cycles_left -= cost;
    if (mask & 0x01) check_irq_lines();
}

static void op_rts() {
    PC = pull_s16();
    change_pc();
}

static void op_rti() {
    CC = uint8_t(pull_s8());
    if (CC & KONAMI_CC_E) {
        konami_cycles_left -= 9;
        A = uint8_t(pull_s8());
        B = uint8_t(pull_s8());
        KONAMI.dp = pull_s8() << 8;
        KONAMI.x = pull_s16();
        KONAMI.y = pull_s16();
        KONAMI.u = pull_s16();
    }
    PC = pull_s16();
    change_pc();
    check_irq_lines();
}

static void op_andcc() {
    CC = uint8_t(CC & ARG());
    check_irq_lines();
}
static void op_orcc() {
    CC = uint8_t(CC | ARG());
    check_irq_lines();
}

// Register codes of EXG and TFR: 0 A, 1 B, 2 X, 3 Y, 4 S, 5 U, and 6 S as
// well (the chip's own code for S: programs park U there with operand 0xE5
// and take it back with 0xD6). Code 7 and above read as 0xFF and take
// nothing.
static uint32_t transfer_read(uint32_t code) {
    switch (code) {
    case 0: return A;
    case 1: return B;
    case 2: return KONAMI.x;
    case 3: return KONAMI.y;
    case 4:
    case 6: return KONAMI.s;
    case 5: return KONAMI.u;
    default:
        logerror("Unknown TFR/EXG idx at PC:%04x\n", unsigned(PC));
        return 0xFF;
    }
}
static void transfer_write(uint32_t code, uint32_t v) {
    switch (code) {
    case 0: A = uint8_t(v); break;
    case 1: B = uint8_t(v); break;
    case 2: KONAMI.x = v & 0xFFFF; break;
    case 3: KONAMI.y = v & 0xFFFF; break;
    case 4:
    case 6: KONAMI.s = v & 0xFFFF; break;
    case 5: KONAMI.u = v & 0xFFFF; break;
    default: logerror("Unknown TFR/EXG idx at PC:%04x\n", unsigned(PC)); break;
    }
}
static void op_exg() {
    uint32_t p = ARG();
    uint32_t v1 = transfer_read(p >> 4);
    uint32_t v2 = transfer_read(p & 15);
    transfer_write(p >> 4, v2);
    transfer_write(p & 15, v1);
}
// The source is in the low nibble; bit 7 is ignored.
static void op_tfr() {
    uint32_t p = ARG();
    transfer_write((p >> 4) & 7, transfer_read(p & 15));
}

// ---------------------------------------------------------------------------
// Branches. The condition of main opcode 0x6n/0x7n is that of the 6809 branch
// with low nibble 2 x (n AND 7) + (1 for 0x7n).

constexpr int condition_nibble(int op) { return ((op & 7) << 1) | ((op >> 4) & 1); }

template <int OP> static void op_branch() {
    uint32_t offset = ARG();
    if (alu::condition<condition_nibble(OP)>(CC)) {
        PC = (PC + uint32_t(int8_t(offset))) & 0xFFFF;
        change_pc();
    }
    // BRA to itself: the program idles, so the slice ends here.
    if constexpr (OP == 0x60) {
        if (offset == 0xFE && konami_cycles_left > 0) konami_cycles_left = 0;
    }
}
template <int OP> static void op_long_branch() {
    uint32_t offset = ARG16();
    if (alu::condition<condition_nibble(OP)>(CC)) {
        PC = (PC + offset) & 0xFFFF;
        change_pc();
        if constexpr (OP != 0x68) konami_cycles_left -= 1;
    }
    if constexpr (OP == 0x68) {
        if (offset == 0xFFFD && konami_cycles_left > 0) konami_cycles_left = 0;
    }
}
static void op_bsr() {
    uint32_t offset = ARG();
    push_s16(PC);
    PC = (PC + uint32_t(int8_t(offset))) & 0xFFFF;
    change_pc();
}
static void op_lbsr() {
    uint32_t offset = ARG16();
    push_s16(PC);
    PC = (PC + offset) & 0xFFFF;
    change_pc();
}
static void op_dbnzb() {
    B = alu::unary8<Unary::DEC>(CC, B);
    op_branch<0x63>();  // BNE
}
static void op_dbnzx() {
    KONAMI.x = (KONAMI.x - 1) & 0xFFFF;
    alu::nz16_v0(CC, KONAMI.x);
    op_branch<0x63>();
}

// ---------------------------------------------------------------------------
// The other inherent instructions.

static void op_nop() {}
static void op_abx() { KONAMI.x = (KONAMI.x + B) & 0xFFFF; }
static void op_daa() { A = alu::daa(CC, A); }
static void op_sex() {
    D = uint32_t(int32_t(int8_t(B))) & 0xFFFF;
    alu::nz16_v0(CC, D);
}
static void op_mul() { D = alu::mul(CC, A, B); }
// X:Y = X x Y; Z of the product, C = its bit 15.
static void op_mulxy() {
    uint32_t p = KONAMI.x * KONAMI.y;
    KONAMI.x = p >> 16;
    KONAMI.y = p & 0xFFFF;
    CC = uint8_t((CC & ~(KONAMI_CC_Z | KONAMI_CC_C)) | (p ? 0 : KONAMI_CC_Z) | ((p >> 15) & KONAMI_CC_C));
}
// X = X / B, B = X mod B; B = 0 clears both. Z and C (bit 7) of the new X.
static void op_divxb() {
    if (B == 0) {
        KONAMI.x = 0;
    } else {
        uint32_t x = KONAMI.x, b = B;
        KONAMI.x = x / b;
        B = uint8_t(x % b);
    }
    CC = uint8_t((CC & ~(KONAMI_CC_Z | KONAMI_CC_C)) | (KONAMI.x ? 0 : KONAMI_CC_Z) | ((KONAMI.x >> 7) & KONAMI_CC_C));
}

// Block instructions: U counts the elements; the whole block runs within the
// instruction, charging each element. No flags change.
static void op_blkmov() {
    while (KONAMI.u != 0) {
        WM(KONAMI.x, RM(KONAMI.y));
        KONAMI.x = (KONAMI.x + 1) & 0xFFFF;
        konami_cycles_left -= 2;
        KONAMI.u = (KONAMI.u - 1) & 0xFFFF;
        KONAMI.y = (KONAMI.y + 1) & 0xFFFF;
    }
}
static void op_mov1() {
    WM(KONAMI.x, RM(KONAMI.y));
    KONAMI.y = (KONAMI.y + 1) & 0xFFFF;
    KONAMI.x = (KONAMI.x + 1) & 0xFFFF;
    KONAMI.u = (KONAMI.u - 1) & 0xFFFF;
}
static void op_filla() {
    while (KONAMI.u != 0) {
        WM(KONAMI.x, A);
        KONAMI.x = (KONAMI.x + 1) & 0xFFFF;
        konami_cycles_left -= 2;
        KONAMI.u = (KONAMI.u - 1) & 0xFFFF;
    }
}
static void op_filld() {
    while (KONAMI.u != 0) {
        WM16(KONAMI.x, D);
        KONAMI.x = (KONAMI.x + 2) & 0xFFFF;
        konami_cycles_left -= 3;
        KONAMI.u = (KONAMI.u - 1) & 0xFFFF;
    }
}

// ---------------------------------------------------------------------------
// The tables.

namespace {

struct KonamiTables {
    std::array<KonamiHandler, 256> main{}, indexed{}, direct{}, extended{};
};

constexpr KonamiTables build_tables() {
    KonamiTables t;
    t.main.fill(konami_illegal);
    t.indexed.fill(konami_illegal);
    t.direct.fill(konami_illegal);
    t.extended.fill(konami_illegal);

// An instruction reached through the postbyte, in all three sub-tables.
#define POST(slot, fn, ...)                                  \
    t.main[slot] = konami_postbyte_dispatch;                 \
    t.indexed[slot] = fn<IDX __VA_OPT__(, ) __VA_ARGS__>;    \
    t.direct[slot] = fn<DIR __VA_OPT__(, ) __VA_ARGS__>;     \
    t.extended[slot] = fn<EXT __VA_OPT__(, ) __VA_ARGS__>;
// One reached through the postbyte in the indexed table only.
#define POST_INDEXED(slot, fn, ...)        \
    t.main[slot] = konami_postbyte_dispatch; \
    t.indexed[slot] = fn<IDX __VA_OPT__(, ) __VA_ARGS__>;

    POST_INDEXED(0x08, op_lea, R16::RX)
    POST_INDEXED(0x09, op_lea, R16::RY)
    POST_INDEXED(0x0A, op_lea, R16::RU)
    POST_INDEXED(0x0B, op_lea, R16::RS)
    t.main[0x0C] = op_push<true>;
    t.main[0x0D] = op_push<false>;
    t.main[0x0E] = op_pull<true>;
    t.main[0x0F] = op_pull<false>;

    t.main[0x10] = op_ld8<IMM, false>;
    t.main[0x11] = op_ld8<IMM, true>;
    POST(0x12, op_ld8, false)
    POST(0x13, op_ld8, true)
    t.main[0x14] = op_add8<IMM, false>;
    t.main[0x15] = op_add8<IMM, true>;
    POST(0x16, op_add8, false)
    POST(0x17, op_add8, true)
    t.main[0x18] = op_adc8<IMM, false>;
    t.main[0x19] = op_adc8<IMM, true>;
    POST(0x1A, op_adc8, false)
    POST(0x1B, op_adc8, true)
    t.main[0x1C] = op_sub8<IMM, false>;
    t.main[0x1D] = op_sub8<IMM, true>;
    POST(0x1E, op_sub8, false)
    POST(0x1F, op_sub8, true)
    t.main[0x20] = op_sbc8<IMM, false>;
    t.main[0x21] = op_sbc8<IMM, true>;
    POST(0x22, op_sbc8, false)
    POST(0x23, op_sbc8, true)
    t.main[0x24] = op_and8<IMM, false>;
    t.main[0x25] = op_and8<IMM, true>;
    POST(0x26, op_and8, false)
    POST(0x27, op_and8, true)
    t.main[0x28] = op_bit8<IMM, false>;
    t.main[0x29] = op_bit8<IMM, true>;
    POST(0x2A, op_bit8, false)
    POST(0x2B, op_bit8, true)
    t.main[0x2C] = op_eor8<IMM, false>;
    t.main[0x2D] = op_eor8<IMM, true>;
    POST(0x2E, op_eor8, false)
    POST(0x2F, op_eor8, true)
    t.main[0x30] = op_or8<IMM, false>;
    t.main[0x31] = op_or8<IMM, true>;
    POST(0x32, op_or8, false)
    POST(0x33, op_or8, true)
    t.main[0x34] = op_cmp8<IMM, false>;
    t.main[0x35] = op_cmp8<IMM, true>;
    POST(0x36, op_cmp8, false)
    POST(0x37, op_cmp8, true)
    t.main[0x38] = op_setlines<IMM>;
    POST(0x39, op_setlines)
    POST(0x3A, op_st8, false)
    POST(0x3B, op_st8, true)
    t.main[0x3C] = op_andcc;
    t.main[0x3D] = op_orcc;
    t.main[0x3E] = op_exg;
    t.main[0x3F] = op_tfr;

    t.main[0x40] = op_ld16<IMM, R16::RD>;
    POST(0x41, op_ld16, R16::RD)
    t.main[0x42] = op_ld16<IMM, R16::RX>;
    POST(0x43, op_ld16, R16::RX)
    t.main[0x44] = op_ld16<IMM, R16::RY>;
    POST(0x45, op_ld16, R16::RY)
    t.main[0x46] = op_ld16<IMM, R16::RU>;
    POST(0x47, op_ld16, R16::RU)
    t.main[0x48] = op_ld16<IMM, R16::RS>;
    POST(0x49, op_ld16, R16::RS)
    t.main[0x4A] = op_cmp16<IMM, R16::RD>;
    POST(0x4B, op_cmp16, R16::RD)
    t.main[0x4C] = op_cmp16<IMM, R16::RX>;
    POST(0x4D, op_cmp16, R16::RX)
    t.main[0x4E] = op_cmp16<IMM, R16::RY>;
    POST(0x4F, op_cmp16, R16::RY)
    t.main[0x50] = op_cmp16<IMM, R16::RU>;
    POST(0x51, op_cmp16, R16::RU)
    t.main[0x52] = op_cmp16<IMM, R16::RS>;
    POST(0x53, op_cmp16, R16::RS)
    t.main[0x54] = op_addd<IMM>;
    POST(0x55, op_addd)
    t.main[0x56] = op_subd<IMM>;
    POST(0x57, op_subd)
    POST(0x58, op_st16, R16::RD)
    POST(0x59, op_st16, R16::RX)
    POST(0x5A, op_st16, R16::RY)
    POST(0x5B, op_st16, R16::RU)
    POST(0x5C, op_st16, R16::RS)

    t.main[0x60] = op_branch<0x60>;
    t.main[0x61] = op_branch<0x61>;
    t.main[0x62] = op_branch<0x62>;
    t.main[0x63] = op_branch<0x63>;
    t.main[0x64] = op_branch<0x64>;
    t.main[0x65] = op_branch<0x65>;
    t.main[0x66] = op_branch<0x66>;
    t.main[0x67] = op_branch<0x67>;
    t.main[0x68] = op_long_branch<0x68>;
    t.main[0x69] = op_long_branch<0x69>;
    t.main[0x6A] = op_long_branch<0x6A>;
    t.main[0x6B] = op_long_branch<0x6B>;
    t.main[0x6C] = op_long_branch<0x6C>;
    t.main[0x6D] = op_long_branch<0x6D>;
    t.main[0x6E] = op_long_branch<0x6E>;
    t.main[0x6F] = op_long_branch<0x6F>;
    t.main[0x70] = op_branch<0x70>;
    t.main[0x71] = op_branch<0x71>;
    t.main[0x72] = op_branch<0x72>;
    t.main[0x73] = op_branch<0x73>;
    t.main[0x74] = op_branch<0x74>;
    t.main[0x75] = op_branch<0x75>;
    t.main[0x76] = op_branch<0x76>;
    t.main[0x77] = op_branch<0x77>;
    t.main[0x78] = op_long_branch<0x78>;
    t.main[0x79] = op_long_branch<0x79>;
    t.main[0x7A] = op_long_branch<0x7A>;
    t.main[0x7B] = op_long_branch<0x7B>;
    t.main[0x7C] = op_long_branch<0x7C>;
    t.main[0x7D] = op_long_branch<0x7D>;
    t.main[0x7E] = op_long_branch<0x7E>;
    t.main[0x7F] = op_long_branch<0x7F>;

    t.main[0x80] = op_clr_acc<false>;
    t.main[0x81] = op_clr_acc<true>;
    POST(0x82, op_clr8)
    t.main[0x83] = op_unary_acc<false, Unary::COM>;
    t.main[0x84] = op_unary_acc<true, Unary::COM>;
    POST(0x85, op_rmw8, Unary::COM)
    t.main[0x86] = op_unary_acc<false, Unary::NEG>;
    t.main[0x87] = op_unary_acc<true, Unary::NEG>;
    POST(0x88, op_rmw8, Unary::NEG)
    t.main[0x89] = op_unary_acc<false, Unary::INC>;
    t.main[0x8A] = op_unary_acc<true, Unary::INC>;
    POST(0x8B, op_rmw8, Unary::INC)
    t.main[0x8C] = op_unary_acc<false, Unary::DEC>;
    t.main[0x8D] = op_unary_acc<true, Unary::DEC>;
    POST(0x8E, op_rmw8, Unary::DEC)
    t.main[0x8F] = op_rts;
    t.main[0x90] = op_tst_acc<false>;
    t.main[0x91] = op_tst_acc<true>;
    POST(0x92, op_tst8)
    t.main[0x93] = op_unary_acc<false, Unary::LSR>;
    t.main[0x94] = op_unary_acc<true, Unary::LSR>;
    POST(0x95, op_rmw8, Unary::LSR)
    t.main[0x96] = op_unary_acc<false, Unary::ROR>;
    t.main[0x97] = op_unary_acc<true, Unary::ROR>;
    POST(0x98, op_rmw8, Unary::ROR)
    t.main[0x99] = op_unary_acc<false, Unary::ASR>;
    t.main[0x9A] = op_unary_acc<true, Unary::ASR>;
    POST(0x9B, op_rmw8, Unary::ASR)
    t.main[0x9C] = op_unary_acc<false, Unary::ASL>;
    t.main[0x9D] = op_unary_acc<true, Unary::ASL>;
    POST(0x9E, op_rmw8, Unary::ASL)
    t.main[0x9F] = op_rti;
    t.main[0xA0] = op_unary_acc<false, Unary::ROL>;
    t.main[0xA1] = op_unary_acc<true, Unary::ROL>;
    POST(0xA2, op_rmw8, Unary::ROL)
    POST(0xA3, op_shift16, Shift16::LSR)
    POST(0xA4, op_shift16, Shift16::ROR)
    POST(0xA5, op_shift16, Shift16::ASR)
    POST(0xA6, op_shift16, Shift16::ASL)
    POST(0xA7, op_shift16, Shift16::ROL)
    POST(0xA8, op_jmp)
    POST(0xA9, op_jsr)
    t.main[0xAA] = op_bsr;
    t.main[0xAB] = op_lbsr;
    t.main[0xAC] = op_dbnzb;
    t.main[0xAD] = op_dbnzx;
    t.main[0xAE] = op_nop;

    t.main[0xB0] = op_abx;
    t.main[0xB1] = op_daa;
    t.main[0xB2] = op_sex;
    t.main[0xB3] = op_mul;
    t.main[0xB4] = op_mulxy;
    t.main[0xB5] = op_divxb;
    t.main[0xB6] = op_blkmov;
    t.main[0xB7] = op_mov1;
    t.main[0xB8] = op_shift_d<IMM, Shift16::LSR>;
    POST(0xB9, op_shift_d, Shift16::LSR)
    t.main[0xBA] = op_shift_d<IMM, Shift16::ROR>;
    POST(0xBB, op_shift_d, Shift16::ROR)
    t.main[0xBC] = op_shift_d<IMM, Shift16::ASR>;
    POST(0xBD, op_shift_d, Shift16::ASR)
    t.main[0xBE] = op_shift_d<IMM, Shift16::ASL>;
    POST(0xBF, op_shift_d, Shift16::ASL)
    t.main[0xC0] = op_shift_d<IMM, Shift16::ROL>;
    POST(0xC1, op_shift_d, Shift16::ROL)
    t.main[0xC2] = op_clrd;
    POST(0xC3, op_clr16)
    t.main[0xC4] = op_negd;
    POST(0xC5, op_neg16)
    t.main[0xC6] = op_incd;
    POST(0xC7, op_inc16)
    t.main[0xC8] = op_decd;
    POST(0xC9, op_dec16)
    t.main[0xCA] = op_tstd;
    POST(0xCB, op_tst16)
    t.main[0xCC] = op_abs_acc<false>;
    t.main[0xCD] = op_abs_acc<true>;
    t.main[0xCE] = op_absd;
    t.main[0xCF] = op_filla;
    t.main[0xD0] = op_filld;
#undef POST
#undef POST_INDEXED
    return t;
}

constexpr KonamiTables tables = build_tables();

}  // namespace

const std::array<KonamiHandler, 256> konami_main_table = tables.main;

const std::array<KonamiHandler, 256> konami_indexed_table = tables.indexed;
const std::array<KonamiHandler, 256> konami_direct_table = tables.direct;
const std::array<KonamiHandler, 256> konami_extended_table = tables.extended;

// konami_postbyte_dispatch for a main opcode known at compile time: the
// handlers of the three tables are called directly, so they can be inlined.
template <int OP>
static ALWAYS_INLINE void postbyte_dispatch() {
    switch (postbyte_address(ARG())) {
    case PostMode::INDEXED: tables.indexed[OP](); break;
    case PostMode::DIRECT:
        tables.direct[OP]();
        konami_cycles_left -= 1;
        break;
    case PostMode::EXTENDED:
        tables.extended[OP]();
        konami_cycles_left -= 2;
        break;
    }
}

// Entry OP of the main table, then its base cycles.
template <int OP>
static ALWAYS_INLINE void execute_main() {
    if constexpr (tables.main[OP] == konami_postbyte_dispatch) postbyte_dispatch<OP>();
    else tables.main[OP]();
    konami_cycles_left -= konami_cycle_table[OP];
}
