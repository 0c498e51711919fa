// The public functional tests on the variant rows: the 65C02 test of the
// CMOS instructions on the M65C02 (success at 0x24F1), the NMOS test on the
// M65C02 and the M6510 (0x3469), and the NMOS test on the N2A03 up to the
// start of its decimal section at 0x336D, which a chip without decimal mode
// cannot pass.
#include <gtest/gtest.h>

#include <string>

#include "m6502_machine.h"

namespace {

const std::string nmos_test = std::string(VORN_TESTDATA_DIR) + "/m6502/6502_functional_test.bin";
const std::string cmos_test = std::string(VORN_TESTDATA_DIR) + "/m6502/65C02_extended_opcodes_test.bin";

TEST(M6502VariantsFunctional, M65C02PassesTheCmosTest) {
    auto r = m6502test::run_to_trap(cmos_test, 0x0400, 200000, CPU_M65C02);
    ASSERT_NE(r.pc, -1) << "the image was not found or the run did not stop";
    EXPECT_EQ(r.pc, 0x24F1) << "failed trap at 0x" << std::hex << r.pc << ", test 0x" << int(r.test_case);
}

TEST(M6502VariantsFunctional, M65C02AndM6510PassTheNmosTest) {
    for (uint32_t type : {CPU_M65C02, CPU_M6510}) {
        SCOPED_TRACE(type);
        auto r = m6502test::run_to_trap(nmos_test, 0x0400, 200000, type);
        ASSERT_NE(r.pc, -1) << "the image was not found or the run did not stop";
        EXPECT_EQ(r.pc, 0x3469) << "failed trap at 0x" << std::hex << r.pc << ", test 0x" << int(r.test_case);
    }
}

TEST(M6502VariantsFunctional, N2A03RunsTheNmosTestUpToItsDecimalSection) {
    auto r = m6502test::run_to_trap(nmos_test, 0x0400, 200000, CPU_N2A03, 0x336D);
    ASSERT_NE(r.pc, -1) << "the image was not found or the run did not stop";
    EXPECT_EQ(r.pc, 0x336D) << "failed trap at 0x" << std::hex << r.pc << ", test 0x" << int(r.test_case);
    EXPECT_EQ(r.test_case, 0x2A);
}

}  // namespace
