// The CMOS handlers of the M65C02 and M65SC02 tables, included by m6502.cpp
// after the M6502 handlers (m6502ops.h), whose mode helpers and operations
// they share. A slot without a handler here runs the M6502 handler of the
// same opcode.
//
// What the CMOS chip changes against the NMOS one: the (zp) mode and the new
// instructions (TSB, TRB, RMB, SMB, BBR, BBS, BRA, STZ, PHX, PHY, PLX, PLY,
// INA, DEA, the new BIT forms, JMP (abs,X)); JMP (abs) reads its pointer's
// high byte across a page; decimal ADC and SBC take N and Z from the decimal
// result and cost one more cycle, and decimal SBC corrects A its own way;
// shifts and rotates through abs,X cost 6, one more across a page; undefined
// opcodes are no-ops of fixed length and cost. The M65SC02 adds BSR at 0x63.

#define CCHARGE(n) (m6502_cycles_left -= m6502tab::cmos_cycles[n])

// (zp): the pointer's two bytes from page 0, its low byte wrapping; `zp`
// ends at the pointer's second byte.
ALWAYS_INLINE uint32_t ea_zpi() {
    uint8_t at = ARG();
    uint32_t lo = RM(zp_with_low(at));
    uint32_t hi = RM(zp_with_low(uint8_t(at + 1)));
    M.ea.d = lo | (hi << 8);
    return M.ea.d;
}

// Decimal ADC as the NMOS chip computes A, C and V, with N and Z from the
// decimal result, one cycle more. Decimal SBC takes V and C from the binary
// difference as the NMOS chip does, but corrects A its own way: 0x60 off
// when the whole difference borrows, 6 off when the low digits borrow (for
// operands that are not decimal digits the two chips part: 0x00 - 0x0B
// gives 0x8F, not 0x9F); N and Z come from that result, one cycle more.
__attribute__((noinline)) void cmos_sbc_decimal(uint8_t v) {
    const int b = (M.p & M6502_C) ? 0 : 1;
    const int d = M.a - v - b;
    const int lo = (M.a & 0x0F) - (v & 0x0F) - b;
    uint8_t p = M.p & ~(M6502_V | M6502_C);
    if ((M.a ^ v) & (M.a ^ d) & 0x80) p |= M6502_V;
    if (d >= 0) p |= M6502_C;
    M.p = p;
    int r = d;
    if (d < 0) r -= 0x60;
    if (lo < 0) r -= 6;
    set_nz(M.a = uint8_t(r));
}
ALWAYS_INLINE void cmos_adc(uint8_t v) {
    if (M.p & M6502_D) {
        m6502_cycles_left -= 1;
        op_adc_decimal(v);
        set_nz(M.a);
        return;
    }
    op_adc(v);
}
ALWAYS_INLINE void cmos_sbc(uint8_t v) {
    if (M.p & M6502_D) {
        m6502_cycles_left -= 1;
        cmos_sbc_decimal(v);
        return;
    }
    op_sbc(v);
}

template <int N>
void c02();

#define OP(n) template <> ALWAYS_INLINE void c02<n>()

#define CMOS_READ_OPS(name, imm, zp, zpx, abs, abx, aby, izx, izy, zpi)      \
    OP(imm) { CCHARGE(imm); name(ARG()); }                                   \
    OP(zp) { CCHARGE(zp); name(uint8_t(RM(ea_zp()))); }                      \
    OP(zpx) { CCHARGE(zpx); name(uint8_t(RM(ea_zpx()))); }                   \
    OP(abs) { CCHARGE(abs); name(uint8_t(RM(ea_abs()))); }                   \
    OP(abx) { CCHARGE(abx); name(uint8_t(RM(ea_abs_indexed<true>(M.x)))); } \
    OP(aby) { CCHARGE(aby); name(uint8_t(RM(ea_abs_indexed<true>(M.y)))); } \
    OP(izx) { CCHARGE(izx); name(uint8_t(RM(ea_izx()))); }                   \
    OP(izy) { CCHARGE(izy); name(uint8_t(RM(ea_izy<true>()))); }             \
    OP(zpi) { CCHARGE(zpi); name(uint8_t(RM(ea_zpi()))); }

