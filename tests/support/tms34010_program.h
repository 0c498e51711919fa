// The TMS34010 self-checking program shared by the core's tests and its
// benchmark. It folds every result and status into A10 and stores A10 at
// RESULT at the end, then loops at `done`:
// - arithmetic, logic, shifts (counts 0, 1 and 31), multiply, divide and
//   modulo on odd and even registers over a table of operand pairs, each
//   run with C clear and with C set;
// - field moves in every addressing mode at unaligned bit addresses, for
//   every field size with both extensions, on field 0 and field 1, with
//   SEXT, ZEXT and EXGF;
// - byte moves in every mode at unaligned addresses;
// - MMTM and MMFM on an unaligned stack pointer and an unaligned B register;
// - the conditional jumps, DSJ, DSJS, calls, returns and a trap with RETI.
// tms34010_model.h runs the same program on a model of its own.
#pragma once
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "tms34010_emitter.h"

namespace vt::tmsprog {

inline constexpr uint32_t ORIGIN = 0x8000;    // bit addresses
inline constexpr uint32_t TABLE = 0x30000;
inline constexpr uint32_t DATA = 0x38000;
inline constexpr uint32_t BUF = 0x40000;
inline constexpr uint32_t ABS_BUF = 0x70000;
inline constexpr uint32_t STACK = 0x7C000;
inline constexpr uint32_t RESULT = 0x7E000;
inline constexpr uint32_t TRAP3_VECTOR = 0xFFFFFF80;
inline constexpr uint32_t RAM_BYTES = 0x10000;

inline const uint32_t operands[][2] = {
    {0x00000000, 0x00000000}, {0x00000001, 0xFFFFFFFF}, {0x7FFFFFFF, 0x00000001}, {0x80000000, 0x80000000},
    {0xFFFFFFFF, 0x7FFFFFFF}, {0x12345678, 0x0000001F}, {0x80000000, 0xFFFFFFFF}, {0x00000005, 0xFFFFFFF9},
    {0xFFFFFFF9, 0x00000002}, {0x00010000, 0x00000021},
};
inline constexpr uint32_t PAIRS = sizeof operands / sizeof operands[0];

// The initial memory: the operand table and a pseudo-random data block.
inline void fill(uint8_t* ram) {
    for (uint32_t i = 0; i < PAIRS; i++)
        for (int j = 0; j < 2; j++)
            for (int k = 0; k < 4; k++)
                ram[(TABLE >> 3) + 8 * i + 4 * uint32_t(j) + uint32_t(k)] = uint8_t(operands[i][j] >> (8 * k));
    uint32_t x = 0x2545F491;
    for (uint32_t i = 0; i < 0x400; i++) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        ram[(DATA >> 3) + i] = uint8_t(x);
    }
}

inline constexpr uint16_t rr(uint16_t op, int s, int d) { return uint16_t(op | (s << 5) | d); }
inline constexpr uint16_t rrb(uint16_t op, int s, int d) { return uint16_t(op | (s << 5) | 0x10 | d); }
inline constexpr uint16_t kd(uint16_t op, uint32_t k, int d) { return uint16_t(op | ((k & 31) << 5) | d); }

// Folds A0-A3 and the status into A10 (the status first, as GETST A9).
inline void fold(Tms34010Emitter& e) {
    e.w(0x0189);              // GETST A9
    e.w(kd(0x3000, 1, 10));   // RL 1,A10
    e.w(rr(0x4000, 0, 10));   // ADD A0,A10
    e.w(rr(0x5600, 1, 10));   // XOR A1,A10
    e.w(rr(0x4000, 2, 10));   // ADD A2,A10
    e.w(rr(0x5600, 3, 10));   // XOR A3,A10
    e.w(rr(0x4000, 9, 10));   // ADD A9,A10
}

// One ALU instruction (with its operand words) over the table: A0 = x,
// A3 = y, A1 = x XOR y; once with C clear and once with C set.
inline void alu_block(Tms34010Emitter& e, const std::vector<uint16_t>& instr, int n) {
    const std::string loop = "alu" + std::to_string(n);
    e.movi(TABLE, ra(4));
    e.movi(PAIRS, ra(5));
    e.label(loop);
    for (int carry = 0; carry < 2; carry++) {
        if (carry) {
            e.w(rr(0xB400, 4, 0)).w(uint16_t(-64));  // MOVE *A4(-64),A0,0
            e.w(rr(0xB400, 4, 3)).w(uint16_t(-32));  // MOVE *A4(-32),A3,0
        } else {
            e.w(rr(0x9400, 4, 0));                   // MOVE *A4+,A0,0
            e.w(rr(0x9400, 4, 3));                   // MOVE *A4+,A3,0
        }
        e.w(rr(0x4C00, 0, 1));                       // MOVE A0,A1
        e.w(rr(0x5600, 3, 1));                       // XOR A3,A1
        e.w(carry ? 0x0DE0 : 0x0320);                // SETC / CLRC
        for (uint16_t w : instr) e.w(w);
        fold(e);
    }
    e.dsj(0x0D80, ra(5), loop);
}

