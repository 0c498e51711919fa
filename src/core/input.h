// Input codes and code sequences: the numbering of every key and joystick
// control, the code table that maps codes to the platform's keys, sequence
// evaluation against the live key state, edge and auto-repeat tests for the
// user interface, recording a new sequence from key presses, the text form of
// a sequence and the form codes take in settings files.
#pragma once
#include <cstdint>

using InputCode = uint32_t;

// Standard keyboard codes (0 .. 104).
enum : InputCode {
    KEYCODE_A = 0, KEYCODE_B, KEYCODE_C, KEYCODE_D, KEYCODE_E, KEYCODE_F, KEYCODE_G, KEYCODE_H,
    KEYCODE_I, KEYCODE_J, KEYCODE_K, KEYCODE_L, KEYCODE_M, KEYCODE_N, KEYCODE_O, KEYCODE_P,
    KEYCODE_Q, KEYCODE_R, KEYCODE_S, KEYCODE_T, KEYCODE_U, KEYCODE_V, KEYCODE_W, KEYCODE_X,
    KEYCODE_Y, KEYCODE_Z,
    KEYCODE_0 = 26, KEYCODE_1, KEYCODE_2, KEYCODE_3, KEYCODE_4, KEYCODE_5, KEYCODE_6, KEYCODE_7,
    KEYCODE_8, KEYCODE_9,
    KEYCODE_0_PAD = 36, KEYCODE_1_PAD, KEYCODE_2_PAD, KEYCODE_3_PAD, KEYCODE_4_PAD,
    KEYCODE_5_PAD, KEYCODE_6_PAD, KEYCODE_7_PAD, KEYCODE_8_PAD, KEYCODE_9_PAD,
    KEYCODE_F1 = 46, KEYCODE_F2, KEYCODE_F3, KEYCODE_F4, KEYCODE_F5, KEYCODE_F6, KEYCODE_F7,
    KEYCODE_F8, KEYCODE_F9, KEYCODE_F10, KEYCODE_F11, KEYCODE_F12,
    KEYCODE_ESC = 58, KEYCODE_TILDE, KEYCODE_MINUS, KEYCODE_EQUALS, KEYCODE_BACKSPACE,
    KEYCODE_TAB, KEYCODE_OPENBRACE, KEYCODE_CLOSEBRACE, KEYCODE_ENTER, KEYCODE_COLON,
    KEYCODE_QUOTE, KEYCODE_BACKSLASH,
    KEYCODE_BACKSLASH2 = 70,  // no key in this program
    KEYCODE_COMMA = 71, KEYCODE_STOP, KEYCODE_SLASH, KEYCODE_SPACE, KEYCODE_INSERT,
    KEYCODE_DEL, KEYCODE_HOME, KEYCODE_END, KEYCODE_PGUP, KEYCODE_PGDN, KEYCODE_LEFT,
    KEYCODE_RIGHT, KEYCODE_UP, KEYCODE_DOWN, KEYCODE_SLASH_PAD, KEYCODE_ASTERISK,
    KEYCODE_MINUS_PAD, KEYCODE_PLUS_PAD, KEYCODE_DEL_PAD,
    KEYCODE_ENTER_PAD = 90,  // no key in this program
    KEYCODE_PRTSCR = 91, KEYCODE_PAUSE, KEYCODE_LSHIFT, KEYCODE_RSHIFT, KEYCODE_LCONTROL,
    KEYCODE_RCONTROL, KEYCODE_LALT, KEYCODE_RALT, KEYCODE_SCRLOCK, KEYCODE_NUMLOCK,
    KEYCODE_CAPSLOCK,
    KEYCODE_LWIN = 102, KEYCODE_RWIN, KEYCODE_MENU,  // no keys in this program
};

