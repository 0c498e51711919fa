// The game-list model behind the main window: which games have their ROMs,
// the Options menu's toggles, the rule that decides which games are listed,
// the sorted list and the game waiting to be launched.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct GameEntry;

// The Options menu's toggles (all 0 at program start, so sound starts off).
struct MenuOptions {
    int32_t sound = 0;
    int32_t show_all_games = 0;
    int32_t show_clones = 0;
    int32_t show_frame_rate = 0;
    int32_t show_profiler = 0;
    int32_t flicker = 0;
    int32_t translucency = 0;
    int32_t antialiasing = 0;
    int32_t dirty_line = 0;
    int32_t disable_throttling = 0;
    int32_t rotate_left = 0;
    int32_t rotate_right = 0;
    int32_t device_type = 0;  // from the device model at start-up
};

struct GameListModel {
    int32_t game_count = 0;
    std::vector<int32_t> roms_present;     // per game: its (or, for a clone, its parent's) ROMs exist
    std::vector<int32_t> list_game_index;  // per list row: the game shown there
    int32_t list_count = 0;
    int32_t pending_game = -1;             // game waiting to be launched; -1 none
};

// A clone: an entry whose parent itself has a parent.
bool game_is_clone(const GameEntry* game);

// Counts the game list, sets up the search folders and finds which games
// have their ROMs. The device model is detected by the caller.
void game_list_model_build(GameListModel& model);
void game_list_model_free(GameListModel& model);

// Whether game i is listed with these options.
bool game_list_visible(const GameListModel& model, const MenuOptions& options, int32_t game);

// Rebuilds the list: the descriptions of the visible games sorted (without
// regard to case; equal ones keep game-list order), returned in list order,
// with list_game_index filled to match.
std::vector<std::string> game_list_refresh(GameListModel& model, const MenuOptions& options);