// The field-move routine on field f: source A12, destination A11 (kept
// moving forward), results folded.
inline void field_routine(Tms34010Emitter& e, int f) {
    const uint16_t F = uint16_t(f << 9);
    e.label(f ? "fields1" : "fields0");
    e.w(rr(0x4C00, 12, 6));                 // MOVE A12,A6
    e.w(rr(0x4C00, 11, 7));                 // MOVE A11,A7
    e.w(uint16_t(rr(0x9400, 6, 0) | F));    // MOVE *A6+,A0
    e.w(uint16_t(rr(0x9000, 0, 7) | F));    // MOVE A0,*A7+
    e.w(uint16_t(rr(0x9800, 6, 7) | F));    // MOVE *A6+,*A7+
    e.w(uint16_t(rr(0x8400, 6, 1) | F));    // MOVE *A6,A1
    e.w(uint16_t(rr(0x8000, 1, 7) | F));    // MOVE A1,*A7
    e.w(uint16_t(rr(0x8800, 6, 7) | F));    // MOVE *A6,*A7
    e.w(kd(0x1000, 7, 7));                  // ADDK 7,A7
    e.w(uint16_t(rr(0xA400, 6, 2) | F));    // MOVE -*A6,A2
    e.w(uint16_t(rr(0xA000, 2, 7) | F));    // MOVE A2,-*A7
    e.w(uint16_t(rr(0xA800, 6, 7) | F));    // MOVE -*A6,-*A7
    e.w(uint16_t(rr(0xB400, 6, 3) | F)).w(13);              // MOVE *A6(13),A3
    e.w(uint16_t(rr(0xB000, 3, 7) | F)).w(uint16_t(-5));    // MOVE A3,*A7(-5)
    e.w(uint16_t(rr(0xB800, 6, 7) | F)).w(21).w(40);        // MOVE *A6(21),*A7(40)
    e.w(kd(0x1000, 0, 7)).w(kd(0x1000, 0, 7));              // ADDK 32,A7 twice
    e.w(uint16_t(rr(0xD000, 6, 7) | F)).w(3);               // MOVE *A6(3),*A7+
    fold(e);
    e.w(uint16_t(0x05A0 | (f << 9) | 0)).l(DATA + 77);      // MOVE @DATA+77,A0
    e.w(uint16_t(0x0580 | (f << 9) | 0)).l(ABS_BUF + 3 + 37 * uint32_t(f));  // MOVE A0,@ABS
    e.w(uint16_t(0x05C0 | (f << 9))).l(DATA + 91).l(ABS_BUF + 101 + 9 * uint32_t(f));
    e.w(uint16_t(0xD400 | (f << 9) | 7)).l(DATA + 5);       // MOVE @DATA+5,*A7+
    e.w(rr(0x4C00, 0, 1));                                  // MOVE A0,A1
    e.w(uint16_t(0x0501 | (f << 9)));                       // SEXT A1,f
    e.w(rr(0x4C00, 0, 2));                                  // MOVE A0,A2
    e.w(uint16_t(0x0522 | (f << 9)));                       // ZEXT A2,f
    fold(e);
    e.w(kd(0x1000, 0, 7)).w(kd(0x1000, 0, 7));              // ADDK 32,A7 twice
    e.w(rr(0x4C00, 7, 11));                                 // MOVE A7,A11
    e.w(0x0960);                                            // RETS 0
}

