// The public NMOS functional test: every documented opcode and addressing
// mode, flags, decimal ADC/SBC, BRK and the stack. It ends in a jump to
// itself at 0x3469; any other stop is a failed check, named in its listing.
#include <gtest/gtest.h>

#include <string>

#include "m6502_machine.h"

TEST(M6502Functional, StopsAtTheSuccessTrap) {
    auto r = m6502test::run_to_trap(std::string(VORN_TESTDATA_DIR) + "/m6502/6502_functional_test.bin", 0x0400);
    ASSERT_NE(r.pc, -1) << "the image was not found or the run did not stop";
    EXPECT_EQ(r.pc, 0x3469) << "failed trap at 0x" << std::hex << r.pc;
}
