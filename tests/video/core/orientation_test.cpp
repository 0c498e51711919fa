// Every primitive takes game coordinates: whatever the orientation, a
// picture drawn and read back through the pixel functions is the same.
#include <optional>

#include "video/copyscroll.h"
#include "video_fixture.h"

namespace {

// Checks that drawing, copying, filling and plotting give the same game picture under all eight
// orientations. For the drawing and copying tests, check_all() sets the orientation, makes and
// paints a bitmap, lets a callback draw the marker, then compares the read-back with
// expected_at(), which knows nothing of orientation. The callbacks build their source inside the
// call, because it depends on the orientation in force. As drawing and reading could be wrong in
// the same way, the last two tests look at the stored lines directly.
constexpr int SCREEN_W = 40, SCREEN_H = 24;
// Width and height differ, so mixing up the axes under a swapping orientation changes the picture.
constexpr int TILE_W = 8, TILE_H = 16;

// An asymmetric marker: no flip or turn of it equals another.
uint8_t marker(int element, int x, int y) {
    // Element 0 is blank, so drawing it in place of element 1 shows up as a mismatch.
    if (element == 0) return 0;
    if (y == 0 && x < 5) return 3;  // a bar along the top-left
    if (x == 0) return 2;           // the left edge
    return static_cast<uint8_t>((x + 3 * y + (x * y) % 3) % 4);
}

// The marker as a 2-plane ROM image (plane 0 the high bit, one row per byte
// in each plane).
std::vector<uint8_t> marker_rom() {
    std::vector<uint8_t> rom(2 * 32, 0);
    for (int e = 0; e < 2; e++)
        for (int y = 0; y < TILE_H; y++)
            for (int x = 0; x < TILE_W; x++) {
                const int p = marker(e, x, y);
                // Each element takes 256 bits, 128 for each plane. Element 1 at (0, 1) has pen 2
                // and bit 256 + 8 = 264, so it sets 0x80 in rom[33]; its low plane bit would be in
                // rom[49].
                const int bit = e * 256 + y * 8 + x;
                if (p & 2) rom[bit / 8] |= 0x80 >> (bit % 8);
                if (p & 1) rom[(bit + 128) / 8] |= 0x80 >> ((bit + 128) % 8);
            }
    return rom;
}

// These offsets must match how marker_rom() lays out its bits: planes 128 bits apart, rows 8,
// elements 256.
GraphicsLayout marker_layout() {
    GraphicsLayout l;
    l.width = TILE_W;
    l.height = TILE_H;
    l.total = 2;
    l.planes = 2;
    l.planeoffset[0] = 0;
    l.planeoffset[1] = 128;
    for (int i = 0; i < TILE_W; i++) l.xoffset[i] = i;
    for (int i = 0; i < TILE_H; i++) l.yoffset[i] = 8 * i;
    l.charincrement = 256;
    return l;
}

struct Placing {
    int x, y;
    bool clipped;
};
// At scale 1 these are one wholly inside, one over the left and bottom edges, one over the right
// and top edges without a clip, and one cut by the clip's right side.
const Placing placings[] = {{5, 3, false}, {-3, 14, true}, {35, -5, false}, {30, 2, true}};
// The order is min x, max x, min y, max y, with both ends included: columns 2 to 33 and rows 1 to
// 20.
const ClipRect game_clip{2, 33, 1, 20};

// What a game pixel shows after drawing the marker (pens via `pen_of`) at a
// placing with flips and a whole-number scale; nullopt where nothing lands.
std::optional<uint32_t> expected_at(int gx, int gy, const Placing& p, int fx, int fy, int scale,
                                    const std::function<uint32_t(int, int)>& pen_of) {
    if (p.clipped && (gx < game_clip.min_x || gx > game_clip.max_x || gy < game_clip.min_y || gy > game_clip.max_y))
        return std::nullopt;
    const int ix = gx - p.x, iy = gy - p.y;
    // Negative distances must be refused before the division below: -1 / 2 is 0 in C++ and would
    // pass for the first column.
    if (ix < 0 || iy < 0 || ix >= TILE_W * scale || iy >= TILE_H * scale) return std::nullopt;
    // The flip mirrors source pixels after the scale is divided out: at scale 2, ix = 5 is source
    // column 2, or column 5 when flipped.
    const int sx = fx ? TILE_W - 1 - ix / scale : ix / scale;
    const int sy = fy ? TILE_H - 1 - iy / scale : iy / scale;
    return pen_of(sx, sy);
}

class OrientationTest : public VideoTest {
protected:
    uint16_t colortable[16];
    void SetUp() override {
        VideoTest::SetUp();
        // Values from 100 up stay apart from the backgrounds 0 and 7, so a drawn pixel cannot pass
        // for an untouched one.
        for (int i = 0; i < 16; i++) colortable[i] = static_cast<uint16_t>(100 + i);
    }

