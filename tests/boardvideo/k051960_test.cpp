// The 051960 sprite chip and 051937 port driven directly: drawing order,
// the unzoomed and zoomed paths with shadows, x wrap-around, colour marking,
// the 051937 registers and the window shared with the 052109.
#include "boardvideo/k051960.h"

#include <array>
#include <string>
#include <vector>

#include "boardvideo/k052109.h"
#include "core/cpuexec.h"
#include "core/errorlog.h"
#include "core/romload.h"
#include "support/board_harness.h"
#include "video/layers/layers_fixture.h"
#include "video/palette.h"
#include "video/tilemap.h"

namespace k051960_test {

namespace {

constexpr int TILE_REGION = 1, SPRITE_REGION = 2;
// At 128 bytes per cell, 64 cells fill a sprite ROM of 0x2000 bytes.
constexpr int CELLS = 64;
constexpr uint32_t BACKGROUND = 0xF0;

// Cell c: pen 15 in its top-left 8 x 8 quadrant (shadow pixels, flips),
// elsewhere pen 1 + c mod 14.
uint8_t cell_pen(int c, int x, int y) { return x < 8 && y < 8 ? 15 : static_cast<uint8_t>(1 + c % 14); }

// Colour byte: bits 0-3 colour code, bits 4-5 priority.
void sprite_cb(int*, int* color, int* priority) {
    *priority = (*color >> 4) & 3;
    *color &= 0x0F;
}
// The 052109 is started for the shared window only; no test here draws its tiles, so codes and
// colours can stay as they are.
void tile_cb(int, int, int*, int*) {}

bool logged(const std::string& text) {
    for (const std::string& line : errorlog_captured())
        if (line.find(text) != std::string::npos) return true;
    return false;
}

class K051960 : public LayersTest {
protected:
    std::array<uint16_t, 256> colortable{};

