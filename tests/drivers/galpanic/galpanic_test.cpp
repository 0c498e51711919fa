// The Gals Panic board: the entry starts and runs its two interrupts a frame
// in order; the two pixel layers and the sprite chain by pixel probes and
// one golden picture; the sample bank switched by copying, and the sample
// played from it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "boardlogic/galpanic.h"
#include "core/driver.h"
#include "core/romload.h"
#include "drivers/galpanic.h"
#include "support/board_harness.h"
#include "support/galpanic_scenes.h"
#include "support/golden.h"
#include "support/input_lists.h"

extern const GameEntry driver_galpanic;

namespace {

using namespace vt::galpanic;

// The colour a palette word gives: red bits 6-10, green 11-15, blue 1-5.
uint32_t rgb_of(uint16_t w) {
    auto gun = [](uint32_t v) { return (v << 3) | (v >> 2); };
    return gun((w >> 6) & 31) << 16 | gun((w >> 11) & 31) << 8 | gun((w >> 1) & 31);
}

vt::RunResult run(const vt::M68kBoardScene& main, int frames, bool png = false) {
    vt::RunOptions ro;
    ro.frames = frames;
    ro.capture_ranges = {{0, RAM, RAM + 0x1FF}};
    if (png) ro.png_device_path = "\\shot.png";
    return vt::run_game("galpanic", regions(main), ro);
}

TEST(GalpanicBoard, StartsAndTakesLevelsFiveThenThreeEachFrame) {
    EXPECT_EQ(vt::input_list_problem(input_ports_galpanic, 2), "");
    const vt::M68kBoardScene main = main_scene(false);
    const vt::RunResult r = run(main, 4);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.depth, 16);
    EXPECT_EQ(r.word(0, vt::m68k_exception_count(main)), 0);
    // Level 5 opens each frame, the one the run stops in too, and level 3
    // follows it: the run may stop between the two.
    const int c5 = r.word(0, vt::m68k_level_count(main, 5)), c3 = r.word(0, vt::m68k_level_count(main, 3));
    EXPECT_EQ(c5, r.frames_run + 1);
    EXPECT_TRUE(c3 == c5 || c3 == c5 - 1) << c3;
    // The input words as the defaults set them: every switch off, nothing pressed.
    for (size_t i = 0; i < 3; i++) EXPECT_EQ(r.word(0, vt::m68k_copy(main, i)), 0xFFFF) << i;
}

TEST(GalpanicBoard, MissingFileIsReported) {
    EXPECT_EQ(vt::missing_file_problem("galpanic", vt::blank_regions(&driver_galpanic), "pm007e.u"), "");
}

TEST(GalpanicVideo, LayersAndSpriteChain) {
    const vt::RunResult r = run(main_scene(), 6, true);
    ASSERT_EQ(r.result, 0) << r.output;
    const uint32_t bg = rgb_of(BG_WORD), white = 0xFFFFFF;
    struct Probe {
        int x, y;
        uint32_t rgb;
        const char* what;
    } probes[] = {
        {5, 5, bg, "a background word shows the colour a palette word of its value gives"},
        {5, 50, rgb_of(BG_BAND_WORD), "... in the band too"},
        {12, FG_ROW, bg, "a foreground word 0 leaves the background"},
        {22, FG_ROW, rgb_of(FG_PEN1), "a foreground word 1 shows pen 1 over it"},
        {32, FG_ROW, bg, "a foreground word 0xFFFF draws nothing"},
        {42, FG_ROW, bg, "... nor the first word past the pens"},
        {52, FG_ROW, white, "the last pen is the 15-bit colour 0x7FFF"},
        {16, 24, rgb_of(SPRITE_PEN2), "an absolute sprite at x 0x110 - 256, y 40 - 16"},
        {31, 39, rgb_of(SPRITE_PEN1), "... over its whole cell"},
        {32, 24, bg, "... and no further"},
        {64, 32, rgb_of(SPRITE_PEN2), "a relative member adds its x - 256 to the previous position"},
        {79, 47, rgb_of(SPRITE_PEN1), "... over its whole cell"},
        {100, 40, bg, "a relative member's y + 256 takes it off the screen"},
        {130, 40, bg, "... and the members after it"},
    };
    for (const Probe& p : probes) EXPECT_EQ(r.rgb(p.x, p.y), p.rgb) << p.what;
    EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/galpanic_golden.png"), "");
}

// The bank word's bits 8-11 pick which 64 KB of the sample region is copied
// into the chip's window at 0x30000; the sample started there sounds.
TEST(GalpanicSound, BankCopiedIntoTheWindowAndPlayed) {
    galpanic_reset_for_test();
    bool checked = false, same = false;
    vt::RunOptions ro;
    ro.frames = 6;
    ro.on_frame = vt::at_frames({{2, [&] {
                                      checked = true;
                                      const uint8_t* rom = memory_region_base(MEMREGION_SOUND1);
                                      if (!rom || memory_region_size(MEMREGION_SOUND1) != 0x140000) return;
                                      same = std::memcmp(rom + 0x30000, rom + 0x130000, 0x10000) == 0 &&
                                             rom[0x30000] == sample_byte(15, 0) && rom[0x3FFFF] == sample_byte(15, 1);
                                  }}});
    const vt::RunResult r = vt::run_game("galpanic", regions(main_scene(false)), ro);
    ASSERT_EQ(r.result, 0) << r.output;
    ASSERT_TRUE(checked);
    EXPECT_TRUE(same);
    EXPECT_EQ(galpanic_bank_word, BANK_WORD);
    ASSERT_GT(r.pcm.size(), 1000u);
    EXPECT_GT(vt::rms(vt::ac_part(r.pcm, r.pcm.size() / 2)), 500.0);
}

// A bank number past the region drops the copy rather than reading past it.
TEST(GalpanicSound, BankPastARegionIsDropped) {
    galpanic_reset_for_test();
    ASSERT_EQ(memory_region_create(MEMREGION_SOUND1, 0x50000), 0);
    uint8_t* rom = memory_region_base(MEMREGION_SOUND1);
    std::memset(rom, 0x11, 0x50000);
    std::memset(rom + 0x40000, 0x22, 0x10000);
    galpanic_6295_bankswitch_w(0, 0x0100);  // bank 1: 0x50000, past the end
    EXPECT_EQ(rom[0x30000], 0x11);
    galpanic_6295_bankswitch_w(0, 0x0000);  // bank 0: 0x40000
    EXPECT_EQ(rom[0x30000], 0x22);
    EXPECT_EQ(rom[0x3FFFF], 0x22);
}

}  // namespace
