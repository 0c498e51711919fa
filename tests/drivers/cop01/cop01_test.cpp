// The Cop 01 board end to end: the 512-pixel background scrolled under both
// screen flips, the sprite banks, the character layer with pen 15
// transparent, the sound command with its lost bit 7 and the pulse bit the
// sound CPU reads, the commanded AY tone, and the ROM checks.
#include <gtest/gtest.h>

#include <string>

#include "boardvideo/cop01.h"
#include "core/cpuexec.h"
#include "core/driver.h"
#include "core/romload.h"
#include "drivers/cop01.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/probes.h"
#include "support/z80_board_scene.h"

namespace {

using namespace vt;

uint8_t gun(int v) { return static_cast<uint8_t>(14 * (v & 1) + 31 * (v >> 1 & 1) + 67 * (v >> 2 & 1) + 143 * (v >> 3 & 1)); }
int prom_r(int i) { return (i * 3 + (i >> 4) * 5 + 1) & 15; }
int prom_g(int i) { return (i * 5 + (i >> 4) * 3 + 2) & 15; }
int prom_b(int i) { return (i * 11 + (i >> 4) * 7 + 7) & 15; }
uint32_t palette(int i) { return static_cast<uint32_t>(gun(prom_r(i)) << 16 | gun(prom_g(i)) << 8 | gun(prom_b(i))); }
int char_lookup(int k) { return (k * 7 + 3) & 15; }
int sprite_lookup(int k) { return (k * 9 + 1) & 15; }

// Characters: 0 all pen 15 (transparent), 1 top row pen 3 and the rest 15,
// 2 solid pen 5. Background tile t solid pen t % 15 + 1. Sprites: 0x85,
// 0x105, 0x185 solid pens 2, 3, 4.
uint8_t char_pen(int code, int, int y) { return code == 1 ? (y == 0 ? 3 : 15) : code == 2 ? 5 : 15; }
uint8_t tile_pen(int code, int, int) { return static_cast<uint8_t>(code % 15 + 1); }
uint8_t sprite_pen(int code, int, int) { return code == 0x85 ? 2 : code == 0x105 ? 3 : code == 0x185 ? 4 : 0; }

uint32_t bg_rgb(int col, int row) { return palette(192 + 16 * (row & 3) + (col % 15 + 1)); }
uint32_t char_rgb(int pen) { return palette(char_lookup(pen)); }
uint32_t sprite_rgb(int colour, int pen) { return palette((sprite_lookup(16 * colour + pen)) | 0x80); }

struct Scene {
    int scroll = 0;
    uint8_t gfxbank = 0;
    std::vector<std::pair<int, uint8_t>> chars;  // character RAM offset, code
    std::vector<std::vector<uint8_t>> sprites;
    std::vector<std::pair<uint8_t, uint8_t>> port_writes;
};

RegionImages images(const char* name, const Scene& sc) {
    const GameEntry* game = game_list[find_game(name)];
    RegionImages im = blank_regions(game);
    Z80BoardScene s;
    s.ram = 0xC000;
    std::vector<uint8_t> v(0x800), c(0x800), spr(256, 0), ch(0x400, 0);
    for (int i = 0; i < 0x800; i++) {
        v[i] = static_cast<uint8_t>(i & 63);
        c[i] = static_cast<uint8_t>(((i >> 6) & 3) << 2);
    }
    for (size_t i = 0; i < sc.sprites.size(); i++)
        for (int k = 0; k < 4; k++) spr[4 * i + k] = sc.sprites[i][k];
    for (auto [o, code] : sc.chars) ch[o] = code;
    s.blocks = {{0xD000, v}, {0xD800, c}, {0xE000, spr}, {0xF000, ch}};
    s.port_writes = {{0x40, sc.gfxbank}, {0x41, static_cast<uint8_t>(sc.scroll)},
                     {0x42, static_cast<uint8_t>(sc.scroll >> 8)}};
    s.port_writes.insert(s.port_writes.end(), sc.port_writes.begin(), sc.port_writes.end());
    build_scene_program(s, im[MEMREGION_CPU1]);
    SoundProgram p;
    p.ram = 0xC000;
    p.command_port = true;
    p.command = 0x06;
    p.shift_command = true;
    p.ay_port = true;
    p.ay_address = 0x00;
    p.ay_data = 0x01;
    build_sound_program(p, im[MEMREGION_CPU2]);
    encode_gfx_set(im, game, 0, char_pen);
    encode_gfx_set(im, game, 1, tile_pen);
    encode_gfx_set(im, game, 2, sprite_pen);
    std::vector<uint8_t>& pr = im[MEMREGION_PROMS];
    for (int i = 0; i < 256; i++) {
        pr[i] = static_cast<uint8_t>(prom_r(i));
        pr[0x100 + i] = static_cast<uint8_t>(prom_g(i));
        pr[0x200 + i] = static_cast<uint8_t>(prom_b(i));
        pr[0x300 + i] = static_cast<uint8_t>(char_lookup(i));
        pr[0x400 + i] = static_cast<uint8_t>(sprite_lookup(i));
    }
    return im;
}

RunResult run(const Scene& sc, int frames = 8, RunOptions ro = {}, const char* name = "cop01") {
    cop01_flipscreen = 0;
    ro.frames = frames;
    RunResult r = run_game(name, images(name, sc), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

// The background colour at a screen pixel: the 512 x 256 bitmap copied at
// -scroll, or with the screen flipped drawn mirrored and copied at scroll - 256.
uint32_t background(int x, int y, int scroll, bool flip) {
    const int bx = ((flip ? x - scroll + 256 : x + scroll) % 512 + 512) % 512;
    const int col = flip ? 63 - bx / 8 : bx / 8, row = flip ? 31 - y / 8 : y / 8;
    return bg_rgb(col, row);
}

TEST(Cop01Screen, BackgroundScrollsAcross512PixelsUnderFlip) {
    for (int scroll : {0, 300, 511})
        for (int flip = 0; flip < 2; flip++) {
            Scene sc;
            sc.scroll = scroll;
            sc.gfxbank = static_cast<uint8_t>(flip ? 4 : 0);
            RunResult r = run(sc);
            const auto want = [&](int x, int y) { return background(x, y, scroll, flip); };
            EXPECT_EQ(picture_differences(r, {0, 256, 3, 16, 240, 5}, want,
                                          "scroll " + std::to_string(scroll) + " flip " + std::to_string(flip)),
                      0);
        }
}

TEST(Cop01Screen, SpriteBankAddsToCodesFrom0x80) {
    struct Case {
        uint8_t bank;
        int pen;
    } cases[] = {{0, 2}, {1, 3}, {2, 4}, {3, 3}};
    for (const Case& c : cases) {
        Scene sc;
        sc.gfxbank = static_cast<uint8_t>(c.bank << 4);
        // y byte 140: y 100; x 228 + 256 x bit 0 - 128 = 100; colour 5
        sc.sprites = {{140, 0x85, 0x50, 228}};
        RunResult r = run(sc);
        EXPECT_EQ(r.rgb(105, 105), sprite_rgb(5, c.pen)) << int(c.bank);
        EXPECT_EQ(r.rgb(99, 105), background(99, 105, 0, false));
    }
    // x bit 8 and flip x.
    Scene sc;
    sc.sprites = {{140, 0x85, 0x51 | 0x04, 10}};  // x 10 + 256 - 128 = 138
    RunResult r = run(sc);
    EXPECT_EQ(r.rgb(140, 105), sprite_rgb(5, 2));
    EXPECT_EQ(r.rgb(137, 105), background(137, 105, 0, false));
}

// Characters cover the background and the sprites except where pen 15.
TEST(Cop01Screen, CharactersWithPen15Transparent) {
    Scene sc;
    sc.chars = {{12 * 32 + 12, 2}, {12 * 32 + 13, 1}};
    sc.sprites = {{140, 0x85, 0x00, 228}};  // (100, 100) to (115, 115)
    RunResult r = run(sc);
    EXPECT_EQ(r.rgb(97, 99), char_rgb(5));
    EXPECT_EQ(r.rgb(104, 96), char_rgb(3)) << "top row of character 1";
    EXPECT_EQ(r.rgb(105, 101), sprite_rgb(0, 2)) << "pen 15 shows the sprite";
    EXPECT_EQ(r.rgb(107, 97), background(107, 97, 0, false)) << "pen 15 shows the background";
}

// The flip written in a later frame repaints the whole background at once;
// the characters, drawn every frame, follow in the same frame.
TEST(Cop01Screen, FlipRepaintsTheBackgroundAndTheCharactersFollow) {
    Scene sc;
    sc.scroll = 40;
    sc.chars = {{12 * 32 + 12, 2}};
    bool done = false;
    RunOptions ro;
    ro.on_frame = [&] {
        if (done || current_frame_number() < 4) return;
        done = true;
        cop01_gfxbank_w(0, 4);
    };
    RunResult r = run(sc, 8, ro);
    int wrong = 0;
    for (int y = 16; y < 240; y += 7)
        for (int x = 0; x < 256; x += 7) {
            if (x / 8 == 19 && y / 8 == 19) continue;
            if (r.rgb(x, y) != background(x, y, 40, true)) wrong++;
        }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(r.rgb(19 * 8 + 3, 19 * 8 + 3), char_rgb(5));
}

TEST(Cop01Sound, CommandLosesBit7AndTheToneFollowsIt) {
    Scene sc;
    sc.port_writes = {{0x44, 0xFF}};
    RunResult r = run(sc, 60);
    EXPECT_EQ(r.cpu_mem(1, 0xC004), 0x7F);
    EXPECT_EQ(cpu_word(r, 1, 0xC002), 1) << "one command, one interrupt";
    EXPECT_NEAR(cpu_word(r, 0, 0xC002), r.frames_run, 1) << "game CPU IRQs";
    const double want = r.pcm_rate * 16.0 * 0x7F / 1500000;
    EXPECT_NEAR(tone_period(r.pcm, r.pcm.size() / 3, r.pcm.size()), want, want * 0.02);
}

// The sound CPU reads the command in a tight loop: the pulse bit is 1 once
// per odd window of 12,000 cycles, whatever the number of reads.
TEST(Cop01Sound, PulseBitOncePerOddWindow) {
    RunResult r = run(Scene{}, 60);
    const double windows = 3000000.0 * r.frames_run / 60 / 24000;
    EXPECT_NEAR(cpu_word(r, 1, 0xC006), windows, 2);
}

TEST(Cop01Roms, CrcsAreCheckedAndAMissingFileRefusesTheStart) {
    RunResult r = run(Scene{}, 3);
    EXPECT_NE(r.output.find("cop01.2b     WRONG CRC (expected: 5c2734ab found: "), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("copprome.2e  WRONG CRC (expected: 214392fa found: "), std::string::npos);

    EXPECT_EQ(missing_file_problem("cop01", images("cop01", Scene{}), "cop14.15g"), "");

    RunResult second = run(Scene{}, 3, {}, "cop01a");
    EXPECT_NE(second.output.find("cop01alt.001 NO GOOD DUMP KNOWN"), std::string::npos) << second.output;
    EXPECT_NE(second.output.find("cop07.5g     WRONG CRC"), std::string::npos);
}

TEST(Cop01Screen, GoldenPicture) {
    Scene sc;
    sc.scroll = 77;
    sc.gfxbank = 0x30;
    sc.chars = {{5 * 32 + 5, 2}, {5 * 32 + 6, 1}, {20 * 32 + 20, 2}};
    sc.sprites = {{140, 0x85, 0x50, 228}, {60, 0x85, 0x21, 20}};
    RunOptions ro;
    ro.png_device_path = "\\cop01.png";
    RunResult r = run(sc, 8, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/cop01_golden.png"), "");
}

}  // namespace
