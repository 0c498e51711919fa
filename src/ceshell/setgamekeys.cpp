/*
 * Runs a modal window that assigns a key code to each row of the key map. Its state sits in one
 * static record: opening loads the working codes and copies them aside, SAVE puts the working
 * codes in the key map, and CANCEL puts the copy back. Each event goes to an open message box
 * first, then to a waiting key capture, and otherwise moves the focus or runs a button through
 * command(). Drawing only reads the record.
 */
#include "ceshell/setgamekeys.h"

#include <cstdio>
#include <cstring>

#include "ceshell/keys.h"
#include "ceshell/registry.h"
#include "ceshell/shellfont.h"

namespace {

struct KeyWindow {
    bool open = false;
    int32_t working[KEY_MAP_SIZE] = {};
    int32_t saved[KEY_MAP_SIZE] = {};
    int32_t capture_row = -1;
    int focus = 0;  // 0-12 the Set buttons, then Reset, SAVE, CANCEL
    // Set when saving failed, so that the window stays until the error box is dismissed.
    bool close_after_box = false;
    MessageBox box;
};
KeyWindow win;

constexpr int CLIENT_TOP = TITLE_BAR_HEIGHT;
constexpr int CLIENT_HEIGHT = DEVICE_SCREEN_HEIGHT - TITLE_BAR_HEIGHT;
constexpr int FOCUS_COUNT = KEY_MAP_SIZE + 3;

// Focus 0-12 gives ids 203-215, then 13, 14 and 15 give 200, 201 and 202.
int32_t focus_id(int focus) {
    if (focus < KEY_MAP_SIZE) return KEYS_ID_SET + focus;
    if (focus == KEY_MAP_SIZE) return KEYS_ID_RESET;
    if (focus == KEY_MAP_SIZE + 1) return KEYS_ID_SAVE;
    return KEYS_ID_CANCEL;
}

void close_window() {
    win.open = false;
    win.capture_row = -1;
    win.box.open = false;
}

void command(int32_t id) {
    if (id == KEYS_ID_RESET) {
        // detect_device_type puts the model's default codes in the key map, and these are then
        // copied to the working ones. The map has changed by now, so CANCEL has to bring the saved
        // codes back.
        detect_device_type();
        key_map_get(win.working);
        message_box_open(win.box, "Defaults Reset.", "INFO - VornCE3");
    } else if (id == KEYS_ID_SAVE) {
        // The map is set before the write, so the new codes are in effect even when storing them
        // fails.
        key_map_set(win.working);
        if (!set_device_keys()) {
            message_box_open(win.box, "Key Save to registry failed! Problem is in Function: set_device_keys().",
                             "ERROR - Cgapi");
            win.close_after_box = true;
            return;
        }
        close_window();
    } else if (id == KEYS_ID_CANCEL) {
        key_map_set(win.saved);
        close_window();
    } else if (id >= KEYS_ID_SET && id < KEYS_ID_SET + KEY_MAP_SIZE) {
        win.capture_row = id - KEYS_ID_SET;
    }
}

// The key taken for the capture row; whatever else is waiting is dropped,
// except a quit request, which is passed on.
bool capture(int32_t key) {
    // The row is the index, so it must be used before it is cleared. Dropping the waiting events
    // keeps, say, a second Return from pressing the focused Set button again.
    win.working[win.capture_row] = key;
    win.capture_row = -1;
    DeviceEvent e;
    while (shell_event_next(&e))
        if (e.type == DeviceEventType::quit) return true;
    return false;
}

}  // namespace

Rect key_window_button_rect(int32_t id) {
    const int h = CLIENT_HEIGHT;
    if (id == KEYS_ID_SAVE) return {5, CLIENT_TOP + h - 50, 110, 20};
    if (id == KEYS_ID_CANCEL) return {125, CLIENT_TOP + h - 50, 110, 20};
    if (id == KEYS_ID_RESET) return {60, CLIENT_TOP + h - 80, 120, 20};
    const int r = id - KEYS_ID_SET;
    // Set buttons are 16 apart, while key_window_draw moves the text by SHELL_LINE_HEIGHT + 2 a
    // row, so change both together.
    return {5, CLIENT_TOP + h - 293 + 16 * r, 30, 14};
}

