// The M6502 instruction handlers, one per opcode, included by m6502.cpp (and
// by m6509.cpp, whose helpers form 20-bit addresses) inside its anonymous
// namespace after the live context `M`, the register names and the memory
// helpers. Each handler charges its cycles from the
// cycle table before any access through the memory dispatch (branches and the
// page-crossing reads add theirs later), forms its address with the mode
// helpers and runs its operation through the flag helpers.
//
// Undefined opcodes fall back to the primary template: a one-byte, two-cycle
// no-op.

// ---------------------------------------------------------------------------
// Addressing modes. Each returns the effective address and leaves `zp` and
// `ea` as the mode forms them.

// The zero-page pointer with a new low byte (its high byte is 0 unless a
// register write changed it).
ALWAYS_INLINE uint32_t zp_with_low(uint8_t low) {
    uint32_t z = (M.zp.d & 0xFFFFFF00u) | low;
    M.zp.d = z;
    return z;
}
ALWAYS_INLINE uint32_t ea_zp() { return M.ea.d = zp_with_low(ARG()); }
ALWAYS_INLINE uint32_t ea_zpx() { return M.ea.d = zp_with_low(uint8_t(ARG() + M.x)); }
ALWAYS_INLINE uint32_t ea_zpy() { return M.ea.d = zp_with_low(uint8_t(ARG() + M.y)); }
ALWAYS_INLINE uint32_t ea_abs() {
    M.ea.d = ARG16();
    return M.ea.d;
}
// abs,X and abs,Y; the reading forms pay one cycle when the index carries.
template <bool READ>
ALWAYS_INLINE uint32_t ea_abs_indexed(uint8_t index) {
    uint32_t base = ARG16();
    if (READ && (base & 0xFF) + index > 0xFF) m6502_cycles_left -= 1;
    M.ea.d = (base + index) & 0xFFFF;
    return M.ea.d;
}
// The pointer's two bytes; its low byte wraps inside page 0.
ALWAYS_INLINE uint32_t ea_izx() {
    uint8_t at = uint8_t(ARG() + M.x);
    uint32_t lo = RM(zp_with_low(at));
    uint32_t hi = RM(zp_with_low(uint8_t(at + 1)));
    M.ea.d = lo | (hi << 8);
    return M.ea.d;
}
template <bool READ>
ALWAYS_INLINE uint32_t ea_izy() {
    uint8_t at = ARG();
    uint32_t lo = RM(zp_with_low(at));
    uint32_t hi = RM(zp_with_low(uint8_t(at + 1)));
    if (READ && lo + M.y > 0xFF) m6502_cycles_left -= 1;
    M.ea.d = ((lo | (hi << 8)) + M.y) & 0xFFFF;
    return M.ea.d;
}

// ---------------------------------------------------------------------------
// Operations.

ALWAYS_INLINE void set_nz(uint8_t r) { M.p = uint8_t((M.p & ~(M6502_N | M6502_Z)) | m6502tab::nz[r]); }

ALWAYS_INLINE void op_lda(uint8_t v) { set_nz(M.a = v); }
ALWAYS_INLINE void op_ldx(uint8_t v) { set_nz(M.x = v); }
ALWAYS_INLINE void op_ldy(uint8_t v) { set_nz(M.y = v); }
ALWAYS_INLINE void op_ora(uint8_t v) { set_nz(M.a |= v); }
ALWAYS_INLINE void op_and(uint8_t v) { set_nz(M.a &= v); }
ALWAYS_INLINE void op_eor(uint8_t v) { set_nz(M.a ^= v); }

ALWAYS_INLINE void op_bit(uint8_t v) {
    M.p = uint8_t((M.p & 0x3D) | (v & 0xC0) | ((v & M.a) ? 0 : M6502_Z));
}

ALWAYS_INLINE void op_cmp(uint8_t reg, uint8_t v) {
    M.p = uint8_t(M.p & ~M6502_C) | (reg >= v ? M6502_C : 0);
    set_nz(uint8_t(reg - v));
}

