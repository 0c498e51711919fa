// The key map, model detection and the input driver behind the core's key
// operations (host key table, default-sequence rewrite, key state, key wait).
#include "ceshell/keys.h"

#include <cstring>

#include "ceshell/platform.h"
#include "core/host.h"
#include "core/inptport.h"
#include "core/input.h"
#include "device/device.h"

const int32_t logical_key_codes[KEY_MAP_SIZE] = {27, 133, 131, 132, 162, 18, 32, 9, 13, 37, 39, 38, 40};
const char* const logical_key_names[KEY_MAP_SIZE] = {"Exit Game", "Coins", "1Player", "2Player", "Fire1",
                                                     "Fire2",     "Fire3", "UI Menu", "UI Enter", "Left",
                                                     "Right",     "Up",    "Down"};

namespace {

constexpr int32_t VK_ESCAPE = 27;
constexpr int32_t KEY_DOWN_BIT = 0x8000;

// Until a model is detected (keys_startup), every logical key is read from
// the key of its own code.
int32_t key_map[KEY_MAP_SIZE] = {27, 133, 131, 132, 162, 18, 32, 9, 13, 37, 39, 38, 40};

// Model names in the order they are tested; the first that the OEM text
// begins with wins.
struct OemModel {
    const char* prefix;
    int32_t type;
};
constexpr OemModel oem_models[] = {
    {"Palm-size PC J530", 9}, {"Pocket PC J580", 1},    {"HP, Jornada 540", 2},   {"HP, Jornada 565", 7},
    {"Compaq iPAQ H3100", 3}, {"Compaq iPAQ H3600", 4}, {"Compaq iPAQ H3700", 5}, {"Compaq iPAQ H3800", 6},
    {"URTHERE AMIGO", 8},
};

int32_t logical_row(int32_t code) {
    for (int i = 0; i < KEY_MAP_SIZE; i++)
        if (logical_key_codes[i] == code) return i;
    return -1;
}

int32_t physical_key(int32_t code) {
    const int32_t row = logical_row(code);
    return row < 0 ? code : key_map[row];
}

// ---------------------------------------------------------------------------
// Input driver

const HostKeyEntry host_key_table[] = {
    {"A", 'A', KEYCODE_A}, {"B", 'B', KEYCODE_B}, {"C", 'C', KEYCODE_C}, {"D", 'D', KEYCODE_D},
    {"E", 'E', KEYCODE_E}, {"F", 'F', KEYCODE_F}, {"G", 'G', KEYCODE_G}, {"H", 'H', KEYCODE_H},
    {"I", 'I', KEYCODE_I}, {"J", 'J', KEYCODE_J}, {"K", 'K', KEYCODE_K}, {"L", 'L', KEYCODE_L},
    {"M", 'M', KEYCODE_M}, {"N", 'N', KEYCODE_N}, {"O", 'O', KEYCODE_O}, {"P", 'P', KEYCODE_P},
    {"Q", 'Q', KEYCODE_Q}, {"R", 'R', KEYCODE_R}, {"S", 'S', KEYCODE_S}, {"T", 'T', KEYCODE_T},
    {"U", 'U', KEYCODE_U}, {"V", 'V', KEYCODE_V}, {"W", 'W', KEYCODE_W}, {"X", 'X', KEYCODE_X},
    {"Y", 'Y', KEYCODE_Y}, {"Z", 'Z', KEYCODE_Z},
    // "1", "2" and "3" carry the logical 1Player, 2Player and Coins keys.
    {"0", 48, KEYCODE_0}, {"1", 131, KEYCODE_1}, {"2", 132, KEYCODE_2}, {"3", 133, KEYCODE_3},
    {"4", 52, KEYCODE_4}, {"5", 53, KEYCODE_5}, {"6", 54, KEYCODE_6}, {"7", 55, KEYCODE_7},
    {"8", 56, KEYCODE_8}, {"9", 57, KEYCODE_9},
    {"0 PAD", 96, KEYCODE_0_PAD}, {"1 PAD", 97, KEYCODE_1_PAD}, {"2 PAD", 98, KEYCODE_2_PAD},
    {"3 PAD", 99, KEYCODE_3_PAD}, {"4 PAD", 100, KEYCODE_4_PAD}, {"5 PAD", 101, KEYCODE_5_PAD},
    {"6 PAD", 102, KEYCODE_6_PAD}, {"7 PAD", 103, KEYCODE_7_PAD}, {"8 PAD", 104, KEYCODE_8_PAD},
    {"9 PAD", 105, KEYCODE_9_PAD},
    {"F1", 112, KEYCODE_F1}, {"F2", 113, KEYCODE_F2}, {"F3", 114, KEYCODE_F3}, {"F4", 115, KEYCODE_F4},
    {"F5", 116, KEYCODE_F5}, {"F6", 117, KEYCODE_F6}, {"F7", 118, KEYCODE_F7}, {"F8", 119, KEYCODE_F8},
    {"F9", 120, KEYCODE_F9}, {"F10", 121, KEYCODE_F10}, {"F11", 122, KEYCODE_F11}, {"F12", 123, KEYCODE_F12},
    {"ESC", 27, KEYCODE_ESC}, {"~", 192, KEYCODE_TILDE}, {"-", 189, KEYCODE_MINUS}, {"=", 187, KEYCODE_EQUALS},
    {"BKSPACE", 8, KEYCODE_BACKSPACE}, {"TAB", 9, KEYCODE_TAB}, {"[", 219, KEYCODE_OPENBRACE},
    {"]", 221, KEYCODE_CLOSEBRACE}, {"ENTER", 13, KEYCODE_ENTER}, {";", 186, KEYCODE_COLON},
    {"'", 222, KEYCODE_QUOTE}, {"\\", 220, KEYCODE_BACKSLASH},
    {",", 188, KEYCODE_COMMA}, {".", 190, KEYCODE_STOP}, {"/", 191, KEYCODE_SLASH}, {"SPACE", 32, KEYCODE_SPACE},
    {"INS", 45, KEYCODE_INSERT}, {"DEL", 46, KEYCODE_DEL}, {"HOME", 36, KEYCODE_HOME}, {"END", 35, KEYCODE_END},
    {"PGUP", 33, KEYCODE_PGUP}, {"PGDN", 34, KEYCODE_PGDN}, {"LEFT", 37, KEYCODE_LEFT},
    {"RIGHT", 39, KEYCODE_RIGHT}, {"UP", 38, KEYCODE_UP}, {"DOWN", 40, KEYCODE_DOWN},
    {"/ PAD", 111, KEYCODE_SLASH_PAD}, {"* PAD", 106, KEYCODE_ASTERISK}, {"- PAD", 109, KEYCODE_MINUS_PAD},
    {"+ PAD", 107, KEYCODE_PLUS_PAD}, {". PAD", 110, KEYCODE_DEL_PAD},
    {"PRTSCR", 42, KEYCODE_PRTSCR}, {"PAUSE", 19, KEYCODE_PAUSE},
    {"LSHIFT", 160, KEYCODE_LSHIFT}, {"RSHIFT", 161, KEYCODE_RSHIFT}, {"LCTRL", 162, KEYCODE_LCONTROL},
    {"RCTRL", 163, KEYCODE_RCONTROL}, {"LALT", 164, KEYCODE_RALT}, {"RALT", 165, KEYCODE_RALT},
    {"SHIFT", 16, KEYCODE_LSHIFT}, {"CTRL", 17, KEYCODE_LCONTROL}, {"ALT", 18, KEYCODE_LALT},
    {"LWIN", 91, static_cast<int32_t>(KEY_SEQ_UNMATCHED)}, {"RWIN", 92, static_cast<int32_t>(KEY_SEQ_UNMATCHED)},
    {"MENU", 93, static_cast<int32_t>(KEY_SEQ_UNMATCHED)},
    {"SCRLOCK", 145, KEYCODE_SCRLOCK}, {"NUMLOCK", 144, KEYCODE_NUMLOCK}, {"CAPSLOCK", 20, KEYCODE_CAPSLOCK},
    {nullptr, 0, 0},
};

bool in_key_table(int32_t code) {
    for (const HostKeyEntry* e = host_key_table; e->name; e++)
        if (e->host_code == code) return true;
    return false;
}

// Default sequences rewritten so that the start, coin, button and select
// inputs answer to the device's logical keys.
struct DefaultRewrite {
    uint32_t type;
    InputCode code;
};
constexpr DefaultRewrite default_rewrites[] = {
    {IPT_UI_SELECT, KEYCODE_ENTER},
    {IPT_START1, KEYCODE_1},
    {IPT_START1 + 1, KEYCODE_2},
    {IPT_COIN1, KEYCODE_3},
    {IPT_BUTTON1, KEYCODE_LCONTROL},
    {IPT_BUTTON1 + 1, KEYCODE_LALT},
    {IPT_BUTTON1 + 2, KEYCODE_SPACE},
    {IPT_BUTTON1 | IPF_PLAYER2, KEYCODE_LCONTROL},
    {(IPT_BUTTON1 + 1) | IPF_PLAYER2, KEYCODE_LALT},
    {(IPT_BUTTON1 + 2) | IPF_PLAYER2, KEYCODE_SPACE},
    {(IPT_BUTTON1 + 2) | IPF_PLAYER3, KEY_SEQ_END},
};

int32_t rewrite_kind = 0;

int32_t keys_init() {
    rewrite_kind = 1;
    return 0;
}
void keys_exit() {}
const HostKeyEntry* keys_table() { return host_key_table; }

void keys_customize_defaults(InputTypeDefault* defaults) {
    if (!defaults || (rewrite_kind != 1 && rewrite_kind != 2)) return;
    for (InputTypeDefault* row = defaults; row->type != IPT_LIST_END; row++) {
        for (const DefaultRewrite& r : default_rewrites) {
            if (row->type == r.type) {
                input_seq_set_single(&row->seq, r.code);
                break;
            }
        }
    }
}

int32_t keys_is_down(int32_t code) {
    if (code == VK_ESCAPE && quit_flag_get()) return quit_escape_down();
    pump_messages();
    return (physical_key_state(code) & KEY_DOWN_BIT) ? 1 : 0;
}

// The host code a physical key press stands for: the first logical key the
// map reads from it, else the key itself when the core knows it by that code
// and it is not a logical code read from elsewhere.
int32_t host_code_of_press(int32_t physical) {
    for (int i = 0; i < KEY_MAP_SIZE; i++)
        if (key_map[i] == physical) return logical_key_codes[i];
    if (logical_row(physical) < 0 && in_key_table(physical)) return physical;
    return 0;
}

// Waits for the next key press while taking the device's events; 0 when the
// window is closed (the quit flag is then set) or no key can come.
int32_t keys_wait() {
    if (quit_flag_get()) return 0;
    for (;;) {
        DeviceEvent e;
        const int r = device_wait_event(&e, 50);
        if (r == DEVICE_WAIT_NEVER) return 0;
        if (r != DEVICE_WAIT_EVENT) continue;
        if (e.type == DeviceEventType::quit) {
            quit_flag_set();
            return 0;
        }
        if (e.type == DeviceEventType::key_down) {
            const int32_t code = host_code_of_press(e.key);
            if (code) return code;
        }
    }
}

int32_t keys_window_message(PlayWindow*, uint32_t, uintptr_t, intptr_t, intptr_t*) { return 0; }

}  // namespace

