// Input ports (see inptport.h).
//
// Once per frame, at the start of the vertical blank, every port value is
// rebuilt from the entries' defaults and the key state; at its end the vblank
// bits are put back and the analog controls advance one step. Board code
// reads the values at any time; an analog port is interpolated through the
// frame on each read.
#include "core/inptport.h"

#include <cmath>
#include <cstdlib>
#include <new>

#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/errorlog.h"
#include "core/host.h"
#include "core/machine.h"
#include "core/profiler.h"
#include "core/romload.h"

// ---------------------------------------------------------------------------
// The default key table.

InputTypeDefault input_type_defaults[INPUT_TYPE_DEFAULT_ROWS + 1];

namespace {

constexpr InputCode E = KEY_SEQ_EITHER;
constexpr InputCode N = KEY_SEQ_INVERT;
// X ends a row's code list. In the analog key tables below it also fills a key column when the
// player has no key there.
constexpr InputCode X = KEY_SEQ_END;

// One hand-written table row. The code list holds five codes, and a row that uses all five, such
// as "Show FPS", has no room for X, so set_row also needs the count to know where to stop.
struct FixedRow {
    uint32_t type;
    const char* name;
    InputCode c[5];
};

// Rows written out in table order; the analog rows are generated below.
const FixedRow fixed_rows_head[] = {
    {IPT_UI_CONFIGURE, "Config Menu", {KEYCODE_TAB, X}},
    {IPT_UI_ON_SCREEN_DISPLAY, "On Screen Display", {KEYCODE_TILDE, X}},
    {IPT_UI_PAUSE, "Pause", {KEYCODE_P, X}},
    {IPT_UI_RESET_MACHINE, "Reset Game", {KEYCODE_F3, X}},
    {IPT_UI_SHOW_GFX, "Show Gfx", {KEYCODE_F4, X}},
    {IPT_UI_FRAMESKIP_DEC, "Frameskip Dec", {KEYCODE_F8, X}},
    {IPT_UI_FRAMESKIP_INC, "Frameskip Inc", {KEYCODE_F9, X}},
    {IPT_UI_THROTTLE, "Throttle", {KEYCODE_F10, X}},
    {IPT_UI_SHOW_FPS, "Show FPS", {KEYCODE_F11, N, KEYCODE_LCONTROL, N, KEYCODE_LSHIFT}},
    {IPT_UI_SHOW_PROFILER, "Show Profiler", {KEYCODE_F11, KEYCODE_LSHIFT, X}},
    {IPT_UI_SNAPSHOT, "Save Snapshot", {KEYCODE_F12, X}},
    {IPT_UI_TOGGLE_CHEAT, "Toggle Cheat", {KEYCODE_F5, X}},
    {IPT_UI_UP, "UI Up", {KEYCODE_UP, E, JOYCODE_1_UP, X}},
    {IPT_UI_DOWN, "UI Down", {KEYCODE_DOWN, E, JOYCODE_1_DOWN, X}},
    {IPT_UI_LEFT, "UI Left", {KEYCODE_LEFT, E, JOYCODE_1_LEFT, X}},
    {IPT_UI_RIGHT, "UI Right", {KEYCODE_RIGHT, E, JOYCODE_1_RIGHT, X}},
    {IPT_UI_SELECT, "UI Select", {KEYCODE_ENTER, E, JOYCODE_1_BUTTON1, X}},
    {IPT_UI_CANCEL, "UI Cancel", {KEYCODE_ESC, X}},
    {IPT_UI_PAN_UP, "Pan Up", {KEYCODE_PGUP, N, KEYCODE_LSHIFT, X}},
    {IPT_UI_PAN_DOWN, "Pan Down", {KEYCODE_PGDN, N, KEYCODE_LSHIFT, X}},
    {IPT_UI_PAN_LEFT, "Pan Left", {KEYCODE_PGUP, KEYCODE_LSHIFT, X}},
    {IPT_UI_PAN_RIGHT, "Pan Right", {KEYCODE_PGDN, KEYCODE_LSHIFT, X}},
    {IPT_START1, "1 Player Start", {KEYCODE_1, X}},
    {IPT_START2, "2 Players Start", {KEYCODE_2, X}},
    {IPT_START3, "3 Players Start", {KEYCODE_3, X}},
    {IPT_START4, "4 Players Start", {KEYCODE_4, X}},
    {IPT_COIN1, "Coin 1", {KEYCODE_5, X}},
    {IPT_COIN2, "Coin 2", {KEYCODE_6, X}},
    {IPT_COIN3, "Coin 3", {KEYCODE_7, X}},
    {IPT_COIN4, "Coin 4", {KEYCODE_8, X}},
    {IPT_SERVICE1, "Service 1", {KEYCODE_9, X}},
    {IPT_SERVICE2, "Service 2", {KEYCODE_0, X}},
    {IPT_SERVICE3, "Service 3", {KEYCODE_MINUS, X}},
    {IPT_SERVICE4, "Service 4", {KEYCODE_EQUALS, X}},
    {IPT_TILT, "Tilt", {KEYCODE_T, X}},
    {IPT_JOYSTICK_UP, "P1 Up", {KEYCODE_UP, E, JOYCODE_1_UP, X}},
    {IPT_JOYSTICK_DOWN, "P1 Down", {KEYCODE_DOWN, E, JOYCODE_1_DOWN, X}},
    {IPT_JOYSTICK_LEFT, "P1 Left", {KEYCODE_LEFT, E, JOYCODE_1_LEFT, X}},
    {IPT_JOYSTICK_RIGHT, "P1 Right", {KEYCODE_RIGHT, E, JOYCODE_1_RIGHT, X}},
    {IPT_BUTTON1, "P1 Button 1", {KEYCODE_LCONTROL, E, JOYCODE_1_BUTTON1, X}},
    {IPT_BUTTON2, "P1 Button 2", {KEYCODE_LALT, E, JOYCODE_1_BUTTON2, X}},
    {IPT_BUTTON3, "P1 Button 3", {KEYCODE_SPACE, E, JOYCODE_1_BUTTON3, X}},
    {IPT_BUTTON4, "P1 Button 4", {KEYCODE_LSHIFT, E, JOYCODE_1_BUTTON4, X}},
    {IPT_BUTTON5, "P1 Button 5", {KEYCODE_Z, E, JOYCODE_1_BUTTON5, X}},
    {IPT_BUTTON6, "P1 Button 6", {KEYCODE_X, E, JOYCODE_1_BUTTON6, X}},
    {IPT_BUTTON7, "P1 Button 7", {KEYCODE_C, X}},
    {IPT_BUTTON8, "P1 Button 8", {KEYCODE_V, X}},
    {IPT_BUTTON9, "P1 Button 9", {KEYCODE_B, X}},
    {IPT_JOYSTICKRIGHT_UP, "P1 Right/Up", {KEYCODE_I, E, JOYCODE_1_BUTTON2, X}},
    {IPT_JOYSTICKRIGHT_DOWN, "P1 Right/Down", {KEYCODE_K, E, JOYCODE_1_BUTTON3, X}},
    {IPT_JOYSTICKRIGHT_LEFT, "P1 Right/Left", {KEYCODE_J, E, JOYCODE_1_BUTTON1, X}},
    {IPT_JOYSTICKRIGHT_RIGHT, "P1 Right/Right", {KEYCODE_L, E, JOYCODE_1_BUTTON4, X}},
    {IPT_JOYSTICKLEFT_UP, "P1 Left/Up", {KEYCODE_E, E, JOYCODE_1_UP, X}},
    {IPT_JOYSTICKLEFT_DOWN, "P1 Left/Down", {KEYCODE_D, E, JOYCODE_1_DOWN, X}},
    {IPT_JOYSTICKLEFT_LEFT, "P1 Left/Left", {KEYCODE_S, E, JOYCODE_1_LEFT, X}},
    {IPT_JOYSTICKLEFT_RIGHT, "P1 Left/Right", {KEYCODE_F, E, JOYCODE_1_RIGHT, X}},
    {IPT_JOYSTICK_UP | IPF_PLAYER2, "P2 Up", {KEYCODE_R, E, JOYCODE_2_UP, X}},
    {IPT_JOYSTICK_DOWN | IPF_PLAYER2, "P2 Down", {KEYCODE_F, E, JOYCODE_2_DOWN, X}},
    {IPT_JOYSTICK_LEFT | IPF_PLAYER2, "P2 Left", {KEYCODE_D, E, JOYCODE_2_LEFT, X}},
    {IPT_JOYSTICK_RIGHT | IPF_PLAYER2, "P2 Right", {KEYCODE_G, E, JOYCODE_2_RIGHT, X}},
    {IPT_BUTTON1 | IPF_PLAYER2, "P2 Button 1", {KEYCODE_A, E, JOYCODE_2_BUTTON1, X}},
    {IPT_BUTTON2 | IPF_PLAYER2, "P2 Button 2", {KEYCODE_S, E, JOYCODE_2_BUTTON2, X}},
    {IPT_BUTTON3 | IPF_PLAYER2, "P2 Button 3", {KEYCODE_Q, E, JOYCODE_2_BUTTON3, X}},
    {IPT_BUTTON4 | IPF_PLAYER2, "P2 Button 4", {KEYCODE_W, E, JOYCODE_2_BUTTON4, X}},
    {IPT_BUTTON5 | IPF_PLAYER2, "P2 Button 5", {JOYCODE_2_BUTTON5, X}},
    {IPT_BUTTON6 | IPF_PLAYER2, "P2 Button 6", {JOYCODE_2_BUTTON6, X}},
    {IPT_BUTTON7 | IPF_PLAYER2, "P2 Button 7", {X}},
    {IPT_BUTTON8 | IPF_PLAYER2, "P2 Button 8", {X}},
    {IPT_BUTTON9 | IPF_PLAYER2, "P2 Button 9", {X}},
    {IPT_JOYSTICKRIGHT_UP | IPF_PLAYER2, "P2 Right/Up", {X}},
    {IPT_JOYSTICKRIGHT_DOWN | IPF_PLAYER2, "P2 Right/Down", {X}},
    {IPT_JOYSTICKRIGHT_LEFT | IPF_PLAYER2, "P2 Right/Left", {X}},
    {IPT_JOYSTICKRIGHT_RIGHT | IPF_PLAYER2, "P2 Right/Right", {X}},
    {IPT_JOYSTICKLEFT_UP | IPF_PLAYER2, "P2 Left/Up", {X}},
    {IPT_JOYSTICKLEFT_DOWN | IPF_PLAYER2, "P2 Left/Down", {X}},
    {IPT_JOYSTICKLEFT_LEFT | IPF_PLAYER2, "P2 Left/Left", {X}},
    {IPT_JOYSTICKLEFT_RIGHT | IPF_PLAYER2, "P2 Left/Right", {X}},
    {IPT_JOYSTICK_UP | IPF_PLAYER3, "P3 Up", {KEYCODE_I, E, JOYCODE_3_UP, X}},
    {IPT_JOYSTICK_DOWN | IPF_PLAYER3, "P3 Down", {KEYCODE_K, E, JOYCODE_3_DOWN, X}},
    {IPT_JOYSTICK_LEFT | IPF_PLAYER3, "P3 Left", {KEYCODE_J, E, JOYCODE_3_LEFT, X}},
    {IPT_JOYSTICK_RIGHT | IPF_PLAYER3, "P3 Right", {KEYCODE_L, E, JOYCODE_3_RIGHT, X}},
    {IPT_BUTTON1 | IPF_PLAYER3, "P3 Button 1", {KEYCODE_RCONTROL, E, JOYCODE_3_BUTTON1, X}},
    {IPT_BUTTON2 | IPF_PLAYER3, "P3 Button 2", {KEYCODE_RSHIFT, E, JOYCODE_3_BUTTON2, X}},
    {IPT_BUTTON3 | IPF_PLAYER3, "P3 Button 3", {KEYCODE_ENTER, E, JOYCODE_3_BUTTON3, X}},
    {IPT_BUTTON4 | IPF_PLAYER3, "P3 Button 4", {JOYCODE_3_BUTTON4, X}},
    {IPT_JOYSTICK_UP | IPF_PLAYER4, "P4 Up", {JOYCODE_4_UP, X}},
    {IPT_JOYSTICK_DOWN | IPF_PLAYER4, "P4 Down", {JOYCODE_4_DOWN, X}},
    {IPT_JOYSTICK_LEFT | IPF_PLAYER4, "P4 Left", {JOYCODE_4_LEFT, X}},
    {IPT_JOYSTICK_RIGHT | IPF_PLAYER4, "P4 Right", {JOYCODE_4_RIGHT, X}},
    {IPT_BUTTON1 | IPF_PLAYER4, "P4 Button 1", {JOYCODE_4_BUTTON1, X}},
    {IPT_BUTTON2 | IPF_PLAYER4, "P4 Button 2", {JOYCODE_4_BUTTON2, X}},
    {IPT_BUTTON3 | IPF_PLAYER4, "P4 Button 3", {JOYCODE_4_BUTTON3, X}},
    {IPT_BUTTON4 | IPF_PLAYER4, "P4 Button 4", {JOYCODE_4_BUTTON4, X}},
    {IPT_PEDAL, "Pedal 1", {KEYCODE_LCONTROL, E, JOYCODE_1_BUTTON1, X}},
    {IPT_PEDAL + IPT_ANALOG_INCREASE_OFFSET, "P1 Auto Release <Y/N>", {KEYCODE_Y, X}},
    {IPT_PEDAL | IPF_PLAYER2, "Pedal 2", {KEYCODE_A, E, JOYCODE_2_BUTTON1, X}},
    {(IPT_PEDAL + IPT_ANALOG_INCREASE_OFFSET) | IPF_PLAYER2, "P2 Auto Release <Y/N>", {KEYCODE_Y, X}},
    {IPT_PEDAL | IPF_PLAYER3, "Pedal 3", {KEYCODE_RCONTROL, E, JOYCODE_3_BUTTON1, X}},
    {(IPT_PEDAL + IPT_ANALOG_INCREASE_OFFSET) | IPF_PLAYER3, "P3 Auto Release <Y/N>", {KEYCODE_Y, X}},
    {IPT_PEDAL | IPF_PLAYER4, "Pedal 4", {JOYCODE_4_BUTTON1, X}},
    {(IPT_PEDAL + IPT_ANALOG_INCREASE_OFFSET) | IPF_PLAYER4, "P4 Auto Release <Y/N>", {KEYCODE_Y, X}},
};

// Analog rows: per type, players 1-4, decreasing then increasing.
const char* const analog_names[8][4] = {
    {"Paddle", "Paddle 2", "Paddle 3", "Paddle 4"},
    {"Paddle V", "Paddle V 2", "Paddle V 3", "Paddle V 4"},
    {"Dial", "Dial 2", "Dial 3", "Dial 4"},
    {"Dial V", "Dial V 2", "Dial V 3", "Dial V 4"},
    {"Track X", "Track X 2", "Track X 3", "Track X 4"},
    {"Track Y", "Track Y 2", "Track Y 3", "Track Y 4"},
    {"AD Stick X", "AD Stick X 2", "AD Stick X 3", "AD Stick X 4"},
    {"AD Stick Y", "AD Stick Y 2", "AD Stick Y 3", "AD Stick Y 4"},
};
// Per player: decreasing key, its joystick code, increasing key, its joystick code.
const InputCode analog_keys_h[4][4] = {
    {KEYCODE_LEFT, JOYCODE_1_LEFT, KEYCODE_RIGHT, JOYCODE_1_RIGHT},
    {KEYCODE_D, JOYCODE_2_LEFT, KEYCODE_G, JOYCODE_2_RIGHT},
    {KEYCODE_J, JOYCODE_3_LEFT, KEYCODE_L, JOYCODE_3_RIGHT},
    {X, JOYCODE_4_LEFT, X, JOYCODE_4_RIGHT},
};
// Same column layout as the horizontal table, with up as the decreasing direction and down as the
// increasing one. Player 4's X entries make set_key_or_joy store the joystick code alone.
const InputCode analog_keys_v[4][4] = {
    {KEYCODE_UP, JOYCODE_1_UP, KEYCODE_DOWN, JOYCODE_1_DOWN},
    {KEYCODE_R, JOYCODE_2_UP, KEYCODE_F, JOYCODE_2_DOWN},
    {KEYCODE_I, JOYCODE_3_UP, KEYCODE_K, JOYCODE_3_DOWN},
    {X, JOYCODE_4_UP, X, JOYCODE_4_DOWN},
};

// Fills one table row, copying at most n codes and stopping at the first X. The name pointer is
// stored as it is, so it must outlive the table; the callers here pass string literals or null.
void set_row(InputTypeDefault& row, uint32_t type, const char* name, const InputCode* codes, int n) {
    row.type = type;
    row.name = name;
    // Clearing the whole sequence first leaves the positions after the copied codes empty, so no
    // terminator has to be copied.
    input_seq_set_none(&row.seq);
    for (int i = 0; i < n && codes[i] != X; ++i) row.seq.code[i] = codes[i];
}

// A key "or" its joystick code; player 4 has only the joystick code.
void set_key_or_joy(InputTypeDefault& row, uint32_t type, const char* name, InputCode key, InputCode joy) {
    const InputCode both[3] = {key, E, joy};
    const InputCode joy_only[1] = {joy};
    // An X in front would end the list at once and lose the joystick code, so a missing key takes
    // the one-code form.
    if (key == X)
        set_row(row, type, name, joy_only, 1);
    else
        set_row(row, type, name, both, 3);
}

// Writes the rows in order: the fixed rows, then 64 analog rows (8 types, 4 players, 2
// directions), then the unknown row and the end row. INPUT_TYPE_DEFAULT_ROWS counts all but the
// end row, and the array has exactly one slot more. Adding a fixed row therefore means raising
// that constant too, or the last writes go past the array.
bool build_default_table() {
    int r = 0;
    for (const FixedRow& s : fixed_rows_head) set_row(input_type_defaults[r++], s.type, s.name, s.c, 5);
    for (int a = 0; a < 8; ++a) {
        // Relies on the eight analog types being numbered in sequence from IPT_PADDLE, in the
        // order of analog_names, with the vertical one of each pair at the odd offset. For
        // example, a = 3 gives "Dial V" and takes its keys from the vertical table.
        uint32_t type = IPT_PADDLE + static_cast<uint32_t>(a);
        bool vertical = (a & 1) != 0;
        for (int p = 0; p < 4; ++p) {
            const InputCode* k = vertical ? analog_keys_v[p] : analog_keys_h[p];
            // The player number sits in bits 16 and 17 of a type, so p = 1 gives 0x10000 for
            // player 2.
            uint32_t player = static_cast<uint32_t>(p) << 16;
            set_key_or_joy(input_type_defaults[r++], type | player, analog_names[a][p], k[0], k[1]);
            // The increasing row must directly follow its decreasing row, because the lookups for
            // an analog pair's second entry simply take the row after the one they found.
            set_key_or_joy(input_type_defaults[r++], (type + IPT_ANALOG_INCREASE_OFFSET) | player, analog_names[a][p], k[2], k[3]);
        }
    }
    const InputCode none[1] = {X};
    set_row(input_type_defaults[r++], IPT_UNKNOWN, "UNKNOWN", none, 1);
    // The end row is not counted in r. A failed lookup lands on it, so it needs a valid empty
    // sequence and a null name.
    set_row(input_type_defaults[r], IPT_LIST_END, nullptr, none, 1);
    return r == INPUT_TYPE_DEFAULT_ROWS;
}

// Initialising this constant is what runs the builder, during static initialisation at program
// start. Nothing else in this file fills the table.
[[maybe_unused]] const bool default_table_built = build_default_table();

// ---------------------------------------------------------------------------
// Port state.

uint16_t port_value[MAX_INPUT_PORTS];
// Moves on whenever a port's value or analog row may have changed.
uint32_t port_generation = 0;
// Bits flipped into each port's value for the vertical blank. Flipping the same bits again at its
// end restores the value, after which the record is cleared.
uint16_t port_vblank[MAX_INPUT_PORTS];
// First entry of the analog pair on each port, or null for a purely digital port. The pointers are
// not owned: they lead into the live list and are found afresh on every update. If a port holds
// several valid analog pairs, the last one is kept.
InputPortEntry* port_analog[MAX_INPUT_PORTS];
// Set to ask the next update to start the port's control at its default position.
bool analog_init[MAX_INPUT_PORTS];
// Analog positions are kept in units of 100 / sensitivity per port step, so small movements are
// not lost. With sensitivity 50, a port value of 128 is stored as 256. The previous position is
// where the last step began, and reads interpolate from it to the current one.
int32_t analog_current[MAX_INPUT_PORTS];
int32_t analog_previous[MAX_INPUT_PORTS];

// Per live entry; entries beyond the limit share a scratch slot and get no
// impulse or edge behaviour of their own.
int32_t was_pressed[MAX_INPUT_ENTRIES + 1];
// Frames left in each entry's running impulse; 0 means none is running.
int32_t impulse_count[MAX_INPUT_ENTRIES + 1];

// Host movement and stick readings per player, refreshed at the end of the vertical blank. The
// stick's previous reading is kept so that a return to the centre can be noticed.
int32_t trackball_dx[4], trackball_dy[4];
int32_t analog_x[4], analog_y[4], analog_previous_x[4], analog_previous_y[4];

// Joystick direction order: frame serial at which each direction was pressed.
uint32_t joy_serial[12][4];
// Starts at 1 because a serial of 0 means that the direction is not pressed.
uint32_t joy_serial_counter = 1;

// The shared empty sequence is built on first use and lives until the program ends, so its address
// can be returned to callers.
const CodeSequence& no_keys() {
    static const CodeSequence none = [] {
        CodeSequence s;
        input_seq_set_none(&s);
        return s;
    }();
    return none;
}

bool is_list_start(const InputPortEntry* e) {
    return e == Machine->input_ports || e == Machine->input_ports_default;
}

// The row last found for each type and player (the table's types are laid
// once; a row whose type no longer matches is looked for again).
int16_t found_default_row[1024];

// Finds the row whose type equals the given one exactly, so callers holding an entry's full type
// must first mask it to type and player bits. If there is no match, the result is the end row,
// never null.
const InputTypeDefault* find_default_row(uint32_t type) {
    // The player bits move from 16 and 17 down to 8 and 9, next to the type byte, which gives 1024
    // possible keys. Type byte 0x20 for player 2 becomes 0x120.
    const uint32_t key = (type & IPT_TYPE_MASK) | ((type & IPF_PLAYER_MASK) >> 8);
    const int16_t found = found_default_row[key];
    // Stored numbers are one higher than the row, so the zero-filled cache reads as "not looked up
    // yet". The type is compared again because a cached row may no longer match.
    if (found > 0 && input_type_defaults[found - 1].type == type) return &input_type_defaults[found - 1];
    int r = 0;
    while (r < INPUT_TYPE_DEFAULT_ROWS && input_type_defaults[r].type != type) ++r;
    // Only hits are remembered; a type without a row is searched for through the whole table each
    // time.
    if (r < INPUT_TYPE_DEFAULT_ROWS) found_default_row[key] = static_cast<int16_t>(r + 1);
    return &input_type_defaults[r];
}

// A range test, which holds only while the analog types are numbered together with the paddle
// first and the pedal last.
bool is_analog_type(uint32_t type_byte) {
    return type_byte >= IPT_PADDLE && type_byte <= IPT_PEDAL;
}

// The sensitivity of an analog pair's second entry (0 for invalid data).
int32_t analog_sensitivity(const InputPortEntry* first) {
    // An analog pair's second entry reuses its fields: bits 8 to 15 of its type hold the
    // sensitivity, bits 16 to 23 the key step, its mask the minimum and its default value the
    // maximum.
    return static_cast<int32_t>((first[1].type >> 8) & 0xFF);
}

// Indices at or past the limit all map to the one extra slot at the end of the table, which keeps
// a long list from writing outside it.
int32_t* entry_slot(int32_t* table, int32_t index) {
    return &table[index < MAX_INPUT_ENTRIES ? index : MAX_INPUT_ENTRIES];
}

struct PortSpan {
    InputPortEntry* first;  // first entry after the port's separator
    InputPortEntry* end;    // the next separator or the end entry
    int32_t first_index;    // running index of `first` over non-separator entries
};

// Splits the current list into at most 20 ports; returns the number of ports.
int split_ports(InputPortEntry* list, PortSpan* spans) {
    int ports = 0;
    int32_t index = 0;
    InputPortEntry* e = list;
    while (e->type != IPT_LIST_END && ports < MAX_INPUT_PORTS) {
        // e is a separator here.
        PortSpan& s = spans[ports++];
        s.first = e + 1;
        // Separators are not counted. If the first port has three entries, they take indices 0 to
        // 2 and the next port starts at 3, so each entry keeps the same slot from frame to frame.
        s.first_index = index;
        InputPortEntry* q = e + 1;
        while (q->type != IPT_LIST_END && (q->type & IPT_TYPE_MASK) != IPT_NEW_PORT) {
            ++q;
            ++index;
        }
        s.end = q;
        e = q;
    }
    return ports;
}

// Maps a joystick type to one of twelve sticks: three per player, each covering four consecutive
// direction types. The first stick of player 2 is 1 * 3 + 0 = 3. The argument must be a joystick
// type, or the result is outside joy_serial.
int joystick_stick(uint32_t type) {
    uint32_t t = type & IPT_TYPE_MASK;
    return static_cast<int>(((type >> 16) & 3) * 3 + (t - IPT_JOYSTICK_UP) / 4);
}
// Gives 0 to 3 within a stick. The update finds the opposite direction by flipping the lowest bit,
// so opposite directions must stay neighbours in the type numbering.
int joystick_direction(uint32_t type) {
    return static_cast<int>(((type & IPT_TYPE_MASK) - IPT_JOYSTICK_UP) % 4);
}

}  // namespace

