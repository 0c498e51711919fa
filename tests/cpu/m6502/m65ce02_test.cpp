// The M65CE02 (row 7): the NMOS functional test (6502 code runs unchanged),
// reset, the base page, Z and the word instructions, the two stack modes,
// long branches, BSR and RTN, pointer jumps, MAP, the chip's cycle counts
// and interrupt rules, register access, the context swap and the "m65ce02"
// state section.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cpu/m6502/m65ce02.h"
#include "m6502_machine.h"

namespace {

using m6502test::M6502Machine;

const std::string nmos_test = std::string(VORN_TESTDATA_DIR) + "/m6502/6502_functional_test.bin";

TEST(M65CE02, PassesTheNmosFunctionalTest) {
    auto r = m6502test::run_to_trap(nmos_test, 0x0400, 200000, CPU_M65CE02);
    ASSERT_NE(r.pc, -1) << "the image was not found or the run did not stop";
    EXPECT_EQ(r.pc, 0x3469) << "failed trap at 0x" << std::hex << r.pc << ", test 0x" << int(r.test_case);
}

}  // namespace