inline Tms34010Emitter build(uint32_t* done) {
    Tms34010Emitter e(ORIGIN);
    e.w(0x0540).w(0x0740);                  // SETF 32,0,0 and 32,0,1
    e.movi(STACK, TSP);
    e.movi(0, ra(10));
    e.r(0x09E0, ra(0)).addr("trap3");       // MOVI trap3,A0
    e.w(0x0580).l(TRAP3_VECTOR);            // MOVE A0,@vector

    // Arithmetic, logic, shifts, multiply, divide.
    int n = 0;
    const std::vector<uint16_t> alu[] = {
        {rr(0x4000, 3, 0)}, {rr(0x4200, 3, 0)}, {rr(0x4400, 3, 0)}, {rr(0x4600, 3, 0)}, {rr(0x4800, 3, 0)},
        {rr(0x4A00, 3, 0)}, {rr(0x5000, 3, 0)}, {rr(0x5200, 3, 0)}, {rr(0x5400, 3, 0)}, {rr(0x5600, 3, 0)},
        {rr(0x6000, 3, 0)}, {rr(0x6200, 3, 0)}, {rr(0x6400, 3, 0)}, {rr(0x6600, 3, 0)}, {rr(0x6800, 3, 0)},
        {rr(0x6A00, 3, 0)}, {rr(0x5C00, 3, 0)}, {rr(0x5C00, 3, 1)}, {rr(0x5E00, 3, 0)}, {rr(0x5E00, 3, 1)},
        {rr(0x5800, 3, 0)}, {rr(0x5800, 3, 1)}, {rr(0x5A00, 3, 0)}, {rr(0x5A00, 3, 1)}, {rr(0x6C00, 3, 1)},
        {rr(0x6C00, 3, 0)}, {rr(0x6E00, 3, 1)}, {0x0380}, {0x03A0}, {0x03C0}, {0x03E0},
        {kd(0x1000, 1, 0)}, {kd(0x1000, 0, 0)}, {kd(0x1400, 1, 0)}, {kd(0x1400, 31, 0)}, {kd(0x1C00, 5, 0)},
        {kd(0x2000, 0, 0)}, {kd(0x2000, 1, 0)}, {kd(0x2000, 31, 0)}, {kd(0x2400, 0, 0)}, {kd(0x2400, 1, 0)},
        {kd(0x2400, 31, 0)}, {kd(0x2800, 0, 0)}, {kd(0x2800, 31, 0)}, {kd(0x2800, 1, 0)}, {kd(0x2C00, 0, 0)},
        {kd(0x2C00, 31, 0)}, {kd(0x2C00, 1, 0)}, {kd(0x3000, 0, 0)}, {kd(0x3000, 1, 0)}, {kd(0x3000, 31, 0)},
        {0x0B00, 0x8001}, {0x0B20, 0x0001, 0x8000}, {0x0BE0, 0xFFFE}, {0x0D00, 0x1234, 0xFFFF},
        {0x0B40, 0xFFFA}, {0x0B60, 0xFFFF, 0x7FFF}, {0x0B80, 0xFF00, 0x00FF}, {0x0BA0, 0x8421, 0x0001},
        {0x0BC0, 0xFFFF, 0xFFFF}, {rrb(0x4E00, 3, 0), rr(0x4E00, 0, 2), rr(0x4000, 2, 1)},
    };
    for (const auto& instr : alu) alu_block(e, instr, n++);

    // Conditional jumps over the table: each condition after CMP A3,A0.
    e.movi(TABLE, ra(4));
    e.movi(PAIRS, ra(5));
    e.label("jumps");
    e.w(rr(0x9400, 4, 0)).w(rr(0x9400, 4, 3));
    for (uint16_t cc = 0; cc < 16; cc++) {
        const std::string skip = "skip" + std::to_string(cc);
        e.w(rr(0x4800, 3, 0));              // CMP A3,A0
        e.jrs(cc, skip);
        e.w(kd(0x1000, 1, 10));             // ADDK 1,A10
        e.w(kd(0x3000, 3, 10));             // RL 3,A10
        e.label(skip);
    }
    e.w(rr(0x4800, 3, 0));
    e.jrl(CC_LT, "long_lt");
    e.w(kd(0x1000, 9, 10));
    e.label("long_lt");
    e.w(rr(0x4800, 3, 0));
    e.ja(CC_HI, "abs_hi");
    e.w(kd(0x1000, 11, 10));
    e.label("abs_hi");
    e.dsj(0x0D80, ra(5), "jumps");

    // Field moves of every size and extension on both fields.
    e.movi(BUF, ra(11));
    for (uint32_t fe = 0; fe < 2; fe++) {
        for (uint32_t size = 1; size <= 32; size++) {
            const uint32_t code = size & 31;
            e.movi((fe << 5) | code, ra(13));
            e.w(0xD50D);                    // EXGF A13,0
            e.w(rr(0x5600, 13, 10));        // XOR A13,A10
            e.setf(code, fe != 0, 1);
            e.movi(DATA + 3 + (size * 7) % 29, ra(12));
            e.callr("fields0");
            e.movi(DATA + 200 + (size * 11) % 31, ra(12));
            e.calla("fields1");
        }
    }
    e.w(0x0540).w(0x0740);                  // SETF 32,0,0 and 32,0,1

    // Byte moves.
    e.movi(DATA + 5, ra(6));
    e.movi(BUF + 0x8000 + 3, ra(7));
    e.movi(12, ra(5));
    e.label("bytes");
    e.w(rr(0x8E00, 6, 0));                  // MOVB *A6,A0
    e.w(rr(0x8C00, 0, 7));                  // MOVB A0,*A7
    e.w(rr(0x9C00, 6, 7));                  // MOVB *A6,*A7
    e.w(rr(0xAE00, 6, 1)).w(19);            // MOVB *A6(19),A1
    e.w(rr(0xAC00, 1, 7)).w(uint16_t(-21)); // MOVB A1,*A7(-21)
    e.w(rr(0xBC00, 6, 7)).w(33).w(45);      // MOVB *A6(33),*A7(45)
    e.w(0x07E2).l(DATA + 101);              // MOVB @DATA+101,A2
    e.w(0x05E2).l(ABS_BUF + 0x800 + 5);     // MOVB A2,@
    e.w(0x0340).l(DATA + 131).l(ABS_BUF + 0x900 + 7);
    e.w(rr(0x8E00, 7, 3));                  // MOVB *A7,A3
    fold(e);
    e.w(kd(0x1000, 9, 6));                  // ADDK 9,A6
    e.w(kd(0x1000, 11, 7));                 // ADDK 11,A7
    e.dsj(0x0D80, ra(5), "bytes");

    // MMTM and MMFM on an unaligned SP, then on B3.
    const uint32_t values[] = {0x11111111, 0x80000002, 0x7FFFFFF3, 0x00000004, 0xDEADBEEF, 0x12345676,
                               0xFFFFFFFF, 0x00000000, 0xA5A5A5A5};
    for (int i = 0; i < 9; i++) e.movi(values[i], ra(i));
    e.w(kd(0x1000, 5, 15));                 // ADDK 5,SP
    e.w(0x098F).w(0xFF80);                  // MMTM SP,A0-A8
    for (int i = 0; i < 4; i++) e.movi(0, ra(i));
    e.w(0x09AF).w(0x01FF);                  // MMFM SP,A0-A8
    e.w(kd(0x1400, 5, 15));                 // SUBK 5,SP
    fold(e);
    for (int i = 0; i < 3; i++) e.w(rr(0x4E00, i, i));  // MOVE Ai,Bi
    e.movi(BUF + 0x9000 + 9, ra(0));
    e.w(rr(0x4E00, 0, 3));                  // MOVE A0,B3
    e.w(0x0993).w(0xE000);                  // MMTM B3,B0-B2
    e.w(0x09B3).w(0x0007);                  // MMFM B3,B0-B2 (B3 back where it was)
    e.w(rrb(0x4E00, 3, 3));                 // MOVE B3,A3
    fold(e);

    // Loops, calls, returns, traps.
    e.movk(5, ra(5));
    e.label("dsjs");
    e.w(kd(0x1000, 3, 10));                 // ADDK 3,A10
    e.dsjs(ra(5), "dsjs");
    e.w(rr(0x4800, 10, 10));                // CMP A10,A10 (Z set)
    e.movk(3, ra(5));
    e.dsj(0x0DA0, ra(5), "after_eq");       // DSJEQ: taken
    e.label("after_eq");
    e.dsj(0x0DC0, ra(5), "after_ne");       // DSJNE with Z set: skipped
    e.label("after_ne");
    e.w(rr(0x4000, 5, 10));
    e.w(kd(0x1400, 0, 15)).w(kd(0x1400, 0, 15));  // SUBK 32,SP twice
    e.callr("rets2");
    e.r(0x09E0, ra(0)).addr("sub");
    e.w(0x0920);                            // CALL A0
    e.w(0x0DE0);                            // SETC
    e.w(0x0903);                            // TRAP 3
    fold(e);
    e.w(0x0580 | 10).l(RESULT);             // MOVE A10,@RESULT
    *done = e.here();
    e.label("done");
    e.jrs(CC_UC, "done");

    e.label("rets2");
    e.w(kd(0x1000, 7, 10));
    e.w(0x0962);                            // RETS 2
    e.label("sub");
    e.w(0x0140 | 1);                        // GETPC A1
    e.w(rr(0x5600, 1, 10));
    e.w(0x0960);                            // RETS
    e.label("trap3");
    e.w(0x01E0);                            // PUSHST
    e.w(kd(0x1000, 3, 10));
    e.w(0x01C0);                            // POPST
    e.w(0x0940);                            // RETI
    field_routine(e, 0);
    field_routine(e, 1);
    return e;
}

}  // namespace vt::tmsprog
