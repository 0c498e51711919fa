// WEC Le Mans and Hot Chase end to end on synthetic scenes: the main 68000
// writes the palette, layers and sprites, pulses the sub CPU's interrupt and
// sends a sound command; the sub CPU writes the road; the sound CPU plays a
// K007232 channel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "boardlogic/wecleman.h"
#include "boardvideo/wecleman.h"
#include "core/errorlog.h"
#include "core/romload.h"
#include "drivers/wecleman.h"
#include "soundchips/k007232.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/m68000_emitter.h"
#include "support/wecleman_scenes.h"
#include "video/sprite.h"
#include "video/tilemap.h"

namespace {

using vt::m68k_write_b;
using vt::m68k_write_w;
constexpr uint32_t RAM = vt::WECLEMAN_SCENE_RAM;

class Wecleman : public ::testing::Test {
protected:
    void SetUp() override {
        wecleman_reset_state();
        wecleman_video_reset_state();
    }
    static vt::RunResult run(const vt::WeclemanScene& sc, int frames, vt::RunOptions ro = {}) {
        ro.frames = frames;
        ro.capture_ranges.push_back({0, RAM, RAM + 0x3FF});
        // Only mapped RAM: an address the CPU has no memory for reads past its region.
        ro.capture_ranges.push_back({0, sc.hotchase ? 0x120000u : 0x124000u, sc.hotchase ? 0x120FFFu : 0x124FFFu});
        ro.capture_ranges.push_back({1, sc.hotchase ? 0x060000u : 0x060C00u, sc.hotchase ? 0x0603FFu : 0x060FFFu});
        return vt::run_game(sc.hotchase ? "hotchase" : "wecleman", vt::wecleman_images(sc), ro);
    }
};

uint32_t colour(int index) { return wecleman_palette_rgb(static_cast<uint16_t>(index)); }

vt::M68kBoardScene main_scene(const vt::WeclemanScene& sc) { return vt::wecleman_main_scene(sc); }

double rms(const std::vector<int16_t>& pcm, size_t from) {
    double mean = 0, sum = 0;
    size_t n = 0;
    for (size_t i = from; i < pcm.size(); i++) mean += pcm[i], n++;
    if (!n) return 0;
    mean /= static_cast<double>(n);
    for (size_t i = from; i < pcm.size(); i++) sum += (pcm[i] - mean) * (pcm[i] - mean);
    return std::sqrt(sum / static_cast<double>(n));
}

// Colours: tiles and sprites 16 a code (sprites) or 8 (WEC tiles); WEC road
// pieces 8 a colour from 0; Hot Chase tiles 16 a code, road from 1,792.
TEST_F(Wecleman, ScenesDrawCountInterruptsPlaySoundAndMatchTheirGoldens) {
    for (bool hot : {false, true}) {
        SetUp();
        vt::WeclemanScene sc;
        sc.hotchase = hot;
        vt::RunOptions ro;
        ro.png_device_path = "\\wecleman.png";
        vt::RunResult r = run(sc, 8, ro);
        ASSERT_EQ(r.result, 0) << r.output;
        const vt::M68kBoardScene s = main_scene(sc), sub = vt::wecleman_sub_scene(sc);
        // Level 4 ends each frame (the first comes while the program's set-up
        // still masks it); WEC Le Mans adds five level-5 interrupts before it.
        const int l4 = r.word(0, vt::m68k_level_count(s, 4));
        EXPECT_GE(l4, r.frames_run - 1) << hot;
        EXPECT_LE(l4, r.frames_run) << hot;
        EXPECT_NEAR(r.word(0, vt::m68k_level_count(s, 5)), hot ? 0 : 5 * l4, hot ? 0 : 5) << hot;
        EXPECT_EQ(r.word(0, vt::m68k_exception_count(s)), 0) << hot;
        // Every falling bit 0 of 0x140004 interrupts the sub CPU.
        EXPECT_NEAR(r.word(1, vt::m68k_level_count(sub, 4)), l4, 1) << hot;
        EXPECT_EQ(r.word(1, vt::m68k_exception_count(sub)), 0) << hot;
        // Inputs: port 0 (WEC active high, Hot Chase active low, the gear latch
        // in bit 5), the switches' defaults and the pedal.
        EXPECT_EQ(r.word(0, vt::m68k_copy(s, 0)) & 0xFF, hot ? 0xFF : 0x00) << hot;
        EXPECT_EQ(r.word(0, vt::m68k_copy(s, 1)) & 0xFF, 0xF7) << hot;
        EXPECT_EQ(r.word(0, vt::m68k_copy(s, 2)) & 0xFF, hot ? 0xFF : 0xFF) << hot;
        EXPECT_EQ(r.word(0, vt::m68k_copy(s, 3)) & 0xFF, hot ? 0xFF : 0xDF) << hot;
        EXPECT_EQ(r.word(0, vt::m68k_copy(s, 4)), 0) << hot;
        // The sprite: 64 x 32 at (100, 48), pen 9 in its first 8 columns, colour 3.
        EXPECT_EQ(r.rgb(100, 48), colour(48 + 9)) << hot;
        EXPECT_EQ(r.rgb(108, 79), colour(48 + 5)) << hot;
        EXPECT_EQ(r.rgb(163, 60), colour(48 + 5)) << hot;
        EXPECT_NE(r.rgb(164, 60), colour(48 + 5)) << hot;
        EXPECT_NE(r.rgb(120, 80), colour(48 + 5)) << hot;
        if (!hot) {
            EXPECT_EQ(r.rgb(10, 10), colour(3));            // background tile 1, colour 0
            EXPECT_EQ(r.rgb(64, 32), colour(8 + 1));        // foreground tile 2, colour 1, cell (30, 4)
            EXPECT_EQ(r.rgb(70, 38), colour(8 + 6));
            EXPECT_EQ(r.rgb(64, 80), colour(16 + 1));       // text tile 2, colour 2, cell (30, 10)
            EXPECT_EQ(r.rgb(0, 200), colour(40 + 1 + 0));   // road piece 0 from x -24
            EXPECT_EQ(r.rgb(40, 200), colour(40 + 2));      // piece 1
            EXPECT_EQ(r.cpu_mem(2, 0x8010), 0x00);          // 0x10 x 0x10, low byte
            EXPECT_EQ(r.cpu_mem(2, 0x8011), 0x84);          // 0x0C x 0x0B
            EXPECT_EQ(r.cpu_mem(2, 0x8012), 0x21);
            EXPECT_EQ(r.cpu_mem(2, 0x8013), 1);
        } else {
            EXPECT_EQ(r.rgb(200, 100), colour(4));          // background tile 1
            // Foreground cell (2, 1) shrunk: 0.625 across, about 0.53 down.
            EXPECT_EQ(r.rgb(21, 9), colour(32 + 1));
            EXPECT_EQ(r.rgb(28, 14), colour(32 + 7));
            EXPECT_NE(r.rgb(32, 18), colour(32 + 7));
            // Road pieces 8.. from road x 0, twice as wide from x -352: piece
            // 11 covers road x 192-255, screen 32-159.
            EXPECT_EQ(r.rgb(40, 200), colour(1792 + 5 * 16 + 11 % 7 + 1));
            EXPECT_EQ(r.rgb(158, 200), colour(1792 + 5 * 16 + 11 % 7 + 1));
            EXPECT_EQ(r.rgb(161, 200), colour(1792 + 5 * 16 + 12 % 7 + 1));
            const int firqs = r.cpu_mem(2, 0x100) << 8 | r.cpu_mem(2, 0x101);
            EXPECT_NEAR(firqs, 8 * r.frames_run, 8);
            EXPECT_EQ(r.cpu_mem(2, 0x102), 0x21);
            EXPECT_EQ(r.cpu_mem(2, 0x103), 1);
            // Registers 0 = 0x5A and 1 = 0xF0: chip 0's left and right levels.
            EXPECT_EQ(K007232_channel_level(0, 0, 0), 85);
            EXPECT_EQ(K007232_channel_level(0, 0, 1), 255);
            EXPECT_EQ(K007232_channel_level(0, 1, 0), 170);
            EXPECT_EQ(K007232_channel_level(0, 1, 1), 0);
            // The program's patches.
            EXPECT_EQ(r.cpu_mem(0, 0x1140) | r.cpu_mem(0, 0x1141) << 8, 0x0015);
            EXPECT_EQ(r.cpu_mem(0, 0x195C) | r.cpu_mem(0, 0x195D) << 8, 0x601A);
        }
        // Channel A of the K007232 plays (on Hot Chase only through the inverted register bit).
        EXPECT_GT(rms(r.pcm, r.pcm.size() / 2), 300.0) << hot;
        ASSERT_FALSE(r.png.empty());
        EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + (hot ? "/hotchase_golden.png"
                                                                                      : "/wecleman_golden.png")),
                  "");
    }
}

