/*
 * Runs the device in an SDL window when the build has SDL2: it draws the screen, plays queued
 * sound, turns keyboard and mouse input into device events and keeps settings in a registry file.
 * The backend functions are reached through one table and share a single static state, which
 * s_open fills and s_close takes down. A presented screen is remembered by pointer so that window
 * events can draw it again. While the window is open, key states change only as events are
 * translated, so they are as fresh as the last poll or wait.
 */
#include "device/device_sdl.h"

#if defined(VORN_HAVE_SDL2)
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "device/device_fs.h"
#include "device/device_registry.h"

namespace {

// Virtual-key codes of the device's buttons.
constexpr int VK_BUTTON1 = DEVICE_VKEY_BUTTON1, VK_BUTTON2 = DEVICE_VKEY_BUTTON2, VK_BUTTON3 = DEVICE_VKEY_BUTTON3,
              VK_BUTTON4 = DEVICE_VKEY_BUTTON4;
constexpr int VK_ACTION1 = DEVICE_VKEY_ACTION1, VK_ACTION2 = DEVICE_VKEY_ACTION2;

struct SdlState {
    bool open = false;
    // 0 lets choose_scale fit the window to the desktop; a positive value is used as it is.
    int scale = 0;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    // Borrowed from the last s_present call, not copied: the buffer must stay alive until another
    // is presented or the window closes, since an exposed window is drawn from it again.
    const uint16_t* last_screen = nullptr;
    SDL_AudioDeviceID audio = 0;
    int audio_channels = 1;
    // Indexed by virtual key, with left and right Shift, Ctrl and Alt in separate entries.
    bool keys[DEVICE_KEY_COUNT] = {};
    std::string registry_path;
};

SdlState sdl;

// The PC key that stands for each virtual key (0: none).
int virtual_key(SDL_Scancode sc) {
    // SDL numbers letters, digits 1 to 9 and F1 to F12 in unbroken runs, so an offset is enough: C
    // is two past A and gives 'A' + 2 = 67. SDL puts 0 after 9, which is why the switch handles
    // it.
    if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) return 'A' + (sc - SDL_SCANCODE_A);
    if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9) return '1' + (sc - SDL_SCANCODE_1);
    if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12) {
        // These two act as device buttons and must be caught before the run is mapped; the others
        // keep their place, F5 giving 112 + 4 = 116.
        if (sc == SDL_SCANCODE_F6) return VK_BUTTON3;
        if (sc == SDL_SCANCODE_F7) return VK_BUTTON4;
        return 112 + (sc - SDL_SCANCODE_F1);
    }
    if (sc >= SDL_SCANCODE_KP_1 && sc <= SDL_SCANCODE_KP_9) return 97 + (sc - SDL_SCANCODE_KP_1);
    switch (sc) {
        case SDL_SCANCODE_0: return '0';
        case SDL_SCANCODE_ESCAPE: return 27;
        case SDL_SCANCODE_RETURN: return 13;
        case SDL_SCANCODE_KP_ENTER: return 13;
        case SDL_SCANCODE_BACKSPACE: return 8;
        case SDL_SCANCODE_TAB: return 9;
        case SDL_SCANCODE_SPACE: return 32;
        case SDL_SCANCODE_MINUS: return 189;
        case SDL_SCANCODE_EQUALS: return 187;
        case SDL_SCANCODE_LEFTBRACKET: return VK_ACTION1;
        case SDL_SCANCODE_RIGHTBRACKET: return VK_ACTION2;
        case SDL_SCANCODE_BACKSLASH: return 220;
        case SDL_SCANCODE_SEMICOLON: return 186;
        case SDL_SCANCODE_APOSTROPHE: return 222;
        case SDL_SCANCODE_GRAVE: return 192;
        case SDL_SCANCODE_COMMA: return 188;
        case SDL_SCANCODE_PERIOD: return 190;
        case SDL_SCANCODE_SLASH: return 191;
        case SDL_SCANCODE_CAPSLOCK: return 20;
        case SDL_SCANCODE_PRINTSCREEN: return 42;
        case SDL_SCANCODE_SCROLLLOCK: return 145;
        case SDL_SCANCODE_PAUSE: return 19;
        case SDL_SCANCODE_INSERT: return VK_BUTTON1;
        case SDL_SCANCODE_DELETE: return VK_BUTTON2;
        case SDL_SCANCODE_HOME: return 36;
        case SDL_SCANCODE_END: return 35;
        case SDL_SCANCODE_PAGEUP: return 33;
        case SDL_SCANCODE_PAGEDOWN: return 34;
        case SDL_SCANCODE_RIGHT: return 39;
        case SDL_SCANCODE_LEFT: return 37;
        case SDL_SCANCODE_DOWN: return 40;
        case SDL_SCANCODE_UP: return 38;
        case SDL_SCANCODE_NUMLOCKCLEAR: return 144;
        case SDL_SCANCODE_KP_DIVIDE: return 111;
        case SDL_SCANCODE_KP_MULTIPLY: return 106;
        case SDL_SCANCODE_KP_MINUS: return 109;
        case SDL_SCANCODE_KP_PLUS: return 107;
        case SDL_SCANCODE_KP_0: return 96;
        case SDL_SCANCODE_KP_PERIOD: return 110;
        case SDL_SCANCODE_LCTRL: return 162;
        case SDL_SCANCODE_RCTRL: return 163;
        case SDL_SCANCODE_LSHIFT: return 160;
        case SDL_SCANCODE_RSHIFT: return 161;
        case SDL_SCANCODE_LALT: return 164;
        case SDL_SCANCODE_RALT: return 165;
        case SDL_SCANCODE_LGUI: return 91;
        case SDL_SCANCODE_RGUI: return 92;
        case SDL_SCANCODE_APPLICATION: return 93;
        default: return 0;
    }
}

