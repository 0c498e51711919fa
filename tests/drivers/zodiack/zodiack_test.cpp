// The Orca Zodiack board end to end: the scrolled background over the
// foreground (which shows where the background is of colour 0) under the
// flip register written 0, bullets and sprites on Zodiack and The Percussor,
// the IRQ and NMI each frame, the sound CPU's tone, the inputs, the input
// lists, the golden picture and every entry.
#include <gtest/gtest.h>

#include <string>

#include "boardvideo/zodiack.h"
#include "core/driver.h"
#include "core/romload.h"
#include "drivers/zodiack.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/probes.h"
#include "support/zodiack_scenes.h"

namespace {

using namespace vt;

// Each test describes video memory in a ZodiackScene, and this helper turns it into images for the
// named game, runs the board and hands back the result for checks on pixels, memory and sound.
// Driver state is reset first because the tests share globals such as zodiack_flipscreen within
// one process. The frames argument replaces any count already in ro. A failed run is reported here
// without stopping the test, so callers that only need a clean start can ignore the return value.
RunResult run(const ZodiackScene& sc, int frames = 4, RunOptions ro = {}, const char* name = "zodiack") {
    zodiack_reset_state();
    ro.frames = frames;
    RunResult r = run_game(name, zodiack_images(game_list[find_game(name)], sc), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

ZodiackScene blank() {
    ZodiackScene sc;
    // Explicit zeros are needed for an empty screen: a scene that leaves these vectors unset shows
    // the patterns given by the zodiack_bg_ and zodiack_fg_ helpers.
    sc.background.assign(0x400, 0), sc.foreground.assign(0x400, 0), sc.attributes.assign(64, 0);
    return sc;
}

TEST(ZodiackScreen, BackgroundCoversTheForegroundExceptWhereItIsColour0UnderTheFlip) {
    for (bool flip : {false, true}) {
        ZodiackScene sc;
        sc.flip_register = flip ? 0 : 1;  // 0 turns the flip on
        RunResult r = run(sc);
        EXPECT_EQ(zodiack_flipscreen, flip ? 1 : 0);
        const auto want = [&](int x, int y) {
            const int col = flip ? 31 - x / 8 : x / 8;
            if (col % 2) return zodiack_rgb(40 + zodiack_fg_colour(col));
            const int ty = flip ? (y - zodiack_scroll(col)) & 255 : (y + zodiack_scroll(col)) & 255;
            const int row = flip ? 31 - ty / 8 : ty / 8;
            return zodiack_rgb(4 * zodiack_bg_colour(col) + zodiack_bg_code(col, row));
        };
        EXPECT_EQ(picture_differences(r, {0, 256, 3, 16, 240, 3}, want, flip ? "flip" : "plain"), 0);
    }
}

TEST(ZodiackScreen, BulletsAndSpritesOnZodiackAndThePercussor) {
    for (const char* game : {"zodiack", "percuss"}) {
        const bool p = std::string(game) == "percuss";
        ZodiackScene sc = blank();
        sc.bullets.assign(32, 0);
        sc.bullets[1] = 100, sc.bullets[3] = 50;
        sc.sprites.assign(32, 0);
        // The last four-byte sprite record; its colour 3 selects the palette entries from 4 * 3 =
        // 12 that the probes expect.
        sc.sprites[28] = 100, sc.sprites[29] = 0x40 | 1, sc.sprites[30] = 3, sc.sprites[31] = 100;
        RunResult r = run(sc, 4, {}, game);
        // Zodiack counts these positions from the bottom: 255 - 100 = 155 for the bullet and 240 -
        // 100 = 140 for the sprite. The Percussor uses 100 directly and shows the sprite upside
        // down, so the pens at rows 0 and 5 are found at rows 15 and 10.
        const int by = p ? 100 : 155, sy = p ? 100 + 15 : 140;
        expect_probes(r, {{60, by, 0xFFFFFF}, {63, by, 0xFFFFFF}, {140, sy, zodiack_rgb(12 + 3)},
                          {145, sy, zodiack_rgb(12 + 1)}, {140, p ? sy - 5 : sy + 5, zodiack_rgb(12 + 2)}},
                      game);
    }
}

TEST(ZodiackBoard, IrqAndNmiEachFrameTheSoundToneAndInputs) {
    RunOptions ro;
    ro.keys = {{3, VK_COIN1, true}, {3, VK_UP, true}};
    ZodiackScene sc = blank();
    RunResult r = run(sc, 30, ro);
    const Z80BoardScene s = zodiack_main_scene(sc);
    EXPECT_NEAR(r.mem(scene_irq_count(s)), r.frames_run, 2);
    EXPECT_NEAR(r.mem(scene_nmi_count(s)), r.mem(scene_irq_count(s)), 1);
    EXPECT_EQ(r.cpu_mem(1, ZODIACK_SOUND_RAM + 4), 0x28);
    EXPECT_NEAR(r.cpu_mem(1, ZODIACK_SOUND_RAM) | r.cpu_mem(1, ZODIACK_SOUND_RAM + 1) << 8, 8 * r.frames_run, 8);
    // One tone cycle lasts 16 * 0x28 = 640 clocks of 1,789,750 Hz, about 2,796 Hz, converted here
    // to output samples.
    const double want = r.pcm_rate * 16.0 * 0x28 / 1789750.0;
    // The first third of the PCM is skipped so that startup does not disturb the measured period.
    EXPECT_NEAR(tone_period(r.pcm, r.pcm.size() / 3, r.pcm.size()), want, want * 0.02);
    EXPECT_EQ(r.mem(board_scene_copy(s, 3)), 0x02 | 0x10);
    EXPECT_EQ(r.mem(board_scene_copy(s, 1)), 0x40);
    EXPECT_EQ(input_list_problem(input_ports_zodiack), "");
    EXPECT_EQ(input_list_problem(input_ports_moguchan), "");
    EXPECT_EQ(input_list_problem(input_ports_dogfight), "");
    EXPECT_EQ(input_list_problem(input_ports_percuss, {{2, 0x20}}), "");
}

TEST(ZodiackScreen, GoldenPicture) {
    ZodiackScene sc;
    sc.bullets.assign(32, 0);
    // Bullet records are four bytes, with bytes 1 and 3 set; the last, b = 7, holds 165 and 195,
    // still within a byte.
    for (int b = 0; b < 8; b++) sc.bullets[4 * b + 1] = static_cast<uint8_t>(60 + 15 * b), sc.bullets[4 * b + 3] = static_cast<uint8_t>(20 + 25 * b);
    sc.sprites.assign(32, 0);
    sc.sprites[28] = 100, sc.sprites[29] = 0x40 | 1, sc.sprites[30] = 3, sc.sprites[31] = 100;
    sc.sprites[24] = 60, sc.sprites[25] = 0x80 | 2, sc.sprites[26] = 5, sc.sprites[27] = 180;
    RunOptions ro;
    ro.png_device_path = "\\zodiack.png";
    RunResult r = run(sc, 4, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/zodiack_golden.png"), "");
}

TEST(ZodiackFamily, EveryEntryStarts) {
    for (const char* game : {"zodiack", "dogfight", "moguchan", "percuss"}) run(blank(), 2, {}, game);
}

}  // namespace
