// Caveman Ninja and Stoneage end to end on the synthetic scene: the 68000
// program copies in the palette, four playfields, the sprites and the
// registers; level-5 interrupts count and copy the inputs, the third sends
// the sound command to the HuC6280 board (or Stoneage's Z80). Pixel probes
// check playfield 2's split parts around the sprite passes, the graphics
// set word and the flip; memory checks the inputs, the ROM patch and the
// sound CPUs' answers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardvideo/cninja.h"
#include "drivers/cninja.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/deco68k_scenes.h"
#include "support/deco_scenes.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "video/tilemap.h"

namespace {

using vt::CNINJA_RAM;
using vt::CninjaScene;
using vt::deco68k_colour_rgb;

constexpr int TEXT = 0, PF2 = 256, PF34 = 512, SPRITES = 768;

class Cninja : public ::testing::Test {
protected:
    void SetUp() override { cninja_video_reset_state(); }
    static vt::RunResult run(const CninjaScene& sc, int frames, vt::RunOptions ro = {}) {
        ro.frames = frames;
        ro.capture_ranges = {{0, CNINJA_RAM, CNINJA_RAM + 0x3F}, {1, 0x1F0000, 0x1F001F}};
        return vt::run_game(sc.stoneage ? "stoneage" : "cninja", vt::cninja_images(sc), ro);
    }
    // A program word as the 68000 sees it (the region keeps host-order words).
    static uint16_t rom_word(const vt::RunResult& r, uint32_t a) {
        return static_cast<uint16_t>(r.cpu_mem(0, a) | r.cpu_mem(0, a + 1) << 8);
    }
};

TEST_F(Cninja, SceneDrawsSplitPlayfieldAroundSpritePasses) {
    vt::RunOptions ro;
    ro.keys = {{2, vt::VK_LEFT, true}};
    vt::RunResult r = run(CninjaScene{}, 12, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.rgb(200, 200), deco68k_colour_rgb(PF34 + 48 * 16 + 3));  // word 7 = 0x0100: playfield 4 set 1
    EXPECT_EQ(r.rgb(72, 56), deco68k_colour_rgb(PF34 + 32 + 5));          // playfield 3 set 2
    EXPECT_EQ(r.rgb(12, 12), deco68k_colour_rgb(TEXT + 16 + 6));
    // The priority sprite lies over playfield 2's pens 1-7 (left half) and
    // under its pens 8-15 (right half).
    EXPECT_EQ(r.rgb(100, 60), deco68k_colour_rgb(SPRITES + 32 + 7));
    EXPECT_EQ(r.rgb(108, 60), deco68k_colour_rgb(PF2 + 16 + 12));
    EXPECT_EQ(r.rgb(140, 140), deco68k_colour_rgb(SPRITES + 48 + 7));
    EXPECT_EQ(r.word(0, CNINJA_RAM + 10), r.frames_run);  // level 5
    EXPECT_EQ(r.word(0, CNINJA_RAM + 0x10), 0xFFFF);      // ports 3 and 4
    EXPECT_EQ(r.word(0, CNINJA_RAM + 0x12) & 0xF7, 0xF7);
    EXPECT_EQ(r.word(0, CNINJA_RAM + 0x14), 0xFFFB);
    EXPECT_EQ(cninja_inputs_r(0x40), 0xFFFFu);
    // The patch: two sequences become five NOPs each, the third is kept.
    for (uint32_t i = 0; i < 10; i++) EXPECT_EQ(rom_word(r, vt::CNINJA_PATCH_AT + 2 * i), 0x4E71) << i;
    EXPECT_EQ(rom_word(r, vt::CNINJA_PATCH_AT + 20), 0x0C39);
    EXPECT_EQ(rom_word(r, vt::CNINJA_PATCH_AT + 28), 0x6600);
}

TEST_F(Cninja, SpriteWithoutPriorityCoversBothParts) {
    CninjaScene sc;
    sc.sprites = {{192, 1, 0x0400 | 144}};
    vt::RunResult r = run(sc, 4);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.rgb(100, 60), deco68k_colour_rgb(SPRITES + 32 + 7));
    EXPECT_EQ(r.rgb(108, 60), deco68k_colour_rgb(SPRITES + 32 + 7));
}