// Draws the last presented screen, enlarged by the renderer's logical size; before the first
// present there is nothing to draw. A row is DEVICE_SCREEN_WIDTH pixels of two bytes, hence the
// pitch.
void render() {
    if (!sdl.renderer || !sdl.texture || !sdl.last_screen) return;
    SDL_UpdateTexture(sdl.texture, nullptr, sdl.last_screen, DEVICE_SCREEN_WIDTH * 2);
    SDL_SetRenderDrawColor(sdl.renderer, 0, 0, 0, 255);
    // SDL leaves the back buffer undefined after a present, so each drawing starts from black,
    // which also fills any border around the scaled image.
    SDL_RenderClear(sdl.renderer);
    SDL_RenderCopy(sdl.renderer, sdl.texture, nullptr, nullptr);
    SDL_RenderPresent(sdl.renderer);
}

// Picks whole window pixels per device pixel. With a 240 x 320 screen on a 1920 x 1080 desktop,
// the width allows 8 and the height (1080 - 80) / 320 = 3, so the scale is 3. The automatic result
// stays within 1 to 4, and 2 is used when the desktop size is unknown; a preset scale skips these
// limits.
int choose_scale() {
    if (sdl.scale > 0) return sdl.scale;
    SDL_DisplayMode mode;
    int scale = 2;
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.w > 0 && mode.h > 0)
        scale = std::min(mode.w / DEVICE_SCREEN_WIDTH, (mode.h - 80) / DEVICE_SCREEN_HEIGHT);
    return std::clamp(scale, 1, 4);
}

void s_close();

