// The 2650 instructions: the arithmetic and flag steps and the instruction
// switch. Included by s2650.cpp only, after it has defined the register
// record S, the fetch routines, the pointer read, the jump, the stack and the
// interrupt check these instructions use.
#pragma once

// ---------------------------------------------------------------------------
// Flag steps.

static S2650_INLINE void set_cc(uint32_t v) { S.psl = uint8_t((S.psl & 0x3F) | s2650tab::cc[v & 0xFF]); }

// Addition with carry in when WC and C are both set: C is the carry out of
// bit 7, IDC the carry out of bit 3, OVF the two's-complement overflow.
static S2650_INLINE uint8_t add8(uint32_t a, uint32_t b) {
    // The carry in must be read before PSL is rewritten. XORing both operands with the sum leaves
    // the carry into each bit, so bit 4 of k is the carry out of bit 3, and one shift left puts it
    // in IDC. 0x7F + 0x01 gives r = 0x80 and k = 0xFE: IDC and OVF are set and C is clear. RS, WC
    // and COM survive.
    const uint32_t cin = (S.psl & S2650_WC) ? (S.psl & S2650_C) : 0;
    const uint32_t r = a + b + cin;
    const uint32_t k = a ^ b ^ r;
    const uint32_t ovf = ((a ^ r) & (b ^ r) & 0x80) ? S2650_OVF : 0;
    S.psl = uint8_t((S.psl & (S2650_RS | S2650_WC | S2650_COM)) | s2650tab::cc[r & 0xFF] | ((r >> 8) & 1) |
                    ((k & 0x10) << 1) | ovf);
    return uint8_t(r);
}

// Subtraction with borrow in when WC is set and C clear: C and IDC are set
// when bit 7 and bit 3 did not borrow.
static S2650_INLINE uint8_t sub8(uint32_t a, uint32_t b) {
    const uint32_t bin = (S.psl & S2650_WC) ? ((S.psl & S2650_C) ^ 1) : 0;
    // The unsigned difference wraps when it goes below zero, which sets bit 8; C is that bit
    // inverted. Likewise bit 4 of k marks a borrow out of bit 3 and IDC is its inverse. 0x10 -
    // 0x01 gives r = 0x0F and k = 0x1E, so IDC is clear and C is set.
    const uint32_t r = a - b - bin;
    const uint32_t k = a ^ b ^ r;
    const uint32_t ovf = ((a ^ b) & (a ^ r) & 0x80) ? S2650_OVF : 0;
    S.psl = uint8_t((S.psl & (S2650_RS | S2650_WC | S2650_COM)) | s2650tab::cc[r & 0xFF] | (((r >> 8) & 1) ^ 1) |
                    (((k & 0x10) ^ 0x10) << 1) | ovf);
    return uint8_t(r);
}

// Sets CC alone: 1 for a greater, 2 for a less, 0 for equal; C, IDC and OVF keep their values,
// unlike after sub8. COM chooses the ordering: 0xFF against 0x01 gives 1 when COM is set (255 > 1)
// and 2 when it is clear (-1 < 1).
static S2650_INLINE void compare(uint32_t a, uint32_t b) {
    uint8_t cc = 0;
    if (S.psl & S2650_COM) {
        cc = a < b ? 0x80 : a > b ? 0x40 : 0;
    } else {
        const int32_t sa = int8_t(a), sb = int8_t(b);
        cc = sa < sb ? 0x80 : sa > sb ? 0x40 : 0;
    }
    S.psl = uint8_t((S.psl & 0x3F) | cc);
}

// Common tail of both rotates: v is the value before and r the value after, which must already fit
// in 8 bits because it indexes the table unmasked. The mask 0x3B clears CC and OVF; OVF then
// records that bit 7 changed.
static S2650_INLINE void rotate_flags(uint32_t v, uint32_t r) {
    S.psl = uint8_t((S.psl & 0x3B) | s2650tab::cc[r] | (((r ^ v) & 0x80) ? S2650_OVF : 0));
}