const InputDriver key_input_driver = {
    keys_init,
    keys_exit,
    keys_table,
    keys_customize_defaults,
    keys_is_down,
    keys_wait,
    keys_window_message,
};

int32_t device_type_from_oem(const char* oem_info) {
    if (!oem_info) return 0;
    for (const OemModel& m : oem_models)
        if (std::strncmp(oem_info, m.prefix, std::strlen(m.prefix)) == 0) return m.type;
    return 0;
}

int32_t detect_device_type() {
    const int32_t type = device_type_from_oem(device_oem_info());
    const DeviceModelProfile* p = device_model_for_type(type);
    if (p) key_map_set(p->default_keys);
    return type;
}

void key_map_set(const int32_t codes[KEY_MAP_SIZE]) {
    if (!codes) return;
    // Codes outside the device's key range read as no key.
    for (int i = 0; i < KEY_MAP_SIZE; i++) key_map[i] = (codes[i] > 0 && codes[i] < DEVICE_KEY_COUNT) ? codes[i] : 0;
}

void key_map_get(int32_t codes[KEY_MAP_SIZE]) {
    if (!codes) return;
    for (int i = 0; i < KEY_MAP_SIZE; i++) codes[i] = key_map[i];
}

int32_t physical_key_state(int32_t host_code) {
    const int32_t key = physical_key(host_code);
    if (key <= 0) return 0;
    return device_key_is_down(key) ? KEY_DOWN_BIT : 0;
}

int32_t keys_startup() {
    const int32_t type = detect_device_type();
    int32_t codes[KEY_MAP_SIZE];
    key_map_get(codes);
    if (stored_key_codes_read(codes) == 1) key_map_set(codes);
    return type;
}
