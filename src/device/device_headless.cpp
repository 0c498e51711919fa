/*
 * Simulates the device without a window, for runs that have to repeat exactly. Time is a counter
 * that moves only when a wait or a shown frame pushes it, and input comes from a script keyed by
 * the number of frames shown. Due script events change the key states and enter the queue, from
 * which the poll and wait functions take them. Screens, game frames, sound, messages and settings
 * are kept in one shared state that the headless_ functions read and steer.
 */
#include "device/device_headless.h"

#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <deque>
#include <filesystem>
#include <map>
#include <system_error>
#include <utility>

#include "device/device_fs.h"

namespace {

// At 44100 samples a second and 2 channels this reserves 44100 * 2 * 64 = 5644800 samples, about
// 11 MB.
constexpr size_t AUDIO_RESERVE_SECONDS = 64;

// Due once the count of shown frames has reached `frame`; an event for frame 0 is due before
// anything is shown.
struct ScriptEvent {
    int64_t frame;
    DeviceEvent event;
};

struct HeadlessState {
    bool open = false;
    std::string temp_root;  // made by open, removed by close
    int64_t clock = 0;
    int64_t last_shown_clock = 0;  // the clock when the last frame was shown
    int64_t frames = 0;
    std::vector<ScriptEvent> script;
    // Index of the first event not yet delivered. Delivered ones stay in the vector before it.
    size_t script_next = 0;
    bool keys[DEVICE_KEY_COUNT] = {};
    std::deque<DeviceEvent> queue;
    HeadlessFrame last_frame;
    std::vector<uint16_t> screen = std::vector<uint16_t>(DEVICE_SCREEN_PIXELS);
    int64_t presents = 0;
    bool frame_buffer_fail = false;
    // What h_audio_queued reports while audio is open. It is set from outside and does not follow
    // the samples queued.
    int audio_backlog = 0;
    bool audio_open = false;
    bool audio_fail = false;
    int audio_rate = 0;
    int audio_channels = 0;
    int audio_opens = 0;
    // Every sample accepted since the last headless_reset, across closing and reopening.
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

// An event arrives: keys change state at once, every event is queued.
void deliver(const DeviceEvent& e) {
    // The key indexes the array unchecked, so headless_script_key and headless_push_event turn
    // away codes outside 0..255 first. The state runs ahead of the queue: after a press and
    // release due on the same frame, the key reads as up while both events still wait.
    HeadlessState& s = st();
    if (e.type == DeviceEventType::key_down || e.type == DeviceEventType::key_up)
        s.keys[e.key] = e.type == DeviceEventType::key_down;
    s.queue.push_back(e);
}

// Applies every scripted event whose frame has been reached.
void apply_script() {
    HeadlessState& s = st();
    while (s.script_next < s.script.size() && s.script[s.script_next].frame <= s.frames)
        deliver(s.script[s.script_next++].event);
}

// Applies the scripted events of the next frame that has any, reached or not.
bool apply_next_script_frame() {
    // Lets a wait go on while no frames are being shown. The frame count itself does not change.
    // With 2 frames shown and events at 5, 5 and 9, one call delivers both events of frame 5 and
    // leaves the last for the next call.
    HeadlessState& s = st();
    if (s.script_next >= s.script.size()) return false;
    const int64_t frame = s.script[s.script_next].frame;
    while (s.script_next < s.script.size() && s.script[s.script_next].frame == frame)
        deliver(s.script[s.script_next++].event);
    return true;
}

// Only the undelivered part is searched. An event for a frame already past therefore goes to its
// front and is delivered at the next check, instead of landing before script_next and being
// skipped.
void add_event(const ScriptEvent& e) {
    HeadlessState& s = st();
    // Keep the script in frame order; events of one frame keep their order.
    auto it = std::upper_bound(s.script.begin() + static_cast<std::ptrdiff_t>(s.script_next), s.script.end(), e,
                               [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
    s.script.insert(it, e);
}

bool h_open(const char* root) {
    HeadlessState& s = st();
    // A second open succeeds without looking at `root`; the folder in use stays.
    if (s.open) return true;
    std::string folder;
    if (root && *root) {
        folder = root;
    } else {
        std::error_code ec;
        std::string tmpl = (std::filesystem::temp_directory_path(ec) / "vornce3-XXXXXX").string();
        // mkdtemp writes the final name over the X's, so it needs a writable, null-terminated
        // copy.
        std::vector<char> buf(tmpl.begin(), tmpl.end());
        buf.push_back('\0');
        if (!::mkdtemp(buf.data())) return false;
        folder = buf.data();
        // Set only for a folder made here, so that h_close and the destructor never delete a
        // folder the caller named.
        s.temp_root = folder;
    }
    if (!device_fs_set_root(folder)) return false;
    s.open = true;
    return true;
}

// The recorded sound, messages, frames and settings remain readable after closing.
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

int64_t h_counter_read() { return st().clock; }
int64_t h_counter_frequency() { return HEADLESS_COUNTER_FREQUENCY; }
void h_wait_until(int64_t count) {
    // A count already past leaves the clock alone, so a wait cannot turn time back.
    if (count > st().clock) st().clock = count;
}

bool h_frame_buffer_available() { return !st().frame_buffer_fail; }
// The shown screen is kept whole every frame, copied a row at a time: the
// library's copy of one row runs in wide vector moves, while its string-move
// form for the whole block costs a step per byte under an
// instruction-counting profiler.
void copy_screen(uint16_t* out, const uint16_t* in) {
    constexpr size_t row_bytes = sizeof(uint16_t) * DEVICE_SCREEN_WIDTH;
    for (int y = 0; y < DEVICE_SCREEN_HEIGHT; y++, out += DEVICE_SCREEN_WIDTH, in += DEVICE_SCREEN_WIDTH)
        std::memcpy(out, in, row_bytes);
}

void h_present(const uint16_t* screen) {
    copy_screen(st().screen.data(), screen);
    st().presents++;
}

void h_frame_shown(int width, int height, int depth, const uint8_t* const* lines) {
    HeadlessState& s = st();
    HeadlessFrame& f = s.last_frame;
    if (lines && width > 0 && height > 0 && (depth == 8 || depth == 16)) {
        size_t row_bytes = static_cast<size_t>(width) * static_cast<size_t>(depth / 8);
        f.width = width;
        f.height = height;
        f.depth = depth;
        // A null row below is skipped and keeps the bytes of the previous frame held at that
        // place, or zeros where the buffer has grown.
        f.pixels.resize(row_bytes * static_cast<size_t>(height));
        for (int y = 0; y < height; y++)
            if (lines[y]) std::memcpy(f.pixels.data() + row_bytes * static_cast<size_t>(y), lines[y], row_bytes);
    } else {
        // A frame without usable lines leaves an empty picture but is still counted and still
        // moves the clock.
        f.width = f.height = 0;
        f.pixels.clear();
    }
    // Taken before the count goes up, so the first frame is number 0.
    f.number = s.frames;
    s.frames++;
    // Frames are at least HEADLESS_FRAME_TICKS apart. If a wait has already carried the clock
    // further than that, nothing is added.
    if (s.clock < s.last_shown_clock + HEADLESS_FRAME_TICKS) s.clock = s.last_shown_clock + HEADLESS_FRAME_TICKS;
    s.last_shown_clock = s.clock;
    // Runs after the count went up: an event scripted for frame 3 arrives as the third frame is
    // shown.
    apply_script();
}

bool h_audio_open(int rate, int channels) {
    HeadlessState& s = st();
    // A negative rate would turn into a huge size in the reserve below.
    if (s.audio_fail || rate < 0 || channels < 1 || channels > 2) return false;
    s.audio_open = true;
    s.audio_rate = rate;
    s.audio_channels = channels;
    s.audio_opens++;
    // Room for about a minute of samples set aside at once: the kept samples are
    // then not moved again and again as a run's queue grows.
    s.audio.reserve(s.audio.size() + static_cast<size_t>(rate) * static_cast<size_t>(channels) * AUDIO_RESERVE_SECONDS);
    return true;
}
void h_audio_queue(const int16_t* samples, int count) {
    HeadlessState& s = st();
    // Samples sent while audio is closed are dropped. `count` is in single 16-bit values, so a
    // stereo pair counts as 2.
    if (!s.audio_open) return;
    s.audio.insert(s.audio.end(), samples, samples + count);
}
int h_audio_queued() { return st().audio_open ? st().audio_backlog : 0; }
// Leaves both the recorded samples and the reported backlog as they are.
void h_audio_reset() {}
void h_audio_close() { st().audio_open = false; }

bool h_key_is_down(int key) {
    // Brings key states up to the current frame even if nobody polls the queue.
    apply_script();
    return st().keys[key];
}

bool h_poll_event(DeviceEvent* event) {
    apply_script();
    HeadlessState& s = st();
    if (s.queue.empty()) return false;
    *event = s.queue.front();
    s.queue.pop_front();
    return true;
}

// Never blocks and ignores the timeout. With the queue empty it jumps to the next scripted frame,
// which queues at least one event for the second poll to take; with the script used up too, it
// reports that nothing can come.
int h_wait_event(DeviceEvent* event, int) {
    if (h_poll_event(event)) return DEVICE_WAIT_EVENT;
    if (!apply_next_script_frame()) return DEVICE_WAIT_NEVER;
    return h_poll_event(event) ? DEVICE_WAIT_EVENT : DEVICE_WAIT_TIMEOUT;
}

int h_message_box(const char* text, const char* title, int buttons) {
    // Nobody sees a box here: its text goes to standard error as well, after
    // whatever standard output holds, and is never left in a buffer.
    std::fflush(stdout);
    std::fprintf(stderr, "%s: %s\n", title, text);
    std::fflush(stderr);
    st().messages.push_back({title, text, buttons});
    // The preset answer is given whatever buttons were asked for.
    return st().answer;
}

bool h_setting_get(const char* key, const char* name, std::string* value) {
    auto& m = st().settings;
    auto it = m.find({key, name});
    if (it == m.end()) return false;
    // A null `value` only asks whether the setting exists. When it is missing, `value` keeps its
    // content.
    if (value) *value = it->second;
    return true;
}
bool h_setting_set(const char* key, const char* name, const std::string& value) {
    st().settings[{key, name}] = value;
    return true;
}

// Filled by position, so the entries must keep the order of DeviceBackend's fields. Only the last
// two may be null: device.cpp tests those before calling and calls the rest directly.
const DeviceBackend headless_backend = {
    "headless",
    h_open,
    h_close,
    h_counter_read,
    h_counter_frequency,
    h_wait_until,
    h_frame_buffer_available,
    h_present,
    h_frame_shown,
    h_audio_open,
    h_audio_queue,
    h_audio_queued,
    h_audio_reset,
    h_audio_close,
    h_key_is_down,
    h_poll_event,
    h_wait_event,
    h_message_box,
    h_setting_get,
    h_setting_set,
    nullptr,  // no window to title
    nullptr,  // nor to raise
};

}  // namespace

const DeviceBackend* device_headless_backend() { return &headless_backend; }

// Returns the simulation to its starting state between runs. Whether the device and audio are
// open, the audio format and the temporary root are left alone.
void headless_reset() {
    HeadlessState& s = st();
    s.clock = 0;
    s.last_shown_clock = 0;
    s.frames = 0;
    s.script.clear();
    // Has to go back together with the script: add_event uses it as an offset into the vector, and
    // an old value would lie past the end.
    s.script_next = 0;
    std::fill(std::begin(s.keys), std::end(s.keys), false);
    s.queue.clear();
    s.last_frame = HeadlessFrame{};
    std::fill(s.screen.begin(), s.screen.end(), 0);
    s.presents = 0;
    s.frame_buffer_fail = false;
    s.audio_backlog = 0;
    // The geometry and OEM text live in device.cpp, so they are reset through its own call.
    device_model_set({"", 1, DEVICE_SCREEN_WIDTH});
    device_frame_buffer_clear();
    s.audio.clear();
    s.audio_fail = false;
    s.audio_opens = 0;
    s.messages.clear();
    s.answer = DEVICE_ANSWER_OK;
    s.settings.clear();
}

void headless_script_key(int64_t frame, int key, bool down) {
    if (key < 0 || key >= DEVICE_KEY_COUNT) return;
    DeviceEvent e;
    e.type = down ? DeviceEventType::key_down : DeviceEventType::key_up;
    e.key = key;
    add_event({frame, e});
}
void headless_script_quit(int64_t frame) {
    DeviceEvent e;
    e.type = DeviceEventType::quit;
    add_event({frame, e});
}
void headless_script_mouse(int64_t frame, DeviceEventType type, int x, int y) {
    DeviceEvent e;
    e.type = type;
    e.x = x;
    e.y = y;
    add_event({frame, e});
}
// Delivered at once, without regard to the frame count, behind what is already queued.
void headless_push_event(const DeviceEvent& event) {
    if ((event.type == DeviceEventType::key_down || event.type == DeviceEventType::key_up) &&
        (event.key < 0 || event.key >= DEVICE_KEY_COUNT))
        return;
    deliver(event);
}
int64_t headless_frame_count() { return st().frames; }
const HeadlessFrame& headless_last_frame() { return st().last_frame; }
// The last presented screen in upright rows of 240 pixels, not the memory laid out by the model's
// pitches.
const std::vector<uint16_t>& headless_frame_buffer() { return st().screen; }
int64_t headless_present_count() { return st().presents; }
void headless_audio_set_backlog(int samples) { st().audio_backlog = samples < 0 ? 0 : samples; }
// Makes device_frame_buffer_begin return null until switched off or reset.
void headless_frame_buffer_fail(bool fail) { st().frame_buffer_fail = fail; }
const std::vector<int16_t>& headless_audio() { return st().audio; }
bool headless_audio_is_open() { return st().audio_open; }
int headless_audio_rate() { return st().audio_rate; }
int headless_audio_channels() { return st().audio_channels; }
int headless_audio_open_count() { return st().audio_opens; }
void headless_audio_fail_open(bool fail) { st().audio_fail = fail; }
const std::vector<HeadlessMessage>& headless_messages() { return st().messages; }
void headless_set_message_answer(int answer) { st().answer = answer; }
void headless_set_oem_info(const std::string& text) { device_oem_info_set(text.c_str()); }
int64_t headless_clock() { return st().clock; }
