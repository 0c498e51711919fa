// The Orca Funky Bee board end to end: the character layer (only columns
// 0-31 of each 256-byte row) with its row scroll and graphics bank, the two
// vertical character columns, sprites, the bank write, the AY tone and its
// port reading the switches, the inputs, the input lists, the golden
// picture and both entries.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "boardvideo/funkybee.h"
#include "core/cpuexec.h"
#include "core/driver.h"
#include "core/romload.h"
#include "drivers/funkybee.h"
#include "soundchips/ay8910.h"
#include "support/board_harness.h"
#include "support/funkybee_scenes.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/probes.h"
#include "video/generic.h"

namespace {

using namespace vt;

// The board keeps state outside the machine, so it is reset before each start and nothing set by
// an earlier test carries over. The options are taken by copy and their frame count is overwritten
// by the frames argument. The result check is an EXPECT, so the caller still gets the RunResult
// after a failure.
RunResult run(const FunkybeeScene& sc, int frames = 6, RunOptions ro = {}, const char* name = "funkybee") {
    funkybee_reset_state();
    ro.frames = frames;
    RunResult r = run_game(name, funkybee_images(game_list[find_game(name)], sc), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

// Both memory images are filled to 0x2000 bytes, so a test can set single cells by offset, up to
// 0x1FFF, without resizing.
FunkybeeScene blank() {
    FunkybeeScene sc;
    sc.video.assign(0x2000, 0), sc.colours.assign(0x2000, 0);
    return sc;
}

// Four pens to a colour code: code 2, pen 3 is palette entry 11.
uint32_t colour(int code, int pen) { return funkybee_rgb(4 * code + pen); }

TEST(FunkybeeScreen, RowsScrollTogetherAndOnlyColumns0To31Show) {
    for (int bank : {0, 1}) {
        FunkybeeScene sc;
        sc.scroll = 20;
        sc.bank = static_cast<uint8_t>(bank);
        RunResult r = run(sc);
        // For x 12, y 0 the scrolled position is 32, so k is 4 and row 0: colour code 1, character
        // 1 + 4 % 3 = 2. The pen is taken at (0, 0) for each pixel, which holds because these
        // characters are one solid pen.
        const auto want = [&](int x, int y) {
            const int k = ((x + 20) & 255) / 8, row = y / 8;
            if (k >= 32) return colour(0, 0);  // past column 31: nothing drawn there
            return colour((k / 3 + row) & 3, funkybee_char_pen(bank, 1 + (k + row) % 3, 0, 0));
        };
        EXPECT_EQ(picture_differences(r, {12, 244, 3, 0, 224, 3}, want, "bank " + std::to_string(bank)), 0);
    }
}

TEST(FunkybeeScreen, VerticalColumnsAndSprites) {
    FunkybeeScene sc = blank();
    // Cell 5 of the first column starts at y 5 * 8 = 40; the column's x is the video byte at
    // 0x1F10 and its colour the byte beside it in colour RAM.
    sc.video[0x1C00 + 5] = 4, sc.colours[0x1F10] = 2, sc.video[0x1F10] = 100;
    sc.video[0x1D00 + 10] = 1, sc.colours[0x1F11] = 1, sc.video[0x1F11] = 200;
    // The stored y counts from the bottom: 100 puts the top row at 224 - 100 = 124. Bit 0 of the
    // code byte turns the 32-line sprite upside down, so the second one shows its pen 3 corner at
    // 124 + 31 = 155.
    sc.video[0x1E00 + 3] = 2, sc.colours[0x1E13] = 1, sc.video[0x1E13] = 60, sc.colours[0x1E03] = 100;
    sc.video[0x1E00 + 4] = 2 | 1, sc.colours[0x1E14] = 2, sc.video[0x1E14] = 150, sc.colours[0x1E04] = 100;
    sc.video[0x1E00 + 5] = 1 << 2 | 2, sc.colours[0x1E15] = 3, sc.video[0x1E15] = 30, sc.colours[0x1E05] = 50;
    RunResult r = run(sc);
    const auto sprite = [](int code, int pen) { return funkybee_rgb(16 + 4 * code + pen); };
    expect_probes(r, {{100, 40, colour(2, 3)}, {105, 40, colour(2, 1)}, {100, 45, colour(2, 2)},
                      {203, 83, colour(1, 1)}, {60, 124, sprite(1, 3)}, {65, 124, sprite(1, 1)},
                      {150, 155, sprite(2, 3)}, {150, 150, sprite(2, 2)}, {33, 190, sprite(3, 2)}},
                  "columns and sprites");
}

TEST(FunkybeeBoard, TheBankWriteComparesTheWholeByte) {
    std::vector<int> seen;
    RunOptions ro;
    ro.on_frame = [&] {
        if (current_frame_number() != 2) return;
        // Only columns 0-31 of a row are ever drawn, so only their flags are cleared.
        auto dirty = [] {
            int n = 0;
            for (int i = 0; i < videoram_size; i++) n += (i & 255) < 32 && video_dirty_cells[i];
            return n;
        };
        funkybee_gfx_bank_w(0, 0);
        seen.push_back(dirty());
        // 2 differs from the stored 0, so all 32 rows of 32 columns become dirty, 1024 cells,
        // although bit 0 still selects bank 0.
        funkybee_gfx_bank_w(0, 2);  // not the bank number: redraw, bank 0
        seen.push_back(dirty());
        seen.push_back(funkybee_gfx_bank);
        funkybee_gfx_bank_w(0, 1);
        seen.push_back(funkybee_gfx_bank);
    };
    run(blank(), 4, ro);
    EXPECT_EQ(seen, (std::vector<int>{0, 1024, 0, 1}));
}

TEST(FunkybeeSound, ThePortsSetTheToneAndPortAReadsTheSwitches) {
    std::vector<uint32_t> port_a;
    RunOptions ro;
    // Neither key is released, so both still stand in the port copies read after the last frame.
    ro.keys = {{3, VK_COIN1, true}, {3, VK_UP, true}};
    ro.on_frame = [&] {
        if (current_frame_number() != 20) return;
        AY8910_address_0_w(0, 14);
        port_a.push_back(AY8910_data_0_r(0));
        AY8910_address_0_w(0, 8);
    };
    FunkybeeScene sc = blank();
    RunResult r = run(sc, 30, ro);
    EXPECT_EQ(port_a, std::vector<uint32_t>{0x3F});
    // An AY tone lasts 16 * period clocks. Period 0x50 at 1.5 MHz is 1280 clocks, or about 37.6
    // samples at a rate of 44100.
    const double want = r.pcm_rate * 16.0 * 0x50 / 1500000.0;
    EXPECT_NEAR(tone_period(r.pcm, r.pcm.size() / 3, r.pcm.size()), want, want * 0.02);
    const Z80BoardScene s = funkybee_main_scene(sc);
    EXPECT_EQ(r.mem(board_scene_copy(s, 0)), 0x01 | 0x20);
    EXPECT_EQ(r.mem(board_scene_copy(s, 1)), 0x04);
    EXPECT_EQ(input_list_problem(input_ports_funkybee), "");
    EXPECT_EQ(input_list_problem(input_ports_skylancr), "");
}

TEST(FunkybeeScreen, GoldenPicture) {
    FunkybeeScene sc;
    funkybee_standard(sc.video, sc.colours);
    sc.scroll = 9;
    for (int i = 0; i < 32; i++) sc.video[0x1C00 + i] = static_cast<uint8_t>(i % 5), sc.video[0x1D00 + i] = 4;
    sc.video[0x1F10] = 40, sc.colours[0x1F10] = 1, sc.video[0x1F11] = 180, sc.colours[0x1F11] = 2;
    sc.video[0x1E00 + 3] = 2, sc.colours[0x1E13] = 1, sc.video[0x1E13] = 60, sc.colours[0x1E03] = 100;
    sc.video[0x1E00 + 5] = 1 << 2 | 2, sc.colours[0x1E15] = 3, sc.video[0x1E15] = 130, sc.colours[0x1E05] = 50;
    RunOptions ro;
    ro.png_device_path = "\\funkybee.png";
    RunResult r = run(sc, 6, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/funkybee_golden.png"), "");
}

TEST(FunkybeeFamily, BothEntriesStart) {
    for (const char* game : {"funkybee", "skylancr"}) run(blank(), 2, {}, game);
}

}  // namespace
