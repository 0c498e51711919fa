// The Z8002's instruction operations behind the decode rows. The execute
// loop has fetched the instruction's words into op[0..2], moved PC past them
// and charged the row's cycles; each operation decodes its fields from those
// words. Most operations are templates over the operand width and the
// addressing mode, instantiated once per row.
#pragma once
#include <cstdint>

#include "core/memory.h"
#include "cpu/z8000/z8000.h"
#include "cpu/z8000/z8000ops.h"

// Privileged and extended-instruction traps: entered at once (they are taken
// before the next instruction anyway), stacking the instruction's first word,
// through the program status entry at the given offset.
void z8000_instruction_trap(uint16_t offset);

namespace z8k {

// ---------------------------------------------------------------------------
// Fields, memory and flags.

inline int n1() { return (S.op[0] >> 8) & 15; }
inline int n2() { return (S.op[0] >> 4) & 15; }
inline int n3() { return S.op[0] & 15; }
inline int n5() { return (S.op[1] >> 8) & 15; }
inline int n6() { return (S.op[1] >> 4) & 15; }
inline int n7() { return S.op[1] & 15; }

inline uint8_t rd8(uint32_t a) { return uint8_t(mem_read_byte_a16be(a & 0xFFFF)); }
inline void wr8(uint32_t a, uint8_t v) { mem_write_byte_a16be(a & 0xFFFF, v); }
// Longs: high word at the address with bit 0 cleared, low word 2 above it.
inline uint32_t rd32(uint32_t a) {
    uint32_t hi = rd16(a);
    return hi << 16 | rd16((a & 0xFFFE) + 2);
}
inline void wr32(uint32_t a, uint32_t v) {
    wr16(a, uint16_t(v >> 16));
    wr16((a & 0xFFFE) + 2, uint16_t(v));
}

constexpr uint16_t FC = Z8000_F_C, FZ = Z8000_F_Z, FS = Z8000_F_S, FV = Z8000_F_V;

// Logical results: a byte sets Z, S and parity; a word or long Z and S.
inline void log_b(uint8_t r) { set_flags(ZSV, z8000_zsp_table[r]); }
inline void log_w(uint16_t r) { set_flags(FZ | FS, uint16_t((r == 0 ? FZ : 0) | (r & 0x8000 ? FS : 0))); }
inline void log_l(uint32_t r) { set_flags(FZ | FS, uint16_t((r == 0 ? FZ : 0) | (r & 0x80000000u ? FS : 0))); }

inline bool cond(int cc) {
    uint16_t f = S.fcw;
    bool c = f & FC, z = f & FZ, s = f & FS, v = f & FV;
    bool t;
    switch (cc & 7) {
        case 0: t = false; break;
        case 1: t = s != v; break;
        case 2: t = z || (s != v); break;
        case 3: t = z || c; break;
        case 4: t = v; break;
        case 5: t = s; break;
        case 6: t = z; break;
        default: t = c; break;
    }
    return (cc & 8) ? !t : t;
}

inline bool privileged_trap() {
    if (S.fcw & Z8000_F_SYSTEM) return false;
    z8000_instruction_trap(8);
    return true;
}
inline bool extended_trap() {
    if (S.fcw & Z8000_F_EPA) return false;
    z8000_instruction_trap(4);
    return true;
}

// ---------------------------------------------------------------------------
// Addressing modes: immediate, indirect register (Rs, s = nibble 2), direct
// (W2), indexed (W2 + Rs), register, based (Rs + W2), relative (PC + W2) and
// base-indexed (Rb + Ri, b = nibble 2, i = nibble 5).

enum Mode { IM, IR, DA, X, RG, BA, RA, BX };

template <Mode M>
inline uint16_t ea() {
    if constexpr (M == IR) return rw(n2());
    else if constexpr (M == DA) return S.op[1];
    else if constexpr (M == X || M == BA) return uint16_t(S.op[1] + rw(n2()));
    else if constexpr (M == RA) return uint16_t(S.pc + S.op[1]);
    else if constexpr (M == BX) return uint16_t(rw(n2()) + rw(n5()));
    else return 0;
}
template <Mode M>
inline uint8_t src_b() {
    if constexpr (M == IM) return uint8_t(S.op[1]);
    else if constexpr (M == RG) return rb(n2());
    else return rd8(ea<M>());
}
template <Mode M>
inline uint16_t src_w() {
    if constexpr (M == IM) return S.op[1];
    else if constexpr (M == RG) return rw(n2());
    else return rd16(ea<M>());
}
template <Mode M>
inline uint32_t src_l() {
    if constexpr (M == IM) return uint32_t(S.op[1]) << 16 | S.op[2];
    else if constexpr (M == RG) return rl(n2());
    else return rd32(ea<M>());
}

// ---------------------------------------------------------------------------
// Two-operand arithmetic and logic into register nibble 3: ADD, SUB, OR,
// AND, XOR, CP (Op 0-5), byte or word.

template <int Op, bool Word, Mode M>
void arith() {
    int d = n3();
    if constexpr (Word) {
        uint16_t s = src_w<M>(), a = rw(d);
        if constexpr (Op == 0) set_rw(d, addw(a, s));
        else if constexpr (Op == 1) set_rw(d, subw(a, s));
        else if constexpr (Op == 5) cpw(a, s);
        else {
            uint16_t r = Op == 2 ? a | s : Op == 3 ? a & s : a ^ s;
            log_w(r);
            set_rw(d, r);
        }
    } else {
        uint8_t s = src_b<M>(), a = rb(d);
        if constexpr (Op == 0) set_rb(d, addb(a, s));
        else if constexpr (Op == 1) set_rb(d, subb(a, s));
        else if constexpr (Op == 5) cpb(a, s);
        else {
            uint8_t r = uint8_t(Op == 2 ? a | s : Op == 3 ? a & s : a ^ s);
            log_b(r);
            set_rb(d, r);
        }
    }
}

// Long CP, SUB, LD, ADD (Op 0-3) into the pair of nibble 3.
template <int Op, Mode M>
void arith_l() {
    int d = n3();
    uint32_t s = src_l<M>();
    if constexpr (Op == 0) cpl(rl(d), s);
    else if constexpr (Op == 1) set_rl(d, subl(rl(d), s));
    else if constexpr (Op == 2) set_rl(d, s);
    else set_rl(d, addl(rl(d), s));
}

// ADC and SBC (register to register).
template <bool Word, bool Sub>
void adc_sbc() {
    int d = n3(), s = n2();
    uint32_t c = (S.fcw & FC) ? 1 : 0;
    if constexpr (Word) {
        uint32_t a = rw(d), b = rw(s);
        uint32_t r = (Sub ? a - b - c : a + b + c) & 0xFFFF;
        uint16_t f = 0;
        if (Sub ? a < b + c : a + b + c > 0xFFFF) f |= FC;
        if (r == 0) f |= FZ;
        if (r & 0x8000) f |= FS;
        uint32_t ov = Sub ? ((a ^ b) & (a ^ r)) : (~(a ^ b) & (a ^ r));
        if (ov & 0x8000) f |= FV;
        set_flags(CZSV, f);
        set_rw(d, uint16_t(r));
    } else {
        uint32_t a = rb(d), b = rb(s);
        uint32_t r = (Sub ? a - b - c : a + b + c) & 0xFF;
        uint16_t f = Sub ? Z8000_F_DA : 0;
        if (Sub ? a < b + c : a + b + c > 0xFF) f |= FC;
        if (Sub ? (a & 15) < (b & 15) + c : (a & 15) + (b & 15) + c > 15) f |= Z8000_F_H;
        if (r == 0) f |= FZ;
        if (r & 0x80) f |= FS;
        uint32_t ov = Sub ? ((a ^ b) & (a ^ r)) : (~(a ^ b) & (a ^ r));
        if (ov & 0x80) f |= FV;
        set_flags(CZSVDH, f);
        set_rb(d, uint8_t(r));
    }
}

// ---------------------------------------------------------------------------
// One-operand operations (groups 0C/0D, 4C/4D, 8C/8D): N = nibble 3.
// The immediate of CP and LD is W2 in the indirect form and W3 in the
// direct and indexed forms.

template <bool Word, Mode M, int N>
void unary() {
    [[maybe_unused]] uint16_t a = 0;
    [[maybe_unused]] int r = n2();
    if constexpr (M != RG) a = ea<M>();
    [[maybe_unused]] uint16_t imm = M == IR ? S.op[1] : S.op[2];
    if constexpr (N == 9) {  // PUSH @Rx, immediate
        pushw(n2(), S.op[1]);
    } else if constexpr (N == 8) {
        if constexpr (M == RG) Word ? set_rw(r, 0) : set_rb(r, 0);
        else Word ? wr16(a, 0) : wr8(a, 0);
    } else if constexpr (N == 5) {
        Word ? wr16(a, imm) : wr8(a, uint8_t(imm));
    } else if constexpr (Word) {
        uint16_t v = M == RG ? rw(r) : rd16(a), res;
        if constexpr (N == 1) return cpw(v, imm);
        else if constexpr (N == 4) return log_w(v);
        else if constexpr (N == 0) log_w(res = uint16_t(~v));
        else if constexpr (N == 2) res = negw(v);
        else {  // TSET
            set_flags(FS, v & 0x8000 ? FS : 0);
            res = 0xFFFF;
        }
        if constexpr (M == RG) set_rw(r, res);
        else wr16(a, res);
    } else {
        uint8_t v = M == RG ? rb(r) : rd8(a), res;
        if constexpr (N == 1) return cpb(v, uint8_t(imm));
        else if constexpr (N == 4) return log_b(v);
        else if constexpr (N == 0) log_b(res = uint8_t(~v));
        else if constexpr (N == 2) res = negb(v);
        else {
            set_flags(FS, v & 0x80 ? FS : 0);
            res = 0xFF;
        }
        if constexpr (M == RG) set_rb(r, res);
        else wr8(a, res);
    }
}

// TESTL of a long.
template <Mode M>
void testl() {
    log_l(M == RG ? rl(n2()) : rd32(ea<M>()));
}

// ---------------------------------------------------------------------------
// Loads, stores, exchanges and load address. W: 0 byte, 1 word, 2 long;
// the register is nibble 3.

template <int W, Mode M>
void load() {
    int d = n3();
    if constexpr (W == 0) set_rb(d, src_b<M>());
    else if constexpr (W == 1) set_rw(d, src_w<M>());
    else set_rl(d, src_l<M>());
}
template <int W, Mode M>
void store() {
    int d = n3();
    uint16_t a = ea<M>();
    if constexpr (W == 0) wr8(a, rb(d));
    else if constexpr (W == 1) wr16(a, rw(d));
    else wr32(a, rl(d));
}
// LDB address(Rx), RH1: an extended-instruction first word, so it traps
// unless the extension architecture is enabled.
inline void ldb_x_rh1() {
    if (extended_trap()) return;
    wr8(ea<X>(), rb(n3()));
}
template <Mode M>
void lda() {
    set_rw(n3(), ea<M>());
}
template <bool Word, Mode M>
void exchange() {
    int d = n3();
    if constexpr (M == RG) {
        int s = n2();
        if constexpr (Word) {
            uint16_t t = rw(s);
            set_rw(s, rw(d));
            set_rw(d, t);
        } else {
            uint8_t t = rb(s);
            set_rb(s, rb(d));
            set_rb(d, t);
        }
    } else {
        uint16_t a = ea<M>();
        if constexpr (Word) {
            uint16_t t = rd16(a);
            wr16(a, rw(d));
            set_rw(d, t);
        } else {
            uint8_t t = rd8(a);
            wr8(a, rb(d));
            set_rb(d, t);
        }
    }
}
// LDB RBr, immediate byte (Cxxx): r = nibble 1.
inline void ldb_short() { set_rb(n1(), uint8_t(S.op[0])); }
// LDK Rx, n.
inline void ldk() { set_rw(n2(), uint16_t(n3())); }

// Load multiple: Load true moves memory to registers. The indirect form
// takes its address from Rx; the direct and indexed forms from W3.
template <bool Load, Mode M>
void ldm() {
    uint16_t a;
    if constexpr (M == IR) a = rw(n2());
    else if constexpr (M == DA) a = S.op[2];
    else a = uint16_t(S.op[2] + rw(n2()));
    int f = n5(), count = (S.op[1] & 15) + 1;
    z8000_icount -= 3 * count;  // 3 cycles a register
    for (int j = 0; j < count; j++, a = uint16_t(a + 2)) {
        if constexpr (Load) set_rw((f + j) & 15, rd16(a));
        else wr16(a, rw((f + j) & 15));
    }
}

// ---------------------------------------------------------------------------
// Stacks. The stack register is nibble 2; Long selects the long forms.

// PUSH(L) @Rs, register nibble 3.
template <bool Long>
void push_reg() {
    if constexpr (Long) pushl(n2(), rl(n3()));
    else pushw(n2(), rw(n3()));
}
template <bool Long>
void pop_reg() {
    if constexpr (Long) set_rl(n3(), popl(n2()));
    else set_rw(n3(), popw(n2()));
}
// PUSH(L) @Rp, @Rq and POP(L) @Rq, @Rp (q = nibble 3).
template <bool Long>
void push_ir() {
    if constexpr (Long) pushl(n2(), rd32(rw(n3())));
    else pushw(n2(), rd16(rw(n3())));
}
template <bool Long>
void pop_ir() {
    uint16_t a = rw(n3());
    if constexpr (Long) wr32(a, popl(n2()));
    else wr16(a, popw(n2()));
}
// The direct and indexed stack rows keep the index in nibble 3.
inline uint16_t stack_ea() {
    int x = n3();
    return x ? uint16_t(S.op[1] + rw(x)) : S.op[1];
}
template <bool Long>
void push_mem() {
    uint16_t a = stack_ea();
    if constexpr (Long) pushl(n2(), rd32(a));
    else pushw(n2(), rd16(a));
}
template <bool Long>
void pop_mem() {
    uint16_t a = stack_ea();
    if constexpr (Long) wr32(a, popl(n2()));
    else wr16(a, popw(n2()));
}

// ---------------------------------------------------------------------------
// Multiply and divide into the pair or quadruple of nibble 3.

template <Mode M>
void op_mult() {
    int d = n3();
    set_rl(d, mult(rl(d), src_w<M>()));
}
template <Mode M>
void op_multl() {
    int d = n3();
    set_rq(d, multl(rl((d & 12) + 2), src_l<M>()));
}
template <Mode M>
void op_div() {
    int d = n3();
    set_rl(d, div(rl(d), src_w<M>()));
}
template <Mode M>
void op_divl() {
    int d = n3();
    set_rq(d, divl(rq(d), src_l<M>()));
}

// ---------------------------------------------------------------------------
// Bits: Op 0 RES, 1 SET, 2 BIT. The bit number is nibble 3, or (Dyn) the low
// bits of the register of nibble 3 with the operand register in nibble 5.
// A byte bit number of 8 to 15 names no bit.

template <int Op, bool Word, Mode M, bool Dyn = false>
void bit_op() {
    unsigned b = Dyn ? rw(n3()) & (Word ? 15 : 7) : unsigned(n3());
    uint16_t mask = uint16_t(1u << b);
    if constexpr (!Word) mask &= 0xFF;
    [[maybe_unused]] int r = Dyn ? n5() : n2();
    [[maybe_unused]] uint16_t a = 0;
    uint16_t v;
    if constexpr (M == RG) v = Word ? rw(r) : rb(r);
    else {
        a = ea<M>();
        v = Word ? rd16(a) : rd8(a);
    }
    if constexpr (Op == 2) {
        set_flags(FZ, (v & mask) ? 0 : FZ);
        return;
    } else {
        v = Op == 0 ? uint16_t(v & ~mask) : uint16_t(v | mask);
        if constexpr (M == RG) Word ? set_rw(r, v) : set_rb(r, uint8_t(v));
        else Word ? wr16(a, v) : wr8(a, uint8_t(v));
    }
}

// INC/DEC by nibble 3 + 1.
template <bool Dec, bool Word, Mode M>
void incdec() {
    int n = n3() + 1;
    if constexpr (M == RG) {
        int r = n2();
        if constexpr (Word) set_rw(r, Dec ? decw(rw(r), uint16_t(n)) : incw(rw(r), uint16_t(n)));
        else set_rb(r, Dec ? decb(rb(r), uint8_t(n)) : incb(rb(r), uint8_t(n)));
    } else {
        uint16_t a = ea<M>();
        if constexpr (Word) wr16(a, Dec ? decw(rd16(a), uint16_t(n)) : incw(rd16(a), uint16_t(n)));
        else wr8(a, Dec ? decb(rd8(a), uint8_t(n)) : incb(rd8(a), uint8_t(n)));
    }
}

// TCC(B) cc, Rd: d = nibble 2, cc = nibble 3.
template <bool Word>
void tcc() {
    int d = n2();
    bool t = cond(n3());
    if constexpr (Word) set_rw(d, uint16_t((rw(d) & ~1) | t));
    else set_rb(d, uint8_t((rb(d) & ~1) | t));
}

// ---------------------------------------------------------------------------
// Control transfer.

inline void jump_to(uint16_t pc) {
    S.pc = pc;
    z8000_change_pc();
}
template <Mode M>
void jp() {
    if (cond(n3())) S.pc = M == IR ? rw(n2()) : ea<M>();
    z8000_change_pc();
}
template <Mode M>
void call() {
    pushw(15, S.pc);
    jump_to(M == IR ? rw(n2()) : ea<M>());
}
inline void calr() {
    int d = int(S.op[0] & 0xFFF);
    if (d & 0x800) d -= 0x1000;
    pushw(15, S.pc);
    jump_to(uint16_t(S.pc - 2 * d));
}
inline void ret() {
    if (cond(n3())) S.pc = popw(15);
    z8000_change_pc();
}
inline void jr() {
    if (cond(n1())) S.pc = uint16_t(S.pc + 2 * int8_t(uint8_t(S.op[0])));
    z8000_change_pc();
}
template <bool Word>
void djnz() {
    int r = n1();
    bool go;
    if constexpr (Word) {
        set_rw(r, uint16_t(rw(r) - 1));
        go = rw(r) != 0;
    } else {
        set_rb(r, uint8_t(rb(r) - 1));
        go = rb(r) != 0;
    }
    if (go) jump_to(uint16_t(S.pc - 2 * (S.op[0] & 0x7F)));
}

// ---------------------------------------------------------------------------
// System control.

template <Mode M>
void ldps() {
    if (privileged_trap()) return;
    uint16_t a = M == IR ? rw(n2()) : ea<M>();
    uint16_t fcw = rd16(a);
    S.pc = rd16(uint16_t((a & 0xFFFE) + 2));
    z8000_set_fcw(fcw);
    z8000_change_pc();
}
inline void halt() {
    if (privileged_trap()) return;
    z8000_op_halt();
}
inline void iret() {
    if (privileged_trap()) return;
    z8000_op_iret();
}
// MSET, MRES, MBIT, MREQ: no multi-micro lines are fitted.
inline void multi_micro() { privileged_trap(); }
// DI/EI: bit 1 of the field names VI (FCW bit 12), bit 0 NVI (bit 11); a 0
// selects.
template <bool Enable>
void di_ei() {
    if (privileged_trap()) return;
    uint16_t m = uint16_t(((S.op[0] & 2) ? 0 : Z8000_F_VIE) | ((S.op[0] & 1) ? 0 : Z8000_F_NVIE));
    z8000_set_fcw(Enable ? uint16_t(S.fcw | m) : uint16_t(S.fcw & ~m));
}
inline void ldctl() {
    if (privileged_trap()) return;
    int x = n2(), code = S.op[0] & 7;
    if (S.op[0] & 8) {
        uint16_t v = rw(x);
        switch (code) {
            case 2: z8000_set_fcw(v); break;
            case 3: S.refresh = v; break;
            case 5: S.psap = v; break;
            case 7: S.nsp = v; break;
            default: break;
        }
    } else {
        switch (code) {
            case 2: set_rw(x, S.fcw); break;
            case 3: set_rw(x, S.refresh); break;
            case 5: set_rw(x, S.psap); break;
            case 7: set_rw(x, S.nsp); break;
            default: break;
        }
    }
}
// SC: a trap at once through PSAP + 12, stacking the instruction word
// (whose low byte is the call's code); pending requests stay pending.
inline void sc() { z8000_instruction_trap(12); }
inline void bpt() { S.irqr |= Z8000_REQ_TRAP8; }
// SETFLG, RESFLG, COMFLG (Op 0-2) on C, Z, S, V named by nibble 2.
template <int Op>
void flags() {
    uint16_t m = S.op[0] & 0xF0;
    S.fcw = uint16_t(Op == 0 ? S.fcw | m : Op == 1 ? S.fcw & ~m : S.fcw ^ m);
}
// LDCTLB RBx, FLAGS (To false) and LDCTLB FLAGS, RBx: the flag byte of FCW
// (C, Z, S, P/V, DA, H in bits 7-2), x = nibble 2. Not privileged.
template <bool To>
void ldctlb() {
    int x = n2();
    if constexpr (To) S.fcw = uint16_t((S.fcw & 0xFF03) | (rb(x) & 0xFC));
    else set_rb(x, uint8_t(S.fcw));
}
inline void nothing() {}
inline void extension() { extended_trap(); }

// A repeating block instruction runs again from its own first word. Its row
// charges the time of the one-element form (20, 21 or 25 cycles); every
// element but the last costs 11 less, so n elements take 11 + 9n, 11 + 10n
// or 11 + 14n cycles in all.
inline void block_repeat() {
    S.pc = uint16_t(S.pc - 4);
    z8000_icount += 11;
}

// ---------------------------------------------------------------------------
// I/O. Word ports are two byte ports, the low byte at p.

inline uint16_t in_w(uint16_t p) {
    return uint16_t((io_port_read(p) & 0xFF) | (io_port_read(uint16_t(p + 1)) & 0xFF) << 8);
}
inline void out_w(uint16_t p, uint16_t v) {
    io_port_write(p, v & 0xFF);
    io_port_write(uint16_t(p + 1), v >> 8);
}
// IN, INB, OUT, OUTB @Rs: the port number is Rs; d = nibble 3.
template <bool Word, bool Out>
void io_ir() {
    if (privileged_trap()) return;
    uint16_t p = rw(n2());
    int d = n3();
    if constexpr (Out) Word ? out_w(p, rw(d)) : io_port_write(p, rb(d));
    else Word ? set_rw(d, in_w(p)) : set_rb(d, uint8_t(io_port_read(p)));
}
// Single-port forms 3Ax4-3Bx7 (N 4 in, 5 special in, 6 out, 7 special out)
// and block forms 3Ax0-3BxB (N bits 1-0: in, special in, out, special out;
// bit 3 decrementing). A block step moves the memory pointer only.
template <bool Word, int N>
void io_port() {
    if (privileged_trap()) return;
    int s = n2();
    if constexpr (N >= 4 && N <= 7) {
        uint16_t p = S.op[1];
        if constexpr (N == 4) Word ? set_rw(s, in_w(p)) : set_rb(s, uint8_t(io_port_read(p)));
        else if constexpr (N == 5) Word ? set_rw(s, 0) : set_rb(s, 0);
        else if constexpr (N == 6) Word ? out_w(p, rw(s)) : io_port_write(p, rb(s));
        return;
    } else {
        constexpr int op = N & 3;
        constexpr int k = Word ? 2 : 1;
        constexpr int step = (N & 8) ? -k : k;
        int r = n6(), c = n5();
        if constexpr (op == 0 || op == 1) {
            uint16_t v = op == 1 ? 0 : Word ? in_w(rw(s)) : uint16_t(io_port_read(rw(s)) & 0xFF);
            Word ? wr16(rw(r), v) : wr8(rw(r), uint8_t(v));
            set_rw(r, uint16_t(rw(r) + step));
        } else {
            uint16_t v = Word ? rd16(rw(s)) : rd8(rw(s));
            if constexpr (op == 2) Word ? out_w(rw(r), v) : io_port_write(rw(r), v);
            set_rw(s, uint16_t(rw(s) + step));
        }
        set_rw(c, uint16_t(rw(c) - 1));
        set_flags(FV, rw(c) == 0 ? FV : 0);
        if (rw(c) != 0 && n7() == 0) block_repeat();
    }
}

// ---------------------------------------------------------------------------
// Shifts and rotates of the register of nibble 2; Bits 8, 16 or 32.

template <int Bits>
inline uint32_t reg_get(int r) {
    if constexpr (Bits == 8) return rb(r);
    else if constexpr (Bits == 16) return rw(r);
    else return rl(r);
}
template <int Bits>
inline void reg_set(int r, uint32_t v) {
    if constexpr (Bits == 8) set_rb(r, uint8_t(v));
    else if constexpr (Bits == 16) set_rw(r, uint16_t(v));
    else set_rl(r, v);
}
template <int Bits>
inline void shift_flags(uint32_t, uint32_t r, bool c, bool set_v, bool v) {
    constexpr uint32_t top = 1u << (Bits - 1);
    uint16_t f = 0;
    if (c) f |= FC;
    if (r == 0) f |= FZ;
    if (r & top) f |= FS;
    if (set_v) {
        if (v) f |= FV;
        set_flags(CZSV, f);
    } else {
        set_flags(FC | FZ | FS, f);
    }
}

// Rotates: Kind 0 RL, 1 RR, 2 RLC, 3 RRC; bit 1 of the first word rotates
// by two.
template <int Bits, int Kind>
void rotate() {
    constexpr uint32_t mask = Bits == 8 ? 0xFFu : 0xFFFFu, top = 1u << (Bits - 1);
    int r = n2();
    uint32_t v = reg_get<Bits>(r), x = v;
    bool c = S.fcw & FC;
    int steps = (S.op[0] & 2) ? 2 : 1;
    z8000_icount -= steps - 1;  // a rotate by two takes one cycle more
    for (int i = 0; i < steps; i++) {
        if constexpr (Kind == 0) {
            x = ((x << 1) | (x >> (Bits - 1))) & mask;
            c = x & 1;
        } else if constexpr (Kind == 1) {
            x = (x >> 1) | ((x & 1) << (Bits - 1));
            c = x & top;
        } else if constexpr (Kind == 2) {
            bool out = x & top;
            x = ((x << 1) | (c ? 1u : 0u)) & mask;
            c = out;
        } else {
            bool out = x & 1;
            x = (x >> 1) | (c ? top : 0u);
            c = out;
        }
    }
    shift_flags<Bits>(v, x, c, true, ((v ^ x) & top) != 0);
    reg_set<Bits>(r, x);
}

// Static shifts: the count word, signed; left when 0 or positive. Arith
// selects SLA/SRA over SLL/SRL.
template <int Bits, bool Arith>
void shift_static() {
    constexpr uint32_t mask = Bits == 32 ? 0xFFFFFFFFu : (1u << Bits) - 1, top = 1u << (Bits - 1);
    int r = n2();
    uint32_t v = reg_get<Bits>(r);
    int32_t cnt = int16_t(S.op[1]);
    bool left = cnt >= 0;
    unsigned n = unsigned(left ? cnt : -cnt) & 0xFF;
    uint32_t w = v;
    if (Arith && !left && (v & top)) w |= ~mask;  // sign-extended to 32 bits
    auto sh = [&](unsigned k) -> uint32_t {
        // A long may move all 32 places: nothing of it is left but the sign
        // fill of an arithmetic right shift.
        if (Bits == 32 && k == 32) return Arith && !left ? uint32_t(int32_t(w) >> 31) : 0u;
        k &= 31;
        if (left) return w << k;
        return Arith ? uint32_t(int32_t(w) >> k) : w >> k;
    };
    uint32_t res = sh(n) & mask;
    bool c = false;
    if (n) {
        uint32_t t = sh(n - 1);
        c = left ? (t & top) : (t & 1);
    }
    z8000_icount -= int32_t(3 * n);  // 3 cycles a bit place
    // SLA overflows when the sign changes at any step: the top n + 1 bits
    // are not all equal. Past the operand's width (beyond the counts the
    // chip defines) the sign of the result against the operand's decides.
    bool ov;
    if (n < unsigned(Bits)) {
        uint32_t t = v >> (Bits - 1 - n);
        uint32_t ones = n == 31 ? 0xFFFFFFFFu : (1u << (n + 1)) - 1;
        t &= ones;
        ov = t != 0 && t != ones;
    } else if (n == unsigned(Bits)) {
        ov = v != 0;  // every bit passes the sign, then a zero
    } else {
        ov = (v ^ res) & top;
    }
    shift_flags<Bits>(v, res, c, Arith, Arith && left && ov);
    reg_set<Bits>(r, res);
}

// Dynamic shifts: the count is the low byte of the register of nibble 5,
// signed; one bit per step.
template <int Bits, bool Arith>
void shift_dynamic() {
    constexpr uint32_t mask = Bits == 32 ? 0xFFFFFFFFu : (1u << Bits) - 1, top = 1u << (Bits - 1);
    int r = n2();
    uint32_t v = reg_get<Bits>(r), x = v;
    int k = int8_t(uint8_t(rw(n5())));
    z8000_icount -= 3 * (k < 0 ? -k : k);  // 3 cycles a bit place
    bool c = false, ov = false;
    for (; k > 0; k--) {  // the sign may change at any step
        c = x & top;
        x = (x << 1) & mask;
        ov |= bool(x & top) != c;
    }
    for (; k < 0; k++) {
        c = x & 1;
        x = (x >> 1) | (Arith ? (x & top) : 0u);
        ov = (v ^ x) & top;
    }
    shift_flags<Bits>(v, x, c, true, ov);
    reg_set<Bits>(r, x);
}

// ---------------------------------------------------------------------------
// Decimal adjust, sign extension, digit rotates.

// The adjustment of a byte with its C, H and DA: the manual's defined
// combinations, else the general rule (add 0x66 after an addition with a
// carry; subtract by H and C after a subtraction).
constexpr uint16_t dab_entry(int v, int c, int h, int da) {
    int hi = v >> 4, lo = v & 15, add = -1, cout = 0;
    if (!da) {
        if (!c && !h) {
            if (hi <= 9 && lo <= 9) add = 0x00, cout = 0;
            else if (hi <= 8 && lo >= 10) add = 0x06, cout = 0;
            else if (hi >= 10 && lo <= 9) add = 0x60, cout = 1;
            else add = 0x66, cout = 1;
        } else if (!c && h) {
            if (hi <= 9 && lo <= 3) add = 0x06, cout = 0;
            else if (hi >= 10 && lo <= 3) add = 0x66, cout = 1;
        } else if (c && !h) {
            if (hi <= 2 && lo <= 9) add = 0x60, cout = 1;
            else if (hi <= 2 && lo >= 10) add = 0x66, cout = 1;
        } else if (hi <= 3 && lo <= 3) {
            add = 0x66, cout = 1;
        }
        if (add < 0) add = 0x66, cout = 1;
    } else {
        if (!c && !h && hi <= 9 && lo <= 9) add = 0x00, cout = 0;
        else if (!c && h && hi <= 8 && lo >= 6) add = 0xFA, cout = 0;
        else if (c && !h && hi >= 7 && lo <= 9) add = 0xA0, cout = 1;
        else if (c && h && hi >= 6 && lo >= 6) add = 0x9A, cout = 1;
        else if (!c && !h) add = 0, cout = 0;
        else add = h && c ? 0x9A : h ? 0xFA : 0xA0, cout = 1;
    }
    return uint16_t(((v + add) & 0xFF) | cout << 8);
}
struct DabTable {
    uint16_t e[2048];
    constexpr DabTable() : e() {
        for (int i = 0; i < 2048; i++) e[i] = dab_entry(i & 0xFF, (i >> 8) & 1, (i >> 9) & 1, (i >> 10) & 1);
    }
};
inline constexpr DabTable dab_table{};

inline void dab() {
    int r = n2();
    unsigned i = rb(r) | ((S.fcw & FC) ? 0x100u : 0u) | ((S.fcw & Z8000_F_H) ? 0x200u : 0u) |
                 ((S.fcw & Z8000_F_DA) ? 0x400u : 0u);
    uint16_t e = dab_table.e[i];
    uint8_t v = uint8_t(e);
    set_flags(FC | FZ | FS, uint16_t((e & 0x100 ? FC : 0) | (v == 0 ? FZ : 0) | (v & 0x80 ? FS : 0)));
    set_rb(r, v);
}
// EXTSB (Kind 0), EXTS (1), EXTSL (2).
template <int Kind>
void exts() {
    int r = n2();
    if constexpr (Kind == 0) set_rw(r, uint16_t(int16_t(int8_t(uint8_t(rw(r))))));
    else if constexpr (Kind == 1) set_rl(r, uint32_t(int32_t(int16_t(rw((r & 14) + 1)))));
    else set_rq(r, uint64_t(int64_t(int32_t(rl((r & 12) + 2)))));
}
// RLDB (Left) and RRDB RBl, RBs: l = nibble 3, s = nibble 2.
template <bool Left>
void rotate_digits() {
    int l = n3(), s = n2();
    uint8_t lv = rb(l), sv = rb(s);
    uint8_t ns = Left ? uint8_t((sv << 4) | (lv & 0x0F)) : uint8_t((lv << 4) | (sv >> 4));
    set_rb(s, ns);
    lv = rb(l);
    uint8_t nl = uint8_t((lv & 0xF0) | (Left ? sv >> 4 : sv & 0x0F));
    set_rb(l, nl);
    set_flags(FZ, nl == 0 ? FZ : 0);
}

// ---------------------------------------------------------------------------
// Block instructions: one element per execution; the repeating forms move
// PC back to themselves until they finish.

inline bool block_count() {
    int c = n5();
    set_rw(c, uint16_t(rw(c) - 1));
    bool more = rw(c) != 0;
    set_flags(FV, more ? 0 : FV);
    return more;
}
// Translate: N = nibble 3 (bit 1 test, bit 2 repeat, bit 3 decrement). The
// test forms leave the translation in RH1 and, repeating, stop at the first
// non-zero one.
template <int N>
void translate() {
    int p = n2();
    uint8_t y = rd8(uint16_t(rw(n6()) + rd8(rw(p))));
    if constexpr (N & 2) {
        set_rb(1, y);
        set_flags(FZ, y == 0 ? FZ : 0);
    } else {
        wr8(rw(p), y);
    }
    set_rw(p, uint16_t(rw(p) + ((N & 8) ? -1 : 1)));
    bool more = block_count();
    if constexpr (N & 4) {
        if (more && (!(N & 2) || y == 0)) block_repeat();
    }
}
// Compare and load, N = nibble 3: 0 CPI, 1 LDI(R), 2 CPSI, 4 CPIR, 6 CPSIR,
// and the same plus 8 decrementing.
template <bool Word, int N>
void block() {
    constexpr int k = Word ? 2 : 1;
    constexpr int step = (N & 8) ? -k : k;
    int s = n2(), d = n6();
    if constexpr ((N & 7) == 1) {
        if constexpr (Word) wr16(rw(d), rd16(rw(s)));
        else wr8(rw(d), rd8(rw(s)));
        set_rw(d, uint16_t(rw(d) + step));
        set_rw(s, uint16_t(rw(s) + step));
        if (block_count() && n7() == 0) block_repeat();
    } else {
        if constexpr (N & 2) {  // string compare: destination element minus source element
            if constexpr (Word) cpw(rd16(rw(d)), rd16(rw(s)));
            else cpb(rd8(rw(d)), rd8(rw(s)));
            set_rw(d, uint16_t(rw(d) + step));
        } else {
            if constexpr (Word) cpw(rw(d), rd16(rw(s)));
            else cpb(rb(d), rd8(rw(s)));
        }
        bool hit = cond(n7());
        set_flags(FZ, hit ? FZ : 0);
        set_rw(s, uint16_t(rw(s) + step));
        bool more = block_count();
        if constexpr (N & 4) {
            if (more && !hit) block_repeat();
        }
    }
}

}  // namespace z8k
