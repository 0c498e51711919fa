// High-score saving (see hiscore.h).
//
// The description is a text file: game lines ("name:"), several of which may
// share one block of range lines ("cpu:address:length:first:last", numbers
// in hexadecimal). It comes from outside, so a range naming a CPU the
// machine does not have, reaching outside the CPU's address space, or
// malformed in itself drops the whole description of that game. Memory is
// read and written one byte at a time through the range's CPU's own memory
// routines, with that CPU's memory context switched in.
#include "core/hiscore.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "core/cpuintrf.h"
#include "core/errorlog.h"
#include "core/host.h"
#include "core/machine.h"
#include "core/memory.h"

namespace {

std::vector<HighScoreRange> ranges;
bool scores_loaded = false;

// Lines are read in pieces of at most 47 characters, as the description's
// format has always been read.
constexpr size_t LINE_PIECE = 47;
// A description larger than this is not a description.
constexpr int32_t DESCRIPTION_LIMIT = 4 << 20;
// No score table is anywhere near this long.
constexpr uint32_t RANGE_LIMIT = 0x10000;
// Nor does a game's whole description hold more than this.
constexpr uint64_t TOTAL_LIMIT = 0x100000;

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads one number: hexadecimal digits up to the first other character,
// which is skipped; at the end of the line every number reads as 0. False
// when the number does not fit 32 bits.
bool read_hex(const std::string& line, size_t& pos, uint32_t& value) {
    value = 0;
    int digits = 0;
    while (pos < line.size() && hex_digit(line[pos]) >= 0) {
        if (++digits > 8) return false;
        value = (value << 4) | static_cast<uint32_t>(hex_digit(line[pos]));
        ++pos;
    }
    if (pos < line.size()) ++pos;
    return true;
}

bool is_range_line(const std::string& line) {
    size_t colon = line.find(':');
    return colon != std::string::npos && colon + 1 < line.size() && hex_digit(line[colon + 1]) >= 0;
}

bool is_game_line(const std::string& line, const char* game) {
    size_t n = std::strlen(game);
    return n > 0 && line.size() > n && line.compare(0, n, game) == 0 && line[n] == ':';
}

// Checks a range against the running machine.
bool range_fits_machine(const HighScoreRange& r) {
    if (r.cpu < 0 || r.cpu >= total_cpu_count() || r.cpu >= MAX_CPU_RUN) return false;
    const CpuCoreOps* ops = cpu_run_state[r.cpu].ops;
    if (!ops || !ops->memory_read || !ops->memory_write) return false;
    uint64_t last = uint64_t{r.address} + r.length - 1;
    return last <= cpu_address_mask(r.cpu);
}

// Runs `fn` with the range's CPU's memory context current.
template <typename Fn>
void with_cpu_memory(int32_t cpu, Fn fn) {
    switch_memory_context(cpu);
    fn(*cpu_run_state[cpu].ops);
    if (active_cpu >= 0) switch_memory_context(active_cpu);
}

uint8_t read_byte(const CpuCoreOps& ops, uint32_t address) {
    return static_cast<uint8_t>(ops.memory_read(address));
}

bool all_ranges_usable() {
    for (const HighScoreRange& r : ranges)
        if (!range_fits_machine(r)) return false;
    return true;
}

}  // namespace

void hs_read_description(const char* game, const char* text, size_t length) {
    ranges.clear();
    int state = 0;
    size_t pos = 0;
    uint64_t total = 0;
    while (pos < length) {
        // One piece: up to and including a newline, at most 47 characters.
        size_t end = pos;
        while (end < length && end - pos < LINE_PIECE) {
            if (text[end++] == '\n') break;
        }
        std::string line(text + pos, end - pos);
        pos = end;
        // A zero byte ends a line as it would for a text read.
        if (size_t z = line.find('\0'); z != std::string::npos) line.resize(z);

        if (state == 0) {
            if (is_game_line(line, game)) {
                logerror("hs config found!\n");
                state = 1;
            }
            continue;
        }
        if (!is_range_line(line)) {
            if (state == 2) break;
            continue;
        }
        uint32_t v[5];
        size_t at = 0;
        bool ok = true;
        for (uint32_t& x : v) ok = read_hex(line, at, x) && ok;
        HighScoreRange r{static_cast<int32_t>(v[0] & 0x7FFFFFFF), v[1], v[2], static_cast<int32_t>(v[3]),
                         static_cast<int32_t>(v[4])};
        if (!ok || v[0] > 0xFF || r.length == 0 || r.length > RANGE_LIMIT || v[3] > 0xFF || v[4] > 0xFF) {
            logerror("hiscore.dat: malformed range for %s, description skipped\n", game);
            ranges.clear();
            return;
        }
        if (!range_fits_machine(r)) {
            logerror("hiscore.dat: range %d:%x:%x for %s is outside the machine, description skipped\n", r.cpu,
                     r.address, r.length, game);
            ranges.clear();
            return;
        }
        total += r.length;
        if (total > TOTAL_LIMIT) {
            logerror("hiscore.dat: ranges for %s hold more than %u bytes, description skipped\n", game,
                     static_cast<unsigned>(TOTAL_LIMIT));
            ranges.clear();
            return;
        }
        ranges.push_back(r);
        state = 2;
    }
}

