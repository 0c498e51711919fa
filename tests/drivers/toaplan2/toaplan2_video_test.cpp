// The second-generation Toaplan video controllers: the two-controller
// orders of Dogyuun and Batsugun by probes, one golden picture, the flipped
// multi-cell sprite, the position wrap, the two-frame sprite delay, the data
// port's addresses and wrap, and tiles invalidated only by changed words.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "boardlogic/toaplan2.h"
#include "boardvideo/toaplan2.h"
#include "core/errorlog.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/toaplan2_scenes.h"
#include "video/tilemap.h"

namespace {

using namespace vt::toaplan2;
using vt::m68k_write_w;

uint32_t rgb_of(uint16_t w) {
    auto gun = [](uint32_t v) { return (v << 3) | (v >> 2); };
    return gun(w & 31) << 16 | gun((w >> 5) & 31) << 8 | gun((w >> 10) & 31);
}

vt::RunResult run(const char* game, const vt::RegionImages& regions, int frames = 6, bool png = false,
                  std::function<void()> on_frame = {}) {
    toaplan2_reset_persistent_state();  // the controllers' registers outlive a game
    vt::RunOptions ro;
    ro.frames = frames;
    ro.capture_memory = false;
    if (png) ro.png_device_path = "\\shot.png";
    ro.on_frame = std::move(on_frame);
    return vt::run_game(game, regions, ro);
}

// Controller 0's BG (priority 1) covers the screen; controller 1 has a BG
// tile of priority 15 at (32, 32) and TOP tiles of priority 1 at (64, 64)
// and 15 at (96, 96), where controller 0 also has an FG tile of priority 0.
TEST(Toaplan2Video, TwoControllerOrders) {
    for (const char* game : {"dogyuun", "batsugun"}) {
        SCOPED_TRACE(game);
        const bool batsugun = std::string(game) == "batsugun";
        const vt::RunResult r = run(game, regions(game), 6, batsugun);
        ASSERT_EQ(r.result, 0) << r.output;
        struct Probe {
            int x, y;
            uint16_t dogyuun, batsugun;
            const char* what;
        } probes[] = {
            {300, 200, BG_COLOUR, BG_COLOUR, "controller 0's BG"},
            {40, 40, BG_COLOUR, C1_COLOUR, "controller 1's BG of priority 15"},
            {72, 72, BG_COLOUR, C1_COLOUR, "controller 1's TOP of priority 1"},
            {104, 104, BG_COLOUR, FG_COLOUR, "controller 0's FG of priority 0"},
            {200, 40, SPRITE_COLOUR, SPRITE_COLOUR, "controller 0's sprite"},
        };
        for (const Probe& p : probes)
            EXPECT_EQ(r.rgb(p.x, p.y), rgb_of(batsugun ? p.batsugun : p.dogyuun)) << p.what;
        if (batsugun) {
            EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/batsugun_golden.png"), "");
        }
    }
}

// A 2 x 2 sprite of cells 8-11 flipped in X at 200: X - 7 = 193 holds cell
// 8 (blank), 185 its second cell number (9, solid); nothing at X + 8.
TEST(Toaplan2Video, FlippedSpriteCells) {
    const vt::RunResult r = run("tekipaki", regions("tekipaki"));
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.rgb(185, 100), rgb_of(SPRITE_COLOUR));
    EXPECT_EQ(r.rgb(192, 107), rgb_of(SPRITE_COLOUR));
    EXPECT_EQ(r.rgb(193, 100), rgb_of(BG_COLOUR));
    EXPECT_EQ(r.rgb(208, 100), rgb_of(BG_COLOUR));
    EXPECT_EQ(r.rgb(200, 40), rgb_of(SPRITE_COLOUR));
}