// With WC set this is a 9-bit rotate through C, and IDC receives bit 5 of the result, which sits
// at the same position as the flag. r has to be formed first, since the next statement replaces C.
// v = 0x41 with C clear gives 0x20, with C and IDC set. With WC clear, bit 0 goes straight to bit
// 7 and C and IDC stay as they were.
static S2650_INLINE uint8_t rrr(uint32_t v) {
    uint32_t r;
    if (S.psl & S2650_WC) {
        r = (v >> 1) | ((S.psl & S2650_C) << 7);
        S.psl = uint8_t((S.psl & ~(S2650_IDC | S2650_C)) | (v & 1) | (r & 0x20));
    } else {
        r = (v >> 1) | ((v & 1) << 7);
    }
    rotate_flags(v, r);
    return uint8_t(r);
}

// The mirror of rrr: with WC set, the old C enters at bit 0, bit 7 leaves into C and IDC again
// copies bit 5 of the result. v = 0x90 with C set gives 0x21, with C, IDC and OVF set.
static S2650_INLINE uint8_t rrl(uint32_t v) {
    uint32_t r;
    if (S.psl & S2650_WC) {
        r = ((v << 1) & 0xFF) | (S.psl & S2650_C);
        S.psl = uint8_t((S.psl & ~(S2650_IDC | S2650_C)) | (v >> 7) | (r & 0x20));
    } else {
        r = ((v << 1) & 0xFF) | (v >> 7);
    }
    rotate_flags(v, r);
    return uint8_t(r);
}

// Decimal adjust after a BCD add (operands biased by 0x66) or subtract:
// every digit that produced no carry has 6 taken off again. No flag changes.
static S2650_INLINE uint8_t dar(uint32_t v) {
    // For 25 + 38 the program adds 0x66 to 0x25, giving 0x8B, then 0x38, giving 0xC3 with IDC set
    // and C clear. Only 0x60 comes off here, leaving 0x63. The flags must still be those of that
    // last addition or subtraction.
    if (!(S.psl & S2650_C)) v -= 0x60;
    if (!(S.psl & S2650_IDC)) v -= 0x06;
    return uint8_t(v);
}

// The active bank is kept in reg[1] to reg[3], so instructions index by the opcode's register
// field without looking at RS. The price is this exchange with reg[4] to reg[6] at each change of
// RS; R0 belongs to both banks and stays put.
static S2650_INLINE void swap_banks() {
    for (int i = 1; i <= 3; ++i) {
        const uint8_t t = S.reg[i];
        S.reg[i] = S.reg[i + 3];
        S.reg[i + 3] = t;
    }
}

// Instructions that may change RS write PSL through here. The old and new RS are compared before
// PSL is overwritten; swapping without a change of RS would leave the wrong bank active.
static S2650_INLINE void set_psl(uint32_t v) {
    if ((S.psl ^ v) & S2650_RS) swap_banks();
    S.psl = uint8_t(v);
}

// ---------------------------------------------------------------------------
// Addressing.

// Relative: a displacement from the next instruction, inside the page.
static S2650_INLINE uint32_t rel_ea(auto& L) {
    // The fetch moves the PC to the next instruction, which is the base of the displacement. The
    // sum wraps inside the page: from 0x2005 a displacement of -8 gives 0x3FFD. With bit 7 set,
    // that address holds a pointer, whose 15 bits may lead to another page.
    const uint32_t b = fetch_operand(L);
    uint32_t ea = (L.pc & 0x6000) + ((L.pc + uint32_t(s2650tab::displacement[b])) & 0x1FFF);
    if (b & 0x80) ea = pointer_read(L, ea);
    return S.effective_address = uint16_t(ea);
}

