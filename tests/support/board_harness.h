// Whole-game runs on the headless device for board tests: ROM images for a
// game's ROM list written into the device's ROM folder (or a zip), the game
// started by short name as the launcher starts it, the start-up screens passed
// with scripted keys, N frames run with scripted inputs, and what came out
// kept for inspection: the screen bitmap (read in the game's coordinates), the
// pens' colours, the device frame buffer, the captured PCM and the CPU memory.
//
// Nothing here uses GoogleTest, so the benchmarks can run the same code.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/cpuexec.h"
#include "core/gfxtypes.h"

struct GameEntry;
struct GraphicsDecodeEntry;
struct RomModule;

namespace vt {

// Virtual-key codes of the device's buttons used by the default key table.
constexpr int VK_COIN1 = 133;  // '3' on the device (the shell's default for coin 1)
constexpr int VK_COIN2 = 54;   // '6'
constexpr int VK_START1 = 131;  // '1' on the device
constexpr int VK_UP = 38;
constexpr int VK_DOWN = 40;
constexpr int VK_LEFT = 37;
constexpr int VK_RIGHT = 39;
constexpr int VK_ESCAPE = 27;

// One byte a scene's program stores before it starts its loop.
struct Poke {
    uint16_t address;
    uint8_t value;
};

// Pokes joined, in order.
inline std::vector<Poke> operator+(std::vector<Poke> a, const std::vector<Poke>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// True when `game` is one of `names`.
inline bool game_is(const char* game, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (std::string_view(game) == n) return true;
    return false;
}

// The pen at (x, y) of the scenes' asymmetric marker tile: 3 in the top-left
// corner, 1 along the top row, 2 down the left column, 0 elsewhere, so that
// a flip or a turn of the tile shows.
inline uint8_t corner_marker_pen(int x, int y) {
    return static_cast<uint8_t>(x == 0 && y == 0 ? 3 : y == 0 ? 1 : x == 0 ? 2 : 0);
}

// Region code -> the region's whole image. Files are cut from these images
// at the offsets and lengths the ROM list gives.
using RegionImages = std::map<uint32_t, std::vector<uint8_t>>;

// Zero-filled images of every region the ROM list names, at their sizes.
RegionImages blank_regions(const GameEntry* game);

// Fills every image with the low bytes of a 32-bit Mersenne twister seeded
// with `seed`, region by region in code order.
void fill_seeded_random(RegionImages& images, uint32_t seed);

// The index of a game in the game list, or -1.
int find_game(const char* short_name);

// The program's game list with `extra` added before its end marker, for a
// test program that also runs test-only entries (set game_list to its data).
std::vector<const GameEntry*> program_list_with(std::initializer_list<const GameEntry*> extra);

// Writes every file of the game's ROM list into "<program folder>\roms\<game>\"
// of the device's file system, or into "<program folder>\roms\<game>.zip"
// (stored entries). False when a file cannot be written.
// Files named in `omit` are left out.
bool write_rom_files(const GameEntry* game, const RegionImages& regions, bool as_zip = false,
                     const std::vector<std::string>& omit = {});

// A KeyEvent with this key is a quit request (the window closed).
constexpr int KEY_QUIT = -1;

struct KeyEvent {
    int frame;  // game frame (1 = the first emulated frame) at whose end the key changes
    int key;    // virtual-key code, or KEY_QUIT
    bool down;
};

// A range of a CPU's address space whose memory is captured with the
// CPU's region (the 68000's RAM rows lie above its region).
struct MemoryRange {
    int cpu = 0;
    uint32_t first = 0;
    uint32_t last = 0;
};

// A dip switch's setting for one run: in input port `port` (counted from
// 0), the bits of `mask` start as `value` instead of the game's default.
struct DipSetting {
    int port = 0;
    uint16_t mask = 0;
    uint16_t value = 0;
};

struct RunOptions {
    int frames = 30;           // emulated frames to show
    bool sound = true;         // the launcher's sound toggle
    bool zip = false;          // ROMs as a zip instead of a folder
    bool rotate_left = false;  // the launcher's "Rotate Screen Left" toggle
    bool rotate_right = false;  // its "Rotate Screen Right" toggle (the two exclude each other)
    bool dirty_line = false;   // the launcher's dirty-line toggle
    bool capture_memory = true;  // keep a copy of the CPU memory (costs a copy each frame)
    // The interface's state (a message still counting, say) goes on into the
    // next game by design. Each run starts without it unless this is set.
    bool keep_ui_state = false;
    std::vector<std::string> omit_files;  // files of the ROM list not written
    std::vector<KeyEvent> keys;
    std::string png_device_path;  // when set, the last frame's screen is written there as PNG
    // The device's root folder, kept after the run; empty: a new temporary
    // folder, removed at the end.
    std::string root;
    // The game's settings file is in `root` from an earlier run: the
    // start-up screens come without the acknowledgement.
    bool settings_saved = false;
    // When false nothing is typed for the start-up screens: the key frames
    // and `frames` (the frame the final Escape goes down) count device frames
    // from the launch, and the test types the screens' keys itself.
    bool script_startup = true;
    // Called after every device frame shown, while the game's screen exists.
    std::function<void()> on_frame;
    std::string fetch_device_path;  // when set, that device file's bytes after the run
    // The colour depth the run's options ask for: 0 lets the game's flags
    // decide (as the launcher leaves it), 8 or 16.
    int color_depth = 0;
    std::vector<MemoryRange> capture_ranges;  // captured every frame, with capture_memory
    // Applied to the game's input defaults before the start (the game runs
    // from a copy of its entry and port template; the list is untouched).
    std::vector<DipSetting> dips;
};

// An on_frame routine that runs each action once, after the frame shown
// while the core's frame counter equals its key.
inline std::function<void()> at_frames(std::map<int, std::function<void()>> actions) {
    auto pending = std::make_shared<std::map<int, std::function<void()>>>(std::move(actions));
    return [pending] {
        auto it = pending->find(current_frame_number());
        if (it == pending->end()) return;
        auto action = std::move(it->second);
        pending->erase(it);
        action();
    };
}

// An on_frame routine that, after the frame shown while the core's frame
// counter equals `frame`, writes `poke` from `address` on through CPU
// `cpu`'s map (as a cheat does), then reads `peek` bytes from there into
// `got`.
std::function<void()> poke_and_peek_at(int frame, int cpu, uint32_t address, std::vector<uint8_t> poke, size_t peek,
                                       std::vector<int>& got);

struct RunResult {
    int32_t result = -1;        // emulate_game's result
    std::string output;         // what the run printed
    int frames_run = 0;         // emulated frames (the core's frame counter at the end)
    int64_t start_frame = 0;    // device frames shown before the first emulated one
    // The last shown frame: the screen bitmap as stored, and the orientation
    // it was stored in.
    int width = 0, height = 0, depth = 8;
    uint32_t orientation = 0;
    std::vector<uint8_t> pixels;   // rows of width * depth / 8 bytes
    std::vector<uint8_t> pen_rgb;  // 256 pens x (r, g, b) at the last frame
    // Depth 16: the colour (0xRRGGBB) of every pen on the last frame's
    // screen, 0xFF000000 for the pens not on it.
    std::vector<uint32_t> pen_colors16;
    std::vector<uint16_t> frame_buffer;  // the device's 240 x 320 RGB565 buffer
    std::vector<uint8_t> memory;    // CPU 1's region at the end of the run
    std::vector<std::vector<uint8_t>> cpu_memory;  // every CPU's region (index = CPU number)
    std::vector<int16_t> pcm;       // every sample queued to the device
    int pcm_rate = 0;
    std::vector<uint8_t> png;       // the PNG written at the last frame, when asked for
    std::vector<uint8_t> fetched;   // the file asked for by fetch_device_path (empty when none)

    // The pen at (x, y) of the game's own coordinates, read through the core's
    // pixel read function of the run's orientation.
    uint32_t pen(int x, int y) const;
    // Its colour as 0xRRGGBB.
    uint32_t rgb(int x, int y) const;
    uint8_t mem(uint32_t address) const { return address < memory.size() ? memory[address] : 0; }
    // The captured ranges' bytes as the host memory holds them.
    std::vector<MemoryRange> ranges;
    std::vector<std::vector<uint8_t>> range_bytes;
    // A byte of a captured range (0 outside every range).
    uint8_t ram(int cpu, uint32_t address) const;
    // The 16-bit word at an even address of a captured range, as the CPU
    // sees it (word buses keep host words).
    uint16_t word(int cpu, uint32_t address) const {
        return static_cast<uint16_t>(ram(cpu, address & ~1u) | ram(cpu, address | 1u) << 8);
    }
    // A byte of CPU n's region.
    uint8_t cpu_mem(size_t cpu, uint32_t address) const {
        return cpu < cpu_memory.size() && address < cpu_memory[cpu].size() ? cpu_memory[cpu][address] : 0;
    }
};

// Runs the game once on a fresh headless device rooted in a new temporary
// folder (removed at the end) or in options.root: writes the ROM files, types
// the start-up screens' keys (the acknowledgement, the warnings' when the game
// has warnings, a key at the game information), runs options.frames frames
// with the scripted keys, then presses Escape.
RunResult run_game(const char* short_name, const RegionImages& regions, const RunOptions& options);

// "" when starting `short_name` on `regions` with the file `omitted` left
// out fails before its first frame, the file reported "NOT FOUND" on its
// line of the check; otherwise what is wrong.
std::string missing_file_problem(const char* short_name, const RegionImages& regions, const char* omitted);

// "" when `short_name` is listed without a ROM list and starting it fails
// (result 1, no frame run) with the message that its ROM list is not known;
// otherwise what is wrong.
std::string refusal_problem(const char* short_name);

// The device frames shown before a game's first emulated frame with the key
// script run_game uses (on a first run, without a settings file).
int64_t start_frames_for(const GameEntry* game);

// Encodes one element's pens into ROM bytes by a layout's bit offsets (bits
// counted from the most significant bit of the first byte; plane 0 is the
// pen's most significant bit).
void encode_element(uint8_t* rom, uint32_t element_bits_base, int width, int height, int planes,
                    const uint32_t* planeoffset, const uint32_t* xoffset, const uint32_t* yoffset,
                    const uint8_t* pens);

// Encodes every element of a decode entry whose pens (element, x, y) are
// not all 0 into the region's bytes.
void encode_graphics_set(std::vector<uint8_t>& region, const GraphicsDecodeEntry& entry,
                         const std::function<uint8_t(int, int, int)>& pen);

// Frequency (cycles per sample) of a tone: counts rising zero crossings of
// the samples in [first, last) and returns the mean distance between them;
// 0 when there are fewer than two.
double mean_period(const std::vector<int16_t>& pcm, size_t first, size_t last);
// The samples of [first, last) less their mean, for a one-sided output.
std::vector<int16_t> ac_part(const std::vector<int16_t>& pcm, size_t first, size_t last = SIZE_MAX);
// The root mean square of the samples (0 when there are none).
double rms(const std::vector<int16_t>& pcm);

}  // namespace vt
