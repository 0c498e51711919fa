// The Super Qix and Minivader boards end to end on synthetic programs: two
// IRQs then four NMIs a frame, the frame buffers' dirty rectangle and page
// flip, the high-priority characters' second pass, the sprite flips, the AY tones through the
// 16-bit port space, Minivader's one-bit frame buffer, the golden pictures
// and the ROM sets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardvideo/superqix.h"
#include "core/cpuexec.h"
#include "core/romload.h"
#include "core/driver.h"
#include "drivers/minivadr.h"
#include "drivers/superqix.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/probes.h"
#include "support/taito_z80_scenes.h"
#include "ui/ui.h"

namespace superqix_test {

namespace {

using namespace vt;

// Character 1 in colour 2 everywhere; at column 4, row 6 the marker
// (element 2) in colour 3 with attribute bits `attr`; frame buffer 1 byte
// 0x11 at x byte 10, line 50; frame buffer 2 byte 0x22 at x byte 20, line
// 60; a sprite (element 1, colour 4) at (200, 100). Port 0x0410 = `control`.
SqixMain scene(uint8_t control, uint8_t attr = 0) {
    SqixMain m;
    Z80BoardScene& s = m.scene;
    s.ram = 0xF000;
    std::vector<uint8_t> video(0x400, 1), colour(0x400, 2 << 4), sprites(0x100, 0);
    video[6 * 32 + 4] = 2, colour[6 * 32 + 4] = uint8_t(3 << 4 | attr);
    sprites[0] = 1, sprites[1] = 200, sprites[2] = 100, sprites[3] = 4 << 4;
    s.blocks = {{0xE800, video}, {0xEC00, colour}, {0xE000, sprites}};
    m.ports = sqix_palette_ports();
    m.ports.push_back({0x0410, control});
    m.ports.push_back({uint16_t(0x0800 + 50 * 128 + 10), 0x11});
    m.ports.push_back({uint16_t(0x8800 + 60 * 128 + 20), 0x22});
    return m;
}

class Superqix : public ::testing::Test {
protected:
    void SetUp() override {
        superqix_video_reset_state();
        sqix_interrupt_counter = 0;
        ui_frame_state_reset();
    }
    RunResult run(const SqixMain& m, int frames, RunOptions ro = {}) {
        ro.frames = frames;
        RunResult r = run_game("sqixbl", superqix_images(game_list[find_game("sqixbl")], m), ro);
        EXPECT_EQ(r.result, 0) << r.output;
        return r;
    }
};

TEST_F(Superqix, TwoIrqsThenFourNmisAFrame) {
    for (uint8_t control : {uint8_t(0x08), uint8_t(0x00)}) {
        RunOptions ro;
        ro.sound = false;
        RunResult r = run(scene(control), 10, ro);
        EXPECT_NEAR(cpu_word(r, 0, 0xF002), 2 * r.frames_run, 2) << int(control);
        EXPECT_NEAR(cpu_word(r, 0, 0xF000), control ? 4 * r.frames_run : 0, 4) << int(control);
    }
}

TEST_F(Superqix, AnUnchangedByteWidensNoDirtyRectangle) {
    RunOptions ro;
    ro.sound = false;
    SuperqixDirtyRect same{}, changed{};
    ro.on_frame = [&] {
        if (current_frame_number() != 4) return;
        superqix_bitmapram_w(50 * 128 + 10, 0x11);
        same = superqix_dirty_rect;
        superqix_bitmapram_w(70 * 128 + 33, 0x45);
        changed = superqix_dirty_rect;
    };
    run(scene(0x08), 6, ro);
    EXPECT_EQ(same.min_x, 1000);
    EXPECT_EQ(same.max_y, -1);
    EXPECT_EQ(changed.min_x, 33);
    EXPECT_EQ(changed.max_x, 33);
    EXPECT_EQ(changed.min_y, 70);
    EXPECT_EQ(changed.max_y, 70);
}

TEST_F(Superqix, APageFlipRedrawsTheNewPageOnce) {
    for (bool flip : {false, true}) {
        RunOptions ro;
        ro.sound = false;
        SqixMain m = scene(0x08);
        if (flip) m.late_ports = {{0x0410, 0x0C}};
        SuperqixDirtyRect after{};
        ro.on_frame = [&] { after = superqix_dirty_rect; };
        RunResult r = run(m, 12, ro);
        const std::string what = flip ? "page 2" : "page 1";
        // Buffer 1's byte 0x11 at pixels (20, 66) and (21, 66); buffer 2's 0x22 at (40, 76).
        expect_probes(r, {{20, 66, flip ? sqix_rgb(2 * 16 + 2) : sqix_rgb(1)}, {40, 76, flip ? sqix_rgb(2) : sqix_rgb(2 * 16 + 2)}},
                      what);
        EXPECT_EQ(after.min_x, 1000) << what;  // nothing left to redraw
    }
}

TEST_F(Superqix, HighPriorityCellsUseSet1WhateverTheBank) {
    struct Case {
        uint8_t attr;
        int pen;  // of the marker's left half at the end
    };
    // Set s draws pen s + 1. Graphics bank 2: the first pass draws set 3
    // (pen 4); the high-priority pass draws set 1 (pen 2), or set 0 (pen 1)
    // when bit 2 is set.
    for (const Case& c : {Case{0x00, 4}, Case{0x08, 2}, Case{0x0C, 1}}) {
        RunOptions ro;
        ro.sound = false;
        RunResult r = run(scene(0x0A, c.attr), 3, ro);
        EXPECT_EQ(r.rgb(33, 52), sqix_rgb(3 * 16 + c.pen)) << int(c.attr);
    }
    // The sprite: element 1 solid pen 6 in colour 4.
    RunOptions ro;
    ro.sound = false;
    RunResult r = run(scene(0x08), 3, ro);
    EXPECT_EQ(r.rgb(204, 104), sqix_rgb(4 * 16 + 6));
}

TEST_F(Superqix, SpriteFlipBits) {
    // Element 2's pen-6 quarter moves with byte 3's bits 2 (x) and 3 (y).
    struct Case {
        uint8_t bits;
        int qx, qy;  // the quarter holding pen 6
    };
    for (const Case c : {Case{0x00, 0, 0}, Case{0x04, 1, 0}, Case{0x08, 0, 1}, Case{0x0C, 1, 1}}) {
        SqixMain m = scene(0x08);
        m.scene.blocks.push_back({0xE004, {2, 120, 150, uint8_t(5 << 4 | c.bits)}});
        RunOptions ro;
        ro.sound = false;
        RunResult r = run(m, 3, ro);
        for (int qy = 0; qy < 2; qy++)
            for (int qx = 0; qx < 2; qx++)
                EXPECT_EQ(r.rgb(120 + 8 * qx + 4, 150 + 8 * qy + 4),
                          sqix_rgb(5 * 16 + (qx == c.qx && qy == c.qy ? 6 : 3)))
                    << "bits " << int(c.bits) << " quarter " << qx << "," << qy;
    }
}

TEST_F(Superqix, AyTonesThroughThePortSpace) {
    for (int chip : {0, 1}) {
        SqixMain m = scene(0x08);
        const uint16_t address = chip ? 0x0407 : 0x0403, data = chip ? 0x0406 : 0x0402;
        for (auto [reg, value] : {std::pair<uint8_t, uint8_t>{0, 100}, {1, 0}, {7, 0x3E}, {8, 0x0F}})
            m.ports.push_back({address, reg}), m.ports.push_back({data, value});
        RunResult r = run(m, 20);
        EXPECT_NEAR(tone_period(r.pcm, r.pcm.size() / 2, r.pcm.size()), r.pcm_rate * 16.0 * 100 / 1500000.0, 0.3)
            << "chip " << chip;
    }
}

TEST_F(Superqix, GoldenPicture) {
    RunOptions ro;
    ro.sound = false;
    ro.png_device_path = "\\superqix.png";
    RunResult r = run(scene(0x08, 0x08), 3, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/superqix_golden.png"), "");
}

TEST_F(Superqix, BothSetsStartAndAMissingFileIsReported) {
    RunOptions ro;
    ro.sound = false;
    ro.frames = 2;
    RunResult r = run_game("superqix", superqix_images(game_list[find_game("superqix")], scene(0x08)), ro);
    EXPECT_GT(r.frames_run, 0) << r.output;
    ro.omit_files = {"superqix.95.0"};
    RunResult m = run_game("superqix", superqix_images(game_list[find_game("superqix")], scene(0x08)), ro);
    EXPECT_EQ(undumped_file_problem(m, "superqix.95.0"), "");
}

// Minivader: bytes 0x81 at row 100 (visible) and row 5 (outside the visible
// area) of the one-bit frame buffer; the input port copied each frame.
TEST(Minivadr, BytesOutsideTheVisibleAreaAreStoredNotPlotted) {
    ui_frame_state_reset();
    Z80BoardScene s;
    s.ram = 0xB800;
    s.pokes = {{uint16_t(0xA000 + 100 * 32 + 4), 0x81}, {uint16_t(0xA000 + 5 * 32 + 4), 0x81}};
    s.reads = {0xE008};
    RegionImages images = blank_regions(game_list[find_game("minivadr")]);
    build_scene_program(s, images[MEMREGION_CPU1]);
    images[MEMREGION_CPU1].resize(0x10000, 0);
    RunOptions ro;
    ro.frames = 6;
    ro.keys = {{2, VK_LEFT, true}};
    ro.png_device_path = "\\minivadr.png";
    RunResult r = run_game("minivadr", images, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    // Bit 7 leftmost: pixels 32 and 39 white, 33-38 black.
    expect_probes(r, {{32, 100, 0xFFFFFF}, {33, 100, 0}, {39, 100, 0xFFFFFF}, {32, 5, 0}}, "minivadr");
    EXPECT_EQ(r.cpu_mem(0, 0xA000 + 5 * 32 + 4), 0x81);
    EXPECT_EQ(r.cpu_mem(0, board_scene_copy(s, 0)), 0xFE);
    EXPECT_NEAR(cpu_word(r, 0, scene_irq_count(s)), r.frames_run, 1);
    EXPECT_TRUE(r.pcm.empty() || rms(r.pcm) == 0.0);
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/minivadr_golden.png"), "");
}

}  // namespace

}  // namespace superqix_test
