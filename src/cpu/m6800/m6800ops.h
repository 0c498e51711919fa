// The M6800 family instructions: one function decodes an opcode of one of
// the three instruction sets and runs it on the register record. Included by
// m6800.cpp only, after it has defined the register names, the memory
// accessors, the fetch routines, the stack, the interrupt entry and the
// timer steps these instructions use.
//
// `exec<V, LOOP>(op)` serves both the execution loops (LOOP true, the opcode
// a compile-time constant in the optimised build, so every test on it folds
// away) and the opcode tables (LOOP false). The two differ only in the
// M6800 loop's opcode 0xFC.
#pragma once

// ---------------------------------------------------------------------------
// Flag helpers.

static M6800_INLINE void set_nz8(uint32_t r) {
    rCC = uint8_t((rCC & ~(M6800_N | M6800_Z)) | m6800tab::nz_flags[r & 0xFF]);
}
static M6800_INLINE void set_nz16(uint32_t r) {
    rCC = uint8_t((rCC & ~(M6800_N | M6800_Z)) | ((r & 0x8000) ? M6800_N : 0) | ((r & 0xFFFF) ? 0 : M6800_Z));
}
// Loads, stores, AND, OR, EOR, BIT, TAB, TBA: N and Z from the result, V = 0.
static M6800_INLINE void logic8(uint32_t r) {
    rCC = uint8_t((rCC & ~(M6800_N | M6800_Z | M6800_V)) | m6800tab::nz_flags[r & 0xFF]);
}
static M6800_INLINE void logic16(uint32_t r) {
    rCC &= uint8_t(~M6800_V);
    set_nz16(r);
}
// acc + m + carry: H, N, Z, V, C.
static M6800_INLINE uint8_t add8(uint32_t a, uint32_t m, uint32_t c) {
    uint32_t r = a + m + c;
    uint32_t k = a ^ m ^ r;
    rCC = uint8_t((rCC & ~(M6800_H | M6800_N | M6800_Z | M6800_V | M6800_C)) | ((k & 0x10) << 1) |
                  m6800tab::nz_flags[r & 0xFF] | (((k ^ (r >> 1)) & 0x80) >> 6) | ((r >> 8) & 1));
    return uint8_t(r);
}
// acc - m - borrow: N, Z, V, C; H unchanged.
static M6800_INLINE uint8_t sub8(uint32_t a, uint32_t m, uint32_t c) {
    uint32_t r = (a - m - c) & 0xFFFF;
    uint32_t k = a ^ m ^ r;
    rCC = uint8_t((rCC & ~(M6800_N | M6800_Z | M6800_V | M6800_C)) | m6800tab::nz_flags[r & 0xFF] |
                  (((k ^ (r >> 1)) & 0x80) >> 6) | ((r >> 8) & 1));
    return uint8_t(r);
}
static M6800_INLINE uint16_t add16(uint32_t a, uint32_t m) {
    uint32_t r = a + m;
    uint32_t k = a ^ m ^ r;
    rCC = uint8_t((rCC & ~(M6800_N | M6800_Z | M6800_V | M6800_C)) | ((r & 0x8000) >> 12) |
                  ((r & 0xFFFF) ? 0 : M6800_Z) | (((k ^ (r >> 1)) & 0x8000) >> 14) | ((r >> 16) & 1));
    return uint16_t(r);
}
static M6800_INLINE uint16_t sub16(uint32_t a, uint32_t m) {
    uint32_t r = a - m;
    uint32_t k = a ^ m ^ r;
    rCC = uint8_t((rCC & ~(M6800_N | M6800_Z | M6800_V | M6800_C)) | ((r & 0x8000) >> 12) |
                  ((r & 0xFFFF) ? 0 : M6800_Z) | (((k ^ (r >> 1)) & 0x8000) >> 14) | ((r >> 16) & 1));
    return uint16_t(r);
}
// CPX of the M6800: N and V from the high bytes alone (no borrow from the
// low bytes), Z from the whole difference, C unchanged.
static M6800_INLINE void cpx_m6800(uint32_t x, uint32_t m) {
    uint32_t xh = x >> 8, mh = m >> 8;
    uint32_t rh = (xh - mh) & 0xFFFF;
    uint32_t k = xh ^ mh ^ rh;
    rCC = uint8_t((rCC & ~(M6800_N | M6800_Z | M6800_V)) | ((rh & 0x80) >> 4) | (((x - m) & 0xFFFF) ? 0 : M6800_Z) |
                  (((k ^ (rh >> 1)) & 0x80) >> 6));
}
// Shifts and rotates: N and Z from the result, C as given, V = N XOR C.
static M6800_INLINE uint8_t shift_flags(uint32_t r, uint32_t c) {
    uint32_t n = (r >> 7) & 1;
    rCC = uint8_t((rCC & ~(M6800_N | M6800_Z | M6800_V | M6800_C)) | (n << 3) | ((r & 0xFF) ? 0 : M6800_Z) |
                  ((n ^ c) << 1) | c);
    return uint8_t(r);
}

