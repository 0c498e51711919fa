// Crude Buster end to end on the synthetic scene: the 68000 program copies
// in the palette, four layers, the sprite table and the registers, then
// stops between interrupts; each level-4 interrupt counts and copies the
// inputs, the third sends the sound command. Pixel probes check the layer
// order, the sprite classes and colours, the scroll modes and the flip.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardvideo/cbuster.h"
#include "core/errorlog.h"
#include "drivers/cbuster.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/deco68k_scenes.h"
#include "support/deco_scenes.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "video/tilemap.h"

namespace {

using vt::CBUSTER_RAM;
using vt::CbusterScene;
using vt::deco68k_colour_rgb;
using vt::m68k_write_w;

constexpr int TEXT = 0, SPRITES = 256, PF2 = 512, PF3 = 768, PF4 = 1024;
constexpr int PF2_MARKER = PF2 + 16 + 4, PF3_MARKER = PF3 + 32 + 5;

class Cbuster : public ::testing::Test {
protected:
    void SetUp() override { cbuster_video_reset_state(); }
    // Each map's scroll rows and columns after the last frame drawn.
    static inline int rows[4], cols[4];
    static vt::RunResult run(const CbusterScene& sc, int frames, vt::RunOptions ro = {}) {
        if (!ro.on_frame)
            ro.on_frame = [] {
                for (int i = 0; i < 4; i++)
                    if (Tilemap* t = cbuster_pf_tilemap[i]) rows[i] = t->scroll_rows, cols[i] = t->scroll_cols;
            };
        ro.frames = frames;
        ro.capture_ranges = {{0, CBUSTER_RAM, CBUSTER_RAM + 0x3F}, {1, 0x1F0000, 0x1F001F}};
        return vt::run_game("cbuster", vt::cbuster_images(sc), ro);
    }
};

TEST_F(Cbuster, SceneDrawsLayersSpriteClassesAndReadsInputs) {
    vt::RunOptions ro;
    ro.keys = {{2, vt::VK_LEFT, true}};
    vt::RunResult r = run(CbusterScene{}, 12, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.rgb(200, 200), deco68k_colour_rgb(PF4 + 3));
    EXPECT_EQ(r.rgb(40, 56), deco68k_colour_rgb(PF2_MARKER));
    EXPECT_EQ(r.rgb(76, 60), deco68k_colour_rgb(PF2_MARKER));  // playfield 2 over 3, and over the pass-0 sprite
    EXPECT_EQ(r.rgb(12, 12), deco68k_colour_rgb(TEXT + 16 + 6));
    // Word 2 = 0x2A00: colour 5 + 64 = 69.
    EXPECT_EQ(r.rgb(100, 52), deco68k_colour_rgb(SPRITES + 69 * 16 + 8));
    EXPECT_EQ(r.rgb(108, 60), deco68k_colour_rgb(SPRITES + 69 * 16 + 7));
    EXPECT_EQ(r.rgb(140, 140), deco68k_colour_rgb(SPRITES + 64 + 7));  // pass 0 over playfield 4
    // Code 0x2000 decodes from the four interleaved files.
    EXPECT_EQ(r.rgb(168, 104), deco68k_colour_rgb(SPRITES + 16 + 9));
    EXPECT_EQ(r.word(0, CBUSTER_RAM + 8), r.frames_run);  // level 4 once a frame
    EXPECT_EQ(r.word(0, CBUSTER_RAM + 0x10), 0xFFFB);     // ports 0 and 1
    EXPECT_EQ(r.word(0, CBUSTER_RAM + 0x12), 0x7FFF);     // port 3 low, port 4 high
    EXPECT_EQ(r.word(0, CBUSTER_RAM + 0x14) & 0xF7, 0xF7);  // port 2 around the vblank bit
    EXPECT_EQ(cbuster_controls_r(4), 0xFFFFu);
}

TEST_F(Cbuster, LayerOrderWordPutsPlayfield3InFront) {
    CbusterScene sc;
    sc.layer_order = 0x0040;
    vt::RunResult r = run(sc, 4);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.rgb(76, 60), deco68k_colour_rgb(PF3_MARKER));

    // Only the known values move the flag; the others leave it.
    struct Case {
        uint16_t value;
        int want;
    } cases[] = {{0x0040, 1}, {0x0041, 1}, {0x0000, 0}, {0x00FF, 1}, {0x000F, 1}, {0x000E, 0}, {0x00C0, 0},
                 {0x0080, 1}, {0x00F1, 1}, {0x1234, 1}};
    cbuster_layer_priority = 0;
    errorlog_capture(true);
    for (const auto& c : cases) {
        errorlog_clear_captured();
        cbuster_control_w(4, c.value);
        EXPECT_EQ(cbuster_layer_priority, c.want) << std::hex << c.value;
        ASSERT_EQ(errorlog_captured().size(), 1u) << std::hex << c.value;  // every layer-order write logs
        EXPECT_NE(errorlog_captured()[0].find("written to control 04"), std::string::npos) << errorlog_captured()[0];
    }
    errorlog_clear_captured();
    cbuster_control_w(6, 0x1234);  // ignored, without a line
    EXPECT_TRUE(errorlog_captured().empty());
    errorlog_capture(false);
}

