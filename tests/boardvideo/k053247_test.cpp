// The 053247 sprite chip and 053246 control chip on their own (no board of
// this family yet): the priority-code table with inactive entries, the
// vertical adjustment and its message, vertical mirroring of one-cell
// sprites, the x zoom word and the ROM readback byte order.
#include "boardvideo/k053247.h"

#include <array>
#include <cstring>
#include <string>

#include "core/cpuexec.h"
#include "core/errorlog.h"
#include "core/romload.h"
#include "support/board_harness.h"
#include "ui/ui.h"
#include "video/layers/layers_fixture.h"
#include "video/palette.h"

namespace k053247_test {

namespace {

constexpr int REGION = 2;
constexpr int CELLS = 64;
constexpr uint32_t BACKGROUND = 0xF0;

// Cell c: pen 15 in its top-left 8 x 8 quadrant, elsewhere pen 1 + c mod 14;
// the last cell only has its top half (pens 15 and 1), to show overlays.
constexpr int HALF_CELL = 63;
uint8_t cell_pen(int c, int x, int y) {
    if (c == HALF_CELL && y >= 8) return 0;
    return x < 8 && y < 8 ? 15 : static_cast<uint8_t>(1 + c % 14);
}

void sprite_cb(int*, int* color, int* priority) {
    *color &= 0x0F;
    *priority = 0;
}

// Word 3 0xFFFB and word 2 0xFFD8 put a 1x1 unzoomed sprite at (40, 32)
// with display offsets 0. Priority code 0 is taken by every empty entry
// (the last one in RAM wins), so the tests use code 1.
constexpr uint16_t X40 = 0xFFFB, Y32 = 0xFFD8;

class K053247 : public LayersTest {
protected:
    std::array<uint16_t, 256> colortable{};

    void SetUp() override {
        LayersTest::SetUp();
        K053247_reset_for_tests();
        ui_frame_state_reset();
        errorlog_capture(true);
        errorlog_clear_captured();
        for (size_t i = 0; i < colortable.size(); i++) colortable[i] = static_cast<uint16_t>(i);
        drv.color_table_len = 256;
        drv.total_colors = 256;
        drv.frames_per_second = 60;
        Machine->remapped_colortable = colortable.data();
        current_frame = 0;
        start_screen(256, 256);
        ASSERT_EQ(memory_region_create(REGION, CELLS * 128), 0);
        uint8_t* rom = memory_region_base(REGION);
        const uint32_t planes[4] = {0, 1, 2, 3};
        const uint32_t xo[16] = {8, 12, 0, 4, 24, 28, 16, 20, 40, 44, 32, 36, 56, 60, 48, 52};
        uint32_t yo[16];
        for (int i = 0; i < 16; i++) yo[i] = static_cast<uint32_t>(64 * i);
        for (int c = 0; c < CELLS; c++) {
            std::array<uint8_t, 256> pens;
            for (int y = 0; y < 16; y++)
                for (int x = 0; x < 16; x++) pens[y * 16 + x] = cell_pen(c, x, y);
            vt::encode_element(rom, static_cast<uint32_t>(c * 1024), 16, 16, 4, planes, xo, yo, pens.data());
        }
        ASSERT_EQ(K053247_vh_start(REGION, 0, 1, 2, 3, sprite_cb), 0);
    }
    void TearDown() override {
        K053247_reset_for_tests();
        ui_frame_state_reset();
        for (GraphicsSet*& s : Machine->gfx) {
            gfx_set_free(s);
            s = nullptr;
        }
        memory_region_free_all();
        errorlog_capture(false);
        Machine->remapped_colortable = nullptr;
        LayersTest::TearDown();
    }
    static void entry(int e, std::array<uint16_t, 8> words) {
        for (int i = 0; i < 8; i++) K053247_word_w(16 * e + 2 * i, words[i]);
    }
    void draw() {
        fill_screen(BACKGROUND);
        K053247_draw_sprites(screen, 0, 255);
    }
    uint32_t at(int x, int y) { return pixel_read_current(screen, x, y); }
    static uint32_t body(int cell) { return static_cast<uint32_t>(1 + cell % 14); }
};

TEST_F(K053247, AnInactiveLaterEntryTakesItsPriorityCodesSlot) {
    entry(0, {0x8005, 0x00, Y32, X40, 0x40, 0x40, 0, 0});
    entry(1, {0x0005, 0x00, Y32, X40, 0x40, 0x40, 0, 0});
    draw();
    EXPECT_EQ(at(50, 40), BACKGROUND);
    entry(1, {0x0004, 0x00, Y32, X40, 0x40, 0x40, 0, 0});
    draw();
    EXPECT_EQ(at(50, 40), body(0));
}

TEST_F(K053247, UnknownYOffsetIsShownAndAKnownOneAdjusts) {
    entry(0, {0x8001, 0x00, Y32, X40, 0x40, 0x40, 0, 0});
    draw();
    EXPECT_STREQ(ui_message_text(), "unknown spriteoffsY 0000");
    EXPECT_EQ(at(50, 32), body(0));

    ui_frame_state_reset();
    K053246_w(3, 110);  // adjustment 23: y = -(y + 110 + 23)
    entry(0, {0x8001, static_cast<uint16_t>(0), static_cast<uint16_t>(Y32 - 133), X40, 0x40, 0x40, 0, 0});
    draw();
    EXPECT_EQ(ui_message_frames_left(), 0);
    EXPECT_EQ(at(50, 32), body(0));
    EXPECT_EQ(at(50, 31), BACKGROUND);
}

TEST_F(K053247, MirrorYOnOneCellOverlaysItsVerticalMirror) {
    // Code 63: column and row base 7 pick cell 21 + 42 = 63.
    entry(0, {0x8001, HALF_CELL, Y32, X40, 0x40, 0x40, 0x8000, 0});
    draw();
    EXPECT_EQ(at(42, 34), 15u);  // the cell's own top half
    EXPECT_EQ(at(50, 34), body(HALF_CELL));
    EXPECT_EQ(at(42, 45), 15u);  // and its mirror image below
    EXPECT_EQ(at(50, 45), body(HALF_CELL));
}

TEST_F(K053247, XZoomWord0ScalesBy0x800000NotTheYZoom) {
    entry(0, {0x8001, 0x00, Y32, X40, 0x40, 0x00, 0, 0});
    draw();
    // 128 times as wide: a band across the whole screen, still 16 rows high.
    EXPECT_EQ(at(0, 40), body(0));
    EXPECT_EQ(at(255, 40), body(0));
    EXPECT_EQ(at(0, 50), BACKGROUND);
}

TEST_F(K053247, Readback053246ReadsTheOddByteFirst) {
    const uint8_t* rom = memory_region_base(REGION);
    EXPECT_EQ(K053246_r(0), 0);  // line not set: logged, 0
    EXPECT_FALSE(errorlog_captured().empty());
    K053246_w(4, 0x05);
    K053246_set_rom_readback(1);
    EXPECT_EQ(K053246_rom_word_r(0), rom[11] << 8 | rom[10]);
    K053246_set_rom_readback(2);  // only exactly 1 reads the ROM
    EXPECT_EQ(K053246_r(0), 0);
}

}  // namespace

}  // namespace k053247_test
