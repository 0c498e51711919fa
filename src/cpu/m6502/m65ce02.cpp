// The M65CE02 core: row 7 of the CPU-type table.
//
// The documented 6502 instructions run the shared handlers of m6502ops.h on
// this core's own context, with this chip's cycle counts (no page-crossing
// cycle anywhere, taken branches one more), its base page (the shared
// zero-page helpers keep the high byte of `zp`, which holds B) and its stack
// (a byte inside its page while E is set, the whole 16-bit pointer after
// CLE). The 65CE02's own instructions, and the documented slots whose
// behaviour the chip changes (BRK, PHP, PLP, RTI, CLI, JMP (abs), ADC and SBC
// in decimal mode), have handlers here.
//
// Interrupts: B reads as 1 (PHP and BRK push it set, IRQ and NMI clear); an
// IRQ is taken after an instruction of two cycles or more, so one-cycle
// instructions run in a row with nothing between them; CLI, PLP and RTI that
// leave I clear with the line asserted let it in right after themselves; an
// IRQ due when SEI comes is taken before it.
#include "cpu/m6502/m65ce02.h"

#include <array>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <utility>

#include "core/errorlog.h"
#include "core/memory.h"
#include "core/opbase_refresh.h"
#include "core/state.h"
#include "cpu/m6502/m6502tables.h"

#define ALWAYS_INLINE inline __attribute__((always_inline))

int32_t m65ce02_cycles_left = 0;

// The chip's cycle counts, charged on entry. Branches charge themselves (2,
// or 3 for the 16-bit forms, one more when taken); BBR and BBS add theirs to
// these 5.
namespace ce02tab {

inline constexpr std::array<uint8_t, 256> cycles = {
    //0 1  2  3  4  5  6  7  8  9  A  B  C  D  E  F
    7, 5, 2, 2, 4, 3, 4, 4, 3, 2, 1, 1, 5, 4, 5, 5,  // 0x00
    2, 5, 5, 3, 4, 3, 4, 4, 1, 4, 2, 2, 5, 4, 5, 5,  // 0x10
    5, 5, 7, 7, 3, 3, 4, 4, 3, 2, 1, 1, 4, 4, 5, 5,  // 0x20
    2, 5, 5, 3, 4, 3, 4, 4, 2, 4, 2, 2, 4, 4, 5, 5,  // 0x30
    5, 5, 2, 2, 4, 3, 5, 4, 3, 2, 2, 1, 3, 4, 6, 5,  // 0x40
    2, 5, 5, 3, 4, 3, 6, 4, 2, 4, 3, 1, 2, 4, 7, 5,  // 0x50
    4, 5, 7, 5, 3, 3, 4, 4, 3, 2, 1, 1, 5, 4, 5, 5,  // 0x60
    2, 5, 5, 3, 3, 3, 4, 4, 2, 4, 3, 1, 2, 4, 5, 5,  // 0x70
    2, 5, 6, 3, 3, 3, 3, 4, 2, 2, 1, 4, 4, 4, 4, 5,  // 0x80
    2, 5, 5, 3, 3, 3, 3, 4, 1, 4, 1, 4, 4, 4, 4, 5,  // 0x90
    2, 5, 2, 2, 3, 3, 3, 4, 1, 2, 1, 4, 4, 4, 4, 5,  // 0xA0
    2, 5, 5, 3, 3, 3, 3, 4, 1, 4, 1, 4, 4, 4, 4, 5,  // 0xB0
    2, 5, 2, 9, 3, 3, 5, 4, 2, 2, 2, 7, 4, 4, 6, 5,  // 0xC0
    2, 5, 5, 3, 3, 3, 6, 4, 1, 4, 3, 3, 4, 4, 7, 5,  // 0xD0
    2, 6, 6, 9, 3, 3, 5, 4, 2, 2, 1, 8, 4, 4, 6, 5,  // 0xE0
    2, 5, 5, 3, 5, 4, 6, 4, 2, 4, 3, 3, 7, 4, 7, 5,  // 0xF0
};
inline constexpr const std::array<uint8_t, 256>& nz = m6502tab::nz;
constexpr int32_t BRANCH_NOT_TAKEN = 2, BRANCH_TAKEN = 3, BRANCH_TAKEN_PAGE = 3;
constexpr int32_t LONG_BRANCH = 3;
constexpr int32_t INTERRUPT_CYCLES = 7;

}  // namespace ce02tab

