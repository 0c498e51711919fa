// The Mega System 1 video driven without a CPU: page arrangements and tile
// invalidation per mode, the priority PROM analysis and the hand-made draw
// orders, and frames drawn from hand-filled RAM.
#include "boardvideo/megasys1.h"

#include <array>
#include <string>
#include <vector>

#include "core/errorlog.h"
#include "core/romload.h"
#include "video/layers/layers_fixture.h"
#include "video/tilemap.h"

namespace {

bool logged(const std::string& text) {
    for (const std::string& line : errorlog_captured())
        if (line.find(text) != std::string::npos) return true;
    return false;
}

void poke(std::vector<uint8_t>& ram, uint32_t offset, uint16_t w) {
    ram[offset] = static_cast<uint8_t>(w);
    ram[offset + 1] = static_cast<uint8_t>(w >> 8);
}

constexpr int SET_BASE[4] = {0, 256, 512, 768};

// Tile element e: solid pen 1 + e mod 14 (element 0 all transparent).
uint8_t tile_pen(int e) { return e == 0 ? 15 : static_cast<uint8_t>(1 + e % 14); }

class Megasys1Video : public LayersTest {
protected:
    std::vector<uint16_t> colortable = std::vector<uint16_t>(1024);
    std::vector<uint8_t> work = std::vector<uint8_t>(0x10000);
    std::vector<uint8_t> lists = std::vector<uint8_t>(0x2000);
    std::vector<uint8_t> vregs = std::vector<uint8_t>(0x10000);
    std::array<std::vector<uint8_t>, 3> tiles;
    GameEntry parent{};

