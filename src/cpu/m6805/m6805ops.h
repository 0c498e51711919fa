// The M6805 instructions: flag helpers and one template instantiation per
// opcode (working on the loop's PC and counter in `sl`), the addressing mode and the operation chosen at compile time from
// the opcode's row and column. Included by m6805.cpp only, after it has
// defined the register names, the memory accessors, the fetch routines and
// the stack helpers these use.
#pragma once

// ---------------------------------------------------------------------------
// Flag helpers. A flag an operation does not name keeps its value.

static ALWAYS_INLINE void set_nz(uint32_t r) { CC = uint8_t((CC & ~(CC_N | CC_Z)) | nz_flags[r & 0xFF]); }

// SUB, SBC, CMP, CPX: C is the borrow; H keeps its value.
static ALWAYS_INLINE uint8_t sub8(uint32_t r, uint32_t m, uint32_t borrow) {
    uint32_t t = r - m - borrow;
    CC = uint8_t((CC & ~(CC_N | CC_Z | CC_C)) | nz_flags[t & 0xFF] | ((t >> 8) & CC_C));
    return uint8_t(t);
}
// ADD, ADC: H is the carry into bit 4.
static ALWAYS_INLINE uint8_t add8(uint32_t r, uint32_t m, uint32_t carry) {
    uint32_t t = r + m + carry;
    CC = uint8_t((CC & ~(CC_H | CC_N | CC_Z | CC_C)) | ((r ^ m ^ t) & CC_H) | nz_flags[t & 0xFF] | ((t >> 8) & CC_C));
    return uint8_t(t);
}

// The read-modify-write group by the low nibble of its opcode (rows 3-7).
// TST and CLR are handled by their callers.
template <int LO>
static ALWAYS_INLINE uint8_t unary8(uint32_t m) {
    uint32_t r, c;
    if constexpr (LO == 0x0) {  // NEG: a borrow unless the result is 0
        r = (0 - m) & 0xFF;
        c = r != 0;
    } else if constexpr (LO == 0x3) {  // COM
        r = m ^ 0xFF;
        c = 1;
    } else if constexpr (LO == 0x4) {  // LSR
        r = m >> 1;
        c = m & 1;
    } else if constexpr (LO == 0x6) {  // ROR
        r = (m >> 1) | ((CC & CC_C) << 7);
        c = m & 1;
    } else if constexpr (LO == 0x7) {  // ASR
        r = (m >> 1) | (m & 0x80);
        c = m & 1;
    } else if constexpr (LO == 0x8) {  // LSL
        r = (m << 1) & 0xFF;
        c = m >> 7;
    } else if constexpr (LO == 0x9) {  // ROL
        r = ((m << 1) | (CC & CC_C)) & 0xFF;
        c = m >> 7;
    } else if constexpr (LO == 0xA) {  // DEC
        r = (m - 1) & 0xFF;
        set_nz(r);
        return uint8_t(r);
    } else {  // INC
        static_assert(LO == 0xC);
        r = (m + 1) & 0xFF;
        set_nz(r);
        return uint8_t(r);
    }
    CC = uint8_t((CC & ~(CC_N | CC_Z | CC_C)) | nz_flags[r] | c);
    return uint8_t(r);
}

// CLR: N = 0, Z = 1, C as it was.
static ALWAYS_INLINE void clr_flags() { CC = uint8_t((CC & ~CC_N) | CC_Z); }

// Branch conditions by the low nibble of a branch opcode.
template <int LO>
static ALWAYS_INLINE bool condition() {
    const uint32_t c = CC;
    switch (LO) {
    case 0x0: return true;                           // BRA
    case 0x1: return false;                          // BRN
    case 0x2: return !(c & (CC_C | CC_Z));           // BHI
    case 0x3: return (c & (CC_C | CC_Z)) != 0;       // BLS
    case 0x4: return !(c & CC_C);                    // BCC
    case 0x5: return (c & CC_C) != 0;                // BCS
    case 0x6: return !(c & CC_Z);                    // BNE
    case 0x7: return (c & CC_Z) != 0;                // BEQ
    case 0x8: return !(c & CC_H);                    // BHCC
    case 0x9: return (c & CC_H) != 0;                // BHCS
    case 0xA: return !(c & CC_N);                    // BPL
    case 0xB: return (c & CC_N) != 0;                // BMI
    case 0xC: return !(c & CC_I);                    // BMC
    case 0xD: return (c & CC_I) != 0;                // BMS
    case 0xE: return interrupt_line_asserted();      // BIL
    default: return !interrupt_line_asserted();      // BIH
    }
}

