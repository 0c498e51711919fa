// Vigilante board end to end on synthetic Z80 programs: the character layer
// with the rear picture off and on, the colours 12-15 drawn over sprites,
// the rear picture's wrap at 1,536 pixels, the sound command through the M72
// sound board, and the entries that refuse to start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardsound/m72.h"
#include "boardvideo/vigilant.h"
#include "core/driver.h"
#include "core/romload.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/m72_scenes.h"

extern const GameEntry driver_vigilant;
extern const GameEntry driver_kikcubic;

namespace {

uint8_t pen(int set, int n, int x, int y) {
    if (set == 0) return vt::m72_tile_pen(n, x, y);
    if (set == 1) return vt::m72_sprite_pen(n, x, y);
    return uint8_t(1 + (n % 16 + 3 * (n / 4096)) % 15);  // rear strips
}

uint8_t gun(int v) { return uint8_t(v * 8); }
uint32_t rgb(int r, int g, int b) { return uint32_t(gun(r)) << 16 | uint32_t(gun(g)) << 8 | gun(b); }

struct Colour {
    int bank, n, r, g, b;
};
const Colour colours[] = {
    {1, 16, 5, 5, 5}, {1, 17, 31, 0, 0}, {1, 18, 0, 31, 0}, {1, 19, 0, 0, 31},  // character colour 1
    {0, 18, 31, 31, 0},                                                          // sprite colour 1, pen 2
    {1, 201, 0, 31, 31}, {1, 195, 31, 0, 31},                                    // character colour 12
};
// Rear colour 0 (bank 1 bytes 1-15) and 1 (33-47).
uint32_t rear_rgb(int colour, int p) { return colour == 0 ? rgb(p, 31 - p, (2 * p) & 31) : rgb(31 - p, p, 5); }

vt::IremZ80Scene scene() {
    vt::IremZ80Scene s;
    auto poke_colour = [&](int bank, int n, int r, int g, int b) {
        const uint16_t at = uint16_t(0xC800 + 0x400 * bank + n);
        s.pokes.push_back({at, uint8_t(r)}), s.pokes.push_back({uint16_t(at + 0x100), uint8_t(g)});
        s.pokes.push_back({uint16_t(at + 0x200), uint8_t(b)});
    };
    for (const Colour& c : colours) poke_colour(c.bank, c.n, c.r, c.g, c.b);
    for (int n = 1; n < 16; n++) {
        poke_colour(1, n, n, 31 - n, (2 * n) & 31);
        poke_colour(1, n + 32, 31 - n, n, 5);
    }
    auto character = [&](int col, int row, int code, int colour) {
        const uint16_t at = uint16_t(0xD000 + 2 * (64 * row + col));
        s.pokes.push_back({at, uint8_t(code)}), s.pokes.push_back({uint16_t(at + 1), uint8_t(colour)});
    };
    character(20, 10, 16, 1);  // marker
    character(20, 12, 9, 12);  // pen 9: over the sprites
    character(22, 12, 3, 12);  // pen 3: under them
    auto sprite = [&](int index, int x, int y, int code, int colour) {
        const uint16_t at = uint16_t(0xC020 + 8 * index);
        const uint8_t b[8] = {uint8_t(colour), 0, uint8_t(y), uint8_t(y >> 8), uint8_t(code), 0, uint8_t(x), uint8_t(x >> 8)};
        for (int i = 0; i < 8; i++) s.pokes.push_back({uint16_t(at + i), b[i]});
    };
    sprite(0, 160, 384 - 16 - 96, 1, 1);
    sprite(1, 176, 384 - 16 - 96, 1, 1);
    s.frame_ports = {{3, 0x00, 0x5A}};
    return s;
}

class Vigilante : public ::testing::Test {
protected:
    void SetUp() override { vigilant_reset_state(); }
};

TEST_F(Vigilante, RearOffShowsTheCharactersOpaqueAndColours12To15CoverSprites) {
    vt::RunOptions ro;
    ro.frames = 10;
    ro.capture_ranges = {{0, 0xE000, 0xE01F}};
    ro.keys = {{6, vt::VK_START1, true}, {6, vt::VK_LEFT, true}};  // held to the end
    vt::RunResult r = vt::run_game("vigilant", vt::irem_z80_images("vigilant", scene(), pen), ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_NEAR(r.word(0, vt::IZ_FRAMES), r.frames_run, 1);
    const uint8_t inputs[5] = {0xFE, 0xFD, 0xFF, 0xFF, 0xFD};  // start 1, left; cabinet upright
    for (int p = 0; p < 5; p++) EXPECT_EQ(r.ram(0, vt::IZ_INPUTS + p), inputs[p]) << p;

    EXPECT_EQ(r.rgb(160, 80), rgb(0, 0, 31));
    EXPECT_EQ(r.rgb(164, 80), rgb(31, 0, 0));
    EXPECT_EQ(r.rgb(160, 84), rgb(0, 31, 0));
    EXPECT_EQ(r.rgb(165, 85), rgb(5, 5, 5));  // pen 0, opaque
    EXPECT_EQ(r.rgb(165, 100), rgb(0, 31, 31));  // colour 12 pen 9 over the sprite
    EXPECT_EQ(r.rgb(181, 100), rgb(31, 31, 0));  // pen 3 stays under it
    EXPECT_EQ(r.cpu_mem(1, vt::M72Z_COMMAND), 0x5A);
    EXPECT_EQ(r.cpu_mem(1, vt::M72Z_COMMANDS), 1);
}

// The rear shown through the characters' pen 0, scrolled by 506 - its
// register; the register keeps 11 bits and the picture repeats every 1,536.
TEST_F(Vigilante, RearShowsThroughPenZeroAndWrapsAt1536) {
    auto row = [](int rear_scroll) {
        vigilant_reset_state();
        vt::IremZ80Scene s = scene();
        s.frame_ports.clear();
        s.start_ports = {{0x84, 0x00}, {0x82, uint8_t(rear_scroll)}, {0x83, uint8_t(rear_scroll >> 8)}};
        vt::RunOptions ro;
        ro.frames = 4;
        ro.sound = false;
        if (rear_scroll == 100) ro.png_device_path = "\\vigilant.png";
        vt::RunResult r = vt::run_game("vigilant", vt::irem_z80_images("vigilant", s, pen), ro);
        EXPECT_EQ(r.result, 0) << r.output;
        if (rear_scroll == 100) {
            EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/vigilant_golden.png"), "");
        }
        std::vector<uint32_t> v;
        for (int x = 128; x < 384; x++) v.push_back(r.rgb(x, 200));
        v.push_back(r.rgb(165, 85));
        return v;
    };
    const std::vector<int> scrolls = {100, 100 + 1536, 101};
    std::vector<std::vector<uint32_t>> rows;
    for (int s : scrolls) rows.push_back(row(s));
    EXPECT_EQ(rows[0], rows[1]);
    EXPECT_NE(rows[0], rows[2]);
    // The rear pixel behind the marker's pen 0 (line 85: colour 0).
    const int bx = ((165 - (506 - 100)) % 1536 + 1536) % 1536;
    const int k = 4096 * (bx / 512) + 16 * 85 + (bx % 512) / 32;
    EXPECT_EQ(rows[0].back(), rear_rgb(0, 1 + (k % 16 + 3 * (k / 4096)) % 15));
    // Line 200 (colour 1) at x = 128.
    const int bx2 = ((128 - 406) % 1536 + 1536) % 1536;
    const int k2 = 4096 * (bx2 / 512) + 16 * 200 + (bx2 % 512) / 32;
    EXPECT_EQ(rows[0][0], rear_rgb(1, 1 + (k2 % 16 + 3 * (k2 / 4096)) % 15));
}

TEST(VigilanteEntries, ClonesRefuseKikcubicRunsAndInputListsAreSound) {
    for (const char* name : {"vigilntu", "vigilntj"}) EXPECT_EQ(vt::refusal_problem(name), "") << name;
    EXPECT_EQ(vt::input_list_problem(driver_vigilant.input_ports), "");
    EXPECT_EQ(vt::input_list_problem(driver_kikcubic.input_ports), "");
    vt::IremZ80Scene s;
    s.pokes = {{0xC800 + 0x10, 31}, {0xD000, 1}, {0xD001, 0x10}};  // colour 16: red; character 1 colour 1
    vt::RunOptions ro;
    ro.frames = 5;
    vt::RunResult r = vt::run_game("kikcubic", vt::irem_z80_images("kikcubic", s, pen), ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_GE(r.frames_run, 5);
}

}  // namespace
