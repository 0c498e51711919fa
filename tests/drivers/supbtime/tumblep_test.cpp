// Tumble Pop and its bootleg end to end on the synthetic scene: playfield 2
// and playfield 1 as tiles (under the sprites) or characters (over them),
// the graphics whose group halves the game init puts back, the sound board
// or (bootleg) the OKIM6295 on the 68000 bus.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "boardvideo/supbtime.h"
#include "drivers/supbtime.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/deco68k_scenes.h"
#include "support/golden.h"
#include "support/input_lists.h"

namespace tumblep_test {

namespace {

using vt::deco68k_xbgr_rgb;
using vt::TUMBLEP_RAM;
using vt::TumblepScene;

constexpr int SPRITES = 0, PF1 = 256, PF2 = 512;

class Tumblep : public ::testing::Test {
protected:
    void SetUp() override { supbtime_video_reset_state(); }
    static vt::RunResult run(const TumblepScene& sc, int frames, vt::RunOptions ro = {}) {
        ro.frames = frames;
        ro.capture_ranges = {{0, TUMBLEP_RAM, TUMBLEP_RAM + 0x3F}, {1, 0x1F0000, 0x1F001F}};
        return vt::run_game(sc.bootleg ? "tumblepb" : "tumblep", vt::tumblep_images(sc), ro);
    }
};

TEST_F(Tumblep, SceneDrawsTilesUnderSpritesAndReadsInputs) {
    vt::RunOptions ro;
    ro.keys = {{2, vt::VK_LEFT, true}};
    vt::RunResult r = run(TumblepScene{}, 10, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.rgb(300, 200), deco68k_xbgr_rgb(PF2 + 3));
    // Tile 2 (group 2, exchanged in the ROM and put back) left and right.
    EXPECT_EQ(r.rgb(36, 56), deco68k_xbgr_rgb(PF2 + 16 + 4));
    EXPECT_EQ(r.rgb(44, 56), deco68k_xbgr_rgb(PF2 + 16 + 5));
    // The sprite at (64, 48) covers playfield 1's tile there.
    EXPECT_EQ(r.rgb(76, 60), deco68k_xbgr_rgb(SPRITES + 32 + 7));
    EXPECT_EQ(r.word(0, TUMBLEP_RAM + 12), r.frames_run);
    EXPECT_EQ(r.word(0, TUMBLEP_RAM + 0x10), 0xFFFB);
    EXPECT_EQ(r.word(0, TUMBLEP_RAM + 0x12), 0xFEFF);
    EXPECT_EQ(r.word(0, TUMBLEP_RAM + 0x14) & 0xF7, 0xF7);

    // Without it: tile 300 lies past group 255, left as loaded.
    TumblepScene bare;
    bare.sprites.clear();
    r = run(bare, 4);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.rgb(68, 52), deco68k_xbgr_rgb(PF1 + 32 + 6));
    EXPECT_EQ(r.rgb(76, 52), deco68k_xbgr_rgb(PF1 + 32 + 7));
    EXPECT_EQ(r.rgb(12, 12), deco68k_xbgr_rgb(PF2 + 3));  // no character in tile mode
}

TEST_F(Tumblep, CharacterModeDrawsCharactersOverTheSprites) {
    TumblepScene sc;
    sc.control6 = 0x0080;
    sc.sprites = {{240, 1, 0x0400 | 296}};  // colour 2 at (8, 0): under character (1, 1)
    vt::RunResult r = run(sc, 4);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.rgb(12, 12), deco68k_xbgr_rgb(PF1 + 16 + 6));
    EXPECT_EQ(r.rgb(20, 12), deco68k_xbgr_rgb(SPRITES + 32 + 7));
    EXPECT_EQ(r.rgb(76, 52), deco68k_xbgr_rgb(PF2 + 3));  // no tile in character mode
}

