// The start-up screens on the test games: the acknowledgement's keys, the
// refusals and quits that return to the list with no frame run, the
// disclaimer only without a settings file, the warnings' text with the
// working relatives, and the game information.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/host.h"
#include "core/machine.h"
#include "device/device_headless.h"
#include "support/startup_keys.h"
#include "support/ui_view.h"
#include "ui_games.h"

namespace startup_test {

namespace {

using uirun::screen_text;
using vt::KeyEvent;
using vt::RunOptions;
using vt::RunResult;

constexpr int VK_ESCAPE = 27;

// A key pressed at a device frame and released at the next.
void tap(std::vector<KeyEvent>& keys, int frame, int key) {
    keys.push_back({frame, key, true});
    keys.push_back({frame + 1, key, false});
}

class StartupScreens : public uirun::UiGames {};

TEST_F(StartupScreens, AcknowledgementTakesOThenKOrLeftThenRight) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> taps;  // (frame, key)
        int acknowledged_at;                     // -1: still waiting
    };
    const Case cases[] = {
        {"O, K", {{1, 'O'}, {3, 'K'}}, 3},
        {"K, O, K", {{1, 'K'}, {3, 'O'}, {5, 'K'}}, 5},
        {"O and K together", {{1, 'O'}, {1, 'K'}}, 1},
        {"UI Left, UI Right", {{1, vt::VK_LEFT}, {3, vt::VK_RIGHT}}, 3},
        {"other keys between", {{1, 'O'}, {3, 'A'}, {5, vt::VK_UP}, {7, 'K'}}, 7},
        {"UI Right before UI Left", {{1, vt::VK_RIGHT}, {3, vt::VK_LEFT}}, -1},
        {"K alone", {{1, 'K'}}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RunOptions o;
        o.script_startup = false;
        for (auto [frame, key] : c.taps) tap(o.keys, frame, key);
        if (c.acknowledged_at > 0) {
            // One cleared frame, one of game information, its key, four cleared.
            tap(o.keys, c.acknowledged_at + 2, vt::STARTUP_INFO_KEY);
            o.frames = c.acknowledged_at + 6 + 3;
        } else {
            o.frames = 12;
        }
        const RunResult r = run("uip", o);
        EXPECT_EQ(r.result, 0) << r.output;
        if (c.acknowledged_at > 0) {
            EXPECT_EQ(r.start_frame, c.acknowledged_at + 6);
            EXPECT_EQ(r.frames_run, 3);
        } else {
            EXPECT_EQ(r.frames_run, 0);
        }
    }
}

// A key still held when the acknowledgement completes does not leave the
// game information; only a key pressed afterwards does.
TEST_F(StartupScreens, GameInformationWaitsForANewKey) {
    RunOptions o;
    o.script_startup = false;
    tap(o.keys, 1, vt::VK_LEFT);
    o.keys.push_back({3, vt::VK_RIGHT, true});  // acknowledges, and stays down
    o.keys.push_back({10, vt::VK_RIGHT, false});
    tap(o.keys, 12, 'A');
    o.frames = 12 + 4 + 2;
    const RunResult r = run("uip", o);
    EXPECT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.start_frame, 12 + 4);
    EXPECT_EQ(r.frames_run, 2);
}

