// The scrolling mcr3 board end to end: the background's offset and wrap,
// the character layer, the sprites' pen 8 over the scrolled background, the
// lamps and the analog selection of port 4, the commands to board A, the
// program-ROM order, Turbo Tag's checksum byte, Crater Raider's sprite
// colours, the non-volatile window, the ROM sets and the input lists.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "boardsound/mcr.h"
#include "core/driver.h"
#include "core/romload.h"
#include "drivers/mcr.h"
#include "drivers/mcr3_scroll.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/mcr_scenes.h"
#include "support/temp_root.h"

namespace spyhunt_test {

namespace {

using namespace vt;

class SpyHunt : public ::testing::Test {
protected:
    void SetUp() override {
        spyhunt_reset_file_state();
        mcr3_reset_file_state();
        mcr_sound_reset_file_state();
    }
};

RunResult run(const char* game, const McrScene& s, int frames = 6, RunOptions o = {},
              void (*patch)(RegionImages&) = nullptr) {
    o.frames = frames;
    RegionImages images = mcr_images(game, s);
    if (patch) patch(images);
    RunResult r = run_game(game, images, o);
    EXPECT_EQ(r.result, 0) << game << ": " << r.output;
    return r;
}

const McrLayout LAYOUT = {McrBoard::scroll, 0xE000, 0x800, 0xF800, 0x200, 0xFA00, 0x80, 0, 0xF400};

uint32_t colour(int n) { return mcr_colour(McrBoard::scroll, mcr_standard_palette(McrBoard::scroll), n); }
uint32_t bg_colour(int pen) { return colour(16 + pen); }
constexpr uint32_t CHAR_RGB[4] = {0x000000, 0x00FF00, 0x0000FF, 0xFFFFFF};

// The background byte index of tile (column, row).
size_t tile_index(int column, int row) {
    return static_cast<size_t>(column << 4 | (row & 0x0F) | (row & 0x10) << 6);
}

// A background of tile 1, column 0 the marker and column 63 tile 3.
std::vector<uint8_t> column_background() {
    std::vector<uint8_t> v(0x800, 1);
    for (int row = 0; row < 32; row++) {
        v[tile_index(0, row)] = 16;
        v[tile_index(63, row)] = 3;
    }
    return v;
}

constexpr const char* GAMES[] = {"spyhunt", "turbotag", "crater"};

// Every set starts, warning that no good dump is known, its frame interrupt
// counting the frames; the lists pass the checker (with the two bits given
// twice on purpose); a missing file is named and the start goes on.
TEST_F(SpyHunt, EverySetStartsAndItsListPasses) {
    for (const char* game : GAMES) {
        EXPECT_EQ(mcr_layout(game).board, McrBoard::scroll) << game;
        RunResult r = run(game, McrScene{}, 4);
        EXPECT_NE(r.output.find("NO GOOD DUMP KNOWN"), std::string::npos) << game;
        EXPECT_EQ(mcr_count(r, LAYOUT), r.frames_run) << game;
    }
    const InputPortTemplate* spy = game_list[find_game("spyhunt")]->input_ports;
    const InputPortTemplate* tag = game_list[find_game("turbotag")]->input_ports;
    EXPECT_EQ(input_list_problem(spy, {{1, 0x04}}), "");
    EXPECT_EQ(input_list_problem(tag, {{1, 0x01}}), "");
    EXPECT_EQ(input_list_problem(game_list[find_game("crater")]->input_ports), "");
    EXPECT_NE(input_list_problem(spy), "");  // the shared bit is seen without the allowance
    EXPECT_EQ(input_list_ports(spy), 8);

    RunOptions o;
    o.omit_files = {"cpu_alph.10g"};
    RunResult missing = run("spyhunt", McrScene{}, 2, o);
    EXPECT_NE(missing.output.find("cpu_alph.10g NOT FOUND (NO GOOD DUMP KNOWN)"), std::string::npos)
        << missing.output;
}

// Scroll X 0 puts background column 0 at x -16; the 4,096-pixel background
// wraps: each game's scroll below puts column 0 at x 80 through its own
// offset (-16, -88, -96) and column 63 just left of it; the vertical scroll
// moves by 2 pixels a step.
TEST_F(SpyHunt, BackgroundScrollsAndWraps) {
    McrScene s;
    s.video = column_background();
    RunResult zero = run("spyhunt", s);
    EXPECT_EQ(zero.rgb(47, 10), bg_colour(0));   // the marker's last pixel
    EXPECT_EQ(zero.rgb(48, 10), bg_colour(1));   // column 1
    EXPECT_EQ(zero.rgb(47, 32), bg_colour(1));   // row 1's marker: its top row
    EXPECT_EQ(zero.rgb(47, 34), bg_colour(0));

    for (const auto& [game, scroll] : {std::pair{"spyhunt", 2000}, std::pair{"turbotag", 1964}, std::pair{"crater", 1960}}) {
        s.port_writes = {{0x84, static_cast<uint8_t>(scroll & 0xFF)}, {0x85, static_cast<uint8_t>(scroll >> 8)}};
        RunResult r = run(game, s);
        EXPECT_EQ(r.rgb(79, 10), bg_colour(3)) << game;  // column 63's last pixel
        EXPECT_EQ(r.rgb(80, 10), bg_colour(2)) << game;  // the marker's left column
        EXPECT_EQ(r.rgb(82, 10), bg_colour(0)) << game;
    }

    s.port_writes = {{0x86, 3}};  // y -6
    RunResult down = run("spyhunt", s);
    EXPECT_EQ(down.rgb(30, 25), bg_colour(0));
    EXPECT_EQ(down.rgb(30, 26), bg_colour(1));  // row 1's marker top row
}

// Code 0 leaves the background and sprites visible; a character's pen 0
// too; other pens take the four fixed colours; a sprite's pen 8 shows the
// scrolled background.
TEST_F(SpyHunt, CharactersOverSpritesAndPen8ShowsTheScrolledBackground) {
    McrScene s;
    s.port_writes = {{0x84, 8}};  // x -32
    // Sprite 3 (pen 8 in its top-left quarter) at x 2 * 100 - 6 - 12 = 182, y 2 * (241 - 180) = 122.
    s.sprites = {180, 0x00, 0x83, 100};
    s.pokes = {{0xE800 + 32 * 5 + 3, 1}, {0xE800 + 32 * 15 + 20, 5}};  // char 1 at (64, 48), char 5 at (224, 320)
    RunResult r = run("spyhunt", s);
    auto background_at = [](int x, int y) {
        const int bx = x + 32, column = bx / 64, row = y / 32;
        return bg_colour(mcr_standard_tile(row * 32 + column));
    };
    EXPECT_EQ(r.rgb(186, 126), background_at(186, 126));  // pen 8
    EXPECT_EQ(r.rgb(206, 146), colour(5));                // pen 5
    EXPECT_EQ(r.rgb(66, 50), CHAR_RGB[2]);                // char 1's pen 2
    EXPECT_EQ(r.rgb(76, 58), background_at(76, 58));     // its pen 0
    EXPECT_EQ(r.rgb(230, 330), CHAR_RGB[3]);              // char 5 solid pen 3
    EXPECT_EQ(r.rgb(300, 300), background_at(300, 300)); // code 0
    EXPECT_EQ(r.rgb(210, 140), colour(5));                // sprite under code-0 cells
}

// Lamps change only when bit 5 falls, taking bit 3; "OIL" shows in the lamp
// column while lamp 0 is on ('O' draws pen 2, the space pen 3).
TEST_F(SpyHunt, LampsFollowTheFallingBit5) {
    struct Case {
        std::vector<uint8_t> writes;
        uint8_t lamp0;
        uint8_t lamp5;
    };
    const Case cases[] = {
        {{0x08, 0x09, 0x0D}, 0, 0},  // bit 5 stays 0
        {{0x28, 0x08}, 1, 0},        // falls with bit 3 set
        {{0x28, 0x08, 0x20, 0x00}, 0, 0},
        {{0x2D, 0x0D, 0x28}, 0, 1},  // lamp 5; the rise changes nothing
    };
    for (const Case& c : cases) {
        spyhunt_reset_file_state();
        McrScene s;
        for (size_t i = 0; i < c.writes.size(); i++) s.frame_writes.push_back({uint8_t(2 + i), true, 0x04, c.writes[i]});
        RunResult r = run("spyhunt", s, 8);
        EXPECT_EQ(spyhunt_lamps[0], c.lamp0);
        EXPECT_EQ(spyhunt_lamps[5], c.lamp5);
        EXPECT_EQ(spyhunt_last_output, c.writes.back());
        EXPECT_EQ(r.rgb(488, 472), c.lamp0 ? CHAR_RGB[2] : CHAR_RGB[3]);
        EXPECT_EQ(r.rgb(488, 440), c.lamp0 ? CHAR_RGB[2] : CHAR_RGB[3]);  // "L"
    }
}

// Bit 7 of port 4 picks the wheel (port 7, default 0x74) for port 2, else
// the pedal (port 6, 0x30); the byte reaches board A (bit 4 falling is its
// CA1 edge, the low nibble its port B), whose tone is in the sound.
TEST_F(SpyHunt, Port4SelectsTheAnalogInputAndReachesBoardA) {
    McrScene s;
    s.port_reads = {0x02};
    s.dac.tone = true;
    RunOptions o;
    o.capture_ranges = {{2, 0x01C000, 0x01C0FF}};
    RunResult pedal = run("spyhunt", s, 8, o);
    EXPECT_EQ(pedal.mem(mcr_copy(LAYOUT, 0)), 0x30);
    EXPECT_GT(rms(ac_part(pedal.pcm, pedal.pcm.size() / 2)), 100.0);

    s.frame_writes = {{2, true, 0x04, 0x95}, {4, true, 0x04, 0x85}};
    RunResult wheel = run("spyhunt", s, 8, o);
    EXPECT_EQ(wheel.mem(mcr_copy(LAYOUT, 0)), 0x74);
    EXPECT_EQ(wheel.ram(2, 0x01C000 ^ 1), 1);
    EXPECT_EQ(wheel.ram(2, 0x01C002 ^ 1) & 0x0F, 0x05);
}

// A program ROM whose byte 0xA000 is 0x0C stays; the other order is swapped.
TEST_F(SpyHunt, ProgramRomHalvesComeInEitherOrder) {
    for (const bool in_order : {true, false}) {
        auto patch = in_order ? +[](RegionImages& i) { i[MEMREGION_CPU1][0xA000] = 0x0C, i[MEMREGION_CPU1][0xC000] = 0x11; }
                              : +[](RegionImages& i) { i[MEMREGION_CPU1][0xA000] = 0x22, i[MEMREGION_CPU1][0xC000] = 0x0C; };
        RunResult r = run("spyhunt", McrScene{}, 2, {}, patch);
        EXPECT_EQ(r.mem(0xA000), 0x0C) << in_order;
        EXPECT_EQ(r.mem(0xC000), in_order ? 0x11 : 0x22) << in_order;
    }
}

// Turbo Tag's 0x0B53 reads 0x82 from the instruction at 0x0B29, else 0x92.
TEST_F(SpyHunt, TurboTagChecksumByteDependsOnTheReader) {
    McrScene s;
    s.calls = {0x0B29, 0x0B40};
    RunResult r = run("turbotag", s, 4, {}, [](RegionImages& i) {
        const uint8_t at_0b29[] = {0x3A, 0x53, 0x0B, 0x32, 0x00, 0xF5, 0xC9};  // LD A,(0B53) / LD (F500),A / RET
        const uint8_t at_0b40[] = {0x3A, 0x53, 0x0B, 0x32, 0x01, 0xF5, 0xC9};
        std::copy(std::begin(at_0b29), std::end(at_0b29), i[MEMREGION_CPU1].begin() + 0x0B29);
        std::copy(std::begin(at_0b40), std::end(at_0b40), i[MEMREGION_CPU1].begin() + 0x0B40);
    });
    EXPECT_EQ(r.mem(0xF500), 0x82);
    EXPECT_EQ(r.mem(0xF501), 0x92);
}

// Crater Raider's sprites take colour (NOT flags) AND 3; the others colour 0.
TEST_F(SpyHunt, CraterSpritesTakeColourMask3) {
    McrScene s;
    s.sprites = {180, 0x01, 0x81, 100};  // sprite 1 solid pen 5, flags 0x01: colour 2
    EXPECT_EQ(run("crater", s).rgb(206, 146), colour(2 * 16 + 5));
    EXPECT_EQ(run("spyhunt", s).rgb(206, 146), colour(5));
}

// The window 0xF000-0xF7FF is kept in "spyhunt.nv" and back at the next start.
TEST_F(SpyHunt, WindowIsKeptInItsNvramFile) {
    const vt::TempRoot root;
    RunOptions o;
    o.root = root.string();
    o.fetch_device_path = "\\Program Files\\VornCE3\\nvram\\spyhunt.nv";
    McrScene writer;
    writer.pokes = {{0xF100, 0x5A}, {0xF3FF, 0xA5}};
    RunResult first = run("spyhunt", writer, 3, o);
    ASSERT_EQ(first.fetched.size(), 2048u);
    EXPECT_EQ(first.fetched[0x100], 0x5A);
    EXPECT_EQ(first.fetched[0x3FF], 0xA5);

    o.settings_saved = true;
    McrScene reader;
    reader.reads = {0xF100, 0xF3FF};
    RunResult second = run("spyhunt", reader, 3, o);
    EXPECT_EQ(second.mem(mcr_copy(LAYOUT, 0)), 0x5A);
    EXPECT_EQ(second.mem(mcr_copy(LAYOUT, 1)), 0xA5);
}

TEST_F(SpyHunt, GoldenPicture) {
    McrScene s;
    s.sprites = {200, 0x00, 0x82, 60, 120, 0x00, 0x83, 150, 60, 0x00, 0x81, 200};
    s.port_writes = {{0x84, 20}, {0x86, 10}};
    s.pokes = {{0xE800 + 32 * 3 + 2, 5}, {0xE800 + 32 * 4 + 2, 1}, {0xE800 + 32 * 20 + 25, 6}};
    s.frame_writes = {{2, true, 0x04, 0x28}, {3, true, 0x04, 0x08}, {3, true, 0x04, 0x2B}, {4, true, 0x04, 0x0B}};
    RunOptions o;
    o.png_device_path = "\\spyhunt.png";
    RunResult r = run("spyhunt", s, 6, o);
    ASSERT_FALSE(r.png.empty());
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/spyhunt_golden.png"), "");
}

}  // namespace

}  // namespace spyhunt_test
