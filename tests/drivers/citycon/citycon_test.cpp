// The City Connection board end to end: line colours redrawing their band
// only when they change, the half-speed background and the full-speed
// characters below the top band, the background register's image, flip
// and input swap, the images past the twelfth, sprites, the YM2203, the
// input list and the entries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardvideo/citycon.h"
#include "core/cpuexec.h"
#include "core/driver.h"
#include "drivers/citycon.h"
#include "support/board_harness.h"
#include "support/citycon_scenes.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/z80_board_scene.h"

namespace {

using namespace vt;

class Citycon : public ::testing::Test {
protected:
    void SetUp() override { citycon_reset_state(); }
    RunResult run(const CityconScene& s, int frames = 4, RunOptions ro = {}, const char* game = "citycon") {
        ro.frames = frames;
        citycon_reset_state();
        RunResult r = run_game(game, citycon_images(game, s), ro);
        EXPECT_EQ(r.result, 0) << r.output;
        return r;
    }
};

// A line colour rewritten unchanged
// redraws nothing; a new one redraws its band's 32 cells on each of the
// four pages.
TEST_F(Citycon, LineColourRedrawsItsBandOnly) {
    std::vector<int> redrawn;
    int last = -1, same = -1, changed = -1;
    RunOptions ro;
    ro.on_frame = [&] {
        const int f = current_frame_number();
        if (f == last) return;
        last = f;
        redrawn.push_back(citycon_cells_redrawn());
        if (f == 4) citycon_charlookup_w(100, 3), same = static_cast<int>(redrawn.size());
        if (f == 6) citycon_charlookup_w(100, 7), changed = static_cast<int>(redrawn.size());
    };
    run(CityconScene{}, 9, ro);
    ASSERT_GT(changed, 0);
    ASSERT_GT(redrawn.size(), static_cast<size_t>(changed + 1));
    EXPECT_EQ(redrawn[same], 0);
    EXPECT_EQ(redrawn[changed], 128);
    EXPECT_EQ(redrawn[changed + 1], 0);
}

// S = 0x0102: the background moves by -129, the characters below line 48
// by -258, the top band stays; a sprite in colour 2; the IRQs.
TEST_F(Citycon, ScrollSpeedsAndSprites) {
    CityconScene s;
    s.scroll = 0x0102;
    s.bg_cells = {{20 * 32 + 30, 1}};              // map column 30, row 20: x 240, y 160
    s.chars = {{1024 + 10 * 32 + 8, 5}, {2 * 32 + 5, 5}};  // map column 40 row 10 (x 320), column 5 row 2
    s.sprites = {{100, 0x83, 0x12, 60}};
    RunResult r = run(s);
    EXPECT_EQ(r.rgb(113, 162), citycon_rgb(256 + 16 * citycon_tile_code(0, 1) + 1)) << "240 - 129";
    EXPECT_EQ(r.rgb(63, 82), citycon_rgb(512 + 12 + 1)) << "320 - 258";
    EXPECT_EQ(r.rgb(67, 82), citycon_rgb(512 + 12 + 2));
    EXPECT_EQ(r.rgb(41, 18), citycon_rgb(512 + 12 + 1)) << "the top band does not scroll";
    EXPECT_EQ(r.rgb(62, 141), citycon_rgb(32 + 4)) << "sprite tile 3 of the second set";
    // Both 6809s take one IRQ a frame (counts high byte first at 0x0000).
    for (size_t cpu = 0; cpu < 2; cpu++)
        EXPECT_NEAR(r.cpu_mem(cpu, 0) << 8 | r.cpu_mem(cpu, 1), r.frames_run, 2) << "CPU " << cpu;
}

// Bits 1-3 of the register are logged but the image (bits 4-7) and the
// flip (bit 0) still take effect; flipped, 0x3000 reads the second player.
TEST_F(Citycon, BackgroundRegisterImageFlipAndInputs) {
    struct Case {
        uint8_t reg;
        int image;
        uint8_t in0;
    } cases[] = {{0x0E, 0, 0xFE}, {0x1E, 1, 0xFE}, {0x1F, 1, 0xFF}};
    for (const Case& c : cases) {
        CityconScene s;
        s.background = c.reg;
        s.reads = {0x3000};
        RunOptions ro;
        ro.keys = {{1, VK_UP, true}};
        RunResult r = run(s, 4, ro);
        EXPECT_EQ(r.rgb(100, 100), citycon_rgb(256 + 16 * citycon_tile_code(c.image, 0))) << int(c.reg);
        EXPECT_EQ(r.cpu_mem(0, m6809_copy(citycon_main(s), 0)), c.in0) << int(c.reg);
    }
}

// Images 12-15 have no graphics set or tile map: the backdrop shows.
TEST_F(Citycon, ImagesPastTheTwelfthShowTheBackdrop) {
    for (uint8_t reg : {0xC0, 0xF0}) {
        CityconScene s;
        s.background = reg;
        RunResult r = run(s, 3);
        EXPECT_EQ(r.rgb(100, 100), 0u) << int(reg);
    }
}

TEST_F(Citycon, Ym2203Tone) {
    CityconScene s;
    const uint8_t regs[][2] = {{0, 50}, {1, 0}, {7, 0x3E}, {8, 0x0F}};
    for (const auto& rv : regs)
        s.sound_steps.push_back(step_write(0x6000, rv[0])), s.sound_steps.push_back(step_write(0x6001, rv[1]));
    RunResult r = run(s, 20);
    ASSERT_GT(r.pcm.size(), 1000u);
    EXPECT_NEAR(tone_period(r.pcm, r.pcm.size() / 2, r.pcm.size()), r.pcm_rate * 32.0 * 50 / 1250000.0, 0.5);
}

TEST_F(Citycon, InputListAndEntries) {
    EXPECT_EQ(input_list_problem(input_ports_citycon, 1), "");
    EXPECT_EQ(input_list_ports(input_ports_citycon), 4);
    for (const char* name : {"citycona", "cruisin"}) {
        RunResult r = run(CityconScene{}, 2, {}, name);
        EXPECT_GE(r.frames_run, 2) << name;
    }
}

TEST_F(Citycon, GoldenPicture) {
    CityconScene s;
    s.scroll = 0x0130;
    for (int c = 0; c < 32; c++) s.bg_cells.push_back({22 * 32 + c, static_cast<uint8_t>(1 + c % 15)});
    for (int c = 0; c < 32; c++) s.chars.push_back({12 * 32 + c, static_cast<uint8_t>(c % 6)});
    s.chars.push_back({3 * 32 + 4, 5});
    s.sprites = {{100, 0x83, 0x12, 60}, {150, 0x04, 0x05, 120}};
    RunOptions ro;
    ro.png_device_path = "\\citycon.png";
    RunResult r = run(s, 3, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/citycon_golden.png"), "");
}

}  // namespace
