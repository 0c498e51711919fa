// Artwork: overlays from element lists (colours, circles, scaling, tinting
// the picture), the vector palette of an overlay, copying onto black pixels
// and the artwork option.
#include "video/artwork.h"

#include "core/errorlog.h"
#include "layers_fixture.h"
#include "video/vector.h"

namespace {

constexpr int COLORS = 16;

class ArtworkTest : public LayersTest {
protected:
    uint8_t palette[3 * COLORS] = {};
    uint16_t pens[COLORS];
    void SetUp() override {
        LayersTest::SetUp();
        // Colour 0 black, 1 white, 2 grey; 8 and up are the overlay's.
        palette[3] = palette[4] = palette[5] = 255;
        palette[6] = palette[7] = palette[8] = 128;
        ASSERT_EQ(host_colors_allocate(COLORS, palette, pens, 0), 0);
        Machine->pens = pens;
        drv.total_colors = COLORS;
        core_options = CoreOptions{};
        errorlog_capture(true);
        errorlog_clear_captured();
    }
    void TearDown() override {
        errorlog_capture(false);
        Machine->pens = nullptr;
        LayersTest::TearDown();
    }
    static OverlayElement rect(int l, int r, int t, int b, uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha) {
        return OverlayElement{l, r, t, b, red, green, blue, alpha};
    }
    static OverlayElement end() { return OverlayElement{-1, 0, 0, 0, 0, 0, 0, 0}; }
};

TEST_F(ArtworkTest, PngArtworkNeedsTheOption) {
    start_screen(32, 32);
    EXPECT_EQ(artwork_read_png_fullscreen("backdrop.png", 8, 8), nullptr);
    EXPECT_TRUE(errorlog_captured().empty());  // the file layer was not asked
    // With the option on, the file layer refuses artwork files.
    core_options.artwork_enabled = 1;
    EXPECT_EQ(artwork_read_png_fullscreen("backdrop.png", 8, 8), nullptr);
    ASSERT_FALSE(errorlog_captured().empty());
    EXPECT_EQ(errorlog_captured().back(), "Unable to open PNG backdrop.png\n");
}

TEST_F(ArtworkTest, ElementColoursAreSharedByRgbAndAlpha) {
    start_screen(32, 32);
    const OverlayElement same[] = {rect(0, 31, 0, 31, 10, 20, 30, 64), rect(0, 3, 0, 3, 10, 20, 30, 255), end()};
    Artwork* a = overlay_build_from_elements(same, 8, 8);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->num_colors, 1);
    EXPECT_EQ(a->num_transparent, 1);
    artwork_release(a);

    const OverlayElement two[] = {rect(0, 31, 0, 31, 10, 20, 30, 64), rect(0, 3, 0, 3, 10, 20, 30, 96), end()};
    a = overlay_build_from_elements(two, 8, 8);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->num_colors, 2);
    EXPECT_EQ(a->num_transparent, 2);
    EXPECT_EQ(pixel_read_current(a->color_index, 2, 2), 1u);  // later elements cover earlier ones
    EXPECT_EQ(pixel_read_current(a->color_index, 4, 2), 0u);
    artwork_release(a);

    const OverlayElement many[] = {rect(0, 1, 0, 1, 1, 1, 1, 255), rect(2, 3, 0, 1, 2, 2, 2, 255),
                                   rect(4, 5, 0, 1, 3, 3, 3, 255), end()};
    EXPECT_EQ(overlay_build_from_elements(many, 8, 2), nullptr);
    bool logged = false;
    for (const auto& l : errorlog_captured()) logged |= l.find("Colors found: 3  Max Allowed: 2") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(ArtworkTest, CircleOfRadius4FillsADiscInAn8By8Square) {
    start_screen(32, 32);
    Bitmap* c = artwork_circle_bitmap(4, 7);
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->width, 8);
    std::string pic;
    for (int y = 0; y < 8; y++) {
        for (int x = 0; x < 8; x++) pic += pixel_read_current(c, x, y) == 7 ? '#' : '.';
        pic += '\n';
    }
    host_bitmap_free(c);
    EXPECT_EQ(pic,
              "...##...\n"
              ".######.\n"
              ".######.\n"
              "########\n"
              "########\n"
              ".######.\n"
              ".######.\n"
              "...##...\n");
}