// UI Cancel at the disclaimer or the warnings, or a quit arriving while any
// start-up screen shows: back to the list, nothing of the game run (a quit at
// the game information ends the game in its first frame, as Escape would).
TEST_F(StartupScreens, RefusalOrQuitReturnsToTheList) {
    struct Case {
        const char* what;
        const char* game;
        int acknowledgements;  // typed before the key or the quit
        int key;               // Escape, or vt::KEY_QUIT
        int max_frames;
    };
    const Case cases[] = {
        {"Escape at the disclaimer", "uip", 0, VK_ESCAPE, 0},
        {"Escape at the warnings", "uiw", 1, VK_ESCAPE, 0},
        {"quit at the disclaimer", "uip", 0, vt::KEY_QUIT, 0},
        {"quit at the warnings", "uiw", 1, vt::KEY_QUIT, 0},
        {"quit at the game information", "uip", 1, vt::KEY_QUIT, 1},
        {"quit at the game information after the warnings", "uiw", 2, vt::KEY_QUIT, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RunOptions o;
        o.script_startup = false;
        int frame = 1;
        for (int i = 0; i < c.acknowledgements; i++, frame += 4) {
            tap(o.keys, frame, 'O');
            tap(o.keys, frame + 2, 'K');
        }
        o.keys.push_back({frame + 3, c.key, true});
        o.frames = frame + 60;
        const RunResult r = run(c.game, o);
        EXPECT_EQ(r.result, 0) << r.output;
        EXPECT_LE(r.frames_run, c.max_frames);
        EXPECT_LT(headless_frame_count(), frame + 12);
    }
}

// The first game ends with Escape, which it still holds at its end; the
// next one, with no acknowledgement to wait for, gets a quit at its game
// information, and its first frame still sees Escape as newly pressed.
TEST_F(StartupScreens, QuitAtTheGameInformationOfTheNextGameEndsIt) {
    char dir[] = "/tmp/vorn-uirun-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    RunOptions o;
    o.root = dir;
    o.frames = 3;
    RunResult r = run("uip", o);
    EXPECT_EQ(r.frames_run, 3);

    o.script_startup = false;
    o.keys = {{2, vt::KEY_QUIT, true}};
    o.frames = 60;
    r = run("uip", o);
    EXPECT_EQ(r.result, 0) << r.output;
    EXPECT_LE(r.frames_run, 1);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

// The first run saves the settings file; the next run skips the disclaimer
// but not the warnings.
TEST_F(StartupScreens, DisclaimerOnlyWithoutASettingsFile) {
    for (const char* game : {"uip", "uiw"}) {
        SCOPED_TRACE(game);
        const bool warned = std::string(game) == "uiw";
        char dir[] = "/tmp/vorn-uirun-XXXXXX";
        ASSERT_NE(mkdtemp(dir), nullptr);
        RunOptions o;
        o.root = dir;
        o.frames = 3;
        std::string first_screen;
        o.on_frame = [&] {
            if (headless_frame_count() == 1) first_screen = screen_text();
        };
        RunResult r = run(game, o);
        EXPECT_EQ(r.output.find("key script"), std::string::npos) << r.output;
        EXPECT_EQ(r.start_frame, vt::startup_frame_count(true, warned));
        EXPECT_EQ(first_screen.rfind("Usage of emulators", 0), 0u) << first_screen;

        o.settings_saved = true;
        r = run(game, o);
        EXPECT_EQ(r.output.find("key script"), std::string::npos) << r.output;
        EXPECT_EQ(r.start_frame, vt::startup_frame_count(false, warned));
        // Straight to the warnings, or to the game information.
        const char* first = warned ? "There are known problems" : "UI Parent";
        EXPECT_EQ(first_screen.rfind(first, 0), 0u) << first_screen;
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
}

TEST_F(StartupScreens, DisclaimerNamesTheGame) {
    RunOptions o;
    o.frames = 1;
    std::string text;
    o.on_frame = [&] {
        if (headless_frame_count() == 1) text = screen_text();
    };
    run("uip", o);
    EXPECT_EQ(text,
              "Usage of emulators in conjunction with ROMs you don't own is forbidden by copyright law. IF YOU ARE "
              "NOT LEGALLY ENTITLED TO PLAY \"UI Parent\" ON THIS EMULATOR, PRESS ESC. Otherwise, type OK to "
              "continue");
}

// A not-working clone lists its working parent and the parent's working
// clones in list order; the known problems of a working game are listed by
// flag; a not-working game without working relatives names none.
TEST_F(StartupScreens, WarningsListTheProblemsAndTheWorkingRelatives) {
    struct Case {
        const char* game;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"uic1",
         {"THIS GAME DOESN'T WORK PROPERLY", "", "There are working clones of this", "game. They are:", "", "uip",
          "uic2", "", "", "Type OK to continue"}},
        {"uic3",
         {"THIS GAME DOESN'T WORK PROPERLY", "", "There are working clones of this", "game. They are:", "", "uip",
          "uic2", "", "", "Type OK to continue"}},
        {"uib", {"THIS GAME DOESN'T WORK PROPERLY", "", "Type OK to continue"}},
        {"uiw",
         {"There are known problems with", "this game:", "", "The colors aren't 100% accurate.",
          "The game lacks sound.", "Screen flipping in cocktail mode", "is not supported.", "", "",
          "Type OK to continue"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game);
        RunOptions o;
        o.frames = 1;
        std::vector<std::string> lines;
        o.on_frame = [&] {
            // The warnings show from frame 5, after the disclaimer and its cleared frame.
            if (headless_frame_count() == 5) lines = vt::UiView::current().text_box_lines();
        };
        const RunResult r = run(c.game, o);
        EXPECT_EQ(r.output.find("key script"), std::string::npos) << r.output;
        EXPECT_EQ(lines, c.lines);
    }
}

// A game that prefers 16-bit colour runs on a 16-bit screen; the interface
// draws its boxes and text there in black and white pens of its own.
TEST_F(StartupScreens, WarningsShowOnASixteenBitScreen) {
    entry("uib")->flags |= GAME_PREFERS_16BIT;
    RunOptions o;
    o.frames = 1;
    std::vector<std::string> lines;
    int depth = 0;
    int64_t white_pixels = 0;
    uint8_t white[3] = {}, black[3] = {1, 1, 1};
    o.on_frame = [&] {
        if (headless_frame_count() != 5) return;
        const vt::UiView v = vt::UiView::current();
        lines = v.text_box_lines();
        depth = Machine->scrbitmap->depth;
        white_pixels = v.white_count();
        host_pen_query(static_cast<int32_t>(v.white), &white[0], &white[1], &white[2]);
        host_pen_query(static_cast<int32_t>(v.black), &black[0], &black[1], &black[2]);
    };
    const RunResult r = run("uib", o);
    EXPECT_EQ(r.output.find("key script"), std::string::npos) << r.output;
    EXPECT_EQ(depth, 16);
    EXPECT_EQ(lines, (std::vector<std::string>{"THIS GAME DOESN'T WORK PROPERLY", "", "Type OK to continue"}));
    EXPECT_GT(white_pixels, 100);
    EXPECT_EQ((std::vector<int>{white[0], white[1], white[2]}), (std::vector<int>{255, 255, 255}));
    EXPECT_EQ((std::vector<int>{black[0], black[1], black[2]}), (std::vector<int>{0, 0, 0}));
}

// The clock as MHz from 1,000,000 Hz up, else as kHz; an audio CPU is
// marked; the screen as the game's visible area and its orientation.
TEST_F(StartupScreens, GameInformationShowsTheMachine) {
    struct Case {
        int32_t clock;
        uint32_t flags;
        const char* cpu_line;
    };
    const Case cases[] = {
        {999999, 0, "Z80 999.999 kHz"},
        {1000000, 0, "Z80 1.000000 MHz"},
        {3072000, CPU_AUDIO_FLAG, "Z80 3.072000 MHz (sound)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cpu_line);
        machine.cpu[0].clock = c.clock;
        machine.cpu[0].cpu_type = (machine.cpu[0].cpu_type & 0xFF) | c.flags;
        RunOptions o;
        o.frames = 1;
        std::vector<std::string> lines;
        o.on_frame = [&] {
            if (headless_frame_count() == 5) lines = vt::UiView::current().text_box_lines();
        };
        const RunResult r = run("uip", o);
        EXPECT_EQ(r.output.find("key script"), std::string::npos) << r.output;
        ASSERT_GE(lines.size(), 11u);
        lines.resize(11);
        EXPECT_EQ(lines, (std::vector<std::string>{"UI Parent", "1980 Namco", "", "CPU:", c.cpu_line, "", "Sound:",
                                                   "Namco", "", "Screen resolution:",
                                                   "288 x 224 (V) 60.000000 Hz"}));
    }
}

}  // namespace

}  // namespace startup_test
