// Super Burger Time end to end on the synthetic scene: the 68000 program
// copies in the palette, both playfields, the control words and the sprites,
// then waits in its idle loop; each level-6 interrupt counts and copies the
// inputs and a sprite word, the third sends the sound command. Pixel probes
// check the cached layers, the sprite columns and the row-scroll word; unit
// checks cover the playfield writes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "boardvideo/supbtime.h"
#include "drivers/supbtime.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/deco68k_scenes.h"
#include "support/golden.h"
#include "support/input_lists.h"

namespace {

using vt::deco68k_xbgr_rgb;
using vt::SUPBTIME_RAM;
using vt::SupbtimeScene;

constexpr int SPRITES = 0, PF1 = 256, PF2 = 512;

class Supbtime : public ::testing::Test {
protected:
    void SetUp() override { supbtime_video_reset_state(); }
    static vt::RunResult run(const SupbtimeScene& sc, int frames, vt::RunOptions ro = {}) {
        ro.frames = frames;
        ro.capture_ranges = {{0, SUPBTIME_RAM, SUPBTIME_RAM + 0x4F}, {1, 0x1F0000, 0x1F001F}};
        return vt::run_game("supbtime", vt::supbtime_images(sc), ro);
    }
};

TEST_F(Supbtime, SceneDrawsLayersAndSpritesAndReadsInputs) {
    vt::RunOptions ro;
    ro.keys = {{2, vt::VK_LEFT, true}};
    vt::RunResult r = run(SupbtimeScene{}, 12, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.rgb(300, 200), deco68k_xbgr_rgb(PF2 + 3));
    EXPECT_EQ(r.rgb(36, 56), deco68k_xbgr_rgb(PF2 + 16 + 4));
    EXPECT_EQ(r.rgb(44, 56), deco68k_xbgr_rgb(PF2 + 16 + 5));
    EXPECT_EQ(r.rgb(12, 12), deco68k_xbgr_rgb(PF1 + 16 + 6));
    EXPECT_EQ(r.rgb(68, 52), deco68k_xbgr_rgb(SPRITES + 32 + 8));
    EXPECT_EQ(r.rgb(76, 60), deco68k_xbgr_rgb(SPRITES + 32 + 7));
    // Height 3, code 0x1235: codes 0x1230-0x1237 from the top down.
    for (int k = 0; k < 8; k++) EXPECT_EQ(r.rgb(208, 120 + 16 * k + 8), deco68k_xbgr_rgb(SPRITES + 48 + k + 1)) << k;
    // Word 1 = 0xC000: code 0, no sprite.
    EXPECT_EQ(r.rgb(158, 68), deco68k_xbgr_rgb(PF2 + 3));
    EXPECT_EQ(r.word(0, SUPBTIME_RAM + 12), r.frames_run);
    EXPECT_EQ(r.word(0, SUPBTIME_RAM + 0x10), 0xFFFB);
    EXPECT_EQ(r.word(0, SUPBTIME_RAM + 0x12), 0xFEFF);  // port 3 low, port 4 high (demo sounds on)
    EXPECT_EQ(r.word(0, SUPBTIME_RAM + 0x14) & 0xF7, 0xF7);
    EXPECT_EQ(r.word(0, SUPBTIME_RAM + 0x16), 192);  // sprite word 0 through the bank-1 row
    EXPECT_EQ(supbtime_inputs_r(10), 0u);
    EXPECT_EQ(supbtime_inputs_r(4), 0xFFFFu);
    // The idle read parks the CPU once a frame.
    EXPECT_EQ(r.word(0, SUPBTIME_RAM + 0x30), 1);
    EXPECT_NEAR(r.word(0, SUPBTIME_RAM + 0x32), r.frames_run, 1);
}

TEST_F(Supbtime, FlipYReversesTheColumn) {
    SupbtimeScene sc;
    sc.sprites = {{0x4000 | 0x0600 | 8, 0x1235, 0x0600 | 104}};
    vt::RunResult r = run(sc, 4);
    ASSERT_EQ(r.result, 0) << r.output;
    for (int k = 0; k < 8; k++) EXPECT_EQ(r.rgb(208, 120 + 16 * k + 8), deco68k_xbgr_rgb(SPRITES + 48 + 8 - k)) << k;
}

// Word 6 = 0x00C0 takes playfield 1's x scroll from row-scroll word 4.
TEST_F(Supbtime, Word6SelectsTheRowScrollWord) {
    for (uint16_t word6 : {0x00C0, 0x0080}) {
        SupbtimeScene sc;
        sc.control[1] = 16;
        sc.control[6] = word6;
        sc.linescroll4 = 8;
        vt::RunResult r = run(sc, 4);
        ASSERT_EQ(r.result, 0) << r.output;
        const int at = word6 == 0x00C0 ? 4 : 0;  // cell (1, 1) moved 8 or 16 left
        if (at) {
            EXPECT_EQ(r.rgb(at, 12), deco68k_xbgr_rgb(PF1 + 16 + 6)) << word6;
        }
        EXPECT_EQ(r.rgb(12, 12) == deco68k_xbgr_rgb(PF1 + 16 + 6), false) << word6;
    }
}

TEST_F(Supbtime, PlayfieldWritesMarkOnlyChangedWords) {
    uint8_t ram[SUPBTIME_PF_BYTES] = {};
    uint8_t dirty[SUPBTIME_PF_BYTES] = {};
    supbtime_pf1_ram = ram;
    supbtime_pf1_dirty = dirty;
    supbtime_pf1_ram_w(0x10, 0x1234);
    EXPECT_EQ(dirty[0x10], 1);
    dirty[0x10] = 0;
    supbtime_pf1_ram_w(0x10, 0x1234);  // the same value
    EXPECT_EQ(dirty[0x10], 0);
    supbtime_pf1_ram_w(0x10, 0x00FFAB00);  // the high byte only
    EXPECT_EQ(supbtime_pf1_ram_r(0x10), 0xAB34u);
    EXPECT_EQ(dirty[0x10], 1);
    supbtime_pf1_ram_w(0x11, 0xFF000056);  // the low byte only
    EXPECT_EQ(supbtime_pf1_ram_r(0x10), 0xAB56u);
    supbtime_pf1_ram = nullptr;
    supbtime_pf1_dirty = nullptr;
}

// Command 1 gives up the rest of the 68000's slice: the wait loop (here one
// that does not park) makes no pass before the first interrupt.
TEST_F(Supbtime, CommandOneYieldsTheSlice) {
    for (uint16_t command : {2, 1}) {
        SupbtimeScene sc;
        sc.idle_at = 0x900;
        sc.first_command = command;
        sc.late_count = 1;
        vt::RunResult r = run(sc, 3);
        ASSERT_EQ(r.result, 0) << r.output;
        if (command == 1) {
            EXPECT_EQ(r.word(0, SUPBTIME_RAM + 0x40), 0);
        } else {
            EXPECT_GT(r.word(0, SUPBTIME_RAM + 0x40), 1000);
        }
    }
}

TEST_F(Supbtime, SoundBoardPlaysItsSampleWithTheYm2151Timer) {
    vt::RunResult r = run(SupbtimeScene{}, 30);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.ram(1, 0x1F0010), 0x40);
    EXPECT_GT(r.ram(1, 0x1F0012), 10);
    EXPECT_EQ(r.ram(1, 0x1F0014) & 1, 1);
    const size_t per_frame = static_cast<size_t>(r.pcm_rate / 58);
    EXPECT_GT(vt::rms(vt::ac_part(r.pcm, 3 * per_frame, 12 * per_frame)), 50.0);
}

TEST_F(Supbtime, EntryRunsAndReportsMissingFiles) {
    EXPECT_EQ(vt::undumped_file_problem("supbtime", vt::supbtime_images(SupbtimeScene{}), "supbtime.8a.1"), "");
    EXPECT_EQ(vt::input_list_problem(input_ports_supbtime), "");
}

TEST_F(Supbtime, GoldenPicture) {
    vt::RunOptions ro;
    ro.png_device_path = "\\supbtime.png";
    vt::RunResult r = run(SupbtimeScene{}, 5, ro);
    ASSERT_FALSE(r.png.empty());
    EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/supbtime_golden.png"), "");
}

}  // namespace