// Turned with Rotate Screen Right, Hot Chase's foreground (drawn into a
// bitmap of its own, then shrunk) and road land where they do upright.
TEST_F(Wecleman, HotChaseTurnedKeepsItsForegroundAndRoad) {
    vt::WeclemanScene sc;
    sc.hotchase = true;
    vt::RunOptions ro;
    ro.rotate_right = true;
    const vt::RunResult r = run(sc, 8, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.rgb(200, 100), colour(4));
    EXPECT_EQ(r.rgb(22, 10), colour(32 + 1));
    EXPECT_EQ(r.rgb(28, 14), colour(32 + 7));
    EXPECT_NE(r.rgb(33, 19), colour(32 + 7));
    EXPECT_EQ(r.rgb(40, 200), colour(1792 + 5 * 16 + 11 % 7 + 1));
    EXPECT_EQ(r.rgb(161, 200), colour(1792 + 5 * 16 + 12 % 7 + 1));
}

// The sound CPU's bank latch (0xF000) points K007232 channel B at the second
// sample ROM (bit 0 clear, as at reset) or at the first (bit 0 set). The two
// ROMs here hold one flat byte each; channel B is heard on output B alone.
TEST_F(Wecleman, TheBankLatchPointsChannelBAtEitherSampleRom) {
    constexpr uint8_t FIRST = 0x50, SECOND = 0x30;
    for (uint8_t latch : {0x00, 0x01, 0x02}) {
        SCOPED_TRACE(latch);
        SetUp();
        vt::RegionImages images = vt::wecleman_images(vt::WeclemanScene{});
        std::fill(images[MEMREGION_SOUND1].begin(), images[MEMREGION_SOUND1].end(), FIRST);
        std::fill(images[MEMREGION_SOUND2].begin(), images[MEMREGION_SOUND2].end(), SECOND);
        std::vector<int16_t> a(8), b(8, -1);
        vt::RunOptions ro;
        ro.frames = 3;
        ro.on_frame = vt::at_frames({{1, [&] {
                                          wecleman_sound_bank_w(0, latch);
                                          // Channel B: code 0, from 0x1000, looping with channel A.
                                          for (auto [reg, v] : {std::pair{6, 0}, {7, 0}, {8, 0}, {9, 0x10}, {10, 0}, {11, 0}})
                                              K007232_register_w(reg, v, 0);
                                          int16_t* bufs[2] = {a.data(), b.data()};
                                          K007232_stream_update(0, bufs, 8);
                                      }}});
        const vt::RunResult r = vt::run_game("wecleman", images, ro);
        ASSERT_EQ(r.result, 0) << r.output;
        const int16_t want = static_cast<int16_t>(((latch & 1 ? FIRST : SECOND) - 64) * 255 * 2);
        EXPECT_EQ(b, std::vector<int16_t>(8, want));
    }
}

