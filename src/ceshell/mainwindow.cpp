/*
 * Runs the shell's main window from two globals, `win` for what is on screen and `options` for the
 * menu toggles. main_window_event passes each device event to one handler, chosen by what lies on
 * top, and the handlers turn keys and taps into ids for MainWindowProc_command. A command changes
 * the globals or opens a page or box; playing a game just stores its index as pending.
 * main_window_loop then calls main_window_launch_pending, so the game runs after the event's
 * handler has returned, and redraws the whole window. main_window_create must come first, since
 * commands, events and drawing do nothing while `win.exists` is false.
 */
#include "ceshell/mainwindow.h"

#include <cstdarg>
#include <cstdio>

#include "ceshell/fileio.h"
#include "ceshell/keys.h"
#include "ceshell/launch.h"
#include "ceshell/platform.h"
#include "ceshell/setgamekeys.h"
#include "ceshell/shellfont.h"
#include "core/driver.h"
#include "device/device.h"


namespace {

constexpr int W = DEVICE_SCREEN_WIDTH;
constexpr int H = DEVICE_SCREEN_HEIGHT;
constexpr int MENU_BAR_HEIGHT = 26;
constexpr int CLIENT_TOP = TITLE_BAR_HEIGHT;
// The client area fills the space between the two bars, so CLIENT_TOP + CLIENT_HEIGHT equals
// MENU_BAR_TOP.
constexpr int CLIENT_HEIGHT = H - TITLE_BAR_HEIGHT - MENU_BAR_HEIGHT;
constexpr int MENU_BAR_TOP = H - MENU_BAR_HEIGHT;

constexpr const char* WINDOW_TITLE = "VornCE3";
constexpr const char* WINDOW_TEXT = "VornCE3";
constexpr const char* INFO_TITLE = "INFO - VornCE3";
constexpr const char* FAQ_TITLE = "FAQ - Top 3 Answers";
constexpr const char* FAQ_TEXT =
    "1. The first time a game runs it shows a notice: press Left, then Right on the gamepad to go on.\n"
    "2. The editions of VornCE3 differ only in the number of games they support.\n"
    "3. No edition of VornCE3 comes with any game ROMs.";

// The values follow the Tab order: window_event adds one modulo 3, so Exit (2) leads back to the
// list (0).
enum Focus { FOCUS_LIST = 0, FOCUS_PLAY = 1, FOCUS_EXIT = 2 };

// State that lasts as long as one window. main_window_create replaces it as a whole, so a new
// field needs a default here that suits a fresh window.
struct MainWindow {
    bool exists = false;
    GameListModel model;
    ListBox list;
    DropDown file_menu;
    DropDown options_menu;
    // One value covers both menus and pages, so opening one of them closes the other.
    MainOverlay overlay = MainOverlay::none;
    // Row in the open drop-down's items, or -1 when no row is marked.
    int highlight = -1;
    // Independent of the overlay: an open box is drawn over it and takes the events before it.
    MessageBox box;
    int focus = FOCUS_LIST;
    // Row of the last single tap, or -1 when the next tap can't complete a double tap.
    int last_tap_row = -1;
    // In ticks of device_counter_read, so it has meaning only against device_counter_frequency.
    int64_t last_tap_time = 0;
};
MainWindow win;
// The Options menu's toggles live for the whole program run.
MenuOptions options;

// An entry with null text is a separator; its id belongs to no command. The menu's left edge
// matches the File button's, and its bottom rests on the menu bar.
DropDown make_file_menu() {
    DropDown m;
    m.items = {{CMD_PLAY_GAME, "Play Game"},
               {CMD_RECONFIGURE_KEYS, "Reconfigure Game Keys"},
               {CMD_INSTRUCTIONS, "Instructions"},
               {CMD_FAQ, "FAQ - Top3 Answers"},
               {CMD_DEVICE_ID, "Device ID"},
               {CMD_ABOUT, "About..."},
               {40006, nullptr},
               {CMD_EXIT, "E&xit"}};
    m.anchor_x = 0;
    m.bottom_y = MENU_BAR_TOP;
    return m;
}

DropDown make_options_menu() {
    DropDown m;
    m.items = {{CMD_RESET_OPTIONS, "Reset Options to Defaults"},
               {40021, nullptr},
               {CMD_SHOW_FRAME_RATE, "Show Frame Rate"},
               {CMD_SHOW_PROFILER, "Show Profiler"},
               {40022, nullptr},
               {CMD_ROTATE_LEFT, "Rotate Screen Left"},
               {CMD_ROTATE_RIGHT, "Rotate Screen Right"},
               {CMD_DIRTY_LINE, "Enable DirtyLine"},
               {CMD_DISABLE_THROTTLING, "Disable Throttling"},
               {CMD_ANTIALIASING, "Enable AntiAliasing"},
               {CMD_TRANSLUCENCY, "Enable Translucency"},
               {CMD_FLICKER, "Enable Flicker"},
               {CMD_SOUND, "Enable Sound"},
               {40020, nullptr},
               {CMD_SHOW_CLONES, "Show Clones"},
               {CMD_SHOW_ALL_GAMES, "Show All Games"}};
    // The Options button starts at x = 44, where the File button ends; main_options_button_rect
    // must move together with this.
    m.anchor_x = 44;
    m.bottom_y = MENU_BAR_TOP;
    return m;
}

// The field a plain toggle flips.
int32_t* toggle_field(int32_t id) {
    switch (id) {
        case CMD_SHOW_FRAME_RATE: return &options.show_frame_rate;
        case CMD_SHOW_PROFILER: return &options.show_profiler;
        case CMD_DIRTY_LINE: return &options.dirty_line;
        case CMD_DISABLE_THROTTLING: return &options.disable_throttling;
        case CMD_ANTIALIASING: return &options.antialiasing;
        case CMD_TRANSLUCENCY: return &options.translucency;
        case CMD_FLICKER: return &options.flicker;
        case CMD_SOUND: return &options.sound;
        case CMD_SHOW_CLONES: return &options.show_clones;
        case CMD_SHOW_ALL_GAMES: return &options.show_all_games;
        // Null sends the command on to the switch in MainWindowProc_command. The two rotations end
        // up there too, because turning one on must also clear the other.
        default: return nullptr;
    }
}

// Any nonzero value becomes 0, and zero becomes 1. The new value is returned so the caller can set
// the check mark from it.
int32_t flip(int32_t* field) {
    *field = *field == 0 ? 1 : 0;
    return *field;
}

// The rows may differ after a rebuild, so an old row number could point at another game. Selection
// and scroll position therefore start over.
void refresh_list() {
    win.list.items = game_list_refresh(win.model, options);
    win.list.selection = -1;
    win.list.top = 0;
}

// The selected game becomes the pending one.
void choose_selection() {
    // With no row selected this stores -1, which means nothing to launch. Otherwise the row is
    // mapped to a game index: row 3 gives list_game_index[3], as filtered rows need not match the
    // full game list.
    win.model.pending_game = win.list.selection;
    if (win.model.pending_game >= 0) win.model.pending_game = win.model.list_game_index[static_cast<size_t>(win.list.selection)];
}

// Keys pass 0 to mark the first row, taps pass -1 to mark none. Passing MainOverlay::none closes
// the menu.
void open_menu(MainOverlay which, int highlight) {
    win.overlay = which;
    win.highlight = highlight;
}

// Null when a page or the plain list is showing.
DropDown* open_dropdown() {
    if (win.overlay == MainOverlay::file_menu) return &win.file_menu;
    if (win.overlay == MainOverlay::options_menu) return &win.options_menu;
    return nullptr;
}

// Dialog units of the information pages to screen pixels.
int dlu_x(int x) { return x * 3 / 2; }
// Multiplying first keeps the fraction until the division cuts it: y = 20 gives 260 / 8 = 32
// pixels below the title bar.
int dlu_y(int y) { return CLIENT_TOP + y * 13 / 8; }

void draw_icon(int x, int y) {
    draw_fill({x, y, 16, 16}, COLOR_HIGHLIGHT);
    draw_frame({x, y, 16, 16}, COLOR_BLACK);
    draw_text(x + 6, y + 5, "V", COLOR_WHITE);
}

// Paints the full screen, so nothing of the list window shows behind a page.
void draw_page(const char* title) {
    draw_fill({0, 0, W, H}, COLOR_WHITE);
    draw_title_bar(title, true);
}

void draw_about() {
    draw_page("About VornCE3");
    draw_icon(dlu_x(11), dlu_y(17));
    draw_text(dlu_x(40), dlu_y(11), "VornCE3 for PocketPC", COLOR_BLACK);
    draw_text(dlu_x(55), dlu_y(20), "Version 3.0", COLOR_BLACK);
    draw_text(dlu_x(43), dlu_y(30), "Arcade emulator", COLOR_BLACK);
    draw_text(dlu_x(36), dlu_y(40), "for handhelds", COLOR_BLACK);
}

struct PageLine {
    int x;  // dialog units; -1 centred
    int y;
    const char* text;
};
constexpr PageLine instruction_lines[] = {
    {-1, 8, "VornCE3 INSTRUCTIONS"},
    {-1, 15, "*****************************"},
    {7, 28, "VornCE3 Game Key Definitions:"},
    {8, 37, "(I=iPaq, C=Casio, J=HP Jornado)"},
    {7, 49, "Gamepad=UP-DOWN-LEFT-RIGHT"},
    {7, 56, "Rocker=UP-DOWN"},
    {7, 63, "(For HP) LEFT=B1, RIGHT=B2"},
    {7, 75, "Exit Game = I-B1, C-Esc, J-*"},
    {7, 82, "Coins        = I-B3, C-Act, J-B3"},
    {7, 89, "1Player     = I-B3,  C-B1, J-B3"},
    {7, 96, "2Player     = I-B4,  C-B3, J-B4"},
    {7, 103, "Fire1        = I-Act, C-B2, J-B4"},
    {7, 110, "Fire2        = I-B4,  C-B1, J-B3"},
    {7, 117, "Fire3        = I-Rec, C-B3, J-* "},
    {7, 124, "Vorn Menu = I-B2,  C-Rec, J-*"},
    {7, 131, "Menu Select = I-Rec, C-B2,  J-*"},
};

void draw_instructions() {
    draw_page("Instructions");
    draw_icon(dlu_x(8), dlu_y(10));
    for (const PageLine& line : instruction_lines) {
        // A negative x is a marker and must not reach dlu_x; such a line is centred by its
        // measured width.
        const int x = line.x < 0 ? (W - shell_text_width(line.text)) / 2 : dlu_x(line.x);
        draw_text(x, dlu_y(line.y), line.text, COLOR_BLACK);
    }
}

void draw_menu_bar() {
    draw_fill({0, MENU_BAR_TOP, W, MENU_BAR_HEIGHT}, COLOR_FACE);
    draw_fill({0, MENU_BAR_TOP, W, 1}, COLOR_BLACK);
    const Rect file = main_file_button_rect(), opts = main_options_button_rect();
    const bool file_open = win.overlay == MainOverlay::file_menu, opts_open = win.overlay == MainOverlay::options_menu;
    if (file_open) draw_fill(file, COLOR_HIGHLIGHT);
    if (opts_open) draw_fill(opts, COLOR_HIGHLIGHT);
    draw_text_centered(file, "File", file_open ? COLOR_WHITE : COLOR_BLACK);
    draw_text_centered(opts, "Options", opts_open ? COLOR_WHITE : COLOR_BLACK);
}

// Painted from back to front: later calls cover earlier ones, so the drop-down has to come last.
void draw_main() {
    // The background pattern, the title picture and the window's text under the controls.
    draw_fill({0, 0, W, H}, COLOR_BACKGROUND);
    // Dots stand 4 pixels apart, and every second row is shifted by 2. At y = 28, 28 / 4 = 7 is
    // odd, so the row starts at x = 2; at y = 32 the quotient 8 is even and it starts at 0.
    for (int y = CLIENT_TOP; y < MENU_BAR_TOP; y += 4)
        for (int x = (y / 4) % 2 * 2; x < W; x += 4) draw_fill({x, y, 1, 1}, COLOR_PATTERN);
    draw_title_bar(WINDOW_TITLE, false);
    const Rect picture{5, CLIENT_TOP + 5, W - 10, 50};
    draw_fill(picture, COLOR_HIGHLIGHT);
    draw_frame(picture, COLOR_WHITE);
    // Both text boxes are 38 high and start 14 apart, which centres the two lines at 19 and 33 of
    // the picture's 50 pixels.
    draw_text_centered({picture.x, picture.y, picture.w, picture.h - 12}, "VornCE3", COLOR_WHITE);
    draw_text_centered({picture.x, picture.y + 14, picture.w, picture.h - 12}, "Arcade games", COLOR_WHITE);
    draw_text_centered({0, CLIENT_TOP, W, CLIENT_HEIGHT}, WINDOW_TEXT, COLOR_WHITE);

    // The list loses its focus look while a menu is open, because keys then go to the menu.
    list_draw(win.list, win.focus == FOCUS_LIST && win.overlay == MainOverlay::none);
    draw_button(main_play_rect(), "Play", win.focus == FOCUS_PLAY);
    draw_button(main_exit_rect(), "Exit", win.focus == FOCUS_EXIT);
    draw_menu_bar();
    if (const DropDown* menu = open_dropdown()) dropdown_draw(*menu, win.highlight);
}

// A tap in the list area takes the focus even when it hits no row; the selection then stays as it
// was.
void list_tap(int x, int y) {
    const int row = list_row_at(win.list, x, y);
    win.focus = FOCUS_LIST;
    if (row < 0) return;
    const int64_t now = device_counter_read();
    const int64_t freq = device_counter_frequency();
    // A double tap is two taps on the same row at most half a second apart (half the counter's
    // frequency in ticks).
    const bool double_click = row == win.last_tap_row && now - win.last_tap_time <= freq / 2;
    list_select(win.list, row);
    // The command handler ignores this notification, so a single tap selects without starting a
    // game.
    MainWindowProc_command(CMD_LIST, NOTIFY_SELECTION_CHANGE);
    if (double_click) {
        // Forgetting the row makes a quick third tap count as a first tap, not as another double
        // tap.
        win.last_tap_row = -1;
        MainWindowProc_command(CMD_LIST, NOTIFY_DOUBLE_CLICK);
    } else {
        win.last_tap_row = row;
        win.last_tap_time = now;
    }
}

// Needs an open drop-down, since `menu` is used without a null check. main_window_event calls it
// just for the two menu overlays.
void menu_event(const DeviceEvent& e) {
    DropDown* menu = open_dropdown();
    if (e.type == DeviceEventType::key_down) {
        switch (e.key) {
            // With no row marked, Up counts from row 0, while Down passes -1 on, one before the
            // first row.
            case VKEY_UP: win.highlight = dropdown_step(*menu, win.highlight < 0 ? 0 : win.highlight, -1); break;
            case VKEY_DOWN: win.highlight = dropdown_step(*menu, win.highlight, 1); break;
            case VKEY_LEFT:
            case VKEY_RIGHT: {
                // With two menus, Left and Right both lead to the other one.
                const MainOverlay other =
                    win.overlay == MainOverlay::file_menu ? MainOverlay::options_menu : MainOverlay::file_menu;
                open_menu(other, 0);
                break;
            }
            case VKEY_RETURN:
            case VKEY_SPACE:
                // Without a marked row the key does nothing and the menu stays open.
                if (win.highlight >= 0) {
                    const int32_t id = menu->items[static_cast<size_t>(win.highlight)].id;
                    // Close the menu before running the command. About and Instructions set the
                    // overlay themselves, and closing afterwards would wipe their page at once.
                    win.overlay = MainOverlay::none;
                    MainWindowProc_command(id, NOTIFY_CLICKED);
                }
                break;
            case VKEY_ESCAPE: win.overlay = MainOverlay::none; break;
            case VKEY_F1:
                open_menu(win.overlay == MainOverlay::file_menu ? MainOverlay::none : MainOverlay::file_menu, 0);
                break;
            case VKEY_F2:
                open_menu(win.overlay == MainOverlay::options_menu ? MainOverlay::none : MainOverlay::options_menu, 0);
                break;
            default: break;
        }
    } else if (e.type == DeviceEventType::mouse_down) {
        const int item = dropdown_item_at(*menu, e.x, e.y);
        if (item >= 0) {
            const int32_t id = menu->items[static_cast<size_t>(item)].id;
            win.overlay = MainOverlay::none;
            MainWindowProc_command(id, NOTIFY_CLICKED);
        } else if (main_file_button_rect().contains(e.x, e.y)) {
            // Tapping the open menu's own button closes it; tapping the other button switches
            // menus. These tests must precede the outside test below, which would merely close the
            // menu.
            open_menu(win.overlay == MainOverlay::file_menu ? MainOverlay::none : MainOverlay::file_menu, -1);
        } else if (main_options_button_rect().contains(e.x, e.y)) {
            open_menu(win.overlay == MainOverlay::options_menu ? MainOverlay::none : MainOverlay::options_menu, -1);
        } else if (!dropdown_rect(*menu).contains(e.x, e.y)) {
            // A tap inside the menu that hits no item leaves it open.
            win.overlay = MainOverlay::none;
        }
    }
}

// Closes the page on Enter, Escape, Space or a tap on the title bar's OK; other events are
// dropped, so they can't reach the list behind it.
void page_event(const DeviceEvent& e) {
    bool close = false;
    if (e.type == DeviceEventType::key_down)
        close = e.key == VKEY_RETURN || e.key == VKEY_ESCAPE || e.key == VKEY_SPACE;
    else if (e.type == DeviceEventType::mouse_down)
        close = title_bar_ok_rect().contains(e.x, e.y);
    if (close) win.overlay = MainOverlay::none;
}

void window_event(const DeviceEvent& e) {
    if (e.type == DeviceEventType::key_down) {
        // The accelerators first.
        if (shell_control_held() && e.key == 'A') return MainWindowProc_command(CMD_ABOUT, NOTIFY_CLICKED);
        if (shell_control_held() && e.key == 'Q') return MainWindowProc_command(CMD_EXIT, NOTIFY_CLICKED);
        switch (e.key) {
            case VKEY_F1: open_menu(MainOverlay::file_menu, 0); return;
            case VKEY_F2: open_menu(MainOverlay::options_menu, 0); return;
            case VKEY_TAB: win.focus = (win.focus + 1) % 3; return;
            default: break;
        }
        if (win.focus == FOCUS_LIST) {
            // The list gets the key first. Enter counts as a double tap only if list_key did not
            // take it, so both ways of playing share one path.
            if (list_key(win.list, e.key)) {
                MainWindowProc_command(CMD_LIST, NOTIFY_SELECTION_CHANGE);
            } else if (e.key == VKEY_RETURN) {
                MainWindowProc_command(CMD_LIST, NOTIFY_DOUBLE_CLICK);
            }
        } else if (e.key == VKEY_RETURN || e.key == VKEY_SPACE) {
            // Focus is on Play or Exit here, as the list case was handled above.
            MainWindowProc_command(win.focus == FOCUS_PLAY ? CMD_PLAY : CMD_EXIT, NOTIFY_CLICKED);
        }
    } else if (e.type == DeviceEventType::mouse_down) {
        if (win.list.area.contains(e.x, e.y)) {
            list_tap(e.x, e.y);
        } else if (main_play_rect().contains(e.x, e.y)) {
            win.focus = FOCUS_PLAY;
            MainWindowProc_command(CMD_PLAY, NOTIFY_CLICKED);
        } else if (main_exit_rect().contains(e.x, e.y)) {
            win.focus = FOCUS_EXIT;
            MainWindowProc_command(CMD_EXIT, NOTIFY_CLICKED);
        } else if (main_file_button_rect().contains(e.x, e.y)) {
            open_menu(MainOverlay::file_menu, -1);
        } else if (main_options_button_rect().contains(e.x, e.y)) {
            open_menu(MainOverlay::options_menu, -1);
        }
    }
}

}  // namespace

