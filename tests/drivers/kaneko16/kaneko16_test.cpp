// The Kaneko 16-bit boards: every entry starts; the three boards' interrupt
// levels; the Berlin Wall picture (background pictures chosen and mirrored,
// the sprite list's keep, relative and position rules) by pixel probes and
// one golden picture; the layer RAM's invalidation and the coin lockout;
// the 1000 Miles Rally sample banks and the random port.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "boardlogic/kaneko16.h"
#include "boardvideo/kaneko16.h"
#include "core/driver.h"
#include "core/romload.h"
#include "drivers/kaneko16.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/kaneko16_scenes.h"
#include "video/tilemap.h"

extern const GameEntry driver_berlwall, driver_berlwalt, driver_shogwarr, driver_gtmr, driver_gtmre, driver_gtmr2;

namespace {

using namespace vt::kaneko16;

// A palette word's colour: blue bits 0-4, red 5-9, green 10-14, v x 255 / 31.
uint32_t rgb_of(uint16_t w) {
    auto gun = [](uint32_t v) { return v * 255 / 31; };
    return gun((w >> 5) & 31) << 16 | gun((w >> 10) & 31) << 8 | gun(w & 31);
}
// A background picture's 15-bit colour: widened by (v << 3) | (v >> 2).
uint32_t picture_rgb(uint16_t c) {
    auto gun = [](uint32_t v) { return (v << 3) | (v >> 2); };
    return gun((c >> 5) & 31) << 16 | gun((c >> 10) & 31) << 8 | gun(c & 31);
}

vt::RunResult run(const char* name, const vt::RegionImages& regions, uint32_t ram, int frames, bool png = false) {
    vt::RunOptions ro;
    ro.frames = frames;
    ro.capture_ranges = {{0, ram, ram + 0x1FF}};
    if (png) ro.png_device_path = "\\shot.png";
    return vt::run_game(name, regions, ro);
}

TEST(Kaneko16Board, EveryEntryStartsAndInputListsAreSound) {
    EXPECT_EQ(vt::entries_start_problem({&driver_berlwall, &driver_berlwalt, &driver_shogwarr, &driver_gtmr, &driver_gtmre, &driver_gtmr2}), "");
    for (const InputPortTemplate* list : {input_ports_berlwall, input_ports_berlwalt, input_ports_shogwarr,
                                          input_ports_gtmr})
        EXPECT_EQ(vt::input_list_problem(list, 2), "");
}

TEST(Kaneko16Board, MissingFileWithoutAGoodDumpIsReported) {
    // A file without a good dump is only warned about: the game starts.
    const vt::RegionImages r = vt::blank_regions(&driver_berlwall);
    vt::RunOptions ro;
    ro.frames = 1;
    ro.omit_files = {"mcu_code"};
    const vt::RunResult run = vt::run_game("berlwall", r, ro);
    EXPECT_EQ(run.result, 0) << run.output;
    EXPECT_EQ(vt::undumped_file_problem(run, "mcu_code"), "");
}

// Levels by loop index 2, 1, 0: Berlin Wall and 1000 Miles Rally 3, 4, 5;
// Shogun Warriors 2, 3 and nothing at the third call.
TEST(Kaneko16Board, InterruptLevelsEachFrame) {
    struct Case {
        const char* name;
        const GameEntry* game;
        uint32_t ram;
        int levels[3];
        int silent;
    } cases[] = {
        {"berlwall", &driver_berlwall, BERLWALL_RAM, {3, 4, 5}, 0},
        {"gtmr", &driver_gtmr, OTHER_RAM, {3, 4, 5}, 0},
        {"shogwarr", &driver_shogwarr, OTHER_RAM, {2, 3, 0}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const vt::M68kBoardScene main = plain_scene(c.ram, {}, {});
        const vt::RunResult r = run(c.name, plain_regions(c.game, main), c.ram, 4);
        ASSERT_EQ(r.result, 0) << r.output;
        EXPECT_EQ(r.word(0, vt::m68k_exception_count(main)), 0);
        const int first = r.word(0, vt::m68k_level_count(main, c.levels[0]));
        EXPECT_GE(first, r.frames_run);
        EXPECT_LE(first, r.frames_run + 1);  // with the frame the run stops in
        for (int level : c.levels) {
            if (!level) continue;
            const int n = r.word(0, vt::m68k_level_count(main, level));
            EXPECT_TRUE(n == first || n == first - 1) << level << ": " << n;
        }
        if (c.silent) {
            EXPECT_EQ(r.word(0, vt::m68k_level_count(main, c.silent)), 0);
        }
    }
}

TEST(Kaneko16Video, BerlinWallPicture) {
    const vt::M68kBoardScene main = berlwall_scene(0x05, berlwall_sprites());
    const vt::RunResult r = run("berlwall", berlwall_regions(main), BERLWALL_RAM, 3, true);
    ASSERT_EQ(r.result, 0) << r.output;
    // The inputs reach the program: controls released, the switches' defaults.
    const uint16_t inputs[] = {0xFFFF, 0xFFFF, 0xFFFF, 0x00FF, 0x00FF};
    for (size_t i = 0; i < 5; i++) EXPECT_EQ(r.word(0, vt::m68k_copy(main, i)), inputs[i]) << i;
    struct Probe {
        int x, y;
        uint32_t rgb;
        const char* what;
    } probes[] = {
        {10, 200, picture_rgb(PICTURE_C1), "select 0x05 shows picture 5"},
        {200, 200, picture_rgb(PICTURE_C2), "... its right half"},
        {10, 30, picture_rgb(PICTURE_C3), "... its top"},
        {32, 40, rgb_of(RED), "a priority 2 sprite, its marker pixel"},
        {33, 41, rgb_of(WHITE), "... palette word 0x7FFF is full white"},
        {53, 41, rgb_of(WHITE), "a relative entry keeping colour and priority"},
        {73, 41, rgb_of(GREEN), "a relative entry of priority 0 lands where the priority 2 chain leads"},
        {101, 81, rgb_of(GREEN), "a kept entry takes the previous entry's colour, not its own"},
        {175, 80, rgb_of(MAGENTA), "an entry keeping an undrawn entry's flip x: marker at the right"},
        {160, 81, rgb_of(BLUE), "... and its colour"},
        {0, 120, rgb_of(RED), "x 0xFFC1 gives pixel 0"},
        {16, 121, picture_rgb(PICTURE_C3), "... and no further"},
    };
    for (const Probe& p : probes) EXPECT_EQ(r.rgb(p.x, p.y), p.rgb) << p.what;
    EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/berlwall_golden.png"), "");
}

// Bit 5 of the select word shows the same picture mirrored both ways.
TEST(Kaneko16Video, BerlinWallPictureMirrored) {
    const vt::M68kBoardScene main = berlwall_scene(0x25, {});
    const vt::RunResult r = run("berlwall", berlwall_regions(main), BERLWALL_RAM, 2);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.rgb(10, 200), picture_rgb(PICTURE_C3));
    EXPECT_EQ(r.rgb(200, 50), picture_rgb(PICTURE_C1));
    EXPECT_EQ(r.rgb(10, 50), picture_rgb(PICTURE_C2));
}

// Only a changed word marks its tile for fetching again.
TEST(Kaneko16Video, LayerWritesInvalidateChangedTilesOnly) {
    std::vector<uint8_t> vram(0x4000, 0);
    std::vector<uint8_t> dirty(32 * 32, 0);
    Tilemap map;
    map.num_cols = map.num_rows = 32;
    map.dirty_vram = dirty.data();
    kaneko16_vram = vram.data();
    kaneko16_vram_1 = vram.data() + 0x1000;
    kaneko16_tilemap_0 = kaneko16_tilemap_1 = &map;
    const uint32_t tile = 4 * (3 * 32 + 5);
    kaneko16_layers_w(tile + 2, 0x1234);
    EXPECT_EQ(dirty[3 * 32 + 5], 1);
    dirty.assign(dirty.size(), 0);
    kaneko16_layers_w(tile + 2, 0x1234);
    kaneko16_layers_w(tile + 2, 0xFFFF0000);  // every bit kept
    EXPECT_EQ(std::count(dirty.begin(), dirty.end(), 1), 0);
    kaneko16_layers_w(0x1000 + tile, 0x0004);  // layer 1, same tile
    EXPECT_EQ(dirty[3 * 32 + 5], 1);
    kaneko16_layers_w(0x2000, 0xABCD);  // plain RAM: stored only
    uint16_t w;
    std::memcpy(&w, vram.data() + 0x2000, 2);
    EXPECT_EQ(w, 0xABCD);
    kaneko16_tilemap_0 = kaneko16_tilemap_1 = nullptr;
    kaneko16_vram = kaneko16_vram_1 = nullptr;
}

// Whole-word and high-byte writes set the lockout (bit 11 slot 0, bit 10
// slot 1, locked while 0); a write of the low byte alone changes nothing.
TEST(Kaneko16Board, CoinLockout) {
    kaneko16_coin_lockout_w(0, 0x00000000);
    EXPECT_EQ(coin_lockout[0], 1u);
    EXPECT_EQ(coin_lockout[1], 1u);
    kaneko16_coin_lockout_w(0, 0xFF000CFF);
    EXPECT_EQ(coin_lockout[0], 1u);
    EXPECT_EQ(coin_lockout[1], 1u);
    kaneko16_coin_lockout_w(0, 0x00FF0800);
    EXPECT_EQ(coin_lockout[0], 0u);
    EXPECT_EQ(coin_lockout[1], 1u);
}

// After bank 5, sample 0x1F plays from the region's start and sample 0x20
// from the bank; the command's second byte (0x80 here, bit 7 set) passes
// through without touching the bank.
TEST(Kaneko16Sound, RallySampleBanks) {
    struct Case {
        const char* what;
        uint16_t first, second;
    } cases[] = {{"sample 0x1F", 0x9F, 0x10}, {"sample 0x20 on voice 3", 0xA0, 0x80}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kaneko16_reset_for_test();
        const vt::M68kBoardScene main = plain_scene(
            OTHER_RAM, {vt::m68k_write_w(0xE00000, 5), vt::m68k_write_w(0x800000, c.first),
                        vt::m68k_write_w(0x800000, c.second)},
            {});
        const vt::RunResult r = run("gtmr", gtmr_regions(main), OTHER_RAM, 6);
        ASSERT_EQ(r.result, 0) << r.output;
        EXPECT_EQ(gtmr_oki_bank, 5);
        EXPECT_EQ(gtmr_oki_0_pending, 0);
        ASSERT_GT(r.pcm.size(), 1000u);
        EXPECT_GT(vt::rms(vt::ac_part(r.pcm, r.pcm.size() / 2)), 500.0);
    }
    // Without the bank, sample 0x20's table entry is empty: silence.
    kaneko16_reset_for_test();
    const vt::M68kBoardScene main =
        plain_scene(OTHER_RAM, {vt::m68k_write_w(0x800000, 0xA0), vt::m68k_write_w(0x800000, 0x10)}, {});
    const vt::RunResult r = run("gtmr", gtmr_regions(main), OTHER_RAM, 6);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_LT(vt::rms(vt::ac_part(r.pcm, r.pcm.size() / 2)), 50.0);
}

// The random port is reseeded at machine start: two runs read the same
// values; the input words reach the program as well.
TEST(Kaneko16Board, RandomReadRepeatsFromRunToRun) {
    const vt::M68kBoardScene main = plain_scene(OTHER_RAM, {}, {0x900014, 0xB00000, 0xB00004});
    const vt::RunResult a = run("gtmr", plain_regions(&driver_gtmr, main), OTHER_RAM, 3);
    const vt::RunResult b = run("gtmr", plain_regions(&driver_gtmr, main), OTHER_RAM, 3);
    ASSERT_EQ(a.result, 0) << a.output;
    ASSERT_EQ(b.result, 0) << b.output;
    EXPECT_EQ(a.word(0, vt::m68k_copy(main, 0)), b.word(0, vt::m68k_copy(main, 0)));
    EXPECT_EQ(a.word(0, vt::m68k_copy(main, 1)), 0xFFFF);
    EXPECT_EQ(a.word(0, vt::m68k_copy(main, 2)), 0xFFFF);
}

}  // namespace
