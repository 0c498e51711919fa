// Every result and flag of the 8080 and 8085A arithmetic and logical
// instructions (register, memory and immediate forms), INR and DCR, DAA and
// the four rotates, over every operand pair and carry-in, on both rows,
// against a model of the instructions as Intel's 8080 and 8085 manuals give
// them. Each case runs through the row's execute, one instruction from
// memory; a failure names the first case that differs.
#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>

#include "i8085_machine.h"

using i8085test::Machine8085;

namespace {

// ---------------------------------------------------------------------------
// The model.

// PSW bits. Bit 1 reads 1 and bits 3 and 5 read 0 (the 8080 manual's PSW
// layout; the 8085 manual leaves them undefined and the 8085A row keeps the
// 8080's values).
constexpr uint8_t S = 0x80, Z = 0x40, AC = 0x10, P = 0x04, ONE = 0x02, CY = 0x01;

struct Psw {
    uint8_t a, f;
};

// S: bit 7 of the result; Z: the result is 0; P: an even number of 1 bits.
uint8_t szp(uint8_t r) {
    int ones = 0;
    for (int b = 0; b < 8; b++) ones += (r >> b) & 1;
    return uint8_t((r & 0x80 ? S : 0) | (r == 0 ? Z : 0) | (ones % 2 == 0 ? P : 0) | ONE);
}

// The adder: a + b + carry-in, with its carry out of bit 7 and out of bit 3.
struct Sum {
    uint8_t r;
    bool carry, aux;
};
Sum add8(uint8_t a, uint8_t b, unsigned in) {
    unsigned full = a + b + in;
    return {uint8_t(full), full > 0xFF, (a & 0x0F) + (b & 0x0F) + in > 0x0F};
}

enum Alu { ADD, ADC, SUB, SBB, ANA, XRA, ORA, CMP };
const char* const alu_names[] = {"ADD", "ADC", "SUB", "SBB", "ANA", "XRA", "ORA", "CMP"};
const char* const alu_immediate_names[] = {"ADI", "ACI", "SUI", "SBI", "ANI", "XRI", "ORI", "CPI"};

Psw model_alu(Alu op, uint8_t a, uint8_t s, uint8_t f, bool i8085) {
    const unsigned cy = f & CY;
    switch (op) {
    case ADD:
    case ADC: {
        // CY: carry out of bit 7; AC: carry out of bit 3.
        Sum r = add8(a, s, op == ADC ? cy : 0);
        return {r.r, uint8_t(szp(r.r) | (r.aux ? AC : 0) | (r.carry ? CY : 0))};
    }
    case SUB:
    case SBB:
    case CMP: {
        // Subtraction is two's complement addition, A + NOT s + 1 (SBB takes
        // the borrow away as the adder's carry-in); CY is set when that
        // addition does not carry out, i.e. on a borrow (CMP: A below s, as
        // unsigned numbers); AC is its carry out of bit 3. CMP keeps A.
        Sum r = add8(a, uint8_t(~s), op == SBB && cy ? 0 : 1);
        return {op == CMP ? a : r.r, uint8_t(szp(r.r) | (r.aux ? AC : 0) | (r.carry ? 0 : CY))};
    }
    case ANA: {
        // CY reset. AC: on the 8080 the OR of bit 3 of the two operands; the
        // 8085's logical AND always sets it.
        uint8_t r = a & s;
        bool aux = i8085 || ((a | s) & 0x08) != 0;
        return {r, uint8_t(szp(r) | (aux ? AC : 0))};
    }
    case XRA:
        return {uint8_t(a ^ s), szp(uint8_t(a ^ s))};  // CY and AC reset
    case ORA:
        return {uint8_t(a | s), szp(uint8_t(a | s))};  // CY and AC reset
    }
    return {};
}

// INR adds 1 and DCR subtracts it as SUB does (adding 0xFE + 1); S, Z, P and
// AC from that, CY unchanged.
Psw model_inr_dcr(bool dcr, uint8_t v, uint8_t f) {
    Sum r = dcr ? add8(v, 0xFE, 1) : add8(v, 1, 0);
    return {r.r, uint8_t(szp(r.r) | (r.aux ? AC : 0) | (f & CY))};
}

// DAA: (1) when the low four bits of A are above 9 or AC is set, 6 is added
// to A, and AC is the carry out of bit 3 of that addition (else reset);
// (2) when the high four bits are now above 9 or CY is set, 6 is added to
// them, a carry out of bit 7 sets CY, which is otherwise unchanged.
Psw model_daa(uint8_t a, uint8_t f) {
    unsigned v = a;
    bool aux = false;
    if ((a & 0x0F) > 9 || (f & AC)) {
        aux = (a & 0x0F) + 6 > 0x0F;
        v += 6;
    }
    bool carry = f & CY;
    if ((v >> 4) > 9 || carry) {
        v += 0x60;
        if (v > 0xFF) carry = true;
    }
    uint8_t r = uint8_t(v);
    return {r, uint8_t(szp(r) | (aux ? AC : 0) | (carry ? CY : 0))};
}

// RLC, RRC, RAL, RAR: only CY changes.
Psw model_rotate(int which, uint8_t a, uint8_t f) {
    const unsigned cy = f & CY;
    unsigned r = 0, out = 0;
    switch (which) {
    case 0: r = (a << 1) | (a >> 7), out = a >> 7; break;        // RLC
    case 1: r = (a >> 1) | ((a & 1) << 7), out = a & 1; break;   // RRC
    case 2: r = (a << 1) | cy, out = a >> 7; break;              // RAL
    case 3: r = (a >> 1) | (cy << 7), out = a & 1; break;        // RAR
    }
    return {uint8_t(r), uint8_t((f & ~CY) | out)};
}

// ---------------------------------------------------------------------------
// Running one instruction on the row.

constexpr uint16_t ORG = 0x1000;
constexpr uint16_t MEM = 0x4000;  // HL for the M forms
// Register codes of the 8080: B C D E H L M A.
enum { RB, RC, RD, RE, RH, RL, RM, RA };
const char* const reg_names[] = {"B", "C", "D", "E", "H", "L", "M", "A"};

struct Row {
    uint32_t type;
    const char* name;
};
void PrintTo(const Row& r, std::ostream* os) { *os << r.name; }

class I8085Alu : public ::testing::TestWithParam<Row> {
protected:
    Machine8085 m{GetParam().type};
    bool i8085() const { return GetParam().type == CPU_8085A; }

