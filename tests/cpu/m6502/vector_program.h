// A short 6502 program for what single instructions cannot show: nested
// JSR/RTS with the return addresses they leave on the stack, BRK, IRQ and
// NMI through their vectors, the P each one stacks and the P its handler
// starts with, and RTI back to a return address the handler changed. It uses
// only documented NMOS instructions, so every 6502-family row runs it.
//
// Layout (16-bit addresses; a banked row puts it all in its program bank):
//   0x0400  main, reset PC     0xF000 IRQ/BRK handler    0xF100 NMI entry
//   0x0200  results            0xFFFA/0xFFFE the vectors
// The handler at 0xF000 records, for each entry, the P it starts with (as
// PHP pushes it), the stacked P, and the stacked return address; it tells
// BRK from IRQ by the B bit of the stacked P, and steps an interrupt's return
// address past the `JMP *` it interrupted. The NMI entry counts itself, then
// runs the same handler.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "support/m6502_emitter.h"

namespace m6502test {

struct VectorProgram {
    struct Piece {
        uint16_t address;
        std::vector<uint8_t> bytes;
    };
    std::vector<Piece> pieces;
    uint16_t start = 0x0400;
    uint16_t call1 = 0, call2 = 0;  // the two JSRs
    uint16_t brk = 0;               // the BRK
    uint16_t wait_irq = 0, wait_nmi = 0, done = 0;  // the three `JMP *`
};

// Results (offsets from 0x0200).
enum : uint16_t {
    RESULT_S_IN_CALL = 0x00,   // S inside the inner call
    RESULT_RETURNS = 0x01,     // 4 bytes: the stack above it, the inner return address first
    RESULT_S_AFTER = 0x05,     // S after both returns
    RESULT_P_AFTER_BRK = 0x06, // P after RTI, pushed by PHP
    RESULT_P_AFTER_IRQ = 0x07,
    RESULT_P_AFTER_NMI = 0x08,
    RESULT_RECORD_END = 0x20,  // the handler's next record offset
    RESULT_NMI_COUNT = 0x21,
    RESULT_RECORDS = 0x40,     // 4 bytes an entry: P at entry, stacked P, return address
};

inline VectorProgram vector_program() {
    VectorProgram prog;
    vt::M6502Emitter e(0x0400);
    e.ldx_imm(0xFF), e.txs();
    prog.call1 = e.pc();
    e.jsr("outer");
    e.tsx(), e.stx_abs(0x0200 + RESULT_S_AFTER);
    // BRK with N, D, C and I set.
    e.sec(), e.sed(), e.lda_imm(0x80);
    prog.brk = e.pc();
    e.brk();
    e.php(), e.pla(), e.sta_abs(0x0200 + RESULT_P_AFTER_BRK);
    // An IRQ with D and Z set, C and I clear.
    e.clc(), e.lda_imm(0x00), e.cli();
    prog.wait_irq = e.pc();
    e.jmp_self();
    e.php(), e.pla(), e.sta_abs(0x0200 + RESULT_P_AFTER_IRQ);
    // An NMI with I, C and D set (Z clear from the PLA).
    e.sei(), e.sec();
    prog.wait_nmi = e.pc();
    e.jmp_self();
    e.php(), e.pla(), e.sta_abs(0x0200 + RESULT_P_AFTER_NMI);
    prog.done = e.pc();
    e.jmp_self();
    e.label("outer");
    e.lda_imm(0x11);
    prog.call2 = e.pc();
    e.jsr("inner");
    e.rts();
    e.label("inner");
    e.tsx(), e.stx_abs(0x0200 + RESULT_S_IN_CALL);
    for (uint16_t i = 0; i < 4; i++) {
        e.op16(0xBD, uint16_t(0x0101 + i));  // LDA $0101+i,X
        e.sta_abs(uint16_t(0x0200 + RESULT_RETURNS + i));
    }
    e.rts();
    prog.pieces.push_back({e.origin(), e.image()});

    vt::M6502Emitter h(0xF000);
    h.php(), h.pha(), h.txa(), h.pha(), h.tya(), h.pha();
    h.tsx();  // S+1 Y, S+2 X, S+3 A, S+4 P at entry, S+5 stacked P, S+6/7 return address
    h.op16(0xAC, 0x0200 + RESULT_RECORD_END);  // LDY end
    for (uint16_t i = 0; i < 4; i++) {
        h.op16(0xBD, uint16_t(0x0104 + i));                    // LDA $0104+i,X
        h.op16(0x99, uint16_t(0x0200 + RESULT_RECORDS + i));  // STA records+i,Y
    }
    h.iny(), h.iny(), h.iny(), h.iny();
    h.sty_abs(0x0200 + RESULT_RECORD_END);
    h.op16(0xBD, 0x0105), h.op8(0x29, 0x10);  // LDA stacked P; AND #$10
    h.bne("restore");
    // An interrupt: on past the JMP * (3 bytes; no page is crossed).
    for (int i = 0; i < 3; i++) h.op16(0xFE, 0x0106);  // INC $0106,X
    h.label("restore");
    h.pla(), h.tay(), h.pla(), h.tax(), h.pla(), h.plp();
    h.rti();
    prog.pieces.push_back({h.origin(), h.image()});

    vt::M6502Emitter n(0xF100);
    n.inc_abs(0x0200 + RESULT_NMI_COUNT);
    n.op16(0x4C, 0xF000);
    prog.pieces.push_back({n.origin(), n.image()});
    prog.pieces.push_back({0xFFFA, {0x00, 0xF1}});
    prog.pieces.push_back({0xFFFC, {0x00, 0x04}});
    prog.pieces.push_back({0xFFFE, {0x00, 0xF0}});
    return prog;
}

// What the results hold on a chip whose interrupts and BRK clear D (CMOS) or
// keep it (NMOS), as the byte list at 0x0200 + offset.
struct Expected {
    uint16_t offset;
    uint8_t value;
    const char* what;
};

inline std::vector<Expected> vector_program_expected(const VectorProgram& prog, bool clears_d) {
    const uint16_t r1 = uint16_t(prog.call1 + 2), r2 = uint16_t(prog.call2 + 2), after_brk = uint16_t(prog.brk + 2);
    const uint8_t d = clears_d ? 0x08 : 0x00;
    return {
        {RESULT_S_IN_CALL, 0xFB, "S inside two calls"},
        {RESULT_RETURNS + 0, uint8_t(r2), "inner JSR's return address (its last byte), low"},
        {RESULT_RETURNS + 1, uint8_t(r2 >> 8), "inner JSR's return address, high"},
        {RESULT_RETURNS + 2, uint8_t(r1), "outer JSR's return address, low"},
        {RESULT_RETURNS + 3, uint8_t(r1 >> 8), "outer JSR's return address, high"},
        {RESULT_S_AFTER, 0xFF, "S after both returns"},
        {RESULT_RECORDS + 0, uint8_t(0xBD & ~d), "BRK: P at entry (I set)"},
        {RESULT_RECORDS + 1, 0xBD, "BRK: stacked P, B set"},
        {RESULT_RECORDS + 2, uint8_t(after_brk), "BRK: return address (BRK + 2), low"},
        {RESULT_RECORDS + 3, uint8_t(after_brk >> 8), "BRK: return address, high"},
        {RESULT_P_AFTER_BRK, 0xBD, "P after BRK's RTI"},
        {RESULT_RECORDS + 4, uint8_t(0x3E & ~d), "IRQ: P at entry (I set)"},
        {RESULT_RECORDS + 5, 0x2A, "IRQ: stacked P, B clear"},
        {RESULT_RECORDS + 6, uint8_t(prog.wait_irq), "IRQ: return address, low"},
        {RESULT_RECORDS + 7, uint8_t(prog.wait_irq >> 8), "IRQ: return address, high"},
        {RESULT_P_AFTER_IRQ, 0x3A, "P after the IRQ's RTI"},
        {RESULT_RECORDS + 8, uint8_t(0x3D & ~d), "NMI: P at entry"},
        {RESULT_RECORDS + 9, 0x2D, "NMI: stacked P, B clear, I set"},
        {RESULT_RECORDS + 10, uint8_t(prog.wait_nmi), "NMI: return address, low"},
        {RESULT_RECORDS + 11, uint8_t(prog.wait_nmi >> 8), "NMI: return address, high"},
        {RESULT_P_AFTER_NMI, 0x3D, "P after the NMI's RTI"},
        {RESULT_RECORD_END, 12, "three entries recorded"},
        {RESULT_NMI_COUNT, 1, "one entry through the NMI vector"},
    };
}

// Runs the program on a machine with `run(cycles)` and its CPU's row `cpu`: to the IRQ wait, an IRQ pulse, to the NMI wait, an NMI pulse, to
// the end. Returns an empty string, or where it stopped instead.
template <class Machine>
std::string run_vector_program(Machine& m, const VectorProgram& prog) {
    auto reach = [&](uint16_t where, const char* what) -> std::string {
        auto pc = [&] { return uint16_t(m.cpu->get_pc()); };
        for (int i = 0; i < 20 && pc() != where; i++) m.run(1000);
        if (pc() == where) return "";
        char b[96];
        std::snprintf(b, sizeof(b), "PC %04X instead of %04X (%s)", unsigned(pc()), unsigned(where), what);
        return b;
    };
    std::string stop = reach(prog.wait_irq, "the IRQ wait");
    if (!stop.empty()) return stop;
    m.cpu->set_irq_line(0, 1);
    m.cpu->set_irq_line(0, 0);  // the request stays pending
    stop = reach(prog.wait_nmi, "the NMI wait");
    if (!stop.empty()) return stop;
    m.cpu->set_nmi_line(1);
    m.cpu->set_nmi_line(0);
    return reach(prog.done, "the end");
}

// Loads the program at `base` of a machine's RAM (`ram`, and the CPU's row
// `cpu`, running in that 64 KiB), runs it and compares every result.
template <class Machine>
void expect_vector_program(Machine& m, uint32_t base, bool clears_d) {
    const VectorProgram prog = vector_program();
    for (const VectorProgram::Piece& piece : prog.pieces)
        for (size_t i = 0; i < piece.bytes.size(); i++) m.ram[base + uint16_t(piece.address + i)] = piece.bytes[i];
    m.cpu->set_pc(prog.start);
    ASSERT_EQ(run_vector_program(m, prog), "");
    for (const Expected& e : vector_program_expected(prog, clears_d))
        EXPECT_EQ(m.ram[base + 0x0200 + e.offset], e.value) << e.what;
}

}  // namespace m6502test
