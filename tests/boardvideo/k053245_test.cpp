// The 053245 sprite chip and 053244 control chip driven directly: zoom
// words, mirroring, the code reorder, byte and word views of the RAM and
// the ROM readback byte order.
#include "boardvideo/k053245.h"

#include <array>
#include <string>

#include "core/cpuexec.h"
#include "core/errorlog.h"
#include "core/romload.h"
#include "support/board_harness.h"
#include "video/layers/layers_fixture.h"
#include "video/palette.h"

namespace k053245_test {

namespace {

constexpr int REGION = 2;
constexpr int CELLS = 128;
constexpr uint32_t BACKGROUND = 0xF0;

uint8_t cell_pen(int c, int x, int y) { return x < 8 && y < 8 ? 15 : static_cast<uint8_t>(1 + c % 14); }

int last_code = -1;
void sprite_cb(int* code, int* color, int*) {
    last_code = *code;
    *color &= 0x0F;
}

bool logged(const std::string& text) {
    for (const std::string& line : errorlog_captured())
        if (line.find(text) != std::string::npos) return true;
    return false;
}

// Word 3 0xFFD3 and word 2 0xFFD1 put a 1x1 unzoomed sprite at (40, 32).
constexpr uint16_t X40 = 0xFFD3, Y32 = 0xFFD1;

class K053245 : public LayersTest {
protected:
    std::array<uint16_t, 256> colortable{};

    void SetUp() override {
        LayersTest::SetUp();
        K053245_reset_for_tests();
        errorlog_capture(true);
        errorlog_clear_captured();
        for (size_t i = 0; i < colortable.size(); i++) colortable[i] = static_cast<uint16_t>(i);
        drv.color_table_len = 256;
        drv.total_colors = 256;
        Machine->remapped_colortable = colortable.data();
        current_frame = 0;
        start_screen(256, 256);
        ASSERT_EQ(memory_region_create(REGION, CELLS * 128), 0);
        uint8_t* rom = memory_region_base(REGION);
        const uint32_t planes[4] = {24, 16, 8, 0};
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
        ASSERT_EQ(K053245_vh_start(REGION, 0, 1, 2, 3, sprite_cb), 0);
    }
    void TearDown() override {
        K053245_reset_for_tests();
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
        for (int i = 0; i < 8; i++) K053245_word_w(16 * e + 2 * i, words[i]);
    }
    void draw() {
        fill_screen(BACKGROUND);
        K053245_draw_sprites(screen, 0, 255);
    }
    uint32_t at(int x, int y) { return pixel_read_current(screen, x, y); }
    static uint32_t body(int cell) { return static_cast<uint32_t>(1 + cell % 14); }
};

TEST_F(K053245, YZoomWordHidesOrStretches) {
    struct Case {
        uint16_t zoom;
        uint32_t at_y40, at_y52;
    };
    // 0x40 full size (rows 32-47); 0x20 twice the height (rows 24-55).
    const Case cases[] = {{0x40, body(0x20), BACKGROUND}, {0x20, body(0x20), body(0x20)},
                          {0x2001, BACKGROUND, BACKGROUND}};
    for (const Case& c : cases) {
        entry(0, {0x8000, 0x20, Y32, X40, c.zoom, 0x40, 0, 0});
        draw();
        EXPECT_EQ(at(50, 40), c.at_y40) << c.zoom;
        EXPECT_EQ(at(50, 52), c.at_y52) << c.zoom;
        EXPECT_EQ(at(54, 40), c.at_y40) << "the width stays";
        EXPECT_EQ(at(57, 40), BACKGROUND);
    }
}

// A zoom word of 0 scales by 0x800000 (128 times): the 16-row cell centred
// on line 40 spans far past both screen edges, one source row to 128 lines.
// With word 0 bit 14 clear the width keeps word 5's zoom; set, word 4's.
TEST_F(K053245, YZoomWordZeroScalesBy0x800000) {
    entry(0, {0x8000, 0x20, Y32, X40, 0, 0x40, 0, 0});
    draw();
    // Line 0 is 984 lines below the top: source row 7 (corner); line 255 row 9.
    EXPECT_EQ(at(42, 0), 15u);
    EXPECT_EQ(at(50, 0), body(0x20));
    EXPECT_EQ(at(42, 255), body(0x20));
    EXPECT_EQ(at(54, 128), body(0x20));
    EXPECT_EQ(at(57, 128), BACKGROUND) << "the width stays";
    EXPECT_EQ(at(38, 128), BACKGROUND);

    entry(0, {0xC000, 0x20, Y32, X40, 0, 0x40, 0, 0});
    draw();
    // Both ways 128 times, centred on (48, 40): column 7 of row 7 covers the top-left corner.
    EXPECT_EQ(at(0, 0), 15u);
    EXPECT_EQ(at(255, 255), body(0x20));
}

TEST_F(K053245, MirrorXRepeatsTheLeftColumnFlipped) {
    // 2x2 at (32, 24); code 0x20 has none of bits 1-4 set.
    entry(0, {0x8500, 0x20, Y32, X40, 0x40, 0x40, 0x100, 0});
    draw();
    EXPECT_EQ(at(34, 26), 15u);          // left column: pen 15 top-left
    EXPECT_EQ(at(61, 26), 15u);          // right column: mirrored, pen 15 top-right
    EXPECT_EQ(at(50, 26), body(0x20));   // and its left half is the body
    EXPECT_EQ(at(42, 44), body(0x28));   // lower row: code + 8 twice
    EXPECT_EQ(at(50, 44), body(0x28));
}

TEST_F(K053245, CodeBits1To4AreReorderedBeforeTheCallback) {
    struct Case {
        uint16_t word1;
        int code;
    };
    for (const Case& c : {Case{0x10, 0x04}, Case{0x08, 0x10}, Case{0x04, 0x02}, Case{0x02, 0x08},
                          Case{0x1E1, 0x1E1}}) {
        entry(0, {0x8000, c.word1, Y32, X40, 0x40, 0x40, 0, 0});
        draw();
        EXPECT_EQ(last_code, c.code) << std::hex << c.word1;
    }
}

TEST_F(K053245, ByteViewIsHighByteFirstAndKeepMasksHold) {
    K053245_word_w(0x10, 0x1234);
    EXPECT_EQ(K053245_r(0x10), 0x12);
    EXPECT_EQ(K053245_r(0x11), 0x34);
    K053245_w(0x11, 0xAB);
    EXPECT_EQ(K053245_word_r(0x10), 0x12AB);
    K053245_word_w(0x10, 0xFF000056u);  // keep the high byte
    EXPECT_EQ(K053245_word_r(0x10), 0x1256);
}

TEST_F(K053245, Readback053244ReadsBytes1032AndLogsOtherReads) {
    const uint8_t* rom = memory_region_base(REGION);
    EXPECT_EQ(K053244_r(12), 0);
    EXPECT_TRUE(logged("read from unknown 053244 address c"));
    K053244_w(5, 0x10);
    K053244_w(9, 0x03);  // group of four at byte 12
    const int want[4] = {13, 12, 15, 14};
    for (int o = 0; o < 4; o++) EXPECT_EQ(K053244_r(12 + o), rom[want[o]]) << o;
    K053244_w(6, 0x77);
    EXPECT_TRUE(logged("write 77 to unknown 053244 address 6"));
}

}  // namespace

}  // namespace k053245_test
