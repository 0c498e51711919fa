// The Pengo board end to end: its own memory map, the two graphics banks with
// their colour-table halves, sprites without the y adjust, interrupts, inputs
// and sound.
#include <gtest/gtest.h>

#include <string>

#include "support/board_harness.h"
#include "support/golden.h"
#include "support/pacman_scenes.h"

namespace pengo_test {

namespace {

using namespace vt;

uint32_t offset_at(int col, int row) {
    if (col >= 34) return static_cast<uint32_t>((col - 34) * 32 + row + 2);
    if (col <= 1) return static_cast<uint32_t>((col + 30) * 32 + row + 2);
    return static_cast<uint32_t>((row + 2) * 32 + col - 2);
}

// Colour of (colour code, pen) in a graphics bank: bank 1 maps a non-zero
// lookup value into colours 16-31.
uint32_t pengo_rgb(int bank, int code, int pen) {
    if (bank == 0) return prom_rgb(scene_colour_prom(scene_lookup(code, pen)));
    const uint8_t v = scene_lookup_bank1(code, pen);
    return prom_rgb(scene_colour_prom(v ? (v & 0x0F) | 0x10 : 0));
}

RunResult run_pengo(const SceneOptions& o, int frames = 20, std::vector<KeyEvent> keys = {},
                    const std::string& png = "") {
    RunOptions ro;
    ro.frames = frames;
    ro.keys = std::move(keys);
    ro.png_device_path = png;
    RunResult r = run_game("pengo", pengo_images(o), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

TEST(PengoScreen, BothGraphicsBanksShowTheLayoutInTheirColours) {
    for (int bank : {0, 1}) {
        SceneOptions o;
        o.gfx_bank = bank != 0;
        RunResult r = run_pengo(o);
        int wrong = 0;
        for (int row = 0; row < 28; row++)
            for (int col = 0; col < 36; col++) {
                const uint32_t off = offset_at(col, row);
                if (off == MARKER_OFFSET) continue;
                const int tile = scene_tile(off);
                const int pen = bank == 0 ? tile : tile % 3 + 1;  // bank 1's tiles use the next pen
                if (r.rgb(col * 8 + 4, row * 8 + 4) != pengo_rgb(bank, scene_colour(off), pen) && wrong++ < 5)
                    ADD_FAILURE() << "bank " << bank << " cell " << col << "," << row;
            }
        EXPECT_EQ(wrong, 0);
    }
}

TEST(PengoScreen, SpritesKeepTheirYAndUseTheBanksColours) {
    SceneOptions o;
    o.gfx_bank = true;
    o.sprites.resize(8);
    o.sprites[7] = {2, 6, false, false, 172, 81};  // (100, 50)
    o.sprites[1] = {1, 2, false, false, 112, 151};  // first sprites: no y adjust on this board
    RunResult r = run_pengo(o);
    EXPECT_EQ(r.rgb(100, 50), pengo_rgb(1, 6, 2));
    EXPECT_EQ(r.rgb(115, 65), pengo_rgb(1, 6, 2));
    EXPECT_EQ(r.rgb(160, 120), pengo_rgb(1, 2, 3));
    EXPECT_EQ(r.rgb(170, 120), pengo_rgb(1, 2, 1));
}

TEST(PengoScreen, GoldenPicture) {
    SceneOptions o;
    o.sprites.resize(8);
    o.sprites[7] = {1, 2, false, false, 172, 81};
    o.sprites[3] = {2, 7, false, false, 90, 151};
    o.flip = true;
    RunResult r = run_pengo(o, 10, {}, "\\pengo.png");
    ASSERT_FALSE(r.png.empty());
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/pengo_golden.png"), "");
}

TEST(PengoBoard, InterruptsCountFramesAndInputsReachRam) {
    RunResult r = run_pengo(SceneOptions{}, 40, {{5, VK_COIN1, true}, {9, VK_COIN1, false}, {12, VK_UP, true},
                                                 {16, VK_UP, false}, {20, VK_START1, true}, {23, VK_START1, false}});
    SynthProgram p = pengo_program(SceneOptions{});
    EXPECT_EQ(r.frames_run, 40);
    EXPECT_EQ(r.start_frame, 12);  // acknowledgement, warnings and game information
    EXPECT_EQ(r.mem(p.counter) | r.mem(p.counter + 1) << 8, 40);
    EXPECT_EQ(r.mem(sticky_address(p, 0)), 0xFF & ~0x11);  // up (bit 0) and coin 1 (bit 4), active low
    EXPECT_EQ(r.mem(sticky_address(p, 1)), 0xFF & ~0x20);  // start 1
    EXPECT_EQ(r.mem(port_copy_address(p, 2)), 0xB0);       // the dip switches' defaults
    EXPECT_EQ(r.mem(port_copy_address(p, 3)), 0xCC);       // 1 coin 1 credit on both slots
}

TEST(PengoSound, ToneAtTheRegisterPitch) {
    SceneOptions o;
    o.frequency = 0x2000;  // 8192 x 96000 / 2^20 = 750 Hz
    RunResult r = run_pengo(o, 40);
    const double want = 11025.0 / 750.0;
    EXPECT_NEAR(mean_period(r.pcm, r.pcm.size() / 3, r.pcm.size()), want, want * 0.01);
}

}  // namespace

}  // namespace pengo_test