TEST_F(Cninja, Word7PicksTheGraphicsSets) {
    struct Case {
        uint16_t word7;
        int back;
        bool pf3_marker;
    } cases[] = {{0x0000, PF34 + 48 * 16 + 10, true}, {0x0100, PF34 + 48 * 16 + 3, true}, {0x0001, PF34 + 48 * 16 + 10, false}};
    for (const auto& c : cases) {
        CninjaScene sc;
        sc.pf34_word7 = c.word7;
        vt::RunResult r = run(sc, 3);
        ASSERT_EQ(r.result, 0) << r.output;
        EXPECT_EQ(r.rgb(200, 200), deco68k_colour_rgb(c.back)) << c.word7;
        EXPECT_EQ(r.rgb(72, 56), deco68k_colour_rgb(c.pf3_marker ? PF34 + 32 + 5 : c.back)) << c.word7;
    }
}

// Flipped, a sprite lies at its raw x and y and grows downward from there.
TEST_F(Cninja, FlipScreenPlacesSpritesAtRawPositions) {
    CninjaScene sc;
    sc.pf12_word0 = 0x0080;
    sc.sprites = {{0x0200 | 100, 2, 0x0600 | 60}};  // two tiles, codes 2 and 3
    vt::RunResult r = run(sc, 4);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.rgb(244, 244), deco68k_colour_rgb(TEXT + 16 + 6));
    // Tile k at (60, 100 + 16 - 16k): code 3 on top, code 2 below.
    EXPECT_EQ(r.rgb(64, 104), deco68k_colour_rgb(SPRITES + 48 + 11));
    EXPECT_EQ(r.rgb(64, 120), deco68k_colour_rgb(SPRITES + 48 + 9));
    EXPECT_EQ(r.rgb(184, 130), deco68k_colour_rgb(PF34 + 48 * 16 + 3));  // nothing where it would lie upright
}

