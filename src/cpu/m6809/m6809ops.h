// The M6809 instructions: flag helpers, the indexed-postbyte decoder, the
// page-1 instructions (one template instantiation per opcode), the nine
// page-1 instructions with handlers of their own (SYNC, ORCC, ANDCC, EXG,
// TFR, PULS, PULU, RTI, CWAI) and the two prefixed pages. Included by
// m6809.cpp only, after it has defined the register names, the memory
// accessors, the fetch routines and the stack and interrupt helpers these
// use. No include guard: each compiled copy of the core (m6809copies.cpp)
// takes the instructions again.

// ---------------------------------------------------------------------------
// Flag helpers. A flag an operation does not name keeps its value.

// The arithmetic and logic live in m6809alu.h, shared with the Konami CPU;
// these bind them to the live CC.
static ALWAYS_INLINE void set_nz8_v0(uint32_t r) { m6809alu::nz8_v0(CC, r); }
static ALWAYS_INLINE void set_nz16_v0(uint32_t r) { m6809alu::nz16_v0(CC, r); }
static ALWAYS_INLINE uint8_t sub8(uint32_t r, uint32_t m, uint32_t carry) { return m6809alu::sub8(CC, r, m, carry); }
static ALWAYS_INLINE uint8_t add8(uint32_t r, uint32_t m, uint32_t carry) { return m6809alu::add8(CC, r, m, carry); }
static ALWAYS_INLINE uint16_t sub16(uint32_t r, uint32_t m) { return m6809alu::sub16(CC, r, m); }
static ALWAYS_INLINE uint16_t add16(uint32_t r, uint32_t m) { return m6809alu::add16(CC, r, m); }

// The read-modify-write group by the low nibble of its opcode (rows 0x, 4x,
// 5x, 6x, 7x). TST and CLR are handled by their callers.
constexpr m6809alu::Unary unary_of(int lo) {
    using U = m6809alu::Unary;
    switch (lo) {
    case 0x0: return U::NEG;
    case 0x3: return U::COM;
    case 0x4: return U::LSR;
    case 0x6: return U::ROR;
    case 0x7: return U::ASR;
    case 0x8: return U::ASL;
    case 0x9: return U::ROL;
    case 0xA: return U::DEC;
    default: return U::INC;
    }
}
template <int LO>
static ALWAYS_INLINE uint8_t unary8(uint32_t m) {
    static_assert(LO == 0x0 || (LO >= 0x3 && LO <= 0xA && LO != 0x5) || LO == 0xC);
    return m6809alu::unary8<unary_of(LO)>(CC, m);
}

static ALWAYS_INLINE void tst8(uint32_t m) { set_nz8_v0(m); }
static ALWAYS_INLINE void clr_flags() { m6809alu::clr_flags(CC); }

// Branch conditions by the low nibble of a branch opcode.
template <int LO>
static ALWAYS_INLINE bool condition() { return m6809alu::condition<LO>(CC); }

// The same by a run-time nibble (long branches of page 2).
static bool condition_of(uint32_t lo) {
    switch (lo & 15) {
    case 0x0: return condition<0x0>();
    case 0x1: return condition<0x1>();
    case 0x2: return condition<0x2>();
    case 0x3: return condition<0x3>();
    case 0x4: return condition<0x4>();
    case 0x5: return condition<0x5>();
    case 0x6: return condition<0x6>();
    case 0x7: return condition<0x7>();
    case 0x8: return condition<0x8>();
    case 0x9: return condition<0x9>();
    case 0xA: return condition<0xA>();
    case 0xB: return condition<0xB>();
    case 0xC: return condition<0xC>();
    case 0xD: return condition<0xD>();
    case 0xE: return condition<0xE>();
    default: return condition<0xF>();
    }
}

// ---------------------------------------------------------------------------
// Indexed addressing: reads the postbyte and any offset, leaves the address
// in m6809_ea, steps the index register and charges the form's extra cycles.

static uint16_t* const index_registers[4] = {&M6809.x, &M6809.y, &M6809.u, &M6809.s};

