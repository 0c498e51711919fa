// Galaga's picture and sound on the synthetic program: every cell of the
// 36 x 28 layout, single and doubled sprites drawn over background pixels,
// a sprite at y register 240 hidden, the stars of each blink pair and the
// wavetable tone.
#include <gtest/gtest.h>

#include <string>

#include "boardlogic/galaga.h"
#include "boardvideo/galaga.h"
#include "boardvideo/namco_cells.h"
#include "core/romload.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/namco3z80_scenes.h"
#include "support/namco3z80_video.h"

namespace galaga_video_test {

namespace {

using namespace vt;

// Pen 0 of each colour gives 15 and the other pens stay in 0 to 14, so a character pen other than
// 0 can't land on the black palette entry.
uint8_t char_lookup(int j) { return static_cast<uint8_t>(j % 4 == 0 ? 15 : (j * 7 + 2) % 15); }
uint8_t sprite_lookup(int k) { return static_cast<uint8_t>((k * 3 + 1) % 16); }

// The screen cell shown by video RAM offset offs, worked out from the layout's
// description (rows 0-1 to columns 34-35, rows 30-31 to columns 0-1).
struct Cell {
    int col, row;
};
// The edge strips run their 32 cells down the screen, so rows go from -2 to 29 and callers must
// skip those outside 0 to 27. Offset 42 (mx 10, my 1) is column 35, row 8; offset 69 (mx 5, my 2)
// is column 7, row 0.
Cell cell_of(int offs) {
    const int mx = offs % 32, my = offs / 32;
    if (my <= 1) return {my + 34, mx - 2};
    if (my >= 30) return {my - 30, mx - 2};
    return {mx + 2, my - 2};
}
// These cells stay blank so that sprites and stars can be probed against black: everything from y
// 104 down, and x 160 to 223 of the top row, where the sprites with y registers 239 and 240 are
// checked.
bool background_cell(Cell c) { return c.row >= 13 || (c.row == 0 && c.col >= 20 && c.col <= 27); }
uint8_t cell_code(int offs) { return background_cell(cell_of(offs)) ? 0 : static_cast<uint8_t>(1 + offs % 3); }
// 5 and 32 share no factor, so any 32 consecutive offsets use all 32 colours.
uint8_t cell_colour(int offs) { return static_cast<uint8_t>((offs * 5) % 32); }

using Sprite = Namco3Sprite;

// The blink value must be 0 to 3: its low bit goes to 0xA003 and its high bit to 0xA004, so 2
// writes 0 and then 1.
RegionImages galaga_images(const std::vector<Sprite>& sprites, uint8_t blink, bool flip = false) {
    Namco3Scene s;
    s.game = "galaga";
    s.stop_frame = 0;
    std::vector<uint8_t> video(0x800);
    for (int o = 0; o < 0x400; o++) {
        video[o] = cell_code(o);
        video[0x400 + o] = cell_colour(o);
    }
    s.blocks = {{0x8000, video}};
    for (DataBlock& b : galaga_sprite_blocks(sprites)) s.blocks.push_back(b);
    s.setup = {{0xA000, 1}, {0xA001, 1}, {0xA002, 0}, {0xA003, uint8_t(blink & 1)}, {0xA004, uint8_t(blink >> 1)},
               {0xA005, 1}, {0xA007, uint8_t(flip ? 1 : 0)}};
    RegionImages r = namco3_images(s);
    // Each code is solid in the pen of the same number, which lets the tests pass cell_code as the
    // pen.
    for (int code = 0; code < 4; code++) encode_solid(r[MEMREGION_GFX1], bosco_char_format(), code, code);
    for (int base : {4, 8, 12}) encode_sprite_pieces(r[MEMREGION_GFX2], base);
    std::vector<uint8_t>& prom = r[MEMREGION_PROMS];
    // Entry 31 is the only zero byte; the other 31 are non-zero and all different, so a wrong
    // palette index reads a different byte.
    for (int i = 0; i < 32; i++) prom[i] = static_cast<uint8_t>(i == 31 ? 0 : (i * 53 + 7) & 0xFF);
    for (int j = 0; j < 0x100; j++) {
        prom[0x20 + j] = char_lookup(j);
        prom[0x120 + j] = sprite_lookup(j);
    }
    return r;
}

// The kept state and the star counter outlive a run, so both are put back first; otherwise one
// case would start from what the previous one left.
RunResult run_galaga(const RegionImages& images, const std::string& png = "") {
    galaga_reset_kept_state();
    galaga_star_counter = 0;
    RunOptions ro;
    ro.frames = 8;
    ro.png_device_path = png;
    RunResult r = run_game("galaga", images, ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

// The index comes to 16 + lookup, the upper half of the palette. Colour 1 pen 1 looks up 37 % 15 =
// 7 and reads entry 23; pen 0 reads entry 31, black.
uint32_t char_rgb(const std::vector<uint8_t>& prom, int colour, int pen) {
    return namco_prom_rgb(prom[31 - (15 - char_lookup(4 * colour + pen))]);
}
// Here the index is the lookup itself, the lower half: colour 3 pen 3 gives 46 % 16 = 14, entry
// 14.
uint32_t sprite_rgb(const std::vector<uint8_t>& prom, int colour, int pen) {
    return namco_prom_rgb(prom[31 - (31 - sprite_lookup(4 * colour + pen))]);
}

TEST(GalagaScreen, EveryCellOfThe36By28Layout) {
    for (bool flip : {false, true}) {
        RegionImages images = galaga_images({}, 0, flip);
        RunResult r = run_galaga(images);
        const std::vector<uint8_t>& prom = images[MEMREGION_PROMS];
        int wrong = 0, probed = 0;
        for (int offs = 0; offs < 0x400; offs++) {
            Cell c = cell_of(offs);
            if (c.row < 0 || c.row > 27 || cell_code(offs) == 0) continue;
            if (flip) c = {35 - c.col, 27 - c.row};
            probed++;
            // The count rises on every mismatch, but only the first five are reported.
            if (r.rgb(8 * c.col + 3, 8 * c.row + 4) != char_rgb(prom, cell_colour(offs), cell_code(offs)) && wrong++ < 5)
                ADD_FAILURE() << "flip " << flip << " offset " << offs;
        }
        EXPECT_EQ(wrong, 0);
        // Rows 0 to 12 hold 13 * 36 = 468 cells, less the 8 blank ones: 460 probes. The bound
        // keeps the test from passing with hardly anything compared.
        EXPECT_GT(probed, 400);
        // The shared placement helper agrees.
        for (int offs = 0; offs < 0x400; offs++) {
            // Off-screen cells are compared too: offset 0 is column 34, row -2, and flipped column
            // 1, row 29.
            const NamcoCell n = namco_36x28_cell(offs, flip);
            Cell c = cell_of(offs);
            if (flip) c = {35 - c.col, 27 - c.row};
            ASSERT_EQ(n.col, c.col) << offs;
            ASSERT_EQ(n.row, c.row) << offs;
        }
    }
}

TEST(GalagaScreen, DoubledSpritesAndTheHiddenRow) {
    // A sprite lands at x register - 40 and 224 - y register; doubling the height adds the pieces
    // 16 lines above that, not below.
    const std::vector<Sprite> sprites = {
        {4, 3, 0x0C, 100, 100},  // 32 x 32 at (60, 124)
        {8, 5, 0x04, 150, 60},   // double width at (110, 164)
        {12, 6, 0x08, 200, 80},  // double height at (160, 144)
        {4, 7, 0x00, 200, 239},  // sy = -15: its last row shows at y 0
        {4, 7, 0x00, 240, 240},  // sy = -16: not drawn
        {6, 3, 0x00, 30, 200},   // over the characters: not drawn
    };
    RegionImages images = galaga_images(sprites, 0);
    RunResult r = run_galaga(images);
    const std::vector<uint8_t>& prom = images[MEMREGION_PROMS];
    const uint32_t black = namco_prom_rgb(prom[31]);
    struct Probe {
        int x, y, colour, pen;
    };
    // code+2 (pen 3) at (sx, sy), code (pen 1) at (sx, sy - 16), code+3 (split) at
    // (sx + 16, sy), code+1 (pen 2) at (sx + 16, sy - 16).
    const Probe probes[] = {{60, 124, 3, 3},  {75, 139, 3, 3},  {60, 108, 3, 1},  {76, 124, 3, 1}, {76, 139, 3, 2},
                            {76, 108, 3, 2},  {91, 123, 3, 2},  {110, 164, 5, 1}, {126, 164, 5, 2},
                            {141, 179, 5, 2}, {160, 144, 6, 3}, {160, 128, 6, 1}, {175, 159, 6, 3}, {160, 0, 7, 1},
                            {175, 0, 7, 1}};
    for (const Probe& p : probes)
        EXPECT_EQ(r.rgb(p.x, p.y), sprite_rgb(prom, p.colour, p.pen)) << p.x << "," << p.y;
    // Points just past the sprites' edges, such as 92 = 60 + 32 and 176 = 160 + 16, catch a piece
    // drawn too far; the two at y 0 lie where the sprite with y register 240 would be.
    for (auto [x, y] : {std::pair{59, 124}, {92, 124}, {60, 140}, {200, 0}, {215, 0}, {142, 164}, {176, 150}})
        EXPECT_EQ(r.rgb(x, y), black) << x << "," << y;
    EXPECT_NE(r.rgb(0 + 1, 40), sprite_rgb(prom, 3, 3));  // x register 30 over characters
}

TEST(GalagaScreen, StarsPerBlinkPair) {
    // Row k holds the two star sets that show for blink value k; the other two must be dark.
    const int pairs[4][2] = {{0, 3}, {0, 1}, {2, 3}, {2, 1}};
    for (int k = 0; k < 4; k++) {
        RegionImages images = galaga_images({}, static_cast<uint8_t>(k));
        RunResult r = run_galaga(images);
        const uint32_t black = namco_prom_rgb(images[MEMREGION_PROMS][31]);
        int shown = 0, hidden = 0;
        for (const BoscoStar& st : galaga_stars()) {
            // The low nine bits of a are halved and moved right by 16, so x runs from 16 to 271.
            const int x = ((st.a & 0x1FF) >> 1) + 16, y = st.b;
            // Only stars over the blank rows count, since characters fill the cells above.
            if (y < 13 * 8 || y > 223) continue;
            const bool in_pair = st.set == pairs[k][0] || st.set == pairs[k][1];
            if (in_pair) {
                EXPECT_EQ(r.rgb(x, y), star_rgb(st.colour)) << k << " " << x << "," << y;
                shown++;
            } else {
                EXPECT_EQ(r.rgb(x, y), black) << k << " " << x << "," << y;
                hidden++;
            }
        }
        // Without these bounds a table with no star in the probed area would pass.
        EXPECT_GT(shown, 3);
        EXPECT_GT(hidden, 3);
    }
}

TEST(GalagaScreen, GoldenPicture) {
    RegionImages images = galaga_images({{4, 3, 0x0C, 100, 100}, {8, 5, 0x04, 150, 60}, {12, 6, 0x08, 200, 80}}, 1);
    RunResult r = run_galaga(images, "\\galaga.png");
    ASSERT_FALSE(r.png.empty());
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/galaga_golden.png"), "");
}

TEST(GalagaSound, WavetableTone) {
    Namco3Scene s;
    s.game = "galaga";
    s.frequency = 0x3000;
    RegionImages images = namco3_images(s);
    galaga_reset_kept_state();
    RunOptions ro;
    ro.frames = 60;
    RunResult r = run_game("galaga", images, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    // 0x3000 * 96000 / 1048576 is 1125 Hz, so the period is the sample rate divided by 1125.
    const double period = r.pcm_rate / (0x3000 * 96000.0 / 1048576.0);
    // The first third of the recording is left out, so the start of the program does not affect
    // the mean.
    EXPECT_NEAR(mean_period(r.pcm, r.pcm.size() / 3, r.pcm.size()), period, period * 0.01);
}

}  // namespace

}  // namespace galaga_video_test