// Standard joystick codes: joystick n (0 .. 3) owns 105 + 10n .. 114 + 10n.
enum : InputCode {
    JOYCODE_1_LEFT = 105, JOYCODE_1_RIGHT, JOYCODE_1_UP, JOYCODE_1_DOWN, JOYCODE_1_BUTTON1,
    JOYCODE_1_BUTTON2, JOYCODE_1_BUTTON3, JOYCODE_1_BUTTON4, JOYCODE_1_BUTTON5, JOYCODE_1_BUTTON6,
    JOYCODE_2_LEFT = 115, JOYCODE_2_RIGHT, JOYCODE_2_UP, JOYCODE_2_DOWN, JOYCODE_2_BUTTON1,
    JOYCODE_2_BUTTON2, JOYCODE_2_BUTTON3, JOYCODE_2_BUTTON4, JOYCODE_2_BUTTON5, JOYCODE_2_BUTTON6,
    JOYCODE_3_LEFT = 125, JOYCODE_3_RIGHT, JOYCODE_3_UP, JOYCODE_3_DOWN, JOYCODE_3_BUTTON1,
    JOYCODE_3_BUTTON2, JOYCODE_3_BUTTON3, JOYCODE_3_BUTTON4, JOYCODE_3_BUTTON5, JOYCODE_3_BUTTON6,
    JOYCODE_4_LEFT = 135, JOYCODE_4_RIGHT, JOYCODE_4_UP, JOYCODE_4_DOWN, JOYCODE_4_BUTTON1,
    JOYCODE_4_BUTTON2, JOYCODE_4_BUTTON3, JOYCODE_4_BUTTON4, JOYCODE_4_BUTTON5, JOYCODE_4_BUTTON6,
};

constexpr InputCode KEYCODE_FIRST_JOYSTICK = 105;
// Number of standard codes; added codes start here.
constexpr InputCode STANDARD_CODE_COUNT = 145;

// Markers.
constexpr InputCode KEY_SEQ_END = 0x8000;
constexpr InputCode KEY_SEQ_UNMATCHED = 0x8001;
constexpr InputCode KEY_SEQ_USE_DEFAULT = 0x8002;
constexpr InputCode KEY_SEQ_USE_PREVIOUS = 0x8003;
constexpr InputCode KEY_SEQ_INVERT = 0x8004;
constexpr InputCode KEY_SEQ_EITHER = 0x8005;

constexpr int SEQ_MAX = 16;

// Up to 16 codes; every entry after the first KEY_SEQ_END is KEY_SEQ_END.
struct CodeSequence {
    InputCode code[SEQ_MAX];
};

// Kinds of code-table entries.
constexpr int CODE_KIND_ADDED_KEY = 1;
constexpr int CODE_KIND_STANDARD_KEY = 2;
constexpr int CODE_KIND_ADDED_JOYSTICK = 3;
constexpr int CODE_KIND_STANDARD_JOYSTICK = 4;

struct InputCodeEntry {
    int32_t pressed_before;
    int32_t os_code;
    int32_t kind;
};

// Code table.
int32_t input_code_table_init();
void input_code_table_free();
int32_t input_code_table_size();

// Key state and edges.
int32_t input_code_state(InputCode code);
int32_t input_code_is_pressed(InputCode code);
int32_t input_seq_is_pressed(const CodeSequence* seq);
int32_t input_code_pressed_once(InputCode code);
int32_t input_code_pressed_repeat(InputCode code, int32_t speed);
int32_t ui_control_pressed(int32_t input_type);
int32_t ui_control_pressed_repeat(int32_t input_type, int32_t speed);
InputCode input_code_scan_new_press();
InputCode input_code_wait_press();

// Recording.
void input_seq_record_begin();
int32_t input_seq_record_step(CodeSequence* seq, int32_t replace);

// Sequence helpers.
int32_t input_seq_is_valid(const CodeSequence* seq);
void input_seq_describe(const CodeSequence* seq, char* buffer, int32_t size);
const char* input_code_name(InputCode code);
void input_seq_set_single(CodeSequence* seq, InputCode code);
void input_seq_set_2(CodeSequence* seq, InputCode a, InputCode b);
void input_seq_set_3(CodeSequence* seq, InputCode a, InputCode b, InputCode c);
void input_seq_set_none(CodeSequence* seq);
void input_seq_copy(CodeSequence* dest, const CodeSequence* src);
int32_t input_seq_compare(const CodeSequence* a, const CodeSequence* b);
// Number of entries before the first KEY_SEQ_END (at most 16).
int32_t input_seq_length(const CodeSequence* seq);

// Platform codes and the settings-file form.
InputCode keyboard_code_from_os(int32_t os_code);
InputCode joystick_code_from_os(int32_t os_code);
uint32_t input_code_to_saved_form(InputCode code);
InputCode input_code_from_saved_form(uint32_t saved);

// Where the key state comes from. Null members use the platform (the
// host_ operations); tests replace them to drive keys and the counter.
struct HostKeyEntry;
struct InputKeySource {
    const HostKeyEntry* (*key_table)();
    int32_t (*key_is_down)(int32_t host_code);
    const HostKeyEntry* (*joystick_table)();
    int64_t (*counter_read)();
};
// Null restores the platform.
void input_key_source_set(const InputKeySource* source);
