// The first-generation Toaplan pictures on the synthetic scene: which tiles
// are drawn, sprite cells masked by the tiles of equal or higher priority
// under them (hidden tiles too), the ports' address registers, the sprite
// position wrap, the draw lists' growth, Rally Bike's opaque list 1, and one
// golden picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardlogic/toaplan1.h"
#include "boardvideo/toaplan1.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/m68000_emitter.h"
#include "support/toaplan1_scenes.h"

namespace {

using namespace vt::toaplan1;
using vt::M68kBoardScene;
using vt::m68k_write_w;

uint32_t rgb_of(uint16_t w) {
    auto gun = [](uint32_t v) { return (v << 3) | (v >> 2); };
    return gun(w & 31) << 16 | gun((w >> 5) & 31) << 8 | gun((w >> 10) & 31);
}

vt::RunResult run(const char* game, const vt::RegionImages& regions, int frames = 4, bool png = false,
                  std::function<void()> on_frame = {}) {
    toaplan1_reset_persistent_state();  // scroll, offsets and flip outlive a game
    vt::RunOptions ro;
    ro.frames = frames;
    ro.capture_memory = false;
    if (png) ro.png_device_path = "\\shot.png";
    ro.on_frame = std::move(on_frame);
    return vt::run_game(game, regions, ro);
}

TEST(Toaplan1Video, TilesSpritesAndMasking) {
    const vt::RunResult r = run("truxton", regions("truxton"), 4, true);
    ASSERT_EQ(r.result, 0) << r.output;
    struct Probe {
        int x, y;
        uint16_t colour;
        const char* what;
    } probes[] = {
        {17, 17, TILE_COLOUR, "layer 1's priority-0 tile is not drawn"},
        {20, 17, TILE0_COLOUR, "layer 0's priority-0 list is opaque"},
        {33, 17, HIGH_COLOUR, "layer 1's priority-2 tile"},
        {81, 81, HIGH_COLOUR, "a cell over its own priority's tile pens is hidden"},
        {85, 81, SPRITE_COLOUR, "... and shown where the tile has pen 0"},
        {113, 81, SPRITE_COLOUR, "a lower tile never hides a cell"},
        {81, 161, TILE_COLOUR, "a hidden tile still masks"},
        {85, 161, SPRITE_COLOUR, "... only where it has pens"},
        {113, 161, SPRITE_COLOUR, "a hidden tile of lower priority does not mask"},
        {200, 100, SPRITE_COLOUR, "a 2 x 2 sprite's first cell"},
        {215, 115, SPRITE_COLOUR, "... and its last"},
        {220, 116, TILE0_COLOUR, "... and nothing past it"},
    };
    for (const Probe& p : probes) EXPECT_EQ(r.rgb(p.x, p.y), rgb_of(p.colour)) << p.what;
    EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/truxton_golden.png"), "");
}

// The tile address steps on code-word writes only; the sprite address steps
// on sprite and size writes alike, each reading at the same register value.
TEST(Toaplan1Video, PortAddressRegisters) {
    const Board& b = board_of("truxton");
    Scene s;
    s.picture = false;
    s.extra = {
        m68k_write_w(b.video + 2, 0x1005),  m68k_write_w(b.video + 4, 0x1111), m68k_write_w(b.video + 4, 0x2222),
        m68k_write_w(b.video + 6, 0x3333),  m68k_write_w(b.video + 4, 0x4444), m68k_write_w(b.sprites + 2, 0x0810),
        m68k_write_w(b.sprites + 4, 0xAAAA), m68k_write_w(b.sprites + 6, 0xBBBB), m68k_write_w(b.sprites + 4, 0xCCCC),
    };
    // Looked at after frame 2 (while the game runs, its output is captured).
    uint16_t tiles[4] = {}, sprite_words[3] = {}, size_word = 0;
    uint32_t tile_address = 0, sprite_address = 0;
    const vt::RunResult r = run("truxton", regions("truxton", s), 3, false, vt::at_frames({{2, [&] {
        for (uint32_t i = 0; i < 4; i++) tiles[i] = toaplan1_tile_word(2 * 0x1005 + i);
        for (uint32_t i = 0; i < 3; i++) sprite_words[i] = toaplan1_sprite_word(0x10 + i);
        size_word = toaplan1_size_word(0x11);
        tile_address = toaplan1_videoram_offs;
        sprite_address = toaplan1_spriteram_offs;
    }}}));
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(tiles[0], 0x2222);
    EXPECT_EQ(tiles[1], 0x3333);
    EXPECT_EQ(tiles[2], 0x4444);
    EXPECT_EQ(tiles[3], 0);
    EXPECT_EQ(tile_address, 0x1006u);
    // 0x810 selects sprite word 0x10 and size word 0x10.
    EXPECT_EQ(sprite_words[0], 0xAAAA);
    EXPECT_EQ(size_word, 0xBBBB);
    EXPECT_EQ(sprite_words[1], 0);
    EXPECT_EQ(sprite_words[2], 0xCCCC);
    EXPECT_EQ(sprite_address, 0x813u);
}

TEST(Toaplan1Video, SpritePositionWrap) {
    const struct {
        uint16_t reg;
        int32_t position;
    } cases[] = {{0xD080, -95}, {0xD000, 416}, {0x0000, 0}, {0xFF80, -1}};
    for (const auto& c : cases) EXPECT_EQ(toaplan1_wrap_position(c.reg), c.position) << std::hex << c.reg;
}

// A sprite of 2 x 2 cells at X register 0xD080 (-95): its cells in list 16
// in row order with consecutive codes, at -95 and -87.
TEST(Toaplan1Video, SpriteCellsCollected) {
    const Board& b = board_of("truxton");
    Scene s;
    s.picture = false;
    s.extra = {m68k_write_w(b.sprites + 2, 0), m68k_write_w(b.sprites + 6, 0x22), m68k_write_w(b.sprites + 2, 0),
               m68k_write_w(b.sprites + 4, 0x0100), m68k_write_w(b.sprites + 4, 0x3005),
               m68k_write_w(b.sprites + 4, 0xD080), m68k_write_w(b.sprites + 4, 20 << 7)};
    std::vector<Toaplan1DrawEntry> cells;
    const vt::RunResult r = run("truxton", regions("truxton", s), 3, false, vt::at_frames({{2, [&] {
        uint32_t n = 0;
        const Toaplan1DrawEntry* list = toaplan1_list(16, &n);
        cells.assign(list, list + n);
    }}}));
    ASSERT_EQ(r.result, 0) << r.output;
    ASSERT_EQ(cells.size(), 4u);
    const int32_t xs[] = {-95, -87, -95, -87}, ys[] = {20, 20, 28, 28};
    for (uint32_t i = 0; i < 4; i++) {
        EXPECT_EQ(cells[i].code, 0x100 + i);
        EXPECT_EQ(cells[i].flags, 0x85);
        EXPECT_EQ(cells[i].priority, 3);
        EXPECT_EQ(cells[i].x, xs[i]);
        EXPECT_EQ(cells[i].y, ys[i]);
    }
}

TEST(Toaplan1Video, ListGrowsKeepingOrder) {
    ASSERT_EQ(rallybik_video_start(), 0);
    for (uint32_t i = 0; i < 9000; i++)
        ASSERT_TRUE(toaplan1_append(3, {uint16_t(i), 0, 3, int32_t(i), -int32_t(i)}));
    uint32_t n = 0;
    const Toaplan1DrawEntry* e = toaplan1_list(3, &n);
    ASSERT_EQ(n, 9000u);
    EXPECT_EQ(toaplan1_list_capacity(3), 8192u + 2 * 512u);
    bool ordered = true;
    for (uint32_t i = 0; i < n; i++) ordered &= e[i].code == uint16_t(i) && e[i].x == int32_t(i) && e[i].y == -int32_t(i);
    EXPECT_TRUE(ordered);
    rallybik_video_stop();
}

// Rally Bike's list 1 is drawn opaque until its first colour-0 entry: layer
// 0 all priority 1 (tile 2, colour 1) shows pen 0's colour; one priority-1
// colour-0 tile of layer 3, collected first, makes every later entry
// transparent.
TEST(Toaplan1Video, RallybikList1OpaqueUntilColourZero) {
    const Board& b = board_of("rallybik");
    for (bool colour0 : {false, true}) {
        SCOPED_TRACE(colour0);
        vt::toaplan1::Scene s;
        s.extra = {m68k_write_w(b.video + 2, 0), m68k_write_w(b.video + 4, 0x1001)};
        M68kBoardScene main = main_scene(b, s);
        // Layer 0 at priority 1, then the colour-0 tile of layer 3 at (30, 30).
        main.setup = [video = b.video, colour0](vt::M68kEmitter& e) {
            using E = vt::M68kEmitter;
            e.move(E::W, E::imm(0), E::absl(video + 2));
            e.move(E::W, E::imm(4095), E::d(0));
            e.label("layer0");
            e.move(E::W, E::imm(0x1001), E::absl(video + 4));
            e.move(E::W, E::imm(0x0002), E::absl(video + 6));
            e.dbra(0, "layer0");
            if (colour0) {
                e.move(E::W, E::imm(3 * 0x1000 + 30 * 64 + 30), E::absl(video + 2));
                e.move(E::W, E::imm(0x1000), E::absl(video + 4));
                e.move(E::W, E::imm(0x0001), E::absl(video + 6));
            }
        };
        const vt::RunResult r = run("rallybik", regions_with("rallybik", main), 3);
        ASSERT_EQ(r.result, 0) << r.output;
        EXPECT_EQ(r.rgb(1, 1), rgb_of(TILE_COLOUR));
        EXPECT_EQ(r.rgb(5, 1) == rgb_of(TILE0_COLOUR), !colour0);
    }
}

}  // namespace