// The read-modify-write operations by the low nibble of the opcode (n) on
// an operand m; the result, or m for TST.
static M6800_INLINE uint8_t rmw(uint32_t n, uint32_t m) {
    switch (n) {
    case 0x0: {  // NEG
        uint32_t r = (0 - m) & 0xFF;
        rCC = uint8_t((rCC & ~(M6800_N | M6800_Z | M6800_V | M6800_C)) | ((r & 0x80) >> 4) | (r ? 0 : M6800_Z) |
                      (m == 0x80 ? M6800_V : 0) | (m ? M6800_C : 0));
        return uint8_t(r);
    }
    case 0x3: {  // COM
        uint32_t r = m ^ 0xFF;
        logic8(r);
        rCC |= M6800_C;
        return uint8_t(r);
    }
    case 0x4: return shift_flags(m >> 1, m & 1);                              // LSR
    case 0x6: return shift_flags(((rCC & M6800_C) << 7) | (m >> 1), m & 1);  // ROR
    case 0x7: return shift_flags((m >> 1) | (m & 0x80), m & 1);               // ASR
    case 0x8: return shift_flags((m << 1) & 0xFF, m >> 7);                    // ASL
    case 0x9: return shift_flags(((m << 1) | (rCC & M6800_C)) & 0xFF, m >> 7);  // ROL
    case 0xA: {  // DEC
        uint8_t r = uint8_t(m - 1);
        rCC = uint8_t((rCC & ~(M6800_N | M6800_Z | M6800_V)) | m6800tab::dec_flags[r]);
        return r;
    }
    case 0xC: {  // INC
        uint8_t r = uint8_t(m + 1);
        rCC = uint8_t((rCC & ~(M6800_N | M6800_Z | M6800_V)) | m6800tab::inc_flags[r]);
        return r;
    }
    case 0xD:  // TST
        logic8(m);
        rCC &= uint8_t(~M6800_C);
        return uint8_t(m);
    default:  // CLR
        rCC = uint8_t((rCC & ~(M6800_N | M6800_V | M6800_C)) | M6800_Z);
        return 0;
    }
}

// ---------------------------------------------------------------------------
// Addressing. Mode by bits 4-5 of an opcode from 0x80: 0 immediate, 1 direct,
// 2 indexed, 3 extended.

static M6800_INLINE uint32_t ea_direct() { return m6800_ea = ARG(); }
static M6800_INLINE uint32_t ea_indexed() { return m6800_ea = (rX + ARG()) & 0xFFFF; }
static M6800_INLINE uint32_t ea_extended() { return m6800_ea = ARG16(); }
static M6800_INLINE uint32_t ea_of(uint32_t mode) {
    return mode == 1 ? ea_direct() : mode == 2 ? ea_indexed() : ea_extended();
}
// A store-immediate writes at the operand bytes themselves.
static M6800_INLINE uint32_t ea_store(uint32_t mode, uint32_t size) {
    if (mode != 0) return ea_of(mode);
    m6800_ea = rPC;
    rPC = uint16_t(rPC + size);
    return m6800_ea;
}
static M6800_INLINE uint32_t operand8(uint32_t mode) { return mode == 0 ? ARG() : RM(ea_of(mode)); }
static M6800_INLINE uint32_t operand16(uint32_t mode) { return mode == 0 ? ARG16() : RM16(ea_of(mode)); }

