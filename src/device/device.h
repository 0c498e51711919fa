// The handheld the shell was written for, as one narrow interface: a 240 x 320
// RGB565 frame buffer, a high-resolution counter, a wave-output device, the
// hardware buttons (read by virtual-key code), message boxes, a registry and a
// file system (device_fs.h). A backend is a table of operations; the headless
// backend (device_headless.h) is the default, a windowed one can replace it.
//
// The shell calls the device_ functions below, never a backend directly.
#pragma once
#include <cstdint>
#include <string>

constexpr int DEVICE_SCREEN_WIDTH = 240;
constexpr int DEVICE_SCREEN_HEIGHT = 320;
// Keys are virtual-key codes 0..255.
constexpr int DEVICE_KEY_COUNT = 256;

// Message box buttons and answers.
constexpr int DEVICE_MB_OK = 0;
constexpr int DEVICE_MB_YESNO = 4;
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

struct DeviceBackend {
    const char* name;
    // Start and stop. `root` is the file-system root folder, or null for the default.
    bool (*open)(const char* root);
    void (*close)();
    // The model's OEM information text.
    const char* (*oem_info)();

    // High-resolution counter.
    int64_t (*counter_read)();
    int64_t (*counter_frequency)();
    // Returns once the counter has reached `count` (the headless clock jumps there).
    void (*wait_until)(int64_t count);

    // Frame buffer: begin returns the pixel at column 0, row 0 (null: the frame
    // cannot be drawn now); end finishes the access.
    DeviceScreenInfo (*screen_info)();
    uint16_t* (*frame_buffer_begin)();
    void (*frame_buffer_end)();
    // A frame was shown; `lines` are the rows of the game's screen bitmap
    // (depth 8 or 16 bits per pixel).
    void (*frame_shown)(int width, int height, int depth, const uint8_t* const* lines);

    // Wave output: 16-bit PCM.
    bool (*audio_open)(int sample_rate, int channels);
    void (*audio_queue)(const int16_t* samples, int count);
    void (*audio_reset)();
    void (*audio_close)();

    // Buttons and the event queue. pump_events handles what is waiting and
    // returns true when a quit request was taken.
    bool (*key_is_down)(int key);
    bool (*pump_events)();

    // A message box: logged (headless) or shown; returns the answer.
    int (*message_box)(const char* text, const char* title, int buttons);

    // Registry: string values under a key path.
    bool (*setting_get)(const char* key, const char* name, std::string* value);
    bool (*setting_set)(const char* key, const char* name, const std::string& value);
};

// Chooses the backend (null: the headless one). Call before device_open.
void device_backend_set(const DeviceBackend* backend);
const DeviceBackend* device_backend();

bool device_open(const char* root);
void device_close();
const char* device_oem_info();

int64_t device_counter_read();
int64_t device_counter_frequency();
void device_wait_until(int64_t count);

DeviceScreenInfo device_screen_info();
uint16_t* device_frame_buffer_begin();
void device_frame_buffer_end();
void device_frame_shown(int width, int height, int depth, const uint8_t* const* lines);

bool device_audio_open(int sample_rate, int channels);
void device_audio_queue(const int16_t* samples, int count);
void device_audio_reset();
void device_audio_close();

bool device_key_is_down(int key);
bool device_pump_events();

int device_message_box(const char* text, const char* title, int buttons);

bool device_setting_get(const char* key, const char* name, std::string* value);
bool device_setting_set(const char* key, const char* name, const std::string& value);
