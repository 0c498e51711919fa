// The setup menu, its pages, the slider panel and the graphics viewer on
// running test games, driven by the device's keys: Tab (UI Menu), the pad,
// Enter (UI Enter), Escape (Exit Game), and the PC keys behind the other
// UI controls.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ceshell/launch.h"
#include "core/cpuintrf.h"
#include "core/host.h"
#include "core/inptport.h"
#include "core/inptport_templates.h"
#include "core/input.h"
#include "core/machine.h"
#include "core/mixer.h"
#include "core/neogeo_services.h"
#include "core/timer.h"
#include "device/device.h"
#include "device/device_headless.h"
#include "support/startup_keys.h"
#include "support/ui_view.h"
#include "ui/ui.h"
#include "ui/ui_pages.h"
#include "ui_games.h"
#include "video/palette.h"

namespace menu_test {

namespace {

using uirun::screen_text;
using vt::KeyEvent;
using vt::RunOptions;
using vt::RunResult;

constexpr int VK_TAB = 9, VK_ENTER = 13, VK_ESC = 27, VK_F4 = 115, VK_TILDE = 192, VK_PGUP = 33, VK_PGDN = 34,
              VK_LSHIFT = 160, VK_LALT = 164;
constexpr int UP = vt::VK_UP, DOWN = vt::VK_DOWN, LEFT = vt::VK_LEFT, RIGHT = vt::VK_RIGHT;

// A key script in game frames: each tap holds a key for one frame and
// leaves one frame before the next; `at` names the frame after the last
// tap, when its effect shows.
struct Script {
    std::vector<KeyEvent> keys;
    int f = 3;
    Script& tap(int key, int times = 1) {
        for (int i = 0; i < times; i++) {
            keys.push_back({f, key, true});
            keys.push_back({f + 1, key, false});
            f += 2;
        }
        return *this;
    }
    Script& hold(int key) {
        keys.push_back({f, key, true});
        f += 1;
        return *this;
    }
    Script& release(int key) {
        keys.push_back({f, key, false});
        f += 1;
        return *this;
    }
    Script& idle(int frames) {
        f += frames;
        return *this;
    }
    int at() const { return f; }
};

// Whether `text` is drawn anywhere on the screen in UI colour 0.
bool screen_shows(const std::string& text) {
    const vt::UiView v = vt::UiView::current();
    for (int32_t y = 0; y + v.cell_h <= v.height; y++)
        for (int32_t x = 0; x + v.cell_w * static_cast<int32_t>(text.size()) <= v.width; x++) {
            if (v.glyph_at(x, y) != text[0]) continue;
            if (v.text_at(x, y, static_cast<int32_t>(text.size())) == text) return true;
        }
    return false;
}

// The test Neo-Geo board's memory cards: files that exist, by number.
std::set<int32_t> card_files;
int32_t card_load(int32_t n) { return card_files.count(n) ? 1 : 0; }
void card_eject() {
    neogeo_memory_card_inserted = 0;
    neogeo_memory_card_current = -1;
}
int32_t card_create(int32_t n) { return card_files.insert(n).second ? 1 : 0; }

// A game without dip switches and with a dial.
using namespace port_templates;
const InputPortTemplate dial_ports[] = {
    PORT_START,
    bit(0x01, 0x01, IPT_JOYSTICK_UP),
    PORT_START,
    {0xFF, 0x00, IPT_DIAL, IP_NAME_DEFAULT},
    {0x00, 0xFF, IPT_KEYS_FOLLOW | ipf_sensitivity(25) | ipf_key_step(10), nullptr},
    LIST_END,
};

class SetupMenu : public uirun::UiGames {
protected:
    void SetUp() override {
        uirun::UiGames::SetUp();
        std::memcpy(saved_defaults_, input_type_defaults, sizeof saved_defaults_);
        ui_pages_reset();
        card_files.clear();
        neogeo_memory_card_current = -1;
        neogeo_memory_card_inserted = 0;
        neogeo_memory_card_manager = 0;

        dial_machine_ = machine;
        palette_machine_ = machine;
        palette_machine_.total_colors = 200;
        palette_machine_.video_attributes |= VIDEO_MODIFIES_PALETTE;
        const GameEntry* base = entry("uip");
        struct Row {
            const char* name;
            int parent;  // index in this table, -1 for an original
        };
        const Row rows[] = {{"uin", -1}, {"uid", -1}, {"neogeo", -1}, {"ngp", 2}, {"ngc", 3}};
        for (const Row& r : rows) {
            GameEntry e = *base;
            e.name = r.name;
            e.description = r.name;
            extra_.push_back(e);
        }
        extra_[0].input_ports = dial_ports;
        extra_[0].drv = &dial_machine_;
        extra_[1].drv = &palette_machine_;
        for (size_t i = 0; i < std::size(rows); i++)
            if (rows[i].parent >= 0) extra_[i].clone_of = &extra_[static_cast<size_t>(rows[i].parent)];
        for (int i = 0; game_list[i]; i++) list_.push_back(game_list[i]);
        for (const GameEntry& e : extra_) list_.push_back(&e);
        list_.push_back(nullptr);
        game_list = list_.data();
    }
    void TearDown() override {
        std::memcpy(input_type_defaults, saved_defaults_, sizeof saved_defaults_);
        neogeo_services = NeogeoServices{};
        core_options.cheats_enabled = 0;
        launch_cheats_enabled = 0;
        host_attenuation_set(0);
        uirun::UiGames::TearDown();
    }

