#include "device/device_headless.h"

#include <stdlib.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <system_error>
#include <utility>

#include "device/device_fs.h"

namespace {

struct ScriptEvent {
    int64_t frame;
    int key;    // -1: a quit request
    bool down;
};

struct HeadlessState {
    bool open = false;
    std::string temp_root;  // made by open, removed by close
    std::string oem;
    int64_t clock = 0;
    int64_t frames = 0;
    std::vector<ScriptEvent> script;
    size_t script_next = 0;
    bool keys[DEVICE_KEY_COUNT] = {};
    bool quit_pending = false;
    HeadlessFrame last_frame;
    std::vector<uint16_t> frame_buffer = std::vector<uint16_t>(DEVICE_SCREEN_WIDTH * DEVICE_SCREEN_HEIGHT);
    bool in_draw = false;
    bool audio_open = false;
    bool audio_fail = false;
    int audio_rate = 0;
    int audio_channels = 0;
    int audio_opens = 0;
    std::vector<int16_t> audio;
    std::vector<HeadlessMessage> messages;
    int answer = DEVICE_ANSWER_OK;
    std::map<std::pair<std::string, std::string>, std::string> settings;

    // A temporary root still open at program exit is removed with the state.
    ~HeadlessState() {
        if (!temp_root.empty()) {
            std::error_code ec;
            std::filesystem::remove_all(temp_root, ec);
        }
    }
};

HeadlessState& st() {
    static HeadlessState s;
    return s;
}

// Applies every scripted event whose frame has been reached.
void apply_script() {
    HeadlessState& s = st();
    while (s.script_next < s.script.size() && s.script[s.script_next].frame <= s.frames) {
        const ScriptEvent& e = s.script[s.script_next++];
        if (e.key < 0)
            s.quit_pending = true;
        else
            s.keys[e.key] = e.down;
    }
}

void add_event(const ScriptEvent& e) {
    HeadlessState& s = st();
    // Keep the script in frame order; events of one frame keep their order.
    auto it = std::upper_bound(s.script.begin() + static_cast<std::ptrdiff_t>(s.script_next), s.script.end(), e,
                               [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
    s.script.insert(it, e);
}

bool h_open(const char* root) {
    HeadlessState& s = st();
    if (s.open) return true;
    std::string folder;
    if (root && *root) {
        folder = root;
    } else {
        std::error_code ec;
        std::string tmpl = (std::filesystem::temp_directory_path(ec) / "vornce3-XXXXXX").string();
        std::vector<char> buf(tmpl.begin(), tmpl.end());
        buf.push_back('\0');
        if (!::mkdtemp(buf.data())) return false;
        folder = buf.data();
        s.temp_root = folder;
    }
    if (!device_fs_set_root(folder)) return false;
    s.open = true;
    return true;
}

void h_close() {
    HeadlessState& s = st();
    if (s.audio_open) s.audio_open = false;
    if (!s.temp_root.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(s.temp_root, ec);
        s.temp_root.clear();
    }
    s.open = false;
}

const char* h_oem_info() { return st().oem.c_str(); }

int64_t h_counter_read() { return st().clock; }
int64_t h_counter_frequency() { return HEADLESS_COUNTER_FREQUENCY; }
void h_wait_until(int64_t count) {
    if (count > st().clock) st().clock = count;
}

DeviceScreenInfo h_screen_info() { return {DEVICE_SCREEN_WIDTH, DEVICE_SCREEN_HEIGHT, 1, DEVICE_SCREEN_WIDTH, 16}; }
uint16_t* h_frame_buffer_begin() {
    st().in_draw = true;
    return st().frame_buffer.data();
}
void h_frame_buffer_end() { st().in_draw = false; }

void h_frame_shown(int width, int height, int depth, const uint8_t* const* lines) {
    HeadlessState& s = st();
    HeadlessFrame& f = s.last_frame;
    if (lines && width > 0 && height > 0 && (depth == 8 || depth == 16)) {
        size_t row_bytes = static_cast<size_t>(width) * static_cast<size_t>(depth / 8);
        f.width = width;
        f.height = height;
        f.depth = depth;
        f.pixels.resize(row_bytes * static_cast<size_t>(height));
        for (int y = 0; y < height; y++)
            if (lines[y]) std::memcpy(f.pixels.data() + row_bytes * static_cast<size_t>(y), lines[y], row_bytes);
    } else {
        f.width = f.height = 0;
        f.pixels.clear();
    }
    f.number = s.frames;
    s.frames++;
    apply_script();
}

bool h_audio_open(int rate, int channels) {
    HeadlessState& s = st();
    if (s.audio_fail || rate < 0 || channels < 1 || channels > 2) return false;
    s.audio_open = true;
    s.audio_rate = rate;
    s.audio_channels = channels;
    s.audio_opens++;
    return true;
}
void h_audio_queue(const int16_t* samples, int count) {
    HeadlessState& s = st();
    if (!s.audio_open) return;
    s.audio.insert(s.audio.end(), samples, samples + count);
}
void h_audio_reset() {}
void h_audio_close() { st().audio_open = false; }

bool h_key_is_down(int key) {
    apply_script();
    return st().keys[key];
}

bool h_pump_events() {
    apply_script();
    HeadlessState& s = st();
    bool quit = s.quit_pending;
    s.quit_pending = false;
    return quit;
}

int h_message_box(const char* text, const char* title, int buttons) {
    st().messages.push_back({title, text, buttons});
    return st().answer;
}

bool h_setting_get(const char* key, const char* name, std::string* value) {
    auto& m = st().settings;
    auto it = m.find({key, name});
    if (it == m.end()) return false;
    if (value) *value = it->second;
    return true;
}
bool h_setting_set(const char* key, const char* name, const std::string& value) {
    st().settings[{key, name}] = value;
    return true;
}

const DeviceBackend headless_backend = {
    "headless",
    h_open,
    h_close,
    h_oem_info,
    h_counter_read,
    h_counter_frequency,
    h_wait_until,
    h_screen_info,
    h_frame_buffer_begin,
    h_frame_buffer_end,
    h_frame_shown,
    h_audio_open,
    h_audio_queue,
    h_audio_reset,
    h_audio_close,
    h_key_is_down,
    h_pump_events,
    h_message_box,
    h_setting_get,
    h_setting_set,
};

}  // namespace

const DeviceBackend* device_headless_backend() { return &headless_backend; }

void headless_reset() {
    HeadlessState& s = st();
    s.clock = 0;
    s.frames = 0;
    s.script.clear();
    s.script_next = 0;
    std::fill(std::begin(s.keys), std::end(s.keys), false);
    s.quit_pending = false;
    s.last_frame = HeadlessFrame{};
    std::fill(s.frame_buffer.begin(), s.frame_buffer.end(), 0);
    s.audio.clear();
    s.audio_fail = false;
    s.audio_opens = 0;
    s.messages.clear();
    s.answer = DEVICE_ANSWER_OK;
    s.settings.clear();
}

void headless_script_key(int64_t frame, int key, bool down) {
    if (key < 0 || key >= DEVICE_KEY_COUNT) return;
    add_event({frame, key, down});
}
void headless_script_quit(int64_t frame) { add_event({frame, -1, true}); }
int64_t headless_frame_count() { return st().frames; }
const HeadlessFrame& headless_last_frame() { return st().last_frame; }
const std::vector<uint16_t>& headless_frame_buffer() { return st().frame_buffer; }
const std::vector<int16_t>& headless_audio() { return st().audio; }
bool headless_audio_is_open() { return st().audio_open; }
int headless_audio_rate() { return st().audio_rate; }
int headless_audio_channels() { return st().audio_channels; }
int headless_audio_open_count() { return st().audio_opens; }
void headless_audio_fail_open(bool fail) { st().audio_fail = fail; }
const std::vector<HeadlessMessage>& headless_messages() { return st().messages; }
void headless_set_message_answer(int answer) { st().answer = answer; }
void headless_set_oem_info(const std::string& text) { st().oem = text; }
int64_t headless_clock() { return st().clock; }
