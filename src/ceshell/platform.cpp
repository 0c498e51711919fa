// The platform layer: start and stop of the platform for one run of a game,
// the three driver tables behind the display, sound and key operations, the
// play window and the message pump, and the host_ operations of the core that
// are neither the display's (display.cpp) nor the file layer's (fileio.cpp).
#include "ceshell/platform.h"

#include "ceshell/display.h"
#include "core/host.h"
#include "core/inptport.h"
#include "core/input.h"
#include "core/machine.h"
#include "device/device.h"

struct PlayWindow {
    int32_t serial;
};

namespace {

PortOptions port_options;
PlayState play_state = {};
int32_t windows_alive = 0;
int32_t window_serial = 0;

// Counter frequency: read once per program run.
int64_t counter_frequency = 0;
// Time of the last shown frame (virtual on the headless device).
int64_t last_frame_time = 0;

// ---------------------------------------------------------------------------
// Display driver

int32_t gapi_display_init(const PortOptions* options) { return display_start(options); }

void gapi_display_exit() {}

// Window messages of the play window (the desktop has none to validate or
// swallow); nothing is handled.
int32_t gapi_display_window_message(PlayWindow*, uint32_t, uintptr_t, intptr_t, intptr_t*) { return 0; }

// The display's per-frame update: keep the shown frame, hold the machine to
// its frame rate on the device's counter, pump the messages.
void display_frame_update() {
    const Bitmap* b = Machine->scrbitmap;
    if (b && b->line)
        device_frame_shown(b->width, b->height, b->depth, b->line);
    else
        device_frame_shown(0, 0, 8, nullptr);

    double fps = (Machine->drv && Machine->drv->frames_per_second > 0.0f) ? Machine->drv->frames_per_second : 60.0;
    int64_t period = static_cast<int64_t>(static_cast<double>(counter_frequency) / fps);
    last_frame_time += period;
    if (last_frame_time < device_counter_read()) last_frame_time = device_counter_read();
    device_wait_until(last_frame_time);

    pump_messages();
}

// ---------------------------------------------------------------------------
// Wave-output sound driver

struct WaveState {
    bool open = false;
    int32_t attenuation = 0;
    int32_t sample_rate = 0;
    int32_t channels = 1;
    double samples_per_frame = 0.0;
    double accumulator = 0.0;
    int32_t next_count = 0;
};
WaveState wave;

int32_t frame_count_step() {
    wave.accumulator += wave.samples_per_frame;
    int32_t n = static_cast<int32_t>(wave.accumulator);
    wave.accumulator -= n;
    wave.next_count = n;
    return n;
}

int32_t wave_init() {
    wave = WaveState{};
    wave.sample_rate = Machine->sample_rate;
    if (!device_audio_open(wave.sample_rate, 1)) return 1;
    wave.open = true;
    return 0;
}

void wave_exit() {
    if (!wave.open) return;
    device_audio_reset();
    device_audio_close();
    wave.open = false;
}

int32_t wave_stream_start(int32_t stereo) {
    if (wave.sample_rate == 0) return 0;
    double fps = (Machine->drv && Machine->drv->frames_per_second > 0.0f) ? Machine->drv->frames_per_second : 60.0;
    wave.channels = stereo ? 2 : 1;
    wave.samples_per_frame = static_cast<double>(wave.sample_rate) / fps;
    wave.accumulator = 0.0;
    return frame_count_step();
}

// Queues exactly the samples the core was asked for at the previous frame
// (interleaved pairs for a stereo stream), then hands out the next count.
int32_t wave_stream_update(const int16_t* samples) {
    if (wave.sample_rate == 0) return 0;
    if (samples && wave.next_count > 0) device_audio_queue(samples, wave.next_count * wave.channels);
    return frame_count_step();
}

void wave_stream_stop() {
    if (wave.open) device_audio_reset();
}

void wave_set_attenuation(int32_t db) { wave.attenuation = db; }
int32_t wave_get_attenuation() { return wave.attenuation; }

// Slots that do nothing in either sound driver.
void sound_enable_nothing(int32_t) {}
void sound_frame_hook_nothing() {}
void fm_select_nothing(int32_t, int32_t) {}
void fm_write_nothing(int32_t, int32_t) {}

// ---------------------------------------------------------------------------
// Silent sound driver

int32_t silent_attenuation = 0;

int32_t silent_init() {
    Machine->sample_rate = 0;
    silent_attenuation = 0;
    return 0;
}
void silent_exit() {}
int32_t silent_stream_start(int32_t) { return 0; }
int32_t silent_stream_update(const int16_t*) { return 0; }
void silent_stream_stop() {}
void silent_set_attenuation(int32_t db) { silent_attenuation = db; }
int32_t silent_get_attenuation() { return silent_attenuation; }

// ---------------------------------------------------------------------------
// Input driver: the device's buttons, read by virtual-key code.

constexpr int32_t VK_ESCAPE = 27;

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

const HostKeyEntry host_joystick_table[] = {
    {nullptr, 0, 0},
};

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

// The physical key behind a host key code. The device's buttons are read by
// the code itself until the per-model key map is in place.
int32_t physical_key(int32_t code) { return code; }

int32_t keys_is_down(int32_t code) {
    if (code == VK_ESCAPE && play_state.quit) return 1;
    pump_messages();
    return device_key_is_down(physical_key(code)) ? 1 : 0;
}

int32_t keys_wait() { return 0; }

int32_t keys_window_message(PlayWindow*, uint32_t, uintptr_t, intptr_t, intptr_t*) { return 0; }

const SoundDriver& sound_driver() { return play_state.sound ? *play_state.sound : silent_sound_driver; }
const InputDriver& input_driver() { return play_state.input ? *play_state.input : key_input_driver; }

}  // namespace