// Opens the window, then the device's folder. Calling it while open succeeds and ignores `root`.
// Failures after the window is attempted go through s_close, which copes with a half-built state.
bool s_open(const char* root) {
    if (sdl.open) return true;
    // SDL reads this hint when a texture is created, so it must be set first; "0" selects
    // nearest-pixel scaling, which keeps pixel edges sharp.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        std::fprintf(stderr, "VornCE3: cannot open the window system: %s\n", SDL_GetError());
        return false;
    }
    // Without a display SDL falls back to drawing nowhere; a window nobody
    // can see is no use to a person, unless that driver was asked for.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* wanted = SDL_getenv("SDL_VIDEODRIVER");
    if (driver && (!wanted || !*wanted) &&
        (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0)) {
        std::fprintf(stderr, "VornCE3: no display to open a window on\n");
        SDL_Quit();
        return false;
    }
    const int scale = choose_scale();
    sdl.window = SDL_CreateWindow(device_window_title(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  DEVICE_SCREEN_WIDTH * scale, DEVICE_SCREEN_HEIGHT * scale, SDL_WINDOW_SHOWN);
    if (sdl.window) {
        sdl.renderer = SDL_CreateRenderer(sdl.window, -1, SDL_RENDERER_ACCELERATED);
        if (!sdl.renderer) sdl.renderer = SDL_CreateRenderer(sdl.window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (sdl.renderer) {
        SDL_RenderSetLogicalSize(sdl.renderer, DEVICE_SCREEN_WIDTH, DEVICE_SCREEN_HEIGHT);
        SDL_RenderSetIntegerScale(sdl.renderer, SDL_TRUE);
        sdl.texture = SDL_CreateTexture(sdl.renderer, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING,
                                        DEVICE_SCREEN_WIDTH, DEVICE_SCREEN_HEIGHT);
    }
    // Each step above runs only if the one before it worked, so a null texture stands for a failed
    // window, renderer or texture alike.
    if (!sdl.texture) {
        std::fprintf(stderr, "VornCE3: cannot create the window: %s\n", SDL_GetError());
        s_close();
        return false;
    }
    const std::string folder = (root && *root) ? std::string(root) : device_fs_root();
    if (!device_fs_set_root(folder)) {
        std::fprintf(stderr, "VornCE3: cannot use the folder %s\n", folder.c_str());
        s_close();
        return false;
    }
    // Taken from device_fs_root() only after the root has been set, so the registry lies in the
    // folder now in use.
    sdl.registry_path = (std::filesystem::path(device_fs_root()) / "registry.txt").string();
    std::fill(std::begin(sdl.keys), std::end(sdl.keys), false);
    sdl.open = true;
    return true;
}

void s_audio_close();

// Releases what s_open and s_audio_open made, in reverse order of dependence: sound, texture,
// renderer, window, then SDL itself. Null handles are skipped, so it also serves an open that
// failed midway.
void s_close() {
    s_audio_close();
    if (sdl.texture) SDL_DestroyTexture(sdl.texture);
    if (sdl.renderer) SDL_DestroyRenderer(sdl.renderer);
    if (sdl.window) SDL_DestroyWindow(sdl.window);
    sdl.texture = nullptr;
    sdl.renderer = nullptr;
    sdl.window = nullptr;
    sdl.last_screen = nullptr;
    SDL_Quit();
    sdl.open = false;
}

int64_t s_counter_read() { return static_cast<int64_t>(SDL_GetPerformanceCounter()); }
int64_t s_counter_frequency() { return static_cast<int64_t>(SDL_GetPerformanceFrequency()); }

// Sleeps until about two milliseconds before the target, then spins on the
// counter for the last stretch.
void s_wait_until(int64_t count) {
    const int64_t freq = s_counter_frequency();
    // A 500th of a second in counter units, 2 ms: SDL_Delay may oversleep, and the margin absorbs
    // it.
    const int64_t margin = freq / 500;
    for (;;) {
        const int64_t left = count - s_counter_read();
        if (left <= 0) return;
        if (left > margin) {
            // With 10 ms left this sleeps 8. With 2.5 ms left the division gives 0, which is
            // raised to 1 so that the loop still sleeps. Within the margin the loop only reads the
            // counter.
            const int64_t ms = (left - margin) * 1000 / freq;
            SDL_Delay(static_cast<Uint32>(std::max<int64_t>(ms, 1)));
        }
    }
}

bool s_frame_buffer_available() { return sdl.open; }

void s_present(const uint16_t* screen) {
    sdl.last_screen = screen;
    render();
}

// Nothing is kept of the game's bitmap here; the window is drawn from the screen given to
// s_present.
void s_frame_shown(int, int, int, const uint8_t* const*) {}

// Replaces the device already open, even when the new format is then refused. After a failure the
// handle is 0, and the other audio functions do nothing or report an empty queue.
bool s_audio_open(int rate, int channels) {
    s_audio_close();
    if (rate <= 0 || channels < 1 || channels > 2) return false;
    // Sound is started on first use, apart from the window, so a machine without sound output can
    // still open the window.
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "VornCE3: no sound output: %s\n", SDL_GetError());
        return false;
    }
    SDL_AudioSpec want{}, have{};
    want.freq = rate;
    want.format = AUDIO_S16SYS;
    want.channels = static_cast<Uint8>(channels);
    want.samples = 512;
    want.callback = nullptr;  // queued from the emulator's own thread
    // The final 0 allows no changes to the format: SDL converts where the hardware differs, so
    // `have` need not be looked at.
    sdl.audio = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (sdl.audio == 0) {
        std::fprintf(stderr, "VornCE3: cannot open the sound output: %s\n", SDL_GetError());
        return false;
    }
    sdl.audio_channels = channels;
    // SDL opens audio devices paused; without this call queued samples would never play.
    SDL_PauseAudioDevice(sdl.audio, 0);
    return true;
}

