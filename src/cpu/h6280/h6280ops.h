// The HuC6280 instruction handlers, one per opcode, included by h6280.cpp
// inside its anonymous namespace after the live context `M`, the address
// mapping and the memory helpers. Each handler charges its cycles from the
// cycle table before any access through the memory dispatch (taken branches,
// BSR and the block transfers charge theirs as they go), forms its logical
// address with the mode helpers (RM and WM map it through the MMU) and runs
// its operation through the flag helpers.
//
// The modes make no dummy accesses. The T-mode forms of ADC, AND, EOR and
// ORA (the instruction after SET) are the `top` handlers at the end.

// ---------------------------------------------------------------------------
// Addressing modes. Each returns the logical address of the operand (the
// zero page is offsets 0x00-0xFF of logical page 1).

ALWAYS_INLINE uint32_t ea_zp() { return zpage(ARG()); }
ALWAYS_INLINE uint32_t ea_zpx() { return zpage(uint8_t(ARG() + M.x)); }
ALWAYS_INLINE uint32_t ea_zpy() { return zpage(uint8_t(ARG() + M.y)); }
ALWAYS_INLINE uint32_t ea_abs() { return ARG16(); }
ALWAYS_INLINE uint32_t ea_abs_indexed(uint8_t index) { return (ARG16() + index) & 0xFFFF; }
// The pointer at zero-page offset z; its second byte wraps inside the zero
// page.
ALWAYS_INLINE uint32_t zp_pointer(uint8_t z) {
    uint32_t lo = RZ(z);
    uint32_t hi = RZ(uint8_t(z + 1));
    return lo | (hi << 8);
}
ALWAYS_INLINE uint32_t ea_izx() { return zp_pointer(uint8_t(ARG() + M.x)); }
ALWAYS_INLINE uint32_t ea_izy() { return (zp_pointer(ARG()) + M.y) & 0xFFFF; }
ALWAYS_INLINE uint32_t ea_zpi() { return zp_pointer(ARG()); }

// ---------------------------------------------------------------------------
// Operations. The accumulator forms take the register they work on, which
// is A, or in T mode the zero-page byte at X.

ALWAYS_INLINE void set_nz(uint8_t r) { M.p = uint8_t((M.p & ~(H6280_N | H6280_Z)) | h6280tab::nz[r]); }

ALWAYS_INLINE void op_ora(uint8_t& r, uint8_t v) { set_nz(r |= v); }
ALWAYS_INLINE void op_and(uint8_t& r, uint8_t v) { set_nz(r &= v); }
ALWAYS_INLINE void op_eor(uint8_t& r, uint8_t v) { set_nz(r ^= v); }

// Decimal mode: the digit adjust costs the chip one more cycle.
__attribute__((noinline)) void op_adc_decimal(uint8_t& r, uint8_t v) {
    h6280_cycles_left -= h6280tab::DECIMAL_EXTRA;
    int c = M.p & H6280_C;
    int lo = (r & 0x0F) + (v & 0x0F) + c;
    int hi = (r & 0xF0) + (v & 0xF0);
    uint8_t p = M.p & ~(H6280_V | H6280_C);
    if (lo > 9) {
        hi += 0x10;
        lo += 6;
    }
    if (~(r ^ v) & (r ^ hi) & 0x80) p |= H6280_V;
    if (hi > 0x90) hi += 0x60;
    if (hi > 0xFF) p |= H6280_C;
    M.p = p;
    r = uint8_t((lo & 0x0F) + (hi & 0xF0));
    set_nz(r);
}

ALWAYS_INLINE void op_adc(uint8_t& r, uint8_t v) {
    if (M.p & H6280_D) {
        op_adc_decimal(r, v);
        return;
    }
    uint32_t s = r + v + (M.p & H6280_C);
    uint8_t p = M.p & ~(H6280_V | H6280_C | H6280_N | H6280_Z);
    if (~(r ^ v) & (r ^ s) & 0x80) p |= H6280_V;
    if (s > 0xFF) p |= H6280_C;
    r = uint8_t(s);
    M.p = p | h6280tab::nz[r];
}

