// Galaxian video pieces that need no running machine: the star list and the
// attributes-RAM handler's dirty marking.
#include <gtest/gtest.h>

#include <vector>

#include "boardvideo/galaxian.h"
#include "video/generic.h"

namespace {

TEST(GalaxianStars, ListHoldsTheFirst250StarsOfTheScanWithColours1To63) {
    galaxian_init_stars();
    ASSERT_EQ(galaxian_total_stars, GALAXIAN_MAX_STARS);
    // The scan runs from y 255, x 511 downwards: the list is in that order.
    for (int i = 0; i < galaxian_total_stars; i++) {
        const GalaxianStar& s = galaxian_stars[i];
        EXPECT_GE(s.color, 1);
        EXPECT_LE(s.color, 63);
        ASSERT_TRUE(s.x >= 0 && s.x < 512 && s.y >= 0 && s.y < 256);
        if (i > 0) {
            const GalaxianStar& p = galaxian_stars[i - 1];
            EXPECT_TRUE(s.y < p.y || (s.y == p.y && s.x < p.x)) << i;
        }
    }
    // Building it again gives the same list.
    const GalaxianStar first = galaxian_stars[0], last = galaxian_stars[249];
    galaxian_init_stars();
    EXPECT_EQ(galaxian_stars[0].x, first.x);
    EXPECT_EQ(galaxian_stars[249].y, last.y);
    EXPECT_EQ(galaxian_stars[249].color, last.color);
}

TEST(GalaxianAttributes, OnlyAChangedColourMarksItsColumnDirty) {
    std::vector<uint8_t> attributes(64, 0), dirty(0x400, 0);
    galaxian_attributesram = attributes.data();
    video_dirty_cells = dirty.data();
    videoram_size = 0x400;
    auto count = [&] {
        int n = 0;
        for (uint8_t d : dirty) n += d;
        return n;
    };

    galaxian_column_attr_w(2 * 5, 0x33);  // a scroll value
    EXPECT_EQ(count(), 0);
    EXPECT_EQ(attributes[10], 0x33);
    galaxian_column_attr_w(2 * 5 + 1, 0);  // the same colour again
    EXPECT_EQ(count(), 0);

    galaxian_column_attr_w(2 * 5 + 1, 3);  // column 5: offsets 5, 37, ... 997
    EXPECT_EQ(count(), 32);
    for (int row = 0; row < 32; row++) EXPECT_EQ(dirty[static_cast<size_t>(row * 32 + 5)], 1) << row;
    EXPECT_EQ(attributes[11], 3);

    galaxian_attributesram = nullptr;
    video_dirty_cells = nullptr;
    videoram_size = 0;
}

}  // namespace
