// Graphics decoding from synthetic ROM images: pixels, pen usage, fractions,
// the swap orientation, and the decode list.
#include <cstring>

#include "core/romload.h"
#include "core/video_services.h"
#include "video_fixture.h"

namespace {

// 8 x 8, 2 planes at bits 0 and 4 of each byte pair: x offsets 0-3 and 8-11,
// rows 16 bits apart, 128 bits an element.
GraphicsLayout packed_layout() {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = 1;
    l.planes = 2;
    l.planeoffset[0] = 0;
    l.planeoffset[1] = 4;
    const uint32_t xs[8] = {0, 1, 2, 3, 8, 9, 10, 11};
    for (int i = 0; i < 8; i++) {
        l.xoffset[i] = xs[i];
        l.yoffset[i] = 16 * i;
    }
    l.charincrement = 128;
    return l;
}

// The pen of a packed pixel, computed from the bit layout directly.
int packed_pen(const uint8_t* rom, int x, int y) {
    const int byte = 2 * y + (x >= 4);
    const int bit = x % 4;  // bit offset within the nibble pair, from the top
    const int plane0 = (rom[byte] >> (7 - bit)) & 1;
    const int plane1 = (rom[byte] >> (3 - bit)) & 1;
    return plane0 * 2 + plane1;
}

class GfxDecodeTest : public VideoTest {};

TEST_F(GfxDecodeTest, DecodesPixelsAndPenUsageFromTheBitLayout) {
    uint8_t rom[16];
    for (int i = 0; i < 16; i++) rom[i] = static_cast<uint8_t>(0x9D * (i + 1) ^ (i << 4));
    GraphicsLayout l = packed_layout();
    SetPtr set(gfx_set_decode(rom, &l, sizeof rom));
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->width, 8);
    EXPECT_EQ(set->height, 8);
    EXPECT_EQ(set->total_elements, 1);
    EXPECT_EQ(set->color_granularity, 4);
    EXPECT_EQ(set->line_modulo, 8);
    EXPECT_EQ(set->char_modulo, 64);
    // Pixel (0, 0): bit 7 of byte 0 is the high bit, bit 3 the low bit.
    EXPECT_EQ(set->gfxdata[0], ((rom[0] >> 7) & 1) * 2 + ((rom[0] >> 3) & 1));
    uint32_t usage = 0;
    for (int y = 0; y < 8; y++)
        for (int x = 0; x < 8; x++) {
            const int p = packed_pen(rom, x, y);
            usage |= 1u << p;
            ASSERT_EQ(set->gfxdata[y * 8 + x], p) << x << "," << y;
        }
    EXPECT_EQ(set->pen_usage[0], usage);
    // Decoding again gives the same pixels and usage.
    std::vector<uint8_t> before(set->gfxdata, set->gfxdata + 64);
    gfx_set_decode_element(set.get(), 0, rom, &l, sizeof rom);
    EXPECT_EQ(std::vector<uint8_t>(set->gfxdata, set->gfxdata + 64), before);
    EXPECT_EQ(set->pen_usage[0], usage);
}

TEST_F(GfxDecodeTest, SwapStoresTheElementTransposed) {
    set_orientation(ORIENTATION_SWAP_XY);
    // 8 wide, 16 high, one plane: pixel (x, y) at bit y * 8 + x.
    GraphicsLayout l;
    l.width = 8;
    l.height = 16;
    l.total = 1;
    l.planes = 1;
    for (int i = 0; i < 8; i++) l.xoffset[i] = i;
    for (int i = 0; i < 16; i++) l.yoffset[i] = 8 * i;
    l.charincrement = 128;
    uint8_t rom[16] = {};
    rom[3] = 0x40;  // layout pixel (x = 1, y = 3)
    SetPtr set(gfx_set_decode(rom, &l, sizeof rom));
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->width, 16);
    EXPECT_EQ(set->height, 8);
    for (int y = 0; y < 8; y++)
        for (int x = 0; x < 16; x++) EXPECT_EQ(set->gfxdata[y * 16 + x], (x == 3 && y == 1) ? 1 : 0) << x << "," << y;
}

