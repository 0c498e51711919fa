// The Tiger Road boards on their synthetic scene: the entries and input
// lists, the video control's ignored low byte, the background's two passes
// around the sprites, the empty sprite code and the wrapped y, the bank
// bit; the sound command at FE4002 (absent on f1dream), the YM2203s' tones
// and chip 0's interrupt, Tora eno Michi's sample Z80. One golden picture.
#include <gtest/gtest.h>

#include <string>

#include "boardvideo/tigeroad.h"
#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/host.h"
#include "core/machine.h"
#include "cpu/z80/z80.h"
#include "drivers/tigeroad.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/m68000_board_scene.h"
#include "support/m68000_ram_check.h"
#include "support/probes.h"
#include "support/tigeroad_scenes.h"
#include "support/z80_board_scene.h"
#include "video/bitmap.h"

extern const GameEntry driver_tigeroad, driver_toramich, driver_f1dream, driver_f1dreamb;

namespace {

using namespace vt::tigeroad;

vt::RunResult run(const char* game, const Scene& s, int frames, bool png = false, std::function<void()> on_frame = {}) {
    tigeroad_reset_persistent_state();
    vt::RunOptions ro;
    ro.frames = frames;
    ro.capture_ranges = {{0, RAM, RAM + 0x3FF}};
    ro.on_frame = std::move(on_frame);
    if (png) ro.png_device_path = "\\shot.png";
    return vt::run_game(game, regions(game, s), ro);
}

uint32_t cpu_register(int cpu, int reg) {
    const int previous = switch_to_cpu(cpu);
    const uint32_t v = read_active_cpu_register(reg);
    switch_back_from_cpu(cpu, previous);
    return v;
}

TEST(TigeroadBoard, EntriesStartFromSchemeNamedSetsAndTheInputListsAreSound) {
    for (const InputPortTemplate* list : {input_ports_tigeroad, input_ports_toramich, input_ports_f1dream})
        EXPECT_EQ(vt::input_list_problem(list), "");
    EXPECT_EQ(vt::entries_start_problem({&driver_tigeroad, &driver_toramich, &driver_f1dream, &driver_f1dreamb}), "");
    EXPECT_EQ(vt::undumped_file_problem("f1dream", vt::blank_regions(&driver_f1dream), "f1dream.8a.5"), "");
}

// The upper byte written at FE4002 reaches latch 1 where the game init
// installs the row: not on f1dream.
TEST(TigeroadBoard, SoundCommandByGame) {
    for (const char* game : {"f1dream", "tigeroad", "f1dreamb", "f1dream"}) {
        SCOPED_TRACE(game);
        const vt::RunResult r = run(game, {}, 3);
        ASSERT_EQ(r.result, 0) << r.output;
        EXPECT_EQ(r.cpu_mem(1, Z80_COMMAND), std::string(game) == "f1dream" ? 0 : SOUND_COMMAND);
        EXPECT_EQ(r.word(0, vt::m68k_exception_count([] {
                      vt::M68kBoardScene s;
                      s.ram = RAM;
                      return s;
                  }())),
                  0);
    }
}

TEST(TigeroadVideo, BackgroundPassesSpritesAndText) {
    uint32_t at452 = 0, at451 = 1, sprite_pen = 2;
    const vt::RunResult r = run("tigeroad", {}, 3, true, vt::at_frames({{2, [&] {
        // The sprite at y 300 drawn into a bitmap 512 lines tall.
        Bitmap* b = host_bitmap_alloc(256, 512, Machine->scrbitmap->depth);
        ASSERT_NE(b, nullptr);
        bitmap_paint_rect(b, Machine->pens[0], nullptr);
        const ClipRect all{0, 255, 0, 511};
        tigeroad_draw_sprites(b, &all);
        auto pen = [b](int x, int y) -> uint32_t { return b->depth == 16 ? bitmap_line16(b, y)[x] : bitmap_line8(b, y)[x]; };
        at452 = pen(204, 452), at451 = pen(204, 451);
        sprite_pen = Machine->pens[256 + 4];
        host_bitmap_free(b);
    }}}));
    ASSERT_EQ(r.result, 0) << r.output;
    vt::expect_probes(r,
                      {
                          {36, 120, LOW_PEN},
                          {60, 120, HIGH_PEN},
                          {44, 104, SPRITE},    // no bit 4: the whole tile under the sprite
                          {52, 104, SPRITE},
                          {100, 120, LOW_PEN},
                          {124, 120, HIGH_PEN},
                          {108, 104, SPRITE},   // bit 4: pens 0-8 under the sprite
                          {116, 104, HIGH_PEN},  // pens 9-15 over it
                          {164, 104, 0},        // code 0xFFF: empty
                          {18, 202, TEXT},
                      },
                      "scene");
    EXPECT_EQ(at452, sprite_pen);
    EXPECT_NE(at451, sprite_pen);
    EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/tigeroad_golden.png"), "");
}

// FE4000's upper byte 0x04 sets the bank bit (every element 1,024 on); the
// low byte written alone afterwards leaves it, the flip and the counters.
TEST(TigeroadVideo, BankBitAndLowByteWrite) {
    Scene s;
    s.videoctrl = 0x0400;
    const vt::RunResult r = run("tigeroad", s, 3);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(tigeroad_bg_bank, 1);
    EXPECT_EQ(tigeroad_flip, 0);
    vt::expect_probes(r, {{36, 120, BANK1}, {60, 120, BANK1}, {124, 120, BANK1}, {44, 104, SPRITE}, {200, 200, 0}},
                      "bank 1");
}

// Chip 0's timer interrupt drives the sound Z80; each chip's tone alone is
// heard. Tora eno Michi's sample Z80 takes 4,000 interrupts a second,
// reads latch 2 and feeds its MSM5205.
TEST(TigeroadSound, YmChipsAndSampleCpu) {
    for (int chip : {0, 1}) {
        SCOPED_TRACE(chip);
        Scene s;
        s.tone[0] = chip == 0;
        s.tone[1] = chip == 1;
        const vt::RunResult r = run("tigeroad", s, 4);
        ASSERT_EQ(r.result, 0) << r.output;
        EXPECT_GT(vt::cpu_word(r, 1, Z80_IRQS), 4);
        EXPECT_GT(vt::rms(vt::ac_part(r.pcm, r.pcm.size() / 2)), 100.0);
    }
    uint32_t bc3 = 0, bc5 = 0, e = 0;
    for (bool samples : {true, false}) {
        SCOPED_TRACE(samples);
        Scene s;
        s.tone[0] = s.tone[1] = false;
        s.samples = samples;
        const vt::RunResult r = run("toramich", s, 6, false,
                                    vt::at_frames({{3, [&] { bc3 = cpu_register(2, Z80_BC); }},
                                                   {5, [&] {
                                                        bc5 = cpu_register(2, Z80_BC);
                                                        e = cpu_register(2, Z80_DE) & 0xFF;
                                                    }}}));
        ASSERT_EQ(r.result, 0) << r.output;
        EXPECT_NEAR(double(bc5 - bc3), 2 * 4000.0 / 60, 1.0);
        EXPECT_EQ(e, LATCH2_VALUE);
        const double level = vt::rms(vt::ac_part(r.pcm, r.pcm.size() / 2));
        if (samples) EXPECT_GT(level, 100.0);
        else EXPECT_LT(level, 1.0);
    }
}

// F-1 Dream's board: sprite RAM from FE0000 and palette RAM FF8000-FF87FF
// read back through the 68000's map (every word, both bytes), and the board
// answers at 0E0000-0FFFFF as at FE0000-FFFFFF, both ways.
TEST(TigeroadRam, F1DreamSpriteAndPaletteRamAndTheMirror) {
    EXPECT_EQ(vt::m68k_ram_check_problem("f1dream", RAM,
                                         {{0xFE0000, 0xFE0000, 0x1000},
                                          {0xFF8000, 0xFF8000, 0x800},
                                          {0xFE0000, 0x0E0000, 0x1000},
                                          {0x0F8000, 0xFF8000, 0x800},
                                          {0xFFD000, 0x0FD000, 0x1000}}),
              "");
}

}  // namespace
