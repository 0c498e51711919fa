// The 052109 tile chip driven directly: bank selection and the extra-RAM
// flag, map and tile flips, ROM readback, the scroll modes and the logged
// register accesses.
#include "boardvideo/k052109.h"

#include <array>
#include <string>
#include <vector>

#include "core/errorlog.h"
#include "core/romload.h"
#include "support/board_harness.h"
#include "video/layers/layers_fixture.h"
#include "video/tilemap.h"

namespace k052109_test {

namespace {

constexpr int REGION = 1;
constexpr int TILES = 256;

// Tile c is solid pen 1 + c mod 15, so a pixel tells which tile was drawn.
uint8_t tile_pen(int c) { return static_cast<uint8_t>(1 + c % 15); }

struct Seen {
    int layer, bank, code, color;
};
std::vector<Seen> seen;
uint8_t callback_flags = 0;

void record(int layer, int bank, int* code, int* color) {
    seen.push_back({layer, bank, *code, *color});
    tile_info.flags = callback_flags;
}

bool logged(const std::string& text) {
    for (const std::string& line : errorlog_captured())
        if (line.find(text) != std::string::npos) return true;
    return false;
}

class K052109 : public LayersTest {
protected:
    std::array<uint16_t, 256> colortable{};

    void SetUp() override {
        LayersTest::SetUp();
        K052109_reset_for_tests();
        seen.clear();
        callback_flags = 0;
        errorlog_capture(true);
        errorlog_clear_captured();
        for (size_t i = 0; i < colortable.size(); i++) colortable[i] = static_cast<uint16_t>(i);
        drv.color_table_len = 256;
        Machine->remapped_colortable = colortable.data();
        start_screen(512, 256);  // wide enough for every column-scroll byte
        ASSERT_EQ(memory_region_create(REGION, TILES * 32), 0);
        uint8_t* rom = memory_region_base(REGION);
        const uint32_t planes[4] = {24, 16, 8, 0};
        uint32_t xo[8], yo[8];
        for (int i = 0; i < 8; i++) xo[i] = static_cast<uint32_t>(i), yo[i] = static_cast<uint32_t>(32 * i);
        for (int c = 0; c < TILES; c++) {
            std::array<uint8_t, 64> pens;
            pens.fill(tile_pen(c));
            vt::encode_element(rom, static_cast<uint32_t>(c * 256), 8, 8, 4, planes, xo, yo, pens.data());
        }
        ASSERT_EQ(K052109_vh_start(REGION, 0, 1, 2, 3, record), 0);
    }
    void TearDown() override {
        K052109_reset_for_tests();
        for (GraphicsSet*& s : Machine->gfx) {
            gfx_set_free(s);
            s = nullptr;
        }
        tilemap_free_all();
        memory_region_free_all();
        errorlog_capture(false);
        Machine->remapped_colortable = nullptr;
        LayersTest::TearDown();
    }
    void frame(int layer) {
        K052109_update_layers();
        tilemap_paint_tiles(nullptr);
        fill_screen(0);
        K052109_draw_layer(screen, layer, 0);
    }
    uint32_t at(int x, int y) { return pixel_read_current(screen, x, y); }
    static void word(int offset, int value) {
        K052109_w(offset, value & 0xFF);
        K052109_w(offset + 1, (value >> 8) & 0xFF);
    }
};

TEST_F(K052109, BankRegistersSelectUntilAChangedHighCodeByteIsWritten) {
    K052109_w(0x1D80, 0x05);  // bank 0 = 5: passes bank 1 and colour bits 2-3 = 1
    K052109_w(0x0000, 0x01);  // layer F cell 0: attribute 1, bank selector 0
    K052109_w(0x4000, 0x00);  // unchanged: the flag stays clear
    EXPECT_FALSE(K052109_extra_ram_in_use());
    frame(0);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen[0].layer, 0);
    EXPECT_EQ(seen[0].bank, 1);
    EXPECT_EQ(seen[0].color, 0x05);

    seen.clear();
    K052109_w(0x4000, 0x01);  // changed: from now on the selector is the bank value
    EXPECT_TRUE(K052109_extra_ram_in_use());
    frame(0);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen[0].code, 0x100);
    EXPECT_EQ(seen[0].bank, 0);
    EXPECT_EQ(seen[0].color, 0x01);
}

TEST_F(K052109, BankChangeRefetchesOnlyTheTilesSelectingIt) {
    K052109_w(0x0000, 0x04);  // cell 0 selects bank 1, the rest bank 0
    frame(0);
    seen.clear();
    K052109_w(0x1D80, 0x30);  // bank 1 changes
    frame(0);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].color, 0x04 | (3 & 3) << 2);
    seen.clear();
    K052109_w(0x1D80, 0x30);  // no change: nothing fetched
    frame(0);
    EXPECT_TRUE(seen.empty());
}

