// The 8080 and 8085A instructions: one switch over the opcode byte, over the
// register record and the flag table. Included by i8085.cpp only, after it has
// defined the register names, the memory and port accessors, the fetch
// routines and the interrupt routines these cases use.
#pragma once

// ---------------------------------------------------------------------------
// Flag helpers. F always has bit 1 set and bits 3 and 5 clear.

static ALWAYS_INLINE void alu_add(uint8_t v) {
    // The sum is kept in 32 bits so that the carry out of bit 7 survives as bit 8. With A = 0x3A
    // and v = 0xC6, r is 0x100 and A becomes 0x00 with S clear and Z, AC, P and CY set, so F is
    // 0x57.
    uint32_t r = uint32_t(rA) + v;
    // A XOR v XOR r leaves the carry into each bit, so its bit 4 is the carry out of bit 3,
    // already in the place of HF. F must be worked out before A is overwritten, since the formula
    // needs the old A.
    rF = uint8_t(szp[r & 0xFF] | ((rA ^ v ^ r) & HF) | (r >> 8));
    rA = uint8_t(r);
}
static ALWAYS_INLINE void alu_adc(uint8_t v) {
    // The old carry is read here, before F is rebuilt. The largest sum, 0xFF + 0xFF + 1 = 0x1FF,
    // still leaves only 0 or 1 in r >> 8, so that value can go into F unmasked.
    uint32_t r = uint32_t(rA) + v + (rF & CF);
    rF = uint8_t(szp[r & 0xFF] | ((rA ^ v ^ r) & HF) | (r >> 8));
    rA = uint8_t(r);
}
// Subtraction adds the complement: AC is the carry out of bit 3 of
// A + NOT v + (1 - borrow), which is bit 4 of A XOR v XOR result inverted.
static ALWAYS_INLINE uint8_t sub_flags(uint8_t v, uint32_t r) {
    // The callers pass r before they store it, because this reads the old A. A borrow wraps r
    // below zero and fills its upper 24 bits with ones, hence the mask with CF. For 0x10 - 0x01 =
    // 0x0F the low digit borrows, so AC is 0 and F is 0x06; for 0x05 - 0x06 the result is 0xFF and
    // F is 0x87, with CY set.
    return uint8_t(szp[r & 0xFF] | (~(rA ^ v ^ r) & HF) | ((r >> 8) & CF));
}
static ALWAYS_INLINE void alu_sub(uint8_t v) {
    uint32_t r = uint32_t(rA) - v;
    rF = sub_flags(v, r);
    rA = uint8_t(r);
}
static ALWAYS_INLINE void alu_sbb(uint8_t v) {
    // The borrow is taken from F before sub_flags replaces it. The lowest result, 0x00 - 0xFF - 1
    // = -256, has a low byte of 0x00 but still has bit 8 set, so Z and CY both come out as 1.
    uint32_t r = uint32_t(rA) - v - (rF & CF);
    rF = sub_flags(v, r);
    rA = uint8_t(r);
}
// A subtraction whose result is dropped: A stays as it was. Z means A equals v, and CY means A is
// below v as unsigned numbers.
static ALWAYS_INLINE void alu_cmp(uint8_t v) { rF = sub_flags(v, uint32_t(rA) - v); }
// ANA: AC is bit 3 of (A OR v) on the 8080 and always 1 on the 8085A.
static ALWAYS_INLINE void alu_ana(uint8_t v) {
    // Taken before A is masked, because the 8080 rule looks at the old A. With A = 0x08 and v =
    // 0x00 the 8080 sets AC although the result is 0.
    uint8_t ac = I.cputype ? HF : uint8_t(((rA | v) << 1) & HF);
    rA &= v;
    // CF is not carried over, so ANA and ANI leave the carry clear on both types.
    rF = uint8_t(szp[rA] | ac);
}
// F is replaced whole by the table entry, which has neither CF nor HF, so XRA and ORA clear both.
// XRA A gives A = 0x00 and F = 0x46.
static ALWAYS_INLINE void alu_xra(uint8_t v) { rA ^= v; rF = szp[rA]; }
static ALWAYS_INLINE void alu_ora(uint8_t v) { rA |= v; rF = szp[rA]; }