// `count` is the number of 16-bit values, two bytes each, so in stereo a left and right pair
// counts as two.
void s_audio_queue(const int16_t* samples, int count) {
    if (sdl.audio) SDL_QueueAudio(sdl.audio, samples, static_cast<Uint32>(count) * 2);
}

// Gives the backlog in samples per channel: 4096 queued bytes in stereo are 2048 values, or 1024.
int s_audio_queued() {
    if (!sdl.audio) return 0;
    return static_cast<int>(SDL_GetQueuedAudioSize(sdl.audio) / 2 / static_cast<Uint32>(sdl.audio_channels));
}

void s_audio_reset() {
    if (sdl.audio) SDL_ClearQueuedAudio(sdl.audio);
}

void s_audio_close() {
    if (sdl.audio) SDL_CloseAudioDevice(sdl.audio);
    sdl.audio = 0;
}

// Shift, Ctrl and Alt: the plain codes 16-18, and the left and right key of
// each, 160-165 (left, right for Shift, then Ctrl, then Alt).
constexpr int PLAIN_SHIFT = 16, PLAIN_ALT = 18, LEFT_SHIFT = 160, RIGHT_ALT = 165;

bool s_key_is_down(int key) {
    // The plain shift, control and alt keys follow either of their pair.
    if (key >= PLAIN_SHIFT && key <= PLAIN_ALT) {
        // For plain Ctrl, 17, this gives 160 + 2 = 162, the left key, and 163 beside it is the
        // right one.
        const int left = LEFT_SHIFT + 2 * (key - PLAIN_SHIFT);
        return sdl.keys[left] || sdl.keys[left + 1];
    }
    return sdl.keys[key];
}

// The code a key message carries for a virtual key: the device's system
// reports Shift, Ctrl and Alt by their plain codes, whichever of the pair was
// pressed (the key states keep the two sides apart).
int message_key(int vk) {
    // Halving the offset joins each pair: right Ctrl, 163, gives 16 + 3 / 2 = 17, and left Alt,
    // 164, gives 16 + 2 = 18.
    return vk >= LEFT_SHIFT && vk <= RIGHT_ALT ? PLAIN_SHIFT + (vk - LEFT_SHIFT) / 2 : vk;
}

