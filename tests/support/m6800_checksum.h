// The M6800-family checksum program, shared by the core's test and its
// benchmark: for every operand pair (a from 0 to 255, b from a table of 16
// values chosen around the flag boundaries) it runs the accumulator
// arithmetic and logic, DAA, the shifts and rotates on accumulators and
// memory, INC/DEC, NEG/COM, CPX, INX/DEX and the stack, and on the
// M6801/M6803/HD63701 the 16-bit arithmetic, MUL, ABX and PSHX/PULX, folding
// every result and the CC it left (through TPA) into a 16-bit checksum in
// RAM. At the end it writes to the stop address.
#pragma once
#include <cstdint>

#include "m6800_emitter.h"

namespace vt {

struct M6800ChecksumLayout {
    static constexpr uint16_t ORIGIN = 0x1000;
    static constexpr uint16_t STOP = 0x7F00;   // a write here ends the run
    static constexpr uint8_t VA = 0x80;         // a, then b: LDX VA gives a:b
    static constexpr uint8_t VB = 0x81;
    static constexpr uint8_t VBA = 0x82;        // b, then a
    static constexpr uint8_t TMP = 0x84;        // two bytes
    static constexpr uint8_t SUM1 = 0x86;       // running sum of the folded bytes
    static constexpr uint8_t SUM2 = 0x87;       // running sum of SUM1
    static constexpr uint8_t XP = 0x88;         // the table pointer, two bytes
    static constexpr uint16_t STACK = 0x01FF;
};

inline constexpr uint8_t m6800_checksum_b_values[16] = {0x00, 0x01, 0x0F, 0x10, 0x3F, 0x40, 0x7E, 0x7F,
                                                         0x80, 0x81, 0x99, 0x9A, 0xC0, 0xF0, 0xFE, 0xFF};

// Writes the program at ORIGIN. `sixteen_bit` adds the M6801/M6803/HD63701
// instructions. The caller points the reset vector (or PC) at ORIGIN.
inline void build_m6800_checksum(M6800Emitter& e, bool sixteen_bit) {
    using namespace m68;
    using L = M6800ChecksumLayout;
    const uint16_t tmp16 = L::TMP;
    // Folds A, then the CC before it; and variants for B and D.
    auto fold_a = [&] { e.inh(PSHA), e.inh(TPA), e.jsr("fold"), e.inh(PULA), e.jsr("fold"); };
    auto fold_b = [&] { e.inh(PSHB), e.inh(TPA), e.jsr("fold"), e.inh(PULA), e.jsr("fold"); };
    auto fold_d = [&] {
        e.inh(PSHB), e.inh(PSHA), e.inh(TPA), e.jsr("fold"), e.inh(PULA), e.jsr("fold"), e.inh(PULA),
            e.jsr("fold");
    };
    // Folds the CC, then the byte at TMP.
    auto fold_mem = [&] { e.inh(TPA), e.jsr("fold"), e.dir(LDAA, L::TMP), e.jsr("fold"); };

    e.imm16(LDS, L::STACK);
    e.ext(CLR, L::SUM1);
    e.ext(CLR, L::SUM2);
    e.ext(CLR, L::VA);
    e.label("outer");
    e.imm16(LDX, "btab");
    e.label("inner");
    e.dir(STX, L::XP);
    e.idx(LDAB, 0);
    e.dir(STAB, L::VB);
    e.dir(STAB, L::VBA);
    e.dir(LDAA, L::VA);
    e.dir(STAA, L::VBA + 1);

    // Every test starts from flags seeded by b (TAP of b; I follows b's bit
    // 4 and no line is asserted), so that no flag the checksum routine left
    // behind reaches a result.
    auto seed = [&] { e.dir(LDAA, L::VB), e.inh(TAP); };

    // Accumulator arithmetic and logic, DAA.
    seed(), e.dir(LDAA, L::VA), e.dir(ADDA, L::VB), fold_a(), seed(), e.dir(LDAA, L::VA), e.dir(ADDA, L::VB),
        e.inh(DAA), fold_a();
    seed(), e.inh(SEC), e.dir(LDAA, L::VA), e.dir(ADCA, L::VB), fold_a();
    seed(), e.inh(CLC), e.dir(LDAA, L::VA), e.dir(ADCA, L::VB), e.inh(DAA), fold_a();
    seed(), e.dir(LDAA, L::VA), e.dir(SUBA, L::VB), fold_a();
    seed(), e.inh(SEC), e.dir(LDAA, L::VA), e.dir(SBCA, L::VB), fold_a();
    for (uint8_t op : {ANDA, ORAA, EORA, CMPA, BITA}) seed(), e.dir(LDAA, L::VA), e.dir(op, L::VB), fold_a();
    seed(), e.dir(LDAA, L::VA), e.dir(LDAB, L::VB), e.inh(ABA), fold_a();
    seed(), e.dir(LDAA, L::VA), e.dir(LDAB, L::VB), e.inh(SBA), fold_a();
    seed(), e.dir(LDAA, L::VA), e.dir(LDAB, L::VB), e.inh(CBA), fold_a();
    seed(), e.imm(LDAA, 0x99), e.idx(ADDA, 0), e.inh(DAA), fold_a();
    // Shifts, rotates, NEG, COM, INC, DEC, TST on A and on B, with the seeded
    // flags (C is b's bit 0).
    for (uint8_t op : {ASLA, ASRA, LSRA, ROLA, RORA, NEGA, COMA, INCA, DECA, TSTA})
        seed(), e.dir(LDAA, L::VA), e.inh(op), fold_a();
    for (uint8_t op : {ASLB, ASRB, LSRB, ROLB, RORB, NEGB, COMB, INCB, DECB, TSTB})
        seed(), e.dir(LDAB, L::VA), e.inh(op), fold_b();
    // The same on memory, extended and indexed, on a copy of b.
    for (uint8_t op : {ASL, ROR, DEC, COM, ASR, TST, NEG, INC, LSR, ROL, CLR}) {
        seed(), e.dir(STAA, L::TMP), e.imm16(LDX, tmp16), e.inh(SEC);
        if (op == ASL || op == ROR || op == DEC || op == COM || op == ASR || op == TST) e.ext(op, tmp16);
        else e.idx(op, 0);
        fold_mem();
    }
    // CPX, INX, DEX.
    seed(), e.dir(LDX, L::VA), e.dir(CPX, L::VBA), e.inh(TPA), e.jsr("fold");
    seed(), e.dir(LDX, L::VA), e.imm16(CPX, 0x8000), e.inh(TPA), e.jsr("fold");
    for (uint8_t op : {INX, DEX}) {
        seed(), e.dir(LDX, L::VA), e.inh(op), e.inh(TPA), e.jsr("fold");
        e.dir(STX, L::TMP), e.dir(LDAA, L::TMP), e.jsr("fold"), e.dir(LDAA, L::TMP + 1), e.jsr("fold");
    }
    // The stack: A and B swapped through it.
    seed(), e.dir(LDAA, L::VA), e.dir(LDAB, L::VB), e.inh(PSHA), e.inh(PSHB), e.inh(PULA), e.inh(PULB), fold_a(),
        fold_b();
    if (sixteen_bit) {
        for (uint8_t op : {ADDD, SUBD}) seed(), e.dir(LDD, L::VA), e.dir(op, L::VBA), fold_d();
        for (uint8_t op : {ASLD, LSRD}) seed(), e.dir(LDD, L::VA), e.inh(op), fold_d();
        seed(), e.dir(LDAA, L::VA), e.dir(LDAB, L::VB), e.inh(MUL), fold_d();
        seed(), e.dir(LDX, L::VBA), e.dir(LDAB, L::VA), e.inh(ABX), e.dir(STX, L::TMP), e.dir(LDD, L::TMP), fold_d();
        seed(), e.dir(LDX, L::VBA), e.inh(PSHX), e.inh(PULA), e.inh(PULB), fold_d();
        seed(), e.dir(LDD, L::VA), e.inh(PSHB), e.inh(PSHA), e.inh(PULX), e.dir(STX, L::TMP), e.dir(LDD, L::TMP),
            fold_d();
    }

    // Next b, then next a.
    e.dir(LDX, L::XP);
    e.inh(INX);
    e.imm16(CPX, "btab_end");
    e.branch(BEQ, "next_a");
    e.jmp("inner");
    e.label("next_a");
    e.ext(INC, L::VA);
    e.branch(BEQ, "finish");
    e.jmp("outer");
    e.label("finish");
    e.ext(STAA, L::STOP);
    e.label("halt");
    e.branch(BRA, "halt");

    // SUM1 += A, SUM2 += SUM1 with the carry.
    e.label("fold");
    e.dir(ADDA, L::SUM1);
    e.dir(STAA, L::SUM1);
    e.dir(ADCA, L::SUM2);
    e.dir(STAA, L::SUM2);
    e.inh(RTS);

    e.label("btab");
    for (uint8_t b : m6800_checksum_b_values) e.byte(b);
    e.label("btab_end");
}

}  // namespace vt
