// Input ports: the game's port description (templates, board data), the live
// entry lists built from it, the default key table, and the per-frame
// rebuilding of the port values from the key state (digital bits, joysticks
// with direction priority, impulses, toggles, coins, vblank bits) and the
// analog controls (paddles, dials, trackballs, sticks, pedals).
#pragma once
#include <cstdint>
#include "core/input.h"

// Input types (low byte of a type word).
constexpr uint32_t IPT_UNUSED = 0;
constexpr uint32_t IPT_LIST_END = 1;
constexpr uint32_t IPT_NEW_PORT = 2;
constexpr uint32_t IPT_JOYSTICK_UP = 3;
constexpr uint32_t IPT_JOYSTICK_DOWN = 4;
constexpr uint32_t IPT_JOYSTICK_LEFT = 5;
constexpr uint32_t IPT_JOYSTICK_RIGHT = 6;
constexpr uint32_t IPT_JOYSTICKRIGHT_UP = 7;
constexpr uint32_t IPT_JOYSTICKRIGHT_DOWN = 8;
constexpr uint32_t IPT_JOYSTICKRIGHT_LEFT = 9;
constexpr uint32_t IPT_JOYSTICKRIGHT_RIGHT = 10;
constexpr uint32_t IPT_JOYSTICKLEFT_UP = 11;
constexpr uint32_t IPT_JOYSTICKLEFT_DOWN = 12;
constexpr uint32_t IPT_JOYSTICKLEFT_LEFT = 13;
constexpr uint32_t IPT_JOYSTICKLEFT_RIGHT = 14;
constexpr uint32_t IPT_BUTTON1 = 15;
constexpr uint32_t IPT_BUTTON2 = 16;
constexpr uint32_t IPT_BUTTON3 = 17;
constexpr uint32_t IPT_BUTTON4 = 18;
constexpr uint32_t IPT_BUTTON5 = 19;
constexpr uint32_t IPT_BUTTON6 = 20;
constexpr uint32_t IPT_BUTTON7 = 21;
constexpr uint32_t IPT_BUTTON8 = 22;
constexpr uint32_t IPT_BUTTON9 = 23;
constexpr uint32_t IPT_PADDLE = 25;
constexpr uint32_t IPT_PADDLE_V = 26;
constexpr uint32_t IPT_DIAL = 27;
constexpr uint32_t IPT_DIAL_V = 28;
constexpr uint32_t IPT_TRACKBALL_X = 29;
constexpr uint32_t IPT_TRACKBALL_Y = 30;
constexpr uint32_t IPT_AD_STICK_X = 31;
constexpr uint32_t IPT_AD_STICK_Y = 32;
constexpr uint32_t IPT_PEDAL = 33;
constexpr uint32_t IPT_START1 = 35;
constexpr uint32_t IPT_START2 = 36;
constexpr uint32_t IPT_START3 = 37;
constexpr uint32_t IPT_START4 = 38;
constexpr uint32_t IPT_COIN1 = 39;
constexpr uint32_t IPT_COIN2 = 40;
constexpr uint32_t IPT_COIN3 = 41;
constexpr uint32_t IPT_COIN4 = 42;
constexpr uint32_t IPT_SERVICE1 = 43;
constexpr uint32_t IPT_SERVICE2 = 44;
constexpr uint32_t IPT_SERVICE3 = 45;
constexpr uint32_t IPT_SERVICE4 = 46;
constexpr uint32_t IPT_SERVICE = 47;
constexpr uint32_t IPT_TILT = 48;
constexpr uint32_t IPT_DIP_LABEL = 49;
constexpr uint32_t IPT_DIP_CHOICE = 50;
constexpr uint32_t IPT_VBLANK = 51;
constexpr uint32_t IPT_UNKNOWN = 52;
constexpr uint32_t IPT_KEYS_FOLLOW = 53;  // also the low byte of an analog pair's second entry
// User-interface controls (rows of the default table, never port bits).
constexpr uint32_t IPT_UI_CONFIGURE = 54;
constexpr uint32_t IPT_UI_ON_SCREEN_DISPLAY = 55;
constexpr uint32_t IPT_UI_PAUSE = 56;
constexpr uint32_t IPT_UI_RESET_MACHINE = 57;
constexpr uint32_t IPT_UI_SHOW_GFX = 58;
constexpr uint32_t IPT_UI_FRAMESKIP_DEC = 59;
constexpr uint32_t IPT_UI_FRAMESKIP_INC = 60;
constexpr uint32_t IPT_UI_THROTTLE = 61;
constexpr uint32_t IPT_UI_SHOW_FPS = 62;
constexpr uint32_t IPT_UI_SNAPSHOT = 63;
constexpr uint32_t IPT_UI_TOGGLE_CHEAT = 64;
constexpr uint32_t IPT_UI_UP = 65;
constexpr uint32_t IPT_UI_DOWN = 66;
constexpr uint32_t IPT_UI_LEFT = 67;
constexpr uint32_t IPT_UI_RIGHT = 68;
constexpr uint32_t IPT_UI_SELECT = 69;
constexpr uint32_t IPT_UI_CANCEL = 70;
constexpr uint32_t IPT_UI_PAN_UP = 71;
constexpr uint32_t IPT_UI_PAN_DOWN = 72;
constexpr uint32_t IPT_UI_PAN_LEFT = 73;
constexpr uint32_t IPT_UI_PAN_RIGHT = 74;
constexpr uint32_t IPT_UI_SHOW_PROFILER = 75;
// Default-table rows only: the increasing side of analog types 25-33.
constexpr uint32_t IPT_ANALOG_INCREASE_OFFSET = 53;