static ALWAYS_INLINE void branch_by(Live& sl, uint32_t offset) { PC = (PC + uint32_t(int32_t(int8_t(offset)))) & 0xFFFF; }

// A branch to itself gives up the rest of the slice; the instruction's own
// cycles are charged as usual.
static ALWAYS_INLINE void end_slice(Live& sl) {
    if (sl.left > 0) sl.left = 0;
}

// The effective address of the rows that address memory (unmasked; 16 bits).
// A data access masks it with the address mask (masked<HI> below).
template <int HI>
static ALWAYS_INLINE uint32_t effective_address(Live& sl) {
    if constexpr (HI == 0x3 || HI == 0xB) return ARG(sl);                        // direct
    else if constexpr (HI == 0xC) return ARG16(sl);                              // extended
    else if constexpr (HI == 0xD) return (X + ARG16(sl)) & 0xFFFF;               // ix2
    else if constexpr (HI == 0x6 || HI == 0xE) return X + ARG(sl);               // ix1: up to 0x1FE
    else {
        static_assert(HI == 0x7 || HI == 0xF);
        return X;                                                              // ix
    }
}

// The address a data access uses: EA AND the address mask, which direct
// addresses (0x00-0xFF) need not apply.
template <int HI>
static ALWAYS_INLINE uint32_t masked(uint32_t ea) {
    if constexpr (HI == 0x3 || HI == 0xB) return ea;
    else return ea & AMASK;
}

// ---------------------------------------------------------------------------
// The instructions.

