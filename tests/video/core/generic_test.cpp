// Generic video helpers: start and stop, dirty cells, the temporary bitmap
// refresh and the sprite RAM buffers.
#include "core/errorlog.h"
#include "video/generic.h"
#include "video_fixture.h"

namespace {

// Runs the generic video helpers on small member arrays hooked up to the global RAM pointers.
// SetUp provides video and colour RAM and a 16 x 8 screen with a smaller visible area; the sprite
// test adds its own pointers. TearDown shuts the helpers down before it clears those pointers. It
// runs after each test, so the shutdown must also cope with a start that failed or was not made.
class GenericTest : public VideoTest {
protected:
    uint8_t vram[64] = {}, cram[64] = {}, sram[16] = {}, sbuf[16] = {};
    void SetUp() override {
        VideoTest::SetUp();
        drv.screen_width = 16;
        drv.screen_height = 8;
        drv.visible_area = ClipRect{2, 13, 1, 6};
        videoram = vram;
        videoram_size = 64;
        colorram = cram;
    }
    void TearDown() override {
        generic_vh_shutdown();
        videoram = colorram = spriteram = spriteram_buffered = nullptr;
        videoram_size = spriteram_size = 0;
        VideoTest::TearDown();
    }
};

TEST_F(GenericTest, StartMarksEveryCellAndWritesMarkOnlyChanges) {
    ASSERT_EQ(generic_vh_start(), 0);
    ASSERT_NE(video_temp_bitmap, nullptr);
    EXPECT_EQ(video_temp_bitmap->width, 16);
    for (int i = 0; i < 64; i++) ASSERT_EQ(video_dirty_cells[i], 1);
    // Start leaves all flags set, so they are cleared first to let a single write show.
    std::fill(video_dirty_cells, video_dirty_cells + 64, 0);
    // The RAM begins at 0, so 0x41 is a change and sets the flag.
    generic_videoram_w(10, 0x41);
    EXPECT_EQ(video_dirty_cells[10], 1);
    video_dirty_cells[10] = 0;
    generic_videoram_w(10, 0x41);  // same value: nothing to redraw
    EXPECT_EQ(video_dirty_cells[10], 0);
    generic_colorram_w(10, 3);  // a colour cell shares its video cell's flag
    EXPECT_EQ(video_dirty_cells[10], 1);
    EXPECT_EQ(generic_videoram_r(10), 0x41u);
    EXPECT_EQ(generic_colorram_r(10), 3u);
}

TEST_F(GenericTest, StartWithoutVideoRamFails) {
    videoram_size = 0;
    // Captures the log so the message can be compared; it is turned off again below so that later
    // tests are unaffected.
    errorlog_capture(true);
    EXPECT_EQ(generic_vh_start(), 1);
    // Stops the test here if nothing was logged, since back() on an empty list is undefined.
    ASSERT_FALSE(errorlog_captured().empty());
    EXPECT_EQ(errorlog_captured().back(), "Error: generic_vh_start() called but videoram_size not initialized\n");
    errorlog_capture(false);
    // A failed start must leave neither buffer behind.
    EXPECT_EQ(video_dirty_cells, nullptr);
    EXPECT_EQ(video_temp_bitmap, nullptr);
}

TEST_F(GenericTest, RefreshCopiesTheVisibleAreaOnFullRefreshOnly) {
    ASSERT_EQ(generic_vh_start_temp_bitmap(), 0);
    bitmap_paint_rect(video_temp_bitmap, 5, nullptr);
    BitmapPtr screen = make_bitmap(16, 8);
    // A last argument of 0 means no full refresh, so the screen keeps its 0.
    generic_temp_bitmap_refresh(screen.get(), 0);
    EXPECT_EQ(bitmap_line8(screen.get(), 3)[3], 0);
    generic_temp_bitmap_refresh(screen.get(), 1);
    EXPECT_EQ(bitmap_line8(screen.get(), 3)[3], 5);
    EXPECT_EQ(bitmap_line8(screen.get(), 0)[3], 0);   // above the visible area
    EXPECT_EQ(bitmap_line8(screen.get(), 3)[14], 0);  // right of it
    // TearDown calls generic_vh_shutdown after this, so the bitmap pointer has to be null by then.
    generic_vh_shutdown_temp_bitmap();
    EXPECT_EQ(video_temp_bitmap, nullptr);
}

TEST_F(GenericTest, SpriteBuffersCopyTheWholeRam) {
    spriteram = sram;
    spriteram_size = 16;
    spriteram_buffered = sbuf;
    for (int i = 0; i < 16; i++) generic_spriteram_w(i, 100 + i);
    // Offset and value are ignored: 1234 lies far outside the 16 bytes, and the write only
    // triggers the copy.
    generic_spriteram_buffer_w(1234, 99);
    for (int i = 0; i < 16; i++) ASSERT_EQ(sbuf[i], 100 + i);
    uint8_t other[32];
    std::fill(std::begin(other), std::end(other), 7);
    // The 32 bytes asked for are cut to spriteram_size, 16, which is also the size of sbuf.
    spriteram_buffer_fill(other, 32);  // at most the buffer's size
    for (int i = 0; i < 16; i++) ASSERT_EQ(sbuf[i], 7);
}

}  // namespace