const DisplayDriver gapi_display_driver = {
    gapi_display_init,
    gapi_display_exit,
    gapi_display_window_message,
};

const SoundDriver wave_sound_driver = {
    wave_init,
    wave_exit,
    wave_stream_start,
    wave_stream_update,
    wave_stream_stop,
    wave_set_attenuation,
    wave_get_attenuation,
    sound_enable_nothing,
    sound_frame_hook_nothing,
    fm_select_nothing,
    fm_write_nothing,
};

const SoundDriver silent_sound_driver = {
    silent_init,
    silent_exit,
    silent_stream_start,
    silent_stream_update,
    silent_stream_stop,
    silent_set_attenuation,
    silent_get_attenuation,
    sound_enable_nothing,
    sound_frame_hook_nothing,
    fm_select_nothing,
    fm_write_nothing,
};

const InputDriver key_input_driver = {
    keys_init,
    keys_exit,
    keys_table,
    keys_customize_defaults,
    keys_is_down,
    keys_wait,
    keys_window_message,
};

PortOptions* port_options_get() { return &port_options; }
const PlayState& play_state_get() { return play_state; }

void play_state_reset() {
    play_state = PlayState{};
    Machine->scrbitmap = nullptr;
}

PlayWindow* play_window_create() {
    PlayWindow* w = new PlayWindow{++window_serial};
    windows_alive++;
    return w;
}

void play_window_destroy(PlayWindow* window) {
    if (!window) return;
    delete window;
    windows_alive--;
}

int32_t play_window_count() { return windows_alive; }

void quit_flag_set() { play_state.quit = 1; }
int32_t quit_flag_get() { return play_state.quit; }

void pump_messages() {
    if (device_pump_events()) quit_flag_set();
}

intptr_t PlayWindowProc(PlayWindow* window, uint32_t message, uintptr_t first, intptr_t second) {
    intptr_t result = 0;
    if (play_state.display && play_state.display->window_message(window, message, first, second, &result))
        return result;
    if (play_state.input && play_state.input->window_message(window, message, first, second, &result))
        return result;
    return 0;
}

