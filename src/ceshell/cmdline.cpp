/*
 * Parses the program's command line and, for runs without a window, plays a game or the game list
 * from a script of keys, then writes the device screen as a PNG. parse_key_list turns a key text
 * into strokes. headless_game_run schedules such strokes by frame number before it calls
 * LaunchGame, while headless_shell_run feeds them to the main window one at a time. Both take the
 * start-up keys and the quit from script_game_run and save through write_snapshot. The shared
 * frame_capture holds the picture of a game run's last counted frame, since the game may draw more
 * before it ends.
 */
#include "ceshell/cmdline.h"

#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "ceshell/fileio.h"
#include "ceshell/gamelistmodel.h"
#include "ceshell/keys.h"
#include "ceshell/launch.h"
#include "ceshell/mainwindow.h"
#include "ceshell/widgets.h"
#include "core/driver.h"
#include "device/device.h"
#include "device/device_headless.h"

namespace {

// Compares without regard to case. The lengths are checked first, so the loop stays inside both
// texts; the casts are needed because tolower is undefined for negative char values.
bool equal_blind(const std::string& a, const char* b) {
    if (!b || a.size() != std::strlen(b)) return false;
    for (size_t i = 0; i < a.size(); i++)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

// Accepts a decimal number from 1 to 100,000,000 with nothing after it, so "10x", "0" and an empty
// text fail. On failure *value is left as it was.
bool parse_count(const char* text, int64_t* value) {
    if (!text || !*text) return false;
    // strtoll sets errno on overflow but does not clear it on success, so an old error would
    // otherwise be taken for a new one.
    errno = 0;
    char* end = nullptr;
    const long long v = std::strtoll(text, &end, 10);
    if (errno || *end || v < 1 || v > 100000000) return false;
    *value = v;
    return true;
}

struct KeyName {
    const char* name;
    int32_t key;
};
// The names of the keys as the desktop window has them: Insert, Delete, F6,
// F7, [ and ] are the device's own buttons there, and here too.
constexpr KeyName key_names[] = {
    {"Enter", VKEY_RETURN},
    {"Return", VKEY_RETURN},
    {"Escape", VKEY_ESCAPE},
    {"Esc", VKEY_ESCAPE},
    {"Tab", VKEY_TAB},
    {"Space", VKEY_SPACE},
    {"Up", VKEY_UP},
    {"Down", VKEY_DOWN},
    {"Left", VKEY_LEFT},
    {"Right", VKEY_RIGHT},
    {"Home", VKEY_HOME},
    {"End", VKEY_END},
    {"PgUp", VKEY_PRIOR},
    {"PgDn", VKEY_NEXT},
    {"Backspace", VKEY_BACK},
    {"Insert", DEVICE_VKEY_BUTTON1},
    {"Ins", DEVICE_VKEY_BUTTON1},
    {"Delete", DEVICE_VKEY_BUTTON2},
    {"Del", DEVICE_VKEY_BUTTON2},
    {"F6", DEVICE_VKEY_BUTTON3},
    {"F7", DEVICE_VKEY_BUTTON4},
    {"[", DEVICE_VKEY_ACTION1},
    {"]", DEVICE_VKEY_ACTION2},
    {"Button1", DEVICE_VKEY_BUTTON1},
    {"Button2", DEVICE_VKEY_BUTTON2},
    {"Button3", DEVICE_VKEY_BUTTON3},
    {"Button4", DEVICE_VKEY_BUTTON4},
    {"Action1", DEVICE_VKEY_ACTION1},
    {"Action2", DEVICE_VKEY_ACTION2},
};

// The order of the tests settles names that fit more than one. The table comes first, so F6 and F7
// are device buttons and not function keys. A single digit is the key of that digit: "5" gives the
// code of '5', and code 5 itself has to be written "05".
bool key_by_name(const std::string& name, int32_t* key) {
    for (const KeyName& k : key_names)
        if (equal_blind(name, k.name)) {
            *key = k.key;
            return true;
        }
    if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0]))) {
        *key = std::toupper(static_cast<unsigned char>(name[0]));
        return true;
    }
    if ((name[0] == 'F' || name[0] == 'f') && name.size() <= 3 && std::isdigit(static_cast<unsigned char>(name[1]))) {
        const int n = std::atoi(name.c_str() + 1);
        // The round trip through to_string refuses spellings such as F01, and the range stops at
        // F12.
        if (n >= 1 && n <= 12 && std::to_string(n) == name.substr(1)) {
            *key = VKEY_F1 + n - 1;
            return true;
        }
    }
    if (name.size() <= 3 && std::all_of(name.begin(), name.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })) {
        const int n = std::atoi(name.c_str());
        if (n > 0 && n < DEVICE_KEY_COUNT) {
            *key = n;
            return true;
        }
    }
    return false;
}