// INR and DCR keep the carry. INR sets AC on a carry out of bit 3; DCR adds
// 0xFF, which carries out of bit 3 unless the new low digit is 0xF.
static ALWAYS_INLINE uint8_t inr(uint8_t v) {
    v = uint8_t(v + 1);
    // 0x0F becomes 0x10 and sets AC; 0xFF becomes 0x00 and sets Z and AC, but the carry keeps its
    // old value, so a wrap shows only in Z.
    rF = uint8_t((rF & CF) | szp[v] | ((v & 0x0F) == 0 ? HF : 0));
    return v;
}
static ALWAYS_INLINE uint8_t dcr(uint8_t v) {
    v = uint8_t(v - 1);
    // 0x10 becomes 0x0F and clears AC, as does 0x00 becoming 0xFF; 0x11 becoming 0x10 sets it.
    rF = uint8_t((rF & CF) | szp[v] | ((v & 0x0F) != 0x0F ? HF : 0));
    return v;
}

// DAD changes only the carry.
static ALWAYS_INLINE void dad(uint32_t v) {
    // Both operands are 16-bit values, so r is at most 0x1FFFE and r >> 16 is exactly the new
    // carry bit. 0x8000 + 0x8000 leaves HL = 0x0000 with CY set.
    uint32_t r = rHL + v;
    rF = uint8_t((rF & ~CF) | (r >> 16));
    rHL = uint16_t(r);
}

// DAA adjusts after an addition: +6 when AC is set or the low digit is above
// 9; +0x60 when the carry is set, the high digit is above 9, or it is 9 with
// the low digit above 9. The carry is set by the second step and never
// cleared; AC is the carry out of bit 3 of the adjustment.
static ALWAYS_INLINE void daa() {
    // The digits and the carry are copied first, because every test below must see A and F as the
    // addition left them.
    uint8_t lo = rA & 0x0F, hi = rA >> 4;
    uint8_t cy = rF & CF;
    uint8_t add = 0;
    // After 0x19 + 0x28 = 0x41 the low digit looks valid, and only AC tells that it overflowed;
    // adding 6 gives 0x47, the decimal sum.
    if ((rF & HF) || lo > 9) add = 0x06;
    // The last test covers a high digit of 9 that the low digit's carry would push to 10. A = 0x9B
    // with CY and AC clear gets 0x66 added and becomes 0x01 with CY set, decimal 101.
    if (cy || hi > 9 || (hi == 9 && lo > 9)) {
        add |= 0x60;
        cy = CF;
    }
    // AC is recomputed from the low digits alone, so an AC that was set on entry can end up clear:
    // low digit 1 plus 6 is 7, with no carry.
    uint8_t ac = (lo + (add & 0x0F)) > 0x0F ? HF : 0;
    rA = uint8_t(rA + add);
    rF = uint8_t(szp[rA] | ac | cy);
}

// ---------------------------------------------------------------------------
// Stack and branches.

static ALWAYS_INLINE void push16(uint16_t v) {
    // SP moves down before each write and wraps from 0x0000 to 0xFFFF. The high byte goes to the
    // higher address: pushing 0x1234 with SP = 0x2400 puts 0x12 at 0x23FF and 0x34 at 0x23FE,
    // where SP stays.
    rSP = uint16_t(rSP - 1);
    WM(rSP, uint8_t(v >> 8));
    rSP = uint16_t(rSP - 1);
    WM(rSP, uint8_t(v));
}
static ALWAYS_INLINE uint16_t pop16() {
    // Mirrors push16: the low byte is read first, at SP, and SP moves up after each read.
    uint32_t lo = RM(rSP);
    rSP = uint16_t(rSP + 1);
    uint32_t hi = RM(rSP);
    rSP = uint16_t(rSP + 1);
    return uint16_t(lo | (hi << 8));
}

