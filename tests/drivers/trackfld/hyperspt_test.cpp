// The Hyper Sports and Road Fighter board end to end: character codes from
// the attribute bits, the nine-bit row scroll, sprites wrapping at the left
// edge, the records RAM, the third sound map's latch pair and timer, the
// golden pictures and the ROM sets.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "boardlogic/hyperspt.h"
#include "boardsound/trackfld.h"
#include "boardvideo/hyperspt.h"
#include "core/driver.h"
#include "drivers/hyperspt.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/hyperspt_scenes.h"
#include "support/input_lists.h"
#include "support/temp_root.h"

namespace hyperspt_test {

namespace {

using namespace vt;
using namespace vt::hyperspt;
using trackfld::char_pen;
using trackfld::char_rgb;
using trackfld::sprite_rgb;

// Each module keeps its state between runs in one process, so all three are put back before every
// machine starts; otherwise a case could see the scroll or latches of the one before. The frames
// argument overwrites ro.frames, so a count set in the options has no effect. A failed run is
// reported with its output, but the result still goes back to the caller.
RunResult run(const char* game, const Scene& s, int frames = 4, RunOptions ro = {}) {
    trackfld_sound_reset_state();
    hyperspt_video_reset_state();
    hyperspt_logic_reset_state();
    ro.frames = frames;
    RunResult r = run_game(game, regions(game, s), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

// RAM address where the main program leaves its copy of the i-th address in s.reads. It is worked
// out from the program built for the scene, so pass the same scene that was run.
uint16_t copy_at(const Scene& s, size_t i) { return m6809_copy(main_scene(s), i); }
// The main program's interrupt counter, two bytes with the high one first, as the 6809 stores
// them.
int irq_count(const RunResult& r) { return r.mem(RAM) << 8 | r.mem(RAM + 1); }

TEST(HypersptScreen, AttributeBitsPickCharacterCodes) {
    struct Case {
        const char* game;
        uint8_t attr;
        int code;  // shown for code byte 5
    };
    // On Hyper Sports bit 7 adds 256 and bit 6 adds 512, so 0xC0 gives 768. On Road Fighter bit 5
    // adds 512 and bit 6 adds 1024; 0xE0 sums to 1792, and code 1797 wraps at 1536 characters to
    // 261.
    const Case cases[] = {
        {"hyperspt", 0xC0, 768 + 5}, {"hyperspt", 0x80, 256 + 5}, {"hyperspt", 0x40, 512 + 5},
        {"roadf", 0x20, 512 + 5},    {"roadf", 0x40, 1024 + 5},   {"roadf", 0xE0, 1792 + 5 - 1536},
    };
    for (const Case& c : cases) {
        Scene s;
        // Cell 6 * 64 + 3 is column 3 of row 6, which covers screen x 24-31 and y 48-55; the two
        // checks below look at opposite corners.
        s.cells = {{6 * 64 + 3, 5}};
        s.attrs = {{6 * 64 + 3, static_cast<uint8_t>(c.attr | 9)}};
        RunResult r = run(c.game, s);
        EXPECT_EQ(r.rgb(24, 48), char_rgb(9, char_pen(c.code))) << c.game << " " << int(c.attr);
        EXPECT_EQ(r.rgb(31, 55), char_rgb(9, char_pen(c.code))) << c.game << " " << int(c.attr);
    }
}

// Road Fighter's bit 5 is code bit 9, never a flip; on Hyper Sports bit 5
// flips the character in y.
TEST(HypersptScreen, RoadFighterBit5NeverFlips) {
    struct Case {
        const char* game;
        uint8_t code, attr;  // MARKED_CHAR in both
        bool flipped;
    };
    const Case cases[] = {{"roadf", 600 - 512, 0x20, false}, {"hyperspt", 600 - 512, 0x40 | 0x20, true}};
    for (const Case& c : cases) {
        Scene s;
        s.cells = {{6 * 64 + 3, c.code}};
        s.attrs = {{6 * 64 + 3, c.attr}};
        RunResult r = run(c.game, s);
        EXPECT_EQ(r.rgb(26, c.flipped ? 55 : 48), char_rgb(0, 1)) << c.game;
        EXPECT_EQ(r.rgb(26, c.flipped ? 48 : 55), char_rgb(0, 2)) << c.game;
    }
}

TEST(HypersptScreen, NineBitRowScrollWrapsOverTheLayer) {
    struct Case {
        uint16_t scroll;
        int code;  // at screen x 0-7 of row 4
    };
    // The layer is 64 columns, or 512 pixels, wide. Scroll 0x100 brings x 256, column 32, to the
    // left edge, and 0x108 brings column 33. A scroll cut to eight bits would show column 0 or 1
    // instead. The code given with 0x1FF is not used, as that case has checks of its own.
    for (const Case& c : {Case{0x1FF, 0}, Case{0x100, 2}, Case{0x108, 3}}) {
        Scene s;
        s.cells = {{4 * 64 + 0, 1}, {4 * 64 + 32, 2}, {4 * 64 + 33, 3}, {4 * 64 + 63, 4}};
        s.scroll.assign(32, 0);
        s.scroll[4] = c.scroll;
        RunResult r = run("hyperspt", s);
        if (c.scroll == 0x1FF) {
            // Moved by 511: screen x 0 shows layer x 511 (column 63), x 1 layer x 0.
            EXPECT_EQ(r.rgb(0, 35), char_rgb(0, char_pen(4)));
            EXPECT_EQ(r.rgb(1, 35), char_rgb(0, char_pen(1)));
            // Screen x 9 shows layer x (9 + 511) % 512 = 8, the first pixel of the empty column 1.
            EXPECT_EQ(r.rgb(9, 35), char_rgb(0, 0));
        } else {
            EXPECT_EQ(r.rgb(0, 35), char_rgb(0, char_pen(c.code))) << c.scroll;
            EXPECT_EQ(r.rgb(7, 35), char_rgb(0, char_pen(c.code))) << c.scroll;
        }
    }
}

TEST(HypersptScreen, SpritesWrapAtTheLeftEdge) {
    for (const char* game : {"hyperspt", "roadf"}) {
        Scene s;
        // The records here run attribute, 241 minus the top line, code, x; Track & Field's scenes
        // have the last two the other way round. The sprite at x 250 spans 250-265, so its columns
        // 6-15 must come back at screen x 0-9.
        s.sprites = {{0x40 | 5, 241 - 140, 1, 250}, {0x40 | 0x20 | 3, 241 - 60, 2, 100}};
        RunResult r = run(game, s);
        EXPECT_EQ(r.rgb(250, 140), sprite_rgb(5, 1)) << game;
        EXPECT_EQ(r.rgb(255, 140), sprite_rgb(5, 6)) << game;
        EXPECT_EQ(r.rgb(0, 140), sprite_rgb(5, 7)) << game;  // the copy at -6
        EXPECT_EQ(r.rgb(9, 140), sprite_rgb(5, 1)) << game;
        EXPECT_EQ(r.rgb(10, 140), char_rgb(0, 0)) << game;
        // Attribute bit 5 is code bit 8: sprite 258 is blank on Hyper Sports,
        // and element 2 again on Road Fighter's 256 sprites.
        const bool roadf = std::string(game) == "roadf";
        EXPECT_EQ(r.rgb(105, 65), roadf ? sprite_rgb(3, 2) : char_rgb(0, 0)) << game;
    }
}

TEST(HypersptBoard, RecordsRamRoundTrips2048Bytes) {
    const vt::TempRoot root;
    RunOptions o;
    // All runs of this test share one root, which is how the second finds the records file the
    // first left behind.
    o.root = root.string();
    o.fetch_device_path = "\\Program Files\\VornCE3\\nvram\\hyperspt.nv";
    Scene writer;
    writer.reads = {0x1600};
    // The first and the last byte of the 2048, so a window or a file that is too short shows up at
    // one end.
    writer.steps = {step_write(0x3800, 0x5A), step_write(0x3FFF, 0xA5)};
    RunResult first = run("hyperspt", writer, 4, o);
    EXPECT_EQ(first.mem(copy_at(writer, 0)) & 0x08, 0);
    ASSERT_EQ(first.fetched.size(), 2048u);
    EXPECT_EQ(first.fetched[0], 0x5A);
    EXPECT_EQ(first.fetched[0x7FF], 0xA5);
    o.settings_saved = true;
    Scene reader;
    // The reader writes nothing, so 0x5A and 0xA5 can come only from the stored file.
    reader.reads = {0x1600, 0x3800, 0x3FFF};
    RunResult second = run("hyperspt", reader, 4, o);
    EXPECT_EQ(second.mem(copy_at(reader, 0)) & 0x08, 0x08);
    EXPECT_EQ(second.mem(copy_at(reader, 1)), 0x5A);
    EXPECT_EQ(second.mem(copy_at(reader, 2)), 0xA5);
    // Road Fighter keeps nothing.
    o.fetch_device_path = "\\Program Files\\VornCE3\\nvram\\roadf.nv";
    // The same writes on the same root, but no file may appear under Road Fighter's name.
    RunResult roadf = run("roadf", writer, 3, o);
    EXPECT_TRUE(roadf.fetched.empty());
}

TEST(HypersptSound, LatchPairTonesAndTheTimerOfTheThirdMap) {
    RunResult r = run("hyperspt", Scene{}, 30);
    for (uint32_t k = 0; k < 20; k++) {
        const int v = r.cpu_mem(1, SOUND_TIMER_READS + k);
        EXPECT_LE(v, 3) << k;  // silent: no busy bit
        if (k > 0) {
            // The count moves one step between reads and wraps from 3 to 0, so the test holds
            // whatever value the first read caught.
            EXPECT_EQ(v, (r.cpu_mem(1, SOUND_TIMER_READS + k - 1) + 1) & 3) << k;
        }
    }
    ASSERT_GT(r.pcm_rate, 0);
    // Only the second half of the recording is measured, which keeps the start of the sound out of
    // the mean.
    const std::vector<int16_t> ac = ac_part(r.pcm, r.pcm.size() / 2);
    // The SN76496 divides its clock by 32 times the tone period: 1789772 / (32 * 256) is about
    // 218.5 Hz. At a rate of 22050, for example, one wave would last about 101 samples, and the 2%
    // margin allows about 2 either way.
    const double want = r.pcm_rate * 32.0 * 0x100 / 1789772.0;
    EXPECT_NEAR(mean_period(ac, 0, ac.size()), want, want * 0.02);
}

TEST(HypersptScreen, GoldenPictures) {
    for (const char* game : {"hyperspt", "roadf"}) {
        Scene s;
        for (int row = 2; row < 30; row++)
            for (int col = 0; col < 64; col++) {
                // A fixed pattern of codes 5 to 18 with gaps where the backdrop shows. The stored
                // pictures depend on every number in this scene, so a change here calls for new
                // ones for both games.
                const int k = (row * 5 + col * 3) % 19;
                if (k < 5) continue;
                const uint16_t cell = static_cast<uint16_t>(row * 64 + col);
                s.cells.push_back({cell, static_cast<uint8_t>(k)});
                // The colour is k % 16, and bits 6 and 7 step through their four values row by
                // row. Row 9 also gets bits 4 and 5: its column 0 has k = 45 % 19 = 7, which gives
                // 0x40 | 0x30 | 7 = 0x77.
                s.attrs.push_back({cell, static_cast<uint8_t>((k % 16) | (row % 4) << 6 | (row == 9 ? 0x30 : 0))});
            }
        s.scroll.assign(32, 0);
        // Rows 12 to 22 have scrolls above 255 and so need the ninth bit; row 23 wraps, 529
        // becoming 17.
        for (int row = 0; row < 32; row++) s.scroll[static_cast<size_t>(row)] = static_cast<uint16_t>(row * 23 % 0x200);
        s.sprites = {{0x40 | 3, 241 - 60, 1, 30}, {0x80 | 4, 241 - 90, 1, 120}, {0x40 | 7, 241 - 150, 2, 250},
                     {0x40 | 12, 241 - 200, 1, 200}};
        RunOptions ro;
        ro.png_device_path = std::string("\\") + game + ".png";
        RunResult r = run(game, s, 4, ro);
        ASSERT_FALSE(r.png.empty()) << r.output;
        EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/" + game + "_golden.png"), "") << game;
    }
}

TEST(HypersptFamily, SetsStartWithNoGoodDumpKnownAndInterruptsFollowTheEnable) {
    EXPECT_EQ(input_list_problem(input_ports_hyperspt), "");
    EXPECT_EQ(input_list_problem(input_ports_roadf), "");
    for (const char* game : {"hyperspt", "hpolym84", "roadf", "roadf2"}) {
        RunResult r = run(game, Scene{}, 8);
        EXPECT_NE(r.output.find("NO GOOD DUMP KNOWN"), std::string::npos) << game << ": " << r.output;
        EXPECT_EQ(r.output.find("WRONG"), std::string::npos) << game << ": " << r.output;
        // Nearly one interrupt a frame, with two frames allowed to pass without one.
        EXPECT_GE(irq_count(r), r.frames_run - 2) << game;
    }
    Scene off;
    // The count must be exactly 0, so this write has to take effect before the first interrupt is
    // taken.
    off.steps = {step_write(0x1487, 0)};
    EXPECT_EQ(irq_count(run("hyperspt", off, 5)), 0);
}

}  // namespace

}  // namespace hyperspt_test