static ALWAYS_INLINE void m6809_indexed_ea() {
    uint32_t post = ARG();
    uint16_t& r = *index_registers[(post >> 5) & 3];
    if (!(post & 0x80)) {
        // 5-bit signed offset.
        m6809_ea = uint16_t(r + (int32_t(post << 27) >> 27));
        m6809_cycles_left -= 1;
        return;
    }
    uint32_t ea;
    int32_t extra;
    switch (post & 0x0F) {
    case 0x0: ea = r; r = uint16_t(r + 1); extra = 2; break;
    case 0x1: ea = r; r = uint16_t(r + 2); extra = 3; break;
    case 0x2: r = uint16_t(r - 1); ea = r; extra = 2; break;
    case 0x3: r = uint16_t(r - 2); ea = r; extra = 3; break;
    case 0x4: ea = r; extra = 0; break;
    case 0x5: ea = uint16_t(r + int8_t(B)); extra = 1; break;
    case 0x6: ea = uint16_t(r + int8_t(A)); extra = 1; break;
    case 0x8: { int8_t o = int8_t(ARG()); ea = uint16_t(r + o); extra = 1; break; }
    case 0x9: { uint32_t o = ARG16(); ea = uint16_t(r + o); extra = 4; break; }
    case 0xB: ea = uint16_t(r + D); extra = 4; break;
    case 0xC: { int8_t o = int8_t(ARG()); ea = uint16_t(PC + o); extra = 1; break; }
    case 0xD: { uint32_t o = ARG16(); ea = uint16_t(PC + o); extra = 5; break; }
    case 0xF: ea = ARG16(); extra = (post & 0x10) ? 2 : 5; break;  // [n16] is 5 in all
    default:
        // Forms 7, 10 and 14 are undefined: address 0, nothing more read.
        m6809_ea = 0;
        return;
    }
    if (post & 0x10) {
        ea = RM16(ea);
        extra += 3;
    }
    m6809_ea = ea;
    m6809_cycles_left -= extra;
}

// ---------------------------------------------------------------------------
// Operands of the four modes of rows 8x-Fx: 0 immediate, 1 direct,
// 2 indexed, 3 extended.

template <int MODE>
static ALWAYS_INLINE void ea_of() {
    if constexpr (MODE == 1) m6809_ea = uint32_t(M6809.dp << 8) | ARG();
    else if constexpr (MODE == 2) m6809_indexed_ea();
    else if constexpr (MODE == 3) m6809_ea = ARG16();
    else m6809_ea = PC;  // immediate stores: the operand bytes themselves
}
template <int MODE>
static ALWAYS_INLINE uint32_t operand8() {
    if constexpr (MODE == 0) return ARG();
    else {
        ea_of<MODE>();
        return RM(m6809_ea);
    }
}
template <int MODE>
static ALWAYS_INLINE uint32_t operand16() {
    if constexpr (MODE == 0) return ARG16();
    else {
        ea_of<MODE>();
        return RM16(m6809_ea);
    }
}
// 16-bit loads: N and Z of the value, V = 0.
template <int MODE>
static ALWAYS_INLINE void load16(uint16_t& reg) {
    reg = uint16_t(operand16<MODE>());
    set_nz16_v0(reg);
}
// Stores: flags first, then the write, high byte first. The immediate forms
// write over their own operand bytes and step PC past them.
// The register is read after the address is formed, so STX ,X++ stores the
// incremented X.
template <int MODE>
static ALWAYS_INLINE void store8(const uint8_t& reg) {
    ea_of<MODE>();
    uint32_t v = reg;
    if constexpr (MODE == 0) PC = uint16_t(PC + 1);
    set_nz8_v0(v);
    WM(m6809_ea, v);
}
template <int MODE>
static ALWAYS_INLINE void store16(const uint16_t& reg) {
    ea_of<MODE>();
    uint32_t v = reg;
    if constexpr (MODE == 0) PC = uint16_t(PC + 2);
    set_nz16_v0(v);
    WM16(m6809_ea, v);
}

// ---------------------------------------------------------------------------
// The handlers of their own.

static void illegal_opcode() { logerror("M6809: illegal opcode at %04x\n", unsigned(PC)); }

