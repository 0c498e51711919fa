// M79 Ambush: the masked video RAM writes, the Gray-coded gun paddles, one
// RST 1 a frame, inputs reaching RAM, the entry and its input list.
#include <gtest/gtest.h>

#include <string>

#include "core/cpuexec.h"
#include "core/driver.h"
#include "core/inptport.h"
#include "core/machine.h"
#include "drivers/m79amb.h"
#include "support/board_harness.h"
#include "support/bw8080_scenes.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "video/bitmap.h"

namespace m79amb_test {

namespace {

using namespace vt;

constexpr uint32_t BLACK = 0x000000, WHITE = 0xFFFFFF;

// Work RAM, stack and tables sit clear of each other, so the counters the test program keeps in
// RAM are not overwritten by its stack.
Bw8080Scene scene() {
    Bw8080Scene s;
    s.ram = 0x4000, s.stack = 0x4400, s.tables = 0x0400;
    return s;
}

// The frames argument overwrites ro.frames, so a frame count set in the options is lost. A failed
// result is recorded without stopping the caller.
RunResult run(const Bw8080Scene& s, int frames = 6, RunOptions ro = {}) {
    m79amb_reset_for_test();
    ro.frames = frames;
    RunResult r = run_game("m79amb", bw8080_images(game_list[find_game("m79amb")], s), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

TEST(M79amb, GunPaddlesReadInvertedGrayCode) {
    const struct {
        // The expected value is ~(v ^ (v >> 1)) on the low five bits: 0x10 ^ 0x08 is 0x18,
        // inverted 0x07. The top three bits pass through, so 0xE5 gives 0xE0 | 0x18 = 0xF8.
        uint16_t in;
        uint32_t out;
    } cases[] = {{0x10, 0x07}, {0x00, 0x1F}, {0x1F, 0x0F}, {0xE5, 0xE0 | (~(0x05 ^ 0x02) & 0x1F)}};
    for (const auto& c : cases) {
        input_port_set_value(2, c.in);
        input_port_set_value(3, c.in);
        EXPECT_EQ(m79amb_gun_1_r(0), c.out) << c.in;
        EXPECT_EQ(m79amb_gun_2_r(0), c.out) << c.in;
    }
}

TEST(M79amb, MaskedWritesBit7LeftmostAndUnchangedBytesDrawNothing) {
    Bw8080Scene s = scene();
    // Line 20, byte 3 (x 24-31): mask 0xF0 leaves 0x0F; byte 5 unmasked.
    s.pokes = {{0x8001, 0xF0}, {0x4400 + 20 * 32 + 3, 0xFF}, {0x8001, 0x00}, {0x4400 + 20 * 32 + 5, 0x80}};
    // -1 means the hook never ran, which fails both the 0 and the 1 expected below.
    int unchanged = -1, changed = -1;
    RunOptions ro;
    ro.on_frame = [&] {
        if (current_frame_number() != 4 || unchanged >= 0) return;
        // Blacken x 40 by hand: the same byte again leaves it, a new one redraws it.
        pixel_plot_current(Machine->scrbitmap, 40, 20, Machine->pens[0]);
        // The last mask poked was 0x00, so these direct writes store whole bytes. Bit 7 is set in
        // both values, so x 40 turns white again only if the write really redraws.
        m79amb_videoram_w(20 * 32 + 5, 0x80);
        unchanged = pixel_read_current(Machine->scrbitmap, 40, 20) == Machine->pens[1];
        m79amb_videoram_w(20 * 32 + 5, 0xC0);
        changed = pixel_read_current(Machine->scrbitmap, 40, 20) == Machine->pens[1];
    };
    RunResult r = run(s, 6, ro);
    EXPECT_EQ(r.mem(0x4400 + 20 * 32 + 3), 0x0F);
    for (int i = 0; i < 8; i++) EXPECT_EQ(r.rgb(24 + i, 20), i < 4 ? BLACK : WHITE) << i;
    EXPECT_EQ(r.rgb(41, 20), WHITE);
    EXPECT_EQ(r.rgb(100, 100), BLACK);
    EXPECT_EQ(unchanged, 0);
    EXPECT_EQ(changed, 1);
}

TEST(M79amb, OneRst1AFrameAndThePaddleReachesRam) {
    Bw8080Scene s = scene();
    s.reads = {0x8004};
    RunOptions ro;
    ro.keys = {{3, VK_RIGHT, true}, {6, VK_RIGHT, false}};
    uint32_t paddle = 0;
    // The hook overwrites the value each frame. The key is released at frame 6, which leaves the
    // remaining frames for the program's RAM copy to match the final paddle position.
    ro.on_frame = [&] { paddle = read_input_port(2) & 0x1F; };
    RunResult r = run(s, 12, ro);
    const uint32_t count = r.mem(bw_count(s)) | r.mem(bw_count(s) + 1) << 8;
    EXPECT_GE(count, 11u);
    EXPECT_LE(count, 13u);
    for (uint32_t n = 1; n <= count; n++) EXPECT_EQ(r.mem(bw_vector_log(s, n)), 1) << n;
    EXPECT_NE(paddle, 0x10u) << "the paddle moved";
    // For example, paddle 0x14 gives 0x14 ^ 0x0A = 0x1E, which inverts to 0x01.
    EXPECT_EQ(r.mem(bw_read_copy(s, 0)) & 0x1F, ~(paddle ^ (paddle >> 1)) & 0x1F);
}

TEST(M79amb, GoldenPictureEntryAndInputList) {
    Bw8080Scene s = scene();
    for (int y = 0; y < 224; y += 7) s.fills.push_back({static_cast<uint16_t>(0x4400 + y * 32), 32, static_cast<uint8_t>(0x81 >> (y % 8))});
    s.pokes = {{0x8001, 0x0F}};
    s.fills.push_back({0x4400 + 150 * 32, 32 * 10, 0xFF});  // drawn as 0xF0 through the mask
    RunOptions ro;
    ro.png_device_path = "\\m79amb.png";
    RunResult r = run(s, 6, ro);
    ASSERT_FALSE(r.png.empty());
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/m79amb_golden.png"), "");
    EXPECT_NE(r.output.find("m79.3ta      NO GOOD DUMP KNOWN"), std::string::npos) << r.output;
    EXPECT_EQ(input_list_problem(input_ports_m79amb), "");
}

}  // namespace

}  // namespace m79amb_test
