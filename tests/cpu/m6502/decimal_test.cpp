// Decimal-mode ADC and SBC over every pair of operands 0x00-0xFF (digits
// above 9 included) and both carries, one instruction at a time through each
// row's execute, against a model of the chips written here:
//   - the NMOS M6502: A and C (its N, V and Z come from the binary sum in
//     decimal mode and are not defined there), 2 cycles;
//   - the CMOS M65C02 and M65SC02: A, C, N, V and Z (N and Z from the decimal
//     result), one cycle more than in binary mode: 3.
// The first case that differs is reported with its operands, the core's A
// and P and the model's.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "m6502_machine.h"

namespace {

// ---------------------------------------------------------------------------
// The model, digit by digit as the data sheets give the decimal adjust, and
// applied as it stands to digits above 9.

struct Flags {
    uint8_t a;
    bool c, n, v, z;
};

bool overflows(int signed_sum) { return signed_sum < -128 || signed_sum > 127; }
int8_t as_signed(int v) { return int8_t(uint8_t(v)); }

// ADC: the low digits add with the carry; a low sum above 9 is corrected by 6
// and carries 0x10 into the high digits; a high sum above 9 (0xA0 and up) is
// corrected by 0x60 and sets C. V is the signed overflow of the high digits
// added with that carry, before their correction (both chips).
Flags decimal_adc(uint8_t a, uint8_t b, bool carry) {
    int low = (a & 0x0F) + (b & 0x0F) + carry;
    if (low >= 0x0A) low = ((low + 0x06) & 0x0F) + 0x10;
    int sum = (a & 0xF0) + (b & 0xF0) + low;
    const bool v = overflows(as_signed(a & 0xF0) + as_signed(b & 0xF0) + low);
    if (sum >= 0xA0) sum += 0x60;
    const uint8_t r = uint8_t(sum);
    return {r, sum >= 0x100, bool(r & 0x80), v, r == 0};
}

// SBC: C and V from the binary difference on both chips. The NMOS chip
// corrects each digit that borrows (6 off the low digit, 0x60 off the high);
// the CMOS chip takes the binary difference and corrects it by 0x60 when the
// whole difference borrows and by 6 when the low digits borrow.
Flags decimal_sbc(uint8_t a, uint8_t b, bool carry, bool cmos) {
    const int borrow = carry ? 0 : 1;
    const int binary = a - b - borrow;
    const bool c = binary >= 0;
    const bool v = overflows(as_signed(a) - as_signed(b) - borrow);
    int low = (a & 0x0F) - (b & 0x0F) - borrow;
    int r;
    if (cmos) {
        r = binary;
        if (binary < 0) r -= 0x60;
        if (low < 0) r -= 0x06;
    } else {
        if (low < 0) low = ((low - 0x06) & 0x0F) - 0x10;
        r = (a & 0xF0) - (b & 0xF0) + low;
        if (r < 0) r -= 0x60;
    }
    const uint8_t res = uint8_t(r);
    return {res, c, bool(res & 0x80), v, res == 0};
}

// ---------------------------------------------------------------------------
// The run.

struct Row {
    uint32_t type;
    const char* name;
    bool cmos;
};

std::string describe(const Flags& f) {
    char b[48];
    std::snprintf(b, sizeof(b), "A %02X C%d N%d V%d Z%d", f.a, f.c, f.n, f.v, f.z);
    return b;
}

// Runs ADC #b (0x69) or SBC #b (0xE9) in decimal mode from 0x0400 for every
// A, b and carry; returns the number of cases that differ from the model and
// describes the first in `first`.
int run_all(const Row& row, uint8_t opcode, std::string& first) {
    m6502test::M6502Machine m(row.type);
    int differing = 0;
    for (int b = 0; b < 256; b++) {
        m.poke(0x0400, {opcode, uint8_t(b)});
        for (int a = 0; a < 256; a++) {
            for (int carry = 0; carry < 2; carry++) {
                const uint8_t p_in = uint8_t(M6502_R | M6502_D | M6502_I | carry);
                m.set(M6502_A, uint32_t(a));
                m.set(M6502_P, p_in);
                m.cpu->set_pc(0x0400);
                const int cycles = m.step();
                const uint8_t got_a = uint8_t(m.reg(M6502_A)), got_p = uint8_t(m.reg(M6502_P));
                const Flags want = opcode == 0x69 ? decimal_adc(uint8_t(a), uint8_t(b), carry)
                                                  : decimal_sbc(uint8_t(a), uint8_t(b), carry, row.cmos);
                const Flags got = {got_a, bool(got_p & M6502_C), bool(got_p & M6502_N), bool(got_p & M6502_V),
                                   bool(got_p & M6502_Z)};
                bool same = got.a == want.a && got.c == want.c && (got_p & 0x3C) == (p_in & 0x3C) &&
                            cycles == (row.cmos ? 3 : 2);
                if (row.cmos) same = same && got.n == want.n && got.v == want.v && got.z == want.z;
                if (same) continue;
                if (differing++ == 0) {
                    char b_text[160];
                    std::snprintf(b_text, sizeof(b_text),
                                  "%s %02X %s #%02X with C=%d: core %s (P %02X, %d cycles), model %s%s", row.name,
                                  a, opcode == 0x69 ? "ADC" : "SBC", b, carry, describe(got).c_str(), got_p, cycles,
                                  describe(want).c_str(), row.cmos ? "" : " (N, V and Z not compared)");
                    first = b_text;
                }
            }
        }
    }
    return differing;
}

const Row rows[] = {{CPU_M6502, "M6502", false}, {CPU_M65C02, "M65C02", true}, {CPU_M65SC02, "M65SC02", true}};

TEST(M6502Decimal, AdcOfEveryOperandPairMatchesTheModel) {
    for (const Row& row : rows) {
        std::string first;
        EXPECT_EQ(run_all(row, 0x69, first), 0) << "first: " << first;
    }
}

TEST(M6502Decimal, SbcOfEveryOperandPairMatchesTheModel) {
    for (const Row& row : rows) {
        std::string first;
        EXPECT_EQ(run_all(row, 0xE9, first), 0) << "first: " << first;
    }
}

// The model itself on cases the data sheets state: valid digits give the
// decimal sum and difference, with C as the decimal carry or borrow.
TEST(M6502Decimal, ModelGivesTheDecimalResultsOfValidDigits) {
    for (int x = 0; x < 100; x++) {
        for (int y = 0; y < 100; y++) {
            const uint8_t a = uint8_t((x / 10) << 4 | (x % 10)), b = uint8_t((y / 10) << 4 | (y % 10));
            for (int carry = 0; carry < 2; carry++) {
                const int sum = x + y + carry, diff = x - y - (1 - carry);
                const int s = sum % 100, d = (diff + 100) % 100;
                const uint8_t want_sum = uint8_t((s / 10) << 4 | (s % 10)), want_diff = uint8_t((d / 10) << 4 | (d % 10));
                const Flags add = decimal_adc(a, b, carry);
                EXPECT_EQ(add.a, want_sum);
                EXPECT_EQ(add.c, sum >= 100);
                for (bool cmos : {false, true}) {
                    const Flags sub = decimal_sbc(a, b, carry, cmos);
                    EXPECT_EQ(sub.a, want_diff);
                    EXPECT_EQ(sub.c, diff >= 0);
                }
                if (::testing::Test::HasFailure()) return;
            }
        }
    }
}

// The two chips part on operands that are not decimal digits: SED; SEC;
// LDA #$00; SBC #$0B leaves N and D set on both, with different A.
TEST(M6502Decimal, SbcOfANonDigitDiffersBetweenTheChips) {
    struct Case {
        uint32_t type;
        uint8_t a;
    };
    const Case cases[] = {{CPU_M6502, 0x9F}, {CPU_M65C02, 0x8F}, {CPU_M65SC02, 0x8F}};
    for (const Case& c : cases) {
        m6502test::M6502Machine m(c.type);
        m.load(0x0400, {0xF8, 0x38, 0xA9, 0x00, 0xE9, 0x0B});
        m.cpu->set_reg(M6502_P, 0x30);
        for (int i = 0; i < 4; i++) m.step();
        EXPECT_EQ(m.reg(M6502_A), c.a) << c.type;
        EXPECT_EQ(m.reg(M6502_P) & 0xCF, 0x88u) << c.type;
    }
}

}  // namespace
