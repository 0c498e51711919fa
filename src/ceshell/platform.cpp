// The platform layer: start and stop of the platform for one run of a game,
// the three driver tables behind the display, sound and key operations, the
// play window and the message pump, and the host_ operations of the core that
// are neither the display's (display.cpp) nor the file layer's (fileio.cpp).
#include "ceshell/platform.h"

#include "ceshell/display.h"
#include "ceshell/keys.h"
#include "ceshell/mainwindow.h"
#include "ceshell/pacing.h"
#include "ceshell/waveout.h"
#include "core/host.h"
#include "core/inptport.h"
#include "core/input.h"
#include "core/machine.h"
#include "device/device.h"
#include "video/snapshot.h"

#include <string>

struct PlayWindow {
    int32_t serial;
    std::string title;
};

namespace {

// host_startup reads these and hands a pointer to the display driver, so they must be filled
// through port_options_get before it runs.
PortOptions port_options;
PlayState play_state = {};
int32_t windows_alive = 0;
// Whether the last run took a quit message (kept after its shutdown).
int32_t last_run_quit = 0;
int32_t window_serial = 0;

// Counter frequency: read once per program run.
int64_t counter_frequency = 0;

// ---------------------------------------------------------------------------
// Display driver

int32_t gapi_display_init(const PortOptions* options) { return display_start(options); }

// The empty function is needed because host_shutdown calls the table's exit without testing it for
// null.
void gapi_display_exit() {}

// Window messages of the play window (the desktop has none to validate or
// swallow); nothing is handled.
int32_t gapi_display_window_message(PlayWindow*, uint32_t, uintptr_t, intptr_t, intptr_t*) { return 0; }

// Until host_startup sets a driver the silent one answers, so the host_ sound calls need no null
// test. After host_shutdown the last run's driver stays in place.
const SoundDriver& sound_driver() { return play_state.sound ? *play_state.sound : silent_sound_driver; }
const InputDriver& input_driver() { return play_state.input ? *play_state.input : key_input_driver; }

const HostKeyEntry host_joystick_table[] = {
    {nullptr, 0, 0},
};

}  // namespace

const DisplayDriver gapi_display_driver = {
    gapi_display_init,
    gapi_display_exit,
    gapi_display_window_message,
};

PortOptions* port_options_get() { return &port_options; }
const PlayState& play_state_get() { return play_state; }

// Drops the window pointer without freeing the window, so call it only when no window is open.
// Clearing scrbitmap also makes the pacing code leave out its speed text.
void play_state_reset() {
    play_state = PlayState{};
    Machine->scrbitmap = nullptr;
}

// The caller owns the window and gives it back to play_window_destroy, which keeps the count in
// step.
PlayWindow* play_window_create() {
    PlayWindow* w = new PlayWindow{++window_serial, {}};
    windows_alive++;
    return w;
}

// Null leaves the count alone; host_startup relies on this when the device fails to open and no
// window was made.
void play_window_destroy(PlayWindow* window) {
    if (!window) return;
    delete window;
    windows_alive--;
}

int32_t play_window_count() { return windows_alive; }

void play_window_set_title(const char* title) {
    if (!play_state.window) return;
    play_state.window->title = title ? title : "";
    device_window_title_set(play_state.window->title.c_str());
}
// The pointer holds until the title is set again or the window is destroyed.
const char* play_window_title() { return play_state.window ? play_state.window->title.c_str() : ""; }

void quit_flag_set() { play_state.quit = 1; }
int32_t quit_flag_get() { return play_state.quit; }
// With no quit taken the count is 0 and this gives 1, so it means something only once the quit
// flag is set. Then it reads 1, 0, 1 as host_frame_update counts 0, 1, 2.
int32_t quit_escape_down() { return (play_state.quit_frames & 1) == 0; }
// host_shutdown clears the live flag, so after a run the copy it saved is used.
int32_t quit_flag_taken() { return play_state.running ? play_state.quit : last_run_quit; }

void pump_messages() {
    if (device_pump_events()) quit_flag_set();
}

intptr_t PlayWindowProc(PlayWindow* window, uint32_t message, uintptr_t first, intptr_t second) {
    intptr_t result = 0;
    // The result counts only when a handler returns nonzero. gapi_display_window_message just
    // returns 0, so with that driver every message goes on to the input driver.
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
    // host_shutdown leaves quit_frames and the driver pointers as they were; clearing them here
    // keeps the last run's values out of this one.
    play_state_reset();

    play_state.display = &gapi_display_driver;
    play_state.sound = sound_off ? &silent_sound_driver : &wave_sound_driver;
    play_state.input = &key_input_driver;

    bool display_started = false, sound_started = false, input_started = false;
    // Each step runs only if the one before it succeeded, and each started flag comes from that
    // driver's own init result. If sound fails to start, only display_started is set: the block
    // below calls the display's exit, frees the window and returns 1.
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

    play_state.running = 1;
    play_state.sound->set_attenuation(-port_options.attenuation);
    return 0;
}

void host_shutdown() {
    // Saved before the flag is cleared; a second call without a new start would overwrite it with
    // 0.
    last_run_quit = play_state.quit;
    play_state.running = 0;
    play_state.quit = 0;
    // Exits run in the reverse of the start order, and the window goes last because the title test
    // before it needs the pointer.
    if (play_state.input) play_state.input->exit();
    if (play_state.sound) play_state.sound->exit();
    if (play_state.display) play_state.display->exit();
    if (play_state.window) device_window_title_set(MAIN_WINDOW_TITLE);
    play_window_destroy(play_state.window);
    play_state.window = nullptr;
}

// ---------------------------------------------------------------------------
// Frames

void host_frame_update() {
    // Counts every emulated frame after a quit, skipped ones too.
    if (play_state.quit) play_state.quit_frames++;
    pacing_frame_step();
    sound_driver().frame_hook();
}

int32_t host_frame_skip_check() { return pacing_frame_skipped(); }
// The desktop has no cabinet lamps: the states are only kept, for tests and
// for anything that wants to show them.
namespace {
uint32_t led_states = 0;
}
// Lamp n is bit n of one word, so numbers outside 0-31 are ignored to keep the shift valid: lamp 3
// on sets 8.
void host_led_set(int32_t led, int32_t on) {
    if (led < 0 || led >= 32) return;
    if (on) led_states |= 1u << led;
    else led_states &= ~(1u << led);
}
int32_t platform_led_state(int32_t led) { return led >= 0 && led < 32 ? (led_states >> led) & 1 : 0; }
void host_snapshot_save(Bitmap*) { save_screen_snapshot(); }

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
int32_t host_quit_requested() { return play_state.quit; }
void host_pause_set(int32_t) {}
void host_joystick_poll() {}
int32_t host_joystick_is_down(int32_t) { return 0; }
int32_t host_joystick_calibration_wanted() { return 0; }
void host_joystick_calibration_begin() {}
const char* host_joystick_calibration_prompt() { return " "; }
void host_joystick_calibration_step() {}
void host_joystick_calibration_end() {}
// Neither integer is written, so the caller must set them beforehand.
void host_analog_joystick_read(int32_t, int32_t*, int32_t*) {}
void host_trackball_read(int32_t, int32_t*, int32_t*) {}

// ---------------------------------------------------------------------------
// Files and the counter

int32_t host_rom_progress(const char*, int32_t, int32_t) { return 0; }
// Gives the raw device count, while pacing.cpp keeps its times relative to the count at start.
int64_t host_counter_read() { return device_counter_read(); }
