// The main window driven as a person drives it: keys and taps through the
// headless device, the pictures read back from the device screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include "ceshell/fileio.h"
#include "ceshell/keys.h"
#include "ceshell/mainwindow.h"
#include "ceshell/platform.h"
#include "ceshell/setgamekeys.h"
#include "device/device_headless.h"
#include "support/startup_keys.h"
#include "windows_fixture.h"

using namespace windows_test;

namespace {

// Drives the main window with queued keys and taps, or with commands sent straight to its
// procedure, and then reads the option record, the open overlay, the message log and the screen's
// pixels. Choosing a game only marks it as pending; the launch is a separate step, which some
// tests take by hand to look at the state in between. The later tests hand everything to
// main_window_loop, so their input has to be queued or scripted by frame before the loop starts.
// The window, its options and the log are shared state, so tests that go through many cases call
// reset_world before each one.
constexpr int32_t option_toggles[] = {CMD_SHOW_FRAME_RATE, CMD_SHOW_PROFILER, CMD_ROTATE_LEFT,  CMD_ROTATE_RIGHT,
                                      CMD_DIRTY_LINE,      CMD_DISABLE_THROTTLING, CMD_ANTIALIASING, CMD_TRANSLUCENCY,
                                      CMD_FLICKER,         CMD_SOUND,          CMD_SHOW_CLONES,  CMD_SHOW_ALL_GAMES};

// The field of the options record behind each toggle.
int32_t option_field(int32_t id) {
    const MenuOptions& o = main_menu_options();
    switch (id) {
        case CMD_SHOW_FRAME_RATE: return o.show_frame_rate;
        case CMD_SHOW_PROFILER: return o.show_profiler;
        case CMD_ROTATE_LEFT: return o.rotate_left;
        case CMD_ROTATE_RIGHT: return o.rotate_right;
        case CMD_DIRTY_LINE: return o.dirty_line;
        case CMD_DISABLE_THROTTLING: return o.disable_throttling;
        case CMD_ANTIALIASING: return o.antialiasing;
        case CMD_TRANSLUCENCY: return o.translucency;
        case CMD_FLICKER: return o.flicker;
        case CMD_SOUND: return o.sound;
        case CMD_SHOW_CLONES: return o.show_clones;
        case CMD_SHOW_ALL_GAMES: return o.show_all_games;
        // Neither 0 nor 1, so an id missing from the switch fails any check of a toggle.
        default: return -1;
    }
}

// Pixels of a screen rectangle that have the given colour.
int count_color(Rect r, uint16_t color) {
    // The rectangle must lie inside the screen, since nothing is clipped. The right and bottom
    // edges are left out, so a 12 by 10 rectangle looks at 120 pixels.
    int n = 0;
    for (int y = r.y; y < r.y + r.h; y++)
        for (int x = r.x; x < r.x + r.w; x++) n += shell_screen()[y * DEVICE_SCREEN_WIDTH + x] == color;
    return n;
}

using MainWindow = WindowsTest;

TEST_F(MainWindow, StartsWithoutCheckMarksAndResetTurnsOnlySoundOn) {
    main_window_create();
    for (int32_t id : option_toggles) {
        EXPECT_FALSE(main_menu_checked(id)) << id;
        EXPECT_EQ(option_field(id), 0) << id;
    }
    // Some toggles on, then "Reset Options to Defaults".
    for (int32_t id : {CMD_FLICKER, CMD_SHOW_ALL_GAMES, CMD_ROTATE_RIGHT}) MainWindowProc_command(id, NOTIFY_CLICKED);
    // Not one of the toggles; a reset has to leave it as it is.
    main_menu_options().device_type = 7;
    MainWindowProc_command(CMD_RESET_OPTIONS, NOTIFY_CLICKED);
    for (int32_t id : option_toggles) {
        // Sound is off at the start but on after a reset, so the defaults of a reset are not the
        // state of a fresh window.
        EXPECT_EQ(main_menu_checked(id), id == CMD_SOUND) << id;
        EXPECT_EQ(option_field(id), id == CMD_SOUND ? 1 : 0) << id;
    }
    EXPECT_EQ(main_menu_options().device_type, 7);
    EXPECT_EQ(main_list_box().items.size(), 3u);  // "Show All Games" is off again
    EXPECT_EQ(main_game_list().pending_game, -1);
}

TEST_F(MainWindow, TogglesFlipTheirFieldAndCheckMarkAndRotationsExcludeEachOther) {
    main_window_create();
    // The two rotations are left out because each changes the other; they are tested below.
    for (int32_t id : {CMD_SHOW_FRAME_RATE, CMD_SHOW_PROFILER, CMD_DIRTY_LINE, CMD_DISABLE_THROTTLING, CMD_ANTIALIASING,
                       CMD_TRANSLUCENCY, CMD_FLICKER, CMD_SOUND, CMD_SHOW_CLONES, CMD_SHOW_ALL_GAMES}) {
        MainWindowProc_command(id, NOTIFY_CLICKED);
        EXPECT_TRUE(main_menu_checked(id) && option_field(id) == 1) << id;
        MainWindowProc_command(id, NOTIFY_CLICKED);
        EXPECT_FALSE(main_menu_checked(id) || option_field(id) != 0) << id;
    }
    // Right first and then left: turning left on has to clear both the field and the check mark of
    // right.
    MainWindowProc_command(CMD_ROTATE_RIGHT, NOTIFY_CLICKED);
    MainWindowProc_command(CMD_ROTATE_LEFT, NOTIFY_CLICKED);
    EXPECT_TRUE(main_menu_checked(CMD_ROTATE_LEFT));
    EXPECT_FALSE(main_menu_checked(CMD_ROTATE_RIGHT));
    EXPECT_EQ(main_menu_options().rotate_right, 0);
    MainWindowProc_command(CMD_ROTATE_RIGHT, NOTIFY_CLICKED);
    EXPECT_EQ(main_menu_options().rotate_left, 0);
    EXPECT_EQ(main_menu_options().rotate_right, 1);
    MainWindowProc_command(CMD_ROTATE_RIGHT, NOTIFY_CLICKED);  // the checked rotation turns off
    EXPECT_EQ(main_menu_options().rotate_right, 0);
    EXPECT_FALSE(main_menu_checked(CMD_ROTATE_RIGHT));
}

// What each menu command visibly does, checked after reaching it one way.
struct MenuCase {
    int32_t id;
    // True for the Options menu, opened with F2, and false for the File menu, opened with F1.
    bool options_menu;
    int index;  // item row in its drop-down (separators count)
};
// The missing rows are the separators: 6 in the File menu, and 1, 4 and 13 in the Options menu. An
// item added to a menu moves the rows after it, and the separator counts in the keyboard test have
// to follow.
constexpr MenuCase menu_cases[] = {
    {CMD_PLAY_GAME, false, 0},     {CMD_RECONFIGURE_KEYS, false, 1}, {CMD_INSTRUCTIONS, false, 2},
    {CMD_FAQ, false, 3},           {CMD_DEVICE_ID, false, 4},        {CMD_ABOUT, false, 5},
    {CMD_EXIT, false, 7},          {CMD_RESET_OPTIONS, true, 0},     {CMD_SHOW_FRAME_RATE, true, 2},
    {CMD_SHOW_PROFILER, true, 3},  {CMD_ROTATE_LEFT, true, 5},       {CMD_ROTATE_RIGHT, true, 6},
    {CMD_DIRTY_LINE, true, 7},     {CMD_DISABLE_THROTTLING, true, 8}, {CMD_ANTIALIASING, true, 9},
    {CMD_TRANSLUCENCY, true, 10},  {CMD_FLICKER, true, 11},          {CMD_SOUND, true, 12},
    {CMD_SHOW_CLONES, true, 14},   {CMD_SHOW_ALL_GAMES, true, 15},
};

void expect_effect(const MenuCase& c, const char* how) {
    SCOPED_TRACE(std::string(how) + " " + std::to_string(c.id));
    // Handled first, because after Exit there is no window left for the other checks.
    if (c.id == CMD_EXIT) {
        EXPECT_FALSE(main_window_exists());
        return;
    }
    ASSERT_TRUE(main_window_exists());
    const std::vector<ShellMessage>& log = shell_message_log();
    switch (c.id) {
        case CMD_PLAY_GAME: EXPECT_EQ(video_updates > 0, true); break;  // the selected game ran
        case CMD_RECONFIGURE_KEYS: EXPECT_TRUE(key_window_is_open()); break;
        case CMD_INSTRUCTIONS: EXPECT_EQ(main_overlay(), MainOverlay::instructions); break;
        case CMD_ABOUT: EXPECT_EQ(main_overlay(), MainOverlay::about); break;
        // Exactly one message is expected, so the log has to be empty when the case starts.
        case CMD_FAQ: ASSERT_EQ(log.size(), 1u); EXPECT_EQ(log[0].title, "FAQ - Top 3 Answers"); break;
        case CMD_DEVICE_ID: ASSERT_EQ(log.size(), 1u); EXPECT_EQ(log[0].title, "INFO - VornCE3"); break;
        // Sound starts off, so finding it on shows that the reset took place.
        case CMD_RESET_OPTIONS: EXPECT_EQ(main_menu_options().sound, 1); break;
        default:
            // Every other command in the table is a toggle that starts at 0, so choosing it once
            // gives 1.
            EXPECT_EQ(option_field(c.id), 1);
            EXPECT_TRUE(main_menu_checked(c.id));
    }
}

// Has to run before any input. Only playing needs more than the window: a selected row, and a
// script for the game that is about to run.
void prepare_for(const MenuCase& c) {
    main_window_create();
    if (c.id == CMD_PLAY_GAME) {
        list_select(main_list_box(), 1);  // "Run Me"
        script_game(20);
    }
}

TEST_F(MainWindow, EveryMenuCommandIsReachableByKeyboard) {
    for (const MenuCase& c : menu_cases) {
        // A fresh start for each case, since a toggle or a message from the case before would
        // spoil the checks.
        reset_world();
        prepare_for(c);
        key(c.options_menu ? VKEY_F2 : VKEY_F1);
        // The first item is highlighted; Down skips the separators.
        const int items_before = c.index - (c.options_menu ? (c.index > 1) + (c.index > 4) + (c.index > 13) : (c.index > 6));
        // The number of presses is the row less the separators above it. Sound, on row 12, has two
        // above it and takes 10 presses; Exit, on row 7, has one and takes 6.
        for (int i = 0; i < items_before; i++) key(VKEY_DOWN);
        key(VKEY_RETURN);
        process();
        expect_effect(c, "keyboard");
        main_window_destroy();
    }
}

TEST_F(MainWindow, EveryMenuCommandIsReachableByPointer) {
    for (const MenuCase& c : menu_cases) {
        reset_world();
        prepare_for(c);
        tap(c.options_menu ? main_options_button_rect() : main_file_button_rect());
        // The item is found by its command and not by its row, so this test does not depend on the
        // index column.
        tap(main_menu_item_rect(c.id));
        process();
        expect_effect(c, "pointer");
        main_window_destroy();
    }
}

TEST_F(MainWindow, MenusDrawCheckMarksAndCloseWithEscape) {
    main_window_create();
    key(VKEY_F2);
    process();
    const Rect item = main_menu_item_rect(CMD_SHOW_ALL_GAMES);
    // The left 12 pixels of the row, where the check mark is drawn; the item's text would add
    // black pixels of its own.
    const Rect mark{item.x, item.y, 12, item.h};
    EXPECT_EQ(count_color(mark, COLOR_BLACK), 0);
    key(VKEY_UP);  // wraps to the last item, "Show All Games"
    key(VKEY_RETURN);
    // Choosing an item closes the menu, so it is opened again to look at the mark.
    key(VKEY_F2);
    process();
    EXPECT_EQ(main_overlay(), MainOverlay::options_menu);
    EXPECT_GT(count_color(mark, COLOR_BLACK), 8);
    // The toggle takes effect on the list at once: it now has a row for every game.
    EXPECT_EQ(main_list_box().items.size(), static_cast<size_t>(GAME_COUNT));
    key(VKEY_ESCAPE);
    process();
    EXPECT_EQ(main_overlay(), MainOverlay::none);
}

TEST_F(MainWindow, InformationPagesAndBoxes) {
    device_oem_info_set("Compaq iPAQ H3600 extra");
    main_window_create();
    key_down(VKEY_CONTROL);
    key('A');  // Ctrl+A
    // Ctrl stays down until it is released, and the keys further down are meant without it.
    key_up(VKEY_CONTROL);
    process();
    EXPECT_EQ(main_overlay(), MainOverlay::about);
    // A full-screen page: white with its title bar.
    EXPECT_GT(count_color({0, 60, 240, 200}, COLOR_WHITE), 40000);
    tap(title_bar_ok_rect());
    process();
    EXPECT_EQ(main_overlay(), MainOverlay::none);

    MainWindowProc_command(CMD_INSTRUCTIONS, NOTIFY_CLICKED);
    main_window_draw();
    EXPECT_EQ(main_overlay(), MainOverlay::instructions);
    // The area holds 240 * 200 = 48000 pixels, so the limit asks for only about three in a hundred
    // to be black.
    EXPECT_GT(count_color({0, 40, 240, 200}, COLOR_BLACK), 1500);  // sixteen lines of text
    key(VKEY_RETURN);
    process();
    EXPECT_EQ(main_overlay(), MainOverlay::none);

    MainWindowProc_command(CMD_DEVICE_ID, NOTIFY_CLICKED);
    ASSERT_EQ(shell_message_log().size(), 1u);
    // The box shows the device's whole text, including the word after the model name.
    EXPECT_EQ(shell_message_log()[0].text, "Your Manufacturer's Device ID is <Compaq iPAQ H3600 extra>");
    // While a box is open the window takes no other command.
    key(VKEY_F1);
    process();
    EXPECT_EQ(main_overlay(), MainOverlay::none);
    EXPECT_TRUE(main_message_box().open);
    key(VKEY_RETURN);
    process();
    EXPECT_FALSE(main_message_box().open);
}

TEST_F(MainWindow, ErrorBoxFormatsItsTextAndShowsTheErrorIcon) {
    // Counted first, so messages that are already in the list do not matter.
    const size_t before = headless_messages().size();
    ShowErrorBox("cannot read %s (%d bytes)", "x.zip", 3);
    ASSERT_EQ(headless_messages().size(), before + 1);
    const HeadlessMessage& m = headless_messages().back();
    EXPECT_EQ(m.title, "ERROR");
    EXPECT_EQ(m.text, "cannot read x.zip (3 bytes)");
    EXPECT_EQ(m.buttons, DEVICE_MB_OK | DEVICE_MB_ICONERROR);
}

TEST_F(MainWindow, CtrlQAndTheExitButtonEndTheProgram) {
    main_window_create();
    // The left Ctrl key has a code of its own and has to work like the general one used in the
    // other tests.
    key_down(VKEY_LCONTROL);
    key('Q');
    process();
    EXPECT_FALSE(main_window_exists());
    EXPECT_EQ(main_game_list().roms_present.size(), 0u);  // the model is freed

    reset_world();
    main_window_create();
    tap(main_exit_rect());
    process();
    EXPECT_FALSE(main_window_exists());
}

TEST_F(MainWindow, LaunchShowsTheGameOnTheDeviceScreenAndReturnsToTheList) {
    main_window_create();
    // The key presses below rely on this order. With nothing selected, the first Down reaches row
    // 0 and the second row 1.
    ASSERT_EQ(main_list_box().items, (std::vector<std::string>{"alpha Run", "Run Me", "Zeta Blaster"}));
    key(VKEY_DOWN);
    key(VKEY_DOWN);  // "Run Me"
    DeviceEvent e;
    while (shell_event_next(&e)) main_window_event(e);
    EXPECT_EQ(main_game_list().pending_game, -1);  // selecting launches nothing
    // The script is set before Return, so the game has its end in place when the launch starts.
    script_game(30);
    key(VKEY_RETURN);
    // Takes a single event by hand, so that the pending game can be seen before it is launched.
    ASSERT_TRUE(shell_event_next(&e));
    main_window_event(e);
    EXPECT_EQ(main_game_list().pending_game, RUNME);
    // The game runs to its end inside this call, and everything below looks at what it left.
    ASSERT_TRUE(main_window_launch_pending());

    EXPECT_GT(video_updates, 10);
    EXPECT_GT(headless_frame_count(), 10);
    // The last frame shown holds the game's white picture, not the list.
    const std::vector<uint16_t>& shown = headless_frame_buffer();
    // The picture is 64 by 48, 3072 pixels, and more than half of it has to be white.
    EXPECT_GT(std::count(shown.begin(), shown.end(), COLOR_WHITE), 64 * 48 / 2);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), COLOR_BACKGROUND), 0);

    // Back at the list: nothing pending, the list rebuilt, the window drawn again.
    EXPECT_EQ(main_game_list().pending_game, -1);
    EXPECT_EQ(main_list_box().items.size(), 3u);
    main_window_draw();
    EXPECT_GT(count_color({0, 26, 240, 60}, COLOR_BACKGROUND), 1000);
}