static ALWAYS_INLINE void jump(uint16_t target) {
    // Taken jumps, calls, RSTs, returns and PCHL all load PC through here, so that change_pc()
    // follows each of them. A new instruction that sets PC to an arbitrary address must do the
    // same.
    rPC = target;
    change_pc();
}
// Conditional branches: a branch not taken skips its address bytes unread.
static ALWAYS_INLINE void jump_if(bool cond) {
    if (cond) {
        // Adds 0 states on the 8080, whose table already lists 10, and 3 on the 8085A, where 7 + 3
        // = 10.
        i8085_ICount -= taken->jump;
        jump(ARG16());
    } else {
        // Steps over the two address bytes, wrapping at 16 bits.
        rPC = uint16_t(rPC + 2);
    }
}
static ALWAYS_INLINE void call_to(uint16_t target) {
    // PC must already be past the whole instruction, since it is pushed as the return address.
    // That is why the callers with an address operand fetch it before coming here.
    push16(rPC);
    jump(target);
}
static ALWAYS_INLINE void call_if(bool cond) {
    if (cond) {
        // The total matches an unconditional CALL: 11 + 6 = 17 states on the 8080 and 9 + 9 = 18
        // on the 8085A.
        i8085_ICount -= taken->call;
        uint16_t target = ARG16();
        call_to(target);
    } else {
        rPC = uint16_t(rPC + 2);
    }
}
static ALWAYS_INLINE void ret_if(bool cond) {
    if (cond) {
        // A taken return costs 5 + 6 = 11 states on the 8080 and 6 + 6 = 12 on the 8085A. When it
        // is not taken the stack is not read and SP does not move.
        i8085_ICount -= taken->ret;
        jump(pop16());
    }
}

// The positive forms yield the flag's own bit, for instance 0x80 for COND_M, not 1. They work as
// conditions because the branch helpers take a bool; don't compare them with 1. PO means odd
// parity, which is PF clear.
#define COND_NZ (!(rF & ZF))
#define COND_Z (rF & ZF)
#define COND_NC (!(rF & CF))
#define COND_C (rF & CF)
#define COND_PO (!(rF & PF))
#define COND_PE (rF & PF)
#define COND_P (!(rF & SF))
#define COND_M (rF & SF)

// ---------------------------------------------------------------------------
// One instruction.

