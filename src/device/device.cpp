/*
 * Routes the shell's calls to the chosen backend's table and keeps the state that all backends
 * share. A game frame is drawn through the pointer from device_frame_buffer_begin;
 * device_frame_shown then turns it into upright rows in the screen memory and hands those to the
 * backend. The shell's own windows are drawn straight into that screen memory and shown with
 * device_screen_present. Null message and setting texts and key codes out of range are dealt with
 * here, before a backend gets them.
 */
#include "device/device.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "device/device_headless.h"
#include "device/device_instance.h"

namespace {
const DeviceBackend* current = nullptr;
std::string window_title = "VornCE3";
int raise_count = 0;

// A request from a second copy of the program brings the window to the front.
void take_raise_request() {
    if (device_instance_raise_requested()) device_window_raise();
}

// Settles on the headless backend at first use, so the calls below work even if device_backend_set
// was never called.
const DeviceBackend& backend() {
    if (!current) current = device_headless_backend();
    return *current;
}

// The frame buffer as the model lays it out, the screen as the shell sees it
// (rows of 240 pixels), and where pixel (0, 0) sits in the frame buffer.
struct DeviceScreenState {
    std::vector<uint16_t> frame_buffer = std::vector<uint16_t>(DEVICE_SCREEN_PIXELS);
    std::vector<uint16_t> screen = std::vector<uint16_t>(DEVICE_SCREEN_PIXELS);
    int x_pitch = 1;
    int y_pitch = DEVICE_SCREEN_WIDTH;
    int origin = 0;
    std::string oem;
};

DeviceScreenState& scr() {
    static DeviceScreenState s;
    return s;
}

// Other pitches could make refresh_screen read outside the 76800 pixels; with these, origin plus
// offset stays within 0 to 76799.
bool geometry_valid(int xp, int yp) {
    return (std::abs(xp) == 1 && std::abs(yp) == DEVICE_SCREEN_WIDTH) ||
           (std::abs(xp) == DEVICE_SCREEN_HEIGHT && std::abs(yp) == 1);
}

// Copies the frame buffer into the screen through the model's geometry.
void refresh_screen() {
    DeviceScreenState& s = scr();
    const uint16_t* base = s.frame_buffer.data() + s.origin;
    uint16_t* out = s.screen.data();
    for (int y = 0; y < DEVICE_SCREEN_HEIGHT; y++, out += DEVICE_SCREEN_WIDTH) {
        const uint16_t* p = base + static_cast<std::ptrdiff_t>(y) * s.y_pitch;
        // A screen row lies in order in memory only when x_pitch is 1, whichever way y_pitch runs.
        // Other layouts are gathered pixel by pixel.
        if (s.x_pitch == 1) {
            std::memcpy(out, p, sizeof(uint16_t) * DEVICE_SCREEN_WIDTH);
            continue;
        }
        for (int x = 0; x < DEVICE_SCREEN_WIDTH; x++, p += s.x_pitch) out[x] = *p;
    }
}
}  // namespace

void device_backend_set(const DeviceBackend* b) { current = b ? b : device_headless_backend(); }
const DeviceBackend* device_backend() { return &backend(); }

bool device_open(const char* root) { return backend().open(root); }
void device_close() { backend().close(); }

bool device_model_set(const DeviceModelConfig& model) {
    if (!geometry_valid(model.x_pitch, model.y_pitch)) return false;
    DeviceScreenState& s = scr();
    s.x_pitch = model.x_pitch;
    s.y_pitch = model.y_pitch;
    // A negative pitch counts down from the far end. With x_pitch -320 and y_pitch 1 the origin is
    // 320 * 239 = 76480: pixel (239, 0) lands at index 0 and pixel (0, 319) at 76799, the last
    // one.
    s.origin = (model.x_pitch < 0 ? -model.x_pitch * (DEVICE_SCREEN_WIDTH - 1) : 0) +
               (model.y_pitch < 0 ? -model.y_pitch * (DEVICE_SCREEN_HEIGHT - 1) : 0);
    s.oem = model.oem_info ? model.oem_info : "";
    return true;
}
const char* device_oem_info() { return scr().oem.c_str(); }
void device_oem_info_set(const char* text) { scr().oem = text ? text : ""; }

