// The 051316 zoom and rotate layer driven directly: the unscaled mapping and
// its display offset, scaling and mirroring, wraparound, orientations, ROM
// readback and the refused bit depths.
#include "boardvideo/k051316.h"

#include <array>
#include <string>
#include <vector>

#include "core/errorlog.h"
#include "core/romload.h"
#include "support/board_harness.h"
#include "video/layers/layers_fixture.h"
#include "video/palette.h"
#include "video/tilemap.h"

namespace {

constexpr int REGION = 3;
constexpr uint32_t BACKGROUND = 0xFE;

// Every tile uses tile 0, whose pen depends on the pixel; the tile's colour
// code (column + row) tells tiles apart. Map pixel (sx, sy) therefore shows:
uint32_t source(int sx, int sy) {
    // Each 16 x 16 tile adds 16 per colour code to a pen of 1 to 15. For example, (40, 14) is in
    // tile (2, 0), so colour 2, and at pixel (8, 14), so pen 1 + 22 % 15 = 8, which gives 40.
    return static_cast<uint32_t>(((sx / 16 + sy / 16) & 15) * 16 + 1 + (sx % 16 + sy % 16) % 15);
}

// Leaves code and colour as they are, so the colour bytes that begin() writes select the palette
// row source() expects.
void identity_cb(int*, int*) {}

bool logged(const std::string& text) {
    for (const std::string& line : errorlog_captured())
        if (line.find(text) != std::string::npos) return true;
    return false;
}

class K051316 : public LayersTest {
protected:
    std::array<uint16_t, 256> colortable{};
    static constexpr int W = 400, H = 256;