// Absolute data address: indirection first, then the index mode. `rf` is
// the instruction's register; indexing uses it as the index and makes R0
// the instruction's register.
static S2650_INLINE uint32_t abs_ea(auto& L, uint32_t& rf) {
    const uint32_t page = L.pc & 0x6000;
    const uint32_t hl = fetch_operand_pair(L);
    // The common case: bit 15 (indirect) and bits 14-13 (index mode) are all clear, so the 13-bit
    // address needs only the current page.
    if (__builtin_expect(!(hl & 0xE000), 1)) return S.effective_address = uint16_t(page | hl);
    uint32_t ea = page + (hl & 0x1FFF);
    if (hl & 0x8000) ea = pointer_read(L, ea);
    const uint32_t mode = (hl >> 13) & 3;
    if (mode) {
        // Mode 1 increments the index register before use, mode 2 decrements it, mode 3 uses it as
        // it is. The reference makes the change permanent, wrapping at 8 bits. For 0x2100 in page
        // 0 with rf = 2 and R2 = 5, R2 becomes 6, the address is 0x0106 and rf becomes 0. The
        // indexed sum wraps within the page of the address reached, even after indirection.
        uint8_t& x = S.reg[rf];
        if (mode == 1) ++x;
        else if (mode == 2) --x;
        ea = (ea & 0x6000) + ((ea + x) & 0x1FFF);
        rf = 0;
    }
    return S.effective_address = uint16_t(ea);
}

// Absolute branch target: a full 15-bit address.
static S2650_INLINE uint32_t branch_abs_target(auto& L) {
    // Bits 14-13 are page bits here, not an index mode as in abs_ea, so a branch can reach any
    // page. 0xA100 means the pointer at 0x2100.
    const uint32_t hl = fetch_operand_pair(L);
    uint32_t t = hl & 0x7FFF;
    if (hl & 0x8000) t = pointer_read(L, t);
    return t;
}

// Zero-page relative target: a displacement from address 0 of page 0.
static S2650_INLINE uint32_t zero_page_target(auto& L) {
    const uint32_t b = fetch_operand(L);
    // The mask folds a negative displacement to the top of page 0: -2 becomes 0x1FFE. The page of
    // the running instruction plays no part.
    uint32_t t = uint32_t(s2650tab::displacement[b]) & 0x1FFF;
    if (b & 0x80) t = pointer_read(L, t);
    return t;
}

// Passes over the operand bytes of a branch not taken. They are not decoded, so no pointer is read
// and its 2 extra cycles are not charged.
static S2650_INLINE void skip(auto& L, uint32_t n) { L.pc = L.next(L.pc, n); }

static S2650_INLINE void branch_rel(auto& L, bool taken) {
    if (taken) jump(L, rel_ea(L));
    else skip(L, 1);
}
static S2650_INLINE void branch_abs(auto& L, bool taken) {
    if (taken) jump(L, branch_abs_target(L));
    else skip(L, 2);
}
// The target must be worked out before the call, as the arguments in the callers do: only then is
// the PC past the operand bytes and fit to be the return address. The push has to precede the
// jump, which overwrites the PC. The stack pointer wraps at 3 bits, so a ninth nested call
// overwrites the oldest entry.
static S2650_INLINE void call(auto& L, uint32_t t) {
    push(L.pc);
    jump(L, t);
}
static S2650_INLINE void call_rel(auto& L, bool taken) {
    if (taken) call(L, rel_ea(L));
    else skip(L, 1);
}
static S2650_INLINE void call_abs(auto& L, bool taken) {
    if (taken) call(L, branch_abs_target(L));
    else skip(L, 2);
}
static S2650_INLINE void ret(auto& L) { jump(L, pop()); }

// Condition 3 means unconditional and holds for every CC. The negated uses therefore cover only r
// = 0 to 2; the fourth opcode of those groups has its own case.
static S2650_INLINE bool cc_is(uint32_t r) { return r == 3 || (S.psl >> 6) == r; }

// The operand of a data instruction in addressing mode M (opcode bits 3-2:
// 1 immediate, 2 relative, 3 absolute); `rf` as for abs_ea.
template <int M>
static S2650_INLINE uint32_t read_operand(auto& L, uint32_t& rf) {
    // Only the absolute form can change rf, so a body must use rf rather than r after the operand
    // has been read.
    if constexpr (M == 1) return fetch_operand(L);
    else if constexpr (M == 2) return read_data(L, rel_ea(L));
    else return read_data(L, abs_ea(L, rf));
}

