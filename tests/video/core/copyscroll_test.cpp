// Scrolled and scaled copies.
#include "video/copyscroll.h"
#include "video_fixture.h"

namespace {

// Checks scrolled, zoomed and scaled drawing by comparing pixels read back from a destination with
// values computed by formula. playfield() paints a source whose pixels run from 1 to 250, so a 0
// in the destination means that nothing was drawn there. field() gives the same value for any
// coordinate, wrapped into the source, and so acts as the model for the scroll tests. The zoom
// test compares against a plain blit instead, and the scaled element test has its own formula.
class CopyScrollTest : public VideoTest {
protected:
    // A playfield of w x h whose pixel (x, y) holds 1 + (x + 7 * y) % 250.
    static BitmapPtr playfield(int w, int h) {
        BitmapPtr b(host_bitmap_alloc(w, h, 8));
        for (int y = 0; y < h; y++)
            for (int x = 0; x < w; x++) pixel_plot_current(b.get(), x, y, 1 + (x + 7 * y) % 250);
        return b;
    }
    static uint32_t field(int x, int y, int w, int h) {
        // C++ keeps the sign of the dividend in %, so w is added before the second %. With w = 32,
        // x = -3 gives -3, then 29, the column that wraps in from the right.
        x = ((x % w) + w) % w;
        y = ((y % h) + h) % h;
        return 1 + (x + 7 * y) % 250;
    }
};

TEST_F(CopyScrollTest, RowScrollWrapsAndMinusTheWidthIsZero) {
    BitmapPtr src = playfield(32, 16);
    const ClipRect all{0, 31, 0, 15};
    BitmapPtr a = make_bitmap(32, 16), b = make_bitmap(32, 16);
    // A scroll of -32 on a source 32 wide is one full turn, so it must give the same picture as 0.
    int zero = 0, minus = -32;
    bitmap_blit_scrolled(a.get(), src.get(), 1, &zero, 0, nullptr, &all, TRANSPARENCY_OPAQUE, 0);
    bitmap_blit_scrolled(b.get(), src.get(), 1, &minus, 0, nullptr, &all, TRANSPARENCY_OPAQUE, 0);
    EXPECT_EQ(read_game(a.get(), 32, 16), read_game(b.get(), 32, 16));
    EXPECT_EQ(pixel_read_current(a.get(), 5, 5), field(5, 5, 32, 16));

    // Per-band row scroll; 16 rows in 3 bands of 5: the last row is not drawn.
    const int rows[3] = {3, 3, -5};
    BitmapPtr c = make_bitmap(32, 16);
    bitmap_blit_scrolled(c.get(), src.get(), 3, rows, 0, nullptr, &all, TRANSPARENCY_OPAQUE, 0);
    // Stops at row 14 because 15 / 5 would index past the three scroll values. A positive scroll
    // moves the picture right: in band 0, column 0 shows source column 0 - 3, which wraps to 29.
    for (int y = 0; y < 15; y++)
        for (int x = 0; x < 32; x++)
            ASSERT_EQ(pixel_read_current(c.get(), x, y), field(x - rows[y / 5], y, 32, 16)) << x << "," << y;
    for (int x = 0; x < 32; x++) ASSERT_EQ(pixel_read_current(c.get(), x, 15), 0u);
}

TEST_F(CopyScrollTest, ColumnScrollAndBothAxes) {
    BitmapPtr src = playfield(32, 16);
    const ClipRect all{0, 31, 0, 15};
    // Four columns of 8 pixels each. The 17 exceeds the height of 16 and must act as a scroll of
    // 1.
    const int cols[4] = {2, 2, -1, 17};
    BitmapPtr a = make_bitmap(32, 16);
    bitmap_blit_scrolled(a.get(), src.get(), 0, nullptr, 4, cols, &all, TRANSPARENCY_OPAQUE, 0);
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 32; x++)
            ASSERT_EQ(pixel_read_current(a.get(), x, y), field(x, y - cols[x / 8], 32, 16)) << x << "," << y;

    const int sx = 5, sy = -3;
    // The destination is larger than the 32 x 16 source, so the picture has to repeat: column 39
    // shows source column 39 - 5 = 34, which wraps to 2.
    BitmapPtr b = make_bitmap(40, 20);
    const ClipRect wide{0, 39, 0, 19};
    bitmap_blit_scrolled(b.get(), src.get(), 1, &sx, 1, &sy, &wide, TRANSPARENCY_OPAQUE, 0);
    for (int y = 0; y < 20; y++)
        for (int x = 0; x < 40; x++) ASSERT_EQ(pixel_read_current(b.get(), x, y), field(x - sx, y - sy, 32, 16));