void ReconfigureGameKeys() {
    win = KeyWindow{};
    detect_device_type();
    if (!stored_key_codes_read(win.working)) key_map_get(win.working);
    std::memcpy(win.saved, win.working, sizeof win.saved);
    win.open = true;
}

bool key_window_is_open() { return win.open; }
void key_window_close() { close_window(); }
const int32_t* key_window_working() { return win.working; }
int32_t key_window_capture_row() { return win.capture_row; }

// Takes the codes from the window's record, so the window must have been opened first; before that
// they are all 0.
int32_t set_device_keys() { return stored_key_text_write(key_codes_format(win.working)); }

bool key_window_event(const DeviceEvent& event) {
    if (!win.open) return false;
    if (event.type == DeviceEventType::quit) return true;
    if (win.box.open) {
        if (message_box_event(win.box, event) && win.close_after_box) close_window();
        return false;
    }
    // Mouse presses are ignored here and Escape is taken as a code. The upper limit matches
    // key_codes_parse, so a captured code can be read back.
    if (win.capture_row >= 0) {
        // Only a key press ends the capture; the left Windows key cannot be assigned.
        if (event.type == DeviceEventType::key_down && event.key != VKEY_LWIN && event.key > 0 &&
            event.key < DEVICE_KEY_COUNT)
            return capture(event.key);
        return false;
    }
    if (event.type == DeviceEventType::key_down) {
        switch (event.key) {
            // Adding FOCUS_COUNT - 1 keeps the sum from going negative: from 0 it gives 15, the
            // CANCEL button.
            case VKEY_UP: win.focus = (win.focus + FOCUS_COUNT - 1) % FOCUS_COUNT; break;
            case VKEY_DOWN:
            case VKEY_TAB: win.focus = (win.focus + 1) % FOCUS_COUNT; break;
            case VKEY_RETURN:
            case VKEY_SPACE: command(focus_id(win.focus)); break;
            case VKEY_ESCAPE: command(KEYS_ID_CANCEL); break;
            default: break;
        }
    } else if (event.type == DeviceEventType::mouse_down) {
        for (int f = 0; f < FOCUS_COUNT; f++) {
            if (key_window_button_rect(focus_id(f)).contains(event.x, event.y)) {
                win.focus = f;
                command(focus_id(f));
                break;
            }
        }
    }
    return false;
}

void key_window_draw() {
    if (!win.open) return;
    draw_fill({0, 0, DEVICE_SCREEN_WIDTH, DEVICE_SCREEN_HEIGHT}, COLOR_WHITE);
    draw_title_bar("Reconfigure Game Keys", false);
    // Each row: the key's name after 11 blanks and its code after 27, on one line.
    int top = CLIENT_TOP;
    char text[64];
    for (int i = 0; i < KEY_MAP_SIZE; i++) {
        // Codes show in hexadecimal but are stored in decimal: 135 reads 0x87 here.
        if (i == win.capture_row)
            std::snprintf(text, sizeof text, "                           ....");
        else
            std::snprintf(text, sizeof text, "                           0x%X", static_cast<unsigned>(win.working[i]));
        const int text_y = top + (SHELL_LINE_HEIGHT - SHELL_FONT_HEIGHT) / 2 + 1;
        draw_text(0, text_y, text, COLOR_BLACK);
        std::snprintf(text, sizeof text, "           %s", logical_key_names[i]);
        draw_text(0, text_y, text, COLOR_BLACK);
        top += SHELL_LINE_HEIGHT + 2;
    }
    for (int f = 0; f < FOCUS_COUNT; f++) {
        const int32_t id = focus_id(f);
        const char* label = id == KEYS_ID_RESET  ? "Reset to Defaults"
                            : id == KEYS_ID_SAVE ? "SAVE Changes"
                            : id == KEYS_ID_CANCEL ? "CANCEL Changes"
                                                   : "Set";
        draw_button(key_window_button_rect(id), label, f == win.focus);
    }
    // Drawn last so that the box lies over the rows and buttons.
    if (win.box.open) message_box_draw(win.box);
}