// The three memory forms of a data group, each with its mode fixed:
// `body` sees the operand v and the register index rf.
#define S2650_DATA_FORMS(base, body)                                                            \
    case base + 4: case base + 5: case base + 6: case base + 7: {                               \
        uint32_t rf = r;                                                                        \
        const uint32_t v = read_operand<1>(L, rf);                                                 \
        body;                                                                                   \
        break;                                                                                  \
    }                                                                                           \
    case base + 8: case base + 9: case base + 10: case base + 11: {                             \
        uint32_t rf = r;                                                                        \
        const uint32_t v = read_operand<2>(L, rf);                                                 \
        body;                                                                                   \
        break;                                                                                  \
    }                                                                                           \
    case base + 12: case base + 13: case base + 14: case base + 15: {                           \
        uint32_t rf = r;                                                                        \
        const uint32_t v = read_operand<3>(L, rf);                                                 \
        body;                                                                                   \
        break;                                                                                  \
    }

// ---------------------------------------------------------------------------
// One instruction.

// Built once per opcode, so the register field, the addressing mode and the
// cycle count are constants of each copy.
template <uint32_t OP, class LiveRegs>
static S2650_INLINE void execute_op(LiveRegs& L) {
    constexpr uint32_t op = OP, r = OP & 3;
    uint8_t* R = S.reg;
    // The cost is charged before the body runs, so a handler called from it sees a published
    // counter that already includes this instruction.
    L.left -= s2650tab::cycles[OP];
    switch (op) {
        // LOD
        case 0x00: case 0x01: case 0x02: case 0x03: R[0] = R[r]; set_cc(R[0]); break;
        S2650_DATA_FORMS(0x00, R[rf] = uint8_t(v); set_cc(v))
        case 0x10: case 0x11: case 0x90: case 0x91: case 0xB6: case 0xB7:
        // These opcodes cost their cycles and do nothing else. No operand is fetched, so the
        // following byte runs as the next opcode.
        case 0xC0: case 0xC4: case 0xC5: case 0xC6: case 0xC7: break;
        // 0xE7 makes the two unused bits, 4 and 3, read as 0.
        case 0x12: R[0] = S.psu & 0xE7; set_cc(R[0]); break;
        // R0 receives PSL as it was; the CC update for the copied value comes afterwards.
        case 0x13: R[0] = S.psl; set_cc(R[0]); break;
        case 0x14: case 0x15: case 0x16: case 0x17: if (cc_is(r)) ret(L); break;
        case 0x18: case 0x19: case 0x1A: case 0x1B: branch_rel(L, cc_is(r)); break;
        case 0x1C: case 0x1D: case 0x1E: case 0x1F: branch_abs(L, cc_is(r)); break;
        // EOR
        case 0x20: case 0x21: case 0x22: case 0x23: R[0] ^= R[r]; set_cc(R[0]); break;
        S2650_DATA_FORMS(0x20, R[rf] ^= uint8_t(v); set_cc(R[rf]))
        case 0x30: case 0x31: case 0x32: case 0x33:
            R[r] = uint8_t(port_read(L, S2650_PORT_CONTROL));
            set_cc(R[r]);
            break;
        case 0x34: case 0x35: case 0x36: case 0x37:
            if (cc_is(r)) {
                // The return comes first so that an interrupt let in by clearing II pushes the
                // address just returned to. When the condition fails, II is left alone too.
                ret(L);
                S.psu &= uint8_t(~S2650_II);
                check_irq(L);
            }
            break;
        case 0x38: case 0x39: case 0x3A: case 0x3B: call_rel(L, cc_is(r)); break;
        case 0x3C: case 0x3D: case 0x3E: case 0x3F: call_abs(L, cc_is(r)); break;
        // HALT, AND
        case 0x40:
            // Steps back onto the HALT itself: adding 0x1FFF modulo 0x2000 subtracts 1. The
            // wrapping helper is called directly because the live record's own step may not wrap.
            // Each later slice runs the HALT again until check_irq clears S.halt and moves past
            // it.
            L.pc = next_in_page(L.pc, 0x1FFF);
            S.halt = 1;
            // Ends the slice by giving up the remaining cycles; an overrun already below zero is
            // kept, so it still counts in the cycles reported.
            if (L.left > 0) L.left = 0;
            break;
        case 0x41: case 0x42: case 0x43: R[0] &= R[r]; set_cc(R[0]); break;
        S2650_DATA_FORMS(0x40, R[rf] &= uint8_t(v); set_cc(R[rf]))
        case 0x50: case 0x51: case 0x52: case 0x53: R[r] = rrr(R[r]); break;
        case 0x54: case 0x55: case 0x56: case 0x57: {
            // The port number is the operand byte, 0 to 0xFF, and so cannot collide with the
            // control and data ports at 0x100 and 0x101.
            const uint32_t port = fetch_operand(L);
            R[r] = uint8_t(port_read(L, port));
            set_cc(R[r]);
            break;
        }
        case 0x58: case 0x59: case 0x5A: case 0x5B: branch_rel(L, R[r] != 0); break;
        case 0x5C: case 0x5D: case 0x5E: case 0x5F: branch_abs(L, R[r] != 0); break;
        // IOR
        case 0x60: case 0x61: case 0x62: case 0x63: R[0] |= R[r]; set_cc(R[0]); break;
        S2650_DATA_FORMS(0x60, R[rf] |= uint8_t(v); set_cc(R[rf]))
        case 0x70: case 0x71: case 0x72: case 0x73:
            R[r] = uint8_t(port_read(L, S2650_PORT_DATA));
            set_cc(R[r]);
            break;
        // SENSE is the input pin: the PSU instructions leave its bit alone.
        case 0x74: S.psu &= uint8_t(~(fetch_operand(L) & 0x67)); check_irq(L); break;
        case 0x75: set_psl(S.psl & ~fetch_operand(L)); check_irq(L); break;
        // Setting bits can only close II, never open it, so no interrupt check is needed.
        case 0x76: S.psu |= uint8_t(fetch_operand(L) & 0x67); break;
        case 0x77: set_psl(S.psl | fetch_operand(L)); break;
        case 0x78: case 0x79: case 0x7A: case 0x7B: call_rel(L, R[r] != 0); break;
        case 0x7C: case 0x7D: case 0x7E: case 0x7F: call_abs(L, R[r] != 0); break;
        // ADD
        case 0x80: case 0x81: case 0x82: case 0x83: R[0] = add8(R[0], R[r]); break;
        S2650_DATA_FORMS(0x80, R[rf] = add8(R[rf], v))
        case 0x92: S.psu = uint8_t((S.psu & S2650_SENSE) | (R[0] & 0x67)); check_irq(L); break;
        // CC comes from bits 7-6 of R0 like the other flags, not from the sign of the value.
        case 0x93: set_psl(R[0]); break;
        case 0x94: case 0x95: case 0x96: case 0x97: R[r] = dar(R[r]); break;
        case 0x98: case 0x99: case 0x9A: branch_rel(L, !cc_is(r)); break;
        case 0x9B: jump(L, zero_page_target(L)); break;
        case 0x9C: case 0x9D: case 0x9E: branch_abs(L, !cc_is(r)); break;
        // R3 is added after any indirection and the sum wraps at 15 bits, so unlike data indexing
        // it can cross pages: 0x1FF0 + 0x20 gives 0x2010.
        case 0x9F: jump(L, (branch_abs_target(L) + R[3]) & 0x7FFF); break;
        // SUB
        case 0xA0: case 0xA1: case 0xA2: case 0xA3: R[0] = sub8(R[0], R[r]); break;
        S2650_DATA_FORMS(0xA0, R[rf] = sub8(R[rf], v))
        case 0xB0: case 0xB1: case 0xB2: case 0xB3: port_write(L, S2650_PORT_CONTROL, R[r]); break;
        case 0xB4: {
            const uint32_t m = fetch_operand(L);
            // CC becomes 0 when all bits selected by the mask are set, otherwise 2. A mask of 0x60
            // with only II set gives 2; a mask of 0 gives 0.
            S.psl = uint8_t((S.psl & 0x3F) | (((S.psu & m) != m) ? 0x80 : 0));
            break;
        }
        case 0xB5: {
            const uint32_t m = fetch_operand(L);
            // The mask may select CC itself; it is tested at its old value, before the assignment.
            S.psl = uint8_t((S.psl & 0x3F) | (((S.psl & m) != m) ? 0x80 : 0));
            break;
        }
        case 0xB8: case 0xB9: case 0xBA: call_rel(L, !cc_is(r)); break;
        case 0xBB: {
            call(L, zero_page_target(L));
            break;
        }
        case 0xBC: case 0xBD: case 0xBE: call_abs(L, !cc_is(r)); break;
        case 0xBF: {
            call(L, (branch_abs_target(L) + R[3]) & 0x7FFF);
            break;
        }
        // STR
        case 0xC1: case 0xC2: case 0xC3: R[r] = R[0]; set_cc(R[r]); break;
        case 0xC8: case 0xC9: case 0xCA: case 0xCB: write_data(L, rel_ea(L), R[r]); break;
        case 0xCC: case 0xCD: case 0xCE: case 0xCF: {
            uint32_t rf = r;
            // The address must be formed before R[rf] is read: with indexing, abs_ea changes the
            // index register and redirects rf to R0, which is then the value stored.
            const uint32_t ea = abs_ea(L, rf);
            write_data(L, ea, R[rf]);
            break;
        }
        case 0xD0: case 0xD1: case 0xD2: case 0xD3: R[r] = rrl(R[r]); break;
        case 0xD4: case 0xD5: case 0xD6: case 0xD7: {
            const uint32_t port = fetch_operand(L);
            port_write(L, port, R[r]);
            break;
        }
        // The register changes whether or not the branch is taken, and no flag does. It wraps at 8
        // bits: from 0xFE the first pass gives 0xFF and branches, the second gives 0 and falls
        // through.
        case 0xD8: case 0xD9: case 0xDA: case 0xDB: branch_rel(L, ++R[r] != 0); break;
        case 0xDC: case 0xDD: case 0xDE: case 0xDF: branch_abs(L, ++R[r] != 0); break;
        // COM
        case 0xE0: case 0xE1: case 0xE2: case 0xE3: compare(R[0], R[r]); break;
        S2650_DATA_FORMS(0xE0, compare(R[rf], v))
        case 0xF0: case 0xF1: case 0xF2: case 0xF3: port_write(L, S2650_PORT_DATA, R[r]); break;
        case 0xF4: case 0xF5: case 0xF6: case 0xF7: {
            const uint32_t m = fetch_operand(L);
            S.psl = uint8_t((S.psl & 0x3F) | (((R[r] & m) != m) ? 0x80 : 0));
            break;
        }
        // A start value of 3 branches twice, at 2 and 1, and falls through at 0. Starting from 0,
        // the register wraps to 0xFF and the branch is taken.
        case 0xF8: case 0xF9: case 0xFA: case 0xFB: branch_rel(L, --R[r] != 0); break;
        case 0xFC: case 0xFD: case 0xFE: case 0xFF: branch_abs(L, --R[r] != 0); break;
        default: break;
    }
}

#undef S2650_DATA_FORMS

// These macros write out the 256 cases. The parentheses keep sums such as n + 16 + 4 + 1 whole as
// a case label and template argument.
#define S2650_CASE(n) \
    case (n): execute_op<(n)>(L); break;
#define S2650_CASE4(n) S2650_CASE(n) S2650_CASE(n + 1) S2650_CASE(n + 2) S2650_CASE(n + 3)
#define S2650_CASE16(n) S2650_CASE4(n) S2650_CASE4(n + 4) S2650_CASE4(n + 8) S2650_CASE4(n + 12)
#define S2650_CASE64(n) S2650_CASE16(n) S2650_CASE16(n + 16) S2650_CASE16(n + 32) S2650_CASE16(n + 48)

// Turns the opcode fetched at run time into the template constant of execute_op. The caller has
// already moved the PC past the opcode byte, as the operand fetches and the HALT step back
// require.
static S2650_INLINE void execute_one(auto& L, uint32_t op) {
    switch (op) { S2650_CASE64(0) S2650_CASE64(64) S2650_CASE64(128) S2650_CASE64(192) default: break; }
}

#undef S2650_CASE64
#undef S2650_CASE16
#undef S2650_CASE4
#undef S2650_CASE