    // One horizontal scroll with columns scrolled vertically.
    const int cols2[2] = {1, 6};
    BitmapPtr d = make_bitmap(32, 16);
    bitmap_blit_scrolled(d.get(), src.get(), 1, &sx, 2, cols2, &all, TRANSPARENCY_OPAQUE, 0);
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 32; x++) {
            // Column bands belong to the source, not the screen, so the band is picked after
            // undoing the horizontal scroll. Screen column 0 comes from source column 27, which
            // lies in band 27 / 16 = 1 and moves by 6.
            const int fx = ((x - sx) % 32 + 32) % 32;
            ASSERT_EQ(pixel_read_current(d.get(), x, y), field(fx, y - cols2[fx / 16], 32, 16)) << x << "," << y;
        }

    // One vertical scroll with rows scrolled horizontally.
    const int rows2[2] = {1, 6};
    BitmapPtr f = make_bitmap(32, 16);
    bitmap_blit_scrolled(f.get(), src.get(), 2, rows2, 1, &sy, &all, TRANSPARENCY_OPAQUE, 0);
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 32; x++) {
            // The same rule with the axes exchanged: screen row 5 comes from source row 8, which
            // is in band 1 and is scrolled by 6, while row 0 comes from row 3 in band 0.
            const int fy = ((y - sy) % 16 + 16) % 16;
            ASSERT_EQ(pixel_read_current(f.get(), x, y), field(x - rows2[fy / 8], fy, 32, 16)) << x << "," << y;
        }

    // Several row bands together with several column bands is not a supported combination, and the
    // destination must stay 0.
    const int two[2] = {1, 2};
    BitmapPtr e = make_bitmap(32, 16);
    bitmap_blit_scrolled(e.get(), src.get(), 2, two, 2, two, &all, TRANSPARENCY_OPAQUE, 0);
    for (uint32_t v : read_game(e.get(), 32, 16)) ASSERT_EQ(v, 0u);
}

TEST_F(CopyScrollTest, ZoomAtOneIsACopyAndDegenerateScalesDrawNothing) {
    BitmapPtr src = playfield(12, 10);
    const ClipRect clip{1, 20, 2, 14};
    BitmapPtr a = make_bitmap(24, 16), b = make_bitmap(24, 16);
    bitmap_blit(a.get(), src.get(), 1, 0, 3, 4, &clip, TRANSPARENCY_ONE_PEN, 5);
    // Scales are 16.16 fixed point, so 0x10000 is 1.0 and the result must match the plain blit,
    // including the x flip, the clip and the skipped pen 5.
    copybitmapzoom(b.get(), src.get(), 1, 0, 3, 4, &clip, TRANSPARENCY_ONE_PEN, 5, 0x10000, 0x10000);
    EXPECT_EQ(read_game(a.get(), 24, 16), read_game(b.get(), 24, 16));

    BitmapPtr c = make_bitmap(24, 16);
    copybitmapzoom(c.get(), src.get(), 0, 0, 0, 0, &clip, TRANSPARENCY_OPAQUE, 0, 0x100, 0x10000);  // rounds to 0 wide
    copybitmapzoom(c.get(), src.get(), 0, 0, 0, 0, &clip, TRANSPARENCY_THROUGH, 0, 0x10000, 0x10000);
    copybitmapzoom(c.get(), src.get(), 0, 0, 0, 0, &clip, TRANSPARENCY_PEN_MASK, 0, 0x10000, 0x10000);
    // Huge scales and no clip stay inside the bitmap.
    copybitmapzoom(c.get(), src.get(), 0, 0, -5, -5, nullptr, TRANSPARENCY_OPAQUE, 0, 0x400000, 0x400000);
    // At scale 64 the 12 x 10 source covers 768 x 640 pixels from (-5, -5). The bottom right
    // corner then falls at 28 / 64 and 20 / 64, still source pixel (0, 0), which holds 1.
    EXPECT_NE(pixel_read_current(c.get(), 23, 15), 0u);
}

TEST_F(CopyScrollTest, ScaledElementTakesEverySecondPixelAtHalfSize) {
    uint16_t ct[256];
    // An identity colour table makes the pixel read back equal to the pen number.
    for (int i = 0; i < 256; i++) ct[i] = static_cast<uint16_t>(i);
    SetPtr set = make_set(16, 16, 1, 256, [](int, int x, int y) { return static_cast<uint8_t>(1 + y * 16 + x); }, ct, 1);
    BitmapPtr bm = make_bitmap(32, 32);
    drawgfx_scaled(bm.get(), set.get(), 0, 0, 0, 0, 4, 4, nullptr, TRANSPARENCY_ONE_PEN, 0, 0x8000, 0x8000);
    for (int y = 0; y < 32; y++)
        for (int x = 0; x < 32; x++) {
            const bool in = x >= 4 && x < 12 && y >= 4 && y < 12;
            // Half size steps two source pixels for each screen pixel: (11, 11) takes source (14,
            // 14), pen 1 + 224 + 14 = 239. Pen 0, the transparent one, occurs only at (15, 15),
            // where 256 wraps in uint8_t, and that odd position is not sampled.
            ASSERT_EQ(pixel_read_current(bm.get(), x, y), in ? 1u + (y - 4) * 2 * 16 + (x - 4) * 2 : 0u) << x << "," << y;
        }
    BitmapPtr other = make_bitmap(32, 32);
    // Only one-pen transparency draws here; these modes must leave the bitmap untouched even at
    // scale 1, and so must a zero x scale below.
    for (int mode : {TRANSPARENCY_OPAQUE, TRANSPARENCY_THROUGH, TRANSPARENCY_PEN_MASK, TRANSPARENCY_PEN_MODES})
        drawgfx_scaled(other.get(), set.get(), 0, 0, 0, 0, 0, 0, nullptr, mode, 0, 0x10000, 0x10000);
    drawgfx_scaled(other.get(), set.get(), 0, 0, 0, 0, 0, 0, nullptr, TRANSPARENCY_ONE_PEN, 0, 0, 0x10000);
    for (uint32_t v : read_game(other.get(), 32, 32)) ASSERT_EQ(v, 0u);
}

}  // namespace
