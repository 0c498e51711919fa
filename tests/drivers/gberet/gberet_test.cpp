// The Green Beret board end to end: per-row scroll on the Konami board and
// the bootleg, the split tilemap around the sprites, the two sprite RAMs,
// sprite x bit 8, the flip, the interrupt rates, Mr. Goemon's bank, inputs,
// the SN76496's tone, the golden picture and the ROM sets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardvideo/gberet.h"
#include "core/driver.h"
#include "core/romload.h"
#include "drivers/gberet.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/gberet_scenes.h"
#include "support/z80_board_scene.h"

namespace {

using namespace vt;

RunResult run(const GberetScene& s, const char* name = "gberet", int frames = 4, RunOptions ro = {}) {
    gberet_reset_state();
    ro.frames = frames;
    RunResult r = run_game(name, gberet_images(name, s), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

TEST(GberetScroll, RowScrollKeepsItsHighByteAndTheBootlegScrollsRows6To28) {
    // Konami board: row 5 scrolled to 0x112, then its low byte alone to 0x10:
    // 0x110 puts column 36 (x 288) at screen x 16. Row 6 stays at 0.
    GberetScene k;
    k.cell(5, 36, 1, 2), k.cell(5, 2, 1, 2), k.cell(6, 2, 1, 2);
    k.pokes = {{0xE005, 0x12}, {0xE025, 0x01}, {0xE005, 0x10}};
    RunResult r = run(k);
    EXPECT_EQ(r.rgb(16, 40), gberet_char_rgb(2, 3));
    EXPECT_EQ(r.rgb(16, 48), gberet_char_rgb(2, 3));
    EXPECT_EQ(r.rgb(22, 43), gberet_char_rgb(2, 0));
    // Bootleg: 0x10 to 0xF901 scrolls rows 6-28 to 0x148: column 43 comes to
    // x 16 and column 2 to x 200; rows 5 and 29 keep column 2 at x 16.
    GberetScene b;
    for (int row : {5, 6, 28, 29}) b.cell(row, 2, 1, 2);
    for (int row : {6, 28}) b.cell(row, 43, 1, 2);
    b.pokes = {{0xF901, 0x10}};
    RunResult rb = run(b, "gberetb");
    for (int row : {5, 6, 28, 29}) {
        const bool scrolled = row == 6 || row == 28;
        EXPECT_EQ(rb.rgb(16, 8 * row), gberet_char_rgb(2, 3)) << row;
        EXPECT_EQ(rb.rgb(200, 8 * row), scrolled ? gberet_char_rgb(2, 3) : gberet_char_rgb(0, 0)) << row;
    }
}

TEST(GberetScreen, SplitTilesAroundSpritesSeeThroughColourAndXBit8) {
    GberetScene s;
    for (int r = 6; r < 8; r++)
        for (int c = 4; c < 6; c++) s.cell(r, c, 2, 0x80 | 2), s.cell(r, c + 6, 2, 0x80 | 2);
    for (int r = 12; r < 14; r++)
        for (int c = 4; c < 6; c++) s.cell(r, c, 4, 1);
    s.cell(12, 8, 4, 1);
    s.sprites = {{1, 3, 32, 48},           // over back-only tiles: wholly in front
                 {1, 3, 32, 96},           // under the front half: shows through pen 0 only
                 {2, 3, 80, 48},           // pen 9 looks up colour 0: see-through
                 {1, 0x80 | 3, 0x10, 150}};  // x bit 8: at -240, off the screen
    RunResult r = run(s);
    EXPECT_EQ(r.rgb(35, 51), gberet_sprite_rgb(3, 2));
    EXPECT_EQ(r.rgb(33, 97), gberet_sprite_rgb(3, 2));
    EXPECT_EQ(r.rgb(37, 97), gberet_char_rgb(1, 7));
    EXPECT_EQ(r.rgb(65, 97), gberet_char_rgb(1, 0));  // the same tile without a sprite
    EXPECT_EQ(r.rgb(85, 51), gberet_char_rgb(2, 5));
    EXPECT_EQ(r.rgb(20, 155), gberet_char_rgb(0, 0));
}

TEST(GberetScreen, E043Bit3SelectsTheSecondSpriteRam) {
    for (bool second : {false, true}) {
        GberetScene s;
        s.sprites = {{1, 3, 40, 60}};
        s.sprites2 = {{3, 5, 120, 120}};
        if (second) s.pokes = {{0xE043, 0x08}};
        RunResult r = run(s);
        EXPECT_EQ(r.rgb(45, 65), second ? gberet_char_rgb(0, 0) : gberet_sprite_rgb(3, 2)) << second;
        EXPECT_EQ(r.rgb(125, 125), second ? gberet_sprite_rgb(5, 4) : gberet_char_rgb(0, 0)) << second;
    }
}

TEST(GberetScreen, E044Bit3FlipsTheTilemapAndTheSprites) {
    // Column 33, row 2 comes to x 240-247, y 232-239 turned both ways; the
    // sprite at (32, 48) comes to (208, 192), its marker corner at the bottom right.
    GberetScene s;
    s.cell(2, 33, 1, 2);
    s.sprites = {{4, 3, 32, 48}};
    s.control = 0x09;
    RunResult r = run(s);
    EXPECT_EQ(r.rgb(247, 239), gberet_char_rgb(2, 3));
    EXPECT_EQ(r.rgb(240, 239), gberet_char_rgb(2, 1));
    EXPECT_EQ(r.rgb(247, 232), gberet_char_rgb(2, 2));
    EXPECT_EQ(r.rgb(223, 207), gberet_sprite_rgb(3, 3));
    EXPECT_EQ(r.rgb(216, 207), gberet_sprite_rgb(3, 1));
}

TEST(GberetBoard, OneIrqAndEveryOddCallAnNmiWhileEnabled) {
    struct Case {
        const char* game;
        uint8_t control;
        int nmis_per_irq;
    };
    for (const Case& c : {Case{"gberet", 1, 16}, Case{"gberetb", 1, 8}, Case{"mrgoemon", 1, 8}, Case{"gberet", 0, 0}}) {
        GberetScene s;
        s.control = c.control;
        RunResult r = run(s, c.game, 8);
        const Z80BoardScene z = gberet_program(s, std::string(c.game) == "gberetb");
        const int irqs = cpu_word(r, 0, scene_irq_count(z)), nmis = cpu_word(r, 0, scene_nmi_count(z));
        EXPECT_GT(irqs, 2) << c.game;
        EXPECT_NEAR(nmis, c.nmis_per_irq * irqs, c.nmis_per_irq) << c.game << " " << int(c.control);
    }
}

TEST(GberetBoard, MrGoemonBankE0MapsRegion13800) {
    GberetScene s;
    s.pokes = {{0xF000, 0xE0}};
    s.reads = {0xF800, 0xF801};
    const GameEntry* game = game_list[find_game("mrgoemon")];
    RegionImages im = gberet_images("mrgoemon", s);
    im[MEMREGION_CPU1][0x13800] = 0x5A, im[MEMREGION_CPU1][0x13801] = 0xC3, im[MEMREGION_CPU1][0x10000] = 0x11;
    gberet_reset_state();
    RunOptions ro;
    ro.frames = 3;
    RunResult r = run_game(game->name, im, ro);
    const Z80BoardScene z = gberet_program(s, false);
    EXPECT_EQ(r.cpu_mem(0, board_scene_copy(z, 0)), 0x5A);
    EXPECT_EQ(r.cpu_mem(0, board_scene_copy(z, 1)), 0xC3);
}

TEST(GberetBoard, InputsReachRamAndTheListsHold) {
    GberetScene s;
    s.reads = {0xF602, 0xF603, 0xF600, 0xF200, 0xF400};
    RunOptions ro;
    ro.keys = {{2, VK_LEFT, true}, {2, VK_COIN1, true}};
    RunResult r = run(s, "gberet", 6, ro);
    const Z80BoardScene z = gberet_program(s, false);
    EXPECT_EQ(r.cpu_mem(0, board_scene_copy(z, 0)), 0xFE);
    EXPECT_EQ(r.cpu_mem(0, board_scene_copy(z, 1)), 0xFE);
    EXPECT_EQ(r.cpu_mem(0, board_scene_copy(z, 2)), 0xFF);
    EXPECT_EQ(r.cpu_mem(0, board_scene_copy(z, 3)), 0x7A);
    EXPECT_EQ(r.cpu_mem(0, board_scene_copy(z, 4)), 0xFF);
    for (const InputPortTemplate* list : {input_ports_gberet, input_ports_gberetb, input_ports_mrgoemon})
        EXPECT_EQ(input_list_problem(list), "");
}

TEST(GberetSound, TheSn76496PlaysTheWrittenTone) {
    // Tone 0 period 0x40, full volume: 1536000 / (32 x 64) = 750 Hz.
    GberetScene s;
    s.pokes = {{0xF400, 0x80}, {0xF400, 0x04}, {0xF400, 0x90}};
    RunResult r = run(s, "gberetb", 30);
    ASSERT_GT(r.pcm_rate, 0);
    const double want = r.pcm_rate / 750.0;
    EXPECT_NEAR(tone_period(r.pcm, r.pcm.size() / 3, r.pcm.size()), want, want * 0.02);
}

TEST(GberetScreen, GoldenPicture) {
    GberetScene s;
    for (int row = 0; row < 32; row++)
        for (int col = 0; col < 64; col++)
            if ((row + col) % 5 == 0) s.cell(row, col, static_cast<uint8_t>(1 + (row * 7 + col) % 4 % 3),
                                           static_cast<uint8_t>(((row + col) & 0x80) | (col & 0x0F) | ((row & 8) << 4)));
    s.cell(10, 10, 4, 0x13);
    s.sprites = {{1, 3, 60, 80}, {4, 0x15, 100, 120}, {2, 2, 150, 80}, {3, 0x27, 200, 180}};
    s.pokes = {{0xE003, 0x20}, {0xE00A, 0x08}, {0xE02A, 0x01}};
    RunOptions ro;
    ro.png_device_path = "\\gberet.png";
    RunResult r = run(s, "gberet", 4, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/gberet_golden.png"), "");
}

TEST(GberetFamily, SetsWithoutChecksumsStartWithNoGoodDumpKnown) {
    for (const char* game : {"gberet", "rushatck", "gberetb", "mrgoemon"}) {
        RunResult r = run(GberetScene{}, game, 2);
        EXPECT_NE(r.output.find("NO GOOD DUMP KNOWN"), std::string::npos) << game << ": " << r.output;
        EXPECT_EQ(r.output.find("WRONG"), std::string::npos) << game << ": " << r.output;
    }
    EXPECT_EQ(undumped_file_problem("mrgoemon", gberet_images("mrgoemon", GberetScene{}), "621d02.12c"), "");
}

}  // namespace

namespace {

TEST(GberetFamily, EachInitSetsTheBootlegFlagSoAKonamiRunAfterTheBootlegDrawsItsOwnSprites) {
    GberetScene s;
    s.sprites = {{1, 3, 40, 60}};
    run(s, "gberetb", 2);
    EXPECT_EQ(gberet_bootleg, 1);
    RunOptions ro;
    ro.frames = 3;
    RunResult r = run_game("gberet", gberet_images("gberet", s), ro);  // no test reset in between
    EXPECT_EQ(gberet_bootleg, 0);
    EXPECT_EQ(r.rgb(45, 65), gberet_sprite_rgb(3, 2));
}

}  // namespace