// Measured up from the menu bar: the buttons run from 63 to 37 pixels above it. The list area ends
// 69 above it, which leaves a gap of 6; changing one means checking the other.
Rect main_play_rect() { return {9, CLIENT_TOP + CLIENT_HEIGHT - 63, 108, 26}; }
Rect main_exit_rect() { return {123, CLIENT_TOP + CLIENT_HEIGHT - 63, 108, 26}; }
// Starts one pixel down so that the highlight of an open menu leaves the bar's black top line
// visible.
Rect main_file_button_rect() { return {0, MENU_BAR_TOP + 1, 44, MENU_BAR_HEIGHT - 1}; }
Rect main_options_button_rect() { return {44, MENU_BAR_TOP + 1, 60, MENU_BAR_HEIGHT - 1}; }

// Separators are skipped. An id found in neither menu gives a default Rect.
Rect main_menu_item_rect(int32_t id) {
    for (const DropDown* menu : {&win.file_menu, &win.options_menu})
        for (size_t i = 0; i < menu->items.size(); i++)
            if (menu->items[i].text && menu->items[i].id == id) return dropdown_item_rect(*menu, static_cast<int>(i));
    return {};
}

// A live reference: writing through it changes the toggle but not its check mark, which
// MainWindowProc_command keeps in step.
MenuOptions& main_menu_options() { return options; }
GameListModel& main_game_list() { return win.model; }
ListBox& main_list_box() { return win.list; }
MainOverlay main_overlay() { return win.overlay; }
const MessageBox& main_message_box() { return win.box; }
int32_t main_menu_highlight() { return win.highlight; }
bool main_window_exists() { return win.exists; }

