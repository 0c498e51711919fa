// The 68000 instruction handlers and the table builder, included once by
// m68000.cpp after the frame's memory, fetch and exception helpers.
//
// Handlers are templates over the operand size (1, 2 or 4 bytes) and the
// addressing mode of each effective-address field, so that a handler knows
// its addressing and its cost at compile time; register numbers come from
// the opcode word when it runs. The decoder is written by hand: the builder
// walks all 65,536 words once, at the first reset, matches each against the
// documented encodings (instruction line, size and opmode fields, and the
// addressing modes each instruction accepts) and picks the handler
// instantiation; a word that matches nothing keeps the illegal-instruction
// handler (line A and line F words their own).
//
// Cycle counts follow the manual's timing tables: effective-address
// calculation, MOVE, the standard, immediate and single-operand
// instructions, the conditional, JMP/JSR/LEA/PEA, multi-precision and
// miscellaneous tables. Flags live in the state as "zero or non-zero" words:
// N, V, C and X keep the sign bit of the result's size, Z is kept inverted
// as the result itself.
#pragma once

#include <type_traits>
#include <utility>

namespace m68kops {

using namespace m68ktab;

// ---------------------------------------------------------------------------
// Sizes, operands and effective addresses.

template <int SZ>
constexpr uint32_t mask_of = SZ == 1 ? 0xFFu : SZ == 2 ? 0xFFFFu : 0xFFFFFFFFu;
template <int SZ>
constexpr uint32_t msb_of = SZ == 1 ? 0x80u : SZ == 2 ? 0x8000u : 0x80000000u;

template <int SZ>
ALWAYS_INLINE uint32_t read_mem(uint32_t a) {
    if constexpr (SZ == 1) return read_8(a);
    else if constexpr (SZ == 2) return read_16(a);
    else return read_32(a);
}
template <int SZ>
ALWAYS_INLINE void write_mem(uint32_t a, uint32_t v) {
    if constexpr (SZ == 1) write_8(a, v);
    else if constexpr (SZ == 2) write_16(a, v);
    else write_32(a, v);
}

// Writes the low SZ bytes of a data register.
template <int SZ>
ALWAYS_INLINE void write_dn(uint32_t reg, uint32_t v) {
    if constexpr (SZ == 4) REG_D[reg] = v;
    else REG_D[reg] = (REG_D[reg] & ~mask_of<SZ>) | (v & mask_of<SZ>);
}

// d8(base, Xn): the brief extension word.
ALWAYS_INLINE uint32_t index_ea(uint32_t base) {
    uint32_t ext = fetch_16();
    uint32_t xn = S.dar[(ext >> 12) & 15];
    if (!(ext & 0x800)) xn = uint32_t(int32_t(int16_t(xn)));
    return base + xn + uint32_t(int32_t(int8_t(ext)));
}

// The address of a memory operand. (An)+ and -(An) move An by the size;
// a byte through A7 moves it by 2, keeping the stack even.
template <int SZ, int M>
ALWAYS_INLINE uint32_t ea_address(uint32_t reg) {
    if constexpr (M == AI) {
        return REG_A[reg];
    } else if constexpr (M == PI) {
        uint32_t a = REG_A[reg];
        REG_A[reg] = a + SZ + (SZ == 1 && reg == 7);
        return a;
    } else if constexpr (M == PD) {
        REG_A[reg] -= SZ + (SZ == 1 && reg == 7);
        return REG_A[reg];
    } else if constexpr (M == DI) {
        return REG_A[reg] + uint32_t(int32_t(int16_t(fetch_16())));
    } else if constexpr (M == IX) {
        return index_ea(REG_A[reg]);
    } else if constexpr (M == AW) {
        return uint32_t(int32_t(int16_t(fetch_16())));
    } else if constexpr (M == AL) {
        return fetch_32();
    } else if constexpr (M == PCDI) {
        uint32_t base = S.pc;
        return base + uint32_t(int32_t(int16_t(fetch_16())));
    } else if constexpr (M == PCIX) {
        return index_ea(S.pc);
    } else {
        static_assert(M == PCIX, "not a memory mode");
        return 0;
    }
}

// Reads an operand of any mode (the register modes give the low SZ bytes).
template <int SZ, int M>
ALWAYS_INLINE uint32_t read_ea(uint32_t reg) {
    if constexpr (M == DN) return REG_D[reg] & mask_of<SZ>;
    else if constexpr (M == AN) return REG_A[reg] & mask_of<SZ>;
    else if constexpr (M == IMM) {
        if constexpr (SZ == 4) return fetch_32();
        else return fetch_16() & mask_of<SZ>;
    } else return read_mem<SZ>(ea_address<SZ, M>(reg));
}

template <int SZ>
ALWAYS_INLINE uint32_t fetch_imm() {
    if constexpr (SZ == 4) return fetch_32();
    else return fetch_16() & mask_of<SZ>;
}

template <typename T>
constexpr uint32_t sext(uint32_t v) {
    return uint32_t(int32_t(T(v)));
}

ALWAYS_INLINE uint32_t op_reg() { return S.opcode & 7; }
ALWAYS_INLINE uint32_t op_reg_hi() { return (S.opcode >> 9) & 7; }

// ---------------------------------------------------------------------------
// Flags.

template <int SZ>
ALWAYS_INLINE void set_nz(uint32_t res) {
    S.flag_n = res & msb_of<SZ>;
    S.flag_nz = res & mask_of<SZ>;
}
template <int SZ>
ALWAYS_INLINE void set_logic(uint32_t res) {
    set_nz<SZ>(res);
    S.flag_v = S.flag_c = 0;
}
template <int SZ>
ALWAYS_INLINE uint32_t do_add(uint32_t src, uint32_t dst) {
    uint32_t res = (src + dst) & mask_of<SZ>;
    set_nz<SZ>(res);
    S.flag_v = (src ^ res) & (dst ^ res) & msb_of<SZ>;
    S.flag_c = S.flag_x = ((src & dst) | (~res & (src | dst))) & msb_of<SZ>;
    return res;
}
template <int SZ>
ALWAYS_INLINE uint32_t do_sub(uint32_t src, uint32_t dst) {
    uint32_t res = (dst - src) & mask_of<SZ>;
    set_nz<SZ>(res);
    S.flag_v = (src ^ dst) & (res ^ dst) & msb_of<SZ>;
    S.flag_c = S.flag_x = ((src & ~dst) | (res & ~dst) | (src & res)) & msb_of<SZ>;
    return res;
}
template <int SZ>
ALWAYS_INLINE void do_cmp(uint32_t src, uint32_t dst) {
    uint32_t res = (dst - src) & mask_of<SZ>;
    set_nz<SZ>(res);
    S.flag_v = (src ^ dst) & (res ^ dst) & msb_of<SZ>;
    S.flag_c = ((src & ~dst) | (res & ~dst) | (src & res)) & msb_of<SZ>;
}
// ADDX and SUBX: X in, and Z only ever cleared.
template <int SZ>
ALWAYS_INLINE uint32_t do_addx(uint32_t src, uint32_t dst) {
    uint32_t res = (src + dst + (S.flag_x ? 1 : 0)) & mask_of<SZ>;
    S.flag_n = res & msb_of<SZ>;
    S.flag_nz |= res;
    S.flag_v = (src ^ res) & (dst ^ res) & msb_of<SZ>;
    S.flag_c = S.flag_x = ((src & dst) | (~res & (src | dst))) & msb_of<SZ>;
    return res;
}
template <int SZ>
ALWAYS_INLINE uint32_t do_subx(uint32_t src, uint32_t dst) {
    uint32_t res = (dst - src - (S.flag_x ? 1 : 0)) & mask_of<SZ>;
    S.flag_n = res & msb_of<SZ>;
    S.flag_nz |= res;
    S.flag_v = (src ^ dst) & (res ^ dst) & msb_of<SZ>;
    S.flag_c = S.flag_x = ((src & ~dst) | (res & ~dst) | (src & res)) & msb_of<SZ>;
    return res;
}

template <int CC>
ALWAYS_INLINE bool cond() {
    if constexpr (CC == 0) return true;
    else if constexpr (CC == 1) return false;
    else if constexpr (CC == 2) return !S.flag_c && S.flag_nz;  // HI
    else if constexpr (CC == 3) return S.flag_c || !S.flag_nz;  // LS
    else if constexpr (CC == 4) return !S.flag_c;               // CC
    else if constexpr (CC == 5) return S.flag_c;                // CS
    else if constexpr (CC == 6) return S.flag_nz;               // NE
    else if constexpr (CC == 7) return !S.flag_nz;              // EQ
    else if constexpr (CC == 8) return !S.flag_v;               // VC
    else if constexpr (CC == 9) return S.flag_v;                // VS
    else if constexpr (CC == 10) return !S.flag_n;              // PL
    else if constexpr (CC == 11) return S.flag_n;               // MI
    else if constexpr (CC == 12) return !S.flag_n == !S.flag_v;  // GE
    else if constexpr (CC == 13) return !S.flag_n != !S.flag_v;  // LT
    else if constexpr (CC == 14) return S.flag_nz && !S.flag_n == !S.flag_v;  // GT
    else return !S.flag_nz || !S.flag_n != !S.flag_v;                         // LE
}

ALWAYS_INLINE void charge(int cycles) { m68000_cycles_left -= cycles; }

ALWAYS_INLINE void jump(uint32_t target) {
    S.pc = target;
    change_pc();
}

// ---------------------------------------------------------------------------
// Data movement.

template <int SZ, int SM, int DM>
void op_move() {
    uint32_t v = read_ea<SZ, SM>(op_reg());
    if constexpr (DM == DN) write_dn<SZ>(op_reg_hi(), v);
    else write_mem<SZ>(ea_address<SZ, DM>(op_reg_hi()), v);
    set_logic<SZ>(v);
    charge(4 + ea_time(SZ, SM) + (DM == DN ? 0 : move_dest_time(SZ, DM)));
}

template <int SZ, int SM>
void op_movea() {
    uint32_t v = read_ea<SZ, SM>(op_reg());
    REG_A[op_reg_hi()] = SZ == 2 ? sext<int16_t>(v) : v;
    charge(4 + ea_time(SZ, SM));
}

void op_moveq() {
    uint32_t v = sext<int8_t>(S.opcode);
    REG_D[op_reg_hi()] = v;
    set_logic<4>(v);
    charge(4);
}

template <int M>
void op_lea() {
    REG_A[op_reg_hi()] = ea_address<4, M>(op_reg());
    charge(lea_cycles[M]);
}

template <int M>
void op_pea() {
    uint32_t a = ea_address<4, M>(op_reg());
    REG_SP -= 4;
    write_32(REG_SP, a);
    charge(pea_cycles[M]);
}

// EXG: opmode 01000 two data registers, 01001 two address registers,
// 10001 a data and an address register.
template <int KIND>
void op_exg() {
    uint32_t x = op_reg_hi(), y = op_reg();
    uint32_t* rx = KIND == 1 ? &REG_A[x] : &REG_D[x];
    uint32_t* ry = KIND == 0 ? &REG_D[y] : &REG_A[y];
    uint32_t t = *rx;
    *rx = *ry;
    *ry = t;
    charge(6);
}

void op_swap() {
    uint32_t& d = REG_D[op_reg()];
    d = (d >> 16) | (d << 16);
    set_logic<4>(d);
    charge(4);
}

template <int SZ>
void op_ext() {
    uint32_t& d = REG_D[op_reg()];
    if constexpr (SZ == 2) {
        d = (d & 0xFFFF0000u) | (sext<int8_t>(d) & 0xFFFF);
        set_logic<2>(d);
    } else {
        d = sext<int16_t>(d);
        set_logic<4>(d);
    }
    charge(4);
}

// ---------------------------------------------------------------------------
// Single-operand instructions: CLR, NEG, NEGX, NOT (read, modify, write)
// and TST.

enum Unary { CLR, NEG, NEGX, NOT };

template <int OP, int SZ>
ALWAYS_INLINE uint32_t unary(uint32_t v) {
    if constexpr (OP == CLR) {
        S.flag_n = S.flag_v = S.flag_c = 0;
        S.flag_nz = 0;
        return 0;
    } else if constexpr (OP == NEG) {
        return do_sub<SZ>(v, 0);
    } else if constexpr (OP == NEGX) {
        return do_subx<SZ>(v, 0);
    } else {
        uint32_t r = ~v & mask_of<SZ>;
        set_logic<SZ>(r);
        return r;
    }
}

template <int OP, int SZ, int M>
void op_unary() {
    if constexpr (M == DN) {
        uint32_t r = op_reg();
        write_dn<SZ>(r, unary<OP, SZ>(REG_D[r] & mask_of<SZ>));
        charge(SZ == 4 ? 6 : 4);
    } else {
        uint32_t a = ea_address<SZ, M>(op_reg());
        uint32_t v = read_mem<SZ>(a);
        write_mem<SZ>(a, unary<OP, SZ>(v));
        charge((SZ == 4 ? 12 : 8) + ea_time(SZ, M));
    }
}

template <int SZ, int M>
void op_tst() {
    set_logic<SZ>(read_ea<SZ, M>(op_reg()));
    charge(4 + ea_time(SZ, M));
}

// ---------------------------------------------------------------------------
// Two-operand arithmetic and logic.

enum Binary { ADD, SUB, AND, OR, EOR, CMP };

template <int OP, int SZ>
ALWAYS_INLINE uint32_t binary(uint32_t src, uint32_t dst) {
    if constexpr (OP == ADD) return do_add<SZ>(src, dst);
    else if constexpr (OP == SUB) return do_sub<SZ>(src, dst);
    else if constexpr (OP == CMP) {
        do_cmp<SZ>(src, dst);
        return dst;
    } else {
        uint32_t r = OP == AND ? (src & dst) : OP == OR ? (src | dst) : (src ^ dst);
        set_logic<SZ>(r);
        return r;
    }
}

// <ea> op Dn -> Dn (CMP only compares). Long forms cost 6 + EA, 8 for a
// register or immediate source, except CMP (6 + EA always).
template <int OP, int SZ, int M>
void op_to_dn() {
    uint32_t src = read_ea<SZ, M>(op_reg());
    uint32_t r = op_reg_hi();
    uint32_t res = binary<OP, SZ>(src, REG_D[r] & mask_of<SZ>);
    if constexpr (OP != CMP) write_dn<SZ>(r, res);
    constexpr bool reg_or_imm = M == DN || M == AN || M == IMM;
    charge(SZ == 4 ? 6 + ea_time(SZ, M) + (reg_or_imm && OP != CMP ? 2 : 0) : 4 + ea_time(SZ, M));
}

// Dn op <ea> -> <ea>; EOR Dn,Dn here too.
template <int OP, int SZ, int M>
void op_from_dn() {
    uint32_t src = REG_D[op_reg_hi()] & mask_of<SZ>;
    if constexpr (M == DN) {
        uint32_t r = op_reg();
        write_dn<SZ>(r, binary<OP, SZ>(src, REG_D[r] & mask_of<SZ>));
        charge(SZ == 4 ? 8 : 4);
    } else {
        uint32_t a = ea_address<SZ, M>(op_reg());
        write_mem<SZ>(a, binary<OP, SZ>(src, read_mem<SZ>(a)));
        charge((SZ == 4 ? 12 : 8) + ea_time(SZ, M));
    }
}

// ADDA, SUBA, CMPA: the source sign-extended to 32 bits.
template <int OP, int SZ, int M>
void op_addr() {
    uint32_t src = read_ea<SZ, M>(op_reg());
    if constexpr (SZ == 2) src = sext<int16_t>(src);
    uint32_t& an = REG_A[op_reg_hi()];
    if constexpr (OP == ADD) an += src;
    else if constexpr (OP == SUB) an -= src;
    else do_cmp<4>(src, an);
    constexpr bool reg_or_imm = M == DN || M == AN || M == IMM;
    if constexpr (OP == CMP) charge(6 + ea_time(SZ, M));
    else if constexpr (SZ == 2) charge(8 + ea_time(SZ, M));
    else charge(6 + ea_time(SZ, M) + (reg_or_imm ? 2 : 0));
}

// ADDI, SUBI, ANDI, ORI, EORI, CMPI.
template <int OP>
constexpr int imm_reg_long_cycles = OP == CMP ? 14 : 16;

template <int OP, int SZ, int M>
void op_imm() {
    uint32_t src = fetch_imm<SZ>();
    if constexpr (M == DN) {
        uint32_t r = op_reg();
        uint32_t res = binary<OP, SZ>(src, REG_D[r] & mask_of<SZ>);
        if constexpr (OP != CMP) write_dn<SZ>(r, res);
        charge(SZ == 4 ? imm_reg_long_cycles<OP> : 8);
    } else {
        uint32_t a = ea_address<SZ, M>(op_reg());
        uint32_t res = binary<OP, SZ>(src, read_mem<SZ>(a));
        if constexpr (OP != CMP) {
            write_mem<SZ>(a, res);
            charge((SZ == 4 ? 20 : 12) + ea_time(SZ, M));
        } else {
            charge((SZ == 4 ? 12 : 8) + ea_time(SZ, M));
        }
    }
}

// ADDQ, SUBQ: data 1-8 in bits 11-9 (0 means 8). On an address register
// the whole register changes and the flags stay.
template <int OP, int SZ, int M>
void op_quick() {
    uint32_t src = ((S.opcode >> 9) - 1) & 7;
    src += 1;
    if constexpr (M == AN) {
        uint32_t& an = REG_A[op_reg()];
        an = OP == ADD ? an + src : an - src;
        charge(SZ == 4 ? 6 : 8);  // the long form: 6 as measured, not the table's 8
    } else if constexpr (M == DN) {
        uint32_t r = op_reg();
        write_dn<SZ>(r, binary<OP, SZ>(src, REG_D[r] & mask_of<SZ>));
        charge(SZ == 4 ? 8 : 4);
    } else {
        uint32_t a = ea_address<SZ, M>(op_reg());
        write_mem<SZ>(a, binary<OP, SZ>(src, read_mem<SZ>(a)));
        charge((SZ == 4 ? 12 : 8) + ea_time(SZ, M));
    }
}

// ADDX, SUBX: Dy,Dx or -(Ay),-(Ax).
template <int OP, int SZ, bool MEM>
void op_x() {
    uint32_t x = op_reg_hi(), y = op_reg();
    if constexpr (!MEM) {
        uint32_t src = REG_D[y] & mask_of<SZ>, dst = REG_D[x] & mask_of<SZ>;
        write_dn<SZ>(x, OP == ADD ? do_addx<SZ>(src, dst) : do_subx<SZ>(src, dst));
        charge(SZ == 4 ? 8 : 4);
    } else {
        uint32_t src = read_mem<SZ>(ea_address<SZ, PD>(y));
        uint32_t a = ea_address<SZ, PD>(x);
        uint32_t dst = read_mem<SZ>(a);
        write_mem<SZ>(a, OP == ADD ? do_addx<SZ>(src, dst) : do_subx<SZ>(src, dst));
        charge(SZ == 4 ? 30 : 18);
    }
}

// CMPM (Ay)+,(Ax)+.
template <int SZ>
void op_cmpm() {
    uint32_t src = read_mem<SZ>(ea_address<SZ, PI>(op_reg()));
    uint32_t dst = read_mem<SZ>(ea_address<SZ, PI>(op_reg_hi()));
    do_cmp<SZ>(src, dst);
    charge(SZ == 4 ? 20 : 12);
}

// ---------------------------------------------------------------------------
// Program control.

// Bcc, BRA (CC 0) and BSR (CC 1): an 8-bit displacement in the opcode, or a
// 16-bit one in the next word when that is 0. The base is the address after
// the opcode word; the arithmetic is 32-bit.
template <int CC>
void op_bcc() {
    uint32_t base = S.pc;
    uint32_t disp = sext<int8_t>(S.opcode);
    bool word = disp == 0;
    if (word) disp = sext<int16_t>(fetch_16());
    if constexpr (CC == 1) {
        REG_SP -= 4;
        write_32(REG_SP, S.pc);
        jump(base + disp);
        charge(18);
    } else if (cond<CC>()) {
        jump(base + disp);
        charge(10);
    } else {
        charge(word ? 12 : 8);
    }
}

template <int CC>
void op_dbcc() {
    uint32_t base = S.pc;
    uint32_t disp = sext<int16_t>(fetch_16());
    if (cond<CC>()) {
        charge(12);
        return;
    }
    uint32_t r = op_reg();
    uint32_t count = (REG_D[r] - 1) & 0xFFFF;
    write_dn<2>(r, count);
    if (count != 0xFFFF) {
        jump(base + disp);
        charge(10);
    } else {
        charge(14);
    }
}

template <int CC, int M>
void op_scc() {
    uint32_t v = cond<CC>() ? 0xFF : 0;
    if constexpr (M == DN) {
        write_dn<1>(op_reg(), v);
        charge(v ? 6 : 4);
    } else {
        uint32_t a = ea_address<1, M>(op_reg());
        read_8(a);
        write_8(a, v);
        charge(8 + ea_time(1, M));
    }
}

template <int M>
void op_jmp() {
    jump(ea_address<4, M>(op_reg()));
    charge(jmp_cycles[M]);
}

template <int M>
void op_jsr() {
    uint32_t target = ea_address<4, M>(op_reg());
    REG_SP -= 4;
    write_32(REG_SP, S.pc);
    jump(target);
    charge(jsr_cycles[M]);
}

void op_rts() {
    uint32_t target = read_32(REG_SP);
    REG_SP += 4;
    jump(target);
    charge(16);
}

void op_nop() { charge(4); }

// ---------------------------------------------------------------------------
// The builder.

// Sets of addressing modes, bit n for mode n.
constexpr uint32_t bit(int m) { return 1u << m; }
constexpr uint32_t ALL = 0xFFF;
constexpr uint32_t DATA = ALL & ~bit(AN);
constexpr uint32_t ALTERABLE = bit(DN) | bit(AN) | bit(AI) | bit(PI) | bit(PD) | bit(DI) | bit(IX) | bit(AW) | bit(AL);
constexpr uint32_t DATA_ALT = ALTERABLE & ~bit(AN);
constexpr uint32_t MEM_ALT = DATA_ALT & ~bit(DN);
constexpr uint32_t CONTROL = bit(AI) | bit(DI) | bit(IX) | bit(AW) | bit(AL) | bit(PCDI) | bit(PCIX);

// The handler f gives for mode m, when m is in the set VALID; else null.
template <uint32_t VALID, int M, typename F>
M68000Handler pick(F f) {
    if constexpr ((VALID >> M) & 1) return f(std::integral_constant<int, M>{});
    else return nullptr;
}
template <uint32_t VALID, typename F, int... Ms>
M68000Handler by_mode_impl(int m, F f, std::integer_sequence<int, Ms...>) {
    M68000Handler h = nullptr;
    ((m == Ms ? (void)(h = pick<VALID, Ms>(f)) : (void)0), ...);
    return h;
}
template <uint32_t VALID, typename F>
M68000Handler by_mode(int m, F f) {
    return by_mode_impl<VALID>(m, f, std::make_integer_sequence<int, 12>{});
}
// The same over the three sizes (0 byte, 1 word, 2 long in the size field).
template <typename F, int... Ks>
M68000Handler by_size_impl(int k, F f, std::integer_sequence<int, Ks...>) {
    M68000Handler h = nullptr;
    ((k == Ks ? (void)(h = f(std::integral_constant<int, 1 << Ks>{})) : (void)0), ...);
    return h;
}
template <typename F>
M68000Handler by_size(int k, F f) {
    return by_size_impl(k, f, std::make_integer_sequence<int, 3>{});
}
template <typename F, int... Cs>
M68000Handler by_cond_impl(int c, F f, std::integer_sequence<int, Cs...>) {
    M68000Handler h = nullptr;
    ((c == Cs ? (void)(h = f(std::integral_constant<int, Cs>{})) : (void)0), ...);
    return h;
}
template <typename F>
M68000Handler by_cond(int c, F f) {
    return by_cond_impl(c, f, std::make_integer_sequence<int, 16>{});
}

// The modes a byte operation may not use: address-register direct.
constexpr uint32_t no_an_for_byte(int sz, uint32_t set) { return sz == 1 ? set & ~bit(AN) : set; }

template <int OP>
M68000Handler decode_imm(int size, int m) {
    return by_size(size, [m](auto SZ) {
        return by_mode<DATA_ALT>(m, [](auto M) -> M68000Handler { return op_imm<OP, decltype(SZ)::value, decltype(M)::value>; });
    });
}

M68000Handler decode_line0(uint32_t op, int m) {
    if (op & 0x100) return nullptr;  // the bit instructions and MOVEP
    int size = (op >> 6) & 3;
    if (size == 3) return nullptr;
    switch ((op >> 9) & 7) {
    case 0: return decode_imm<OR>(size, m);
    case 1: return decode_imm<AND>(size, m);
    case 2: return decode_imm<SUB>(size, m);
    case 3: return decode_imm<ADD>(size, m);
    case 5: return decode_imm<EOR>(size, m);
    case 6: return decode_imm<CMP>(size, m);
    default: return nullptr;
    }
}

M68000Handler decode_move(uint32_t op, int m) {
    int sz = (op >> 12) == 1 ? 1 : (op >> 12) == 3 ? 2 : 4;
    uint32_t dst = ((op >> 3) & 0x38) | ((op >> 9) & 7);
    int dm = mode_of(dst);
    if (dm == AN) {
        if (sz == 1) return nullptr;
        return by_size(sz == 2 ? 1 : 2, [m](auto SZ) {
            return by_mode<ALL>(m, [](auto SM) -> M68000Handler { return op_movea<decltype(SZ)::value, decltype(SM)::value>; });
        });
    }
    if (((DATA_ALT >> dm) & 1) == 0 || dm == NONE) return nullptr;
    if (sz == 1 && m == AN) return nullptr;
    return by_size(sz == 1 ? 0 : sz == 2 ? 1 : 2, [m, dm](auto SZ) {
        return by_mode<ALL>(m, [dm](auto SM) {
            return by_mode<DATA_ALT>(dm, [](auto DM) -> M68000Handler { return op_move<decltype(SZ)::value, decltype(SM)::value, decltype(DM)::value>; });
        });
    });
}

template <int OP>
M68000Handler decode_unary(int size, int m) {
    return by_size(size, [m](auto SZ) {
        return by_mode<DATA_ALT>(m, [](auto M) -> M68000Handler { return op_unary<OP, decltype(SZ)::value, decltype(M)::value>; });
    });
}

M68000Handler decode_line4(uint32_t op, int m) {
    int size = (op >> 6) & 3;
    if ((op & 0xF1C0) == 0x41C0)
        return by_mode<CONTROL>(m, [](auto M) -> M68000Handler { return op_lea<decltype(M)::value>; });
    switch ((op >> 8) & 0xF) {
    case 0x0: return size == 3 ? nullptr : decode_unary<NEGX>(size, m);
    case 0x2: return size == 3 ? nullptr : decode_unary<CLR>(size, m);
    case 0x4: return size == 3 ? nullptr : decode_unary<NEG>(size, m);
    case 0x6: return size == 3 ? nullptr : decode_unary<NOT>(size, m);
    case 0x8:
        if (size == 1) {
            if (m == DN) return op_swap;
            return by_mode<CONTROL>(m, [](auto M) -> M68000Handler { return op_pea<decltype(M)::value>; });
        }
        if (size == 2 && m == DN) return op_ext<2>;
        if (size == 3 && m == DN) return op_ext<4>;
        return nullptr;
    case 0xA:
        if (size == 3) return nullptr;
        return by_size(size, [m](auto SZ) {
            return by_mode<DATA_ALT>(m, [](auto M) -> M68000Handler { return op_tst<decltype(SZ)::value, decltype(M)::value>; });
        });
    case 0xE:
        if (op == 0x4E71) return op_nop;
        if (op == 0x4E75) return op_rts;
        if (size == 2) return by_mode<CONTROL>(m, [](auto M) -> M68000Handler { return op_jsr<decltype(M)::value>; });
        if (size == 3) return by_mode<CONTROL>(m, [](auto M) -> M68000Handler { return op_jmp<decltype(M)::value>; });
        return nullptr;
    default: return nullptr;
    }
}

M68000Handler decode_line5(uint32_t op, int m) {
    int size = (op >> 6) & 3;
    int cc = (op >> 8) & 0xF;
    if (size == 3) {
        if (m == AN) return by_cond(cc, [](auto CC) -> M68000Handler { return op_dbcc<decltype(CC)::value>; });
        return by_cond(cc, [m](auto CC) {
            return by_mode<DATA_ALT>(m, [](auto M) -> M68000Handler { return op_scc<decltype(CC)::value, decltype(M)::value>; });
        });
    }
    if (size == 0 && m == AN) return nullptr;
    bool sub = op & 0x100;
    return by_size(size, [m, sub](auto SZ) {
        return by_mode<ALTERABLE>(m, [sub](auto M) -> M68000Handler {
            return sub ? op_quick<SUB, decltype(SZ)::value, decltype(M)::value> : op_quick<ADD, decltype(SZ)::value, decltype(M)::value>;
        });
    });
}

// Lines 8 (OR), 9 (SUB), B (CMP, EOR), C (AND), D (ADD).
template <int OP>
M68000Handler decode_to_dn(int size, int m, uint32_t modes) {
    return by_size(size, [m, modes](auto SZ) {
        constexpr uint32_t valid = OP == AND || OP == OR ? DATA : no_an_for_byte(decltype(SZ)::value, ALL);
        if (!((modes >> m) & 1)) return M68000Handler(nullptr);
        return by_mode<valid>(m, [](auto M) -> M68000Handler { return op_to_dn<OP, decltype(SZ)::value, decltype(M)::value>; });
    });
}
template <int OP>
constexpr uint32_t from_dn_modes = OP == EOR ? DATA_ALT : MEM_ALT;
template <int OP>
M68000Handler decode_from_dn(int size, int m) {
    return by_size(size, [m](auto SZ) {
        return by_mode<from_dn_modes<OP>>(m, [](auto M) -> M68000Handler { return op_from_dn<OP, decltype(SZ)::value, decltype(M)::value>; });
    });
}
template <int OP>
M68000Handler decode_addr(int sz, int m) {
    return by_size(sz, [m](auto SZ) {
        return by_mode<ALL>(m, [](auto M) -> M68000Handler { return op_addr<OP, decltype(SZ)::value, decltype(M)::value>; });
    });
}

template <int OP>
M68000Handler decode_arith(uint32_t op, int m) {
    int opmode = (op >> 6) & 7;
    int size = opmode & 3;
    if (opmode == 3) return decode_addr<OP>(1, m);
    if (opmode == 7) return decode_addr<OP>(2, m);
    if (opmode < 3) return decode_to_dn<OP>(size, m, ALL);
    if (m == DN || m == AN) {
        bool mem = m == AN;
        return by_size(size, [mem](auto SZ) -> M68000Handler {
            return mem ? op_x<OP, decltype(SZ)::value, true> : op_x<OP, decltype(SZ)::value, false>;
        });
    }
    return decode_from_dn<OP>(size, m);
}

M68000Handler decode_line_b(uint32_t op, int m) {
    int opmode = (op >> 6) & 7;
    int size = opmode & 3;
    if (opmode == 3) return decode_addr<CMP>(1, m);
    if (opmode == 7) return decode_addr<CMP>(2, m);
    if (opmode < 3) return decode_to_dn<CMP>(size, m, ALL);
    if (m == AN) return by_size(size, [](auto SZ) -> M68000Handler { return op_cmpm<decltype(SZ)::value>; });
    return decode_from_dn<EOR>(size, m);
}

template <int OP>
M68000Handler decode_logic(uint32_t op, int m) {
    int opmode = (op >> 6) & 7;
    int size = opmode & 3;
    if (opmode == 3 || opmode == 7) return nullptr;  // multiply and divide
    if (opmode < 3) return decode_to_dn<OP>(size, m, DATA);
    if (m == DN || m == AN) {
        if (OP != AND) return nullptr;  // SBCD, and the 020's PACK and UNPK
        if (opmode == 5) return m == DN ? M68000Handler(op_exg<0>) : M68000Handler(op_exg<1>);
        if (opmode == 6 && m == AN) return op_exg<2>;
        return nullptr;  // ABCD
    }
    return decode_from_dn<OP>(size, m);
}

M68000Handler decode(uint32_t op) {
    int m = mode_of(op & 0x3F);
    if (m == NONE && (op >> 12) != 6 && (op >> 12) != 7 && op != 0x4E71 && op != 0x4E75) return nullptr;
    switch (op >> 12) {
    case 0x0: return decode_line0(op, m);
    case 0x1:
    case 0x2:
    case 0x3: return decode_move(op, m);
    case 0x4: return decode_line4(op, m);
    case 0x5: return decode_line5(op, m);
    case 0x6: return by_cond((op >> 8) & 0xF, [](auto CC) -> M68000Handler { return op_bcc<decltype(CC)::value>; });
    case 0x7: return (op & 0x100) ? nullptr : op_moveq;
    case 0x8: return decode_logic<OR>(op, m);
    case 0x9: return decode_arith<SUB>(op, m);
    case 0xB: return decode_line_b(op, m);
    case 0xC: return decode_logic<AND>(op, m);
    case 0xD: return decode_arith<ADD>(op, m);
    default: return nullptr;
    }
}

}  // namespace m68kops

void m68000_core_build_table() {
    for (uint32_t op = 0; op < 0x10000; op++) {
        M68000Handler h = m68kops::decode(op);
        m68000_opcode_table[op] = h ? h : (op >> 12) == 0xA ? m68000_op_line_a
                                          : (op >> 12) == 0xF ? m68000_op_line_f
                                                              : m68000_op_illegal;
    }
}