// V and C from the binary difference in both modes; in decimal mode A gets
// the digit-wise difference, one cycle later.
ALWAYS_INLINE void op_sbc(uint8_t v) {
    int b = (M.p & H6280_C) ? 0 : 1;
    int d = M.a - v - b;
    uint8_t p = M.p & ~(H6280_V | H6280_C);
    if ((M.a ^ v) & (M.a ^ d) & 0x80) p |= H6280_V;
    if (!(d & 0xFF00)) p |= H6280_C;
    M.p = p;
    if (M.p & H6280_D) {
        h6280_cycles_left -= h6280tab::DECIMAL_EXTRA;
        int lo = (M.a & 0x0F) - (v & 0x0F) - b;
        int hi = (M.a & 0xF0) - (v & 0xF0);
        if (lo & 0xF0) lo -= 6;
        if (lo & 0x80) hi -= 0x10;
        if (hi & 0x0F00) hi -= 0x60;
        d = (lo & 0x0F) + (hi & 0xF0);
    }
    set_nz(M.a = uint8_t(d));
}

ALWAYS_INLINE void op_lda(uint8_t v) { set_nz(M.a = v); }
ALWAYS_INLINE void op_ldx(uint8_t v) { set_nz(M.x = v); }
ALWAYS_INLINE void op_ldy(uint8_t v) { set_nz(M.y = v); }

ALWAYS_INLINE void op_cmp(uint8_t reg, uint8_t v) {
    M.p = uint8_t((M.p & ~H6280_C) | (reg >= v ? H6280_C : 0));
    set_nz(uint8_t(reg - v));
}

// BIT, TSB, TRB: N and V from the byte, Z from A AND the byte.
ALWAYS_INLINE void op_bit(uint8_t v) {
    M.p = uint8_t((M.p & ~(H6280_N | H6280_V | H6280_Z)) | (v & 0xC0) | ((v & M.a) ? 0 : H6280_Z));
}
// TST: N and V from the byte, Z from the mask AND the byte.
ALWAYS_INLINE void op_tst(uint8_t mask, uint8_t v) {
    M.p = uint8_t((M.p & ~(H6280_N | H6280_V | H6280_Z)) | (v & 0xC0) | ((v & mask) ? 0 : H6280_Z));
}