// Blitter registers from 0x080000: r0 mode/count, r2-r3 source, r4-r5 list,
// r6-r7 destination, r8 size. Source words 0xA000 + i at RAM + 0x200, list
// offsets 0 and 4 at RAM + 0x300.
std::vector<vt::M68kStep> blit(uint16_t r0, uint32_t dest, uint8_t size, bool byte_start = true) {
    std::vector<vt::M68kStep> v = {m68k_write_w(0x080000, r0),
                                   m68k_write_w(0x080004, static_cast<uint16_t>((RAM + 0x200) >> 16)),
                                   m68k_write_w(0x080006, static_cast<uint16_t>(RAM + 0x200)),
                                   m68k_write_w(0x080008, static_cast<uint16_t>((RAM + 0x300) >> 16)),
                                   m68k_write_w(0x08000A, static_cast<uint16_t>(RAM + 0x300)),
                                   m68k_write_w(0x08000C, static_cast<uint16_t>(dest >> 16)),
                                   m68k_write_w(0x08000E, static_cast<uint16_t>(dest)),
                                   m68k_write_w(0x080010, size)};
    if (byte_start) v.push_back(m68k_write_b(0x080010, 0x00));
    return v;
}

TEST_F(Wecleman, BlitterRunsOnAByteWriteOnlyAndCopiesThroughTheMap) {
    vt::WeclemanScene sc;
    sc.steps = {vt::m68k_block_w(RAM + 0x200, {0xA000, 0xA001, 0xA002, 0xA003, 0xA004, 0xA005}),
                vt::m68k_block_w(RAM + 0x300, {0, 0, 0, 4})};
    auto add = [&](std::vector<vt::M68kStep> v) { sc.steps.insert(sc.steps.end(), v.begin(), v.end()); };
    add(blit(0x0000, 0x124000, 3, false));  // word write only: nothing copied
    add(blit(0x0000, 0x124010, 3));         // plain copy into shared RAM (a handler)
    add(blit(0x0102, RAM + 0x100, 2));      // any mode but 2 copies size words into RAM
    add(blit(0x0202, 0x124040, 2));         // list copy: 2 entries of 2 words
    add(blit(0x0202, 0x124080, 0));         // size 0: only the steps and the end mark
    add(blit(0x0200, 0x1240C0, 2));         // count 0: the end mark alone
    vt::RunResult r = run(sc, 2);
    ASSERT_EQ(r.result, 0) << r.output;
    auto shared = [&](uint32_t a) { return r.word(0, 0x124000 + a); };
    EXPECT_EQ(shared(0), 0);
    EXPECT_EQ(shared(0x10), 0xA000);
    EXPECT_EQ(shared(0x14), 0xA002);
    EXPECT_EQ(shared(0x16), 0);
    EXPECT_EQ(r.word(0, RAM + 0x100), 0xA000);
    EXPECT_EQ(r.word(0, RAM + 0x102), 0xA001);
    EXPECT_EQ(r.word(0, RAM + 0x104), 0);
    const std::vector<uint16_t> list = {shared(0x40), shared(0x42), shared(0x44), shared(0x50), shared(0x52),
                                        shared(0x54), shared(0x60)};
    EXPECT_EQ(list, (std::vector<uint16_t>{0xA000, 0xA001, 0, 0xA002, 0xA003, 0, 0xFFFF}));
    EXPECT_EQ(shared(0x80), 0);
    EXPECT_EQ(shared(0x90), 0);
    EXPECT_EQ(shared(0xA0), 0xFFFF);
    EXPECT_EQ(shared(0xC0), 0xFFFF);
}