TEST_F(ArtworkTest, ElementListsScaleFromTheirFirstElement) {
    OverlayElement e[] = {rect(0, 255, 0, 223, 0, 0, 0, 255), rect(10, 20, 30, 40, 0, 0, 0, 255),
                          OverlayElement{100, 5, 50, -1, 0, 0, 0, 255}, end()};
    const OverlayScale s = overlay_scale_elements(e, 512, 224);
    EXPECT_EQ(s.sx, 0x20000);
    EXPECT_EQ(s.sy, 0x10000);
    EXPECT_EQ(e[0].right, 510);
    EXPECT_EQ(e[1].left, 20);
    EXPECT_EQ(e[1].right, 40);
    EXPECT_EQ(e[1].top, 30);
    EXPECT_EQ(e[2].left, 200);
    EXPECT_EQ(e[2].right, 10);  // the radius scales with x
    EXPECT_EQ(e[2].bottom, -1);
}

// The overlay tints every lit pixel with its colour at that place; black
// pixels (the pen of colour 0) stay black.
TEST_F(ArtworkTest, OverlayTintsLitPixels) {
    for (uint32_t o : {0u, ORIENTATION_SWAP_XY | ORIENTATION_FLIP_X}) {
        set_orientation(o);
        start_screen(32, 24);
        const OverlayElement e[] = {rect(0, 31, 0, 23, 0, 0, 255, 255), rect(0, 31, 8, 15, 255, 0, 0, 255),
                                    OverlayElement{24, 3, 18, -1, 0, 255, 0, 255}, end()};
        Artwork* a = overlay_build_from_elements(e, 8, 8);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->num_colors, 3);
        EXPECT_EQ(artwork_translate_pens(a), 8);
        fill_screen(pens[0]);
        for (int y = 0; y < 24; y += 2)
            for (int x = 0; x < 32; x++) pixel_plot_current(screen, x, y, pens[1]);
        overlay_paint_lit_pixels(screen, a);
        EXPECT_EQ(pixel_read_current(screen, 5, 2), pens[8]);    // blue band
        EXPECT_EQ(pixel_read_current(screen, 5, 10), pens[9]);   // red band
        EXPECT_EQ(pixel_read_current(screen, 24, 18), pens[10]); // green disc
        EXPECT_EQ(pixel_read_current(screen, 5, 3), pens[0]) << o;  // black stays
        artwork_release(a);
    }
}

TEST_F(ArtworkTest, VectorOverlayShadesAndRendering) {
    drv.video_attributes = VIDEO_VECTOR_DISPLAY;
    start_screen(64, 64);
    drv.visible_area = ClipRect{0, 64, 0, 64};
    // A transparent red half and a transparent green half.
    const OverlayElement e[] = {rect(0, 31, 0, 63, 255, 0, 0, 128), rect(32, 63, 0, 63, 0, 255, 0, 255), end()};
    Artwork* a = overlay_build_from_elements(e, 8, 8);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(a->vector_bitmap, nullptr);
    EXPECT_EQ(a->num_transparent, 1);
    uint8_t pal[3 * COLORS];
    std::memcpy(pal, palette, sizeof pal);
    ASSERT_EQ(overlay_build_vector_palette(a, pal, 8), 1);
    // The transparent red at half alpha is darkened; its shades brighten up to full red.
    EXPECT_NEAR(pal[3 * 8], 128, 1);
    EXPECT_EQ(pal[3 * 8 + 1], 0);
    // 2,048 red pixels with room for 6 more colours: 7 shades, the extra
    // ones at 10-15 brightening up to full red.
    EXPECT_GT(pal[3 * 10], pal[3 * 8]);
    EXPECT_EQ(pal[3 * 15], 255);
    EXPECT_EQ(pal[3 * 15 + 1], 0);
    // Shade rows map brightness 0 to the colour itself and 255 to its last shade.
    EXPECT_EQ(a->blend[0], 8);
    EXPECT_EQ(a->blend[255], 15);

    // Vectors through the overlay take its shades on the transparent part only.
    ASSERT_EQ(host_colors_allocate(COLORS, pal, pens, 0), 0);
    overlay_recompute_pens(a);
    ASSERT_EQ(vector_engine_start(), 0);
    vector_start_new_list();
    vector_list_append_point(0, 10 << 16, 1, 0);
    vector_list_append_point(63 << 16, 10 << 16, 1, 255);
    vector_render_through_overlay(screen, a, 1);
    const uint32_t left = pixel_read_current(screen, 10, 10), right = pixel_read_current(screen, 50, 10);
    EXPECT_EQ(left, pens[a->blend[a->brightness[pens[1]]]]);
    EXPECT_EQ(right, pixel_read_current(a->display, 50, 10));  // opaque part: the overlay shows
    EXPECT_EQ(pixel_read_current(screen, 10, 20), pixel_read_current(a->display, 10, 20));
    vector_engine_stop();
    artwork_release(a);
}