bool main_menu_checked(int32_t id) {
    return dropdown_is_checked(win.file_menu, id) || dropdown_is_checked(win.options_menu, id);
}

// Order matters: the model, menus and list area must be in place before the list is filled, and
// `exists` must be true before drawing, which otherwise returns at once. `options` is kept from an
// earlier window apart from the device type, which is detected again.
void main_window_create() {
    win = MainWindow{};
    game_list_model_build(win.model);
    options.device_type = keys_startup();
    win.file_menu = make_file_menu();
    win.options_menu = make_options_menu();
    // No item starts with a check mark, whatever the toggles hold.
    win.list.area = {9, CLIENT_TOP + 61, W - 18, CLIENT_HEIGHT - 130};
    win.exists = true;
    refresh_list();
    main_window_draw();
}

// A second call does nothing, so Exit, a quit event and the loop may each call it. Commands can
// end up here, so callers must test `win.exists` again afterwards.
void main_window_destroy() {
    if (!win.exists) return;
    key_window_close();
    game_list_model_free(win.model);
    win.list.items.clear();
    win.exists = false;
}

void MainWindowProc_command(int32_t id, int32_t notify) {
    if (!win.exists) return;
    // Plain toggles are done here whatever the notification code. The check mark is set from the
    // flipped value, so the two agree.
    if (int32_t* field = toggle_field(id)) {
        dropdown_check(win.options_menu, id, flip(field) != 0);
        // These two decide which games are listed. The other toggles are read when a game is
        // launched.
        if (id == CMD_SHOW_CLONES || id == CMD_SHOW_ALL_GAMES) refresh_list();
        return;
    }
    switch (id) {
        case CMD_EXIT: main_window_destroy(); break;
        case CMD_LIST:
            if (notify == NOTIFY_DOUBLE_CLICK) choose_selection();
            break;
        case CMD_PLAY:
        case CMD_PLAY_GAME:
            // Just marks the game; main_window_launch_pending starts it later. With no selection,
            // Play has no effect.
            if (notify == NOTIFY_CLICKED) choose_selection();
            break;
        case CMD_ABOUT: win.overlay = MainOverlay::about; break;
        case CMD_INSTRUCTIONS: win.overlay = MainOverlay::instructions; break;
        case CMD_FAQ: message_box_open(win.box, FAQ_TEXT, FAQ_TITLE); break;
        case CMD_RECONFIGURE_KEYS: ReconfigureGameKeys(); break;
        case CMD_DEVICE_ID: {
            char text[400];
            // A text too long for the buffer is cut to 399 characters and the terminator.
            std::snprintf(text, sizeof text, "Your Manufacturer's Device ID is <%s>", device_oem_info());
            message_box_open(win.box, text, INFO_TITLE);
            break;
        }
        case CMD_RESET_OPTIONS: {
            // The device type was detected, not chosen in the menu, so it must survive the reset.
            const int32_t device_type = options.device_type;
            options = MenuOptions{};
            options.sound = 1;
            options.device_type = device_type;
            // Rebuilds the check marks to match: Sound on, all others off, both rotations
            // included.
            for (MenuItem& item : win.options_menu.items) item.checked = item.text && item.id == CMD_SOUND;
            refresh_list();
            break;
        }
        case CMD_ROTATE_LEFT:
            // The rotations exclude each other. With Right on, choosing Left clears Right and then
            // sets Left; choosing Left again turns it off and leaves neither.
            if (options.rotate_right == 1) {
                options.rotate_right = 0;
                dropdown_check(win.options_menu, CMD_ROTATE_RIGHT, false);
            }
            dropdown_check(win.options_menu, CMD_ROTATE_LEFT, flip(&options.rotate_left) != 0);
            break;
        case CMD_ROTATE_RIGHT:
            if (options.rotate_left == 1) {
                options.rotate_left = 0;
                dropdown_check(win.options_menu, CMD_ROTATE_LEFT, false);
            }
            dropdown_check(win.options_menu, CMD_ROTATE_RIGHT, flip(&options.rotate_right) != 0);
            break;
        default: break;
    }
}