// Buttons 3 and 4 (port 4 bits 2 and 3, held from the start) against the
// latch the run starts with; the read of 0x140010 shows it in bit 5.
TEST_F(Wecleman, GearButtonsSetTheLatchAndHotChaseSensesAreInverted) {
    struct Case {
        bool hot;
        uint16_t start, buttons, expect;
    };
    for (const Case& c : {Case{false, 0x20, 0x04, 0x00}, Case{false, 0x00, 0x08, 0x20}, Case{false, 0x20, 0x0C, 0x20},
                          Case{false, 0x00, 0x0C, 0x00}, Case{false, 0x20, 0x00, 0x20}, Case{true, 0x00, 0x04, 0x20},
                          Case{true, 0x20, 0x08, 0x00}, Case{true, 0x00, 0x0C, 0x00}}) {
        SetUp();
        (c.hot ? hotchase_gear_latch : wecleman_gear_latch) = c.start;
        vt::WeclemanScene sc;
        sc.hotchase = c.hot;
        vt::RunOptions ro;
        ro.sound = false;
        ro.dips = {{4, 0x0C, c.buttons}};
        vt::RunResult r = run(sc, 2, ro);
        ASSERT_EQ(r.result, 0) << r.output;
        EXPECT_EQ(r.word(0, vt::m68k_copy(main_scene(sc), 0)) & 0x20, c.expect)
            << c.hot << " " << c.start << " " << c.buttons;
    }
}