// The device event an SDL event stands for; false when none.
bool translate(const SDL_Event& ev, DeviceEvent* out) {
    *out = DeviceEvent{};
    switch (ev.type) {
        case SDL_QUIT:
            out->type = DeviceEventType::quit;
            return true;
        case SDL_WINDOWEVENT:
            if (ev.window.event == SDL_WINDOWEVENT_CLOSE) {
                out->type = DeviceEventType::quit;
                return true;
            }
            // Handled on the spot by drawing the last screen again; the caller gets no event for
            // it.
            if (ev.window.event == SDL_WINDOWEVENT_EXPOSED || ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) render();
            return false;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const int vk = virtual_key(ev.key.keysym.scancode);
            if (vk <= 0 || vk >= DEVICE_KEY_COUNT) return false;
            const bool down = ev.type == SDL_KEYDOWN;
            // Stored under the sided code before the message code is worked out. Releasing one
            // Shift key while the other is held thus leaves plain Shift down in s_key_is_down.
            sdl.keys[vk] = down;
            out->type = down ? DeviceEventType::key_down : DeviceEventType::key_up;
            out->key = message_key(vk);
            return true;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (ev.button.button != SDL_BUTTON_LEFT) return false;
            out->type = ev.type == SDL_MOUSEBUTTONDOWN ? DeviceEventType::mouse_down : DeviceEventType::mouse_up;
            // With a logical size set, SDL reports the pointer in device pixels rather than window
            // pixels. Clamping keeps x within 0 to DEVICE_SCREEN_WIDTH - 1, and y likewise,
            // wherever the pointer is.
            out->x = std::clamp(ev.button.x, 0, DEVICE_SCREEN_WIDTH - 1);
            out->y = std::clamp(ev.button.y, 0, DEVICE_SCREEN_HEIGHT - 1);
            return true;
        case SDL_MOUSEMOTION:
            out->type = DeviceEventType::mouse_move;
            out->x = std::clamp(ev.motion.x, 0, DEVICE_SCREEN_WIDTH - 1);
            out->y = std::clamp(ev.motion.y, 0, DEVICE_SCREEN_HEIGHT - 1);
            return true;
        default:
            return false;
    }
}

bool s_poll_event(DeviceEvent* event) {
    if (!sdl.open) return false;
    SDL_Event ev;
    // Events that mean nothing to the device are used up here, so one call may take several SDL
    // events before it returns one or finds the queue empty.
    while (SDL_PollEvent(&ev))
        if (translate(ev, event)) return true;
    return false;
}

// Waits up to `timeout_ms` for a device event. Without an open window it returns DEVICE_WAIT_NEVER
// at once, as no event could come.
int s_wait_event(DeviceEvent* event, int timeout_ms) {
    if (!sdl.open) return DEVICE_WAIT_NEVER;
    const Uint32 end = SDL_GetTicks() + static_cast<Uint32>(timeout_ms);
    for (;;) {
        // The unsigned difference read as signed stays right when the millisecond counter wraps
        // between start and end.
        const int left = static_cast<int>(end - SDL_GetTicks());
        SDL_Event ev;
        // A last poll when time is up, so a timeout of 0 still picks up an event already queued.
        if (left <= 0) return s_poll_event(event) ? DEVICE_WAIT_EVENT : DEVICE_WAIT_TIMEOUT;
        // An SDL event with no device meaning doesn't end the wait; the loop goes on with the time
        // that remains.
        if (SDL_WaitEventTimeout(&ev, left) && translate(ev, event)) return DEVICE_WAIT_EVENT;
    }
}

int s_message_box(const char* text, const char* title, int buttons) {
    std::fprintf(stderr, "%s: %s\n", title, text);
    const Uint32 icon = (buttons & DEVICE_MB_ICONERROR) ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_INFORMATION;
    // The icon flag is removed so that what is left can be compared with the button set.
    buttons &= ~DEVICE_MB_ICONERROR;
    if (buttons == DEVICE_MB_YESNO) {
        const SDL_MessageBoxButtonData b[2] = {
            {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, DEVICE_ANSWER_YES, "Yes"},
            {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, DEVICE_ANSWER_NO, "No"},
        };
        const SDL_MessageBoxData data = {icon, sdl.window, title, text, 2, b, nullptr};
        int answer = DEVICE_ANSWER_NO;
        // The button ids are the answers themselves. SDL gives -1 when the box is closed without a
        // choice; that and a box that cannot be shown both count as No.
        if (SDL_ShowMessageBox(&data, &answer) != 0 || answer < 0) return DEVICE_ANSWER_NO;
        return answer;
    }
    SDL_ShowSimpleMessageBox(icon, title, text, sdl.window);
    return DEVICE_ANSWER_OK;
}

