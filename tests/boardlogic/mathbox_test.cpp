// The math box's loads and commands.
#include <gtest/gtest.h>

#include "boardlogic/mathbox.h"
#include "core/errorlog.h"

namespace {

class MathBox : public ::testing::Test {
protected:
    void SetUp() override { mathbox_reset_for_tests(); }
    static void load(int low_offset, int16_t v) {
        mathbox_command_w(static_cast<uint32_t>(low_offset), static_cast<uint16_t>(v) & 0xFF);
        mathbox_command_w(static_cast<uint32_t>(low_offset + 1), static_cast<uint16_t>(v) >> 8);
    }
    static int16_t result() {
        return static_cast<int16_t>(mathbox_result_lo_r(0) | mathbox_result_hi_r(0) << 8);
    }
};

TEST_F(MathBox, LoadsSetTheResultAndStatusIsAlwaysDone) {
    EXPECT_EQ(mathbox_status_r(0), 0u);
    mathbox_command_w(0x02, 0x34);
    mathbox_command_w(0x03, 0x12);
    EXPECT_EQ(mathbox_register(1), 0x1234);
    EXPECT_EQ(mathbox_result_hi_r(0), 0x12u) << "a high-byte read right after a load";
    mathbox_command_w(0x0C, 0x0F);
    EXPECT_EQ(mathbox_register(6), 15);
    EXPECT_EQ(result(), 15);
}

TEST_F(MathBox, DistanceEstimates) {
    struct Case {
        int16_t r0, r1, r2, r3;
        int command;
        int16_t want;
    };
    const Case cases[] = {
        {0, 0, 16, 64, 0x1E, 70},           // the larger plus three eighths of the smaller
        {0, 0, 64, 16, 0x1E, 70},
        {0, 0, 9, 9, 0x1E, 9 + 2 + 1},     // equal: both shifts truncate
        {10, 20, 26, 84, 0x1D, 70},         // differences first
        {0, 0, -32768, 0, 0x1D, -8192 + -4096},  // abs(-32768) stays -32768, the smaller
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.want);
        mathbox_reset_for_tests();
        load(0x00, c.r0);
        load(0x02, c.r1);
        load(0x04, c.r2);
        if (c.command == 0x1D) {
            mathbox_command_w(0x06, static_cast<uint16_t>(c.r3) & 0xFF);
            mathbox_command_w(0x1D, static_cast<uint16_t>(c.r3) >> 8);
        } else {
            load(0x06, c.r3);
            mathbox_command_w(0x1E, 0);
        }
        EXPECT_EQ(result(), c.want);
    }
}

TEST_F(MathBox, RotationOneCoordinateAtATimeAndWithDivision) {
    // A rotation by a quarter turn: R0 = 0 (cos), R1 = 0x4000 (sin, 0.5 in 1.15).
    auto setup = [] {
        mathbox_reset_for_tests();
        load(0x00, 0);
        load(0x02, 0x4000);
        load(0x04, 100);  // R2
        load(0x06, 200);  // R3
        load(0x08, 1100);  // R4: x = 1100 - 100 = 1000
        mathbox_command_w(0x0A, 2200 & 0xFF);
    };
    setup();
    mathbox_command_w(0x0B, 2200 >> 8);  // y = 2200 - 200 = 2000
    // R7 = (0 x 1000 - 0x4000 x 2000) >> 16 = -500.
    EXPECT_EQ(result(), -500);
    EXPECT_EQ(mathbox_register(7), -500);
    mathbox_command_w(0x12, 0);
    // R8 = (0x4000 x 1000 + 0 x 2000) >> 16 = 250.
    EXPECT_EQ(result(), 250);
    EXPECT_EQ(mathbox_register(8), 250);

    // 0x11: one write; R7 and R8 come out offset by R2 and R3 and the result
    // is the quotient (R8:R9) / R7 over R6 + 1 steps.
    setup();
    load(0x04, 100);
    mathbox_command_w(0x0C, 15);
    mathbox_command_w(0x0A, 1000 & 0xFF);
    load(0x08, 2000);
    mathbox_command_w(0x0A, 2000 & 0xFF);
    mathbox_command_w(0x11, 2000 >> 8);
    EXPECT_EQ(mathbox_register(15), -1) << "the division ran";
    EXPECT_EQ(mathbox_register(7), -500 + 100);
}

TEST_F(MathBox, DivisionLoopCountsAndItsOnesComplementStart) {
    // R6 = 0 runs the loop once, R6 = 15 sixteen times: with R7 = 1 and a
    // dividend of 0:1 the quotient is the dividend shifted by the count.
    for (int16_t r6 : {int16_t(0), int16_t(15)}) {
        SCOPED_TRACE(r6);
        mathbox_reset_for_tests();
        mathbox_command_w(0x0C, static_cast<uint32_t>(r6));
        load(0x15, 0x4000);        // R7
        load(0x0F, 0);             // R11: dividend high
        load(0x0D, 1);             // R10: dividend low
        mathbox_command_w(0x14, 0);
        EXPECT_EQ(mathbox_register(15), -1);
        // Each step shifts Q left and adds 1 when the remainder covers R7.
        EXPECT_EQ(result(), r6 == 0 ? 2 : 0) << "16 steps shift the single bit out";
    }
    // H = -1, L = 0 starts from R13 = 0, Q = 0: nothing is subtracted from 0
    // by a large divisor, so the one step leaves Q = 0 and R13 = 0.
    mathbox_reset_for_tests();
    mathbox_command_w(0x0C, 0);
    load(0x15, 0x7FFF);
    load(0x1A, -1);  // R8
    mathbox_command_w(0x13, 0);
    EXPECT_EQ(mathbox_register(13), 0);
    EXPECT_EQ(result(), 0);
    // H = -1, L = 1 starts from R13 = 1, Q = -1.
    mathbox_reset_for_tests();
    mathbox_command_w(0x0C, 0);
    load(0x15, 0x7FFF);
    load(0x0F, -1);
    load(0x0D, 1);
    mathbox_command_w(0x14, 0);
    // R13 = 1 - 0x7FFF < 0, restored to 1, then (1 << 1) + bit 15 of -1 = 3.
    EXPECT_EQ(mathbox_register(13), 3);
    // Q = -1 << 1 = -2, sign of R7 ^ H negative: result 2.
    EXPECT_EQ(result(), 2);
}

TEST_F(MathBox, WindowSearchAndFunction1FLogs) {
    mathbox_command_w(0x0C, 0);  // R6 = 0: one step
    load(0x08, 10);              // R4
    load(0x15, 30);              // R7
    load(0x1A, 4);               // R8
    load(0x0F, 0);               // R11
    mathbox_command_w(0x0A, 2);
    mathbox_command_w(0x1C, 0);  // R5 = 2
    // R14 = 20, R15 = 3: R11 < 20, 3 < 20, sum >= 0: R7 = 20, R8 = 3.
    EXPECT_EQ(mathbox_register(7), 20);
    EXPECT_EQ(mathbox_register(8), 3);
    EXPECT_EQ(mathbox_register(6), -1);
    EXPECT_EQ(result(), 3);

    errorlog_capture(true);
    errorlog_clear_captured();
    const int16_t before = result();
    mathbox_command_w(0x1F, 0x55);
    ASSERT_EQ(errorlog_captured().size(), 1u);
    EXPECT_EQ(errorlog_captured()[0], "math box function 0x1f\n");
    EXPECT_EQ(result(), before);
    errorlog_capture(false);
}

}  // namespace
