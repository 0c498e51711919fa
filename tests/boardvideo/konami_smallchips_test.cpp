// The K053251 colour bases and their tile invalidation, the K054000 box test
// and the K051733 divider and proximity test.
#include "boardvideo/konami_smallchips.h"

#include "video/layers/layers_fixture.h"
#include "video/tilemap.h"

namespace {

// Drives three small chips through their register writes and checks what they read back. The chips
// keep their registers between calls, so the fixture resets them before and after each test, and
// registers a test leaves unwritten count as zero. For the colour bases, a tilemap with a counting
// callback shows whether a write made its tiles dirty.
int fetches = 0;
void count_fetch(int, int) { fetches++; }

class KonamiSmallChips : public LayersTest {
protected:
    void SetUp() override {
        LayersTest::SetUp();
        konami_smallchips_reset_for_tests();
    }
    void TearDown() override {
        konami_smallchips_reset_for_tests();
        tilemap_free_all();
        LayersTest::TearDown();
    }
};

TEST_F(KonamiSmallChips, K053251BasesAndInvalidationOnlyOnAChange) {
    start_screen(64, 64);
    Tilemap* map = tilemap_new(count_fetch, TILEMAP_OPAQUE, 8, 8, 4, 4);
    ASSERT_NE(map, nullptr);
    // A new map starts with its tiles to be fetched; this clears that, so the later count comes
    // from the register write alone.
    tilemap_fetch_tiles(map);
    fetches = 0;
    // 0x39 holds the two-bit fields 1, 2 and 3 from the bottom up, each times 32.
    K053251_w(9, 0x39);
    EXPECT_EQ(K053251_get_palette_index(0), 32);
    EXPECT_EQ(K053251_get_palette_index(1), 64);
    EXPECT_EQ(K053251_get_palette_index(2), 96);
    tilemap_fetch_tiles(map);
    EXPECT_EQ(fetches, 16);
    fetches = 0;
    K053251_w(9, 0x79);  // same low 6 bits
    tilemap_fetch_tiles(map);
    EXPECT_EQ(fetches, 0);
    EXPECT_EQ(K053251_get_priority(9), 0x39);

    K053251_w(10, 0x3D);  // bases 3, 4 = 5 x 16, 7 x 16
    EXPECT_EQ(K053251_get_palette_index(3), 80);
    EXPECT_EQ(K053251_get_palette_index(4), 112);
    K053251_w(4, 0xFF);
    EXPECT_EQ(K053251_get_priority(4), 0x3F);
}

TEST_F(KonamiSmallChips, K051733DividesAndTestsProximity) {
    const int ops[4] = {0x12, 0x34, 0x00, 0x10};
    for (int i = 0; i < 4; i++) K051733_w(i, ops[i]);
    EXPECT_EQ(K051733_r(0), 1);
    EXPECT_EQ(K051733_r(1), 0x23) << "each register a byte of 0x1234 / 0x10";
    EXPECT_EQ(K051733_r(2), 0);
    EXPECT_EQ(K051733_r(3), 4);
    // Register 2 is already 0, so this makes the whole divisor zero, and quotient and remainder
    // bytes must all read 0xFF.
    K051733_w(3, 0);
    for (int o = 0; o < 4; o++) EXPECT_EQ(K051733_r(o), 0xFF) << o;
    K051733_w(5, 0x5A);
    EXPECT_EQ(K051733_r(5), 0x5A);

    // Radius 4: points 8 apart touch, 9 apart are far.
    K051733_w(7, 4);
    // The x values are 100 and 108 or 109 while both y values stay 50, so x alone decides.
    K051733_w(11, 100);
    K051733_w(9, 50);
    K051733_w(13, 50);
    for (int x2 : {108, 109}) {
        K051733_w(15, x2);
        EXPECT_EQ(K051733_r(7), x2 == 108 ? 0 : 0x80) << x2;
    }
}

TEST_F(KonamiSmallChips, K054000ReportsBoxesApartOnlyAtOffset18) {
    // Box A at (0x100, 0x100) half 3 x 3; box B at y 0x100, half 3 x 3.
    K054000_w(2, 0x01);
    K054000_w(10, 0x01);
    K054000_w(6, 2);
    K054000_w(7, 2);
    K054000_w(0x12, 0x01);
    K054000_w(0x0E, 2);
    K054000_w(0x0F, 2);
    struct Case {
        int bx;
        int want;
    };
    // The half sizes add up to 6, so a distance of 6 still touches and 7 is apart, on either side
    // of 0x100. The two lower values also change the high byte.
    for (const Case& c : {Case{0x106, 0}, Case{0x107, 1}, Case{0xFA, 0}, Case{0xF9, 1}}) {
        K054000_w(0x16, c.bx >> 8);
        K054000_w(0x17, c.bx & 0xFF);
        EXPECT_EQ(K054000_r(0x18), c.want) << std::hex << c.bx;
        for (int o : {0, 1, 0x17, 0x19}) EXPECT_EQ(K054000_r(o), 0);
    }
}

}  // namespace
