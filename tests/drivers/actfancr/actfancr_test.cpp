// Act-Fancer and Trio The Punch end to end on the synthetic scenes: the
// HuC6280 program maps its pages, copies in the palette, playfield, text,
// sprites and registers, sends a sound command and sleeps in its idle loop;
// its IRQ1 routine counts frames and copies the inputs. Pixel probes check
// every layer, the row scroll, flashing and the screen flip; memory checks
// the inputs, the idle read and the sound board's answer.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "boardlogic/actfancr.h"
#include "boardvideo/actfancr.h"
#include "core/cpuexec.h"
#include "core/driver.h"
#include "core/machine.h"
#include "video/bitmap.h"
#include "core/stub_game.h"
#include "drivers/actfancr.h"
#include "support/board_harness.h"
#include "support/deco_scenes.h"

extern const GameEntry driver_actfancr;

namespace {

using vt::deco_colour_rgb;

class Actfancr : public ::testing::Test {
protected:
    void SetUp() override {
        actfancr_reset_state();
        actfancr_video_reset_state();
    }
    static vt::RunResult run(const char* game, const vt::DecoScene& sc, int frames, std::vector<vt::KeyEvent> keys = {}) {
        vt::RunOptions ro;
        ro.frames = frames;
        ro.keys = std::move(keys);
        return vt::run_game(game, vt::deco_board_images(sc), ro);
    }
    static uint16_t word(const vt::RunResult& r, uint32_t a) {
        return static_cast<uint16_t>(r.cpu_mem(0, a) | r.cpu_mem(0, a + 1) << 8);
    }
};

// Colours: text colour 1 = 16-31; Act-Fancer tiles from 256, sprites from
// 512; Trio The Punch the other way round.
struct Banks {
    int tiles, sprites;
};
constexpr Banks actfancr_banks{256, 512};
constexpr Banks triothep_banks{512, 256};

void expect_layers(const vt::RunResult& r, const Banks& b, const char* name) {
    EXPECT_EQ(r.rgb(20, 52), deco_colour_rgb(b.tiles + 16 + 4)) << name;  // marker tile, scrolled 16 left
    EXPECT_EQ(r.rgb(36, 52), deco_colour_rgb(b.tiles + 3)) << name;
    EXPECT_EQ(r.rgb(100, 100), deco_colour_rgb(b.tiles + 3)) << name;    // empty text cells show through
    EXPECT_EQ(r.rgb(10, 10), deco_colour_rgb(16 + 2)) << name;           // text word 0x1000 is drawn
    EXPECT_EQ(r.rgb(142, 142), deco_colour_rgb(b.sprites + 32 + 8)) << name;  // sprite marker quadrant
    EXPECT_EQ(r.rgb(150, 150), deco_colour_rgb(b.sprites + 32 + 7)) << name;
    EXPECT_EQ(r.rgb(185, 170), deco_colour_rgb(b.sprites + 48 + 11)) << name;  // flip y: code 5 on top
    EXPECT_EQ(r.rgb(185, 190), deco_colour_rgb(b.sprites + 48 + 10)) << name;
}

TEST_F(Actfancr, SceneDrawsCountsFramesAndReadsInputs) {
    vt::RunResult r = run("actfancr", vt::DecoScene{}, 20, {{2, vt::VK_LEFT, true}});
    ASSERT_EQ(r.result, 0) << r.output;
    expect_layers(r, actfancr_banks, "actfancr");
    EXPECT_EQ(word(r, 0x1F0000), r.frames_run);
    EXPECT_EQ(r.cpu_mem(0, 0x1F0010), 0xFB);  // port 0: left held
    EXPECT_EQ(r.cpu_mem(0, 0x1F0011), 0xFF);  // port 1
    EXPECT_EQ(r.cpu_mem(0, 0x1F0012), 0x7F);  // port 3: the dips' defaults
    EXPECT_EQ(r.cpu_mem(0, 0x1F0013), 0xFF);  // port 4
    EXPECT_EQ(r.cpu_mem(0, 0x1F0014) & 0x7F, 0x7F);  // port 2 below the vblank bit
}

TEST_F(Actfancr, IdleReadReturnsOneAndSleepsToTheNextInterrupt) {
    vt::RunResult r = run("actfancr", vt::DecoScene{}, 20);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.cpu_mem(0, 0x1F0030), 1);
    // One pass of the main loop per interrupt (the first pass may come
    // before the first interrupt).
    EXPECT_NEAR(word(r, 0x1F0032), r.frames_run, 1);
    EXPECT_EQ(r.cpu_mem(0, 0x1F0034), 0);

