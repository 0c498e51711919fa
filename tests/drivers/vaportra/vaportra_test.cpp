// Vapor Trail end to end on the synthetic scene: the 68000 program copies in
// the palette, four layers, the sprite table and the registers, then waits
// in its idle loop; each level-6 interrupt counts and copies the inputs, the
// third sends the sound command to the HuC6280 board. Pixel probes check the
// layer order, the sprite passes and the flip; memory checks the inputs, the
// idle read and the sound board's answer.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "boardvideo/vaportra.h"
#include "core/machine.h"
#include "drivers/vaportra.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/deco68k_scenes.h"
#include "support/deco_scenes.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "video/tilemap.h"

namespace {

using vt::deco68k_colour_rgb;
using vt::VAPORTRA_RAM;
using vt::VaportraScene;

constexpr int TEXT = 0, SPRITES = 256, PF3 = 512, PF2 = 768, PF4 = 1024;

class Vaportra : public ::testing::Test {
protected:
    void SetUp() override { vaportra_video_reset_state(); }
    static vt::RunResult run(const VaportraScene& sc, int frames, vt::RunOptions ro = {}) {
        ro.frames = frames;
        ro.capture_ranges = {{0, VAPORTRA_RAM, VAPORTRA_RAM + 0x3F}, {1, 0x1F0000, 0x1F001F}};
        return vt::run_game("vaportra", vt::vaportra_images(sc), ro);
    }
};

TEST_F(Vaportra, SceneDrawsLayersCountsFramesAndReadsInputs) {
    vt::RunOptions ro;
    ro.keys = {{2, vt::VK_LEFT, true}};
    vt::RunResult r = run(VaportraScene{}, 12, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.rgb(200, 200), deco68k_colour_rgb(PF4 + 3));        // back layer
    EXPECT_EQ(r.rgb(40, 56), deco68k_colour_rgb(PF2 + 16 + 4));     // playfield 2 marker
    EXPECT_EQ(r.rgb(12, 12), deco68k_colour_rgb(TEXT + 16 + 6));    // text cell (1, 1)
    // Colour 4 is below the split 8: pass 1, over playfield 3's marker.
    EXPECT_EQ(r.rgb(68, 52), deco68k_colour_rgb(SPRITES + 64 + 8));
    EXPECT_EQ(r.rgb(76, 60), deco68k_colour_rgb(SPRITES + 64 + 7));
    EXPECT_EQ(r.rgb(140, 140), deco68k_colour_rgb(SPRITES + 144 + 7));  // colour 9: pass 0
    EXPECT_EQ(r.word(0, VAPORTRA_RAM + 12), r.frames_run);  // level 6 once a frame
    EXPECT_EQ(r.word(0, VAPORTRA_RAM + 0x10), 0xFFFB);      // port 0 (left held), port 1
    EXPECT_EQ(r.word(0, VAPORTRA_RAM + 0x12) & 0xF7, 0xF7);  // port 2 around the vblank bit
    EXPECT_EQ(r.word(0, VAPORTRA_RAM + 0x14), 0xFF7F);       // port 4 low, port 3 high
    EXPECT_EQ(vaportra_controls_r(6), 0xFFFFu);              // no control there
}

// Pass 0 takes colours at or above the split, pass 1 those below; the
// mode orders the layers (playfield 4's tile 1 covers the whole screen).
TEST_F(Vaportra, SplitAndModeOrderSpritesAndLayers) {
    const int sprite = SPRITES + 64 + 7, pf3 = PF3 + 32 + 5, pf2 = PF2 + 16 + 4, pf4 = PF4 + 3;
    struct Case {
        uint16_t mode, split;
        int at_pf3_marker, at_pf2_marker;
    } cases[] = {{0, 0, pf3, pf2},    {0, 16, sprite, pf2}, {1, 0, pf3, pf4},
                 {2, 0, sprite, pf2}, {3, 0, pf4, pf4},     {3, 16, sprite, pf4}};
    for (const auto& c : cases) {
        VaportraScene sc;
        sc.mode = c.mode;
        sc.split = c.split;
        vt::RunResult r = run(sc, 5);
        ASSERT_EQ(r.result, 0) << r.output;
        EXPECT_EQ(r.rgb(76, 60), deco68k_colour_rgb(c.at_pf3_marker)) << "mode " << c.mode << " split " << c.split;
        EXPECT_EQ(r.rgb(40, 56), deco68k_colour_rgb(c.at_pf2_marker)) << "mode " << c.mode << " split " << c.split;
    }
}

TEST_F(Vaportra, Control1Word0FlipsTheScreen) {
    VaportraScene sc;
    sc.control1_word0 = 0x0000;
    vt::RunResult r = run(sc, 5);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.rgb(244, 244), deco68k_colour_rgb(TEXT + 16 + 6));  // cell (1, 1) now at (240, 240)
    EXPECT_EQ(r.rgb(12, 12), deco68k_colour_rgb(PF4 + 3));
    // The sprite at (64, 48) lands at (176, 192), mirrored: its marker
    // quadrant bottom-right.
    EXPECT_EQ(r.rgb(188, 204), deco68k_colour_rgb(SPRITES + 64 + 8));
    EXPECT_EQ(r.rgb(180, 196), deco68k_colour_rgb(SPRITES + 64 + 7));
}