void s_window_title_set(const char* title) {
    if (sdl.window) SDL_SetWindowTitle(sdl.window, title);
}

void s_window_raise() {
    if (!sdl.window) return;
    SDL_RestoreWindow(sdl.window);
    SDL_RaiseWindow(sdl.window);
}

// Settings need the path that s_open sets; before the first successful open there is none, and
// both reading and storing fail.
bool s_setting_get(const char* key, const char* name, std::string* value) {
    if (sdl.registry_path.empty()) return false;
    return registry_file_get(sdl.registry_path, key, name, value);
}

bool s_setting_set(const char* key, const char* name, const std::string& value) {
    if (sdl.registry_path.empty()) return false;
    return registry_file_set(sdl.registry_path, key, name, value);
}

// Filled by position: the entries must follow the order of DeviceBackend's fields, and a new field
// there needs its function at the same place here.
const DeviceBackend sdl_backend = {
    "sdl",
    s_open,
    s_close,
    s_counter_read,
    s_counter_frequency,
    s_wait_until,
    s_frame_buffer_available,
    s_present,
    s_frame_shown,
    s_audio_open,
    s_audio_queue,
    s_audio_queued,
    s_audio_reset,
    s_audio_close,
    s_key_is_down,
    s_poll_event,
    s_wait_event,
    s_message_box,
    s_setting_get,
    s_setting_set,
    s_window_title_set,
    s_window_raise,
};

}  // namespace

const DeviceBackend* device_sdl_backend() { return &sdl_backend; }
// Takes effect when the next window is created, not on one already open. 0 returns to the
// automatic choice, and up to 8 is accepted, beyond the automatic limit of 4.
void device_sdl_set_scale(int scale) { sdl.scale = std::clamp(scale, 0, 8); }

// Copies what the window shows, one ARGB8888 value per output pixel, row after row. At scale 3
// with a 240 x 320 screen and one output pixel per window pixel, that is 720 x 960. `width` and
// `height` may be null and are set only on success.
bool device_sdl_window_pixels(std::vector<uint32_t>* pixels, int* width, int* height) {
    if (!sdl.open || !pixels) return false;
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(sdl.renderer, &w, &h) != 0 || w <= 0 || h <= 0) return false;
    // Draw the screen again and read it back before it is presented.
    SDL_SetRenderDrawColor(sdl.renderer, 0, 0, 0, 255);
    SDL_RenderClear(sdl.renderer);
    if (sdl.last_screen) {
        SDL_UpdateTexture(sdl.texture, nullptr, sdl.last_screen, DEVICE_SCREEN_WIDTH * 2);
        SDL_RenderCopy(sdl.renderer, sdl.texture, nullptr, nullptr);
    }
    pixels->assign(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
    // Read in device pixels of the whole output, not the logical size.
    SDL_RenderSetLogicalSize(sdl.renderer, 0, 0);
    const int ok = SDL_RenderReadPixels(sdl.renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels->data(), w * 4);
    // Put back before the result is checked, so that a failed read doesn't leave later drawing and
    // pointer positions unscaled.
    SDL_RenderSetLogicalSize(sdl.renderer, DEVICE_SCREEN_WIDTH, DEVICE_SCREEN_HEIGHT);
    SDL_RenderPresent(sdl.renderer);
    if (ok != 0) return false;
    if (width) *width = w;
    if (height) *height = h;
    return true;
}

#endif