// ---------------------------------------------------------------------------
// Building the live lists.

int32_t input_template_count(const InputPortTemplate* templates) {
    // Counts the entries that input_ports_build will write. An analog template counts as two even
    // when its second is missing, since a placeholder is written then; key templates count as
    // nothing. A separator, a button with keys and a paddle with its second template give 1 + 1 +
    // 2, plus 1 for the end entry, so 5.
    int32_t n = 0;
    for (const InputPortTemplate* t = templates; t->type != IPT_LIST_END; ++t) {
        uint32_t b = t->type & IPT_TYPE_MASK;
        if (is_analog_type(b))
            n += 2;
        else if (b != IPT_KEYS_FOLLOW)
            n += 1;
    }
    return n + 1;
}

// Turns templates into a live list that ends in IPT_LIST_END. The caller owns the result and
// releases it with input_port_list_free; null means that the allocation failed.
InputPortEntry* input_ports_build(const InputPortTemplate* templates) {
    int32_t total = input_template_count(templates);
    InputPortEntry* list = new (std::nothrow) InputPortEntry[static_cast<size_t>(total)];
    if (!list) return nullptr;

    InputPortEntry* out = list;
    const InputPortTemplate* t = templates;
    while (t->type != IPT_LIST_END) {
        uint32_t b = t->type & IPT_TYPE_MASK;
        if (b == IPT_KEYS_FOLLOW) {  // keys with nothing to follow: not an input
            ++t;
            continue;
        }
        CodeSequence fallback;
        input_seq_set_none(&fallback);
        // Real inputs without keys of their own use the default table. Separators and DIP switch
        // entries have no keys, so they keep the empty sequence.
        if (b != IPT_LIST_END && b != IPT_NEW_PORT && b != IPT_DIP_LABEL && b != IPT_DIP_CHOICE)
            fallback.code[0] = KEY_SEQ_USE_DEFAULT;

        // The group's entries: an analog entry takes the template after it as
        // its second entry (a missing one reads as zeros: sensitivity 0, no
        // analog behaviour).
        const InputPortTemplate* group[2] = {t, nullptr};
        int count = 1;
        ++t;
        static const InputPortTemplate empty_second{0, 0, IPT_KEYS_FOLLOW, nullptr};
        if (is_analog_type(b)) {
            if (t->type != IPT_LIST_END) {
                group[1] = t++;
            } else {
                group[1] = &empty_second;
            }
            count = 2;
        }
        // By now t is past the whole group, so the key templates for an analog pair come after
        // both of its templates: the first belongs to the decreasing entry, the next to the
        // increasing one.
        for (int j = 0; j < count; ++j) {
            const InputPortTemplate* src = group[j];
            out->mask = src->mask;
            out->default_value = src->default_value;
            out->type = src->type;
            out->name = src->name;
            // The whole type is compared, not just its type byte. A second analog template shares
            // that byte but carries settings in the higher bits, and must not be taken for keys.
            if (t->type == IPT_KEYS_FOLLOW) {
                // A key template carries two codes in its mask and default value. Two ordinary
                // codes become "first or second", and one ordinary first code stands alone. If the
                // first is KEY_SEQ_END, only the second is used; any other special first code is
                // stored by itself.
                InputCode c1 = t->mask, c2 = t->default_value;
                ++t;
                if (c1 < STANDARD_CODE_COUNT && c2 < STANDARD_CODE_COUNT)
                    input_seq_set_3(&out->seq, c1, KEY_SEQ_EITHER, c2);
                else if (c1 < STANDARD_CODE_COUNT)
                    input_seq_set_single(&out->seq, c1);
                else if (c1 == KEY_SEQ_END)
                    input_seq_set_single(&out->seq, c2);
                else
                    input_seq_set_single(&out->seq, c1);
            } else {
                out->seq = fallback;
            }
            ++out;
        }
    }
    // The end entry is written into the slot that the count reserved, and it is what lets later
    // walks over the list stop.
    out->type = IPT_LIST_END;
    out->mask = 0;
    out->default_value = 0;
    out->name = nullptr;
    input_seq_set_none(&out->seq);
    return list;
}