// Select bits 5-6 of 0x140002: 0 the pedal (0x80 while button 1 is held), 2
// the wheel (centred 0x80), 1 and 3 all ones.
TEST_F(Wecleman, SelectedInputReadsPedalWheelOrOnes) {
    for (uint16_t pedal : {0, 1}) {
        SetUp();
        vt::WeclemanScene sc;
        for (uint16_t sel = 0; sel < 4; sel++) {
            sc.steps.push_back(m68k_write_w(0x140002, static_cast<uint16_t>(sel << 5)));
            sc.steps.push_back(vt::m68k_copy_w(0x140020, RAM + 0x200 + 2 * sel));
        }
        vt::RunOptions ro;
        ro.sound = false;
        ro.dips = {{4, 0x01, pedal}};
        vt::RunResult r = run(sc, 2, ro);
        ASSERT_EQ(r.result, 0) << r.output;
        EXPECT_EQ(r.word(0, RAM + 0x200), pedal ? 0x80 : 0);
        EXPECT_EQ(r.word(0, RAM + 0x202), 0xFFFF);
        EXPECT_EQ(r.word(0, RAM + 0x204), 0x80);
        EXPECT_EQ(r.word(0, RAM + 0x206), 0xFFFF);
    }
}

// Bit 1 of 0x140004 clear holds the sub CPU in reset (its interrupt pulses
// go nowhere); bit 6 clear leaves the screen black.
TEST_F(Wecleman, ControlBitsHoldTheSubCpuAndBlankTheScreen) {
    for (bool hot : {false, true}) {
        SetUp();
        vt::WeclemanScene sc;
        sc.hotchase = hot;
        sc.control = 0x00;
        vt::RunResult r = run(sc, 4);
        ASSERT_EQ(r.result, 0) << r.output;
        EXPECT_EQ(r.word(1, vt::m68k_level_count(vt::wecleman_sub_scene(sc), 4)), 0) << hot;
        for (int y : {0, 60, 200})
            for (int x : {0, 110, 319}) EXPECT_EQ(r.rgb(x, y), 0u) << hot << " " << x << " " << y;
    }
}

TEST(WeclemanPalette, WordsGiveFiveBitGunsOrHalfIntensity) {
    EXPECT_EQ(wecleman_palette_rgb(0x0FFF), 0xF6F6F6u);
    EXPECT_EQ(wecleman_palette_rgb(0x7FFF), 0xFFFFFFu);
    EXPECT_EQ(wecleman_palette_rgb(0x8FFF), 0x7B7B7Bu);
    EXPECT_EQ(wecleman_palette_rgb(0x1001), 0x180000u);  // r = 3 of 31
}

TEST(WeclemanText, PageRegistersPickEachQuadrantsPage) {
    wecleman_video_reset_state();
    std::vector<uint8_t> ram(0x1000, 0);
    wecleman_txt_ram = ram.data();
    wecleman_txt_ram_w(0xEFE, 0x3210);
    EXPECT_EQ(std::vector<int>(wecleman_bg_pages, wecleman_bg_pages + 4), (std::vector<int>{1, 0, 3, 2}));
    wecleman_txt_ram_w(0xEFC, 0x0123);
    EXPECT_EQ(std::vector<int>(wecleman_fg_pages, wecleman_fg_pages + 4), (std::vector<int>{2, 3, 0, 1}));
    wecleman_txt_ram = nullptr;
}