    // The Japanese set waits at another PC; the World set's PC does not
    // put it to sleep.
    vt::DecoScene japan;
    japan.idle_pc = 0xE2B1;
    r = run("actfancj", japan, 20);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.cpu_mem(0, 0x1F0030), 1);
    EXPECT_NEAR(word(r, 0x1F0032), r.frames_run, 1);
    r = run("actfancj", vt::DecoScene{}, 20);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.cpu_mem(0, 0x1F0030), 0);

    // Once the byte is non-zero the read returns it and nobody sleeps.
    vt::DecoScene sc;
    sc.release_idle = true;
    r = run("actfancr", sc, 20);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.cpu_mem(0, 0x1F0030), 0x5A);
    EXPECT_EQ(r.cpu_mem(0, 0x1F0031), 0xA5);
    EXPECT_GT(word(r, 0x1F0032) + 65536 * r.cpu_mem(0, 0x1F0034), 1000);  // the loop spins
}

TEST_F(Actfancr, SoundBoardAnswersWithTheProgrammedTone) {
    for (const char* game : {"actfancr", "triothep"}) {
        vt::DecoScene sc;
        sc.trio = std::string(game) == "triothep";
        sc.sound_command = sc.trio ? 0x30 : 0x40;
        vt::RunResult r = run(game, sc, 40);
        ASSERT_EQ(r.result, 0) << game << ": " << r.output;
        EXPECT_EQ(r.cpu_mem(1, 0x0200), sc.sound_command) << game;
        EXPECT_EQ(r.cpu_mem(1, 0x0201), 1) << game;
        EXPECT_EQ(r.cpu_mem(1, 0x0203) & 1, 1) << game;  // the OKIM6295 voice played
        ASSERT_GT(r.pcm_rate, 0);
        const double want = r.pcm_rate / (750000.0 / (16 * sc.sound_command));
        const size_t per_frame = static_cast<size_t>(r.pcm_rate / 60);
        EXPECT_NEAR(vt::centred_period(r.pcm, 25 * per_frame, r.pcm.size()), want, want * 0.02) << game;
    }
}

TEST_F(Actfancr, FlashingSpriteShowsOnEvenFramesOnly) {
    // After each frame drawn: the frame number it was drawn at, and whether
    // the flashing sprite's pixel differs from the playfield beside it.
    std::map<int, bool> shown;
    vt::RunOptions ro;
    ro.frames = 12;
    ro.on_frame = [&] {
        if (!Machine->scrbitmap) return;
        shown[current_frame_number()] =
            pixel_read_current(Machine->scrbitmap, 44, 44) != pixel_read_current(Machine->scrbitmap, 100, 100);
    };
    vt::RunResult r = vt::run_game("actfancr", vt::deco_board_images(vt::DecoScene{}), ro);
    ASSERT_EQ(r.result, 0) << r.output;
    ASSERT_GE(shown.size(), 8u);
    for (const auto& [frame, on] : shown) {
        if (frame < 2) continue;  // the scene is not in place yet
        EXPECT_EQ(on, frame % 2 == 0) << "frame " << frame;
    }
}