TEST_F(Cninja, PagedWritesInvalidateTheirCells) {
    // Run a frame so the maps exist, then write through the handlers.
    std::vector<std::pair<int, int>> seen;
    vt::RunOptions ro;
    ro.on_frame = vt::at_frames({{2, [&] {
        Tilemap* t = cninja_pf_tilemap[2];
        for (uint32_t offset : {0x800u, 0x7FEu}) {
            std::memset(t->dirty_vram, 0, size_t(t->num_tiles));
            cninja_pf3_ram_w(offset, 0x1234);
            for (int i = 0; i < t->num_tiles; i++)
                if (t->dirty_vram[i]) seen.push_back({i % t->num_cols, i / t->num_cols});
        }
    }}});
    vt::RunResult r = run(CninjaScene{}, 3, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    const std::vector<std::pair<int, int>> want = {{32, 0}, {31, 31}};
    EXPECT_EQ(seen, want);
}

TEST_F(Cninja, StoneageShiftsThreeScrollWordsOnWordWrites) {
    cninja_is_stoneage = true;
    cninja_pf12_control_w(2, 0x0100);
    cninja_pf12_control_w(6, 0x0100);
    cninja_pf34_control_w(6, 0x0100);
    cninja_pf34_control_w(2, 0x0100);
    EXPECT_EQ(cninja_pf12_control[1], 0x00FE);
    EXPECT_EQ(cninja_pf12_control[3], 0x010A);
    EXPECT_EQ(cninja_pf34_control[3], 0x010A);
    EXPECT_EQ(cninja_pf34_control[1], 0x0100);
    cninja_pf12_control_w(2, 0xFF000012);  // a byte write merges as it is
    EXPECT_EQ(cninja_pf12_control[1], 0x0012);
    cninja_is_stoneage = false;
    cninja_pf12_control_w(2, 0x0100);
    EXPECT_EQ(cninja_pf12_control[1], 0x0100);
}

TEST_F(Cninja, RowScrollGranularity) {
    int rows = 0;
    CninjaScene sc;
    sc.extra_steps = {vt::m68k_write_w(0x14000A, 0x0038), vt::m68k_write_w(0x14000C, 0x0040)};
    vt::RunOptions ro;
    ro.on_frame = [&] {
        if (cninja_pf_tilemap[0]) rows = cninja_pf_tilemap[0]->scroll_rows;
    };
    vt::RunResult r = run(sc, 3, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(rows, 2);
}

TEST_F(Cninja, SoundBoardToneSamplesAndOkiBank) {
    vt::RunResult r = run(CninjaScene{}, 40);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.ram(1, 0x1F0010), 0x40);
    EXPECT_GT(r.ram(1, 0x1F0012), 20);  // YM2151 timer on IRQ2
    EXPECT_EQ(r.ram(1, 0x1F0014) & 1, 1);
    EXPECT_EQ(r.ram(1, 0x1F0015) & 1, 0);  // chip 1's lower half holds no sample
    const double want = r.pcm_rate / (4027500.0 / 2 / (16 * 0x40));
    const size_t per_frame = static_cast<size_t>(r.pcm_rate / 58);
    EXPECT_NEAR(vt::centred_period(r.pcm, 20 * per_frame, r.pcm.size()), want, want * 0.02);

    CninjaScene banked;
    banked.oki_bank_1 = true;  // the YM2151's CT1 moves chip 1 to 0x40000
    r = run(banked, 20);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.ram(1, 0x1F0015) & 1, 1);

    CninjaScene opm;
    opm.opm_tone = true;  // key code 0x4A: 440 Hz
    r = run(opm, 30);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_NEAR(vt::centred_period(r.pcm, 10 * per_frame, r.pcm.size()), r.pcm_rate / 440.0, r.pcm_rate / 440.0 * 0.03);
}

TEST_F(Cninja, StoneageZ80PlaysItsYm2151AndSample) {
    CninjaScene sc;
    sc.stoneage = true;
    vt::RunOptions ro;
    ro.frames = 40;
    ro.capture_ranges = {{1, 0x8010, 0x8015}};
    vt::RunResult r = vt::run_game("stoneage", vt::cninja_images(sc), ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.ram(1, 0x8010), 0x40);
    EXPECT_EQ(r.ram(1, 0x8011), 1);
    EXPECT_GT(r.ram(1, 0x8012), 20);
    EXPECT_EQ(r.ram(1, 0x8014) & 1, 1);
    const size_t per_frame = static_cast<size_t>(r.pcm_rate / 58);
    EXPECT_NEAR(vt::centred_period(r.pcm, 20 * per_frame, r.pcm.size()), r.pcm_rate / 440.0, r.pcm_rate / 440.0 * 0.03);
}

TEST_F(Cninja, EntriesRunAndReportMissingFiles) {
    for (const char* game : {"cninja", "cninja0", "cninjau", "joemac", "stoneage"}) {
        CninjaScene sc;
        sc.stoneage = std::string(game) == "stoneage";
        vt::RunOptions ro;
        ro.frames = 2;
        vt::RunResult r = vt::run_game(game, vt::cninja_images(sc), ro);
        EXPECT_EQ(r.result, 0) << game << ": " << r.output;
    }
    EXPECT_EQ(vt::undumped_file_problem("joemac", vt::cninja_images(CninjaScene{}), "joemac.8d.3"), "");
    EXPECT_EQ(vt::input_list_problem(input_ports_cninja), "");
    EXPECT_EQ(vt::input_list_problem(input_ports_cninjau), "");
}

TEST_F(Cninja, GoldenPicture) {
    vt::RunOptions ro;
    ro.png_device_path = "\\cninja.png";
    vt::RunResult r = run(CninjaScene{}, 5, ro);
    ASSERT_FALSE(r.png.empty());
    EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/cninja_golden.png"), "");
}

}  // namespace