// Decimal mode follows the NMOS chip: A, C and V from the digit-wise sum, Z
// from the binary sum and N from the high digit before its decimal adjust.
__attribute__((noinline)) void op_adc_decimal(uint8_t v) {
    int c = M.p & M6502_C;
    int lo = (M.a & 0x0F) + (v & 0x0F) + c;
    int hi = (M.a & 0xF0) + (v & 0xF0);
    uint8_t p = M.p & ~(M6502_N | M6502_V | M6502_Z | M6502_C);
    if (((M.a + v + c) & 0xFF) == 0) p |= M6502_Z;
    if (lo > 9) {
        hi += 0x10;
        lo += 6;
    }
    p |= hi & M6502_N;
    if (~(M.a ^ v) & (M.a ^ hi) & 0x80) p |= M6502_V;
    if (hi > 0x90) hi += 0x60;
    if (hi & 0xFF00) p |= M6502_C;
    M.a = uint8_t((lo & 0x0F) + (hi & 0xF0));
    M.p = p;
}

// Binary ADC; the N2A03 uses it whatever D holds.
ALWAYS_INLINE void op_adc_binary(uint8_t v) {
    uint32_t s = M.a + v + (M.p & M6502_C);
    uint8_t p = M.p & ~(M6502_V | M6502_C);
    if (~(M.a ^ v) & (M.a ^ s) & 0x80) p |= M6502_V;
    if (s > 0xFF) p |= M6502_C;
    M.p = p;
    set_nz(M.a = uint8_t(s));
}
ALWAYS_INLINE void op_adc(uint8_t v) {
    if (M.p & M6502_D) {
        op_adc_decimal(v);
        return;
    }
    op_adc_binary(v);
}

// Decimal SBC: A from the digit-wise difference, every flag from the binary
// one.
ALWAYS_INLINE void op_sbc(uint8_t v) {
    int b = (M.p & M6502_C) ? 0 : 1;
    int d = M.a - v - b;
    uint8_t p = M.p & ~(M6502_V | M6502_C);
    if ((M.a ^ v) & (M.a ^ d) & 0x80) p |= M6502_V;
    if (d >= 0) p |= M6502_C;
    M.p = p;
    if (M.p & M6502_D) {
        int lo = (M.a & 0x0F) - (v & 0x0F) - b;
        int hi = (M.a & 0xF0) - (v & 0xF0);
        if (lo & 0xF0) lo -= 6;
        if (lo & 0x80) hi -= 0x10;
        if (hi & 0x0F00) hi -= 0x60;
        set_nz(uint8_t(d));
        M.a = uint8_t((lo & 0x0F) + (hi & 0xF0));
        return;
    }
    set_nz(M.a = uint8_t(d));
}

ALWAYS_INLINE uint8_t op_asl(uint8_t v) {
    M.p = uint8_t((M.p & ~M6502_C) | (v >> 7));
    uint8_t r = uint8_t(v << 1);
    set_nz(r);
    return r;
}
ALWAYS_INLINE uint8_t op_lsr(uint8_t v) {
    M.p = uint8_t((M.p & ~M6502_C) | (v & 1));
    uint8_t r = uint8_t(v >> 1);
    set_nz(r);
    return r;
}
ALWAYS_INLINE uint8_t op_rol(uint8_t v) {
    uint8_t r = uint8_t((v << 1) | (M.p & M6502_C));
    M.p = uint8_t((M.p & ~M6502_C) | (v >> 7));
    set_nz(r);
    return r;
}
ALWAYS_INLINE uint8_t op_ror(uint8_t v) {
    uint8_t r = uint8_t((v >> 1) | ((M.p & M6502_C) << 7));
    M.p = uint8_t((M.p & ~M6502_C) | (v & 1));
    set_nz(r);
    return r;
}
ALWAYS_INLINE uint8_t op_inc(uint8_t v) {
    uint8_t r = uint8_t(v + 1);
    set_nz(r);
    return r;
}
ALWAYS_INLINE uint8_t op_dec(uint8_t v) {
    uint8_t r = uint8_t(v - 1);
    set_nz(r);
    return r;
}

ALWAYS_INLINE void branch(bool taken) {
    if (!taken) {
        m6502_cycles_left -= m6502tab::BRANCH_NOT_TAKEN;
        PCW++;
        return;
    }
    int8_t offset = int8_t(ARG());
    M.ea.d = uint32_t(PCW + offset) & 0xFFFF;
    m6502_cycles_left -= (M.ea.b.h == M.pc.b.h) ? m6502tab::BRANCH_TAKEN : m6502tab::BRANCH_TAKEN_PAGE;
    PCW = M.ea.w.l;
    change_pc();
}

// A jump to its own opcode with no interrupt in sight ends the slice.
ALWAYS_INLINE void jump_to_ea() {
    if (M.ea.d == M.prev_pc.d && !M.pending_irq && !M.after_cli && m6502_cycles_left > 0) m6502_cycles_left = 0;
    PCW = M.ea.w.l;
    change_pc();
}