// Null is accepted. Any other list must still have its end entry, since the walk below finds the
// list's extent by it.
void input_port_list_free(InputPortEntry* list) {
    if (!list) return;
    // The analog ports found by the last update point into the live list:
    // forget them, so that a port read after the game ends reads the port
    // values instead of freed entries.
    const InputPortEntry* end = list;
    while (end->type != IPT_LIST_END) ++end;
    for (InputPortEntry*& a : port_analog)
        if (a >= list && a <= end) a = nullptr;
    delete[] list;
}

// ---------------------------------------------------------------------------
// Sequences and names of entries.

const CodeSequence* input_type_default_seq(uint32_t type) {
    // A quit ends the run through UI Cancel, which the platform presses as
    // Escape: until the run ends, Escape is UI Cancel whatever the user bound
    // it to (or left it without keys), so that closing the window always
    // ends the run. The user's own binding stays in the table.
    if (type == IPT_UI_CANCEL && host_quit_requested()) {
        static const CodeSequence escape = [] {
            CodeSequence s;
            input_seq_set_single(&s, KEYCODE_ESC);
            return s;
        }();
        return &escape;
    }
    // A type without a row yields the end row's empty sequence, so the result is never null.
    return &find_default_row(type)->seq;
}

// Resolves an entry to the sequence to test now: its own, a default row's, or the empty one if the
// entry is ignored or is a cheat while cheats are off. The entry must sit in one of the machine's
// two lists, because the code steps back to neighbours and stops only at their starts.
const CodeSequence* input_port_effective_seq(const InputPortEntry* entry) {
    while (entry->seq.code[0] == KEY_SEQ_USE_PREVIOUS && !is_list_start(entry)) --entry;

    // The second entry of an analog pair has no type or player of its own, so the entry before it
    // decides both the flags and the default row.
    bool second = (entry->type & IPT_TYPE_MASK) == IPT_KEYS_FOLLOW && !is_list_start(entry);
    uint32_t judged = second ? entry[-1].type : entry->type;
    if ((judged & IPF_IGNORED) || ((judged & IPF_CHEAT_ONLY) && !core_options.cheats_enabled)) return &no_keys();
    if (entry->seq.code[0] != KEY_SEQ_USE_DEFAULT) return &entry->seq;

    const InputTypeDefault* row = find_default_row(judged & (IPF_PLAYER_MASK | IPT_TYPE_MASK));
    if (row->type == IPT_LIST_END) return &no_keys();
    return second ? &row[1].seq : &row->seq;
}