    void SetUp() override {
        LayersTest::SetUp();
        megasys1_video_reset_state();
        errorlog_capture(true);
        errorlog_clear_captured();
        for (size_t i = 0; i < colortable.size(); i++) colortable[i] = static_cast<uint16_t>(i);
        set_orientation(0, 16);
        start_screen(256, 256, 16);
        drv.visible_area = ClipRect{0, 255, 16, 239};
        for (int n = 0; n < 3; n++)
            Machine->gfx[n] = make_set(8, 8, 256, 16, [](int e, int, int) { return tile_pen(e); },
                                       colortable.data() + SET_BASE[n], 256)
                                  .release();
        // Sprite element e: solid pen e mod 15; element 1 marks its top-left pixel with pen 2.
        Machine->gfx[3] = make_set(16, 16, 16, 16,
                                   [](int e, int x, int y) {
                                       if (e == 1) return static_cast<uint8_t>(x == 0 && y == 0 ? 2 : 1);
                                       return static_cast<uint8_t>(e % 15);
                                   },
                                   colortable.data() + SET_BASE[3], 256)
                              .release();
        for (int n = 0; n < 3; n++) {
            tiles[n].assign(0x4000, 0);
            megasys1_tile_ram[n] = tiles[n].data();
        }
        megasys1_work_ram = work.data();
        megasys1_sprite_lists = lists.data();
        megasys1_vreg_ram = vregs.data();
        megasys1_vreg_ram_size = 0x10000;
        game.name = "testgame";
        ASSERT_EQ(megasys1_video_start(), 0);
    }
    void TearDown() override {
        megasys1_video_reset_state();
        for (GraphicsSet*& s : Machine->gfx) {
            gfx_set_free(s);
            s = nullptr;
        }
        tilemap_free_all();
        memory_region_free_all();
        errorlog_capture(false);
        LayersTest::TearDown();
    }
    uint32_t at(int x, int y) { return pixel_read_current(screen, x, y); }
    static void settle(Tilemap* map) { std::fill(map->dirty_vram, map->dirty_vram + map->num_tiles, 0); }
    static int dirty_count(const Tilemap* map) {
        int n = 0;
        for (int i = 0; i < map->num_tiles; i++) n += map->dirty_vram[i];
        return n;
    }
    // Record r of the sprite table and entry e of list l naming it.
    void sprite(uint32_t r, uint16_t attr, uint16_t x, uint16_t y, uint16_t tile) {
        poke(work, 0x8000 + r * 16 + 8, attr);
        poke(work, 0x8000 + r * 16 + 10, x);
        poke(work, 0x8000 + r * 16 + 12, y);
        poke(work, 0x8000 + r * 16 + 14, tile);
    }
    void list_entry(uint32_t l, uint32_t e, uint16_t record, uint16_t dx = 0, uint16_t dy = 0, uint16_t dtile = 0) {
        poke(lists, 0x800 * l + e * 8, record);
        poke(lists, 0x800 * l + e * 8 + 2, dx);
        poke(lists, 0x800 * l + e * 8 + 4, dy);
        poke(lists, 0x800 * l + e * 8 + 6, dtile);
    }
    // Every list entry points at record 127, which names list 3 and is off screen.
    void park_lists() {
        sprite(127, 0xC0, 0x100, 0x100, 0);
        for (uint32_t l = 0; l < 4; l++)
            for (uint32_t e = 0; e < 256; e++) list_entry(l, e, 127);
    }
    void frame() {
        fill_screen(0x3FF);
        megasys1_video_update(screen, 1);
    }
};

TEST_F(Megasys1Video, ModeGivesThePageArrangementAndMapSize) {
    struct Case {
        uint16_t mode;
        int wide, high;
    };
    const Case cases[] = {{0x00, 16, 2}, {0x01, 8, 4}, {0x02, 4, 8}, {0x03, 2, 16},
                          {0x10, 8, 1},  {0x11, 4, 2}, {0x12, 4, 2}, {0x13, 2, 4}};
    for (const Case& c : cases) {
        megasys1_set_layer_mode(0, static_cast<uint16_t>(c.mode ^ 0x20));  // force a rebuild
        megasys1_set_layer_mode(0, c.mode);
        ASSERT_NE(megasys1_layer_map[0], nullptr) << c.mode;
        EXPECT_EQ(megasys1_pages_wide[0], c.wide) << c.mode;
        EXPECT_EQ(megasys1_pages_high[0], c.high) << c.mode;
        EXPECT_EQ(megasys1_layer_map[0]->num_cols, c.wide * 32) << c.mode;
        EXPECT_EQ(megasys1_layer_map[0]->num_rows, c.high * 32) << c.mode;
        EXPECT_EQ(megasys1_layer_map[0]->transparent_pen, 15);
    }
}

TEST_F(Megasys1Video, SameModeKeepsTheMapAnotherRebuildsIt) {
    EXPECT_EQ(megasys1_layer_map[1], nullptr);  // no map before the first mode write
    megasys1_vregs_1_w(0x20C, 0x0011);
    ASSERT_NE(megasys1_layer_map[1], nullptr);
    settle(megasys1_layer_map[1]);
    EXPECT_EQ(dirty_count(megasys1_layer_map[1]), 0);
    megasys1_vregs_1_w(0x20C, 0x0011);
    EXPECT_EQ(dirty_count(megasys1_layer_map[1]), 0);
    megasys1_vregs_1_w(0x20C, 0x0001);
    ASSERT_NE(megasys1_layer_map[1], nullptr);
    EXPECT_EQ(megasys1_pages_wide[1], 8);
    EXPECT_EQ(dirty_count(megasys1_layer_map[1]), megasys1_layer_map[1]->num_tiles);
}

TEST_F(Megasys1Video, TileWritesInvalidateTheCellsTheyCover) {
    struct Case {
        uint16_t mode;
        uint32_t word;
        std::vector<std::pair<int, int>> cells;
    };
    const Case cases[] = {
        // 8x8, 4 x 2 pages: page 5 is column 1, row 1; word 33 is column 1, row 1 of it.
        {0x11, 5 * 1024 + 33, {{33, 33}}},
        // 16x16, 8 x 4 pages: page 9 is column 1, row 1; word 17 is tile column 1, row 1.
        {0x01, 9 * 256 + 17, {{34, 34}, {35, 34}, {34, 35}, {35, 35}}},
        // Past the 8,192 words of the map (a wider tile-RAM window): nothing.
        {0x10, 8192, {}},
    };
    tiles[2].assign(0x8000, 0);
    megasys1_tile_ram[2] = tiles[2].data();
    megasys1_tile_ram_size[2] = 0x8000;
    for (const Case& c : cases) {
        megasys1_set_layer_mode(2, c.mode);
        Tilemap* map = megasys1_layer_map[2];
        ASSERT_NE(map, nullptr);
        settle(map);
        megasys1_tile_ram_2_w(2 * c.word, 0x0005);
        EXPECT_EQ(dirty_count(map), static_cast<int>(c.cells.size())) << c.mode;
        for (auto [col, row] : c.cells) EXPECT_EQ(map->dirty_vram[row * map->num_cols + col], 1) << c.mode;
        EXPECT_EQ(megasys1_tile_ram_2_r(2 * c.word), 5u);
        settle(map);
        megasys1_tile_ram_2_w(2 * c.word, 0x0005);  // unchanged: nothing
        EXPECT_EQ(dirty_count(map), 0) << c.mode;
    }
}

// A PROM block from two stackings (bottom first; 3 = sprites): the answer for
// opacity mask k is the topmost layer of the stacking that is opaque in k.
std::array<uint8_t, 32> block_of(const std::vector<int>& split0, const std::vector<int>& split1) {
    std::array<uint8_t, 32> b{};
    for (int k = 0; k < 16; k++) {
        int s = 0;
        for (const std::vector<int>* stack : {&split0, &split1}) {
            uint8_t answer = 0;
            for (int layer : *stack)
                if (k & (1 << layer)) answer = static_cast<uint8_t>(layer);
            b[2 * k + s++] = answer;
        }
    }
    return b;
}

TEST_F(Megasys1Video, PriorityBlocksGiveStackingCodes) {
    struct Case {
        std::vector<int> split0, split1;
        uint32_t code;
    };
    const Case cases[] = {
        {{0, 1, 3, 2}, {0, 3, 1, 2}, 0x04132},  // split 1's sprites below split 0's
        {{0, 3, 1, 2}, {0, 1, 3, 2}, 0x03142},
        {{0, 1, 3, 2}, {0, 1, 3, 2}, 0x01432},  // both at one place: split 1's just below
        {{0, 1, 2, 3}, {3, 0, 1, 2}, 0x40123},  // each split's sprites alone
    };
    for (const Case& c : cases) EXPECT_EQ(megasys1_analyse_priority_block(5, block_of(c.split0, c.split1).data()), c.code);

    // A layer whose transparent pens always show hides all beneath it.
    auto b = block_of({0, 1, 3, 2}, {0, 1, 3, 2});
    for (int k = 0; k < 16; k++) b[2 * k] = b[2 * k + 1] = 2;
    EXPECT_EQ(megasys1_analyse_priority_block(0, b.data()), 0x2FFFFu);
    EXPECT_TRUE(errorlog_captured().empty());
}

TEST_F(Megasys1Video, PriorityBlockFaultsAreLoggedAndGiveNoOrder) {
    auto opaque = block_of({0, 1, 3, 2}, {0, 1, 3, 2});
    opaque[2 * 0x4] = 1;  // layer 2 alone opaque, yet layer 1 shows
    EXPECT_EQ(megasys1_analyse_priority_block(3, opaque.data()), MEGASYS1_NO_ORDER);
    EXPECT_TRUE(logged("WARNING, pri $3 split 0 - layer 2's opaque pens not totally opaque"));

    auto mixed = block_of({0, 1, 3, 2}, {0, 1, 3, 2});
    mixed[2 * 0x3 + 1] = 2;  // layer 2 transparent shows over 0 and 1, but not over 0 alone
    EXPECT_EQ(megasys1_analyse_priority_block(0xA, mixed.data()), MEGASYS1_NO_ORDER);
    EXPECT_TRUE(logged("WARNING, pri $A split 1 - layer 2's transparent pens aren't always transparent nor always opaque"));

    const auto split = block_of({0, 1, 3, 2}, {1, 0, 3, 2});
    EXPECT_EQ(megasys1_analyse_priority_block(7, split.data()), MEGASYS1_NO_ORDER);
    EXPECT_TRUE(logged("WARNING, pri $7 - 'sprite splitting' does not simply split sprites"));
}

TEST_F(Megasys1Video, DrawOrderComesFromThePromOrAHandMadeTable) {
    ASSERT_EQ(memory_region_create(MEMREGION_PROMS, 0x200), 0);
    uint8_t* prom = memory_region_base(MEMREGION_PROMS);
    for (int i = 0; i < 16; i++) {
        const auto b = block_of({0, 1, 3, 2}, {0, 3, 1, 2});
        std::copy(b.begin(), b.end(), prom + 32 * i);
    }
    megasys1_build_draw_order(nullptr, nullptr, prom);
    for (uint32_t c : megasys1_draw_order) EXPECT_EQ(c, 0x04132u);
    EXPECT_FALSE(logged("hand-crafted"));

    struct Case {
        const char* game;
        int setting;
        uint32_t code;
    };
    const Case cases[] = {{"64street", 3, 0x04132}, {"astyanax", 1, 0x03142}, {"bigstrik", 5, 0x04132},
                          {"chimerab", 10, 0x01324}, {"cybattlr", 15, 0x04132}, {"edf", 1, 0x02413},
                          {"hachoo", 8, 0x24103},    {"iganinju", 3, 0x01423},  {"kickoff", 2, 0x03142},
                          {"soldamj", 7, 0x20413},   {"tshingen", 0, 0x04132}};
    parent.name = "none";
    for (const Case& c : cases) {
        for (bool clone : {false, true}) {
            errorlog_clear_captured();
            game.name = clone ? "someclone" : c.game;
            parent.name = c.game;
            game.clone_of = clone ? &parent : nullptr;
            megasys1_build_draw_order(nullptr, nullptr, prom);
            EXPECT_EQ(megasys1_draw_order[c.setting], c.code) << c.game;
            EXPECT_TRUE(logged("WARNING: using an hand-crafted priorities scheme")) << c.game;
        }
    }
    // A setting a table does not list has no order.
    EXPECT_EQ(megasys1_draw_order[1], MEGASYS1_NO_ORDER);
}

TEST_F(Megasys1Video, EnableZeroDrawsLayerZeroAloneOpaque) {
    for (int n = 0; n < 3; n++) megasys1_set_layer_mode(n, 0x10);
    poke(tiles[0], 2 * 2, 0x1000 | 3);  // layer 0 cell (0, 2): tile 3, colour 1; the rest tile 0 (transparent)
    poke(tiles[1], 2 * 4, 5);           // layer 1 cell (0, 4)
    park_lists();
    sprite(0, 0x00, 40, 40, 2);
    list_entry(0, 0, 0);
    megasys1_draw_order[0] = MEGASYS1_NO_ORDER;  // setting 0 has none: the default 0x04132
    megasys1_layer_enable = 0;
    frame();
    EXPECT_EQ(at(0, 16), 16u + tile_pen(3));
    EXPECT_EQ(at(0, 24), 15u);  // transparent pens drawn: opaque
    EXPECT_EQ(at(1, 33), 15u);  // no layer 1
    EXPECT_EQ(at(45, 45), 15u);  // no sprite
    EXPECT_EQ(megasys1_layer_enable, 0);  // restored

    megasys1_layer_enable = 0x000F;
    frame();
    EXPECT_EQ(at(1, 33), 256u + tile_pen(5));
    EXPECT_EQ(at(45, 45), 768u + 2u);
}

TEST_F(Megasys1Video, BottomSpriteEntryClearsAndSplitGroupsFollowAttributeBit3) {
    park_lists();
    sprite(0, 0x0F, 0x1F0, 32, 3);  // group 1, colour 7 when split; x -16
    list_entry(0, 0, 0, 4, 0, 0);   // the entry moves it to -12
    sprite(1, 0x07, 100, 100, 4);   // group 0
    list_entry(0, 1, 1);
    megasys1_draw_order[2] = 0x43FFF;  // sprites only: group 1 below group 0
    megasys1_layer_enable = 0x0208;
    megasys1_sprite_control = 0x100;
    frame();
    EXPECT_EQ(at(200, 200), 0u);                 // cleared
    EXPECT_EQ(at(0, 32), 768u + 7 * 16 + 3);     // colour 7 (bit 3 dropped)
    EXPECT_EQ(at(3, 47), 768u + 7 * 16 + 3);
    EXPECT_EQ(at(4, 32), 0u);                    // 16 wide from -12
    EXPECT_EQ(at(100, 100), 768u + 7 * 16 + 4);

    megasys1_draw_order[2] = 0x3FFFF;  // group 0 only
    frame();
    EXPECT_EQ(at(0, 32), 0u);
    EXPECT_EQ(at(100, 100), 768u + 7 * 16 + 4);

    megasys1_sprite_control = 0;  // not split: entry 3 draws all, colour 4 bits
    frame();
    EXPECT_EQ(at(0, 32), 768u + 15 * 16 + 3);
}

TEST_F(Megasys1Video, FlippedScreenMovesSpritesAndInvertsTheirFlips) {
    park_lists();
    sprite(0, 0x00, 0, 16, 1);
    list_entry(0, 0, 0);
    megasys1_layer_enable = 0x0008;
    megasys1_draw_order[0] = 0x3FFFF;
    frame();
    EXPECT_EQ(at(0, 16), 768u + 2);
    megasys1_screen_control = 1;
    frame();
    EXPECT_EQ(at(255, 239), 768u + 2);  // (240, 224) flipped both ways
    EXPECT_EQ(at(240, 224), 768u + 1);
}

TEST_F(Megasys1Video, SoldamjLayerOneStepsBy4In8x8Mode) {
    game.name = "soldamj";
    ASSERT_EQ(megasys1_video_start(), 0);
    megasys1_set_layer_mode(1, 0x10);
    megasys1_set_layer_mode(0, 0x10);
    poke(tiles[1], 2 * 2, 3);
    poke(tiles[0], 2 * 2, 3);
    megasys1_layer_enable = 0x0002;
    megasys1_draw_order[0] = 0x1FFFF;
    frame();
    EXPECT_EQ(at(0, 16), 256u + tile_pen(12));
    megasys1_layer_enable = 0x0001;
    megasys1_draw_order[0] = 0x0FFFF;
    frame();
    EXPECT_EQ(at(0, 16), tile_pen(3));
}

TEST_F(Megasys1Video, SixteenBySixteenTilesUseFourQuarters) {
    megasys1_set_layer_mode(0, 0x00);
    poke(tiles[0], 2 * 17, 2);  // tile column 1, row 1: elements 8-11
    megasys1_layer_enable = 0x0001;
    frame();
    EXPECT_EQ(at(16, 16), tile_pen(8));   // top-left
    EXPECT_EQ(at(16, 24), tile_pen(9));   // bottom-left
    EXPECT_EQ(at(24, 16), tile_pen(10));  // top-right
    EXPECT_EQ(at(24, 24), tile_pen(11));  // bottom-right
}

TEST_F(Megasys1Video, LomakaiLayoutDrawsItsFixedOrderFromTheSpriteTable) {
    game.name = "makaiden";
    parent.name = "lomakai";
    game.clone_of = &parent;
    ASSERT_EQ(megasys1_video_start(), 0);
    ASSERT_TRUE(megasys1_lomakai_layout);
    std::swap(Machine->gfx[2], Machine->gfx[3]);  // the sprites are set 2 on this board
    megasys1_set_layer_mode(0, 0x10);
    megasys1_set_layer_mode(1, 0x10);
    poke(tiles[0], 2 * 2, 3);
    poke(tiles[1], 2 * (8 * 32 + 8), 5);  // cell (8, 8), under the sprite's corner
    for (uint32_t r = 0; r < 128; r++) sprite(r, 0, 0x100, 0x100, 0);
    sprite(5, 0x02, 60, 60, 4);
    megasys1_layer_enable = 0;  // ignored
    frame();
    EXPECT_EQ(at(0, 16), tile_pen(3));              // layer 0, opaque at the bottom
    EXPECT_EQ(at(0, 24), 15u);
    EXPECT_EQ(at(73, 73), 768u + 2 * 16 + 4);       // sprite above layer 0
    EXPECT_EQ(at(64, 64), 256u + tile_pen(5));      // layer 1 above the sprite
    std::swap(Machine->gfx[2], Machine->gfx[3]);
}

}  // namespace