    // Runs the instruction at ORG with A and F given, every register of B to
    // L holding `fill`, except register `reg` (0-6), which holds `v` (for M,
    // HL points at MEM, which holds it); returns A and F after.
    Psw run(std::initializer_list<uint8_t> code, uint8_t a, uint8_t f, int reg, uint8_t v, uint8_t fill) {
        uint16_t at = ORG;
        for (uint8_t b : code) m.ram[at++] = b;
        uint8_t r[6] = {fill, fill, fill, fill, fill, fill};
        if (reg < RM) r[reg] = v;
        m.set(I8085_AF, uint32_t(a << 8 | f));
        m.set(I8085_BC, uint32_t(r[RB] << 8 | r[RC]));
        m.set(I8085_DE, uint32_t(r[RD] << 8 | r[RE]));
        if (reg == RM) {
            m.set(I8085_HL, MEM);
            m.ram[MEM] = v;
        } else {
            m.set(I8085_HL, uint32_t(r[RH] << 8 | r[RL]));
        }
        m.set(I8085_PC, ORG);
        m.step();
        uint32_t af = m.reg(I8085_AF);
        return {uint8_t(af >> 8), uint8_t(af)};
    }

    // Reports a differing case, described by `what()`; true when they agree.
    template <class What>
    bool same(Psw core, Psw model, What what) {
        if (core.a == model.a && core.f == model.f) return true;
        char text[96];
        std::snprintf(text, sizeof text, ": core A=%02X F=%02X, model A=%02X F=%02X", core.a, core.f, model.a, model.f);
        ADD_FAILURE() << GetParam().name << " " << what() << text;
        return false;
    }
};

std::string hex(const char* name, unsigned v) {
    char text[16];
    std::snprintf(text, sizeof text, " %s=%02X", name, v);
    return text;
}

// F going in: CY as given, the other flags varied with the operands (none of
// these instructions reads them).
uint8_t flags_in(unsigned a, unsigned s, unsigned cy) { return uint8_t(((a ^ (s >> 1)) & (S | Z | AC | P)) | ONE | cy); }

// F going in for the instructions that keep flags: every flag but CY clear or
// set, CY either way.
const uint8_t kept_flags_in[] = {ONE, ONE | CY, S | Z | AC | P | ONE, S | Z | AC | P | ONE | CY};

TEST_P(I8085Alu, ArithmeticAndLogicOverEveryOperandPairAndCarry) {
    for (int op = ADD; op <= CMP; op++) {
        const uint8_t reg_op = uint8_t(0x80 | op << 3), imm_op = uint8_t(0xC6 | op << 3);
        bool ok = true;
        for (unsigned a = 0; a < 256 && ok; a++) {
            for (unsigned cy = 0; cy < 2 && ok; cy++) {
                // The register form with A as its operand.
                uint8_t f = flags_in(a, a, cy);
                ok = same(run({uint8_t(reg_op | RA)}, uint8_t(a), f, RB, 0, uint8_t(~a)),
                          model_alu(Alu(op), uint8_t(a), uint8_t(a), f, i8085()),
                          [&] { return std::string(alu_names[op]) + " A" + hex("A", a) + hex("F", f); });
                for (unsigned s = 0; s < 256 && ok; s++) {
                    f = flags_in(a, s, cy);
                    const Psw model = model_alu(Alu(op), uint8_t(a), uint8_t(s), f, i8085());
                    // Each pair on one of B, C, D, E, H, L and M in turn, the
                    // other registers holding NOT s.
                    const int reg = int((a + s) % 7);
                    ok = same(run({uint8_t(reg_op | reg)}, uint8_t(a), f, reg, uint8_t(s), uint8_t(~s)), model,
                              [&] {
                                  return std::string(alu_names[op]) + " " + reg_names[reg] + hex("A", a) +
                                         hex("s", s) + hex("F", f);
                              }) &&
                         same(run({imm_op, uint8_t(s)}, uint8_t(a), f, RB, uint8_t(~s), uint8_t(~s)), model, [&] {
                             return std::string(alu_immediate_names[op]) + hex("A", a) + hex("s", s) + hex("F", f);
                         });
                }
            }
        }
    }
}

TEST_P(I8085Alu, IncrementAndDecrementEveryValueOnEveryRegister) {
    for (int dcr = 0; dcr < 2; dcr++) {
        bool ok = true;
        for (int reg = RB; reg <= RA && ok; reg++) {
            const uint8_t op = uint8_t((dcr ? 0x05 : 0x04) | reg << 3);
            for (unsigned v = 0; v < 256 && ok; v++) {
                for (uint8_t f : kept_flags_in) {
                    auto what = [&] { return std::string(dcr ? "DCR " : "INR ") + reg_names[reg] + hex("v", v) + hex("F", f); };
                    // Any register but A: A holds NOT v and must keep it.
                    const uint8_t a = reg == RA ? uint8_t(v) : uint8_t(~v);
                    Psw core = run({op}, a, f, reg == RA ? RB : reg, uint8_t(v), uint8_t(~v));
                    if (reg != RA) {
                        const uint8_t kept = core.a;
                        core.a = reg == RM ? m.ram[MEM] : uint8_t(m.reg(I8085_BC + reg / 2) >> (reg % 2 ? 0 : 8));
                        if (kept != a) {
                            ADD_FAILURE() << GetParam().name << " " << what() << ": A changed to " << int(kept);
                            ok = false;
                        }
                    }
                    if (!ok || !(ok = same(core, model_inr_dcr(dcr != 0, uint8_t(v), f), what))) break;
                }
            }
        }
    }
}

TEST_P(I8085Alu, DecimalAdjustEveryValueWithEveryCarryAndAuxiliaryCarry) {
    bool ok = true;
    for (unsigned a = 0; a < 256 && ok; a++) {
        for (int carries : {0, CY | 0, AC | 0, AC | CY}) {
            for (int others : {0, S | Z | P}) {
                const uint8_t f = uint8_t(carries | others | ONE);
                ok = ok && same(run({0x27}, uint8_t(a), f, RB, 0, 0), model_daa(uint8_t(a), f),
                                [&] { return "DAA" + hex("A", a) + hex("F", f); });
            }
        }
    }
}

TEST_P(I8085Alu, RotatesEveryValueThroughAndPastTheCarry) {
    const char* const names[] = {"RLC", "RRC", "RAL", "RAR"};
    for (int which = 0; which < 4; which++) {
        bool ok = true;
        for (unsigned a = 0; a < 256 && ok; a++) {
            for (uint8_t f : kept_flags_in) {
                ok = ok && same(run({uint8_t(0x07 | which << 3)}, uint8_t(a), f, RB, 0, 0),
                                model_rotate(which, uint8_t(a), f),
                                [&] { return names[which] + hex("A", a) + hex("F", f); });
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, I8085Alu, ::testing::Values(Row{CPU_8080, "8080"}, Row{CPU_8085A, "8085A"}),
                         [](const ::testing::TestParamInfo<Row>& i) { return std::string("i") + i.param.name; });

}  // namespace
