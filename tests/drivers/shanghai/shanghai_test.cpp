// Shanghai end to end on a synthetic V30 program driving the HD63484
// model: fills, writes and copies in the picture, the status and register
// ports, the command FIFO's lengths and its limit, and the entry.
#include <gtest/gtest.h>

#include <string>

#include "boardvideo/shanghai.h"
#include "core/cpuexec.h"
#include "core/errorlog.h"
#include "drivers/shanghai.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/shanghai_scenes.h"

namespace {

class Shanghai : public ::testing::Test {
protected:
    void SetUp() override { shanghai_reset_state(); }
};

constexpr uint32_t BLUE = 0x0000DE, RED = 0xFF0000, GREEN = 0x00FF00;

// Origin at line 100 (y grows upwards from there); the screen cleared blue,
// a red rectangle from (10, 10) to (40, 30), a single red pixel from a
// 0-by-0 fill at (60, 0), two green bytes written at line 200, x 100, and
// the rectangle copied to (200, 50).
vt::ShanghaiProgram picture() {
    vt::ShanghaiProgram p;
    p.command({0x0400, 0x0004, 0xB000});         // ORG word 0x4B00 = byte 38,400
    p.command({0x080C, 0x0000});                 // RWP = 0
    p.command({0x080D, 0x0000});
    p.command({0x5800, 0x0003, 191, uint16_t(-279)});  // CLR: 384 bytes x 280 rows, downwards
    p.command({0x0800, 0x001C});                 // colour 0 red
    p.command({0x8000, 10, 10});
    p.command({0xC000, 40, 30});
    p.command({0x8000, 60, 0});
    p.command({0xC000, 60, 0});
    const uint32_t word = (200 * 384 + 100) / 2;
    p.command({0x080C, uint16_t(word >> 12 << 4 >> 4)});
    p.command({0x080D, uint16_t((word & 0xFFF) << 4)});
    p.command({0x4800, 0xE0E0});
    p.command({0x8000, 200, 50});
    p.command({0xE000, 10, 10, 30, 20});         // AGCPY from (10, 10): 31 x 21, x +1, rows up
    return p;
}

TEST_F(Shanghai, CommandsDrawTheWindowAndStatusReadsReady) {
    vt::RunOptions ro;
    ro.frames = 6;
    ro.png_device_path = "\\shanghai.png";
    ro.capture_ranges = {{0, 0, 0x1F}};
    ro.keys = {{2, vt::VK_LEFT, true}};
    int16_t cp_x = 0, cp_y = 0;
    ro.on_frame = [&] { cp_x = shanghai_hd63484.cp_x, cp_y = shanghai_hd63484.cp_y; };
    vt::RunResult r = vt::run_game("shanghai", vt::shanghai_images(picture()), ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_NEAR(r.word(0, vt::SH_VBLANKS), r.frames_run, 2);
    EXPECT_EQ(r.ram(0, vt::SH_COPIES), 0x22);      // status: always ready
    EXPECT_EQ(r.ram(0, vt::SH_COPIES + 1), 0xFB);  // left held
    EXPECT_EQ(r.rgb(0, 0), BLUE);
    EXPECT_EQ(r.rgb(383, 279), BLUE);
    EXPECT_EQ(r.rgb(10, 90), RED);
    EXPECT_EQ(r.rgb(40, 70), RED);
    EXPECT_EQ(r.rgb(41, 70), BLUE);
    EXPECT_EQ(r.rgb(10, 69), BLUE);
    // The 0-by-0 fill writes one byte.
    EXPECT_EQ(r.rgb(60, 100), RED);
    for (auto [x, y] : {std::pair{59, 100}, {61, 100}, {60, 99}, {60, 101}}) EXPECT_EQ(r.rgb(x, y), BLUE) << x << "," << y;
    EXPECT_EQ(r.rgb(100, 200), GREEN);
    EXPECT_EQ(r.rgb(101, 200), GREEN);
    EXPECT_EQ(r.rgb(102, 200), BLUE);
    // The copy: source rows 70-90 (y 30 down to 10) to rows 50 up to 30.
    EXPECT_EQ(r.rgb(200, 50), RED);
    EXPECT_EQ(r.rgb(230, 30), RED);
    EXPECT_EQ(r.rgb(231, 30), BLUE);
    EXPECT_EQ(r.rgb(200, 29), BLUE);
    // The current point after the copy: its last destination byte.
    EXPECT_EQ(cp_x, 230);
    EXPECT_EQ(cp_y, 70);
    EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/shanghai_golden.png"), "");
}

// The ports as the CPU sees them, driven directly once the machine runs.
TEST_F(Shanghai, RegisterLatchAndCommandFifo) {
    struct Seen {
        uint32_t status0 = 0, status1 = 0;
        uint16_t reg41 = 0;
        uint8_t latch_after = 0;
        uint16_t reg7f = 0, reg7f_after_drop = 0, reg00_after_drop = 0;
        int wptn_waiting = 0, wptn_after = -1;
        int long_count = -1;
        uint16_t fifo49 = 0;
        uint32_t origin_after = 1;
    } s;
    bool done = false;
    vt::RunOptions ro;
    ro.frames = 4;
    ro.sound = false;
    ro.on_frame = [&] {
        if (done || current_frame_number() < 2) return;
        done = true;
        s.status0 = shanghai_hd63484_status_r(0), s.status1 = shanghai_hd63484_status_r(1);
        auto write = [](uint16_t w) { shanghai_hd63484_data_w(0, w & 0xFF), shanghai_hd63484_data_w(1, w >> 8); };
        shanghai_hd63484_address_w(0, 0x82);
        write(0x1234);
        s.reg41 = shanghai_hd63484.regs[0x41];
        s.latch_after = shanghai_hd63484.address[0];
        shanghai_hd63484_address_w(0, 0xFE);
        write(0xBEEF);
        s.reg7f = shanghai_hd63484.regs[0x7F];
        write(0x5555);  // the latch ran past 0xFE: dropped
        s.reg7f_after_drop = shanghai_hd63484.regs[0x7F];
        s.reg00_after_drop = shanghai_hd63484.regs[0];
        // WPTN: its length (2 + count) is known only with its second word.
        shanghai_hd63484_command_w(0x1800);
        s.wptn_waiting = shanghai_hd63484.fifo_count;
        for (uint16_t w : {3, 1, 2}) shanghai_hd63484_command_w(w);
        s.wptn_after = shanghai_hd63484.fifo_count;
        shanghai_hd63484_command_w(4);
        if (shanghai_hd63484.fifo_count == 0) s.wptn_after = 100;  // ran on its fifth word
        // APLL with 29 points: 60 words, 50 kept, none performed.
        shanghai_hd63484_command_w(0x9800);
        shanghai_hd63484_command_w(29);
        for (int i = 2; i < 59; i++) shanghai_hd63484_command_w(uint16_t(0x7000 + i));
        s.long_count = shanghai_hd63484.fifo_count;
        s.fifo49 = shanghai_hd63484.fifo[49];
        shanghai_hd63484_command_w(0xFFFF);
        s.origin_after = shanghai_hd63484.origin;
        // A 65,536 x 65,536 fill is cut to the video memory's size and ends.
        for (uint16_t w : {0x8000, 0x8000, 0x8000, 0xC000, 0x7FFF, 0x7FFF}) shanghai_hd63484_command_w(w);
    };
    errorlog_capture(true);
    errorlog_clear_captured();
    vt::RunResult r = vt::run_game("shanghai", vt::shanghai_images({}), ro);
    errorlog_capture(false);
    ASSERT_EQ(r.result, 0) << r.output;
    ASSERT_TRUE(done);
    int dropped = 0, too_long = 0;
    for (const std::string& line : errorlog_captured()) {
        dropped += line.find("past the register file dropped") != std::string::npos;
        too_long += line.find("does not fit the FIFO") != std::string::npos;
    }
    EXPECT_EQ(dropped, 1);
    EXPECT_EQ(too_long, 1);
    EXPECT_EQ(s.status0, 0x22u);
    EXPECT_EQ(s.status1, 0xFFu);
    EXPECT_EQ(s.reg41, 0x1234);
    EXPECT_EQ(s.latch_after, 0x84);
    EXPECT_EQ(s.reg7f, 0xBEEF);
    EXPECT_EQ(s.reg7f_after_drop, 0xBEEF);
    EXPECT_EQ(s.reg00_after_drop, 0);
    EXPECT_EQ(s.wptn_waiting, 1);
    EXPECT_EQ(s.wptn_after, 100);
    EXPECT_EQ(s.long_count, 59);
    EXPECT_EQ(s.fifo49, 0x7000 + 49);
    EXPECT_EQ(shanghai_hd63484.fifo_count, 0);
    EXPECT_EQ(s.origin_after, 0u);
}

TEST(ShanghaiEntry, InputListAndMissingFile) {
    EXPECT_EQ(vt::input_list_problem(input_ports_shanghai), "");
    EXPECT_EQ(vt::missing_file_problem("shanghai", vt::shanghai_images({}), "shg-28a.rom"), "");
}

}  // namespace