TEST_F(K052109, Register1E80FlipsTheMapsAndTakesTileFlipEnableFromBits1And2) {
    K052109_w(0x1E80, 0x01);
    for (int l = 0; l < 3; l++) EXPECT_EQ(K052109_tilemap(l)->attributes, TILEMAP_FLIPX | TILEMAP_FLIPY);
    EXPECT_EQ(K052109_tile_flip_enable(), 0);

    // The callback asks for flip X; attribute bit 1 asks for flip Y.
    callback_flags = TILE_FLIPX;
    K052109_w(0x0000, 0x02);
    struct Case {
        int reg;
        uint8_t want;
    };
    // Bit 0 (map flip) does not affect the enable bits.
    for (const Case& c : {Case{0x01, 0}, Case{0x03, TILE_FLIPX}, Case{0x05, TILE_FLIPY},
                          Case{0x07, TILE_FLIPX | TILE_FLIPY}, Case{0x06, TILE_FLIPX | TILE_FLIPY}}) {
        K052109_w(0x1E80, c.reg);
        EXPECT_EQ(K052109_tile_flip_enable(), (c.reg >> 1) & 3);
        EXPECT_EQ(K052109_tilemap(0)->attributes, (c.reg & 1) ? TILEMAP_FLIPX | TILEMAP_FLIPY : 0);
        frame(0);
        // The map flip turns the stored tile flips too; cell 0 is the far corner.
        const Tilemap* t = K052109_tilemap(0);
        const bool flipped = c.reg & 1;
        EXPECT_EQ(t->flags[flipped ? t->num_tiles - 1 : 0] & (TILE_FLIPX | TILE_FLIPY), flipped ? (~c.want) & 3 : c.want)
            << "reg " << c.reg;
    }
}

TEST_F(K052109, RomReadbackCoversTheWholeWindowAndPlainReadsLogUnknownRegisters) {
    const uint8_t* rom = memory_region_base(REGION);
    K052109_w(0x1C80, 0x12);
    K052109_set_rom_readback(1);
    for (int offset : {0x0000, 0x0021, 0x1C80, 0x1FFF, 0x3A05, 0x5FFF}) {
        const int code = (offset & 0x1FFF) >> 5;
        EXPECT_EQ(K052109_r(offset), rom[(code << 5) + (offset & 0x1F)]) << std::hex << offset;
    }
    EXPECT_FALSE(seen.empty());  // the callback mapped each read
    EXPECT_EQ(seen.back().layer, 0);

    K052109_set_rom_readback(0);
    errorlog_clear_captured();
    EXPECT_EQ(K052109_r(0x1C80), 0x12);
    EXPECT_TRUE(logged("read from unknown 052109 address 1c80"));
    errorlog_clear_captured();
    K052109_r(0x1A10);
    K052109_r(0x1D00);
    EXPECT_TRUE(errorlog_captured().empty());
}

// Layer A tile (col, row) is code col, so a pixel shows the map column.
class K052109Scroll : public K052109 {
protected:
    void SetUp() override {
        K052109::SetUp();
        for (int row = 0; row < 32; row++)
            for (int col = 0; col < 64; col++) K052109_w(0x2800 + row * 64 + col, col);
    }
};

TEST_F(K052109Scroll, RowScrollModesAndColumnScroll) {
    word(0x1A00, 6);       // lines 0-7: x 0
    word(0x1A10, 6 + 8);   // line 8 (and 8-15 in the 8-line mode): x 8
    word(0x1A12, 6 + 16);  // line 9 alone in the per-line mode: x 16
    struct Case {
        int control;
        int line9_col;
    };
    // 0x06: bits 0-1 = 2 wins over bit 2; 0x03: one value per line;
    // 0x04: column scroll with every column y 0, so x 0 everywhere.
    for (const Case& c : {Case{0x06, 1}, Case{0x03, 2}, Case{0x04, 0}}) {
        K052109_w(0x1C80, c.control);
        frame(1);
        EXPECT_EQ(at(0, 0), tile_pen(0)) << c.control;
        EXPECT_EQ(at(0, 9), tile_pen(c.line9_col)) << c.control;
    }
}

TEST_F(K052109Scroll, ColumnScrollBytesPastTheTableAreStoredUsedAndLogged) {
    K052109_w(0x1C80, 0x04);
    word(0x1A00, 6);
    K052109_w(0x1834, 8);  // screen x 416-423 scroll down one row
    EXPECT_TRUE(logged("write 08 to unknown 052109 address 1834"));
    EXPECT_EQ(K052109_r(0x1834), 8);
    K052109_w(0x2800 + 64 + 52, 200);  // row 1 of column 52
    frame(1);
    EXPECT_EQ(at(415, 0), tile_pen(51));
    EXPECT_EQ(at(416, 0), tile_pen(200));
    EXPECT_EQ(at(423, 0), tile_pen(200));
}

TEST_F(K052109, StartFailsForAMissingOrOddSizedRegion) {
    K052109_reset_for_tests();
    EXPECT_EQ(K052109_vh_start(5, 0, 1, 2, 3, record), 1);
    ASSERT_EQ(memory_region_create(6, 0x3000), 0);
    EXPECT_EQ(K052109_vh_start(6, 0, 1, 2, 3, record), 1);
}

}  // namespace

}  // namespace k052109_test