// The diagnostic of an undefined opcode (the log is normally closed).
__attribute__((noinline, cold)) void illegal_opcode() {
    uint16_t at = uint16_t(PCW - 1);
    logerror("M6502 illegal opcode %04x: %02x\n", unsigned(at), unsigned(opcode_byte_at(at)));
}

// ---------------------------------------------------------------------------
// The handlers.

#define CHARGE(n) (m6502_cycles_left -= m6502tab::cycles[n])
#define OP(n) template <> ALWAYS_INLINE void op<n>()

template <int N>
ALWAYS_INLINE void op() {
    CHARGE(N);
    illegal_opcode();
}

// Read instructions in all their modes.
#define READ_OPS(name, imm, zp, zpx, abs, abx, aby, izx, izy)           \
    OP(imm) { CHARGE(imm); name(ARG()); }                               \
    OP(zp) { CHARGE(zp); name(uint8_t(RM(ea_zp()))); }                  \
    OP(zpx) { CHARGE(zpx); name(uint8_t(RM(ea_zpx()))); }               \
    OP(abs) { CHARGE(abs); name(uint8_t(RM(ea_abs()))); }               \
    OP(abx) { CHARGE(abx); name(uint8_t(RM(ea_abs_indexed<true>(M.x)))); } \
    OP(aby) { CHARGE(aby); name(uint8_t(RM(ea_abs_indexed<true>(M.y)))); } \
    OP(izx) { CHARGE(izx); name(uint8_t(RM(ea_izx()))); }               \
    OP(izy) { CHARGE(izy); name(uint8_t(RM(ea_izy<true>()))); }

READ_OPS(op_ora, 0x09, 0x05, 0x15, 0x0D, 0x1D, 0x19, 0x01, 0x11)
READ_OPS(op_and, 0x29, 0x25, 0x35, 0x2D, 0x3D, 0x39, 0x21, 0x31)
READ_OPS(op_eor, 0x49, 0x45, 0x55, 0x4D, 0x5D, 0x59, 0x41, 0x51)
READ_OPS(op_adc, 0x69, 0x65, 0x75, 0x6D, 0x7D, 0x79, 0x61, 0x71)
READ_OPS(op_lda, 0xA9, 0xA5, 0xB5, 0xAD, 0xBD, 0xB9, 0xA1, 0xB1)
READ_OPS(op_sbc, 0xE9, 0xE5, 0xF5, 0xED, 0xFD, 0xF9, 0xE1, 0xF1)

ALWAYS_INLINE void op_cmp_a(uint8_t v) { op_cmp(M.a, v); }
READ_OPS(op_cmp_a, 0xC9, 0xC5, 0xD5, 0xCD, 0xDD, 0xD9, 0xC1, 0xD1)

OP(0xA2) { CHARGE(0xA2); op_ldx(ARG()); }
OP(0xA6) { CHARGE(0xA6); op_ldx(uint8_t(RM(ea_zp()))); }
OP(0xB6) { CHARGE(0xB6); op_ldx(uint8_t(RM(ea_zpy()))); }
OP(0xAE) { CHARGE(0xAE); op_ldx(uint8_t(RM(ea_abs()))); }
OP(0xBE) { CHARGE(0xBE); op_ldx(uint8_t(RM(ea_abs_indexed<true>(M.y)))); }

OP(0xA0) { CHARGE(0xA0); op_ldy(ARG()); }
OP(0xA4) { CHARGE(0xA4); op_ldy(uint8_t(RM(ea_zp()))); }
OP(0xB4) { CHARGE(0xB4); op_ldy(uint8_t(RM(ea_zpx()))); }
OP(0xAC) { CHARGE(0xAC); op_ldy(uint8_t(RM(ea_abs()))); }
OP(0xBC) { CHARGE(0xBC); op_ldy(uint8_t(RM(ea_abs_indexed<true>(M.x)))); }

OP(0xE0) { CHARGE(0xE0); op_cmp(M.x, ARG()); }
OP(0xE4) { CHARGE(0xE4); op_cmp(M.x, uint8_t(RM(ea_zp()))); }
OP(0xEC) { CHARGE(0xEC); op_cmp(M.x, uint8_t(RM(ea_abs()))); }
OP(0xC0) { CHARGE(0xC0); op_cmp(M.y, ARG()); }
OP(0xC4) { CHARGE(0xC4); op_cmp(M.y, uint8_t(RM(ea_zp()))); }
OP(0xCC) { CHARGE(0xCC); op_cmp(M.y, uint8_t(RM(ea_abs()))); }