// Returns the entry's own name unless it is marked to use the default one. The result is null when
// the default table has no row for the type.
const char* input_port_display_name(const InputPortEntry* entry) {
    if (entry->name != IP_NAME_DEFAULT) return entry->name;
    bool second = (entry->type & IPT_TYPE_MASK) == IPT_KEYS_FOLLOW && !is_list_start(entry);
    uint32_t judged = second ? entry[-1].type : entry->type;
    const InputTypeDefault* row = find_default_row(judged & (IPF_PLAYER_MASK | IPT_TYPE_MASK));
    if (row->type == IPT_LIST_END) return row->name;
    return second ? row[1].name : row->name;
}

// ---------------------------------------------------------------------------
// The per-frame update.

void input_ports_analog_restart() {
    // Only raises the flags. The next update places each control at its default, as it needs the
    // sensitivity from the live list.
    for (bool& f : analog_init) f = true;
}

// Rebuilds all port values in two passes over the list: the first records joystick presses, the
// second computes the values. Since everything is cleared first, an absent, empty or malformed
// list leaves every port reading 0. Each early return must also close the profiler section.
void input_ports_update() {
    profiler_section_mark(PROFILER_INPUT);
    ++port_generation;
    for (int p = 0; p < MAX_INPUT_PORTS; ++p) {
        port_value[p] = 0;
        port_vblank[p] = 0;
        port_analog[p] = nullptr;
    }

    InputPortEntry* list = Machine->input_ports;
    if (!list || list->type == IPT_LIST_END) {
        profiler_section_mark(PROFILER_END);
        return;
    }
    if (list->type != IPT_NEW_PORT) {
        logerror("Error in InputPort definition: expecting PORT_START\n");
        profiler_section_mark(PROFILER_END);
        return;
    }

    PortSpan spans[MAX_INPUT_PORTS];
    int ports = split_ports(list, spans);

    // Joystick pass: remember when each direction was pressed.
    for (int p = 0; p < ports; ++p) {
        for (InputPortEntry* e = spans[p].first; e != spans[p].end; ++e) {
            uint32_t t = e->type & IPT_TYPE_MASK;
            if (t < IPT_JOYSTICK_UP || t > IPT_JOYSTICKLEFT_RIGHT) continue;
            const CodeSequence* seq = input_port_effective_seq(e);
            // An entry without keys must not count as released, or it would clear a direction that
            // another entry on the same stick is holding.
            if (seq->code[0] == KEY_SEQ_END) continue;
            uint32_t& serial = joy_serial[joystick_stick(e->type)][joystick_direction(e->type)];
            if (input_seq_is_pressed(seq)) {
                // The serial is set only on the first frame of a press, so a held direction keeps
                // its age.
                if (serial == 0) serial = joy_serial_counter;
            } else {
                serial = 0;
            }
        }
    }
    // Advances once per frame, so directions first pressed in the same frame share a serial.
    ++joy_serial_counter;

    for (int p = 0; p < ports; ++p) {
        uint16_t value = 0;
        // Defaults first, so that several entries on one bit work together.
        for (InputPortEntry* e = spans[p].first; e != spans[p].end; ++e) {
            uint32_t t = e->type & IPT_TYPE_MASK;
            if (t == IPT_DIP_CHOICE || t == IPT_KEYS_FOLLOW) continue;
            // Replaces only the bits under this entry's mask. Pressed inputs flip these defaults
            // later, which serves both polarities: with default 0xFF and mask 0x01, a press gives
            // 0xFE.
            value = static_cast<uint16_t>((value & ~e->mask) | (e->default_value & e->mask));
        }

        int32_t index = spans[p].first_index;
        // The index advances in the loop header, so entries skipped by continue still use up their
        // number and the later ones keep their slots.
        for (InputPortEntry* e = spans[p].first; e != spans[p].end; ++e, ++index) {
            uint32_t t = e->type & IPT_TYPE_MASK;
            if (t == IPT_DIP_CHOICE || t == IPT_KEYS_FOLLOW) continue;

            if (t == IPT_VBLANK) {
                port_vblank[p] ^= e->mask;
                value ^= e->mask;
                if (Machine->drv && Machine->drv->vblank_duration == 0)
                    logerror("Warning: you are using IPT_VBLANK with vblank_duration = 0. You need to increase vblank_duration for IPT_VBLANK to work.\n");
                continue;
            }
            if (is_analog_type(t)) {
                int32_t sens = analog_sensitivity(e);
                if (sens == 0) {
                    // Invalid data: every analog formula divides by the sensitivity.
                    logerror("input port %d: analog control with sensitivity 0 ignored\n", p);
                    continue;
                }
                // Only the pair is noted here; the moving value is put in when the port is read.
                // Until then the port holds the control's default bits.
                port_analog[p] = e;
                if (analog_init[p]) {
                    analog_init[p] = false;
                    // Equal positions mean that the first reads do not interpolate. Default 128
                    // with sensitivity 50 starts at 12800 / 50 = 256.
                    analog_current[p] = analog_previous[p] = e->default_value * 100 / sens;
                }
                continue;
            }

            int32_t& pressed_flag = *entry_slot(was_pressed, index);
            int32_t& impulse = *entry_slot(impulse_count, index);
            if (input_seq_is_pressed(input_port_effective_seq(e))) {
                // A locked coin input skips everything below, so the press is not recorded as
                // seen. If the key is still down when the lock opens, it counts as a new press.
                if (t >= IPT_COIN1 && t <= IPT_COIN4 && coin_lockout[t - IPT_COIN1]) continue;
                if ((e->type & IPF_RESET_CPU0) && pressed_flag == 0) drive_reset_line(0, LINE_PULSE);
                if (e->type & IPF_IMPULSE) {
                    if (pressed_flag == 0) {
                        // Only a fresh press loads the length, so holding the key does not repeat
                        // the impulse.
                        impulse = static_cast<int32_t>((e->type >> 8) & 0xFF);
                        if (impulse == 0) logerror("error in input port definition: IPF_IMPULSE with length = 0\n");
                    }
                } else if (e->type & IPF_TOGGLE_ON_PRESS) {
                    if (pressed_flag == 0) {
                        // Flipping the stored default makes the change last, since later updates
                        // start from it. The value is flipped as well because this frame's
                        // defaults have already been merged.
                        e->default_value ^= e->mask;
                        value ^= e->mask;
                    }
                } else if (t >= IPT_JOYSTICK_UP && t <= IPT_JOYSTICKLEFT_RIGHT) {
                    const uint32_t* serial = joy_serial[joystick_stick(e->type)];
                    int dir = joystick_direction(e->type);
                    uint16_t m = e->mask;
                    // Opposite directions held together cancel out: each sees the other's serial
                    // and contributes nothing.
                    if (serial[dir ^ 1] != 0) {
                        m = 0;
                    } else if (e->type & IPF_FOUR_WAY) {
                        // On a four-way stick only the most recently pressed direction counts.
                        // With left at serial 5 and up at 9, up wins and left is dropped. Equal
                        // serials go to the lower direction number, because the comparison is
                        // strict.
                        int best = dir;
                        uint32_t best_serial = 0;
                        for (int d = 0; d < 4; ++d) {
                            if (serial[d] > best_serial) {
                                best = d;
                                best_serial = serial[d];
                            }
                        }
                        if (best != dir) m = 0;
                    }
                    value ^= m;
                } else {
                    value ^= e->mask;
                }
                pressed_flag = 1;
            } else {
                pressed_flag = 0;
            }
            // Runs whether or not the key is still down. A length of 2 flips the bit in the frame
            // of the press and in the next one, then stops. Setting the flag again after a release
            // keeps a second press from restarting an impulse that is still running.
            if ((e->type & IPF_IMPULSE) && impulse > 0) {
                --impulse;
                pressed_flag = 1;
                value ^= e->mask;
            }
        }
        port_value[p] = value;
    }
    profiler_section_mark(PROFILER_END);
}

