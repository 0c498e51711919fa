// The display's pens, gamma and brightness, and the dirty-line maps.
#include <array>

#include "ceshell/platform.h"
#include "video_fixture.h"

namespace {

// Exercises the display layer through its global state: colour allocation, gamma and brightness,
// the dirty-row map and the full refresh flag. Palette tests allocate colours, then read back both
// the raw pen colours and the RGB565 table, which carries the dimming. Dirty-map tests need a
// display created first and use swaps to stand for frames. TearDown closes the display before the
// base fixture is torn down, so a test may leave one open.
class DisplayTest : public VideoTest {
protected:
    void TearDown() override {
        host_display_close();
        VideoTest::TearDown();
    }
};

std::array<uint8_t, 3> shown(int pen) {
    std::array<uint8_t, 3> c{};
    host_pen_query(pen, &c[0], &c[1], &c[2]);
    return c;
}

TEST_F(DisplayTest, FewColoursFillPensDownwardsAndManySwapTheDarkest) {
    std::vector<uint8_t> rgb(3 * 256);
    for (int i = 0; i < 256; i++) rgb[3 * i] = rgb[3 * i + 1] = rgb[3 * i + 2] = static_cast<uint8_t>(100 + i % 100);
    uint16_t pens[256];
    // With 254 colours, pens 0 and 1 stay black and white for the UI, and colour i gets pen 255 -
    // i.
    ASSERT_EQ(host_colors_allocate(254, rgb.data(), pens, 0), 0);
    EXPECT_EQ(pens[0], 255);
    EXPECT_EQ(pens[253], 2);
    EXPECT_EQ(shown(0), (std::array<uint8_t, 3>{0, 0, 0}));
    EXPECT_EQ(shown(1), (std::array<uint8_t, 3>{255, 255, 255}));
    EXPECT_EQ(shown(255), (std::array<uint8_t, 3>{100, 100, 100}));
    EXPECT_EQ(display_ui_white_pen(), 1);

    rgb[3 * 40] = rgb[3 * 40 + 1] = rgb[3 * 40 + 2] = 3;  // the darkest colour
    // All 256 pens are needed now, so none is reserved. Colours keep their own index except that
    // the darkest, 40, trades places with pen 0.
    ASSERT_EQ(host_colors_allocate(256, rgb.data(), pens, 0), 0);
    EXPECT_EQ(pens[40], 0);
    EXPECT_EQ(pens[0], 40);
    EXPECT_EQ(pens[7], 7);
    EXPECT_EQ(display_ui_white_pen(), 99);  // the first of the brightest
    // A pen number beyond the palette reads as pen 0.
    EXPECT_EQ(shown(300), shown(0));
    EXPECT_EQ(display_rgb565_table()[0], ((3 / 8) << 11) | ((3 / 4) << 5) | (3 >> 3));
    // Grey 199 packs as 24, 49 and 24 in the 5, 6 and 5 bit fields.
    EXPECT_EQ(display_rgb565_table()[99], ((199 / 8) << 11) | ((199 / 4) << 5) | (199 >> 3));
}

TEST_F(DisplayTest, GammaIsClampedAndLeavesTheUiWhiteAlone) {
    std::vector<uint8_t> rgb(3 * 4, 128);
    uint16_t pens[4];
    host_colors_allocate(4, rgb.data(), pens, 0);
    host_gamma_set(3.5f);
    EXPECT_FLOAT_EQ(host_gamma_get(), 3.0f);
    host_gamma_set(0.1f);
    EXPECT_FLOAT_EQ(host_gamma_get(), 0.2f);
    host_brightness_set(50);
    EXPECT_EQ(host_brightness_get(), 50);
    // Gamma goes back to neutral so that brightness alone accounts for the values below.
    host_gamma_set(1.0f);
    display_push_palette();
    const uint16_t* t = display_rgb565_table();
    EXPECT_EQ(t[1], 0xFFFF);  // the UI white is not dimmed
    // Colour 0 of the four sits at pen 255, as pens fill downwards.
    EXPECT_EQ(t[255], ((64 / 8) << 11) | ((64 / 4) << 5) | (64 >> 3));  // 128 at half brightness
    EXPECT_EQ(shown(255), (std::array<uint8_t, 3>{128, 128, 128}));  // the raw colour stays
}

TEST_F(DisplayTest, DirtyRowsAreCopiedForTwoFramesAndMarksAreClamped) {
    PortOptions opts;
    opts.dirty_line = 1;
    display_start(&opts);
    ASSERT_NE(host_display_create(16, 8, 8, VIDEO_DIRTY_LINES), nullptr);
    // Two swaps flush the marks left by creating the display, since a mark lasts through one swap
    // and goes at the second.
    dirty_map_swap();
    dirty_map_swap();
    // The x range -5 to 40 overruns the 16 pixel width on both sides and has to be cut to it.
    host_dirty_mark(-5, 3, 40, 3, 0);
    dirty_map_mark_pixel(99, 99);
    EXPECT_EQ(dirty_map_row_dirty(3), 1);
    EXPECT_EQ(dirty_map_row_dirty(7), 1);  // clamped to the last row
    dirty_map_swap();
    EXPECT_EQ(dirty_map_row_dirty(3), 1);
    dirty_map_swap();
    EXPECT_EQ(dirty_map_row_dirty(3), 0);
}

TEST_F(DisplayTest, ClearingTheScreenAsksForAFullRefresh) {
    Bitmap* screen = host_display_create(16, 8, 8, 0);
    ASSERT_NE(screen, nullptr);
    Machine->scrbitmap = screen;
    full_refresh_pending = 0;
    bitmap_line8(screen, 2)[2] = 9;
    host_bitmap_clear(screen);
    EXPECT_EQ(full_refresh_pending, 1);
    EXPECT_EQ(bitmap_line8(screen, 2)[2], 0);
    // The global pointer must not outlive the display, which TearDown closes.
    Machine->scrbitmap = nullptr;
}

}  // namespace