// Register codes of TFR and EXG: bit 3 set is an 8-bit register; undefined
// codes read 0xFF and take nothing.
static uint32_t transfer_read(uint32_t code) {
    switch (code) {
    case 0x0: return D;
    case 0x1: return M6809.x;
    case 0x2: return M6809.y;
    case 0x3: return M6809.u;
    case 0x4: return M6809.s;
    case 0x5: return PC;
    case 0x8: return A;
    case 0x9: return B;
    case 0xA: return CC;
    case 0xB: return M6809.dp;
    default: return 0xFF;
    }
}

// Stores a transferred value; returns true when CC was written.
static bool transfer_write(uint32_t code, uint32_t v) {
    switch (code) {
    case 0x0: D = uint16_t(v); break;
    case 0x1: M6809.x = uint16_t(v); break;
    case 0x2: M6809.y = uint16_t(v); break;
    case 0x3: M6809.u = uint16_t(v); break;
    case 0x4: M6809.s = uint16_t(v); break;
    case 0x5: PC = uint16_t(v); change_pc(); break;
    case 0x8: A = uint8_t(v); break;
    case 0x9: B = uint8_t(v); break;
    case 0xA: CC = uint8_t(v); return true;
    case 0xB: M6809.dp = uint8_t(v); break;
    default: break;
    }
    return false;
}

// A value moved between sizes, as the chip moves it: an 8-bit register takes
// the low byte of a 16-bit one, and a 16-bit register takes an 8-bit one in
// its low byte with 0xFF above it.
static uint32_t transfer_value(uint32_t from, uint32_t to) {
    const uint32_t v = transfer_read(from);
    if (!((from ^ to) & 8)) return v;
    return (to & 8) ? (v & 0xFF) : (0xFF00 | (v & 0xFF));
}

// TFR and EXG into CC take an IRQ or FIRQ that the new CC unmasks, as the
// chip does at the end of the instruction.
static void m6809_tfr() {
    uint32_t post = ARG();
    uint32_t src = post >> 4, dst = post & 15;
    if (transfer_write(dst, transfer_value(src, dst))) m6809_take_pending_interrupt();
}

static void m6809_exg() {
    uint32_t post = ARG();
    uint32_t r1 = post >> 4, r2 = post & 15;
    uint32_t v1 = transfer_value(r1, r2);
    uint32_t v2 = transfer_value(r2, r1);
    bool cc_written = transfer_write(r1, v2);
    cc_written |= transfer_write(r2, v1);
    if (cc_written) m6809_take_pending_interrupt();
}

// PULS and PULU: registers from bit 0 up; the other stack pointer is U for
// PULS and S for PULU.
template <bool SYSTEM>
static void m6809_pull() {
    uint32_t post = ARG();
    uint16_t& sp = SYSTEM ? M6809.s : M6809.u;
    uint16_t& other = SYSTEM ? M6809.u : M6809.s;
    auto pull8 = [&]() { uint32_t v = RM(sp); sp = uint16_t(sp + 1); return v; };
    int32_t cost = 0;
    if (post & 0x01) { CC = uint8_t(pull8()); cost += 1; }
    if (post & 0x02) { A = uint8_t(pull8()); cost += 1; }
    if (post & 0x04) { B = uint8_t(pull8()); cost += 1; }
    if (post & 0x08) { M6809.dp = uint8_t(pull8()); cost += 1; }
    if (post & 0x10) { M6809.x = pull16(sp); cost += 2; }
    if (post & 0x20) { M6809.y = pull16(sp); cost += 2; }
    if (post & 0x40) { other = pull16(sp); cost += 2; }
    if (post & 0x80) { PC = pull16(sp); cost += 2; change_pc(); }
    m6809_cycles_left -= cost;
    if (post & 0x01) m6809_take_pending_interrupt();
}

// PSHS and PSHU: registers from bit 7 down, each 16-bit one low byte first.
template <bool SYSTEM>
static ALWAYS_INLINE void m6809_push() {
    uint32_t post = ARG();
    uint16_t& sp = SYSTEM ? M6809.s : M6809.u;
    uint16_t other = SYSTEM ? M6809.u : M6809.s;
    auto push8 = [&](uint32_t v) { sp = uint16_t(sp - 1); WM(sp, v); };
    int32_t cost = 0;
    if (post & 0x80) { push16(sp, PC); cost += 2; }
    if (post & 0x40) { push16(sp, other); cost += 2; }
    if (post & 0x20) { push16(sp, M6809.y); cost += 2; }
    if (post & 0x10) { push16(sp, M6809.x); cost += 2; }
    if (post & 0x08) { push8(M6809.dp); cost += 1; }
    if (post & 0x04) { push8(B); cost += 1; }
    if (post & 0x02) { push8(A); cost += 1; }
    if (post & 0x01) { push8(CC); cost += 1; }
    m6809_cycles_left -= cost;
}

