// The TMS34010 general instructions: moves and field moves, arithmetic,
// logic, shifts, program control and status; and the dispatch table, one
// handler per 16 opcodes. Handlers are templates on the register file (R,
// opcode bit 4) and, for the field moves, on the field (F, opcode bit 9), so
// each table entry is the instance for its own bits.
//
// Flags live in separate words: N and V hold a value whose bit 31 is the
// flag, C is non-zero when set, Z holds the last result (set when 0).
#include <array>
#include <cstdint>

#include "cpu/tms34010/tms34010.h"

namespace {

// Handlers take no arguments: opcode, program counter, registers and flags are all in this one
// live context.
TMS34010Context& S = tms34010_context;
// Each handler subtracts the machine states it used from this count.
int32_t& icount = tms34010_icount;

constexpr uint32_t SIGN = 0x80000000u;

template <int R>
inline int32_t& reg(uint32_t n) {
    // R 0 is the A file at 225 to 240, R 1 the B file at 0, 16 and so on to 240. Register 15 of
    // both files lands on slot 240, which makes it the one shared stack pointer.
    return S.regs[R ? (n << 4) : 225 + n];
}
template <int R>
inline uint32_t& ureg(uint32_t n) {
    return reinterpret_cast<uint32_t&>(reg<R>(n));
}
// The destination number is in opcode bits 0-3 and the source number in bits 5-8; bit 4 between
// them is the file, already fixed by R.
inline uint32_t rd() { return S.op & 15; }
inline uint32_t rs() { return (S.op >> 5) & 15; }
inline uint32_t sp() { return uint32_t(S.regs[TMS34010_SP_INDEX]); }

// The program counter is a bit address, so one word moves it by 16. An operand must be fetched
// exactly once, even when it is not used, or the next opcode is read from the wrong place.
inline uint32_t word_operand() {
    const uint32_t w = tms34010_word_at(S.pc);
    S.pc += 16;
    return w;
}
// Sign-extended: the word 0xFFFF is -1.
inline int32_t disp_operand() { return int16_t(word_operand()); }
// The low word comes first. Two statements fix the order of the fetches, which a single expression
// would not.
inline uint32_t long_operand() {
    const uint32_t lo = word_operand();
    return lo | (word_operand() << 16);
}

// Z takes the whole result, so flag_z() is true exactly when the result was 0.
inline void set_nz(uint32_t r) {
    S.N = r & SIGN;
    S.Z = r;
}
// Load flags: N and Z from the value, V cleared.
inline void load_flags(uint32_t r) {
    set_nz(r);
    S.V = 0;
}
inline uint32_t add_flags(uint32_t a, uint32_t b) {
    const uint32_t r = a + b;
    // An unsigned sum that wrapped is smaller than either operand: 0xFFFFFFFF + 1 is 0, so C is
    // set.
    S.C = r < a;
    // Overflow means two operands of one sign and a result of the other: 0x7FFFFFFF + 1 gives
    // 0x80000000 and sets V.
    S.V = ~(a ^ b) & (a ^ r) & SIGN;
    set_nz(r);
    return r;
}
inline uint32_t sub_flags(uint32_t a, uint32_t b) {
    const uint32_t r = a - b;
    // C is the borrow, so after a compare it says that a was below b as unsigned numbers.
    S.C = a < b;
    // A difference can only overflow when the operands differ in sign; it did if the result's sign
    // then differs from that of a.
    S.V = (a ^ b) & (a ^ r) & SIGN;
    set_nz(r);
    return r;
}

inline bool flag_n() { return S.N != 0; }
inline bool flag_z() { return S.Z == 0; }
inline bool flag_c() { return S.C != 0; }
inline bool flag_v() { return S.V != 0; }

// Just the low four bits count, so callers may pass the opcode shifted right by 8. After a
// compare, codes 2 and 3 are the unsigned "lower or same" and "higher"; codes 4 to 7 are the
// signed orderings, where N differing from V means "less".
bool condition(uint32_t cc) {
    switch (cc & 15) {
        case 0x0: return true;
        case 0x1: return !flag_n() && !flag_z();
        case 0x2: return flag_c() || flag_z();
        case 0x3: return !flag_c() && !flag_z();
        case 0x4: return flag_n() != flag_v();
        case 0x5: return flag_n() == flag_v();
        case 0x6: return flag_n() != flag_v() || flag_z();
        case 0x7: return flag_n() == flag_v() && !flag_z();
        case 0x8: return flag_c();
        case 0x9: return !flag_c();
        case 0xA: return flag_z();
        case 0xB: return !flag_z();
        case 0xC: return flag_v();
        case 0xD: return !flag_v();
        case 0xE: return flag_n();
        default: return !flag_n();
    }
}

// A 32-bit write at any bit address, the bits around it kept.
void write_long_bits(uint32_t a, uint32_t value) {
    // An aligned write is handled apart, because the shifts by 32 - s would be undefined for s =
    // 0. Otherwise two longs are merged: for address 0x104, s is 4, the long at byte 0x20 keeps
    // its low 4 bits and takes the low 28 of the value, and the long at 0x24 takes the remaining
    // 4.
    const uint32_t s = a & 15;
    if (s == 0) {
        mem_write_long_a29le(a >> 3, value);
        return;
    }
    const uint32_t lo = (a & ~15u) >> 3, hi = lo + 4;
    mem_write_long_a29le(lo, (mem_read_long_a29le(lo) & (0xFFFFFFFFu >> (32 - s))) | (value << s));
    mem_write_long_a29le(hi, (mem_read_long_a29le(hi) & (0xFFFFFFFFu << s)) | (value >> (32 - s)));
}

// ---------------------------------------------------------------------------
// Register and immediate moves.

template <int R>
void move_rr() {
    const uint32_t v = ureg<R>(rs());
    ureg<R>(rd()) = v;
    load_flags(v);
    icount -= 1;
}
// Opcode bit 4 names the source file here, and the destination is the same field in the opposite
// file.
template <int R>
void move_rr_other() {
    const uint32_t v = ureg<R>(rs());
    ureg<1 - R>(rd()) = v;
    load_flags(v);
    icount -= 1;
}
template <int R>
void movi_w() {
    const uint32_t v = uint32_t(disp_operand());
    ureg<R>(rd()) = v;
    load_flags(v);
    icount -= 2;
}
template <int R>
void movi_l() {
    const uint32_t v = long_operand();
    ureg<R>(rd()) = v;
    load_flags(v);
    icount -= 3;
}
template <int R>
void movk() {
    // The 5-bit constant has no use for 0, so 0 stands for 32. MOVK leaves the flags alone, unlike
    // the other immediate moves.
    const uint32_t k = (S.op >> 5) & 31;
    ureg<R>(rd()) = k ? k : 32;
    icount -= 1;
}

// ---------------------------------------------------------------------------
// Field moves.

template <int F>
inline void fwrite(uint32_t a, uint32_t v) { S.field_write[F](a, v); }
// The access routines and steps are held in the context, one per field, and are refreshed by
// tms34010_set_field_functions. They match FS and FE only as long as each change of those is
// followed by that call.
template <int F>
inline uint32_t fread(uint32_t a) { return uint32_t(S.field_read[F](a)); }
template <int F>
inline uint32_t fstep() { return S.field_step[F]; }

// Moves that end in memory leave the flags as they were; moves that end in a register go through
// load_flags.
template <int R, int F>
void move_r_ind() {
    fwrite<F>(ureg<R>(rd()), ureg<R>(rs()));
    icount -= 1;
}
template <int R, int F>
void move_ind_r() {
    const uint32_t v = fread<F>(ureg<R>(rs()));
    ureg<R>(rd()) = v;
    load_flags(v);
    icount -= 3;
}
template <int R, int F>
void move_ind_ind() {
    fwrite<F>(ureg<R>(rd()), fread<F>(ureg<R>(rs())));
    icount -= 3;
}
template <int R, int F>
void move_r_postinc() {
    // The source is read before the pointer moves, so if both are the same register the value
    // before the increment is stored.
    const uint32_t v = ureg<R>(rs());
    uint32_t& d = ureg<R>(rd());
    fwrite<F>(d, v);
    d += fstep<F>();
    icount -= 1;
}
template <int R, int F>
void move_postinc_r() {
    uint32_t& s = ureg<R>(rs());
    const uint32_t v = fread<F>(s);
    // The pointer steps before the destination is written, so if both are the same register the
    // loaded value wins.
    s += fstep<F>();
    ureg<R>(rd()) = v;
    load_flags(v);
    icount -= 3;
}
// With one register as both pointers, the field is read at s and written at s plus one step, and
// the register ends two steps on.
template <int R, int F>
void move_postinc_postinc() {
    uint32_t& s = ureg<R>(rs());
    const uint32_t v = fread<F>(s);
    s += fstep<F>();
    uint32_t& d = ureg<R>(rd());
    fwrite<F>(d, v);
    d += fstep<F>();
    icount -= 4;
}
template <int R, int F>
void move_r_predec() {
    uint32_t& d = ureg<R>(rd());
    // The pointer moves before the source is read, so if both are the same register the
    // decremented value is stored.
    d -= fstep<F>();
    fwrite<F>(d, ureg<R>(rs()));
    icount -= 2;
}
template <int R, int F>
void move_predec_r() {
    uint32_t& s = ureg<R>(rs());
    s -= fstep<F>();
    const uint32_t v = fread<F>(s);
    ureg<R>(rd()) = v;
    load_flags(v);
    icount -= 4;
}
// Source pointer first, then destination. With one register as both, the field is written one step
// below where it was read.
template <int R, int F>
void move_predec_predec() {
    uint32_t& s = ureg<R>(rs());
    s -= fstep<F>();
    const uint32_t v = fread<F>(s);
    uint32_t& d = ureg<R>(rd());
    d -= fstep<F>();
    fwrite<F>(d, v);
    icount -= 4;
}
// The displacement is in bits and is not scaled by the field size.
template <int R, int F>
void move_r_disp() {
    const uint32_t a = ureg<R>(rd()) + uint32_t(disp_operand());
    fwrite<F>(a, ureg<R>(rs()));
    icount -= 3;
}
template <int R, int F>
void move_disp_r() {
    const uint32_t v = fread<F>(ureg<R>(rs()) + uint32_t(disp_operand()));
    ureg<R>(rd()) = v;
    load_flags(v);
    icount -= 5;
}
template <int R, int F>
void move_disp_disp() {
    // The source displacement is the first operand word and the destination displacement the
    // second, so the fetches stay in separate statements in this order.
    const uint32_t sa = ureg<R>(rs()) + uint32_t(disp_operand());
    const uint32_t v = fread<F>(sa);
    const uint32_t da = ureg<R>(rd()) + uint32_t(disp_operand());
    fwrite<F>(da, v);
    icount -= 5;
}
template <int R, int F>
void move_disp_postinc() {
    const uint32_t v = fread<F>(ureg<R>(rs()) + uint32_t(disp_operand()));
    uint32_t& d = ureg<R>(rd());
    fwrite<F>(d, v);
    d += fstep<F>();
    icount -= 5;
}
template <int R, int F>
void move_r_abs() {
    // With an absolute address as destination, the source register sits in the low opcode field
    // that otherwise names the destination.
    fwrite<F>(long_operand(), ureg<R>(rd()));
    icount -= 3;
}
template <int R, int F>
void move_abs_r() {
    const uint32_t v = fread<F>(long_operand());
    ureg<R>(rd()) = v;
    load_flags(v);
    icount -= 5;
}
template <int F>
void move_abs_abs() {
    // The source address comes first in the instruction stream, so it has to be fetched before the
    // destination address.
    const uint32_t sa = long_operand();
    const uint32_t v = fread<F>(sa);
    fwrite<F>(long_operand(), v);
    icount -= 7;
}
template <int R, int F>
void move_abs_postinc() {
    const uint32_t v = fread<F>(long_operand());
    uint32_t& d = ureg<R>(rd());
    fwrite<F>(d, v);
    d += fstep<F>();
    icount -= 5;
}

// ---------------------------------------------------------------------------
// Byte moves.

template <int R>
void movb_r_ind() {
    // Byte moves go through their own access routines, so the current field sizes do not affect
    // them.
    tms34010_write_byte(ureg<R>(rd()), ureg<R>(rs()));
    icount -= 1;
}
template <int R>
void movb_ind_r() {
    const uint32_t v = uint32_t(tms34010_read_byte(ureg<R>(rs())));
    ureg<R>(rd()) = v;
    load_flags(v);
    icount -= 3;
}
template <int R>
void movb_ind_ind() {
    tms34010_write_byte(ureg<R>(rd()), uint32_t(tms34010_read_byte(ureg<R>(rs()))));
    icount -= 3;
}
template <int R>
void movb_r_disp() {
    tms34010_write_byte(ureg<R>(rd()) + uint32_t(disp_operand()), ureg<R>(rs()));
    icount -= 3;
}
template <int R>
void movb_disp_r() {
    const uint32_t v = uint32_t(tms34010_read_byte(ureg<R>(rs()) + uint32_t(disp_operand())));
    ureg<R>(rd()) = v;
    load_flags(v);
    icount -= 5;
}
template <int R>
void movb_disp_disp() {
    // As in move_disp_disp, the source displacement must be fetched before the destination one.
    const uint32_t sa = ureg<R>(rs()) + uint32_t(disp_operand());
    const uint32_t v = uint32_t(tms34010_read_byte(sa));
    tms34010_write_byte(ureg<R>(rd()) + uint32_t(disp_operand()), v);
    icount -= 5;
}
// Three instruction words: three states, as MOVE Rs,@DAddr.
template <int R>
void movb_r_abs() {
    tms34010_write_byte(long_operand(), ureg<R>(rd()));
    icount -= 3;
}
template <int R>
void movb_abs_r() {
    const uint32_t v = uint32_t(tms34010_read_byte(long_operand()));
    ureg<R>(rd()) = v;
    load_flags(v);
    icount -= 5;
}
void movb_abs_abs() {
    const uint32_t sa = long_operand();
    const uint32_t v = uint32_t(tms34010_read_byte(sa));
    tms34010_write_byte(long_operand(), v);
    icount -= 6;
}

// ---------------------------------------------------------------------------
// Field sizes.

template <int F>
void setf() {
    // The low five bits are the size, with 0 standing for 32, and bit 5 is the extension flag.
    // Opcode bit 4 is thus part of the size and not a register file, which is why the table gives
    // both halves the same handler.
    if (F) {
        S.FE1 = S.op & 0x20;
        S.FS1 = S.op & 31;
    } else {
        S.FE0 = S.op & 0x20;
        S.FS0 = S.op & 31;
    }
    // Without this call the field moves would go on using the routines of the former size.
    tms34010_set_field_functions();
    icount -= F ? 2 : 1;
}
template <int R, int F>
void exgf() {
    uint32_t& d = ureg<R>(rd());
    uint32_t& fe = F ? S.FE1 : S.FE0;
    uint32_t& fs = F ? S.FS1 : S.FS0;
    // The old setting is packed in the same 6-bit form that SETF uses, and before either word is
    // overwritten. With size 16 and no extension, a register holding 0x28 receives 0x10, and the
    // field becomes size 8 with extension.
    const uint32_t old = (fs & 31) | (fe ? 0x20 : 0);
    fe = d & 0x20;
    fs = d & 31;
    d = old;
    tms34010_set_field_functions();
    icount -= 1;
}
template <int R, int F>
void sext() {
    uint32_t& d = ureg<R>(rd());
    const uint32_t fs = (F ? S.FS1 : S.FS0) & 31;
    // Size 0 means 32 bits, so there is nothing to extend and the shift by fs - 1 is avoided.
    if (fs) {
        const uint32_t sign = 1u << (fs - 1), mask = (sign << 1) - 1;
        // Flipping the sign bit and subtracting it copies it upward. For size 8, 0x1F0 is masked
        // to 0xF0, becomes 0x70, and less 0x80 is 0xFFFFFFF0.
        d = ((d & mask) ^ sign) - sign;
    }
    set_nz(d);
    icount -= 3;
}
template <int R, int F>
void zext() {
    uint32_t& d = ureg<R>(rd());
    const uint32_t fs = (F ? S.FS1 : S.FS0) & 31;
    // For size 0 the mask would be 0 and wipe the register, though the field is the whole 32 bits.
    // N is not touched, as opposed to SEXT.
    if (fs) d &= (1u << fs) - 1;
    S.Z = d;
    icount -= 1;
}

// ---------------------------------------------------------------------------
// Multiple-register moves.

template <int R>
void mmtm() {
    // Bit 15 of the list is register 0. Registers are stored from 0 up at falling addresses: the
    // list 0xC000 puts register 0 at p - 32 and register 1 at p - 64, and leaves p at the latter.
    const uint32_t list = word_operand();
    icount -= 2;
    uint32_t& p = ureg<R>(rd());
    // Taken from the pointer before any register is stored.
    S.N = ~p & SIGN;
    for (uint32_t i = 0; i < 16; i++) {
        if (!(list & (0x8000u >> i))) continue;
        p -= 32;
        // The pointer may be any bit address, hence the merging write. It is a reference to the
        // register, so a pointer that is itself in the list is stored already decremented.
        write_long_bits(p, ureg<R>(i));
        icount -= 4;
    }
}
template <int R>
void mmfm() {
    // The mirror of MMTM: here bit i is register i, and loading runs from 15 down at rising
    // addresses. What MMTM stored with list 0xC000 comes back with list 0x0003, register 1 first.
    const uint32_t list = word_operand();
    icount -= 3;
    const uint32_t p = rd();
    for (int i = 15; i >= 0; i--) {
        if (!(list & (1u << i))) continue;
        ureg<R>(uint32_t(i)) = tms34010_read_long(ureg<R>(p));
        ureg<R>(p) += 32;
        icount -= 4;
    }
}

// ---------------------------------------------------------------------------
// Arithmetic.

template <int R>
void add_rr() {
    uint32_t& d = ureg<R>(rd());
    d = add_flags(d, ureg<R>(rs()));
    icount -= 1;
}
// The carry joins the sum itself: C and V are those of the 33-bit
// Rd + Rs + C.
template <int R>
void addc_rr() {
    uint32_t& d = ureg<R>(rd());
    // The operands and the carry are copied first, because S.C is overwritten below and Rd may be
    // the same register as Rs.
    const uint32_t a = d, b = ureg<R>(rs()), c = S.C ? 1 : 0;
    // The wrap test of add_flags would fail here: 0xFFFFFFFF + 0xFFFFFFFF + 1 gives 0xFFFFFFFF,
    // which is not below a, though a carry occurred. The 64-bit sum shows it in bit 32.
    const uint64_t wide = uint64_t(a) + b + c;
    const uint32_t r = uint32_t(wide);
    S.C = uint32_t(wide >> 32);
    S.V = ~(a ^ b) & (a ^ r) & SIGN;
    set_nz(r);
    d = r;
    icount -= 1;
}
template <int R>
void addi_w() {
    uint32_t& d = ureg<R>(rd());
    d = add_flags(d, uint32_t(disp_operand()));
    icount -= 2;
}
template <int R>
void addi_l() {
    uint32_t& d = ureg<R>(rd());
    d = add_flags(d, long_operand());
    icount -= 3;
}
template <int R>
void addk() {
    // As in MOVK, a constant of 0 means 32.
    const uint32_t k = (S.op >> 5) & 31;
    uint32_t& d = ureg<R>(rd());
    d = add_flags(d, k ? k : 32);
    icount -= 1;
}
template <int R>
void sub_rr() {
    uint32_t& d = ureg<R>(rd());
    d = sub_flags(d, ureg<R>(rs()));
    icount -= 1;
}
// The borrow joins the difference: C and V are those of Rd - Rs - C.
template <int R>
void subb_rr() {
    uint32_t& d = ureg<R>(rd());
    const uint32_t a = d, b = ureg<R>(rs()), c = S.C ? 1 : 0;
    const uint32_t r = a - b - c;
    // Widened so that b + c cannot wrap: for 0 - 0xFFFFFFFF - 1 the 32-bit sum would be 0 and the
    // borrow lost.
    S.C = uint64_t(a) < uint64_t(b) + c;
    S.V = (a ^ b) & (a ^ r) & SIGN;
    set_nz(r);
    d = r;
    icount -= 1;
}
template <int R>
void subi_w() {
    uint32_t& d = ureg<R>(rd());
    // Subtract and compare immediates are stored complemented. The word 0xFFFA extends to -6, and
    // its complement 5 is what is subtracted.
    d = sub_flags(d, ~uint32_t(disp_operand()));
    icount -= 2;
}
template <int R>
void subi_l() {
    uint32_t& d = ureg<R>(rd());
    d = sub_flags(d, ~long_operand());
    icount -= 3;
}
template <int R>
void subk() {
    const uint32_t k = (S.op >> 5) & 31;
    uint32_t& d = ureg<R>(rd());
    d = sub_flags(d, k ? k : 32);
    icount -= 1;
}
// Same subtraction as SUB, with the result dropped and only the flags kept.
template <int R>
void cmp_rr() {
    sub_flags(ureg<R>(rd()), ureg<R>(rs()));
    icount -= 1;
}
template <int R>
void cmpi_w() {
    sub_flags(ureg<R>(rd()), ~uint32_t(disp_operand()));
    icount -= 2;
}
template <int R>
void cmpi_l() {
    sub_flags(ureg<R>(rd()), ~long_operand());
    icount -= 3;
}
template <int R>
void neg() {
    uint32_t& d = ureg<R>(rd());
    // As a subtraction from 0, this sets C for any non-zero operand, and V only for 0x80000000,
    // which is its own negative.
    d = sub_flags(0, d);
    icount -= 1;
}
// 0 - Rd - C, C and V of the whole difference.
template <int R>
void negb() {
    uint32_t& d = ureg<R>(rd());
    const uint32_t b = d, c = S.C ? 1 : 0;
    const uint32_t r = 0u - b - c;
    // Any non-zero amount taken from 0 borrows. The 64-bit sum keeps 0xFFFFFFFF plus the borrow
    // from wrapping to 0.
    S.C = (uint64_t(b) + c) != 0;
    // With 0 as minuend the overflow test shrinks to "operand and result both negative".
    // 0x80000000 sets V without a borrow coming in, but not with one, since the result is then
    // 0x7FFFFFFF.
    S.V = b & r & SIGN;
    set_nz(r);
    d = r;
    icount -= 1;
}
template <int R>
void abs_r() {
    uint32_t& d = ureg<R>(rd());
    // The flags describe the negated value, not the result: for 5, r is -5, so N is set while the
    // register stays 5. The register changes only if r is positive, so 0x80000000 stays as it is,
    // with V set.
    const uint32_t r = 0u - d;
    S.V = d == SIGN ? SIGN : 0;
    set_nz(r);
    if (int32_t(r) > 0) d = r;
    icount -= 1;
}

// ---------------------------------------------------------------------------
// Logic and bits.

template <int R>
void and_rr() {
    // The logic instructions write only Z; N, C and V keep what earlier instructions left in them.
    uint32_t& d = ureg<R>(rd());
    S.Z = d &= ureg<R>(rs());
    icount -= 1;
}
template <int R>
void andn_rr() {
    uint32_t& d = ureg<R>(rd());
    S.Z = d &= ~ureg<R>(rs());
    icount -= 1;
}
template <int R>
void or_rr() {
    uint32_t& d = ureg<R>(rd());
    S.Z = d |= ureg<R>(rs());
    icount -= 1;
}
template <int R>
void xor_rr() {
    uint32_t& d = ureg<R>(rd());
    S.Z = d ^= ureg<R>(rs());
    icount -= 1;
}
template <int R>
void andi() {
    uint32_t& d = ureg<R>(rd());
    // The immediate of this opcode is stored complemented, so the mask is inverted before use,
    // whereas ORI and XORI take theirs as it stands.
    S.Z = d &= ~long_operand();
    icount -= 3;
}
template <int R>
void ori() {
    uint32_t& d = ureg<R>(rd());
    S.Z = d |= long_operand();
    icount -= 3;
}
template <int R>
void xori() {
    uint32_t& d = ureg<R>(rd());
    S.Z = d ^= long_operand();
    icount -= 3;
}
template <int R>
void not_r() {
    uint32_t& d = ureg<R>(rd());
    S.Z = d = ~d;
    icount -= 1;
}
template <int R>
void btst_k() {
    // The bit number is stored complemented: a field of 31 tests bit 0. The masked bit goes into
    // Z, so the flag is set when the bit is 0.
    S.Z = ureg<R>(rd()) & (1u << (~(S.op >> 5) & 31));
    icount -= 1;
}
template <int R>
void btst_r() {
    // In the register form the bit number is not complemented; its low five bits count.
    S.Z = ureg<R>(rd()) & (1u << (ureg<R>(rs()) & 31));
    icount -= 2;
}
template <int R>
void lmo() {
    const uint32_t s = ureg<R>(rs());
    // The count of leading zeros: 0x80000000 gives 0 and 1 gives 31. The builtin is undefined for
    // 0, so that case yields 0 by hand, and Z tells it apart from a set top bit.
    ureg<R>(rd()) = s ? uint32_t(__builtin_clz(s)) : 0;
    S.Z = s;
    icount -= 1;
}

// ---------------------------------------------------------------------------
// Multiply, divide, modulo.

template <int R>
void mpys() {
    // The multiplier is only as wide as field 1, with size 0 meaning the full 32 bits.
    const uint32_t fs = S.FS1 & 31;
    int64_t m = reg<R>(rs());
    // Moves the field to the top and back down to sign-extend it: with size 16, 0xFFFF becomes -1.
    if (fs) m = int32_t(uint32_t(m) << (32 - fs)) >> (32 - fs);
    const uint32_t n = rd();
    // An odd destination keeps just the low 32 bits, and N and Z come from those. An even one
    // takes the high half, its odd neighbour the low half.
    if (n & 1) {
        const uint32_t r = uint32_t(int64_t(reg<R>(n)) * m);
        ureg<R>(n) = r;
        set_nz(r);
    } else {
        const uint64_t p = uint64_t(int64_t(reg<R>(n)) * m);
        ureg<R>(n) = uint32_t(p >> 32);
        ureg<R>(n + 1) = uint32_t(p);
        S.N = uint32_t(p >> 32) & SIGN;
        // Reduced to 0 or 1, because the product may be non-zero in its high half alone.
        S.Z = p != 0;
    }
    icount -= 20;
}
template <int R>
void mpyu() {
    const uint32_t fs = S.FS1 & 31;
    uint64_t m = ureg<R>(rs());
    // The unsigned form masks the multiplier to field 1 instead of extending its sign, and leaves
    // N alone.
    if (fs) m &= (1u << fs) - 1;
    const uint32_t n = rd();
    if (n & 1) {
        S.Z = ureg<R>(n) = uint32_t(ureg<R>(n) * m);
    } else {
        const uint64_t p = uint64_t(ureg<R>(n)) * m;
        ureg<R>(n) = uint32_t(p >> 32);
        ureg<R>(n + 1) = uint32_t(p);
        S.Z = p != 0;
    }
    icount -= 21;
}
// A quotient that does not fit its register (among them 0x80000000 / -1
// and its 64-bit counterpart) sets V and changes no register.
template <int R>
void divs() {
    const uint32_t n = rd();
    const int32_t divisor = reg<R>(rs());
    S.V = 0;
    // Z holds a result, so 1 means "flag clear". The early returns below therefore leave N and Z
    // clear and V set.
    S.Z = 1;
    S.N = 0;
    icount -= (n & 1) ? 39 : 40;
    if (divisor == 0) {
        S.V = 1;
        return;
    }
    if (n & 1) {
        const int32_t a = reg<R>(n);
        // This division is undefined in C++ and must be caught before it is carried out.
        if (a == INT32_MIN && divisor == -1) {
            S.V = 1;
            return;
        }
        const uint32_t q = uint32_t(a / divisor);
        ureg<R>(n) = q;
        set_nz(q);
        return;
    }
    // For an even destination the dividend is 64 bits, high half in Rd and low half in the next
    // register.
    const int64_t dividend = int64_t((uint64_t(ureg<R>(n)) << 32) | ureg<R>(n + 1));
    if (dividend == INT64_MIN && divisor == -1) {
        S.V = 1;
        return;
    }
    const int64_t q = dividend / divisor, r = dividend % divisor;
    // The quotient must survive the round trip through 32 signed bits: 0x80000000 as a positive
    // number comes back negative, so it counts as overflow.
    if (q != int64_t(int32_t(q))) {
        S.V = 1;
        return;
    }
    // The quotient replaces the high half and the remainder the low half. Both registers are
    // written only after the checks have passed.
    ureg<R>(n) = uint32_t(q);
    ureg<R>(n + 1) = uint32_t(r);
    set_nz(uint32_t(q));
}
template <int R>
void divu() {
    const uint32_t n = rd();
    const uint32_t divisor = ureg<R>(rs());
    S.V = 0;
    S.Z = 1;
    icount -= 37;
    if (divisor == 0) {
        S.V = 1;
        return;
    }
    if (n & 1) {
        S.Z = ureg<R>(n) = ureg<R>(n) / divisor;
        return;
    }
    const uint64_t dividend = (uint64_t(ureg<R>(n)) << 32) | ureg<R>(n + 1);
    const uint64_t q = dividend / divisor, r = dividend % divisor;
    // A quotient with anything above bit 31 does not fit; V is set and both registers keep the
    // dividend.
    if (q >> 32) {
        S.V = 1;
        return;
    }
    ureg<R>(n) = uint32_t(q);
    ureg<R>(n + 1) = uint32_t(r);
    S.Z = uint32_t(q);
}
template <int R>
void mods() {
    const int32_t divisor = reg<R>(rs());
    int32_t& d = reg<R>(rd());
    icount -= 40;
    S.V = 0;
    // The remainder of INT32_MIN by -1 is undefined in C++ just as the quotient is, so it is
    // treated like a zero divisor: V set, register and Z unchanged.
    if (divisor == 0 || (d == INT32_MIN && divisor == -1)) {
        S.V = 1;
        return;
    }
    // The remainder takes the sign of the dividend: -7 by 3 gives -1.
    d = d % divisor;
    S.Z = uint32_t(d);
}
template <int R>
void modu() {
    const uint32_t divisor = ureg<R>(rs());
    uint32_t& d = ureg<R>(rd());
    icount -= 35;
    S.V = 0;
    if (divisor == 0) {
        S.V = 1;
        return;
    }
    S.Z = d = d % divisor;
}

// ---------------------------------------------------------------------------
// Shifts and rotate. n is the count; right shifts get it from the two's
// complement the opcode holds.

inline void sla(uint32_t& d, uint32_t n) {
    // Callers pass counts of 0 to 31. In each of these helpers 0 is a case of its own, since the
    // shift by 32 - n would be undefined and no bit is shifted out, so C is 0.
    if (n == 0) {
        S.C = 0;
        S.V = 0;
        set_nz(d);
        return;
    }
    // V says whether the sign would change at any point of the shift, so the top n + 1 bits must
    // all be equal. For n = 1 the mask is 0xC0000000, and 0x40000000 sets V.
    const uint32_t top = d & (0xFFFFFFFFu << (31 - n));
    S.V = (top != 0 && top != (0xFFFFFFFFu << (31 - n))) ? SIGN : 0;
    S.C = (d >> (32 - n)) & 1;
    d <<= n;
    set_nz(d);
}
inline void sll(uint32_t& d, uint32_t n) {
    if (n == 0) {
        S.C = 0;
    } else {
        // C is the last bit shifted out at the top, which is bit 32 - n of the old value.
        S.C = (d >> (32 - n)) & 1;
        d <<= n;
    }
    S.Z = d;
}
inline void sra(uint32_t& d, uint32_t n) {
    if (n == 0) {
        S.C = 0;
    } else {
        // Going right, the last bit shifted out is bit n - 1.
        S.C = (d >> (n - 1)) & 1;
        d = uint32_t(int32_t(d) >> n);
    }
    set_nz(d);
}
// A logical right shift, like SLL and RL, leaves N alone.
inline void srl(uint32_t& d, uint32_t n) {
    if (n == 0) {
        S.C = 0;
    } else {
        S.C = (d >> (n - 1)) & 1;
        d >>= n;
    }
    S.Z = d;
}
inline void rl(uint32_t& d, uint32_t n) {
    if (n == 0) {
        S.C = 0;
    } else {
        S.C = (d >> (32 - n)) & 1;
        // The bits that leave at the top come back at the bottom, so C equals bit 0 of the result.
        d = (d << n) | (d >> (32 - n));
    }
    S.Z = d;
}

inline uint32_t k_count() { return (S.op >> 5) & 31; }
// A right shift by 1 is stored as 31, and negating modulo 32 brings back the 1; 0 stays 0.
inline uint32_t k_negated() { return (0u - k_count()) & 31; }

template <int R> void sla_k() { sla(ureg<R>(rd()), k_count()); icount -= 3; }
template <int R> void sll_k() { sll(ureg<R>(rd()), k_count()); icount -= 1; }
template <int R> void sra_k() { sra(ureg<R>(rd()), k_negated()); icount -= 1; }
template <int R> void srl_k() { srl(ureg<R>(rd()), k_negated()); icount -= 1; }
template <int R> void rl_k() { rl(ureg<R>(rd()), k_count()); icount -= 1; }
template <int R> void sla_r() { sla(ureg<R>(rd()), ureg<R>(rs()) & 31); icount -= 3; }
template <int R> void sll_r() { sll(ureg<R>(rd()), ureg<R>(rs()) & 31); icount -= 1; }
// The register form follows the same convention: a register holding -3 shifts right by 3.
template <int R> void sra_r() { sra(ureg<R>(rd()), (0u - ureg<R>(rs())) & 31); icount -= 1; }
template <int R> void srl_r() { srl(ureg<R>(rd()), (0u - ureg<R>(rs())) & 31); icount -= 1; }
template <int R> void rl_r() { rl(ureg<R>(rd()), ureg<R>(rs()) & 31); icount -= 1; }

// ---------------------------------------------------------------------------
// Program control.

// Conditional jumps: short (low byte the word displacement), and the two
// forms whose low byte is 0x00 (JRcc long) or 0x80 (JAcc).
void jr_short() {
    if (condition(S.op >> 8)) {
        // Displacements count words from the program counter, which is already past the opcode. A
        // low byte of 0xFE is -2, or 32 bits back.
        S.pc += uint32_t(int32_t(int8_t(S.op & 0xFF))) * 16;
        icount -= 2;
    } else {
        icount -= 1;
    }
}
void jr_group_00() {
    // One table slot covers low bytes 0x00 to 0x0F, but only 0x00 is the long form; the others are
    // ordinary short jumps.
    if (S.op & 0xFF) {
        jr_short();
        return;
    }
    // Fetched before the condition is tested, so that a jump not taken skips the displacement
    // word.
    const int32_t d = disp_operand();
    if (condition(S.op >> 8)) {
        S.pc += uint32_t(d) * 16;
        icount -= 3;
    } else {
        icount -= 2;
    }
}
void jr_group_80() {
    // The slot spans 0x80 to 0x8F, and only 0x80 carries an absolute address.
    if ((S.op & 0xFF) != 0x80) {
        jr_short();
        return;
    }
    const uint32_t target = long_operand();
    if (condition(S.op >> 8)) {
        S.pc = target;
        icount -= 3;
    } else {
        icount -= 4;
    }
}

template <int R>
void dsj() {
    const int32_t d = disp_operand();
    // Decrements before testing, so a count of 1 falls through and a count of 0 wraps to
    // 0xFFFFFFFF and jumps. The flags stay as they were.
    if (--ureg<R>(rd()) != 0) {
        S.pc += uint32_t(d) * 16;
        icount -= 3;
    } else {
        icount -= 2;
    }
}
template <int R>
void dsjeq() {
    if (flag_z()) {
        dsj<R>();
        return;
    }
    // If the condition fails the register is not decremented, but the displacement word still has
    // to be stepped over.
    S.pc += 16;
    icount -= 2;
}
template <int R>
void dsjne() {
    if (!flag_z()) {
        dsj<R>();
        return;
    }
    S.pc += 16;
    icount -= 2;
}
template <int R>
void dsjs() {
    if (--ureg<R>(rd()) != 0) {
        // The short form has no operand word: five bits give the distance in words and opcode bit
        // 10 the direction. 0x3C40 jumps 2 words, 32 bits, back.
        const uint32_t offset = ((S.op >> 5) & 31) * 16;
        if (S.op & 0x0400) S.pc -= offset;
        else S.pc += offset;
        icount -= 2;
    } else {
        icount -= 3;
    }
}

template <int R>
void call_r() {
    tms34010_push(S.pc);
    S.pc = ureg<R>(rd());
    icount -= 3;
}
void callr() {
    // The operand is fetched before the push, so the return address lies behind it; CALLA keeps
    // the same order.
    const int32_t d = disp_operand();
    tms34010_push(S.pc);
    S.pc += uint32_t(d) * 16;
    icount -= 3;
}
void calla() {
    const uint32_t target = long_operand();
    tms34010_push(S.pc);
    S.pc = target;
    icount -= 4;
}
void rets() {
    S.pc = tms34010_pop();
    // After the return address, up to 31 words of arguments are dropped. The stack pointer counts
    // bits, hence the factor 16.
    S.regs[TMS34010_SP_INDEX] = int32_t(sp() + 16 * (S.op & 31));
    icount -= 7;
}
void reti() {
    // TRAP pushes the program counter and then the status, so the status comes off first.
    const uint32_t st = tms34010_pop();
    S.pc = tms34010_pop();
    icount -= 11;
    // Set last, when the program counter is already the returned one, so that whatever the new
    // status brings about starts from the right place.
    tms34010_set_st(st);
}
void trap() {
    const uint32_t n = S.op & 31;
    // Trap 0 acts as a reset and saves nothing; the others leave a frame that RETI can undo. The
    // status must be pushed before tms34010_status_reset changes it.
    if (n) {
        tms34010_push(S.pc);
        tms34010_push(tms34010_get_st());
    }
    tms34010_status_reset();
    // Vectors are 32 bits each and run downward from the reset vector, so trap 1 is read 32 bits
    // below it.
    S.pc = tms34010_read_long(TMS34010_VECTOR_RESET - 32 * n);
    icount -= 16;
}
template <int R>
void jump_r() {
    S.pc = ureg<R>(rd());
    icount -= 2;
}
template <int R>
void exgpc() {
    uint32_t& d = ureg<R>(rd());
    // The old register value is kept aside, since the register is overwritten before the jump is
    // made.
    const uint32_t t = d;
    d = S.pc;
    S.pc = t;
    icount -= 2;
}
template <int R>
void getpc() {
    // The address of the next instruction, as the program counter has already moved past this one.
    ureg<R>(rd()) = S.pc;
    icount -= 1;
}

// ---------------------------------------------------------------------------
// Status and the rest.

template <int R>
void getst() {
    ureg<R>(rd()) = tms34010_get_st();
    icount -= 1;
}
template <int R>
void putst() {
    icount -= 3;
    tms34010_set_st(ureg<R>(rd()));
}
void popst() {
    icount -= 8;
    tms34010_set_st(tms34010_pop());
}
void pushst() {
    tms34010_push(tms34010_get_st());
    icount -= 2;
}
void eint() {
    S.IE = 1;
    icount -= 3;
    // Comes after IE is set, so a request that was waiting is taken at once.
    tms34010_check_interrupt();
}
void dint() {
    S.IE = 0;
    icount -= 3;
}
void setc() {
    S.C = 1;
    icount -= 1;
}
void clrc() {
    S.C = 0;
    icount -= 1;
}
void nop() { icount -= 1; }
void emu() { icount -= 6; }
template <int R>
void rev() {
    // The chip revision number, a constant here.
    ureg<R>(rd()) = 8;
    icount -= 1;
}

// ---------------------------------------------------------------------------
// The dispatch table: rows of opcode ranges, the A-file handler for entries
// with opcode bit 4 clear and the B-file handler for those with it set.
// Everything else traps as unassigned.

struct Row {
    uint32_t first, last;
    Tms34010Handler a, b;
};

// FILES gives the A and B instances of one handler. BOTH repeats a single handler, for opcodes
// where bit 4 does not choose a file. FIELD also fixes the field number, which must agree with bit
// 9 of the row's opcodes.
#define FILES(name) &name<0>, &name<1>
#define BOTH(name) &name, &name
#define FIELD(name, f) &name<0, f>, &name<1, f>

// A row of one odd slot, such as 0x0D30 to 0x0D3F, uses its second handler only, so BOTH serves
// either kind. Should two rows overlap, the later one would win.
constexpr Row rows[] = {
    {0x0020, 0x003F, FILES(rev)},
    {0x0100, 0x010F, BOTH(emu)},
    {0x0120, 0x013F, FILES(exgpc)},
    {0x0140, 0x015F, FILES(getpc)},
    {0x0160, 0x017F, FILES(jump_r)},
    {0x0180, 0x019F, FILES(getst)},
    {0x01A0, 0x01BF, FILES(putst)},
    {0x01C0, 0x01CF, BOTH(popst)},
    {0x01E0, 0x01EF, BOTH(pushst)},
    {0x0300, 0x030F, BOTH(nop)},
    {0x0320, 0x032F, BOTH(clrc)},
    {0x0340, 0x034F, BOTH(movb_abs_abs)},
    {0x0360, 0x036F, BOTH(dint)},
    {0x0380, 0x039F, FILES(abs_r)},
    {0x03A0, 0x03BF, FILES(neg)},
    {0x03C0, 0x03DF, FILES(negb)},
    {0x03E0, 0x03FF, FILES(not_r)},
    {0x0500, 0x051F, FIELD(sext, 0)},
    {0x0520, 0x053F, FIELD(zext, 0)},
    {0x0540, 0x057F, &setf<0>, &setf<0>},
    {0x0580, 0x059F, FIELD(move_r_abs, 0)},
    {0x05A0, 0x05BF, FIELD(move_abs_r, 0)},
    {0x05C0, 0x05CF, &move_abs_abs<0>, &move_abs_abs<0>},
    {0x05E0, 0x05FF, FILES(movb_r_abs)},
    {0x0700, 0x071F, FIELD(sext, 1)},
    {0x0720, 0x073F, FIELD(zext, 1)},
    {0x0740, 0x077F, &setf<1>, &setf<1>},
    {0x0780, 0x079F, FIELD(move_r_abs, 1)},
    {0x07A0, 0x07BF, FIELD(move_abs_r, 1)},
    {0x07C0, 0x07CF, &move_abs_abs<1>, &move_abs_abs<1>},
    {0x07E0, 0x07FF, FILES(movb_abs_r)},
    {0x0900, 0x091F, BOTH(trap)},
    {0x0920, 0x093F, FILES(call_r)},
    {0x0940, 0x094F, BOTH(reti)},
    {0x0960, 0x097F, BOTH(rets)},
    {0x0980, 0x099F, FILES(mmtm)},
    {0x09A0, 0x09BF, FILES(mmfm)},
    {0x09C0, 0x09DF, FILES(movi_w)},
    {0x09E0, 0x09FF, FILES(movi_l)},
    {0x0B00, 0x0B1F, FILES(addi_w)},
    {0x0B20, 0x0B3F, FILES(addi_l)},
    {0x0B40, 0x0B5F, FILES(cmpi_w)},
    {0x0B60, 0x0B7F, FILES(cmpi_l)},
    {0x0B80, 0x0B9F, FILES(andi)},
    {0x0BA0, 0x0BBF, FILES(ori)},
    {0x0BC0, 0x0BDF, FILES(xori)},
    {0x0BE0, 0x0BFF, FILES(subi_w)},
    {0x0D00, 0x0D1F, FILES(subi_l)},
    {0x0D30, 0x0D3F, BOTH(callr)},
    {0x0D50, 0x0D5F, BOTH(calla)},
    {0x0D60, 0x0D6F, BOTH(eint)},
    {0x0D80, 0x0D9F, FILES(dsj)},
    {0x0DA0, 0x0DBF, FILES(dsjeq)},
    {0x0DC0, 0x0DDF, FILES(dsjne)},
    {0x0DE0, 0x0DEF, BOTH(setc)},
    {0x1000, 0x13FF, FILES(addk)},
    {0x1400, 0x17FF, FILES(subk)},
    {0x1800, 0x1BFF, FILES(movk)},
    {0x1C00, 0x1FFF, FILES(btst_k)},
    {0x2000, 0x23FF, FILES(sla_k)},
    {0x2400, 0x27FF, FILES(sll_k)},
    {0x2800, 0x2BFF, FILES(sra_k)},
    {0x2C00, 0x2FFF, FILES(srl_k)},
    {0x3000, 0x33FF, FILES(rl_k)},
    {0x3800, 0x3FFF, FILES(dsjs)},
    {0x4000, 0x41FF, FILES(add_rr)},
    {0x4200, 0x43FF, FILES(addc_rr)},
    {0x4400, 0x45FF, FILES(sub_rr)},
    {0x4600, 0x47FF, FILES(subb_rr)},
    {0x4800, 0x49FF, FILES(cmp_rr)},
    {0x4A00, 0x4BFF, FILES(btst_r)},
    {0x4C00, 0x4DFF, FILES(move_rr)},
    {0x4E00, 0x4FFF, FILES(move_rr_other)},
    {0x5000, 0x51FF, FILES(and_rr)},
    {0x5200, 0x53FF, FILES(andn_rr)},
    {0x5400, 0x55FF, FILES(or_rr)},
    {0x5600, 0x57FF, FILES(xor_rr)},
    {0x5800, 0x59FF, FILES(divs)},
    {0x5A00, 0x5BFF, FILES(divu)},
    {0x5C00, 0x5DFF, FILES(mpys)},
    {0x5E00, 0x5FFF, FILES(mpyu)},
    {0x6000, 0x61FF, FILES(sla_r)},
    {0x6200, 0x63FF, FILES(sll_r)},
    {0x6400, 0x65FF, FILES(sra_r)},
    {0x6600, 0x67FF, FILES(srl_r)},
    {0x6800, 0x69FF, FILES(rl_r)},
    {0x6A00, 0x6BFF, FILES(lmo)},
    {0x6C00, 0x6DFF, FILES(mods)},
    {0x6E00, 0x6FFF, FILES(modu)},
    {0x8000, 0x81FF, FIELD(move_r_ind, 0)},
    {0x8200, 0x83FF, FIELD(move_r_ind, 1)},
    {0x8400, 0x85FF, FIELD(move_ind_r, 0)},
    {0x8600, 0x87FF, FIELD(move_ind_r, 1)},
    {0x8800, 0x89FF, FIELD(move_ind_ind, 0)},
    {0x8A00, 0x8BFF, FIELD(move_ind_ind, 1)},
    {0x8C00, 0x8DFF, FILES(movb_r_ind)},
    {0x8E00, 0x8FFF, FILES(movb_ind_r)},
    {0x9000, 0x91FF, FIELD(move_r_postinc, 0)},
    {0x9200, 0x93FF, FIELD(move_r_postinc, 1)},
    {0x9400, 0x95FF, FIELD(move_postinc_r, 0)},
    {0x9600, 0x97FF, FIELD(move_postinc_r, 1)},
    {0x9800, 0x99FF, FIELD(move_postinc_postinc, 0)},
    {0x9A00, 0x9BFF, FIELD(move_postinc_postinc, 1)},
    {0x9C00, 0x9DFF, FILES(movb_ind_ind)},
    {0xA000, 0xA1FF, FIELD(move_r_predec, 0)},
    {0xA200, 0xA3FF, FIELD(move_r_predec, 1)},
    {0xA400, 0xA5FF, FIELD(move_predec_r, 0)},
    {0xA600, 0xA7FF, FIELD(move_predec_r, 1)},
    {0xA800, 0xA9FF, FIELD(move_predec_predec, 0)},
    {0xAA00, 0xABFF, FIELD(move_predec_predec, 1)},
    {0xAC00, 0xADFF, FILES(movb_r_disp)},
    {0xAE00, 0xAFFF, FILES(movb_disp_r)},
    {0xB000, 0xB1FF, FIELD(move_r_disp, 0)},
    {0xB200, 0xB3FF, FIELD(move_r_disp, 1)},
    {0xB400, 0xB5FF, FIELD(move_disp_r, 0)},
    {0xB600, 0xB7FF, FIELD(move_disp_r, 1)},
    {0xB800, 0xB9FF, FIELD(move_disp_disp, 0)},
    {0xBA00, 0xBBFF, FIELD(move_disp_disp, 1)},
    {0xBC00, 0xBDFF, FILES(movb_disp_disp)},
    {0xD000, 0xD1FF, FIELD(move_disp_postinc, 0)},
    {0xD200, 0xD3FF, FIELD(move_disp_postinc, 1)},
    {0xD400, 0xD41F, FIELD(move_abs_postinc, 0)},
    {0xD500, 0xD51F, FIELD(exgf, 0)},
    {0xD600, 0xD61F, FIELD(move_abs_postinc, 1)},
    {0xD700, 0xD71F, FIELD(exgf, 1)},
    // Graphics.
    {0x0F00, 0x0F0F, BOTH(tms34010_pixblt_l_l)},
    {0x0F20, 0x0F2F, BOTH(tms34010_pixblt_l_xy)},
    {0x0F40, 0x0F4F, BOTH(tms34010_pixblt_xy_l)},
    {0x0F60, 0x0F6F, BOTH(tms34010_pixblt_xy_xy)},
    {0x0F80, 0x0F8F, BOTH(tms34010_pixblt_b_l)},
    {0x0FA0, 0x0FAF, BOTH(tms34010_pixblt_b_xy)},
    {0x0FC0, 0x0FCF, BOTH(tms34010_fill_l)},
    {0x0FE0, 0x0FEF, BOTH(tms34010_fill_xy)},
    {0xDF10, 0xDF1F, BOTH(tms34010_op_line)},
    {0xDF90, 0xDF9F, BOTH(tms34010_op_line)},
    {0xE000, 0xE1FF, FILES(tms34010_op_addxy)},
    {0xE200, 0xE3FF, FILES(tms34010_op_subxy)},
    {0xE400, 0xE5FF, FILES(tms34010_op_cmpxy)},
    {0xE600, 0xE7FF, FILES(tms34010_op_cpw)},
    {0xE800, 0xE9FF, FILES(tms34010_op_cvxyl)},
    {0xEC00, 0xEDFF, FILES(tms34010_op_movx)},
    {0xEE00, 0xEFFF, FILES(tms34010_op_movy)},
    {0xF000, 0xF1FF, FILES(tms34010_op_pixt_r_ixy)},
    {0xF200, 0xF3FF, FILES(tms34010_op_pixt_ixy_r)},
    {0xF400, 0xF5FF, FILES(tms34010_op_pixt_ixy_ixy)},
    {0xF600, 0xF7FF, FILES(tms34010_op_drav)},
    {0xF800, 0xF9FF, FILES(tms34010_op_pixt_r_i)},
    {0xFA00, 0xFBFF, FILES(tms34010_op_pixt_i_r)},
    {0xFC00, 0xFDFF, FILES(tms34010_op_pixt_i_i)},
};

#undef FILES
#undef BOTH
#undef FIELD

constexpr std::array<Tms34010Handler, 4096> make_dispatch() {
    std::array<Tms34010Handler, 4096> t{};
    // Filling the table first means that a range no row covers traps, and no entry is left null.
    for (auto& e : t) e = tms34010_illegal_opcode;
    // Dropping the low four bits turns an opcode into its slot: 0x4000 to 0x41FF fills slots 0x400
    // to 0x41F, even ones with the A handler and odd ones with the B handler.
    for (const Row& r : rows)
        for (uint32_t i = r.first >> 4; i <= r.last >> 4; i++) t[i] = (i & 1) ? r.b : r.a;
    // The conditional jumps: for each condition, the group whose low byte
    // is 0x00-0x0F (JRcc long at 0x00), 0x80-0x8F (JAcc at 0x80), and the
    // short jumps.
    for (uint32_t i = 0xC00; i <= 0xCFF; i++) {
        // This nibble is opcode bits 4-7, the top half of the displacement byte. The condition in
        // bits 8-11 is not resolved here but read by the handler at run time.
        const uint32_t low = i & 15;
        t[i] = low == 0 ? jr_group_00 : low == 8 ? jr_group_80 : jr_short;
    }
    return t;
}

}  // namespace

// Indexed by the opcode shifted right by 4; the opcode itself must be in the context's op before
// the handler is called, since the handlers decode their fields from it.
const std::array<Tms34010Handler, 4096> tms34010_dispatch = make_dispatch();
