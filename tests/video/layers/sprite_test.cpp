// The sprite manager: hiding, orientation, occlusion by priority, clipping
// of flipped sprites and zoomed sprites.
#include "video/sprite.h"

#include "core/errorlog.h"
#include "layers_fixture.h"

namespace sprite_test {

namespace {

// Maps each pen to itself once SetUp has filled it, so a value read back from the screen is the
// sprite's own pen number and can be compared with it directly.
uint16_t identity_pal[256];

// Gives each test an identity palette, a builder for plain sprites and a reader for screen pixels.
// A test fills a list, calls sprite_lists_prepare, then sprite_list_render, and only then reads
// pixels or the rewritten entries.
class SpriteTest : public LayersTest {
protected:
    void SetUp() override {
        LayersTest::SetUp();
        for (int i = 0; i < 256; i++) identity_pal[i] = static_cast<uint16_t>(i);
    }
    // Undoes the setup in reverse: the sprite lists go first, the base fixture last.
    void TearDown() override {
        sprite_manager_shutdown();
        LayersTest::TearDown();
    }
    // Builds an unzoomed sprite: the total size equals the tile size. The entry is reset first, so
    // nothing carries over from an earlier use. It keeps the bare pointer to pens, so the caller's
    // vector must outlive the rendering. line_offset assumes rows of w bytes; callers with turned
    // pictures must overwrite it. SPRITE_VISIBLE is set here because preparing clears it on hidden
    // sprites.
    static void rect(SpriteEntry& s, const uint8_t* pens, int w, int h, int x, int y, int prio, int flags = 0) {
        s = SpriteEntry{};
        s.pen_data = pens;
        s.line_offset = w;
        s.pal_data = identity_pal;
        s.tile_width = s.total_width = w;
        s.tile_height = s.total_height = h;
        s.x = x;
        s.y = y;
        s.priority = prio;
        s.flags = flags | SPRITE_VISIBLE;
    }
    uint32_t px(int x, int y) { return pixel_read_current(screen, x, y); }
};

// A w x h picture whose pixel (u, v) is 1 + u + 16 * v (0 where hole says so).
std::vector<uint8_t> picture(int w, int h, const std::function<bool(int, int)>& hole = nullptr, bool swapped = false) {
    // Pens are unique while w is at most 16 and the last value stays below 256. The largest
    // picture here by value, 7 x 10, ends at 1 + 6 + 16 * 9 = 151. A hole is pen 0, which no other
    // pixel of these pictures has.
    std::vector<uint8_t> p(static_cast<size_t>(w) * h);
    for (int v = 0; v < h; v++)
        for (int u = 0; u < w; u++) {
            const uint8_t val = (hole && hole(u, v)) ? 0 : static_cast<uint8_t>(1 + u + 16 * v);
            if (swapped)
                p[static_cast<size_t>(u) * h + v] = val;  // stored turned, as decoded graphics are
            else
                p[static_cast<size_t>(v) * w + u] = val;
        }
    return p;
}

TEST_F(SpriteTest, PrepareHidesOffScreenEmptyAndFlickeringSprites) {
    start_screen(64, 32);
    SpriteList* l = sprite_list_new(4, 0);
    ASSERT_NE(l, nullptr);
    auto pens = picture(4, 4);
    int hidden_frames = 0;
    // The sprites are rebuilt in each frame because sprite_lists_prepare clears SPRITE_VISIBLE in
    // the entries themselves; without that a sprite hidden once would stay hidden and the flicker
    // count would be wrong.
    for (int frame = 0; frame < 4; frame++) {
        // Columns run from 0 to 63, so x = 64 is the first position wholly off the right edge.
        rect(l->sprite[0], pens.data(), 4, 4, 64, 0, 0);  // at the screen width
        rect(l->sprite[1], pens.data(), 4, 4, 10, 0, 0);
        l->sprite[1].total_width = 0;
        rect(l->sprite[2], pens.data(), 4, 4, 10, 10, 0, SPRITE_FLICKER);
        // A 4 x 4 sprite at (-3, -3) still covers pixel (0, 0), so it must stay visible.
        rect(l->sprite[3], pens.data(), 4, 4, -3, -3, 0);  // partly on screen
        sprite_lists_prepare();
        EXPECT_FALSE(l->sprite[0].flags & SPRITE_VISIBLE);
        EXPECT_FALSE(l->sprite[1].flags & SPRITE_VISIBLE);
        EXPECT_TRUE(l->sprite[3].flags & SPRITE_VISIBLE);
        if (!(l->sprite[2].flags & SPRITE_VISIBLE)) hidden_frames++;
    }
    // Flicker hides the sprite in half of the four frames. Only the total is checked, so the test
    // does not depend on which frame comes first.
    EXPECT_EQ(hidden_frames, 2);
}

TEST_F(SpriteTest, SwappedAxesExchangeASingleFlip) {
    set_orientation(ORIENTATION_SWAP_XY);
    start_screen(32, 64);
    SpriteList* l = sprite_list_new(1, 0);
    auto pens = picture(4, 8);
    rect(l->sprite[0], pens.data(), 4, 8, 3, 5, 0, SPRITE_FLIPX);
    sprite_lists_prepare();
    // Preparing rewrites the entry in place, so the same entry now holds screen values: position
    // (3, 5) has become (5, 3), size 4 x 8 has become 8 x 4, and the flip has moved to the other
    // axis.
    const SpriteEntry& s = l->sprite[0];
    EXPECT_EQ(s.flags & (SPRITE_FLIPX | SPRITE_FLIPY), SPRITE_FLIPY);
    EXPECT_EQ(s.x, 5);
    EXPECT_EQ(s.y, 3);
    EXPECT_EQ(s.total_width, 8);
    EXPECT_EQ(s.total_height, 4);
}

// Rectangle sprites come out the same in game coordinates in every orientation
// and at both depths.
TEST_F(SpriteTest, RectangleSpritesInEveryOrientation) {
    std::vector<uint32_t> reference;
    // The low three bits of run give the eight orientations; runs 0 to 7 use depth 8 and runs 8 to
    // 15 depth 16.
    for (uint32_t run = 0; run < 16; run++) {
        const uint32_t o = run & 7;
        const int depth = run < 8 ? 8 : 16;
        // Drops the list of the previous run, whose entries point into picture vectors that were
        // destroyed at the end of that pass.
        sprite_manager_shutdown();
        set_orientation(o, depth);
        start_screen(48, 40, depth);
        fill_screen(0xEE);
        const bool sw = o & ORIENTATION_SWAP_XY;
        auto a = picture(12, 9, [](int u, int v) { return (u + v) % 5 == 0; }, sw);
        auto b = picture(7, 10, nullptr, sw);
        SpriteList* l = sprite_list_new(3, 0);
        l->transparent_pen = 0;
        l->sprite_type = SPRITE_TYPE_UNPACK;
        // Bytes per stored line. A turned picture is stored column by column, so its line is as
        // long as the picture is high: 9 instead of 12, and 10 instead of 7. The sizes given to
        // rect stay in game orientation.
        const int sa = sw ? 9 : 12, sb = sw ? 10 : 7;
        // Starts four columns left of the screen, so clipping and the x flip have to work
        // together.
        rect(l->sprite[0], a.data(), 12, 9, -4, 30, 0, SPRITE_FLIPX);
        l->sprite[0].line_offset = sa;
        rect(l->sprite[1], b.data(), 7, 10, 20, 5, 0, SPRITE_FLIPY);
        l->sprite[1].line_offset = sb;
        // Spans columns 40 to 51 and rows -2 to 6, so it is cut at both the right edge and the
        // top.
        rect(l->sprite[2], a.data(), 12, 9, 40, -2, 0);
        l->sprite[2].line_offset = sa;
        sprite_lists_prepare();
        sprite_list_render(l, 0);
        auto pic = read_game(screen, 48, 40);
        if (run == 0) {
            // Run 0, unturned at depth 8, is what all later runs are compared with. The two fixed
            // checks below keep a mistake shared by all runs from passing unnoticed.
            reference = pic;
            // Spot checks in the unturned picture: flip x at the left edge, flip y.
            EXPECT_EQ(pic[30 * 48 + 0], 1u + (12 - 1 - 4) + 16 * 0);
            // Picture b is ten rows high and flipped in y, so its top screen row shows source row
            // 9: pen 1 + 0 + 144 = 145.
            EXPECT_EQ(pic[5 * 48 + 20], 1u + 0 + 16 * 9);
        } else {
            EXPECT_EQ(pic, reference) << "orientation " << o << " depth " << depth;
        }
    }
}

TEST_F(SpriteTest, FlippedSpriteClippedAtTheTopShowsItsLowerRows) {
    start_screen(32, 32);
    drv.visible_area = ClipRect{0, 31, 2, 31};
    // The manager is started with the narrower visible area already in place, and the list is
    // created only after that.
    sprite_manager_startup();
    SpriteList* l = sprite_list_new(1, 0);
    l->sprite_type = SPRITE_TYPE_UNPACK;
    // The picture's pens end at 1 + 3 + 16 * 7 = 116, so no pixel counts as transparent and a
    // background value can only mean clipping.
    l->transparent_pen = 255;
    auto pens = picture(4, 8);
    // The sprite covers screen rows -3 to 4, of which the clip leaves 2 to 4. Row 2 is sprite row
    // 5 and, flipped, source row 2, so its first pen is 33.
    rect(l->sprite[0], pens.data(), 4, 8, 5, -3, 0, SPRITE_FLIPY);
    fill_screen(0xEE);
    sprite_lists_prepare();
    sprite_list_render(l, 0);
    EXPECT_EQ(px(5, 1), 0xEEu);  // above the clip
    // Screen row 2 is sprite row 5, which shows source row 8 - 1 - 5.
    for (int y = 2; y < 5; y++) EXPECT_EQ(px(5, y), 1u + 16 * (7 - (y + 3))) << y;
}

TEST_F(SpriteTest, LowerPrioritySpriteDoesNotCoverAHigherOneDrawnEarlier) {
    start_screen(32, 32);
    SpriteList* l = sprite_list_new(2, 0);
    l->max_priority = 3;
    l->transparent_pen = 0;
    // A (priority 1) is first in draw order, B (priority 2) overlaps it and
    // has a hole in its middle column.
    auto a = picture(8, 8);
    auto b = picture(8, 8, [](int u, int) { return u == 3; });
    // A covers columns 4 to 11 and rows 4 to 11, B columns 8 to 15 and rows 6 to 13. They overlap
    // in columns 8 to 11 and rows 6 to 11.
    rect(l->sprite[0], a.data(), 8, 8, 4, 4, 1);
    rect(l->sprite[1], b.data(), 8, 8, 8, 6, 2);
    fill_screen(0xEE);
    sprite_lists_prepare();
    // A is rendered in the later pass, so it needs a mask to keep off B's pixels although it comes
    // first in the list. Nothing has to be kept clear for B, whose offset stays -1.
    EXPECT_GE(l->sprite[0].mask_offset, 0);
    EXPECT_EQ(l->sprite[1].mask_offset, -1);
    sprite_list_render(l, 2);
    // The layer starts at column 16, just right of B, so it changes the screen between the passes
    // without touching any pixel checked below.
    for (int y = 0; y < 32; y++)  // a layer between the passes
        for (int x = 16; x < 32; x++) pixel_plot_current(screen, x, y, 0x77);
    sprite_list_render(l, 1);
    // Here B shows its pixel (1, 1), pen 18. Had A been drawn over it, its pixel (5, 3) would give
    // 54.
    EXPECT_EQ(px(9, 7), 1u + 1 + 16 * 1);         // B's pixel stays
    // Column 11 is B's column 3, the hole, so A's pixel (7, 3) with pen 56 must appear. The mask
    // therefore follows B's drawn pixels, not its rectangle.
    EXPECT_EQ(px(11, 7), 1u + 7 + 16 * 3);        // B's hole: A shows through
    EXPECT_EQ(px(5, 5), 1u + 1 + 16 * 1);         // A alone
    EXPECT_EQ(px(9, 12), 1u + 1 + 16 * 6);        // B below A
}

TEST_F(SpriteTest, StackedTilesAreReadColumnByColumn) {
    start_screen(32, 32);
    SpriteList* l = sprite_list_new(1, 0);
    l->sprite_type = SPRITE_TYPE_STACK;
    l->transparent_pen = 0;
    // Four 4x4 tiles of solid pens 1..4, stored column by column: (0,0) (0,1) (1,0) (1,1).
    std::vector<uint8_t> pens(64);
    // Each tile takes 16 consecutive bytes, so tile t fills bytes 16 * t to 16 * t + 15 with pen 1
    // + t.
    for (int t = 0; t < 4; t++) std::fill(pens.begin() + t * 16, pens.begin() + t * 16 + 16, 1 + t);
    for (int flip : {0, SPRITE_FLIPX}) {
        SpriteEntry& s = l->sprite[0];
        s = SpriteEntry{};
        s.pen_data = pens.data();
        // The line length is that of a single tile, not of the 8 x 8 sprite, since the tiles lie
        // one after another in memory.
        s.line_offset = 4;
        s.pal_data = identity_pal;
        s.tile_width = s.tile_height = 4;
        s.total_width = s.total_height = 8;
        s.x = 10;
        s.y = 10;
        s.flags = SPRITE_VISIBLE | flip;
        sprite_lists_prepare();
        sprite_list_render(l, 0);
        // Unflipped, the left column holds tiles 1 and 2 and the right one 3 and 4. The x flip
        // exchanges the columns but keeps the order from top to bottom, so the lower tile is one
        // pen higher in both cases.
        const int left = flip ? 3 : 1, right = flip ? 1 : 3;
        EXPECT_EQ(px(10, 10), static_cast<uint32_t>(left));
        EXPECT_EQ(px(10, 15), static_cast<uint32_t>(left + 1));
        EXPECT_EQ(px(15, 10), static_cast<uint32_t>(right));
        EXPECT_EQ(px(15, 15), static_cast<uint32_t>(right + 1));
    }
}

TEST_F(SpriteTest, ZoomedSpritesStretchStopAt255AndSkipPen0) {
    start_screen(64, 16);
    SpriteList* l = sprite_list_new(1, 0);
    l->sprite_type = SPRITE_TYPE_ZOOM;
    // Pen 7 is at source column 6 and the stretched case expects it on screen, which shows that
    // this setting has no effect here.
    l->transparent_pen = 7;  // not used by zoomed sprites
    std::vector<uint8_t> src(16);
    for (int i = 0; i < 16; i++) src[i] = static_cast<uint8_t>(i + 1);
    // Pen 0 at source column 5 leaves a gap in the stretched sprite, at destination columns 10 and
    // 11.
    src[5] = 0;
    struct Case {
        int width;
        std::function<uint32_t(int)> want;  // destination column -> pen
    };
    // Doubled to 32 columns, each source column appears twice. Halved to 8, destination column i
    // takes source column 2 * i, giving pens 1, 3, 5 up to 15; the hole at column 5 is odd and is
    // passed over.
    const Case cases[] = {
        {32, [](int i) { return static_cast<uint32_t>(i / 2 == 5 ? 0xEE : i / 2 + 1); }},
        {8, [](int i) { return static_cast<uint32_t>(2 * i + 1); }},
    };
    for (const Case& c : cases) {
        fill_screen(0xEE);
        SpriteEntry& s = l->sprite[0];
        s = SpriteEntry{};
        s.pen_data = src.data();
        s.line_offset = 16;
        s.pal_data = identity_pal;
        s.tile_width = 16;
        s.tile_height = 1;
        s.total_width = c.width;
        // One source row is stretched over two screen rows, so rows 3 and 4 must be alike.
        s.total_height = 2;
        s.x = 4;
        s.y = 3;
        s.flags = SPRITE_VISIBLE;
        sprite_lists_prepare();
        sprite_list_render(l, 0);
        for (int i = 0; i < c.width; i++) {
            EXPECT_EQ(px(4 + i, 3), c.want(i)) << c.width << " " << i;
            EXPECT_EQ(px(4 + i, 4), c.want(i)) << c.width << " " << i;
        }
        EXPECT_EQ(px(4 + c.width, 3), 0xEEu);
    }
    // Pen 255 ends the line.
    src[8] = 255;
    fill_screen(0xEE);
    l->sprite[0] = SpriteEntry{};
    SpriteEntry& s = l->sprite[0];
    s.pen_data = src.data();
    s.line_offset = 16;
    s.pal_data = identity_pal;
    s.tile_width = s.total_width = 16;
    s.tile_height = s.total_height = 1;
    s.flags = SPRITE_VISIBLE;
    sprite_lists_prepare();
    sprite_list_render(l, 0);
    EXPECT_EQ(px(7, 0), 8u);
    EXPECT_EQ(px(8, 0), 0xEEu);
    // Source column 12 holds pen 13, yet nothing is drawn: pen 255 stops the rest of the line
    // instead of leaving a single gap as pen 0 does.
    EXPECT_EQ(px(12, 0), 0xEEu);
}

TEST_F(SpriteTest, MaskBufferGrowsToExactlyWhatIsNeeded) {
    start_screen(16, 16);
    errorlog_capture(true);
    sprite_lists_prepare();  // empties the buffer
    // The return value is the offset at which the new block starts. An empty request returns the
    // current end, 10, and uses nothing, so the last block starts at 10 too and the total is 10 +
    // 6 = 16 bytes.
    EXPECT_EQ(mask_buffer_alloc(10), 0);
    EXPECT_EQ(mask_buffer_alloc(0), 10);
    EXPECT_EQ(mask_buffer_alloc(6), 10);
    bool logged = false;
    for (const auto& line : errorlog_captured())
        if (line.find("increased sprite mask buffer size to 16 bytes.") != std::string::npos) logged = true;
    EXPECT_TRUE(logged);
    // EXPECT failures do not leave the test, so capturing is switched off here even when a check
    // above fails.
    errorlog_capture(false);
}

}  // namespace

namespace {

// A zoomed sprite's source stays in game orientation: the picture in game
// coordinates is the same whatever the screen orientation.
TEST_F(SpriteTest, ZoomedSpritesInEveryOrientation) {
    // One picture serves all eight runs. Unlike the rectangle sprites, it is not stored turned for
    // swapped axes and its line length stays 6.
    std::vector<uint8_t> src(6 * 4);
    for (int v = 0; v < 4; v++)
        for (int u = 0; u < 6; u++) src[v * 6 + u] = static_cast<uint8_t>(1 + u + 10 * v);
    src[2 * 6 + 4] = 255;  // ends its line
    src[1] = 0;
    std::vector<uint32_t> reference;
    for (uint32_t o = 0; o < 8; o++) {
        sprite_manager_shutdown();
        set_orientation(o);
        start_screen(40, 30);
        fill_screen(0xEE);
        SpriteList* l = sprite_list_new(1, 0);
        l->sprite_type = SPRITE_TYPE_ZOOM;
        SpriteEntry& s = l->sprite[0];
        s.pen_data = src.data();
        s.line_offset = 6;
        s.pal_data = identity_pal;
        s.tile_width = 6;
        s.tile_height = 4;
        s.total_width = 15;  // 2.5 x
        s.total_height = 7;  // 1.75 x
        // Sprite column 2 falls on screen column 0. Mirrored it is column 15 - 1 - 2 = 12, and 12
        // / 2.5 cut down to a whole number is source column 4.
        s.x = -2;
        s.y = 25;  // crosses the bottom edge
        s.flags = SPRITE_VISIBLE | SPRITE_FLIPX;
        sprite_lists_prepare();
        sprite_list_render(l, 0);
        auto pic = read_game(screen, 40, 30);
        if (o == 0) {
            reference = pic;
            // Flipped: the sprite starts two columns off screen, so the screen's
            // first column shows source column 4 (12 / 2.5 steps from the right).
            EXPECT_EQ(pic[25 * 40 + 0], 1u + 4);
        } else {
            EXPECT_EQ(pic, reference) << "orientation " << o;
        }
    }
}

}  // namespace

namespace {

TEST_F(SpriteTest, DrawThroughTheTransparentColourAndShadows) {
    start_screen(32, 16);
    uint16_t machine_pens[4] = {0, 0, 0x33, 0};
    // The array lives on this test's stack, so the pointer has to be cleared before the test
    // returns.
    Machine->pens = machine_pens;
    // Index 2 selects the value 0x33 from the pens above; the sprite may draw only where the
    // screen holds that value.
    transparent_color_index = 2;
    SpriteList* l = sprite_list_new(1, 0);
    l->sprite_type = SPRITE_TYPE_UNPACK;
    l->transparent_pen = 0;
    auto pens = picture(4, 1);
    rect(l->sprite[0], pens.data(), 4, 1, 0, 0, 0, SPRITE_TRANSPARENCY_THROUGH);
    fill_screen(0x33);
    // The one pixel with another value lies under the sprite's pen 2, which therefore must not
    // appear.
    pixel_plot_current(screen, 1, 0, 0x44);
    sprite_lists_prepare();
    sprite_list_render(l, 0);
    EXPECT_EQ(px(0, 0), 1u);
    EXPECT_EQ(px(1, 0), 0x44u);  // not the transparent colour's pen: kept
    EXPECT_EQ(px(2, 0), 3u);
    transparent_color_index = -1;
    Machine->pens = nullptr;

    // Zoomed partial shadow: the shadow pen shades through the table, other pens draw.
    uint16_t shade[256];
    // Halving makes shading easy to recognise: the background 0x40 becomes 0x20. The table is a
    // local array and is taken out of use again at the end.
    for (int i = 0; i < 256; i++) shade[i] = static_cast<uint16_t>(i / 2);
    sprite_shade_table_set(shade);
    SpriteList* z = sprite_list_new(1, 0);
    z->sprite_type = SPRITE_TYPE_ZOOM;
    // The two middle pixels are the shadow pen 9. They darken what is on the screen, while 5 and 6
    // are drawn as ordinary pens.
    const uint8_t src[4] = {5, 9, 9, 6};
    SpriteEntry& s = z->sprite[0];
    s.pen_data = src;
    s.line_offset = 4;
    s.pal_data = identity_pal;
    s.tile_width = s.total_width = 4;
    s.tile_height = s.total_height = 1;
    s.y = 5;
    s.shadow_pen = 9;
    s.flags = SPRITE_VISIBLE | SPRITE_PARTIAL_SHADOW;
    fill_screen(0x40);
    sprite_lists_prepare();
    sprite_list_render(z, 0);
    EXPECT_EQ(px(0, 5), 5u);
    EXPECT_EQ(px(1, 5), 0x20u);
    EXPECT_EQ(px(2, 5), 0x20u);
    EXPECT_EQ(px(3, 5), 6u);
    sprite_shade_table_set(nullptr);
}

}  // namespace

}  // namespace sprite_test
