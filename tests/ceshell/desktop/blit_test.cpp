// The per-frame blit: the game's 8-bit screen bitmap through the RGB565 pen
// table onto the device screen, 31 rows down, centred or cropped, in every
// frame-buffer layout the device models have.
#include <array>

#include "ceshell/display.h"
#include "desktop_fixture.h"

namespace {

uint8_t marker(int x, int y) { return static_cast<uint8_t>((x * 7 + y * 13) % 251 + 1); }

struct BlitCase {
    const char* model;
    int width, height;
    int dest_column;    // first screen column written
    int source_offset;  // first bitmap column shown
};

class Blit : public DesktopTest, public ::testing::WithParamInterface<BlitCase> {};

TEST_P(Blit, PictureLandsThirtyOneRowsDownCentredOrCropped) {
    const BlitCase c = GetParam();
    start(device_model_find(c.model));
    Bitmap* b = open_screen(c.width, c.height);
    ASSERT_NE(b, nullptr);
    for (int y = 0; y < c.height; y++)
        for (int x = 0; x < c.width; x++) b->line[y][x] = marker(x, y);
    host_frame_update();

    const uint16_t* table = display_rgb565_table();
    const int columns = std::min(c.width, DEVICE_SCREEN_WIDTH);
    const int rows = std::min(c.height, DEVICE_SCREEN_HEIGHT - 31);
    for (int y = 0; y < DEVICE_SCREEN_HEIGHT; y++) {
        for (int x = 0; x < DEVICE_SCREEN_WIDTH; x++) {
            const int i = y - 31, j = x - c.dest_column;
            const uint16_t want = (i >= 0 && i < rows && j >= 0 && j < columns) ? table[marker(j + c.source_offset, i)] : 0;
            ASSERT_EQ(screen_at(x, y), want) << c.model << " at " << x << "," << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Models, Blit,
    ::testing::Values(BlitCase{"desktop", 224, 288, 8, 0},   // narrow, tall: rows 31..318
                      BlitCase{"desktop", 256, 224, 0, 8},   // wide: columns 8..247 shown
                      BlitCase{"desktop", 240, 320, 0, 0},   // taller than the room: cut at the bottom
                      BlitCase{"h3600", 224, 288, 8, 0},     // rotated panel, pitches from the device
                      BlitCase{"h3800", 224, 288, 8, 0},     // rotated panel at the fixed address
                      BlitCase{"h3800", 256, 224, 0, 8},
                      BlitCase{"j530", 256, 224, 0, 8}),
    [](const ::testing::TestParamInfo<BlitCase>& info) {
        return std::string(info.param.model) + "_" + std::to_string(info.param.width) + "x" +
               std::to_string(info.param.height);
    });

TEST_F(DesktopTest, PlayWindowIsTitledWithTheGame) {
    GameEntry game;
    game.description = "Test Game";
    Machine->gamedrv = &game;
    start();
    open_screen(224, 288);
    EXPECT_STREQ(play_window_title(), "Test Game - VORNCE3");
    EXPECT_STREQ(device_window_title(), "Test Game - VORNCE3");  // what the device's window shows
    host_display_close();
    Machine->scrbitmap = nullptr;
    host_shutdown();
    EXPECT_STREQ(device_window_title(), "VornCE3");
    Machine->gamedrv = nullptr;
}

TEST_F(DesktopTest, PaletteChangeShowsAtTheNextFrame) {
    start();
    Bitmap* b = open_screen(240, 10);
    b->line[0][0] = 200;
    host_frame_update();
    EXPECT_EQ(screen_at(0, 31), display_rgb565_table()[200]);
    host_pen_modify(200, 255, 0, 0);
    host_frame_update();
    EXPECT_EQ(screen_at(0, 31), 0xF800);
}

// Frames with a steady palette are copied two pens a step: a change after
// them shows at once in both pens of a step and in an odd row's last pixel,
// and again once the palette is steady.
TEST_F(DesktopTest, PaletteChangeAfterSteadyFramesShowsInEveryColumn) {
    start();
    const int width = 237, dest = (DEVICE_SCREEN_WIDTH - width) / 2;
    Bitmap* b = open_screen(width, 10);
    for (int x = 0; x < width; x++) b->line[0][x] = (x % 3 == 0) ? 200 : 201;
    auto expect_row = [&](uint16_t on_200, uint16_t on_201, const char* when) {
        for (int x = 0; x < width; x++)
            ASSERT_EQ(screen_at(dest + x, 31), (x % 3 == 0) ? on_200 : on_201) << when << ", column " << x;
    };
    for (int frame = 0; frame < 3; frame++) host_frame_update();
    expect_row(display_rgb565_table()[200], display_rgb565_table()[201], "steady");
    host_pen_modify(200, 255, 0, 0);
    host_pen_modify(201, 0, 0, 255);
    host_frame_update();
    expect_row(0xF800, 0x001F, "changed");
    host_frame_update();
    expect_row(0xF800, 0x001F, "steady again");
}

TEST_F(DesktopTest, FrameBufferThatCannotBeDrawnSkipsOnlyThatFrame) {
    start();
    Bitmap* b = open_screen(240, 10);
    b->line[0][0] = 200;
    headless_frame_buffer_fail(true);
    host_frame_update();
    EXPECT_EQ(screen_at(0, 31), 0);
    headless_frame_buffer_fail(false);
    host_frame_update();
    EXPECT_EQ(screen_at(0, 31), display_rgb565_table()[200]);
}

// In dirty-line mode a row is copied at the two shown frames after it was
// marked, then not again until marked anew; machines that do not report
// their drawing get every row.
TEST_F(DesktopTest, DirtyLineModeCopiesOnlyRowsMarkedInTheLastTwoFrames) {
    port_options_get()->dirty_line = 1;
    start();
    Bitmap* b = open_screen(240, 20, VIDEO_DIRTY_LINES);
    host_frame_update();  // settle: no row is marked from here on
    host_frame_update();
    host_frame_update();
    const uint16_t* t = display_rgb565_table();

    b->line[3][0] = 50;  // drawn but not reported
    b->line[5][0] = 60;
    host_dirty_mark(0, 5, 0, 5, 0);
    host_frame_update();
    EXPECT_EQ(screen_at(0, 31 + 3), 0);
    EXPECT_EQ(screen_at(0, 31 + 5), t[60]);

    b->line[5][0] = 61;
    host_frame_update();  // marked in the previous frame: still copied
    EXPECT_EQ(screen_at(0, 31 + 5), t[61]);
    b->line[5][0] = 62;
    host_frame_update();
    EXPECT_EQ(screen_at(0, 31 + 5), t[61]);

    // Marks outside the bitmap reach its edge rows.
    b->line[19][0] = 70;
    host_dirty_mark(-5, 30, 500, 40, 0);
    host_frame_update();
    EXPECT_EQ(screen_at(0, 31 + 19), t[70]);
}

// A pen's new colour shows in rows nobody marked: the rows hold the same
// pens, but the frame buffer holds their old colours. Both depths.
TEST_F(DesktopTest, DirtyLineModeShowsAPensNewColourInUnmarkedRows) {
    for (int depth : {8, 16}) {
        SCOPED_TRACE(depth);
        port_options_get()->dirty_line = 1;
        start();
        Bitmap* b = host_display_create(240, 20, depth, VIDEO_DIRTY_LINES);
        ASSERT_NE(b, nullptr);
        Machine->scrbitmap = b;
        const uint8_t rgb[3] = {0, 0, 255};
        uint16_t pen = 0;
        ASSERT_EQ(host_colors_allocate(1, rgb, &pen, 1), 0);
        if (depth == 16)
            reinterpret_cast<uint16_t*>(b->line[3])[0] = pen;
        else
            b->line[3][0] = static_cast<uint8_t>(pen);
        host_dirty_mark(0, 3, 0, 3, 0);
        for (int frame = 0; frame < 4; frame++) host_frame_update();  // the mark is two frames old
        EXPECT_EQ(screen_at(0, 31 + 3), 0x001F);
        host_pen_modify(pen, 255, 0, 0);
        host_frame_update();
        EXPECT_EQ(screen_at(0, 31 + 3), 0xF800);
        host_display_close();
        Machine->scrbitmap = nullptr;
        host_shutdown();
    }
}

TEST_F(DesktopTest, DirtyLineModeCopiesEveryRowForMachinesThatDoNotMark) {
    port_options_get()->dirty_line = 1;
    start();
    Bitmap* b = open_screen(240, 20, 0);
    host_frame_update();
    host_frame_update();
    b->line[3][0] = 50;
    host_frame_update();
    EXPECT_EQ(screen_at(0, 31 + 3), display_rgb565_table()[50]);
}

// A 16-bit screen's pixels are pens too: each shows the colour allocated or
// last modified for it, and the interface's white is a pen no palette uses.
TEST_F(DesktopTest, SixteenBitScreenShowsThePensColours) {
    start();
    Bitmap* b = host_display_create(240, 4, 16, 0);
    Machine->scrbitmap = b;
    ASSERT_EQ(b->depth, 16);
    const uint8_t rgb[3 * 3] = {0, 0, 0, 255, 255, 0, 8, 16, 32};
    uint16_t pens[3];
    ASSERT_EQ(host_colors_allocate(3, rgb, pens, 1), 0);
    uint16_t* row = reinterpret_cast<uint16_t*>(b->line[0]);
    row[1] = pens[1];
    row[2] = pens[2];
    row[3] = static_cast<uint16_t>(display_ui_white_pen());
    host_frame_update();
    EXPECT_EQ(screen_at(0, 31), 0);
    EXPECT_EQ(screen_at(1, 31), 0xF800 | 0x07E0);
    EXPECT_EQ(screen_at(2, 31), (1 << 11) | (4 << 5) | 4);
    EXPECT_EQ(screen_at(3, 31), 0xFFFF);
    host_pen_modify(pens[1], 0, 0, 255);
    host_frame_update();
    EXPECT_EQ(screen_at(1, 31), 0x001F);
    uint8_t r, g, bl;
    host_pen_query(pens[2], &r, &g, &bl);
    EXPECT_EQ((std::array<int, 3>{r, g, bl}), (std::array<int, 3>{8, 16, 32}));
}

}  // namespace