namespace {

M65CE02Context M;

// The shared handlers name the 6502's counter and tables.
#define m6502_cycles_left m65ce02_cycles_left
#define m6502tab ce02tab
#define M6502_PAGE_CROSS_CYCLE 0
#define PCW M.pc.w.l

ALWAYS_INLINE uint32_t RM(uint32_t a) { return mem_read_byte_a16(a & 0xFFFF); }
ALWAYS_INLINE void WM(uint32_t a, uint8_t v) { mem_write_byte_a16(a & 0xFFFF, v); }
ALWAYS_INLINE uint8_t ARG() { return cpu_operand_base[PCW++]; }
ALWAYS_INLINE uint32_t ARG16() {
    uint32_t lo = cpu_operand_base[PCW++];
    uint32_t hi = cpu_operand_base[PCW++];
    return lo | (hi << 8);
}
ALWAYS_INLINE uint8_t opcode_byte_at(uint16_t a) { return cpu_opcode_base[a]; }

// E set: S moves inside its page; E clear: the whole pointer moves.
ALWAYS_INLINE void push(uint8_t v) {
    WM(M.sp.d, v);
    if (M.p & M65CE02_E) M.sp.b.l--;
    else M.sp.w.l--;
}
ALWAYS_INLINE uint8_t pull() {
    if (M.p & M65CE02_E) M.sp.b.l++;
    else M.sp.w.l++;
    return uint8_t(RM(M.sp.d));
}

ALWAYS_INLINE void change_pc() {
    if (active_read_table[PCW >> 4] != cached_opcode_element) opcode_base_update_a16(PCW);
}

constexpr bool is_cmos() { return true; }

#include "cpu/m6502/m6502ops.h"

// ---------------------------------------------------------------------------
// The chip's own handlers; a slot without one runs the shared handler.

template <int N>
ALWAYS_INLINE void ce() {
    op<N>();
}

#define CHARGE(n) (m65ce02_cycles_left -= ce02tab::cycles[n])
#define OP(n) template <> ALWAYS_INLINE void ce<n>()

// (zp),Z: as (zp),Y with Z.
ALWAYS_INLINE uint32_t ea_izz() {
    uint8_t at = ARG();
    uint32_t lo = RM(zp_with_low(at));
    uint32_t hi = RM(zp_with_low(uint8_t(at + 1)));
    M.ea.d = ((lo | (hi << 8)) + M.z) & 0xFFFF;
    return M.ea.d;
}
// (d,SP),Y: the pointer at SP + d, inside the stack page in byte mode.
ALWAYS_INLINE uint32_t ea_isy() {
    uint8_t d = ARG();
    uint32_t lo, hi;
    if (M.p & M65CE02_E) {
        uint32_t page = M.sp.d & 0xFF00;
        lo = RM(page | uint8_t(M.sp.b.l + d));
        hi = RM(page | uint8_t(M.sp.b.l + d + 1));
    } else {
        lo = RM(M.sp.w.l + d);
        hi = RM(M.sp.w.l + d + 1);
    }
    M.ea.d = ((lo | (hi << 8)) + M.y) & 0xFFFF;
    return M.ea.d;
}

// Decimal results set N and Z from A.
ALWAYS_INLINE void ce_adc(uint8_t v) {
    op_adc(v);
    if (M.p & M6502_D) set_nz(M.a);
}
ALWAYS_INLINE void ce_sbc(uint8_t v) {
    op_sbc(v);
    if (M.p & M6502_D) set_nz(M.a);
}
ALWAYS_INLINE void ce_cmp_a(uint8_t v) { op_cmp(M.a, v); }

#define CE_READ_OPS(name, imm, zp, zpx, abs, abx, aby, izx, izy, izz)       \
    OP(imm) { CHARGE(imm); name(ARG()); }                                   \
    OP(zp) { CHARGE(zp); name(uint8_t(RM(ea_zp()))); }                      \
    OP(zpx) { CHARGE(zpx); name(uint8_t(RM(ea_zpx()))); }                   \
    OP(abs) { CHARGE(abs); name(uint8_t(RM(ea_abs()))); }                   \
    OP(abx) { CHARGE(abx); name(uint8_t(RM(ea_abs_indexed<true>(M.x)))); } \
    OP(aby) { CHARGE(aby); name(uint8_t(RM(ea_abs_indexed<true>(M.y)))); } \
    OP(izx) { CHARGE(izx); name(uint8_t(RM(ea_izx()))); }                   \
    OP(izy) { CHARGE(izy); name(uint8_t(RM(ea_izy<true>()))); }             \
    OP(izz) { CHARGE(izz); name(uint8_t(RM(ea_izz()))); }

CE_READ_OPS(ce_adc, 0x69, 0x65, 0x75, 0x6D, 0x7D, 0x79, 0x61, 0x71, 0x72)
CE_READ_OPS(ce_sbc, 0xE9, 0xE5, 0xF5, 0xED, 0xFD, 0xF9, 0xE1, 0xF1, 0xF2)
#undef CE_READ_OPS

// (zp),Z for the rest.
OP(0x12) { CHARGE(0x12); op_ora(uint8_t(RM(ea_izz()))); }
OP(0x32) { CHARGE(0x32); op_and(uint8_t(RM(ea_izz()))); }
OP(0x52) { CHARGE(0x52); op_eor(uint8_t(RM(ea_izz()))); }
OP(0xB2) { CHARGE(0xB2); op_lda(uint8_t(RM(ea_izz()))); }
OP(0xD2) { CHARGE(0xD2); ce_cmp_a(uint8_t(RM(ea_izz()))); }
OP(0x92) { CHARGE(0x92); WM(ea_izz(), M.a); }
OP(0xE2) { CHARGE(0xE2); op_lda(uint8_t(RM(ea_isy()))); }
OP(0x82) { CHARGE(0x82); WM(ea_isy(), M.a); }

// Z: loads, compares, steps, transfers, stack.
ALWAYS_INLINE void op_ldz(uint8_t v) { set_nz(M.z = v); }
OP(0xA3) { CHARGE(0xA3); op_ldz(ARG()); }
OP(0xAB) { CHARGE(0xAB); op_ldz(uint8_t(RM(ea_abs()))); }
OP(0xBB) { CHARGE(0xBB); op_ldz(uint8_t(RM(ea_abs_indexed<true>(M.x)))); }
OP(0xC2) { CHARGE(0xC2); op_cmp(M.z, ARG()); }
OP(0xD4) { CHARGE(0xD4); op_cmp(M.z, uint8_t(RM(ea_zp()))); }
OP(0xDC) { CHARGE(0xDC); op_cmp(M.z, uint8_t(RM(ea_abs()))); }
OP(0x1B) { CHARGE(0x1B); set_nz(++M.z); }
OP(0x3B) { CHARGE(0x3B); set_nz(--M.z); }
OP(0x1A) { CHARGE(0x1A); set_nz(++M.a); }
OP(0x3A) { CHARGE(0x3A); set_nz(--M.a); }
OP(0x4B) { CHARGE(0x4B); set_nz(M.z = M.a); }
OP(0x6B) { CHARGE(0x6B); set_nz(M.a = M.z); }
OP(0x5B) { CHARGE(0x5B); M.zp.b.h = M.a; }  // TAB: no flags
OP(0x7B) { CHARGE(0x7B); set_nz(M.a = M.zp.b.h); }
OP(0x0B) { CHARGE(0x0B); set_nz(M.y = M.sp.b.h); }
OP(0x2B) { CHARGE(0x2B); M.sp.b.h = M.y; }

// Stores.
OP(0x64) { CHARGE(0x64); WM(ea_zp(), M.z); }
OP(0x74) { CHARGE(0x74); WM(ea_zpx(), M.z); }
OP(0x9C) { CHARGE(0x9C); WM(ea_abs(), M.z); }
OP(0x9E) { CHARGE(0x9E); WM(ea_abs_indexed<false>(M.x), M.z); }
OP(0x8B) { CHARGE(0x8B); WM(ea_abs_indexed<false>(M.x), M.y); }
OP(0x9B) { CHARGE(0x9B); WM(ea_abs_indexed<false>(M.y), M.x); }

// BIT's further forms; #imm sets N and V from the operand too.
OP(0x34) { CHARGE(0x34); op_bit(uint8_t(RM(ea_zpx()))); }
OP(0x3C) { CHARGE(0x3C); op_bit(uint8_t(RM(ea_abs_indexed<true>(M.x)))); }
OP(0x89) { CHARGE(0x89); op_bit(ARG()); }

// TSB, TRB.
ALWAYS_INLINE void op_tsb(uint32_t a) {
    uint8_t v = uint8_t(RM(a));
    M.p = uint8_t((M.p & ~M6502_Z) | ((v & M.a) ? 0 : M6502_Z));
    WM(a, v | M.a);
}
ALWAYS_INLINE void op_trb(uint32_t a) {
    uint8_t v = uint8_t(RM(a));
    M.p = uint8_t((M.p & ~M6502_Z) | ((v & M.a) ? 0 : M6502_Z));
    WM(a, v & ~M.a);
}
OP(0x04) { CHARGE(0x04); op_tsb(ea_zp()); }
OP(0x0C) { CHARGE(0x0C); op_tsb(ea_abs()); }
OP(0x14) { CHARGE(0x14); op_trb(ea_zp()); }
OP(0x1C) { CHARGE(0x1C); op_trb(ea_abs()); }

// RMB, SMB, BBR, BBS.
template <int N>
ALWAYS_INLINE void op_rmb_smb() {
    CHARGE(N);
    uint32_t a = ea_zp();
    uint8_t bit = uint8_t(1 << ((N >> 4) & 7));
    uint8_t v = uint8_t(RM(a));
    WM(a, (N & 0x80) ? uint8_t(v | bit) : uint8_t(v & ~bit));
}
template <int N>
ALWAYS_INLINE void op_bbr_bbs() {
    CHARGE(N);
    uint8_t v = uint8_t(RM(ea_zp()));
    bool set = v & (1 << ((N >> 4) & 7));
    bool taken = (N & 0x80) ? set : !set;
    if (!taken) {
        m65ce02_cycles_left -= 2;
        PCW++;
        return;
    }
    m65ce02_cycles_left -= 3;
    int8_t offset = int8_t(ARG());
    PCW = uint16_t(PCW + offset);
    change_pc();
}
#define BIT_OPS(n)                                           \
    OP(0x07 + 0x10 * n) { op_rmb_smb<0x07 + 0x10 * n>(); } \
    OP(0x87 + 0x10 * n) { op_rmb_smb<0x87 + 0x10 * n>(); } \
    OP(0x0F + 0x10 * n) { op_bbr_bbs<0x0F + 0x10 * n>(); } \
    OP(0x8F + 0x10 * n) { op_bbr_bbs<0x8F + 0x10 * n>(); }
BIT_OPS(0) BIT_OPS(1) BIT_OPS(2) BIT_OPS(3) BIT_OPS(4) BIT_OPS(5) BIT_OPS(6) BIT_OPS(7)
#undef BIT_OPS

// NEG, ASR.
__attribute__((noinline, cold)) void log_doubt(const char* what, uint16_t at, int byte) {
    if (byte < 0) logerror("m65ce02 at pc:%.4x not sure %s\n", unsigned(at), what);
    else logerror("m65ce02 at pc:%.4x not sure %s %.2x\n", unsigned(at), what, unsigned(byte));
}
ALWAYS_INLINE uint8_t op_asr(uint8_t v) {
    M.p = uint8_t((M.p & ~M6502_C) | (v & 1));
    uint8_t r = uint8_t((v >> 1) | (v & 0x80));
    set_nz(r);
    return r;
}
OP(0x42) {
    CHARGE(0x42);
    set_nz(M.a = uint8_t(0 - M.a));
    log_doubt("neg", M.prev_pc.w.l, -1);
}
OP(0x43) { CHARGE(0x43); M.a = op_asr(M.a); }
OP(0x44) { CHARGE(0x44); uint32_t a = ea_zp(); WM(a, op_asr(uint8_t(RM(a)))); }
OP(0x54) { CHARGE(0x54); uint32_t a = ea_zpx(); WM(a, op_asr(uint8_t(RM(a)))); }

// Word instructions.
ALWAYS_INLINE void set_nz16(uint16_t r) {
    M.p = uint8_t((M.p & ~(M6502_N | M6502_Z)) | (r == 0 ? M6502_Z : 0) | ((r >> 8) & M6502_N));
}
template <int STEP>
ALWAYS_INLINE void op_inw_dew() {
    uint32_t a = ea_zp();
    uint32_t b = (a + 1) & 0xFFFF;  // the high byte carries into the next page
    uint16_t w = uint16_t(RM(a) | (RM(b) << 8));
    w = uint16_t(w + STEP);
    set_nz16(w);
    WM(a, uint8_t(w));
    WM(b, uint8_t(w >> 8));
}
OP(0xE3) { CHARGE(0xE3); op_inw_dew<1>(); }
OP(0xC3) { CHARGE(0xC3); op_inw_dew<-1>(); }
template <bool ROTATE>
ALWAYS_INLINE void op_asw_row() {
    uint32_t a = ea_abs();
    uint32_t b = (a + 1) & 0xFFFF;
    uint32_t w = RM(a) | (RM(b) << 8);
    uint32_t r = ((w << 1) | (ROTATE ? (M.p & M6502_C) : 0)) & 0xFFFF;
    M.p = uint8_t((M.p & ~M6502_C) | (w >> 15));
    set_nz16(uint16_t(r));
    WM(a, uint8_t(r));
    WM(b, uint8_t(r >> 8));
}
OP(0xCB) {
    CHARGE(0xCB);
    op_asw_row<false>();
    log_doubt("asw", uint16_t(M.prev_pc.w.l + 1), M.zp.b.l);
}
OP(0xEB) {
    CHARGE(0xEB);
    op_asw_row<true>();
    log_doubt("row", uint16_t(M.prev_pc.w.l + 1), M.zp.b.l);
}
OP(0xF4) {
    CHARGE(0xF4);
    uint8_t lo = ARG(), hi = ARG();
    push(lo);
    push(hi);
}
OP(0xFC) {
    CHARGE(0xFC);
    uint32_t a = ea_abs();
    uint8_t lo = uint8_t(RM(a)), hi = uint8_t(RM(a + 1));
    push(lo);
    push(hi);
}

// Stack: B reads as 1, E stays as it is.
OP(0x5A) { CHARGE(0x5A); push(M.y); }
OP(0xDA) { CHARGE(0xDA); push(M.x); }
OP(0xDB) { CHARGE(0xDB); push(M.z); }
OP(0x7A) { CHARGE(0x7A); set_nz(M.y = pull()); }
OP(0xFA) { CHARGE(0xFA); set_nz(M.x = pull()); }
OP(0xFB) { CHARGE(0xFB); set_nz(M.z = pull()); }
OP(0x08) { CHARGE(0x08); push(M.p | M6502_B); }
// P from the stack but B and E; with I left clear and the line asserted the
// IRQ comes right after.
ALWAYS_INLINE void load_p(uint8_t v) {
    M.p = uint8_t((v & ~(M6502_B | M65CE02_E)) | (M.p & M65CE02_E) | M6502_B);
    if (M.irq_state && !(M.p & M6502_I)) M.pending_irq = 1;
}
OP(0x28) { CHARGE(0x28); load_p(pull()); }
OP(0x40) {
    CHARGE(0x40);
    uint8_t v = pull();
    M.pc.b.l = pull();
    M.pc.b.h = pull();
    load_p(v);
    change_pc();
}
OP(0x58) {
    CHARGE(0x58);
    M.p &= ~M6502_I;
    if (M.irq_state) M.pending_irq = 1;
}
OP(0x02) { CHARGE(0x02); M.p &= ~M65CE02_E; }
OP(0x03) { CHARGE(0x03); M.p |= M65CE02_E; }
OP(0x00) {
    CHARGE(0x00);
    PCW++;
    push(M.pc.b.h);
    push(M.pc.b.l);
    push(M.p | M6502_B);
    M.p = uint8_t((M.p | M6502_I) & ~M6502_D);
    M.pc.b.l = uint8_t(RM(0xFFFE));
    M.pc.b.h = uint8_t(RM(0xFFFF));
    change_pc();
}

// Jumps and calls through pointers: the pointer's second byte carries.
ALWAYS_INLINE uint32_t word_at(uint32_t a) { return RM(a) | (RM((a + 1) & 0xFFFF) << 8); }
OP(0x6C) {
    CHARGE(0x6C);
    M.ea.d = word_at(ARG16());
    jump_to_ea();
}
OP(0x7C) {
    CHARGE(0x7C);
    M.ea.d = word_at((ARG16() + M.x) & 0xFFFF);
    jump_to_ea();
}
// JSR (abs) and (abs,X) push the address of their last byte, as JSR does.
template <bool INDEXED>
ALWAYS_INLINE void jsr_indirect() {
    uint8_t lo = ARG();
    push(M.pc.b.h);
    push(M.pc.b.l);
    uint8_t hi = ARG();
    uint32_t pointer = uint32_t(lo | (hi << 8));
    if (INDEXED) pointer = (pointer + M.x) & 0xFFFF;
    M.ea.d = word_at(pointer);
    PCW = M.ea.w.l;
    change_pc();
}
OP(0x22) { CHARGE(0x22); jsr_indirect<false>(); }
OP(0x23) { CHARGE(0x23); jsr_indirect<true>(); }
// BSR: pushes as JSR; the displacement counts from the last byte.
OP(0x63) {
    CHARGE(0x63);
    uint8_t lo = ARG();
    push(M.pc.b.h);
    push(M.pc.b.l);
    uint16_t last = PCW;
    uint8_t hi = ARG();
    PCW = uint16_t(last + (lo | (hi << 8)));
    change_pc();
}
// RTN #n: RTS, then n more off the stack.
OP(0x62) {
    CHARGE(0x62);
    uint8_t n = ARG();
    M.pc.b.l = pull();
    M.pc.b.h = pull();
    PCW++;
    if (M.p & M65CE02_E) M.sp.b.l = uint8_t(M.sp.b.l + n);
    else M.sp.w.l = uint16_t(M.sp.w.l + n);
    change_pc();
}

// 16-bit branches: from the instruction's last byte.
ALWAYS_INLINE void long_branch(bool taken) {
    m65ce02_cycles_left -= ce02tab::LONG_BRANCH;
    if (!taken) {
        PCW = uint16_t(PCW + 2);
        return;
    }
    m65ce02_cycles_left -= 1;
    uint32_t d = ARG16();
    PCW = uint16_t(PCW - 1 + d);
    change_pc();
}
OP(0x13) { long_branch(!(M.p & M6502_N)); }
OP(0x33) { long_branch(M.p & M6502_N); }
OP(0x53) { long_branch(!(M.p & M6502_V)); }
OP(0x73) { long_branch(M.p & M6502_V); }
OP(0x93) { long_branch(!(M.p & M6502_C)); }
OP(0xB3) { long_branch(M.p & M6502_C); }
OP(0xD3) { long_branch(!(M.p & M6502_Z)); }
OP(0xF3) { long_branch(M.p & M6502_Z); }
OP(0x83) { long_branch(true); }
OP(0x80) { branch(true); }

// MAP: the board's function, given A, X, Y and Z.
__attribute__((noinline, cold)) void log_no_map() {
    logerror("m65ce02 at pc:%.4x MAP without a map function\n", unsigned(M.prev_pc.w.l));
}
OP(0x5C) {
    CHARGE(0x5C);
    if (M.map_config && M.map_config->map) M.map_config->map(M.a, M.x, M.y, M.z);
    else log_no_map();
}

#undef OP
#undef CHARGE

template <int N>
void handler_entry() {
    ce<N>();
}

template <size_t... I>
constexpr std::array<M6502Handler, 256> build_table(std::index_sequence<I...>) {
    return {&handler_entry<int(I)>...};
}

}  // namespace

