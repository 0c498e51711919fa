// The Solomon's Key board end to end on synthetic programs: the cached
// background redrawn only on change, the foreground's code and colour bits
// and see-through pen, flipped sprites, the interrupts, inputs, the command
// NMI, the AY tones, the golden picture and the set.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardvideo/solomon.h"
#include "core/driver.h"
#include "drivers/solomon.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/probes.h"
#include "support/tehkan_scenes.h"

namespace {

using namespace vt;

// Background tile 3 in colour 2 everywhere; the foreground see-through.
Z80BoardScene scene() {
    // Later tests append their own blocks to these two. Attribute byte 0x20 carries the colour in
    // bits 4-6, which gives colour 2.
    Z80BoardScene s = solomon_scene();
    s.blocks.push_back({0xDC00, std::vector<uint8_t>(0x400, 3)});
    s.blocks.push_back({0xD800, std::vector<uint8_t>(0x400, 0x20)});
    return s;
}

// Palette index of a cell: base 0 serves the foreground and the sprites, 128 the background.
// ground() is therefore 128 + 16 * 2 + the pen of tile 3.
uint32_t pen_rgb(int base, int colour, int code) { return tehkan_xbgr_rgb(base + 16 * colour + tehkan_pen(code, 16)); }
uint32_t ground() { return pen_rgb(128, 2, 3); }

class Solomon : public ::testing::Test {
protected:
    // The video state is global and outlives a run. SetUp clears it once per test, so a test that
    // loops over several runs and depends on fresh state resets it again itself.
    void SetUp() override { solomon_video_reset_state(); }
    // The frames argument overwrites ro.frames. A failed start is recorded with EXPECT, so the
    // caller still gets the result and goes on to its own checks.
    RunResult run(const Z80BoardScene& s, int frames, RunOptions ro = {}, int chip = 0) {
        ro.frames = frames;
        RunResult r = run_game("solomon", solomon_images(game_list[find_game("solomon")], s, chip), ro);
        EXPECT_EQ(r.result, 0) << r.output;
        return r;
    }
    RunResult quiet(const Z80BoardScene& s, int frames) {
        RunOptions ro;
        ro.sound = false;
        return run(s, frames, ro);
    }
};

// Colour byte 0xF8 adds nothing to the code (only its bits 0-2 do) and
// gives colour 7; pen 0 of the foreground shows the background.
TEST_F(Solomon, ForegroundCodeAndColourBits) {
    Z80BoardScene s = scene();
    std::vector<uint8_t> video(0x400, 0), colour(0x400, 0);
    // Row 6, column 4 covers x 32-39, y 48-55, so the probe at (36, 52) falls inside it. The
    // second cell's colour byte 0x01 raises code 5 to 0x105 and leaves colour 0. Column 6 keeps
    // code 0 and must show the ground.
    video[6 * 32 + 4] = 5, colour[6 * 32 + 4] = 0xF8;
    video[6 * 32 + 8] = 5, colour[6 * 32 + 8] = 0x01;
    s.blocks.push_back({0xD400, video});
    s.blocks.push_back({0xD000, colour});
    RunResult r = quiet(s, 3);
    expect_probes(r, {{36, 52, pen_rgb(0, 7, 5)}, {68, 52, pen_rgb(0, 0, 0x105)}, {52, 52, ground()}}, "foreground");
}

// A background write of the byte held redraws nothing; a new byte its cell.
TEST_F(Solomon, BackgroundRedrawsOnlyChangedCells) {
    for (uint8_t value : {uint8_t(3), uint8_t(4)}) {
        solomon_video_reset_state();
        Z80BoardScene s = scene();
        // Offset 70 is row 2, column 6, hence the probe at (52, 20). The value 3 is the byte
        // scene() already put there.
        s.late_pokes = {{0xDC00 + 70, value}};
        s.late_frame = 6;
        std::vector<int> drawn;
        RunOptions ro;
        ro.sound = false;
        ro.on_frame = [&] { drawn.push_back(solomon_bg_cells_drawn); };
        RunResult r = run(s, 12, ro);
        // Skips the frames before anything was drawn, then takes the following frame as the
        // baseline, so the initial fill is not counted. The loop bound keeps first + 1 inside the
        // vector when nothing is ever drawn.
        size_t first = 0;
        while (first + 2 < drawn.size() && drawn[first] == 0) first++;
        EXPECT_EQ(drawn.back() - drawn[first + 1], value == 3 ? 0 : 1) << int(value);
        if (value == 4) {
            EXPECT_EQ(r.rgb(52, 20), pen_rgb(128, 2, 4));
        }
    }
}

// Sprites at (x, 241 - y); flipped at (240 - x, y - 1): y byte 0x20 starts
// at row 0x1F.
TEST_F(Solomon, SpritesUprightAndFlipped) {
    for (bool flip : {false, true}) {
        solomon_video_reset_state();
        Z80BoardScene s = scene();
        std::vector<uint8_t> sprites(0x80, 0);
        // In 0x1A bits 1-3 hold colour 5 and bit 4 adds 0x100 to code 9.
        sprites[0] = 9, sprites[1] = 0x1A, sprites[2] = 0x20, sprites[3] = 100;  // code 0x109, colour 5
        s.blocks.push_back({0xE000, sprites});
        if (flip) s.pokes = {{0xE604, 1}};
        RunResult r = quiet(s, 3);
        // Upright, the sprite starts at row 241 - 32 = 209; flipped, at column 240 - 100 = 140,
        // row 31. The probes on rows y and y + 15 hit it and those just outside miss it, which
        // pins both edges. The background is one tile throughout, so flipping leaves the ground
        // colour unchanged.
        const int x = flip ? 140 : 100, y = flip ? 0x1F : 241 - 0x20;
        const uint32_t sprite = pen_rgb(0, 5, 0x109);
        expect_probes(r, {{x + 4, y, sprite}, {x + 4, y + 15, sprite}, {x + 4, y - 1, ground()}, {x + 4, y + 16, ground()}},
                      flip ? "flipped" : "upright");
    }
}

TEST_F(Solomon, InterruptsInputsAndTheCommandNmi) {
    Z80BoardScene s = scene();
    // 0xE604 reads as an input here, though writing it sets the flip in the sprite test.
    s.reads = {0xE600, 0xE601, 0xE602, 0xE604, 0xE605};
    s.late_pokes = {{0xE800, 0x66}};
    RunOptions ro;
    // No release follows, so both keys stay held to the end of the run.
    ro.keys = {{2, VK_UP, true}, {2, VK_START1, true}};
    RunResult r = run(s, 12, ro);
    EXPECT_NEAR(cpu_word(r, 0, scene_nmi_count(s)), r.frames_run, 1);
    EXPECT_NEAR(cpu_word(r, 1, TEHKAN_SOUND_IRQS), 2 * r.frames_run, 2);
    // The single late write to 0xE800 must raise exactly one NMI, so this count has no tolerance,
    // unlike the per-frame ones.
    EXPECT_EQ(cpu_word(r, 1, TEHKAN_SOUND_NMIS), 1);
    EXPECT_EQ(r.cpu_mem(1, TEHKAN_SOUND_COMMAND), 0x66);
    const uint8_t want[5] = {0x04, 0x00, 0x01, 0x02, 0x00};  // up, start 1, dip defaults
    for (size_t i = 0; i < 5; i++) EXPECT_EQ(r.cpu_mem(0, board_scene_copy(s, i)), want[i]) << i;
}

TEST_F(Solomon, EachAyPlaysItsTone) {
    for (int chip : {0, 1, 2}) {
        RunResult r = run(scene(), 20, {}, chip);
        ASSERT_GT(r.pcm.size(), 2000u);
        // Period 100 at 1.5 MHz lasts 16 * 100 / 1500000 s, about 47 samples at a rate of 44100.
        // Only the second half is measured, leaving out the start of the program.
        EXPECT_NEAR(tone_period(r.pcm, r.pcm.size() / 2, r.pcm.size()), r.pcm_rate * 16.0 * 100 / 1500000.0, 0.3)
            << "chip " << chip;
    }
}

TEST_F(Solomon, GoldenPicture) {
    // Starts from the bare scene, since the test supplies both background blocks itself.
    Z80BoardScene s = solomon_scene();
    std::vector<uint8_t> video(0x400), colour(0x400), codes(0x400), attrs(0x400), sprites(0x80, 0);
    for (size_t i = 0; i < video.size(); i++) {
        // Five cells in six hold code 0 and let the background through. The colour bytes keep bits
        // 0-2 clear, so the codes stay below 0x100.
        video[i] = uint8_t(i % 6 == 0 ? 1 + i % 70 : 0), colour[i] = uint8_t((i % 8) << 4);
        codes[i] = uint8_t(1 + i % 23), attrs[i] = uint8_t((i / 32 % 8) << 4 | (i % 5 == 0 ? 0x88 : 0));
    }
    for (int k = 0; k < 8; k++) {
        uint8_t* e = &sprites[static_cast<size_t>(4 * k)];
        // With k at most 7, k << 1 stays within the colour bits and never reaches bit 4, so the
        // codes remain 3 to 10.
        e[0] = uint8_t(3 + k), e[1] = uint8_t(k << 1 | (k & 1) << 6), e[2] = uint8_t(60 + 20 * k),
        e[3] = uint8_t(16 + 28 * k);
    }
    s.blocks.insert(s.blocks.end(),
                    {{0xD400, video}, {0xD000, colour}, {0xDC00, codes}, {0xD800, attrs}, {0xE000, sprites}});
    RunOptions ro;
    ro.sound = false;
    ro.png_device_path = "\\solomon.png";
    RunResult r = run(s, 3, ro);
    // Stops here with the program's output if no picture was written, before the comparison needs
    // one.
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/solomon_golden.png"), "");
}

TEST_F(Solomon, SetStartsWithoutChecksumsAndAMissingFileIsReported) {
    RunOptions ro;
    ro.sound = false;
    RunResult r = run(scene(), 2, ro);
    EXPECT_NE(r.output.find("solomon.8b.3"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("NO GOOD DUMP KNOWN"), std::string::npos);
    EXPECT_GT(r.frames_run, 0);
    // The sound stays off from the first run. run() still expects result 0, so the missing file
    // has to be reported without failing the start.
    ro.omit_files = {"solomon.81.1"};
    r = run(scene(), 2, ro);
    EXPECT_EQ(undumped_file_problem(r, "solomon.81.1"), "");
}

}  // namespace
