// The Rally-X board end to end: the scrolled field and the panel in both
// screen orientations, sprites and their clip, the tiles that cover the
// sprites, radar dots, the cell caches, the explosion trigger, the coin lock,
// interrupts, inputs, the wavetable tone, the golden picture, the ROM checks
// and the family's entries.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "boardvideo/rallyx.h"
#include "core/cpuexec.h"
#include "core/driver.h"
#include "core/machine.h"
#include "core/romload.h"
#include "core/samples.h"
#include "drivers/rallyx.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/probes.h"
#include "support/rallyx_scenes.h"
#include "video/generic.h"

namespace {

using namespace vt;

const RallyxBoard RX = RallyxBoard::RallyX;

// Runs each action once, after the screen update of its emulated frame.

RunResult run_rallyx(const RallyxScene& s, int frames = 6, RunOptions ro = {}, const char* name = "rallyx") {
    rallyx_reset_flip();
    rallyx_reset_bang_latch();
    ro.frames = frames;
    RunResult r = run_game(name, rallyx_images(game_list[find_game(name)], s), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

// The field colour the standard pattern shows at screen (x, y).
uint32_t field_rgb(int x, int y, const RallyxScene& s) {
    const int xs = s.flip ? s.scrollx + 31 : 3 - s.scrollx;
    const int ys = s.flip ? s.scrolly - 16 : -16 - s.scrolly;
    int col = ((x - xs) & 255) / 8, row = ((y - ys) & 255) / 8;
    if (s.flip) col = 31 - col, row = 31 - row;
    return rallyx_colour(RX, 1 + field_k(static_cast<uint32_t>(row * 32 + col)));
}

// The panel colour at screen (x, y) of the panel strip.
uint32_t panel_rgb(int x, int y, bool flip) {
    int col = (flip ? x : x - 224) / 8, row = y / 8;
    if (flip) col = 7 - col, row = 27 - row;
    return rallyx_colour(RX, 1 + panel_k(static_cast<uint32_t>((row + 2) * 32 + (col ^ 4))));
}

TEST(RallyxScreen, FieldScrollsAndPanelStaysInBothOrientations) {
    for (bool flip : {false, true}) {
        RallyxScene s;
        s.flip = flip;
        s.scrollx = 0x35;
        s.scrolly = 0x5A;
        RunResult r = run_rallyx(s);
        ASSERT_EQ(r.width * r.height, 288 * 224);
        const auto want = [&](int x, int y) {
            const bool panel = flip ? x < 64 : x >= 224;
            return panel ? panel_rgb(x, y, flip) : field_rgb(x, y, s);
        };
        EXPECT_EQ(picture_differences(r, {0, 288, 1, 0, 224, 1}, want, "flip " + std::to_string(flip)), 0);
    }
}

TEST(RallyxScreen, SpritesAreClippedToTheFieldAndPlacedAlike) {
    for (bool flip : {false, true}) {
        RallyxScene s;
        s.flip = flip;
        s.field_video.assign(0x400, 0), s.field_attr.assign(0x400, 0);
        // Marker at screen (100, 60); flipped in both axes at (140, 60);
        // solid sprite at screen x 215-230 (x byte 216) across the clip edge;
        // one with x bit 8 at screen x 271 (in the flipped clip only).
        s.sprites = {{32 << 2, 101, 164, 1}, {(32 << 2) | 3, 141, 164, 1}, {33 << 2, 216, 120, 2},
                     {33 << 2, 16, 120, 0x80 | 2}};
        RunResult r = run_rallyx(s);
        const uint32_t p1 = rallyx_code_rgb(RX, 1, 1), p2 = rallyx_code_rgb(RX, 1, 2), p3 = rallyx_code_rgb(RX, 1, 3);
        if (!flip) {
            EXPECT_EQ(r.rgb(100, 60), p3);
            EXPECT_EQ(r.rgb(108, 60), p1);
            EXPECT_EQ(r.rgb(100, 68), p2);
            EXPECT_EQ(r.rgb(105, 65), 0u) << "pen 0 is transparent";
            EXPECT_EQ(r.rgb(155, 75), p3);
            EXPECT_EQ(r.rgb(147, 75), p1);
            EXPECT_EQ(r.rgb(215, 110), rallyx_code_rgb(RX, 2, 2));
            EXPECT_EQ(r.rgb(223, 110), rallyx_code_rgb(RX, 2, 2));
            EXPECT_EQ(r.rgb(224, 110), panel_rgb(224, 110, false)) << "the panel covers the field's right";
        } else {
            // The same places; the clip now keeps x 64-287.
            EXPECT_EQ(r.rgb(100, 60), p3);
            EXPECT_EQ(r.rgb(155, 75), p3);
            EXPECT_EQ(r.rgb(230, 110), rallyx_code_rgb(RX, 2, 2));
            EXPECT_EQ(r.rgb(271, 110), rallyx_code_rgb(RX, 2, 2));
            EXPECT_EQ(r.rgb(63, 110), panel_rgb(63, 110, true));
        }
    }
}

TEST(RallyxScreen, AttributeBit5TilesCoverTheSpritesAndWrapHorizontally) {
    RallyxScene s;
    s.field_video.assign(0x400, 0), s.field_attr.assign(0x400, 0);
    // Cell (column 12, row 10) over a sprite; with scroll x 3 - 0xFF = -252,
    // cell column 0 of row 20 lands at px 4 and column 31 at px 252, whose
    // copy at px - 256 = -4 shows its right half at x 0-3.
    s.scrollx = 0xFF;
    s.scrolly = 0;
    const uint32_t over = 10 * 32 + 12, wrap = 20 * 32 + 31;
    s.field_video[over] = 1, s.field_attr[over] = 0x20 | 0x40 | 3;
    s.field_video[wrap] = 2, s.field_attr[wrap] = 0x20 | 0x40 | 4;
    s.sprites = {{33 << 2, 0, 0, 2}};
    // The tile at px = (96 + 4) & 255 = 100, py = 80 - 16 = 64: the sprite at x 95-110, y 60-75.
    s.sprites[0].x = 96, s.sprites[0].y = 224 - 60;
    RunResult r = run_rallyx(s);
    EXPECT_EQ(r.rgb(101, 66), rallyx_code_rgb(RX, 0x23, 1)) << "tile over the sprite";
    EXPECT_EQ(r.rgb(96, 66), rallyx_code_rgb(RX, 2, 2)) << "sprite beside the tile";
    EXPECT_EQ(r.rgb(1, 20 * 8 - 16 + 2), rallyx_code_rgb(RX, 0x24, 2)) << "wrapped copy";
    EXPECT_EQ(r.rgb(5, 20 * 8 - 16 + 2), 0u);
}

TEST(RallyxScreen, RadarDotsUseAttributeBit0AsAnInvertedXBit8) {
    for (bool flip : {false, true}) {
        RallyxScene s;
        s.flip = flip;
        s.field_video.assign(0x400, 0), s.field_attr.assign(0x400, 0);
        s.panel_video.assign(0x400, 0), s.panel_attr.assign(0x400, 0);
        s.dots = {{102, 135}, {10, 95}};
        s.dot_attr = {0x01, 0x00};  // shape 0: element 7, solid pen 1 (colour 17)
        RunResult r = run_rallyx(s);
        const uint32_t dot = rallyx_colour(RX, 17);
        const int dx = flip ? -1 : 0, y0 = flip ? 237 - 135 : 235 - 135, y1 = flip ? 237 - 95 : 235 - 95;
        EXPECT_EQ(r.rgb(100 + dx, y0), dot) << flip;
        EXPECT_EQ(r.rgb(103 + dx, y0 + 3), dot) << flip;
        EXPECT_EQ(r.rgb(104 + dx, y0), 0u) << flip;
        EXPECT_EQ(r.rgb(264 + dx, y1), dot) << "256 further right, flip " << flip;
    }
}

TEST(RallyxVideo, CellsRepaintOnlyOnAChangeAndAFlipRepaintsAll) {
    RallyxScene s;
    struct Seen {
        int same = -1, changed = -1, flip_field = -1, flip_panel = -1, flip_again = -1;
    } seen;
    RunOptions ro;
    ro.on_frame = at_frames({
        {3,
         [&] {
             rallyx_field_tile_w(5, rallyx_field_videoram[5]);
             rallyx_field_attr_w(5, rallyx_field_colorram[5]);
             seen.same = rallyx_field_dirty[5];
             rallyx_field_attr_w(6, rallyx_field_colorram[6] ^ 1);
             seen.changed = rallyx_field_dirty[6];
         }},
        {4,
         [&] {
             rallyx_screen_flip_w(0, 3);  // bit 0 only
             int field = 0, panel = 0;
             for (int i = 0; i < videoram_size; i++) field += rallyx_field_dirty[i], panel += video_dirty_cells[i];
             seen.flip_field = field, seen.flip_panel = panel;
         }},
        {5,
         [&] {
             // Everything was repainted; the same flip again changes nothing.
             rallyx_screen_flip_w(0, 1);
             int any = 0;
             for (int i = 0; i < videoram_size; i++) any += rallyx_field_dirty[i] + video_dirty_cells[i];
             seen.flip_again = any;
         }},
    });
    run_rallyx(s, 6, ro);
    EXPECT_EQ(seen.same, 0);
    EXPECT_EQ(seen.changed, 1);
    EXPECT_EQ(seen.flip_field, 0x400);
    EXPECT_EQ(seen.flip_panel, 0x400);
    EXPECT_EQ(seen.flip_again, 0);
}

TEST(RallyxBoard, BangPlaysOnTheFallToZeroAndCoinLockOpensOnlyOn1) {
    RunOptions ro;
    std::vector<int> playing;
    std::vector<uint32_t> locks;
    ro.on_frame = at_frames({{2, [&] {
        // A one-sample set, as if the samples option had loaded it.
        auto* set = new SampleSet;
        set->total = 1;
        set->sample.resize(1);
        set->sample[0] = std::make_unique<Sample>();
        set->sample[0]->resolution = 8;
        set->sample[0]->frequency = 11025;
        set->sample[0]->length = 20000;
        set->sample[0]->samples8.reset(new int8_t[20000]());
        Machine->samples = set;
        auto step = [&](uint32_t v) {
            rallyx_bang_trigger_w(0, v);
            playing.push_back(sample_playing(0));
            sample_stop(0);
        };
        for (uint32_t v : {1u, 0u, 0u, 2u, 5u, 0u}) step(v);
        for (uint32_t v : {1u, 0u, 2u, 3u, 0x101u}) {
            rallyx_coin_lock_w(0, v);
            locks.push_back(coin_lockout[0]);
        }
    }}});
    run_rallyx(RallyxScene{}, 4, ro);
    EXPECT_EQ(playing, (std::vector<int>{0, 1, 0, 0, 0, 1}));
    EXPECT_EQ(locks.size(), 5u);
    EXPECT_EQ(locks[0], 0u);
    for (size_t i = 1; i < locks.size(); i++) EXPECT_NE(locks[i], 0u) << i;
}

TEST(RallyxBoard, InterruptsCountFramesAndInputsReachRam) {
    RallyxScene s;
    RunOptions ro;
    ro.keys = {{5, VK_COIN1, true}, {8, VK_COIN1, false}, {10, VK_LEFT, true}, {14, VK_LEFT, false},
               {12, VK_START1, true}, {15, VK_START1, false}};
    RunResult r = run_rallyx(s, 70, ro);
    const Z80Scene z = rallyx_program(s);
    EXPECT_EQ(r.mem(RALLYX_COUNTER) | r.mem(RALLYX_COUNTER + 1) << 8, 70);
    EXPECT_EQ(r.mem(scene_sticky(z, 0)), 0xFF & ~0x80 & ~0x04 & ~0x40);
    EXPECT_EQ(r.mem(scene_copy(z, 0)), 0xFF);
    EXPECT_EQ(r.mem(scene_sticky(z, 1)), 0xFF);
    EXPECT_EQ(r.mem(scene_copy(z, 2)), 0xCB);  // the dip switches' defaults
}

TEST(RallyxSound, WavetableVoiceHasItsRegisterPeriod) {
    RallyxScene s;
    const uint32_t f = 4817;  // about 441 Hz at 96 kHz
    s.pokes.push_back({0xA105, 0});
    for (int n = 0; n < 5; n++) s.pokes.push_back({static_cast<uint16_t>(0xA110 + n), static_cast<uint8_t>((f >> (4 * n)) & 15)});
    s.pokes.push_back({0xA115, 15});
    RunResult r = run_rallyx(s, 40);
    ASSERT_EQ(r.pcm_rate, 11025);
    const double want = 11025.0 / (f * 96000.0 / 1048576.0);
    EXPECT_NEAR(mean_period(r.pcm, r.pcm.size() / 3, r.pcm.size()), want, want * 0.01);
}

TEST(RallyxScreen, GoldenPicture) {
    RallyxScene s;
    s.scrollx = 0x21, s.scrolly = 0x13;
    s.field_video.assign(0x400, 0), s.field_attr.assign(0x400, 0x40);
    for (uint32_t o = 0; o < 0x400; o++)
        if ((o & 31) % 3) s.field_video[o] = static_cast<uint8_t>(field_k(o) % 3 + 1), s.field_attr[o] = static_cast<uint8_t>(field_k(o) / 3 | 0x40);
    s.field_video[5 * 32 + 9] = 4, s.field_attr[5 * 32 + 9] = 0x40 | 2;  // marker
    s.field_video[8 * 32 + 12] = 4, s.field_attr[8 * 32 + 12] = 0x80 | 0x20 | 3;  // marker, flipped, over the sprites
    s.sprites = {{32 << 2, 80, 150, 1}, {(32 << 2) | 1, 110, 150, 3}, {33 << 2, 70, 146, 4}};
    s.dots = {{20, 60}, {120, 100}};
    s.dot_attr = {0x00, 0x03};
    RunOptions ro;
    ro.png_device_path = "\\rallyx.png";
    RunResult r = run_rallyx(s, 6, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/rallyx_golden.png"), "");
}

TEST(RallyxFamily, RomChecksReportBadAndMissingFiles) {
    RunResult bad = run_rallyx(RallyxScene{}, 3);
    EXPECT_NE(bad.output.find(std::string("1b") + std::string(10, ' ') + " WRONG CRC (expected: 5882700d found: "), std::string::npos) << bad.output;
    const RegionImages nrallyx = rallyx_images(game_list[find_game("nrallyx")], RallyxScene{});
    EXPECT_EQ(missing_file_problem("nrallyx", nrallyx, "im5623.2m"), "");
    run_rallyx(RallyxScene{}, 3, {}, "nrallyx");  // a whole set starts
    RunResult clone = run_rallyx(RallyxScene{}, 3, {}, "rallyxm");
    EXPECT_NE(clone.output.find(std::string("1e") + std::string(10, ' ') + " WRONG CRC (expected: 786585ec"), std::string::npos) << clone.output;
}

}  // namespace