// Must follow input_ports_update, which supplies both the vblank bits to take back and the analog
// pairs to advance.
void input_ports_vblank_end() {
    profiler_section_mark(PROFILER_INPUT);
    ++port_generation;
    for (int p = 0; p < MAX_INPUT_PORTS; ++p) {
        if (port_vblank[p]) {
            port_value[p] ^= port_vblank[p];
            port_vblank[p] = 0;
        }
    }
    host_joystick_poll();
    for (int i = 0; i < 4; ++i) {
        // The old stick reading must be saved before the host overwrites it, and all readings must
        // be in place before the ports are stepped.
        analog_previous_x[i] = analog_x[i];
        analog_previous_y[i] = analog_y[i];
        host_analog_joystick_read(i, &analog_x[i], &analog_y[i]);
        host_trackball_read(i, &trackball_dx[i], &trackball_dy[i]);
    }
    for (int p = 0; p < MAX_INPUT_PORTS; ++p)
        if (port_analog[p]) update_analog_port(p);
    profiler_section_mark(PROFILER_END);
}

// Moves one control by a frame: it gathers host movement and keys into a delta, applies direction
// and centring rules, lets a real stick override the result, and limits bounded types. Ports
// without an analog pair are ignored.
void update_analog_port(int32_t port) {
    if (port < 0 || port >= MAX_INPUT_PORTS || !port_analog[port]) return;
    const InputPortEntry* in = port_analog[port];
    const InputPortEntry* in2 = in + 1;
    if (!core_options.cheats_enabled && (in->type & IPF_CHEAT_ONLY)) return;

    bool vertical = false, bounded = false, stick = false, pedal = false;
    switch (in->type & IPT_TYPE_MASK) {
        case IPT_PADDLE: bounded = true; break;
        case IPT_PADDLE_V: vertical = true; bounded = true; break;
        case IPT_DIAL:
        case IPT_TRACKBALL_X: break;
        case IPT_DIAL_V:
        case IPT_TRACKBALL_Y: vertical = true; break;
        case IPT_AD_STICK_X: stick = true; bounded = true; break;
        case IPT_AD_STICK_Y: stick = true; vertical = true; bounded = true; break;
        case IPT_PEDAL: pedal = true; vertical = true; bounded = true; break;
        default: logerror("Oops, polling non analog device in update_analog_port()????\n"); break;
    }

    int32_t sens = static_cast<int32_t>((in2->type >> 8) & 0xFF);
    if (sens == 0) return;
    int32_t step = static_cast<int32_t>((in2->type >> 16) & 0xFF);
    int32_t min = in2->mask;
    int32_t max = in2->default_value;
    // A range whose maximum is below its minimum wraps through zero. On an 8-bit port, 240 to 16
    // becomes -16 to 16, and the mask applied on reading turns -16 back into 240.
    if (max < min) min -= (in->mask < 256) ? 256 : 65536;
    int32_t dflt = in->default_value * 100 / sens;

    int32_t& current = analog_current[port];
    // Saved before any change below, so that reads during the coming frame glide from the old
    // position to the new one.
    analog_previous[port] = current;
    // Recentring controls other than sticks start each frame at the default, so only this frame's
    // movement shows. Sticks drift back gradually further down.
    if (!stick && (in->type & IPF_RECENTRE)) current = dflt;

    int player = static_cast<int>((in->type >> 16) & 3);
    int32_t delta = vertical ? trackball_dy[player] : trackball_dx[player];

    // The first entry's keys always subtract here. For a pedal the sign is turned round below, so
    // pressing moves it towards the maximum.
    if (input_seq_is_pressed(input_port_effective_seq(in))) delta -= step;
    if (pedal) {
        // A pedal's second entry is a yes/no setting rather than a key to test: if its sequence
        // starts with the Y key, the pedal falls back by one step whenever nothing else moves it.
        if (delta == 0 && input_port_effective_seq(in2)->code[0] == KEYCODE_Y) delta += step;
        delta = -delta;
    } else if (input_seq_is_pressed(input_port_effective_seq(in2))) {
        delta += step;
    }
    if (in->type & IPF_REVERSE_DIRECTION) delta = -delta;

    if (stick) {
        // Without any movement the stick drifts towards its default by about one port step per
        // frame; with sensitivity 50 that is 2 units.
        if ((in->type & IPF_RECENTRE) && delta == 0) {
            if (current > dflt)
                delta = -100 / sens;
            else if (current < dflt)
                delta = 100 / sens;
        }
        int32_t now = vertical ? analog_y[player] : analog_x[player];
        int32_t prev = vertical ? analog_previous_y[player] : analog_previous_x[player];
        // The host stick takes over while it is off centre, and for one more frame when it has
        // just returned, which puts the control back at its default. At rest it leaves the
        // position to the keys.
        if (now != 0 || now != prev) {
            if (in->type & IPF_REVERSE_DIRECTION) now = -now;
            double scale = (in->mask < 256) ? 128.0 : 32768.0;
            int32_t target = (now >= 1) ? max : min;
            // Deflection becomes a fraction, is bent by the exponent 100 / sensitivity and then
            // stretched from the default to the limit. With reading 64 of 128, sensitivity 50,
            // default 128 and maximum 255: 0.5 squared is 0.25, giving 159.75, stored as 319 and
            // read back as 160.
            double v = (std::pow(std::fabs(static_cast<double>(now)) / scale, 100.0 / sens) *
                            (target - in->default_value) + in->default_value) * 100.0 / sens;
            current = static_cast<int32_t>(v);
            // The stick gives an absolute position, so key or trackball movement must not be added
            // on top.
            delta = 0;
        }
    }

    // Unbounded controls keep counting; wrap rather than overflow.
    current = static_cast<int32_t>(static_cast<uint32_t>(current) + static_cast<uint32_t>(delta));

    if (bounded) {
        // The test rounds as read_input_port does, so the limits apply to the value the board will
        // see. With sensitivity 50 and maximum 255, position 512 would read as 256 and is pulled
        // back to 510, which reads as 255.
        if ((static_cast<int64_t>(sens) * current + 50) / 100 < min) current = (min * 100 + sens / 2) / sens;
        if ((static_cast<int64_t>(sens) * current + 50) / 100 > max) current = (max * 100 + sens / 2) / sens;
    }
}

