// Dynamite Duke end to end on synthetic V30 programs: the palette's
// background shadows, the control register's enables, the tile banks, the
// coin path with the sound off, the picture and the entries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardsound/seibu.h"
#include "boardvideo/dynduke.h"
#include "drivers/dynduke.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/seibu_scenes.h"

namespace {

using vt::V30Program;

class Dynduke : public ::testing::Test {
protected:
    void SetUp() override {
        seibu_reset_state();
        dynduke_reset_state();
    }
};

void colour(V30Program& sub, int c, uint8_t r, uint8_t g, uint8_t b) {
    sub.pokes.push_back({0x7000u + 2u * uint32_t(c), uint8_t(g << 4 | r)});
    sub.pokes.push_back({0x7001u + 2u * uint32_t(c), b});
}
uint32_t rgb(uint8_t r, uint8_t g, uint8_t b) { return uint32_t(r * 17) << 16 | uint32_t(g * 17) << 8 | uint32_t(b * 17); }
void bg_tile(V30Program& sub, int col, int row, uint16_t word) {
    sub.pokes.push_back({0x06000u + 2u * uint32_t(32 * col + row), uint8_t(word)});
    sub.pokes.push_back({0x06001u + 2u * uint32_t(32 * col + row), uint8_t(word >> 8)});
}
void sprite(V30Program& main, int index, std::initializer_list<uint8_t> bytes) {
    int i = 0;
    for (uint8_t b : bytes) main.pokes.push_back({0x07000u + 8u * uint32_t(index) + uint32_t(i++), b});
}

// Background elements 20 and 21 solid pens 31 and 17 (front part),
// foreground element 4096 empty like element 0, the rest as seibu_pen.
uint8_t pens(int set, int n, int x, int y) {
    if (set == 2 && n == 4096) return 15;
    if (set == 1 && n == 20) return 31;
    if (set == 1 && n == 21) return 17;
    return vt::seibu_pen(n, x, y);
}

vt::RunResult run(const char* game, const V30Program& main, const V30Program& sub, vt::RunOptions ro) {
    ro.sound = false;
    return vt::run_game(game, vt::seibu_images(game, main, sub, {}, pens), ro);
}

// Colours 0-511 also feed the background's entries 0x800 + 32 (c / 16) +
// c % 16 and 16 on: colour 511 (bytes 0x3FE-0x3FF) shows as colour 31's pens
// 15 and 31; colour 513 (byte 0x402) reaches nothing of colour 1's.
TEST_F(Dynduke, PaletteFeedsTheBackgroundColoursPictureAndSprites) {
    V30Program main, sub;
    colour(sub, 1, 15, 0, 0);
    colour(sub, 513, 0, 0, 15);
    colour(sub, 511, 0, 15, 0);
    colour(sub, 1280 + 32 + 4, 15, 15, 0);  // text pen 4, colour 2
    colour(sub, 768 + 8, 0, 15, 15);        // sprite pen 8, colour 0
    sub.fills = {{0x06000, 1024, 0x000E}, {0x06800, 1024, 0x0000}};  // tile 14: pen 1, colour 0
    bg_tile(sub, 2, 2, 0xF000);  // pen 15, colour 15 + 16 = 31: entry 0xBEF
    bg_tile(sub, 3, 2, 0xF014);  // pen 31: entry 0xBFF
    bg_tile(sub, 4, 2, 0x0015);  // pen 17, colour 0: entry 0x811 (colour 1)
    main.pokes.push_back({0x0B006, 0x02});  // background colours 16 on
    main.fills = {{0x0C000, 1024, 0x0000}};
    main.pokes.push_back({0x0C000u + 2u * (20 * 32 + 10), 0x03});
    main.pokes.push_back({0x0C001u + 2u * (20 * 32 + 10), 0x02});
    sprite(main, 0, {120, 0x00, 7, 0, 150, 0x00, 0, 0x0F});
    vt::RunOptions ro;
    ro.frames = 8;
    ro.png_device_path = "\\dynduke.png";
    vt::RunResult r = run("dynduke", main, sub, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    // Colour code c + 16 of the other tiles: 16 is entry 0x800 + 32 x 16 + 1 = colour 257, unset.
    EXPECT_EQ(r.rgb(40, 40), rgb(0, 15, 0));
    EXPECT_EQ(r.rgb(56, 40), rgb(0, 15, 0));
    EXPECT_EQ(r.rgb(72, 40), rgb(15, 0, 0));
    EXPECT_EQ(r.rgb(84, 164), rgb(15, 15, 0));
    EXPECT_EQ(r.rgb(155, 125), rgb(0, 15, 15));
    EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/dynduke_golden.png"), "");
}

// Control offset 6: bit 3 hides the sprites, bit 0 turns the background off
// (the backdrop pen fills), bit 2 the foreground; set at vblank 3.
TEST_F(Dynduke, ControlEnablesLayersAndSprites) {
    struct Case {
        uint8_t control;
        bool sprite, background;
    };
    for (const Case c : {Case{0x00, true, true}, Case{0x08, false, true}, Case{0x01, true, false}}) {
        dynduke_reset_state();
        V30Program main, sub;
        colour(sub, 1, 15, 0, 0);
        colour(sub, 768 + 8, 0, 15, 15);
        sub.fills = {{0x06000, 1024, 0x000E}, {0x06800, 1024, 0x0000}};
        main.fills = {{0x0C000, 1024, 0x0000}};
        sprite(main, 0, {120, 0x00, 7, 0, 150, 0x00, 0, 0x0F});
        main.frame_writes = {{3, 0x0B006, c.control}};
        vt::RunOptions ro;
        ro.frames = 8;
        vt::RunResult r = run("dynduke", main, sub, ro);
        ASSERT_EQ(r.result, 0) << r.output;
        SCOPED_TRACE(int(c.control));
        EXPECT_EQ(r.rgb(155, 125) == rgb(0, 15, 15), c.sprite);
        EXPECT_EQ(r.rgb(40, 40) == rgb(15, 0, 0), c.background);
        if (!c.background) {
            EXPECT_EQ(r.rgb(40, 40), 0u);
        }
    }
}

// Bank bits 0 (background) and 4 (foreground) add 4096 to the tile numbers
// and re-fetch the maps: tile 1 (pen 2) becomes 4097 (pen 10).
TEST_F(Dynduke, BankChangeRefetchesTheMaps) {
    V30Program main, sub;
    colour(sub, 2, 15, 0, 0);
    colour(sub, 10, 0, 15, 0);
    colour(sub, 512 + 16 + 2, 0, 0, 15);   // foreground colour 1
    colour(sub, 512 + 16 + 10, 15, 15, 15);
    sub.fills = {{0x06000, 1024, 0x0001}, {0x06800, 1024, 0x0000}};
    sub.pokes.push_back({0x06800u + 2u * (8 * 32 + 8), 0x01});
    sub.pokes.push_back({0x06801u + 2u * (8 * 32 + 8), 0x10});
    main.fills = {{0x0C000, 1024, 0x0000}};
    sub.frame_writes = {{4, 0x0A000, 0x11}};
    vt::RunOptions ro;
    ro.frames = 9;
    vt::RunResult r = run("dynduke", main, sub, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.rgb(40, 40), rgb(0, 15, 0)) ;
    EXPECT_EQ(r.rgb(132, 132), rgb(15, 15, 15));
    EXPECT_EQ(dynduke_back_bank, 4096);
    EXPECT_EQ(dynduke_fore_bank, 4096);
}

// With the sound off, offset 4 reads 1 while coin 1 is held (a one-frame
// impulse); otherwise mailbox byte 6, which a read clears.
TEST_F(Dynduke, CoinReadsOneWithTheSoundOffAndTheMailboxOnlyStores) {
    V30Program main, sub;
    main.vblank_writes = {{0x0D006, 0x55}, {0x0D00C, 0x01}};
    main.copies = {{0x0D004}};
    main.history = true;
    vt::RunOptions ro;
    ro.frames = 16;
    ro.capture_ranges = {{0, 0, 0x7F}};
    ro.keys = {{6, vt::VK_COIN1, true}, {10, vt::VK_COIN1, false}};
    vt::RunResult r = run("dynduke", main, sub, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    int ones = 0;
    for (int f = 2; f <= r.word(0, vt::SB_VBLANKS) && f < 64; f++) {
        const uint8_t v = r.ram(0, uint32_t(vt::SB_COPIES + f));
        if (v == 1) ones++;
        else EXPECT_EQ(v, 0x55) << f;
    }
    EXPECT_GE(ones, 1);
    // No sound CPU: the offset-12 write requests nothing.
    EXPECT_EQ(seibu_vector_a, 0xFF);
}

TEST_F(Dynduke, DoubleDynamitesLoadsItsCharactersInParts) {
    V30Program main, sub;
    colour(sub, 1280 + 32 + 4, 15, 15, 0);
    sub.fills = {{0x06000, 1024, 0x0000}, {0x06800, 1024, 0x0000}};
    main.fills = {{0x0C000, 1024, 0x0000}};
    main.pokes.push_back({0x0C000u + 2u * (20 * 32 + 10), 0x03});
    main.pokes.push_back({0x0C001u + 2u * (20 * 32 + 10), 0x02});
    vt::RunOptions ro;
    ro.frames = 5;
    vt::RunResult r = run("dbldyn", main, sub, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.rgb(84, 164), rgb(15, 15, 0));
    EXPECT_NE(r.output.find("NO GOOD DUMP KNOWN"), std::string::npos) << r.output;
}

TEST(DyndukeEntries, InputListAndMissingFile) {
    EXPECT_EQ(vt::input_list_problem(input_ports_dynduke), "");
    const V30Program none;
    EXPECT_EQ(vt::missing_file_problem("dynduke", vt::seibu_images("dynduke", none, none, {}), "dd.a2"), "");
}

}  // namespace
