// The handheld the shell was written for, as one narrow interface: a 240 x 320
// RGB565 screen whose frame buffer is reached directly (with the model's
// pitches), a high-resolution counter, a wave-output device, the hardware
// buttons (read by virtual-key code), an event queue (keys, stylus, quit),
// message boxes, a registry and a file system (device_fs.h). A backend is a
// table of operations; the headless backend (device_headless.h) is the
// default, the windowed one (device_sdl.h) can replace it.
//
// The shell calls the device_ functions below, never a backend directly.
// The screen memory, the frame buffer's geometry and the model's OEM text are
// kept here, common to every backend; a backend only shows the screen.
#pragma once
#include <cstdint>
#include <string>

constexpr int DEVICE_SCREEN_WIDTH = 240;
constexpr int DEVICE_SCREEN_HEIGHT = 320;
constexpr int DEVICE_SCREEN_PIXELS = DEVICE_SCREEN_WIDTH * DEVICE_SCREEN_HEIGHT;
// Keys are virtual-key codes 0..255.
constexpr int DEVICE_KEY_COUNT = 256;
// Virtual-key codes of the device's own buttons; the desktop window puts
// them on Insert, Delete, F6, F7, [ and ].
constexpr int DEVICE_VKEY_BUTTON1 = 193, DEVICE_VKEY_BUTTON2 = 194, DEVICE_VKEY_BUTTON3 = 195,
              DEVICE_VKEY_BUTTON4 = 196;
constexpr int DEVICE_VKEY_ACTION1 = 134, DEVICE_VKEY_ACTION2 = 135;

// Message box buttons and answers.
constexpr int DEVICE_MB_OK = 0;
constexpr int DEVICE_MB_YESNO = 4;
constexpr int DEVICE_MB_ICONERROR = 0x10;  // added to the buttons: the box shows the error icon
constexpr int DEVICE_ANSWER_OK = 1;
constexpr int DEVICE_ANSWER_YES = 6;
constexpr int DEVICE_ANSWER_NO = 7;

// The frame buffer's geometry: steps in 16-bit pixels (either may be negative).
struct DeviceScreenInfo {
    int width;
    int height;
    int x_pitch;
    int y_pitch;
    int bits_per_pixel;
};

// A model of the device: what it reports as its OEM information and how its
// frame buffer is laid out. The layouts a device can have: rows of 240 pixels
// (|x_pitch| 1, |y_pitch| 240) or, for a screen mounted rotated, columns of
// 320 pixels (|x_pitch| 320, |y_pitch| 1); a negative pitch runs backwards.
struct DeviceModelConfig {
    const char* oem_info;
    int x_pitch;
    int y_pitch;
};

// Events taken from the device's queue.
enum class DeviceEventType : int {
    none = 0,
    key_down,    // key: virtual-key code
    key_up,      // key: virtual-key code
    mouse_down,  // x, y: device screen pixels
    mouse_move,
    mouse_up,
    quit,        // the window was closed: the program is asked to end
};

struct DeviceEvent {
    DeviceEventType type = DeviceEventType::none;
    int key = 0;
    int x = 0;
    int y = 0;
};

// What device_wait_event found.
constexpr int DEVICE_WAIT_EVENT = 1;    // an event was taken
constexpr int DEVICE_WAIT_TIMEOUT = 0;  // nothing within the time given
constexpr int DEVICE_WAIT_NEVER = -1;   // nothing can ever come (a headless run whose script is done)

struct DeviceBackend {
    const char* name;
    // Start and stop. `root` is the file-system root folder, or null for the default.
    bool (*open)(const char* root);
    void (*close)();

    // High-resolution counter.
    int64_t (*counter_read)();
    int64_t (*counter_frequency)();
    // Returns once the counter has reached `count` (the headless clock jumps
    // there; a real one sleeps until close to it, then spins).
    void (*wait_until)(int64_t count);