// Saves that fail during a game are told once, in a box, when it ends.
TEST_F(MainWindow, FailedSavesOfAGameAreToldOnceWhenItEnds) {
    main_window_create();
    key(VKEY_DOWN);
    key(VKEY_DOWN);  // "Run Me"
    DeviceEvent e;
    while (shell_event_next(&e)) main_window_event(e);
    script_game(10);
    key(VKEY_RETURN);
    ASSERT_TRUE(shell_event_next(&e));
    main_window_event(e);
    // Set after the window is open and the game chosen, so only the writes made during the launch
    // fail.
    file_write_fault_set(ENOSPC, -1);
    testing::internal::CaptureStderr();
    ASSERT_TRUE(main_window_launch_pending());
    testing::internal::GetCapturedStderr();
    // Cleared before the checks, so a failed ASSERT cannot leave later tests without a working
    // disk.
    file_write_fault_set(0, 0);
    ASSERT_TRUE(main_message_box().open);
    EXPECT_EQ(main_message_box().title, "ERROR");
    // rfind with position 0 looks only at the start of the text, so this checks the beginning and
    // leaves the rest open.
    EXPECT_EQ(main_message_box().text.rfind("Could not save ", 0), 0u) << main_message_box().text;
    EXPECT_TRUE(file_save_failures().empty());  // told once
}