const std::array<M6502Handler, 256> m65ce02_op_table = build_table(std::make_index_sequence<256>{});

namespace {

// ---------------------------------------------------------------------------
// Interrupts: B pushed clear; I set and D cleared.

void interrupt_entry(uint16_t vector, bool irq) {
    M.ea.d = vector;
    if (irq) m65ce02_cycles_left -= ce02tab::INTERRUPT_CYCLES;
    push(M.pc.b.h);
    push(M.pc.b.l);
    push(uint8_t(M.p & ~M6502_B));
    M.p = uint8_t((M.p | M6502_I) & ~M6502_D);
    M.pc.b.l = uint8_t(RM(vector));
    M.pc.b.h = uint8_t(RM(uint16_t(vector + 1)));
    if (irq && M.irq_callback) M.irq_callback(0);
    change_pc();
}

void irq_entry() {
    if (!(M.p & M6502_I)) interrupt_entry(0xFFFE, true);
    M.pending_irq = 0;
}

}  // namespace

// An NMI mostly comes between slices, when the counter holds no slice: its
// 7 cycles wait in `interrupt_cycles` for the next slice (or the end of the
// running one).
void m65ce02_cpu_set_nmi_line(int32_t state) {
    if (uint8_t(state) == M.nmi_state) return;
    M.nmi_state = uint8_t(state);
    if (!M.nmi_state || !active_read_table) return;
    M.interrupt_cycles += ce02tab::INTERRUPT_CYCLES;
    interrupt_entry(0xFFFA, false);
}