// A mode change repaints every tile: pixels spoilt behind the tile maps'
// backs come back only when the mode changes.
TEST_F(Vaportra, ModeChangeRepaintsEveryTile) {
    for (bool change : {false, true}) {
        vaportra_video_reset_state();
        vt::RunOptions ro;
        ro.on_frame = vt::at_frames({{6, [change] {
            for (Tilemap* t : vaportra_pf_tilemap) {
                Bitmap* b = t->pixmap;
                for (int y = 0; y < b->height; y++) std::memset(b->line[y], 0, size_t(b->width) * (b->depth / 8));
            }
            if (change) vaportra_priority[0] = 2;
        }}});
        vt::RunResult r = run(VaportraScene{}, 9, ro);
        ASSERT_EQ(r.result, 0) << r.output;
        EXPECT_EQ(r.rgb(200, 200) == deco68k_colour_rgb(PF4 + 3), change) << "change " << change;
    }
}

TEST_F(Vaportra, IdleReadParksTheCpuAtItsPc) {
    vt::RunResult r = run(VaportraScene{}, 12);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.word(0, VAPORTRA_RAM + 0x30), 1);
    EXPECT_NEAR(r.word(0, VAPORTRA_RAM + 0x32), r.frames_run, 1);  // one pass a frame

    VaportraScene elsewhere;
    elsewhere.idle_at = 0x3E00;
    r = run(elsewhere, 4);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.word(0, VAPORTRA_RAM + 0x30), 0);
    EXPECT_GT(r.word(0, VAPORTRA_RAM + 0x32), 1000);

    VaportraScene released;
    released.idle_word = 0x1234;
    r = run(released, 4);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.word(0, VAPORTRA_RAM + 0x30), 0x1234);
    EXPECT_GT(r.word(0, VAPORTRA_RAM + 0x32), 1000);
}

TEST_F(Vaportra, SoundBoardAnswersWithToneSamplesAndTimer) {
    VaportraScene sc;
    sc.sound_command = 0x60;
    vt::RunResult r = run(sc, 40);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.ram(1, 0x1F0010), 0x60);
    EXPECT_EQ(r.ram(1, 0x1F0011), 1);
    EXPECT_GT(r.ram(1, 0x1F0012), 20);  // YM2151 timer A on IRQ2
    EXPECT_EQ(r.ram(1, 0x1F0014) & 1, 1);  // OKIM6295 voice 0 played
    ASSERT_GT(r.pcm_rate, 0);
    const double want = r.pcm_rate / (4027500.0 / 2 / (16 * 0x60));
    const size_t per_frame = static_cast<size_t>(r.pcm_rate / 58);
    EXPECT_NEAR(vt::centred_period(r.pcm, 20 * per_frame, r.pcm.size()), want, want * 0.02);
}

TEST_F(Vaportra, EntriesRunAndReportMissingFiles) {
    for (const char* game : {"vaportra", "kuhga"}) {
        vt::RunOptions ro;
        ro.frames = 2;
        vt::RunResult r = vt::run_game(game, vt::vaportra_images(VaportraScene{}), ro);
        EXPECT_EQ(r.result, 0) << game << ": " << r.output;
        EXPECT_NE(r.output.find("NO GOOD DUMP KNOWN"), std::string::npos) << game;
    }
    // A missing file of a set without known dumps is reported, and the
    // game starts after the warning.
    EXPECT_EQ(vt::undumped_file_problem("kuhga", vt::vaportra_images(VaportraScene{}), "kuhga.8b.0"), "");
    EXPECT_EQ(vt::input_list_problem(input_ports_vaportra), "");
}

TEST_F(Vaportra, GoldenPicture) {
    vt::RunOptions ro;
    ro.png_device_path = "\\vaportra.png";
    vt::RunResult r = run(VaportraScene{}, 5, ro);
    ASSERT_FALSE(r.png.empty());
    EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/vaportra_golden.png"), "");
}

}  // namespace
