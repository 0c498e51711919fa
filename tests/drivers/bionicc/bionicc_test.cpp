// The Bionic Commando board on its synthetic scene: the entries and input
// list, the simulated microcontroller's control words, the interrupts of a
// frame and the sound command; the layers' priority classes, the sprites'
// skipped code and wrapped y, the palette's intensity and byte writes, the
// flip and layer switches; one golden picture.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "boardvideo/bionicc.h"
#include "core/driver.h"
#include "core/machine.h"
#include "core/memory.h"
#include "drivers/bionicc.h"
#include "support/bionicc_scenes.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/m68000_board_scene.h"
#include "support/m68000_ram_check.h"
#include "support/probes.h"
#include "support/z80_board_scene.h"
#include "video/bitmap.h"
#include "video/palette.h"

extern const GameEntry driver_bionicc, driver_bionicc2, driver_topsecrt;

namespace {

using namespace vt::bionicc;

vt::RunResult run(const vt::RegionImages& regions, int frames, std::vector<vt::DipSetting> dips = {},
                  bool png = false, std::function<void()> on_frame = {}) {
    bionicc_reset_persistent_state();
    vt::RunOptions ro;
    ro.frames = frames;
    ro.dips = std::move(dips);
    ro.capture_ranges = {{0, RAM, RAM + 0x3FF}};
    ro.on_frame = std::move(on_frame);
    if (png) ro.png_device_path = "\\shot.png";
    return vt::run_game("bionicc", regions, ro);
}

TEST(BioniccBoard, EntriesStartFromSchemeNamedSetsAndTheInputListIsSound) {
    EXPECT_EQ(vt::input_list_problem(input_ports_bionicc), "");
    EXPECT_EQ(vt::entries_start_problem({&driver_bionicc, &driver_bionicc2, &driver_topsecrt}), "");
    EXPECT_EQ(vt::undumped_file_problem("bionicc2", vt::blank_regions(&driver_bionicc2), "bionicc2.8c.3"), "");
}

// The 16-bit word at a CPU address, read from host memory during a run.
uint16_t live_word(int cpu, uint32_t address) {
    const uint8_t* p = cpu_address_host_pointer(cpu, address);
    if (!p) return 0xFFFF;
    uint16_t w;
    std::memcpy(&w, p, 2);
    return cpu == 0 ? w : static_cast<uint16_t>(p[0] | p[1] << 8);
}

// Player 1's button 1 and coin 1 are held from the start (their defaults
// turned to "pressed"): the control words stay 0 until the trigger at the
// third level-2 interrupt, then show them active high. Between the ends of
// frames 3 and 5: 14 level-4 interrupts, 2 level-2 ones and 8 Z80 NMIs.
TEST(BioniccBoard, ControlWordsInterruptsAndSoundCommand) {
    vt::M68kBoardScene s;
    s.ram = RAM;
    struct Counts {
        uint16_t level4, level2, nmis;
    } at3{}, at5{};
    auto counts = [&s](Counts& c) {
        c = {live_word(0, vt::m68k_level_count(s, 4)), live_word(0, vt::m68k_level_count(s, 2)),
             live_word(1, Z80_NMIS)};
    };
    const vt::RunResult r = run(regions(), 6, {{4, 0x02, 0x00}, {0, 0x80, 0x00}}, false,
                                vt::at_frames({{3, [&] { counts(at3); }}, {5, [&] { counts(at5); }}}));
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.word(0, BEFORE_TRIGGER), 0);
    EXPECT_EQ(r.word(0, AFTER_TRIGGER), 0x0002);
    EXPECT_EQ(r.word(0, COINS_AFTER), 0x0008);
    EXPECT_EQ(at5.level4 - at3.level4, 14);
    EXPECT_EQ(at5.level2 - at3.level2, 2);
    EXPECT_EQ(at5.nmis - at3.nmis, 8);
    EXPECT_EQ(r.word(0, vt::m68k_exception_count(s)), 0);
    EXPECT_EQ(r.cpu_mem(1, Z80_LATCH), SOUND_COMMAND & 0xFF);
    EXPECT_GT(vt::rms(vt::ac_part(r.pcm, r.pcm.size() / 2)), 100.0);
}

