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
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/z80_board_scene.h"
#include "video/gfxdecode.h"

namespace {

using namespace vt;

uint8_t marker(int x, int y) { return static_cast<uint8_t>(x == 0 && y == 0 ? 3 : y == 0 ? 1 : x == 0 ? 2 : 0); }

// Characters: 1 a corner marker, 2 solid pen 5, 4 pen 0 on the left half and
// pen 7 on the right. Sprites: 1 solid pen 2, 2 solid pen 9 (looks up colour
// 0: see-through), 3 solid pen 4, 4 a corner marker.
uint8_t char_pen(int code, int x, int y) {
    switch (code) {
        case 1: return marker(x, y);
        case 2: return 5;
        case 4: return x < 4 ? 0 : 7;
        default: return 0;
    }
}
uint8_t sprite_pen(int code, int x, int y) {
    switch (code) {
        case 1: return 2;
        case 2: return 9;
        case 3: return 4;
        case 4: return marker(x, y);
        default: return 0;
    }
}

uint8_t colour_byte(int i) { return static_cast<uint8_t>(i * 37 + 11); }
uint8_t sprite_lookup(int c, int p) { return static_cast<uint8_t>(p == 0 || p == 9 ? 0 : 1 + (3 * c + p + 5) % 15); }
uint8_t char_lookup(int c, int p) { return static_cast<uint8_t>((3 * c + p) & 15); }
uint32_t colour(int i) {
    const uint8_t b = colour_byte(i);
    auto bit = [b](int n) { return static_cast<uint32_t>((b >> n) & 1); };
    return (33 * bit(0) + 71 * bit(1) + 151 * bit(2)) << 16 | (33 * bit(3) + 71 * bit(4) + 151 * bit(5)) << 8 |
           (71 * bit(6) + 151 * bit(7));
}
uint32_t char_rgb(int c, int p) { return colour(16 + char_lookup(c, p)); }
uint32_t sprite_rgb(int c, int p) { return colour(sprite_lookup(c, p)); }

struct Sprite {
    uint8_t code, attr, x, y;
};

struct Scene {
    std::vector<uint8_t> code = std::vector<uint8_t>(0x800, 0), attr = std::vector<uint8_t>(0x800, 0);
    std::vector<Sprite> sprites, sprites2;  // 0xD100 (bootleg: 0xE900) and 0xD000
    std::vector<std::pair<uint16_t, uint8_t>> pokes;
    uint8_t control = 0x01;  // 0xE044
    std::vector<uint16_t> reads;
    void cell(int row, int col, uint8_t c, uint8_t a) { code[row * 64 + col] = c, attr[row * 64 + col] = a; }
};

Z80BoardScene program(const Scene& s, bool bootleg) {
    Z80BoardScene z;
    z.ram = 0xD200;
    auto sprite_bytes = [&](const std::vector<Sprite>& list, size_t count) {
        std::vector<uint8_t> b(4 * count, 0);
        for (size_t n = 0; n < list.size() && n < count; n++) {
            const Sprite& sp = list[n];
            if (bootleg)
                b[4 * n] = sp.code, b[4 * n + 1] = static_cast<uint8_t>(240 - sp.y), b[4 * n + 2] = sp.x,
                b[4 * n + 3] = sp.attr;
            else
                b[4 * n] = sp.code, b[4 * n + 1] = sp.attr, b[4 * n + 2] = sp.x, b[4 * n + 3] = sp.y;
        }
        return b;
    };
    z.blocks = {{0xC000, s.attr}, {0xC800, s.code}};
    if (bootleg)
        z.blocks.push_back({0xE900, sprite_bytes(s.sprites, 64)});
    else
        z.blocks.push_back({0xD100, sprite_bytes(s.sprites, 48)}), z.blocks.push_back({0xD000, sprite_bytes(s.sprites2, 48)});
    z.pokes = s.pokes;
    z.pokes.push_back({0xE044, s.control});
    z.reads = s.reads;
    return z;
}

RegionImages images(const char* name, const Scene& s) {
    const GameEntry* game = game_list[find_game(name)];
    RegionImages im = blank_regions(game);
    build_scene_program(program(s, std::string(name) == "gberetb"), im[MEMREGION_CPU1]);
    const GraphicsDecodeEntry* list = game->drv->gfxdecodeinfo;
    encode_graphics_set(im[MEMREGION_GFX1], list[0], char_pen);
    encode_graphics_set(im[MEMREGION_GFX2], list[1], sprite_pen);
    std::vector<uint8_t>& prom = im[MEMREGION_PROMS];
    for (int i = 0; i < 32; i++) prom[static_cast<size_t>(i)] = colour_byte(i);
    for (int j = 0; j < 256; j++) prom[static_cast<size_t>(0x20 + j)] = sprite_lookup(j / 16, j % 16);
    for (int k = 0; k < 256; k++) prom[static_cast<size_t>(0x120 + k)] = char_lookup(k / 16, k % 16);
    return im;
}

RunResult run(const Scene& s, const char* name = "gberet", int frames = 4, RunOptions ro = {}) {
    gberet_reset_state();
    ro.frames = frames;
    RunResult r = run_game(name, images(name, s), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

TEST(GberetScroll, RowScrollKeepsItsHighByteAndTheBootlegScrollsRows6To28) {
    // Konami board: row 5 scrolled to 0x112, then its low byte alone to 0x10:
    // 0x110 puts column 36 (x 288) at screen x 16. Row 6 stays at 0.
    Scene k;
    k.cell(5, 36, 1, 2), k.cell(5, 2, 1, 2), k.cell(6, 2, 1, 2);
    k.pokes = {{0xE005, 0x12}, {0xE025, 0x01}, {0xE005, 0x10}};
    RunResult r = run(k);
    EXPECT_EQ(r.rgb(16, 40), char_rgb(2, 3));
    EXPECT_EQ(r.rgb(16, 48), char_rgb(2, 3));
    EXPECT_EQ(r.rgb(22, 43), char_rgb(2, 0));
    // Bootleg: 0x10 to 0xF901 scrolls rows 6-28 to 0x148: column 43 comes to
    // x 16 and column 2 to x 200; rows 5 and 29 keep column 2 at x 16.
    Scene b;
    for (int row : {5, 6, 28, 29}) b.cell(row, 2, 1, 2);
    for (int row : {6, 28}) b.cell(row, 43, 1, 2);
    b.pokes = {{0xF901, 0x10}};
    RunResult rb = run(b, "gberetb");
    for (int row : {5, 6, 28, 29}) {
        const bool scrolled = row == 6 || row == 28;
        EXPECT_EQ(rb.rgb(16, 8 * row), char_rgb(2, 3)) << row;
        EXPECT_EQ(rb.rgb(200, 8 * row), scrolled ? char_rgb(2, 3) : char_rgb(0, 0)) << row;
    }
}

TEST(GberetScreen, SplitTilesAroundSpritesSeeThroughColourAndXBit8) {
    Scene s;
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
    EXPECT_EQ(r.rgb(35, 51), sprite_rgb(3, 2));
    EXPECT_EQ(r.rgb(33, 97), sprite_rgb(3, 2));
    EXPECT_EQ(r.rgb(37, 97), char_rgb(1, 7));
    EXPECT_EQ(r.rgb(65, 97), char_rgb(1, 0));  // the same tile without a sprite
    EXPECT_EQ(r.rgb(85, 51), char_rgb(2, 5));
    EXPECT_EQ(r.rgb(20, 155), char_rgb(0, 0));
}

TEST(GberetScreen, E043Bit3SelectsTheSecondSpriteRam) {
    for (bool second : {false, true}) {
        Scene s;
        s.sprites = {{1, 3, 40, 60}};
        s.sprites2 = {{3, 5, 120, 120}};
        if (second) s.pokes = {{0xE043, 0x08}};
        RunResult r = run(s);
        EXPECT_EQ(r.rgb(45, 65), second ? char_rgb(0, 0) : sprite_rgb(3, 2)) << second;
        EXPECT_EQ(r.rgb(125, 125), second ? sprite_rgb(5, 4) : char_rgb(0, 0)) << second;
    }
}

TEST(GberetScreen, E044Bit3FlipsTheTilemapAndTheSprites) {
    // Column 33, row 2 comes to x 240-247, y 232-239 turned both ways; the
    // sprite at (32, 48) comes to (208, 192), its marker corner at the bottom right.
    Scene s;
    s.cell(2, 33, 1, 2);
    s.sprites = {{4, 3, 32, 48}};
    s.control = 0x09;
    RunResult r = run(s);
    EXPECT_EQ(r.rgb(247, 239), char_rgb(2, 3));
    EXPECT_EQ(r.rgb(240, 239), char_rgb(2, 1));
    EXPECT_EQ(r.rgb(247, 232), char_rgb(2, 2));
    EXPECT_EQ(r.rgb(223, 207), sprite_rgb(3, 3));
    EXPECT_EQ(r.rgb(216, 207), sprite_rgb(3, 1));
}

TEST(GberetBoard, OneIrqAndEveryOddCallAnNmiWhileEnabled) {
    struct Case {
        const char* game;
        uint8_t control;
        int nmis_per_irq;
    };
    for (const Case& c : {Case{"gberet", 1, 16}, Case{"gberetb", 1, 8}, Case{"mrgoemon", 1, 8}, Case{"gberet", 0, 0}}) {
        Scene s;
        s.control = c.control;
        RunResult r = run(s, c.game, 8);
        const Z80BoardScene z = program(s, std::string(c.game) == "gberetb");
        const int irqs = cpu_word(r, 0, scene_irq_count(z)), nmis = cpu_word(r, 0, scene_nmi_count(z));
        EXPECT_GT(irqs, 2) << c.game;
        EXPECT_NEAR(nmis, c.nmis_per_irq * irqs, c.nmis_per_irq) << c.game << " " << int(c.control);
    }
}

TEST(GberetBoard, MrGoemonBankE0MapsRegion13800) {
    Scene s;
    s.pokes = {{0xF000, 0xE0}};
    s.reads = {0xF800, 0xF801};
    const GameEntry* game = game_list[find_game("mrgoemon")];
    RegionImages im = images("mrgoemon", s);
    im[MEMREGION_CPU1][0x13800] = 0x5A, im[MEMREGION_CPU1][0x13801] = 0xC3, im[MEMREGION_CPU1][0x10000] = 0x11;
    gberet_reset_state();
    RunOptions ro;
    ro.frames = 3;
    RunResult r = run_game(game->name, im, ro);
    const Z80BoardScene z = program(s, false);
    EXPECT_EQ(r.cpu_mem(0, board_scene_copy(z, 0)), 0x5A);
    EXPECT_EQ(r.cpu_mem(0, board_scene_copy(z, 1)), 0xC3);
}

TEST(GberetBoard, InputsReachRamAndTheListsHold) {
    Scene s;
    s.reads = {0xF602, 0xF603, 0xF600, 0xF200, 0xF400};
    RunOptions ro;
    ro.keys = {{2, VK_LEFT, true}, {2, VK_COIN1, true}};
    RunResult r = run(s, "gberet", 6, ro);
    const Z80BoardScene z = program(s, false);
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
    Scene s;
    s.pokes = {{0xF400, 0x80}, {0xF400, 0x04}, {0xF400, 0x90}};
    RunResult r = run(s, "gberetb", 30);
    ASSERT_GT(r.pcm_rate, 0);
    const double want = r.pcm_rate / 750.0;
    EXPECT_NEAR(tone_period(r.pcm, r.pcm.size() / 3, r.pcm.size()), want, want * 0.02);
}

TEST(GberetScreen, GoldenPicture) {
    Scene s;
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
        RunResult r = run(Scene{}, game, 2);
        EXPECT_NE(r.output.find("NO GOOD DUMP KNOWN"), std::string::npos) << game << ": " << r.output;
        EXPECT_EQ(r.output.find("WRONG"), std::string::npos) << game << ": " << r.output;
    }
    RunOptions ro;
    ro.omit_files = {"621d02.12c"};
    ro.frames = 2;
    RunResult missing = run_game("mrgoemon", images("mrgoemon", Scene{}), ro);
    EXPECT_NE(missing.output.find("NOT FOUND (NO GOOD DUMP KNOWN)"), std::string::npos) << missing.output;
    EXPECT_NE(missing.output.find("621d02.12c"), std::string::npos) << missing.output;
}

}  // namespace