void m65ce02_cpu_set_irq_line(int32_t, int32_t state) {
    M.irq_state = uint8_t(state);
    if (M.irq_state) M.pending_irq = 1;
}

void m65ce02_cpu_set_irq_callback(IrqCallback callback) { M.irq_callback = callback; }

// ---------------------------------------------------------------------------
// Execute, reset, exit.

namespace {

#define CE02_CASE(n) \
    case (n): ce<(n)>(); break;
#define CE02_CASE4(n) CE02_CASE(n) CE02_CASE(n + 1) CE02_CASE(n + 2) CE02_CASE(n + 3)
#define CE02_CASE16(n) CE02_CASE4(n) CE02_CASE4(n + 4) CE02_CASE4(n + 8) CE02_CASE4(n + 12)
#define CE02_CASE64(n) CE02_CASE16(n) CE02_CASE16(n + 16) CE02_CASE16(n + 32) CE02_CASE16(n + 48)

// The loop of one slice. An optimised build runs the handlers from a switch,
// inlined; other builds call them through the table.
__attribute__((flatten)) void run_slice() {
    do {
        M.prev_pc.d = PCW;
        uint8_t opcode = cpu_opcode_base[PCW];
        PCW++;
        if (__builtin_expect(M.pending_irq, 0) && opcode == 0x78) irq_entry();
        const int32_t before = m65ce02_cycles_left;
#if defined(__OPTIMIZE__) && !defined(__SANITIZE_ADDRESS__) && !defined(VORN_SANITIZE)
        switch (opcode) { CE02_CASE64(0) CE02_CASE64(64) CE02_CASE64(128) CE02_CASE64(192) }
#else
        M.op_table[opcode]();
#endif
        // No IRQ after a one-cycle instruction.
        if (__builtin_expect(M.pending_irq, 0) && before - m65ce02_cycles_left > 1) irq_entry();
    } while (m65ce02_cycles_left > 0);
}

}  // namespace