    void SetUp() override {
        LayersTest::SetUp();
        K052109_reset_for_tests();
        K051960_reset_for_tests();
        errorlog_capture(true);
        errorlog_clear_captured();
        for (size_t i = 0; i < colortable.size(); i++) colortable[i] = static_cast<uint16_t>(i);
        drv.color_table_len = 256;
        drv.total_colors = 256;
        Machine->remapped_colortable = colortable.data();
        // Differs from BACKGROUND, so the shadow test can tell a pixel drawn with this pen from
        // one left alone.
        transparent_platform_pen = 0xEE;
        current_frame = 0;
        start_screen(256, 256);
        ASSERT_EQ(memory_region_create(TILE_REGION, 0x2000), 0);
        // A byte pattern rather than a picture: the tile ROM is only read back, in the combined
        // window test.
        for (int i = 0; i < 0x2000; i++) memory_region_base(TILE_REGION)[i] = static_cast<uint8_t>(i * 7);
        ASSERT_EQ(memory_region_create(SPRITE_REGION, CELLS * 128), 0);
        uint8_t* rom = memory_region_base(SPRITE_REGION);
        // Eight pixels of a row take four bytes, one per plane. The right half of a cell starts 32
        // bytes in and the lower half 64 bytes in, so pixel (8, 8) begins at bit 256 + 512 = 768,
        // byte 96 of the cell's 128.
        const uint32_t planes[4] = {0, 8, 16, 24};
        uint32_t xo[16], yo[16];
        for (int i = 0; i < 8; i++) {
            xo[i] = static_cast<uint32_t>(i), xo[i + 8] = static_cast<uint32_t>(256 + i);
            yo[i] = static_cast<uint32_t>(32 * i), yo[i + 8] = static_cast<uint32_t>(512 + 32 * i);
        }
        for (int c = 0; c < CELLS; c++) {
            std::array<uint8_t, 256> pens;
            for (int y = 0; y < 16; y++)
                for (int x = 0; x < 16; x++) pens[y * 16 + x] = cell_pen(c, x, y);
            vt::encode_element(rom, static_cast<uint32_t>(c * 1024), 16, 16, 4, planes, xo, yo, pens.data());
        }
        ASSERT_EQ(K052109_vh_start(TILE_REGION, 0, 1, 2, 3, tile_cb), 0);
        ASSERT_EQ(K051960_vh_start(SPRITE_REGION, 0, 1, 2, 3, sprite_cb), 0);
    }
    void TearDown() override {
        K052109_reset_for_tests();
        K051960_reset_for_tests();
        for (GraphicsSet*& s : Machine->gfx) {
            gfx_set_free(s);
            s = nullptr;
        }
        tilemap_free_all();
        memory_region_free_all();
        errorlog_capture(false);
        current_frame = 0;
        // The colour table is a fixture member and dies with it, so the machine's pointer is
        // dropped here.
        Machine->remapped_colortable = nullptr;
        LayersTest::TearDown();
    }
    // Entry e: active with priority code, size, code, colour byte, zoom bytes, position.
    static void entry(int e, int prio_code, int size, int code, int color, int x, int y, int zoomx = 0,
                      int zoomy = 0, bool flipx = false) {
        // The zoom arguments are the 6-bit fields, not the whole bytes: each shares its byte with
        // bit 8 of the position, and the x byte also holds the mirror bit. With x = 0x1F8 and
        // zoomx = 0x10, byte 6 is 0x41 and byte 7 is 0xF8.
        const uint8_t b[8] = {static_cast<uint8_t>(0x80 | prio_code),
                              static_cast<uint8_t>(size << 5 | (code >> 8)),
                              static_cast<uint8_t>(code),
                              static_cast<uint8_t>(color),
                              static_cast<uint8_t>(zoomy << 2 | (y >> 8)),
                              static_cast<uint8_t>(y),
                              static_cast<uint8_t>(zoomx << 2 | (flipx ? 2 : 0) | (x >> 8)),
                              static_cast<uint8_t>(x)};
        for (int i = 0; i < 8; i++) K051960_w(8 * e + i, b[i]);
    }
    void draw(int min = 0, int max = 3) {
        fill_screen(BACKGROUND);
        K051960_draw_sprites(screen, min, max);
    }
    uint32_t at(int x, int y) { return pixel_read_current(screen, x, y); }
    static uint32_t body(int cell, int color = 0) { return static_cast<uint32_t>(color * 16 + 1 + cell % 14); }
};

// y position 224 puts the sprite's top at screen line 32.
constexpr int Y = 224, TOP = 32;

TEST_F(K051960, PriorityCodesOrderTheDrawingAndTheLaterEntryOfACodeWins) {
    entry(0, 5, 0, 1, 0, 40, Y);
    entry(1, 5, 0, 2, 0, 80, Y);  // same code: replaces entry 0
    entry(2, 1, 0, 3, 0, 120, Y);
    entry(3, 0, 0, 4, 0, 124, Y);  // lower code: drawn first, under entry 2
    draw();
    EXPECT_EQ(at(48, TOP + 12), BACKGROUND);
    EXPECT_EQ(at(88, TOP + 12), body(2));
    // Entry 2 covers x 120 to 135 and entry 3 covers 124 to 139. At 132 they overlap and the
    // higher code shows; at 138 only entry 3 is left.
    EXPECT_EQ(at(132, TOP + 12), body(3));
    EXPECT_EQ(at(138, TOP + 12), body(4));

    // The callback's priority limits what one call draws.
    entry(4, 6, 0, 5, 0x20, 160, Y);  // priority 2
    // Entries 0 to 3 are still in sprite RAM, but their colour byte 0 gives priority 0, outside
    // the range 2 to 2. Colour byte 0x20 gives priority 2 and colour 0.
    draw(2, 2);
    EXPECT_EQ(at(168, TOP + 12), body(5));
    EXPECT_EQ(at(88, TOP + 12), BACKGROUND);
}

TEST_F(K051960, ZoomBytesBelow4StayUnzoomedWithShadowsOthersScaleWithout) {
    struct Case {
        int zx, zy, frame;
        uint32_t shadow_px;  // what pen 15 shows
        bool scaled;
    };
    // Zoom fields 0 (byte values 0-3) stay unzoomed.
    const Case cases[] = {
        {0, 0, 0, 0xEE, false},
        {0, 0, 1, BACKGROUND, false},
        {0x10, 0, 0, 2 * 16 + 15, true},  // x scale 112/128: 14 pixels wide
    };
    for (const Case& c : cases) {
        current_frame = c.frame;
        // From colour byte 0x82 the callback takes colour 2 and priority 0; bit 7 is in neither
        // field.
        entry(0, 0, 0, 6, 0x80 | 2, 40, Y, c.zx, c.zy);
        draw();
        // This probe is inside the pen 15 quadrant. The unzoomed sprite shows the platform pen
        // there on frame 0 and the background on frame 1, while the scaled one draws pen 15 as an
        // ordinary colour, 47.
        EXPECT_EQ(at(42, TOP + 2), c.shadow_px) << c.zx << "," << c.frame;
        EXPECT_EQ(at(50, TOP + 12), body(6, 2));
        // Fourteen pixels from x 40 end at 53, so 54 is the first column a scaled sprite leaves
        // empty; the unzoomed one runs to 55.
        EXPECT_EQ(at(54, TOP + 12), c.scaled ? BACKGROUND : body(6, 2));
        // The table is shared with everything else drawn in colour 2, so a change left in entry 47
        // would outlast the sprite.
        EXPECT_EQ(colortable[2 * 16 + 15], 2 * 16 + 15) << "the borrowed entry is restored";
    }
}

TEST_F(K051960, XWrapsAt512AndSizesPickTheirCells) {
    entry(0, 0, 1, 8, 0, 0x1F8, Y);  // 2x1 at x -8: its second column at x 8
    draw();
    // x = 504 counts as -8, so cell 8 covers -8 to 7 and cell 9 covers 8 to 23.
    EXPECT_EQ(at(12, TOP + 12), body(9));
    entry(0, 0, 3, 8, 0, 40, Y, 0, 0, true);  // 2x2 mirrored: columns swap
    draw();
    // Mirroring swaps whole cells as well as their pixels: cell 9 now covers x 40 to 55 and cell 8
    // covers 56 to 71. The second row, cells 10 and 11, starts at TOP + 16.
    EXPECT_EQ(at(50, TOP + 12), body(9));
    EXPECT_EQ(at(66, TOP + 12), body(8));
    EXPECT_EQ(at(50, TOP + 28), body(11));
    EXPECT_EQ(at(66, TOP + 28), body(10));
}

TEST_F(K051960, MarksPens1To15OfEachUsedColourAndSkipsCodesPastThePalette) {
    std::vector<uint8_t> used(256, 0);
    uint8_t* saved = colors_in_use;
    // Marks go to a local buffer, and the saved pointer is put back before the checks, so the
    // global never outlives the buffer.
    colors_in_use = used.data();
    // Colour 4 would start at entry 64, just past this limit. The buffer keeps 256 entries, so a
    // stray mark would show in the check of entry 65.
    drv.total_colors = 64;  // colour codes 0-3 only
    entry(0, 0, 0, 0, 3, 0, Y);
    entry(1, 1, 0, 0, 4, 0, Y);
    K051960_mark_sprite_colors();
    colors_in_use = saved;
    EXPECT_EQ(used[48], 0);
    for (int p = 1; p < 16; p++) EXPECT_EQ(used[48 + p], COLOR_USE_VISIBLE);
    EXPECT_EQ(used[64 + 1], 0);
    EXPECT_TRUE(logged("past the palette"));
}

TEST_F(K051960, Port051937PulsesReadsBackRomAndLogsOtherOffsets) {
    EXPECT_EQ(K051937_r(0), 0);
    EXPECT_EQ(K051937_r(0), 1);
    EXPECT_EQ(K051937_r(0), 0);
    EXPECT_EQ(K051937_r(1), 0);
    EXPECT_TRUE(logged("read unknown 051937 address 1"));
    K051937_w(6, 0x12);
    EXPECT_TRUE(logged("write 12 to unknown 051937 address 6"));

    // This write also switches K051960_r from sprite RAM to sprite ROM, so it must come before the
    // reads below. The NMI getter returns the register bit itself, 4, not 1.
    K051937_w(0, 0x2D);
    EXPECT_EQ(K051960_irq_enabled(), 1);
    EXPECT_EQ(K051960_nmi_enabled(), 4);
    EXPECT_NE(K051960_screen_flipped(), 0);
    // Cell 1's bytes through the window: offset 4 x 8 = ROM offset 8 (code 0, low 8)
    // and bank 0 = 1 adds 0x100 (code 8).
    const uint8_t* rom = memory_region_base(SPRITE_REGION);
    K051937_w(2, 1);
    // Window offset 34 is ROM address 8, byte 2. With the bank it becomes 0x108: code 8, group 8,
    // hence ROM byte 8 x 128 + 8 x 4 + 2 = 1058.
    EXPECT_EQ(K051960_r(4 * 8 + 2), rom[(8 << 7) | (8 << 2) | 2]);
    // The port read supplies only the byte number, 5 & 3 = 1; the address is the one left by the
    // K051960_r call above, so the two reads must stay in this order.
    EXPECT_EQ(K051937_r(5), rom[(8 << 7) | (8 << 2) | 1]);
}

TEST_F(K051960, CombinedWindowRoutesByOffsetAndRmrd) {
    K052109_051960_w(0x3C05, 0x55);  // sprite RAM byte 5
    EXPECT_EQ(K051960_r(5), 0x55);
    K052109_051960_w(0x2000, 0x66);  // 052109 tile RAM
    EXPECT_EQ(K052109_r(0x2000), 0x66);
    // The port takes the eight offsets 0x3800 to 0x3807, so this is the first one after it.
    K052109_051960_w(0x3808, 0x77);  // past the port: 052109
    EXPECT_EQ(K052109_r(0x3808), 0x77);
    K052109_051960_w(0x3800, 0x01);  // 051937 register 0
    EXPECT_EQ(K051960_irq_enabled(), 1);
    EXPECT_EQ(K052109_051960_r(0x3C05), 0x55);
    EXPECT_EQ(K052109_051960_r(0x3800), 0);  // pulse
    EXPECT_EQ(K052109_051960_r(0x3800), 1);

    // With readback on, offsets that reached the sprite chip above return tile ROM too, folded to
    // its 0x2000 bytes. 0x3C05 reads byte 0x1C05, which the pattern sets to 0x23, although sprite
    // RAM still holds 0x55.
    K052109_set_rom_readback(1);
    const uint8_t* tiles = memory_region_base(TILE_REGION);
    for (int offset : {0x3800, 0x3C05, 0x2000})
        EXPECT_EQ(K052109_051960_r(offset), tiles[offset & 0x1FFF]) << std::hex << offset;
    K052109_set_rom_readback(0);
}

}  // namespace

}  // namespace k051960_test
