// The NMOS variants' own handlers, included by m6502.cpp after the M6502
// handlers (m6502ops.h): the M6510's undocumented opcodes and the N2A03's
// ADC and SBC, which ignore D. Every other slot of their tables runs the
// M6502 handler of the same opcode.
//
// The M6510's undocumented opcodes follow the forms this core has always
// given them: no page-crossing cycle for abs,X and abs,Y (there is one for
// (zp),Y), SLO, RLA, SRE and RRA through abs,Y leave memory alone, SAX sets
// N and Z, and the unstable operations (ANE, LXA, SHA, SHS, SHY) mix in no
// constant. DOP and TOP skip their operand bytes unread.

#define UCHARGE(n) (m6502_cycles_left -= m6502tab::undocumented_cycles[n])

template <int N>
void u6510();

#define OP(n) template <> ALWAYS_INLINE void u6510<n>()

// The read-modify-write operations: each computes r, changes A and P, and
// returns r for the write that comes last.
ALWAYS_INLINE uint8_t op_slo(uint8_t v) {
    M.p = uint8_t((M.p & ~M6502_C) | (v >> 7));
    uint8_t r = uint8_t(v << 1);
    set_nz(M.a |= r);
    return r;
}
ALWAYS_INLINE uint8_t op_rla(uint8_t v) {
    uint8_t r = uint8_t((v << 1) | (M.p & M6502_C));
    M.p = uint8_t((M.p & ~M6502_C) | (v >> 7));
    set_nz(M.a &= r);
    return r;
}
ALWAYS_INLINE uint8_t op_sre(uint8_t v) {
    M.p = uint8_t((M.p & ~M6502_C) | (v & 1));
    uint8_t r = uint8_t(v >> 1);
    set_nz(M.a ^= r);
    return r;
}
ALWAYS_INLINE uint8_t op_rra(uint8_t v) {
    uint8_t r = uint8_t((v >> 1) | ((M.p & M6502_C) << 7));
    M.p = uint8_t((M.p & ~M6502_C) | (v & 1));
    op_adc(r);
    return r;
}
ALWAYS_INLINE uint8_t op_dcp(uint8_t v) {
    uint8_t r = uint8_t(v - 1);
    op_cmp(M.a, r);
    return r;
}
ALWAYS_INLINE uint8_t op_isb(uint8_t v) {
    uint8_t r = uint8_t(v + 1);
    op_sbc(r);
    return r;
}

// All seven modes of a read-modify-write operation; WRITE_ABY: whether the
// abs,Y form writes its result back.
#define UNDOC_RMW(name, izx, zp, abs, izy, zpx, aby, abx, write_aby)                           \
    OP(izx) { UCHARGE(izx); uint32_t a = ea_izx(); WM(a, name(uint8_t(RM(a)))); }             \
    OP(zp) { UCHARGE(zp); uint32_t a = ea_zp(); WM(a, name(uint8_t(RM(a)))); }                \
    OP(abs) { UCHARGE(abs); uint32_t a = ea_abs(); WM(a, name(uint8_t(RM(a)))); }             \
    OP(izy) { UCHARGE(izy); uint32_t a = ea_izy<true>(); WM(a, name(uint8_t(RM(a)))); }       \
    OP(zpx) { UCHARGE(zpx); uint32_t a = ea_zpx(); WM(a, name(uint8_t(RM(a)))); }             \
    OP(aby) {                                                                                 \
        UCHARGE(aby);                                                                         \
        uint32_t a = ea_abs_indexed<false>(M.y);                                              \
        uint8_t r = name(uint8_t(RM(a)));                                                     \
        if (write_aby) WM(a, r);                                                              \
    }                                                                                         \
    OP(abx) { UCHARGE(abx); uint32_t a = ea_abs_indexed<false>(M.x); WM(a, name(uint8_t(RM(a)))); }

UNDOC_RMW(op_slo, 0x03, 0x07, 0x0F, 0x13, 0x17, 0x1B, 0x1F, false)
UNDOC_RMW(op_rla, 0x23, 0x27, 0x2F, 0x33, 0x37, 0x3B, 0x3F, false)
UNDOC_RMW(op_sre, 0x43, 0x47, 0x4F, 0x53, 0x57, 0x5B, 0x5F, false)
UNDOC_RMW(op_rra, 0x63, 0x67, 0x6F, 0x73, 0x77, 0x7B, 0x7F, false)
UNDOC_RMW(op_dcp, 0xC3, 0xC7, 0xCF, 0xD3, 0xD7, 0xDB, 0xDF, true)
UNDOC_RMW(op_isb, 0xE3, 0xE7, 0xEF, 0xF3, 0xF7, 0xFB, 0xFF, true)
#undef UNDOC_RMW