// Row and column scroll of playfield 3 (brought in front), row codes.
TEST_F(Cbuster, ScrollModesFromControlWords) {
    std::vector<uint16_t> row_words(64, 0);
    for (int i = 48; i < 64; i++) row_words[size_t(i)] = 16;  // rows 48-63 scrolled 16 on
    CbusterScene sc;
    sc.layer_order = 0x0040;
    sc.extra_steps = {vt::m68k_block_w(0x0AC000, row_words), m68k_write_w(0x0AC000 + 2 * (512 + 4), 16),
                      m68k_write_w(0x0B600C, 0x0060)};
    vt::RunResult r = run(sc, 4);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.rgb(56, 56), deco68k_colour_rgb(PF3_MARKER));  // row scroll wins over column scroll
    EXPECT_EQ(rows[2], 512);
    EXPECT_EQ(cols[2], 1);

    sc.extra_steps.back() = m68k_write_w(0x0B600C, 0x0020);  // column scroll only
    r = run(sc, 4);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.rgb(72, 40), deco68k_colour_rgb(PF3_MARKER));  // column 4 scrolled 16 down the map
    EXPECT_EQ(r.rgb(72, 56), deco68k_colour_rgb(PF2_MARKER));
    EXPECT_EQ(rows[2], 1);
    EXPECT_EQ(cols[2], 64);

    // Row code 7 everywhere: 4 rows on playfields 2-4, 2 on playfield 1.
    sc.extra_steps = {m68k_write_w(0x0B500A, 0x3838), m68k_write_w(0x0B500C, 0x4040),
                      m68k_write_w(0x0B600A, 0x383F), m68k_write_w(0x0B600C, 0x4040)};
    r = run(sc, 3);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(rows[0], 2);
    for (int i = 1; i < 4; i++) EXPECT_EQ(rows[i], 4) << "playfield " << i + 1;
}

TEST_F(Cbuster, Control0Word0FlipsTheScreen) {
    CbusterScene sc;
    sc.control0_word0 = 0;
    vt::RunResult r = run(sc, 4);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.rgb(244, 244), deco68k_colour_rgb(TEXT + 16 + 6));
    EXPECT_EQ(r.rgb(12, 12), deco68k_colour_rgb(PF4 + 3));
    EXPECT_EQ(r.rgb(116, 116), deco68k_colour_rgb(SPRITES + 64 + 7));  // (128, 128) to (112, 112)
}

// A game that ends flipped leaves nothing to the next run's new maps.
TEST_F(Cbuster, TheNextRunFlipsItsOwnMaps) {
    CbusterScene sc;
    sc.control0_word0 = 0;
    for (int run_number = 0; run_number < 2; run_number++) {
        vt::RunResult r = run(sc, 4);
        ASSERT_EQ(r.result, 0) << r.output;
        EXPECT_EQ(r.rgb(12, 12), deco68k_colour_rgb(PF4 + 3)) << "run " << run_number;
    }
}

// Writes past the 32-row text map are kept and read back.
TEST_F(Cbuster, TextWritesPastTheMapAreKept) {
    uint8_t ram[0x2000] = {};
    uint8_t* saved = cbuster_pf1_data;
    const int32_t saved_size = cbuster_pf1_data_size;
    cbuster_pf1_data = ram;
    cbuster_pf1_data_size = sizeof ram;
    cbuster_pf1_data_w(0x1802, 0xFF001234);
    cbuster_pf1_data_w(0x1802, 0x00FF5600);  // the high byte only
    EXPECT_EQ(cbuster_pf1_data_r(0x1802), 0x5634u);
    cbuster_pf1_data = saved;
    cbuster_pf1_data_size = saved_size;
}

TEST_F(Cbuster, SoundBoardAnswersWithToneSamplesAndTimer) {
    CbusterScene sc;
    sc.sound_command = 0x50;
    vt::RunResult r = run(sc, 40);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.ram(1, 0x1F0010), 0x50);
    EXPECT_EQ(r.ram(1, 0x1F0011), 1);
    EXPECT_GT(r.ram(1, 0x1F0012), 20);
    EXPECT_EQ(r.ram(1, 0x1F0014) & 1, 1);
    ASSERT_GT(r.pcm_rate, 0);
    const double want = r.pcm_rate / (4027500.0 / 2 / (16 * 0x50));
    const size_t per_frame = static_cast<size_t>(r.pcm_rate / 58);
    EXPECT_NEAR(vt::centred_period(r.pcm, 20 * per_frame, r.pcm.size()), want, want * 0.02);
}

TEST_F(Cbuster, EntriesRunAndReportMissingFiles) {
    for (const char* game : {"cbuster", "cbusterw", "cbusterj", "twocrude"}) {
        vt::RunOptions ro;
        ro.frames = 2;
        vt::RunResult r = vt::run_game(game, vt::cbuster_images(CbusterScene{}), ro);
        EXPECT_EQ(r.result, 0) << game << ": " << r.output;
        EXPECT_NE(r.output.find(std::string(game) + ".8c.5"), std::string::npos) << game;
    }
    EXPECT_EQ(vt::undumped_file_problem("twocrude", vt::cbuster_images(CbusterScene{}), "twocrude.8c.3"), "");
    EXPECT_EQ(vt::input_list_problem(input_ports_cbuster), "");
}

TEST_F(Cbuster, GoldenPicture) {
    vt::RunOptions ro;
    ro.png_device_path = "\\cbuster.png";
    vt::RunResult r = run(CbusterScene{}, 5, ro);
    ASSERT_FALSE(r.png.empty());
    EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/cbuster_golden.png"), "");
}

}  // namespace
