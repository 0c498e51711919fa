// The Neo-Geo entries: the root entry and the 127 games at the end of the
// game list, their parents, machines, inits and flags, the two input lists,
// the three ROM lists (checked against synthetic sets) and the refusal of
// the games without one.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "boardlogic/neogeo.h"
#include "core/driver.h"
#include "core/romload.h"
#include "support/board_harness.h"
#include "support/input_lists.h"
#include "support/neogeo_scenes.h"

// Checks the Neo-Geo entries at two levels. The first tests read the static entry structures,
// machine descriptions and input lists directly, so they run no game themselves. The later ones
// hand game names to harness helpers and judge the outcome, where an empty string means no
// problem. The ROM test goes furthest: it builds a synthetic set for one game per ROM list, runs
// it for two frames, and compares the sprite region and work RAM with what the scene asked for.
extern const GameEntry driver_neogeo, driver_nam1975, driver_ridhero, driver_kof98, driver_sengoku, driver_sengokh,
    driver_breakers, driver_breakrev, driver_irrmaze, driver_flipshot, driver_kotm, driver_ssideki4, driver_joyjoy;
extern const InputPortTemplate input_ports_neogeo[], input_ports_neogeo_trackball[];
extern MachineDescription machine_neogeo, machine_neogeo_raster;