TEST(BioniccVideo, LayersSpritesAndPalette) {
    const vt::RunResult r = run(regions(), 4, {}, true);
    ASSERT_EQ(r.result, 0) << r.output;
    vt::expect_probes(r,
                      {
                          {8, 60, BG},
                          {8, 200, FILL},
                          {36, 36, FG},        // priority 0 over the background
                          {68, 36, BG},        // bits 6 and 7: under it
                          {68, 164, FG},       // ... unflipped: pen 2 on the left
                          {76, 164, FG_RIGHT},  // pen 3 on the right
                          {100, 164, SPRITE},  // the sprite over a class-0 cell
                          {132, 164, FG},      // a class-1 cell over the sprite
                          {164, 164, FILL},    // code 0x7FF: an empty slot
                          {196, 164, SPRITE_DIM},  // intensity 3 of red 15
                          {18, 202, TEXT},
                          {34, 202, TEXT_CLEARED},  // the byte write cleared the other byte
                      },
                      "scene");
    EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/bionicc_golden.png"), "");
}

// The upper byte of FE4000: bit 0 flips every map (and the sprites), bits
// 5 and 4 switch the background and foreground.
TEST(BioniccVideo, FlipAndLayerSwitches) {
    Scene s;
    s.gfxctrl = 0x2100;  // flipped, background on, foreground off
    const vt::RunResult r = run(regions(s), 4);
    ASSERT_EQ(r.result, 0) << r.output;
    vt::expect_probes(r,
                      {
                          // The 512-line background flips to lines 384-495: off the screen.
                          {8, 60, FILL},
                          {8, 200, FILL},
                          {236, 52, TEXT},       // text cell (2, 25) at (232-239, 48-55)
                          {150, 86, SPRITE},     // the sprite at (96, 160) drawn at (144, 80) flipped
                      },
                      "flipped");
    Scene off;
    off.gfxctrl = 0x0000;
    const vt::RunResult r2 = run(regions(off), 4);
    ASSERT_EQ(r2.result, 0);
    vt::expect_probes(r2, {{8, 60, FILL}, {36, 36, FILL}, {100, 164, SPRITE}, {18, 202, TEXT}}, "layers off");
}

// Sprite colours are marked only for records in use: the 0x7FF record's
// colour 5 stays unmarked. A y of 500 is drawn at -12: with the clip opened
// to the whole bitmap its last four rows show at the top.
TEST(BioniccVideo, SkippedCodeIsUnmarkedAndHighYWraps) {
    bool marked_colour0 = false, marked_colour5 = true;
    uint32_t top_pen = 0, row4_pen = 0, sprite_pen = 1;
    const vt::RunResult r = run(regions(), 4, {}, false, vt::at_frames({{3, [&] {
        marked_colour0 = colors_in_use && colors_in_use[512 + 4] != 0;
        marked_colour5 = colors_in_use && colors_in_use[512 + 80 + 4] != 0;
        Bitmap* b = Machine->scrbitmap;
        bitmap_paint_rect(b, Machine->pens[0], nullptr);
        const ClipRect all{0, 255, 0, 255};
        bionicc_draw_sprites(b, &all);
        auto pen = [b](int x, int y) -> uint32_t {
            return b->depth == 16 ? bitmap_line16(b, y)[x] : bitmap_line8(b, y)[x];
        };
        top_pen = pen(204, 3);
        row4_pen = pen(204, 4);
        sprite_pen = Machine->pens[512 + 4];
    }}}));
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_TRUE(marked_colour0);
    EXPECT_FALSE(marked_colour5);
    EXPECT_EQ(top_pen, sprite_pen);
    EXPECT_NE(row4_pen, sprite_pen);
}

// The board answers at 0E0000-0FFFFF as at FE0000-FFFFFF: RAM, sprite RAM,
// text RAM and work RAM written on one side read back on the other (every
// word, both bytes).
TEST(BioniccRam, HighAddressesAnswerAtTheirMirror) {
    EXPECT_EQ(vt::m68k_ram_check_problem("bionicc", RAM,
                                         {{0xFE0000, 0x0E0000, 0x4000},
                                          {0x0E0000, 0xFE0000, 0x1000},
                                          {0x0EC000, 0xFEC000, 0x1000},
                                          {0xFFD000, 0x0FD000, 0x1000}},
                                         60),
              "");
}

}  // namespace
