#include "device/device.h"

#include "device/device_headless.h"

namespace {
const DeviceBackend* current = nullptr;

const DeviceBackend& backend() {
    if (!current) current = device_headless_backend();
    return *current;
}
}  // namespace

void device_backend_set(const DeviceBackend* b) { current = b ? b : device_headless_backend(); }
const DeviceBackend* device_backend() { return &backend(); }

bool device_open(const char* root) { return backend().open(root); }
void device_close() { backend().close(); }
const char* device_oem_info() { return backend().oem_info(); }

int64_t device_counter_read() { return backend().counter_read(); }
int64_t device_counter_frequency() { return backend().counter_frequency(); }
void device_wait_until(int64_t count) { backend().wait_until(count); }

DeviceScreenInfo device_screen_info() { return backend().screen_info(); }
uint16_t* device_frame_buffer_begin() { return backend().frame_buffer_begin(); }
void device_frame_buffer_end() { backend().frame_buffer_end(); }
void device_frame_shown(int width, int height, int depth, const uint8_t* const* lines) {
    backend().frame_shown(width, height, depth, lines);
}

bool device_audio_open(int sample_rate, int channels) { return backend().audio_open(sample_rate, channels); }
void device_audio_queue(const int16_t* samples, int count) {
    if (samples && count > 0) backend().audio_queue(samples, count);
}
void device_audio_reset() { backend().audio_reset(); }
void device_audio_close() { backend().audio_close(); }

bool device_key_is_down(int key) {
    if (key < 0 || key >= DEVICE_KEY_COUNT) return false;
    return backend().key_is_down(key);
}
bool device_pump_events() { return backend().pump_events(); }

int device_message_box(const char* text, const char* title, int buttons) {
    return backend().message_box(text ? text : "", title ? title : "", buttons);
}

bool device_setting_get(const char* key, const char* name, std::string* value) {
    return backend().setting_get(key ? key : "", name ? name : "", value);
}
bool device_setting_set(const char* key, const char* name, const std::string& value) {
    return backend().setting_set(key ? key : "", name ? name : "", value);
}