bool main_window_event(const DeviceEvent& e) {
    if (!win.exists) return false;
    // Tested ahead of everything else, so a quit gets through even when a box or the key window is
    // open.
    if (e.type == DeviceEventType::quit) {
        main_window_destroy();
        return false;
    }
    // The topmost thing gets the event, and nothing below sees it. This order must match
    // main_window_draw, or input would go to something hidden.
    if (key_window_is_open()) {
        // A true result from the key window ends the program's window as well.
        if (key_window_event(e)) main_window_destroy();
    } else if (win.box.open) {
        message_box_event(win.box, e);
    } else if (win.overlay == MainOverlay::file_menu || win.overlay == MainOverlay::options_menu) {
        menu_event(e);
    } else if (win.overlay == MainOverlay::about || win.overlay == MainOverlay::instructions) {
        page_event(e);
    } else {
        window_event(e);
    }
    return win.exists;
}

void main_window_draw() {
    if (!win.exists) return;
    // The key window stands in for the whole picture, so not even an open box is drawn with it.
    if (key_window_is_open()) {
        key_window_draw();
        return;
    }
    if (win.overlay == MainOverlay::about)
        draw_about();
    else if (win.overlay == MainOverlay::instructions)
        draw_instructions();
    else
        draw_main();
    if (win.box.open) message_box_draw(win.box);
}

