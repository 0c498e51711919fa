// The public decimal-mode test over every operand pair and carry, valid
// decimal digits or not: the NMOS build on the M6502 (A and C checked), the
// 65C02 build on the two CMOS rows (A, N, V, Z and C). Each build loads at
// 0x0200, starts there and ends in a jump to itself at 0x024B; the byte at
// 0x000B is then 0 when every case passed.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "m6502_machine.h"

namespace {

struct DecimalRun {
    int32_t pc = -1;
    uint8_t error = 0xFF;
    uint8_t n1 = 0, n2 = 0, got_a = 0, got_p = 0, want_a = 0;
};

DecimalRun run_decimal(const std::string& name, uint32_t cpu_type) {
    DecimalRun r;
    std::vector<uint8_t> image(0x10000 - 0x0200);
    std::FILE* f = std::fopen((std::string(VORN_TESTDATA_DIR) + "/m6502/decimal/" + name).c_str(), "rb");
    if (!f) return r;
    const size_t n = std::fread(image.data(), 1, image.size(), f);
    std::fclose(f);
    if (n == 0) return r;
    m6502test::M6502Machine m(cpu_type, false, 0x0200);
    std::memcpy(m.ram + 0x0200, image.data(), n);
    m.cpu->set_pc(0x0200);
    for (int slice = 0; slice < 20000; slice++) {
        m.run(10000);
        if (m.reg(REG_PREVIOUSPC) == m.reg(M6502_PC)) {
            r.pc = int32_t(m.reg(M6502_PC));
            break;
        }
    }
    r.error = m.ram[0x0B];
    r.n1 = m.ram[0x00];
    r.n2 = m.ram[0x01];
    r.got_a = m.ram[0x04];
    r.got_p = m.ram[0x05];
    r.want_a = m.ram[0x06];
    return r;
}

void expect_pass(const DecimalRun& r) {
    ASSERT_NE(r.pc, -1) << "the image was not found or the run did not stop";
    EXPECT_EQ(r.pc, 0x024B);
    EXPECT_EQ(r.error, 0) << std::hex << "first failure: 0x" << int(r.n1) << " and 0x" << int(r.n2) << " gave A 0x"
                          << int(r.got_a) << ", P 0x" << int(r.got_p) << "; expected A 0x" << int(r.want_a);
}

TEST(M6502Decimal, NmosBuildPassesOnTheM6502) { expect_pass(run_decimal("decimal_6502.bin", CPU_M6502)); }

TEST(M6502Decimal, CmosBuildPassesOnBothCmosRows) {
    for (uint32_t type : {CPU_M65C02, CPU_M65SC02}) {
        SCOPED_TRACE(type);
        expect_pass(run_decimal("decimal_65c02.bin", type));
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
