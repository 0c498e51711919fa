// Neo-Geo video: palette words and banks, the video RAM registers, sprite
// strips (positions, chaining, shrinking, animation, tile codes), the fix
// layer and raster bands, probed in a running nam1975, and one whole frame
// against a golden picture at both colour depths.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "boardlogic/neogeo.h"
#include "boardvideo/neogeo.h"
#include "core/driver.h"
#include "core/machine.h"
#include "core/neogeo_services.h"
#include "core/romload.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/neogeo_scenes.h"
#include "video/bitmap.h"
#include "video/gfxdecode.h"
#include "video/palette.h"

extern const GameEntry driver_nam1975;

namespace {

namespace ng = vt::neogeo;
using vt::m68k_write_w;

// Sprite tiles of the probes.
constexpr uint32_t SOLID1 = 1, SOLID2 = 2, ROWS = 3, BLANK = 4, ANIM_A = 0x1231, ANIM_B = 0x1234;

uint8_t sprite_pen(uint32_t tile, int, int y) {
    switch (tile) {
        case SOLID1: return 1;
        case SOLID2: return 2;
        case ROWS: return uint8_t((y + 1) & 15);  // row k in pen k + 1, row 15 transparent
        case ANIM_A: return 3;
        case ANIM_B: return 4;
        default: return 0;
    }
}

ng::Scene probe_scene() {
    ng::Scene s = ng::scene();
    s.sprite = sprite_pen;
    s.sprite_tiles = 0x1240;
    s.fix = [](int tile, int, int) { return uint8_t(tile == 0x41 ? 7 : 0); };
    return s;
}

void vram(uint32_t word, uint16_t value) { neogeo_vram_window_w(2 * word, value); }
uint16_t vram_at(uint32_t word) { return neogeo_video_view().vram[word]; }

// Sprite n: tile `code` (palette 1) as its first tile, `height` tiles, at
// (x, y) with the shrink word.
void sprite(int n, uint32_t code, int x, int y, int height, uint16_t shrink = 0x0FFF, uint16_t attr = 0x0100) {
    vram(64 * n, uint16_t(code));
    vram(64 * n + 1, attr);
    vram(0x8000 + n, shrink);
    vram(0x8200 + n, uint16_t(((512 - y) & 0x1FF) << 7 | height));
    vram(0x8400 + n, uint16_t((x & 0x1FF) << 7));
}
void clear_sprites() {
    for (uint32_t w = 0; w < 0x6000; w++) vram(w, 0);
    for (uint32_t w = 0x8000; w < 0x8600; w++) vram(w, 0);
}

Bitmap* screen() { return Machine->scrbitmap; }
uint32_t pen_at(int x, int y) { return pixel_read_current(screen(), x, y); }
uint32_t sprite_pen_of(int palette, int pen) { return Machine->gfx[2]->colortable[16 * palette + pen]; }
uint32_t background_pen() { return Machine->pens[4095]; }

// Runs nam1975 at 16 bits and calls `probe` after frame 2 (the board's own
// frame is drawn and shown by then).
void with_running_board(const std::function<void()>& probe, int depth = 16, bool turned = false) {
    neogeo_reset_persistent_state();
    bool ran = false;
    vt::RunOptions ro;
    ro.rotate_right = turned;
    ro.frames = 3;
    ro.sound = false;
    ro.capture_memory = false;
    ro.color_depth = depth;
    ro.on_frame = vt::at_frames({{2, [&] {
        ran = true;
        clear_sprites();
        probe();
    }}});
    const vt::RunResult r = vt::run_game("nam1975", ng::regions(&driver_nam1975, probe_scene()), ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_TRUE(ran);
    // Failures inside the probe print into the run's captured output.
    if (::testing::Test::HasFailure()) ADD_FAILURE() << r.output;
}

const ClipRect FULL{0, 319, 0, 255};

TEST(NeogeoVideo, PaletteWordsAndBanks) {
    with_running_board([] {
        struct Case {
            uint16_t word;
            uint32_t rgb;
        } cases[] = {
            {0x7FFF, 0xFFFFFF}, {0x8000, 0x000000}, {0x0F00, 0xF70000}, {0x4000, 0x080000}, {0x000F, 0x0000F7}};
        for (const Case& c : cases) {
            EXPECT_EQ(ng::palette_rgb(c.word), c.rgb);
            neogeo_palette_w(2 * 5, c.word);
            EXPECT_EQ(neogeo_palette_r(2 * 5), c.word);
            const uint8_t* rgb = palette_rgb + 3 * 5;
            EXPECT_EQ(uint32_t(rgb[0] << 16 | rgb[1] << 8 | rgb[2]), c.rgb) << std::hex << c.word;
        }
        // Reselecting the current bank is not a change; switching is, and
        // the next full band takes every colour from the new bank.
        neogeo_palette_bank0_w(0, 0);
        EXPECT_EQ(neogeo_video_view().palette_dirty, 0);
        neogeo_palette_bank1_w(0, 0);
        EXPECT_EQ(neogeo_video_view().palette_dirty, 1);
        neogeo_palette_w(2 * 5, 0x0F00);  // into bank 1
        neogeo_palette_bank0_w(0, 0);
        neogeo_palette_w(2 * 5, 0x7FFF);
        neogeo_palette_bank1_w(0, 0);
        const ClipRect narrow{8, 311, 100, 104};
        neogeo_render_band(screen(), &narrow);  // a 5-line band does not refresh
        EXPECT_EQ(neogeo_video_view().palette_dirty, 1);
        neogeo_render_band(screen(), &FULL);
        EXPECT_EQ(neogeo_video_view().palette_dirty, 0);
        EXPECT_EQ(palette_rgb[3 * 5], 0xF7);
        EXPECT_EQ(palette_rgb[3 * 5 + 1], 0x00);
        neogeo_palette_bank1_w(0, 0);
        EXPECT_EQ(neogeo_video_view().palette_dirty, 0);
    });
}

// On an 8-bit screen a full band marks the colours it uses (the fix and
// sprite pens drawn and the background); a raster band of 5 lines leaves
// the marks alone.
TEST(NeogeoVideo, ColourMarksOnFullBandsOnly) {
    with_running_board(
        [] {
            ASSERT_NE(colors_in_use, nullptr);
            sprite(0, SOLID1, 100, 60, 1, 0x0FFF, 0x0300);  // palette 3, pen 1
            neogeo_render_band(screen(), &FULL);
            EXPECT_NE(colors_in_use[16 * 3 + 1], 0);
            EXPECT_EQ(colors_in_use[16 * 3 + 2], 0);
            EXPECT_NE(colors_in_use[4095], 0);
            colors_in_use[16 * 3 + 2] = COLOR_USE_VISIBLE;  // a marker the next reset would clear
            const ClipRect narrow{8, 311, 100, 104};
            neogeo_render_band(screen(), &narrow);
            EXPECT_EQ(colors_in_use[16 * 3 + 2], COLOR_USE_VISIBLE);
            neogeo_render_band(screen(), &FULL);
            EXPECT_EQ(colors_in_use[16 * 3 + 2], 0);
        },
        8);
}

TEST(NeogeoVideo, VideoRamRegisters) {
    with_running_board([] {
        neogeo_vram_address_w(0, 0x7000);
        neogeo_vram_modulo_w(0, 0x20);
        EXPECT_EQ(neogeo_vram_modulo_r(0), 0x20u);
        for (uint16_t v : {0x1001, 0x1002, 0x1003, 0x1004}) neogeo_vram_data_w(0, 0xFFFF0000u | v);
        EXPECT_EQ(vram_at(0x7000), 0x1001);
        EXPECT_EQ(vram_at(0x7020), 0x1002);
        EXPECT_EQ(vram_at(0x7040), 0x1003);
        EXPECT_EQ(vram_at(0x7060), 0x1004);
        EXPECT_EQ(neogeo_video_view().vram_address, 0x7080u);
        neogeo_vram_address_w(0, 0x7020);
        EXPECT_EQ(neogeo_vram_data_r(0), 0x1002u);  // reading does not move the address
        EXPECT_EQ(neogeo_vram_data_r(0), 0x1002u);
        neogeo_vram_modulo_w(0, 1);
        neogeo_vram_address_w(0, 0xFFFF);
        neogeo_vram_data_w(0, 0x5555);
        EXPECT_EQ(vram_at(0xFFFF), 0x5555);
        EXPECT_EQ(neogeo_video_view().vram_address, 0u);
        // The window: masked word writes at byte offsets.
        neogeo_vram_window_w(2 * 0x10, 0x1234);
        neogeo_vram_window_w(2 * 0x10, 0xFF0000AB);  // low byte only
        EXPECT_EQ(neogeo_vram_window_r(2 * 0x10), 0x12ABu);
    });
}

TEST(NeogeoVideo, StripPositionsAndBands) {
    with_running_board([] {
        // y word 0x0001: y 512, which the band takes as 0: drawn by a full
        // band from line 0, not by a narrow raster band (which never starts
        // above the visible area's first line).
        vram(0, SOLID1);
        vram(1, 0x0100);
        vram(0x8000, 0x0FFF);
        vram(0x8200, 0x0001);
        vram(0x8400, 100 << 7);
        neogeo_render_band(screen(), &FULL);
        const ClipRect narrow{8, 311, 16, 20};
        neogeo_render_band(screen(), &narrow);
        EXPECT_EQ(pen_at(100, 16), background_pen());
        EXPECT_EQ(pen_at(100, 15), sprite_pen_of(1, 1));
        neogeo_render_band(screen(), &FULL);
        EXPECT_EQ(pen_at(100, 0), sprite_pen_of(1, 1));
        EXPECT_EQ(pen_at(115, 15), sprite_pen_of(1, 1));
        EXPECT_EQ(pen_at(116, 0), background_pen());
        EXPECT_EQ(pen_at(100, 16), background_pen());

        // Strips at x -15 and 319 stay inside the bitmap.
        clear_sprites();
        sprite(0, SOLID1, -15, 40, 1);
        sprite(1, SOLID2, 319, 40, 1);
        neogeo_render_band(screen(), &FULL);
        EXPECT_EQ(pen_at(0, 40), sprite_pen_of(1, 1));
        EXPECT_EQ(pen_at(319, 40), sprite_pen_of(1, 2));
        EXPECT_EQ(pen_at(318, 40), background_pen());
    });
}

TEST(NeogeoVideo, ChainingAndShrinking) {
    with_running_board([] {
        // Shrink 7 draws 9 of 16 columns; the chained strip starts 9 pixels
        // on, at the same y.
        sprite(0, SOLID1, 100, 50, 1, 0x07FF);
        vram(64, SOLID2);
        vram(65, 0x0100);
        vram(0x8001, 0x0FFF);
        vram(0x8201, 0x0040);
        neogeo_render_band(screen(), &FULL);
        EXPECT_EQ(pen_at(108, 55), sprite_pen_of(1, 1));
        EXPECT_EQ(pen_at(109, 55), sprite_pen_of(1, 2));
        EXPECT_EQ(pen_at(124, 55), sprite_pen_of(1, 2));
        EXPECT_EQ(pen_at(125, 55), background_pen());
        EXPECT_EQ(pen_at(99, 55), background_pen());
        EXPECT_EQ(pen_at(109, 66), background_pen());  // one tile high, as the first

        // Vertical size 127: rows 0, 1, 3, 5, ..., 15 of the first tile.
        clear_sprites();
        sprite(0, ROWS, 60, 80, 1, 0x0F7F);
        neogeo_render_band(screen(), &FULL);
        const int rows[] = {0, 1, 3, 5, 7, 9, 11, 13};
        for (int i = 0; i < 8; i++) EXPECT_EQ(pen_at(60, 80 + i), sprite_pen_of(1, rows[i] + 1)) << i;
        EXPECT_EQ(pen_at(60, 88), background_pen());  // row 15 is pen 0
    });
}

// Turned with Rotate Screen Right, a single tile (as the graphics viewer
// draws them) lands where it does upright.
TEST(NeogeoVideo, TileCodes) {
    for (bool turned : {false, true}) {
        with_running_board([] {
            // Eight-frame animation with counter 5: 0x1234 becomes 0x1231.
            neogeo_auto_animation_counter = 5;
            sprite(0, ANIM_B, 40, 60, 1, 0x0FFF, 0x0108);
            // An all-pen-0 tile converts to usage 1 and draws nothing.
            sprite(1, BLANK, 140, 60, 1);
            neogeo_render_band(screen(), &FULL);
            EXPECT_EQ(pen_at(45, 65), sprite_pen_of(1, 3));
            EXPECT_EQ(Machine->gfx[2]->pen_usage[BLANK], 1u);
            EXPECT_EQ(pen_at(145, 65), background_pen());
            EXPECT_EQ(Machine->gfx[2]->pen_usage[ANIM_B], 0u);  // never needed

            // Codes are taken modulo the tile count (0x6000 on nam1975).
            const ClipRect clip{0, 319, 0, 255};
            neogeo_draw_zoomed_tile16(screen(), Machine->gfx[2], 0x6000 + SOLID2, 1, 0, 0, 200, 120, 16, 16, &clip);
            EXPECT_EQ(pen_at(200, 120), sprite_pen_of(1, 2));
            // Columns outside the clip are not written.
            const ClipRect left{0, 204, 0, 255};
            neogeo_draw_zoomed_tile16(screen(), Machine->gfx[2], SOLID1, 1, 0, 0, 200, 140, 16, 16, &left);
            EXPECT_EQ(pen_at(204, 140), sprite_pen_of(1, 1));
            EXPECT_NE(pen_at(205, 140), sprite_pen_of(1, 1));
        }, 16, turned);
    }
}

// nam1975's layout with 0x10000 sprite tiles.
const RomModule rom_ng64k[] = {
    ROM_REGION(0x100000, MEMREGION_CPU1),
    ROM_LOAD("ng64k_p1.rom", 0x000000, 0x100000 | LOADFLAG_WORD | LOADFLAG_NO_SWAP, 0),
    ROM_REGION(0x40000, MEMREGION_GFX1),
    ROM_LOAD("ng-sfix.rom", 0x20000, 0x20000, 0),
    ROM_REGION(0x20000, MEMREGION_USER1),
    ROM_LOAD("neo-geo.rom", 0x00000, 0x20000 | LOADFLAG_WORD | LOADFLAG_NO_SWAP, 0),
    ROM_REGION(0x40000, MEMREGION_CPU2),
    ROM_LOAD("ng-sm1.rom", 0x00000, 0x20000, 0),
    ROM_REGION(0x800000, MEMREGION_GFX2),
    ROM_LOAD("ng64k_c1.rom", 0x000001, 0x400000 | LOADFLAG_ALTERNATE, 0),
    ROM_LOAD("ng64k_c2.rom", 0x000000, 0x400000 | LOADFLAG_ALTERNATE, 0),
    ROM_LIST_END(),
};

TEST(NeogeoVideo, CodesWrapAtTheTileCount) {
    neogeo_reset_persistent_state();
    GameEntry entry = driver_nam1975;
    entry.name = "ng64k";
    entry.rom = rom_ng64k;
    const GameEntry* list[] = {&entry, nullptr};
    const GameEntry* const* saved = game_list;
    game_list = list;
    ng::Scene s = ng::scene();
    s.sprite = [](uint32_t tile, int, int) { return uint8_t(tile == 0x2345 ? 6 : 0); };
    s.sprite_tiles = 0x2346;
    int32_t count = 0;
    uint32_t drawn = 0, expected = 1;
    vt::RunOptions ro;
    ro.frames = 3;
    ro.sound = false;
    ro.capture_memory = false;
    ro.color_depth = 16;
    ro.on_frame = vt::at_frames({{2, [&] {
        count = neogeo_sprite_tile_count;
        const ClipRect clip{0, 319, 0, 255};
        neogeo_draw_zoomed_tile16(screen(), Machine->gfx[2], 0x12345, 1, 0, 0, 100, 100, 16, 16, &clip);
        drawn = pen_at(107, 107);
        expected = sprite_pen_of(1, 6);
    }}});
    const vt::RunResult r = vt::run_game("ng64k", ng::regions(&entry, s), ro);
    game_list = saved;
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(count, 0x10000);
    EXPECT_EQ(drawn, expected);
    // The board's services go with its stop.
    EXPECT_EQ(neogeo_services.draw_zoomed_tile16, nullptr);
    EXPECT_EQ(neogeo_sprite_tile_count, 0);
}

// A sprite region without one whole tile stops the start with a message.
const RomModule rom_ngnotile[] = {
    ROM_REGION(0x100000, MEMREGION_CPU1),
    ROM_LOAD("ngnotile_p1.rom", 0x000000, 0x100000 | LOADFLAG_WORD | LOADFLAG_NO_SWAP, 0),
    ROM_REGION(0x40000, MEMREGION_GFX1),
    ROM_LOAD("ng-sfix.rom", 0x20000, 0x20000, 0),
    ROM_REGION(0x20000, MEMREGION_USER1),
    ROM_LOAD("neo-geo.rom", 0x00000, 0x20000 | LOADFLAG_WORD | LOADFLAG_NO_SWAP, 0),
    ROM_REGION(0x40000, MEMREGION_CPU2),
    ROM_LOAD("ng-sm1.rom", 0x00000, 0x20000, 0),
    ROM_REGION(0x40, MEMREGION_GFX2),
    ROM_LOAD("ngnotile_c1.rom", 0x000000, 0x40, 0),
    ROM_LIST_END(),
};

TEST(NeogeoVideo, NoWholeSpriteTileRefusesTheStart) {
    neogeo_reset_persistent_state();
    GameEntry entry = driver_nam1975;
    entry.name = "ngnotile";
    entry.rom = rom_ngnotile;
    const GameEntry* list[] = {&entry, nullptr};
    const GameEntry* const* saved = game_list;
    game_list = list;
    vt::RunOptions ro;
    ro.frames = 2;
    ro.sound = false;
    ro.capture_memory = false;
    const vt::RunResult r = vt::run_game("ngnotile", vt::blank_regions(&entry), ro);
    game_list = saved;
    EXPECT_NE(r.result, 0);
    EXPECT_EQ(r.frames_run, 0);
    EXPECT_NE(r.output.find("The sprite graphics hold no whole tile"), std::string::npos) << r.output;
    EXPECT_EQ(neogeo_services.draw_zoomed_tile8, nullptr);
}

TEST(NeogeoVideo, FixLayer) {
    with_running_board([] {
        // Fix tile 0 of the game's S ROM is blank; the probe's map words
        // point at tile 0x41 in palette 2.
        for (uint32_t w = 0x7000; w < 0x7500; w++) vram(w, 0);
        vram(0x7000 + 5 + 32 * 3, 0x2041);
        neogeo_render_band(screen(), &FULL);
        const GraphicsSet* fix = Machine->gfx[0];
        EXPECT_EQ(pen_at(24, 40), fix->colortable[16 * 2 + 7]);
        EXPECT_EQ(pen_at(31, 47), fix->colortable[16 * 2 + 7]);
        EXPECT_EQ(pen_at(32, 40), background_pen());
        neogeo_board_fix_w(0, 0);  // the system fix ROM's tile 0x41 is blank
        neogeo_render_band(screen(), &FULL);
        EXPECT_EQ(pen_at(24, 40), background_pen());
        neogeo_game_fix_w(0, 0);
    });
}


// A frame of the program's own: palette words, three strips (one full, one
// shrunk in both directions with a chained strip beside it, one flipped) and
// a line of fix tiles, all written by the 68000.
ng::Scene frame_scene() {
    ng::Scene s = probe_scene();
    s.sprite = [](uint32_t tile, int x, int y) -> uint8_t {
        if (tile == 5) return uint8_t(x < 4 ? 9 : (y < 4 ? 10 : (x + y) % 3 == 0 ? 0 : 11));  // asymmetric marker
        return sprite_pen(tile, x, y);
    };
    std::vector<uint16_t> pens(16);
    for (int p = 0; p < 16; p++)
        pens[p] =
            uint16_t((p & 1 ? 0x0F00 : 0) | (p & 2 ? 0x00F0 : 0) | (p & 4 ? 0x000F : 0) | (p & 8 ? 0x4000 : 0x0777));
    auto& st = s.main.steps;
    st.push_back(vt::m68k_block_w(0x400000 + 2 * 16, pens));                 // palette 1
    st.push_back(vt::m68k_block_w(0x400000 + 2 * 32, {0, 0, 0, 0, 0, 0, 0, 0x7FF0}));  // palette 2, pen 7
    st.push_back(m68k_write_w(0x400000 + 2 * 4095, 0x0008));                 // background
    auto vram_step = [&](uint32_t word, uint16_t value) { st.push_back(m68k_write_w(0x600000 + 2 * word, value)); };
    auto strip = [&](int n, uint32_t code, int x, int y, int h, uint16_t shrink, uint16_t attr) {
        vram_step(64 * n, uint16_t(code));
        vram_step(64 * n + 1, attr);
        vram_step(0x8000 + n, shrink);
        vram_step(0x8200 + n, uint16_t(((512 - y) & 0x1FF) << 7 | h));
        vram_step(0x8400 + n, uint16_t((x & 0x1FF) << 7));
    };
    strip(1, SOLID1, 40, 60, 1, 0x0FFF, 0x0100);
    vram_step(64 * 1 + 2, SOLID2);
    vram_step(64 * 1 + 3, 0x0100);
    vram_step(0x8201, uint16_t(((512 - 60) & 0x1FF) << 7 | 2));
    strip(2, ROWS, 120, 60, 32, 0x077F, 0x0100);
    vram_step(64 * 3, 5);
    vram_step(64 * 3 + 1, 0x0100);
    vram_step(0x8003, 0x0FFF);
    vram_step(0x8203, 0x0040);
    strip(4, 5, 200, 120, 1, 0x0FFF, 0x0103);
    strip(5, 5, 230, 120, 1, 0x0FFF, 0x0100);
    for (int c = 2; c < 8; c++) vram_step(0x7000 + 25 + 32 * c, 0x2041);
    return s;
}

vt::RunResult run_frame(int depth, bool png) {
    neogeo_reset_persistent_state();
    vt::RunOptions ro;
    ro.frames = 3;
    ro.sound = false;
    ro.capture_memory = false;
    ro.color_depth = depth;
    if (png) ro.png_device_path = "\\shot.png";
    return vt::run_game("nam1975", ng::regions(&driver_nam1975, frame_scene()), ro);
}

TEST(NeogeoVideo, WholeFrameAtBothDepths) {
    const vt::RunResult r16 = run_frame(16, true);
    ASSERT_EQ(r16.result, 0) << r16.output;
    EXPECT_EQ(r16.depth, 16);
    EXPECT_EQ(r16.rgb(40, 60), ng::palette_rgb(0x0F00 | 0x0777));   // pen 1
    EXPECT_EQ(r16.rgb(40, 76), ng::palette_rgb(0x00F0 | 0x0777));   // pen 2, the strip's second tile
    EXPECT_EQ(r16.rgb(20, 20), ng::palette_rgb(0x0008));
    EXPECT_EQ(r16.rgb(16, 200), ng::palette_rgb(0x7FF0));          // fix row 25, column 2
    EXPECT_EQ(vt::compare_with_golden(r16.png, std::string(VORN_FIXTURE_DIR) + "/neogeo_golden.png"), "");

    const vt::RunResult r8 = run_frame(8, false);
    ASSERT_EQ(r8.result, 0) << r8.output;
    EXPECT_EQ(r8.depth, 8);
    int differ = 0;
    for (int y = 16; y <= 239; y++)
        for (int x = 8; x <= 311; x++) differ += r8.rgb(x, y) != r16.rgb(x, y);
    EXPECT_EQ(differ, 0);
}

}  // namespace
