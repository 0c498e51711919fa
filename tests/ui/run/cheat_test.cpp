// The cheat engine's screens on a running test game, with cheats enabled
// through the launcher's test seam, driven by the device's keys (HOME opens
// the cheat menu in game, END continues a search) and read back from the
// screen and the game's memory.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "ceshell/fileio.h"
#include "ceshell/launch.h"
#include "core/cpuexec.h"
#include "core/errorlog.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "device/device_headless.h"
#include "support/startup_keys.h"
#include "support/ui_view.h"
#include "ui/cheat.h"
#include "ui_games.h"

namespace {

using vt::KeyEvent;

constexpr int VK_ENTER = 13, VK_ESC = 27, VK_HOME = 36, VK_END = 35, VK_F1 = 112, VK_F5 = 116, VK_F6 = 117, VK_F8 = 119, VK_F9 = 120, VK_F12 = 123, VK_LSHIFT = 160,
              VK_SEMICOLON = 186, VK_F3 = 114, VK_PGUP = 33, VK_PGDN = 34,
              VK_DELETE = 46, VK_INSERT = 45, VK_BACK = 8;
constexpr int UP = vt::VK_UP, DOWN = vt::VK_DOWN;
constexpr uint16_t LIVES = 0x4C10;  // a byte of the test game's RAM its program leaves alone

// Key taps in game frames, each held one frame with three frames to the
// next; `at` names the frame after the last tap.
struct Script {
    std::vector<KeyEvent> keys;
    int f = 10;
    Script& tap(int key, int times = 1) {
        for (int i = 0; i < times; i++) {
            keys.push_back({f, key, true});
            keys.push_back({f + 1, key, false});
            f += 4;
        }
        return *this;
    }
    Script& hold(int key) {
        keys.push_back({f, key, true});
        f += 2;
        return *this;
    }
    Script& release(int key) {
        keys.push_back({f, key, false});
        f += 2;
        return *this;
    }
    Script& idle(int frames) {
        f += frames;
        return *this;
    }
    int at() const { return f; }
};

// Whether `text` is drawn anywhere on the screen in UI colour `color`; with
// `beyond_area`, also below the UI area's height.
bool screen_shows(const std::string& text, int32_t color = 0, bool beyond_area = false) {
    vt::UiView v = vt::UiView::current();
    if (beyond_area) v.height = 400;
    for (int32_t y = 0; y + v.cell_h <= v.height; y++)
        for (int32_t x = 0; x + v.cell_w * static_cast<int32_t>(text.size()) <= v.width; x++) {
            if (v.glyph_at(x, y, color) != text[0]) continue;
            if (v.text_at(x, y, static_cast<int32_t>(text.size()), color) == text) return true;
        }
    return false;
}

uint8_t* game_ram() { return memory_region_base(MEMREGION_CPU1); }

class CheatScreens : public uirun::UiGames {
protected:
    void SetUp() override {
        uirun::UiGames::SetUp();
        cheat_engine_reset();
        launch_cheats_enabled = 1;
        char dir[] = "/tmp/vorn-cheatrun-XXXXXX";
        ASSERT_TRUE(mkdtemp(dir));
        root_ = dir;
        folder_ = root_ + "/Program Files/VornCE3";
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override {
        launch_cheats_enabled = 0;
        core_options.cheats_enabled = 0;
        cheat_engine_reset();
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
        uirun::UiGames::TearDown();
    }
    void write_file(const std::string& name, const std::string& text) {
        std::ofstream(folder_ + "/" + name, std::ios::binary) << text;
    }
    std::string read_file(const std::string& name) {
        std::ifstream in(folder_ + "/" + name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Runs "uip" with the script; `probe` is called after each device frame
    // with the game frame (1 = the first) and whether an emulated frame ran
    // since the last call.
    vt::RunResult run_script(const Script& s, int frames, const std::function<void(int, bool)>& probe) {
        vt::RunOptions o;
        o.keys = s.keys;
        o.frames = frames;
        o.root = root_;
        o.capture_memory = false;
        const int64_t start = vt::startup_frame_count(true, false);
        int last = -1;
        o.on_frame = [&] {
            const int now = current_frame_number();
            probe(static_cast<int>(headless_frame_count() - start), now != last);
            last = now;
        };
        return run("uip", o);
    }

    std::string root_, folder_;
};

// Search lives 3, lose one, continue with 2, add the match, save it, reload
// the file and switch the cheat on: it holds the byte at 3.
TEST_F(CheatScreens, LivesFoundSavedReloadedAndHeld) {
    write_file("CHEAT.DAT", "; cheats\nother:0:1234:01:000:Other game\n");
    Script s;
    s.tap(VK_HOME).tap(DOWN).tap(VK_ENTER);  // start a search
    s.tap(VK_ENTER);                         // lives
    s.tap(UP, 3).tap(VK_ENTER);              // value 3
    const int initialised = s.at();
    s.tap(VK_ENTER).tap(VK_ESC).idle(10);  // back to the game
    s.tap(VK_END).tap(DOWN).tap(VK_ENTER);  // continue with 2
    const int results = s.at();
    s.tap(VK_F1).tap(VK_ESC).idle(4);
    s.tap(VK_HOME).tap(UP).tap(VK_ENTER);  // the cheat list
    s.tap(VK_F1).tap(VK_F8).tap(VK_ENTER).tap(VK_ESC).tap(VK_ESC);
    const int back = s.at();

    bool lost = false;
    int held = 0, not_held = 0;
    std::vector<uint32_t> first_matches, last_matches;
    std::string initialised_text;
    int32_t list_after_reload = -1;
    run_script(s, back + 70, [&](int f, bool ran) {
        if (f == 1) game_ram()[LIVES] = 3;
        if (f == initialised) {
            first_matches = cheat_search_matches();
            initialised_text = screen_shows("Search Initialized.") ? "yes" : "no";
        }
        if (!lost && cheat_search_view().restore_state == 1) {
            game_ram()[LIVES] = 2;
            lost = true;
        }
        if (f == results) last_matches = cheat_search_matches();
        if (f == back) list_after_reload = cheat_list_count;
        if (f > back && ran) {
            (game_ram()[LIVES] == 3 ? held : not_held)++;
            game_ram()[LIVES] = 0;
        }
    });
    EXPECT_EQ(initialised_text, "yes");
    EXPECT_NE(std::find(first_matches.begin(), first_matches.end(), LIVES), first_matches.end());
    ASSERT_FALSE(last_matches.empty());
    EXPECT_EQ(last_matches[0], LIVES);
    EXPECT_EQ(read_file("CHEAT.DAT"), "; cheats\nother:0:1234:01:000:Other game\nuip:0:4C10:03:000:4C10 = 03\n");
    EXPECT_EQ(list_after_reload, 1);
    EXPECT_GE(held, 60);
    EXPECT_EQ(not_held, 0);
}

// A type 64 cheat asks for its value in BCD, shown one-based: 01 up to 10
// gives 0x09. Restore before any search says so.
TEST_F(CheatScreens, BcdValueEntryAndRestoreBeforeASearch) {
    write_file("CHEAT.DAT", "uip:0:4C20:63:064:Level\n");
    Script s;
    s.tap(VK_HOME).tap(VK_ENTER);  // the cheat list
    s.tap(VK_ENTER);               // switch on: the value prompt
    const int prompt = s.at() - 1;
    s.tap(UP, 9);
    const int shown = s.at() - 1;
    s.tap(VK_ENTER).tap(VK_ESC);
    s.tap(DOWN, 4).tap(VK_ENTER);  // restore
    const int restore = s.at() - 1;
    s.tap(VK_ENTER).tap(VK_ESC);
    bool prompt_title = false, shown_10 = false, restore_lines = false;
    int32_t value = -1;
    run_script(s, s.at() + 10, [&](int f, bool) {
        if (f == prompt) prompt_title = screen_shows("Enter the new Value:") && screen_shows("01");
        if (f == shown) shown_10 = screen_shows("10");
        if (f == restore)
            restore_lines = screen_shows("Search not initialised") && screen_shows("Restoration Unsuccessful :(");
        if (f == s.at() + 5) value = cheat_active_count == 1 ? cheat_active[0].value : -1;
    });
    EXPECT_TRUE(prompt_title);
    EXPECT_TRUE(shown_10);
    EXPECT_TRUE(restore_lines);
    EXPECT_EQ(value, 0x09);
}

// Restore after a start, after a step, and once more.
TEST_F(CheatScreens, RestoreAnswersInTurn) {
    Script s;
    s.tap(VK_HOME).tap(DOWN).tap(VK_ENTER).tap(VK_ENTER).tap(VK_ENTER);  // lives, value 0
    s.tap(VK_ENTER);                                                      // the result's key
    s.tap(DOWN, 3).tap(VK_ENTER);
    const int after_start = s.at() - 1;
    s.tap(VK_ENTER).tap(UP, 2).tap(VK_ENTER).tap(VK_ENTER).tap(VK_ESC);  // a step with 0
    s.tap(DOWN, 2).tap(VK_ENTER);
    const int after_step = s.at() - 1;
    int64_t restored_matches = -1, before = -2;
    s.tap(VK_ENTER).tap(VK_ENTER);
    const int again = s.at() - 1;
    s.tap(VK_ENTER).tap(VK_ESC);
    std::vector<std::string> seen;
    run_script(s, s.at() + 6, [&](int f, bool) {
        if (f == after_start)
            seen.push_back(screen_shows("No Previous Values Saved") && screen_shows("Restoration Unsuccessful :(")
                               ? "none saved" : "?");
        if (f == after_step) {
            seen.push_back(screen_shows("Previous Values Correctly Restored") &&
                                   screen_shows("Restoration Successful :)") ? "restored" : "?");
            restored_matches = cheat_search_view().matches;
            before = cheat_search_view().matches_before;
        }
        if (f == again)
            seen.push_back(screen_shows("Previous Values Already Restored") ? "already" : "?");
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"none saved", "restored", "already"}));
    EXPECT_EQ(restored_matches, before);
}

// The game's own write map (whose rows the board's video needs) and 70 more
// rows of RAM.
std::vector<WriteRange> with_seventy_rows(const WriteRange* map) {
    std::vector<WriteRange> rows;
    for (const WriteRange* r = map; r->start != MAP_END; r++) rows.push_back(*r);
    for (uint32_t i = 0; i < 70; i++) rows.push_back({0x8000 + 0x10 * i, 0x800F + 0x10 * i, MAP_RAM});
    rows.push_back({});
    return rows;
}

// The tables take the first 63 rows the speed includes; the area list 64.
TEST_F(CheatScreens, SearchTablesHoldSixtyThreeRows) {
    const std::vector<WriteRange> map = with_seventy_rows(machine.cpu[0].write_map);
    machine.cpu[0].write_map = map.data();
    Script s;
    s.tap(VK_HOME).tap(DOWN).tap(VK_ENTER).tap(VK_ENTER).tap(VK_ENTER);
    const int searched = s.at() - 1;
    s.tap(VK_ENTER).tap(VK_ESC);
    CheatSearchView view{};
    std::vector<std::pair<uint32_t, uint32_t>> rows;
    run_script(s, s.at() + 4, [&](int f, bool) {
        if (f == searched) {
            view = cheat_search_view();
            rows = cheat_search_rows();
        }
    });
    EXPECT_EQ(view.area_count, 64);
    ASSERT_EQ(view.rows, 63);
    // The game's three RAM rows come first, then 60 of the added ones.
    EXPECT_EQ(rows.front(), (std::pair<uint32_t, uint32_t>{0x4C00, 0x4FEF}));
    EXPECT_EQ(rows[3], (std::pair<uint32_t, uint32_t>{0x8000, 0x800F}));
    EXPECT_EQ(rows.back(), (std::pair<uint32_t, uint32_t>{0x8000 + 0x10 * 59, 0x800F + 0x10 * 59}));
}

// Buffers beyond the cap are memory that cannot be had: the slow search
// says so and no search remains.
TEST_F(CheatScreens, SearchBuffersBeyondTheCapFail) {
    cheat_search_speed = 0;
    cheat_search_memory_cap = 0x10000;
    Script s;
    s.tap(VK_HOME).tap(DOWN).tap(VK_ENTER).tap(VK_ENTER);
    const int failed = s.at() - 1;
    s.tap(VK_ENTER).tap(VK_ESC);
    bool message = false;
    CheatSearchView view{};
    run_script(s, s.at() + 4, [&](int f, bool) {
        if (f == failed) {
            message = screen_shows("Error while allocating memory !") && screen_shows("No search available for CPU 0");
        }
        if (f == s.at() + 2) view = cheat_search_view();
    });
    EXPECT_TRUE(message);
    EXPECT_EQ(view.allocation, 1);
    EXPECT_EQ(view.kind, 0);
    EXPECT_EQ(view.rows, 0);
}

// The name editor takes no ":"; a type outside the list steps to its
// neighbour; a UI area 64 pixels high lists one cheat a page.
TEST_F(CheatScreens, EditScreenAndOneLinePages) {
    write_file("CHEAT.DAT", "uip:0:4C20:01:600:Ab\nuip:0:4C21:01:000:Second\n");
    Script s;
    s.tap(VK_HOME).tap(VK_ENTER).tap(VK_F3);  // edit the first cheat
    s.tap(VK_ENTER).hold(VK_LSHIFT).tap(VK_SEMICOLON).tap('X').release(VK_LSHIFT).tap(VK_ENTER);
    s.tap(DOWN, 4).tap(vt::VK_LEFT).tap(VK_ESC);  // type 600 steps down to 575
    const int listed = s.at() - 1;
    s.tap(DOWN);
    const int next_page = s.at() - 1;
    s.tap(VK_ESC).tap(VK_ESC);
    bool first_only = false, second_only = false;
    std::string name;
    int32_t type = -1;
    run_script(s, s.at() + 4, [&](int f, bool) {
        if (f == 1) Machine->uiheight = 64;
        if (f == listed) {
            name = cheat_list[0].name;
            type = cheat_list[0].type;
            first_only = screen_shows("AbX", 1, true) && !screen_shows("Second", 0, true);
        }
        if (f == next_page) second_only = screen_shows("Second", 1, true) && !screen_shows("AbX", 0, true);
    });
    EXPECT_EQ(name, "AbX");
    EXPECT_EQ(type, 575);
    EXPECT_TRUE(first_only);
    EXPECT_TRUE(second_only);
}

// One search step of each kind on two bytes A and B: their values at the
// start, their values at the step, the keys that choose the step, and the
// match flags left.
TEST_F(CheatScreens, EachKindOfSearchStep) {
    constexpr uint16_t A = 0x4C20, B = 0x4C21;
    struct Case {
        const char* kind;
        int item;              // of the start-search menu
        bool lives;            // asks for a value (3) at once
        uint8_t a0, b0, a1, b1;
        std::vector<int> step;  // keys after END
        int flag_a, flag_b;    // -1: any non-zero
    };
    const Case cases[] = {
        {"lives", 0, true, 3, 2, 2, 1, {DOWN, VK_ENTER}, -1, -1},
        {"lives, stored one less", 0, true, 4, 2, 2, 5, {DOWN, VK_ENTER}, 0, 0},
        {"timers +1", 1, false, 255, 10, 255, 11, {UP, VK_ENTER}, 0, -1},
        {"energy less", 2, false, 5, 5, 4, 6, {VK_ENTER}, -1, 0},
        {"status same", 3, false, 0x0F, 0x0F, 0x0E, 0x0F, {VK_ENTER}, 0xFE, 0xFF},
        {"status opposite", 3, false, 0x0F, 0x0F, 0x0E, 0x0F, {DOWN, VK_ENTER}, 0x01, 0},
        {"slow, different", 4, false, 7, 7, 8, 7, {DOWN, VK_ENTER}, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        cheat_engine_reset();
        Script s;
        s.tap(VK_HOME).tap(DOWN).tap(VK_ENTER).tap(DOWN, c.item).tap(VK_ENTER);
        if (c.lives) s.tap(UP, 3);
        s.tap(VK_ENTER).tap(VK_ENTER).tap(VK_ESC).idle(4);
        s.tap(VK_END);
        for (int k : c.step) s.tap(k);
        const int listed = s.at() - 1;
        s.tap(VK_ESC);
        bool stepped = false;
        int32_t a = -2, b = -2;
        run_script(s, s.at() + 4, [&](int f, bool) {
            if (f == 1) {
                game_ram()[A] = c.a0;
                game_ram()[B] = c.b0;
            }
            if (!stepped && cheat_search_view().restore_state == 1) {
                game_ram()[A] = c.a1;
                game_ram()[B] = c.b1;
                stepped = true;
            }
            if (f == listed) {
                a = cheat_search_flag(A);
                b = cheat_search_flag(B);
            }
        });
        EXPECT_TRUE(c.flag_a < 0 ? a > 0 : a == c.flag_a) << a;
        EXPECT_TRUE(c.flag_b < 0 ? b > 0 : b == c.flag_b) << b;
    }
}

// The watch screen's address keys on a 16-bit CPU, in one run from FF12.
TEST_F(CheatScreens, WatchAddressKeys) {
    Script s;
    s.tap(VK_HOME).tap(DOWN, 5).tap(VK_ENTER);
    const std::pair<int, uint32_t> steps[] = {
        {VK_PGUP, 0x0012}, {VK_PGDN, 0xFF12}, {vt::VK_START1, 0x0F12}, {VK_DELETE, 0xFFFF},
        {vt::VK_RIGHT, 0x0000},    {vt::VK_LEFT, 0xFFFF},     {vt::VK_RIGHT, 0x0000},  {132, 0x0100},
        {VK_PGDN, 0x0000},
    };
    std::vector<int> probes;
    for (const auto& step : steps) {
        s.tap(step.first);
        probes.push_back(s.at() - 1);
    }
    s.tap(DOWN).tap(VK_ENTER);  // watch 2 copies watch 1
    const int copied = s.at() - 1;
    s.tap(VK_ESC).tap(VK_ESC);
    std::vector<uint32_t> seen, expected;
    for (const auto& step : steps) expected.push_back(step.second);
    uint32_t second = 0;
    run_script(s, s.at() + 4, [&](int f, bool) {
        if (f == 1) cheat_watch_set(1, 0, 0xFF12);
        for (int p : probes)
            if (f == p) seen.push_back(cheat_watches[0].address);
        if (f == copied) second = cheat_watches[1].address;
    });
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(second, 0x0000u);
}

// Rename through the file-name prompt: the editor's overtype, insert and
// clear; a reload makes the first database name current again.
TEST_F(CheatScreens, FileNamePromptEditsAndReloadRestoresTheName) {
    Script s;
    s.tap(VK_HOME).tap(VK_ENTER).tap(VK_F9);
    s.tap(VK_DELETE).tap('W').tap('A').tap('B').tap('C');  // "wabc"
    s.tap(vt::VK_LEFT, 2).tap('X');                          // "waxc"
    s.tap(vt::VK_LEFT).tap(VK_INSERT).tap(VK_ENTER);       // "wa xc"
    const int confirmed = s.at() - 1;
    s.tap(VK_ENTER);
    std::string renamed;
    const int before_reload = s.at() - 1;
    s.tap(VK_F8);
    const int reloaded = s.at() - 1;
    s.tap(VK_ESC).tap(VK_ESC);
    bool confirmation = false;
    std::string after;
    run_script(s, s.at() + 4, [&](int f, bool) {
        if (f == confirmed) confirmation = screen_shows("Cheat Filename is now:") && screen_shows("wa xc");
        if (f == before_reload) renamed = cheat_current_file;
        if (f == reloaded) after = cheat_current_file;
    });
    EXPECT_TRUE(confirmation);
    EXPECT_EQ(renamed, "wa xc");
    EXPECT_EQ(after, "CHEAT.DAT");
}

// A help text shorter than a page stands centred, without arrows.
TEST_F(CheatScreens, ShortHelpWithoutArrows) {
    write_file("CHEAT.HLP", "First help line\nSecond help line\n");
    Script s;
    s.tap(VK_HOME).tap(DOWN, 6).tap(VK_ENTER);
    const int shown = s.at() - 1;
    s.tap(VK_ESC).tap(VK_ESC);
    bool lines = false, arrows = true;
    run_script(s, s.at() + 4, [&](int f, bool) {
        if (f == shown) {
            lines = screen_shows("First help line") && screen_shows("Second help line");
            arrows = screen_shows(std::string(1, UI_GLYPH_ARROW_UP)) || screen_shows(std::string(1, UI_GLYPH_ARROW_DOWN));
        }
    });
    EXPECT_TRUE(lines);
    EXPECT_FALSE(arrows);
}

// Comments, watch lines and cheats on the list's Enable/Disable key, the
// info key, and Toggle Cheat in game (nothing while no cheat is active).
TEST_F(CheatScreens, ListLinesOfEachKindAndToggleCheatInGame) {
    write_file("CHEAT.DAT", "uip:0:4C20:00:999:A note\nuip:0:4C21:00:998:Watch it\nuip:0:4C22:05:000:Five\n");
    Script s;
    s.tap(VK_F5);
    const int empty_toggle = s.at() - 1;
    s.tap(VK_HOME).tap(VK_ENTER).tap(VK_ENTER);
    const int comment = s.at() - 1;
    s.tap(DOWN).tap(VK_ENTER);
    const int watch = s.at() - 1;
    s.tap(DOWN).tap(VK_ENTER).tap(VK_F12);
    const int info = s.at() - 1;
    s.tap(VK_ESC).tap(VK_ESC).idle(4).tap(VK_F5);
    const int off = s.at() - 1;
    s.tap(VK_F5);
    const int on = s.at() - 1;
    std::vector<std::string> messages;
    bool info_line = false;
    int32_t watch_display = -1;
    run_script(s, s.at() + 4, [&](int f, bool) {
        if (f == empty_toggle) messages.push_back(ui_message_frames_left() ? ui_message_text() : "");
        if (f == comment || f == watch || f == off || f == on) messages.push_back(ui_message_text());
        if (f == watch) watch_display = cheat_watch_display;
        if (f == info) info_line = screen_shows("4C22 = 05 [Type 0]");
        if (f == off || f == on) messages.back() += cheats_on ? " (1)" : " (0)";
    });
    EXPECT_EQ(messages, (std::vector<std::string>{"", "Comment NOT Activated", "4C21 Added as Watch 1",
                                                  "Cheats Off (0)", "Cheats On (1)"}));
    EXPECT_EQ(watch_display, 1);
    EXPECT_TRUE(info_line);
}

// Under the manual speed with no area enabled a search opens the area
// screen first; leaving it with none enabled warns, and nothing is searched.
TEST_F(CheatScreens, ManualSpeedWithoutAreas) {
    cheat_search_speed = 3;
    Script s;
    s.tap(VK_HOME).tap(DOWN).tap(VK_ENTER).tap(VK_ENTER).tap(VK_F12);
    const int areas = s.at() - 1;
    s.tap(VK_ESC);
    const int warned = s.at() - 1;
    s.tap(VK_ENTER).tap(VK_ENTER);
    const int searched = s.at() - 1;
    s.tap(VK_ENTER).tap(VK_ESC);
    bool area_screen = false, warning = false, none = false;
    CheatSearchView view{};
    run_script(s, s.at() + 4, [&](int f, bool) {
        if (f == areas)
            area_screen = screen_shows("Select Memory Areas to Scan") && screen_shows("0000 -> 3FFF : ROM");
        if (f == warned) warning = screen_shows("WARNING !") && screen_shows("No Memory Area Selected !");
        if (f == searched) {
            none = screen_shows("No Matches Found");
            view = cheat_search_view();
        }
    });
    EXPECT_TRUE(area_screen);
    EXPECT_TRUE(warning);
    EXPECT_TRUE(none);
    EXPECT_EQ(view.rows, 0);
}

// Shift + F5 adds from a file (one that does not exist changes nothing);
// F5 loads one in place of the lists (one that does not exist empties them).
TEST_F(CheatScreens, AddFromFileAndLoad) {
    write_file("CHEAT.DAT", "uip:0:4C22:05:000:Five\n");
    Script s;
    s.tap(VK_HOME).tap(VK_ENTER).tap(VK_ENTER);  // the cheat, switched on
    s.hold(VK_LSHIFT).tap(VK_F5).release(VK_LSHIFT);
    s.tap(VK_DELETE).tap('N').tap('O').tap(VK_ENTER);
    const int added = s.at() - 1;
    s.tap(VK_F5).tap(VK_DELETE).tap('N').tap('O').tap(VK_ENTER).tap(VK_ENTER);
    const int loaded = s.at() - 1;
    s.tap(VK_ESC).tap(VK_ESC);
    std::vector<int32_t> counts;
    std::string file;
    run_script(s, s.at() + 4, [&](int f, bool) {
        if (f == added || f == loaded) {
            counts.push_back(cheat_list_count);
            counts.push_back(cheat_active_count);
        }
        if (f == loaded) file = cheat_current_file;
    });
    EXPECT_EQ(counts, (std::vector<int32_t>{1, 1, 0, 0}));
    EXPECT_EQ(file, "no");
}

// Search results beyond a page: scrolling, and every match added to the
// watches and to the list until each is full.
TEST_F(CheatScreens, ResultsPagesAndAddingAll) {
    Script s;
    s.tap(VK_HOME).tap(DOWN).tap(VK_ENTER).tap(VK_ENTER).tap(VK_ENTER);  // lives 0: the zero bytes
    s.tap(VK_ENTER).tap(VK_ESC).idle(4).tap(VK_END).tap(VK_ENTER);         // continue with 0
    const int first_page = s.at() - 1;
    s.tap(VK_PGDN);
    const int second_page = s.at() - 1;
    s.tap(VK_F8);
    const int watched = s.at() - 1;
    s.tap(VK_F6);
    const int listed = s.at() - 1;
    s.tap(VK_ESC);
    bool scroll = false, home = false, watches = false, list = false;
    int32_t free_watch = -1, count = -1;
    run_script(s, s.at() + 4, [&](int f, bool) {
        if (f == first_page)
            scroll = screen_shows("Here Are some Matches:") && screen_shows("<PAGE DOWN>: Scroll") &&
                     !screen_shows("<HOME>: First page");
        if (f == second_page) home = screen_shows("<HOME>: First page");
        if (f == watched) {
            watches = screen_shows("20 Added as Watches") && !screen_shows("<F2>/<F8>: Add One/All To Watches");
            free_watch = cheat_watch_find_free();
        }
        if (f == listed) {
            list = screen_shows("200 Added to List") && screen_shows("(Cheat List Is Full.)");
            count = cheat_list_count;
        }
    });
    EXPECT_TRUE(scroll);
    EXPECT_TRUE(home);
    EXPECT_TRUE(watches);
    EXPECT_EQ(free_watch, 0);
    EXPECT_TRUE(list);
    EXPECT_EQ(count, 200);
}

// The edit screen's rows: a digit key, a step and a typed address; the value
// row of a type 61 cheat holds its maximum; the type steps on.
TEST_F(CheatScreens, EditScreenRows) {
    write_file("CHEAT.DAT", "uip:0:4C20:20:061:Level\n");
    Script s;
    s.tap(VK_HOME).tap(VK_ENTER).tap(VK_F3);
    const int opened = s.at() - 1;
    s.tap(DOWN, 2).tap(vt::VK_START1).tap(vt::VK_RIGHT);  // 5C21
    s.tap(VK_F3).tap(VK_BACK).tap('F').tap(VK_ENTER);     // 5C2F
    s.tap(DOWN).tap(vt::VK_RIGHT).tap(VK_END);             // 33, then + 128
    s.tap(DOWN).tap(vt::VK_RIGHT).tap(VK_ESC);            // type 62
    const int left = s.at() - 1;
    s.tap(VK_ESC).tap(VK_ESC);
    bool value_row = false;
    CheatEntry e{};
    run_script(s, s.at() + 4, [&](int f, bool) {
        if (f == opened) value_row = screen_shows("Value:    032  (0x20)");
        if (f == left) e = cheat_list[0];
    });
    EXPECT_TRUE(value_row);
    EXPECT_EQ(e.address, 0x5C2Fu);
    EXPECT_EQ(e.type, 62);
    EXPECT_EQ(e.maximum, 33 + 128);
    EXPECT_EQ(e.value, 0);
    EXPECT_EQ(e.minimum, 1);
}

// A save the disk refuses keeps the old file, says NOT and joins the
// failed saves.
TEST_F(CheatScreens, RefusedSaveSaysNot) {
    write_file("CHEAT.DAT", "uip:0:4C22:05:000:Five\n");
    Script s;
    s.tap(VK_HOME).tap(VK_ENTER).tap(VK_F1);
    const int saved = s.at() - 1;
    s.tap(VK_ESC).tap(VK_ESC);
    bool message = false;
    size_t failures = 0;
    run_script(s, s.at() + 4, [&](int f, bool) {
        if (f == 1) {
            file_save_failures_clear();
            file_write_fault_set(EROFS, -1);
        }
        if (f == saved) {
            message = screen_shows("Cheat NOT Saved to File CHEAT.DAT");
            failures = file_save_failures().size();
            file_write_fault_set(0, 0);
        }
    });
    file_write_fault_set(0, 0);
    EXPECT_TRUE(message);
    EXPECT_EQ(failures, 1u);
    EXPECT_EQ(read_file("CHEAT.DAT"), "uip:0:4C22:05:000:Five\n");
}

}  // namespace