    // Runs a game with the script; `probe` is called at the end of each game
    // frame (1 = the first) while the game's screen exists. The run ends with
    // Escape from frame `frames` on.
    RunResult run_script(const char* name, const Script& s, int frames, const std::function<void(int)>& probe,
                         RunOptions o = {}) {
        o.keys = s.keys;
        // Escape goes down at `frames`; more taps back out of a page and the
        // menu until one ends the game.
        for (int k = 0; k < 5; k++) {
            o.keys.push_back({frames + 1 + 2 * k, VK_ESC, false});
            o.keys.push_back({frames + 2 + 2 * k, VK_ESC, true});
        }
        o.frames = frames;
        const GameEntry* g = nullptr;
        for (int i = 0; game_list[i]; i++)
            if (std::strcmp(game_list[i]->name, name) == 0) g = game_list[i];
        const int64_t start = vt::startup_frame_count(!o.settings_saved, g && (g->flags & GAME_WARNING_MASK));
        o.on_frame = [&] { probe(static_cast<int>(headless_frame_count() - start)); };
        return run(name, o);
    }

    // The menu state at the frame after the script.
    int32_t menu_state_after(const char* game, const Script& s) {
        int32_t state = -99;
        run_script(game, s, s.at() + 2, [&](int f) {
            if (f == s.at()) state = ui_is_setup_menu_shown();
        });
        return state;
    }

