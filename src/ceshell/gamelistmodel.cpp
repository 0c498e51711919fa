/*
 * Decides which games the list shows and in what order. A build looks for ROMs on disk and caches
 * one flag per game; a refresh only filters those flags by the menu options, so changed files show
 * up only after another build. Row numbers and game numbers differ, and list_game_index, refilled
 * with the returned rows, maps one to the other.
 */
#include "ceshell/gamelistmodel.h"

#include <algorithm>
#include <cctype>

#include "ceshell/fileio.h"
#include "core/driver.h"
#include "core/host.h"

namespace {

// Case-blind order of two descriptions, as the sorted list box keeps them.
bool description_less(const std::string& a, const std::string& b) {
    // tolower is undefined for negative values, so a char above 127 must go through unsigned char
    // first.
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

// A game whose parent has no parent of its own counts as an original, not a clone.
bool game_is_clone(const GameEntry* game) {
    return game && game->clone_of && game->clone_of->clone_of;
}

void game_list_model_build(GameListModel& model) {
    model = GameListModel{};
    model.pending_game = -1;
    model.game_count = game_list_count();
    model.roms_present.assign(static_cast<size_t>(model.game_count), 0);
    // One slot per game, so a refresh that lists them all still fits.
    model.list_game_index.assign(static_cast<size_t>(model.game_count), 0);
    // Must come before the lookups below, which search these folders.
    file_folders_init();
    for (int32_t i = 0; i < model.game_count; i++) {
        const GameEntry* g = game_list[i];
        // A game whose ROM list is not known cannot run, whatever files lie
        // about: it is shown only with "Show All Games".
        if (!g->rom) continue;
        int32_t present = host_file_locate(g->name, HOST_FILETYPE_ROM) != 0;
        if (!present && game_is_clone(g)) present = host_file_locate(g->clone_of->name, HOST_FILETYPE_ROM) != 0;
        model.roms_present[static_cast<size_t>(i)] = present;
    }
}

void game_list_model_free(GameListModel& model) {
    model.roms_present.clear();
    model.roms_present.shrink_to_fit();
    model.list_game_index.clear();
    model.list_game_index.shrink_to_fit();
    model.list_count = 0;
    model.game_count = 0;
}

bool game_list_visible(const GameListModel& model, const MenuOptions& options, int32_t game) {
    if (game < 0 || game >= model.game_count || static_cast<size_t>(game) >= model.roms_present.size()) return false;
    if (!options.show_all_games && !model.roms_present[static_cast<size_t>(game)]) return false;
    // Show All Games overrides the clone toggle too.
    if (!options.show_all_games && !options.show_clones && game_is_clone(game_list[game])) return false;
    return true;
}

std::vector<std::string> game_list_refresh(GameListModel& model, const MenuOptions& options) {
    std::vector<std::string> rows;
    model.list_count = 0;
    for (int32_t i = 0; i < model.game_count; i++) {
        if (!game_list_visible(model, options, i)) continue;
        const char* d = game_list[i]->description;
        std::string text = d ? d : "";
        // The row the sorted list inserts it at; the games below move down one place.
        const auto at = std::upper_bound(rows.begin(), rows.end(), text, description_less);
        // Taken before the insert, which invalidates the iterator.
        const size_t p = static_cast<size_t>(at - rows.begin());
        rows.insert(at, std::move(text));
        // Copies from the end because the ranges overlap: with {4, 7, 9} and p = 1 the slots
        // become {4, 7, 7, 9}, then slot 1 takes i.
        std::copy_backward(model.list_game_index.begin() + static_cast<std::ptrdiff_t>(p),
                           model.list_game_index.begin() + model.list_count,
                           model.list_game_index.begin() + model.list_count + 1);
        model.list_game_index[p] = i;
        model.list_count++;
    }
    return rows;
}
