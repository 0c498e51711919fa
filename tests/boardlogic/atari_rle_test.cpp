// Scaled run-length motion objects on a synthetic region: the header walk,
// the prescan (complemented counts, empty objects, an object running past the
// region's end) and the renderer's scaling, mirroring, clipping and colours.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "boardlogic/atari_support.h"
#include "core/host.h"
#include "core/machine.h"
#include "core/romload.h"
#include "support/loop_machine.h"

namespace {

// Four objects after a 16-word header. Object 0, 4-bit codes, 7 x 3:
//   row 0: run 4 of colour 1, run 2 of colour 2        (6 wide)
//   row 1: run 4 of colour 3, run 1 transparent        (5 wide)
//   row 2: run 6 of colour 5, run 1 transparent        (7 wide)
// Object 1 is object 0 with complemented counts; object 2's data points
// into the header; object 3's row runs past the region's end.
const std::vector<uint16_t> region_words = {
    0, 0, 0x0000, 16,  0, 0, 0x0000, 23,  0, 0, 0x0000, 4,  0, 0, 0x0000, 30,
    1, 0x1231, 1, 0x0033, 1, 0x0055, 0,
    0xFFFE, 0x1231, 0xFFFE, 0x0033, 0xFFFE, 0x0055, 0,
    0x0050, 0x0011, 0x0011,
};

class AtariRle : public ::testing::Test {
protected:
    vt::LoopMachine loop{"atarirle"};
    uint16_t pens[64];
    Bitmap* bitmap = nullptr;
    uint16_t* saved_pens = nullptr;
    uint16_t* words = nullptr;