// ---------------------------------------------------------------------------
// The accumulator-and-memory block, 0x80-0xFF.

template <int V, bool LOOP>
static M6800_INLINE void exec_alu(uint32_t op) {
    const uint32_t mode = (op >> 4) & 3;
    const bool b_side = op >= 0xC0;
    switch (op & 0x0F) {
    case 0x0: case 0x1: case 0x2: case 0x4: case 0x5: case 0x6: case 0x8: case 0x9: case 0xA: case 0xB: {
        uint32_t acc = b_side ? rB : rA;
        uint32_t m = operand8(mode);
        uint32_t r = acc;
        switch (op & 0x0F) {
        case 0x0: r = sub8(acc, m, 0); break;
        case 0x1: sub8(acc, m, 0); break;
        case 0x2: r = sub8(acc, m, rCC & M6800_C); break;
        case 0x4: r = acc & m; logic8(r); break;
        case 0x5: logic8(acc & m); break;
        case 0x6: r = m; logic8(r); break;
        case 0x8: r = acc ^ m; logic8(r); break;
        case 0x9: r = add8(acc, m, rCC & M6800_C); break;
        case 0xA: r = acc | m; logic8(r); break;
        default: r = add8(acc, m, 0); break;
        }
        if (b_side) rB = uint8_t(r);
        else rA = uint8_t(r);
        return;
    }
    case 0x7: {  // STAA, STAB
        uint32_t acc = b_side ? rB : rA;
        WM(ea_store(mode, 1), acc);
        logic8(acc);
        return;
    }
    case 0x3: {  // SUBD, ADDD
        uint32_t m = operand16(mode);
        rD = b_side ? add16(rD, m) : sub16(rD, m);
        return;
    }
    case 0xC:
        if (!b_side) {  // CPX
            uint32_t m = operand16(mode);
            if (V == m6800tab::M6800_SET) cpx_m6800(rX, m);
            else sub16(rX, m);
        } else if (V == m6800tab::M6800_SET && LOOP) {
            // The M6800 loop's 0xFC adds a memory word to X.
            uint32_t a = ea_extended();
            uint32_t t = RM16(a);
            uint32_t x = rX, r = x + t;
            rCC = uint8_t((rCC & 0xF0) | ((r & 0x8000) ? M6800_N : 0) | ((r & 0xFFFF) ? 0 : M6800_Z) |
                          (((x ^ t ^ r ^ (r >> 1)) & 0x8000) ? M6800_V : 0) | ((r >> 16) & 1));
            rX = uint16_t(r);
        } else {  // LDD
            rD = uint16_t(operand16(mode));
            logic16(rD);
        }
        return;
    case 0xD:
        if (b_side) {  // STD
            uint32_t a = ea_store(mode, 2);
            WM(a, rA);
            WM((a + 1) & 0xFFFF, rB);
            logic16(rD);
        } else if (mode == 0) {  // BSR
            int8_t offset = int8_t(ARG());
            push16(rPC);
            rPC = uint16_t(rPC + offset);
            change_pc();
        } else {  // JSR
            uint32_t a = ea_of(mode);
            push16(rPC);
            rPC = uint16_t(a);
            change_pc();
        }
        return;
    case 0xE: {  // LDS, LDX
        uint32_t m = operand16(mode);
        if (b_side) rX = uint16_t(m);
        else rS = uint16_t(m);
        logic16(m);
        return;
    }
    default: {  // STS, STX
        uint32_t v = b_side ? rX : rS;
        uint32_t a = ea_store(mode, 2);
        WM(a, v >> 8);
        WM((a + 1) & 0xFFFF, v & 0xFF);
        logic16(v);
        return;
    }
    }
}

// ---------------------------------------------------------------------------
// The read-modify-write block, 0x40-0x7F, with the HD63701's memory-immediate
// operations.