bool main_window_launch_pending() {
    // With nothing pending, the result just tells whether the window still exists.
    if (!win.exists || win.model.pending_game < 0) return win.exists;
    // Drops earlier failures so that the box below reports this game's alone.
    file_save_failures_clear();
    // The result is not used: a failed launch returns to the list like a finished game.
    LaunchGame(win.model.pending_game, options);
    // Saves that failed during the game are told once, in one box.
    if (!file_save_failures().empty()) {
        std::string text = "Could not save " + file_save_failures().front();
        // The first failure is named and the rest counted: three failures give the first one's
        // text followed by "(and 2 more)".
        if (file_save_failures().size() > 1)
            text += " (and " + std::to_string(file_save_failures().size() - 1) + " more)";
        message_box_open(win.box, text.c_str(), "ERROR");
        file_save_failures_clear();
    }
    // Must be cleared, or the loop would launch the same game again after the next event.
    win.model.pending_game = -1;
    shell_events_reset();
    // A quit taken during the game ends the program without the list.
    if (quit_flag_taken()) {
        main_window_destroy();
        return false;
    }
    // This also drops the selection, so the player has to pick a row before playing again.
    refresh_list();
    return true;
}

// Draws once before the first wait, then after each handled event. The result is 0 however the
// window was closed.
int32_t main_window_loop() {
    main_window_draw();
    shell_screen_present();
    while (win.exists) {
        DeviceEvent e;
        const int r = shell_event_wait(&e, 100);
        // A device that can never send another event (a headless run whose
        // script is done) closes the window.
        if (r == DEVICE_WAIT_NEVER) {
            main_window_destroy();
            break;
        }
        // A wait that brought no event changes nothing, so the redraw is skipped.
        if (r != DEVICE_WAIT_EVENT) continue;
        // Handle the event fully before launching, since it may be the one that marks a game as
        // pending.
        main_window_event(e);
        main_window_launch_pending();
        // The event or a quit during the game may have closed the window.
        if (win.exists) {
            main_window_draw();
            shell_screen_present();
        }
    }
    return 0;
}

// Uses the device's own message box rather than `win.box`, so it also works before the main window
// exists, as at startup. A null format shows an empty text, and a text over 1023 characters is
// cut.
void ShowErrorBox(const char* format, ...) {
    char text[1024] = "";
    va_list args;
    va_start(args, format);
    if (format) std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    device_message_box(text, "ERROR", DEVICE_MB_OK | DEVICE_MB_ICONERROR);
}