// ---------------------------------------------------------------------------
// Platform start and stop

int32_t host_startup() {
    const bool sound_off = port_options.sound == 0;
    play_state_reset();

    play_state.display = &gapi_display_driver;
    play_state.sound = sound_off ? &silent_sound_driver : &wave_sound_driver;
    play_state.input = &key_input_driver;

    bool display_started = false, sound_started = false, input_started = false;
    bool ok = device_open(nullptr);
    if (ok) {
        play_state.window = play_window_create();
        ok = play_state.window != nullptr;
    }
    if (ok && counter_frequency == 0) counter_frequency = device_counter_frequency();
    if (ok) ok = display_started = play_state.display->init(&port_options) == 0;
    if (ok) ok = sound_started = play_state.sound->init() == 0;
    if (ok) ok = input_started = play_state.input->init() == 0;

    if (!ok) {
        if (input_started) play_state.input->exit();
        if (sound_started) play_state.sound->exit();
        if (display_started) play_state.display->exit();
        play_window_destroy(play_state.window);
        play_state.window = nullptr;
        return 1;
    }

    last_frame_time = device_counter_read();
    play_state.running = 1;
    play_state.sound->set_attenuation(-port_options.attenuation);
    return 0;
}

void host_shutdown() {
    play_state.running = 0;
    play_state.quit = 0;
    if (play_state.input) play_state.input->exit();
    if (play_state.sound) play_state.sound->exit();
    if (play_state.display) play_state.display->exit();
    play_window_destroy(play_state.window);
    play_state.window = nullptr;
}

// ---------------------------------------------------------------------------
// Frames

void host_frame_update() {
    display_frame_update();
    sound_driver().frame_hook();
}

int32_t host_frame_skip_check() { return 0; }
void host_led_set(int32_t, int32_t) {}
void host_snapshot_save(Bitmap*) {}

// ---------------------------------------------------------------------------
// Sound

int32_t host_audio_stream_start(int32_t stereo) { return sound_driver().stream_start(stereo); }
void host_audio_stream_stop() { sound_driver().stream_stop(); }
int32_t host_audio_stream_push(const int16_t* samples) { return sound_driver().stream_update(samples); }
void host_attenuation_set(int32_t db) { sound_driver().set_attenuation(db); }
int32_t host_attenuation_get() { return sound_driver().get_attenuation(); }
void host_audio_enable(int32_t on) { sound_driver().enable(on); }
void host_fm_register_select(int32_t chip, int32_t reg) { sound_driver().fm_register_select(chip, reg); }
void host_fm_register_write(int32_t chip, int32_t data) { sound_driver().fm_register_write(chip, data); }

// ---------------------------------------------------------------------------
// Keys and joysticks

const HostKeyEntry* host_key_table_get() { return input_driver().key_table(); }
const HostKeyEntry* host_joystick_table_get() { return host_joystick_table; }
void host_input_defaults_adjust(InputTypeDefault* defaults) { input_driver().customize_defaults(defaults); }
int32_t host_key_is_down(int32_t host_code) { return input_driver().key_is_down(host_code); }
int32_t host_key_wait() { return input_driver().wait_key(); }
void host_pause_set(int32_t) {}
void host_joystick_poll() {}
int32_t host_joystick_is_down(int32_t) { return 0; }
int32_t host_joystick_calibration_wanted() { return 0; }
void host_joystick_calibration_begin() {}
const char* host_joystick_calibration_prompt() { return " "; }
void host_joystick_calibration_step() {}
void host_joystick_calibration_end() {}
void host_analog_joystick_read(int32_t, int32_t*, int32_t*) {}
void host_trackball_read(int32_t, int32_t*, int32_t*) {}

// ---------------------------------------------------------------------------
// Files and the counter

int32_t host_rom_progress(const char*, int32_t, int32_t) { return 0; }
int64_t host_counter_read() { return device_counter_read(); }