template <int V>
static M6800_INLINE void exec_rmw(uint32_t op) {
    const uint32_t n = op & 0x0F;
    const uint32_t form = (op >> 4) & 3;  // 0 A, 1 B, 2 indexed, 3 extended (direct for AIM and its kin)
    if (V == m6800tab::HD63701_SET && form >= 2 && (n == 0x1 || n == 0x2 || n == 0x5 || n == 0xB)) {
        uint32_t imm = ARG();
        uint32_t a = form == 2 ? ea_indexed() : ea_direct();
        uint32_t m = RM(a);
        uint32_t r = n == 0x2 ? (m | imm) : n == 0x5 ? (m ^ imm) : (m & imm);
        if (n != 0xB) WM(a, r);
        logic8(r);
        return;
    }
    if (form == 0) {
        rA = rmw(n, rA);
        return;
    }
    if (form == 1) {
        rB = rmw(n, rB);
        return;
    }
    uint32_t a = form == 2 ? ea_indexed() : ea_extended();
    if (n == 0xE) {  // JMP
        rPC = uint16_t(a);
        change_pc();
    } else if (n == 0xF) {  // CLR
        // The MC6800 and MC6801 read the location before they clear it, as
        // every read-modify-write does; the HD6301 writes without reading.
        if (V != m6800tab::HD63701_SET) RM(a);
        WM(a, rmw(n, 0));
    } else if (n == 0xD) {  // TST
        rmw(n, RM(a));
    } else {
        WM(a, rmw(n, RM(a)));
    }
}

// ---------------------------------------------------------------------------
// Branches, 0x20-0x2F.

static M6800_INLINE bool branch_taken(uint32_t op) {
    const uint32_t cc = rCC;
    const bool c = cc & M6800_C, v = cc & M6800_V, z = cc & M6800_Z, n = cc & M6800_N;
    switch (op & 0x0F) {
    case 0x0: return true;
    case 0x1: return false;
    case 0x2: return !c && !z;
    case 0x3: return c || z;
    case 0x4: return !c;
    case 0x5: return c;
    case 0x6: return !z;
    case 0x7: return z;
    case 0x8: return !v;
    case 0x9: return v;
    case 0xA: return !n;
    case 0xB: return n;
    case 0xC: return n == v;
    case 0xD: return n != v;
    case 0xE: return !z && n == v;
    default: return z || n != v;
    }
}

static M6800_INLINE void exec_branch(uint32_t op) {
    uint8_t offset = ARG();
    if (!branch_taken(op)) return;
    rPC = uint16_t(rPC + int8_t(offset));
    change_pc();
    if (op == 0x20 && offset == 0xFE) m6800_eat_cycles();
}

// ---------------------------------------------------------------------------
// One instruction of instruction set V.