namespace {

namespace ng = vt::neogeo;

TEST(NeogeoEntries, ListedLastUnderTheRootEntry) {
    const int count = game_list_count();
    // Stops the test here on a shorter list, because game_list[count - 127] below would index
    // before the array.
    ASSERT_GE(count, 127);
    EXPECT_EQ(game_list[count - 127], &driver_nam1975);
    EXPECT_EQ(game_list[count - 1], &driver_flipshot);
    // The root entry serves only as a parent: it is not in the list, so a search by its name finds
    // nothing.
    EXPECT_EQ(vt::find_game("neogeo"), -1);
    EXPECT_EQ(driver_neogeo.flags, GAME_NOT_A_GAME);
    EXPECT_EQ(driver_neogeo.clone_of, &driver_root);
    int clones = 0;
    for (int i = count - 127; i < count; i++) {
        const GameEntry* g = game_list[i];
        SCOPED_TRACE(g->name);
        EXPECT_STREQ(g->source_file, "neogeo");
        // Counts the games whose parent is another game rather than the root entry; sengokh and
        // breakrev are two of the six.
        if (g->clone_of != &driver_neogeo) clones++;
        EXPECT_TRUE(g->description && g->year && g->manufacturer);
    }
    EXPECT_EQ(clones, 6);
    EXPECT_EQ(driver_sengokh.clone_of, &driver_sengoku);
    EXPECT_EQ(driver_breakrev.clone_of, &driver_breakers);
    EXPECT_STREQ(driver_breakrev.description, "Breakers Revenge");
    EXPECT_STREQ(driver_joyjoy.description, "joyjoy");
    EXPECT_STREQ(driver_joyjoy.year, "????");
    EXPECT_STREQ(driver_joyjoy.manufacturer, "<unknown>");

    EXPECT_EQ(driver_nam1975.drv, &machine_neogeo);
    EXPECT_EQ(driver_ridhero.drv, &machine_neogeo_raster);
    EXPECT_EQ(driver_ridhero.driver_init, neogeo_init_shuffled_sprites);
    EXPECT_EQ(driver_nam1975.driver_init, neogeo_driver_init);
    // Flags are compared whole, so an extra flag on one of these entries fails as surely as a
    // missing one.
    EXPECT_EQ(driver_ridhero.flags, GAME_PREFERS_16BIT);
    EXPECT_EQ(driver_kotm.flags, GAME_PREFERS_16BIT);
    EXPECT_EQ(driver_ssideki4.flags, GAME_PREFERS_16BIT);
    EXPECT_EQ(driver_nam1975.flags, 0u);
    EXPECT_EQ(driver_irrmaze.input_ports, input_ports_neogeo_trackball);
    EXPECT_EQ(driver_kof98.input_ports, input_ports_neogeo);
    EXPECT_EQ(machine_neogeo_raster.cpu[0].vblank_interrupts_per_frame, 261);
}

TEST(NeogeoEntries, InputLists) {
    EXPECT_EQ(vt::input_list_problem(input_ports_neogeo), "");
    EXPECT_EQ(vt::input_list_problem(input_ports_neogeo_trackball), "");
    EXPECT_EQ(vt::input_list_ports(input_ports_neogeo), 8);
    EXPECT_EQ(vt::input_list_ports(input_ports_neogeo_trackball), 8);
}

// These games are still entries, flipshot even the last one listed, but starting them must be
// refused.
TEST(NeogeoEntries, GamesWithoutAListAreRefused) {
    for (const char* g : {"bstars", "kotm", "sengokh", "irrmaze", "flipshot"})
        EXPECT_EQ(vt::refusal_problem(g), "") << g;
}

// The three ROM lists check every file's CRC against the synthetic sets, the
// programs run, and ridhero's sprite halves come out of its init in tile
// order.
TEST(NeogeoEntries, RomListsAndShuffledSprites) {
    for (const GameEntry* g : {&driver_nam1975, &driver_ridhero, &driver_kof98}) {
        SCOPED_TRACE(g->name);
        neogeo_reset_persistent_state();
        ng::Scene s = ng::scene();
        // The pen depends on tile, column and row, so misplaced data shows. Pixel (0, 0) of tile 2
        // is pen 2, and column 8 of that row is (2 + 24) & 15 = 10, so swapped left and right
        // halves cannot match.
        s.sprite = [](uint32_t tile, int x, int y) { return uint8_t((tile + x * 3 + y) & 15); };
        s.sprite_tiles = 4;
        s.main.steps = {vt::m68k_write_w(ng::SCENE_RAM + 0x100, 0x1234)};
        std::vector<uint8_t> tiles;
        vt::RunOptions ro;
        ro.frames = 2;
        ro.sound = false;
        ro.capture_memory = false;
        ro.on_frame = vt::at_frames({{1, [&] {
            const uint8_t* region = memory_region_base(MEMREGION_GFX2);
            // Copied while the game is running, for comparison after it ends. A 16x16 tile at 4
            // bits a pixel takes 128 bytes, so four take 512.
            tiles.assign(region, region + 4 * 128);
        }}});
        const vt::RunResult r = vt::run_game(g->name, ng::regions(g, s), ro);
        ASSERT_EQ(r.result, 0) << r.output;
        // Synthetic data does not match the listed CRCs, so the warning proves they were checked,
        // while the zero result shows a mismatch does not stop the start.
        EXPECT_NE(r.output.find("WRONG CRC"), std::string::npos) << r.output;
        // Also fails if the frame callback never ran; the comparisons below would then read past
        // an empty vector.
        ASSERT_EQ(tiles.size(), 4u * 128);
        // The program ran from its vectors and took its vblank interrupts.
        EXPECT_EQ(ng::work_ram_word(ng::SCENE_RAM + 0x100), 0x1234);
        EXPECT_GE(ng::work_ram_word(vt::m68k_level_count(s.main, 1)), 1);
        EXPECT_EQ(ng::work_ram_word(vt::m68k_exception_count(s.main)), 0);
        for (uint32_t t = 0; t < 4; t++) {
            const std::vector<uint8_t> expected =
                ng::sprite_tile_bytes([&](int x, int y) { return s.sprite(t, x, y); });
            // Tile 3, for example, is compared with bytes 384 to 511.
            EXPECT_TRUE(std::equal(expected.begin(), expected.end(), tiles.begin() + t * 128)) << t;
        }
    }
    EXPECT_EQ(vt::missing_file_problem("nam1975", ng::regions(&driver_nam1975, ng::scene()), "nam_c3.rom"), "");
}

}  // namespace
