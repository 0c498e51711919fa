// The Sauro board: the flip port's redraws and the foreground scroll's bit
// permutation, the two layers' scrolls and the foreground's blank element,
// sprite placement by attribute bit 3, the sound CPU's command latch and
// interrupts, the YM3812 tone, the entry and the golden picture.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "boardvideo/sauro.h"
#include "core/driver.h"
#include "drivers/sauro.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/sauro_scenes.h"
#include "video/generic.h"

namespace {

using namespace vt;

// The port handlers are called directly, with no machine running, so the test lends them its own
// dirty array.
TEST(SauroPorts, ARepeatedFlipValueRedrawsNothingAndTheForegroundScrollIsPermuted) {
    sauro_reset_for_test();
    uint8_t dirty[1024] = {};
    uint8_t* const saved_cells = video_dirty_cells;
    const int32_t saved_size = videoram_size;
    video_dirty_cells = dirty, videoram_size = 1024;
    sauro_flip_screen_w(0, 0x00);
    EXPECT_EQ(std::memchr(dirty, 1, sizeof dirty), nullptr) << "0 is the value at start";
    sauro_flip_screen_w(0, 0x01);
    // The first and last cells stand for the whole array: a changed flip value must mark all 1024.
    EXPECT_EQ(dirty[0], 1);
    EXPECT_EQ(dirty[1023], 1);
    std::memset(dirty, 0, sizeof dirty);
    sauro_flip_screen_w(0, 0x01);
    EXPECT_EQ(std::memchr(dirty, 1, sizeof dirty), nullptr) << "the same value again";
    // Put back before the function ends, because dirty is a local array and the global must not
    // keep pointing to it.
    video_dirty_cells = saved_cells, videoram_size = saved_size;

    // Only the low three bits are permuted, in a way that depends on the flip, and the upper five
    // pass through. Unflipped, 0x0A keeps its 0x08 while its low part 2 becomes 4, which gives
    // 0x0C. Flipped, 2 stays 2.
    const struct {
        uint8_t flip, data, stored;
    } cases[] = {{0, 0x0A, 0x0C}, {0, 0x00, 0x02}, {0, 0xF7, 0xF7}, {0, 0x16, 0x10}, {1, 0x0A, 0x0A}, {1, 0x01, 0x07}};
    for (const auto& c : cases) {
        // Set directly rather than through the port, which would mark cells in the dirty array
        // that has just been handed back.
        sauro.flip = c.flip;
        sauro_scroll_fg_w(0, c.data);
        EXPECT_EQ(sauro.scroll_fg, c.stored) << int(c.flip) << " " << std::hex << int(c.data);
    }
    // The last case leaves the flip set, so the state is cleared for whatever runs next.
    sauro_reset_for_test();
}

// Sound is off unless asked for. The reset comes first so that scrolls and flip from an earlier
// run do not reach this one.
RunResult run(const SauroScene& s, int frames, bool sound = false) {
    sauro_reset_for_test();
    RunOptions ro;
    ro.frames = frames;
    ro.sound = sound;
    RunResult r = run_game("sauro", sauro_images(game_list[find_game("sauro")], s), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

TEST(SauroScreen, LayersScrollsAndTheBlankForegroundElement) {
    SauroScene s;
    // Both maps run down the columns: the index is column * 32 + row, so column 6, row 5 is the
    // pixel (48, 40). The attribute's high nibble is the colour.
    s.poke(0xF000 + 6 * 32 + 5, 2), s.poke(0xF400 + 6 * 32 + 5, 0x30);  // tile at (48, 40), colour 3
    s.poke(0xF800 + 10 * 32 + 8, 1), s.poke(0xFC00 + 10 * 32 + 8, 0x50);  // char at (80, 64), colour 5
    s.poke(0xF800 + 12 * 32 + 8, 25), s.poke(0xFC00 + 12 * 32 + 8, 0x50);  // the blank: not drawn
    // The foreground value passes through the unflipped permutation, so writing 0x0A scrolls by
    // 12, not 10.
    s.main.port_writes = {{0xA0, 16}, {0xA1, 0x0A}};                       // background 16, foreground 0x0C
    RunResult r = run(s, 3);
    // Colour 3 starts at entry 48 and the tile is expected in pen 3. The probe is two pixels
    // inside the moved tile, at x 34.
    EXPECT_EQ(r.rgb(48 - 16 + 2, 42), sauro_colour(48 + 3)) << "background moved left by its scroll";
    EXPECT_EQ(r.rgb(80 - 12 + 2, 66), sauro_colour(80 + 1)) << "foreground moved left by 0x0C";
    EXPECT_EQ(r.rgb(96 - 12 + 2, 66), sauro_colour(0)) << "element 25 is never drawn";
}

TEST(SauroScreen, SpritesPlacedByAttributeBit3) {
    // With bit 3 clear, a small x such as 50 hides the sprite. With it set, 50 is used as it
    // stands, while large values wrap by 256: 250 becomes -6, still partly visible, and 200
    // becomes -56, fully off screen.
    const struct {
        uint8_t x, attr;
        int expect_x;  // -1: not drawn
    } cases[] = {{100, 0x00, 100}, {50, 0x00, -1}, {50, 0x08, 50}, {200, 0x08, -1}, {250, 0x08, -6}};
    for (const auto& c : cases) {
        SauroScene s;
        s.sprite(0, 136, 5, c.x, static_cast<uint8_t>(0x20 | c.attr));
        RunResult r = run(s, 3);
        // A drawn sprite is probed four pixels in, except the one at -6, whose visible part is
        // probed at x 8. A hidden one is probed where its raw x would have put it.
        const int probe = c.expect_x >= 0 ? c.expect_x + 4 : c.expect_x == -6 ? 8 : c.x + 4;
        EXPECT_EQ(r.rgb(probe, 104), c.expect_x == -1 ? sauro_colour(0) : sauro_colour(32 + 4))
            << int(c.x) << " attr " << int(c.attr);
        if (c.x == 200) {
            EXPECT_EQ(r.rgb(204, 104), sauro_colour(0)) << "at -56, off screen";
        }
    }
}

TEST(SauroSound, CommandsArriveWithBit7AndTheReadClearsTheLatch) {
    SauroScene s;
    s.main.port_writes = {{0x80, 0x12}};
    RunResult r = run(s, 12, true);
    // The command 0x12 is read as 0x92, with bit 7 marking it as present. The next read gives 0,
    // so one command is not taken twice.
    EXPECT_EQ(r.cpu_mem(1, 0x8004), 0x92);
    EXPECT_EQ(r.cpu_mem(1, 0x8005), 0x00);
    // Eight interrupts of each kind are expected per frame. The tolerance of 8 allows for one
    // frame's worth at the start or end of the run.
    EXPECT_NEAR(cpu_word(r, 1, 0x8000), 8 * r.frames_run, 8) << "NMIs";
    EXPECT_NEAR(cpu_word(r, 1, 0x8002), 8 * r.frames_run, 8) << "IRQs";
    const std::vector<int16_t> tone = ac_part(r.pcm, r.pcm.size() / 2);
    // Stops on near silence, where a measured period would mean nothing.
    ASSERT_GT(rms(tone), 100.0);
    // 3600000 / 72 is the chip's 50000 Hz sample rate, and a step of 512 in 65536 makes that
    // 390.625 Hz.
    const double hz = 3600000.0 / 72 * 512 / 65536;
    EXPECT_NEAR(mean_period(tone, 0, tone.size()), r.pcm_rate / hz, r.pcm_rate / hz * 0.03);
}

TEST(SauroBoard, TheEntryStartsWithItsInitAndInputList) {
    SauroScene s;
    s.main.reads = {0xE000, 0xE001};
    RunResult r = run(s, 3);
    EXPECT_GE(cpu_word(r, 0, scene_irq_count(s.main)), 2);
    // The first copy holds what the program read at 0xE000, the first address in its list.
    EXPECT_EQ(r.mem(board_scene_copy(s.main, 0)), 1) << "the init's marker";
    EXPECT_EQ(input_list_problem(input_ports_sauro, 2), "");
    EXPECT_EQ(input_list_ports(input_ports_sauro), 4);
}

TEST(SauroBoard, GoldenPicture) {
    SauroScene s;
    // Steps of 5 bring every value of i & 15 in turn, so the background uses all sixteen colours.
    for (int i = 0; i < 1024; i += 5) s.poke(uint16_t(0xF000 + i), 2), s.poke(uint16_t(0xF400 + i), uint8_t((i & 15) << 4));
    for (int i = 0; i < 1024; i += 13) s.poke(uint16_t(0xF800 + i), 1), s.poke(uint16_t(0xFC00 + i), 0xF0);
    // The second sprite has x 250 with bit 3 set, so it is cut by the left edge at -6.
    s.sprite(0, 136, 5, 100, 0x20), s.sprite(1, 60, 5, 250, 0x68);
    s.main.port_writes = {{0xA0, 5}, {0xA1, 0x21}};
    RunOptions ro;
    ro.frames = 3;
    ro.sound = false;
    ro.png_device_path = "\\sauro.png";
    // This test calls run_game itself to keep its PNG path, so it has to make the reset that run
    // would have made.
    sauro_reset_for_test();
    RunResult r = run_game("sauro", sauro_images(game_list[find_game("sauro")], s), ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/sauro_golden.png"), "");
}

}  // namespace