    void SetUp() override {
        loop.desc.total_colors = 64;
        for (int i = 0; i < 64; i++) pens[i] = uint16_t(0x100 + i);
        saved_pens = Machine->pens;
        Machine->pens = pens;
        ASSERT_EQ(memory_region_create(3, int32_t(region_words.size() * 2)), 0);
        words = reinterpret_cast<uint16_t*>(memory_region_base(3));
        std::memcpy(words, region_words.data(), region_words.size() * 2);
        ASSERT_EQ(atari_rle_init(3, 0), 0);
        bitmap = host_bitmap_alloc(32, 16, 16);
        clear();
    }
    void TearDown() override {
        atari_rle_free();
        host_bitmap_free(bitmap);
        Machine->pens = saved_pens;
    }
    void clear() {
        for (int y = 0; y < 16; y++) std::memset(bitmap->line[y], 0xEE, 64);
    }
    // The colour index drawn at (x, y): pen - 0x100, or -1 where untouched.
    int at(int x, int y) const {
        const uint16_t p = reinterpret_cast<uint16_t*>(bitmap->line[y])[x];
        return p == 0xEEEE ? -1 : p - 0x100;
    }
    std::vector<int> row(int y, int from, int to) const {
        std::vector<int> v;
        for (int x = from; x <= to; x++) v.push_back(at(x, y));
        return v;
    }
    void draw(int object, int colour, int hflip, int x, int y, int xs, int ys, ClipRect clip = {0, 31, 0, 15}) {
        atari_rle_render(bitmap, &atari_rle_info[object], colour, hflip, x, y, xs, ys, &clip);
    }
};

TEST_F(AtariRle, PrescanMeasuresObjectsAndUncomplementsCounts) {
    ASSERT_EQ(atari_rle_count, 4) << "the header ends where the first data begins";
    const AtariRleInfo& o = atari_rle_info[0];
    EXPECT_EQ(o.width, 7);
    EXPECT_EQ(o.height, 3);
    EXPECT_EQ(o.bpp, 4);
    EXPECT_EQ(o.pen_usage[0], (1u << 0) | (1u << 1) | (1u << 2) | (1u << 3) | (1u << 5));
    EXPECT_EQ(atari_rle_info[1].width, 7);
    EXPECT_EQ(atari_rle_info[1].height, 3);
    EXPECT_EQ(words[23], 1) << "the prescan stored the plain count";
    EXPECT_EQ(atari_rle_info[2].data, nullptr) << "data inside the header: empty";
    EXPECT_EQ(atari_rle_info[3].height, 1) << "a row running past the end stops there";
    EXPECT_EQ(atari_rle_info[3].width, 6);
}

TEST_F(AtariRle, FullScaleDrawsEverySourcePixelOnceAndLeavesShortRowsAlone) {
    draw(0, 0, 0, 10, 5, 0x1000, 0x1000);
    EXPECT_EQ(row(5, 9, 17), (std::vector<int>{-1, 1, 1, 1, 1, 2, 2, -1, -1}));
    EXPECT_EQ(row(6, 9, 17), (std::vector<int>{-1, 3, 3, 3, 3, -1, -1, -1, -1}));
    EXPECT_EQ(row(7, 9, 17), (std::vector<int>{-1, 5, 5, 5, 5, 5, 5, -1, -1}));
    EXPECT_EQ(row(8, 9, 17), std::vector<int>(9, -1));
    // Complemented counts draw the same.
    clear();
    draw(1, 0, 0, 10, 5, 0x1000, 0x1000);
    EXPECT_EQ(row(5, 9, 17), (std::vector<int>{-1, 1, 1, 1, 1, 2, 2, -1, -1}));
    // The empty object and the one past the region's end are safe to draw.
    clear();
    draw(2, 0, 0, 10, 5, 0x1000, 0x1000);
    EXPECT_EQ(row(5, 0, 31), std::vector<int>(32, -1));
    draw(3, 0, 0, 0, 0, 0x2000, 0x2000);
    EXPECT_EQ(at(0, 0), 1);
}

TEST_F(AtariRle, TinyScaleStillDrawsTheMiddleSample) {
    draw(0, 0, 0, 10, 5, 0x0010, 0x0010);
    // The middle sample: row 1, column 3.5 -> colour 3.
    EXPECT_EQ(at(10, 5), 3);
    EXPECT_EQ(at(11, 5), -1);
    EXPECT_EQ(at(10, 6), -1);
}

// A scale from the board's data times an object's large offset passes what
// an int holds: the object lands far off the bitmap and draws nothing.
TEST_F(AtariRle, AHugeScaleOnALargeOffsetDrawsNothing) {
    atari_rle_free();
    words[0] = 0x7FFF;  // object 0's x offset
    ASSERT_EQ(atari_rle_init(3, 0), 0);
    for (int hflip : {0, 1}) draw(0, 0, hflip, 10, 5, 1 << 20, 0x1000);
    for (int y = 0; y < 16; y++) EXPECT_EQ(row(y, 0, 31), std::vector<int>(32, -1)) << y;
}

TEST_F(AtariRle, MirroringClippingDoubleScaleAndColours) {
    draw(0, 0, 1, 10, 5, 0x1000, 0x1000);  // mirrored: moved left by the width
    EXPECT_EQ(row(5, 3, 10), (std::vector<int>{-1, 2, 2, 1, 1, 1, 1, -1}));
    clear();
    draw(0, 0, 0, 10, 5, 0x1000, 0x1000, ClipRect{12, 14, 6, 15});
    EXPECT_EQ(row(5, 10, 16), std::vector<int>(7, -1));
    EXPECT_EQ(row(6, 10, 16), (std::vector<int>{-1, -1, 3, 3, -1, -1, -1}));
    clear();
    draw(0, 0, 1, 10, 5, 0x1000, 0x1000, ClipRect{0, 7, 0, 15});
    EXPECT_EQ(row(5, 3, 9), (std::vector<int>{-1, 2, 2, 1, 1, -1, -1}));
    clear();
    draw(0, 0, 0, 0, 0, 0x2000, 0x2000);  // twice the size
    EXPECT_EQ(row(0, 0, 13), (std::vector<int>{1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, -1, -1}));
    EXPECT_EQ(at(0, 1), 1);
    EXPECT_EQ(at(0, 2), 3);
    EXPECT_EQ(at(0, 5), 5);
    clear();
    draw(0, 60, 0, 10, 5, 0x1000, 0x1000);  // colour 60 + 5 is past the 64 colours
    EXPECT_EQ(at(10, 5), 61);
    EXPECT_EQ(at(10, 6), 63);
    EXPECT_EQ(at(10, 7), -1);
}

}  // namespace