static ALWAYS_INLINE void execute_opcode(uint8_t op) {
    // The cases do not charge an opcode's listed states; of the branch helpers, only the
    // conditional ones touch the counter, for the extra states of a taken branch.
    switch (op) {
    case 0x00: break;                                              // NOP
    case 0x01: rBC = ARG16(); break;                               // LXI B
    case 0x02: WM(rBC, rA); break;                                 // STAX B
    // INX and DCX on a pair wrap at 16 bits and leave F alone, unlike INR and DCR, so a program
    // cannot test a pair for zero straight after DCX.
    case 0x03: rBC = uint16_t(rBC + 1); break;                     // INX B
    case 0x04: rB = inr(rB); break;
    case 0x05: rB = dcr(rB); break;
    case 0x06: rB = ARG(); break;                                  // MVI B
    // A is rotated first, so the old bit 7 is found in bit 0 when the carry is set from it: 0x80
    // becomes 0x01 with CY set.
    case 0x07: rA = uint8_t((rA << 1) | (rA >> 7)); rF = uint8_t((rF & ~CF) | (rA & CF)); break;  // RLC
    case 0x09: dad(rBC); break;
    case 0x0A: rA = uint8_t(RM(rBC)); break;                       // LDAX B
    case 0x0B: rBC = uint16_t(rBC - 1); break;                     // DCX B
    case 0x0C: rC = inr(rC); break;
    case 0x0D: rC = dcr(rC); break;
    case 0x0E: rC = ARG(); break;
    // Here the carry is taken before the rotation, while the bit that drops out is still bit 0:
    // 0x01 becomes 0x80 with CY set.
    case 0x0F: rF = uint8_t((rF & ~CF) | (rA & CF)); rA = uint8_t((rA >> 1) | (rA << 7)); break;  // RRC
    case 0x11: rDE = ARG16(); break;
    case 0x12: WM(rDE, rA); break;
    case 0x13: rDE = uint16_t(rDE + 1); break;
    case 0x14: rD = inr(rD); break;
    case 0x15: rD = dcr(rD); break;
    case 0x16: rD = ARG(); break;
    case 0x17: {                                                   // RAL
        // RAL rotates through the carry, a 9-bit rotation. The outgoing bit waits in c because the
        // old carry is still needed for bit 0. A = 0x80 with CY set gives 0x01 with CY set.
        uint8_t c = rA >> 7;
        rA = uint8_t((rA << 1) | (rF & CF));
        rF = uint8_t((rF & ~CF) | c);
        break;
    }
    case 0x19: dad(rDE); break;
    case 0x1A: rA = uint8_t(RM(rDE)); break;
    case 0x1B: rDE = uint16_t(rDE - 1); break;
    case 0x1C: rE = inr(rE); break;
    case 0x1D: rE = dcr(rE); break;
    case 0x1E: rE = ARG(); break;
    case 0x1F: {                                                   // RAR
        uint8_t c = rA & CF;
        // The old carry moves to bit 7, so F may change only after this line.
        rA = uint8_t((rA >> 1) | ((rF & CF) << 7));
        rF = uint8_t((rF & ~CF) | c);
        break;
    }
    // On the 8080 this opcode and 0x30 fall through as no-operations; the type flag is what keeps
    // RIM and SIM to the 8085A.
    case 0x20: if (I.cputype) op_rim(); break;
    case 0x21: rHL = ARG16(); break;
    case 0x22: {                                                   // SHLD
        uint16_t a = ARG16();
        I.xx.w.l = a;
        WM(a, rL);
        // The second address wraps at 16 bits: with a = 0xFFFF, L goes to 0xFFFF and H to 0x0000.
        // LHLD reads back in the same way.
        WM(uint16_t(a + 1), rH);
        break;
    }
    case 0x23: rHL = uint16_t(rHL + 1); break;
    case 0x24: rH = inr(rH); break;
    case 0x25: rH = dcr(rH); break;
    case 0x26: rH = ARG(); break;
    case 0x27: daa(); break;
    case 0x29: dad(rHL); break;
    case 0x2A: {                                                   // LHLD
        uint16_t a = ARG16();
        I.xx.w.l = a;
        rL = uint8_t(RM(a));
        rH = uint8_t(RM(uint16_t(a + 1)));
        break;
    }
    case 0x2B: rHL = uint16_t(rHL - 1); break;
    case 0x2C: rL = inr(rL); break;
    case 0x2D: rL = dcr(rL); break;
    case 0x2E: rL = ARG(); break;
    case 0x2F: rA = uint8_t(~rA); break;                           // CMA
    case 0x30: if (I.cputype) op_sim(); break;
    case 0x31: rSP = ARG16(); break;
    case 0x32: { uint16_t a = ARG16(); I.xx.w.l = a; WM(a, rA); break; }   // STA
    case 0x33: rSP = uint16_t(rSP + 1); break;
    case 0x34: WM(rHL, inr(uint8_t(RM(rHL)))); break;
    case 0x35: WM(rHL, dcr(uint8_t(RM(rHL)))); break;
    case 0x36: WM(rHL, ARG()); break;
    case 0x37: rF |= CF; break;                                    // STC
    case 0x39: dad(rSP); break;
    case 0x3A: { uint16_t a = ARG16(); I.xx.w.l = a; rA = uint8_t(RM(a)); break; }   // LDA
    case 0x3B: rSP = uint16_t(rSP - 1); break;
    case 0x3C: rA = inr(rA); break;
    case 0x3D: rA = dcr(rA); break;
    case 0x3E: rA = ARG(); break;
    case 0x3F: rF ^= CF; break;                                    // CMC
    // By the pattern of the block around it this would be MOV M,M; the encoding is HLT instead,
    // which is why 0x70 to 0x77 has no such store.
    case 0x76: op_hlt(); break;
    // In 0x40 to 0x7F bits 3-5 select the destination and bits 0-2 the source, in the order B, C,
    // D, E, H, L, memory at HL, A. 0x46 is thus B from memory. Moves leave F alone, and a register
    // moved to itself does nothing.
    case 0x40: break;
    case 0x41: rB = rC; break;
    case 0x42: rB = rD; break;
    case 0x43: rB = rE; break;
    case 0x44: rB = rH; break;
    case 0x45: rB = rL; break;
    case 0x46: rB = uint8_t(RM(rHL)); break;
    case 0x47: rB = rA; break;
    case 0x48: rC = rB; break;
    case 0x49: break;
    case 0x4A: rC = rD; break;
    case 0x4B: rC = rE; break;
    case 0x4C: rC = rH; break;
    case 0x4D: rC = rL; break;
    case 0x4E: rC = uint8_t(RM(rHL)); break;
    case 0x4F: rC = rA; break;
    case 0x50: rD = rB; break;
    case 0x51: rD = rC; break;
    case 0x52: break;
    case 0x53: rD = rE; break;
    case 0x54: rD = rH; break;
    case 0x55: rD = rL; break;
    case 0x56: rD = uint8_t(RM(rHL)); break;
    case 0x57: rD = rA; break;
    case 0x58: rE = rB; break;
    case 0x59: rE = rC; break;
    case 0x5A: rE = rD; break;
    case 0x5B: break;
    case 0x5C: rE = rH; break;
    case 0x5D: rE = rL; break;
    case 0x5E: rE = uint8_t(RM(rHL)); break;
    case 0x5F: rE = rA; break;
    case 0x60: rH = rB; break;
    case 0x61: rH = rC; break;
    case 0x62: rH = rD; break;
    case 0x63: rH = rE; break;
    case 0x64: break;
    case 0x65: rH = rL; break;
    case 0x66: rH = uint8_t(RM(rHL)); break;
    case 0x67: rH = rA; break;
    case 0x68: rL = rB; break;
    case 0x69: rL = rC; break;
    case 0x6A: rL = rD; break;
    case 0x6B: rL = rE; break;
    case 0x6C: rL = rH; break;
    case 0x6D: break;
    case 0x6E: rL = uint8_t(RM(rHL)); break;
    case 0x6F: rL = rA; break;
    case 0x70: WM(rHL, rB); break;
    case 0x71: WM(rHL, rC); break;
    case 0x72: WM(rHL, rD); break;
    case 0x73: WM(rHL, rE); break;
    case 0x74: WM(rHL, rH); break;
    case 0x75: WM(rHL, rL); break;
    case 0x77: WM(rHL, rA); break;
    case 0x78: rA = rB; break;
    case 0x79: rA = rC; break;
    case 0x7A: rA = rD; break;
    case 0x7B: rA = rE; break;
    case 0x7C: rA = rH; break;
    case 0x7D: rA = rL; break;
    case 0x7E: rA = uint8_t(RM(rHL)); break;
    case 0x7F: break;
    // In 0x80 to 0xBF bits 3-5 select the operation (ADD, ADC, SUB, SBB, ANA, XRA, ORA, CMP) and
    // bits 0-2 the source, in the order used by the moves. The immediate forms at 0xC6, 0xCE and
    // so on to 0xFE share the same helpers, so their flags agree.
    case 0x80: alu_add(rB); break;
    case 0x81: alu_add(rC); break;
    case 0x82: alu_add(rD); break;
    case 0x83: alu_add(rE); break;
    case 0x84: alu_add(rH); break;
    case 0x85: alu_add(rL); break;
    case 0x86: alu_add(uint8_t(RM(rHL))); break;
    case 0x87: alu_add(rA); break;
    case 0x88: alu_adc(rB); break;
    case 0x89: alu_adc(rC); break;
    case 0x8A: alu_adc(rD); break;
    case 0x8B: alu_adc(rE); break;
    case 0x8C: alu_adc(rH); break;
    case 0x8D: alu_adc(rL); break;
    case 0x8E: alu_adc(uint8_t(RM(rHL))); break;
    case 0x8F: alu_adc(rA); break;
    case 0x90: alu_sub(rB); break;
    case 0x91: alu_sub(rC); break;
    case 0x92: alu_sub(rD); break;
    case 0x93: alu_sub(rE); break;
    case 0x94: alu_sub(rH); break;
    case 0x95: alu_sub(rL); break;
    case 0x96: alu_sub(uint8_t(RM(rHL))); break;
    case 0x97: alu_sub(rA); break;
    case 0x98: alu_sbb(rB); break;
    case 0x99: alu_sbb(rC); break;
    case 0x9A: alu_sbb(rD); break;
    case 0x9B: alu_sbb(rE); break;
    case 0x9C: alu_sbb(rH); break;
    case 0x9D: alu_sbb(rL); break;
    case 0x9E: alu_sbb(uint8_t(RM(rHL))); break;
    case 0x9F: alu_sbb(rA); break;
    case 0xA0: alu_ana(rB); break;
    case 0xA1: alu_ana(rC); break;
    case 0xA2: alu_ana(rD); break;
    case 0xA3: alu_ana(rE); break;
    case 0xA4: alu_ana(rH); break;
    case 0xA5: alu_ana(rL); break;
    case 0xA6: alu_ana(uint8_t(RM(rHL))); break;
    case 0xA7: alu_ana(rA); break;
    case 0xA8: alu_xra(rB); break;
    case 0xA9: alu_xra(rC); break;
    case 0xAA: alu_xra(rD); break;
    case 0xAB: alu_xra(rE); break;
    case 0xAC: alu_xra(rH); break;
    case 0xAD: alu_xra(rL); break;
    case 0xAE: alu_xra(uint8_t(RM(rHL))); break;
    case 0xAF: alu_xra(rA); break;
    case 0xB0: alu_ora(rB); break;
    case 0xB1: alu_ora(rC); break;
    case 0xB2: alu_ora(rD); break;
    case 0xB3: alu_ora(rE); break;
    case 0xB4: alu_ora(rH); break;
    case 0xB5: alu_ora(rL); break;
    case 0xB6: alu_ora(uint8_t(RM(rHL))); break;
    case 0xB7: alu_ora(rA); break;
    case 0xB8: alu_cmp(rB); break;
    case 0xB9: alu_cmp(rC); break;
    case 0xBA: alu_cmp(rD); break;
    case 0xBB: alu_cmp(rE); break;
    case 0xBC: alu_cmp(rH); break;
    case 0xBD: alu_cmp(rL); break;
    case 0xBE: alu_cmp(uint8_t(RM(rHL))); break;
    case 0xBF: alu_cmp(rA); break;
    case 0xC0: ret_if(COND_NZ); break;
    case 0xC1: rBC = pop16(); break;
    case 0xC2: jump_if(COND_NZ); break;
    case 0xC3: jump(ARG16()); break;
    case 0xC4: call_if(COND_NZ); break;
    case 0xC5: push16(rBC); break;
    case 0xC6: alu_add(ARG()); break;
    // RST n is a one-byte call to 8 * n, with n in bits 3-5 of the opcode: 0xCF has n = 1 and goes
    // to 0x08.
    case 0xC7: call_to(0x00); break;
    case 0xC8: ret_if(COND_Z); break;
    case 0xC9: jump(pop16()); break;
    case 0xCA: jump_if(COND_Z); break;
    case 0xCC: call_if(COND_Z); break;
    // The target is fetched into t first, so that the PC pushed by call_to is the address after
    // the operand.
    case 0xCD: { uint16_t t = ARG16(); call_to(t); break; }
    case 0xCE: alu_adc(ARG()); break;
    case 0xCF: call_to(0x08); break;
    case 0xD0: ret_if(COND_NC); break;
    case 0xD1: rDE = pop16(); break;
    case 0xD2: jump_if(COND_NC); break;
    // The port number is stored through the full 32-bit word, which also clears whatever an
    // earlier address left in the upper bits of xx.
    case 0xD3: I.xx.d = ARG(); OUT(I.xx.d, rA); break;
    case 0xD4: call_if(COND_NC); break;
    case 0xD5: push16(rDE); break;
    case 0xD6: alu_sub(ARG()); break;
    case 0xD7: call_to(0x10); break;
    case 0xD8: ret_if(COND_C); break;
    case 0xDA: jump_if(COND_C); break;
    case 0xDB: I.xx.d = ARG(); rA = uint8_t(IN(I.xx.d)); break;
    case 0xDC: call_if(COND_C); break;
    case 0xDE: alu_sbb(ARG()); break;
    case 0xDF: call_to(0x18); break;
    case 0xE0: ret_if(COND_PO); break;
    case 0xE1: rHL = pop16(); break;
    case 0xE2: jump_if(COND_PO); break;
    case 0xE3: {                                                   // XTHL
        // Both stack bytes are read before either is overwritten, and HL is replaced last because
        // the writes need the old H and L. SP does not move.
        uint32_t lo = RM(rSP);
        uint32_t hi = RM(uint16_t(rSP + 1));
        WM(uint16_t(rSP + 1), rH);
        WM(rSP, rL);
        rHL = uint16_t(lo | (hi << 8));
        break;
    }
    case 0xE4: call_if(COND_PO); break;
    case 0xE5: push16(rHL); break;
    case 0xE6: alu_ana(ARG()); break;
    case 0xE7: call_to(0x20); break;
    case 0xE8: ret_if(COND_PE); break;
    case 0xE9: jump(rHL); break;                                   // PCHL
    case 0xEA: jump_if(COND_PE); break;
    case 0xEB: { uint16_t t = rDE; rDE = rHL; rHL = t; break; }    // XCHG
    case 0xEC: call_if(COND_PE); break;
    case 0xEE: alu_xra(ARG()); break;
    case 0xEF: call_to(0x28); break;
    case 0xF0: ret_if(COND_P); break;
    case 0xF1: {                                                   // POP PSW
        uint16_t v = pop16();
        // The popped byte can hold anything, so the fixed bits of F are forced here: 0xFF becomes
        // 0xD7 and 0x00 becomes 0x02. Other code builds F from szp and relies on this form being
        // kept.
        rF = uint8_t((v & (SF | ZF | HF | PF | CF)) | ONEF);
        rA = uint8_t(v >> 8);
        break;
    }
    case 0xF2: jump_if(COND_P); break;
    case 0xF3: op_di(); break;
    case 0xF4: call_if(COND_P); break;
    case 0xF5: push16(rAF); break;
    case 0xF6: alu_ora(ARG()); break;
    case 0xF7: call_to(0x30); break;
    case 0xF8: ret_if(COND_M); break;
    case 0xF9: rSP = rHL; break;                                   // SPHL
    case 0xFA: jump_if(COND_M); break;
    case 0xFB: op_ei(); break;
    case 0xFC: call_if(COND_M); break;
    case 0xFE: alu_cmp(ARG()); break;
    case 0xFF: call_to(0x38); break;
    default: break;  // the undefined opcodes: nothing but their states
    }
}
