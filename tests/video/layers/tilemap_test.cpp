// Tile layers: creation, scrolling with wrap-around, transparency codes,
// split layers, priorities, orientation and the dirty-tracking rules.
#include "video/tilemap.h"

#include "core/errorlog.h"
#include "layers_fixture.h"

namespace tilemap_test {

namespace {

// The tiles every test map shows: a pen per map pixel that depends on the
// pixel's place in the map, so scroll and flips are visible.
struct World {
    // Map size in tiles, in game orientation, and the edge of a square tile in pixels.
    int cols = 0, rows = 0, t = 8;
    std::vector<uint8_t> pens;
    // One word per tile with bit (pen & 31) set for each pen it contains. A test may set a word to
    // 0 to stand for unknown usage.
    std::vector<uint32_t> usage;
    std::vector<uint8_t> prio, flags;
    // Where this is false the callback leaves the flags and priority in tile_info alone, so the
    // tile gets what was there before the call.
    std::vector<bool> sets_flags;
    // Counts callbacks, while seen keeps their game coordinates in call order. Tests reset them
    // before the step they want to measure.
    int calls = 0;
    std::vector<std::pair<int, int>> seen;
};
World world;
uint16_t identity_pal[256];

// Gives pens 1 to 240 and never 0, so pen 0 is free to be the transparent one. Coordinates must
// not be negative, because the remainder would be negative too; the tests wrap them into the map
// first.
uint8_t map_pen(int mx, int my) { return static_cast<uint8_t>(1 + (mx * 5 + my * 11) % 240); }

// Replaces the whole world, so a test changes usage, priorities or flags only after calling this.
// Set the orientation beforehand, since it decides how the pixels are stored. Tile pointers handed
// out from an earlier world are no longer valid.
void world_build(int cols, int rows, int t, const std::function<uint8_t(int, int)>& pen = map_pen) {
    world = World{};
    world.cols = cols;
    world.rows = rows;
    world.t = t;
    world.pens.assign(static_cast<size_t>(cols) * rows * t * t, 0);
    world.usage.assign(static_cast<size_t>(cols) * rows, 0);
    world.prio.assign(world.usage.size(), 0);
    world.flags.assign(world.usage.size(), 0);
    world.sets_flags.assign(world.usage.size(), true);
    for (int r = 0; r < rows; r++)
        for (int c = 0; c < cols; c++)
            for (int v = 0; v < t; v++)
                for (int u = 0; u < t; u++) {
                    // Tiles are numbered row by row in game coordinates. The callback computes the
                    // same index, so the two must stay in step.
                    const size_t i = static_cast<size_t>(r) * cols + c;
                    const uint8_t p = pen(c * t + u, r * t + v);
                    // Graphics sets are decoded already turned for a swapped screen.
                    const bool swapped = Machine->orientation & ORIENTATION_SWAP_XY;
                    // With 8-pixel tiles, pixel u = 2, v = 1 is byte 10 of its tile on an unturned
                    // screen and byte 17 on a swapped one.
                    world.pens[i * t * t + (swapped ? u * t + v : v * t + u)] = p;
                    // Pens 32 apart share a bit: pens 3 and 35 both set bit 3.
                    world.usage[i] |= 1u << (p & 31);
                }
    for (int i = 0; i < 256; i++) identity_pal[i] = static_cast<uint16_t>(i);
}

// Hands out one tile of the world through tile_info and records the call. The pixel pointer goes
// straight into world.pens, so the world must not be rebuilt while a map still uses it.
void world_callback(int col, int row) {
    world.calls++;
    world.seen.emplace_back(col, row);
    const size_t i = static_cast<size_t>(row) * world.cols + col;
    tile_info.pen_data = &world.pens[i * world.t * world.t];
    tile_info.pal_data = identity_pal;
    tile_info.pen_usage = world.usage[i];
    if (world.sets_flags[i]) {
        tile_info.flags = world.flags[i];
        tile_info.priority = world.prio[i];
    }
}

class TilemapTest : public LayersTest {
protected:
    void TearDown() override {
        tilemap_free_all();
        LayersTest::TearDown();
    }
    // Runs the three steps in the order they depend on each other: fetching asks the callback
    // about visible invalid tiles, painting draws them into the layer's own bitmap, and copying
    // puts that bitmap on the screen. flags affect only the copy.
    static void frame(Tilemap* t, int flags = 0) {
        tilemap_fetch_tiles(t);
        tilemap_paint_tiles(t);
        tilemap_copy_to_bitmap(Machine->scrbitmap, t, flags);
    }
};

TEST_F(TilemapTest, TileSizesOtherThan8_16_32SquareAreRefused) {
    start_screen(256, 224);
    // The first size is square but not supported, the second is made of supported lengths but not
    // square. No world is built, because no tile is fetched in this test.
    EXPECT_EQ(tilemap_new(world_callback, TILEMAP_OPAQUE, 12, 12, 4, 4), nullptr);
    EXPECT_EQ(tilemap_new(world_callback, TILEMAP_OPAQUE, 8, 16, 4, 4), nullptr);
    for (int t : {8, 16, 32}) {
        Tilemap* m = tilemap_new(world_callback, TILEMAP_SPLIT, t, t, 4, 3);
        ASSERT_NE(m, nullptr) << t;
        EXPECT_EQ(m->width, 4 * t);
        EXPECT_EQ(m->height, 3 * t);
        // A split layer needs a second bitmap for its back half.
        EXPECT_NE(m->bg.bitmap, nullptr);
    }
}

TEST_F(TilemapTest, SwappedAxesStoreExchangedSizesAndCallBackInGameCoordinates) {
    set_orientation(ORIENTATION_SWAP_XY);
    start_screen(256, 512);
    world_build(64, 32, 8);
    Tilemap* m = tilemap_new(world_callback, TILEMAP_OPAQUE, 8, 8, 64, 32);
    ASSERT_NE(m, nullptr);
    // The map asked for is 64 columns by 32 rows; it is stored turned, as 32 by 64.
    EXPECT_EQ(m->num_cols, 32);
    EXPECT_EQ(m->num_rows, 64);
    tilemap_change_clip(m, nullptr);
    tilemap_fetch_tiles(m);
    // The turned map is 256 x 512 pixels and fills the screen, so all 2048 tiles are visible and
    // fetched in one pass.
    ASSERT_EQ(world.calls, 64 * 32);
    int max_c = 0, max_r = 0;
    for (auto [c, r] : world.seen) {
        max_c = std::max(max_c, c);
        max_r = std::max(max_r, r);
    }
    // The callback still gets columns up to 63 and rows up to 31. Stored coordinates would give
    // the limits the other way round.
    EXPECT_EQ(max_c, 63);
    EXPECT_EQ(max_r, 31);
}

TEST_F(TilemapTest, RowScrollWrapsPerBand) {
    start_screen(256, 224);
    world_build(32, 32, 8);
    Tilemap* m = tilemap_new(world_callback, TILEMAP_OPAQUE, 8, 8, 32, 32);
    ASSERT_NE(m, nullptr);
    // With 32 scroll rows on a map 256 pixels high, each band is 8 pixels high, which is why the
    // check picks its band with y / 8.
    tilemap_change_scroll_rows(m, 32);
    // Runs from -300 to 847, so wrapping is tested for negative values as well as for values
    // beyond the map width of 256.
    const auto value = [](int band) { return band * 37 - 300; };
    for (int i = 0; i < 32; i++) tilemap_change_scrollx(m, i, value(i));
    frame(m);
    for (int y = 0; y < 224; y++)
        for (int x = 0; x < 256; x++) {
            // The C++ remainder keeps the sign, so 256 is added before the second one. For x = 0
            // in band 0, -300 % 256 is -44, which becomes 212.
            const int mx = (((x + value(y / 8)) % 256) + 256) % 256;
            ASSERT_EQ(pixel_read_current(Machine->scrbitmap, x, y), map_pen(mx, y)) << x << "," << y;
        }
}

TEST_F(TilemapTest, ColumnScrollWithOneRowScrollAndDisabledGroups) {
    start_screen(256, 224);
    world_build(32, 32, 8);
    Tilemap* m = tilemap_new(world_callback, TILEMAP_OPAQUE, 8, 8, 32, 32);
    ASSERT_NE(m, nullptr);
    tilemap_change_scroll_cols(m, 32);
    // Each third band has the same value 5 and the others differ, from -31 in band 1 to 239 in
    // band 31.
    const auto value = [](int band) { return band % 3 == 0 ? 5 : band * 9 - 40; };
    for (int i = 0; i < 32; i++) tilemap_change_scrolly(m, i, value(i));
    tilemap_change_scrollx(m, 0, 20);
    // Column 4 (screen pixels 4*8-20 .. ) is switched off: it keeps the background.
    m->colscroll[4] = TILEMAP_SCROLL_DISABLED;
    fill_screen(0xEE);
    frame(m);
    for (int y = 0; y < 224; y++)
        for (int x = 0; x < 256; x++) {
            // The scroll band belongs to the map column, not the screen column, so the row scroll
            // of 20 is applied first and the band is taken from mx / 8.
            const int mx = (x + 20) % 256;
            const uint32_t got = pixel_read_current(Machine->scrbitmap, x, y);
            // Map columns 32 to 39 appear at screen columns 12 to 19, and these must still show
            // the fill value.
            if (mx / 8 == 4) {
                ASSERT_EQ(got, 0xEEu) << x << "," << y;
                continue;
            }
            // At screen (0, 0), mx is 20 and lies in band 2 with value -22, so the map row is 256
            // - 22 = 234.
            const int my = (((y + value(mx / 8)) % 256) + 256) % 256;
            ASSERT_EQ(got, map_pen(mx, my)) << x << "," << y;
        }
}

TEST_F(TilemapTest, BothAxesWrapAndSmallMapsRepeat) {
    start_screen(256, 224);
    world_build(4, 2, 16);
    Tilemap* m = tilemap_new(world_callback, TILEMAP_OPAQUE, 16, 16, 4, 2);  // 64 x 32
    ASSERT_NE(m, nullptr);
    // Screen column 0 shows map column 57, because -7 wraps on a width of 64. The y value 45
    // exceeds the height of 32 and starts at map row 13.
    tilemap_change_scrollx(m, 0, -7);
    tilemap_change_scrolly(m, 0, 45);
    frame(m);
    for (int y = 0; y < 224; y++)
        for (int x = 0; x < 256; x++)
            ASSERT_EQ(pixel_read_current(Machine->scrbitmap, x, y), map_pen(((x - 7) % 64 + 64) % 64, (y + 45) % 32))
                << x << "," << y;

    // Without per-line scroll the map is drawn once at (0, 0), not repeated.
    tilemap_change_scroll_rows(m, 0);
    tilemap_change_scroll_cols(m, 0);
    // The repeated map covered the whole screen, so it has to be wiped before the absence of
    // copies can be seen.
    fill_screen(0xEE);
    frame(m);
    EXPECT_EQ(pixel_read_current(Machine->scrbitmap, 3, 3), map_pen(3, 3));
    // Column 64 and row 32 are the first positions past the single 64 x 32 copy.
    EXPECT_EQ(pixel_read_current(Machine->scrbitmap, 64, 3), 0xEEu);
    EXPECT_EQ(pixel_read_current(Machine->scrbitmap, 3, 32), 0xEEu);

    // Two scroll rows and two scroll columns draw nothing.
    tilemap_change_scroll_rows(m, 2);
    tilemap_change_scroll_cols(m, 2);
    fill_screen(0xEE);
    frame(m);
    // The fill value in the corner shows that this combination of two and two is not drawn, not
    // even as the single copy of the case before.
    EXPECT_EQ(pixel_read_current(Machine->scrbitmap, 3, 3), 0xEEu);
}

TEST_F(TilemapTest, ScrollValueStoredAsDisplacementMinusValue) {
    start_screen(256, 224);
    world_build(64, 4, 8);
    Tilemap* m = tilemap_new(world_callback, TILEMAP_OPAQUE, 8, 8, 64, 4);  // 512 wide
    ASSERT_NE(m, nullptr);
    // The first fetch works out which tiles are visible and clears scrolled, which gives the
    // checks below a known start.
    tilemap_fetch_tiles(m);
    EXPECT_EQ(m->scrolled, 0);
    tilemap_change_scrollx(m, 0, 5);
    // The displacement is 0 here, so the stored value is 0 - 5 = -5.
    EXPECT_EQ(m->rowscroll[0], -5);
    EXPECT_EQ(m->scrolled, 1);
    // Clears scrolled once more. Any later 1 could then only come from the two calls that follow,
    // which must leave it at 0.
    tilemap_fetch_tiles(m);
    // The same value again does not ask for a visibility pass.
    tilemap_change_scrollx(m, 0, 5);
    tilemap_change_scroll_rows(m, 1);
    EXPECT_EQ(m->scrolled, 0);
    tilemap_paint_tiles(m);
    tilemap_copy_to_bitmap(Machine->scrbitmap, m, 0);
    EXPECT_EQ(pixel_read_current(Machine->scrbitmap, 0, 0), map_pen(5, 0));
    EXPECT_EQ(pixel_read_current(Machine->scrbitmap, 255, 0), map_pen(260, 0));
    // Only the visible columns (5..260 of 512) were fetched.
    EXPECT_EQ(m->visible_row[0][0], 1);
    // The last visible map pixel is 255 + 5 = 260, in tile column 32 (pixels 256 to 263). Column
    // 40 starts at pixel 320, well outside the view.
    EXPECT_EQ(m->visible_row[0][32], 1);
    EXPECT_EQ(m->visible_row[0][40], 0);
}

TEST_F(TilemapTest, TransparencyCodesAndMaskedDrawing) {
    start_screen(64, 32);
    // Tile 0: only pen 0. Tile 1: pens 0 and 3 (left half 0). Tile 2: pens 1 and 3.
    // Tile 3: pen usage unknown (0). Tile 4 like tile 1 but flipped in x.
    world_build(6, 1, 8, [](int mx, int) -> uint8_t {
        const int c = mx / 8, u = mx % 8;
        switch (c) {
            case 0: return 0;
            case 1: case 4: return u < 3 ? 0 : 3;
            case 2: return u < 3 ? 1 : 3;
            default: return u < 3 ? 0 : 7;
        }
    });
    // Usage is wiped after the world is built, so this tile really contains pen 0 while its usage
    // word says nothing about it.
    world.usage[3] = 0;
    world.flags[4] = TILE_FLIPX;
    world.flags[5] = TILE_IGNORE_TRANSPARENCY;
    world.usage[5] = 0;
    Tilemap* m = tilemap_new(world_callback, TILEMAP_TRANSPARENT, 8, 8, 6, 1);
    ASSERT_NE(m, nullptr);
    // Set before the first fetch, because the codes checked below depend on comparing this pen
    // with each tile's usage.
    m->transparent_pen = 0;
    tilemap_change_clip(m, nullptr);
    fill_screen(0xEE);
    frame(m);
    const uint8_t* codes = m->fg.code_rows[0];
    EXPECT_EQ(codes[0], TILE_CODE_TRANSPARENT);
    EXPECT_EQ(codes[1], TILE_CODE_MASKED);
    // Tile 2 has pens 1 and 3 and no pen 0, so it needs no mask although the layer is a
    // transparent one.
    EXPECT_EQ(codes[2], TILE_CODE_OPAQUE);
    EXPECT_EQ(codes[3], TILE_CODE_OPAQUE);       // unknown usage: drawn whole
    EXPECT_EQ(codes[4], TILE_CODE_MASKED);
    EXPECT_EQ(codes[5], TILE_CODE_TRANSPARENT);  // unknown usage, ignore flag
    for (int u = 0; u < 8; u++) {
        EXPECT_EQ(pixel_read_current(Machine->scrbitmap, u, 2), 0xEEu);
        EXPECT_EQ(pixel_read_current(Machine->scrbitmap, 8 + u, 2), u < 3 ? 0xEEu : 3u) << u;
        EXPECT_EQ(pixel_read_current(Machine->scrbitmap, 16 + u, 2), u < 3 ? 1u : 3u);
        // The first three pixels show pen 0 instead of the background: a tile of unknown usage is
        // copied without a mask.
        EXPECT_EQ(pixel_read_current(Machine->scrbitmap, 24 + u, 2), u < 3 ? 0u : 7u);
        // Flipped, pixel u shows source pixel 7 - u, so the gap at source pixels 0 to 2 moves to 5
        // to 7.
        EXPECT_EQ(pixel_read_current(Machine->scrbitmap, 32 + u, 2), u >= 5 ? 0xEEu : 3u) << u;
    }
    // Ignoring transparency copies the masked tile whole.
    frame(m, TILEMAP_IGNORE_TRANSPARENCY);
    // Pixel 8 is the first one of the masked tile 1. It held the background after the first frame
    // and now gets the tile's pen 0.
    EXPECT_EQ(pixel_read_current(Machine->scrbitmap, 8, 2), 0u);
}

TEST_F(TilemapTest, MaskedRunWritesNothingOutsideItsClip) {
    start_screen(64, 16);
    // Odd columns have pen 3 and even ones pen 0, so both tiles cut by the clip need masked
    // drawing.
    world_build(4, 2, 8, [](int mx, int) -> uint8_t { return mx % 2 ? 3 : 0; });
    Tilemap* m = tilemap_new(world_callback, TILEMAP_TRANSPARENT, 8, 8, 4, 2);
    ASSERT_NE(m, nullptr);
    m->transparent_pen = 0;
    // Both limits are inclusive and fall inside tiles: 13 lies in tile 1 (8 to 15) and 18 in tile
    // 2 (16 to 23). Only columns 13, 15 and 17 may change.
    const ClipRect c{13, 18, 0, 15};
    tilemap_change_clip(m, &c);
    fill_screen(0xEE);
    frame(m);
    for (int x = 0; x < 32; x++) {
        const uint32_t want = (x >= 13 && x <= 18 && x % 2) ? 3u : 0xEEu;
        EXPECT_EQ(pixel_read_current(Machine->scrbitmap, x, 4), want) << x;
    }
}

TEST_F(TilemapTest, SplitLayerFrontAndBackHalves) {
    start_screen(32, 8);
    // Pens 1-3 in every tile; group 1 marks pens 2 and 3 transparent in front.
    world_build(4, 1, 8, [](int mx, int) -> uint8_t { return static_cast<uint8_t>(1 + mx % 3); });
    world.flags = {tile_split(1), tile_split(1), static_cast<uint8_t>(tile_split(1) | TILE_IGNORE_TRANSPARENCY),
                   tile_split(2)};
    Tilemap* m = tilemap_new(world_callback, TILEMAP_SPLIT, 8, 8, 4, 1);
    ASSERT_NE(m, nullptr);
    m->transparent_pen = 0;
    // Bit n stands for pen n. Tiles of group 1 thus keep pen 1 in the front half and leave pens 2
    // and 3 to the back.
    m->transmask[1] = (1u << 2) | (1u << 3);
    m->transmask[2] = 0;
    tilemap_change_clip(m, nullptr);
    fill_screen(0xEE);
    // Fetches and paints both halves. The screen is then refilled before each copy so that front
    // and back can be looked at alone, without fetching again.
    frame(m);
    fill_screen(0xEE);
    tilemap_copy_to_bitmap(Machine->scrbitmap, m, 0);
    auto front = read_game(Machine->scrbitmap, 32, 1);
    fill_screen(0xEE);
    tilemap_copy_to_bitmap(Machine->scrbitmap, m, TILEMAP_BACK);
    auto back = read_game(Machine->scrbitmap, 32, 1);
    for (int x = 0; x < 32; x++) {
        const uint32_t pen = 1 + x % 3;
        if (x < 16) {
            // Tiles 0 and 1 are in group 1: each of their pixels appears in exactly one half, pen
            // 1 in front and the others behind.
            EXPECT_EQ(front[x], pen == 1 ? pen : 0xEEu) << x;
            EXPECT_EQ(back[x], pen == 1 ? 0xEEu : pen) << x;
        } else if (x < 24) {  // ignore transparency: opaque in both halves
            EXPECT_EQ(front[x], pen);
            EXPECT_EQ(back[x], pen);
        } else {  // empty mask: all in front
            EXPECT_EQ(front[x], pen);
            EXPECT_EQ(back[x], 0xEEu);
        }
    }
}

TEST_F(TilemapTest, PriorityFilterAppliesToOpaqueMapsToo) {
    start_screen(32, 8);
    world_build(4, 1, 8);
    // Set after world_build, which resets all priorities to 0.
    world.prio = {0, 1, 0, 1};
    for (int type : {TILEMAP_OPAQUE, TILEMAP_TRANSPARENT}) {
        tilemap_free_all();
        Tilemap* m = tilemap_new(world_callback, type, 8, 8, 4, 1);
        ASSERT_NE(m, nullptr);
        m->transparent_pen = 0;
        tilemap_change_clip(m, nullptr);
        fill_screen(0xEE);
        // The priority to draw is passed in the copy flags. With 1, only tiles 1 and 3 are drawn
        // and the other two leave the background.
        frame(m, 1);
        for (int x = 0; x < 32; x++)
            EXPECT_EQ(pixel_read_current(Machine->scrbitmap, x, 0), (x / 8) % 2 ? map_pen(x, 0) : 0xEEu)
                << type << " " << x;
    }
}

TEST_F(TilemapTest, CallbackFlagsCarryOverWithinOnePass) {
    start_screen(32, 8);
    world_build(4, 1, 8);
    // Only tile 1 writes flags and priority; tiles 2 and 3 are fetched after it and leave both
    // fields alone.
    world.sets_flags = {false, true, false, false};
    world.flags = {0, TILE_FLIPX, 0, 0};
    world.prio = {0, 3, 0, 0};
    Tilemap* m = tilemap_new(world_callback, TILEMAP_OPAQUE, 8, 8, 4, 1);
    ASSERT_NE(m, nullptr);
    tilemap_change_clip(m, nullptr);
    tilemap_fetch_tiles(m);
    // Tile 0 comes before any tile that sets a priority and gets 0, while tile 2 gets the 3 that
    // tile 1 left behind.
    EXPECT_EQ(m->priority[0], 0);
    EXPECT_EQ(m->priority[2], 3);
    EXPECT_EQ(m->flags[3], TILE_FLIPX);
}

TEST_F(TilemapTest, FlipDisableAndInvalidationRules) {
    start_screen(64, 32);
    world_build(8, 4, 8);
    Tilemap* m = tilemap_new(world_callback, TILEMAP_OPAQUE, 8, 8, 8, 4);
    ASSERT_NE(m, nullptr);
    tilemap_change_clip(m, nullptr);
    frame(m);
    // The first frame has fetched all tiles, so from here on each call comes from a deliberate
    // invalidation.
    world.calls = 0;
    tilemap_change_flip(m, 0);  // unchanged: no tile invalidated
    tilemap_fetch_tiles(m);
    EXPECT_EQ(world.calls, 0);
    tilemap_invalidate_tile(m, 3, 2);
    tilemap_fetch_tiles(m);
    EXPECT_EQ(world.calls, 1);
    EXPECT_EQ(world.seen.back(), std::make_pair(3, 2));

    // While the layer is disabled a fetch does no work: the callback is not run and scrolled stays
    // set, so the pending changes wait until the layer is enabled again.
    tilemap_change_enable(m, 0);
    tilemap_change_scrollx(m, 0, 9);
    tilemap_invalidate_all_tiles(m);
    world.calls = 0;
    tilemap_fetch_tiles(m);
    EXPECT_EQ(world.calls, 0);
    EXPECT_EQ(m->scrolled, 1);
    tilemap_change_enable(m, 1);

    // Flipping the whole layer shows the mirrored picture.
    tilemap_change_scrollx(m, 0, 0);
    // The map is exactly as large as the screen, so screen pixel (0, 0) must show map pixel (63,
    // 31).
    tilemap_change_flip(m, TILEMAP_FLIPX | TILEMAP_FLIPY);
    frame(m);
    for (int y = 0; y < 32; y++)
        for (int x = 0; x < 64; x++)
            ASSERT_EQ(pixel_read_current(Machine->scrbitmap, x, y), map_pen(63 - x, 31 - y)) << x << "," << y;
}

// A map wider than the screen, of a tile count that is no multiple of eight:
// a pass fetches and paints exactly the tiles both visible and invalid, in
// order, and leaves the others invalid for later.
TEST_F(TilemapTest, APassTakesExactlyTheVisibleInvalidTilesInOrder) {
    start_screen(64, 16);
    // 13 x 3 tiles make 39 in all and 104 x 24 pixels, larger than the 64 x 16 view in both
    // directions.
    world_build(13, 3, 8);
    Tilemap* m = tilemap_new(world_callback, TILEMAP_OPAQUE, 8, 8, 13, 3);
    ASSERT_NE(m, nullptr);
    const ClipRect screen{0, 63, 0, 15};
    tilemap_change_clip(m, &screen);
    // At 77 the view runs from 77 to 140 and wraps past the width of 104; its y value 25 is also
    // beyond the height of 24. At 0 the view starts on a tile boundary.
    for (int scroll : {20, 45, 77, 0}) {
        // All tiles are invalid at the start of each round, so which ones are fetched depends on
        // visibility alone.
        tilemap_invalidate_all_tiles(m);
        tilemap_change_scrollx(m, 0, scroll);
        tilemap_change_scrolly(m, 0, scroll / 3);
        world.seen.clear();
        tilemap_fetch_tiles(m);
        std::vector<std::pair<int, int>> expected;
        int hidden = 0;
        for (int i = 0; i < m->num_tiles; i++) {
            if (m->visible[i])
                expected.emplace_back(i % 13, i / 13);
            else
                hidden++;
        }
        // Makes sure the round proves something. At scroll 0, for example, 8 x 2 = 16 tiles are
        // visible and 23 are hidden.
        ASSERT_GT(hidden, 0) << scroll;
        EXPECT_EQ(world.seen, expected) << scroll;
        // Copied before painting, because a hidden tile must keep its mark, whichever value it
        // has, while a visible one is cleared.
        const std::vector<uint8_t> unpainted(m->dirty_pixels, m->dirty_pixels + m->num_tiles);
        tilemap_paint_tiles(m);
        for (int i = 0; i < m->num_tiles; i++) {
            EXPECT_EQ(m->dirty_vram[i], m->visible[i] ? 0 : 1) << scroll << " " << i;
            EXPECT_EQ(m->dirty_pixels[i], m->visible[i] ? 0 : unpainted[i]) << scroll << " " << i;
        }
    }
}

// The same layer with row scroll, transparency and a clip must come out the
// same in game coordinates whatever the screen orientation and depth.
TEST_F(TilemapTest, EveryOrientationShowsTheSamePicture) {
    std::vector<uint32_t> reference;
    for (uint32_t run = 0; run < 16; run++) {
        const uint32_t o = run & 7;
        const int depth = run < 8 ? 8 : 16;
        // Maps of the previous run were created for another orientation and point into the world
        // that is about to be replaced.
        tilemap_free_all();
        set_orientation(o, depth);
        start_screen(96, 48, depth);
        fill_screen(0xEE);
        world_build(16, 8, 8, [](int mx, int my) -> uint8_t { return (mx + my) % 7 == 0 ? 0 : map_pen(mx, my); });
        // With 16 columns, tile 5 is column 5 of row 0 and tile 20 is column 4 of row 1. Both
        // flips are in game terms.
        world.flags[5] = TILE_FLIPX;
        world.flags[20] = TILE_FLIPY;
        Tilemap* m = tilemap_new(world_callback, TILEMAP_TRANSPARENT, 8, 8, 16, 8);  // 128 x 64
        ASSERT_NE(m, nullptr);
        m->transparent_pen = 0;
        // The same rectangle is used in all runs, so the clip is taken in game coordinates and
        // turned along with the layer.
        const ClipRect c{3, 90, 2, 45};
        tilemap_change_clip(m, &c);
        tilemap_change_scroll_rows(m, 8);
        // One scroll value per tile row, from -20 to 71, so both directions of wrapping occur.
        for (int i = 0; i < 8; i++) tilemap_change_scrollx(m, i, i * 13 - 20);
        tilemap_change_scrolly(m, 0, 6);
        frame(m);
        auto pic = read_game(Machine->scrbitmap, 96, 48);
        if (run == 0)
            reference = pic;
        else
            EXPECT_EQ(pic, reference) << "orientation " << o << " depth " << depth;
    }
}

}  // namespace

namespace {

// Tiles hold their colours in the palette's usage counters; a palette remap
// releases the colours of off-screen tiles at once and fetches them again
// when they come into view.
TEST_F(TilemapTest, OffScreenTilesReleaseTheirColoursOnPixelInvalidation) {
    drv.total_colors = 32;
    drv.color_table_len = 32;
    drv.video_attributes = VIDEO_MODIFIES_PALETTE;
    // The tables must exist before the pens can be set up; both calls return 0 on success.
    ASSERT_EQ(palette_alloc_tables(), 0);
    ASSERT_EQ(palette_setup_pens(), 0);
    ASSERT_NE(colors_in_use, nullptr);
    start_screen(32, 8);
    world_build(4, 1, 8, [](int mx, int) -> uint8_t { return mx % 2 ? 3 : 0; });
    Tilemap* m = tilemap_new(
        [](int col, int row) {
            world_callback(col, row);
            // Replaces the identity palette given by world_callback. Pens 0 and 3 now mean entries
            // 16 and 19 of the colour table, the same two that c0 and c3 are read from.
            tile_info.pal_data = Machine->remapped_colortable + 16;
        },
        TILEMAP_OPAQUE, 8, 8, 4, 1);
    ASSERT_NE(m, nullptr);
    const int c0 = Machine->game_colortable[16], c3 = Machine->game_colortable[19];
    tilemap_change_clip(m, nullptr);
    tilemap_fetch_tiles(m);
    // Each of the four tiles contains both pens and counts once per colour, however many of its
    // pixels use it.
    EXPECT_EQ(color_usage_cached[c0], 4);
    EXPECT_EQ(color_usage_cached[c3], 4);

    // Leaves tiles 0 and 1 in view and puts tiles 2 and 3 outside.
    const ClipRect left{0, 15, 0, 7};
    tilemap_change_clip(m, &left);
    // Asks for a new visibility pass by hand, since no scroll value has changed; the fetch works
    // out visible tiles anew when this is set.
    m->scrolled = 1;
    tilemap_fetch_tiles(m);
    tilemap_invalidate_all_pixels(m);
    EXPECT_EQ(color_usage_cached[c0], 2);
    EXPECT_EQ(color_usage_visible[c3], 2);
    // Tile 3 is off screen, so it has given up its palette pointer along with its colours.
    EXPECT_EQ(m->paldata[3], nullptr);
    world.calls = 0;
    tilemap_fetch_tiles(m);
    EXPECT_EQ(world.calls, 0);  // visible tiles keep their data and are only repainted
    EXPECT_EQ(m->dirty_pixels[0], 1);

    tilemap_change_clip(m, nullptr);
    m->scrolled = 1;
    tilemap_fetch_tiles(m);
    // Only tiles 2 and 3 come back into view without data, so two callbacks are enough to bring
    // the count back to four.
    EXPECT_EQ(world.calls, 2);
    EXPECT_EQ(color_usage_cached[c0], 4);
}

}  // namespace

}  // namespace tilemap_test