int32_t m65ce02_cpu_execute(int32_t cycles) {
    m65ce02_cycles_left = cycles;
    if (!active_read_table || !cpu_opcode_base || !M.op_table) {
        m65ce02_cycles_left = 0;
        return cycles;
    }
    m65ce02_cycles_left -= M.interrupt_cycles;
    M.interrupt_cycles = 0;
    change_pc();
    run_slice();
    m65ce02_cycles_left -= M.interrupt_cycles;
    M.interrupt_cycles = 0;
    return cycles - m65ce02_cycles_left;
}

void m65ce02_cpu_reset(const void* param) {
    M.map_config = static_cast<const M65CE02Config*>(param);
    M.op_table = m65ce02_op_table.data();
    M.sp.d = 0x01FF;
    M.zp.d = 0;
    M.z = 0;
    M.p = M65CE02_E | M6502_B | M6502_I | M6502_Z;
    M.pending_irq = 0;
    M.after_cli = 0;
    M.irq_callback = nullptr;
    M.interrupt_cycles = 0;  // an NMI taken before the reset costs nothing after it
    M.pc.d = 0;
    if (active_read_table) {
        M.pc.b.l = uint8_t(RM(0xFFFC));
        M.pc.b.h = uint8_t(RM(0xFFFD));
        change_pc();
    }
}

