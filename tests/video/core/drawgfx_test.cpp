// Element drawing: each transparency mode, clipping at every edge, the
// pen-usage shortcut, code and colour reduction, dirty-line reports.
#include <optional>

#include "ceshell/platform.h"
#include "video_fixture.h"

namespace {

// Draws small synthetic elements with drawgfx and checks both the pixels written and the rows
// reported dirty. Sets are built with make_set from a function giving the pen at each position, so
// the expected pixels can be computed independently. Tests that look at dirty rows call
// start_dirty_display first and then draw into screen; the others draw into bitmaps of their own.
// A clear also marks rows, so each case clears, swaps twice to forget those marks, and only then
// draws.
class DrawgfxTest : public VideoTest {
protected:
    // Dirty-line mode on, so that reported rectangles can be seen.
    void start_dirty_display(int w, int h) {
        // The option has to be set and passed to display_start before the display is created with
        // VIDEO_DIRTY_LINES.
        PortOptions opts;
        opts.dirty_line = 1;
        display_start(&opts);
        screen = host_display_create(w, h, 8, VIDEO_DIRTY_LINES);
        ASSERT_NE(screen, nullptr);
        dirty_map_swap();
        dirty_map_swap();  // forget the clear's marks
    }
    void TearDown() override {
        host_display_close();
        VideoTest::TearDown();
    }
    // Rows come out in ascending order, so the list can be compared directly with one built while
    // scanning the expected pixels.
    std::vector<int> dirty_rows(int h) {
        std::vector<int> rows;
        for (int y = 0; y < h; y++)
            if (dirty_map_row_dirty(y)) rows.push_back(y);
        return rows;
    }
    // Comes from host_display_create and is not freed here; closing the display in TearDown ends
    // its use.
    Bitmap* screen = nullptr;
};

// One 8 x 2 element: row 0 pens 0 1 2 3 0 1 2 3, row 1 the reverse.
uint8_t stripes(int, int x, int y) { return static_cast<uint8_t>(y == 0 ? x % 4 : 3 - x % 4); }

TEST_F(DrawgfxTest, EachTransparencyModeWritesWhatItsRuleSays) {
    // Colour 1 of the set uses pen colour table entries 4-7; entries 4 and 6
    // show the same platform pen but are different raw colours.
    uint16_t raw[8] = {0, 0, 0, 0, 40, 41, 42, 43};
    uint16_t pens[8] = {0, 0, 0, 0, 20, 21, 20, 23};
    Machine->game_colortable = raw;
    Machine->remapped_colortable = pens;
    drv.color_table_len = 8;
    uint16_t remap_a[256], remap_b[256];
    for (int i = 0; i < 256; i++) {
        // The remap tables act on the pixel already in the destination: a 7 becomes 8 through
        // table A and 9 through table B, which tells the two apart in the pen modes cases.
        remap_a[i] = static_cast<uint16_t>(i + 1);
        remap_b[i] = static_cast<uint16_t>(i + 2);
    }
    pen_remap_a = remap_a;
    pen_remap_b = remap_b;
    pen_remap_entries = 256;
    // Gives each of the four pens its own rule: pen 0 writes its colour, pen 1 leaves the
    // destination alone, pen 2 applies table A and pen 3 table B.
    pen_draw_mode_table[0] = DRAWMODE_SOURCE;
    pen_draw_mode_table[1] = DRAWMODE_NONE;
    pen_draw_mode_table[2] = DRAWMODE_REMAP_A;
    pen_draw_mode_table[3] = DRAWMODE_REMAP_B;

    SetPtr set = make_set(8, 2, 1, 4, stripes, pens, 2);
    std::free(set->pen_usage);  // no shortcut: the movers themselves are under test
    // Null switches the shortcut off, and also keeps the set's own cleanup from freeing the same
    // block twice.
    set->pen_usage = nullptr;
    // row0 is the expected first row for pens 0 1 2 3 0 1 2 3 in colour 1. Mask 0x5 has bits 0 and
    // 2 set, so pens 0 and 2 are skipped and columns 0 and 4 keep 9 and 7. Mask 0xFFFFFFF0 has
    // bits 0 to 3 clear, so all four pens are drawn. Under "through 9" only column 0 holds a 9, so
    // only it is overwritten.
    struct Case {
        const char* name;
        int mode;
        uint32_t value;
        uint8_t row0[8];
    };
    // The destination holds 7, except column 0 which holds 9.
    const Case cases[] = {
        {"opaque", TRANSPARENCY_OPAQUE, 0, {20, 21, 20, 23, 20, 21, 20, 23}},
        {"one pen", TRANSPARENCY_ONE_PEN, 1, {20, 7, 20, 23, 20, 7, 20, 23}},
        {"one color skips raw 40 only", TRANSPARENCY_ONE_COLOR, 40, {9, 21, 20, 23, 7, 21, 20, 23}},
        {"through 9", TRANSPARENCY_THROUGH, 9, {20, 7, 7, 7, 7, 7, 7, 7}},
        {"pen mask 0101", TRANSPARENCY_PEN_MASK, 0x5, {9, 21, 7, 23, 7, 21, 7, 23}},
        {"pen mask uses pen & 31", TRANSPARENCY_PEN_MASK, 0xFFFFFFF0u, {20, 21, 20, 23, 20, 21, 20, 23}},
        {"pen modes", TRANSPARENCY_PEN_MODES, 0xFF, {20, 7, 8, 9, 20, 7, 8, 9}},
        {"pen modes skips the value", TRANSPARENCY_PEN_MODES, 0, {9, 7, 8, 9, 7, 7, 8, 9}},
        {"unknown mode", 6, 0, {9, 7, 7, 7, 7, 7, 7, 7}},
    };
    for (const Case& c : cases) {
        BitmapPtr bm = make_bitmap(16, 4);
        bitmap_paint_rect(bm.get(), 7, nullptr);
        // One differing pixel lets a case show whether the destination was kept, since columns 0
        // and 4 have the same pen but different backgrounds.
        pixel_plot_current(bm.get(), 0, 0, 9);
        drawgfx(bm.get(), set.get(), 0, 1, 0, 0, 0, 0, nullptr, c.mode, c.value);
        for (int x = 0; x < 8; x++) EXPECT_EQ(bitmap_line8(bm.get(), 0)[x], c.row0[x]) << c.name << " column " << x;
    }
    // The same through 16-bit movers (pens stored whole).
    for (const Case& c : cases) {
        // The depth is switched to 16 before the bitmap is made, so that the bitmap and the movers
        // agree.
        set_orientation(0, 16);
        BitmapPtr bm = make_bitmap(16, 4, 16);
        bitmap_paint_rect(bm.get(), 7, nullptr);
        pixel_plot_current(bm.get(), 0, 0, 9);
        drawgfx(bm.get(), set.get(), 0, 1, 0, 0, 0, 0, nullptr, c.mode, c.value);
        for (int x = 0; x < 8; x++) EXPECT_EQ(bitmap_line16(bm.get(), 0)[x], c.row0[x]) << c.name << " 16-bit column " << x;
    }
    // These globals point at arrays on this function's stack and must be cleared before it
    // returns.
    Machine->game_colortable = Machine->remapped_colortable = nullptr;
    pen_remap_a = pen_remap_b = nullptr;
    pen_remap_entries = 0;
}

TEST_F(DrawgfxTest, ClippedAtEveryEdgeAndReportedAsDrawn) {
    constexpr int W = 32, H = 20;
    start_dirty_display(W, H);
    uint16_t ct[64];
    // Pens start at 100, so a drawn pixel can't be mistaken for the cleared background of 0.
    for (int i = 0; i < 64; i++) ct[i] = static_cast<uint16_t>(100 + i);
    // Each of the 64 pixels has a pen of its own, so a shift by one pixel or a wrong mirror shows
    // up as a mismatch.
    SetPtr set = make_set(8, 8, 1, 64, [](int, int x, int y) { return static_cast<uint8_t>(y * 8 + x); }, ct, 1);
    // An empty clip is passed to drawgfx as a null pointer, which leaves the bitmap's own edges as
    // the only limit.
    struct Case {
        const char* name;
        int x, y, flipx;
        std::optional<ClipRect> clip;
    };
    const Case cases[] = {
        {"left edge", -3, 2, 0, std::nullopt},
        {"left edge mirrored", -3, 2, 1, std::nullopt},
        {"right edge", W - 5, 2, 0, std::nullopt},
        {"top edge", 4, -6, 0, std::nullopt},
        {"bottom edge", 4, H - 1, 0, std::nullopt},
        {"clip inside the element", 4, 4, 0, ClipRect{6, 8, 5, 9}},
        {"clip past the bitmap", -2, -2, 0, ClipRect{-10, 100, -10, 100}},
        {"clip left of the element", 10, 4, 0, ClipRect{0, 9, 0, H - 1}},
        {"clip below the element", 10, 4, 0, ClipRect{0, W - 1, 12, H - 1}},
        {"wholly outside the bitmap", W, 0, 0, std::nullopt},
        {"clip outside the bitmap", 0, 0, 0, ClipRect{-20, -1, 0, 10}},
    };
    for (const Case& c : cases) {
        host_bitmap_clear(screen);
        dirty_map_swap();
        dirty_map_swap();
        drawgfx(screen, set.get(), 0, 0, c.flipx, 0, c.x, c.y, c.clip ? &*c.clip : nullptr, TRANSPARENCY_OPAQUE, 0);
        std::vector<int> rows_drawn;
        // Mismatches are counted so that a bad case gives one failure with its name and the
        // remaining cases still run.
        int wrong = 0;
        for (int y = 0; y < H; y++) {
            bool any = false;
            for (int x = 0; x < W; x++) {
                const int ix = x - c.x, iy = y - c.y;
                bool in = ix >= 0 && ix < 8 && iy >= 0 && iy < 8;
                // Clip bounds are inclusive on both ends. The clip inside the element keeps
                // columns 6 to 8 and rows 5 to 9, 15 pixels in all.
                if (c.clip) in = in && x >= c.clip->min_x && x <= c.clip->max_x && y >= c.clip->min_y && y <= c.clip->max_y;
                // Mirroring reverses the column inside the element before clipping is applied.
                // With the element at x = -3, screen column 0 is ix = 3, which shows source column
                // 4 when mirrored, so its top row holds 104 there.
                const uint32_t want = in ? 100u + iy * 8 + (c.flipx ? 7 - ix : ix) : 0u;
                if (bitmap_line8(screen, y)[x] != want) wrong++;
                any = any || in;
            }
            if (any) rows_drawn.push_back(y);
        }
        EXPECT_EQ(wrong, 0) << c.name;
        // The report must match the clipped rows exactly: the top edge case at y = -6 reports only
        // rows 0 and 1, and the cases that fall outside report none.
        EXPECT_EQ(dirty_rows(H), rows_drawn) << c.name;
    }
}

TEST_F(DrawgfxTest, CodeAndColourWrapAround) {
    uint16_t ct[8] = {10, 11, 12, 13, 20, 21, 22, 23};
    // Each element is filled with its own number as the pen, so the pixel reveals which element
    // and which colour were chosen.
    SetPtr set = make_set(2, 1, 3, 4, [](int e, int, int) { return static_cast<uint8_t>(e); }, ct, 2);
    BitmapPtr bm = make_bitmap(8, 2);
    drawgfx(bm.get(), set.get(), 3, 2, 0, 0, 0, 0, nullptr, TRANSPARENCY_OPAQUE, 0);  // element 0, colour 0
    drawgfx(bm.get(), set.get(), 5, 3, 0, 0, 2, 0, nullptr, TRANSPARENCY_OPAQUE, 0);  // element 2, colour 1
    // Code 5 % 3 is element 2 and colour 3 % 2 is 1, whose entries start at 4; pen 2 is then entry
    // 6, or 22.
    EXPECT_EQ(bitmap_line8(bm.get(), 0)[0], 10);
    EXPECT_EQ(bitmap_line8(bm.get(), 0)[2], 22);
}

TEST_F(DrawgfxTest, PenUsageShortcutSkipsFullyTransparentElements) {
    start_dirty_display(16, 8);
    uint16_t ct[4] = {10, 11, 12, 13};
    // Element 0 uses only pen 2; element 1 uses pens 0 and 1.
    SetPtr set = make_set(4, 4, 2, 4, [](int e, int x, int) { return static_cast<uint8_t>(e ? x & 1 : 2); }, ct, 1);
    // An element is skipped when all the pens it uses are transparent. Element 0 has usage 0x4,
    // which masks 0x4 and 0xFFFFFFFF cover. Element 1 has usage 0x3, which 0x4 does not cover. Pen
    // 34 would alias to pen 2 if reduced to five bits, so it has to count as a different pen.
    struct Case {
        uint32_t code;
        int mode;
        uint32_t value;
        bool drawn;
    };
    const Case cases[] = {{0, TRANSPARENCY_ONE_PEN, 2, false},
                          {0, TRANSPARENCY_PEN_MASK, 0xFFFFFFFF, false},
                          {0, TRANSPARENCY_PEN_MASK, 0x4, false},
                          {0, TRANSPARENCY_ONE_PEN, 34, true},  // pen 34 is not pen 2
                          {1, TRANSPARENCY_ONE_PEN, 2, true},
                          {1, TRANSPARENCY_PEN_MASK, 0x4, true}};
    for (const Case& c : cases) {
        host_bitmap_clear(screen);
        dirty_map_swap();
        dirty_map_swap();
        drawgfx(screen, set.get(), c.code, 0, 0, 0, 0, 0, nullptr, c.mode, c.value);
        // Pixels alone can't tell a skipped element from one drawn fully transparent; the absence
        // of dirty rows can.
        EXPECT_EQ(!dirty_rows(8).empty(), c.drawn) << c.code << " mode " << c.mode << " value " << c.value;
        // Column 1 is nonzero for both elements when drawn: pen 2 gives 12 in element 0, and pen 1
        // gives 11 in element 1.
        EXPECT_EQ(bitmap_line8(screen, 0)[1] != 0, c.drawn) << c.code << " mode " << c.mode << " value " << c.value;
    }
}

TEST_F(DrawgfxTest, MissingSetOrColourTableDrawsNothing) {
    BitmapPtr bm = make_bitmap(8, 8);
    drawgfx(bm.get(), nullptr, 0, 0, 0, 0, 0, 0, nullptr, TRANSPARENCY_OPAQUE, 0);
    SetPtr set = make_set(4, 4, 1, 4, [](int, int, int) { return uint8_t{1}; }, nullptr, 1);
    drawgfx(bm.get(), set.get(), 0, 0, 0, 0, 0, 0, nullptr, TRANSPARENCY_OPAQUE, 0);
    // A set without elements has nothing to draw; one without colour codes
    // has only colour 0.
    uint16_t ct[4] = {0, 5, 5, 5};
    set->colortable = ct;
    // With no elements there is nothing to reduce code 3 by, so the call has to return before any
    // modulo.
    set->total_elements = 0;
    drawgfx(bm.get(), set.get(), 3, 0, 0, 0, 0, 0, nullptr, TRANSPARENCY_OPAQUE, 0);
    set->total_elements = 1;
    set->total_colors = 0;
    // The next call does draw, filling the element with pen 1. Setting that entry to 0 keeps the
    // final all-zero check valid, while using colour 7 as given would index far past this
    // four-entry table.
    ct[1] = 0;
    drawgfx(bm.get(), set.get(), 0, 7, 0, 0, 0, 0, nullptr, TRANSPARENCY_OPAQUE, 0);
    for (int y = 0; y < 8; y++)
        for (int x = 0; x < 8; x++) ASSERT_EQ(bitmap_line8(bm.get(), y)[x], 0);
}

}  // namespace