    std::vector<GameEntry> extra_;
    std::vector<const GameEntry*> list_;
    MachineDescription dial_machine_, palette_machine_;
    InputTypeDefault saved_defaults_[INPUT_TYPE_DEFAULT_ROWS + 1];
};

// First live entry of a type (player bits included) in the running game.
InputPortEntry* live_entry(uint32_t type) {
    for (InputPortEntry* e = Machine->input_ports; e && (e->type & IPT_TYPE_MASK) != IPT_LIST_END; e++)
        if ((e->type & (IPT_TYPE_MASK | IPF_PLAYER_MASK)) == type) return e;
    return nullptr;
}

InputPortEntry* dip_label(const char* name) {
    for (InputPortEntry* e = Machine->input_ports; e && (e->type & IPT_TYPE_MASK) != IPT_LIST_END; e++)
        if ((e->type & IPT_TYPE_MASK) == IPT_DIP_LABEL && input_port_display_name(e) &&
            std::strcmp(input_port_display_name(e), name) == 0)
            return e;
    return nullptr;
}

std::string describe(const CodeSequence& seq) {
    char text[96];
    input_seq_describe(&seq, text, sizeof text);
    return text;
}

// Main menu of "uip": Input (general), Input (this game), Dip Switches,
// Bookkeeping Info, Game Information, Game History, Reset Game, Return to Game.
TEST_F(SetupMenu, MainMenuNavigationAndPages) {
    struct Case {
        const char* what;
        std::function<void(Script&)> keys;
        int32_t state;  // position + 1, 0 closed
    };
    const Case cases[] = {
        {"opens at the first item", [](Script& s) { s.tap(VK_TAB); }, 1},
        {"UI Up on the first selects Return to Game", [](Script& s) { s.tap(VK_TAB).tap(UP); }, 8},
        {"UI Down on the last selects the first", [](Script& s) { s.tap(VK_TAB).tap(UP).tap(DOWN); }, 1},
        {"UI Select opens the page", [](Script& s) { s.tap(VK_TAB).tap(DOWN, 2).tap(VK_ENTER); }, 0x1003},
        {"UI Cancel in a page goes back to its item",
         [](Script& s) { s.tap(VK_TAB).tap(DOWN, 2).tap(VK_ENTER).tap(VK_ESC); }, 3},
        {"Config Menu in a page closes the menu",
         [](Script& s) { s.tap(VK_TAB).tap(DOWN, 2).tap(VK_ENTER).tap(VK_TAB); }, 0},
        {"and reopens the same page",
         [](Script& s) { s.tap(VK_TAB).tap(DOWN, 2).tap(VK_ENTER).tap(VK_TAB).tap(VK_TAB); }, 0x1003},
        {"Return to Game forgets the position",
         [](Script& s) { s.tap(VK_TAB).tap(DOWN, 2).tap(VK_TAB).tap(VK_TAB).tap(UP, 3).tap(VK_ENTER).tap(VK_TAB); },
         1},
        {"Reset Game leaves the menu open", [](Script& s) { s.tap(VK_TAB).tap(UP, 2).tap(VK_ENTER); }, 7},
        {"Game History returns at once", [](Script& s) { s.tap(VK_TAB).tap(DOWN, 5).tap(VK_ENTER); }, 6},
        {"Bookkeeping Info waits", [](Script& s) { s.tap(VK_TAB).tap(DOWN, 3).tap(VK_ENTER); }, 0x1004},
        {"Bookkeeping Info leaves with UI Select",
         [](Script& s) { s.tap(VK_TAB).tap(DOWN, 3).tap(VK_ENTER).tap(VK_ENTER); }, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui_pages_reset();
        Script s;
        c.keys(s);
        EXPECT_EQ(menu_state_after("uip", s), c.state);
    }
}

// Closing the window while the setup menu shows one of its pages ends the
// game within a few frames: the page and the menu back out on the quit's
// presses and the next one ends the game (it used to wait for ever).
TEST_F(SetupMenu, QuitWithAPageOpenEndsTheGame) {
    for (int page_keys : {0, 1}) {
        SCOPED_TRACE(page_keys ? "a page open" : "the menu open");
        ui_pages_reset();
        Script s;
        s.tap(VK_TAB);
        if (page_keys) s.tap(DOWN, 3).tap(VK_ENTER);  // Bookkeeping Info waits for a key
        RunOptions o;
        o.keys = s.keys;
        o.keys.push_back({s.at(), vt::KEY_QUIT, true});
        o.frames = s.at() + 200;
        const RunResult r = run("uip", o);
        EXPECT_EQ(r.result, 0) << r.output;
        EXPECT_LT(r.frames_run, s.at() + 12);
    }
}

// UI Cancel left without keys (a cancelled recording on its row of "Input
// (general)" does that, and the defaults file keeps it): Escape no longer
// ends the game, but closing the window still does, with the menu closed or
// open, and the user's binding stays as it was (it used to run for ever).
TEST_F(SetupMenu, QuitEndsTheGameWhateverUiCancelIsBoundTo) {
    auto cancel_row = [] {
        for (InputTypeDefault* row = input_type_defaults; (row->type & IPT_TYPE_MASK) != IPT_LIST_END; row++)
            if (row->type == IPT_UI_CANCEL) return row;
        return static_cast<InputTypeDefault*>(nullptr);
    };
    for (bool menu_open : {false, true}) {
        SCOPED_TRACE(menu_open ? "the menu open" : "the menu closed");
        Script s;
        s.idle(2).tap(VK_ESC);
        if (menu_open) s.tap(VK_TAB);
        const int quit = s.at();
        s.keys.push_back({quit, vt::KEY_QUIT, true});
        bool escape_ignored = false, binding_kept = false;
        const RunResult r = run_script("uip", s, quit + 200, [&](int f) {
            InputTypeDefault* row = cancel_row();
            ASSERT_NE(row, nullptr);
            if (f == 2) input_seq_set_none(&row->seq);
            if (f == quit - 1) escape_ignored = true;
            if (f >= quit) binding_kept = row->seq.code[0] == KEY_SEQ_END;
            // Past any fair delay: Escape is bound again so that the test ends.
            if (f == quit + 100) input_seq_set_single(&row->seq, KEYCODE_ESC);
        });
        EXPECT_EQ(r.result, 0) << r.output;
        EXPECT_TRUE(escape_ignored);
        EXPECT_LT(r.frames_run, quit + 12);
        EXPECT_TRUE(binding_kept);
    }
}

// With cheats enabled (which the launcher never does) "Cheat" comes after
// "Game History"; choosing it runs the cheat menu, which Escape leaves for
// the setup menu's item.
TEST_F(SetupMenu, CheatItemOnlyWithCheatsEnabled) {
    Script s;
    s.tap(VK_TAB);
    const int opened = s.at();
    s.tap(UP, 3).tap(VK_ENTER).idle(4);
    const int cheat_menu = s.at();
    s.tap(VK_ESC);
    const int chosen = s.at() + 1;
    bool item = false, cheat_main_menu = false;
    int32_t state = -99;
    launch_cheats_enabled = 1;
    run_script("uip", s, s.at() + 4, [&](int f) {
        if (f == opened) item = screen_shows("Cheat");
        if (f == cheat_menu) cheat_main_menu = screen_shows("Start A New Cheat Search");
        if (f == chosen) state = ui_is_setup_menu_shown();
    });
    EXPECT_TRUE(item);
    EXPECT_TRUE(cheat_main_menu);
    EXPECT_EQ(state, 7);
}

TEST_F(SetupMenu, EmptyDipListReturnsAtOnceAndAnalogItemOnlyWithAnalogInputs) {
    Script s;
    s.tap(VK_TAB).tap(DOWN, 2).tap(VK_ENTER);
    bool analog_item = false;
    int32_t state = -99;
    run_script("uin", s, s.at() + 2, [&](int f) {
        if (f == 4) analog_item = screen_shows("Analog Controls");
        if (f == s.at()) state = ui_is_setup_menu_shown();
    });
    EXPECT_TRUE(analog_item);
    EXPECT_EQ(state, 3);  // back on "Dip Switches"

    Script p;
    p.tap(VK_TAB);
    analog_item = true;
    bool bookkeeping = false;
    run_script("uip", p, p.at() + 2, [&](int f) {
        if (f == p.at()) {
            analog_item = screen_shows("Analog Controls");
            bookkeeping = screen_shows("Bookkeeping Info");
        }
    });
    EXPECT_FALSE(analog_item);
    EXPECT_TRUE(bookkeeping);
}

// A remembered page state carries into a game whose list is shorter: the
// page keeps its selection inside the list.
TEST_F(SetupMenu, RememberedPageIsClampedInAShorterList) {
    Script s;  // "Input (this game)", the tenth input, then close
    s.tap(VK_TAB).tap(DOWN).tap(VK_ENTER).tap(DOWN, 9).tap(VK_TAB);
    run_script("uip", s, s.at() + 2, [](int) {});
    Script t;
    t.tap(VK_TAB);
    int32_t state = -99;
    bool drawn = false;
    run_script("uin", t, t.at() + 2, [&](int f) {
        if (f == t.at()) {
            state = ui_is_setup_menu_shown();
            drawn = screen_shows("Return to Main Menu");
        }
    });
    // "uin" lists two inputs (the stick and the dial) and "Return to Main
    // Menu": the last line is selected.
    EXPECT_EQ(state, (1 | 3 << 12) + 1);
    EXPECT_TRUE(drawn);
}

TEST_F(SetupMenu, DipSwitchSettingsMarkersAndInvalidValue) {
    // "Cabinet" is the second switch: Upright, Cocktail.
    Script s;
    s.tap(VK_TAB).tap(DOWN, 2).tap(VK_ENTER).tap(DOWN);
    const int first = s.at();
    s.tap(RIGHT);
    const int second = s.at();
    s.tap(RIGHT);
    const int last = s.at();
    s.tap(LEFT);
    const int back = s.at();
    struct Seen {
        uint16_t value = 0xFFFF;
        bool left = false, right = false;
        std::string text;
    };
    std::map<int, Seen> seen;
    run_script("uip", s, s.at() + 2, [&](int f) {
        if (f != first && f != second && f != last && f != back) return;
        Seen& k = seen[f];
        k.value = dip_label("Cabinet")->default_value;
        k.left = screen_shows("\x11");
        k.right = screen_shows("\x10");
        k.text = screen_shows("Upright") ? "Upright" : screen_shows("Cocktail") ? "Cocktail" : "";
    });
    EXPECT_EQ(seen[first].value, 0x80);
    EXPECT_EQ(seen[first].text, "Upright");
    EXPECT_FALSE(seen[first].left);
    EXPECT_TRUE(seen[first].right);
    EXPECT_EQ(seen[second].value, 0x00);
    EXPECT_EQ(seen[second].text, "Cocktail");
    EXPECT_TRUE(seen[second].left);
    EXPECT_FALSE(seen[second].right);
    EXPECT_EQ(seen[last].value, 0x00);  // nothing past the last setting
    EXPECT_EQ(seen[back].value, 0x80);

    // A value none of the settings has: "INVALID" with both markers; either
    // key then selects the first setting.
    for (int key : {LEFT, RIGHT}) {
        SCOPED_TRACE(key == LEFT ? "UI Left" : "UI Right");
        ui_pages_reset();
        Script t;
        t.tap(VK_TAB).tap(DOWN, 2).tap(VK_ENTER).tap(DOWN);
        const int shown = t.at();
        t.tap(key);
        Seen invalid, after;
        run_script("uip", t, t.at() + 2, [&](int f) {
            if (f == 2) dip_label("Cabinet")->default_value = 0x40;
            if (f == shown) invalid = {dip_label("Cabinet")->default_value, screen_shows("\x11"), screen_shows("\x10"),
                                       screen_shows("INVALID") ? "INVALID" : ""};
            if (f == t.at()) after.value = dip_label("Cabinet")->default_value;
        });
        EXPECT_EQ(invalid.text, "INVALID");
        EXPECT_TRUE(invalid.left && invalid.right);
        EXPECT_EQ(after.value, 0x80);
    }
}

// The switch changed in the menu is saved with the game's settings and
// read by the game at its next start.
TEST_F(SetupMenu, DipSwitchChangeIsSavedAndInEffectNextRun) {
    char dir[] = "/tmp/vorn-uimenu-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    RunOptions o;
    o.root = dir;
    Script s;
    s.tap(VK_TAB).tap(DOWN, 2).tap(VK_ENTER).tap(DOWN).tap(RIGHT).tap(VK_TAB);
    RunResult r = run_script("uip", s, s.at() + 2, [](int) {}, o);
    EXPECT_EQ(r.result, 0) << r.output;

    o.settings_saved = true;
    int32_t value = -1, port = -1;
    r = run_script("uip", Script{}, 4, [&](int f) {
        if (f != 2) return;
        value = dip_label("Cabinet")->default_value;
        port = static_cast<int32_t>(read_input_port(1));
    }, o);
    EXPECT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(value, 0x00);
    EXPECT_EQ(port & 0x80, 0);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

// "Input (this game)": a recording replaces the keys, the same item chosen
// again adds keys after "or", moving first replaces them again, and a
// cancelled recording gives the default keys back. The key recorded drives
// the input at once.
TEST_F(SetupMenu, RecordingKeysOfThisGame) {
    Script s;
    // A recording ends on the second frame after its last key.
    s.tap(VK_TAB).tap(DOWN).tap(VK_ENTER).tap(VK_ENTER).tap('Z').idle(1);
    const int recorded = s.at();
    s.tap(VK_ENTER).tap('X').idle(1);
    const int appended = s.at();
    s.tap(DOWN).tap(UP).tap(VK_ENTER).tap('Z').idle(1);
    const int replaced = s.at();
    s.tap(VK_TAB).hold('Z');
    const int held = s.at();
    s.release('Z').tap(VK_TAB).tap(VK_ENTER).tap(VK_ESC).tap(VK_ENTER);
    const int cancelled = s.at();
    std::map<int, std::string> keys;
    int32_t up_bit = -1;
    bool inverted = true;
    run_script("uip", s, s.at() + 2, [&](int f) {
        InputPortEntry* up = live_entry(IPT_JOYSTICK_UP);
        if (f == recorded || f == appended || f == replaced || f == cancelled) keys[f] = describe(up->seq);
        if (f == held) up_bit = static_cast<int32_t>(read_input_port(0) & 0x01);
        if (f == cancelled) inverted = screen_shows("Z");
    });
    EXPECT_EQ(keys[recorded], "Z");
    EXPECT_EQ(keys[appended], "Z or X");
    EXPECT_EQ(keys[replaced], "Z");
    EXPECT_EQ(up_bit, 0);  // active low, driven by Z
    EXPECT_EQ(keys[cancelled], describe(CodeSequence{{KEY_SEQ_USE_DEFAULT, KEY_SEQ_END, KEY_SEQ_END, KEY_SEQ_END,
                                                      KEY_SEQ_END, KEY_SEQ_END, KEY_SEQ_END, KEY_SEQ_END,
                                                      KEY_SEQ_END, KEY_SEQ_END, KEY_SEQ_END, KEY_SEQ_END,
                                                      KEY_SEQ_END, KEY_SEQ_END, KEY_SEQ_END, KEY_SEQ_END}}));
    EXPECT_FALSE(inverted);
}

// "UI Select" (Enter) pressed in the frame a recording ends chooses the item
// again in the menu; Enter recorded as the key and held past the end does not.
TEST_F(SetupMenu, SelectRightAfterARecordingEnds) {
    Script tapped;
    tapped.tap(VK_TAB).tap(DOWN).tap(VK_ENTER).tap(VK_ENTER).tap('Z');
    tapped.tap(VK_ENTER).tap('X').idle(1);  // Enter goes down as the recording of Z ends
    Script held;
    held.tap(VK_TAB).tap(DOWN).tap(VK_ENTER).tap(VK_ENTER).idle(1).hold(VK_ENTER).idle(4).release(VK_ENTER);
    held.tap('X').idle(1);
    for (const Script* s : {&tapped, &held}) {
        ui_pages_reset();  // the menu's remembered position and record mode
        std::string keys, enter;
        run_script("uip", *s, s->at() + 2, [&](int f) {
            if (f != s->at()) return;
            keys = describe(live_entry(IPT_JOYSTICK_UP)->seq);
            CodeSequence enter_only;
            input_seq_set_single(&enter_only, KEYCODE_ENTER);
            enter = describe(enter_only);
        });
        EXPECT_EQ(keys, s == &tapped ? "Z or X" : enter);
    }
}

// "Input (general)": a cancelled recording leaves the type with no keys.
TEST_F(SetupMenu, CancelledRecordingInGeneralLeavesNone) {
    Script s;
    s.tap(VK_TAB).tap(VK_ENTER).tap(VK_ENTER).tap(VK_ESC);
    std::string first_row, shown;
    run_script("uip", s, s.at() + 2, [&](int f) {
        if (f != s.at()) return;
        for (const InputTypeDefault* row = input_type_defaults; (row->type & IPT_TYPE_MASK) != IPT_LIST_END; row++)
            if (row->name && (row->type & IPT_TYPE_MASK) != IPT_UNKNOWN && !(row->type & (IPF_IGNORED | IPF_CHEAT_ONLY))) {
                first_row = describe(row->seq);
                break;
            }
        shown = screen_shows("None") ? "None" : "";
    });
    EXPECT_EQ(first_row, "None");
    EXPECT_EQ(shown, "None");
}

TEST_F(SetupMenu, AnalogSettingsStopAtOneAnd255) {
    // "uin": Input (general), Input (this game), Dip Switches, Analog Controls.
    struct Case {
        const char* what;
        int line;       // 0 speed, 2 sensitivity, 3 Return to Main Menu
        uint32_t start;  // the value set before
        int key;
        uint32_t after;
    };
    const Case cases[] = {
        {"sensitivity up at 255", 2, 255, RIGHT, 255}, {"sensitivity down at 1", 2, 1, LEFT, 1},
        {"sensitivity up", 2, 254, RIGHT, 255},        {"speed down at 1", 0, 1, LEFT, 1},
        {"speed up at 255", 0, 255, RIGHT, 255},       {"Return to Main Menu", 3, 7, RIGHT, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui_pages_reset();
        Script s;
        s.tap(VK_TAB).tap(DOWN, 3).tap(VK_ENTER).tap(DOWN, c.line).tap(c.key);
        const int shift = c.line == 0 ? 16 : 8;
        uint32_t value = 0;
        run_script("uin", s, s.at() + 2, [&](int f) {
            InputPortEntry* dial = live_entry(IPT_DIAL);
            if (f == 2) dial[1].type = (dial[1].type & ~(0xFFu << shift)) | (c.start << shift);
            if (f == s.at()) value = (dial[1].type >> shift) & 0xFF;
        });
        EXPECT_EQ(value, c.after);
    }
}

TEST_F(SetupMenu, MemoryCardPage) {
    neogeo_services.memory_card_load = card_load;
    neogeo_services.memory_card_eject = card_eject;
    neogeo_services.memory_card_create = card_create;
    // "ngc" (a clone of a clone of "neogeo"): Memory Card after Game History.
    Script s;
    s.tap(VK_TAB).tap(UP, 3).tap(VK_ENTER).tap(LEFT);
    const int card999 = s.at();
    struct Step {
        int line;  // from the first item
        const char* text;
    };
    const Step steps[] = {{0, "Failed To Load Memory Card!"}, {2, "Memory Card Created OK!"},
                          {2, "Failed To Create Memory Card! (It already exists ?)"}, {0, "Load OK!"},
                          {1, "Memory Card Ejected!"}};
    std::vector<int> at;
    int line = 0;
    for (const Step& st : steps) {
        for (; line < st.line; line++) s.tap(DOWN);
        for (; line > st.line; line--) s.tap(UP);
        s.tap(VK_ENTER);
        at.push_back(s.at());
        s.tap(VK_ENTER);
    }
    const int end = s.at();
    s.tap(VK_TAB);
    std::string title;
    std::vector<std::string> texts;
    int32_t current_after_load = -2;
    run_script("ngc", s, s.at() + 2, [&](int f) {
        if (f == card999) title = screen_shows("Load Memory Card 999") ? "999" : "";
        for (size_t i = 0; i < at.size(); i++) {
            if (f != at[i]) continue;
            texts.push_back(screen_text());
            if (i == 3) current_after_load = neogeo_memory_card_current;
        }
        // Back on the card menu after the last status text.
        if (f == end) {
            EXPECT_TRUE(screen_shows("Load Memory Card 999"));
        }
    });
    EXPECT_EQ(title, "999");
    ASSERT_EQ(texts.size(), std::size(steps));
    for (size_t i = 0; i < texts.size(); i++) EXPECT_EQ(texts[i], steps[i].text);
    EXPECT_EQ(current_after_load, 999);

    // The item only for the Neo-Geo family.
    for (const char* game : {"ngp", "ngc", "uip", "neogeo"}) {
        SCOPED_TRACE(game);
        Script t;
        t.tap(VK_TAB);
        bool item = false;
        run_script(game, t, t.at() + 2, [&](int f) {
            if (f == t.at()) item = screen_shows("Memory Card");
        });
        EXPECT_EQ(item, std::strcmp(game, "ngp") == 0 || std::strcmp(game, "ngc") == 0);
    }
}

// Never offered on this platform, whose prompt never ends: the page asks,
// waits, asks again after UI Select, and only UI Cancel leaves it.
TEST_F(SetupMenu, CalibrateJoysticksPageLeavesOnlyWithUiCancel) {
    // Called from the probe, the page sees a key in the frame it goes down.
    Script s;
    s.tap(VK_ENTER);  // frame 3
    s.tap(VK_ESC);    // frame 5
    int32_t state = 1;
    std::map<int, int32_t> seen;
    run_script("uip", s, s.at() + 4, [&](int f) {
        if (f >= 2 && state > 0) state = ui_page_calibrate_joysticks(state);
        seen[f] = state;
    });
    EXPECT_EQ(seen[2], 0x1001);  // waiting on the prompt
    EXPECT_EQ(seen[3], 1);       // UI Select: a step, then ask again
    EXPECT_EQ(seen[4], 0x1001);
    EXPECT_EQ(seen[5], 0);       // UI Cancel
}

// The value the slider bar shows: its filled run ends at column
// x + (w - 1) x value / 100 of the panel; the smallest value drawn that way.
int32_t bar_value() {
    const vt::UiView v = vt::UiView::current();
    const int32_t n = (v.width / v.cell_w) * 19 / 20;
    const int32_t x = (v.width - v.cell_w * (n - 1)) / 2, w = v.cell_w * (n - 1);
    const int32_t y = v.height - 3 * v.cell_h + v.cell_h / 2;
    int32_t end = x;
    while (end + 1 < x + w && v.pen(end + 1, y) == static_cast<int32_t>(v.white)) end++;
    for (int32_t value = 0; value <= 100; value++)
        if ((w - 1) * value / 100 == end - x) return value;
    return -1;
}

TEST_F(SetupMenu, SliderPanel) {
    // Volume from 0 dB down to the -32 dB limit and back.
    Script s;
    s.tap(VK_TILDE);
    const int opened = s.at();
    s.tap(LEFT, 33);
    const int lowest = s.at();
    s.tap(VK_TILDE);
    const int closed = s.at();
    std::map<int, std::pair<int32_t, int32_t>> seen;  // attenuation, bar
    int32_t sliders = 0, named = 0, panel_state = -1;
    bool caption = false;
    run_script("uip", s, s.at() + 2, [&](int f) {
        if (f == 1) {
            sliders = ui_slider_count();
            for (int c = 0; c < 16; c++) named += mixer_channel_name_get(c) != nullptr;
        }
        if (f == opened || f == lowest) seen[f] = {host_attenuation_get(), bar_value()};
        if (f == lowest) caption = screen_shows("Volume -32dB");
        if (f == closed) panel_state = ui_is_slider_shown();
    });
    EXPECT_EQ(sliders, 1 + named + 2);  // volume, channels, brightness, gamma
    EXPECT_EQ(seen[opened], std::make_pair(0, 100));
    EXPECT_EQ(seen[lowest], std::make_pair(-32, 0));
    EXPECT_TRUE(caption);
    EXPECT_EQ(panel_state, 0);
}

TEST_F(SetupMenu, OverclockGammaAndRelativeChannelSliders) {
    // With cheats enabled one overclock slider per CPU comes before
    // brightness. UI Up from the volume selects gamma, then overclock.
    Script s;
    s.tap(VK_TILDE).tap(UP);
    const int gamma = s.at();
    s.tap(UP, 2).tap(LEFT, 25);
    const int slowest = s.at();
    s.tap(RIGHT, 45);
    const int fastest = s.at();
    int32_t sliders = 0, named = 0, cpus = 0;
    std::map<int, int32_t> bar;
    std::map<int, double> scale;
    bool gamma_caption = false, lowest_caption = false, highest_caption = false;
    run_script("uip", s, s.at() + 2, [&](int f) {
        if (f == 1) {
            core_options.cheats_enabled = 1;
            ui_startup();
            sliders = ui_slider_count();
            cpus = total_cpu_count();
            for (int c = 0; c < 16; c++) named += mixer_channel_name_get(c) != nullptr;
        }
        if (f == gamma) {
            bar[f] = bar_value();
            gamma_caption = screen_shows("Gamma 1.00");
        }
        if (f == slowest || f == fastest) {
            scale[f] = timer_clock_scale(0);
            bar[f] = bar_value();
        }
        if (f == slowest) lowest_caption = screen_shows("Overclock CPU#0   1%");
        if (f == fastest) highest_caption = screen_shows("Overclock CPU#0 200%");
    });
    EXPECT_EQ(sliders, 1 + named + cpus + 2);
    EXPECT_EQ(bar[gamma], 33);
    EXPECT_TRUE(gamma_caption);
    EXPECT_DOUBLE_EQ(scale[slowest], 0.01);
    EXPECT_TRUE(lowest_caption);
    EXPECT_DOUBLE_EQ(scale[fastest], 2.0);
    EXPECT_TRUE(highest_caption);
    EXPECT_EQ(bar[fastest], 100);
}

TEST_F(SetupMenu, RelativeChannelStepRefusedPast100) {
    Script s;
    s.tap(VK_TILDE).tap(DOWN).hold(VK_LALT).tap(RIGHT);
    const int refused = s.at();
    s.tap(LEFT);
    const int scaled = s.at();
    s.release(VK_LALT);
    int32_t named = 0;
    std::map<int, int32_t> level;
    bool relative_caption = false;
    run_script("uip", s, s.at() + 2, [&](int f) {
        if (f == 1) {
            for (int c = 0; c < 16; c++) named += mixer_channel_name_get(c) != nullptr;
            for (int c = 0; c < 16; c++) mixer_channel_level_set(c, 100);
        }
        if (f == refused || f == scaled) level[f] = mixer_channel_level_get(0);
        if (f == refused) relative_caption = screen_shows("ALL CHANNELS Relative 100%");
    });
    ASSERT_GT(named, 0);
    EXPECT_EQ(level[refused], 100);
    EXPECT_TRUE(relative_caption);
    EXPECT_EQ(level[scaled], 95);
}

// Pac-Man's two sets: 256 characters and 64 sprites.
TEST_F(SetupMenu, GraphicsViewerNavigation) {
    Script s;
    std::vector<std::pair<int, std::string>> expect;
    auto then = [&](int key, const std::string& title) {
        s.tap(key);
        expect.push_back({s.at(), title});
    };
    s.hold(VK_F4);
    s.release(VK_F4);
    expect.push_back({s.at(), "PALETTE"});
    then(LEFT, "PALETTE");
    then(RIGHT, "GFXSET 0 COLOR  0 CODE 0-FF");
    then(UP, "GFXSET 0 COLOR  1 CODE 0-FF");
    then(DOWN, "GFXSET 0 COLOR  0 CODE 0-FF");
    then(DOWN, "GFXSET 0 COLOR  0 CODE 0-FF");
    then(VK_PGDN, "GFXSET 0 COLOR  0 CODE 0-FF");  // the one page
    s.hold(VK_LSHIFT);
    then(VK_PGDN, "GFXSET 0 COLOR  0 CODE 1-FF");
    then(VK_PGUP, "GFXSET 0 COLOR  0 CODE 0-FF");
    s.release(VK_LSHIFT);
    then(RIGHT, "GFXSET 1 COLOR  0 CODE 0-3F");
    then(RIGHT, "GFXSET 1 COLOR  0 CODE 0-3F");
    s.tap(UP, 40);  // stops at the last colour code
    expect.push_back({s.at(), "GFXSET 1 COLOR 1F CODE 0-3F"});
    s.tap(VK_ESC);
    std::map<int, std::string> seen;
    const int frames = s.at() + 2;
    RunResult r = run_script("uip", s, frames, [&](int f_now) {
        for (auto& [f, title] : expect)
            if (f_now == f) seen[f] = vt::UiView::current().text_at(0, 0, static_cast<int32_t>(title.size()));
    });
    EXPECT_EQ(r.result, 0) << r.output;
    for (auto& [f, title] : expect) EXPECT_EQ(seen[f], title) << "at frame " << f;
}

// On a Neo-Geo game set 2 goes through the board's zoomed-tile routine, up
// to its sprite tile count. The test lends set 1 as set 2.
std::vector<uint32_t> tiles_drawn;
void count_tile(Bitmap*, const GraphicsSet*, uint32_t code, uint32_t, int, int, int, int, int zoomx, int zoomy,
                const ClipRect*) {
    if (zoomx == 16 && zoomy == 16) tiles_drawn.push_back(code);
}

TEST_F(SetupMenu, GraphicsViewerNeoGeoSpritesThroughTheBoardRoutine) {
    neogeo_services.draw_zoomed_tile8 = count_tile;
    neogeo_services.draw_zoomed_tile16 = count_tile;
    neogeo_sprite_tile_count = 5;
    tiles_drawn.clear();
    Script s;
    s.hold(VK_F4).release(VK_F4).tap(RIGHT, 3);
    const int shown = s.at();
    s.tap(VK_ESC);
    std::string title;
    RunResult r = run_script("ngc", s, s.at() + 4, [&](int f) {
        if (f == 2) Machine->gfx[2] = Machine->gfx[1];
        if (f == shown) title = vt::UiView::current().text_at(0, 0, 26);
        if (f == s.at()) Machine->gfx[2] = nullptr;
    });
    neogeo_sprite_tile_count = 0;
    EXPECT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(title, "GFXSET 2 COLOR  0 CODE 0-4");
    EXPECT_EQ(tiles_drawn, (std::vector<uint32_t>{0, 1, 2, 3, 4}));
}

// A 200-colour dynamic palette: one page of 200 blocks, Page Down does
// nothing, and leaving the viewer puts the colour marks back.
TEST_F(SetupMenu, GraphicsViewerPaletteOf200ColoursRestoresMarks) {
    Script s;
    s.hold(VK_F4).release(VK_F4);
    const int shown = s.at();
    s.tap(VK_PGDN);
    const int paged = s.at();
    s.tap(VK_ESC);
    std::vector<uint8_t> before, after;
    std::string last_row, past_row, first_row_after;
    bool dynamic = false;
    RunResult r = run_script("uid", s, s.at() + 4, [&](int device_frame) {
        const vt::UiView v = vt::UiView::current();
        if (device_frame == 2) {
            dynamic = colors_in_use != nullptr;
            if (dynamic) {
                for (int i = 0; i < 200; i++) colors_in_use[i] = static_cast<uint8_t>(i % 8);
                before.assign(colors_in_use, colors_in_use + 200);
            }
        }
        if (device_frame == shown) {
            last_row = v.text_at(0, (3 + 12) * v.cell_h, 3);
            past_row = v.text_at(0, (3 + 13) * v.cell_h, 3);
        }
        if (device_frame == paged) first_row_after = v.text_at(0, 3 * v.cell_h, 3);
        if (device_frame == s.at() + 1 && colors_in_use) after.assign(colors_in_use, colors_in_use + 200);
    });
    EXPECT_EQ(r.result, 0) << r.output;
    ASSERT_TRUE(dynamic);
    EXPECT_EQ(last_row, "  C");
    EXPECT_EQ(past_row, "   ");
    EXPECT_EQ(first_row_after, "  0");
    EXPECT_EQ(after, before);
}

}  // namespace

}  // namespace menu_test