constexpr uint32_t IPT_TYPE_MASK = 0xFF;

// Type-word flags.
constexpr uint32_t IPF_PLAYER_MASK = 0x30000;
constexpr uint32_t IPF_PLAYER1 = 0x00000;
constexpr uint32_t IPF_PLAYER2 = 0x10000;
constexpr uint32_t IPF_PLAYER3 = 0x20000;
constexpr uint32_t IPF_PLAYER4 = 0x30000;
constexpr uint32_t IPF_FOUR_WAY = 0x80000;
constexpr uint32_t IPF_IMPULSE = 0x100000;
constexpr uint32_t IPF_TOGGLE_ON_PRESS = 0x200000;
constexpr uint32_t IPF_REVERSE_DIRECTION = 0x400000;
constexpr uint32_t IPF_RECENTRE = 0x800000;
constexpr uint32_t IPF_RESET_CPU0 = 0x2000000;
constexpr uint32_t IPF_CHEAT_ONLY = 0x40000000;
constexpr uint32_t IPF_IGNORED = 0x80000000;

// Bits 8-15: impulse length in frames, or an analog pair's sensitivity (percent).
constexpr uint32_t ipf_impulse_length(uint32_t frames) { return (frames & 0xFF) << 8; }
constexpr uint32_t ipf_sensitivity(uint32_t percent) { return (percent & 0xFF) << 8; }
// Bits 16-23 of an analog pair's second entry: key step per frame.
constexpr uint32_t ipf_key_step(uint32_t units) { return (units & 0xFF) << 16; }

// One entry of a game's port description (board data).
struct InputPortTemplate {
    uint16_t mask;
    uint16_t default_value;
    uint32_t type;
    const char* name;  // IP_NAME_DEFAULT: the default table's name for the type
};

// Name value meaning "the name of the type's row in the default table". A
// marker address rather than a cast number, so that board templates using it
// are constant data (no start-up order to depend on) and printing it
// unresolved shows an empty name.
inline constexpr char ip_name_default_marker[1] = {0};
inline constexpr const char* IP_NAME_DEFAULT = ip_name_default_marker;

// One live entry.
struct InputPortEntry {
    uint16_t mask;
    uint16_t default_value;  // dip label: current setting; toggling input: its state
    uint32_t type;
    const char* name;
    CodeSequence seq;
};

// One row of the default key table.
struct InputTypeDefault {
    uint32_t type;  // type with player bits
    const char* name;
    CodeSequence seq;
};

constexpr int MAX_INPUT_PORTS = 20;
constexpr int MAX_INPUT_ENTRIES = 1024;
constexpr int INPUT_TYPE_DEFAULT_ROWS = 166;  // plus the end row

extern InputTypeDefault input_type_defaults[INPUT_TYPE_DEFAULT_ROWS + 1];

int32_t input_template_count(const InputPortTemplate* templates);
InputPortEntry* input_ports_build(const InputPortTemplate* templates);
void input_port_list_free(InputPortEntry* list);

void input_ports_update();
void input_ports_vblank_end();
void update_analog_port(int32_t port);
// Sets every port's analog initialising flag (the settings load does this
// before its port update, so analog values restart from their defaults).
void input_ports_analog_restart();

uint32_t read_input_port(int32_t port);
// A number that moves on whenever a port's value may have changed other than
// by an analog port's reading: digital ports read the same while it stays.
uint32_t input_ports_generation();
// Whether the port has an analog control (its reading moves with the frame).
bool input_port_is_analog(int32_t port);
// Test hook: sets a digital port's current value, so that board handlers can
// be driven without a running machine (the next port update replaces it).
void input_port_set_value(int32_t port, uint16_t value);
// Test hook: puts an analog control (a trackball, a dial) at `value` as the
// port reads it, as if it had been moved there; it moves on from there.
void input_port_set_analog(int32_t port, int32_t value);
uint32_t read_input_port_0_r(uint32_t offset);
uint32_t read_input_port_1_r(uint32_t offset);
uint32_t read_input_port_2_r(uint32_t offset);
uint32_t read_input_port_3_r(uint32_t offset);
uint32_t read_input_port_4_r(uint32_t offset);
uint32_t read_input_port_5_r(uint32_t offset);
uint32_t read_input_port_6_r(uint32_t offset);
uint32_t read_input_port_7_r(uint32_t offset);
uint32_t read_input_port_8_r(uint32_t offset);
uint32_t read_input_port_9_r(uint32_t offset);
uint32_t read_input_port_10_r(uint32_t offset);
uint32_t read_input_port_11_r(uint32_t offset);
uint32_t read_input_port_12_r(uint32_t offset);
uint32_t read_input_port_13_r(uint32_t offset);
uint32_t read_input_port_14_r(uint32_t offset);
uint32_t read_input_port_15_r(uint32_t offset);

const CodeSequence* input_port_effective_seq(const InputPortEntry* entry);
const CodeSequence* input_type_default_seq(uint32_t type);
const char* input_port_display_name(const InputPortEntry* entry);