// Text RAM writes from 0xE00 other than the page registers mark no cell of
// any layer; one below 0xE00 marks its text cell.
TEST_F(Wecleman, TextWritesAboveTheCellsInvalidateNothing) {
    std::vector<int> marked_high, marked_cell;
    auto marked = [] {
        std::vector<int> v;
        for (Tilemap* m : {wecleman_bg_layer, wecleman_fg_layer, wecleman_txt_layer})
            for (int i = 0; i < m->num_tiles; i++)
                if (m->dirty_vram[i]) v.push_back(i);
        return v;
    };
    vt::RunOptions ro;
    ro.sound = false;
    ro.on_frame = vt::at_frames({{2, [&] {
                                      for (Tilemap* m : {wecleman_bg_layer, wecleman_fg_layer, wecleman_txt_layer})
                                          std::fill(m->dirty_vram, m->dirty_vram + m->num_tiles, uint8_t{0});
                                      for (uint32_t o : {0xE00u, 0xEFAu, 0xF24u, 0xF82u, 0xFFEu}) wecleman_txt_ram_w(o, 0x1234);
                                      marked_high = marked();
                                      wecleman_txt_ram_w(2 * (3 * 64 + 5), 0x0002);
                                      marked_cell = marked();
                                  }}});
    vt::RunResult r = run(vt::WeclemanScene{}, 3, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_TRUE(marked_high.empty());
    ASSERT_EQ(marked_cell.size(), 1u);
}

// Sprite sizes: word 0 = 0x2010 is 16 lines; vertical shrink 63 takes them
// from 32 source lines, horizontal shrink 63 halves a 64-pixel source; an
// entry after a 0xFFFF word 0 is never drawn.
TEST_F(Wecleman, SpritesShrinkAndStopAtTheEndMark) {
    vt::WeclemanScene sc;
    auto add = [&](std::vector<uint16_t> w) { sc.sprites.insert(sc.sprites.end(), w.begin(), w.end()); };
    add(vt::wecleman_sprite(0x10, 0x20, 10, 1, 8, 0x100));
    add(vt::wecleman_sprite(0x10, 0x20, 100, 2, 8, 0x100, 63, 63));
    add(vt::wecleman_sprite(0x40, 0x50, 10, 1, 8, 2, 0, 0, true));  // flipped: starts below the ROM
    add({0xFFFF, 0, 0, 0, 0, 0, 0, 0});
    add(vt::wecleman_sprite(0x80, 0xA0, 200, 4, 8, 0x100));
    int heights[2][2] = {};
    int below_rom_flags = -1;
    vt::RunOptions ro;
    ro.sound = false;
    ro.on_frame = vt::at_frames({{3, [&] {
                                      for (int k = 0; k < 2; k++)
                                          heights[k][0] = wecleman_sprites->sprite[k].tile_height,
                                          heights[k][1] = wecleman_sprites->sprite[k].total_height;
                                      below_rom_flags = wecleman_sprites->sprite[2].flags;
                                  }}});
    vt::RunResult r = run(sc, 4, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(heights[0][0], 16);
    EXPECT_EQ(heights[0][1], 16);
    EXPECT_EQ(heights[1][0], 32);
    EXPECT_EQ(heights[1][1], 16);
    EXPECT_EQ(r.rgb(10, 16), colour(16 + 9));
    EXPECT_EQ(r.rgb(73, 31), colour(16 + 5));
    EXPECT_NE(r.rgb(74, 31), colour(16 + 5));
    EXPECT_NE(r.rgb(10, 32), colour(16 + 5));
    EXPECT_EQ(r.rgb(131, 20), colour(32 + 5));  // 32 pixels wide
    EXPECT_NE(r.rgb(132, 20), colour(32 + 5));
    EXPECT_EQ(r.rgb(210, 140), colour(3));      // the background, no sprite
    EXPECT_EQ(below_rom_flags, 0);
}

// Without a machine every region is missing: each preparation step is
// skipped with its own log line.
TEST(WeclemanInit, MissingRegionsSkipTheirStepsWithALogLine) {
    errorlog_capture(true);
    errorlog_clear_captured();
    wecleman_init();
    EXPECT_EQ(errorlog_captured().size(), 3u);
    errorlog_clear_captured();
    hotchase_init();
    EXPECT_EQ(errorlog_captured().size(), 3u);
    errorlog_capture(false);
}

// Road lines (priority 4, ROM line 2 so g = 16, colour 5): scroll 488 (f =
// 512) starts at piece g; scroll 744 (f = 768) starts at g + 4 and wraps to
// piece 0 after g + 7.
TEST_F(Wecleman, RoadScrollPicksTheRightHalfAndWraps) {
    vt::WeclemanScene sc;
    sc.road.assign(768, 0);
    for (uint32_t y : {200u, 201u}) sc.road[y] = 0x0402, sc.road[512 + y] = 5;
    sc.road[256 + 200] = 488;
    sc.road[256 + 201] = 744;
    vt::RunOptions ro;
    ro.sound = false;
    vt::RunResult r = run(sc, 3, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    auto piece = [](int n) { return colour(40 + n % 7 + 1); };
    EXPECT_EQ(r.rgb(0, 200), piece(16));
    EXPECT_EQ(r.rgb(64, 200), piece(17));
    EXPECT_EQ(r.rgb(0, 201), piece(20));
    EXPECT_EQ(r.rgb(192, 201), piece(23));
    EXPECT_EQ(r.rgb(256, 201), piece(0));
    EXPECT_EQ(r.rgb(10, 202), colour(3));  // no road: the background
}

// Stored sprite bytes of all ones unpack to pen 0 (no pen 15 is left).
TEST_F(Wecleman, InitsLeaveNoPen15InSpriteData) {
    for (bool hot : {false, true}) {
        SetUp();
        vt::WeclemanScene sc;
        sc.hotchase = hot;
        vt::RegionImages images = vt::wecleman_images(sc);
        std::fill(images[MEMREGION_GFX1].begin(), images[MEMREGION_GFX1].end(), uint8_t{0xFF});
        size_t fifteens = 1, nonzero = 1;
        vt::RunOptions ro;
        ro.sound = false;
        ro.frames = 2;
        ro.on_frame = vt::at_frames({{1, [&] {
                                          const uint8_t* g = memory_region_base(MEMREGION_GFX1);
                                          const int32_t n = memory_region_size(MEMREGION_GFX1);
                                          fifteens = nonzero = 0;
                                          for (int32_t i = 0; i < n; i++) fifteens += g[i] == 15, nonzero += g[i] != 0;
                                      }}});
        vt::RunResult r = vt::run_game(hot ? "hotchase" : "wecleman", images, ro);
        ASSERT_EQ(r.result, 0) << r.output;
        EXPECT_EQ(fifteens, 0u) << hot;
        EXPECT_EQ(nonzero, 0u) << hot;
    }
}

TEST_F(Wecleman, EntriesFilesAndInputLists) {
    for (const char* game : {"wecleman", "hotchase"}) {
        vt::WeclemanScene sc;
        sc.hotchase = std::string(game) == "hotchase";
        vt::RunOptions ro;
        const char* omit = sc.hotchase ? "763e09" : "602a02.8a";
        ro.omit_files = {omit};
        ro.sound = false;
        ro.frames = 1;
        vt::RunResult r = vt::run_game(game, vt::wecleman_images(sc), ro);
        const size_t line = r.output.find(omit);
        ASSERT_NE(line, std::string::npos) << r.output;
        EXPECT_EQ(r.output.substr(r.output.find_first_not_of(' ', line + std::strlen(omit)), 30),
                  "NOT FOUND (NO GOOD DUMP KNOWN)") << r.output;
        EXPECT_NE(r.output.find("WARNING"), std::string::npos) << r.output;
    }
    EXPECT_EQ(vt::input_list_problem(input_ports_wecleman, 1), "");
    EXPECT_EQ(vt::input_list_problem(input_ports_hotchase, 1), "");
    EXPECT_EQ(driver_wecleman.flags & GAME_COLOURS_WRONG, GAME_COLOURS_WRONG);
}

}  // namespace