// Digital ports return the value built by the update. An analog port has its bits computed anew on
// each call, so two reads within a frame can differ. A port number out of range reads as 0.
uint32_t read_input_port(int32_t port) {
    if (port < 0 || port >= MAX_INPUT_PORTS) return 0;
    if (const InputPortEntry* in = port_analog[port]) {
        profiler_section_mark(PROFILER_INPUT);
        int32_t sens = analog_sensitivity(in);
        int64_t diff = static_cast<int64_t>(analog_current[port]) - analog_previous[port];
        // The difference of two 32-bit positions may not fit in an int, which is what the scaling
        // call takes, so it is limited first.
        if (diff > INT32_MAX) diff = INT32_MAX;
        if (diff < INT32_MIN) diff = INT32_MIN;
        int64_t v = analog_previous[port] + static_cast<int64_t>(scale_by_frame_progress(static_cast<int>(diff)));
        // Converts the position back to port units, rounding by adding 50 before the division. At
        // sensitivity 50, position 256 gives 12850 / 100 = 128. The mask then drops whatever an
        // unbounded control has counted beyond its field.
        uint16_t bits = static_cast<uint16_t>(((v * sens + 50) / 100) & in->mask);
        // Only the analog field is replaced, so digital inputs sharing the port keep their bits.
        port_value[port] = static_cast<uint16_t>((port_value[port] & ~in->mask) | bits);
        profiler_section_mark(PROFILER_END);
    }
    return port_value[port];
}