// Most significant byte first, the order PNG uses for its numbers.
void put_u32(std::string& out, uint32_t v) {
    out += static_cast<char>(v >> 24);
    out += static_cast<char>(v >> 16);
    out += static_cast<char>(v >> 8);
    out += static_cast<char>(v);
}

// The length counts the data alone, while the CRC covers the type and the data, so both are joined
// in body before it is computed. The type must have four characters.
void put_chunk(std::string& out, const char* type, const std::string& data) {
    put_u32(out, static_cast<uint32_t>(data.size()));
    std::string body(type, 4);
    body += data;
    out += body;
    put_u32(out, static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()))));
}

// The acknowledgement keys (O then K) from frame `first` on.
void script_acknowledgement(int64_t first) {
    // Presses and releases fall on frames of their own, so the whole takes four frames, first to
    // first + 3.
    headless_script_key(first, 'O', true);
    headless_script_key(first + 1, 'O', false);
    headless_script_key(first + 2, 'K', true);
    headless_script_key(first + 3, 'K', false);
}

// A key no game input reads, typed to leave the game information.
constexpr int32_t INFO_KEY = 'H';

// A headless run of a game: the start-up screens are passed by typing their
// keys (O and K at the acknowledgement and the warnings, then a key at the
// game information; a game without the acknowledgement takes the first O as
// that key), and a quit request ends the game once `frames` frames were shown.
void script_game_run(int32_t game_index, int64_t frames, int64_t quit_delay = 0) {
    // With a count of 0 the acknowledgement takes frames 1-4 and the information key goes down at
    // 5. A game with a warning flag gets a second O and K at 5-8, which moves that key to 9.
    const int64_t now = headless_frame_count();
    script_acknowledgement(now + 1);
    int64_t info = now + 5;
    if (game_index >= 0 && game_index < game_list_count() && (game_list[game_index]->flags & GAME_WARNING_MASK)) {
        script_acknowledgement(now + 5);
        info = now + 9;
    }
    headless_script_key(info, INFO_KEY, true);
    headless_script_key(info + 1, INFO_KEY, false);
    // The delay lets a caller put more keys between the last counted frame and the quit.
    headless_script_quit(now + frames + quit_delay);
}

// The device screen as shown at one frame of a headless game run: the
// picture of the moment the run is ended, whatever the game then does.
struct FrameCapture {
    // Frame number whose picture is wanted; -1 until a run sets it.
    int64_t frame = -1;
    // Copy of the active backend with only frame_shown replaced, so the other entries act as
    // before.
    DeviceBackend backend{};
    // The backend that was active before; capturing_frame_shown passes every frame on to it.
    const DeviceBackend* inner = nullptr;
    // Stays empty when the run ends before the wanted frame.
    std::vector<uint16_t> screen;
};
// File-wide because the frame_shown callback has no parameter through which it could be handed its
// state.
FrameCapture frame_capture;

void capturing_frame_shown(int width, int height, int depth, const uint8_t* const* lines) {
    // The real backend goes first, so that the screen copied below already holds this frame.
    frame_capture.inner->frame_shown(width, height, depth, lines);
    if (headless_frame_count() == frame_capture.frame)
        frame_capture.screen.assign(device_screen(), device_screen() + DEVICE_SCREEN_PIXELS);
}

bool write_snapshot(const std::string& path, const uint16_t* pixels = device_screen()) {
    // No path means that no snapshot was asked for, which counts as success.
    if (path.empty()) return true;
    if (write_screen_png(path, pixels, DEVICE_SCREEN_WIDTH, DEVICE_SCREEN_HEIGHT)) return true;
    std::fprintf(stderr, "vornce3: cannot write %s\n", path.c_str());
    return false;
}

}  // namespace