TEST_F(Tumblep, Word6LowByteSwitchesModeAndMarksPlayfield1) {
    uint8_t dirty[TUMBLEP_PF_BYTES] = {};
    tumblep_pf1_dirty = dirty;
    auto marked = [&] {
        const bool any = dirty[0] && dirty[TUMBLEP_PF_BYTES - 2];
        std::memset(dirty, 0, sizeof dirty);
        return any;
    };
    tumblep_pf_control_w(12, 0x0080);
    EXPECT_EQ(tumblep_char_mode, 1);
    EXPECT_TRUE(marked());
    tumblep_pf_control_w(12, 0x0080);  // again: nothing to redraw
    EXPECT_FALSE(marked());
    tumblep_pf_control_w(12, 0x0000);
    EXPECT_EQ(tumblep_char_mode, 0);
    EXPECT_TRUE(marked());
    tumblep_pf_control_w(12, 0x0080);
    EXPECT_TRUE(marked());
    tumblep_pf_control_w(12, 0x00FF8000);  // the high byte alone: a low byte of 0
    EXPECT_EQ(tumblep_char_mode, 0);
    EXPECT_EQ(tumblep_pf_control[6], 0x8080);
    EXPECT_TRUE(marked());
    tumblep_pf_control_w(10, 0x0080);  // another word: no mode
    EXPECT_EQ(tumblep_char_mode, 0);
    tumblep_pf1_dirty = nullptr;
}

TEST_F(Tumblep, SoundBoardAndBootlegSamples) {
    vt::RunResult r = run(TumblepScene{}, 30);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.ram(1, 0x1F0010), 0x40);
    EXPECT_GT(r.ram(1, 0x1F0012), 10);
    EXPECT_EQ(r.ram(1, 0x1F0014) & 1, 1);

    // The bootleg's 68000 starts the sample itself; its playfields sit 1
    // and 5 pixels to the right.
    TumblepScene sc;
    sc.bootleg = true;
    sc.sprites.clear();
    r = run(sc, 30);
    ASSERT_EQ(r.result, 0) << r.output;
    const size_t per_frame = static_cast<size_t>(r.pcm_rate / 58);
    ASSERT_GT(r.pcm.size(), 12 * per_frame);
    EXPECT_GT(vt::rms(vt::ac_part(r.pcm, 3 * per_frame, 12 * per_frame)), 50.0);
    EXPECT_EQ(r.rgb(32, 56), deco68k_xbgr_rgb(PF2 + 3));
    EXPECT_EQ(r.rgb(48, 56), deco68k_xbgr_rgb(PF2 + 16 + 5));
    EXPECT_EQ(r.rgb(68, 52), deco68k_xbgr_rgb(PF2 + 3));
    EXPECT_EQ(r.rgb(84, 52), deco68k_xbgr_rgb(PF1 + 32 + 7));
}

TEST_F(Tumblep, EntriesRunAndReportMissingFiles) {
    for (const char* game : {"tumblep", "tumblepj", "tumblepb", "tumblep2"}) {
        TumblepScene sc;
        sc.bootleg = game[7] == 'b' || game[7] == '2';
        vt::RunOptions ro;
        ro.frames = 2;
        vt::RunResult r = vt::run_game(game, vt::tumblep_images(sc), ro);
        EXPECT_EQ(r.result, 0) << game << ": " << r.output;
    }
    EXPECT_EQ(vt::undumped_file_problem("tumblepj", vt::tumblep_images(TumblepScene{}), "tumblepj.8a.2"), "");
    EXPECT_EQ(vt::input_list_problem(input_ports_tumblep), "");
}

TEST_F(Tumblep, GoldenPicture) {
    vt::RunOptions ro;
    ro.png_device_path = "\\tumblep.png";
    vt::RunResult r = run(TumblepScene{}, 5, ro);
    ASSERT_FALSE(r.png.empty());
    EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/tumblep_golden.png"), "");
}

}  // namespace

}  // namespace tumblep_test