void m65ce02_cpu_exit() {}

// ---------------------------------------------------------------------------
// Context and registers.

uint32_t m65ce02_cpu_get_context(void* buffer) {
    if (buffer) std::memcpy(buffer, &M, sizeof(M));
    return sizeof(M);
}

void m65ce02_cpu_set_context(const void* buffer) {
    if (!buffer) return;
    std::memcpy(&M, buffer, sizeof(M));
    // Outside data may name anything: the table is this core's, the words
    // 16 bits wide.
    M.op_table = m65ce02_op_table.data();
    M.pc.d &= 0xFFFF;
    M.sp.d &= 0xFFFF;
    M.zp.d &= 0xFFFF;
    M.after_cli = 0;
    M.p |= M6502_B;
    if (active_read_table) change_pc();
}

uint32_t m65ce02_cpu_get_pc() { return M.pc.d; }

void m65ce02_cpu_set_pc(uint32_t value) {
    PCW = uint16_t(value);
    if (active_read_table) change_pc();
}

uint32_t m65ce02_cpu_get_sp() { return M.sp.b.l; }
void m65ce02_cpu_set_sp(uint32_t value) { M.sp.b.l = uint8_t(value); }

namespace {

uint32_t reg_of(const M65CE02Context& c, int32_t regnum) {
    switch (regnum) {
        case REG_PREVIOUSPC: return c.prev_pc.w.l;
        case M65CE02_PC: return c.pc.w.l;
        case M65CE02_S: return c.sp.w.l;
        case M65CE02_P: return c.p;
        case M65CE02_A: return c.a;
        case M65CE02_X: return c.x;
        case M65CE02_Y: return c.y;
        case M65CE02_Z: return c.z;
        case M65CE02_B: return c.zp.b.h;
        case M65CE02_EA: return c.ea.w.l;
        case M65CE02_ZP: return c.zp.b.l;
        case M65CE02_NMI_STATE: return c.nmi_state;
        case M65CE02_IRQ_STATE: return c.irq_state;
        default: return 0;
    }
}

// Stack word k (register -2 - k): S + 2k, page 0; none at or above 0x1FF.
bool stack_word_address(int32_t regnum, uint32_t* address) {
    uint64_t a = uint64_t(M.sp.b.l) + 2 * (uint64_t(-(int64_t(regnum))) - 2);
    if (a >= 0x1FF) return false;
    *address = uint32_t(a);
    return true;
}

}  // namespace

