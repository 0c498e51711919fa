// The Time Pilot board end to end: the tilemap in both flips, tile
// categories around the sprites, sprite mirrors and their repeat copies, the
// scanline counter, the NMI gate, inputs, the golden picture, the ROM sets.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "boardsound/timeplt.h"
#include "core/driver.h"
#include "core/romload.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/probes.h"
#include "support/timeplt_scenes.h"
#include "support/z80_emitter.h"

namespace {

using namespace vt;

// Runs one scene, or a ready-made set of images, on the named game and hands back the result. When
// images is given, s is not used at all, so its contents then have no effect. The frames argument
// replaces whatever ro.frames held.
RunResult run_timeplt(const TimepltScene& s, int frames = 6, RunOptions ro = {}, const char* name = "timeplt",
                      const RegionImages* images = nullptr) {
    // The sound board's state outlives a run, so without this reset a test could depend on the
    // ones before it.
    timeplt_sound_reset_state();
    ro.frames = frames;
    RunResult r = run_game(name, images ? *images : timeplt_images(game_list[find_game(name)], s), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

TimepltScene blank() {
    TimepltScene s;
    s.video.assign(0x400, 0);
    s.attr.assign(0x400, 0);
    return s;
}
const uint32_t BLANK = timeplt_tile_rgb(0, 0);

TEST(TimepltScreen, TilesFollowTheirCellsAndTheFlipTurnsThem) {
    for (bool flip : {false, true}) {
        TimepltScene s;
        s.flip = flip;
        RunResult r = run_timeplt(s);
        // Works back from a screen pixel to the cell it shows. Pixel (0, 16) is column 0, row 2,
        // index 64; flipped it becomes column 31, row 29, index 959. The position inside the cell
        // plays no part, so each tile must be one flat colour.
        const auto want = [&](int x, int y) {
            int col = x / 8, row = y / 8;
            if (flip) col = 31 - col, row = 31 - row;
            return timeplt_colour(16 + 1 + tile_k(static_cast<uint32_t>(row * 32 + col)));
        };
        EXPECT_EQ(picture_differences(r, {0, 256, 1, 16, 240, 1}, want, "flip " + std::to_string(flip)), 0);
    }
}

TEST(TimepltScreen, Category1TilesCoverSpritesCategory0LieUnderAndTheFlipLeavesSprites) {
    for (bool flip : {false, true}) {
        TimepltScene s = blank();
        s.flip = flip;
        // A solid sprite at x 100-115, y 60-75 over cell (12, 8) of category 1
        // and cell (13, 8) of category 0 (cells of the turned map when flipped).
        const uint32_t c1 = flip ? (31 - 8) * 32 + (31 - 12) : 8 * 32 + 12;
        // Unflipped, the two cells are 268 and 269; flipped they are 755 and 754, which land on
        // the same screen pixels.
        const uint32_t c0 = flip ? (31 - 8) * 32 + (31 - 13) : 8 * 32 + 13;
        // Bit 4 of the attribute is the category, yet it also stays in the colour: 0x10 | 2 is
        // expected below as colour 0x12.
        s.video[c1] = 1, s.attr[c1] = 0x10 | 2;
        s.video[c0] = 1, s.attr[c0] = 0x02;
        // Screen x is 240 minus the first field and y is the last field minus 1: 140 and 61 give
        // (100, 60), 200 and 101 give (40, 100).
        s.sprites = {{140, 2, 0x80 | 3, 61}, {200, 1, 0x80 | 0x40 | 4, 101}};
        RunResult r = run_timeplt(s);
        EXPECT_EQ(r.rgb(101, 65), timeplt_tile_rgb(0x12, 1)) << flip;
        EXPECT_EQ(r.rgb(105, 65), timeplt_sprite_rgb(3, 2)) << flip;
        EXPECT_EQ(r.rgb(100, 76), BLANK) << flip;
        // The marker mirrored in x at x 40-55, y 100: its top-left pixel at x 55.
        EXPECT_EQ(r.rgb(55, 100), timeplt_sprite_rgb(4, 3)) << flip;
        EXPECT_EQ(r.rgb(47, 100), timeplt_sprite_rgb(4, 1)) << flip;
        EXPECT_EQ(r.rgb(55, 108), timeplt_sprite_rgb(4, 2)) << flip;
    }
}

TEST(TimepltScreen, RepeatCopiesOnlyForSlots0To2And19To23BelowLine240AndNeverOnPowerSurge) {
    struct Case {
        int slot;
        uint8_t y;
        bool copy;
    };
    const Case cases[] = {{0, 0x51, true}, {2, 0x51, true},  {3, 0x51, false}, {18, 0x51, false},
                          {19, 0x51, true}, {23, 0x51, true}, {0, 0x00, true},  {0, 241, false}};
    for (const char* game : {"timeplt", "psurge"})
        for (const Case& c : cases) {
            TimepltScene s = blank();
            s.sprites.assign(24, TimepltSprite{0, 0, 0x80, 0xF8});
            s.sprites[static_cast<size_t>(c.slot)] = {200, 2, 0x80 | 1, c.y};  // sx 40, sy = y - 1
            RunResult r = run_timeplt(s, 4, {}, game);
            const int sy = c.y - 1, cx = 40 + 128 + 4, cy = ((sy + 128) & 255) + 4;
            const bool want = c.copy && std::string(game) == "timeplt";
            EXPECT_EQ(r.rgb(cx, cy), want ? timeplt_sprite_rgb(1, 2) : BLANK)
                << game << " slot " << c.slot << " y " << int(c.y);
            // Lines -1 and 240 put the sprite itself outside the picture, so there only the copy
            // can be probed.
            if (sy >= 16 && sy < 236) {
                EXPECT_EQ(r.rgb(44, sy + 4), timeplt_sprite_rgb(1, 2)) << game << c.slot;
            }
        }
}

TEST(TimepltBoard, ScanlineCounterRisesThroughTheFrame) {
    // A program that reads 0xC000 64 times, 782 cycles apart, then halts.
    Z80Emitter z(0);
    z.di();
    z.ld_sp_nn(0xB000);
    z.ld_hl_nn(0xA900);
    for (int k = 0; k < 64; k++) {
        z.ld_a_mem(0xC000);
        z.ld_ihl_a();
        z.inc_hl();
        // LD B and DJNZ take 7 + 57 x 13 + 8 = 756 cycles; the load, store and INC HL add 26,
        // giving 782.
        z.byte(0x06), z.byte(58);    // LD B, 58
        z.byte(0x10), z.byte(0xFE);  // DJNZ $
    }
    z.label("end");
    z.halt();
    // An interrupt that ends the HALT would otherwise let the CPU run on into the bytes that
    // follow.
    z.jr("end");
    RegionImages images = timeplt_images(game_list[find_game("timeplt")], blank());
    std::copy(z.image().begin(), z.image().end(), images[MEMREGION_CPU1].begin());
    RunResult r = run_timeplt(blank(), 3, {}, "timeplt", &images);
    int wraps = 0;
    for (uint32_t k = 1; k < 64; k++) {
        const int step = r.mem(0xA900 + k) - r.mem(0xA900 + k - 1);
        // A negative step means the counter started over between two reads; its size says nothing
        // about the rate, so it is only counted.
        if (step < 0) {
            wraps++;
            continue;
        }
        EXPECT_GE(step, 3) << k;
        EXPECT_LE(step, 5) << k;
    }
    EXPECT_LE(wraps, 1);
    EXPECT_LE(r.mem(0xA900), 8);
}

TEST(TimepltBoard, NmisCountFramesUntilC300Gets0AndInputsReachRam) {
    TimepltScene s = blank();
    s.stop_after = 25;
    RunOptions ro;
    // Each key is released again well before the 25th NMI, after which the program samples nothing
    // more.
    ro.keys = {{5, VK_COIN1, true}, {8, VK_COIN1, false}, {10, VK_LEFT, true}, {14, VK_LEFT, false},
               {12, VK_START1, true}, {15, VK_START1, false}};
    RunResult r = run_timeplt(s, 50, ro);
    const Z80Scene z = timeplt_program(s);
    // The counter is 16 bits, low byte first. It must stand at 25 although the run lasts 50
    // frames.
    EXPECT_EQ(r.mem(TIMEPLT_COUNTER) | r.mem(TIMEPLT_COUNTER + 1) << 8, 25);
    // Inputs are active low and the sticky bytes keep every bit that was ever low, so the keys
    // still show long after their release.
    EXPECT_EQ(r.mem(scene_sticky(z, 0)), 0xFF & ~0x01 & ~0x08);
    EXPECT_EQ(r.mem(scene_sticky(z, 1)), 0xFF & ~0x01);
    EXPECT_EQ(r.mem(scene_copy(z, 3)), 0xFF);  // the coinage defaults
    EXPECT_EQ(r.mem(scene_copy(z, 4)), 0x7B);
}

TEST(TimepltScreen, GoldenPicture) {
    TimepltScene s;
    s.video.assign(0x400, 0), s.attr.assign(0x400, 0);
    // Columns divisible by 3 stay blank; the others get tiles 1 to 3. Tile 4 then goes into
    // columns 9 and 12, which this loop leaves empty.
    for (uint32_t o = 0; o < 0x400; o++)
        if ((o & 31) % 3) s.video[o] = static_cast<uint8_t>(tile_k(o) % 3 + 1), s.attr[o] = static_cast<uint8_t>(tile_k(o) / 3);
    s.video[6 * 32 + 9] = 4, s.attr[6 * 32 + 9] = 0x02;
    s.video[9 * 32 + 12] = 4, s.attr[9 * 32 + 12] = 0xC0 | 0x10 | 3;
    // Slots 0 and 2 overlap at x 90-95, y 80-84. Slots 0 to 2 also bring repeat copies, slot 0 at
    // (90, 80) a second one at (218, 208); slot 3 has none.
    s.sprites = {{150, 1, 0x80 | 1, 81}, {120, 1, 0x40 | 2, 81}, {160, 2, 0x80 | 5, 70}, {100, 3, 0x80 | 6, 140}};
    RunOptions ro;
    ro.png_device_path = "\\timeplt.png";
    RunResult r = run_timeplt(s, 6, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/timeplt_golden.png"), "");
}

TEST(TimepltFamily, SetsWithoutChecksumsStartWithNoGoodDumpKnown) {
    for (const char* game : {"timeplt", "timepltc", "spaceplt", "psurge"}) {
        RunResult r = run_timeplt(blank(), 3, {}, game);
        EXPECT_NE(r.output.find("NO GOOD DUMP KNOWN"), std::string::npos) << game << ": " << r.output;
        // A set without checksums has nothing to mismatch, so its files must not be reported as
        // wrong either.
        EXPECT_EQ(r.output.find("WRONG"), std::string::npos) << game << ": " << r.output;
    }
    RunOptions ro;
    ro.omit_files = {"tm5"};
    RunResult missing = run_timeplt(blank(), 3, ro, "timeplt");
    // The name is padded to 12 characters, three letters and nine spaces, so a change to the
    // report's column width breaks this match.
    EXPECT_NE(missing.output.find(std::string("tm5") + std::string(9, ' ') + " NOT FOUND (NO GOOD DUMP KNOWN)"), std::string::npos) << missing.output;
}

}  // namespace
