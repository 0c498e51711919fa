// The cheat engine's screens on a running test game, with cheats enabled
// through the launcher's test seam, driven by the device's keys (HOME opens
// the cheat menu in game, END continues a search) and read back from the
// screen and the game's memory.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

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

constexpr int VK_ENTER = 13, VK_ESC = 27, VK_HOME = 36, VK_END = 35, VK_F1 = 112, VK_F8 = 119, VK_LSHIFT = 160,
              VK_SEMICOLON = 186, VK_F3 = 114;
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

bool screen_shows(const std::string& text, int32_t color = 0) {
    const vt::UiView v = vt::UiView::current();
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

}  // namespace
