// Bitmap layout, fill and copy.
#include "ceshell/platform.h"
#include "video/pixel_row.h"
#include "video_fixture.h"

namespace {

class BitmapTest : public VideoTest {};

// The pitch is measured in bytes from two row pointers, so pixel counts are scaled by bpp. A row
// must hold the width plus 8 pixels on either side, rounded to a multiple of 8 pixels: 65 pixels
// at 16 bits need at least 81 * 2 = 162 bytes, and the next multiple of 16 is 176.
TEST_F(BitmapTest, EveryBitmapHasAnEightPixelMarginAndAlignedRows) {
    for (int depth : {8, 16})
        for (int w : {1, 7, 64, 65, 224}) {
            BitmapPtr b = make_bitmap(w, 3, depth);
            ASSERT_NE(b, nullptr);
            const int bpp = depth / 8;
            const std::ptrdiff_t pitch = b->line[1] - b->line[0];
            EXPECT_EQ(pitch % (8 * bpp), 0) << w;
            EXPECT_GE(pitch, (w + 16) * bpp) << w;
            EXPECT_GE(b->line[0] - b->pixel_memory, 8 * pitch + 8 * bpp) << w;  // 8 rows and 8 pixels before
            EXPECT_EQ(reinterpret_cast<uintptr_t>(b->line[0]) % 2, 0u);
            // bitmap_pitch counts in pixels, not bytes, hence the division.
            EXPECT_EQ(bitmap_pitch(b.get()), pitch / bpp);
        }
    // A zero width and a depth other than those tried above both give null instead of a bitmap.
    EXPECT_EQ(host_bitmap_alloc(0, 10, 8), nullptr);
    EXPECT_EQ(host_bitmap_alloc(10, 10, 12), nullptr);
    // The axes are exchanged when the orientation swaps them.
    set_orientation(ORIENTATION_SWAP_XY);
    BitmapPtr s = make_bitmap(224, 256);
    EXPECT_EQ(s->width, 256);
    EXPECT_EQ(s->height, 224);
}

TEST_F(BitmapTest, SixteenBitFillsStoreExactPens) {
    BitmapPtr b = make_bitmap(20, 6, 16);
    // Given as min x, max x, min y, max y, with both ends included: columns 2 to 17 and rows 1 to
    // 4. Row 0 and column 18 lie just outside and must stay 0.
    const ClipRect r{2, 17, 1, 4};
    // The first pen has two equal bytes and the second does not, so a fill that repeated a single
    // byte would pass with 0x0303 and fail with 0x0304.
    for (uint32_t pen : {0x0303u, 0x0304u}) {
        bitmap_paint_rect(b.get(), pen, &r);
        for (int y = 1; y <= 4; y++)
            for (int x = 2; x <= 17; x++) ASSERT_EQ(bitmap_line16(b.get(), y)[x], pen);
        EXPECT_EQ(bitmap_line16(b.get(), 0)[2], 0);
        EXPECT_EQ(bitmap_line16(b.get(), 1)[18], 0);
    }
}

TEST_F(BitmapTest, FillOutsideTheBitmapDrawsAndReportsNothing) {
    PortOptions opts;
    opts.dirty_line = 1;
    display_start(&opts);
    Bitmap* screen = host_display_create(16, 8, 8, VIDEO_DIRTY_LINES);
    // After the two swaps the rows are expected to read as not dirty, so a mark found below comes
    // from the fill.
    dirty_map_swap();
    dirty_map_swap();
    const ClipRect outside{20, 30, 0, 7};
    bitmap_paint_rect(screen, 5, &outside);
    for (int y = 0; y < 8; y++) {
        EXPECT_EQ(dirty_map_row_dirty(y), 0);
        for (int x = 0; x < 16; x++) ASSERT_EQ(bitmap_line8(screen, y)[x], 0);
    }
    // Overlaps the 16 x 8 screen only in columns 10 to 15 and rows 6 and 7, so the fill is cut to
    // that part and only those two rows are reported, not the rows up to 20.
    const ClipRect part{10, 30, 6, 20};
    bitmap_paint_rect(screen, 5, &part);
    EXPECT_EQ(dirty_map_row_dirty(5), 0);
    EXPECT_EQ(dirty_map_row_dirty(6), 1);
    EXPECT_EQ(dirty_map_row_dirty(7), 1);
    EXPECT_EQ(bitmap_line8(screen, 7)[15], 5);
    host_display_close();
}

// A 4 x 2 source: row 0 = 1 2 3 4, row 1 = 5 6 7 8.
BitmapPtr small_source(int depth = 8) {
    // The pixels below go through the current plotter, so the caller must have selected one that
    // matches this depth and orientation beforehand.
    BitmapPtr s(host_bitmap_alloc(4, 2, depth));
    for (int y = 0; y < 2; y++)
        for (int x = 0; x < 4; x++) pixel_plot_current(s.get(), x, y, 1 + y * 4 + x);
    return s;
}

TEST_F(BitmapTest, BlitModesAndMirroring) {
    // Colour 5 maps to pen 3 and the other colours to pen 0. With total_colors at 8, colour 99 in
    // the cases below has no entry.
    Machine->pens = new uint16_t[8]{0, 0, 0, 0, 0, 3, 0, 0};
    drv.total_colors = 8;
    struct Case {
        const char* name;
        int flipx, flipy, mode;
        // The value is a pen for the one-pen and through modes, but a colour to be looked up in
        // Machine->pens for the one-colour mode. There, colour 5 gives pen 3, so the mirrored row
        // 4 3 2 1 is drawn without its 3 and leaves 4 0 2 1.
        uint32_t value;
        uint8_t row0[4], row1[4];
    };
    // The destination holds 9, except (1, 0) which holds 0.
    const Case cases[] = {
        {"opaque", 0, 0, TRANSPARENCY_OPAQUE, 0, {1, 2, 3, 4}, {5, 6, 7, 8}},
        {"mirrored x", 1, 0, TRANSPARENCY_OPAQUE, 0, {4, 3, 2, 1}, {8, 7, 6, 5}},
        {"mirrored y", 0, 1, TRANSPARENCY_OPAQUE, 0, {5, 6, 7, 8}, {1, 2, 3, 4}},
        {"one pen 2", 0, 0, TRANSPARENCY_ONE_PEN, 2, {1, 0, 3, 4}, {5, 6, 7, 8}},
        {"one colour 5 is pen 3", 1, 0, TRANSPARENCY_ONE_COLOR, 5, {4, 0, 2, 1}, {8, 7, 6, 5}},
        {"one colour out of range matches nothing", 0, 0, TRANSPARENCY_ONE_COLOR, 99, {1, 2, 3, 4}, {5, 6, 7, 8}},
        {"through 0", 0, 0, TRANSPARENCY_THROUGH, 0, {9, 2, 9, 9}, {9, 9, 9, 9}},
        {"through 0 mirrored", 1, 1, TRANSPARENCY_THROUGH, 0, {9, 7, 9, 9}, {9, 9, 9, 9}},
        {"pen mask draws nothing", 0, 0, TRANSPARENCY_PEN_MASK, 0, {9, 0, 9, 9}, {9, 9, 9, 9}},
    };
    for (int depth : {8, 16})
        for (const Case& c : cases) {
            set_orientation(0, depth);
            BitmapPtr src = small_source(depth);
            BitmapPtr dst = make_bitmap(8, 4, depth);
            // The lone 0 at (1, 0) shows which pixels were written. A skipped source pixel there
            // leaves the 0, while the through mode draws only there, since the 9s around it don't
            // match its value. Mirrored both ways, the top row is 8 7 6 5, so it is the 7 that
            // lands on the 0.
            bitmap_paint_rect(dst.get(), 9, nullptr);
            pixel_plot_current(dst.get(), 1, 0, 0);
            bitmap_blit(dst.get(), src.get(), c.flipx, c.flipy, 0, 0, nullptr, c.mode, c.value);
            for (int x = 0; x < 4; x++) {
                EXPECT_EQ(pixel_read_current(dst.get(), x, 0), c.row0[x]) << c.name << " depth " << depth << " x " << x;
                EXPECT_EQ(pixel_read_current(dst.get(), x, 1), c.row1[x]) << c.name << " depth " << depth << " x " << x;
            }
        }
    // The loop's checks are EXPECTs, so a failure still reaches this release; an ASSERT there
    // would return early and leave Machine->pens set for later tests.
    delete[] Machine->pens;
    Machine->pens = nullptr;
}

TEST_F(BitmapTest, BlitIsClippedToBitmapAndClip) {
    BitmapPtr src = small_source();
    BitmapPtr dst = make_bitmap(6, 3);
    const ClipRect clip{1, 3, 0, 2};
    // Placed at x -1, source column 0 falls off the bitmap and column 1 lands on x 0, which the
    // clip leaves out. Columns 2 and 3 remain, at x 1 and 2, on rows 1 and 2: 3 4 and 7 8.
    bitmap_blit(dst.get(), src.get(), 0, 0, -1, 1, &clip, TRANSPARENCY_OPAQUE, 0);
    const uint8_t want[3][6] = {{0, 0, 0, 0, 0, 0}, {0, 3, 4, 0, 0, 0}, {0, 7, 8, 0, 0, 0}};
    for (int y = 0; y < 3; y++)
        for (int x = 0; x < 6; x++) EXPECT_EQ(bitmap_line8(dst.get(), y)[x], want[y][x]) << x << "," << y;
    // Wholly outside: nothing.
    const ClipRect away{10, 20, 0, 2};
    bitmap_blit(dst.get(), src.get(), 0, 0, 0, 0, &away, TRANSPARENCY_OPAQUE, 0);
    EXPECT_EQ(bitmap_line8(dst.get(), 0)[0], 0);
}

TEST_F(BitmapTest, FlipOrientationMovesAnEqualSizedCopyButDoesNotMirrorIt) {
    set_orientation(ORIENTATION_FLIP_X);
    BitmapPtr src = make_bitmap(4, 2);
    BitmapPtr dst = make_bitmap(4, 2);
    // Written and read as stored bytes, without the plotter and its orientation, so the check is
    // on the order in memory. As both bitmaps are 4 wide, the moved copy starts at column 0 again
    // and 1 2 3 4 must come out unchanged.
    for (int x = 0; x < 4; x++) bitmap_line8(src.get(), 0)[x] = static_cast<uint8_t>(x + 1);
    bitmap_blit(dst.get(), src.get(), 0, 0, 0, 0, nullptr, TRANSPARENCY_OPAQUE, 0);
    for (int x = 0; x < 4; x++) EXPECT_EQ(bitmap_line8(dst.get(), 0)[x], x + 1);
}

// A row plotted at once matches the same pens plotted one by one, in every
// orientation and depth, skipped pens included; with dirty-line plotting it
// goes through the current plotter (the rows it touches are reported).
TEST_F(BitmapTest, PlotRowMatchesPlottingEachPixel) {
    const int W = 12, H = 6;
    // The pens are wider than 8 bits on purpose: an 8-bit bitmap keeps the low byte, so 0x101 is
    // stored as 0x01.
    const uint32_t pens[7] = {0x101, PEN_SKIP, 0x203, 0x304, PEN_SKIP, 0x405, 0x506};
    for (int depth : {8, 16})
        for (uint32_t o = 0; o < 8; o++) {
            SCOPED_TRACE(testing::Message() << "depth " << depth << " orientation " << o);
            set_orientation(o, depth);
            BitmapPtr row = make_bitmap(W, H, depth);
            BitmapPtr each = make_bitmap(W, H, depth);
            for (int y = 0; y < H; y++)
                for (int x = 0; x < W; x++) {
                    // Both bitmaps start from the same non-zero pen, so a skipped pen shows up as
                    // 0x11 left in place. With the row starting at x 3, that is at x 4 and x 7.
                    pixel_plot_current(row.get(), x, y, 0x11);
                    pixel_plot_current(each.get(), x, y, 0x11);
                }
            pixel_plot_row(row.get(), 3, 4, pens, 7);
            for (int i = 0; i < 7; i++)
                if (pens[i] != PEN_SKIP) pixel_plot_current(each.get(), 3 + i, 4, pens[i]);
            EXPECT_EQ(read_game(row.get(), W, H), read_game(each.get(), W, H));
        }
    PortOptions opts;
    opts.dirty_line = 1;
    display_start(&opts);
    drv.video_attributes = VIDEO_DIRTY_LINES;
    // The loop above ends with orientation 7 at 16 bits, so both are put back before
    // pixel_access_select picks a plotter for the 8-bit screen.
    Machine->orientation = 0;
    Machine->color_depth = 8;
    Bitmap* screen = host_display_create(16, 8, 8, VIDEO_DIRTY_LINES);
    pixel_access_select();
    dirty_map_swap();
    dirty_map_swap();
    // Only the first three pens are used: 0x101 at x 2, a skip at x 3 and 0x203 at x 4, whose low
    // bytes are checked next.
    pixel_plot_row(screen, 2, 5, pens, 3);
    EXPECT_EQ(bitmap_line8(screen, 5)[2], 0x01);
    EXPECT_EQ(bitmap_line8(screen, 5)[4], 0x03);
    EXPECT_EQ(dirty_map_row_dirty(5), 1);
    EXPECT_EQ(dirty_map_row_dirty(4), 0);
    host_display_close();
}

// A row stored through its span, found from the current plotter or from the
// orientation, matches the pens plotted one by one; a dirty-line plotter has
// no span, its pixels going through the plotter.
TEST_F(BitmapTest, RowSpanStoresAsPlottingEachPixel) {
    const int W = 12, H = 6;
    const uint32_t pens[7] = {0x101, 0x102, 0x203, 0x304, 0x3FF, 0x405, 0x506};
    for (int depth : {8, 16})
        for (uint32_t o = 0; o < 8; o++) {
            SCOPED_TRACE(testing::Message() << "depth " << depth << " orientation " << o);
            set_orientation(o, depth);
            BitmapPtr current = make_bitmap(W, H, depth);
            BitmapPtr oriented = make_bitmap(W, H, depth);
            BitmapPtr each = make_bitmap(W, H, depth);
            PixelRowSpan span;
            // An ASSERT, because a refused span has a null first pointer, as checked at the end,
            // and must not be stored through.
            ASSERT_TRUE(current_row_span(current.get(), 4, 2, span));
            EXPECT_EQ(span.depth, depth);
            pixel_row_store(span, 7, [&](int i) { return pens[i]; });
            pixel_row_store(oriented_row_span(oriented.get(), o, 4, 2), 7, [&](int i) { return pens[i]; });
            for (int i = 0; i < 7; i++) pixel_plot_current(each.get(), 4 + i, 2, pens[i]);
            EXPECT_EQ(read_game(current.get(), W, H), read_game(each.get(), W, H));
            EXPECT_EQ(read_game(oriented.get(), W, H), read_game(each.get(), W, H));
        }
    drv.video_attributes = VIDEO_DIRTY_LINES;
    // Comes after the attribute is set, so that the plotter it selects is the dirty-line one and
    // the span is refused.
    set_orientation(0, 8);
    BitmapPtr dirty = make_bitmap(W, H);
    PixelRowSpan span;
    EXPECT_FALSE(current_row_span(dirty.get(), 0, 0, span));
    EXPECT_EQ(span.first, nullptr);
}

TEST_F(BitmapTest, PlotBothAndDirtyPixelFunctions) {
    PortOptions opts;
    opts.dirty_line = 1;
    display_start(&opts);
    drv.video_attributes = VIDEO_DIRTY_LINES;
    Bitmap* screen = host_display_create(16, 8, 8, VIDEO_DIRTY_LINES);
    pixel_access_select();
    // The rest of the test relies on this plotter, the one that also marks the row it writes.
    EXPECT_EQ(pixel_plot_current, pixel_plot8_dirty_plain);
    BitmapPtr copy = make_bitmap(16, 8);
    dirty_map_swap();
    dirty_map_swap();
    // One call must reach both bitmaps at the same position, and the screen's row 5 must be marked
    // without touching its neighbour.
    pixel_plot_both(screen, copy.get(), 3, 5, 0x77);
    EXPECT_EQ(bitmap_line8(screen, 5)[3], 0x77);
    EXPECT_EQ(bitmap_line8(copy.get(), 5)[3], 0x77);
    EXPECT_EQ(dirty_map_row_dirty(5), 1);
    EXPECT_EQ(dirty_map_row_dirty(4), 0);
    host_display_close();
}

}  // namespace