TEST_F(MainWindow, DoubleTapLaunchesAndPlayWithoutSelectionDoesNot) {
    main_window_create();
    // Nothing is selected yet, so the Play button has no game to launch.
    tap(main_play_rect());
    process();
    EXPECT_EQ(video_updates, 0);
    const Rect list = main_list_box().area;
    // The middle of the second row: 2 pixels of margin, one full row and half of the next.
    const int row_y = list.y + 2 + LIST_ROW_HEIGHT + LIST_ROW_HEIGHT / 2;  // row 1, "Run Me"
    tap(list.x + 20, row_y);
    process();
    EXPECT_EQ(main_list_box().selection, 1);
    EXPECT_EQ(video_updates, 0);
    script_game(20);
    // The same spot again with no other input between, which makes it a double tap. The first tap
    // only selected the row.
    tap(list.x + 20, row_y);
    process();
    EXPECT_GT(video_updates, 0);
}

TEST_F(MainWindow, TheProgramLoopEndsWhenNothingMoreCanCome) {
    main_window_create();
    // A menu is left open and no quit is queued, so the loop has to notice by itself that no more
    // input can come.
    key(VKEY_F2);
    EXPECT_EQ(main_window_loop(), 0);
    EXPECT_FALSE(main_window_exists());
    EXPECT_GT(headless_present_count(), 0);
}

