// The main window: the game list with its Play and Exit buttons, the menu bar
// with the File and Options drop-downs, the About and Instructions pages and
// the information boxes, drawn into the device screen. The window only marks
// a chosen game as pending; the program's loop (WinMain) launches it after
// the event that chose it has been handled, then refreshes the list.
//
// Keys: F1 opens the File menu and F2 the Options menu (Up, Down, Left,
// Right, Enter, Escape inside them); Tab moves between the list and the two
// buttons; Up, Down, Page Up, Page Down, Home and End move in the list, Enter
// plays the selected game; Ctrl+A shows About and Ctrl+Q exits.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "ceshell/gamelistmodel.h"
#include "ceshell/widgets.h"

// The main window's title, which the device's window shows while no game runs.
constexpr char MAIN_WINDOW_TITLE[] = "VornCE3";

// Formats like printf and shows the text in a box titled "ERROR" with the
// error icon.
void ShowErrorBox(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Command ids.
constexpr int32_t CMD_EXIT = 1;
constexpr int32_t CMD_LIST = 200;
constexpr int32_t CMD_PLAY = 201;
constexpr int32_t CMD_ABOUT = 40003;
constexpr int32_t CMD_PLAY_GAME = 40005;
constexpr int32_t CMD_RESET_OPTIONS = 40009;
constexpr int32_t CMD_SHOW_FRAME_RATE = 40010;
constexpr int32_t CMD_SHOW_PROFILER = 40011;
constexpr int32_t CMD_DIRTY_LINE = 40012;
constexpr int32_t CMD_DISABLE_THROTTLING = 40013;
constexpr int32_t CMD_ANTIALIASING = 40014;
constexpr int32_t CMD_TRANSLUCENCY = 40015;
constexpr int32_t CMD_FLICKER = 40016;
constexpr int32_t CMD_SOUND = 40017;
constexpr int32_t CMD_SHOW_CLONES = 40018;
constexpr int32_t CMD_SHOW_ALL_GAMES = 40019;
constexpr int32_t CMD_INSTRUCTIONS = 40027;
constexpr int32_t CMD_ROTATE_LEFT = 40028;
constexpr int32_t CMD_ROTATE_RIGHT = 40029;
constexpr int32_t CMD_FAQ = 40030;
constexpr int32_t CMD_RECONFIGURE_KEYS = 40031;
constexpr int32_t CMD_DEVICE_ID = 40032;

// List-box and button notifications.
constexpr int32_t NOTIFY_CLICKED = 0;
constexpr int32_t NOTIFY_SELECTION_CHANGE = 1;
constexpr int32_t NOTIFY_DOUBLE_CLICK = 2;

// Which full-screen page or menu is open over the list.
enum class MainOverlay { none, file_menu, options_menu, about, instructions };

// Builds the game-list model, detects the device model (its key map and the
// stored key codes), creates the window and draws it.
void main_window_create();
// Frees the model; the window is gone (further events are ignored).
void main_window_destroy();
bool main_window_exists();

// Handles one event. Returns false when the window asked the program to end
// (Exit, or a quit request).
bool main_window_event(const DeviceEvent& event);
// The command table (id, notification code).
void MainWindowProc_command(int32_t id, int32_t notify);
// Draws the window and whatever is open over it.
void main_window_draw();

// Launches the pending game, if any, and refreshes the list after it; a quit
// taken during the game closes the window instead. False when the window is
// gone.
bool main_window_launch_pending();

// The program's loop: handles events, launches pending games, redraws;
// returns the exit code when the window has been closed.
int32_t main_window_loop();

// State, for the loop and tests.
MenuOptions& main_menu_options();
GameListModel& main_game_list();
ListBox& main_list_box();
MainOverlay main_overlay();
const MessageBox& main_message_box();
bool main_menu_checked(int32_t id);
int32_t main_menu_highlight();

// Screen rectangles of the controls (for pointer events).
Rect main_play_rect();
Rect main_exit_rect();
Rect main_file_button_rect();
Rect main_options_button_rect();
// The screen rectangle of a menu item by command id (the menu holding it is
// laid out whether open or not).
Rect main_menu_item_rect(int32_t id);
