// The Shark Attack board: the inputs behind the board's 8255 handlers, the
// bitmap's write-time colour and its repaint when pens move, the tilt's
// NMIs, the AYs, the entry and the golden picture.
#include <gtest/gtest.h>

#include <string>

#include "boardvideo/sharkatt.h"
#include "core/driver.h"
#include "core/errorlog.h"
#include "drivers/sharkatt.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/sharkatt_scenes.h"

namespace {

using namespace vt;

RunResult run(const SharkattScene& s, int frames, RunOptions ro = {}) {
    sharkatt_reset_for_test();
    ro.frames = frames;
    RunResult r = run_game("sharkatt", sharkatt_images(game_list[find_game("sharkatt")], s), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

RunOptions quiet() {
    RunOptions ro;
    ro.sound = false;
    return ro;
}

TEST(Sharkatt8255, PortAChoosesTheInputPortReadThroughPortB) {
    SharkattScene s;
    const struct {
        uint8_t a;
        uint16_t dest;
    } reads[] = {{0x05, 0x8010}, {0x02, 0x8011}, {0x0C, 0x8012}, {0xF0, 0x8013}};
    for (const auto& r : reads) s.out(0x30, r.a), s.in(0x31, r.dest);
    s.out(0x30, 0x05), s.in(0x32, 0x8014), s.in(0x3D, 0x8015);  // port C, and port B mirrored at 0x3D
    RunResult r = run(s, 2, quiet());
    EXPECT_EQ(r.mem(0x8010), 0x01) << "bits 0 and 2: port 0 (its switches' defaults)";
    EXPECT_EQ(r.mem(0x8011), 0x03) << "bit 1: port 1";
    EXPECT_EQ(r.mem(0x8012), 0xFF) << "bits 2 and 3: port 2";
    EXPECT_EQ(r.mem(0x8013), 0x00) << "none of bits 0-3";
    EXPECT_EQ(r.mem(0x8014), 0x00) << "port C reads nothing";
    EXPECT_EQ(r.mem(0x8015), 0x01);
}

TEST(Sharkatt8255, ReadsWithoutASelectionOrOfOtherPortsAreLogged) {
    sharkatt_reset_for_test();
    errorlog_capture(true);
    errorlog_clear_captured();
    EXPECT_EQ(sharkatt_8255_r(1), 0u);
    EXPECT_EQ(sharkatt_8255_r(2), 0u);
    sharkatt_8255_w(3, 0x9B);
    sharkatt_8255_w(2, 0x44);
    const std::vector<std::string> log = errorlog_captured();
    errorlog_capture(false);
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0], "8255: read from port B, PA = 0\n");
    EXPECT_EQ(log[1], "8255: read from port<>B, offset 2\n");
    EXPECT_EQ(log[2], "8255 Control = 9B\n");
    EXPECT_EQ(sharkatt.latch[2], 0x44);
    sharkatt_reset_for_test();
}

// Each pixel takes the colour register of its write. The palette here gives
// every colour a pen of its own, so a colour change reaches the pixels of
// that colour in place and moves no pen: nothing is plotted again.
TEST(SharkattBitmap, PixelsKeepTheirWriteColourAndFollowTheirColoursChanges) {
    for (bool change : {false, true}) {
        SharkattScene s;
        s.out(0x71, 0x03), s.out(0x72, 0x0C);                    // red, green
        s.out(0x50, 0x01), s.pixels(10, 5, 0xF0);                // red, top four pixels
        s.out(0x50, 0x42), s.pixels(20, 5, 0xFF);                // the register keeps 6 bits; pen 2
        if (change) s.late = {{SharkattStep::Out, 0x71, 0x30}};  // colour 1 turns blue
        RunOptions ro = quiet();
        ro.color_depth = 8;
        RunResult r = run(s, 6, ro);
        EXPECT_EQ(sharkatt.color_register, 0x02);
        EXPECT_EQ(r.rgb(10, 41), change ? 0x0000FFu : 0xFF0000u) << change;
        EXPECT_EQ(r.rgb(10, 46), 0x000000u) << "a clear bit plots pen 0";
        EXPECT_EQ(r.rgb(20, 47), 0x00FF00u) << "not plotted again in the present register's colour";
    }
}

TEST(SharkattBoard, TiltGivesNmisInsteadOfIrqs) {
    for (bool tilt : {false, true}) {
        SharkattScene s;
        RunOptions ro = quiet();
        if (tilt) ro.dips = {{3, 0x10, 0x00}};
        RunResult r = run(s, 6, ro);
        const int nmis = r.mem(0x8000), irqs = r.mem(0x8002);
        EXPECT_GE(tilt ? nmis : irqs, 5) << tilt;
        EXPECT_EQ(tilt ? irqs : nmis, 0) << tilt;
    }
}

TEST(SharkattBoard, TheAysPlayAndTheEntryStarts) {
    for (int chip : {0, 1}) {
        SharkattScene s;
        const uint8_t a = chip ? 0x42 : 0x40, d = chip ? 0x43 : 0x41;
        for (auto [reg, v] : std::vector<std::pair<uint8_t, uint8_t>>{{0, 60}, {1, 0}, {7, 0x3E}, {8, 15}})
            s.out(a, reg), s.out(d, v);
        s.out(a, 0), s.in(d, 0x8010);
        RunResult r = run(s, 12);
        EXPECT_EQ(r.mem(0x8010), 60) << chip;
        const std::vector<int16_t> tone = ac_part(r.pcm, r.pcm.size() / 2);
        EXPECT_NEAR(mean_period(tone, 0, tone.size()), r.pcm_rate * 16.0 * 60 / 1000000.0, 0.3) << chip;
    }
    EXPECT_EQ(input_list_problem(input_ports_sharkatt, 2), "");
    EXPECT_EQ(input_list_ports(input_ports_sharkatt), 4);
}

TEST(SharkattBoard, GoldenPicture) {
    SharkattScene s;
    for (int c = 1; c < 16; c++) s.out(uint8_t(0x70 + c), uint8_t(c * 5 + 3));
    for (int x = 0; x < 256; x += 3) {
        s.out(0x50, uint8_t(1 + (x >> 4)));
        for (int band = 2 + (x & 7); band < 30; band += 6) s.pixels(x, band, uint8_t(0xFF >> (x & 3)));
    }
    RunOptions ro = quiet();
    ro.png_device_path = "\\sharkatt.png";
    RunResult r = run(s, 3, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/sharkatt_golden.png"), "");
}

}  // namespace