template <int OP>
static ALWAYS_INLINE void exec(Live& sl) {
    constexpr int HI = OP >> 4, LO = OP & 15;
    if constexpr (illegal(OP)) {
        sl.left = illegal_opcode(sl.left);
    } else if constexpr (HI == 0x0) {  // BRSETn / BRCLRn: C = the tested bit
        const uint32_t m = RM(sl, ARG(sl));  // direct addresses lie inside every space
        const uint32_t offset = ARG(sl);
        const uint32_t bit = (m >> (LO >> 1)) & 1;
        CC = uint8_t((CC & ~CC_C) | bit);
        if ((LO & 1) ? !bit : bit) {
            if (offset == 0xFD) end_slice(sl);
            branch_by(sl, offset);
        }
    } else if constexpr (HI == 0x1) {  // BSETn / BCLRn
        const uint32_t a = ARG(sl);
        const uint32_t m = RM(sl, a);
        constexpr uint32_t bit = 1u << (LO >> 1);
        WM(sl, a, (LO & 1) ? (m & ~bit) : (m | bit));
    } else if constexpr (HI == 0x2) {  // relative branches
        const uint32_t offset = ARG(sl);
        if (condition<LO>()) {
            if (LO == 0x0 && offset == 0xFE) end_slice(sl);
            branch_by(sl, offset);
        }
    } else if constexpr (HI >= 0x3 && HI <= 0x7) {  // read-modify-write
        if constexpr (HI == 0x4 || HI == 0x5) {
            uint8_t& r = HI == 0x4 ? A : X;
            if constexpr (LO == 0xD) set_nz(r);
            else if constexpr (LO == 0xF) r = 0, clr_flags();
            else r = unary8<LO>(r);
        } else {
            const uint32_t a = masked<HI>(effective_address<HI>(sl));
            if constexpr (LO == 0xD) set_nz(RM(sl, a));
            else if constexpr (LO == 0xF) WM(sl, a, 0), clr_flags();
            else WM(sl, a, unary8<LO>(RM(sl, a)));
        }
    } else if constexpr (OP == 0x80) {  // RTI
        const uint32_t s = M6805.s;
        if (s >= M6805.stack_base && s + 5 <= M6805.stack_mask) {
            M6805.s = s + 5;
            CC = uint8_t(RM(sl, s + 1) | M6805_CC_ONES);
            A = uint8_t(RM(sl, s + 2));
            X = uint8_t(RM(sl, s + 3));
            const uint32_t hi = RM(sl, s + 4);
            PC = ((hi << 8) | RM(sl, s + 5)) & AMASK;
        } else {
            CC = uint8_t(pull8(sl) | M6805_CC_ONES);
            A = pull8(sl);
            X = pull8(sl);
            PC = pull16(sl) & AMASK;
        }
    } else if constexpr (OP == 0x81) {  // RTS
        PC = pull16(sl) & AMASK;
    } else if constexpr (OP == 0x83) {  // SWI
        push_frame(sl);
        CC |= CC_I;
        PC = read_vector(sl, M6805.subtype == M6805_SUBTYPE_HD63705 ? 0x1FFA : AMASK - 3);
    } else if constexpr (OP == 0x97) {
        X = A;  // TAX
    } else if constexpr (OP == 0x98) {
        CC &= uint8_t(~CC_C);  // CLC
    } else if constexpr (OP == 0x99) {
        CC |= CC_C;  // SEC
    } else if constexpr (OP == 0x9A) {
        CC &= uint8_t(~CC_I);  // CLI
    } else if constexpr (OP == 0x9B) {
        CC |= CC_I;  // SEI
    } else if constexpr (OP == 0x9C) {
        M6805.s = M6805.stack_mask;  // RSP
    } else if constexpr (OP == 0x9D) {
        // NOP
    } else if constexpr (OP == 0x9F) {
        A = X;  // TXA
    } else if constexpr (OP == 0xAD) {  // BSR
        const uint32_t offset = ARG(sl);
        push16(sl, PC);
        branch_by(sl, offset);
    } else {  // register and memory, rows A-F
        static_assert(HI >= 0xA);
        if constexpr (LO == 0xC) {  // JMP
            PC = effective_address<HI>(sl);
        } else if constexpr (LO == 0xD) {  // JSR
            const uint32_t ea = effective_address<HI>(sl);
            push16(sl, PC);
            PC = ea;
        } else if constexpr (LO == 0x7 || LO == 0xF) {  // STA, STX
            const uint32_t v = LO == 0x7 ? A : X;
            WM(sl, masked<HI>(effective_address<HI>(sl)), v);
            set_nz(v);
        } else {
            uint32_t m;
            if constexpr (HI == 0xA) m = ARG(sl);
            else m = RM(sl, masked<HI>(effective_address<HI>(sl)));
            if constexpr (LO == 0x0) A = sub8(A, m, 0);                   // SUB
            else if constexpr (LO == 0x1) sub8(A, m, 0);                  // CMP
            else if constexpr (LO == 0x2) A = sub8(A, m, CC & CC_C);      // SBC
            else if constexpr (LO == 0x3) sub8(X, m, 0);                  // CPX
            else if constexpr (LO == 0x4) A = uint8_t(A & m), set_nz(A);  // AND
            else if constexpr (LO == 0x5) set_nz(A & m);                  // BIT
            else if constexpr (LO == 0x6) A = uint8_t(m), set_nz(A);      // LDA
            else if constexpr (LO == 0x8) A = uint8_t(A ^ m), set_nz(A);  // EOR
            else if constexpr (LO == 0x9) A = add8(A, m, CC & CC_C);      // ADC
            else if constexpr (LO == 0xA) A = uint8_t(A | m), set_nz(A);  // ORA
            else if constexpr (LO == 0xB) A = add8(A, m, 0);              // ADD
            else {
                static_assert(LO == 0xE);
                X = uint8_t(m), set_nz(X);  // LDX
            }
        }
    }
}