// Fills *line from its defaults and returns false with *error set at the first argument it cannot
// take. After a failure *line may be partly filled.
bool cmdline_parse(int argc, char** argv, CommandLine* line, std::string* error) {
    *line = CommandLine{};
    for (int i = 1; i < argc; i++) {
        const std::string arg = argv[i] ? argv[i] : "";
        // Takes the next argument as the option's value and moves i past it, so the loop does not
        // read it again. A value may itself begin with a dash.
        auto value = [&](const char* what) -> const char* {
            if (i + 1 >= argc || !argv[i + 1]) {
                *error = arg + " needs " + what;
                return nullptr;
            }
            return argv[++i];
        };
        if (arg == "--help" || arg == "-h") {
            // Parsing goes on after this, so a later bad argument still fails the call.
            line->help = true;
        } else if (arg == "--root") {
            const char* v = value("a folder");
            if (!v) return false;
            line->root = v;
        } else if (arg == "--model") {
            const char* v = value("a model id");
            if (!v) return false;
            line->model = v;
        } else if (arg == "--headless") {
            line->headless = true;
        } else if (arg == "--frames") {
            const char* v = value("a number of frames");
            if (!v) return false;
            if (!parse_count(v, &line->frames)) {
                *error = std::string("--frames takes a number from 1 to 100,000,000, not \"") + v + "\"";
                return false;
            }
        } else if (arg == "--snapshot") {
            const char* v = value("a file name");
            if (!v) return false;
            line->snapshot = v;
        } else if (arg == "--keys") {
            const char* v = value("a key list");
            if (!v) return false;
            line->keys = v;
        } else if (!arg.empty() && arg[0] == '-') {
            *error = "unknown option " + arg;
            return false;
        } else if (arg.empty()) {
            *error = "a game's name cannot be empty";
            return false;
        } else if (line->game.empty()) {
            line->game = arg;
        } else {
            *error = "only one game can be named (" + line->game + ", " + arg + ")";
            return false;
        }
    }
    // Tested after the loop, so --headless may stand before or after the options that need it.
    if (!line->headless && (!line->snapshot.empty() || !line->keys.empty())) {
        *error = "--snapshot and --keys need --headless";
        return false;
    }
    return true;
}

std::string cmdline_help_text() {
    std::string models;
    int32_t count = 0;
    // The ids come from the device's own table, so the help follows it when models are added.
    const DeviceModelProfile* profiles = device_model_profiles(&count);
    for (int32_t i = 0; profiles && i < count; i++) {
        if (i) models += ", ";
        models += profiles[i].id;
    }
    return "Usage: vornce3 [options] [game]\n"
           "\n"
           "Shows the game list; with a game's short name, runs that game at once.\n"
           "\n"
           "  --root DIR          the device's root folder (ROMs go in\n"
           "                      DIR/Program Files/VornCE3/roms)\n"
           "  --model ID          the device model: " + models + "\n"
           "  --headless          run without a window\n"
           "  --frames N          with --headless and a game: frames to run (default 600)\n"
           "  --snapshot FILE     with --headless: write the device screen at the end as PNG\n"
           "  --keys LIST         with --headless: keys typed into the game list (with a game:\n"
           "                      into its last frames, one a frame), e.g. F2,Up,Enter.\n"
           "                      Names as in the window: F1-F12, Up, Down, Left, Right,\n"
           "                      Enter, Escape, Tab, Space, Home, End, PgUp, PgDn, Insert,\n"
           "                      Delete, [, ], letters, digits, Ctrl+KEY; the device's\n"
           "                      buttons as Button1-Button4 (Insert, Delete, F6, F7) and\n"
           "                      Action1, Action2 ([ and ]); or virtual-key codes.\n"
           "                      KEY:N holds a key for N frames in a game.\n"
           "                      Example: a coin and a start (F12 is Coin and 1 Player on\n"
           "                      the desktop model), then the game runs on for 600 frames:\n"
           "                      --headless --frames 900 --keys F12:10,F12:10,Up:600\n"
           "                      --snapshot shot.png pacman\n"
           "  --help              this text\n"
           "\n"
           "Keys in the game list: F1 File menu, F2 Options menu, arrows and Enter inside\n"
           "them, Escape closes; Tab moves between the list and the buttons; Up, Down,\n"
           "Page Up and Page Down move in the list, Enter plays the selected game;\n"
           "Ctrl+A About, Ctrl+Q Exit.\n";
}