OP(0x24) { CHARGE(0x24); op_bit(uint8_t(RM(ea_zp()))); }
OP(0x2C) { CHARGE(0x2C); op_bit(uint8_t(RM(ea_abs()))); }

// Stores: the target is written, never read first.
OP(0x85) { CHARGE(0x85); WM(ea_zp(), M.a); }
OP(0x95) { CHARGE(0x95); WM(ea_zpx(), M.a); }
OP(0x8D) { CHARGE(0x8D); WM(ea_abs(), M.a); }
OP(0x9D) { CHARGE(0x9D); WM(ea_abs_indexed<false>(M.x), M.a); }
OP(0x99) { CHARGE(0x99); WM(ea_abs_indexed<false>(M.y), M.a); }
OP(0x81) { CHARGE(0x81); WM(ea_izx(), M.a); }
OP(0x91) { CHARGE(0x91); WM(ea_izy<false>(), M.a); }
OP(0x86) { CHARGE(0x86); WM(ea_zp(), M.x); }
OP(0x96) { CHARGE(0x96); WM(ea_zpy(), M.x); }
OP(0x8E) { CHARGE(0x8E); WM(ea_abs(), M.x); }
OP(0x84) { CHARGE(0x84); WM(ea_zp(), M.y); }
OP(0x94) { CHARGE(0x94); WM(ea_zpx(), M.y); }
OP(0x8C) { CHARGE(0x8C); WM(ea_abs(), M.y); }

// Read-modify-write: one read, one write of the result.
#define RMW_OPS(name, acc, zp, zpx, abs, abx)                                       \
    OP(acc) { CHARGE(acc); M.a = name(M.a); }                                       \
    OP(zp) { CHARGE(zp); uint32_t a = ea_zp(); WM(a, name(uint8_t(RM(a)))); }       \
    OP(zpx) { CHARGE(zpx); uint32_t a = ea_zpx(); WM(a, name(uint8_t(RM(a)))); }    \
    OP(abs) { CHARGE(abs); uint32_t a = ea_abs(); WM(a, name(uint8_t(RM(a)))); }    \
    OP(abx) {                                                                       \
        CHARGE(abx);                                                                \
        uint32_t a = ea_abs_indexed<false>(M.x);                                    \
        WM(a, name(uint8_t(RM(a))));                                                \
    }

RMW_OPS(op_asl, 0x0A, 0x06, 0x16, 0x0E, 0x1E)
RMW_OPS(op_rol, 0x2A, 0x26, 0x36, 0x2E, 0x3E)
RMW_OPS(op_lsr, 0x4A, 0x46, 0x56, 0x4E, 0x5E)
RMW_OPS(op_ror, 0x6A, 0x66, 0x76, 0x6E, 0x7E)

OP(0xC6) { CHARGE(0xC6); uint32_t a = ea_zp(); WM(a, op_dec(uint8_t(RM(a)))); }
OP(0xD6) { CHARGE(0xD6); uint32_t a = ea_zpx(); WM(a, op_dec(uint8_t(RM(a)))); }
OP(0xCE) { CHARGE(0xCE); uint32_t a = ea_abs(); WM(a, op_dec(uint8_t(RM(a)))); }
OP(0xDE) { CHARGE(0xDE); uint32_t a = ea_abs_indexed<false>(M.x); WM(a, op_dec(uint8_t(RM(a)))); }
OP(0xE6) { CHARGE(0xE6); uint32_t a = ea_zp(); WM(a, op_inc(uint8_t(RM(a)))); }
OP(0xF6) { CHARGE(0xF6); uint32_t a = ea_zpx(); WM(a, op_inc(uint8_t(RM(a)))); }
OP(0xEE) { CHARGE(0xEE); uint32_t a = ea_abs(); WM(a, op_inc(uint8_t(RM(a)))); }
OP(0xFE) { CHARGE(0xFE); uint32_t a = ea_abs_indexed<false>(M.x); WM(a, op_inc(uint8_t(RM(a)))); }