// SAX: A AND X, with N and Z; 0x97 indexes its zero-page address with X.
ALWAYS_INLINE uint8_t op_sax() {
    uint8_t r = M.a & M.x;
    set_nz(r);
    return r;
}
OP(0x83) { UCHARGE(0x83); uint32_t a = ea_izx(); WM(a, op_sax()); }
OP(0x87) { UCHARGE(0x87); uint32_t a = ea_zp(); WM(a, op_sax()); }
OP(0x8F) { UCHARGE(0x8F); uint32_t a = ea_abs(); WM(a, op_sax()); }
OP(0x97) { UCHARGE(0x97); uint32_t a = ea_zpx(); WM(a, op_sax()); }

// LAX: A and X loaded; 0xB7 indexes its zero-page address with X.
ALWAYS_INLINE void op_lax(uint8_t v) { set_nz(M.a = M.x = v); }
OP(0xA3) { UCHARGE(0xA3); op_lax(uint8_t(RM(ea_izx()))); }
OP(0xA7) { UCHARGE(0xA7); op_lax(uint8_t(RM(ea_zp()))); }
OP(0xAF) { UCHARGE(0xAF); op_lax(uint8_t(RM(ea_abs()))); }
OP(0xB3) { UCHARGE(0xB3); op_lax(uint8_t(RM(ea_izy<true>()))); }
OP(0xB7) { UCHARGE(0xB7); op_lax(uint8_t(RM(ea_zpx()))); }
OP(0xBF) { UCHARGE(0xBF); op_lax(uint8_t(RM(ea_abs_indexed<false>(M.y)))); }

// LAS: S AND the byte into A, X and S.
OP(0xBB) {
    UCHARGE(0xBB);
    uint8_t r = M.sp.b.l & uint8_t(RM(ea_abs_indexed<false>(M.y)));
    M.sp.b.l = r;
    set_nz(M.a = M.x = r);
}

// The immediate operations; every one puts its result into a register.
OP(0x0B) {
    UCHARGE(0x0B);
    set_nz(M.a &= ARG());
    M.p = uint8_t((M.p & ~M6502_C) | (M.a >> 7));
}
OP(0x2B) {
    UCHARGE(0x2B);
    set_nz(M.a &= ARG());
    M.p = uint8_t((M.p & ~M6502_C) | (M.a >> 7));
}
OP(0x4B) {  // ASR
    UCHARGE(0x4B);
    uint8_t t = M.a & ARG();
    M.p = uint8_t((M.p & ~M6502_C) | (t & 1));
    set_nz(M.a = uint8_t(t >> 1));
}
OP(0x6B) {  // ARR
    UCHARGE(0x6B);
    uint8_t t = M.a & ARG();
    uint8_t r = uint8_t((t >> 1) | ((M.p & M6502_C) << 7));
    M.p = uint8_t((M.p & ~M6502_C) | (t & 1));
    set_nz(M.a = r);
}
OP(0x8B) { UCHARGE(0x8B); set_nz(M.a = M.x & ARG()); }  // ANE
OP(0xAB) { UCHARGE(0xAB); set_nz(M.a = M.x = ARG()); }  // LXA
OP(0xCB) {  // SBX
    UCHARGE(0xCB);
    uint8_t v = ARG();
    uint8_t t = M.a & M.x;
    M.p = uint8_t((M.p & ~M6502_C) | (t >= v ? M6502_C : 0));
    set_nz(M.x = uint8_t(t - v));
}
OP(0xEB) { UCHARGE(0xEB); op_sbc(ARG()); }

// The stores that AND in the operand's high byte plus one (H + 1); SHA
// (zp),Y stores A AND X alone and sets N and Z.
OP(0x93) { UCHARGE(0x93); uint32_t a = ea_izy<true>(); WM(a, op_sax()); }
OP(0x9B) {
    UCHARGE(0x9B);
    uint8_t h1 = uint8_t(cpu_operand_base[uint16_t(PCW + 1)] + 1);
    uint32_t a = ea_abs_indexed<false>(M.y);
    M.sp.b.l = M.a & M.x;
    WM(a, M.a & M.x & h1);
}
OP(0x9C) {
    UCHARGE(0x9C);
    uint8_t h1 = uint8_t(cpu_operand_base[uint16_t(PCW + 1)] + 1);
    WM(ea_abs_indexed<false>(M.x), M.y & h1);
}
OP(0x9F) {
    UCHARGE(0x9F);
    uint8_t h1 = uint8_t(cpu_operand_base[uint16_t(PCW + 1)] + 1);
    WM(ea_abs_indexed<false>(M.y), M.a & M.x & h1);
}