// An empty text gives no strokes and succeeds, but an empty entry fails, so "Up,,Down" and "Up,"
// are both refused. After a failure *strokes keeps the entries read so far.
bool parse_key_list(const std::string& text, std::vector<KeyStroke>* strokes) {
    strokes->clear();
    size_t pos = 0;
    while (pos <= text.size() && !text.empty()) {
        size_t comma = text.find(',', pos);
        if (comma == std::string::npos) comma = text.size();
        std::string entry = text.substr(pos, comma - pos);
        // NAME:N holds the key for N frames.
        int64_t held = 1;
        // The count is cut off before the Ctrl+ test, so "Ctrl+Q:3" becomes Ctrl down, Q down for
        // 3 frames, Q up, Ctrl up.
        const size_t colon = entry.rfind(':');
        if (colon != std::string::npos) {
            if (!parse_count(entry.c_str() + colon + 1, &held)) return false;
            entry.resize(colon);
        }
        bool ctrl = false;
        // The length must exceed 5, so a bare "Ctrl+" is not split and then fails as an unknown
        // key.
        if (entry.size() > 5 && equal_blind(entry.substr(0, 5), "Ctrl+")) {
            ctrl = true;
            entry = entry.substr(5);
        }
        int32_t key = 0;
        if (entry.empty() || !key_by_name(entry, &key)) return false;
        if (ctrl) strokes->push_back({VKEY_CONTROL, true});
        strokes->push_back({key, true, held});
        strokes->push_back({key, false});
        if (ctrl) strokes->push_back({VKEY_CONTROL, false});
        pos = comma + 1;
        // Stops after the last entry; otherwise pos would be one past the end.
        if (comma == text.size()) break;
    }
    return true;
}

