// dec0 video on Heavy Barrel and Bad Dudes scenes: the scroll modes and
// their tables, the shapes, the cell cache, and the layer orders of the
// screen updates, read back as pixels.
#include <map>
#include <vector>

#include <algorithm>
#include <string>

#include "core/cpuexec.h"
#include "core/errorlog.h"
#include "core/machine.h"
#include "dec0_test_support.h"
#include "video/bitmap.h"

namespace dec0_video_test {

namespace {

using dec0t::std_colour;
using vt::m68k_write_w;

class Dec0Video : public dec0t::Dec0Test {};

const vt::Dec0Addresses& A = vt::dec0_addresses(vt::Dec0Map::STANDARD);

// Playfield n's (0-2) registers and tables.
uint32_t c0(int pf, int word) { return A.control_0[pf] + 2u * word; }
uint32_t c1(int pf, int word) { return A.control_1[pf] + 2u * word; }

TEST_F(Dec0Video, ScrollTablesMoveTheLayers) {
    const uint32_t pf1_3 = std_colour(0, 1, 3), back = std_colour(2, 0, 6), pf2_left = std_colour(1, 9, 5);
    struct Case {
        const char* name;
        std::vector<vt::M68kStep> steps;
        int x, y;       // where the marker's top-left pixel lands
        uint32_t want;
    };
    // Playfield 2 in the square shape scrolled 128 right: columns of 256
    // pixels meet at screen x 128; a marker in page 2 at layer (288, 48).
    std::vector<vt::M68kStep> square = {m68k_write_w(c0(1, 3), 1), m68k_write_w(c1(1, 0), 128),
                                        m68k_write_w(c0(1, 0), 0x08), m68k_write_w(A.colscroll[1] + 2, 16),
                                        m68k_write_w(A.data[1] + 2 * (512 + 3 * 16 + 2), vt::DEC0_PF2_MARKER)};
    auto with = [](std::vector<vt::M68kStep> v, vt::M68kStep s) {
        v.push_back(s);
        return v;
    };
    const std::vector<Case> cases = {
        {"no scroll", {}, 8, 8, pf1_3},
        {"pf1 row code 8: one row, -x - rowscroll[0]",
         {m68k_write_w(c0(0, 0), 0x04), m68k_write_w(c1(0, 3), 8), m68k_write_w(c1(0, 0), 2),
          m68k_write_w(A.rowscroll[0], 6)},
         0, 8, pf1_3},
        {"pf1 column table's first word wins over its control bits",
         {m68k_write_w(A.colscroll[0], 0xFFF8)}, 8, 16, pf1_3},
        // Tall shape, row code 0: 1,024 rows on a 512-entry table; rows
        // 520-527 take entries 8-15. Scrolled 512 down, page 2's cell 33.
        {"pf1 tall shape repeats the row table",
         {m68k_write_w(c0(0, 3), 2), m68k_write_w(c0(0, 0), 0x04), m68k_write_w(c1(0, 3), 0),
          m68k_write_w(c1(0, 1), 512), vt::m68k_fill_w(A.rowscroll[0] + 2 * 8, 8, 8),
          m68k_write_w(A.data[0] + 2 * (2048 + 33), vt::DEC0_PF1_MARKER)},
         0, 8, pf1_3},
        {"pf2 column code 7: two columns", with(square, m68k_write_w(c1(1, 2), 7)), 160, 32, pf2_left},
        {"pf2 column code 6: one column", with(square, m68k_write_w(c1(1, 2), 6)), 160, 48, pf2_left},
    };
    for (const Case& c : cases) {
        vt::Dec0Scene sc;
        sc.steps = c.steps;
        dec0_video_reset_state();  // the registers live on between runs
        vt::RunResult r = run("hbarrel", sc, 4);
        ASSERT_EQ(r.result, 0) << c.name << ": " << r.output;
        EXPECT_EQ(r.rgb(c.x + 1, c.y + 1), c.want) << c.name;
        if (c.want == pf1_3 && (c.x != 8 || c.y != 8)) {
            EXPECT_EQ(r.rgb(9, 9), back) << c.name << ": the old place is empty";
        }
    }
}

TEST_F(Dec0Video, UnknownShapeLeavesTheLayerAsItWas) {
    vt::Dec0Scene sc;
    sc.late_steps = {m68k_write_w(c0(0, 3), 5)};  // after the wide shape was drawn
    int width = 0;
    vt::RunOptions ro;
    ro.on_frame = [&] {
        if (const Bitmap* b = dec0_pf_bitmap(1))
            width = (Machine->orientation & ORIENTATION_SWAP_XY) ? b->height : b->width;
    };
    errorlog_capture(true);
    errorlog_clear_captured();
    vt::RunResult r = run("hbarrel", sc, 8, ro);
    const std::vector<std::string> log = errorlog_captured();
    errorlog_capture(false);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(width, 1024);
    // One line for each update since the change.
    const auto lines = std::count(log.begin(), log.end(), "error: pf1_update with unknown shape 0005\n");
    EXPECT_GE(lines, 3);
    EXPECT_LE(lines, 6);
    EXPECT_EQ(r.rgb(9, 9), std_colour(0, 1, 3));  // the old pixels, copied with the square's row factor
}

TEST_F(Dec0Video, OnlyACellWhoseWordChangesIsRedrawn) {
    std::vector<int> after_same, after_new;
    vt::RunOptions ro;
    ro.on_frame = vt::at_frames({{4, [&] {
                                      dec0_pf1_data_w(66, vt::DEC0_PF1_MARKER);  // the same value
                                      const uint8_t* d = dec0_pf_dirty(1);
                                      for (int i = 0; i < 0x2000; i += 2)
                                          if (d[i]) after_same.push_back(i);
                                      dec0_pf1_data_w(66, 0x0001);  // character 1, colour 0
                                      for (int i = 0; i < 0x2000; i += 2)
                                          if (d[i]) after_new.push_back(i);
                                  }}});
    vt::RunResult r = run("hbarrel", vt::Dec0Scene{}, 6, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_TRUE(after_same.empty());
    EXPECT_EQ(after_new, std::vector<int>{66});
    EXPECT_EQ(r.rgb(9, 9), std_colour(0, 0, 1));
}

// Bad Dudes: which tile layer is at the back, and what the mask layers show.
TEST_F(Dec0Video, BadDudesPriorityOrdersLayersAndMasks) {
    const uint32_t pf3 = std_colour(2, 0, 6), sprite10 = std_colour(3, 0, 10), sprite9 = std_colour(3, 0, 9);
    struct Case {
        uint16_t p;
        uint16_t marker;        // playfield 2's marker word
        bool sprite;            // a colour-0 sprite over the marker at (32, 48)
        uint32_t left, right;   // (36, 52) and (44, 60)
    };
    const uint32_t pf2_5 = std_colour(1, 9, 5), pf2_12 = std_colour(1, 9, 12);
    const Case cases[] = {
        {0, 0x9002, false, pf3, pf3},                 // playfield 3 opaque in front of 2
        {1, 0x9002, false, pf2_5, pf2_12},            // swapped: 2 in front
        {1, 0x9002, true, sprite10, sprite9},         // the sprite above both
        {5, 0x9002, true, sprite10, pf2_12},          // pens 8-15 of colour 9 above the sprite
        {5, 0x1002, true, sprite10, sprite9},         // colour 1 never reaches a mask
        {2, 0x9002, false, pf3, pf2_12},              // 2 at the back, its pens 8-15 above 3
        {2, 0x9002, true, sprite10, sprite9},         // ... and below the sprites
    };
    for (const Case& c : cases) {
        dec0_video_reset_state();
        vt::Dec0Scene sc;
        sc.priority = c.p;
        sc.markers = true;
        sc.steps = {m68k_write_w(A.data[1] + 2 * (3 * 16 + 2), c.marker)};
        sc.sprites = c.sprite ? std::vector<vt::Dec0Sprite>{vt::dec0_sprite_at(32, 48, 1, 0)}
                              : std::vector<vt::Dec0Sprite>{};
        vt::RunResult r = run("baddudes", sc, 4);
        ASSERT_EQ(r.result, 0) << r.output;
        const uint32_t left = c.marker == 0x1002 && c.left == pf2_5 ? std_colour(1, 1, 5) : c.left;
        EXPECT_EQ(r.rgb(36, 52), left) << "P " << c.p << " marker " << std::hex << c.marker;
        EXPECT_EQ(r.rgb(44, 60), c.right) << "P " << c.p << " marker " << std::hex << c.marker;
    }
}

// P bit 0 also decides whose pen 0 is the shared transparent pen; a change
// redraws both layers, so a playfield 3 cell of pen 0 (element 0) shows
// playfield 2 through it before the change and its own colour 0 after.
TEST_F(Dec0Video, BadDudesPriorityChangeRedrawsBothLayers) {
    for (bool change : {false, true}) {
        dec0_video_reset_state();
        vt::Dec0Scene sc;
        sc.sprites = {};
        sc.steps = {m68k_write_w(A.data[2] + 2 * (6 * 16 + 6), 0x0000)};
        if (change) sc.late_steps = {m68k_write_w(A.priority, 1)};
        vt::RunResult r = run("baddudes", sc, 8);
        ASSERT_EQ(r.result, 0) << r.output;
        EXPECT_EQ(r.rgb(100, 100), change ? std_colour(2, 0, 0) : std_colour(1, 0, 0)) << change;
        EXPECT_EQ(r.rgb(36, 52), change ? std_colour(1, 9, 5) : std_colour(2, 0, 6)) << change;
    }
}

// Robocop and Midnight Resistance: P bit 1 splits the sprites by colour bit
// 3 around the front layer; P bit 2 picks the half behind it, with opposite
// senses. A colour-8 sprite over one playfield 2 marker, a colour-2 sprite
// over another.
TEST_F(Dec0Video, RobocopAndMidresSplitSpritesOppositeWays) {
    for (const char* game : {"robocop", "midres"}) {
        dec0_video_reset_state();
        const vt::Dec0Map map = vt::dec0_map_of(game);
        const vt::Dec0Addresses& a = vt::dec0_addresses(map);
        vt::Dec0Scene sc;
        sc.priority = 6;
        sc.steps = {m68k_write_w(a.data[1] + 2 * (3 * 16 + 6), vt::DEC0_PF2_MARKER)};
        sc.sprites = {vt::dec0_sprite_at(32, 48, 1, 8), vt::dec0_sprite_at(96, 48, 1, 2)};
        vt::RunResult r = run(game, sc, 4);
        ASSERT_EQ(r.result, 0) << game << ": " << r.output;
        const uint32_t pf2 = dec0t::colour(map, 1, 9, 5);
        const bool robocop = map == vt::Dec0Map::STANDARD;
        EXPECT_EQ(r.rgb(36, 52), robocop ? pf2 : dec0t::colour(map, 3, 8, 10)) << game;
        EXPECT_EQ(r.rgb(100, 52), robocop ? dec0t::colour(map, 3, 2, 10) : pf2) << game;
    }
}

}  // namespace

}  // namespace dec0_video_test