TEST_F(MainWindow, QuitDuringAGameEndsTheProgramWithoutTheList) {
    main_window_create();
    list_select(main_list_box(), 1);
    // The script works with absolute frame numbers, so the quit is placed from the present count
    // and not from zero.
    const int64_t now = headless_frame_count();
    vt::script_startup_keys(now, true, false);
    headless_script_quit(now + 20);
    tap(main_play_rect());
    EXPECT_EQ(main_window_loop(), 0);
    EXPECT_GT(video_updates, 0);
    EXPECT_FALSE(main_window_exists());
    // The window was not drawn again: the last picture shown is the game's.
    const std::vector<uint16_t>& shown = headless_frame_buffer();
    EXPECT_GT(std::count(shown.begin(), shown.end(), COLOR_WHITE), 64 * 48 / 2);
    // One pixel of the list's background would show that the window had been drawn again after the
    // game.
    EXPECT_EQ(std::count(shown.begin(), shown.end(), COLOR_BACKGROUND), 0);
}

// One session through the program's loop, by keys alone: options, the
// information pages and boxes, a game launched and ended, the key window,
// Ctrl+Q; then the next start.
TEST_F(MainWindow, AWholeSessionByKeys) {
    main_window_create();
    // Up from the first item wraps to the last, so in the File menu two presses reach About and
    // three reach Device ID. With all games shown, the five Downs at the end go from no selection
    // to row 4, which is "Run Me".
    const std::vector<int32_t> before_game = {
        VKEY_F2, VKEY_UP, VKEY_RETURN,                         // "Show All Games"
        VKEY_F1, VKEY_UP, VKEY_UP, VKEY_RETURN, VKEY_RETURN,   // "About...", closed
        VKEY_F1, VKEY_DOWN, VKEY_DOWN, VKEY_RETURN, VKEY_ESCAPE,  // "Instructions", closed
        VKEY_F1, VKEY_DOWN, VKEY_DOWN, VKEY_DOWN, VKEY_RETURN, VKEY_RETURN,  // FAQ, closed
        VKEY_F1, VKEY_UP, VKEY_UP, VKEY_UP, VKEY_RETURN, VKEY_SPACE,         // Device ID, closed
        VKEY_DOWN, VKEY_DOWN, VKEY_DOWN, VKEY_DOWN, VKEY_DOWN, VKEY_RETURN,  // "Run Me" played
    };
    for (int32_t k : before_game) key(k);
    script_game(30);
    // After the game (the script's later frames): the key window, Fire1 set to
    // 193 and saved, then Ctrl+Q.
    int64_t f = 1000;
    // Presses and releases a key within one frame and moves on, so the keys come one per frame in
    // the order of the calls. Starting at 1000 puts them well after the 30 frames scripted for the
    // game.
    auto later = [&](int32_t k) {
        headless_script_key(f, k, true);
        headless_script_key(f, k, false);
        f++;
    };
    int32_t exit_code[KEY_MAP_SIZE];
    // The exit key is read from the key map instead of being written here, so the release below
    // fits whatever code is set.
    key_map_get(exit_code);
    headless_script_key(f++, exit_code[0], false);  // the exit key of the game released
    // F1, Down and Return open the key window from row 1 of the File menu. Four Downs then go from
    // the first key to entry 4, and Return makes it wait for the new code.
    for (int32_t k : {VKEY_F1, VKEY_DOWN, VKEY_RETURN, VKEY_DOWN, VKEY_DOWN, VKEY_DOWN, VKEY_DOWN, VKEY_RETURN, 193})
        later(k);
    for (int i = 0; i < 10; i++) later(VKEY_DOWN);
    later(VKEY_RETURN);  // SAVE Changes
    // Pressed and not released, so the Q in the next frame arrives as Ctrl+Q.
    headless_script_key(f++, VKEY_CONTROL, true);
    later('Q');

    EXPECT_EQ(main_window_loop(), 0);
    EXPECT_FALSE(main_window_exists());
    EXPECT_EQ(main_menu_options().show_all_games, 1);
    EXPECT_GT(video_updates, 10);
    // The FAQ and the Device ID are message boxes and are logged; About and Instructions are pages
    // of the window and are not.
    ASSERT_EQ(shell_message_log().size(), 2u);
    EXPECT_EQ(shell_message_log()[0].title, "FAQ - Top 3 Answers");
    EXPECT_EQ(shell_message_log()[1].title, "INFO - VornCE3");

    // The next start reads the saved codes.
    int32_t defaults[KEY_MAP_SIZE] = {};
    // Wipes the codes in memory, so the 193 found below can only come from what was saved.
    key_map_set(defaults);
    main_window_create();
    int32_t codes[KEY_MAP_SIZE];
    key_map_get(codes);
    EXPECT_EQ(codes[4], 193);
}

}  // namespace