static void m6809_rti() {
    CC = uint8_t(pull_s8());
    if (CC & CC_E) {
        m6809_cycles_left -= 9;
        A = uint8_t(pull_s8());
        B = uint8_t(pull_s8());
        M6809.dp = uint8_t(pull_s8());
        M6809.x = pull_s16();
        M6809.y = pull_s16();
        M6809.u = pull_s16();
    }
    PC = pull_s16();
    change_pc();
    m6809_take_pending_interrupt();
}

static void m6809_cwai() {
    CC = uint8_t((CC & ARG()) | CC_E);
    push_entire_state();
    M6809.wait_state |= M6809_WAIT_CWAI;
    m6809_take_pending_interrupt();
    if ((M6809.wait_state & M6809_WAIT_CWAI) && m6809_cycles_left > 0) m6809_cycles_left = 0;
}

static void m6809_sync() {
    M6809.wait_state |= M6809_WAIT_SYNC;
    m6809_take_pending_interrupt();
    if ((M6809.wait_state & M6809_WAIT_SYNC) && m6809_cycles_left > 0) m6809_cycles_left = 0;
}

static void m6809_orcc() {
    CC = uint8_t(CC | ARG());
    m6809_take_pending_interrupt();
}

static void m6809_andcc() {
    CC = uint8_t(CC & ARG());
    m6809_take_pending_interrupt();
}

// SWI, SWI2, SWI3: entire state stacked with E set; only SWI masks I and F.
static ALWAYS_INLINE void software_interrupt(uint32_t vector, bool mask) {
    CC |= CC_E;
    push_entire_state();
    if (mask) CC |= CC_F | CC_I;
    PC = RM16(vector);
    change_pc();
}

// ---------------------------------------------------------------------------
// The prefixed pages. An undefined second byte costs nothing; a long run of
// them ends the slice (see m6809.cpp).

static void undefined_prefixed() {
    illegal_opcode();
    zero_cost_instruction();
}

template <int MODE>
static ALWAYS_INLINE void compare16(const uint16_t& reg) {
    uint32_t m = operand16<MODE>();
    sub16(reg, m);
}
template <int MODE>
static ALWAYS_INLINE void load_s() {
    load16<MODE>(M6809.s);
    M6809.wait_state |= M6809_NMI_ARMED;
}

static void m6809_page2_dispatch() {
    uint32_t op = ROP();
    uint32_t cost = cycles_page2[op];
    switch (op) {
    case 0x21: PC = uint16_t(PC + 2); break;
    case 0x22: case 0x23: case 0x24: case 0x25: case 0x26: case 0x27: case 0x28: case 0x29:
    case 0x2A: case 0x2B: case 0x2C: case 0x2D: case 0x2E: case 0x2F: {
        uint32_t offset = ARG16();
        if (condition_of(op)) {
            PC = uint16_t(PC + offset);
            cost += 1;
            change_pc();
        }
        break;
    }
    case 0x3F: software_interrupt(0xFFF4, false); break;
    case 0x83: compare16<0>(D); break;
    case 0x93: compare16<1>(D); break;
    case 0xA3: compare16<2>(D); break;
    case 0xB3: compare16<3>(D); break;
    case 0x8C: compare16<0>(M6809.y); break;
    case 0x9C: compare16<1>(M6809.y); break;
    case 0xAC: compare16<2>(M6809.y); break;
    case 0xBC: compare16<3>(M6809.y); break;
    case 0x8E: load16<0>(M6809.y); break;
    case 0x9E: load16<1>(M6809.y); break;
    case 0xAE: load16<2>(M6809.y); break;
    case 0xBE: load16<3>(M6809.y); break;
    case 0x8F: store16<0>(M6809.y); break;
    case 0x9F: store16<1>(M6809.y); break;
    case 0xAF: store16<2>(M6809.y); break;
    case 0xBF: store16<3>(M6809.y); break;
    case 0xCE: load_s<0>(); break;
    case 0xDE: load_s<1>(); break;
    case 0xEE: load_s<2>(); break;
    case 0xFE: load_s<3>(); break;
    case 0xCF: store16<0>(M6809.s); break;
    case 0xDF: store16<1>(M6809.s); break;
    case 0xEF: store16<2>(M6809.s); break;
    case 0xFF: store16<3>(M6809.s); break;
    default: undefined_prefixed(); return;
    }
    m6809_cycles_left -= int32_t(cost);
}