CMOS_READ_OPS(cmos_adc, 0x69, 0x65, 0x75, 0x6D, 0x7D, 0x79, 0x61, 0x71, 0x72)
CMOS_READ_OPS(cmos_sbc, 0xE9, 0xE5, 0xF5, 0xED, 0xFD, 0xF9, 0xE1, 0xF1, 0xF2)
#undef CMOS_READ_OPS

// The other (zp) forms.
OP(0x12) { CCHARGE(0x12); op_ora(uint8_t(RM(ea_zpi()))); }
OP(0x32) { CCHARGE(0x32); op_and(uint8_t(RM(ea_zpi()))); }
OP(0x52) { CCHARGE(0x52); op_eor(uint8_t(RM(ea_zpi()))); }
OP(0xB2) { CCHARGE(0xB2); op_lda(uint8_t(RM(ea_zpi()))); }
OP(0xD2) { CCHARGE(0xD2); op_cmp(M.a, uint8_t(RM(ea_zpi()))); }
OP(0x92) { CCHARGE(0x92); WM(ea_zpi(), M.a); }

// TSB and TRB: Z from A AND the byte, then the byte with A's bits set or
// cleared.
ALWAYS_INLINE void op_tsb(uint32_t a) {
    uint8_t v = uint8_t(RM(a));
    M.p = uint8_t((M.p & ~M6502_Z) | ((v & M.a) ? 0 : M6502_Z));
    WM(a, v | M.a);
}
ALWAYS_INLINE void op_trb(uint32_t a) {
    uint8_t v = uint8_t(RM(a));
    M.p = uint8_t((M.p & ~M6502_Z) | ((v & M.a) ? 0 : M6502_Z));
    WM(a, uint8_t(v & ~M.a));
}
OP(0x04) { CCHARGE(0x04); op_tsb(ea_zp()); }
OP(0x0C) { CCHARGE(0x0C); op_tsb(ea_abs()); }
OP(0x14) { CCHARGE(0x14); op_trb(ea_zp()); }
OP(0x1C) { CCHARGE(0x1C); op_trb(ea_abs()); }

// RMBn and SMBn (opcodes 0x07 + 0x10 n and 0x87 + 0x10 n).
template <int N>
ALWAYS_INLINE void op_rmb_smb() {
    constexpr uint8_t bit = uint8_t(1 << ((N >> 4) & 7));
    CCHARGE(N);
    uint32_t a = ea_zp();
    uint8_t v = uint8_t(RM(a));
    WM(a, (N & 0x80) ? uint8_t(v | bit) : uint8_t(v & ~bit));
}

// BBRn and BBSn (0x0F + 0x10 n and 0x8F + 0x10 n): test a bit of a zero-page
// byte, then branch; 5 cycles, one more when taken and one more when the
// target lies in another page than the next instruction.
template <int N>
ALWAYS_INLINE void op_bbr_bbs() {
    constexpr int bit = (N >> 4) & 7;
    CCHARGE(N);
    uint8_t v = uint8_t(RM(ea_zp()));
    int8_t offset = int8_t(ARG());
    if (((v >> bit) & 1) != ((N & 0x80) ? 1 : 0)) return;
    M.ea.d = uint32_t(PCW + offset) & 0xFFFF;
    m6502_cycles_left -= (M.ea.b.h == M.pc.b.h) ? 1 : 2;
    PCW = M.ea.w.l;
    change_pc();
}

#define BIT_OPS(n)                       \
    OP(0x07 + 0x10 * n) { op_rmb_smb<0x07 + 0x10 * n>(); } \
    OP(0x87 + 0x10 * n) { op_rmb_smb<0x87 + 0x10 * n>(); } \
    OP(0x0F + 0x10 * n) { op_bbr_bbs<0x0F + 0x10 * n>(); } \
    OP(0x8F + 0x10 * n) { op_bbr_bbs<0x8F + 0x10 * n>(); }