// DOP, TOP and NOP.
#define DOP(n) OP(n) { UCHARGE(n); PCW += 1; }
#define TOP(n) OP(n) { UCHARGE(n); PCW += 2; }
#define UNOP(n) OP(n) { UCHARGE(n); }
DOP(0x04) DOP(0x14) DOP(0x34) DOP(0x44) DOP(0x54) DOP(0x64) DOP(0x74) DOP(0x80) DOP(0x82) DOP(0x89)
DOP(0xC2) DOP(0xD4) DOP(0xE2) DOP(0xF4)
TOP(0x0C) TOP(0x1C) TOP(0x3C) TOP(0x5C) TOP(0x7C) TOP(0xDC) TOP(0xFC)
UNOP(0x1A) UNOP(0x3A) UNOP(0x5A) UNOP(0x7A) UNOP(0xDA) UNOP(0xFA)
#undef DOP
#undef TOP
#undef UNOP

#undef OP
#undef UCHARGE

using M6510OwnSlots = std::integer_sequence<int,
    0x03, 0x04, 0x07, 0x0B, 0x0C, 0x0F, 0x13, 0x14, 0x17, 0x1A, 0x1B, 0x1C, 0x1F,
    0x23, 0x27, 0x2B, 0x2F, 0x33, 0x34, 0x37, 0x3A, 0x3B, 0x3C, 0x3F,
    0x43, 0x44, 0x47, 0x4B, 0x4F, 0x53, 0x54, 0x57, 0x5A, 0x5B, 0x5C, 0x5F,
    0x63, 0x64, 0x67, 0x6B, 0x6F, 0x73, 0x74, 0x77, 0x7A, 0x7B, 0x7C, 0x7F,
    0x80, 0x82, 0x83, 0x87, 0x89, 0x8B, 0x8F, 0x93, 0x97, 0x9B, 0x9C, 0x9F,
    0xA3, 0xA7, 0xAB, 0xAF, 0xB3, 0xB7, 0xBB, 0xBF,
    0xC2, 0xC3, 0xC7, 0xCB, 0xCF, 0xD3, 0xD4, 0xD7, 0xDA, 0xDB, 0xDC, 0xDF,
    0xE2, 0xE3, 0xE7, 0xEB, 0xEF, 0xF3, 0xF4, 0xF7, 0xFA, 0xFB, 0xFC, 0xFF>;

// The N2A03: ADC and SBC in binary whatever D holds (op_adc_binary is the
// M6502's binary ADC).
ALWAYS_INLINE void op_sbc_binary(uint8_t v) {
    int d = M.a - v - ((M.p & M6502_C) ? 0 : 1);
    uint8_t p = M.p & ~(M6502_V | M6502_C);
    if ((M.a ^ v) & (M.a ^ d) & 0x80) p |= M6502_V;
    if (d >= 0) p |= M6502_C;
    M.p = p;
    set_nz(M.a = uint8_t(d));
}

template <int N>
void n2a03();

#define CHARGE(n) (m6502_cycles_left -= m6502tab::cycles[n])
#define OP(n) template <> ALWAYS_INLINE void n2a03<n>()
#define BINARY_OPS(name, imm, zp, zpx, abs, abx, aby, izx, izy)          \
    OP(imm) { CHARGE(imm); name(ARG()); }                               \
    OP(zp) { CHARGE(zp); name(uint8_t(RM(ea_zp()))); }                  \
    OP(zpx) { CHARGE(zpx); name(uint8_t(RM(ea_zpx()))); }               \
    OP(abs) { CHARGE(abs); name(uint8_t(RM(ea_abs()))); }               \
    OP(abx) { CHARGE(abx); name(uint8_t(RM(ea_abs_indexed<true>(M.x)))); } \
    OP(aby) { CHARGE(aby); name(uint8_t(RM(ea_abs_indexed<true>(M.y)))); } \
    OP(izx) { CHARGE(izx); name(uint8_t(RM(ea_izx()))); }               \
    OP(izy) { CHARGE(izy); name(uint8_t(RM(ea_izy<true>()))); }
BINARY_OPS(op_adc_binary, 0x69, 0x65, 0x75, 0x6D, 0x7D, 0x79, 0x61, 0x71)
BINARY_OPS(op_sbc_binary, 0xE9, 0xE5, 0xF5, 0xED, 0xFD, 0xF9, 0xE1, 0xF1)
#undef BINARY_OPS
#undef OP
#undef CHARGE

using N2A03OwnSlots =
    std::integer_sequence<int, 0x61, 0x65, 0x69, 0x6D, 0x71, 0x75, 0x79, 0x7D, 0xE1, 0xE5, 0xE9, 0xED, 0xF1, 0xF5,
                          0xF9, 0xFD>;
