// The 68000 instruction handlers and the table builder, included by
// m68000.cpp after the frame's memory, fetch and exception helpers. No
// include guard: each compiled copy of the core (m68000copies.cpp) takes the
// handlers again.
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
// instructions, the conditional, JMP/JSR/LEA/PEA, multi-precision,
// miscellaneous, shift/rotate, bit-manipulation and MOVEM/MOVEP tables.
// Where the manual gives only a maximum (the bit operations on a data
// register, MULU, MULS, DIVU, DIVS) the count follows the chip: by the bit
// number, by the bits of the multiplier, by the steps of the divide. An
// instruction that raises an exception charges the chip's total for it
// minus the frame's entry for the vector. The 68010 and 020 models charge
// their own tables' figures: the 68010's where they differ from the 68000's
// (loop mode, exception entries, the cost table of m68000.cpp and a few
// handlers), the 020's cache case (its cost table, its own instructions, the
// extension word's extra costs). Flags live in the state as "zero
// or non-zero" words: N, V, C and X keep the sign bit of the result's size,
// Z is kept inverted as the result itself.

#include <bit>
#include <type_traits>
#include <utility>

namespace m68kops {

using namespace m68ktab;

#define NOINLINE __attribute__((noinline))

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

// The 020 models' extension words: the brief form with its scale, and the
// full form (bit 8): base and index each suppressible, a base displacement
// of 0, 1 or 2 words, and memory indirection before or after the index with
// an outer displacement. A base suppressed in a PC mode is 0 (the PC is not
// added). The reserved encodings act as the nearest defined form: a base
// displacement size of 0 as no displacement, I/IS 4 as no indirection, and
// I/IS 5-7 with the index suppressed as 1-3. The full form costs 2 cycles
// more than the brief one, a memory indirection 8 (its long read).
NOINLINE uint32_t index_ea_020(uint32_t base, uint32_t ext) {
    uint32_t xn = S.dar[(ext >> 12) & 15];
    if (!(ext & 0x800)) xn = uint32_t(int32_t(int16_t(xn)));
    xn <<= (ext >> 9) & 3;
    if (!(ext & 0x100)) return base + xn + uint32_t(int32_t(int8_t(ext)));
    if (ext & 0x80) base = 0;
    if (ext & 0x40) xn = 0;
    uint32_t bd = 0;
    switch ((ext >> 4) & 3) {
    case 2: bd = uint32_t(int32_t(int16_t(fetch_16()))); break;
    case 3: bd = fetch_32(); break;
    default: break;
    }
    uint32_t iis = ext & 7;
    if (iis == 0 || iis == 4) {
        m68000_cycles_left -= 2;
        return base + bd + xn;
    }
    uint32_t od = 0;
    if ((iis & 3) == 2) od = uint32_t(int32_t(int16_t(fetch_16())));
    else if ((iis & 3) == 3) od = fetch_32();
    m68000_cycles_left -= 8;
    if (iis & 4) return read_32(base + bd) + xn + od;  // post-indexed
    return read_32(base + bd + xn) + od;                 // pre-indexed
}

// d8(base, Xn): the brief extension word (the 68000 and 68010 ignore bits
// 8-10).
ALWAYS_INLINE uint32_t index_ea(uint32_t base) {
    uint32_t ext = fetch_16();
    if (__builtin_expect((S.model & 0xC) != 0, 0)) return index_ea_020(base, ext);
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
    flow_changed = true;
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
        // CLR reads its operand first on the 68000 only.
        uint32_t v = (OP == CLR && (S.model & 0xE)) ? 0 : read_mem<SZ>(a);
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

// <ea> op src -> <ea>, for a data register or a memory destination.
template <int OP, int SZ, int M>
ALWAYS_INLINE void binary_to_ea(uint32_t src) {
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

// Dn op <ea> -> <ea>; EOR Dn,Dn here too.
template <int OP, int SZ, int M>
void op_from_dn() {
    binary_to_ea<OP, SZ, M>(REG_D[op_reg_hi()] & mask_of<SZ>);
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
    } else {
        binary_to_ea<OP, SZ, M>(src);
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
    else if (disp == 0xFFFFFFFF && (S.model & 0xC)) disp = fetch_32();  // the 020's long form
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

// The 68010's loop mode: a DBcc whose displacement is -4, branching back to
// a one-word loopable instruction, runs the pair from the chip's loop buffer
// after its first pass: no opcode words are fetched. Loopable: MOVE, the
// single-operand, standard and extended arithmetic and logic instructions,
// CMPM and the memory shifts, with their memory operands in (An), (An)+ or
// -(An) and the others in registers.
inline bool loopable(uint32_t w) {
    auto loop_mode = [](uint32_t ea) { uint32_t m = (ea >> 3) & 7; return m >= 2 && m <= 4; };
    auto reg_mode = [](uint32_t ea) { return ((ea >> 3) & 7) <= 1; };
    if (m68000_opcode_table[w] == m68000_op_illegal) return false;
    uint32_t ea = w & 0x3F, line = w >> 12;
    int size = (w >> 6) & 3;
    switch (line) {
    case 0x1:
    case 0x2:
    case 0x3: {
        uint32_t dst = ((w >> 3) & 0x38) | ((w >> 9) & 7);
        if (((dst >> 3) & 7) == 1) return false;  // MOVEA
        return (loop_mode(ea) && (reg_mode(dst) || loop_mode(dst))) || (reg_mode(ea) && loop_mode(dst));
    }
    case 0x4:
        // NEGX, CLR, NEG, NOT, TST and NBCD.
        if ((w & 0xF900) == 0x4000 && size != 3) return loop_mode(ea);
        if ((w & 0xFF00) == 0x4A00 && size != 3) return loop_mode(ea);
        return (w & 0xFFC0) == 0x4800 && loop_mode(ea);
    case 0x8:
    case 0x9:
    case 0xB:
    case 0xC:
    case 0xD: {
        int opmode = (w >> 6) & 7;
        if ((line == 0x8 || line == 0xC) && (opmode == 3 || opmode == 7)) return false;  // MUL, DIV
        if ((opmode & 4) && opmode != 7 && ((w >> 3) & 7) <= 1) {
            // ADDX, SUBX, ABCD, SBCD, CMPM: the memory forms.
            if (line == 0x8 || line == 0xC) return opmode == 4 && (w & 8);
            return (w & 8) != 0;
        }
        return loop_mode(ea);
    }
    case 0xE: return size == 3 && !(w & 0x800) && loop_mode(ea);
    default: return false;
    }
}

// In loop mode a DBcc that branches back fetches neither its displacement
// nor the looped word: 2 cycles in place of 10. A DBcc that leaves the loop
// fetches again and costs what it does outside loop mode.
constexpr int LOOP_BRANCH_CYCLES = 2;

// The 68010's DBcc with displacement -4: enters, runs in and leaves loop
// mode. Kept out of line, off the ordinary DBcc's path.
template <int CC>
__attribute__((noinline)) void dbcc_loop_010(uint32_t base, uint32_t disp) {
    bool in_loop = S.loop_pc == S.prev_pc;
    if (!in_loop && loopable(m68000_opcode_word_at(base - 4))) S.loop_pc = S.prev_pc;
    if (cond<CC>()) {
        charge(12);
        S.loop_pc = 1;
        return;
    }
    uint32_t r = op_reg();
    uint32_t count = (REG_D[r] - 1) & 0xFFFF;
    write_dn<2>(r, count);
    if (count != 0xFFFF) {
        jump(base + disp);
        charge(in_loop ? LOOP_BRANCH_CYCLES : 10);
    } else {
        charge(14);
        S.loop_pc = 1;
    }
}

template <int CC>
void op_dbcc() {
    uint32_t base = S.pc;
    uint32_t disp = sext<int16_t>(fetch_16());
    if (__builtin_expect(S.model == 2, 0) && disp == 0xFFFFFFFCu) {
        dbcc_loop_010<CC>(base, disp);
        return;
    }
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
        charge(v && S.model == 1 ? 6 : 4);  // the later models: 4 either way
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
// Shifts and rotates.

enum Shift { AS, LS, ROX, RO };

// Shifts v (SZ bytes) by count, 0-63, and sets the flags. A count of 0
// clears C (ROX copies X into it), leaves X and sets N and Z from v.
template <int KIND, bool LEFT, int SZ>
ALWAYS_INLINE uint32_t shift(uint32_t v, uint32_t count) {
    constexpr uint32_t BITS = SZ * 8;
    constexpr uint64_t M = mask_of<SZ>;
    S.flag_v = 0;
    if (count == 0) {
        set_nz<SZ>(v);
        S.flag_c = KIND == ROX ? S.flag_x : 0;
        return v;
    }
    uint64_t w = v;
    uint32_t res, c;
    if constexpr (KIND == AS || KIND == LS) {
        if constexpr (LEFT) {
            uint64_t out = w << count;
            res = uint32_t(out & M);
            c = uint32_t(out >> BITS) & 1;
            if constexpr (KIND == AS) {
                // V: the sign changed at some point, i.e. the top count + 1
                // bits of the operand were not all equal.
                if (count >= BITS) {
                    S.flag_v = v;
                } else {
                    uint32_t top = uint32_t((M << (BITS - 1 - count)) & M);
                    S.flag_v = (v & top) != 0 && (v & top) != top;
                }
            }
        } else if constexpr (KIND == AS) {
            using T = std::conditional_t<SZ == 1, int8_t, std::conditional_t<SZ == 2, int16_t, int32_t>>;
            int64_t sv = T(v);
            res = uint32_t(uint64_t(sv >> count) & M);
            // Past the operand's width C and X end clear, as measured.
            c = count > BITS ? 0 : uint32_t(sv >> (count - 1)) & 1;
        } else {
            res = uint32_t(w >> count);
            c = uint32_t(w >> (count - 1)) & 1;
        }
        S.flag_x = c;
    } else if constexpr (KIND == RO) {
        uint32_t n = count & (BITS - 1);
        if constexpr (LEFT) res = uint32_t(((w << n) | (w >> (BITS - n))) & M);
        else res = uint32_t(((w >> n) | (w << (BITS - n))) & M);
        c = LEFT ? res & 1 : res >> (BITS - 1);
    } else {
        // Through X: a rotation of BITS + 1 bits.
        uint32_t n = count % (BITS + 1);
        if (n == 0) {
            set_nz<SZ>(v);
            S.flag_c = S.flag_x;
            return v;
        }
        constexpr uint64_t M1 = (uint64_t(1) << (BITS + 1)) - 1;
        uint64_t x = (uint64_t(S.flag_x ? 1 : 0) << BITS) | w;
        uint64_t r = LEFT ? ((x << n) | (x >> (BITS + 1 - n))) & M1 : ((x >> n) | (x << (BITS + 1 - n))) & M1;
        res = uint32_t(r & M);
        c = uint32_t(r >> BITS);
        S.flag_x = c;
    }
    S.flag_c = c;
    set_nz<SZ>(res);
    return res;
}

// Dn by a count in the opcode (1-8) or in a data register (modulo 64).
template <int KIND, bool LEFT, int SZ, bool REG_COUNT>
void op_shift_reg() {
    uint32_t count;
    if constexpr (REG_COUNT) count = REG_D[op_reg_hi()] & 63;
    else count = ((op_reg_hi() - 1) & 7) + 1;
    uint32_t r = op_reg();
    write_dn<SZ>(r, shift<KIND, LEFT, SZ>(REG_D[r] & mask_of<SZ>, count));
    // The 020's barrel shifter: no cost per bit (its cost table has the rest).
    if constexpr (REG_COUNT) charge((SZ == 4 ? 8 : 6) + ((S.model & 0xC) ? 0 : 2 * int(count)));
    else charge((SZ == 4 ? 8 : 6) + 2 * int(count));
}

// A memory word by one bit.
template <int KIND, bool LEFT, int M>
void op_shift_mem() {
    uint32_t a = ea_address<2, M>(op_reg());
    write_16(a, shift<KIND, LEFT, 2>(read_16(a), 1));
    charge(8 + ea_time(2, M));
}

// ---------------------------------------------------------------------------
// Bit operations: the bit number in a data register (dynamic) or in an
// extension word (static); modulo 32 on a data register, modulo 8 on a
// memory byte. Z is the tested bit inverted.

enum BitOp { BTST, BCHG, BCLR, BSET };

template <int OP>
ALWAYS_INLINE uint32_t bit_apply(uint32_t v, uint32_t mask) {
    S.flag_nz = v & mask;
    if constexpr (OP == BCHG) return v ^ mask;
    else if constexpr (OP == BCLR) return v & ~mask;
    else return v | mask;
}

template <int OP, bool STATIC, int M>
void op_bit() {
    uint32_t bitno = STATIC ? fetch_16() : REG_D[op_reg_hi()];
    if constexpr (M == DN) {
        bitno &= 31;
        uint32_t& d = REG_D[op_reg()];
        constexpr int base = STATIC ? 4 : 0;
        if constexpr (OP == BTST) {
            S.flag_nz = d & (1u << bitno);
            charge(base + 6);
        } else {
            d = bit_apply<OP>(d, 1u << bitno);
            charge(base + (OP == BCLR ? 8 : 6) + (bitno >= 16 ? 2 : 0));
        }
    } else {
        uint32_t mask = 1u << (bitno & 7);
        constexpr int base = (STATIC ? 4 : 0) + ea_time(1, M);
        if constexpr (OP == BTST) {
            S.flag_nz = read_ea<1, M>(op_reg()) & mask;
            charge(base + (M == IMM ? 6 : 4));
        } else {
            uint32_t a = ea_address<1, M>(op_reg());
            write_8(a, bit_apply<OP>(read_8(a), mask));
            charge(base + 8);
        }
    }
}

// MOVEP: the bytes of Dx at every other address from d16(Ay) up.
template <int SZ, bool TO_MEM>
void op_movep() {
    uint32_t a = REG_A[op_reg()] + sext<int16_t>(fetch_16());
    uint32_t x = op_reg_hi();
    if constexpr (TO_MEM) {
        uint32_t v = REG_D[x];
        for (int i = SZ - 1; i >= 0; i--, a += 2) write_8(a, v >> (8 * i));
    } else {
        uint32_t v = 0;
        for (int i = 0; i < SZ; i++, a += 2) v = (v << 8) | read_8(a);
        write_dn<SZ>(x, v);
    }
    charge(SZ == 4 ? 24 : 16);
}

// ---------------------------------------------------------------------------
// BCD: ABCD, SBCD (Dy,Dx or -(Ay),-(Ax)) and NBCD. The chip works on the
// binary sum or difference: a digit is corrected by 6 when the binary
// operation carried or borrowed out of it, and on addition also when the
// corrected digit would exceed 9 (decided on the binary sum, so invalid BCD
// digits give the chip's results). Z is only ever cleared; N and V are what
// the adder leaves, which the manual calls undefined.

ALWAYS_INLINE uint32_t do_abcd(uint32_t src, uint32_t dst) {
    uint32_t ss = dst + src + (S.flag_x ? 1 : 0);
    uint32_t bc = ((src & dst) | (~ss & (src | dst))) & 0x88;  // binary carries out of each digit
    uint32_t dc = (((ss + 0x66) ^ ss) & 0x110) >> 1;            // digits above 9
    uint32_t corr = (bc | dc) - ((bc | dc) >> 2);               // 6 per digit to correct
    uint32_t res = ss + corr;
    S.flag_c = S.flag_x = (bc | (ss & ~res)) & 0x80;
    S.flag_v = ~ss & res & 0x80;
    res &= 0xFF;
    S.flag_n = res & 0x80;
    S.flag_nz |= res;
    return res;
}

ALWAYS_INLINE uint32_t do_sbcd(uint32_t src, uint32_t dst) {
    uint32_t dd = dst - src - (S.flag_x ? 1 : 0);
    uint32_t bc = ((~dst & src) | (dd & ~dst) | (dd & src)) & 0x88;  // binary borrows out of each digit
    uint32_t res = dd - (bc - (bc >> 2));
    S.flag_c = S.flag_x = (bc | (~dd & res)) & 0x80;
    S.flag_v = dd & ~res & 0x80;
    res &= 0xFF;
    S.flag_n = res & 0x80;
    S.flag_nz |= res;
    return res;
}

template <bool ADD, bool MEM>
void op_bcd() {
    uint32_t x = op_reg_hi(), y = op_reg();
    if constexpr (!MEM) {
        uint32_t src = REG_D[y] & 0xFF, dst = REG_D[x] & 0xFF;
        write_dn<1>(x, ADD ? do_abcd(src, dst) : do_sbcd(src, dst));
        charge(6);
    } else {
        uint32_t src = read_8(ea_address<1, PD>(y));
        uint32_t a = ea_address<1, PD>(x);
        uint32_t dst = read_8(a);
        write_8(a, ADD ? do_abcd(src, dst) : do_sbcd(src, dst));
        charge(18);
    }
}

template <int M>
void op_nbcd() {
    if constexpr (M == DN) {
        uint32_t r = op_reg();
        write_dn<1>(r, do_sbcd(REG_D[r] & 0xFF, 0));
        charge(6);
    } else {
        uint32_t a = ea_address<1, M>(op_reg());
        write_8(a, do_sbcd(read_8(a), 0));
        charge(8 + ea_time(1, M));
    }
}

// ---------------------------------------------------------------------------
// Multiply and divide (word source, long destination).

// The divide steps of the chip's microcode: 2 cycles per quotient bit
// depending on the partial remainder, less when it overflows early.
inline int divu_cycles(uint32_t dividend, uint32_t divisor) {
    if ((dividend >> 16) >= divisor) return 10;
    int cycles = 38;
    uint32_t hdivisor = divisor << 16;
    for (int i = 0; i < 15; i++) {
        bool carry = dividend & 0x80000000u;
        dividend <<= 1;
        if (carry) {
            dividend -= hdivisor;
        } else {
            cycles += 2;
            if (dividend >= hdivisor) {
                dividend -= hdivisor;
                cycles--;
            }
        }
    }
    return cycles * 2;
}

// A quotient that fits: by the signs and the zero bits of its magnitude.
inline int divs_cycles(int32_t dividend, int16_t divisor) {
    int cycles = dividend < 0 ? 7 : 6;
    uint32_t adividend = dividend < 0 ? 0u - uint32_t(dividend) : uint32_t(dividend);
    uint32_t adivisor = divisor < 0 ? uint32_t(-int32_t(divisor)) : uint32_t(divisor);
    uint32_t aquot = adividend / adivisor;
    cycles += 55;
    if (divisor >= 0) cycles += dividend >= 0 ? -1 : 1;
    for (int i = 0; i < 15; i++) {
        if (!(aquot & 0x8000)) cycles++;
        aquot <<= 1;
    }
    return cycles * 2;
}

template <bool SIGNED, int M>
void op_mul() {
    uint32_t src = read_ea<2, M>(op_reg());
    uint32_t& d = REG_D[op_reg_hi()];
    uint32_t res;
    int n;
    if constexpr (SIGNED) {
        res = uint32_t(int32_t(int16_t(d)) * int32_t(int16_t(src)));
        n = __builtin_popcount((src ^ (src << 1)) & 0xFFFF);
    } else {
        res = (d & 0xFFFF) * src;
        n = __builtin_popcount(src);
    }
    d = res;
    S.flag_n = res & 0x80000000u;
    S.flag_nz = res;
    S.flag_v = S.flag_c = 0;
    // The 68010 at its table's figure (a maximum, the only one published),
    // the 020 at its cache case.
    if (__builtin_expect(S.model != 1, 0)) charge(S.model == 2 ? (SIGNED ? 42 : 40) + ea_time(2, M) : 27 + fea_020(2, M));
    else charge(38 + 2 * n + ea_time(2, M));
}

// Division by zero takes vector 5 (38 + EA in all); an overflow sets V and
// leaves the register. A quotient that fits costs the 68010 its table's
// figure (DIVU 108, DIVS 122, published as maxima only), the 020 its cache
// case (DIVU.W 44, DIVS.W 56).
template <bool SIGNED, int M>
void op_div() {
    uint32_t src = read_ea<2, M>(op_reg());
    uint32_t& d = REG_D[op_reg_hi()];
    S.flag_c = 0;
    if (src == 0) {
        charge(38 + ea_time(2, M) - exception_cycles[5]);
        m68000_core_take_trap(5);
        return;
    }
    if constexpr (SIGNED) {
        int32_t dividend = int32_t(d);
        int32_t divisor = int16_t(src);
        int64_t q = int64_t(dividend) / divisor;
        if (q < -32768 || q > 32767) {
            // The chip finds the overflow before its divide steps.
            charge((dividend < 0 ? 18 : 16) + ea_time(2, M));
            S.flag_v = 1;
            S.flag_n = 1;
            S.flag_nz = 1;
            return;
        }
        if (__builtin_expect(S.model != 1, 0)) charge(S.model == 2 ? 122 + ea_time(2, M) : 56 + fea_020(2, M));
        else charge(divs_cycles(dividend, int16_t(divisor)) + ea_time(2, M));
        int64_t r = int64_t(dividend) % divisor;
        d = (uint32_t(r) << 16) | (uint32_t(q) & 0xFFFF);
        S.flag_n = uint32_t(q) & 0x8000;
        S.flag_nz = uint32_t(q) & 0xFFFF;
    } else {
        if (__builtin_expect(S.model != 1, 0)) charge(S.model == 2 ? 108 + ea_time(2, M) : 44 + fea_020(2, M));
        else charge(divu_cycles(d, src) + ea_time(2, M));
        if ((d >> 16) >= src) {
            S.flag_v = 1;
            S.flag_n = 1;
            S.flag_nz = 1;
            return;
        }
        uint32_t q = d / src, r = d % src;
        d = (r << 16) | q;
        S.flag_n = q & 0x8000;
        S.flag_nz = q;
    }
    S.flag_v = 0;
}

// ---------------------------------------------------------------------------
// MOVEM. To memory: control modes and -(An), which stores from A7 down to
// D0 (mask bit 0 is A7); An itself in the list is stored as it was before
// the instruction on the 68000 and 68010, less one operand size on the 020.
// To registers: control modes and (An)+; words are sign-extended, and the
// chip reads one word past the last.

template <int SZ, int M>
void op_movem_to_mem() {
    uint32_t list = fetch_16();
    int n = 0;
    if constexpr (M == PD) {
        uint32_t r = op_reg();
        uint32_t a = REG_A[r];
        if (S.model & 0xC) REG_A[r] = a - SZ;  // the value stored; the final one is set below
        for (int i = 0; i < 16; i++)
            if (list & (1u << i)) {
                a -= SZ;
                write_mem<SZ>(a, S.dar[15 - i]);
                n++;
            }
        REG_A[r] = a;
        charge(8 + n * (SZ == 4 ? 8 : 4));
    } else {
        uint32_t a = ea_address<SZ, M>(op_reg());
        for (int i = 0; i < 16; i++)
            if (list & (1u << i)) {
                write_mem<SZ>(a, S.dar[i]);
                a += SZ;
                n++;
            }
        charge(4 + ea_time(2, M) + n * (SZ == 4 ? 8 : 4));
    }
}

template <int SZ, int M>
void op_movem_to_reg() {
    uint32_t list = fetch_16();
    uint32_t r = op_reg();
    uint32_t a = M == PI ? REG_A[r] : ea_address<SZ, M>(r);
    int n = 0;
    for (int i = 0; i < 16; i++)
        if (list & (1u << i)) {
            uint32_t v = read_mem<SZ>(a);
            S.dar[i] = SZ == 2 ? sext<int16_t>(v) : v;
            a += SZ;
            n++;
        }
    read_16(a);
    if constexpr (M == PI) REG_A[r] = a;
    charge(8 + ea_time(2, M) + n * (SZ == 4 ? 8 : 4));
}

// ---------------------------------------------------------------------------
// CHK, TAS, the traps, LINK and UNLK.

// CHK <ea>,Dn: traps (vector 6) when Dn is above the bound, else when Dn is
// negative. N follows the sign of Dn whenever it traps (as measured, also
// when Dn is above a negative bound); Z, V and C, undefined in the manual,
// follow Dn and are cleared.
template <int M>
void op_chk() {
    int32_t bound = int16_t(read_ea<2, M>(op_reg()));
    int32_t v = int16_t(REG_D[op_reg_hi()]);
    S.flag_nz = uint32_t(v) & 0xFFFF;
    S.flag_v = S.flag_c = 0;
    if (v > bound) {
        S.flag_n = v < 0;
        charge(38 + ea_time(2, M) - exception_cycles[6]);
        m68000_core_take_trap(6);
    } else if (v < 0) {
        S.flag_n = 1;
        charge(40 + ea_time(2, M) - exception_cycles[6]);
        m68000_core_take_trap(6);
    } else {
        charge(10 + ea_time(2, M));
    }
}

// TAS: one read and one write of the byte, bit 7 set.
template <int M>
void op_tas() {
    if constexpr (M == DN) {
        uint32_t r = op_reg();
        set_logic<1>(REG_D[r]);
        REG_D[r] |= 0x80;
        charge(4);
    } else {
        uint32_t a = ea_address<1, M>(op_reg());
        uint32_t v = read_8(a);
        set_logic<1>(v);
        write_8(a, v | 0x80);
        charge(10 + ea_time(1, M));
    }
}

void op_trap() {
    uint32_t vector = 32 + (S.opcode & 15);
    charge(34 - exception_cycles[vector]);
    m68000_core_take_exception(vector);
}

void op_trapv() {
    if (S.flag_v) {
        charge(34 - exception_cycles[7]);
        m68000_core_take_trap(7);
    } else {
        charge(4);
    }
}

// LINK An,#d16: pushes An (A7 pushes its value after the push's decrement).
void op_link() {
    uint32_t r = op_reg();
    uint32_t disp = sext<int16_t>(fetch_16());
    REG_SP -= 4;
    write_32(REG_SP, REG_A[r]);
    REG_A[r] = REG_SP;
    REG_SP += disp;
    charge(16);
}

// UNLK An (UNLK A7 loads A7 from the stack and keeps it).
void op_unlk() {
    uint32_t r = op_reg();
    REG_SP = REG_A[r];
    uint32_t v = read_32(REG_SP);
    REG_SP += 4;
    REG_A[r] = v;
    charge(12);
}

// ---------------------------------------------------------------------------
// System instructions. The privileged ones check S first: in user mode they
// take vector 8 with their own address stacked (34 cycles in all).

ALWAYS_INLINE bool privileged() {
    if (S.flag_s) return true;
    privilege_violation();
    return false;
}

// A frame or descriptor of a format the model does not take: vector 14 with
// the instruction's address stacked.
ALWAYS_INLINE void format_error() {
    S.pc = S.prev_pc;
    no_trace = true;
    charge(34 - exception_cycles[14]);
    m68000_core_take_exception(14);
}

ALWAYS_INLINE void load_ccr(uint32_t v) {
    S.flag_x = v & 0x10;
    S.flag_n = v & 8;
    S.flag_nz = (v & 4) ? 0 : 1;
    S.flag_v = v & 2;
    S.flag_c = v & 1;
}

// MOVE from SR: unprivileged on the 68000 (privileged on the later models);
// like CLR it reads the operand before writing it.
template <int M>
void op_move_from_sr() {
    if ((S.model & 0xE) && !privileged()) return;
    if constexpr (M == DN) {
        write_dn<2>(op_reg(), get_sr());
        charge(S.model == 2 ? 4 : 6);
    } else {
        uint32_t a = ea_address<2, M>(op_reg());
        read_16(a);
        write_16(a, get_sr());
        charge(8 + ea_time(2, M));
    }
}

template <int M>
void op_move_to_ccr() {
    load_ccr(read_ea<2, M>(op_reg()));
    charge(12 + ea_time(2, M));
}

template <int M>
void op_move_to_sr() {
    if (!privileged()) return;
    uint32_t v = read_ea<2, M>(op_reg());
    charge(12 + ea_time(2, M));
    m68000_core_set_sr(v);
}

// ANDI, ORI, EORI to CCR and to SR.
template <int OP>
ALWAYS_INLINE uint32_t logic(uint32_t a, uint32_t b) {
    return OP == AND ? a & b : OP == OR ? a | b : a ^ b;
}
template <int OP>
void op_imm_ccr() {
    uint32_t v = fetch_16();
    load_ccr(logic<OP>(get_sr(), v));
    charge(20);
}
template <int OP>
void op_imm_sr() {
    if (!privileged()) return;
    uint32_t v = fetch_16();
    charge(20);
    m68000_core_set_sr(logic<OP>(get_sr(), v) & 0xFFFF);
}

// MOVE An,USP and MOVE USP,An.
template <bool TO_USP>
void op_move_usp() {
    if (!privileged()) return;
    if constexpr (TO_USP) S.saved_sp[0] = REG_A[op_reg()];
    else REG_A[op_reg()] = S.saved_sp[0];
    charge(4);
}

// RESET asserts the reset output for 124 cycles; no board uses it, so it
// changes nothing here.
void op_reset() {
    if (!privileged()) return;
    charge(S.model == 2 ? 130 : 132);
}

// STOP #imm: stopped before the SR write, so that a level the new mask
// allows is taken at once, stacking the address after STOP. A traced STOP
// never stops: the trace exception after it resumes execution, and the
// slice goes on.
void op_stop() {
    if (!privileged()) return;
    uint32_t v = fetch_16();
    charge(4);
    S.stop_flag = 1;
    m68000_core_set_sr(v);
    if (S.stop_flag && !trace_due) {
        m68000_cycles_left = 0;
        trace_stash = 0;  // an SR with T1 set aside the rest of the slice: stopped, it is used up
    }
}

// RTE: SR, then PC (and on the 68010 and 020 models the format word: the
// 68010 accepts format 0, the 020 models formats 0, 1 and 2; any other takes
// vector 14). Format 1, the throwaway frame, only loads its SR, which may
// switch to the master stack, and RTE goes on with the frame there; the mask
// stays the handler's until the last frame's SR, which takes a level that
// the mask it restores allows.
void op_rte() {
    if (!privileged()) return;
    for (;;) {
        uint32_t sp = REG_SP;
        uint32_t sr = read_16(sp);
        uint32_t pc = read_32(sp + 2);
        sp += 6;
        if (S.model & 0xE) {
            uint32_t format = read_16(sp) >> 12;
            if (format == 2 && (S.model & 0xC)) {
                sp += 4;  // the instruction address
            } else if (format == 1 && (S.model & 0xC)) {
                REG_SP = sp + 2;
                uint32_t mask = S.irq_mask;
                m68000_core_load_sr(sr);
                S.irq_mask = mask;
                charge(4);
                continue;
            } else if (format) {
                format_error();
                return;
            }
            sp += 2;
        }
        REG_SP = sp;
        charge(S.model == 2 ? 24 : 20);
        S.pc = pc;
        change_pc();
        flow_changed = true;
        m68000_core_set_sr(sr);
        return;
    }
}

void op_rtr() {
    load_ccr(read_16(REG_SP));
    uint32_t target = read_32(REG_SP + 2);
    REG_SP += 6;
    jump(target);
    charge(20);
}

// ---------------------------------------------------------------------------
// The 68010's instructions. Their words are illegal instructions on the
// 68000 model, which shares the handler table.

ALWAYS_INLINE bool model_010() {
    if (S.model & 0xE) return true;
    m68000_op_illegal();
    return false;
}

// MOVE from CCR: the flags zero-extended to a word.
template <int M>
void op_move_from_ccr() {
    if (!model_010()) return;
    uint32_t ccr = get_sr() & 0x1F;
    if constexpr (M == DN) {
        write_dn<2>(op_reg(), ccr);
        charge(4);
    } else {
        write_16(ea_address<2, M>(op_reg()), ccr);
        charge(8 + ea_time(2, M));
    }
}

// RTD #d16: pops PC, then adds the displacement to SP.
void op_rtd() {
    if (!model_010()) return;
    uint32_t d = sext<int16_t>(fetch_16());
    uint32_t target = read_32(REG_SP);
    REG_SP += 4 + d;
    jump(target);
    charge(16);
}

// BKPT #n: no board answers the breakpoint acknowledge, so it takes the
// illegal-instruction vector, as the chip does when that cycle ends in a bus
// error.
void op_bkpt() {
    if (!model_010()) return;
    m68000_op_illegal();
}

// A control register of MOVEC: its location, or null for a code the model
// lacks. USP, ISP and MSP go through the frame's stack accessors.
ALWAYS_INLINE bool movec_read(uint32_t code, uint32_t* v) {
    bool m020 = S.model & 0xC;
    switch (code) {
    case 0x000: *v = S.sfc; return true;
    case 0x001: *v = S.dfc; return true;
    case 0x800: *v = m68000_core_get_usp(); return true;
    case 0x801: *v = S.vbr; return true;
    case 0x002: if (!m020) return false; *v = S.cacr; return true;
    case 0x802: if (!m020) return false; *v = S.caar; return true;
    case 0x803: if (!m020) return false; *v = m68000_core_get_msp(); return true;
    case 0x804: if (!m020) return false; *v = m68000_core_get_isp(); return true;
    default: return false;
    }
}
ALWAYS_INLINE bool movec_write(uint32_t code, uint32_t v) {
    bool m020 = S.model & 0xC;
    switch (code) {
    case 0x000: S.sfc = v & 7; return true;
    case 0x001: S.dfc = v & 7; return true;
    case 0x800: m68000_core_set_usp(v); return true;
    case 0x801: S.vbr = v; return true;
    case 0x002: if (!m020) return false; S.cacr = v & 3; return true;  // E and F; the clear bits read 0
    case 0x802: if (!m020) return false; S.caar = v; return true;
    case 0x803: if (!m020) return false; m68000_core_set_msp(v); return true;
    case 0x804: if (!m020) return false; m68000_core_set_isp(v); return true;
    default: return false;
    }
}

// MOVEC Rc,Rn (0x4E7A) and MOVEC Rn,Rc (0x4E7B); a code the model lacks is
// an illegal instruction.
template <bool TO_CONTROL>
void op_movec() {
    if (!model_010() || !privileged()) return;
    uint32_t ext = fetch_16();
    uint32_t rn = (ext >> 12) & 15;
    uint32_t code = ext & 0xFFF;
    if constexpr (TO_CONTROL) {
        if (!movec_write(code, S.dar[rn])) {
            m68000_op_illegal();
            return;
        }
        charge(12);
    } else {
        uint32_t v;
        if (!movec_read(code, &v)) {
            m68000_op_illegal();
            return;
        }
        S.dar[rn] = v;
        charge(10);
    }
}

// MOVES: the function codes are not decoded by any board, so the access
// goes through the ordinary dispatch. Memory to an address register is
// sign-extended.
template <int SZ, int M>
void op_moves() {
    if (!model_010() || !privileged()) return;
    uint32_t ext = fetch_16();
    uint32_t rn = (ext >> 12) & 15;
    if (ext & 0x800) {
        uint32_t v = S.dar[rn];
        uint32_t a = ea_address<SZ, M>(op_reg());
        write_mem<SZ>(a, v);
        charge((SZ == 4 ? 10 : 6) + ea_time(SZ, M) + (SZ == 4 ? 8 : 4));
    } else {
        uint32_t v = read_mem<SZ>(ea_address<SZ, M>(op_reg()));
        if (rn >= 8) S.dar[rn] = SZ == 1 ? sext<int8_t>(v) : SZ == 2 ? sext<int16_t>(v) : v;
        else write_dn<SZ>(rn, v);
        charge((SZ == 4 ? 12 : 8) + ea_time(SZ, M) + (SZ == 4 ? 8 : 4));
    }
}

// ---------------------------------------------------------------------------
// The 020's own instructions. Their words are illegal instructions on the
// 68000 and 68010 models.

ALWAYS_INLINE bool model_020() {
    if (S.model & 0xC) return true;
    m68000_op_illegal();
    return false;
}

// EXTB.L Dn: a byte sign-extended to a long.
void op_extb() {
    if (!model_020()) return;
    uint32_t& d = REG_D[op_reg()];
    d = sext<int8_t>(d);
    S.flag_n = d & 0x80000000;
    S.flag_nz = d;
    S.flag_v = S.flag_c = 0;
    charge(4);
}

// LINK.L An,#d32.
void op_link_l() {
    if (!model_020()) return;
    uint32_t r = op_reg();
    uint32_t disp = fetch_32();
    REG_SP -= 4;
    write_32(REG_SP, REG_A[r]);
    REG_A[r] = REG_SP;
    REG_SP += disp;
    charge(6);
}

// MULU.L, MULS.L: 32 x 32 bits to Dl (V set when the product does not fit
// in 32 bits), or to the 64 bits Dh:Dl.
template <int M>
void op_mul_l() {
    if (!model_020()) return;
    uint32_t ext = fetch_16();
    uint32_t src = read_ea<4, M>(op_reg());
    uint32_t dl = (ext >> 12) & 7, dh = ext & 7;
    bool is_signed = ext & 0x800, wide = ext & 0x400;
    uint64_t r;
    bool fits;
    if (is_signed) {
        int64_t p = int64_t(int32_t(src)) * int64_t(int32_t(REG_D[dl]));
        r = uint64_t(p);
        fits = p == int64_t(int32_t(p));
    } else {
        r = uint64_t(src) * uint64_t(REG_D[dl]);
        fits = (r >> 32) == 0;
    }
    S.flag_c = 0;
    if (wide) {
        REG_D[dl] = uint32_t(r);
        REG_D[dh] = uint32_t(r >> 32);
        S.flag_n = uint32_t(r >> 32) & 0x80000000;
        S.flag_nz = uint32_t(r) | uint32_t(r >> 32);
        S.flag_v = 0;
    } else {
        REG_D[dl] = uint32_t(r);
        S.flag_n = uint32_t(r) & 0x80000000;
        S.flag_nz = uint32_t(r);
        S.flag_v = !fits;
    }
    charge(43 + fea_020(4, M));
}

// DIVU.L, DIVS.L: Dq / <ea> (32 bits) or Dr:Dq / <ea> (64 bits), the
// quotient to Dq and the remainder (of the sign of the dividend) to Dr when
// Dr is another register. A quotient that does not fit sets V and leaves the
// registers; division by zero takes vector 5.
template <int M>
void op_div_l() {
    if (!model_020()) return;
    uint32_t ext = fetch_16();
    uint32_t divisor = read_ea<4, M>(op_reg());
    uint32_t dq = (ext >> 12) & 7, dr = ext & 7;
    bool is_signed = ext & 0x800, wide = ext & 0x400;
    S.flag_c = 0;
    if (divisor == 0) {
        charge(78 + fea_020(4, M) - exception_cycles[5]);
        m68000_core_take_trap(5);
        return;
    }
    uint32_t q, rem;
    if (is_signed) {
        __int128 dividend = wide ? __int128(int64_t((uint64_t(REG_D[dr]) << 32) | REG_D[dq])) : __int128(int32_t(REG_D[dq]));
        __int128 quotient = dividend / int32_t(divisor);
        if (quotient < INT32_MIN || quotient > INT32_MAX) {
            S.flag_v = 1;
            charge(90 + fea_020(4, M));
            return;
        }
        q = uint32_t(int32_t(quotient));
        rem = uint32_t(int32_t(dividend % int32_t(divisor)));
    } else {
        uint64_t dividend = wide ? (uint64_t(REG_D[dr]) << 32) | REG_D[dq] : REG_D[dq];
        uint64_t quotient = dividend / divisor;
        if (quotient >> 32) {
            S.flag_v = 1;
            charge(78 + fea_020(4, M));
            return;
        }
        q = uint32_t(quotient);
        rem = uint32_t(dividend % divisor);
    }
    if (dr != dq) REG_D[dr] = rem;
    REG_D[dq] = q;
    S.flag_n = q & 0x80000000;
    S.flag_nz = q;
    S.flag_v = 0;
    charge((is_signed ? 90 : 78) + fea_020(4, M));
}

// CHK.L <ea>,Dn: CHK on longs.
template <int M>
void op_chk_l() {
    if (!model_020()) return;
    int32_t bound = int32_t(read_ea<4, M>(op_reg()));
    int32_t v = int32_t(REG_D[op_reg_hi()]);
    S.flag_nz = uint32_t(v);
    S.flag_v = S.flag_c = 0;
    if (v > bound || v < 0) {
        S.flag_n = v < 0;
        charge(40 + fea_020(4, M) - exception_cycles[6]);
        m68000_core_take_trap(6);
    } else {
        charge(8 + fea_020(4, M));
    }
}

// TRAPcc, TRAPcc.W #, TRAPcc.L #: vector 7 when the condition holds; the
// operand is only skipped.
template <int CC>
void op_trapcc() {
    if (!model_020()) return;
    switch (S.opcode & 7) {
    case 2: fetch_16(); break;
    case 3: fetch_32(); break;
    default: break;
    }
    if (cond<CC>()) {
        charge(25 - exception_cycles_020[7]);
        m68000_core_take_trap(7);
    } else {
        charge(4);
    }
}

// TST of an address register, a PC-relative or an immediate operand, and
// CMPI with a PC-relative operand: the 020's wider modes.
template <int SZ, int M>
void op_tst_020() {
    if (!model_020()) return;
    op_tst<SZ, M>();
}
template <int SZ, int M>
void op_cmpi_020() {
    if (!model_020()) return;
    op_imm<CMP, SZ, M>();
}

// PACK and UNPK, register (Dx,Dy) or memory (-(Ax),-(Ay)) forms with the
// adjustment word; the flags stay.
template <bool MEM>
void op_pack() {
    if (!model_020()) return;
    uint32_t adj = fetch_16();
    uint32_t rx = op_reg(), ry = op_reg_hi();
    uint32_t src;
    if constexpr (MEM) {
        uint32_t lo = read_8(ea_address<1, PD>(rx));
        uint32_t hi = read_8(ea_address<1, PD>(rx));
        src = (hi << 8) | lo;
    } else {
        src = REG_D[rx] & 0xFFFF;
    }
    src = (src + adj) & 0xFFFF;
    uint32_t packed = ((src >> 4) & 0xF0) | (src & 0x0F);
    if constexpr (MEM) {
        write_8(ea_address<1, PD>(ry), packed);
        charge(13);
    } else {
        write_dn<1>(ry, packed);
        charge(6);
    }
}
template <bool MEM>
void op_unpk() {
    if (!model_020()) return;
    uint32_t adj = fetch_16();
    uint32_t rx = op_reg(), ry = op_reg_hi();
    uint32_t src = MEM ? read_8(ea_address<1, PD>(rx)) : REG_D[rx] & 0xFF;
    uint32_t w = ((((src & 0xF0) << 4) | (src & 0x0F)) + adj) & 0xFFFF;
    if constexpr (MEM) {
        write_8(ea_address<1, PD>(ry), w & 0xFF);
        write_8(ea_address<1, PD>(ry), w >> 8);
        charge(13);
    } else {
        write_dn<2>(ry, w);
        charge(8);
    }
}

// CMP2 and CHK2 <ea>,Rn: the lower bound at <ea>, the upper after it. Rn is
// out of bounds when Rn - lower exceeds upper - lower as unsigned numbers,
// which serves signed and unsigned bounds alike; C is set then, and Z when
// Rn equals a bound. An address register compares all 32 bits against
// sign-extended bounds. CHK2 out of bounds takes vector 6.
template <int SZ, int M>
void op_chk2() {
    if (!model_020()) return;
    uint32_t ext = fetch_16();
    uint32_t a = ea_address<SZ, M>(op_reg());
    uint32_t lower = read_mem<SZ>(a), upper = read_mem<SZ>(a + SZ);
    uint32_t rn = S.dar[(ext >> 12) & 15];
    uint32_t mask = mask_of<SZ>;
    if (ext & 0x8000) {
        if constexpr (SZ == 1) lower = sext<int8_t>(lower), upper = sext<int8_t>(upper);
        if constexpr (SZ == 2) lower = sext<int16_t>(lower), upper = sext<int16_t>(upper);
        mask = 0xFFFFFFFF;
    } else {
        rn &= mask;
    }
    bool out = ((rn - lower) & mask) > ((upper - lower) & mask);
    S.flag_nz = (rn == lower || rn == upper) ? 0 : 1;
    S.flag_c = out;
    if (out && (ext & 0x800)) {
        charge(40 + fea_020(SZ, M) - exception_cycles[6]);
        m68000_core_take_trap(6);
        return;
    }
    charge(18 + fea_020(SZ, M));
}

// CAS Dc,Du,<ea>: compares <ea> with Dc; equal, Du is written to <ea>,
// else <ea> is loaded into Dc.
template <int SZ, int M>
void op_cas() {
    if (!model_020()) return;
    uint32_t ext = fetch_16();
    uint32_t dc = ext & 7, du = (ext >> 6) & 7;
    uint32_t a = ea_address<SZ, M>(op_reg());
    uint32_t v = read_mem<SZ>(a);
    binary<CMP, SZ>(REG_D[dc] & mask_of<SZ>, v);
    if (!S.flag_nz) {
        write_mem<SZ>(a, REG_D[du]);
        charge(16 + fea_020(SZ, M));
    } else {
        write_dn<SZ>(dc, v);
        charge(13 + fea_020(SZ, M));
    }
}

// Bit fields: BFTST, BFEXTU, BFCHG, BFEXTS, BFCLR, BFFFO, BFSET, BFINS
// <ea>{offset:width}. The offset and width come from the extension word or
// from data registers; a width of 0 means 32. In a data register the field
// wraps around from bit 0 to bit 31 and the offset counts modulo 32; in
// memory the offset is signed and the field starts at the bit it names,
// counting from the most significant bit of the byte at <ea>, and spans up
// to five bytes. N is the field's top bit and Z is set for a field of 0 (for
// BFINS: the value inserted); V and C are cleared, X stays.
enum BitField { BF_TST, BF_EXTU, BF_CHG, BF_EXTS, BF_CLR, BF_FFO, BF_SET, BF_INS };

template <int OP>
constexpr bool bf_writes = OP == BF_CHG || OP == BF_CLR || OP == BF_SET || OP == BF_INS;

// Cycles, data register and memory forms.
template <int OP>
constexpr int bf_cycles_reg = OP == BF_TST ? 6 : OP == BF_EXTU || OP == BF_EXTS ? 8 : OP == BF_INS ? 10 : OP == BF_FFO ? 18 : 12;
template <int OP>
constexpr int bf_cycles_mem = OP == BF_TST ? 13 : OP == BF_EXTU || OP == BF_EXTS ? 15 : OP == BF_INS ? 17 : OP == BF_FFO ? 24 : 20;

template <int OP, int M>
void op_bitfield() {
    if (!model_020()) return;
    uint32_t ext = fetch_16();
    int32_t offset = (ext & 0x800) ? int32_t(REG_D[(ext >> 6) & 7]) : int32_t((ext >> 6) & 31);
    uint32_t width = (((ext & 0x20) ? REG_D[ext & 7] : ext) - 1) % 32 + 1;
    uint32_t mask = 0xFFFFFFFFu >> (32 - width);
    uint32_t rn = (ext >> 12) & 7;
    uint32_t insert = REG_D[rn] & mask;  // BFINS: taken before the field's register changes
    uint32_t field;
    auto result = [&](uint32_t f) -> uint32_t {
        if constexpr (OP == BF_CHG) return ~f & mask;
        else if constexpr (OP == BF_CLR) return 0;
        else if constexpr (OP == BF_SET) return mask;
        else return insert;
    };
    if constexpr (M == DN) {
        uint32_t& d = REG_D[op_reg()];
        uint32_t off = uint32_t(offset) & 31;
        uint32_t top = std::rotl(d, int(off));  // the field from bit 31 down
        field = top >> (32 - width);
        if constexpr (bf_writes<OP>) {
            uint32_t keep = ~(mask << (32 - width));
            top = (top & keep) | (result(field) << (32 - width));
            d = std::rotr(top, int(off));
        }
        charge(bf_cycles_reg<OP>);
    } else {
        uint32_t a = ea_address<1, M>(op_reg()) + uint32_t(offset >> 3);
        uint32_t bo = uint32_t(offset) & 7;
        bool five = bo + width > 32;
        // Read and written from an even address as a word, a long, or a long
        // and a word, as the chip reads an operand of that size.
        if (a & 1) {
            a--;
            bo += 8;
        }
        uint32_t span = bo + width <= 16 ? 2 : bo + width <= 32 ? 4 : 6;
        uint64_t v = span == 2 ? read_16(a) : span == 4 ? read_32(a) : (uint64_t(read_32(a)) << 16) | read_16(a + 4);
        uint32_t shift = span * 8 - bo - width;
        field = uint32_t(v >> shift) & mask;
        if constexpr (bf_writes<OP>) {
            v = (v & ~(uint64_t(mask) << shift)) | (uint64_t(result(field)) << shift);
            if (span == 2) {
                write_16(a, uint32_t(v));
            } else if (span == 4) {
                write_32(a, uint32_t(v));
            } else {
                write_32(a, uint32_t(v >> 16));
                write_16(a + 4, uint32_t(v));
            }
        }
        charge(bf_cycles_mem<OP> + fea_020(1, M) + (five ? 4 : 0));
    }
    uint32_t shown = OP == BF_INS ? insert : field;
    S.flag_n = shown & (1u << (width - 1));
    S.flag_nz = shown;
    S.flag_v = S.flag_c = 0;
    if constexpr (OP == BF_EXTU) REG_D[rn] = field;
    if constexpr (OP == BF_EXTS) REG_D[rn] = width == 32 ? field : field | ((field >> (width - 1)) ? ~mask : 0);
    if constexpr (OP == BF_FFO) {
        // The offset of the field's first set bit from the top, or offset + width.
        uint32_t pos = field ? width - 1 - (31 - uint32_t(__builtin_clz(field))) : width;
        REG_D[rn] = uint32_t(offset) + pos;
    }
}

// CAS2 Dc1:Dc2,Du1:Du2,(Rn1):(Rn2): both operands compared with Dc1 and Dc2;
// both equal, Du1 and Du2 are written; else both operands are loaded into
// Dc1 and Dc2 (Dc1 last: one register named twice receives operand 1). The
// flags are those of the comparison that failed, or of the second.
template <int SZ>
void op_cas2() {
    if (!model_020()) return;
    uint32_t e1 = fetch_16(), e2 = fetch_16();
    uint32_t a1 = S.dar[(e1 >> 12) & 15], a2 = S.dar[(e2 >> 12) & 15];
    uint32_t dc1 = e1 & 7, dc2 = e2 & 7, du1 = (e1 >> 6) & 7, du2 = (e2 >> 6) & 7;
    uint32_t v1 = read_mem<SZ>(a1), v2 = read_mem<SZ>(a2);
    do_cmp<SZ>(REG_D[dc1] & mask_of<SZ>, v1);
    if (!S.flag_nz) do_cmp<SZ>(REG_D[dc2] & mask_of<SZ>, v2);
    if (!S.flag_nz) {
        write_mem<SZ>(a1, REG_D[du1]);
        write_mem<SZ>(a2, REG_D[du2]);
        charge(SZ == 4 ? 35 : 29);
    } else {
        write_dn<SZ>(dc2, v2);
        write_dn<SZ>(dc1, v1);
        charge(SZ == 4 ? 33 : 27);
    }
}

// CALLM #n,<ea> and RTM Rn: module calls through a descriptor at <ea>.
// Type-0 descriptors only (no access-level change): long 0 holds the
// options (bits 31-29; 0 arguments on the stack, 4 through the argument
// pointer) and the type (bits 28-24), long 1 the entry address, long 2 the
// module's data area pointer. The entry word names the register (bits
// 15-12, D0-A7) that receives the data area pointer; the module starts
// after it. Other types and options take the format error (vector 14).
// The module frame (24 bytes):
//   +0  options, type, saved access level (0)   +2  argument count
//   +4  CCR                                     +6  0
//   +8  return PC                               +12 descriptor address
//   +16 the register's old value                +20 argument pointer
constexpr uint32_t MODULE_FRAME = 24;

template <int M>
void op_callm() {
    if (!model_020()) return;
    uint32_t count = fetch_16() & 0xFF;
    uint32_t desc = ea_address<4, M>(op_reg());
    uint32_t head = read_32(desc);
    uint32_t opt = head >> 29, type = (head >> 24) & 31;
    if (type != 0 || (opt != 0 && opt != 4)) {
        format_error();
        return;
    }
    uint32_t entry = read_32(desc + 4), data = read_32(desc + 8);
    uint32_t reg = (read_16(entry) >> 12) & 15;
    uint32_t args = REG_SP;
    REG_SP -= MODULE_FRAME;
    uint32_t f = REG_SP;
    write_16(f, (opt << 13) | (type << 8));
    write_16(f + 2, count);
    write_16(f + 4, get_sr() & 0x1F);
    write_16(f + 6, 0);
    write_32(f + 8, S.pc);
    write_32(f + 12, desc);
    write_32(f + 16, S.dar[reg]);
    write_32(f + 20, args);
    S.dar[reg] = data;
    jump(entry + 2);
    charge(64 + fea_020(4, M));
}

// RTM Rn: the frame's CCR, PC and the register's value back, the frame and
// the arguments popped (the register is loaded last, so RTM A7 leaves the
// saved value).
void op_rtm() {
    if (!model_020()) return;
    uint32_t f = REG_SP;
    uint32_t head = read_16(f);
    uint32_t opt = head >> 13, type = (head >> 8) & 31;
    if (type != 0 || (opt != 0 && opt != 4)) {
        format_error();
        return;
    }
    uint32_t count = read_16(f + 2) & 0xFF;
    load_ccr(read_16(f + 4));
    uint32_t pc = read_32(f + 8);
    uint32_t saved = read_32(f + 16);
    REG_SP = f + MODULE_FRAME + count;
    S.dar[S.opcode & 15] = saved;
    jump(pc);
    charge(22);
}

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

template <int OP, bool STATIC>
M68000Handler decode_bit(int m) {
    constexpr uint32_t modes = OP != BTST ? DATA_ALT : STATIC ? DATA & ~bit(IMM) : DATA;
    return by_mode<modes>(m, [](auto M) -> M68000Handler { return op_bit<OP, STATIC, decltype(M)::value>; });
}
template <bool STATIC>
M68000Handler decode_bits(int type, int m) {
    switch (type) {
    case 0: return decode_bit<BTST, STATIC>(m);
    case 1: return decode_bit<BCHG, STATIC>(m);
    case 2: return decode_bit<BCLR, STATIC>(m);
    default: return decode_bit<BSET, STATIC>(m);
    }
}

M68000Handler decode_line0(uint32_t op, int m) {
    int size = (op >> 6) & 3;
    if (op & 0x100) {
        if (m != AN) return decode_bits<false>(size, m);
        switch (size) {
        case 0: return op_movep<2, false>;
        case 1: return op_movep<4, false>;
        case 2: return op_movep<2, true>;
        default: return op_movep<4, true>;
        }
    }
    switch (op) {
    case 0x003C: return op_imm_ccr<OR>;
    case 0x007C: return op_imm_sr<OR>;
    case 0x023C: return op_imm_ccr<AND>;
    case 0x027C: return op_imm_sr<AND>;
    case 0x0A3C: return op_imm_ccr<EOR>;
    case 0x0A7C: return op_imm_sr<EOR>;
    default: break;
    }
    if ((op >> 9) == 4) return decode_bits<true>(size, m);
    if (op == 0x0CFC) return op_cas2<2>;
    if (op == 0x0EFC) return op_cas2<4>;
    if ((op & 0xFFC0) == 0x06C0) {
        if (m == DN || m == AN) return op_rtm;
        return by_mode<CONTROL>(m, [](auto M) -> M68000Handler { return op_callm<decltype(M)::value>; });
    }
    if (size == 3 && (op >> 9) <= 2)
        return by_size((op >> 9) & 3, [m](auto SZ) {
            return by_mode<CONTROL>(m, [](auto M) -> M68000Handler { return op_chk2<decltype(SZ)::value, decltype(M)::value>; });
        });
    if (size == 3 && ((op >> 9) & 7) >= 5)
        return by_size(((op >> 9) & 7) - 5, [m](auto SZ) {
            return by_mode<MEM_ALT>(m, [](auto M) -> M68000Handler { return op_cas<decltype(SZ)::value, decltype(M)::value>; });
        });
    if (size == 3) return nullptr;
    if ((op >> 8) == 0x0E)
        return by_size(size, [m](auto SZ) {
            return by_mode<MEM_ALT>(m, [](auto M) -> M68000Handler { return op_moves<decltype(SZ)::value, decltype(M)::value>; });
        });
    switch ((op >> 9) & 7) {
    case 0: return decode_imm<OR>(size, m);
    case 1: return decode_imm<AND>(size, m);
    case 2: return decode_imm<SUB>(size, m);
    case 3: return decode_imm<ADD>(size, m);
    case 5: return decode_imm<EOR>(size, m);
    case 6:
        if (m == PCDI || m == PCIX)
            return by_size(size, [m](auto SZ) {
                return by_mode<bit(PCDI) | bit(PCIX)>(m, [](auto M) -> M68000Handler { return op_cmpi_020<decltype(SZ)::value, decltype(M)::value>; });
            });
        return decode_imm<CMP>(size, m);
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

M68000Handler decode_movem(uint32_t op, int m) {
    bool to_reg = op & 0x400;
    bool is_long = op & 0x40;
    if (to_reg) {
        constexpr uint32_t modes = CONTROL | bit(PI);
        return is_long ? by_mode<modes>(m, [](auto M) -> M68000Handler { return op_movem_to_reg<4, decltype(M)::value>; })
                       : by_mode<modes>(m, [](auto M) -> M68000Handler { return op_movem_to_reg<2, decltype(M)::value>; });
    }
    constexpr uint32_t modes = (CONTROL & ALTERABLE) | bit(PD);
    return is_long ? by_mode<modes>(m, [](auto M) -> M68000Handler { return op_movem_to_mem<4, decltype(M)::value>; })
                   : by_mode<modes>(m, [](auto M) -> M68000Handler { return op_movem_to_mem<2, decltype(M)::value>; });
}

// The words 0x4E40-0x4E7F.
M68000Handler decode_4e(uint32_t op) {
    switch ((op >> 3) & 7) {
    case 0:
    case 1: return op_trap;
    case 2: return op_link;
    case 3: return op_unlk;
    case 4: return op_move_usp<true>;
    case 5: return op_move_usp<false>;
    default: break;
    }
    switch (op) {
    case 0x4E70: return op_reset;
    case 0x4E71: return op_nop;
    case 0x4E72: return op_stop;
    case 0x4E73: return op_rte;
    case 0x4E75: return op_rts;
    case 0x4E76: return op_trapv;
    case 0x4E74: return op_rtd;
    case 0x4E77: return op_rtr;
    case 0x4E7A: return op_movec<false>;
    case 0x4E7B: return op_movec<true>;
    default: return nullptr;
    }
}

M68000Handler decode_line4(uint32_t op, int m) {
    int size = (op >> 6) & 3;
    if ((op & 0xFFF8) == 0x49C0) return op_extb;
    if ((op & 0xF1C0) == 0x41C0)
        return by_mode<CONTROL>(m, [](auto M) -> M68000Handler { return op_lea<decltype(M)::value>; });
    if ((op & 0xF1C0) == 0x4180)
        return by_mode<DATA>(m, [](auto M) -> M68000Handler { return op_chk<decltype(M)::value>; });
    if ((op & 0xF1C0) == 0x4100)
        return by_mode<DATA>(m, [](auto M) -> M68000Handler { return op_chk_l<decltype(M)::value>; });
    if (op & 0x100) return nullptr;
    switch ((op >> 8) & 0xF) {
    case 0x0:
        if (size == 3) return by_mode<DATA_ALT>(m, [](auto M) -> M68000Handler { return op_move_from_sr<decltype(M)::value>; });
        return decode_unary<NEGX>(size, m);
    case 0x2:
        if (size == 3) return by_mode<DATA_ALT>(m, [](auto M) -> M68000Handler { return op_move_from_ccr<decltype(M)::value>; });
        return decode_unary<CLR>(size, m);
    case 0x4:
        if (size == 3) return by_mode<DATA>(m, [](auto M) -> M68000Handler { return op_move_to_ccr<decltype(M)::value>; });
        return decode_unary<NEG>(size, m);
    case 0x6:
        if (size == 3) return by_mode<DATA>(m, [](auto M) -> M68000Handler { return op_move_to_sr<decltype(M)::value>; });
        return decode_unary<NOT>(size, m);
    case 0x8:
        if (size == 0 && m == AN) return op_link_l;
        if (size == 0) return by_mode<DATA_ALT>(m, [](auto M) -> M68000Handler { return op_nbcd<decltype(M)::value>; });
        if (size == 1) {
            if (m == DN) return op_swap;
            if (m == AN) return op_bkpt;
            return by_mode<CONTROL>(m, [](auto M) -> M68000Handler { return op_pea<decltype(M)::value>; });
        }
        if (m == DN) return size == 2 ? M68000Handler(op_ext<2>) : M68000Handler(op_ext<4>);
        return decode_movem(op, m);
    case 0xA:
        if (size == 3) return by_mode<DATA_ALT>(m, [](auto M) -> M68000Handler { return op_tas<decltype(M)::value>; });
        if (M68000Handler h = by_size(size, [m](auto SZ) {
                return by_mode<DATA_ALT>(m, [](auto M) -> M68000Handler { return op_tst<decltype(SZ)::value, decltype(M)::value>; });
            }))
            return h;
        if (size == 0)
            return by_mode<bit(PCDI) | bit(PCIX) | bit(IMM)>(m, [](auto M) -> M68000Handler { return op_tst_020<1, decltype(M)::value>; });
        return by_size(size, [m](auto SZ) {
            return by_mode<bit(AN) | bit(PCDI) | bit(PCIX) | bit(IMM)>(
                m, [](auto M) -> M68000Handler { return op_tst_020<decltype(SZ)::value, decltype(M)::value>; });
        });
    case 0xC:
        if (size == 0) return by_mode<DATA>(m, [](auto M) -> M68000Handler { return op_mul_l<decltype(M)::value>; });
        if (size == 1) return by_mode<DATA>(m, [](auto M) -> M68000Handler { return op_div_l<decltype(M)::value>; });
        return decode_movem(op, m);
    case 0xE:
        if (size == 1) return decode_4e(op);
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
        if ((op & 0x3F) >= 0x3A && (op & 0x3F) <= 0x3C)
            return by_cond(cc, [](auto CC) -> M68000Handler { return op_trapcc<decltype(CC)::value>; });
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
    if (opmode == 3 || opmode == 7) {
        bool sign = opmode == 7;
        // Line C multiplies, line 8 divides.
        if (OP == AND)
            return by_mode<DATA>(m, [sign](auto M) -> M68000Handler {
                return sign ? op_mul<true, decltype(M)::value> : op_mul<false, decltype(M)::value>;
            });
        return by_mode<DATA>(m, [sign](auto M) -> M68000Handler {
            return sign ? op_div<true, decltype(M)::value> : op_div<false, decltype(M)::value>;
        });
    }
    if (opmode < 3) return decode_to_dn<OP>(size, m, DATA);
    if (m == DN || m == AN) {
        bool mem = m == AN;
        if (opmode == 4) {  // ABCD and SBCD
            if (OP == AND) return mem ? M68000Handler(op_bcd<true, true>) : M68000Handler(op_bcd<true, false>);
            return mem ? M68000Handler(op_bcd<false, true>) : M68000Handler(op_bcd<false, false>);
        }
        if (OP != AND) return nullptr;  // the 020's PACK and UNPK
        if (opmode == 5) return m == DN ? M68000Handler(op_exg<0>) : M68000Handler(op_exg<1>);
        if (opmode == 6 && m == AN) return op_exg<2>;
        return nullptr;
    }
    return decode_from_dn<OP>(size, m);
}

// Line E: shifts and rotates of a data register (count in the opcode or in
// a register), or of a memory word by one bit.
template <int KIND, bool LEFT>
M68000Handler decode_shift_kind(uint32_t op, int m) {
    int size = (op >> 6) & 3;
    if (size == 3)
        return by_mode<MEM_ALT>(m, [](auto M) -> M68000Handler { return op_shift_mem<KIND, LEFT, decltype(M)::value>; });
    bool reg_count = op & 0x20;
    return by_size(size, [reg_count](auto SZ) -> M68000Handler {
        return reg_count ? op_shift_reg<KIND, LEFT, decltype(SZ)::value, true>
                         : op_shift_reg<KIND, LEFT, decltype(SZ)::value, false>;
    });
}
template <int KIND>
M68000Handler decode_shift_dir(uint32_t op, int m) {
    return (op & 0x100) ? decode_shift_kind<KIND, true>(op, m) : decode_shift_kind<KIND, false>(op, m);
}
M68000Handler decode_line_e(uint32_t op) {
    int size = (op >> 6) & 3;
    int m = mode_of(op & 0x3F);
    if (size == 3 && (op & 0x800)) {
        // The 020's bit fields: the reading forms on Dn and the control
        // modes, the writing forms on Dn and the alterable control modes.
        constexpr uint32_t read_modes = bit(DN) | CONTROL;
        constexpr uint32_t write_modes = bit(DN) | (CONTROL & ALTERABLE);
        switch ((op >> 8) & 7) {
        case BF_TST: return by_mode<read_modes>(m, [](auto M) -> M68000Handler { return op_bitfield<BF_TST, decltype(M)::value>; });
        case BF_EXTU: return by_mode<read_modes>(m, [](auto M) -> M68000Handler { return op_bitfield<BF_EXTU, decltype(M)::value>; });
        case BF_CHG: return by_mode<write_modes>(m, [](auto M) -> M68000Handler { return op_bitfield<BF_CHG, decltype(M)::value>; });
        case BF_EXTS: return by_mode<read_modes>(m, [](auto M) -> M68000Handler { return op_bitfield<BF_EXTS, decltype(M)::value>; });
        case BF_CLR: return by_mode<write_modes>(m, [](auto M) -> M68000Handler { return op_bitfield<BF_CLR, decltype(M)::value>; });
        case BF_FFO: return by_mode<read_modes>(m, [](auto M) -> M68000Handler { return op_bitfield<BF_FFO, decltype(M)::value>; });
        case BF_SET: return by_mode<write_modes>(m, [](auto M) -> M68000Handler { return op_bitfield<BF_SET, decltype(M)::value>; });
        default: return by_mode<write_modes>(m, [](auto M) -> M68000Handler { return op_bitfield<BF_INS, decltype(M)::value>; });
        }
    }
    int kind = size == 3 ? (op >> 9) & 3 : (op >> 3) & 3;
    switch (kind) {
    case AS: return decode_shift_dir<AS>(op, m);
    case LS: return decode_shift_dir<LS>(op, m);
    case ROX: return decode_shift_dir<ROX>(op, m);
    default: return decode_shift_dir<RO>(op, m);
    }
}

M68000Handler decode(uint32_t op) {
    if ((op >> 12) == 0xE) return decode_line_e(op);
    int m = mode_of(op & 0x3F);
    if (m == NONE && (op >> 12) != 6 && (op >> 12) != 7) return nullptr;
    switch (op >> 12) {
    case 0x0: return decode_line0(op, m);
    case 0x1:
    case 0x2:
    case 0x3: return decode_move(op, m);
    case 0x4: return decode_line4(op, m);
    case 0x5: return decode_line5(op, m);
    case 0x6: return by_cond((op >> 8) & 0xF, [](auto CC) -> M68000Handler { return op_bcc<decltype(CC)::value>; });
    case 0x7: return (op & 0x100) ? nullptr : op_moveq;
    case 0x8:
        if ((op & 0xF1F0) == 0x8140) return (op & 8) ? M68000Handler(op_pack<true>) : M68000Handler(op_pack<false>);
        if ((op & 0xF1F0) == 0x8180) return (op & 8) ? M68000Handler(op_unpk<true>) : M68000Handler(op_unpk<false>);
        return decode_logic<OR>(op, m);
    case 0x9: return decode_arith<SUB>(op, m);
    case 0xB: return decode_line_b(op, m);
    case 0xC: return decode_logic<AND>(op, m);
    case 0xD: return decode_arith<ADD>(op, m);
    default: return nullptr;
    }
}

// ---------------------------------------------------------------------------
// The later models' cost tables (see cost_table in m68000.cpp): for each
// word whose figure is fixed by the word itself, the model's figure less the
// 68000's that its handler charges; 0 for the rest. Words that may take an
// exception as their result, load SR or move a count of registers keep
// their handler's charge.

// What the handler of a word charges on the 68000, where the word alone fixes
// it; -1 elsewhere.
int cost_000(uint32_t op) {
    int m = mode_of(op & 0x3F);
    int size_bits = (op >> 6) & 3;
    int sz = size_bits == 0 ? 1 : size_bits == 1 ? 2 : 4;
    bool l = sz == 4;
    switch (op >> 12) {
    case 0x0: {
        if (op & 0x100) {  // bit operations, Dn form (BCHG, BCLR, BSET with a bit below 16)
            if (m == AN || m == NONE) return -1;
            bool test = size_bits == 0, clr = size_bits == 2;
            if (m == DN) return test ? 6 : clr ? 8 : 6;
            return ea_time(1, m) + (test ? (m == IMM ? 6 : 4) : 8);
        }
        uint32_t kind = (op >> 9) & 7;
        if (kind == 4) {
            bool test = size_bits == 0, clr = size_bits == 2;
            if (m == DN) return 4 + (test ? 6 : clr ? 8 : 6);
            return 4 + ea_time(1, m) + (test ? (m == IMM ? 6 : 4) : 8);
        }
        if (size_bits == 3 || (op & 0x3F) == 0x3C || kind == 7 || m == NONE) return -1;
        bool cmp = kind == 6;
        if (m == DN) return l ? (cmp ? 14 : 16) : 8;
        return (cmp ? (l ? 12 : 8) : (l ? 20 : 12)) + ea_time(sz, m);
    }
    case 0x1:
    case 0x2:
    case 0x3: {
        int msz = (op >> 12) == 1 ? 1 : (op >> 12) == 3 ? 2 : 4;
        int dm = mode_of(((op >> 3) & 0x38) | ((op >> 9) & 7));
        if (m == NONE || dm == NONE) return -1;
        return 4 + ea_time(msz, m) + (dm == DN || dm == AN ? 0 : move_dest_time(msz, dm));
    }
    case 0x4: {
        if (m == NONE) return -1;
        if ((op & 0xF900) == 0x4000 && size_bits != 3) return m == DN ? (l ? 6 : 4) : (l ? 12 : 8) + ea_time(sz, m);  // NEGX, CLR, NEG, NOT
        if ((op & 0xFF00) == 0x4A00 && size_bits != 3) return 4 + ea_time(sz, m);  // TST
        if ((op & 0xFFC0) == 0x4AC0) return m == DN ? 4 : 10 + ea_time(1, m);     // TAS
        if ((op & 0xFFC0) == 0x4800 && m != AN) return m == DN ? 6 : 8 + ea_time(1, m);  // NBCD (LINK.L: its own)
        if ((op & 0xFFB8) == 0x4880 || (op & 0xFFF8) == 0x4840) return 4;         // EXT, SWAP
        if ((op & 0xFFC0) == 0x44C0) return 12 + ea_time(2, m);                   // MOVE to CCR
        if ((op & 0xF1C0) == 0x41C0 && m != DN) return lea_cycles[m];  // LEA (EXTB.L: its own)
        if ((op & 0xFFC0) == 0x4840 && m != DN && m != AN) return pea_cycles[m];
        if ((op & 0xFFC0) == 0x4EC0) return jmp_cycles[m];
        if ((op & 0xFFC0) == 0x4E80) return jsr_cycles[m];
        if (op == 0x4E71) return 4;                                               // NOP
        if (op == 0x4E75 || op == 0x4E74) return 16;                              // RTS, RTD
        if (op == 0x4E77) return 20;                                              // RTR
        if ((op & 0xFFF8) == 0x4E50) return 16;                                   // LINK.W
        if ((op & 0xFFF8) == 0x4E58) return 12;                                   // UNLK
        return -1;
    }
    case 0x5:
        if (size_bits == 3) return m == DN || m == AN || m == NONE || (op & 0x3F) >= 0x3A ? -1 : 8 + ea_time(1, m);  // Scc <mem>
        if (m == AN) return l ? 6 : 8;
        return m == DN ? (l ? 8 : 4) : (l ? 12 : 8) + ea_time(sz, m);  // ADDQ, SUBQ
    case 0x7: return 4;  // MOVEQ
    case 0x8:
    case 0x9:
    case 0xB:
    case 0xC:
    case 0xD: {
        if (m == NONE) return -1;
        uint32_t line = op >> 12;
        int opmode = (op >> 6) & 7;
        bool reg_or_imm = m == DN || m == AN || m == IMM;
        if (opmode == 3 || opmode == 7) {
            if (line == 0x8 || line == 0xC) return -1;  // MUL, DIV: by their handlers
            int asz = opmode == 3 ? 2 : 4;
            if (line == 0xB) return 6 + ea_time(asz, m);
            return asz == 2 ? 8 + ea_time(2, m) : 6 + ea_time(4, m) + (reg_or_imm ? 2 : 0);  // ADDA, SUBA
        }
        if (opmode >= 4 && (m == DN || m == AN)) {
            if (line == 0xB) return m == AN ? (l ? 20 : 12) : (l ? 8 : 4);  // CMPM, EOR Dn,Dn
            if (line == 0xC && opmode != 4) return 6;                        // EXG
            if (line == 0x8 && opmode != 4) return -1;                       // PACK, UNPK
            if (line == 0x8 || line == 0xC) return m == DN ? 6 : 18;         // SBCD, ABCD
            return m == DN ? (l ? 8 : 4) : (l ? 30 : 18);                    // SUBX, ADDX
        }
        if (opmode < 4) {
            bool cmp = line == 0xB;
            return l ? 6 + ea_time(4, m) + (reg_or_imm && !cmp ? 2 : 0) : 4 + ea_time(sz, m);
        }
        return (l ? 12 : 8) + ea_time(sz, m);  // Dn,<ea>
    }
    case 0xE:
        if (size_bits == 3) return (op & 0x800) ? -1 : 8 + ea_time(2, m);
        if (op & 0x20) return l ? 8 : 6;  // a count in a register: the handler adds the 68000's 2 per bit
        return (l ? 8 : 6) + 2 * int((((op >> 9) - 1) & 7) + 1);
    default: return -1;
    }
}

// The 68010: the immediate instructions on a data register (long: 14, CMPI
// 12, 2 less than the 68000). Its Scc, MULU, MULS, DIVU, DIVS, MOVE from
// SR, RTE and RESET figures are in their handlers.
int delta_010(uint32_t op) {
    if ((op & 0xF9F8) == 0x0080 || (op & 0xFFF8) == 0x0C80 || (op & 0xFDF8) == 0x0480)  // ORI, ANDI, SUBI, ADDI, EORI, CMPI .L #,Dn
        return -2;
    return 0;
}

// The 68020, cache case: the operation's time plus the fetch of its
// effective address (fea_020), or its calculation (cea_020) where only the
// address is used; -1 where the handler has the figure or it depends on more
// than the word. The full extension word's extra costs come from the index
// calculation itself.
int cost_020(uint32_t op) {
    int m = mode_of(op & 0x3F);
    int size_bits = (op >> 6) & 3;
    int sz = size_bits == 0 ? 1 : size_bits == 1 ? 2 : 4;
    auto fea = [](int size, int mode) { return fea_020(size, mode); };
    switch (op >> 12) {
    case 0x0: {
        if (op & 0x100) {  // bit operations, Dn form; MOVEP keeps its charge
            if (m == AN) return -1;
            bool test = size_bits == 0;
            if (m == DN) return test ? 2 : 4;
            return (test ? 4 : 6) + fea(1, m);
        }
        uint32_t kind = (op >> 9) & 7;
        if (kind == 4) {  // static bit operations
            bool test = size_bits == 0;
            if (m == DN) return test ? 4 : 6;
            return (test ? 4 : 6) + fea(1, m);
        }
        if (size_bits == 3 || (op & 0x3F) == 0x3C || kind == 7) return -1;  // CHK2, CAS, to CCR/SR, MOVES
        int imm = sz == 4 ? 4 : 2;
        if (kind == 6) return (m == DN ? 2 : 2 + fea(sz, m)) + imm;  // CMPI
        return (m == DN ? 2 : 4 + fea(sz, m)) + imm;                  // ORI, ANDI, SUBI, ADDI, EORI
    }
    case 0x1:
    case 0x2:
    case 0x3: {
        int msz = (op >> 12) == 1 ? 1 : (op >> 12) == 3 ? 2 : 4;
        int dm = mode_of(((op >> 3) & 0x38) | ((op >> 9) & 7));
        if (dm == AN) dm = DN;
        return fea(msz, m) + move_dest_020[dm];
    }
    case 0x4: {
        if ((op & 0xFB00) == 0x4000 && size_bits != 3) return m == DN ? 2 : 4 + fea(sz, m);  // NEGX, NEG
        if ((op & 0xFF00) == 0x4200 && size_bits != 3) return m == DN ? 2 : 4 + cea_020[m];  // CLR
        if ((op & 0xFF00) == 0x4600 && size_bits != 3) return m == DN ? 2 : 4 + fea(sz, m);  // NOT
        if ((op & 0xFF00) == 0x4A00 && size_bits != 3) return 2 + fea(sz, m);               // TST
        if ((op & 0xFFC0) == 0x4AC0) return m == DN ? 4 : 12 + cea_020[m];                  // TAS
        if ((op & 0xFFC0) == 0x4800 && m != AN) return m == DN ? 6 : 8 + fea(1, m);         // NBCD
        if ((op & 0xFFB8) == 0x4880 || (op & 0xFFF8) == 0x4840) return 4;                   // EXT, SWAP
        if ((op & 0xFFC0) == 0x44C0) return 4 + fea(2, m);                                  // MOVE to CCR
        if ((op & 0xF1C0) == 0x41C0 && m != DN) return cea_020[m];                          // LEA
        if ((op & 0xFFC0) == 0x4840 && m != DN && m != AN) return 5 + cea_020[m];           // PEA
        if ((op & 0xFFC0) == 0x4EC0) return 4 + cea_020[m];                                 // JMP
        if ((op & 0xFFC0) == 0x4E80) return 7 + cea_020[m];                                 // JSR
        if (op == 0x4E71) return 2;                                                         // NOP
        if (op == 0x4E75 || op == 0x4E74) return 10;                                        // RTS, RTD
        if (op == 0x4E77) return 14;                                                        // RTR
        if ((op & 0xFFF8) == 0x4E50) return 5;                                              // LINK.W
        if ((op & 0xFFF8) == 0x4E58) return 6;                                              // UNLK
        return -1;
    }
    case 0x5:
        if (size_bits == 3) return m == DN || m == AN || (op & 0x3F) >= 0x3A ? -1 : 6 + cea_020[m];  // Scc <mem>
        return m == DN || m == AN ? 2 : 4 + fea(sz, m);  // ADDQ, SUBQ
    case 0x7: return 2;  // MOVEQ
    case 0x8:
    case 0x9:
    case 0xB:
    case 0xC:
    case 0xD: {
        uint32_t line = op >> 12;
        int opmode = (op >> 6) & 7;
        if (opmode == 3 || opmode == 7) {
            if (line == 0x8 || line == 0xC) return -1;  // MUL, DIV: by their handlers
            return 2 + fea(opmode == 3 ? 2 : 4, m);     // ADDA, SUBA, CMPA
        }
        if (opmode >= 4 && (m == DN || m == AN)) {
            if (line == 0xB) return m == AN ? 9 : 2;                    // CMPM, EOR Dn,Dn
            if (line == 0xC && opmode != 4) return 2;                   // EXG
            if (line == 0x8 && opmode != 4) return -1;                  // PACK, UNPK
            if (line == 0x8 || line == 0xC) return m == DN ? 4 : 16;    // SBCD, ABCD
            return m == DN ? 2 : 12;                                    // SUBX, ADDX
        }
        if (opmode < 4) return 2 + fea(sz, m);                          // <ea>,Dn
        return 4 + fea(sz, m);                                          // Dn,<ea>
    }
    case 0xE: {
        if (size_bits == 3) return (op & 0x800) ? -1 : 5 + fea(2, m);  // memory shifts; bit fields: their own
        int kind = (op >> 3) & 3;
        bool reg_count = op & 0x20, left = op & 0x100;
        if (kind == LS) return reg_count ? 6 : 4;
        if (kind == AS) return left ? 8 : reg_count ? 6 : 4;
        if (kind == RO) return 8;
        return 12;
    }
    default: return -1;
    }
}

// Branches: taken or not, the 020's cache case is 4 below the 68000's
// figures (Bcc taken 6, not taken 4; DBcc 6 looping, 10 expired); BSR 7.
int delta_020(uint32_t op) {
    if ((op & 0xFF00) == 0x6100) return 7 - 18;
    if ((op >> 12) == 6 || (op & 0xF0F8) == 0x50C8) return -4;
    int c = cost_020(op), c0 = cost_000(op);
    return c > 0 && c0 > 0 ? c - c0 : 0;
}

}  // namespace m68kops

static void build_costs(int8_t* c010, int8_t* c020) {
    for (uint32_t op = 0; op < 0x10000; op++) {
        c010[op] = m68000_core_opcode_is_valid(op, 2) ? int8_t(m68kops::delta_010(op)) : 0;
        c020[op] = m68000_core_opcode_is_valid(op, 8) ? int8_t(m68kops::delta_020(op)) : 0;
        // Line A and line F: the 020's whole entry is its exception table's.
        if ((op >> 12) == 0xA || (op >> 12) == 0xF) c020[op] = int8_t(-(34 - exception_cycles[10]));
    }
}

void m68000_core_build_table() {
    for (uint32_t op = 0; op < 0x10000; op++) {
        M68000Handler h = m68kops::decode(op);
        m68000_opcode_table[op] = h ? h : (op >> 12) == 0xA ? m68000_op_line_a
                                          : (op >> 12) == 0xF ? m68000_op_line_f
                                                              : m68000_op_illegal;
    }
    build_costs(cost_table_010, cost_table_020);
}
