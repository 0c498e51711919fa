/*
 * Runs a game from synthetic ROM images on the headless device and collects what it showed,
 * printed, played and left in memory. run_game writes the images as ROM files under a temporary or
 * given root, wraps two of the backend's hooks, scripts the keys that end the run, and starts the
 * emulator. The hooks reach the current run through the global capture, so one run can be captured
 * at a time. Around this stand builders that cut and encode ROM data, checks of refused starts,
 * and measures of the sound.
 */
#include "board_harness.h"

#include "startup_keys.h"
#include "ui/cheat.h"

#include <fcntl.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>

#include "ceshell/fileio.h"
#include "ceshell/gamelistmodel.h"
#include "ceshell/keys.h"
#include "ceshell/launch.h"
#include "ceshell/platform.h"
#include "core/cpuexec.h"
#include "core/driver.h"
#include "core/host.h"
#include "core/inptport.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/timer.h"
#include "device/device.h"
#include "device/device_fs.h"
#include "device/device_headless.h"
#include "video/bitmap.h"
#include "video/gfxdecode.h"
#include "video/png.h"
#include "ui/ui.h"

namespace vt {

namespace {

// A ROM list mixes kinds of entries, told apart by their fields. The end has all four empty; a
// region header has no name and no length, with its size in offset and its code in crc; a nameless
// entry with a length continues the file before it.
bool is_end(const RomModule* e) { return !e->name && e->offset == 0 && e->length == 0 && e->crc == 0; }
bool is_region(const RomModule* e) { return !e->name && e->length == 0 && !is_end(e); }
bool is_continue(const RomModule* e) { return !e->name && e->length != 0; }
// Compares the pointer, not the text: a reload is marked by one particular name constant.
bool is_reload(const RomModule* e) { return e->name == ROM_RELOAD_NAME; }

// Hands a file's bytes to `put(data, size)` in order, a span at a time: the
// load entry and its continuations cut from the region. A span the file
// takes whole is passed straight from the region; alternate-byte and nibble
// spans, and bytes past the region's end (zeros), are built in `scratch`.
template <class Put>
void file_spans(const RomModule* load, const std::vector<uint8_t>& region, std::vector<uint8_t>& scratch, Put&& put) {
    // The first entry has a name and would fail the tests, so it is let in by address. The walk
    // ends at the next named file, region header or end marker.
    for (const RomModule* c = load; c == load || is_continue(c) || is_reload(c); c++) {
        // A reload puts bytes already read at a second place, so it adds nothing to the file.
        if (is_reload(c)) continue;
        // The length field also carries the load flags, which must be masked off before it is used
        // as a size.
        const size_t length = c->length & ROM_LENGTH_MASK, offset = c->offset;
        // Alternate-byte files (68000 program pairs) take every other byte.
        const size_t step = (c->length & LOADFLAG_ALTERNATE) && !(c->length & LOADFLAG_NIBBLE) ? 2 : 1;
        // Nibble files hold their half of each byte in their low nibble:
        // the alternate one the high half.
        const bool nibble = (c->length & LOADFLAG_NIBBLE) != 0, high = (c->length & LOADFLAG_ALTERNATE) != 0;
        if (step == 1 && !nibble) {
            // Both ends are clipped to the region, and the shortfall is sent as zeros so that the
            // file keeps its listed length. With a region of 0x1000 bytes, offset 0xC00 and length
            // 0x800, 0x400 bytes come from the region and 0x400 are zeros. An offset past the end
            // gives zeros throughout.
            const size_t from = std::min(offset, region.size()), to = std::min(offset + length, region.size());
            if (to > from) put(region.data() + from, to - from);
            if (length > to - from) {
                scratch.assign(length - (to - from), 0);
                put(scratch.data(), scratch.size());
            }
            continue;
        }
        scratch.resize(length);
        for (size_t i = 0; i < length; i++) {
            // With step 2, a file at offset 0 takes bytes 0, 2, 4 and so on, and its partner at
            // offset 1 takes the odd ones.
            const size_t at = offset + step * i;
            const uint8_t b = at < region.size() ? region[at] : 0;
            scratch[i] = !nibble ? b : high ? uint8_t(b >> 4) : uint8_t(b & 0x0F);
        }
        put(scratch.data(), length);
    }
}

// Zip fields are little-endian, low byte first. Bits above the low 16 are dropped, so sizes can be
// passed as they are.
void put16(std::vector<uint8_t>& v, uint32_t x) {
    v.push_back(static_cast<uint8_t>(x));
    v.push_back(static_cast<uint8_t>(x >> 8));
}
void put32(std::vector<uint8_t>& v, uint32_t x) {
    put16(v, x & 0xFFFF);
    put16(v, x >> 16);
}

// A zip of stored entries.
std::vector<uint8_t> make_zip(const std::vector<std::pair<std::string, std::vector<uint8_t>>>& files) {
    // The central directory comes after the entries in a zip but describes each of them, so it
    // grows in a second buffer during the same pass and is appended at the end.
    std::vector<uint8_t> zip, central;
    size_t bytes = 22;
    // Each entry costs a 30-byte local header and a 46-byte directory record, its name in both,
    // and its data once; the closing record takes 22 bytes. The reservation is therefore exact.
    for (const auto& [name, data] : files) bytes += 76 + 2 * name.size() + data.size();
    zip.reserve(bytes);
    for (const auto& [name, data] : files) {
        uint32_t crc = static_cast<uint32_t>(crc32(0, data.data(), static_cast<uInt>(data.size())));
        // Taken before the local header is appended, because the directory record must hold the
        // offset where that header starts.
        uint32_t local_at = static_cast<uint32_t>(zip.size());
        put32(zip, 0x04034B50);
        // The zeros are the flags, the method (0 is stored), the time and the date. As nothing is
        // compressed, the two sizes that follow are equal.
        put16(zip, 10), put16(zip, 0), put16(zip, 0), put16(zip, 0), put16(zip, 0);
        put32(zip, crc), put32(zip, static_cast<uint32_t>(data.size())), put32(zip, static_cast<uint32_t>(data.size()));
        put16(zip, static_cast<uint32_t>(name.size())), put16(zip, 0);
        zip.insert(zip.end(), name.begin(), name.end());
        zip.insert(zip.end(), data.begin(), data.end());
        put32(central, 0x02014B50);
        put16(central, 20), put16(central, 10), put16(central, 0), put16(central, 0), put16(central, 0),
            put16(central, 0);
        put32(central, crc), put32(central, static_cast<uint32_t>(data.size())),
            put32(central, static_cast<uint32_t>(data.size()));
        put16(central, static_cast<uint32_t>(name.size())), put16(central, 0), put16(central, 0), put16(central, 0),
            put16(central, 0);
        // External attributes, then the offset of this entry's local header.
        put32(central, 0), put32(central, local_at);
        central.insert(central.end(), name.begin(), name.end());
    }
    uint32_t central_at = static_cast<uint32_t>(zip.size());
    zip.insert(zip.end(), central.begin(), central.end());
    put32(zip, 0x06054B50);
    // Both disk numbers are 0, and the entry count appears twice: for this disk and for the whole
    // archive.
    put16(zip, 0), put16(zip, 0), put16(zip, static_cast<uint32_t>(files.size())),
        put16(zip, static_cast<uint32_t>(files.size()));
    put32(zip, static_cast<uint32_t>(central.size())), put32(zip, central_at);
    put16(zip, 0);
    return zip;
}

// Takes a device path and translates it to the host's, so the device's root must be set before
// this is called.
bool write_host_file(const std::string& device_path, const std::vector<uint8_t>& data) {
    std::ofstream out(device_fs_host_path(device_path), std::ios::binary);
    out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    return static_cast<bool>(out);
}

// Reads what the run prints on the standard output.
class StdoutCapture {
public:
    StdoutCapture() {
        // Text still buffered from before the run is pushed out first; otherwise it would end up
        // in the capture file.
        std::fflush(stdout);
        char name[] = "/tmp/vorn-board-out-XXXXXX";
        fd_ = mkstemp(name);
        path_ = name;
        // Keeps a second descriptor for the original output, since dup2 replaces descriptor 1 and
        // finish has to put it back.
        saved_ = dup(STDOUT_FILENO);
        if (fd_ >= 0 && saved_ >= 0) dup2(fd_, STDOUT_FILENO);
    }
    std::string finish() {
        // The run's last buffered text must reach the file before descriptor 1 is pointed
        // elsewhere.
        std::fflush(stdout);
        if (saved_ >= 0) {
            dup2(saved_, STDOUT_FILENO);
            close(saved_);
            // Resetting both descriptors to -1 lets finish be called again: the destructor's call
            // after an explicit one does nothing and returns an empty text.
            saved_ = -1;
        }
        std::string text;
        if (fd_ >= 0) {
            close(fd_);
            fd_ = -1;
            std::ifstream in(path_, std::ios::binary);
            text.assign(std::istreambuf_iterator<char>(in), {});
            std::remove(path_.c_str());
        }
        return text;
    }
    // Restores the output also when the scope is left without a call of finish.
    ~StdoutCapture() { finish(); }

private:
    int fd_ = -1;
    int saved_ = -1;
    std::string path_;
};

// The run being captured: the device backend is the headless one with its
// frame and key hooks wrapped.
struct Capture {
    // These two point at run_game's result and its caller's options, so run_game clears the
    // capture before it returns.
    RunResult* result = nullptr;
    const RunOptions* options = nullptr;
    // The device frame on which Escape is typed, counted from the device's first frame and so
    // including the start-up screens.
    int64_t png_frame = -1;
    int64_t first_game_frame = -1;  // the device frame count at the game's first frame
};
// Global because the backend's hooks are plain functions with no argument to carry a context.
Capture capture;
// The backend set on the device points here, so it needs to outlast the run.
DeviceBackend wrapped;

// Replaces the earlier snapshot on each call, so the result ends up with the memory of the last
// one. Does nothing outside a captured run or when memory capture is off.
void snapshot_memory() {
    if (!capture.result || !capture.options->capture_memory) return;
    const uint8_t* base = memory_region_base(MEMREGION_CPU1);
    int32_t size = memory_region_size(MEMREGION_CPU1);
    if (base && size > 0) capture.result->memory.assign(base, base + size);
    auto& all = capture.result->cpu_memory;
    // One slot for each possible CPU, left empty where there is no region, so that the index
    // remains the CPU number.
    all.assign(MAX_CPU, {});
    for (uint32_t cpu = 0; cpu < MAX_CPU; cpu++) {
        const uint8_t* b = memory_region_base(MEMREGION_CPU1 + cpu);
        const int32_t n = memory_region_size(MEMREGION_CPU1 + cpu);
        if (b && n > 0) all[cpu].assign(b, b + n);
    }
    RunResult& r = *capture.result;
    r.ranges = capture.options->capture_ranges;
    r.range_bytes.assign(r.ranges.size(), {});
    for (size_t i = 0; i < r.ranges.size(); i++) {
        const MemoryRange& m = r.ranges[i];
        // The second test ends the loop when a range reaches 0xFFFFFFFF and the address wraps
        // round to 0.
        for (uint32_t a = m.first; a <= m.last && a >= m.first; a++) {
            const uint8_t* p = m.cpu >= 0 && m.cpu < MAX_CPU ? cpu_address_host_pointer(m.cpu, a) : nullptr;
            // An address without host memory is recorded as 0 rather than skipped: RunResult::ram
            // finds a byte by its distance from the range's first address.
            r.range_bytes[i].push_back(p ? *p : 0);
        }
    }
}

void hooked_frame_shown(int width, int height, int depth, const uint8_t* const* lines) {
    // The headless backend gets the frame first, whether or not a run is being captured.
    device_headless_backend()->frame_shown(width, height, depth, lines);
    if (!capture.result) return;
    // Emulated time starts at 0 with the machine and moves only once the
    // CPU loop runs: the first frame shown after it moved is the game's.
    if (capture.first_game_frame < 0 && timer_current_time() > 0.0) capture.first_game_frame = headless_frame_count();
    if (!Machine->scrbitmap) return;
    // Runs before the pens and memory are read below, so what the callback changes in memory is
    // already in this frame's snapshot.
    if (capture.options->on_frame) capture.options->on_frame();
    RunResult& r = *capture.result;
    r.pen_rgb.assign(256 * 3, 0);
    for (int p = 0; p < 256; p++) host_pen_query(p, &r.pen_rgb[3 * p], &r.pen_rgb[3 * p + 1], &r.pen_rgb[3 * p + 2]);
    // A 16-bit screen's colours: those of the pens on it (looked at on every
    // frame when memory is captured, else from the frame Escape is typed on).
    if (depth == 16 && lines && (capture.options->capture_memory || headless_frame_count() >= capture.png_frame)) {
        // The top byte set marks a pen not looked up yet. Real colours have it clear, black
        // included, so each pen on the screen is asked for once however many pixels use it.
        r.pen_colors16.assign(65536, 0xFF000000u);
        for (int y = 0; y < height; y++) {
            const uint16_t* row = reinterpret_cast<const uint16_t*>(lines[y]);
            for (int x = 0; x < width; x++) {
                uint32_t& c = r.pen_colors16[row[x]];
                if (c != 0xFF000000u) continue;
                uint8_t cr, cg, cb;
                host_pen_query(row[x], &cr, &cg, &cb);
                c = (uint32_t{cr} << 16) | (uint32_t{cg} << 8) | cb;
            }
        }
    }
    snapshot_memory();
    // The picture is written on one frame, the one on which Escape is typed.
    if (headless_frame_count() == capture.png_frame && !capture.options->png_device_path.empty()) {
        if (HostFile* f = host_file_open_path(capture.options->png_device_path.c_str(), 1)) {
            png_write_bitmap(f, Machine->scrbitmap);
            host_file_close(f);
        }
    }
}

// The interface asks for Escape once a frame, after the CPUs have run: the
// memory seen there is the memory at the end of the frame.
bool hooked_key_is_down(int key) {
    // The answer is passed on unchanged; the hook serves just to find the right moment.
    bool down = device_headless_backend()->key_is_down(key);
    if (key == VK_ESCAPE && Machine->scrbitmap) snapshot_memory();
    return down;
}

}  // namespace

RegionImages blank_regions(const GameEntry* game) {
    // Region sizes come from the headers' offset field, and the code is masked to drop any flags
    // stored beside it. A null game or one without a ROM list gives no regions.
    RegionImages images;
    for (const RomModule* e = game ? game->rom : nullptr; e && !is_end(e); e++)
        if (is_region(e)) images[e->crc & MEMREGION_CODE_MASK].assign(e->offset, 0);
    return images;
}

void fill_seeded_random(RegionImages& images, uint32_t seed) {
    // One generator runs through all the regions, one draw a byte, so the same seed and sizes
    // repeat the same images. Changing one region's size also changes the bytes of those visited
    // after it.
    std::mt19937 random(seed);
    for (auto& [region, bytes] : images)
        for (uint8_t& b : bytes) b = static_cast<uint8_t>(random());
}

// Returns -1 for a name not listed, so a caller that uses the result as an index must know that
// the game exists.
int find_game(const char* short_name) {
    for (int i = 0; game_list && game_list[i]; i++)
        if (std::strcmp(game_list[i]->name, short_name) == 0) return i;
    return -1;
}

std::vector<const GameEntry*> program_list_with(std::initializer_list<const GameEntry*> extra) {
    std::vector<const GameEntry*> list;
    for (int i = 0; program_game_list[i]; i++) list.push_back(program_game_list[i]);
    list.insert(list.end(), extra);
    // The list ends in a null pointer, as the loops over game lists expect.
    list.push_back(nullptr);
    return list;
}

bool write_rom_files(const GameEntry* game, const RegionImages& regions, bool as_zip,
                     const std::vector<std::string>& omit) {
    if (!game || !game->rom) return false;
    struct RomFile {
        const char* name;
        const RomModule* load;
        const std::vector<uint8_t>* region;
    };
    std::vector<RomFile> files;
    // Stands in for a region the caller gave no image for; its files are then written as zeros at
    // their full length.
    static const std::vector<uint8_t> none;
    const std::vector<uint8_t>* region = &none;
    // Headers apply to the entries after them, so the walk remembers the current region.
    // Continuations and reloads are not files of their own; file_spans picks them up from the
    // named entry.
    for (const RomModule* e = game->rom; !is_end(e); e++) {
        if (is_region(e)) {
            auto it = regions.find(e->crc & MEMREGION_CODE_MASK);
            region = it != regions.end() ? &it->second : &none;
        } else if (e->name && !is_reload(e) && std::find(omit.begin(), omit.end(), e->name) == omit.end()) {
            files.push_back({e->name, e, region});
        }
    }
    const std::string folder = std::string(device_program_folder()) + "roms";
    if (!device_fs_make_folder(folder)) return false;
    std::vector<uint8_t> scratch;
    if (as_zip) {
        std::vector<std::pair<std::string, std::vector<uint8_t>>> entries;
        for (const RomFile& f : files) {
            std::vector<uint8_t> data;
            // A zip entry needs its size and checksum before its data, so the spans are gathered
            // into one buffer here, unlike the separate files below.
            file_spans(f.load, *f.region, scratch,
                       [&](const uint8_t* p, size_t n) { data.insert(data.end(), p, p + n); });
            entries.push_back({f.name, std::move(data)});
        }
        return write_host_file(folder + "\\" + game->name + ".zip", make_zip(entries));
    }
    const std::string game_folder = folder + "\\" + game->name;
    if (!device_fs_make_folder(game_folder)) return false;
    // Each file written as it is cut, most of it straight from the image.
    for (const RomFile& f : files) {
        std::ofstream out(device_fs_host_path(game_folder + "\\" + f.name), std::ios::binary);
        file_spans(f.load, *f.region, scratch, [&](const uint8_t* p, size_t n) {
            out.write(reinterpret_cast<const char*>(p), static_cast<std::streamsize>(n));
        });
        if (!out) return false;
    }
    return true;
}

// Here the omitted file must stop the game: it has to fail, run no frame and name the file.
std::string missing_file_problem(const char* short_name, const RegionImages& regions, const char* omitted) {
    RunOptions ro;
    ro.omit_files = {omitted};
    ro.frames = 2;
    const RunResult r = run_game(short_name, regions, ro);
    if (r.result == 0) return "started";
    if (r.frames_run != 0) return "ran " + std::to_string(r.frames_run) + " frames";
    char line[64];
    // The name is padded to 12 columns, and the newline is part of the search, so a line that goes
    // on after "NOT FOUND" does not match.
    std::snprintf(line, sizeof line, "%-12s NOT FOUND\n", omitted);
    if (r.output.find(line) == std::string::npos) return "no \"" + std::string(line) + "\" in: " + r.output;
    return "";
}

std::string refusal_problem(const char* short_name) {
    const int i = find_game(short_name);
    if (i < 0) return "not listed";
    // The check is meant for entries without a ROM list, so one that has a list counts as a
    // problem before anything is run.
    if (game_list[i]->rom) return "has a ROM list";
    RunOptions ro;
    ro.frames = 2;
    const RunResult r = run_game(short_name, {}, ro);
    if (r.result != 1) return "returned " + std::to_string(r.result);
    if (r.frames_run != 0) return "ran " + std::to_string(r.frames_run) + " frames";
    const std::string message =
        "The ROM list of \"" + std::string(short_name) + "\" is not known, so it cannot be run.";
    if (r.output.find(message) == std::string::npos) return "no refusal message in: " + r.output;
    return "";
}

std::function<void()> poke_and_peek_at(int frame, int cpu, uint32_t address, std::vector<uint8_t> poke, size_t peek,
                                       std::vector<int>& got) {
    // The settings are copied into the callback but got is held by reference, so it must outlive
    // the run. Pokes and peeks happen in the same callback, so the peeks read the memory before
    // the CPUs run again.
    return at_frames({{frame, [=, &got] {
                           for (size_t i = 0; i < poke.size(); i++) cheat_memory_write(cpu, address + uint32_t(i), poke[i]);
                           for (size_t i = 0; i < peek; i++) got.push_back(cheat_memory_read(cpu, address + uint32_t(i)));
                       }}});
}

int64_t start_frames_for(const GameEntry* game) {
    // A null game counts as one without warnings.
    return startup_frame_count(true, game && (game->flags & GAME_WARNING_MASK));
}

// Searches the captured ranges in order and takes the first that holds the address: in a range
// from 0xE000, address 0xE002 is byte 2. An address that was not captured also reads as 0, so the
// caller must have asked for it.
uint8_t RunResult::ram(int cpu, uint32_t address) const {
    for (size_t i = 0; i < ranges.size() && i < range_bytes.size(); i++) {
        const MemoryRange& m = ranges[i];
        if (m.cpu == cpu && address >= m.first && address <= m.last && address - m.first < range_bytes[i].size())
            return range_bytes[i][address - m.first];
    }
    return 0;
}

RunResult run_game(const char* short_name, const RegionImages& regions, const RunOptions& options) {
    RunResult r;
    int index = find_game(short_name);
    if (index < 0) {
        r.output = "no such game\n";
        return r;
    }
    const GameEntry* game = game_list[index];

    // Dip settings: the run sees a game list whose entry points at a copy of
    // the port template with the asked defaults.
    std::vector<InputPortTemplate> dip_ports;
    GameEntry dip_game;
    std::vector<const GameEntry*> dip_list;
    // Puts the global list back on every way out. It is declared after dip_list and so destroyed
    // before it, which means that game_list does not point into a freed vector.
    struct ListRestore {
        const GameEntry* const* saved = game_list;
        ~ListRestore() { game_list = saved; }
    } restore;
    if (!options.dips.empty() && game->input_ports) {
        for (const InputPortTemplate* t = game->input_ports;; ++t) {
            // The end marker is copied too, since readers of the copy need it to stop.
            dip_ports.push_back(*t);
            if (t->type == IPT_LIST_END) break;
        }
        for (const DipSetting& d : options.dips) {
            // Ports are numbered by the markers that open them: the first marker makes the number
            // 0.
            int port = -1;
            for (InputPortTemplate& t : dip_ports) {
                const uint32_t type = t.type & IPT_TYPE_MASK;
                if (type == IPT_NEW_PORT) port++;
                if (port != d.port || type == IPT_NEW_PORT || type == IPT_DIP_CHOICE || !(t.mask & d.mask)) continue;
                // Changes just the bits that both masks share. With default 0xFF, field mask 0x0C,
                // asked mask 0x0F and value 0x04, the bits are 0x0C and the new default is 0xF7.
                const uint16_t bits = t.mask & d.mask;
                t.default_value = static_cast<uint16_t>((t.default_value & ~bits) | (d.value & bits));
            }
        }
        dip_game = *game;
        // The vector is complete by now, so the pointer into it remains valid for the run.
        dip_game.input_ports = dip_ports.data();
        // The copy takes the original's place in the list, so index still names the same game.
        for (int i = 0; game_list[i]; i++) dip_list.push_back(i == index ? &dip_game : game_list[i]);
        dip_list.push_back(nullptr);
        game_list = dip_list.data();
        game = &dip_game;
    }

    char temp[] = "/tmp/vorn-board-XXXXXX";
    const bool own_root = options.root.empty();
    if (own_root && !mkdtemp(temp)) return r;
    const std::string dir = own_root ? std::string(temp) : options.root;
    // The old backend is closed before the wrapped one is set and opened. The root follows,
    // because the ROM files written below go to device paths under it.
    device_close();
    wrapped = *device_headless_backend();
    wrapped.frame_shown = hooked_frame_shown;
    wrapped.key_is_down = hooked_key_is_down;
    device_backend_set(&wrapped);
    device_open(dir.c_str());
    device_fs_set_root(dir);
    headless_reset();
    key_map_set(logical_key_codes);  // Escape ends the run, whatever an earlier test mapped

    // A failed write is noted in the output but does not end the run, so the game's own messages
    // are still collected.
    if (game->rom && !write_rom_files(game, regions, options.zip, options.omit_files)) r.output = "ROM files not written\n";

    // Started as the game list starts it: the launcher turns the menu's
    // toggles into the run's options.
    MenuOptions menu;
    menu.sound = options.sound ? 1 : 0;
    menu.disable_throttling = 1;
    menu.rotate_left = options.rotate_left ? 1 : 0;
    // Left wins when both rotations are asked for.
    menu.rotate_right = options.rotate_right && !options.rotate_left ? 1 : 0;
    menu.dirty_line = options.dirty_line ? 1 : 0;

    // The acknowledgement, the warnings when the game has any, and the game
    // information.
    const bool warnings = (game->flags & GAME_WARNING_MASK) != 0;
    int64_t start = 0;
    // Returns the number of frames the start-up screens take. Keys and the end of the run are
    // counted from there, so a caller's frame numbers do not depend on the warnings; without the
    // script they count from the device's first frame.
    if (options.script_startup) start = script_startup_keys(0, !options.settings_saved, warnings);
    for (const KeyEvent& k : options.keys) {
        if (k.key == KEY_QUIT)
            headless_script_quit(start + k.frame);
        else
            headless_script_key(start + k.frame, k.key, k.down);
    }
    // Escape ends the run, so it is scripted on the frame after which enough have been shown.
    headless_script_key(start + options.frames, VK_ESCAPE, true);

    current_frame = 0;
    capture = Capture{&r, &options, start + options.frames};
    StdoutCapture out;
    // Interface state outlives a run, so it is reset unless the caller wants to carry it on.
    if (!options.keep_ui_state) ui_frame_state_reset();
    launch_prepare(index, menu);
    core_options.color_depth_wanted = options.color_depth;
    r.result = emulate_game(index);
    // The options are global, so the depth goes back to 0 for the next run.
    core_options.color_depth_wanted = 0;
    r.output += out.finish();
    // Saved before the capture is cleared. From here on the hooks no longer write to the result.
    const int64_t first_game_frame = capture.first_game_frame;
    capture = Capture{};

    r.frames_run = current_frame_number();
    // Counted from the game's first shown frame, not back from the frame
    // counter: a board that draws at the end of vblank ends the run in the
    // update after its last vblank, which counts a frame without showing it.
    r.start_frame = first_game_frame >= 0 ? first_game_frame - 1 : headless_frame_count() - r.frames_run;
    // If the screens took another number of frames than scripted, each key came at the wrong time,
    // so the mismatch is reported in the output.
    if (options.script_startup && r.result == 0 && r.start_frame != start)
        r.output += "start-up screens took " + std::to_string(r.start_frame) + " frames, not " + std::to_string(start) +
                    ": the key script is off\n";
    // Picture and sound are copied out before the device is closed.
    const HeadlessFrame& f = headless_last_frame();
    r.width = f.width;
    r.height = f.height;
    r.depth = f.depth;
    r.pixels = f.pixels;
    r.orientation = Machine->orientation;
    r.frame_buffer = headless_frame_buffer();
    r.pcm = headless_audio();
    r.pcm_rate = headless_audio_rate();

    if (!options.png_device_path.empty()) {
        // Read back before a temporary root is removed below.
        std::ifstream in(device_fs_host_path(options.png_device_path), std::ios::binary);
        r.png.assign(std::istreambuf_iterator<char>(in), {});
    }
    if (!options.fetch_device_path.empty()) {
        std::ifstream in(device_fs_host_path(options.fetch_device_path), std::ios::binary);
        r.fetched.assign(std::istreambuf_iterator<char>(in), {});
    }
    device_close();
    device_backend_set(nullptr);
    // A root given by the caller is kept, so a later run can find the files this one saved; an
    // error while removing a temporary one is ignored.
    if (own_root) {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    return r;
}

uint32_t RunResult::pen(int x, int y) const {
    // 0xFFFFFFFF means no pixel: no picture, too little data, or a place outside it.
    if (pixels.empty() || width <= 0 || height <= 0) return 0xFFFFFFFF;
    // Builds a bitmap over the stored pixels without copying them, so the emulator's own pixel
    // readers can undo the orientation. The const_cast serves the line table's type; the pixels
    // are just read.
    std::vector<uint8_t*> lines(static_cast<size_t>(height));
    const size_t stride = static_cast<size_t>(width) * (depth == 16 ? 2 : 1);
    if (pixels.size() < stride * static_cast<size_t>(height)) return 0xFFFFFFFF;
    for (int i = 0; i < height; i++)
        lines[static_cast<size_t>(i)] = const_cast<uint8_t*>(pixels.data()) + static_cast<size_t>(i) * stride;
    Bitmap view;
    view.width = width;
    view.height = height;
    view.depth = depth == 16 ? 16 : 8;
    view.line = lines.data();
    // The stored picture of a game whose axes are swapped is height x width
    // in the game's coordinates.
    const int gw = (orientation & ORIENTATION_SWAP_XY) ? height : width;
    const int gh = (orientation & ORIENTATION_SWAP_XY) ? width : height;
    if (x < 0 || y < 0 || x >= gw || y >= gh) return 0xFFFFFFFF;
    // The low three orientation bits, the axis swap and the two flips, choose the reader.
    return (view.depth == 16 ? pixel_read16_table : pixel_read8_table)[orientation & 7](&view, x, y);
}

uint32_t RunResult::rgb(int x, int y) const {
    uint32_t p = pen(x, y);
    // The failure value of pen is beyond both tables, so it comes out as 0xFF000000, and so does a
    // 16-bit pen that was not on the captured screen.
    if (depth == 16) return p < pen_colors16.size() ? pen_colors16[p] : 0xFF000000;
    if (p > 255 || pen_rgb.size() < 768) return 0xFF000000;
    return (uint32_t{pen_rgb[3 * p]} << 16) | (uint32_t{pen_rgb[3 * p + 1]} << 8) | pen_rgb[3 * p + 2];
}

void encode_element(uint8_t* rom, uint32_t base, int width, int height, int planes, const uint32_t* planeoffset,
                    const uint32_t* xoffset, const uint32_t* yoffset, const uint8_t* pens) {
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++)
            for (int p = 0; p < planes; p++) {
                // Offsets count bits from the start of the ROM, with the highest bit of a byte
                // first: bit 10 is mask 0x20 of byte 1.
                const uint32_t bit = base + planeoffset[p] + xoffset[x] + yoffset[y];
                const uint8_t mask = static_cast<uint8_t>(0x80 >> (bit % 8));
                // Plane 0 holds the pen's highest bit: with three planes, pen 5 sets planes 0 and
                // 2. Clear bits are written too, so an element replaces what was there.
                if ((pens[y * width + x] >> (planes - 1 - p)) & 1)
                    rom[bit / 8] |= mask;
                else
                    rom[bit / 8] &= static_cast<uint8_t>(~mask);
            }
}

void encode_graphics_set(std::vector<uint8_t>& region, const GraphicsDecodeEntry& e,
                         const std::function<uint8_t(int, int, int)>& pen) {
    // Works on a copy, since resolving the fractions against the region's size changes the layout.
    GraphicsLayout l = *e.layout;
    gfx_layout_resolve_fractions(&l, static_cast<uint32_t>(region.size() * 8));
    std::vector<uint8_t> pens(static_cast<size_t>(l.width) * l.height);
    for (uint32_t n = 0; n < l.total; n++) {
        bool any = false;
        for (int y = 0; y < l.height; y++)
            for (int x = 0; x < l.width; x++) {
                uint8_t& p = pens[static_cast<size_t>(y * l.width + x)];
                p = pen(static_cast<int>(n), x, y);
                any = any || p;
            }
        // An element of pen 0 throughout is not written, which saves time on blank images; in a
        // region already filled, its old bytes would remain.
        if (!any) continue;
        // The entry's start is in bytes and the increment in bits, so the start is multiplied by
        // 8.
        const uint32_t base = static_cast<uint32_t>(e.start) * 8 + n * (l.charincrement & 0xFFFF);
        // Elements follow one another, so the first that would pass the region's end also ends the
        // set.
        if ((base + (l.charincrement & 0xFFFF)) / 8 > region.size()) break;
        encode_element(region.data(), base, l.width, l.height, l.planes, l.planeoffset, l.xoffset, l.yoffset,
                       pens.data());
    }
}

// Measures the spacing of upward zero crossings, in samples. Crossings at 100, 150 and 200 give
// (200 - 100) / 2 = 50. A signal that does not swing through zero has none, so a constant offset
// must be removed first, as ac_part does.
double mean_period(const std::vector<int16_t>& pcm, size_t first, size_t last) {
    last = std::min(last, pcm.size());
    size_t first_crossing = 0, last_crossing = 0;
    int count = 0;
    // Starts one past first because each step looks at the sample before it.
    for (size_t i = first + 1; i < last; i++) {
        if (pcm[i - 1] < 0 && pcm[i] >= 0) {
            if (count == 0) first_crossing = i;
            last_crossing = i;
            count++;
        }
    }
    // One crossing gives no distance, so 0 stands for no period found.
    if (count < 2) return 0.0;
    return static_cast<double>(last_crossing - first_crossing) / (count - 1);
}

// Subtracts the mean of the chosen span from each of its samples and returns just that span, so
// index 0 of the result is sample first. An empty span gives an empty result.
std::vector<int16_t> ac_part(const std::vector<int16_t>& pcm, size_t first, size_t last) {
    last = std::min(last, pcm.size());
    if (first >= last) return {};
    double mean = 0;
    for (size_t i = first; i < last; i++) mean += pcm[i];
    mean /= static_cast<double>(last - first);
    std::vector<int16_t> out;
    for (size_t i = first; i < last; i++) out.push_back(static_cast<int16_t>(std::lround(pcm[i] - mean)));
    return out;
}

// The square root of the mean square: samples 3 and 4 give the root of 12.5, about 3.54. Squares
// are summed as doubles, so a long recording does not overflow.
double rms(const std::vector<int16_t>& pcm) {
    double sum = 0;
    for (int16_t v : pcm) sum += static_cast<double>(v) * v;
    return pcm.empty() ? 0 : std::sqrt(sum / static_cast<double>(pcm.size()));
}

}  // namespace vt