TEST_F(GfxDecodeTest, FractionsResolveAgainstTheRegion) {
    GraphicsLayout l = packed_layout();
    l.total = gfx_fraction(1, 1);
    l.planeoffset[1] = gfx_fraction(1, 2, 0);
    l.xoffset[5] = gfx_fraction(1, 4, 3);
    gfx_layout_resolve_fractions(&l, 8u * 8192);
    EXPECT_EQ(l.total, 8u * 8192 / 128);
    EXPECT_EQ(l.planeoffset[1], 32768u);
    EXPECT_EQ(l.xoffset[5], 3u + 16384);
    EXPECT_EQ(l.xoffset[4], 8u);  // plain values stay

    GraphicsLayout t = packed_layout();
    t.total = gfx_fraction(1, 1);
    gfx_layout_resolve_fractions(&t, 8u * 4096);
    EXPECT_EQ(t.total, 256u);
    // Degenerate fractions: a zero denominator or element size gives 0 elements.
    GraphicsLayout z = packed_layout();
    z.total = gfx_fraction(1, 0);
    gfx_layout_resolve_fractions(&z, 8u * 4096);
    EXPECT_EQ(z.total, 0u);
    z = packed_layout();
    z.total = gfx_fraction(1, 1);
    z.charincrement = 0x10000;  // low 16 bits are 0
    gfx_layout_resolve_fractions(&z, 8u * 4096);
    EXPECT_EQ(z.total, 0u);
}

TEST_F(GfxDecodeTest, ManyPlanesHaveNoPenUsageAndShortSourcesReadAsZero) {
    GraphicsLayout l = packed_layout();
    l.planes = 6;
    for (int k = 0; k < 6; k++) l.planeoffset[k] = k;
    l.total = 4;
    uint8_t rom[16];
    std::memset(rom, 0xFF, sizeof rom);
    SetPtr set(gfx_set_decode(rom, &l, sizeof rom));  // elements 1-3 lie past the source
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->color_granularity, 64);
    EXPECT_EQ(set->pen_usage, nullptr);
    EXPECT_EQ(set->gfxdata[0], 63);
    for (int i = 64; i < 4 * 64; i++) ASSERT_EQ(set->gfxdata[i], 0);
    // Unusable layouts are refused.
    GraphicsLayout bad = packed_layout();
    bad.planes = 9;
    EXPECT_EQ(gfx_set_decode(rom, &bad, sizeof rom), nullptr);
    bad = packed_layout();
    bad.width = 65;
    EXPECT_EQ(gfx_set_decode(rom, &bad, sizeof rom), nullptr);
}

TEST_F(GfxDecodeTest, DecodeListMakesAtMost32SetsWithTheirColours) {
    ASSERT_EQ(memory_region_create(1, 4096), 0);
    Machine->memory_region_type[1] = 0x88;
    uint16_t pen_ct[64] = {};
    Machine->remapped_colortable = pen_ct;
    GraphicsLayout l = packed_layout();
    l.total = gfx_fraction(1, 1);
    std::vector<GraphicsDecodeEntry> list(41);
    for (int i = 0; i < 40; i++) list[i] = GraphicsDecodeEntry{0x88, 2048, &l, i, 3};
    list[40].region = -1;
    ASSERT_EQ(gfx_decode_list(list.data()), 0);
    for (int i = 0; i < 32; i++) {
        ASSERT_NE(Machine->gfx[i], nullptr);
        EXPECT_EQ(Machine->gfx[i]->total_elements, 256);  // the fraction counts the whole region
        EXPECT_EQ(Machine->gfx[i]->colortable, pen_ct + i);
        EXPECT_EQ(Machine->gfx[i]->total_colors, 3);
        gfx_set_free(Machine->gfx[i]);
        Machine->gfx[i] = nullptr;
    }
    // A start past the region fails the list.
    list[0].start = 8192;
    EXPECT_EQ(gfx_decode_list(list.data()), 1);
    Machine->remapped_colortable = nullptr;
    memory_region_free_all();
}

}  // namespace
