// The mcr1, mcr2 and Journey boards end to end: the CTC frame interrupt,
// tiles, sprites and their cell marking, the screen flip, the palettes, the
// Kozmik Kroozr stick, the ROM sets, the input lists and golden pictures.
#include <gtest/gtest.h>

#include <string>

#include "boardlogic/mcr.h"
#include "core/driver.h"
#include "core/inptport.h"
#include "drivers/mcr.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/mcr_scenes.h"

namespace {

using namespace vt;

RunResult run(const char* game, const McrScene& s, int frames = 8, RunOptions o = {}) {
    o.frames = frames;
    RunResult r = run_game(game, mcr_images(game, s), o);
    EXPECT_EQ(r.result, 0) << game << ": " << r.output;
    return r;
}

constexpr const char* MCR12_GAMES[] = {"solarfox", "kick",   "kicka", "shollow", "shollow2", "tron",
                                       "tron2",    "kroozr", "domino", "wacko",  "twotiger", "journey"};

uint32_t colour(const char* game, int n) {
    const McrBoard b = mcr_layout(game).board;
    return mcr_colour(b, mcr_standard_palette(b), n);
}

// mcr1 sprites use colour base 16; the mcr2 sprites colour 1 (wacko 0).
std::vector<uint8_t> sprite(uint8_t y, uint8_t flags, uint8_t x) { return {y, flags, x, 0}; }

// Every set starts (with the loader's warning about unknown checksums), the
// frame count equals the interrupts taken, and without the CTC programmed no
// interrupt comes at all.
TEST(Mcr12, EverySetStartsAndTheCtcIsTheOnlyInterruptSource) {
    for (const char* game : MCR12_GAMES) {
        RunResult r = run(game, McrScene{}, 6);
        EXPECT_NE(r.output.find("NO GOOD DUMP KNOWN"), std::string::npos) << game;
        EXPECT_EQ(mcr_count(r, mcr_layout(game)), r.frames_run) << game;
    }
    McrScene quiet;
    quiet.ctc = false;
    for (const char* game : {"solarfox", "tron"}) EXPECT_EQ(mcr_count(run(game, quiet, 6), mcr_layout(game)), 0) << game;

    RunOptions o;
    o.omit_files = {"scpu_pgc.bin"};
    RunResult missing = run("tron", McrScene{}, 3, o);
    EXPECT_EQ(undumped_file_problem(missing, "scpu_pgc.bin"), "");
}

TEST(Mcr12, InputListsAreSound) {
    for (const char* game : MCR12_GAMES) {
        const GameEntry* g = game_list[find_game(game)];
        EXPECT_EQ(input_list_problem(g->input_ports), "") << game;
    }
}

// Tiles: cell (column, row) at (16 column, 16 row), each source pixel doubled.
TEST(Mcr12, TilesFillTheirCells) {
    for (const char* game : {"kick", "tron", "journey"}) {
        McrScene s;
        const McrLayout l = mcr_layout(game);
        const bool two = l.board != McrBoard::mcr1;
        s.video.assign(l.video_size, 0);
        s.video[two ? 2 * (3 * 32 + 5) : 3 * 32 + 5] = 16;  // the marker at column 5, row 3
        RunResult r = run(game, s, 4);
        EXPECT_EQ(r.rgb(80, 48), colour(game, 3)) << game;
        EXPECT_EQ(r.rgb(81, 49), colour(game, 3)) << game;  // the corner pixel shown 2 x 2
        EXPECT_EQ(r.rgb(90, 48), colour(game, 1)) << game;
        EXPECT_EQ(r.rgb(80, 60), colour(game, 2)) << game;
        EXPECT_EQ(r.rgb(90, 60), colour(game, 0)) << game;
    }
}

// mcr1: X = (X byte + offset) x 2, Y = (241 - Y byte) x 2 in colour base 16;
// a sprite whose Y byte is 0 is not drawn.
TEST(Mcr12, Mcr1SpritesAndTheirOffsets) {
    struct Case {
        const char* game;
        int offset;
    };
    for (const Case& c : {Case{"solarfox", 3}, Case{"kick", -3}}) {
        McrScene s;
        s.video.assign(0x400, 0);
        s.sprites = sprite(200, 4, 60);
        const std::vector<uint8_t> off = sprite(0, 1, 100);
        s.sprites.insert(s.sprites.end(), off.begin(), off.end());
        RunResult r = run(c.game, s, 4);
        const int x = (60 + c.offset) * 2, y = (241 - 200) * 2;
        EXPECT_EQ(r.rgb(x, y), colour(c.game, 16 + 6)) << c.game;
        EXPECT_EQ(r.rgb(x + 7, y + 7), colour(c.game, 16 + 6)) << c.game;
        EXPECT_EQ(r.rgb(x + 8, y), colour(c.game, 0)) << c.game;
        EXPECT_EQ(r.rgb(x - 1, y), colour(c.game, 0)) << c.game;
        for (int py = 0; py < 480; py += 8)  // the sprite with Y byte 0 shows nowhere
            EXPECT_EQ(r.rgb((100 + c.offset) * 2 + 4, py), colour(c.game, 0)) << c.game << " " << py;
    }
}

// A sprite drawn over the top edge, then switched off: the cells of row 0
// under it are repainted, so no trace of it stays.
TEST(Mcr12, Mcr1SpriteOverTheTopIsCleanedFromRowZero) {
    McrScene s;
    s.sprites = sprite(250, 1, 100);  // Y = -18: rows -18 to 13
    s.frame_writes = {{4, false, 0xF000, 0x00}};
    RunResult r = run("kick", s, 8);
    const int x = (100 - 3) * 2;
    for (int px : {x + 1, x + 20, x + 40})
        EXPECT_EQ(r.rgb(px, 5), colour("kick", mcr_standard_tile(px / 16))) << px;
    McrScene still = s;
    still.frame_writes.clear();
    EXPECT_EQ(run("kick", still, 8).rgb(x + 1, 5), colour("kick", 16 + 5));
}

// mcr2: X = 2 X byte - 6, Y = 2 (241 - Y byte), pens 0 and 8 transparent.
// With the flip latch set (port 0 bit 6) a sprite goes to (466 - X, 448 - Y)
// mirrored both ways, and the whole background is redrawn turned round.
TEST(Mcr12, Mcr2SpritesAndTheScreenFlip) {
    McrScene s;
    s.video.assign(0x780, 0);
    s.video[0] = 16;  // the marker in cell (0, 0)
    s.sprites = sprite(200, 4, 60);
    const std::vector<uint8_t> eight = sprite(150, 3, 150);
    s.sprites.insert(s.sprites.end(), eight.begin(), eight.end());
    const int x = 2 * 60 - 6, y = 2 * (241 - 200);
    RunResult plain = run("tron", s, 6);
    EXPECT_EQ(plain.rgb(x, y), colour("tron", 16 + 6));
    EXPECT_EQ(plain.rgb(x + 8, y), colour("tron", 0));
    EXPECT_EQ(plain.rgb(0, 0), colour("tron", 3));
    const int x8 = 2 * 150 - 6, y8 = 2 * (241 - 150);
    EXPECT_EQ(plain.rgb(x8 + 2, y8 + 2), colour("tron", 0));  // pen 8 shows the background
    EXPECT_EQ(plain.rgb(x8 + 20, y8 + 20), colour("tron", 16 + 5));

    s.frame_writes = {{3, true, 0x00, 0x40}};
    RunResult flipped = run("tron", s, 6);
    EXPECT_EQ(flipped.rgb(466 - x + 31, 448 - y + 31), colour("tron", 16 + 6));
    EXPECT_EQ(flipped.rgb(466 - x + 23, 448 - y + 31), colour("tron", 0));
    EXPECT_EQ(flipped.rgb(511, 479), colour("tron", 3));  // the marker, turned round
    EXPECT_EQ(flipped.rgb(0, 0), colour("tron", 0));
}

TEST(Mcr12, Mcr2PaletteOddOffsetsCarryTheTopRedBit) {
    McrScene s;
    s.video.assign(0x780, 0);
    s.pokes = {{0xFF80, 0x00}, {0xFF81, 0xC0}};
    RunResult r = run("tron", s, 4);
    EXPECT_EQ(r.rgb(10, 10), 0xFF0000u);
}

// Journey draws the mcr3 sprites: byte 3 is X, the colour is the inverted
// low bits of byte 1, and pen 8 shows the background.
TEST(Mcr12, JourneyPen8ShowsTheBackground) {
    McrScene s;
    s.sprites = {100, 0x02, 3, 80};  // colour 1, no flips
    RunResult r = run("journey", s, 6);
    const int x = 2 * 80 - 6, y = 2 * (241 - 100);
    EXPECT_EQ(r.rgb(x + 4, y + 4), colour("journey", mcr_standard_tile((y + 4) / 16 * 32 + (x + 4) / 16)));
    EXPECT_EQ(r.rgb(x + 20, y + 20), colour("journey", 16 + 5));
}

// Kozmik Kroozr's stick is read as positions: 0x64 centred, 0x30 left or
// up, 0x98 right or down; left wins when both bits are set (the keys cannot
// hold both, so that case is read straight from the handler).
TEST(Mcr12, KroozrStickReadsPositions) {
    McrScene s;
    s.port_reads = {0x02, 0x04};
    RunResult centred = run("kroozr", s, 6);
    const McrLayout l = mcr_layout("kroozr");
    EXPECT_EQ(centred.mem(mcr_copy(l, 0)), 0x64);
    EXPECT_EQ(centred.mem(mcr_copy(l, 1)), 0x64);
    RunOptions o;
    o.keys = {{2, VK_LEFT, true}, {2, VK_DOWN, true}};
    RunResult held = run("kroozr", s, 6, o);
    EXPECT_EQ(held.mem(mcr_copy(l, 0)), 0x30);
    EXPECT_EQ(held.mem(mcr_copy(l, 1)), 0x98);
    input_port_set_value(6, 0x03);
    EXPECT_EQ(kroozr_stick_x_r(0), 0x30u);
    input_port_set_value(6, 0x0C);
    EXPECT_EQ(kroozr_stick_y_r(0), 0x30u);
}

// Port 0x10 reads input handler 0 as port 0 does; a coin reaches RAM.
TEST(Mcr12, ScriptedInputsReachRam) {
    McrScene s;
    s.port_reads = {0x00, 0x10};
    RunOptions o;
    o.keys = {{2, VK_COIN1, true}};
    RunResult r = run("tron", s, 6, o);
    const McrLayout l = mcr_layout("tron");
    EXPECT_EQ(r.mem(mcr_copy(l, 0)) & 0x01, 0);
    EXPECT_EQ(r.mem(mcr_copy(l, 0)), r.mem(mcr_copy(l, 1)));
}

TEST(Mcr12, SolarFoxStartsWithItsDefaultBytes) {
    const uint8_t expected[16] = {0, 0, 1, 1, 1, 1, 1, 3, 3, 3, 7, 0, 0, 0, 0, 0};
    McrScene s;
    s.pokes = {{0x7010, 0x55}};
    RunResult r = run("solarfox", s, 3);
    for (uint16_t i = 0; i < 16; i++) EXPECT_EQ(r.mem(static_cast<uint16_t>(0x7000 + i)), expected[i]) << i;
    EXPECT_EQ(r.mem(0x7010), 0x55);
}

// One picture per board: the standard background with a few sprites.
TEST(Mcr12, GoldenPictures) {
    for (const char* game : {"kick", "tron", "journey"}) {
        McrScene s;
        if (mcr_layout(game).board == McrBoard::mcr1) {
            s.sprites = {200, 2, 60, 0, 120, 0x41, 150, 0};
        } else if (std::string(game) == "journey") {
            s.sprites = {200, 0x02, 2, 60, 120, 0x1D, 3, 150};
        } else {
            s.sprites = {200, 2, 60, 0, 120, 0x83, 150, 0};
        }
        RunOptions o;
        o.png_device_path = std::string("\\") + game + ".png";
        RunResult r = run(game, s, 6, o);
        ASSERT_FALSE(r.png.empty()) << game;
        EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/" + game + "_golden.png"), "") << game;
    }
}

}  // namespace