    void SetUp() override {
        LayersTest::SetUp();
        K051316_reset_for_tests();
        errorlog_capture(true);
        errorlog_clear_captured();
        transparent_platform_pen = 0;
    }
    void TearDown() override {
        stop();
        memory_region_free_all();
        errorlog_capture(false);
        LayersTest::TearDown();
    }
    // Tests that call begin() twice need this in between, because begin() creates the region and
    // starts the chip afresh. Each set pointer is cleared after its free, so running this again
    // from TearDown frees nothing twice.
    void stop() {
        K051316_reset_for_tests();
        for (GraphicsSet*& s : Machine->gfx) {
            gfx_set_free(s);
            s = nullptr;
        }
        tilemap_free_all();
        // The table is a member of the fixture, so the machine must not keep a pointer to it once
        // the test ends.
        Machine->remapped_colortable = nullptr;
        memory_region_free_all();
    }
    // Screen, ROM and chip for one orientation.
    void begin(uint32_t orientation = 0) {
        set_orientation(orientation);
        for (size_t i = 0; i < colortable.size(); i++) colortable[i] = static_cast<uint16_t>(i);
        drv.color_table_len = 256;
        Machine->remapped_colortable = colortable.data();
        start_screen(W, H);
        ASSERT_EQ(memory_region_create(REGION, 0x1000), 0);
        uint8_t* rom = memory_region_base(REGION);
        std::memset(rom, 0, 0x1000);
        // Packed 4-bit pixels: a row takes 64 bits (8 bytes) and a tile 128 bytes, so tile 0 fills
        // ROM bytes 0 to 0x7F.
        const uint32_t planes[4] = {0, 1, 2, 3};
        uint32_t xo[16], yo[16];
        for (uint32_t i = 0; i < 16; i++) xo[i] = 4 * i, yo[i] = 64 * i;
        std::array<uint8_t, 256> pens;
        for (int y = 0; y < 16; y++)
            for (int x = 0; x < 16; x++) pens[y * 16 + x] = static_cast<uint8_t>(1 + (x + y) % 15);
        vt::encode_element(rom, 0, 16, 16, 4, planes, xo, yo, pens.data());
        for (int i = 1; i < 0x1000; i += 97) rom[i] |= 0;  // tiles past 0 stay blank
        ASSERT_EQ(K051316_vh_start_0(REGION, 4, identity_cb), 0);
        // Offsets from 0x400 hold one colour byte per tile. 32 x 32 tiles of 16 pixels make the
        // map 512 pixels square, the limit the edge tests count from.
        for (int row = 0; row < 32; row++)
            for (int col = 0; col < 32; col++) K051316_0_w(0x400 + col + 32 * row, (col + row) & 15);
        // An increment of 0x800 is one source pixel per screen pixel; pair 2 steps x along a line
        // and pair 10 steps y down the screen.
        ctrl16(2, 0x800);
        ctrl16(10, 0x800);
    }
    // The high byte goes to the lower register. A negative value is split as two's complement:
    // -0x800 writes F8, then 00.
    static void ctrl16(int reg, int value) {
        K051316_ctrl_0_w(reg, (value >> 8) & 0xFF);
        K051316_ctrl_0_w(reg + 1, value & 0xFF);
    }
    // The tile map is updated before its tiles are painted, and the screen is filled just before
    // the layer, so pixels the layer leaves alone read back as BACKGROUND.
    void draw() {
        K051316_update_0();
        tilemap_paint_tiles(nullptr);
        fill_screen(BACKGROUND);
        K051316_draw_0(screen);
    }
    uint32_t at(int x, int y) { return pixel_read_current(screen, x, y); }
};

TEST_F(K051316, UnscaledShowsTheMapShiftedBy89And16AndTheOffsetMovesIt) {
    begin();
    draw();
    for (auto [x, y] : {std::pair{89, 16}, std::pair{100, 40}, std::pair{399, 255}})
        EXPECT_EQ(at(x, y), source(x - 89, y - 16)) << x << "," << y;
    EXPECT_EQ(at(88, 40), BACKGROUND);
    EXPECT_EQ(at(100, 15), BACKGROUND);
    K051316_set_offset(0, 10, 4);
    draw();
    // The offset moves map pixel (0, 0) from screen (89, 16) to (99, 20).
    EXPECT_EQ(at(120, 40), source(120 - 99, 40 - 20));
}

TEST_F(K051316, IncrementsScaleAndMirror) {
    begin();
    ctrl16(2, 0x1000);  // two source pixels per screen pixel
    draw();
    EXPECT_EQ(at(89 + 20, 30), source(40, 14));
    // Column 255 reads source 2 x 255 = 510, the last one inside the map; column 256 would read
    // 512 and stays empty.
    EXPECT_EQ(at(89 + 255, 30), source(510, 14));
    EXPECT_EQ(at(89 + 256, 30), BACKGROUND);

    ctrl16(2, -0x800);  // mirrored, starting at source column 255
    // The start value counts eighths of a pixel: 0x7F8 = 2040 = 8 x 255. Stepping back one pixel
    // per column reaches 0 at column 255, so column 256 is off the map.
    ctrl16(0, 0x7F8);
    draw();
    EXPECT_EQ(at(89, 30), source(255, 14));
    EXPECT_EQ(at(89 + 100, 30), source(155, 14));
    EXPECT_EQ(at(89 + 256, 30), BACKGROUND);
}

TEST_F(K051316, WraparoundRepeatsTheMapOtherwiseOutsideKeepsTheBackground) {
    begin();
    draw();
    EXPECT_EQ(at(80, 10), BACKGROUND);
    K051316_wraparound_enable(0, 1);
    draw();
    // Screen (80, 10) is map (-9, -6), which wraps to (503, 506).
    EXPECT_EQ(at(80, 10), source(512 - 9, 512 - 6));
}

TEST_F(K051316, OrientationsShowTheSameGamePicture) {
    begin();
    ctrl16(2, 0x700);
    ctrl16(4, 0x100);  // rotated a little
    draw();
    // read_game gives the picture in game coordinates, so the two orientations can be compared
    // directly. The registers are written again with equal values to leave orientation as the only
    // difference.
    const std::vector<uint32_t> plain = read_game(screen, W, H);
    stop();
    begin(ORIENTATION_SWAP_XY | ORIENTATION_FLIP_X);
    ctrl16(2, 0x700);
    ctrl16(4, 0x100);
    draw();
    EXPECT_EQ(read_game(screen, W, H), plain);
}

TEST_F(K051316, UnrotatedShortcutsMatchThePerPixelPath) {
    struct Case {
        int startx, incxx, dx;
    };
    // Unscaled (also shifted left and right), half width, mirrored.
    const Case cases[] = {{0, 0x800, 0}, {0x40, 0x800, -30}, {0, 0x800, 200}, {0, 0x1000, 0}, {0x7F8, -0x800, 0},
                          {0x100, 0x600, 5}, {0xC00, 0x800, 0}, {0xC00, 0x600, 0}};
    for (uint32_t o : {0u, ORIENTATION_SWAP_XY | ORIENTATION_FLIP_X}) {
        stop();
        begin(o);
        for (const Case& c : cases) {
            // A start of 0xC00 is source column 384, so 128 map columns remain: they cover 128
            // screen columns unscaled, and 171 at 0x600, three quarters of a pixel per step.
            ctrl16(0, c.startx);
            ctrl16(2, c.incxx);
            K051316_set_offset(0, c.dx, 0);
            // Set for both draws, because the previous case left the general path forced.
            K051316_force_general_path(false);
            draw();
            const std::vector<uint32_t> fast = read_game(screen, W, H);
            K051316_force_general_path(true);
            draw();
            EXPECT_EQ(read_game(screen, W, H), fast) << "orientation " << o << " incxx " << c.incxx;
        }
    }
}

TEST_F(K051316, RomReadbackBanksHalvesFor4BitsAndIsRefusedByByte14) {
    begin();
    const uint8_t* rom = memory_region_base(REGION);
    // Two pixels share a ROM byte at this depth, so the offset is halved: 0x21 reads byte 0x10.
    // Register 12 then adds 0x400 after the halving.
    EXPECT_EQ(K051316_rom_0_r(0x21), rom[0x10]);
    K051316_ctrl_0_w(12, 1);
    EXPECT_TRUE(logged("write 01 to 051316 reg c"));
    EXPECT_EQ(K051316_rom_0_r(0x22), rom[0x400 + 0x11]);
    K051316_ctrl_0_w(14, 1);
    EXPECT_EQ(K051316_rom_0_r(0x22), 0);
}

TEST_F(K051316, StartRefusesOtherBitDepths) {
    ASSERT_EQ(memory_region_create(REGION, 0x1000), 0);
    EXPECT_EQ(K051316_vh_start_0(REGION, 5, identity_cb), 1);
    EXPECT_TRUE(logged("K051316_vh_start supports only 4 or 7 bpp"));
    // The depth is accepted here, so the missing region alone must make the start fail.
    EXPECT_EQ(K051316_vh_start_1(REGION + 1, 4, identity_cb), 1);  // no region
}

}  // namespace
