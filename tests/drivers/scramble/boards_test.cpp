// The Scramble, Super Cobra, Frogger and Amidar boards end to end: the screens
// of the four boards (pixel probes under both flips, one golden picture each),
// the game CPU's interrupts, watchdog and inputs, the board handlers, every
// other machine booted through a test entry of its own, and the entries.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <set>
#include <string>

#include "boardvideo/galaxian.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/inptport.h"
#include "core/machine.h"
#include "core/romload.h"
#include "drivers/scramble.h"
#include "support/board_harness.h"
#include "support/galaxian_scenes.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/probes.h"
#include "support/scramble_scenes.h"
#include "support/z80_emitter.h"

namespace {

using namespace vt;

// Joins two memory bytes into a 16-bit value, low byte first: 0x1E at a and 0x00 at a + 1 give 30.
// The interrupt counters below are read with it.
uint16_t word(const RunResult& r, uint16_t a) { return static_cast<uint16_t>(r.mem(a) | r.mem(a + 1) << 8); }

// Builds ROM images from the scene and the sound program, runs the entry, and checks that it ended
// with result 0 and ran the requested number of frames. Callers that provoke a machine reset pass
// resets as true, which skips the frame check. The checks are EXPECTs, so a result comes back even
// after a failure and callers can go on to examine it.
RunResult run_entry(const char* name, const GalaxianScene& s, int frames = 12, RunOptions ro = {},
                    const ScrambleSound& snd = {}, bool resets = false) {
    // The frames argument wins: a frame count already set in ro is overwritten here.
    ro.frames = frames;
    // The index from find_game is used directly, so name has to be one that game_list holds.
    const GameEntry* g = game_list[find_game(name)];
    RunResult r = run_game(name, galaxian_images(g, s, build_scramble_sound_program(snd)), ro);
    EXPECT_EQ(r.result, 0) << name << ": " << r.output;
    if (!resets) {
        EXPECT_EQ(r.frames_run, frames) << name;
    }
    return r;
}

// ---------------------------------------------------------------------------
// Scramble and Super Cobra screens

class ScrambleScreens : public ::testing::TestWithParam<const char*> {};

// Makes three passes: unflipped, x flipped alone, y flipped alone. Each compares the picture with
// a colour computed from the scene, and the flip number goes into the label so a failure names its
// pass.
TEST_P(ScrambleScreens, ColumnsScrollAndTakeTheirColourUnderBothFlips) {
    const bool sb = std::string(GetParam()) == "scobra";
    for (int flips = 0; flips < 3; flips++) {
        GalaxianScene s;
        s.map = sb ? &scobra_map : &scramble_map;
        s.flip_x = flips == 1;
        s.flip_y = flips == 2;
        RunResult r = run_entry(GetParam(), s);
        // Captures s by reference, so the expected colours follow the flips of the current pass.
        const auto want = [&](int x, int y) { return galaxian_scene_rgb(x, y, s.flip_x, s.flip_y); };
        EXPECT_EQ(picture_differences(r, {0, 256, 3, 16, 240, 3}, want,
                                      std::string(GetParam()) + " flips " + std::to_string(flips)),
                  0);
    }
}

// Bullets are seven yellow pixels; the stars show on blank characters only
// while they are switched on.
TEST_P(ScrambleScreens, BulletsAndStars) {
    const bool sb = std::string(GetParam()) == "scobra";
    for (bool stars : {false, true}) {
        GalaxianScene s;
        s.map = sb ? &scobra_map : &scramble_map;
        // Tile 0x40 in each cell with zeroed scroll and colour bytes leaves a blank field, so any
        // lit pixel has to come from a bullet or a star.
        s.video.assign(0x400, 0x40);
        s.attributes.assign(64, 0);
        s.stars = stars;
        s.bullets = {{100, 60}, {150, 120}};
        RunResult r = run_entry(GetParam(), s, 20);
        for (auto [yb, xb] : s.bullets) {
            // Bullets are listed y byte first, and both axes count down from 255. For {100, 60}
            // the run starts at x = 255 - 60 - 7 = 188 on row 155, so pixels 188 to 194 are
            // yellow, while 195 and row 156 are not.
            const int x = 255 - xb - 7, y = 255 - yb;
            for (int dx = 0; dx < 7; dx++) EXPECT_EQ(r.rgb(x + dx, y), 0xFFFF00u) << GetParam() << " " << dx;
            EXPECT_NE(r.rgb(x + 7, y), 0xFFFF00u);
            EXPECT_NE(r.rgb(x, y + 1), 0xFFFF00u);
        }
        // Counts pixels that are neither black nor bullet yellow, over rows 16 to 239. Leaving
        // yellow out keeps the bullets from passing as stars, so the count has to be zero when the
        // stars are off.
        int lit = 0;
        for (int y = 16; y < 240; y++)
            for (int x = 0; x < 256; x++)
                if (r.rgb(x, y) != 0 && r.rgb(x, y) != 0xFFFF00u) lit++;
        if (stars) {
            // Only a lower bound is asked for, so the check doesn't depend on exactly which stars
            // show on the last frame.
            EXPECT_GT(lit, 20) << GetParam();
        } else {
            EXPECT_EQ(lit, 0) << GetParam();
        }
    }
}

// Compares a mixed scene with a stored picture. The columns divisible by 4 stay blank, which
// leaves background visible between the patterned ones.
TEST_P(ScrambleScreens, GoldenPicture) {
    const bool sb = std::string(GetParam()) == "scobra";
    GalaxianScene s;
    s.map = sb ? &scobra_map : &scramble_map;
    s.video.assign(0x400, 0x40);
    for (int o = 0; o < 0x400; o++)
        if ((o & 31) % 4 != 0) s.video[static_cast<size_t>(o)] = galaxian_scene_tile(o & 31, o >> 5);
    // Cell 0x1A5 is row 13, column 5 (13 * 32 + 5). It lies in a patterned column, so this has to
    // come after the loop or the loop would overwrite it.
    s.video[0x1A5] = 0x44;
    s.bullets = {{40, 60}, {80, 100}, {200, 30}};
    // Each sprite is given as y byte, picture, colour, x byte. The third also sets the top two
    // bits of its picture byte.
    s.sprites = {{140, 1, 2, 99}, {100, 2, 5, 150}, {180, 3 | 0xC0, 6, 40}};
    RunOptions ro;
    ro.png_device_path = "\\board.png";
    RunResult r = run_entry(GetParam(), s, 10, ro);
    // Stops here when no picture was written, so that the run's output is reported instead of a
    // failed comparison.
    ASSERT_FALSE(r.png.empty()) << r.output;
    const std::string golden = std::string(VORN_FIXTURE_DIR) + "/" + GetParam() + "_golden.png";
    EXPECT_EQ(compare_with_golden(r.png, golden), "");
}

// The parameter is both the entry name and the stem of the golden file, and any value other than
// "scobra" gets the Scramble map. A further board therefore needs its own fixture and perhaps its
// own map choice.
INSTANTIATE_TEST_SUITE_P(Boards, ScrambleScreens, ::testing::Values("scramble", "scobra"));

// ---------------------------------------------------------------------------
// Frogger screen

uint32_t frogger_prom_rgb(uint8_t b) {
    auto bit = [b](int n) { return static_cast<uint32_t>((b >> n) & 1); };
    // Red takes bits 0-2, green bits 3-5 and blue bits 6-7. The three weights add up to 0xFF, but
    // blue lacks the 0x21 step: 0x07 gives 0xFF0000, while 0xC0 gives only 0x0000DE.
    return (0x21 * bit(0) + 0x47 * bit(1) + 0x97 * bit(2)) << 16 | (0x21 * bit(3) + 0x47 * bit(4) + 0x97 * bit(5)) << 8 |
           (0x47 * bit(6) + 0x97 * bit(7));
}
// Pen p of a character in column col whose colour byte is b.
uint32_t frogger_char_rgb(int col, uint8_t b, int pen) {
    // Pen 0 ignores the colour byte and depends on the column alone. The column is the layer's, so
    // with the screen flipped the blue half moves to the right side of the picture.
    if (pen == 0) return col < 16 ? 0x000047u : frogger_prom_rgb(galaxian_prom(0));
    // Rotates the low three bits right by one: bits 1 and 2 move down and bit 0 becomes bit 2.
    // Colour byte 2 gives code 1, and byte 5 gives 2 | 4 = 6, whose pens start at PROM entry 24.
    const int code = ((b >> 1) & 3) | ((b << 2) & 4);
    return frogger_prom_rgb(galaxian_prom(4 * code + pen));
}
// Frogger's scroll bytes and sprite y bytes pass through this exchange: 0x12 becomes 0x21.
uint8_t swap_nibbles(uint8_t v) { return static_cast<uint8_t>((v << 4) | (v >> 4)); }

// Computes the expected colour of a background pixel by undoing the flip and the column's scroll
// to find the cell. The pen is read at pixel (0, 0) of the tile for the whole cell, so the result
// holds only for tiles filled with a single pen.
uint32_t frogger_background(const GalaxianScene& s, int x, int y, bool flip) {
    const int col = flip ? 31 - x / 8 : x / 8;
    const int sc = swap_nibbles(s.attributes[static_cast<size_t>(2 * col)]);
    // The mask wraps the sum or difference to the 256-line layer, negative values included. For
    // column 5, scroll 33 and y = 100, the unflipped line is 133, in row 16; flipped it is 67,
    // which the next line turns into row 31 - 8 = 23.
    const int ty = flip ? (y - sc) & 255 : (y + sc) & 255;
    const int row = flip ? 31 - ty / 8 : ty / 8;
    // An empty video array stands for the standard tile pattern, so the expectation has to fall
    // back to the same pattern.
    const uint8_t tile = s.video.empty() ? galaxian_scene_tile(col, row) : s.video[static_cast<size_t>(row * 32 + col)];
    return frogger_char_rgb(col, s.attributes[static_cast<size_t>(2 * col + 1)], galaxian_char_pen(tile, 0, 0));
}

// Builds the scene shared by the Frogger pictures, with a scroll and a colour byte for each of the
// 32 columns. Callers may replace the tiles or add sprites afterwards.
GalaxianScene frogger_scene(bool flip) {
    GalaxianScene s;
    s.map = &frogger_map;
    // This one flag turns the whole picture: frogger_background mirrors both columns and rows when
    // flip is set.
    s.flip_x = flip;
    s.attributes.resize(64);
    for (int c = 0; c < 32; c++) {
        // The cast keeps the low byte, so the product wraps from column 14 on: 14 * 0x13 = 0x10A
        // is stored as 0x0A. Neighbouring columns thus get different scrolls, with both nibbles in
        // use.
        s.attributes[static_cast<size_t>(2 * c)] = static_cast<uint8_t>(c * 0x13);
        // Colour bytes cycle through 0 to 7, so each of the eight colour codes appears in four
        // columns.
        s.attributes[static_cast<size_t>(2 * c + 1)] = static_cast<uint8_t>(c & 7);
    }
    s.attributes[10] = 0x12;  // column 5 scrolls by 0x21
    // Blank rows show pen 0: river blue on the left half.
    s.video.resize(0x400);
    for (int o = 0; o < 0x400; o++)
        s.video[static_cast<size_t>(o)] = (o >> 5) % 4 == 3 ? 0x40 : galaxian_scene_tile(o & 31, o >> 5);
    return s;
}

// Checks the sampled picture against frogger_background in both orientations, then probes fixed
// points so that the scroll and the river don't rest on that function alone.
TEST(FroggerScreen, NibbleSwappedScrollRiverBlueAndBothFlips) {
    for (bool flip : {false, true}) {
        GalaxianScene s = frogger_scene(flip);
        RunResult r = run_entry("frogger", s);
        const auto want = [&](int x, int y) { return frogger_background(s, x, y, flip); };
        EXPECT_EQ(picture_differences(r, {0, 256, 3, 16, 240, 2}, want, "flip " + std::to_string(flip)), 0);
        // Column 5, scroll byte 0x12: the screen row y shows the layer's row
        // y + 0x21 (row 16, tile 0x42, pen 2), not y + 0x12 (row 14, pen 3).
        if (!flip) {
            EXPECT_EQ(r.rgb(43, 100), frogger_char_rgb(5, 5, 2));
            EXPECT_NE(r.rgb(43, 100), frogger_char_rgb(5, 5, 3));
            // Pen 0 (the blank rows): river blue in columns 0-15, black in 16-31.
            int blank = 0;
            for (int col : {0, 15, 16, 31})
                for (int y = 16; y < 240; y++) {
                    const int sc = swap_nibbles(s.attributes[static_cast<size_t>(2 * col)]);
                    // Keeps only the lines that show a blank row after scrolling, using the same
                    // rule as frogger_scene: layer rows 3, 7, 11 and so on.
                    if (((y + sc) & 255) / 8 % 4 != 3) continue;
                    EXPECT_EQ(r.rgb(8 * col + 3, y), col < 16 ? 0x000047u : 0u) << col << "," << y;
                    blank++;
                }
            // Guards against a loop that skips everything. Column 0, which doesn't scroll, alone
            // gives 7 blank rows of 8 lines, or 56 probes, and four columns are tried.
            EXPECT_GT(blank, 100);
        }
    }
}

// Places two copies of the same sprite at x bytes 0 and 100 and a marker sprite at 150. The copy
// at 100 shows what the solid colour looks like when drawn, which gives the absence of the first
// one its meaning.
TEST(FroggerScreen, SpritesWithXZeroAreNotDrawn) {
    GalaxianScene s = frogger_scene(false);
    s.video.assign(0x400, 0x40);
    // y bytes are nibble-swapped: 0x4B is y 0xB4.
    s.sprites = {{0x4B, 2, 2, 0}, {0x4B, 2, 2, 100}, {0x4B, 1, 2, 150}};
    for (bool flip : {false, true}) {
        s.flip_x = flip;
        RunResult r = run_entry("frogger", s);
        const uint32_t solid = frogger_prom_rgb(galaxian_prom(4 * 1 + 2));  // colour byte 2 -> code 1
        // Gives the left edge of a sprite from its x byte. Byte 100 stays at 100 unflipped and
        // becomes 242 - 100 = 142 flipped.
        auto X = [&](int x) { return flip ? 242 - x : x; };
        // The swapped y byte is 180, so the top line is 240 - 180 = 60 unflipped and 180 flipped.
        const int y = flip ? 0xB4 : 240 - 0xB4;
        EXPECT_EQ(r.rgb(X(100) + 8, y + 8), solid) << flip;
        // The marker sprite: with the screen flipped its image is mirrored too.
        EXPECT_EQ(r.rgb(flip ? X(150) + 15 : 150, flip ? y + 15 : y), frogger_prom_rgb(galaxian_prom(4 + 3))) << flip;
        // Entry 0 (x = 0) is not drawn anywhere near x 0.
        for (int x = 0; x < 16; x++) EXPECT_NE(r.rgb(X(0) + (flip ? -x : x), y + 8), solid) << x;
    }
}

TEST(FroggerScreen, GoldenPicture) {
    GalaxianScene s = frogger_scene(false);
    s.sprites = {{0x4B, 1, 2, 100}, {0x08, 2, 5, 60}, {0x0A, 3 | 0xC0, 6, 200}};
    RunOptions ro;
    ro.png_device_path = "\\board.png";
    RunResult r = run_entry("frogger", s, 10, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/frogger_golden.png"), "");
}

// ---------------------------------------------------------------------------
// Amidar screen

uint32_t amidar_background(int x, int y, bool fx, bool fy) {
    // Unlike Frogger's, the two flips act separately, one on columns and one on rows, and no
    // scroll enters the sum.
    const int col = fx ? 31 - x / 8 : x / 8, row = fy ? 31 - y / 8 : y / 8;
    // Tile 0x40 + n is a cell filled with pen n, so subtracting 0x40 turns the tile number into
    // the pen: 0x42 gives pen 2.
    return galaxian_code_rgb(galaxian_scene_colour(col), galaxian_scene_tile(col, row) - 0x40);
}

// The standard pattern writes a scroll byte to every column: nothing scrolls.
TEST(AmidarScreen, ColumnColoursNoScrollBothFlips) {
    // The two low bits of the counter select the flips, so this covers all four combinations,
    // including both at once.
    for (int flips = 0; flips < 4; flips++) {
        GalaxianScene s;
        s.map = &amidar_map;
        s.flip_x = flips & 1;
        s.flip_y = flips & 2;
        RunResult r = run_entry("amidar", s);
        const auto want = [&](int x, int y) { return amidar_background(x, y, s.flip_x, s.flip_y); };
        EXPECT_EQ(picture_differences(r, {0, 256, 3, 16, 240, 3}, want, "flips " + std::to_string(flips)), 0);
    }
}

// Compares entry 0 with entry 3, which share a y byte, to show the one-line offset. The two empty
// entries between them matter because the rule goes by position in the list: entry 3 is the first
// one past the first three.
TEST(AmidarScreen, FirstThreeSpritesOneLineLowerAndClipped) {
    GalaxianScene s;
    s.map = &amidar_map;
    s.video.assign(0x400, 0x40);
    s.attributes.assign(64, 0);
    // Entries 0 and 3 at the same y byte; entry 4 at x 16 (the clip starts at 17).
    s.sprites = {{140, 2, 3, 49}, {}, {}, {140, 2, 3, 99}, {60, 2, 3, 15}};
    for (bool fx : {false, true}) {
        s.flip_x = fx;
        RunResult r = run_entry("amidar", s);
        const uint32_t solid = galaxian_code_rgb(3, 2);
        // An x byte of 49 shows at 50, and the calls pass that screen position. Flipped, the left
        // edge becomes 241 - 50 = 191.
        auto X = [&](int x) { return fx ? 241 - x : x; };
        EXPECT_NE(r.rgb(X(50) + 4, 100), solid) << fx;
        EXPECT_EQ(r.rgb(X(50) + 4, 101), solid) << fx;
        EXPECT_EQ(r.rgb(X(100) + 4, 100), solid) << fx;
        EXPECT_EQ(r.rgb(X(100) + 4, 116), 0u) << fx;
        EXPECT_EQ(r.rgb(X(50) + 4, 116), solid) << fx;
        if (!fx) {
            EXPECT_EQ(r.rgb(16, 185), 0u);
            EXPECT_EQ(r.rgb(17, 185), solid);
        }
    }
}

TEST(AmidarScreen, GoldenPicture) {
    GalaxianScene s;
    s.map = &amidar_map;
    s.video.assign(0x400, 0x40);
    for (int o = 0; o < 0x400; o++)
        if ((o & 31) % 4 != 0) s.video[static_cast<size_t>(o)] = galaxian_scene_tile(o & 31, o >> 5);
    // These are the sprites of the Scramble golden scene, here under Amidar's sprite rules,
    // without bullets.
    s.sprites = {{140, 1, 2, 99}, {100, 2, 5, 150}, {180, 3 | 0xC0, 6, 40}};
    RunOptions ro;
    ro.png_device_path = "\\board.png";
    RunResult r = run_entry("amidar", s, 10, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/amidar_golden.png"), "");
}

// ---------------------------------------------------------------------------
// Game CPU of the four boards

struct Board {
    const char* name;
    const GalaxianMap* map;
};
// The order matters: the Super Cobra interrupt test takes elements 0 and 1 as Scramble and Super
// Cobra.
const Board boards[] = {{"scramble", &scramble_map}, {"scobra", &scobra_map}, {"frogger", &frogger_map},
                        {"amidar", &amidar_map}};

// The program in the ROM counts its interrupts and copies the input ports to RAM, so the results
// are read from memory after the run. One NMI per frame gives 30, and the ordinary interrupt has
// to stay unused.
TEST(ScrambleBoards, InterruptsCountFramesAndScriptedInputsReachRam) {
    for (const Board& b : boards) {
        GalaxianScene s;
        s.map = b.map;
        RunOptions ro;
        // Held to the end: coin 1 (port 0 bit 7 on all four) and left (bit 5).
        ro.keys = {{3, VK_COIN1, true}, {4, VK_LEFT, true}};
        RunResult r = run_entry(b.name, s, 30, ro);
        const GalaxianRam ram = galaxian_ram(s);
        EXPECT_EQ(word(r, ram.nmi_count), 30) << b.name;
        EXPECT_EQ(word(r, ram.irq_count), 0) << b.name;
        // Inputs are active low. Mask 0xA0 picks bits 7 and 5, which the held keys pull to 0; the
        // next check wants the other six bits (0x5F) still at 1, so no key leaks into a neighbour.
        EXPECT_EQ(r.mem(ram.copy(0)) & 0xA0, 0) << b.name;
        EXPECT_EQ(r.mem(ram.copy(0)) & 0x5F, 0x5F) << b.name;
    }
}

// Super Cobra's machine start turns the game CPU's interrupt off at every
// reset; Scramble's board has no such start.
TEST(ScrambleBoards, SuperCobraTakesNoInterruptUntilTheGameEnablesIt) {
    for (const Board& b : {boards[0], boards[1]}) {
        // Works on a copy of the map, because the shared map is constant and used by the other
        // tests.
        GalaxianMap quiet = *b.map;
        // With its enable write landing in plain RAM, the program can't switch the interrupt on
        // itself. The count then shows the state the machine start left: 20 on Scramble, 0 on
        // Super Cobra.
        quiet.irq_enable = static_cast<uint16_t>(b.map->ram + 0x300);  // the enable goes to RAM
        GalaxianScene s;
        s.map = &quiet;
        RunResult r = run_entry(b.name, s, 20);
        EXPECT_EQ(word(r, galaxian_ram(s).nmi_count), b.map == &scobra_map ? 0 : 20) << b.name;
    }
    // Enabled by the game, then a reset: the program starts again, clears its
    // count, and no interrupt comes until the next enable.
    GalaxianMap quiet = scobra_map;
    quiet.irq_enable = static_cast<uint16_t>(scobra_map.ram + 0x300);
    GalaxianScene s;
    s.map = &quiet;
    // The frame hook also counts the frames spent starting up, so the moments below are offset by
    // that number.
    const int64_t start = start_frames_for(game_list[find_game("scobra")]);
    int64_t frame = 0;
    int before_reset = -1;
    RunOptions ro;
    ro.on_frame = [&] {
        ++frame;
        // Takes the place of the enable write that the changed map diverts to RAM.
        if (frame == start + 3) irq_enable_latch_w(0, 1);
        if (frame == start + 12) {
            // The counter has to be read from CPU memory before the reset is requested, since the
            // restarted program clears it.
            const uint8_t* ram = memory_region_base(MEMREGION_CPU1) + galaxian_ram(s).nmi_count;
            before_reset = ram[0] | ram[1] << 8;
            request_machine_reset();
        }
    };
    RunResult r = run_entry("scobra", s, 24, ro, {}, true);
    // From the enable at frame 3 to the reading at frame 12 there are nine frames; asking for 8
    // leaves one for the order of hook and interrupt.
    EXPECT_GE(before_reset, 8);
    EXPECT_EQ(word(r, galaxian_ram(s).nmi_count), 0);
}

// Either of Scramble's two watchdog reads keeps the board running past the
// watchdog's second; without a kick it resets the board.
TEST(ScrambleBoards, BothScrambleWatchdogReadsKick) {
    for (uint16_t wd : {0x7000, 0x7800, 0x0000}) {
        GalaxianMap m = scramble_map;
        // Takes away the program's own watchdog address, leaving the read under test as its only
        // kick.
        m.watchdog = 0;
        GalaxianScene s;
        s.map = &m;
        // The value 0 is the case without a read: nothing is added to the scene, and the run is
        // expected to reset.
        if (wd) s.reads = {wd};
        // The watchdog counts from its first kick.
        RunOptions ro;
        int64_t frame = 0;
        const int64_t kick = start_frames_for(game_list[find_game("scramble")]) + 2;
        ro.on_frame = [&frame, kick] {
            // A single kick starts the count in all three cases, so the case without reads does
            // run out within the 90 frames.
            if (++frame == kick) watchdog_kick_r(0);
        };
        RunResult r = run_entry("scramble", s, 90, ro, {}, !wd);
        if (wd) {
            EXPECT_EQ(word(r, galaxian_ram(s).nmi_count), 90) << std::hex << wd;
        } else {
            // The reset makes the program clear its counter, so the final value falls short of the
            // number of frames.
            EXPECT_LT(word(r, galaxian_ram(s).nmi_count), 90);
        }
    }
}

// ---------------------------------------------------------------------------
// Entries

TEST(ScrambleFamilies, SyntheticSetsStartAndReportNoGoodDump) {
    // The images are synthetic, so each board has to print the warning and still run; run_entry
    // checks the second half.
    for (const Board& b : boards) {
        GalaxianScene s;
        s.map = b.map;
        RunResult r = run_entry(b.name, s, 3);
        EXPECT_NE(r.output.find("NO GOOD DUMP KNOWN"), std::string::npos) << b.name << ": " << r.output;
    }
}

// The order is a contract: it has to match the consecutive entries of game_list from "scramble"
// on, and the machines table below uses the same 51 positions.
const char* const family_names[] = {
    "scramble", "scrambls", "atlantis", "atlants2", "theend",   "theends",  "froggers", "amidars",  "triplep",
    "knockout", "mariner",  "ckongs",   "mars",     "devilfsh", "newsin7",  "hotshock", "hunchbks", "scobra",
    "scobras",  "scobrab",  "stratgyx", "stratgys", "armorcar", "armorca2", "moonwar2", "monwar2a", "spdcoin",
    "darkplnt", "tazmania", "tazmani2", "calipso",  "anteater", "rescue",   "minefld",  "losttomb", "losttmbh",
    "superbon", "hustler",  "billiard", "hustlerb", "frogger",  "frogseg1", "frogseg2", "froggrmc", "amidar",
    "amidaru",  "amidaro",  "amigo",    "turtles",  "turpin",   "600"};

TEST(ScrambleFamilies, EntriesWithoutARomListRefuseToStart) {
    int refused = 0;
    for (const char* name : family_names) {
        if (game_list[find_game(name)]->rom) continue;
        EXPECT_EQ(refusal_problem(name), "") << name;
        refused++;
    }
    // Of the 51 names, only the four started as boards above have a ROM list, which leaves 47.
    // Giving another entry a list changes this number.
    EXPECT_EQ(refused, 47);
}

TEST(ScrambleFamilies, NamesParentsFlagsAndMachines) {
    const int first = find_game("scramble");
    ASSERT_GE(first, 0);
    for (int i = 0; i < 51; i++) EXPECT_STREQ(game_list[first + i]->name, family_names[i]);
    struct Row {
        const char* name;
        const char* parent;
        uint32_t flags;
        const char* source;
    };
    const Row rows[] = {
        {"scramble", "", 5 | 8, "scramble"},      {"atlants2", "atlantis", 5, "scramble"},
        {"froggers", "frogger", 5 | 8, "scramble"}, {"amidars", "amidar", 5, "scramble"},
        {"ckongs", "", 5, "scramble"},            {"newsin7", "", 0x25 | 8, "scramble"},
        {"hunchbks", "", 5 | 8, "scramble"},      {"scobra", "", 5, "scobra"},
        {"stratgys", "stratgyx", 0, "scobra"},    {"monwar2a", "moonwar2", 5, "scobra"},
        {"darkplnt", "", 0xB, "scobra"},          {"hustlerb", "hustler", 5, "scobra"},
        {"frogger", "", 5 | 8, "frogger"},        {"froggrmc", "frogger", 5 | 8, "frogger"},
        {"amidar", "", 5, "amidar"},              {"600", "turtles", 5, "amidar"},
    };
    for (const Row& row : rows) {
        const int i = find_game(row.name);
        ASSERT_GE(i, 0) << row.name;
        // An entry without a parent still has a clone_of to follow, one whose name is empty, so
        // the same comparison serves parents and clones.
        EXPECT_STREQ(game_list[i]->clone_of->name, row.parent) << row.name;
        EXPECT_EQ(game_list[i]->flags, row.flags) << row.name;
        EXPECT_STREQ(game_list[i]->source_file, row.source) << row.name;
    }
    // The machine of each entry: entries without a ROM list carry theirs with
    // a start that refuses; everything else is the board's.
    const MachineDescription* machines[51] = {
        &machine_scramble, &machine_scramble, &machine_scramble, &machine_scramble, &machine_theend,
        &machine_theend,   &machine_froggers, &machine_scramble, &machine_triplep,  &machine_triplep,
        &machine_mariner,  &machine_ckongs,   &machine_mars,     &machine_devilfsh, &machine_newsin7,
        &machine_hotshock, &machine_hunchbks, &machine_scobra,   &machine_scobra,   &machine_scobra,
        &machine_stratgyx, &machine_stratgyx, &machine_armorcar, &machine_armorcar, &machine_scobra,
        &machine_scobra,   &machine_scobra,   &machine_darkplnt, &machine_scobra,   &machine_darkplnt,
        &machine_calipso,  &machine_scobra,   &machine_rescue,   &machine_minefld,  &machine_scobra,
        &machine_scobra,   &machine_scobra,   &machine_hustler,  &machine_hustler,  &machine_hustlerb,
        &machine_frogger,  &machine_frogger,  &machine_frogger,  &machine_froggrmc, &machine_amidar,
        &machine_amidar,   &machine_amidar,   &machine_amidar,   &machine_amidar,   &machine_amidar,
        &machine_amidar};
    for (int i = 0; i < 51; i++) {
        const GameEntry* g = game_list[first + i];
        const MachineDescription& a = *g->drv;
        const MachineDescription& b = *machines[i];
        // Entries without a ROM list have a machine description of their own, so the fields are
        // compared instead of the addresses. vh_start is left out because it is the field that
        // differs; it is checked separately below.
        bool same = a.vh_update == b.vh_update && a.vh_init_palette == b.vh_init_palette &&
                    a.total_colors == b.total_colors && a.init_machine == b.init_machine &&
                    a.sound[0].sound_interface == b.sound[0].sound_interface;
        for (int c = 0; c < 2; c++)
            same = same && a.cpu[c].cpu_type == b.cpu[c].cpu_type && a.cpu[c].read_map == b.cpu[c].read_map &&
                   a.cpu[c].write_map == b.cpu[c].write_map && a.cpu[c].port_read_map == b.cpu[c].port_read_map &&
                   a.cpu[c].port_write_map == b.cpu[c].port_write_map &&
                   a.cpu[c].vblank_interrupt == b.cpu[c].vblank_interrupt;
        EXPECT_TRUE(same) << g->name;
        if (g->rom) {
            // An entry with a ROM list has to use the board's description itself, not a copy with
            // equal fields.
            EXPECT_EQ(g->drv, machines[i]) << g->name;
        } else {
            EXPECT_EQ(a.vh_start, &unknown_roms_video_start) << g->name;
        }
    }
    EXPECT_EQ(machine_hunchbks.cpu[0].cpu_type, CPU_S2650);
    // Both Moon War entries run on machine_scobra, so the table above can't tell them from other
    // Super Cobra games; their init function is what sets them apart.
    EXPECT_EQ(game_list[find_game("moonwar2")]->driver_init, &moonwar2_init);
    EXPECT_EQ(game_list[find_game("monwar2a")]->driver_init, &moonwar2_init);
}

// Every input list: no two entries share a bit of a port, and every dip
// switch's default is one of its settings.
TEST(ScrambleFamilies, InputListsHaveNoSharedBitsAndValidDefaults) {
    std::set<const InputPortTemplate*> lists;
    // The set keeps one pointer per list, so a list shared by several entries is checked once: 51
    // entries use 36 lists.
    for (const char* name : family_names) lists.insert(game_list[find_game(name)]->input_ports);
    EXPECT_EQ(lists.size(), 36u);
    for (const InputPortTemplate* t : lists) EXPECT_EQ(input_list_problem(t), "");
}

}  // namespace