BIT_OPS(0) BIT_OPS(1) BIT_OPS(2) BIT_OPS(3) BIT_OPS(4) BIT_OPS(5) BIT_OPS(6) BIT_OPS(7)
#undef BIT_OPS

// BRA: always taken, 3 cycles, 4 across a page.
OP(0x80) { branch(true); }

// STZ.
OP(0x64) { CCHARGE(0x64); WM(ea_zp(), 0); }
OP(0x74) { CCHARGE(0x74); WM(ea_zpx(), 0); }
OP(0x9C) { CCHARGE(0x9C); WM(ea_abs(), 0); }
OP(0x9E) { CCHARGE(0x9E); WM(ea_abs_indexed<false>(M.x), 0); }

// Index registers on the stack; the pulls set N and Z.
OP(0x5A) { CCHARGE(0x5A); push(M.y); }
OP(0xDA) { CCHARGE(0xDA); push(M.x); }
OP(0x7A) { CCHARGE(0x7A); set_nz(M.y = pull()); }
OP(0xFA) { CCHARGE(0xFA); set_nz(M.x = pull()); }

// INA, DEA.
OP(0x1A) { CCHARGE(0x1A); set_nz(++M.a); }
OP(0x3A) { CCHARGE(0x3A); set_nz(--M.a); }

// BIT zp,X and abs,X as BIT; BIT #imm changes only Z.
OP(0x34) { CCHARGE(0x34); op_bit(uint8_t(RM(ea_zpx()))); }
OP(0x3C) { CCHARGE(0x3C); op_bit(uint8_t(RM(ea_abs_indexed<true>(M.x)))); }
OP(0x89) {
    CCHARGE(0x89);
    uint8_t v = ARG();
    M.p = uint8_t((M.p & ~M6502_Z) | ((v & M.a) ? 0 : M6502_Z));
}

// Shifts and rotates through abs,X: one cycle less than the NMOS chip's
// unless the index carries into the high byte.
OP(0x1E) { CCHARGE(0x1E); uint32_t a = ea_abs_indexed<true>(M.x); WM(a, op_asl(uint8_t(RM(a)))); }
OP(0x3E) { CCHARGE(0x3E); uint32_t a = ea_abs_indexed<true>(M.x); WM(a, op_rol(uint8_t(RM(a)))); }
OP(0x5E) { CCHARGE(0x5E); uint32_t a = ea_abs_indexed<true>(M.x); WM(a, op_lsr(uint8_t(RM(a)))); }
OP(0x7E) { CCHARGE(0x7E); uint32_t a = ea_abs_indexed<true>(M.x); WM(a, op_ror(uint8_t(RM(a)))); }

// JMP (abs): the pointer's high byte comes from the next address, across a
// page too. JMP (abs,X): X is added to the operand word before the target
// is read.
ALWAYS_INLINE void jump_through(uint32_t pointer) {
    uint32_t lo = RM(pointer);
    uint32_t hi = RM((pointer + 1) & 0xFFFF);
    M.ea.d = lo | (hi << 8);
    jump_to_ea();
}
OP(0x6C) { CCHARGE(0x6C); jump_through(ARG16()); }
OP(0x7C) {
    CCHARGE(0x7C);
    uint32_t base = ARG16();
    jump_through((base + M.x) & 0xFFFF);
}