// The value lasts until the next update rebuilds the port. On an analog port the masked bits are
// already recomputed at the next read.
void input_port_set_value(int32_t port, uint16_t value) {
    ++port_generation;
    if (port >= 0 && port < MAX_INPUT_PORTS) port_value[port] = value;
}

uint32_t input_ports_generation() { return port_generation; }

// True only after an update has found a valid analog pair on the port. Such a port's value moves
// within the frame without the generation changing.
bool input_port_is_analog(int32_t port) { return port >= 0 && port < MAX_INPUT_PORTS && port_analog[port]; }

void input_port_set_analog(int32_t port, int32_t value) {
    if (port < 0 || port >= MAX_INPUT_PORTS || !port_analog[port]) return;
    const int32_t sens = analog_sensitivity(port_analog[port]);
    if (sens == 0) return;
    // Setting both positions leaves nothing to interpolate, so the value shows at once. With
    // sensitivity 30, 37 is stored as 123 and reads back as 3740 / 100 = 37. The next analog step
    // continues from here.
    analog_current[port] = analog_previous[port] = value * 100 / sens;
}

// One handler per port for the memory maps' read signature; the offset argument is ignored.
uint32_t read_input_port_0_r(uint32_t) { return read_input_port(0); }
uint32_t read_input_port_1_r(uint32_t) { return read_input_port(1); }
uint32_t read_input_port_2_r(uint32_t) { return read_input_port(2); }
uint32_t read_input_port_3_r(uint32_t) { return read_input_port(3); }
uint32_t read_input_port_4_r(uint32_t) { return read_input_port(4); }
uint32_t read_input_port_5_r(uint32_t) { return read_input_port(5); }
uint32_t read_input_port_6_r(uint32_t) { return read_input_port(6); }
uint32_t read_input_port_7_r(uint32_t) { return read_input_port(7); }
uint32_t read_input_port_8_r(uint32_t) { return read_input_port(8); }
uint32_t read_input_port_9_r(uint32_t) { return read_input_port(9); }
uint32_t read_input_port_10_r(uint32_t) { return read_input_port(10); }
uint32_t read_input_port_11_r(uint32_t) { return read_input_port(11); }
uint32_t read_input_port_12_r(uint32_t) { return read_input_port(12); }
uint32_t read_input_port_13_r(uint32_t) { return read_input_port(13); }
uint32_t read_input_port_14_r(uint32_t) { return read_input_port(14); }
uint32_t read_input_port_15_r(uint32_t) { return read_input_port(15); }