int64_t device_counter_read() { return backend().counter_read(); }
int64_t device_counter_frequency() { return backend().counter_frequency(); }
void device_wait_until(int64_t count) { backend().wait_until(count); }

DeviceScreenInfo device_screen_info() {
    return {DEVICE_SCREEN_WIDTH, DEVICE_SCREEN_HEIGHT, scr().x_pitch, scr().y_pitch, 16};
}
uint16_t* device_frame_buffer_begin() {
    if (!backend().frame_buffer_available()) return nullptr;
    return scr().frame_buffer.data() + scr().origin;
}
void device_frame_buffer_end() {}
uint16_t* device_fixed_frame_buffer() {
    // Index 76480, the pixel begin gives for pitches -320 and 1.
    return scr().frame_buffer.data() + DEVICE_SCREEN_HEIGHT * (DEVICE_SCREEN_WIDTH - 1);
}
void device_frame_buffer_clear() { std::fill(scr().frame_buffer.begin(), scr().frame_buffer.end(), 0); }

// The refresh comes first because present shows the screen copy, not the frame buffer. It
// overwrites the whole screen, the shell's own drawing included. In the headless backend
// frame_shown also releases scripted events, so the picture is shown before they arrive.
void device_frame_shown(int width, int height, int depth, const uint8_t* const* lines) {
    refresh_screen();
    backend().present(scr().screen.data());
    backend().frame_shown(width, height, depth, lines);
}

uint16_t* device_screen() { return scr().screen.data(); }
void device_screen_present() { backend().present(scr().screen.data()); }

bool device_audio_open(int sample_rate, int channels) { return backend().audio_open(sample_rate, channels); }
void device_audio_queue(const int16_t* samples, int count) {
    if (samples && count > 0) backend().audio_queue(samples, count);
}
int device_audio_queued() { return backend().audio_queued(); }
void device_audio_reset() { backend().audio_reset(); }
void device_audio_close() { backend().audio_close(); }

bool device_key_is_down(int key) {
    if (key < 0 || key >= DEVICE_KEY_COUNT) return false;
    return backend().key_is_down(key);
}
// Events other than quit are dropped here and can no longer be had from device_poll_event.
bool device_pump_events() {
    take_raise_request();
    bool quit = false;
    DeviceEvent e;
    while (backend().poll_event(&e))
        if (e.type == DeviceEventType::quit) quit = true;
    return quit;
}
bool device_poll_event(DeviceEvent* event) {
    take_raise_request();
    // With a null event the next one is still taken from the queue, then dropped.
    DeviceEvent scratch;
    return backend().poll_event(event ? event : &scratch);
}
int device_wait_event(DeviceEvent* event, int timeout_ms) {
    take_raise_request();
    DeviceEvent scratch;
    return backend().wait_event(event ? event : &scratch, timeout_ms < 0 ? 0 : timeout_ms);
}

void device_window_title_set(const char* title) {
    window_title = title ? title : "";
    if (backend().window_title_set) backend().window_title_set(window_title.c_str());
}
const char* device_window_title() { return window_title.c_str(); }

void device_window_raise() {
    // Counted even when the backend has no window to raise.
    raise_count++;
    if (backend().window_raise) backend().window_raise();
}
int device_window_raise_count() { return raise_count; }

int device_message_box(const char* text, const char* title, int buttons) {
    return backend().message_box(text ? text : "", title ? title : "", buttons);
}

bool device_setting_get(const char* key, const char* name, std::string* value) {
    return backend().setting_get(key ? key : "", name ? name : "", value);
}
bool device_setting_set(const char* key, const char* name, const std::string& value) {
    return backend().setting_set(key ? key : "", name ? name : "", value);
}