// Undefined opcodes: no-ops that skip their operand bytes unread.
template <int BYTES>
ALWAYS_INLINE void cmos_nop(int n) {
    m6502_cycles_left -= m6502tab::cmos_cycles[n];
    PCW += BYTES - 1;
}
#define CMOS_NOP(n, bytes) OP(n) { cmos_nop<bytes>(n); }
CMOS_NOP(0x02, 2) CMOS_NOP(0x22, 2) CMOS_NOP(0x42, 2) CMOS_NOP(0x62, 2) CMOS_NOP(0x82, 2) CMOS_NOP(0xC2, 2)
CMOS_NOP(0xE2, 2) CMOS_NOP(0x44, 2) CMOS_NOP(0x54, 2) CMOS_NOP(0xD4, 2) CMOS_NOP(0xF4, 2)
CMOS_NOP(0x5C, 3) CMOS_NOP(0xDC, 3) CMOS_NOP(0xFC, 3)
#define CMOS_NOP_COLUMNS(r) CMOS_NOP(r + 0x03, 1) CMOS_NOP(r + 0x0B, 1)
CMOS_NOP_COLUMNS(0x00) CMOS_NOP_COLUMNS(0x10) CMOS_NOP_COLUMNS(0x20) CMOS_NOP_COLUMNS(0x30)
CMOS_NOP_COLUMNS(0x40) CMOS_NOP_COLUMNS(0x50) CMOS_NOP_COLUMNS(0x60) CMOS_NOP_COLUMNS(0x70)
CMOS_NOP_COLUMNS(0x80) CMOS_NOP_COLUMNS(0x90) CMOS_NOP_COLUMNS(0xA0) CMOS_NOP_COLUMNS(0xB0)
CMOS_NOP(0xC3, 1) CMOS_NOP(0xD3, 1) CMOS_NOP_COLUMNS(0xE0) CMOS_NOP_COLUMNS(0xF0)
#undef CMOS_NOP_COLUMNS
#undef CMOS_NOP

// BSR of the M65SC02: a call whose 16-bit offset counts from the address of
// its last byte, which it pushes as JSR does; 6 cycles.
ALWAYS_INLINE void op_bsr() {
    m6502_cycles_left -= 6;
    uint8_t lo = ARG();
    uint32_t last = PCW;  // the second operand byte
    push(M.pc.b.h);
    push(M.pc.b.l);
    uint8_t hi = ARG();
    M.ea.d = (uint32_t(lo | (hi << 8)) + last) & 0xFFFF;
    PCW = M.ea.w.l;
    change_pc();
}

#undef OP
#undef CCHARGE

// The slots with a CMOS handler of their own.
using CmosOwnSlots = std::integer_sequence<int,
    0x02, 0x03, 0x04, 0x07, 0x0B, 0x0C, 0x0F, 0x12, 0x13, 0x14, 0x17, 0x1A, 0x1B, 0x1C, 0x1E, 0x1F,
    0x22, 0x23, 0x27, 0x2B, 0x2F, 0x32, 0x33, 0x34, 0x37, 0x3A, 0x3B, 0x3C, 0x3E, 0x3F,
    0x42, 0x43, 0x44, 0x47, 0x4B, 0x4F, 0x52, 0x53, 0x54, 0x57, 0x5A, 0x5B, 0x5C, 0x5E, 0x5F,
    0x61, 0x62, 0x63, 0x64, 0x65, 0x67, 0x69, 0x6B, 0x6C, 0x6D, 0x6F,
    0x71, 0x72, 0x73, 0x74, 0x75, 0x77, 0x79, 0x7A, 0x7B, 0x7C, 0x7D, 0x7E, 0x7F,
    0x80, 0x82, 0x83, 0x87, 0x89, 0x8B, 0x8F, 0x92, 0x93, 0x97, 0x9B, 0x9C, 0x9E, 0x9F,
    0xA3, 0xA7, 0xAB, 0xAF, 0xB2, 0xB3, 0xB7, 0xBB, 0xBF,
    0xC2, 0xC3, 0xC7, 0xCF, 0xD2, 0xD3, 0xD4, 0xD7, 0xDA, 0xDC, 0xDF,
    0xE1, 0xE2, 0xE3, 0xE5, 0xE7, 0xE9, 0xEB, 0xED, 0xEF,
    0xF1, 0xF2, 0xF3, 0xF4, 0xF5, 0xF7, 0xF9, 0xFA, 0xFB, 0xFC, 0xFD, 0xFF>;
