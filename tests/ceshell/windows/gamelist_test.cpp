// Which games the list shows, in which order, and which game a row launches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ceshell/gamelistmodel.h"
#include "windows_fixture.h"

using namespace windows_test;

namespace {

using GameList = WindowsTest;

TEST_F(GameList, RomsPresentCountsAParentsRomsForAClone) {
    make_rom_folder("beta");  // BETA has its own ROMs; ORPHAN's parent MISSING has none
    GameListModel model;
    game_list_model_build(model);
    ASSERT_EQ(model.game_count, GAME_COUNT);
    EXPECT_EQ(model.pending_game, -1);
    const int32_t expected[GAME_COUNT] = {1, 1, 0, 1, 1, 0, 1};
    for (int i = 0; i < GAME_COUNT; i++) EXPECT_EQ(model.roms_present[i], expected[i]) << games[i].name;

    // A clone whose parent's archive exists counts, without its own.
    reset_world();
    make_rom_folder("missing");
    game_list_model_build(model);
    EXPECT_EQ(model.roms_present[ORPHAN], 1);
    EXPECT_EQ(model.roms_present[ZETA2], 1);  // its own folder
}

TEST_F(GameList, VisibilityAndSortFollowTheTwoToggles) {
    struct Case {
        int32_t all, clones;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {0, 0, {"alpha Run", "Run Me", "Zeta Blaster"}},
        // BETA has no ROMs of its own but its parent's; ORPHAN has neither.
        {0, 1, {"alpha Run", "Beta Alpha (alpha clone)", "Run Me", "Zeta Blaster", "Zeta Blaster (set 2)"}},
        {1, 0,
         {"alpha Run", "Beta Alpha (alpha clone)", "Missing Game", "Orphan (missing clone)", "Run Me", "Zeta Blaster",
          "Zeta Blaster (set 2)"}},
        {1, 1,
         {"alpha Run", "Beta Alpha (alpha clone)", "Missing Game", "Orphan (missing clone)", "Run Me", "Zeta Blaster",
          "Zeta Blaster (set 2)"}},
    };
    GameListModel model;
    game_list_model_build(model);
    for (const Case& c : cases) {
        MenuOptions options;
        options.show_all_games = c.all;
        options.show_clones = c.clones;
        const std::vector<std::string> rows = game_list_refresh(model, options);
        EXPECT_EQ(rows, c.rows) << c.all << c.clones;
        ASSERT_EQ(model.list_count, static_cast<int32_t>(rows.size()));
        // Every row maps to the game whose description it shows.
        for (size_t r = 0; r < rows.size(); r++)
            EXPECT_EQ(games[model.list_game_index[r]].description, rows[r]) << r;
    }
}

TEST_F(GameList, ClonesAreEntriesWhoseParentHasAParent) {
    EXPECT_FALSE(game_is_clone(&games[ZETA]));
    EXPECT_TRUE(game_is_clone(&games[ZETA2]));
    EXPECT_FALSE(game_is_clone(&driver_root));
    EXPECT_FALSE(game_is_clone(nullptr));
}

TEST_F(GameList, PlayLaunchesTheGameOfTheSelectedRow) {
    main_menu_options().show_all_games = 1;
    main_window_create();
    const std::vector<std::string>& rows = main_list_box().items;
    for (size_t r = 0; r < rows.size(); r++) {
        list_select(main_list_box(), static_cast<int>(r));
        MainWindowProc_command(CMD_PLAY, NOTIFY_SELECTION_CHANGE);  // not a click: nothing
        EXPECT_EQ(main_game_list().pending_game, -1);
        MainWindowProc_command(CMD_PLAY, NOTIFY_CLICKED);
        ASSERT_GE(main_game_list().pending_game, 0);
        EXPECT_EQ(games[main_game_list().pending_game].description, rows[r]);
        main_game_list().pending_game = -1;
    }
}

}  // namespace