static void m6809_page3_dispatch() {
    uint32_t op = ROP();
    switch (op) {
    case 0x3F: software_interrupt(0xFFF2, false); break;
    case 0x83: compare16<0>(M6809.u); break;
    case 0x93: compare16<1>(M6809.u); break;
    case 0xA3: compare16<2>(M6809.u); break;
    case 0xB3: compare16<3>(M6809.u); break;
    case 0x8C: compare16<0>(M6809.s); break;
    case 0x9C: compare16<1>(M6809.s); break;
    case 0xAC: compare16<2>(M6809.s); break;
    case 0xBC: compare16<3>(M6809.s); break;
    default: undefined_prefixed(); return;
    }
    m6809_cycles_left -= int32_t(cycles_page3[op]);
}

// ---------------------------------------------------------------------------
// Page 1: the instruction of opcode OP (its base cycles are charged by the
// loop afterwards).

template <int OP>
static ALWAYS_INLINE void exec_page1() {
    constexpr int HI = OP >> 4, LO = OP & 15;
    if constexpr (page1_illegal(OP)) {
        illegal_opcode();
    } else if constexpr (HI == 0x0 || HI == 0x6 || HI == 0x7) {
        // Memory read-modify-write group, JMP, TST and CLR.
        constexpr int MODE = HI == 0x0 ? 1 : HI == 0x6 ? 2 : 3;
        ea_of<MODE>();
        if constexpr (LO == 0xE) {
            PC = uint16_t(m6809_ea);
            change_pc();
        } else if constexpr (LO == 0xF) {
            clr_flags();
            WM(m6809_ea, 0);
        } else if constexpr (LO == 0xD) {
            tst8(RM(m6809_ea));
        } else {
            WM(m6809_ea, unary8<LO>(RM(m6809_ea)));
        }
    } else if constexpr (HI == 0x4 || HI == 0x5) {
        uint8_t& r = HI == 0x4 ? A : B;
        if constexpr (LO == 0xD) tst8(r);
        else if constexpr (LO == 0xF) { r = 0; clr_flags(); }
        else r = unary8<LO>(r);
    } else if constexpr (HI == 0x1) {
        if constexpr (OP == 0x10) m6809_page2_dispatch();
        else if constexpr (OP == 0x11) m6809_page3_dispatch();
        else if constexpr (OP == 0x12) {}  // NOP
        else if constexpr (OP == 0x13) m6809_sync();
        else if constexpr (OP == 0x16 || OP == 0x17) {  // LBRA, LBSR
            uint32_t offset = ARG16();
            if constexpr (OP == 0x17) push_s16(PC);
            else if (offset == 0xFFFD && m6809_cycles_left > 0) m6809_cycles_left = 0;  // branch to itself
            PC = uint16_t(PC + offset);
            change_pc();
        } else if constexpr (OP == 0x19) {  // DAA
            A = m6809alu::daa(CC, A);
        } else if constexpr (OP == 0x1A) m6809_orcc();
        else if constexpr (OP == 0x1C) m6809_andcc();
        else if constexpr (OP == 0x1D) {  // SEX
            A = (B & 0x80) ? 0xFF : 0x00;
            set_nz16_v0(D);
        } else if constexpr (OP == 0x1E) m6809_exg();
        else {
            static_assert(OP == 0x1F);
            m6809_tfr();
        }
    } else if constexpr (HI == 0x2) {
        uint32_t offset = ARG();
        if constexpr (OP == 0x20) {
            if (offset == 0xFE && m6809_cycles_left > 0) m6809_cycles_left = 0;  // branch to itself
        }
        if (condition<LO>()) {
            PC = uint16_t(PC + int8_t(offset));
            change_pc();
        }
    } else if constexpr (HI == 0x3) {
        if constexpr (LO <= 0x3) {  // LEAX, LEAY, LEAS, LEAU
            m6809_indexed_ea();
            if constexpr (LO == 0x0) { M6809.x = uint16_t(m6809_ea); CC = uint8_t((CC & ~CC_Z) | (M6809.x ? 0 : CC_Z)); }
            else if constexpr (LO == 0x1) { M6809.y = uint16_t(m6809_ea); CC = uint8_t((CC & ~CC_Z) | (M6809.y ? 0 : CC_Z)); }
            else if constexpr (LO == 0x2) { M6809.s = uint16_t(m6809_ea); M6809.wait_state |= M6809_NMI_ARMED; }
            else M6809.u = uint16_t(m6809_ea);
        } else if constexpr (LO == 0x4) m6809_push<true>();
        else if constexpr (LO == 0x5) m6809_pull<true>();
        else if constexpr (LO == 0x6) m6809_push<false>();
        else if constexpr (LO == 0x7) m6809_pull<false>();
        else if constexpr (LO == 0x9) {  // RTS
            PC = pull_s16();
            change_pc();
        } else if constexpr (LO == 0xA) M6809.x = uint16_t(M6809.x + B);  // ABX
        else if constexpr (LO == 0xB) m6809_rti();
        else if constexpr (LO == 0xC) m6809_cwai();
        else if constexpr (LO == 0xD) {  // MUL
            D = m6809alu::mul(CC, A, B);
        } else {
            static_assert(LO == 0xF);
            software_interrupt(0xFFFA, true);
        }
    } else {
        // Rows 8x-Fx: A, D, X (8x-Bx) and B, D, U (Cx-Fx) in four modes.
        constexpr int MODE = HI & 3;
        constexpr bool ROW_B = HI >= 0xC;
        uint8_t& r = ROW_B ? B : A;
        if constexpr (LO == 0x0) { uint32_t m = operand8<MODE>(); r = sub8(r, m, 0); }
        else if constexpr (LO == 0x1) { uint32_t m = operand8<MODE>(); sub8(r, m, 0); }
        else if constexpr (LO == 0x2) { uint32_t m = operand8<MODE>(); r = sub8(r, m, CC & CC_C); }
        else if constexpr (LO == 0x3) {
            uint32_t m = operand16<MODE>();
            if constexpr (ROW_B) D = add16(D, m);
            else D = sub16(D, m);
        } else if constexpr (LO == 0x4) { r &= uint8_t(operand8<MODE>()); set_nz8_v0(r); }
        else if constexpr (LO == 0x5) { uint32_t m = operand8<MODE>(); set_nz8_v0(r & m); }
        else if constexpr (LO == 0x6) { r = uint8_t(operand8<MODE>()); set_nz8_v0(r); }
        else if constexpr (LO == 0x7) store8<MODE>(r);
        else if constexpr (LO == 0x8) { r ^= uint8_t(operand8<MODE>()); set_nz8_v0(r); }
        else if constexpr (LO == 0x9) { uint32_t m = operand8<MODE>(); r = add8(r, m, CC & CC_C); }
        else if constexpr (LO == 0xA) { r |= uint8_t(operand8<MODE>()); set_nz8_v0(r); }
        else if constexpr (LO == 0xB) { uint32_t m = operand8<MODE>(); r = add8(r, m, 0); }
        else if constexpr (LO == 0xC) {
            if constexpr (ROW_B) load16<MODE>(D);
            else compare16<MODE>(M6809.x);
        } else if constexpr (LO == 0xD) {
            if constexpr (ROW_B) store16<MODE>(D);
            else if constexpr (MODE == 0) {  // BSR
                int8_t offset = int8_t(ARG());
                push_s16(PC);
                PC = uint16_t(PC + offset);
                change_pc();
            } else {  // JSR
                ea_of<MODE>();
                push_s16(PC);
                PC = uint16_t(m6809_ea);
                change_pc();
            }
        } else if constexpr (LO == 0xE) {
            load16<MODE>(ROW_B ? M6809.u : M6809.x);
        } else {
            static_assert(LO == 0xF);
            store16<MODE>(ROW_B ? M6809.u : M6809.x);
        }
    }
}
