// Palette set-up in each mode, the colour table, run-time colour changes and
// the per-frame recalculation of dynamic palettes.
#include <array>
#include <map>
#include <set>
#include <string>

#include "ceshell/platform.h"
#include "core/errorlog.h"
#include "core/random.h"
#include "video_fixture.h"

namespace {

// The colours the palette initialiser writes (set per test).
std::vector<std::array<uint8_t, 3>> init_colors;
std::vector<uint16_t> init_table;
void init_palette(uint8_t* palette, uint16_t* colortable, const uint8_t*) {
    for (size_t i = 0; i < init_colors.size(); i++)
        for (int k = 0; k < 3; k++) palette[3 * i + k] = init_colors[i][k];
    for (size_t i = 0; i < init_table.size(); i++) colortable[i] = init_table[i];
}

std::array<uint8_t, 3> shown(int platform_pen) {
    std::array<uint8_t, 3> c{};
    host_pen_query(platform_pen, &c[0], &c[1], &c[2]);
    return c;
}
std::array<uint8_t, 3> rgb_of(const uint8_t* p) { return {p[0], p[1], p[2]}; }

bool logged(const std::string& text) {
    for (const auto& l : errorlog_captured())
        if (l.find(text) != std::string::npos) return true;
    return false;
}

class PaletteTest : public VideoTest {
protected:
    void SetUp() override {
        VideoTest::SetUp();
        init_colors.clear();
        init_table.clear();
        drv.vh_init_palette = init_palette;
        errorlog_capture(true);
        errorlog_clear_captured();
    }
    void TearDown() override {
        errorlog_capture(false);
        host_display_close();
        VideoTest::TearDown();
    }
    void open(int colors, int table, uint32_t attributes = 0) {
        drv.total_colors = colors;
        drv.color_table_len = table;
        drv.video_attributes = attributes;
        ASSERT_EQ(palette_alloc_tables(), 0);
        ASSERT_EQ(palette_setup_pens(), 0);
    }
    // One frame of a dynamic game: marks (colour -> use), then apply.
    const uint8_t* frame(const std::map<int, uint8_t>& marks) {
        palette_reset_used_colors();
        std::fill(colors_in_use, colors_in_use + drv.total_colors, 0);
        for (auto [c, use] : marks) colors_in_use[c] = use;
        return palette_apply_changes();
    }
};

TEST_F(PaletteTest, StaticPaletteShrinksToItsDistinctColours) {
    for (int i = 0; i < 300; i++) init_colors.push_back({static_cast<uint8_t>(i % 20 * 10), 5, 7});
    open(300, 0);
    EXPECT_EQ(palette_mode, PALETTE_MODE_PENS8);
    EXPECT_TRUE(logged("shrinked palette uses 20 colors"));
    std::set<uint16_t> distinct;
    for (int i = 0; i < 300; i++) {
        EXPECT_EQ(Machine->pens[i], Machine->pens[i % 20]);
        EXPECT_EQ(shown(Machine->pens[i]), init_colors[i]);
        distinct.insert(Machine->pens[i]);
    }
    EXPECT_EQ(distinct.size(), 20u);
    EXPECT_EQ(Machine->game_colortable, nullptr);  // no colour table without a length
    EXPECT_EQ(palette_apply_changes(), nullptr);
    palette_change_color(3, 1, 2, 3);  // ignored: static palette
    EXPECT_TRUE(logged("Error: palette_change_color() called, but VIDEO_MODIFIES_PALETTE not set."));
}

TEST_F(PaletteTest, StaticPaletteWithTooManyColoursPutsTheRestOnPen255) {
    for (int i = 0; i < 300; i++) init_colors.push_back({static_cast<uint8_t>(i), static_cast<uint8_t>(i >> 8), 1});
    open(300, 0);
    EXPECT_TRUE(logged("error: ran out of free pens to shrink the palette."));
    for (int i = 256; i < 300; i++) EXPECT_EQ(Machine->pens[i], pen_table[255]);
    EXPECT_EQ(shown(Machine->pens[255]), init_colors[255]);
}

TEST_F(PaletteTest, ColourTableMapsToPensAndOutOfRangeEntriesStay) {
    for (int i = 0; i < 8; i++) init_colors.push_back({static_cast<uint8_t>(30 * i), 0, 0});
    init_table = {7, 6, 5, 99, 0};
    open(8, 5);
    const uint16_t* ct = Machine->remapped_colortable;
    EXPECT_EQ(ct[0], Machine->pens[7]);
    EXPECT_EQ(ct[2], Machine->pens[5]);
    EXPECT_EQ(ct[3], 0);  // left as it was
    EXPECT_EQ(ct[4], Machine->pens[0]);
}

TEST_F(PaletteTest, SixteenBitGameOnEightBitDisplayUsesTheColourCube) {
    game.flags = GAME_PREFERS_16BIT;
    init_colors = {{200, 100, 50}, {0, 0, 0}, {255, 255, 255}};
    open(3, 0);
    EXPECT_EQ(palette_mode, PALETTE_MODE_DIRECT);
    EXPECT_EQ(Machine->pens[0], pen_table[204]);
    EXPECT_EQ(shown(Machine->pens[2]), (std::array<uint8_t, 3>{255, 255, 255}));
}

TEST_F(PaletteTest, PalettizedModeGivesEachColourItsOwnPen) {
    PortOptions opts;
    opts.depth = 16;
    display_start(&opts);
    ASSERT_NE(host_display_create(16, 16, 16, 0x8), nullptr);
    Machine->color_depth = 16;
    init_colors = {{1, 2, 3}, {4, 5, 6}};
    open(2, 0, VIDEO_MODIFIES_PALETTE);
    EXPECT_EQ(palette_mode, PALETTE_MODE_PALETTIZED);
    EXPECT_EQ(Machine->pens[1], pen_table[3]);
    EXPECT_EQ(transparent_platform_pen, pen_table[1]);
    EXPECT_EQ(pen_remap_entries, 65536);
    // A colour drawn transparent moves to the transparent pen and back.
    colors_in_use[1] = COLOR_USE_VISIBLE | COLOR_USE_CACHED | COLOR_USE_TRANSPARENT;
    colors_in_use_previous[1] = COLOR_USE_VISIBLE | COLOR_USE_CACHED;
    const uint8_t* changed = palette_apply_changes();
    ASSERT_NE(changed, nullptr);
    EXPECT_EQ(changed[1], 1);
    EXPECT_EQ(Machine->pens[1], transparent_platform_pen);
}

TEST_F(PaletteTest, RunTimeChangesWaitForTheFrameAndCanBeTakenBack) {
    init_colors = {{10, 10, 10}, {20, 20, 20}, {30, 30, 30}};
    open(3, 0, VIDEO_MODIFIES_PALETTE);
    frame({{0, 3}, {1, 3}, {2, 3}});
    const uint16_t pen1 = Machine->pens[1];
    EXPECT_EQ(shown(pen1), init_colors[1]);

    palette_change_color(1, 99, 98, 97);
    EXPECT_EQ(shown(pen1), init_colors[1]);  // waits for the recalculation
    palette_change_color(1, 20, 20, 20);     // back to the current colour: the change is dropped
    frame({{0, 3}, {1, 3}, {2, 3}});
    EXPECT_EQ(shown(Machine->pens[1]), init_colors[1]);

    // Alone on its pen: modified in place, nobody flagged.
    palette_change_color(1, 99, 98, 97);
    EXPECT_EQ(frame({{0, 3}, {1, 3}, {2, 3}}), nullptr);
    EXPECT_EQ(Machine->pens[1], pen1);
    EXPECT_EQ(shown(pen1), (std::array<uint8_t, 3>{99, 98, 97}));

    palette_change_color(7, 1, 1, 1);
    EXPECT_TRUE(logged("error: palette_change_color() called with color 7, but only 3 allocated."));
}

TEST_F(PaletteTest, TransparentColoursUsePenOneAndReleasedPensFreeUpNextFrame) {
    for (int i = 0; i < 4; i++) init_colors.push_back({static_cast<uint8_t>(50 + i), 0, 0});
    open(4, 0, VIDEO_MODIFIES_PALETTE);
    frame({{0, 3}, {1, 7}});
    EXPECT_EQ(color_pen_map[1], 1);
    EXPECT_EQ(Machine->pens[1], pen_table[1]);
    EXPECT_EQ(pen_usage_count[1], 2);
    const int pen0 = color_pen_map[0];
    EXPECT_EQ(pen_usage_count[pen0], 1);
    frame({{1, 7}});  // colour 0 no longer drawn: its pen is released
    EXPECT_EQ(pen_usage_count[pen0], 0);
    frame({{1, 7}, {2, 3}});
    EXPECT_EQ(shown(Machine->pens[2]), init_colors[2]);
}

// Boards may draw before their first frame's recalculation, with the pens of
// the set-up. When every colour fits in the 252 dynamic pens, each starts on
// a pen of its own showing it, which the recalculation keeps; larger palettes
// start on shared pens 8-15 (and a colour changed before the first frame
// keeps its set-up cube pen). The first recalculation reports each colour it
// moves off its set-up pen, whatever the marks, unless the pen left behind
// still shows the colour.
TEST_F(PaletteTest, TheFirstRecalculationReportsColoursMovedOffTheirSetUpPens) {
    struct Case {
        const char* what;
        uint32_t game_flags;
        int colors;
        uint8_t mark;
        bool alike;           // every colour looks like colour (its number AND 7)
        bool changed_before;  // colour 0 changed before the first frame
        int moved;            // colours moved off their set-up pens
    };
    const Case cases[] = {
        {"every colour on a pen of its own", 0, 16, 3, false, false, 0},
        {"more colours than pens, marked used", 0, 260, 3, false, false, 100},
        {"more colours than pens, marked visible", 0, 260, 1, false, false, 100},
        {"more colours than pens, moved ones looking alike", 0, 260, 3, true, false, 100},
        {"colour cube", GAME_PREFERS_16BIT, 16, 3, false, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        palette_free_tables();
        game.flags = c.game_flags;
        init_colors.clear();
        for (int i = 0; i < c.colors; i++) {
            const int look = c.alike ? i & 7 : i;
            init_colors.push_back({static_cast<uint8_t>(look), static_cast<uint8_t>(look >> 8), 9});
        }
        open(c.colors, 0, VIDEO_MODIFIES_PALETTE);
        if (c.changed_before) palette_change_color(0, 0, 0, 255);
        const std::vector<uint16_t> drawn(Machine->pens, Machine->pens + c.colors);
        for (int i = 0; i < c.colors && c.colors <= 252 && !c.changed_before; i++)
            EXPECT_EQ(shown(drawn[i]), init_colors[i]) << "colour " << i;
        // Colours 0-99 and those past the dynamic pens' number on screen.
        std::map<int, uint8_t> marks;
        for (int i = 0; i < c.colors; i++)
            if (i < 100 || i >= 252) marks[i] = c.mark;
        const uint8_t* changed = frame(marks);
        int moved = 0;
        for (int i = 0; i < c.colors; i++) moved += Machine->pens[i] != drawn[i];
        EXPECT_EQ(moved, c.moved);
        if (c.alike || c.moved == 0) {
            EXPECT_EQ(changed, nullptr);
            continue;
        }
        ASSERT_NE(changed, nullptr);
        for (int i = 0; i < c.colors; i++) EXPECT_EQ(changed[i], Machine->pens[i] != drawn[i] ? 1 : 0) << "colour " << i;
        EXPECT_EQ(frame(marks), nullptr);  // settled
    }
}

// A colour in use last frame that moves to another pen is reported whether
// or not it is marked cached: here colour 2, marked visible only, is drawn
// transparent for a frame and then not, in each mode that keeps marks. In
// the colour cube a change of its RGB moves it too.
TEST_F(PaletteTest, AColourMovedToAnotherPenIsReportedWithoutTheCachedMark) {
    for (int mode : {PALETTE_MODE_PENS8, PALETTE_MODE_DIRECT, PALETTE_MODE_PALETTIZED}) {
        SCOPED_TRACE(mode);
        palette_free_tables();
        game.flags = mode == PALETTE_MODE_DIRECT ? GAME_PREFERS_16BIT : 0;
        if (mode == PALETTE_MODE_PALETTIZED) {
            PortOptions opts;
            opts.depth = 16;
            display_start(&opts);
            ASSERT_NE(host_display_create(16, 16, 16, 0x8), nullptr);
            Machine->color_depth = 16;
        }
        init_colors = {{10, 20, 30}, {40, 50, 60}, {200, 100, 50}, {70, 80, 90}};
        open(4, 0, VIDEO_MODIFIES_PALETTE);
        ASSERT_EQ(palette_mode, mode);
        frame({{0, 3}, {2, COLOR_USE_VISIBLE}});
        auto only_colour_2 = [](const uint8_t* changed) {
            ASSERT_NE(changed, nullptr);
            for (int i = 0; i < 4; i++) EXPECT_EQ(changed[i], i == 2 ? 1 : 0) << "colour " << i;
        };
        only_colour_2(frame({{0, 3}, {2, COLOR_USE_VISIBLE | COLOR_USE_TRANSPARENT}}));
        EXPECT_EQ(Machine->pens[2], transparent_platform_pen);
        only_colour_2(frame({{0, 3}, {2, COLOR_USE_VISIBLE}}));
        EXPECT_NE(Machine->pens[2], transparent_platform_pen);
        EXPECT_EQ(frame({{0, 3}, {2, COLOR_USE_VISIBLE}}), nullptr);
        // A colour not in use last frame holds no pixels: its move is not reported.
        EXPECT_EQ(frame({{0, 3}, {2, COLOR_USE_VISIBLE}, {3, COLOR_USE_VISIBLE | COLOR_USE_TRANSPARENT}}), nullptr);
        EXPECT_EQ(Machine->pens[3], transparent_platform_pen);
        if (mode == PALETTE_MODE_DIRECT) {
            palette_change_color(2, 0, 255, 0);
            only_colour_2(frame({{0, 3}, {2, COLOR_USE_VISIBLE}}));
            EXPECT_EQ(shown(Machine->pens[2]), (std::array<uint8_t, 3>{0, 255, 0}));
        }
        host_display_close();
        display_start(nullptr);
        Machine->color_depth = 8;
    }
}

TEST_F(PaletteTest, ShortOfPensColoursShareByRgbAndTheRestWait) {
    // 251 colours on screen leave one free pen (pens 2-253 are dynamic).
    const int N = 300;
    for (int i = 0; i < N; i++) init_colors.push_back({static_cast<uint8_t>(i * 4), static_cast<uint8_t>(i >> 6 << 4), 8});
    // Colours 260-264 look like colours 10-14.
    for (int i = 260; i < 265; i++) init_colors[i] = init_colors[i - 250];
    open(N, 0, VIDEO_MODIFIES_PALETTE);
    std::map<int, uint8_t> marks;
    for (int i = 0; i < 251; i++) marks[i] = 3;
    frame(marks);
    for (int i = 255; i < 265; i++) marks[i] = 3;
    frame(marks);
    for (int i = 260; i < 265; i++) EXPECT_EQ(color_pen_map[i], color_pen_map[i - 250]) << i;
    EXPECT_TRUE(logged("Error: no way to shrink the palette to 256 colors, left out 4 colors."));
    int waiting = 0;
    for (int i = 255; i < 260; i++) waiting += colors_in_use_previous[i] != colors_in_use[i];
    EXPECT_EQ(waiting, 4);

    // Both users of a shared pen change alike: the pen changes in place.
    const int shared = color_pen_map[10];
    palette_change_color(10, 100, 120, 140);
    palette_change_color(260, 100, 120, 140);
    frame(marks);
    EXPECT_EQ(color_pen_map[10], shared);
    EXPECT_EQ(color_pen_map[260], shared);
    EXPECT_EQ(shown(Machine->pens[260]), (std::array<uint8_t, 3>{100, 120, 140}));
    // Only one of them changes: it leaves the pen for one of its own (or
    // waits), the other keeps the pen and its colour.
    palette_change_color(11, 9, 9, 9);
    frame(marks);
    EXPECT_EQ(rgb_of(palette_rgb + 3 * 11), (std::array<uint8_t, 3>{9, 9, 9}));
    EXPECT_EQ(shown(Machine->pens[261]), init_colors[261]);
}

TEST_F(PaletteTest, UsageCountersCountEachPenOnce) {
    init_colors.resize(32);
    for (int i = 0; i < 32; i++) init_table.push_back(static_cast<uint16_t>(31 - i));
    open(32, 32, VIDEO_MODIFIES_PALETTE);
    const uint8_t pixels[] = {0, 0, 3, 3, 3};
    palette_usage_increase_pixels(16, 5, pixels, 3);
    EXPECT_EQ(color_usage_visible[15], 1);
    EXPECT_EQ(color_usage_cached[15], 1);
    EXPECT_EQ(color_usage_visible[12], 1);
    EXPECT_EQ(color_usage_cached[12], 1);
    palette_usage_decrease_mask(16, 0x9, 1);
    EXPECT_EQ(color_usage_visible[15], 0);
    EXPECT_EQ(color_usage_cached[15], 1);
    palette_usage_increase_mask(16, 0, 3);  // no pens, nothing
    palette_reset_used_colors();
    EXPECT_EQ(colors_in_use[15], COLOR_USE_CACHED);
    EXPECT_EQ(colors_in_use[0], 0);
}

// Over a long seeded run of colour changes and marks, the pens keep their
// invariants: every colour in use sits on a pen showing its colour, two
// colours share a pen only when they look alike, counts match the users,
// and the pen colour table follows the pens.
TEST_F(PaletteTest, RecalculationKeepsItsInvariantsOverRandomFrames) {
    const int N = 600;
    vorn_random_seed(77);
    auto random_rgb = [] {
        // A small set of colours, so that equal colours happen.
        return std::array<uint8_t, 3>{static_cast<uint8_t>(vorn_rand() % 8 * 36), static_cast<uint8_t>(vorn_rand() % 8 * 36),
                                      static_cast<uint8_t>(vorn_rand() % 4 * 85)};
    };
    for (int i = 0; i < N; i++) init_colors.push_back(random_rgb());
    for (int i = 0; i < 2 * N; i++) init_table.push_back(static_cast<uint16_t>(vorn_rand() % N));
    open(N, 2 * N, VIDEO_MODIFIES_PALETTE);
    std::vector<std::array<uint8_t, 3>> want = init_colors;
    std::map<int, uint8_t> marks;
    // First within the pens' reach (every colour in use gets a pen), then
    // beyond it (some colours wait; those that have a pen still obey).
    for (int f = 0; f < 800; f++) {
        const size_t cap = f < 400 ? 230 : 330;
        for (int k = vorn_rand() % 40; k > 0; k--) {
            const int c = vorn_rand() % N;
            want[c] = random_rgb();
            palette_change_color(c, want[c][0], want[c][1], want[c][2]);
        }
        for (int k = vorn_rand() % 30; k > 0; k--) {
            const int c = vorn_rand() % N;
            if (marks.size() < cap && vorn_rand() % 3)
                marks[c] = vorn_rand() % 8 ? 3 : 7;
            else
                marks.erase(c);
        }
        frame(marks);
        std::vector<int> users(256, 0);
        users[0] = users[1] = 1;
        std::map<int, std::array<uint8_t, 3>> pen_colour;
        for (int c = 0; c < N; c++) {
            const uint8_t now = colors_in_use[c];
            if (!(now & COLOR_USE_VISIBLE)) continue;
            if (f >= 400 && colors_in_use_previous[c] != now) continue;  // waiting for a pen
            ASSERT_EQ(colors_in_use_previous[c], now) << "frame " << f << " colour " << c << " has no pen";
            const int pen = color_pen_map[c];
            ASSERT_LT(pen, DYNAMIC_PENS);
            users[pen]++;
            ASSERT_EQ(Machine->pens[c], pen_table[pen]);
            if (now & COLOR_USE_TRANSPARENT) {
                ASSERT_EQ(pen, 1) << "frame " << f;
                continue;
            }
            ASSERT_EQ(rgb_of(palette_rgb + 3 * c), want[c]) << "frame " << f << " colour " << c;
            // The pen shows the colour (to 6 bits when shared by look-alikes).
            const auto s = shown(Machine->pens[c]);
            for (int k = 0; k < 3; k++) ASSERT_EQ(s[k] >> 2, want[c][k] >> 2) << "frame " << f << " colour " << c;
            auto [it, fresh] = pen_colour.emplace(pen, want[c]);
            if (!fresh) {
                for (int k = 0; k < 3; k++)
                    ASSERT_EQ(it->second[k] >> 2, want[c][k] >> 2) << "pen " << pen << " shared by unlike colours";
            }
        }
        for (int p = 0; p < DYNAMIC_PENS; p++) ASSERT_EQ(pen_usage_count[p], users[p]) << "frame " << f << " pen " << p;
        for (int i = 0; i < 2 * N; i++) ASSERT_EQ(Machine->remapped_colortable[i], Machine->pens[init_table[i]]);
    }
}

}  // namespace