TEST_F(ArtworkTest, CopyOntoBlackPixelsOnly) {
    artwork_black_pens_forget();  // as a game's video open does
    start_screen(16, 16);
    BitmapPtr src = make_bitmap(4, 4);
    for (int y = 0; y < 4; y++)
        for (int x = 0; x < 4; x++) pixel_plot_current(src.get(), x, y, pens[2]);
    fill_screen(pens[0]);
    pixel_plot_current(screen, 6, 6, pens[1]);
    EXPECT_NE(artwork_mark_black_pens(), 0);
    EXPECT_EQ(artwork_mark_black_pens(), 0);
    const ClipRect clip{0, 6, 0, 15};
    artwork_copy_onto_black(screen, src.get(), 5, 5, &clip);
    EXPECT_EQ(pixel_read_current(screen, 5, 5), pens[2]);
    EXPECT_EQ(pixel_read_current(screen, 6, 6), pens[1]);  // lit: kept
    EXPECT_EQ(pixel_read_current(screen, 7, 5), pens[0]);  // beyond the clip
    EXPECT_EQ(pixel_read_current(screen, 5, 9), pens[0]);  // beyond the source
}

}  // namespace

namespace {

// Vectors over a backdrop show only where they are brighter than it.
TEST_F(ArtworkTest, VectorsOverABackdropShowWhereBrighter) {
    palette[3 * 3] = 100;  // colour 3: dim red
    palette[3 * 9] = palette[3 * 9 + 1] = palette[3 * 9 + 2] = 128;  // colour 9: grey
    ASSERT_EQ(host_colors_allocate(COLORS, palette, pens, 0), 0);
    drv.video_attributes = VIDEO_VECTOR_DISPLAY;
    start_screen(64, 64);
    drv.visible_area = ClipRect{0, 64, 0, 64};
    const OverlayElement e[] = {rect(0, 63, 0, 63, 0, 0, 0, 255), rect(0, 31, 0, 63, 128, 128, 128, 255), end()};
    Artwork* b = overlay_build_from_elements(e, 8, 8);
    ASSERT_NE(b, nullptr);
    artwork_translate_pens(b);
    artwork_build_blend_tables(b);
    EXPECT_EQ(b->brightness[pens[9]], 128);
    ASSERT_EQ(vector_engine_start(), 0);
    vector_start_new_list();
    for (int y : {10, 20}) {
        vector_list_append_point(0, y << 16, 1, 0);
        vector_list_append_point(63 << 16, y << 16, y == 10 ? 1 : 3, 255);
    }
    vector_render_over_backdrop(screen, b, 1);
    EXPECT_EQ(pixel_read_current(screen, 10, 10), pens[1]);  // white over grey
    EXPECT_EQ(pixel_read_current(screen, 50, 10), pens[1]);
    EXPECT_EQ(pixel_read_current(screen, 10, 20), pens[9]);  // dim red under grey's brightness
    EXPECT_EQ(pixel_read_current(screen, 50, 20), pens[3]);  // over black it shows
    EXPECT_EQ(pixel_read_current(screen, 10, 30), pens[9]);  // the backdrop elsewhere
    vector_engine_stop();
    artwork_release(b);
}

}  // namespace