uint32_t m65ce02_cpu_get_reg(int32_t regnum) {
    if (regnum < REG_PREVIOUSPC) {
        uint32_t a;
        if (!active_read_table || !stack_word_address(regnum, &a)) return 0;
        return RM(a) | (RM(a + 1) << 8);
    }
    return reg_of(M, regnum);
}

void m65ce02_cpu_set_reg(int32_t regnum, uint32_t value) {
    if (regnum < REG_PREVIOUSPC) {
        uint32_t a;
        if (!active_read_table || !stack_word_address(regnum, &a)) return;
        WM(a, uint8_t(value));
        WM(a + 1, uint8_t(value >> 8));
        return;
    }
    switch (regnum) {
        case M65CE02_PC: PCW = uint16_t(value); break;
        case M65CE02_S: M.sp.w.l = uint16_t(value); break;
        case M65CE02_P: M.p = uint8_t(value) | M6502_B; break;
        case M65CE02_A: M.a = uint8_t(value); break;
        case M65CE02_X: M.x = uint8_t(value); break;
        case M65CE02_Y: M.y = uint8_t(value); break;
        case M65CE02_Z: M.z = uint8_t(value); break;
        case M65CE02_B: M.zp.b.h = uint8_t(value); break;
        case M65CE02_EA: M.ea.d = value & 0xFFFF; break;
        case M65CE02_ZP: M.zp.b.l = uint8_t(value); break;
        case M65CE02_NMI_STATE: m65ce02_cpu_set_nmi_line(int32_t(value)); break;
        case M65CE02_IRQ_STATE: m65ce02_cpu_set_irq_line(0, int32_t(value)); break;
        default: break;
    }
}

// ---------------------------------------------------------------------------
// State files.

void m65ce02_cpu_state_save(StateFile* file) {
    int cpu = active_cpu_num();
    uint16_t pc[2] = {M.pc.w.l, M.pc.w.h};
    uint16_t sp[2] = {M.sp.w.l, M.sp.w.h};
    uint8_t b = M.zp.b.h;
    state_write_UINT16(file, "m65ce02", cpu, "PC", pc, 2);
    state_write_UINT16(file, "m65ce02", cpu, "SP", sp, 2);
    state_write_UINT8(file, "m65ce02", cpu, "P", &M.p, 1);
    state_write_UINT8(file, "m65ce02", cpu, "A", &M.a, 1);
    state_write_UINT8(file, "m65ce02", cpu, "X", &M.x, 1);
    state_write_UINT8(file, "m65ce02", cpu, "Y", &M.y, 1);
    state_write_UINT8(file, "m65ce02", cpu, "Z", &M.z, 1);
    state_write_UINT8(file, "m65ce02", cpu, "B", &b, 1);
    state_write_UINT8(file, "m65ce02", cpu, "PENDING", &M.pending_irq, 1);
    state_write_UINT8(file, "m65ce02", cpu, "NMI_STATE", &M.nmi_state, 1);
    state_write_UINT8(file, "m65ce02", cpu, "IRQ_STATE", &M.irq_state, 1);
}

