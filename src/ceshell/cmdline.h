// The program's command line on the desktop: the device's root folder and
// model, a game to launch at once, and a run without a window that writes
// the device screen as a PNG picture.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct CommandLine {
    std::string root;       // --root DIR: the device's file-system root
    std::string model;      // --model ID: the device model
    std::string game;       // a game's short name: launched at once
    bool headless = false;  // --headless: no window
    int64_t frames = 600;   // --frames N: frames a headless game runs
    std::string snapshot;   // --snapshot FILE.png: the device screen at the end of a headless run
    std::string keys;       // --keys LIST: keys a headless run types into the windows or the game
    bool help = false;
};

// Parses the arguments; false with `error` set on a bad command line.
bool cmdline_parse(int argc, char** argv, CommandLine* line, std::string* error);
// The text --help prints.
std::string cmdline_help_text();

// A key list such as "F2,Up,Enter,Ctrl+A,65,Insert:10": key names as the
// desktop window has them (F1-F12, Up, Down, Left, Right, Enter, Escape, Tab,
// Space, Home, End, PgUp, PgDn, Insert, Delete, [, ], a letter or digit; F6,
// F7, Insert, Delete, [ and ] are the device's buttons, also named Button1-4,
// Action1 and Action2), "Ctrl+" before one, or decimal virtual-key codes.
// Each entry becomes a press and a release (Ctrl+ wraps them in the control
// key's); ":N" after an entry holds the key down for N frames. False when an
// entry is not a key.
struct KeyStroke {
    int32_t key;
    bool down;
    int64_t frames = 1;  // frames until the next stroke (KEY:N holds a key down for N)
};
bool parse_key_list(const std::string& text, std::vector<KeyStroke>* strokes);

// Writes 240 x 320 RGB565 pixels as an RGB PNG file (temporary file, then
// rename); true on success.
bool write_screen_png(const std::string& path, const uint16_t* pixels, int width, int height);

// Runs a game without a window for `frames` frames, typing the keys of the
// start-up screens, then `keys` (one stroke a frame) in the game's last
// frames; writes the device screen of the last frame to `snapshot` when
// given. Returns the exit status: 0 when the game ran.
int headless_game_run(int32_t game_index, int64_t frames, const std::string& snapshot,
                      const std::vector<KeyStroke>& keys = {});
// Shows the game list without a window, types the keys, writes the device
// screen to `snapshot` when given; a game launched runs `frames` frames.
int headless_shell_run(const std::vector<KeyStroke>& keys, int64_t frames, const std::string& snapshot);

// The game with this short name (case-blind), or -1.
int32_t game_index_by_name(const std::string& name);
