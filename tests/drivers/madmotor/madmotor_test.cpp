// Mad Motor end to end on a synthetic scene: the 68000 program writes the
// palette, playfields and sprites, sends a sound command and sleeps between
// frames; its interrupt counts frames and copies the inputs.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "boardlogic/madmotor.h"
#include "boardvideo/madmotor.h"
#include "core/errorlog.h"
#include "core/romload.h"
#include "drivers/madmotor.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/deco_scenes.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/m68000_emitter.h"
#include "support/madmotor_scenes.h"
#include "video/tilemap.h"

namespace {

using vt::deco_colour_rgb;
using vt::m68k_write_w;
using E = vt::M68kEmitter;
constexpr uint32_t RAM = vt::MADMOTOR_SCENE_RAM;

class Madmotor : public ::testing::Test {
protected:
    void SetUp() override { madmotor_video_reset_state(); }
    static vt::RunResult run(const vt::RegionImages& images, int frames, vt::RunOptions ro = {}) {
        ro.frames = frames;
        ro.capture_ranges.push_back({0, RAM, RAM + 0x3FF});
        return vt::run_game("madmotor", images, ro);
    }
};

// Colours: characters from 0, tiles A from 512, tiles B from 768, sprites from 256.
TEST_F(Madmotor, SceneDrawsCountsFramesReadsInputsAndMatchesItsGolden) {
    vt::RunOptions ro;
    ro.keys = {{2, vt::VK_LEFT, true}};
    ro.png_device_path = "\\madmotor.png";
    vt::RunResult r = run(vt::madmotor_images(vt::MadmotorScene{}), 10, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    const vt::M68kBoardScene s = vt::madmotor_board_scene({});
    EXPECT_EQ(r.word(0, vt::m68k_level_count(s, 6)), r.frames_run);
    EXPECT_EQ(r.word(0, vt::m68k_exception_count(s)), 0);
    EXPECT_EQ(r.word(0, vt::m68k_copy(s, 0)), 0xFFFB);         // ports 0 (left held) and 1
    EXPECT_EQ(r.word(0, vt::m68k_copy(s, 1)), 0x4F7F);         // the dips' defaults
    EXPECT_EQ(r.word(0, vt::m68k_copy(s, 2)) & 0xF7, 0xF7);    // port 2 beside the vblank bit
    EXPECT_EQ(r.rgb(100, 100), deco_colour_rgb(768 + 6));      // playfield 3, wide map
    EXPECT_EQ(r.rgb(36, 52), deco_colour_rgb(512 + 144 + 5));  // playfield 2's tile
    EXPECT_EQ(r.rgb(44, 52), deco_colour_rgb(512 + 144 + 12));
    EXPECT_EQ(r.rgb(9, 9), deco_colour_rgb(16 + 3));           // playfield 1's character
    EXPECT_EQ(r.rgb(14, 14), deco_colour_rgb(16 + 2));
    EXPECT_EQ(r.rgb(142, 142), deco_colour_rgb(256 + 32 + 10));
    EXPECT_EQ(r.rgb(150, 150), deco_colour_rgb(256 + 32 + 9));
    ASSERT_FALSE(r.png.empty());
    EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/madmotor_golden.png"), "");
}

// Playfield 3's word 3 picks the map: a tile in colour 1 at word 1,040 (tall
// map column 16, row 1) and one in colour 2 at word 272 (wide map column
// 16, row 1); scrolled 256 across, either shows at (0, 16).
TEST_F(Madmotor, Word3PicksTheTallOrTheWideMap) {
    for (uint16_t word3 : {0x0002, 0x0012, 0x0001}) {
        madmotor_video_reset_state();
        vt::MadmotorScene sc;
        sc.steps = {m68k_write_w(0x1A4000 + 2 * 1040, 0x1002), m68k_write_w(0x1A4000 + 2 * 272, 0x2002),
                    m68k_write_w(0x1A0006, word3), m68k_write_w(0x1A0010, 256)};
        sc.sprites = {};
        vt::RunResult r = run(vt::madmotor_images(sc), 4);
        ASSERT_EQ(r.result, 0) << r.output;
        const int colour = word3 == 2 ? 1 : 2;
        EXPECT_EQ(r.rgb(4, 20), deco_colour_rgb(768 + 16 * colour + 7)) << std::hex << word3;
        EXPECT_EQ(r.rgb(20, 20), deco_colour_rgb(768 + 6)) << std::hex << word3;
    }
}

TEST_F(Madmotor, Playfield3WriteInvalidatesItsCellInBothMaps) {
    // The fetch marks cleared by hand (cells out of sight keep theirs), then
    // one write: the cell it marks in each map.
    std::vector<int> tall, wide;
    auto marked = [](Tilemap* m) {
        std::vector<int> v;
        for (int i = 0; i < m->num_tiles; i++)
            if (m->dirty_vram[i]) v.push_back(i);
        return v;
    };
    vt::RunOptions ro;
    ro.on_frame = vt::at_frames({{3, [&] {
                                      for (Tilemap* m : {madmotor_pf3_tilemap, madmotor_pf3w_tilemap})
                                          std::fill(m->dirty_vram, m->dirty_vram + m->num_tiles, uint8_t{0});
                                      madmotor_pf3_data_w(0x0A02, 0x0001);  // unchanged: marked all the same
                                      tall = marked(madmotor_pf3_tilemap);
                                      wide = marked(madmotor_pf3w_tilemap);
                                  }}});
    vt::RunResult r = run(vt::madmotor_images(vt::MadmotorScene{}), 5, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(tall, std::vector<int>{16 * 32 + 17});  // column 17, row 16
    EXPECT_EQ(wide, std::vector<int>{81});            // column 81, row 0
}

// The idle read of 0x3E0000 at PC 0x646E with bit 15 set returns 0 and
// sleeps to the next interrupt (RAM + 0x104 the value, + 0x106 the passes).
vt::RegionImages idle_images(uint16_t word) {
    vt::MadmotorScene sc;
    sc.setup = [word](E& e) {
        e.move(E::W, E::imm(word), E::absl(0x3E0000));
        e.move(E::W, E::absl(0x3E0000), E::absl(RAM + 0x100));
        e.move_to_sr(0x2000);
        e.jmp(E::absl(0x6468));
    };
    vt::RegionImages images = vt::madmotor_images(sc);
    E loop(0x6468);
    loop.label("loop");
    loop.move(E::W, E::absl(0x3E0000), E::d(0));  // the read with the PC at 0x646E
    loop.move(E::W, E::d(0), E::absl(RAM + 0x104));
    loop.addq(E::W, 1, E::absl(RAM + 0x106));
    loop.bra("loop");
    std::copy(loop.image().begin(), loop.image().end(), images[MEMREGION_CPU1].begin() + 0x6468);
    return images;
}

TEST_F(Madmotor, IdleReadSleepsOnlyWithBit15Set) {
    for (uint16_t word : {0x8001, 0x0001}) {
        vt::RunResult r = run(idle_images(word), 10);
        ASSERT_EQ(r.result, 0) << r.output;
        const bool parks = (word & 0x8000) != 0;
        EXPECT_EQ(r.word(0, RAM + 0x100), word);  // another PC: the word
        EXPECT_EQ(r.word(0, RAM + 0x104), parks ? 0 : word);
        if (parks) {
            EXPECT_NEAR(r.word(0, RAM + 0x106), r.frames_run, 1);
        } else {
            EXPECT_GT(r.word(0, RAM + 0x106), 1000);
        }
    }
}

// Word 0 bit 7 of playfield 1 turns the maps and the sprites: the character
// at (8, 8) goes to (240, 240), mirrored; the sprite at (140, 140) is drawn
// at (100, 100) mirrored.
TEST_F(Madmotor, ScreenFlipTurnsMapsAndSprites) {
    vt::MadmotorScene sc;
    sc.steps = {m68k_write_w(0x180000, 0x0080)};
    vt::RunResult r = run(vt::madmotor_images(sc), 4);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.rgb(246, 246), deco_colour_rgb(16 + 3));
    EXPECT_EQ(r.rgb(241, 241), deco_colour_rgb(16 + 2));
    EXPECT_EQ(r.rgb(112, 112), deco_colour_rgb(256 + 32 + 10));
    EXPECT_EQ(r.rgb(102, 102), deco_colour_rgb(256 + 32 + 9));
}

TEST_F(Madmotor, SoundBoardTakesTheCommandOnIrq1) {
    vt::MadmotorScene sc;
    sc.sound_command = 0x30;
    vt::RunOptions ro;
    ro.capture_ranges.push_back({1, 0x1F0000, 0x1F00FF});
    vt::RunResult r = run(vt::madmotor_images(sc), 30, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.ram(1, 0x1F0010), 0x30);
    EXPECT_EQ(r.ram(1, 0x1F0011), 1);
    EXPECT_GT(r.ram(1, 0x1F0012), 0);  // YM2151 timer interrupts on IRQ2
    EXPECT_EQ(r.ram(1, 0x1F0014) & 1, 1);
    ASSERT_GT(r.pcm_rate, 0);
    const double want = r.pcm_rate / (3578333.0 / 2 / (16 * 0x30));
    EXPECT_NEAR(vt::centred_period(r.pcm, 15 * static_cast<size_t>(r.pcm_rate / 58), r.pcm.size()), want, want * 0.02);
}

TEST_F(Madmotor, UnknownControlReadLogsAndReadsOnes) {
    errorlog_capture(true);
    errorlog_clear_captured();
    EXPECT_EQ(madmotor_controls_r(8), 0xFFFFu);
    EXPECT_EQ(errorlog_captured().size(), 1u);
    errorlog_capture(false);
}

TEST_F(Madmotor, EntryFilesAndInputList) {
    vt::RunOptions ro;
    ro.omit_files = {"madmotor.93.0"};
    ro.sound = false;
    vt::RunResult r = run(vt::madmotor_images(vt::MadmotorScene{}), 2, ro);
    EXPECT_EQ(vt::undumped_file_problem(r, "madmotor.93.0"), "");
    EXPECT_NE(r.output.find("madmotor.81.1 NO GOOD DUMP KNOWN"), std::string::npos) << r.output;
    EXPECT_EQ(vt::input_list_problem(input_ports_madmotor, 1), "");
}

}  // namespace
