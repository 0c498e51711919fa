// The Pooyan board end to end: the colour-PROM palette, the character layer
// in both flips, the flip latch's dirty marking, sprites and their
// see-through colour, the NMI gate, inputs, the sound board's tone, the
// golden picture and the ROM sets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "boardsound/timeplt.h"
#include "boardvideo/pooyan.h"
#include "core/cpuexec.h"
#include "core/driver.h"
#include "core/machine.h"
#include "core/romload.h"
#include "drivers/pooyan.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/pooyan_scenes.h"
#include "support/probes.h"
#include "support/timeplt_scenes.h"
#include "video/generic.h"
#include "video/palette.h"

namespace {

using namespace vt;

// Runs any of the Pooyan sets by name with images built for that entry. An empty sound vector is
// passed on as it is, and a failed start is reported without ending the test.
RunResult run_pooyan(const PooyanScene& s, int frames = 5, RunOptions ro = {}, const char* name = "pooyan",
                     const std::vector<uint8_t>& sound = {}) {
    // The sound and video state lives outside the run, so it is reset first; otherwise a flip
    // latch left set by one test could reach the next.
    timeplt_sound_reset_state();
    pooyan_reset_state();
    ro.frames = frames;
    RunResult r = run_game(name, pooyan_images(game_list[find_game(name)], s, sound), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

// Gives a background of code 0 in colour 0 in place of the scene's default cells, so a probe that
// misses its character or sprite reads pooyan_char_rgb(0, 0).
PooyanScene blank() {
    PooyanScene s;
    s.video.assign(0x400, 0);
    s.attr.assign(0x400, 0);
    return s;
}

TEST(PooyanPalette, PromColoursAndBothLookups) {
    std::vector<uint16_t> table;
    std::vector<uint8_t> rgb;
    RunOptions ro;
    ro.on_frame = [&] {
        // Only the first frame is copied; later frames leave both vectors alone.
        if (!table.empty()) return;
        table.assign(Machine->game_colortable, Machine->game_colortable + 512);
        rgb.assign(palette_rgb, palette_rgb + 32 * 3);
    };
    run_pooyan(blank(), 2, ro);
    ASSERT_EQ(table.size(), 512u);
    for (int i = 0; i < 32; i++) {
        const uint32_t want = pooyan_colour(i);
        EXPECT_EQ(uint32_t(rgb[3 * i] << 16 | rgb[3 * i + 1] << 8 | rgb[3 * i + 2]), want) << i;
    }
    // The loop compares the board with the helper, so this fixed value also ties the helper to a
    // known result.
    EXPECT_EQ(pooyan_colour(31), 0xFFFFDEu);  // a PROM byte of 0xFF
    // Sprites use the second half of the table and colours 0-15, characters the first half and
    // colours 16-31. The index is colour x 16 + pen: j = 0x23 is colour 2, pen 3, at entry 291.
    for (int j = 0; j < 256; j++) EXPECT_EQ(table[256 + j], pooyan_sprite_lookup(j / 16, j % 16) & 0x0F) << j;
    for (int k = 0; k < 256; k++) EXPECT_EQ(table[k], (pooyan_char_lookup(k / 16, k % 16) & 0x0F) + 0x10) << k;
}

TEST(PooyanScreen, CharactersFollowTheirCellsAndTheFlipTurnsThem) {
    for (bool flip : {false, true}) {
        PooyanScene s;
        s.flip = flip;
        RunResult r = run_pooyan(s);
        // Finds the video cell that should cover a pixel. With the flip, pixel (0, 16) moves from
        // column 0, row 2 to column 31, row 29, which is cell 959. The colour is the same across a
        // whole cell, so this test proves where cells go; the marker test below proves how they
        // are turned.
        const auto want = [&](int x, int y) {
            int col = x / 8, row = y / 8;
            if (flip) col = 31 - col, row = 31 - row;
            return pooyan_colour(16 + 1 + tile_k(static_cast<uint32_t>(row * 32 + col)));
        };
        EXPECT_EQ(picture_differences(r, {0, 256, 1, 16, 240, 1}, want, "flip " + std::to_string(flip)), 0);
    }
}

TEST(PooyanScreen, MarkersFlipsAndCodeBit8) {
    // The marker at column 0, row 2 unflipped (x 0, y 16) and, with the flip
    // latch, turned to (248, 232) with its own flips inverted. Attribute bit
    // 5 adds 256 to the code: the 256 characters repeat there.
    for (bool flip : {false, true}) {
        PooyanScene s = blank();
        s.flip = flip;
        // Code 4 is the marker: pen 3 at its top left, pen 1 at the top right, pen 2 at the bottom
        // left and pen 0 inside. Three different corners tell a turn in x from a turn in y.
        s.video[2 * 32] = 4, s.attr[2 * 32] = 0x20 | 3;
        s.video[5 * 32 + 7] = 2, s.attr[5 * 32 + 7] = 0x20 | 0x40 | 1;
        RunResult r = run_pooyan(s);
        const int x = flip ? 248 : 0, y = flip ? 232 : 16;
        // Flipped, both flips apply: the top-left pixel of the element lies at the bottom-right.
        const int cx = flip ? x + 7 : x, cy = flip ? y + 7 : y;
        // Unflipped, pens 3, 1 and 2 are expected at (0, 16), (7, 16) and (0, 23); flipped, at
        // (255, 239), (248, 239) and (255, 232).
        EXPECT_EQ(r.rgb(cx, cy), pooyan_char_rgb(3, 3)) << flip;
        EXPECT_EQ(r.rgb(flip ? x : x + 7, cy), pooyan_char_rgb(3, 1)) << flip;
        EXPECT_EQ(r.rgb(cx, flip ? y : y + 7), pooyan_char_rgb(3, 2)) << flip;
        EXPECT_EQ(r.rgb(flip ? x + 3 : x + 4, flip ? y + 3 : y + 4), pooyan_char_rgb(3, 0)) << flip;
        // Column 7, row 5 starts at (56, 40), or at (192, 208) when flipped. The probe is inside
        // the cell.
        const int sx = flip ? 8 * (31 - 7) : 8 * 7, sy = flip ? 8 * (31 - 5) : 8 * 5;
        EXPECT_EQ(r.rgb(sx + 3, sy + 3), pooyan_char_rgb(1, 2)) << flip;
    }
}

TEST(PooyanScreen, SpritesStayUnderTheFlipAndColour0IsSeeThrough) {
    for (bool flip : {false, true}) {
        PooyanScene s = blank();
        s.flip = flip;
        // The fields are 240 minus x, code, attribute and y, so 140 gives x 100. Attribute bit 7
        // set means upright and clear means flipped in y; bit 6 mirrors in x, and the low bits are
        // the colour.
        s.sprites = {{140, 2, 0x80 | 3, 60},        // solid at x 100-115, y 60-75
                     {140, 5, 0x80 | 4, 60},        // pen 7 looks up colour 0: see-through
                     {200, 1, 0x80 | 0x40 | 4, 100},  // marker mirrored in x at x 40-55
                     {80, 1, 0x00 | 6, 150}};       // marker flipped in y at x 160-175, y 150-165
        RunResult r = run_pooyan(s);
        // The second sprite lies exactly on the first, so seeing the first one's colour here
        // proves that lookup colour 0 is not drawn. All these positions are the same in both
        // passes because the latch does not move sprites.
        EXPECT_EQ(r.rgb(105, 65), pooyan_sprite_rgb(3, 2)) << flip;
        EXPECT_EQ(r.rgb(100, 76), pooyan_char_rgb(0, 0)) << flip;
        EXPECT_EQ(r.rgb(55, 100), pooyan_sprite_rgb(4, 3)) << flip;
        EXPECT_EQ(r.rgb(47, 100), pooyan_sprite_rgb(4, 1)) << flip;
        EXPECT_EQ(r.rgb(55, 108), pooyan_sprite_rgb(4, 2)) << flip;
        EXPECT_EQ(r.rgb(50, 105), pooyan_char_rgb(0, 0)) << flip;  // marker pen 0
        EXPECT_EQ(r.rgb(160, 165), pooyan_sprite_rgb(6, 3)) << flip;
        EXPECT_EQ(r.rgb(160, 158), pooyan_sprite_rgb(6, 2)) << flip;
    }
}

TEST(PooyanBoard, FlipLatchMarksEveryCellOnlyWhenItChanges) {
    std::vector<int> marked;
    RunOptions ro;
    ro.on_frame = [&] {
        // Frame 3 is late enough for the first full draw to have cleared the dirty marks, which
        // the first count of 0 confirms. The writes go straight to the handler from the frame
        // callback.
        if (current_frame_number() != 3 || !marked.empty()) return;
        auto count = [] { return int(std::count(video_dirty_cells, video_dirty_cells + videoram_size, 1)); };
        marked.push_back(count());
        pooyan_flipscreen_w(7, 0x02);  // bit 0 clear: the value it holds
        marked.push_back(count());
        pooyan_flipscreen_w(7, 0x03);
        marked.push_back(count());
        marked.push_back(pooyan_flip);
        pooyan_flipscreen_w(7, 0x01);
        marked.push_back(count());
    };
    run_pooyan(blank(), 5, ro);
    // The fourth value is the latch itself, not a count. Writing 0x02 marks nothing because only
    // bit 0 matters; 0x03 sets that bit and marks all 32 x 32 cells.
    EXPECT_EQ(marked, (std::vector<int>{0, 0, 1024, 1, 1024}));
}

TEST(PooyanBoard, NmisCountFramesUntilA180Gets0AndInputsReachRam) {
    PooyanScene s = blank();
    // The run lasts 50 frames, so a count of exactly 25 shows both that NMIs arrived and that none
    // came after the gate was closed.
    s.stop_after = 25;
    RunOptions ro;
    // Each entry is frame, key and down or up. All keys are released by frame 15, long before the
    // end.
    ro.keys = {{5, VK_COIN1, true}, {8, VK_COIN1, false}, {10, VK_UP, true}, {14, VK_UP, false},
               {12, VK_START1, true}, {15, VK_START1, false}};
    RunResult r = run_pooyan(s, 50, ro);
    const Z80Scene z = pooyan_program(s);
    EXPECT_EQ(r.mem(POOYAN_COUNTER) | r.mem(POOYAN_COUNTER + 1) << 8, 25);
    // The sticky bytes keep a bit at 0 once it has been read low, so short presses still show at
    // the end: bits 0 and 3 are cleared in the first port and bit 2 in the second.
    EXPECT_EQ(r.mem(scene_sticky(z, 0)), 0xFF & ~0x01 & ~0x08);
    EXPECT_EQ(r.mem(scene_sticky(z, 1)), 0xFF & ~0x04);
    EXPECT_EQ(r.mem(scene_copy(z, 3)), 0xFF);  // the coinage defaults
    EXPECT_EQ(r.mem(scene_copy(z, 4)), 0x7B);
    EXPECT_EQ(input_list_problem(input_ports_pooyan), "");
}

TEST(PooyanSound, TheSoundBoardPlaysTheCommandedTone) {
    RunResult r = run_pooyan(blank(), 40, {}, "pooyan", timeplt_sound_program(0x100, 0x8000));
    ASSERT_EQ(r.pcm_rate, 11025);
    // One period is 16 x 0x100 = 4096 clocks at 1,789,772 Hz, about 437 Hz, or 25.2 samples at
    // 11,025 Hz.
    const double want = 11025.0 * 16 * 0x100 / 1789772.0;
    const std::vector<int16_t> ac = ac_part(r.pcm, r.pcm.size() / 3);
    EXPECT_NEAR(mean_period(ac, 0, ac.size()), want, want * 0.01);
}

TEST(PooyanScreen, GoldenPicture) {
    PooyanScene s = blank();
    // Every third column, starting with column 0, stays blank; the others cycle through codes 1 to
    // 3 with varying attributes.
    for (uint32_t o = 0; o < 0x400; o++)
        if ((o & 31) % 3) s.video[o] = static_cast<uint8_t>(tile_k(o) % 3 + 1), s.attr[o] = static_cast<uint8_t>(tile_k(o) / 3);
    s.video[6 * 32 + 9] = 4, s.attr[6 * 32 + 9] = 0x02;
    s.video[9 * 32 + 12] = 4, s.attr[9 * 32 + 12] = 0xC0 | 0x20 | 3;
    // The first and third sprites overlap at x 90-95, y 81-85, and the last two share one
    // position, so the picture also fixes the drawing order.
    s.sprites = {{150, 1, 0x80 | 1, 81}, {120, 1, 0x40 | 2, 81}, {160, 2, 0x80 | 5, 70}, {100, 3, 0x80 | 6, 140},
                 {100, 5, 0x80 | 7, 140}};
    RunOptions ro;
    ro.png_device_path = "\\pooyan.png";
    RunResult r = run_pooyan(s, 5, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/pooyan_golden.png"), "");
}

TEST(PooyanFamily, SetsWithoutChecksumsStartWithNoGoodDumpKnown) {
    for (const char* game : {"pooyan", "pooyans", "pootan"}) {
        RunResult r = run_pooyan(blank(), 2, {}, game);
        EXPECT_NE(r.output.find("NO GOOD DUMP KNOWN"), std::string::npos) << game << ": " << r.output;
        EXPECT_EQ(r.output.find("WRONG"), std::string::npos) << game << ": " << r.output;
    }
    RunOptions ro;
    // Leaving out one PROM must produce its message without stopping the game, since run_pooyan
    // still expects a result of 0.
    ro.omit_files = {"pooyan.pr3"};
    RunResult missing = run_pooyan(blank(), 2, ro, "pooyan");
    EXPECT_EQ(undumped_file_problem(missing, "pooyan.pr3"), "");
}

}  // namespace