    // draw puts the marker on the bitmap; source_pen gives the value expected for an unflipped
    // source pixel, or nullopt where it is transparent. Both a transparent pixel and one outside
    // the marker must still show the background.
    template <typename Draw>
    void check_all(const char* what, int scale, uint32_t background, Draw draw,
                   const std::function<std::optional<uint32_t>(int, int)>& source_pen) {
        for (uint32_t o = 0; o < 8; o++) {
            // Must come before the bitmap is made, since a swapping orientation stores it with
            // width and height exchanged.
            set_orientation(o);
            for (int fx = 0; fx < 2; fx++)
                for (int fy = 0; fy < 2; fy++)
                    for (const Placing& p : placings) {
                        BitmapPtr bm = make_bitmap(SCREEN_W, SCREEN_H);
                        bitmap_paint_rect(bm.get(), background, nullptr);
                        draw(bm.get(), fx, fy, p);
                        std::vector<uint32_t> got = read_game(bm.get(), SCREEN_W, SCREEN_H);
                        int wrong = 0;
                        for (int gy = 0; gy < SCREEN_H; gy++)
                            for (int gx = 0; gx < SCREEN_W; gx++) {
                                auto e = expected_at(gx, gy, p, fx, fy, scale, [&](int sx, int sy) {
                                    auto v = source_pen(sx, sy);
                                    return v ? *v : background;
                                });
                                if (got[gy * SCREEN_W + gx] != (e ? *e : background)) wrong++;
                            }
                        EXPECT_EQ(wrong, 0) << what << " orientation " << o << " flipx " << fx << " flipy " << fy
                                            << " at " << p.x << "," << p.y;
                    }
        }
    }
};

TEST_F(OrientationTest, DrawgfxPlacesTheMarkerInGameCoordinates) {
    std::vector<uint8_t> rom = marker_rom();
    GraphicsLayout layout = marker_layout();
    SetPtr set;
    check_all(
        "drawgfx", 1, 0,
        [&](Bitmap* bm, int fx, int fy, const Placing& p) {
            // Decoded under the orientation: stored turned when it swaps.
            set.reset(gfx_set_decode(rom.data(), &layout, static_cast<uint32_t>(rom.size())));
            set->colortable = colortable;
            set->total_colors = 4;
            // Element 1 in colour 2: with 4 pens to a colour, its entries start at 8, hence the
            // expected 100 + 8 + pen. Pen 0 is drawn too, as 108.
            drawgfx(bm, set.get(), 1, 2, fx, fy, p.x, p.y, p.clipped ? &game_clip : nullptr, TRANSPARENCY_OPAQUE, 0);
        },
        [&](int sx, int sy) -> std::optional<uint32_t> { return 100u + 8 + marker(1, sx, sy); });
}

TEST_F(OrientationTest, DrawgfxScaledPlacesTheMarkerInGameCoordinates) {
    std::vector<uint8_t> rom = marker_rom();
    GraphicsLayout layout = marker_layout();
    SetPtr set;
    for (int scale : {1, 2}) {
        check_all(
            "drawgfx_scaled", scale, 7,
            [&](Bitmap* bm, int fx, int fy, const Placing& p) {
                set.reset(gfx_set_decode(rom.data(), &layout, static_cast<uint32_t>(rom.size())));
                set->colortable = colortable;
                set->total_colors = 4;
                // The scales are 16.16 fixed point, so 2 << 16 doubles the size. Pen 0 is
                // transparent here, and the background 7 must show through it.
                drawgfx_scaled(bm, set.get(), 1, 2, fx, fy, p.x, p.y, p.clipped ? &game_clip : nullptr,
                               TRANSPARENCY_ONE_PEN, 0, scale << 16, scale << 16);
            },
            [&](int sx, int sy) -> std::optional<uint32_t> {
                const uint8_t pen = marker(1, sx, sy);
                if (pen == 0) return std::nullopt;  // transparent
                return 100u + 8 + pen;
            });
    }
}

// A source bitmap holding the marker drawn in game coordinates.
BitmapPtr marker_bitmap() {
    BitmapPtr src(host_bitmap_alloc(TILE_W, TILE_H, 8));
    // Plotting through the pixel functions stores the picture turned for the current orientation,
    // so a bitmap made under one orientation cannot be reused under another.
    for (int y = 0; y < TILE_H; y++)
        for (int x = 0; x < TILE_W; x++) pixel_plot_current(src.get(), x, y, 50 + marker(1, x, y));
    return src;
}

TEST_F(OrientationTest, BitmapCopiesPlaceThePictureInGameCoordinates) {
    auto pen_of = [](int sx, int sy) -> std::optional<uint32_t> { return 50u + marker(1, sx, sy); };
    check_all(
        "bitmap_blit", 1, 0,
        [&](Bitmap* bm, int fx, int fy, const Placing& p) {
            // Made afresh for each call, because check_all() changes the orientation between
            // calls.
            BitmapPtr src = marker_bitmap();
            bitmap_blit(bm, src.get(), fx, fy, p.x, p.y, p.clipped ? &game_clip : nullptr, TRANSPARENCY_OPAQUE, 0);
        },
        pen_of);
    for (int scale : {1, 2}) {
        check_all(
            "copybitmapzoom", scale, 0,
            [&](Bitmap* bm, int fx, int fy, const Placing& p) {
                BitmapPtr src = marker_bitmap();
                copybitmapzoom(bm, src.get(), fx, fy, p.x, p.y, p.clipped ? &game_clip : nullptr,
                               TRANSPARENCY_OPAQUE, 0, scale << 16, scale << 16);
            },
            pen_of);
    }
}

TEST_F(OrientationTest, FillAndPixelFunctionsUseGameCoordinates) {
    const ClipRect r{3, 10, 2, 6};
    for (uint32_t o = 0; o < 8; o++) {
        set_orientation(o);
        BitmapPtr bm = make_bitmap(SCREEN_W, SCREEN_H);
        bitmap_paint_rect(bm.get(), 9, &r);
        std::vector<uint32_t> got = read_game(bm.get(), SCREEN_W, SCREEN_H);
        int wrong = 0;
        for (int y = 0; y < SCREEN_H; y++)
            for (int x = 0; x < SCREEN_W; x++) {
                // Both ends of the rectangle are painted: 8 columns by 5 rows, 40 pixels of 9.
                const bool in = x >= 3 && x <= 10 && y >= 2 && y <= 6;
                if (got[y * SCREEN_W + x] != (in ? 9u : 0u)) wrong++;
            }
        EXPECT_EQ(wrong, 0) << "orientation " << o;
    }
}

// The stored cell of each orientation, from the table of pixel functions.
TEST_F(OrientationTest, PixelFunctionsWriteTheStoredCell) {
    // The stored position is written out by hand for each orientation, independent of the code
    // under test.
    struct Expect {
        uint32_t o;
        int row, col;  // for game (x = 3, y = 1) on a stored w x h bitmap
    };
    // Game screen 224 x 256: stored 224 x 256, or 256 x 224 when swapped.
    const Expect cases[] = {{0, 1, 3},         {1, 1, 224 - 1 - 3}, {2, 256 - 1 - 1, 3}, {3, 255 - 1, 223 - 3},
                            {4, 3, 1},         {5, 3, 256 - 1 - 1}, {6, 224 - 1 - 3, 1}, {7, 223 - 3, 255 - 1}};
    for (int depth : {8, 16})
        for (const Expect& e : cases) {
            set_orientation(e.o, depth);
            BitmapPtr bm = make_bitmap(224, 256, depth);
            ASSERT_EQ(bm->width, (e.o & 4) ? 256 : 224);
            pixel_plot_current(bm.get(), 3, 1, 0x1234);
            // Read from the raw line, past the pixel functions. An 8-bit bitmap keeps only the low
            // byte of 0x1234.
            const uint32_t stored = depth == 8 ? bitmap_line8(bm.get(), e.row)[e.col]
                                               : bitmap_line16(bm.get(), e.row)[e.col];
            EXPECT_EQ(stored, depth == 8 ? 0x34u : 0x1234u) << "orientation " << e.o << " depth " << depth;
            EXPECT_EQ(pixel_read_current(bm.get(), 3, 1), stored);
        }
}

TEST_F(OrientationTest, FlipXPutsAnElementAtGameZeroOnTheRightMirrored) {
    // Set before the set and the bitmap are made, as both are built for the orientation in force.
    set_orientation(ORIENTATION_FLIP_X);
    // An identity table, so the stored pixels can be compared with the marker's pens directly.
    uint16_t ct[4] = {0, 1, 2, 3};
    SetPtr set = make_set(TILE_W, TILE_H, 2, 4, marker, ct, 1);
    BitmapPtr bm = make_bitmap(SCREEN_W, SCREEN_H);
    drawgfx(bm.get(), set.get(), 1, 0, 0, 0, 0, 0, nullptr, TRANSPARENCY_OPAQUE, 0);
    // Game column 0 is stored in column 39, so the element fills columns 32 to 39 in reverse:
    // stored column 32 holds marker column 7. Rows are unchanged.
    for (int y = 0; y < TILE_H; y++)
        for (int x = 0; x < TILE_W; x++)
            ASSERT_EQ(bitmap_line8(bm.get(), y)[SCREEN_W - TILE_W + x], marker(1, TILE_W - 1 - x, y)) << x << "," << y;
}

}  // namespace
