// The TMS34061's register file, XY pixel access with address stepping and
// direct pixel access, reached through a board interface that decodes the
// CPU offset as: bits 8-9 function, bits 0-7 column (or register selector),
// bits 10-15 row.
#include <gtest/gtest.h>

#include <string>

#include "boardvideo/tms34061.h"
#include "core/errorlog.h"
#include "core/timer.h"

namespace tms34061_test {

namespace {

// Stands in for the board's video memory, indexed row first although the pixel callbacks take the
// column first. The fixture doesn't clear it between tests.
uint8_t vram[256][256];
int32_t function_of(int32_t o) { return (o >> 8) & 3; }
int32_t row_of(int32_t o) { return (o >> 10) & 0x3F; }
int32_t column_of(int32_t o) { return o & 0xFF; }
int32_t pixel_read(int32_t c, int32_t r) { return vram[r & 0xFF][c & 0xFF]; }
void pixel_write(int32_t c, int32_t r, int32_t d) { vram[r & 0xFF][c & 0xFF] = static_cast<uint8_t>(d); }
int32_t irq_kind() { return 0; }

const Tms34061Interface board = {function_of, row_of, column_of, pixel_read, pixel_write, 0, irq_kind};

// Bits 2-7 select the register and bit 1 its upper byte, so register 12's upper byte is at 0x32.
// Bits 8-9 stay 0, which is the register function.
uint32_t reg_offset(int reg, bool upper) { return static_cast<uint32_t>(reg << 2 | (upper ? 2 : 0)); }

class Tms34061 : public ::testing::Test {
protected:
    void SetUp() override {
        // Timers must be ready before the chip is opened, because opening it sets up the frame
        // timer the last test steps through.
        timer_system_init();
        errorlog_capture(true);
        errorlog_clear_captured();
        ASSERT_EQ(tms34061_open(&board), 0);
    }
    void TearDown() override {
        tms34061_close();
        errorlog_capture(false);
    }
};

TEST_F(Tms34061, StartValuesAndByteAccess) {
    EXPECT_EQ(tms34061_is_blanked(), 1);  // register 12 starts at 0x0600
    // Makes the register 0x2600; bit 13 is what ends blanking.
    tms34061_access_w(reg_offset(12, true), 0x26);
    EXPECT_EQ(tms34061_is_blanked(), 0);
    EXPECT_EQ(tms34061_access_r(reg_offset(12, false)), 0x00u);
    EXPECT_EQ(tms34061_access_r(reg_offset(11, true)), 0x70u);
    tms34061_access_w(reg_offset(10, true), 0x01);
    tms34061_access_w(reg_offset(10, false), 0x20);  // keeps the upper byte
    EXPECT_EQ(tms34061_regs[10], 0x0120);
    EXPECT_TRUE(errorlog_captured().empty());  // 10, 11, 12 are silent
    EXPECT_EQ(tms34061_access_r(reg_offset(2, true)), 0x01u);  // stored-only: logged
    EXPECT_EQ(errorlog_captured().size(), 1u);

    // Register 13 is cleared by reading either byte.
    tms34061_regs[13] = 1;
    // The first read returns the old status and clears it, so the second gives 0.
    EXPECT_EQ(tms34061_access_r(reg_offset(13, false)), 1u);
    EXPECT_EQ(tms34061_access_r(reg_offset(13, false)), 0u);
}

TEST_F(Tms34061, SelectorsPastTheFileReadZeroAndDropWrites) {
    // Selector 72 is 18 << 2, the first one past register 17; 75 is the last byte of that slot.
    for (int s : {72, 75, 0xFF}) {
        errorlog_clear_captured();
        tms34061_access_w(static_cast<uint32_t>(s), 0x5A);
        EXPECT_EQ(tms34061_access_r(static_cast<uint32_t>(s)), 0u) << s;
        ASSERT_EQ(errorlog_captured().size(), 2u);
        EXPECT_EQ(errorlog_captured()[0].rfind("Unsupported TMS34061 write.", 0), 0u);
        EXPECT_EQ(errorlog_captured()[1].rfind("Unsupported TMS34061 read.", 0), 0u);
    }
    EXPECT_EQ(tms34061_regs[17], 0);
}

// The column bits of an XY access carry the step: bits 1-2 act on x and bits 3-4 on y, each with 0
// keep, 1 increment, 2 decrement, 3 clear. 0x0A therefore moves both up by one. Each coordinate
// wraps within its own byte, so x going from 0 to 255 leaves y at 5.
TEST_F(Tms34061, XyAccessStepsAndWraps) {
    struct Case {
        int step, x, y, nx, ny;
    } cases[] = {
        {0x0A, 10, 20, 11, 21}, {0x0A, 255, 20, 0, 21}, {0x0A, 3, 255, 4, 0},  {0x04, 0, 5, 255, 5},
        {0x06, 9, 5, 0, 5},     {0x10, 9, 0, 9, 255},   {0x18, 9, 77, 9, 0},   {0x00, 9, 77, 9, 77},
    };
    for (const Case& c : cases) {
        tms34061_regs[15] = static_cast<uint16_t>(c.y << 8 | c.x);
        tms34061_access_w(0x100u | static_cast<uint32_t>(c.step), 0x40);
        // The pixel lands at the address held before the step.
        EXPECT_EQ(vram[c.y][c.x], 0x40) << c.step << " " << c.x << "," << c.y;
        EXPECT_EQ(tms34061_regs[15], c.ny << 8 | c.nx) << c.step << " " << c.x << "," << c.y;
        // Two cases share cell (9, 77), so a leftover 0x40 would hide a missing write.
        vram[c.y][c.x] = 0;
    }
    tms34061_regs[15] = 0x0302;
    vram[3][2] = 0x99;
    EXPECT_EQ(tms34061_access_r(0x100), 0x99u);  // step 0: address kept
    EXPECT_EQ(tms34061_regs[15], 0x0302);
    // Direct access: row 5, column 7.
    tms34061_access_w((5u << 10) | 0x300 | 7, 0x77);
    EXPECT_EQ(vram[5][7], 0x77);
    EXPECT_EQ(tms34061_access_r((5u << 10) | 0x300 | 7), 0x77u);
}

TEST_F(Tms34061, FrameTimerSetsTheStatusOnlyWhileEnabled) {
    int32_t cpu = 0, cycles = 0;
    timer_schedule_cpu(&cpu, &cycles);  // one frame
    // The time shows the timer ran even though the interrupt is disabled, so the zero status below
    // is meaningful.
    EXPECT_NEAR(timer_current_time(), 1.0 / 60.0, 1e-9);
    EXPECT_EQ(tms34061_regs[13], 0);  // register 11 bit 10 clear
    tms34061_regs[11] |= 0x400;
    timer_schedule_cpu(&cpu, &cycles);
    EXPECT_NEAR(timer_current_time(), 2.0 / 60.0, 1e-9);
    EXPECT_EQ(tms34061_regs[13], 1);
}

}  // namespace

}  // namespace tms34061_test