TEST_F(Actfancr, TrioThePunchSceneRowScrollAndSelector) {
    vt::DecoScene sc;
    sc.trio = true;
    vt::RunResult r = run("triothep", sc, 20, {{2, vt::VK_LEFT, true}});
    ASSERT_EQ(r.result, 0) << r.output;
    expect_layers(r, triothep_banks, "triothep");
    EXPECT_EQ(word(r, 0x1F0000), r.frames_run);
    const uint8_t want[6] = {0xFB, 0xFF, 0x7F, 0xFF, 0, 0xFF};  // selector 0-5 (4: port 2)
    for (int s = 0; s < 6; s++) {
        if (s == 4) continue;
        EXPECT_EQ(r.cpu_mem(0, 0x1F0010 + s), want[s]) << "selector " << s;
    }
    EXPECT_EQ(r.cpu_mem(0, 0x1F0014) & 0x7F, 0x7F);

    sc.row_scroll = true;  // row 3 scrolled 496 more: the marker back at x 32-47
    r = run("triothep", sc, 5);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.rgb(20, 52), deco_colour_rgb(512 + 3));
    EXPECT_EQ(r.rgb(36, 52), deco_colour_rgb(512 + 16 + 4));
    EXPECT_EQ(r.rgb(20, 68), deco_colour_rgb(512 + 3));  // row 4 keeps the common scroll
}

TEST_F(Actfancr, SelectorValuesAboveFourReadAllOnes) {
    for (uint32_t s : {5u, 6u, 0x80u, 0xFFu}) {
        triothep_control_select_w(0, s);
        EXPECT_EQ(triothep_control_r(0), 0xFFu) << s;
    }
    for (uint32_t o : {4u, 5u, 0xFFu}) EXPECT_EQ(actfancr_controls_r(o), 0xFFu) << o;
}

// The screen flip, seen whole through a test entry whose visible area is
// the full 256 x 256: text cell 0 lands at (248, 248) mirrored both ways,
// a sprite at (0, 0) stays at (0, 0) mirrored.
TEST_F(Actfancr, FlipScreenMirrorsTextAndSprites) {
    MachineDescription drv = machine_actfancr;
    drv.visible_area = {0, 255, 0, 255};
    GameEntry game = driver_actfancr;
    game.name = "actflip";
    game.clone_of = &driver_root;
    game.drv = &drv;
    const GameEntry* list[] = {&game, nullptr};
    game_list = list;
    vt::DecoScene sc;
    sc.flip = true;
    sc.sprites = {{0x8000, 1, 0x2000}};
    vt::RegionImages images = vt::deco_board_images(sc);
    vt::RunOptions ro;
    ro.frames = 5;
    vt::RunResult r = vt::run_game("actflip", images, ro);
    game_list = program_game_list;
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.rgb(254, 254), deco_colour_rgb(16 + 5));  // character 1's marker, now bottom-right
    EXPECT_EQ(r.rgb(249, 249), deco_colour_rgb(16 + 6));
    EXPECT_EQ(r.rgb(244, 244), deco_colour_rgb(16 + 2));  // cell 33 at (240, 240)
    EXPECT_EQ(r.rgb(12, 12), deco_colour_rgb(512 + 32 + 8));  // the sprite's marker, bottom-right
    EXPECT_EQ(r.rgb(4, 4), deco_colour_rgb(512 + 32 + 7));
}

TEST_F(Actfancr, EveryEntryRunsAndNamesItsFiles) {
    for (const char* game : {"actfancr", "actfanc1", "actfancj", "triothep"}) {
        vt::DecoScene sc;
        sc.trio = std::string(game) == "triothep";
        vt::RunResult r = run(game, sc, 3);
        EXPECT_EQ(r.result, 0) << game << ": " << r.output;
        for (const char* file : {".81.0", ".81.2", ".82.0", ".8a.0", ".92.0"})
            EXPECT_NE(r.output.find(std::string(game) + file), std::string::npos) << game << file;
        EXPECT_NE(r.output.find("NO GOOD DUMP KNOWN"), std::string::npos) << game;
    }
}

}  // namespace
