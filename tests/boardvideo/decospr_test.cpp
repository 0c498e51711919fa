// The Data East sprite generator and split palette, driven directly: record
// decoding of both layouts, positions at the screen edges, cell columns and
// their codes, flashing, screen flip, pass selection, colour marking and the
// split palette's keep-mask writes.
#include <array>
#include <cstring>
#include <vector>

#include "boardvideo/decospr.h"
#include "core/cpuexec.h"
#include "video/core/paletteram_fixture.h"
#include "video/core/video_fixture.h"
#include "video/paletteram.h"

namespace {

// Sprite element e: pen 15 in its top-left 8 x 8 quadrant (shows the flips),
// elsewhere pen 1 + e mod 8 (shows which code a cell drew).
uint8_t sprite_pen(int e, int x, int y) { return x < 8 && y < 8 ? 15 : static_cast<uint8_t>(1 + e % 8); }

// A table of 256 records as host words (the 68000 boards) or byte pairs.
struct Table {
    std::vector<uint8_t> bytes = std::vector<uint8_t>(DECO_SPRITE_RECORDS * DECO_SPRITE_RECORD_BYTES, 0);
    bool pairs = false;
    void set(int record, uint16_t w0, uint16_t w1, uint16_t w2) {
        const uint16_t w[3] = {w0, w1, w2};
        for (int i = 0; i < 3; i++) {
            uint8_t* p = bytes.data() + 8 * record + 2 * i;
            if (pairs) p[0] = static_cast<uint8_t>(w[i]), p[1] = static_cast<uint8_t>(w[i] >> 8);
            else std::memcpy(p, &w[i], 2);
        }
    }
};

constexpr uint16_t pos9(int v) { return static_cast<uint16_t>(v & 0x1FF); }
// A layout A record: present, height code, flips, y; code; colour, flash, x.
constexpr uint16_t a_w0(int y, int h = 0, bool fx = false, bool fy = false) {
    return static_cast<uint16_t>(0x8000 | (fy ? 0x4000 : 0) | (fx ? 0x2000 : 0) | h << 11 | pos9(y));
}
constexpr uint16_t a_w2(int x, int colour = 0, bool flash = false) {
    return static_cast<uint16_t>(colour << 12 | (flash ? 0x800 : 0) | pos9(x));
}

class DecoSprites : public VideoTest {
protected:
    static constexpr int W = 272, H = 256;  // wide enough to see x = 256
    std::array<uint16_t, 16 * 16> colortable{};
    SetPtr set;
    BitmapPtr bitmap;
    void SetUp() override {
        VideoTest::SetUp();
        drv.screen_width = W;
        drv.screen_height = H;
        drv.visible_area = {0, W - 1, 0, H - 1};
        for (size_t i = 0; i < colortable.size(); i++) colortable[i] = static_cast<uint16_t>(i);
        set = make_set(16, 16, 0x400, 16, sprite_pen, colortable.data(), 16);
        bitmap = make_bitmap(W, H);
        current_frame = 0;
    }
    void TearDown() override {
        current_frame = 0;
        VideoTest::TearDown();
    }
    uint32_t at(int x, int y) { return pixel_read_current(bitmap.get(), x, y); }
    void draw(const Table& t, const DecoSpriteGenerator& gen, DecoSpritePass pass = {}, bool flip = false) {
        bitmap_paint_rect(bitmap.get(), 0, nullptr);
        deco_draw_sprites(bitmap.get(), set.get(), gen, t.bytes.data(), t.bytes.size(), pass, flip);
    }
};

TEST_F(DecoSprites, PositionsAtTheScreenEdges) {
    struct Case {
        int x;
        int probe_x;      // a pixel of the cell's body, or -1: nothing anywhere
        int left_edge;    // first drawn column
    };
    // sx = 240 - x: x = -16 lands at 256, x = -17 is skipped, x = 255 at -15.
    const Case cases[] = {{0, 248, 240}, {-16, 264, 256}, {255, 0, 0}, {-17, -1, 0}};
    for (const Case& c : cases) {
        Table t;
        t.set(0, a_w0(0), 2, a_w2(c.x, 1));
        draw(t, deco_sprites_dec0);
        if (c.probe_x < 0) {
            for (int x = 0; x < W; x++) ASSERT_EQ(at(x, 250), 0u) << c.x << " at " << x;
            continue;
        }
        EXPECT_EQ(at(c.probe_x, 250), 16u + 3) << c.x;  // colour 1, pen 1 + 2
        if (c.left_edge > 0) {
            EXPECT_EQ(at(c.left_edge - 1, 250), 0u) << c.x;
        }
    }
    // x = 255: only the last column, drawn at screen column 0.
    EXPECT_EQ(at(1, 250), 0u);
}

TEST_F(DecoSprites, HeightCodeDrawsAColumnOfConsecutiveCodes) {
    for (bool flipy : {false, true}) {
        Table t;
        t.set(0, a_w0(100, 3, false, flipy), 0x123, a_w2(100));
        draw(t, deco_sprites_dec0);
        // sy = 140; 8 cells from 140 - 112 = 28 down to 155.
        for (int k = 0; k < 8; k++) {
            const int code = flipy ? 0x127 - k : 0x120 + k;
            EXPECT_EQ(at(150, 28 + 16 * k + 12), static_cast<uint32_t>(1 + code % 8)) << flipy << " cell " << k;
        }
        EXPECT_EQ(at(150, 27), 0u);
        EXPECT_EQ(at(150, 156), 0u);
    }
}

TEST_F(DecoSprites, FlashingRecordsShowOnEvenFramesOnly) {
    Table t;
    t.set(0, a_w0(100), 1, a_w2(100, 0, true));
    for (int frame : {0, 1, 2, 3, 4}) {
        current_frame = frame;
        draw(t, deco_sprites_dec0);
        EXPECT_EQ(at(150, 150), frame % 2 ? 0u : 2u) << frame;
    }
}

TEST_F(DecoSprites, ScreenFlipMovesAndMirrorsOnlyWhereHonoured) {
    Table t;
    t.pairs = true;
    t.set(0, a_w0(0), 0, a_w2(0));
    draw(t, deco_sprites_actfancr, {}, true);
    // At (0, 0) with both flips inverted: the marker in the bottom-right.
    EXPECT_EQ(at(12, 12), 15u);
    EXPECT_EQ(at(4, 4), 1u);
    // Unflipped it sits at (240, 240), marker top-left.
    draw(t, deco_sprites_actfancr, {}, false);
    EXPECT_EQ(at(244, 244), 15u);
    EXPECT_EQ(at(12, 12), 0u);
    // dec0 does not honour the flip.
    Table d;
    d.set(0, a_w0(0), 0, a_w2(0));
    draw(d, deco_sprites_dec0, {}, true);
    EXPECT_EQ(at(244, 244), 15u);
    // A column under flip: cell k at y + 16n - 16k, codes as unflipped.
    Table c;
    c.pairs = true;
    c.set(0, a_w0(40, 1), 0x10, a_w2(40));
    draw(c, deco_sprites_actfancr, {}, true);
    EXPECT_EQ(at(44, 60), 1u + 0x10 % 8);  // cell 0 at y 56
    EXPECT_EQ(at(44, 44), 1u + 0x11 % 8);  // cell 1 at y 40
}

TEST_F(DecoSprites, RecordDecodingOfBothLayouts) {
    struct Case {
        const char* name;
        const DecoSpriteGenerator* gen;
        uint16_t w0, w1, w2;
        bool present, priority, flash;
        int height;
        uint32_t code, colour;
        int x, y;
    };
    const Case cases[] = {
        {"A absent", &deco_sprites_dec0, 0x0010, 5, 0x0020, false, false, false, 0, 5, 0, 32, 16},
        {"A 12-bit code, negative y", &deco_sprites_dec0, 0x9FFF, 0xF123, 0x7900, true, false, true, 3, 0x123, 7, -256, -1},
        {"A 13-bit code", &deco_sprites_vaportra, 0x8000, 0xF123, 0x0000, true, false, false, 0, 0x1123, 0, 0, 0},
        {"B code 0 is absent", &deco_sprites_cbuster, 0x0000, 0x0000, 0x0000, false, false, false, 0, 0, 0, 0, 0},
        {"B cbuster colour 67", &deco_sprites_cbuster, 0x9601, 0xFFFF, 0x2601, true, true, true, 3, 0x7FFF, 67, 1, 1},
        {"B darkseal 32 colours", &deco_sprites_darkseal, 0x0200, 0x2001, 0x3E00, true, false, false, 1, 0x0001, 31, 0, 0},
    };
    for (const Case& c : cases) {
        Table t;
        t.set(5, c.w0, c.w1, c.w2);
        const DecoSpriteEntry s = deco_sprite_entry(*c.gen, t.bytes.data(), t.bytes.size(), 5);
        EXPECT_EQ(s.present, c.present) << c.name;
        EXPECT_EQ(s.priority, c.priority) << c.name;
        EXPECT_EQ(s.flash, c.flash) << c.name;
        EXPECT_EQ(s.height_code, c.height) << c.name;
        EXPECT_EQ(s.code, c.code) << c.name;
        EXPECT_EQ(s.colour, c.colour) << c.name;
        EXPECT_EQ(s.x, c.x) << c.name;
        EXPECT_EQ(s.y, c.y) << c.name;
    }
    // Records past a short table are absent.
    Table t;
    t.set(1, a_w0(0), 1, a_w2(0));
    EXPECT_FALSE(deco_sprite_entry(deco_sprites_dec0, t.bytes.data(), 15, 1).present);
    EXPECT_TRUE(deco_sprite_entry(deco_sprites_dec0, t.bytes.data(), 16, 1).present);
}

TEST_F(DecoSprites, PassesSelectTheirRecords) {
    // Record 0 colour 2, record 1 colour 9 at different places; layout B
    // records 2 and 3 with and without the priority bit.
    Table a;
    a.set(0, a_w0(100), 1, a_w2(100, 2));
    a.set(1, a_w0(50), 1, a_w2(50, 9));
    struct Case {
        DecoSpritePass pass;
        bool first, second;
    };
    const Case cases[] = {
        {{DecoSpriteSelect::ALL}, true, true},
        {{DecoSpriteSelect::COLOUR_MASK, 8, 0}, true, false},
        {{DecoSpriteSelect::COLOUR_MASK, 8, 8}, false, true},
        {{DecoSpriteSelect::COLOUR_AT_LEAST, 9}, false, true},
        {{DecoSpriteSelect::COLOUR_BELOW, 9}, true, false},
    };
    for (const Case& c : cases) {
        draw(a, deco_sprites_vaportra, c.pass);
        EXPECT_EQ(at(150, 150) != 0, c.first) << int(c.pass.select) << " " << c.pass.a;
        EXPECT_EQ(at(200, 200) != 0, c.second) << int(c.pass.select) << " " << c.pass.a;
    }
    Table b;
    b.set(2, static_cast<uint16_t>(0x8000 | 100), 1, 100);
    b.set(3, 50, 1, 50);
    draw(b, deco_sprites_cbuster, {DecoSpriteSelect::PRIORITY_SET});
    EXPECT_NE(at(150, 150), 0u);
    EXPECT_EQ(at(200, 200), 0u);
    draw(b, deco_sprites_cbuster, {DecoSpriteSelect::PRIORITY_CLEAR});
    EXPECT_EQ(at(150, 150), 0u);
    EXPECT_NE(at(200, 200), 0u);
}

class DecoColourMarks : public DecoSprites {
protected:
    void SetUp() override {
        DecoSprites::SetUp();
        drv.total_colors = 256;
        drv.video_attributes = VIDEO_MODIFIES_PALETTE;
        ASSERT_EQ(palette_alloc_tables(), 0);
        ASSERT_NE(colors_in_use, nullptr);
        std::fill(colors_in_use, colors_in_use + 256, 0);
    }
};

TEST_F(DecoColourMarks, EveryCellOfARecordMarksItsPensAndCodesWrap) {
    // Sprite pens: element e uses pens 15 and 1 + e mod 8. A record of
    // height 1 at code 0x402 (0x400 elements: element 2) in colour 3 marks
    // the pens of elements 2 and 3.
    Table t;
    t.set(0, a_w0(0, 1), 0x402, a_w2(0, 3));
    deco_mark_sprite_colours(set.get(), deco_sprites_dec0, t.bytes.data(), t.bytes.size(), 16, true, 7);
    const int base = 16 + 3 * 16;
    EXPECT_EQ(colors_in_use[base + 3], 3);
    EXPECT_EQ(colors_in_use[base + 4], 3);
    EXPECT_EQ(colors_in_use[base + 15], 3);
    EXPECT_EQ(colors_in_use[base + 5], 0);
    EXPECT_EQ(colors_in_use[base + 0], 7);  // pen 0 of a colour in use: the family's mark
    EXPECT_EQ(colors_in_use[16 + 3], 0);  // colour 0 of the set is not in use
}

TEST_F(DecoColourMarks, PenZeroGetsTheFamilysMarkAndAbsentRecordsCountWhenAsked) {
    SetPtr with_pen0 = make_set(16, 16, 4, 16, [](int, int x, int) { return uint8_t(x & 1); }, colortable.data(), 16);
    Table t;
    t.set(0, 0x0000, 1, a_w2(0, 2));  // absent
    deco_mark_sprite_colours(with_pen0.get(), deco_sprites_dec0, t.bytes.data(), t.bytes.size(), 0, true, 7);
    EXPECT_EQ(colors_in_use[32], 0);
    deco_mark_sprite_colours(with_pen0.get(), deco_sprites_dec0, t.bytes.data(), t.bytes.size(), 0, false, 7);
    EXPECT_EQ(colors_in_use[32], 7);
    EXPECT_EQ(colors_in_use[33], 3);
}

// The split red-green and blue RAMs of the sprite boards.
using SplitPalette = PaletteRamTest;

TEST_F(SplitPalette, KeepMaskWritesChangeOneGunAndRecomputeAtOnce) {
    split_palette_rg_w(6, 0x3344);  // colour 3: red 0x44, green 0x33
    split_palette_b_w(6, 0x0055);
    EXPECT_EQ(colour(3), (std::array<uint8_t, 3>{0x44, 0x33, 0x55}));
    split_palette_rg_w(6, 0xFF0000FF);  // red byte only
    EXPECT_EQ(colour(3), (std::array<uint8_t, 3>{0xFF, 0x33, 0x55}));
    split_palette_rg_w(7, 0x00FF1100);  // odd offset: the same word, green byte only
    EXPECT_EQ(colour(3), (std::array<uint8_t, 3>{0xFF, 0x11, 0x55}));
    // Offsets past the machine's colours are not stored.
    uint8_t before[64];
    std::memcpy(before, ram, sizeof ram);
    split_palette_rg_w(64, 0x1234);
    EXPECT_EQ(std::memcmp(before, ram, sizeof ram), 0);
}

}  // namespace