// Register instructions.
OP(0xCA) { CHARGE(0xCA); set_nz(--M.x); }
OP(0x88) { CHARGE(0x88); set_nz(--M.y); }
OP(0xE8) { CHARGE(0xE8); set_nz(++M.x); }
OP(0xC8) { CHARGE(0xC8); set_nz(++M.y); }
OP(0xAA) { CHARGE(0xAA); set_nz(M.x = M.a); }
OP(0xA8) { CHARGE(0xA8); set_nz(M.y = M.a); }
OP(0x8A) { CHARGE(0x8A); set_nz(M.a = M.x); }
OP(0x98) { CHARGE(0x98); set_nz(M.a = M.y); }
OP(0xBA) { CHARGE(0xBA); set_nz(M.x = M.sp.b.l); }
OP(0x9A) { CHARGE(0x9A); M.sp.b.l = M.x; }
OP(0xEA) { CHARGE(0xEA); }

// Flags.
OP(0x18) { CHARGE(0x18); M.p &= ~M6502_C; }
OP(0x38) { CHARGE(0x38); M.p |= M6502_C; }
OP(0xD8) { CHARGE(0xD8); M.p &= ~M6502_D; }
OP(0xF8) { CHARGE(0xF8); M.p |= M6502_D; }
OP(0xB8) { CHARGE(0xB8); M.p &= ~M6502_V; }
OP(0x78) { CHARGE(0x78); M.p |= M6502_I; }
OP(0x58) {
    CHARGE(0x58);
    if (M.irq_state && (M.p & M6502_I)) M.after_cli = 1;
    M.p &= ~M6502_I;
}

// Stack. PHP pushes P with B and bit 5 set, as the chip does.
OP(0x48) { CHARGE(0x48); push(M.a); }
OP(0x08) { CHARGE(0x08); push(M.p | M6502_B | M6502_R); }
OP(0x68) { CHARGE(0x68); set_nz(M.a = pull()); }
OP(0x28) {
    CHARGE(0x28);
    uint8_t v = pull();
    if ((M.p & M6502_I) && M.irq_state && !(v & M6502_I)) M.after_cli = 1;
    M.p = v | M6502_R;
}

// Jumps, calls and returns.
OP(0x4C) {
    CHARGE(0x4C);
    M.ea.d = ARG16();
    jump_to_ea();
}
OP(0x6C) {
    CHARGE(0x6C);
    M.ea.d = ARG16();
    uint32_t lo = RM(M.ea.d);
    M.ea.b.l++;  // the pointer's high byte comes from the same page
    uint32_t hi = RM(M.ea.d);
    M.ea.d = lo | (hi << 8);
    jump_to_ea();
}
OP(0x20) {
    CHARGE(0x20);
    uint8_t lo = ARG();
    push(M.pc.b.h);
    push(M.pc.b.l);
    uint8_t hi = ARG();
    M.ea.d = uint32_t(lo | (hi << 8));
    PCW = M.ea.w.l;
    change_pc();
}
OP(0x60) {
    CHARGE(0x60);
    M.pc.b.l = pull();
    M.pc.b.h = pull();
    PCW++;
    change_pc();
}
OP(0x40) {
    CHARGE(0x40);
    uint8_t v = pull();
    M.pc.b.l = pull();
    M.pc.b.h = pull();
    M.p = v | M6502_R;
    if (M.irq_state && !(v & M6502_I)) M.after_cli = 1;
    change_pc();
}
// BRK pushes P with B and bit 5 set; the CMOS parts also clear D.
OP(0x00) {
    CHARGE(0x00);
    PCW++;
    push(M.pc.b.h);
    push(M.pc.b.l);
    push(M.p | M6502_B | M6502_R);
    M.p |= M6502_I;
    if (is_cmos()) M.p &= ~M6502_D;
    M.pc.b.l = uint8_t(RM(0xFFFE));
    M.pc.b.h = uint8_t(RM(0xFFFF));
    change_pc();
}

// Branches.
OP(0x10) { branch(!(M.p & M6502_N)); }
OP(0x30) { branch(M.p & M6502_N); }
OP(0x50) { branch(!(M.p & M6502_V)); }
OP(0x70) { branch(M.p & M6502_V); }
OP(0x90) { branch(!(M.p & M6502_C)); }
OP(0xB0) { branch(M.p & M6502_C); }
OP(0xD0) { branch(!(M.p & M6502_Z)); }
OP(0xF0) { branch(M.p & M6502_Z); }

#undef READ_OPS
#undef RMW_OPS
#undef OP
#undef CHARGE

template <size_t... I>
constexpr std::array<M6502Handler, 256> make_op_table(std::index_sequence<I...>) {
    return {&op<int(I)>...};
}