// X register 0xC000 is 384, which wraps to -128: with a sprite scroll of -8
// a sprite 16 cells wide there ends at x 7; unwrapped (392) it would not show.
TEST(Toaplan2Video, SpritePositionWraps) {
    const Board& b = board_of("tekipaki");
    Scene s;
    s.extra = vt::toaplan2::sprite(b.vdp0, 2, 0x8204, 4, 0xC000 | 15, 150 << 7);
    s.extra.push_back(m68k_write_w(b.vdp0 + 8, 6));
    s.extra.push_back(m68k_write_w(b.vdp0 + 0xC, 460 - 8));
    const vt::RunResult r = run("tekipaki", regions("tekipaki", s));
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.rgb(0, 150), rgb_of(SPRITE_COLOUR));
    EXPECT_EQ(r.rgb(7, 157), rgb_of(SPRITE_COLOUR));
    EXPECT_EQ(r.rgb(8, 150), rgb_of(BG_COLOUR));
}

// Sprite RAM, then buffer 1, then buffer 2 (which is drawn), a frame apart;
// the data port's addresses; a layer address wrapping past its RAM; tiles
// invalidated only when their word changes.
TEST(Toaplan2Video, PortsBuffersAndInvalidation) {
    struct Seen {
        bool ram, buffer1, buffer2;
    };
    std::vector<Seen> frames;
    uint16_t sprite_words[2] = {}, wrapped[2] = {};
    std::string range_line;
    bool dirty_first = false, dirty_again = true;
    const Board& b = board_of("tekipaki");
    Scene s;
    s.picture = false;
    vt::M68kBoardScene main = main_scene(b, s);
    main.late_steps = vt::toaplan2::sprite(b.vdp0, 7, 0x8104, 4, 100 << 7, 100 << 7);
    main.late_count = 2;
    const vt::RunResult r = run("tekipaki", regions_with("tekipaki", main), 8, false, [&] {
        const Toaplan2Controller& v = toaplan2_vdp[0];
        if (!v.spriteram) return;
        frames.push_back({v.spriteram[28] == 0x8104, v.buffer1[28] == 0x8104, v.buffer2[28] == 0x8104});
        if (frames.size() != 6) return;
        toaplan2_0_layer_select_w(0, 0x1805);
        toaplan2_0_data_w(0, 0xAAAA);
        toaplan2_0_data_w(0, 0xBBBB);
        sprite_words[0] = v.spriteram[5];
        sprite_words[1] = v.spriteram[6];
        toaplan2_0_layer_select_w(0, 0x07FF);
        toaplan2_0_data_w(0, 0x1111);
        errorlog_capture(true);
        errorlog_clear_captured();
        toaplan2_0_data_w(0, 0x2222);  // past the end: at 0
        if (!errorlog_captured().empty()) range_line = errorlog_captured()[0];
        errorlog_capture(false);
        wrapped[0] = v.layer_ram[0][0x7FF];
        wrapped[1] = v.layer_ram[0][0];
        Tilemap* bg = v.tilemap[0];
        tilemap_fetch_tiles(bg);
        toaplan2_0_layer_select_w(0, cell(5, 3));
        toaplan2_0_data_w(0, 0x0102);
        dirty_first = bg->dirty_vram[3 * 32 + 5] != 0;
        tilemap_fetch_tiles(bg);
        toaplan2_0_layer_select_w(0, cell(5, 3));
        toaplan2_0_data_w(0, 0x0102);
        dirty_again = bg->dirty_vram[3 * 32 + 5] != 0;
    });
    ASSERT_EQ(r.result, 0) << r.output;
    size_t written = frames.size();
    for (size_t i = 0; i < frames.size(); i++)
        if (frames[i].ram) {
            written = i;
            break;
        }
    ASSERT_LT(written + 2, frames.size());
    EXPECT_FALSE(frames[written].buffer1);
    EXPECT_TRUE(frames[written + 1].buffer1);
    EXPECT_FALSE(frames[written + 1].buffer2);
    EXPECT_TRUE(frames[written + 2].buffer2);
    EXPECT_EQ(sprite_words[0], 0xAAAA);
    EXPECT_EQ(sprite_words[1], 0xBBBB);
    EXPECT_EQ(wrapped[0], 0x1111);
    EXPECT_EQ(wrapped[1], 0x2222);
    EXPECT_EQ(range_line, "Writing 2222 to out of range BG Layer address (00001002)  Video controller 0  !!!\n");
    EXPECT_TRUE(dirty_first);
    EXPECT_FALSE(dirty_again);
}

}  // namespace
