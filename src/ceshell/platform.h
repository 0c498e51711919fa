// The platform layer behind the core's host_ operations: the options of the
// platform for one run, the three driver tables (display, sound, keys) chosen
// at platform start, the play window and the quit flag.
#pragma once
#include <cstdint>

// The platform's options for one run (filled by the launcher).
struct PortOptions {
    double gamma = 1.0;
    int32_t brightness = 100;     // percent
    int32_t depth = 8;            // bits per pixel
    int32_t sound = 0;            // 0: the silent sound driver
    int32_t attenuation = 0;      // dB, 0 loud .. -32 silent
    int32_t throttle = 1;         // hold the machine to its own frame rate
    int32_t show_frame_rate = 0;
    int32_t frameskip = 0;        // level 0-11
    int32_t show_profiler = 0;
    int32_t dirty_line = 0;
    int32_t device_type = 0;      // 0-9
};

PortOptions* port_options_get();

// The play window: the full-screen surface a game is shown in. On the desktop
// the device layer owns the real surface, so this is a token whose life spans
// one run.
struct PlayWindow;

// A driver's window-message handler: 1 when it handled the message (result
// out then holds the window procedure's result), else 0.
using WindowMessageHandler = int32_t (*)(PlayWindow* window, uint32_t message, uintptr_t first, intptr_t second,
                                         intptr_t* result);

struct DisplayDriver {
    int32_t (*init)(const PortOptions* options);  // 0 on success
    void (*exit)();
    WindowMessageHandler window_message;
};

struct SoundDriver {
    int32_t (*init)();                              // 0 on success
    void (*exit)();
    int32_t (*stream_start)(int32_t stereo);        // samples for the first frame
    int32_t (*stream_update)(const int16_t* samples);  // samples for the next frame
    void (*stream_stop)();
    void (*set_attenuation)(int32_t db);
    int32_t (*get_attenuation)();
    void (*enable)(int32_t on);
    void (*frame_hook)();
    void (*fm_register_select)(int32_t chip, int32_t reg);
    void (*fm_register_write)(int32_t chip, int32_t data);
};

struct HostKeyEntry;
struct InputTypeDefault;

struct InputDriver {
    int32_t (*init)();  // 0 on success
    void (*exit)();
    const HostKeyEntry* (*key_table)();
    void (*customize_defaults)(InputTypeDefault* defaults);
    int32_t (*key_is_down)(int32_t host_code);
    int32_t (*wait_key)();
    WindowMessageHandler window_message;
};

extern const DisplayDriver gapi_display_driver;
extern const SoundDriver wave_sound_driver;
extern const SoundDriver silent_sound_driver;
extern const InputDriver key_input_driver;

// The running state of the platform (cleared at each platform start).
struct PlayState {
    PlayWindow* window;
    const DisplayDriver* display;
    const SoundDriver* sound;
    const InputDriver* input;
    int32_t quit;     // a quit message was taken during the run
    int32_t quit_frames;  // frames shown since then
    int32_t running;  // between a successful host_startup and host_shutdown
};
const PlayState& play_state_get();

// Play window none, quit flag 0, driver tables none, no screen bitmap.
void play_state_reset();
PlayWindow* play_window_create();
void play_window_destroy(PlayWindow* window);
int32_t play_window_count();  // windows that exist (0 or 1)
// The play window's title ("" when there is no play window).
void play_window_set_title(const char* title);
const char* play_window_title();
void quit_flag_set();
// The last state `host_led_set` gave a cabinet LED (0 or 1).
int32_t platform_led_state(int32_t led);
int32_t quit_flag_get();
// After a quit Escape reads as pressed and released on alternate frames, so
// that every UI layer open (a page, the setup menu) backs out on its press
// and the next press ends the game.
int32_t quit_escape_down();
// 1 when the last run of a game took a quit message (the window was closed),
// kept after its shutdown so that the program can end too.
int32_t quit_flag_taken();
// Takes every waiting message off the device's queue; a quit request sets the
// quit flag and ends the pump.
void pump_messages();
// The play window's procedure: offers the message to the display driver, then
// to the input driver; 0 when neither handles it.
intptr_t PlayWindowProc(PlayWindow* window, uint32_t message, uintptr_t first, intptr_t second);