    // Whether the frame buffer can be drawn now (false: this frame is not drawn).
    bool (*frame_buffer_available)();
    // Shows the device screen: 240 x 320 RGB565 pixels, row after row.
    void (*present)(const uint16_t* screen);
    // A frame was shown; `lines` are the rows of the game's screen bitmap
    // (depth 8 or 16 bits per pixel).
    void (*frame_shown)(int width, int height, int depth, const uint8_t* const* lines);

    // Wave output: 16-bit PCM.
    bool (*audio_open)(int sample_rate, int channels);
    void (*audio_queue)(const int16_t* samples, int count);
    // Samples queued and not yet played.
    int (*audio_queued)();
    void (*audio_reset)();
    void (*audio_close)();

    // Buttons and the event queue.
    bool (*key_is_down)(int key);
    // Takes the next waiting event; false when none is waiting.
    bool (*poll_event)(DeviceEvent* event);
    // Waits up to `timeout_ms` for an event; one of the DEVICE_WAIT_ values.
    int (*wait_event)(DeviceEvent* event, int timeout_ms);

    // A message box: logged (headless) or shown; returns the answer.
    int (*message_box)(const char* text, const char* title, int buttons);

    // Registry: string values under a key path.
    bool (*setting_get)(const char* key, const char* name, std::string* value);
    bool (*setting_set)(const char* key, const char* name, const std::string& value);

    // The window's title, and bringing the window to the front (null where
    // there is no window).
    void (*window_title_set)(const char* title);
    void (*window_raise)();
};

// Chooses the backend (null: the headless one). Call before device_open.
void device_backend_set(const DeviceBackend* backend);
const DeviceBackend* device_backend();

bool device_open(const char* root);
void device_close();

// The model: OEM text and frame-buffer geometry. False (and nothing changed)
// for a geometry that is not one of the layouts above. The default model is a
// plain device: rows of 240 pixels, top to bottom.
bool device_model_set(const DeviceModelConfig& model);
const char* device_oem_info();
void device_oem_info_set(const char* text);

int64_t device_counter_read();
int64_t device_counter_frequency();
void device_wait_until(int64_t count);

// The frame buffer as the model lays it out. begin returns the pixel at
// column 0, row 0 (null: the frame cannot be drawn now); end finishes the
// access. Pixel (x, y) is at begin() + x * x_pitch + y * y_pitch.
DeviceScreenInfo device_screen_info();
uint16_t* device_frame_buffer_begin();
void device_frame_buffer_end();
// The frame buffer reached at a fixed address, without begin and end: the
// memory seen as a rotated screen, pixel (x, y) at result - 320 * x + y.
// Valid for every x 0..239, y 0..319 whatever the model.
uint16_t* device_fixed_frame_buffer();
// Clears the whole frame buffer to black.
void device_frame_buffer_clear();
// A game frame went to the frame buffer: the screen is refreshed from it and
// shown, and the backend sees the game's bitmap.
void device_frame_shown(int width, int height, int depth, const uint8_t* const* lines);

// The device screen the shell draws its own windows into, in software:
// 240 x 320 RGB565, row after row. device_screen_present shows it.
uint16_t* device_screen();
void device_screen_present();

bool device_audio_open(int sample_rate, int channels);
void device_audio_queue(const int16_t* samples, int count);
int device_audio_queued();
void device_audio_reset();
void device_audio_close();

bool device_key_is_down(int key);
// Takes every waiting event (key states follow them); true when a quit
// request was among them.
bool device_pump_events();
bool device_poll_event(DeviceEvent* event);
int device_wait_event(DeviceEvent* event, int timeout_ms);

int device_message_box(const char* text, const char* title, int buttons);
// The title of the device's window ("VornCE3" until set).
void device_window_title_set(const char* title);
const char* device_window_title();
// Brings the window to the front; the count of requests is kept for tests.
void device_window_raise();
int device_window_raise_count();

bool device_setting_get(const char* key, const char* name, std::string* value);
bool device_setting_set(const char* key, const char* name, const std::string& value);