bool write_screen_png(const std::string& path, const uint16_t* pixels, int width, int height) {
    if (!pixels || width <= 0 || height <= 0) return false;
    // Rows of RGB bytes, each after a filter byte of 0; 5 and 6 bits widened
    // by repeating their top bits.
    std::string raw;
    raw.reserve(static_cast<size_t>(height) * (static_cast<size_t>(width) * 3 + 1));
    for (int y = 0; y < height; y++) {
        raw += '\0';
        for (int x = 0; x < width; x++) {
            const uint16_t p = pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
            const int r = (p >> 11) & 0x1F, g = (p >> 5) & 0x3F, b = p & 0x1F;
            // Repeating the top bits makes the full value reach 255: 31 gives 248 | 7 = 255, and a
            // green of 32 gives 128 | 2 = 130.
            raw += static_cast<char>((r << 3) | (r >> 2));
            raw += static_cast<char>((g << 2) | (g >> 4));
            raw += static_cast<char>((b << 3) | (b >> 2));
        }
    }
    // compressBound gives the worst case for the buffer; compress then puts the real length in
    // packed_size, to which the buffer is cut.
    uLongf packed_size = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(packed_size, '\0');
    if (compress(reinterpret_cast<Bytef*>(packed.data()), &packed_size, reinterpret_cast<const Bytef*>(raw.data()),
                 static_cast<uLong>(raw.size())) != Z_OK)
        return false;
    packed.resize(packed_size);

    std::string png("\x89PNG\r\n\x1a\n", 8);
    std::string header;
    put_u32(header, static_cast<uint32_t>(width));
    put_u32(header, static_cast<uint32_t>(height));
    // The length is given because the text holds zero bytes, at which it would otherwise end.
    header += std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB, deflate, no filter set, no interlace
    put_chunk(png, "IHDR", header);
    put_chunk(png, "IDAT", packed);
    put_chunk(png, "IEND", "");

    // Written under a temporary name and renamed once complete, so a failed write leaves whatever
    // stood at path as it was.
    const std::string temp = path + ".tmp";
    FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) return false;
    const bool written = std::fwrite(png.data(), 1, png.size(), f) == png.size();
    // fclose is checked as well, since buffered bytes may fail to reach the disk only then.
    const bool closed = std::fclose(f) == 0;
    if (!written || !closed || std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

// Ignores case and returns the first match, or -1 when no game has the name.
int32_t game_index_by_name(const std::string& name) {
    const int count = game_list_count();
    for (int i = 0; i < count; i++)
        if (equal_blind(name, game_list[i]->name)) return i;
    return -1;
}

// Returns 0 only if the game ran, the snapshot, if asked for, was written and no save failed. All
// keys and the quit are scheduled before LaunchGame, which does not return until the game is over.
int headless_game_run(int32_t game_index, int64_t frames, const std::string& snapshot,
                      const std::vector<KeyStroke>& keys) {
    MenuOptions options;
    options.device_type = keys_startup();
    file_folders_init();
    const int64_t now = headless_frame_count();
    // The game's keys end two frames before the last one, so that the last
    // picture shows what they did. They may leave the setup menu open, where
    // Exit Game (which a quit holds down) only backs out: it is tapped a few
    // times after the last picture, before the quit.
    constexpr int64_t ESCAPE_TAPS = 5;
    // With keys the quit comes 12 frames late. For 600 frames from a count of 0 the picture is
    // taken at 600, the taps fill 601-610 and the quit comes at 612.
    script_game_run(game_index, frames, keys.empty() ? 0 : 2 * ESCAPE_TAPS + 2);
    const auto count = static_cast<int64_t>(keys.size());
    int64_t span = 0;
    for (const KeyStroke& k : keys) span += k.frames;
    // Counts back from the end: strokes lasting 20 frames in a run of 600 start at 578 and are
    // done by 598.
    int64_t at = now + frames - 2 - span;
    for (const KeyStroke& k : keys) {
        // Strokes that would fall before the run are dropped, yet still advance at, so the rest
        // keep their places.
        if (at > now) headless_script_key(at, k.key, k.down);
        at += k.frames;
    }
    int32_t map[KEY_MAP_SIZE];
    key_map_get(map);
    const int32_t exit_key = map[0];  // the physical key behind Exit Game
    for (int64_t k = 0; count > 0 && k < ESCAPE_TAPS; k++) {
        headless_script_key(now + frames + 1 + 2 * k, exit_key, true);
        headless_script_key(now + frames + 2 + 2 * k, exit_key, false);
    }
    // Emptied first, so that the failures tested at the end belong to this run.
    file_save_failures_clear();
    frame_capture = FrameCapture{};
    // Must be set, along with inner, before the backend is switched, as capturing_frame_shown uses
    // both.
    frame_capture.frame = headless_frame_count() + frames;
    frame_capture.inner = device_backend();
    frame_capture.backend = *frame_capture.inner;
    frame_capture.backend.frame_shown = capturing_frame_shown;
    device_backend_set(&frame_capture.backend);
    const int32_t result = LaunchGame(game_index, options);
    // The former backend goes back as soon as the game is over, so later drawing bypasses the
    // capture.
    device_backend_set(frame_capture.inner);
    const bool shown = headless_frame_count() > 0;
    if (result != 0 || !shown) {
        // The screen holds no picture of the game: no snapshot of it.
        if (!snapshot.empty()) std::fprintf(stderr, "vornce3: the game did not run, so %s was not written\n", snapshot.c_str());
        return 1;
    }
    // If the game ended before the wanted frame, nothing was captured and the screen as it stands
    // is used instead.
    const uint16_t* picture = frame_capture.screen.empty() ? device_screen() : frame_capture.screen.data();
    if (!write_snapshot(snapshot, picture)) return 1;
    // A save that failed (its line is on standard error) fails the run.
    return file_save_failures().empty() ? 0 : 1;
}

// Drives the game list without a window. Only the order of the strokes counts here; their frame
// counts are not used.
int headless_shell_run(const std::vector<KeyStroke>& keys, int64_t frames, const std::string& snapshot) {
    main_window_create();
    // Typed one at a time: each key is handled before the next arrives, as
    // a person types (the key window drops whatever waits after the key it takes).
    for (const KeyStroke& k : keys) {
        if (!main_window_exists()) break;
        headless_push_event({k.down ? DeviceEventType::key_down : DeviceEventType::key_up, k.key, 0, 0});
        DeviceEvent e;
        // The queue is emptied before the next stroke goes in. The window is tested each time
        // round, as handling an event may close it.
        while (main_window_exists() && shell_event_next(&e)) {
            main_window_event(e);
            // The game's keys and quit must be scheduled before the launch below, because nothing
            // here can type them once the game runs.
            if (main_game_list().pending_game >= 0) script_game_run(main_game_list().pending_game, frames);
            main_window_launch_pending();
        }
    }
    // The snapshot reads the device screen, so the window is drawn and presented first, and
    // destroyed only afterwards.
    main_window_draw();
    shell_screen_present();
    const bool ok = write_snapshot(snapshot);
    main_window_destroy();
    return ok ? 0 : 1;
}
