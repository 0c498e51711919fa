#include "ui_games.h"

#include <cstring>
#include <iterator>

#include "core/machine.h"
#include "support/pacman_scenes.h"
#include "ui/ui.h"

namespace uirun {

namespace {

int menu_frames = 0;

// The menu entry's video update: the UI black pen everywhere, the test menu
// over it, and a message on the second frame.
void menu_vh_update(Bitmap* bitmap, int32_t) {
    for (int y = 0; y < bitmap->height; y++) std::memset(bitmap->line[y], ui_colortable[0], static_cast<size_t>(bitmap->width));
    static const char* const items[] = {"Volume", "Name", "Mode", "Return to Main Menu", nullptr};
    static const char* const subs[] = {"50", "a value far too long to fit in the menu", "On", nullptr};
    ui_draw_menu(items, subs, nullptr, 1, UI_MENU_MARK_LEFT | UI_MENU_MARK_RIGHT);
    if (++menu_frames == 2) ui_message_printf("Message from the board");
}

}  // namespace

void UiGames::SetUp() {
    // A message left by an earlier test's game would carry into this one.
    ui_frame_state_reset();
    saved_list_ = game_list;
    const int index = vt::find_game("pacman");
    ASSERT_GE(index, 0);
    const GameEntry* pacman = game_list[index];
    machine = *pacman->drv;
    menu_machine = *pacman->drv;
    menu_machine.vh_update = menu_vh_update;
    menu_frames = 0;

    struct Row {
        const char* name;
        const char* description;
        int parent;  // index in this table, -1 for an original
        uint32_t flags;
    };
    const Row rows[] = {
        {"uip", "UI Parent", -1, 0},
        {"uic1", "UI Clone 1", 0, GAME_BROKEN | GAME_SOUND_INEXACT},
        {"uic2", "UI Clone 2", 0, 0},
        {"uic3", "UI Clone 3", 0, GAME_BROKEN},
        {"uib", "UI Broken", -1, GAME_BROKEN},
        {"uiw", "UI Warned", -1, GAME_COLOURS_INEXACT | GAME_SILENT | GAME_NO_COCKTAIL_FLIP},
        {"uim", "UI Menu", -1, GAME_SOUND_INEXACT},
    };
    entries_.clear();
    entries_.reserve(std::size(rows));
    for (const Row& r : rows) {
        GameEntry e = *pacman;
        e.name = r.name;
        e.description = r.description;
        e.drv = std::strcmp(r.name, "uim") == 0 ? &menu_machine : &machine;
        e.flags = (pacman->flags & GAME_ORIENTATION_MASK) | r.flags;
        entries_.push_back(e);
    }
    for (size_t i = 0; i < std::size(rows); i++)
        entries_[i].clone_of = rows[i].parent < 0 ? &driver_root : &entries_[static_cast<size_t>(rows[i].parent)];
    list_.clear();
    for (const GameEntry& e : entries_) list_.push_back(&e);
    list_.push_back(nullptr);
    game_list = list_.data();
}

void UiGames::TearDown() { game_list = saved_list_; }

vt::RunResult UiGames::run(const char* name, const vt::RunOptions& options) {
    // These tests follow the interface from one game into the next; SetUp
    // starts each test clean.
    vt::RunOptions o = options;
    o.keep_ui_state = true;
    return vt::run_game(name, vt::pacman_images(vt::SceneOptions{}), o);
}

GameEntry* UiGames::entry(const char* name) {
    for (GameEntry& e : entries_)
        if (std::strcmp(e.name, name) == 0) return &e;
    return nullptr;
}

std::string screen_text() {
    std::string joined;
    for (const std::string& line : vt::UiView::current().text_box_lines()) {
        if (line.empty()) continue;
        if (!joined.empty()) joined += ' ';
        joined += line;
    }
    return joined;
}

}  // namespace uirun
