// The T-11 checksum program shared by the core's tests and its benchmark:
// each instruction of a list run over a table of operand pairs with C clear
// and set, its result and PSW folded into R5, which is stored at (SP) at the
// end; and a model of the instructions written from the PDP-11 processor
// handbook's operation and condition-code tables, giving the checksum and
// the number of instructions run.
#pragma once
#include <cstdint>
#include <iterator>
#include <vector>

#include "t11_emitter.h"

namespace vt::t11sum {

using vt::opd;

inline constexpr uint16_t TABLE = 0x2000, ORIGIN = 0x8000;
inline const uint16_t operands[][2] = {
    {0x0000, 0x0000}, {0x0001, 0xFFFF}, {0x7FFF, 0x0001}, {0x8000, 0x8000}, {0xFFFF, 0x7FFF},
    {0x1234, 0x00FF}, {0x0080, 0x007F}, {0x5555, 0xAAAA}, {0x8001, 0x0002}, {0x00FF, 0xFF00},
};
inline constexpr int COUNT = sizeof operands / sizeof operands[0];

// Operations, as opcodes with the register fields: two-operand ones as OP R0,R1;
// one-operand ones on R1.
inline const uint16_t two_ops[] = {0060001, 0160001, 0020001, 0030001, 0040001, 0050001, 0074001, 0010001,
                            0120001, 0130001, 0140001, 0150001, 0110001};
inline const uint16_t one_ops[] = {0005001, 0005101, 0005201, 0005301, 0005401, 0005501, 0005601, 0005701, 0006001,
                            0006101, 0006201, 0006301, 0000301, 0006701, 0105001, 0105101, 0105201, 0105301,
                            0105401, 0105501, 0105601, 0105701, 0106001, 0106101, 0106201, 0106301};

inline std::vector<uint16_t> program_ops() {
    std::vector<uint16_t> v(std::begin(two_ops), std::end(two_ops));
    v.insert(v.end(), std::begin(one_ops), std::end(one_ops));
    return v;
}

// The program: R4 walks the table, R3 counts pairs, R5 the checksum, stored
// at (SP) at the end, followed by a branch to itself at `done`.
inline vt::T11Emitter build(uint16_t* done) {
    vt::T11Emitter e(ORIGIN);
    e.two(0012700, opd(2, 7), opd(0, 4)).w(TABLE);  // MOV #TABLE,R4
    e.two(0012700, opd(2, 7), opd(0, 3)).w(COUNT);  // MOV #COUNT,R3
    e.one(0005000, opd(0, 5));                      // CLR R5
    e.label("loop");
    for (uint16_t op : program_ops()) {
        for (uint16_t cc : {uint16_t(0000241), uint16_t(0000261)}) {  // CLC, SEC
            e.two(0010000, opd(1, 4), opd(0, 0));        // MOV (R4),R0
            e.two(0010000, opd(6, 4), opd(0, 1)).w(2);   // MOV 2(R4),R1
            e.w(cc).w(op);
            e.one(0106700, opd(0, 2));                   // MFPS R2
            e.two(0060000, opd(0, 1), opd(0, 5));        // ADD R1,R5
            e.one(0006100, opd(0, 5));                   // ROL R5
            e.two(0060000, opd(0, 2), opd(0, 5));        // ADD R2,R5
        }
    }
    e.two(0062700, opd(2, 7), opd(0, 4)).w(4);  // ADD #4,R4
    e.one(0005300, opd(0, 3));                  // DEC R3
    e.br(0001400, "out");                       // BEQ out
    e.one(0000100, opd(3, 7)).addr("loop");     // JMP @#loop
    e.label("out");
    e.two(0010000, opd(0, 5), opd(1, 6));       // MOV R5,(SP)
    *done = e.here();
    e.label("self");
    e.br(0000400, "self");
    return e;
}

// The model: the handbook's operations on (src, dst) with C in, giving the
// destination value and NZVC.
struct Res { uint16_t r; uint8_t f; };
inline uint8_t nz(uint32_t v, uint32_t sign, uint32_t mask) { return uint8_t(((v & sign) ? 8 : 0) | ((v & mask) ? 0 : 4)); }

inline Res model_op(uint16_t op, uint16_t s, uint16_t d, int c) {
    const bool byte = op & 0x8000 && (op >> 12) != 016;
    const uint32_t m = byte ? 0xFF : 0xFFFF, sg = byte ? 0x80 : 0x8000;
    uint32_t S = s & m, D = d & m, R = 0;
    uint8_t f = 0;
    auto put = [&](uint32_t r) { return byte ? uint16_t((d & 0xFF00) | (r & 0xFF)) : uint16_t(r); };
    switch (op & 0177700) {
        case 0060000: R = (S + D) & m; f = nz(R, sg, m) | ((~(S ^ D) & (S ^ R) & sg) ? 2 : 0) | (S + D > m); return {put(R), f};
        case 0160000: R = (D - S) & m; f = nz(R, sg, m) | (((S ^ D) & (D ^ R) & sg) ? 2 : 0) | (D < S); return {put(R), f};
        case 0020000: case 0120000:
            R = (S - D) & m; f = nz(R, sg, m) | (((S ^ D) & (S ^ R) & sg) ? 2 : 0) | (S < D); return {d, f};
        case 0030000: case 0130000: R = S & D; return {d, uint8_t(nz(R, sg, m) | c)};
        case 0040000: case 0140000: R = D & ~S & m; return {put(R), uint8_t(nz(R, sg, m) | c)};
        case 0050000: case 0150000: R = D | S; return {put(R), uint8_t(nz(R, sg, m) | c)};
        case 0074000: R = D ^ S; return {put(R), uint8_t(nz(R, sg, m) | c)};
        case 0010000: return {s, uint8_t(nz(s, sg, m) | c)};
        case 0110000: R = (S & 0x80) ? (S | 0xFF00) : S; return {uint16_t(R), uint8_t(nz(S, 0x80, 0xFF) | c)};
    }
    switch (op & 0077700) {
        case 0005000: return {put(0), 4};
        case 0005100: R = ~D & m; return {put(R), uint8_t(nz(R, sg, m) | 1)};
        case 0005200: R = (D + 1) & m; return {put(R), uint8_t(nz(R, sg, m) | (D == sg - 1 ? 2 : 0) | c)};
        case 0005300: R = (D - 1) & m; return {put(R), uint8_t(nz(R, sg, m) | (D == sg ? 2 : 0) | c)};
        case 0005400: R = (0 - D) & m; return {put(R), uint8_t(nz(R, sg, m) | (R == sg ? 2 : 0) | (R != 0))};
        case 0005500: R = (D + c) & m; return {put(R), uint8_t(nz(R, sg, m) | (D == sg - 1 && c ? 2 : 0) | (D == m && c))};
        case 0005600: R = (D - c) & m; return {put(R), uint8_t(nz(R, sg, m) | (D == sg && c ? 2 : 0) | (D == 0 && c))};
        case 0005700: return {d, nz(D, sg, m)};
    }
    int nc = 0;
    switch (op & 0077700) {
        case 0006000: nc = D & 1; R = (D >> 1) | (c ? sg : 0); break;
        case 0006100: nc = (D & sg) != 0; R = ((D << 1) | c) & m; break;
        case 0006200: nc = D & 1; R = (D >> 1) | (D & sg); break;
        case 0006300: nc = (D & sg) != 0; R = (D << 1) & m; break;
        case 0000300: R = ((d >> 8) | (d << 8)) & 0xFFFF; return {uint16_t(R), nz(R, 0x80, 0xFF)};
        case 0006700: return {0, uint8_t(4 | c)};  // N was cleared by CLC/SEC: SXT gives 0
    }
    uint8_t n = (R & sg) ? 1 : 0;
    return {put(R), uint8_t(nz(R, sg, m) | ((n ^ nc) ? 2 : 0) | nc)};
}

struct ModelResult { uint16_t sum; int64_t instructions; };
inline ModelResult model() {
    uint16_t sum = 0;
    int64_t n = 3;
    const auto ops = program_ops();
    for (auto& p : operands) {
        for (uint16_t op : ops) {
            for (int c : {0, 1}) {
                Res r = model_op(op, p[0], p[1], c);
                uint16_t psw = uint16_t(0xE0 | r.f);  // priority 7 from reset
                uint16_t psw_reg = (psw & 0x80) ? uint16_t(psw | 0xFF00) : psw;
                uint32_t t = uint32_t(sum) + r.r;
                sum = uint16_t(((t << 1) | (t >> 16)) & 0xFFFF);
                sum = uint16_t(sum + psw_reg);
                n += 8;
            }
        }
        n += 4;
    }
    n -= 1;   // the last pair takes BEQ and skips the JMP
    n += 1;   // MOV R5,(SP)
    return {sum, n};
}

// Copies the program and the operand table into a 64 KiB memory image.
inline void copy_to(uint8_t* ram, const vt::T11Emitter& e) {
    for (size_t i = 0; i < e.bytes().size(); i++) ram[ORIGIN + i] = e.bytes()[i];
    for (int i = 0; i < COUNT; i++) {
        for (int k = 0; k < 2; k++) {
            ram[TABLE + 4 * i + 2 * k] = uint8_t(operands[i][k]);
            ram[TABLE + 4 * i + 2 * k + 1] = uint8_t(operands[i][k] >> 8);
        }
    }
}

}  // namespace vt::t11sum