ALWAYS_INLINE uint8_t op_asl(uint8_t v) {
    M.p = uint8_t((M.p & ~H6280_C) | (v >> 7));
    uint8_t r = uint8_t(v << 1);
    set_nz(r);
    return r;
}
ALWAYS_INLINE uint8_t op_lsr(uint8_t v) {
    M.p = uint8_t((M.p & ~H6280_C) | (v & 1));
    uint8_t r = uint8_t(v >> 1);
    set_nz(r);
    return r;
}
ALWAYS_INLINE uint8_t op_rol(uint8_t v) {
    uint8_t r = uint8_t((v << 1) | (M.p & H6280_C));
    M.p = uint8_t((M.p & ~H6280_C) | (v >> 7));
    set_nz(r);
    return r;
}
ALWAYS_INLINE uint8_t op_ror(uint8_t v) {
    uint8_t r = uint8_t((v >> 1) | ((M.p & H6280_C) << 7));
    M.p = uint8_t((M.p & ~H6280_C) | (v & 1));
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

// A relative branch: 2 cycles, 2 more when taken.
ALWAYS_INLINE void branch(bool taken) {
    if (!taken) {
        PCW++;
        return;
    }
    h6280_cycles_left -= h6280tab::BRANCH_TAKEN_EXTRA;
    int8_t offset = int8_t(ARG());
    PCW = uint16_t(PCW + offset);
    landed();
}

// The diagnostic of an undefined opcode (the log is normally closed).
__attribute__((noinline, cold)) void illegal_opcode() {
    logerror("%04x: WARNING - h6280 illegal opcode\n", unsigned(active_cpu_pc()));
}

// ---------------------------------------------------------------------------
// The handlers.

#define CHARGE(n) (h6280_cycles_left -= h6280tab::cycles[n])
#define OP(n) template <> ALWAYS_INLINE void op<n>()

// Undefined opcodes: one byte, two cycles, nothing else.
template <int N>
ALWAYS_INLINE void op() {
    CHARGE(N);
    illegal_opcode();
}

// ADC, AND, EOR, ORA (on A), LDA, CMP, SBC in all their modes.
#define READ_OPS(body, imm, zp, zpx, abs, abx, aby, izx, izy, zpi)         \
    OP(imm) { CHARGE(imm); body(ARG()); }                                   \
    OP(zp) { CHARGE(zp); body(RM(ea_zp())); }                               \
    OP(zpx) { CHARGE(zpx); body(RM(ea_zpx())); }                            \
    OP(abs) { CHARGE(abs); body(RM(ea_abs())); }                            \
    OP(abx) { CHARGE(abx); body(RM(ea_abs_indexed(M.x))); }                 \
    OP(aby) { CHARGE(aby); body(RM(ea_abs_indexed(M.y))); }                 \
    OP(izx) { CHARGE(izx); body(RM(ea_izx())); }                            \
    OP(izy) { CHARGE(izy); body(RM(ea_izy())); }                            \
    OP(zpi) { CHARGE(zpi); body(RM(ea_zpi())); }

ALWAYS_INLINE void a_ora(uint8_t v) { op_ora(M.a, v); }
ALWAYS_INLINE void a_and(uint8_t v) { op_and(M.a, v); }
ALWAYS_INLINE void a_eor(uint8_t v) { op_eor(M.a, v); }
ALWAYS_INLINE void a_adc(uint8_t v) { op_adc(M.a, v); }
ALWAYS_INLINE void a_cmp(uint8_t v) { op_cmp(M.a, v); }

READ_OPS(a_ora, 0x09, 0x05, 0x15, 0x0D, 0x1D, 0x19, 0x01, 0x11, 0x12)
READ_OPS(a_and, 0x29, 0x25, 0x35, 0x2D, 0x3D, 0x39, 0x21, 0x31, 0x32)
READ_OPS(a_eor, 0x49, 0x45, 0x55, 0x4D, 0x5D, 0x59, 0x41, 0x51, 0x52)
READ_OPS(a_adc, 0x69, 0x65, 0x75, 0x6D, 0x7D, 0x79, 0x61, 0x71, 0x72)
READ_OPS(op_lda, 0xA9, 0xA5, 0xB5, 0xAD, 0xBD, 0xB9, 0xA1, 0xB1, 0xB2)
READ_OPS(a_cmp, 0xC9, 0xC5, 0xD5, 0xCD, 0xDD, 0xD9, 0xC1, 0xD1, 0xD2)
READ_OPS(op_sbc, 0xE9, 0xE5, 0xF5, 0xED, 0xFD, 0xF9, 0xE1, 0xF1, 0xF2)

OP(0xA2) { CHARGE(0xA2); op_ldx(ARG()); }
OP(0xA6) { CHARGE(0xA6); op_ldx(RM(ea_zp())); }
OP(0xB6) { CHARGE(0xB6); op_ldx(RM(ea_zpy())); }
OP(0xAE) { CHARGE(0xAE); op_ldx(RM(ea_abs())); }
OP(0xBE) { CHARGE(0xBE); op_ldx(RM(ea_abs_indexed(M.y))); }

OP(0xA0) { CHARGE(0xA0); op_ldy(ARG()); }
OP(0xA4) { CHARGE(0xA4); op_ldy(RM(ea_zp())); }
OP(0xB4) { CHARGE(0xB4); op_ldy(RM(ea_zpx())); }
OP(0xAC) { CHARGE(0xAC); op_ldy(RM(ea_abs())); }
OP(0xBC) { CHARGE(0xBC); op_ldy(RM(ea_abs_indexed(M.x))); }

OP(0xE0) { CHARGE(0xE0); op_cmp(M.x, ARG()); }
OP(0xE4) { CHARGE(0xE4); op_cmp(M.x, RM(ea_zp())); }
OP(0xEC) { CHARGE(0xEC); op_cmp(M.x, RM(ea_abs())); }
OP(0xC0) { CHARGE(0xC0); op_cmp(M.y, ARG()); }
OP(0xC4) { CHARGE(0xC4); op_cmp(M.y, RM(ea_zp())); }
OP(0xCC) { CHARGE(0xCC); op_cmp(M.y, RM(ea_abs())); }

OP(0x89) { CHARGE(0x89); op_bit(ARG()); }
OP(0x24) { CHARGE(0x24); op_bit(RM(ea_zp())); }
OP(0x34) { CHARGE(0x34); op_bit(RM(ea_zpx())); }
OP(0x2C) { CHARGE(0x2C); op_bit(RM(ea_abs())); }
OP(0x3C) { CHARGE(0x3C); op_bit(RM(ea_abs_indexed(M.x))); }

// TST #mask, then the address.
OP(0x83) { CHARGE(0x83); uint8_t mask = ARG(); op_tst(mask, RM(ea_zp())); }
OP(0xA3) { CHARGE(0xA3); uint8_t mask = ARG(); op_tst(mask, RM(ea_zpx())); }
OP(0x93) { CHARGE(0x93); uint8_t mask = ARG(); op_tst(mask, RM(ea_abs())); }
OP(0xB3) { CHARGE(0xB3); uint8_t mask = ARG(); op_tst(mask, RM(ea_abs_indexed(M.x))); }

// Stores: the target is written, never read first.
OP(0x85) { CHARGE(0x85); WM(ea_zp(), M.a); }
OP(0x95) { CHARGE(0x95); WM(ea_zpx(), M.a); }
OP(0x8D) { CHARGE(0x8D); WM(ea_abs(), M.a); }
OP(0x9D) { CHARGE(0x9D); WM(ea_abs_indexed(M.x), M.a); }
OP(0x99) { CHARGE(0x99); WM(ea_abs_indexed(M.y), M.a); }
OP(0x81) { CHARGE(0x81); WM(ea_izx(), M.a); }
OP(0x91) { CHARGE(0x91); WM(ea_izy(), M.a); }
OP(0x92) { CHARGE(0x92); WM(ea_zpi(), M.a); }
OP(0x86) { CHARGE(0x86); WM(ea_zp(), M.x); }
OP(0x96) { CHARGE(0x96); WM(ea_zpy(), M.x); }
OP(0x8E) { CHARGE(0x8E); WM(ea_abs(), M.x); }
OP(0x84) { CHARGE(0x84); WM(ea_zp(), M.y); }
OP(0x94) { CHARGE(0x94); WM(ea_zpx(), M.y); }
OP(0x8C) { CHARGE(0x8C); WM(ea_abs(), M.y); }
OP(0x64) { CHARGE(0x64); WM(ea_zp(), 0); }
OP(0x74) { CHARGE(0x74); WM(ea_zpx(), 0); }
OP(0x9C) { CHARGE(0x9C); WM(ea_abs(), 0); }
OP(0x9E) { CHARGE(0x9E); WM(ea_abs_indexed(M.x), 0); }

// Read-modify-write: one read, one write of the result.
#define RMW_OPS(name, acc, zp, zpx, abs, abx)                                        \
    OP(acc) { CHARGE(acc); M.a = name(M.a); }                                        \
    OP(zp) { CHARGE(zp); uint32_t a = ea_zp(); WM(a, name(RM(a))); }                 \
    OP(zpx) { CHARGE(zpx); uint32_t a = ea_zpx(); WM(a, name(RM(a))); }              \
    OP(abs) { CHARGE(abs); uint32_t a = ea_abs(); WM(a, name(RM(a))); }              \
    OP(abx) { CHARGE(abx); uint32_t a = ea_abs_indexed(M.x); WM(a, name(RM(a))); }

RMW_OPS(op_asl, 0x0A, 0x06, 0x16, 0x0E, 0x1E)
RMW_OPS(op_rol, 0x2A, 0x26, 0x36, 0x2E, 0x3E)
RMW_OPS(op_lsr, 0x4A, 0x46, 0x56, 0x4E, 0x5E)
RMW_OPS(op_ror, 0x6A, 0x66, 0x76, 0x6E, 0x7E)
RMW_OPS(op_inc, 0x1A, 0xE6, 0xF6, 0xEE, 0xFE)
RMW_OPS(op_dec, 0x3A, 0xC6, 0xD6, 0xCE, 0xDE)

// TSB, TRB: flags as BIT, then the byte with A's bits set or cleared.
ALWAYS_INLINE void op_tsb(uint32_t a) {
    uint8_t v = RM(a);
    op_bit(v);
    WM(a, uint8_t(v | M.a));
}
ALWAYS_INLINE void op_trb(uint32_t a) {
    uint8_t v = RM(a);
    op_bit(v);
    WM(a, uint8_t(v & ~M.a));
}
OP(0x04) { CHARGE(0x04); op_tsb(ea_zp()); }
OP(0x0C) { CHARGE(0x0C); op_tsb(ea_abs()); }
OP(0x14) { CHARGE(0x14); op_trb(ea_zp()); }
OP(0x1C) { CHARGE(0x1C); op_trb(ea_abs()); }

// RMBn and SMBn (0x07 + 0x10 n and 0x87 + 0x10 n); BBRn and BBSn (0x0F +
// 0x10 n and 0x8F + 0x10 n): 6 cycles, 8 when the branch is taken.
template <int N>
ALWAYS_INLINE void op_rmb_smb() {
    constexpr uint8_t bit = uint8_t(1 << ((N >> 4) & 7));
    CHARGE(N);
    uint32_t a = ea_zp();
    uint8_t v = RM(a);
    WM(a, (N & 0x80) ? uint8_t(v | bit) : uint8_t(v & ~bit));
}
template <int N>
ALWAYS_INLINE void op_bbr_bbs() {
    constexpr int bit = (N >> 4) & 7;
    CHARGE(N);
    uint8_t v = RM(ea_zp());
    branch(((v >> bit) & 1) == ((N & 0x80) ? 1 : 0));
}
#define BIT_OPS(n)                                         \
    OP(0x07 + 0x10 * n) { op_rmb_smb<0x07 + 0x10 * n>(); } \
    OP(0x87 + 0x10 * n) { op_rmb_smb<0x87 + 0x10 * n>(); } \
    OP(0x0F + 0x10 * n) { op_bbr_bbs<0x0F + 0x10 * n>(); } \
    OP(0x8F + 0x10 * n) { op_bbr_bbs<0x8F + 0x10 * n>(); }
BIT_OPS(0) BIT_OPS(1) BIT_OPS(2) BIT_OPS(3) BIT_OPS(4) BIT_OPS(5) BIT_OPS(6) BIT_OPS(7)
#undef BIT_OPS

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
OP(0x02) { CHARGE(0x02); std::swap(M.x, M.y); }
OP(0x22) { CHARGE(0x22); std::swap(M.a, M.x); }
OP(0x42) { CHARGE(0x42); std::swap(M.a, M.y); }
OP(0x62) { CHARGE(0x62); M.a = 0; }
OP(0x82) { CHARGE(0x82); M.x = 0; }
OP(0xC2) { CHARGE(0xC2); M.y = 0; }
// NOP; CSL and CSH (the clock-speed switch: the slot's clock is the speed
// the board runs the chip at, so they change nothing here).
OP(0xEA) { CHARGE(0xEA); }
OP(0x54) { CHARGE(0x54); }
OP(0xD4) { CHARGE(0xD4); }

// Flags. SET sets T for the next instruction.
OP(0x18) { CHARGE(0x18); M.p &= ~H6280_C; }
OP(0x38) { CHARGE(0x38); M.p |= H6280_C; }
OP(0xD8) { CHARGE(0xD8); M.p &= ~H6280_D; }
OP(0xF8) { CHARGE(0xF8); M.p |= H6280_D; }
OP(0xB8) { CHARGE(0xB8); M.p &= ~H6280_V; }
OP(0x78) { CHARGE(0x78); M.p |= H6280_I; }
OP(0xF4) {
    CHARGE(0xF4);
    M.p |= H6280_T;
    leave_loop();
}
// CLI: a pending interrupt is entered before the next instruction.
OP(0x58) {
    CHARGE(0x58);
    if (M.p & H6280_I) {
        M.p &= ~H6280_I;
        h6280_check_irq_lines();
    }
}

// Stack.
OP(0x48) { CHARGE(0x48); push(M.a); }
OP(0xDA) { CHARGE(0xDA); push(M.x); }
OP(0x5A) { CHARGE(0x5A); push(M.y); }
OP(0x08) { CHARGE(0x08); push(M.p); }
OP(0x68) { CHARGE(0x68); set_nz(M.a = pull()); }
OP(0xFA) { CHARGE(0xFA); set_nz(M.x = pull()); }
OP(0x7A) { CHARGE(0x7A); set_nz(M.y = pull()); }
OP(0x28) {
    CHARGE(0x28);
    M.p = pull();
    if (M.p & H6280_T) leave_loop();
    if (!(M.p & H6280_I)) h6280_check_irq_lines();
}

// Jumps, calls and returns.
OP(0x4C) {
    CHARGE(0x4C);
    PCW = uint16_t(ARG16());
    landed();
}
// JMP (abs) and (abs,X): the pointer's second byte is read with only its
// low byte stepped.
ALWAYS_INLINE void jump_through(uint32_t pointer) {
    uint32_t lo = RM(pointer);
    uint32_t hi = RM((pointer & 0xFF00) | ((pointer + 1) & 0x00FF));
    PCW = uint16_t(lo | (hi << 8));
    landed();
}
OP(0x6C) { CHARGE(0x6C); jump_through(ARG16()); }
OP(0x7C) { CHARGE(0x7C); jump_through((ARG16() + M.x) & 0xFFFF); }
// JSR pushes the address of its operand's second byte.
OP(0x20) {
    CHARGE(0x20);
    uint8_t lo = ARG();
    push(M.pc.b.h);
    push(M.pc.b.l);
    uint8_t hi = ARG();
    PCW = uint16_t(lo | (hi << 8));
    landed();
}
// BSR pushes the address of its offset byte; its cycles come after the
// pushes.
OP(0x44) {
    push(M.pc.b.h);
    push(M.pc.b.l);
    CHARGE(0x44);
    int8_t offset = int8_t(ARG());
    PCW = uint16_t(PCW + offset);
    landed();
}
OP(0x60) {
    CHARGE(0x60);
    M.pc.b.l = pull();
    M.pc.b.h = pull();
    PCW++;
    landed();
}
OP(0x40) {
    CHARGE(0x40);
    M.p = pull();
    M.pc.b.l = pull();
    M.pc.b.h = pull();
    landed();
    if (M.p & H6280_T) leave_loop();
    if (!(M.p & H6280_I)) h6280_check_irq_lines();
}
// BRK skips the byte after it, pushes P with B set, and goes through the
// IRQ2 vector with I set and D (and T) clear; no acknowledge.
OP(0x00) {
    CHARGE(0x00);
    PCW++;
    logerror("BRK %04x\n", unsigned(PCW));
    push(M.pc.b.h);
    push(M.pc.b.l);
    push(M.p | H6280_B);
    M.p = uint8_t((M.p & ~(H6280_D | H6280_T)) | H6280_I);
    read_vector(H6280_IRQ2_VEC);
}

// Branches. BRA is always taken.
OP(0x10) { CHARGE(0x10); branch(!(M.p & H6280_N)); }
OP(0x30) { CHARGE(0x30); branch(M.p & H6280_N); }
OP(0x50) { CHARGE(0x50); branch(!(M.p & H6280_V)); }
OP(0x70) { CHARGE(0x70); branch(M.p & H6280_V); }
OP(0x90) { CHARGE(0x90); branch(!(M.p & H6280_C)); }
OP(0xB0) { CHARGE(0xB0); branch(M.p & H6280_C); }
OP(0xD0) { CHARGE(0xD0); branch(!(M.p & H6280_Z)); }
OP(0xF0) { CHARGE(0xF0); branch(M.p & H6280_Z); }
OP(0x80) {
    CHARGE(0x80);
    int8_t offset = int8_t(ARG());
    PCW = uint16_t(PCW + offset);
    landed();
}

// The MMU transfers. TAM loads every MMU register whose operand bit is set
// with A; TMA loads A from the highest one (an operand of 0 leaves A).
OP(0x53) {
    CHARGE(0x53);
    uint8_t bits = ARG();
    for (uint32_t i = 0; i < 8; i++) {
        if (bits & (1 << i)) {
            M.mmr[i] = M.a;
            map_page(i);
        }
    }
}
OP(0x43) {
    CHARGE(0x43);
    uint8_t bits = ARG();
    for (int i = 0; i < 8; i++)
        if (bits & (1 << i)) M.a = M.mmr[i];
}

// ST0, ST1, ST2: the video chip's ports 0, 2 and 3.
OP(0x03) { CHARGE(0x03); io_port_write(0, ARG()); }
OP(0x13) { CHARGE(0x13); io_port_write(2, ARG()); }
OP(0x23) { CHARGE(0x23); io_port_write(3, ARG()); }

// Block transfers: source, destination and length read through the
// dispatch, every byte moved under the MMU registers of the moment; 17
// cycles and 6 per byte, charged when the transfer is done.
template <int SRC_STEP, int DST_STEP, bool SRC_ALT, bool DST_ALT>
ALWAYS_INLINE void block_transfer(int n) {
    uint32_t bytes[6];
    for (uint32_t& b : bytes) {
        b = RM(PCW);
        PCW++;
    }
    uint32_t src = bytes[0] | (bytes[1] << 8);
    uint32_t dst = bytes[2] | (bytes[3] << 8);
    uint32_t length = bytes[4] | (bytes[5] << 8);
    for (uint32_t i = 0; i < length; i++) {
        uint32_t s = SRC_ALT ? ((src + (i & 1)) & 0xFFFF) : src;
        uint32_t d = DST_ALT ? ((dst + (i & 1)) & 0xFFFF) : dst;
        WM(d, RM(s));
        if (!SRC_ALT) src = (src + SRC_STEP) & 0xFFFF;
        if (!DST_ALT) dst = (dst + DST_STEP) & 0xFFFF;
    }
    h6280_cycles_left -= h6280tab::cycles[n] + h6280tab::BLOCK_PER_BYTE * int32_t(length);
}
OP(0x73) { block_transfer<1, 1, false, false>(0x73); }   // TII
OP(0xC3) { block_transfer<-1, -1, false, false>(0xC3); } // TDD
OP(0xD3) { block_transfer<1, 0, false, false>(0xD3); }   // TIN
OP(0xE3) { block_transfer<1, 0, false, true>(0xE3); }    // TIA
OP(0xF3) { block_transfer<0, 1, true, false>(0xF3); }    // TAI

#undef OP

// ---------------------------------------------------------------------------
// T mode: ADC, AND, EOR and ORA on the zero-page byte at X (A unchanged),
// 3 cycles more. `top<N>` exists for those 36 opcodes only.

template <void (*F)(uint8_t&, uint8_t)>
ALWAYS_INLINE void on_zp_x(uint8_t v) {
    uint32_t a = zpage(M.x);
    uint8_t t = RM(a);
    F(t, v);
    WM(a, t);
}

template <int N>
void top();

#define TOP(n) template <> void top<n>()
#define T_OPS(F, imm, zp, zpx, abs, abx, aby, izx, izy, zpi)                                \
    TOP(imm) { CHARGE(imm); h6280_cycles_left -= h6280tab::T_MODE_EXTRA; on_zp_x<F>(ARG()); } \
    TOP(zp) { CHARGE(zp); h6280_cycles_left -= h6280tab::T_MODE_EXTRA; on_zp_x<F>(RM(ea_zp())); }   \
    TOP(zpx) { CHARGE(zpx); h6280_cycles_left -= h6280tab::T_MODE_EXTRA; on_zp_x<F>(RM(ea_zpx())); } \
    TOP(abs) { CHARGE(abs); h6280_cycles_left -= h6280tab::T_MODE_EXTRA; on_zp_x<F>(RM(ea_abs())); } \
    TOP(abx) { CHARGE(abx); h6280_cycles_left -= h6280tab::T_MODE_EXTRA; on_zp_x<F>(RM(ea_abs_indexed(M.x))); } \
    TOP(aby) { CHARGE(aby); h6280_cycles_left -= h6280tab::T_MODE_EXTRA; on_zp_x<F>(RM(ea_abs_indexed(M.y))); } \
    TOP(izx) { CHARGE(izx); h6280_cycles_left -= h6280tab::T_MODE_EXTRA; on_zp_x<F>(RM(ea_izx())); } \
    TOP(izy) { CHARGE(izy); h6280_cycles_left -= h6280tab::T_MODE_EXTRA; on_zp_x<F>(RM(ea_izy())); } \
    TOP(zpi) { CHARGE(zpi); h6280_cycles_left -= h6280tab::T_MODE_EXTRA; on_zp_x<F>(RM(ea_zpi())); }

T_OPS(op_ora, 0x09, 0x05, 0x15, 0x0D, 0x1D, 0x19, 0x01, 0x11, 0x12)
T_OPS(op_and, 0x29, 0x25, 0x35, 0x2D, 0x3D, 0x39, 0x21, 0x31, 0x32)
T_OPS(op_eor, 0x49, 0x45, 0x55, 0x4D, 0x5D, 0x59, 0x41, 0x51, 0x52)
T_OPS(op_adc, 0x69, 0x65, 0x75, 0x6D, 0x7D, 0x79, 0x61, 0x71, 0x72)

#undef T_OPS
#undef TOP
#undef READ_OPS
#undef RMW_OPS
#undef CHARGE

template <size_t... I>
constexpr std::array<H6280Handler, 256> make_op_table(std::index_sequence<I...>) {
    return {&op<int(I)>...};
}

// The T-mode handlers by opcode; null where T only clears.
constexpr std::array<H6280Handler, 256> make_t_table() {
    std::array<H6280Handler, 256> t{};
#define T_SLOTS(imm, zp, zpx, abs, abx, aby, izx, izy, zpi) \
    t[imm] = &top<imm>, t[zp] = &top<zp>, t[zpx] = &top<zpx>, t[abs] = &top<abs>, t[abx] = &top<abx>, \
    t[aby] = &top<aby>, t[izx] = &top<izx>, t[izy] = &top<izy>, t[zpi] = &top<zpi>;
    T_SLOTS(0x09, 0x05, 0x15, 0x0D, 0x1D, 0x19, 0x01, 0x11, 0x12)
    T_SLOTS(0x29, 0x25, 0x35, 0x2D, 0x3D, 0x39, 0x21, 0x31, 0x32)
    T_SLOTS(0x49, 0x45, 0x55, 0x4D, 0x5D, 0x59, 0x41, 0x51, 0x52)
    T_SLOTS(0x69, 0x65, 0x75, 0x6D, 0x7D, 0x79, 0x61, 0x71, 0x72)
#undef T_SLOTS
    return t;
}