void m65ce02_cpu_state_load(StateFile* file) {
    int cpu = active_cpu_num();
    M.op_table = m65ce02_op_table.data();
    uint16_t pc[2] = {M.pc.w.l, M.pc.w.h};
    uint16_t sp[2] = {M.sp.w.l, M.sp.w.h};
    uint8_t b = M.zp.b.h;
    state_load_UINT16(file, "m65ce02", cpu, "PC", pc, 2);
    state_load_UINT16(file, "m65ce02", cpu, "SP", sp, 2);
    state_load_UINT8(file, "m65ce02", cpu, "P", &M.p, 1);
    state_load_UINT8(file, "m65ce02", cpu, "A", &M.a, 1);
    state_load_UINT8(file, "m65ce02", cpu, "X", &M.x, 1);
    state_load_UINT8(file, "m65ce02", cpu, "Y", &M.y, 1);
    state_load_UINT8(file, "m65ce02", cpu, "Z", &M.z, 1);
    state_load_UINT8(file, "m65ce02", cpu, "B", &b, 1);
    state_load_UINT8(file, "m65ce02", cpu, "PENDING", &M.pending_irq, 1);
    state_load_UINT8(file, "m65ce02", cpu, "NMI_STATE", &M.nmi_state, 1);
    state_load_UINT8(file, "m65ce02", cpu, "IRQ_STATE", &M.irq_state, 1);
    // A state file is outside input: the words stay 16 bits wide.
    M.pc.d = pc[0];
    M.sp.d = sp[0];
    M.zp.b.h = b;
    M.p |= M6502_B;
}

// ---------------------------------------------------------------------------
// Info and disassembly.

const char* m65ce02_cpu_info(const void* context, int32_t query) {
    static char buffer[16][48];
    static int which = 0;
    which = (which + 1) % 16;
    char* out = buffer[which];
    out[0] = 0;
    const M65CE02Context& c = context ? *static_cast<const M65CE02Context*>(context) : M;
    static const char* const formats[] = {nullptr, "PC:%04X", "S:%04X",  "P:%02X",  "A:%02X", "X:%02X", "Y:%02X",
                                          "Z:%02X", "B:%02X", "EA:%04X", "ZP:%04X", "NMI:%X", "IRQ:%X"};
    if (query >= M65CE02_PC && query <= M65CE02_IRQ_STATE) {
        uint32_t v = reg_of(c, query);
        if (query == M65CE02_ZP) v = c.zp.w.l;
        std::snprintf(out, 48, formats[query], unsigned(v));
        return out;
    }
    switch (query) {
        case CORE_TEXT_FLAGS: {
            static const char letters[] = "NVEBDIZC";
            for (int bit = 7; bit >= 0; bit--) out[7 - bit] = (c.p >> bit) & 1 ? letters[7 - bit] : '.';
            out[8] = 0;
            return out;
        }
        case CORE_TEXT_NAME: return "M65ce02";
        case CORE_TEXT_FAMILY: return "CBM Semiconductor Group CSG 65ce02";
        case CORE_TEXT_VERSION: return "1.0beta";
        case CORE_TEXT_SOURCE: return "cpu/m6502/m65ce02";
        case CORE_TEXT_CREDITS: return "65ce02 core of the VornCE3 team";
        case CORE_TEXT_REG_LAYOUT: {
            static const char layout[] = {4, 5, 6, 7, 2, 1, char(0xFF), 9, 10, 11, 12, 8, 3, 0};
            return layout;
        }
        case CORE_TEXT_WIN_LAYOUT: {
            static const char layout[] = {25, 0, 55, 2, 0, 0, 24, 22, 25, 3, 55, 9, 25, 13, 55, 9, 0, 23, 80, 1};
            return layout;
        }
        default: return out;
    }
}

int32_t m65ce02_cpu_dasm(char* buffer, uint32_t pc) {
    unsigned op = cpu_opcode_base ? cpu_opcode_base[pc & 0xFFFF] : 0xFF;
    if (buffer) std::snprintf(buffer, 8, "$%02X", op);
    return 1;
}

const CpuCoreOps m65ce02_core_ops = {
    CPU_M65CE02, m65ce02_cpu_reset, m65ce02_cpu_exit, m65ce02_cpu_execute, nullptr, m65ce02_cpu_get_context,
    m65ce02_cpu_set_context, m65ce02_cpu_get_pc, m65ce02_cpu_set_pc, m65ce02_cpu_get_sp, m65ce02_cpu_set_sp,
    m65ce02_cpu_get_reg, m65ce02_cpu_set_reg, m65ce02_cpu_set_nmi_line, m65ce02_cpu_set_irq_line,
    m65ce02_cpu_set_irq_callback, nullptr, nullptr, nullptr, m65ce02_cpu_info, m65ce02_cpu_dasm,
    1, 0, &m65ce02_cycles_left, 1.0, 0, 1, 2,
    mem_read_byte_a16, mem_write_byte_a16, opcode_base_update_a16, 0, 16, 0, 1, 3, 12, 4, 0,
    run_slice_in_steps<m65ce02_cpu_set_context, m65ce02_cpu_get_pc, opcode_base_update_a16, m65ce02_cpu_execute,
                       m65ce02_cpu_get_context>};