void hs_open(const char* game) {
    ranges.clear();
    logerror("hs_open: '%s'\n", game ? game : "");
    if (!game) return;
    HostFile* file = host_file_open_path(HISCORE_DESCRIPTION_PATH, 0);
    if (!file) return;
    std::vector<char> text;
    char chunk[4096];
    int32_t got;
    while ((got = host_file_read(file, chunk, sizeof chunk)) > 0) {
        if (static_cast<int64_t>(text.size()) + got > DESCRIPTION_LIMIT) {
            logerror("hiscore.dat: larger than %d bytes, ignored\n", DESCRIPTION_LIMIT);
            host_file_close(file);
            return;
        }
        text.insert(text.end(), chunk, chunk + got);
    }
    host_file_close(file);
    hs_read_description(game, text.data(), text.size());
}

void hs_mark_memory() {
    scores_loaded = false;
    for (const HighScoreRange& r : ranges) {
        if (!range_fits_machine(r)) continue;
        with_cpu_memory(r.cpu, [&](const CpuCoreOps& ops) {
            ops.memory_write(r.address, static_cast<uint32_t>(~r.first_value) & 0xFF);
            ops.memory_write(r.address + r.length - 1, static_cast<uint32_t>(~r.last_value) & 0xFF);
        });
    }
}

void hs_check_frame() {
    if (ranges.empty() || scores_loaded || !all_ranges_usable()) return;
    for (const HighScoreRange& r : ranges) {
        bool ready = true;
        with_cpu_memory(r.cpu, [&](const CpuCoreOps& ops) {
            ready = read_byte(ops, r.address) == static_cast<uint8_t>(r.first_value) &&
                    read_byte(ops, r.address + r.length - 1) == static_cast<uint8_t>(r.last_value);
        });
        if (!ready) return;
    }
    hs_load();
}

void hs_load() {
    scores_loaded = true;
    logerror("hs_load\n");
    const GameEntry* game = Machine->gamedrv;
    if (ranges.empty() || !game || !game->name || !all_ranges_usable()) return;
    HostFile* file = host_file_open(game->name, game->name, HOST_FILETYPE_HIGHSCORE, 0);
    if (!file) return;
    logerror("loading...\n");
    // The whole file is read first, with one byte more than the ranges hold:
    // a file of any other length is not written into memory at all, so the
    // game keeps its own table, and the first save keeps the user's file
    // aside. A longer file loaded in part would lose its tail at that save.
    size_t total = 0;
    for (const HighScoreRange& r : ranges) total += r.length;
    std::vector<uint8_t> bytes(total + 1);
    int32_t got = host_file_read(file, bytes.data(), static_cast<int32_t>(total + 1));
    if (got != static_cast<int32_t>(total)) {
        const int64_t held = got > static_cast<int32_t>(total) ? host_file_size(file) : std::max(got, 0);
        logerror("%s.hi: holds %lld bytes of %zu, not loaded\n", game->name, static_cast<long long>(held), total);
        host_file_ignored_for_size(file, static_cast<int64_t>(total));
        host_file_close(file);
        return;
    }
    host_file_close(file);
    size_t at = 0;
    for (const HighScoreRange& r : ranges) {
        with_cpu_memory(r.cpu, [&](const CpuCoreOps& ops) {
            for (uint32_t i = 0; i < r.length; ++i) ops.memory_write(r.address + i, bytes[at + i]);
        });
        at += r.length;
    }
}

void hs_save() {
    const GameEntry* game = Machine->gamedrv;
    // Nothing to write must never replace an existing file with an empty one.
    if (ranges.empty() || !game || !game->name || !all_ranges_usable()) return;
    std::vector<uint8_t> bytes;
    for (const HighScoreRange& r : ranges) {
        with_cpu_memory(r.cpu, [&](const CpuCoreOps& ops) {
            for (uint32_t i = 0; i < r.length; ++i) bytes.push_back(read_byte(ops, r.address + i));
        });
    }
    HostFile* file = host_file_open(game->name, game->name, HOST_FILETYPE_HIGHSCORE, 1);
    logerror("hs_save\n");
    if (!file) return;
    logerror("saving...\n");
    host_file_write(file, bytes.data(), static_cast<int32_t>(bytes.size()));
    host_file_close(file);
}

void hs_finish() {
    if (scores_loaded) hs_save();
    scores_loaded = false;
    ranges.clear();
}

int32_t hs_range_count() {
    return static_cast<int32_t>(ranges.size());
}

const HighScoreRange* hs_range(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(ranges.size())) return nullptr;
    return &ranges[static_cast<size_t>(index)];
}