template <int V, bool LOOP>
static M6800_INLINE void exec(uint32_t op) {
    using namespace m6800tab;
    if (!defined_ops[V][op] && !(V == M6800_SET && LOOP && op == 0xFC)) {
        if (V == HD63701_SET) hd63701_trap(op);
        else m6800_illegal(op);
        return;
    }
    if (op >= 0x80) {
        exec_alu<V, LOOP>(op);
        return;
    }
    if (op >= 0x40) {
        exec_rmw<V>(op);
        return;
    }
    if ((op & 0xF0) == 0x20) {
        exec_branch(op);
        return;
    }
    switch (op) {
    case 0x01: break;  // NOP
    case 0x04: {       // LSRD: N = 0, so V = C
        uint32_t c = rD & 1;
        rD = uint16_t(rD >> 1);
        rCC = uint8_t((rCC & ~(M6800_N | M6800_Z | M6800_V | M6800_C)) | (rD ? 0 : M6800_Z) | (c << 1) | c);
        break;
    }
    case 0x05: {  // ASLD
        uint32_t d = rD, r = (d << 1) & 0xFFFF;
        uint32_t c = d >> 15, n = (r >> 15) & 1;
        rCC = uint8_t((rCC & ~(M6800_N | M6800_Z | M6800_V | M6800_C)) | (n << 3) | (r ? 0 : M6800_Z) |
                      ((n ^ c) << 1) | c);
        rD = uint16_t(r);
        break;
    }
    case 0x06:  // TAP
        rCC = uint8_t(rA | 0xC0);
        m6800_one_more_instruction();
        break;
    case 0x07: rA = rCC; break;  // TPA
    case 0x08:                   // INX
        rX = uint16_t(rX + 1);
        rCC = uint8_t((rCC & ~M6800_Z) | (rX ? 0 : M6800_Z));
        break;
    case 0x09:  // DEX
        rX = uint16_t(rX - 1);
        rCC = uint8_t((rCC & ~M6800_Z) | (rX ? 0 : M6800_Z));
        break;
    case 0x0A: rCC &= uint8_t(~M6800_V); break;  // CLV
    case 0x0B: rCC |= M6800_V; break;            // SEV
    case 0x0C: rCC &= uint8_t(~M6800_C); break;  // CLC
    case 0x0D: rCC |= M6800_C; break;            // SEC
    case 0x0E:                                   // CLI
        rCC &= uint8_t(~M6800_I);
        m6800_one_more_instruction();
        break;
    case 0x0F:  // SEI
        rCC |= M6800_I;
        m6800_one_more_instruction();
        break;
    case 0x10: rA = sub8(rA, rB, 0); break;  // SBA
    case 0x11: sub8(rA, rB, 0); break;       // CBA
    case 0x12: case 0x13:                    // ADXS
        rX = uint16_t(rX + RM((rS + 1) & 0xFFFF));
        break;
    case 0x16: rB = rA; logic8(rB); break;  // TAB
    case 0x17: rA = rB; logic8(rA); break;  // TBA
    case 0x18: {                            // XGDX
        uint16_t t = rD;
        rD = rX;
        rX = t;
        break;
    }
    case 0x19: {  // DAA
        uint32_t a = rA, lsn = a & 0x0F, msn = a & 0xF0, k = 0;
        if (lsn > 9 || (rCC & M6800_H)) k = 0x06;
        if (msn > 0x80 && lsn > 9) k |= 0x60;
        if (msn > 0x90 || (rCC & M6800_C)) k |= 0x60;
        uint32_t t = a + k;
        rA = uint8_t(t);
        rCC = uint8_t((rCC & ~(M6800_N | M6800_Z | M6800_V)) | ((t & 0x80) >> 4) | ((t & 0xFF) ? 0 : M6800_Z) |
                      ((t >> 8) & 1));
        break;
    }
    case 0x1A:  // SLP: a request already present (masked, or I clear) ends the sleep at once
        M6800.wait_state |= WAIT_SLP;
        end_sleep_on_request();
        if (M6800.wait_state & WAIT_SLP) m6800_eat_cycles();
        break;
    case 0x1B: rA = add8(rA, rB, 0); break;                 // ABA
    case 0x30: rX = uint16_t(rS + 1); break;                // TSX
    case 0x31: rS = uint16_t(rS + 1); break;                // INS
    case 0x32: rA = pull8(); break;                         // PULA
    case 0x33: rB = pull8(); break;                         // PULB
    case 0x34: rS = uint16_t(rS - 1); break;                // DES
    case 0x35: rS = uint16_t(rX - 1); break;                // TXS
    case 0x36: push8(rA); break;                            // PSHA
    case 0x37: push8(rB); break;                            // PSHB
    case 0x38: rX = pull16(); break;                        // PULX
    case 0x39: rPC = pull16(); change_pc(); break;          // RTS
    case 0x3A: rX = uint16_t(rX + rB); break;               // ABX
    case 0x3B:                                              // RTI
        rCC = uint8_t(pull8() | 0xC0);
        rB = pull8();
        rA = pull8();
        rX = pull16();
        rPC = pull16();
        change_pc();
        m6800_check_irq_lines();
        break;
    case 0x3C: push16(rX); break;  // PSHX
    case 0x3D: {                   // MUL
        uint32_t p = uint32_t(rA) * rB;
        rD = uint16_t(p);
        rCC = uint8_t((rCC & ~M6800_C) | ((p >> 7) & 1));
        break;
    }
    case 0x3E:  // WAI
        M6800.wait_state |= WAIT_WAI;
        push_registers();
        m6800_check_irq_lines();
        if (M6800.wait_state & WAIT_WAI) m6800_eat_cycles();
        break;
    default:  // 0x3F SWI
        push_registers();
        rCC |= M6800_I;
        rPC = uint16_t(RM16(M6800_VEC_SWI));
        change_pc();
        break;
    }
}
