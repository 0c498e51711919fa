// The M68705 checksum program, shared by the core's test and its benchmark.
// It fits the 2 KB space: for every operand pair (a from 0 to 255, b from a
// table of 16 values chosen around the flag boundaries) it runs ADD, ADC,
// SUB, SBC, CMP, CPX, AND, ORA, EOR, BIT, the shifts and rotates, NEG, COM,
// INC, DEC, CLR and TST on A, X and memory in several addressing modes, the
// conditional branches, BSET, BCLR, BRSET and BRCLR. Each result is captured
// by SWI, whose handler reads the stacked CC and A from the frame and folds
// them (JSR to a fold routine, RTS, RTI) into a 16-bit checksum in RAM. At
// the end it writes to the stop address.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

#include "m6805_emitter.h"

namespace vt {

struct M6805ChecksumLayout {
    static constexpr uint16_t ORIGIN = 0x080;
    static constexpr uint8_t STOP = 0x00;    // a write here ends the run (port A of the chip)
    static constexpr uint8_t VA = 0x10;
    static constexpr uint8_t VB = 0x11;
    static constexpr uint8_t BI = 0x12;      // index of b in its table
    static constexpr uint8_t TMP = 0x13;
    static constexpr uint8_t SUM1 = 0x14;    // running sum of the folded bytes
    static constexpr uint8_t SUM2 = 0x15;    // running sum of SUM1
    // The SWI frame of the main program (S = 0x7F before SWI).
    static constexpr uint8_t FRAME_CC = 0x7B;
    static constexpr uint8_t FRAME_A = 0x7C;
};

inline constexpr uint8_t m6805_checksum_b_values[16] = {0x00, 0x01, 0x0F, 0x10, 0x3F, 0x40, 0x7E, 0x7F,
                                                         0x80, 0x81, 0x99, 0x9A, 0xC0, 0xF0, 0xFE, 0xFF};

// Writes the program, its reset vector and its SWI vector.
inline void build_m6805_checksum(M6805Emitter& e) {
    using namespace m05;
    using L = M6805ChecksumLayout;

    // SUM1 += A, SUM2 += SUM1 with the carry. First, so that JSR can reach
    // it in direct mode.
    e.org(L::ORIGIN);
    e.label("fold");
    e.dir(ADD, L::SUM1);
    e.dir(STA, L::SUM1);
    e.dir(ADC, L::SUM2);
    e.dir(STA, L::SUM2);
    e.inh(RTS);
    const uint8_t fold = uint8_t(e.address_of("fold"));
    auto fold_a = [&] { e.dir(JSR, fold); };

    // SWI: fold the stacked CC and A.
    e.label("swi");
    e.dir(LDA, L::FRAME_CC), fold_a();
    e.dir(LDA, L::FRAME_A);
    e.jsr("fold");
    e.inh(RTI);

    e.label("start");
    e.inh(RSP);
    e.rmw_dir(CLR, L::SUM1);
    e.rmw_dir(CLR, L::SUM2);
    e.rmw_dir(CLR, L::VA);
    e.label("outer");
    e.rmw_dir(CLR, L::BI);
    e.label("inner");
    e.dir(LDX, L::BI);
    e.ix2(LDA, "btab");
    e.dir(STA, L::VB);

    // Every test starts with C = bit 0 of b and A = a.
    auto seed = [&] { e.dir(LDA, L::VB), e.rmw_a(LSR), e.dir(LDA, L::VA); };
    auto capture = [&] { e.inh(SWI); };
    int local = 0;
    auto fresh = [&] {
        char name[16];
        std::snprintf(name, sizeof name, "l%d", local++);
        return std::string(name);
    };

    // Accumulator arithmetic and logic in each addressing mode.
    seed(), e.dir(ADD, L::VB), capture();
    seed(), e.ext(ADC, L::VB), capture();
    e.dir(LDX, L::BI), seed(), e.ix2(SUB, "btab"), capture();
    e.imm(LDX, L::VB), seed(), e.ix(SBC), capture();
    e.imm(LDX, L::VB - 3), seed(), e.ix1(CMP, 3), capture();
    seed(), e.dir(AND, L::VB), capture();
    seed(), e.ext(ORA, L::VB), capture();
    seed(), e.dir(EOR, L::VB), capture();
    seed(), e.dir(BIT, L::VB), capture();
    seed(), e.dir(LDX, L::VA), e.dir(CPX, L::VB), capture();
    // Stores set N and Z.
    seed(), e.dir(LDX, L::VB), e.dir(STX, L::TMP), capture();
    // The branch conditions after ADD and after SUB, one bit each in TMP
    // (BSET leaves the flags alone).
    for (uint8_t op : {ADD, SUB}) {
        e.rmw_dir(CLR, L::TMP), seed(), e.dir(op, L::VB);
        int bit = 0;
        for (uint8_t br : {BHI, BLS, BCC, BNE, BEQ, BHCC, BPL, BMI}) {
            std::string skip = fresh();
            e.branch(br, skip), e.bset(bit++, L::TMP), e.label(skip);
        }
        capture(), e.dir(LDA, L::TMP), fold_a();
    }
    // Shifts, rotates, NEG, COM, INC, DEC, TST, CLR on A and on X.
    for (uint8_t op : {NEG, COM, LSR, ROR, ASR, LSL, ROL, DEC, INC, TST, CLR}) seed(), e.rmw_a(op), capture();
    for (uint8_t op : {NEG, COM, LSR, ROR, ASR, LSL, ROL, DEC, INC, TST, CLR})
        seed(), e.dir(LDX, L::VA), e.rmw_x(op), e.inh(TXA), capture();
    // The same on a copy of a in memory: direct, ix1 and ix.
    for (uint8_t op : {NEG, COM, LSR, ROR, ASR, LSL, ROL, DEC, INC, TST, CLR}) {
        if (op == ASR || op == LSL || op == ROL) e.imm(LDX, L::TMP - 5);
        else if (op == DEC || op == INC || op == TST || op == CLR) e.imm(LDX, L::TMP);
        seed(), e.dir(STA, L::TMP);
        if (op == ASR || op == LSL || op == ROL) e.rmw_ix1(op, 5);
        else if (op == DEC || op == INC || op == TST || op == CLR) e.rmw_ix(op);
        else e.rmw_dir(op, L::TMP);
        capture(), e.dir(LDA, L::TMP), fold_a();
    }
    // BSET and BCLR on a copy of b.
    e.dir(LDA, L::VB), e.dir(STA, L::TMP), e.bset(1, L::TMP), e.bclr(6, L::TMP), e.bclr(0, L::TMP),
        e.bset(7, L::TMP), e.dir(LDA, L::TMP), fold_a();
    // BRSET and BRCLR: the path taken shows in A, the tested bit in C.
    const struct {
        bool set;
        int bit;
        uint8_t address;
    } bit_tests[] = {{true, 2, L::VA}, {false, 5, L::VB}, {true, 7, L::VB}, {false, 0, L::VA}};
    for (auto t : bit_tests) {
        std::string taken = fresh(), done = fresh();
        seed();
        if (t.set) e.brset(t.bit, t.address, taken);
        else e.brclr(t.bit, t.address, taken);
        e.imm(LDA, 0x11), e.branch(BRA, done), e.label(taken), e.imm(LDA, 0x22), e.label(done), capture();
    }

    // Next b, then next a.
    e.rmw_dir(INC, L::BI);
    e.dir(LDA, L::BI);
    e.imm(CMP, 16);
    e.branch(BEQ, "next_a");
    e.jmp("inner");
    e.label("next_a");
    e.rmw_dir(INC, L::VA);
    e.branch(BEQ, "finish");
    e.jmp("outer");
    e.label("finish");
    e.dir(STA, L::STOP);
    e.label("halt");
    e.branch(BRA, "halt");

    e.label("btab");
    for (uint8_t b : m6805_checksum_b_values) e.byte(b);

    e.vector(0x7FA, "start");  // IRQ: unused
    e.vector(0x7FC, "swi");
    e.vector(0x7FE, "start");
}

}  // namespace vt
