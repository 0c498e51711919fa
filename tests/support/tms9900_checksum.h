// The TMS9900 family's checksum program, shared by the core's tests and its
// benchmark. For every pair (a, b) of 16 operand values it runs the word and
// byte arithmetic and logic, the compares, COC/CZC/XOR, MPY, DIV, the four
// shifts by a fixed count and by R0, the single-operand instructions, the
// immediates, X (of a table entry and of an LI taking the word after it),
// BLWP/RTWP, XOP, LDCR/STCR/SBO/SBZ/TB over a CRU that remembers its bits,
// and every conditional jump after a compare and after an add. After each
// step STST captures the status and BL folds the result and the status into
// the checksum in R10. At the end SBO writes CRU bit 0x7FF (the stop bit)
// and the program jumps to itself.
//
// Everything lies below 0x4000, so the same image runs on the TMS9980A.
#pragma once
#include <cstdint>

#include "tms9900_emitter.h"

namespace vt {

struct Tms9900ChecksumLayout {
    static constexpr uint16_t WP = 0x3E00;        // main workspace
    static constexpr uint16_t SUB_WP = 0x3E40;    // BLWP and XOP workspace
    static constexpr uint16_t ORIGIN = 0x0100;
    static constexpr uint16_t BLWP_VECTOR = 0x0080;
    static constexpr uint16_t XOP_NUMBER = 1;     // vector 0x0044
    static constexpr uint16_t VALUES = 0x0F00;    // 16 operand words
    static constexpr uint16_t X_TABLE = 0x0F40;   // 4 instruction words for X
    static constexpr uint32_t STOP_BIT = 0x7FF;   // CRU bit written at the end
    static constexpr uint16_t CRU_BASE = 0x0200;  // R12 of the CRU steps (bit 0x100)
};

inline constexpr uint16_t tms9900_checksum_values[16] = {0x0000, 0x0001, 0x0002, 0x0003, 0x7FFF, 0x8000,
                                                          0x8001, 0xFFFF, 0xFFFE, 0x00FF, 0x0100, 0x7F80,
                                                          0x1234, 0xA5A5, 0x5A5A, 0x4000};

// Writes the vectors, the tables and the program through `e` (any origin);
// returns the address of the final jump to itself.
inline uint16_t build_tms9900_checksum(Tms9900Emitter& e) {
    using L = Tms9900ChecksumLayout;
    constexpr uint16_t JMP = 0x1000, JLT = 0x1100, JLE = 0x1200, JEQ = 0x1300, JHE = 0x1400, JGT = 0x1500,
                       JNE = 0x1600, JNC = 0x1700, JOC = 0x1800, JNO = 0x1900, JL = 0x1A00, JH = 0x1B00,
                       JOP = 0x1C00, SBO = 0x1D00, SBZ = 0x1E00, TB = 0x1F00;

    // Tables.
    e.org(L::VALUES);
    for (uint16_t v : tms9900_checksum_values) e.word(v);

    // Vectors and the reset vector.
    e.org(0);
    e.word(L::WP), e.word(L::ORIGIN);

    // Program: subroutines first, then the main loop.
    e.org(L::ORIGIN);
    e.word(JMP | 0);  // placeholder: jump over the subroutines, patched below
    const uint16_t over = uint16_t(e.pc() - 2);

    // fold: R10 = rotl3(R10 XOR R9) + R8.
    const uint16_t fold = e.pc();
    e.xor_(R(9), 10), e.src(10, 13), e.a(R(8), R(10)), e.rt();

    // BLWP routine: caller's R9 = rotr4(a + b) XOR the caller's R0 (b).
    const uint16_t blwp_routine = e.pc();
    e.mov(IDX(2, 13), R(1)), e.a(IDX(4, 13), R(1)), e.src(1, 4), e.xor_(IDX(0, 13), 1);
    e.mov(R(1), IDX(18, 13)), e.rtwp();

    // XOP routine: R11 holds the operand's address; caller's R9 = NOT operand + the status with X.
    const uint16_t xop_routine = e.pc();
    e.mov(IND(11), R(1)), e.inv(R(1)), e.stst(2), e.a(R(2), R(1)), e.mov(R(1), IDX(18, 13)), e.rtwp();

    // Main program.
    const uint16_t start = e.pc();
    e.org(over);
    e.jump_to(JMP, start);
    e.org(start);
    e.clr(R(10)), e.clr(R(5));
    const uint16_t outer = e.pc();
    e.clr(R(6));
    const uint16_t inner = e.pc();
    e.mov(IDX(L::VALUES, 5), R(1)), e.mov(IDX(L::VALUES, 6), R(2));
    e.mov(R(2), R(0));  // shift count from b

    auto cap = [&] { e.stst(8), e.bl(SYM(fold)); };
    auto fold_only = [&] { e.bl(SYM(fold)); };

    // Two-operand word and byte forms: R9 = b op a.
    for (int op : {2, 3, 4, 5, 6, 7}) {
        for (bool byte : {false, true}) {
            e.mov(R(2), R(9)), e.two(op, byte, R(1), R(9)), cap();
        }
    }
    // Byte forms on the low bytes through odd symbolic addresses.
    for (int op : {3, 5, 6, 7}) {
        e.mov(R(2), R(9)), e.two(op, true, SYM(L::WP + 3), SYM(L::WP + 19)), cap();
    }
    // *R3+ byte source: increments by 1.
    e.li(3, L::WP + 2), e.mov(R(2), R(9)), e.ab(INC(3), R(9)), e.ab(INC(3), R(9)), cap();
    e.mov(R(3), R(9)), fold_only();

    // COC, CZC, XOR.
    e.mov(R(2), R(9)), e.coc(R(1), 9), cap();
    e.mov(R(2), R(9)), e.czc(R(1), 9), cap();
    e.mov(R(2), R(9)), e.xor_(R(1), 9), cap();

    // MPY: R3:R4 = a * b.
    e.mov(R(1), R(3)), e.mpy(R(2), 3), e.stst(8), e.mov(R(3), R(9)), fold_only(), e.mov(R(4), R(9)), fold_only();
    // DIV: (a:b) / b.
    e.mov(R(1), R(3)), e.mov(R(2), R(4)), e.div(R(2), 3), e.stst(7);
    e.mov(R(3), R(9)), e.mov(R(7), R(8)), fold_only(), e.mov(R(4), R(9)), fold_only();

    // Shifts by 1, 3 and R0.
    for (uint16_t base : {0x0800, 0x0900, 0x0A00, 0x0B00}) {
        for (uint16_t n : {1, 3, 0}) {
            e.mov(R(1), R(9)), e.word(uint16_t(base | (n << 4) | 9)), cap();
        }
    }

    // Single-operand instructions on a.
    for (uint16_t base : {0x0500, 0x0540, 0x0580, 0x05C0, 0x0600, 0x0640, 0x06C0, 0x0740}) {
        e.mov(R(1), R(9)), e.single(base, R(9)), cap();
    }
    e.mov(R(1), R(9)), e.clr(R(9)), e.seto(R(9)), cap();

    // Immediates.
    e.mov(R(1), R(9)), e.ai(9, 0x7FFF), cap();
    e.mov(R(1), R(9)), e.andi(9, 0xF0F0), cap();
    e.mov(R(1), R(9)), e.ori(9, 0x8001), cap();
    e.mov(R(1), R(9)), e.ci(9, 0x8000), cap();
    e.mov(R(1), R(9)), e.ci(9, 0x0100), cap();

    // X of a table entry chosen by b & 3, and X of an LI.
    e.mov(R(2), R(3)), e.andi(3, 3), e.sla(3, 1);
    e.mov(R(2), R(9)), e.x(IDX(L::X_TABLE, 3)), cap();
    e.li(7, 0x0209), e.x(R(7)), e.word(0x1357), e.a(R(1), R(9)), cap();

    // BLWP / RTWP with the status of a compare kept across.
    e.c(R(1), R(2)), e.blwp(SYM(L::BLWP_VECTOR)), cap();
    // XOP with R1 as its operand.
    e.c(R(2), R(1)), e.xop(R(1), L::XOP_NUMBER), cap();

    // CRU: 16 bits of a, then 5 bits of b's low byte at bit 0x108, read back.
    e.li(12, L::CRU_BASE);
    e.ldcr(R(1), 0), e.stcr(R(9), 0), cap();
    e.ldcr(SYM(L::WP + 5), 5), cap();
    e.li(12, L::CRU_BASE + 16), e.clr(R(9)), e.stcr(R(9), 7), cap();
    e.li(12, L::CRU_BASE), e.jump(TB, 3), cap();
    e.jump(SBZ, 3), e.jump(SBO, 12), e.jump(TB, 3), e.stcr(R(9), 0), cap();
    e.ldcr(R(2), 8), e.stcr(R(9), 12), cap();

    // Every conditional jump after a compare and after an add: bit set in R9
    // for each jump not taken.
    e.clr(R(9));
    for (bool add : {false, true}) {
        for (uint16_t j : {JLT, JLE, JEQ, JHE, JGT, JNE, JNC, JOC, JNO, JL, JH}) {
            e.sla(9, 1);
            if (add) e.mov(R(2), R(3)), e.a(R(1), R(3));
            else e.c(R(1), R(2));
            e.jump(j, 1), e.inc(R(9));
        }
    }
    fold_only();
    e.clr(R(9));
    e.cb(R(1), R(2)), e.jump(JOP, 1), e.inc(R(9));
    e.sla(9, 1), e.mov(R(2), R(3)), e.ab(R(1), R(3)), e.jump(JOP, 1), e.inc(R(9));
    e.sla(9, 1), e.mov(R(2), R(3)), e.sb(R(1), R(3)), e.jump(JOP, 1), e.inc(R(9));
    fold_only();

    // Next b, then next a.
    e.inct(R(6)), e.ci(6, 32), e.jump(JEQ, 2), e.b(SYM(inner));
    e.inct(R(5)), e.ci(5, 32), e.jump(JEQ, 2), e.b(SYM(outer));
    e.li(12, uint16_t(L::STOP_BIT * 2)), e.jump(SBO, 0);
    const uint16_t halt = e.pc();
    e.jump(JMP, -1);

    // Vectors of the subroutines.
    e.org(L::BLWP_VECTOR);
    e.word(L::SUB_WP), e.word(blwp_routine);
    e.org(uint16_t(0x40 + 4 * L::XOP_NUMBER));
    e.word(L::SUB_WP), e.word(xop_routine);
    // X table: A R1,R9; NEG R9; SOCB R1,R9; SRC R9,0.
    e.org(L::X_TABLE);
    e.word(0xA241), e.word(0x0509), e.word(0xF241), e.word(0x0B09);
    return halt;
}

}  // namespace vt
