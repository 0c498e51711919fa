// The cheat engine's records, its start and stop around a game run, the cheat
// database (CHEAT.DAT: one cheat a line, plain or gzip-compressed, appended
// to on save), the memory operations every part of the engine goes through,
// the per-frame pass and the memory watches.
//
// The database is outside input: a line whose numbers do not scan, or whose
// CPU the machine lacks, is skipped with one error-log line; names are cut to
// the 39 characters their records hold.
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

#include "core/cpuintrf.h"
#include "core/errorlog.h"
#include "core/host.h"
#include "core/inptport.h"
#include "core/machine.h"
#include "core/memory.h"
#include "ui/cheat.h"
#include "ui/ui_pages.h"

// Cleared by cheat_startup and set by active_write alone, so it records a write made by a running
// cheat; switching a cheat on does not set it.
int32_t cheat_applied = 0;

CheatEntry cheat_list[CHEAT_LIST_SIZE];
int32_t cheat_list_count = 0;
// Holds copies of list entries, so editing or deleting in cheat_list does not touch a running
// cheat. Order matters: entries of the 500 series belong to the entry in front of them and are
// removed with it.
CheatEntry cheat_active[CHEAT_ACTIVE_SIZE];
int32_t cheat_active_count = 0;
// While this is 0 the per-frame pass leaves the active entries alone, delay counters included, so
// they resume where they stood.
int32_t cheats_on = 0;

char cheat_database_list[256] = "CHEAT.DAT";
char cheat_current_file[256] = "CHEAT.DAT";
int32_t cheat_sologame = 0;

// A slot is free when its address equals its CPU's mask, not when it is zero, so the slots mean
// nothing until cheat_watches_reset has run.
WatchSlot cheat_watches[CHEAT_WATCH_COUNT];
int32_t cheat_watch_x = 0, cheat_watch_y = 0;
int32_t cheat_watch_in_use = 0, cheat_watch_display = 0;

namespace {

// The pixel width of the last drawn watch row.
int32_t watch_row_width = 0;

// Cuts a text that is too long and ends it with a zero; a null source gives an empty text.
void copy_text(char* destination, size_t size, const char* source) {
    std::snprintf(destination, size, "%s", source ? source : "");
}

// A whole token of decimal digits (at most 9): true with its value.
bool scan_decimal(const char* token, int32_t* value) {
    size_t n = std::strlen(token);
    // Nine digits reach 999,999,999 at most, which fits int32_t, so the sum below cannot overflow.
    // Signs, spaces and an empty token fail, and a failure leaves *value untouched.
    if (n == 0 || n > 9) return false;
    int32_t v = 0;
    for (size_t i = 0; i < n; i++) {
        if (token[i] < '0' || token[i] > '9') return false;
        v = v * 10 + (token[i] - '0');
    }
    *value = v;
    return true;
}

// A whole token of hexadecimal digits (at most 8).
bool scan_hex(const char* token, uint32_t* value) {
    size_t n = std::strlen(token);
    // Eight digits fill exactly 32 bits, so the shift below loses none. "1F" gives 1, then 1 << 4
    // | 15 = 31.
    if (n == 0 || n > 8) return false;
    uint32_t v = 0;
    for (size_t i = 0; i < n; i++) {
        const char c = token[i];
        uint32_t d;
        if (c >= '0' && c <= '9') d = static_cast<uint32_t>(c - '0');
        else if (c >= 'a' && c <= 'f') d = static_cast<uint32_t>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F') d = static_cast<uint32_t>(c - 'A' + 10);
        else return false;
        v = v << 4 | d;
    }
    *value = v;
    return true;
}

// Looks for the marks anywhere in the line, the extra text included. Case counts: "2UP" and "2up"
// match, "2Up" does not.
bool sologame_skips(const char* line) {
    static const char* const marks[] = {"2UP", "PL2", "3UP", "PL3", "4UP", "PL4",
                                        "2up", "pl2", "3up", "pl3", "4up", "pl4"};
    for (const char* m : marks)
        if (std::strstr(line, m)) return true;
    return false;
}

// One line of the database for the running game: true when it became the
// next entry of the list.
bool parse_line(char* line, const char* game) {
    const size_t game_length = std::strlen(game);
    // The colon must follow the name directly, or a game whose name begins another game's name
    // would take that game's lines too. Reading line[game_length] stays inside the text because
    // the comparison before it has matched that many characters.
    if (line[0] == ';' || std::strncmp(line, game, game_length) != 0 || line[game_length] != ':') return false;
    if (cheat_sologame && sologame_skips(line)) return false;
    // A trailing line end belongs to no field.
    size_t n = std::strlen(line);
    while (n > 0 && (line[n - 1] == '\n' || line[n - 1] == '\r')) line[--n] = 0;

    const char* fields[7] = {};
    int count = 0;
    char* p = line;
    // Splits in place: each field points into `line` and its colon becomes the terminating zero. A
    // run of colons counts as one separator, so an empty field takes no place and the later ones
    // move up.
    while (*p && count < 7) {
        while (*p == ':') p++;
        if (!*p) break;
        fields[count++] = p;
        while (*p && *p != ':') p++;
        if (*p) *p++ = 0;
    }
    // The order is game, CPU, address, value, type, name and an optional extra text. A shorter
    // line is passed over without a log line.
    if (count < 6) return false;
    int32_t cpu = 0, type = 0;
    uint32_t address = 0, value = 0;
    if (!scan_decimal(fields[1], &cpu) || !scan_hex(fields[2], &address) || !scan_hex(fields[3], &value) ||
        !scan_decimal(fields[4], &type)) {
        logerror("cheat: a number of the line for %s does not scan; line skipped\n", game);
        return false;
    }
    // Tested before the list is touched, so a rejected line leaves no half-filled entry.
    if (!cheat_cpu_exists(cpu)) {
        logerror("cheat: the line for %s names CPU %d, which the machine lacks; line skipped\n", game, cpu);
        return false;
    }
    CheatEntry& e = cheat_list[cheat_list_count];
    // The slot may still hold a deleted entry or one from an earlier load, so it is set to
    // defaults first.
    e = CheatEntry{};
    e.cpu = cpu;
    e.address = address & cheat_cpu_mask(cpu);
    e.value = static_cast<int32_t>(value & 0xFF);
    e.type = type;
    copy_text(e.name, sizeof e.name, fields[5]);
    copy_text(e.more, sizeof e.more, count > 6 ? fields[6] : "");
    // Needs type and value already set. For types 60-75 it moves the value into the maximum: a
    // line with value 63 and type 060 ends with maximum 99 and value 0.
    cheat_entry_derive(&e);
    // A comment has neither address nor value. A watch line keeps its address, which cheat_toggle
    // hands to the watch.
    if (type == 999) {
        e.address = 0;
        e.value = 0;
    } else if (type == 998) {
        e.value = 0;
    }
    // Counted last; the caller checks that a slot is left before each call.
    cheat_list_count++;
    return true;
}

// The whole of a device file, or false when it cannot be read.
bool read_device_file(const std::string& path, std::vector<uint8_t>* bytes) {
    HostFile* f = host_file_open_path(path.c_str(), 0);
    if (!f) return false;
    uint8_t buffer[4096];
    int32_t got;
    while ((got = host_file_read(f, buffer, sizeof buffer)) > 0) bytes->insert(bytes->end(), buffer, buffer + got);
    host_file_close(f);
    return true;
}

// One gzip member holding `text`.
bool gzip_member(const std::string& text, std::vector<uint8_t>* out) {
    z_stream z{};
    // 15 asks for the largest window and the added 16 makes zlib write a gzip header and trailer
    // instead of its own.
    if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) return false;
    // deflateBound gives room for the whole result, so the single Z_FINISH call below has to reach
    // Z_STREAM_END; anything else counts as failure.
    std::vector<uint8_t> buffer(deflateBound(&z, static_cast<uLong>(text.size())) + 32);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    z.avail_in = static_cast<uInt>(text.size());
    z.next_out = buffer.data();
    z.avail_out = static_cast<uInt>(buffer.size());
    const int r = deflate(&z, Z_FINISH);
    const size_t produced = buffer.size() - z.avail_out;
    deflateEnd(&z);
    if (r != Z_STREAM_END) return false;
    // `out` grows only after success and keeps what it held, which is how a save puts a new member
    // behind the old ones.
    out->insert(out->end(), buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(produced));
    return true;
}

// True when `bytes` are gzip members one after another up to the last byte:
// the readers stop at anything else, so a member appended after it would
// never be read.
bool gzip_whole(const std::vector<uint8_t>& bytes) {
    // Scratch space, overwritten on each pass: only where the stream ends matters, not what it
    // holds.
    std::vector<uint8_t> out(16384);
    size_t at = 0;
    while (at < bytes.size()) {
        z_stream z{};
        if (inflateInit2(&z, 15 + 16) != Z_OK) return false;
        size_t fed = at;
        int r = Z_OK;
        while (r == Z_OK) {
            // avail_in is a 32-bit count while the vector's size may be larger, so input goes in
            // by pieces of at most 1 GiB. When a cut-off member runs out of input, inflate makes
            // no progress and returns an error, which ends the loop.
            if (z.avail_in == 0 && fed < bytes.size()) {
                const size_t chunk = std::min<size_t>(bytes.size() - fed, size_t{1} << 30);
                z.next_in = const_cast<Bytef*>(bytes.data() + fed);
                z.avail_in = static_cast<uInt>(chunk);
                fed += chunk;
            }
            z.next_out = out.data();
            z.avail_out = static_cast<uInt>(out.size());
            r = inflate(&z, Z_NO_FLUSH);
        }
        // Bytes handed over less those not consumed give the end of this member. With 300 bytes
        // and a first member of 120, fed is 300 and avail_in 180, so the next member starts at
        // 120.
        const size_t end = fed - z.avail_in;
        inflateEnd(&z);
        if (r != Z_STREAM_END || end <= at) return false;
        at = end;
    }
    return true;
}

}  // namespace

// ---------------------------------------------------------------------------
// CPUs and memory

int32_t cheat_cpu_total() { return total_cpu_count(); }
int32_t cheat_cpu_exists(int32_t cpu) { return cpu >= 0 && cpu < total_cpu_count() && cpu < MAX_CPU ? 1 : 0; }
uint32_t cheat_cpu_mask(int32_t cpu) { return cheat_cpu_exists(cpu) ? cpu_address_mask(cpu) : 0; }

int32_t cheat_memory_read(int32_t cpu, uint32_t address) {
    // A CPU or read handler that is absent reads as 0, which the caller cannot tell from a real
    // zero byte.
    if (!cheat_cpu_exists(cpu) || !cpu_run_state[cpu].ops || !cpu_run_state[cpu].ops->memory_read) return 0;
    // The handler works on the CPU whose memory context is switched in, so the active CPU is noted
    // and put back afterwards; otherwise the code that called would go on with the wrong CPU's
    // memory.
    const int32_t noted = active_cpu_num();
    switch_memory_context(cpu);
    const int32_t value = static_cast<int32_t>(cpu_run_state[cpu].ops->memory_read(address) & 0xFF);
    if (cpu != noted) switch_memory_context(noted);
    return value;
}

void cheat_memory_write(int32_t cpu, uint32_t address, int32_t value) {
    // A write to a CPU that is absent or has no write handler is dropped silently.
    if (!cheat_cpu_exists(cpu) || !cpu_run_state[cpu].ops || !cpu_run_state[cpu].ops->memory_write) return;
    const int32_t noted = active_cpu_num();
    switch_memory_context(cpu);
    cpu_run_state[cpu].ops->memory_write(address, static_cast<uint32_t>(value & 0xFF));
    if (cpu != noted) switch_memory_context(noted);
}

const char* cheat_address_format(int32_t cpu) {
    // Rounds the address bits up to whole hex digits: 16 bits give 4, 17 to 20 bits give 5. Widths
    // outside 4-8 digits print without padding.
    const int32_t digits = (cpu_address_bits(cpu) + 3) / 4;
    switch (digits) {
        case 4: return "%04X";
        case 5: return "%05X";
        case 6: return "%06X";
        case 7: return "%07X";
        case 8: return "%08X";
        default: return "%X";
    }
}

void cheat_address_text(char* buffer, size_t size, int32_t cpu, uint32_t address, int32_t label) {
    const char* format = cheat_address_format(cpu);
    char digits[16];
    std::snprintf(digits, sizeof digits, format, address);
    if (!label) {
        std::snprintf(buffer, size, "%s", digits);
        return;
    }
    const int pad = 7 - static_cast<int>(std::strlen(format));
    std::snprintf(buffer, size, "Addr:  %*s%s", pad, "", digits);
}

void cheat_address_value_text(char* buffer, size_t size, int32_t cpu, uint32_t address, int32_t value) {
    char a[16];
    cheat_address_text(a, sizeof a, cpu, address, 0);
    if (cheat_cpu_total() > 1)
        std::snprintf(buffer, size, "%s (%01X) = %02X", a, static_cast<unsigned>(cpu), static_cast<unsigned>(value & 0xFF));
    else
        std::snprintf(buffer, size, "%s = %02X", a, static_cast<unsigned>(value & 0xFF));
}

// ---------------------------------------------------------------------------
// Records

void cheat_entry_derive(CheatEntry* e) {
    // These four types take a value from 1 upwards; the others allow 0.
    e->minimum = (e->type == 62 || e->type == 65 || e->type == 72 || e->type == 75) ? 1 : 0;
    if (e->type >= 60 && e->type <= 75) {
        // The byte given for types 60-75 is the highest value the player may enter, not the byte
        // to write. Call this once per entry: a second call would find value 0 and make the
        // maximum 0 as well.
        e->maximum = e->value;
        e->value = 0;
    } else {
        e->maximum = 255;
    }
}

// A null source makes a blank entry with default fields and a placeholder name.
void cheat_entry_copy(CheatEntry* destination, const CheatEntry* source) {
    if (source) {
        *destination = *source;
        return;
    }
    *destination = CheatEntry{};
    copy_text(destination->name, sizeof destination->name, "---- New Cheat ----");
}

// Later entries move down by one and keep their order, since entries of the 500 series must stay
// behind the one they belong to. An index out of range is ignored.
void cheat_list_delete(int32_t i) {
    if (i < 0 || i >= cheat_list_count) return;
    for (int32_t k = i; k + 1 < cheat_list_count; k++) cheat_list[k] = cheat_list[k + 1];
    cheat_list_count--;
}

// After this, index i holds the entry that followed, so a loop that deletes must look at i again
// before moving on.
void cheat_active_delete(int32_t i) {
    if (i < 0 || i >= cheat_active_count) return;
    for (int32_t k = i; k + 1 < cheat_active_count; k++) cheat_active[k] = cheat_active[k + 1];
    cheat_active_count--;
}

// ---------------------------------------------------------------------------
// Database

std::string cheat_device_path(const char* name) {
    // The empty result means "no file", and both load and save give up on it.
    if (!name || !*name) return "";
    if (name[0] == '\\') return name;
    return std::string(host_program_folder()) + name;
}

// One physical line of a cheat file, its end included, into `buffer`: what
// does not fit is read and dropped, never taken as a line of its own. The
// buffer has room for the longest line a save writes (a 39-character name and
// extra text after an eight-digit address). False at the end of the file.
static bool read_line(gzFile file, char* buffer, size_t size) {
    size_t n = 0;
    int c = gzgetc(file);
    if (c < 0) return false;
    for (; c >= 0; c = gzgetc(file)) {
        // One byte is kept back for the final zero. An overlong line loses its tail, line end
        // included, but is still read up to that line end so the next call starts on a fresh line.
        if (n + 1 < size) buffer[n++] = static_cast<char>(c);
        if (c == '\n') break;
    }
    buffer[n] = 0;
    return true;
}

void cheat_file_load(int32_t append, const char* name) {
    // The lists are emptied before the file is looked for, so a load without `append` leaves them
    // empty when the file is missing.
    if (!append) {
        cheat_active_count = 0;
        cheat_list_count = 0;
    }
    const GameEntry* game = Machine->gamedrv;
    if (!game || !game->name) return;
    char host[1024];
    const std::string device = cheat_device_path(name);
    if (device.empty() || !host_file_host_path(device.c_str(), host, sizeof host)) return;
    // gzopen reads a plain file as it is and consecutive gzip members as one text, so both kinds
    // of database and every appended save come through the same loop.
    gzFile file = gzopen(host, "r");
    if (!file) return;
    char line[256];
    while (cheat_list_count < CHEAT_LIST_SIZE && read_line(file, line, sizeof line)) parse_line(line, game->name);
    gzclose(file);
    cheat_text_lines_clear(cheat_metrics.uh / 2 - cheat_metrics.fh, cheat_metrics.uh / 2 + cheat_metrics.fh);
}

void cheat_database_load(int32_t from_menu) {
    if (from_menu) cheat_screen_clear();
    else if (Machine->scrbitmap) host_bitmap_clear(Machine->scrbitmap);
    // Emptied once here, because each file of the list is then loaded with append set.
    cheat_active_count = 0;
    cheat_list_count = 0;
    const char* list = cheat_database_list;
    const char* semi = std::strchr(list, ';');
    const size_t first = semi ? static_cast<size_t>(semi - list) : std::strlen(list);
    // Saves go to the first file of the list: with "A.DAT;B.DAT" both are read and A.DAT is
    // appended to.
    std::snprintf(cheat_current_file, sizeof cheat_current_file, "%.*s", static_cast<int>(first), list);
    const char* p = list;
    while (*p) {
        const char* end = std::strchr(p, ';');
        const size_t n = end ? static_cast<size_t>(end - p) : std::strlen(p);
        // Empty names, as between the semicolons of "A.DAT;;B.DAT", are passed over.
        if (n > 0) cheat_file_load(1, std::string(p, n).c_str());
        p += n;
        if (*p == ';') p++;
    }
}

int32_t cheat_file_save(int32_t index) {
    const GameEntry* game = Machine->gamedrv;
    if (!game || !game->name) return 0;
    // A negative index saves the whole list, any other just that entry. For an empty list `last`
    // becomes -1, the loop does not run and the result is 0.
    const int32_t first = index < 0 ? 0 : index;
    const int32_t last = index < 0 ? cheat_list_count - 1 : index;
    if (index >= cheat_list_count) return 0;

    std::string text;
    int32_t lines = 0;
    for (int32_t i = first; i <= last; i++) {
        const CheatEntry& e = cheat_list[i];
        if (!cheat_cpu_exists(e.cpu)) {
            logerror("cheat: %s is for CPU %d, which the machine lacks; not saved\n", e.name, e.cpu);
            continue;
        }
        char address[16];
        cheat_address_text(address, sizeof address, e.cpu, e.address, 0);
        // The reverse of cheat_entry_derive: for types 60-75 the file holds the maximum. An entry
        // with maximum 99 is written as 63 and loads back the same.
        const int32_t value = (e.type >= 60 && e.type <= 75) ? e.maximum : e.value;
        char line[256];
        // Writes the fields in the order parse_line reads them, for example
        // "game:0:1234:63:060:name". The last colon is added only when there is extra text.
        std::snprintf(line, sizeof line, "%s:%d:%s:%02X:%03d:%s%s%s\n", game->name, e.cpu, address,
                      static_cast<unsigned>(value & 0xFF), e.type, e.name, e.more[0] ? ":" : "", e.more);
        text += line;
        lines++;
    }
    if (lines == 0) return 0;

    const std::string device = cheat_device_path(cheat_current_file);
    if (device.empty()) return 0;
    // The old bytes, then the new lines: plain text for a plain file (its
    // last line ended first, or the first new line would join it), a new
    // gzip member for a compressed one or a new file.
    std::vector<uint8_t> bytes;
    const bool exists = read_device_file(device, &bytes);
    // 1F 8B are the first two bytes of every gzip file. An existing file shorter than that counts
    // as plain, an empty one included.
    const bool plain = exists && !(bytes.size() >= 2 && bytes[0] == 0x1F && bytes[1] == 0x8B);
    if (plain) {
        if (!bytes.empty() && bytes.back() != '\n') bytes.push_back('\n');
        bytes.insert(bytes.end(), text.begin(), text.end());
    } else {
        if (exists && !gzip_whole(bytes)) {
            const std::string message = std::string(cheat_current_file) +
                                        ": the compressed file does not read to its end; not saved, the file is left "
                                        "as it is";
            logerror("cheat: %s\n", message.c_str());
            host_warning(message.c_str());
            return 0;
        }
        if (!gzip_member(text, &bytes)) return 0;
    }
    // Everything that can refuse the save, the check of the old file and the compression, comes
    // before the file is opened for writing.
    HostFile* f = host_file_open_path(device.c_str(), 1);
    if (!f) return 0;
    size_t written = 0;
    // Writes at most 1 MiB at a time, so the chunk size fits the int32_t the call takes; a short
    // write ends the loop.
    while (written < bytes.size()) {
        const int32_t chunk = static_cast<int32_t>(std::min<size_t>(bytes.size() - written, 1 << 20));
        const int32_t w = host_file_write(f, bytes.data() + written, chunk);
        if (w != chunk) break;
        written += static_cast<size_t>(w);
    }
    // The file is closed even after a short write, and a failing close also makes the save report
    // 0.
    const int32_t closed = host_file_close(f);
    if (written != bytes.size() || !closed) return 0;
    return lines;
}

// ---------------------------------------------------------------------------
// Start and stop

void cheat_startup() {
    cheat_applied = 0;
    // Must come before cheat_database_load, which uses these metrics to clear the text rows in the
    // middle of the screen after each file.
    cheat_metrics_note();
    cheats_on = 0;
    cheat_active_count = 0;
    cheat_list_count = 0;
    cheat_search_reset();
    cheat_watches_reset();
    cheat_menus_reset();
    cheat_database_load(0);
    cheat_memory_areas_build();
}

// The cheat lists are not emptied here; cheat_startup does that before the next run.
void cheat_shutdown() {
    cheat_search_free();
    cheat_help_lines_free(cheat_help_lines);
}

void cheat_engine_reset() {
    cheat_search_speed = 2;
    // 256 shifted left by 20 is 268,435,456 bytes. The 64-bit type lets a larger cap be set
    // without overflow.
    cheat_search_memory_cap = int64_t{256} << 20;
    cheat_sologame = 0;
    std::snprintf(cheat_database_list, sizeof cheat_database_list, "CHEAT.DAT");
    std::snprintf(cheat_current_file, sizeof cheat_current_file, "CHEAT.DAT");
    cheat_list_count = 0;
    cheat_active_count = 0;
    cheats_on = 0;
    cheat_applied = 0;
    cheat_search_forget();
    cheat_menus_reset();
}

// ---------------------------------------------------------------------------
// Per frame

namespace {

void active_write(const CheatEntry& e, int32_t value) {
    cheat_memory_write(e.cpu, e.address, value);
    // A game run in which a cheat wrote keeps no high scores.
    cheat_applied = 1;
}

// The frames of a type's delay: 60, 120 or 300 by the last of three forms.
int32_t form_delay(int32_t form) { return form == 0 ? 60 : form == 1 ? 120 : 300; }

// Acts on active entry i; true when it was removed.
bool apply_entry(int32_t i) {
    // After cheat_active_delete(i) this reference names the entry that moved into the slot, so
    // each branch that deletes returns at once without using it again.
    CheatEntry& e = cheat_active[i];
    const int32_t t = e.type;
    // Adding 1000 to the type marks an entry that has seen or noted something and now waits. Type
    // 505 waits as 1505: base is 505 again and kind 5, so both series share the cases below.
    const int32_t base = t >= 1000 ? t - 1000 : t;
    const int32_t kind = base >= 500 && base < 1000 ? base - 500 : base;  // the 500-series twin
    if (t >= 1000) {
        // The delay set when the byte changed is over: write the value, then go back to looking
        // for the next change.
        if (kind >= 5 && kind <= 7) {
            active_write(e, e.value);
            e.type -= 1000;
        } else if (kind >= 8 && kind <= 11) {
            // k is 1 to 4 for types 8-11. A byte that fell by exactly k since it was noted is let
            // be: with 10 noted, k = 1 and 9 read, 9 + 1 equals 10 and nothing is written. Any
            // other result writes the value.
            const int32_t k = kind - 7;
            if (e.saved_value != cheat_memory_read(e.cpu, e.address) + k) active_write(e, e.value);
            e.type -= 1000;
        } else if (kind >= 60 && kind <= 65 && t < 1500) {
            // Waits as long as the byte keeps the noted value; at the first difference it writes
            // once and the entry is done.
            if (cheat_memory_read(e.cpu, e.address) != e.saved_value) {
                active_write(e, e.value);
                cheat_active_delete(i);
                return true;
            }
        }
        return false;
    }
    if (base >= 560 && base < 1000) return false;  // no 500-series twin of 60-75
    switch (kind) {
        case 1:
            active_write(e, e.value);
            cheat_active_delete(i);
            return true;
        // Writes first and waits afterwards, so the first write comes without delay. Types 2, 3
        // and 4 then pause 60, 120 and 300 frames.
        case 2: case 3: case 4:
            active_write(e, e.value);
            e.frame_counter = form_delay(kind - 2);
            return false;
        // Nothing is written when the change is seen. Type 6, for example, becomes 1006 with a
        // counter of 120, and the waiting branch above writes when that has run out.
        case 5: case 6: case 7:
            if (cheat_memory_read(e.cpu, e.address) != e.value) {
                e.frame_counter = form_delay(kind - 5);
                e.type += 1000;
            }
            return false;
        // Notes the byte as it is now, so that the waiting branch can tell how far it falls from
        // here.
        case 8: case 9: case 10: case 11: {
            const int32_t byte = cheat_memory_read(e.cpu, e.address);
            if (byte != e.value) {
                e.frame_counter = 1;
                e.type += 1000;
                e.saved_value = byte;
            }
            return false;
        }
        // Sets the value's bits and keeps the rest: value 81 on a byte of 10 gives 91, in hex.
        case 20:
            active_write(e, cheat_memory_read(e.cpu, e.address) | e.value);
            return false;
        case 21:
            active_write(e, cheat_memory_read(e.cpu, e.address) | e.value);
            cheat_active_delete(i);
            return true;
        case 22: case 23: case 24:
            active_write(e, cheat_memory_read(e.cpu, e.address) | e.value);
            e.frame_counter = form_delay(kind - 22);
            return false;
        // Clears the value's bits and keeps the rest: value 81 on a byte of 91 gives 10, in hex.
        case 40:
            active_write(e, cheat_memory_read(e.cpu, e.address) & ~e.value);
            return false;
        case 41:
            active_write(e, cheat_memory_read(e.cpu, e.address) & ~e.value);
            cheat_active_delete(i);
            return true;
        case 42: case 43: case 44:
            active_write(e, cheat_memory_read(e.cpu, e.address) & ~e.value);
            e.frame_counter = form_delay(kind - 42);
            return false;
        default:
            break;
    }
    // The first pass only notes the byte. The entry then waits as type 1060-1065 until the byte
    // changes, while types 70-75 write at once and leave.
    if (base >= 60 && base <= 65) {
        e.frame_counter = 1;
        e.type += 1000;
        e.saved_value = cheat_memory_read(e.cpu, e.address);
    } else if (base >= 70 && base <= 75) {
        active_write(e, e.value);
        cheat_active_delete(i);
        return true;
    }
    return false;
}

}  // namespace

void cheat_frame_update() {
    // Drawn before the cheats act, so the row shows the bytes as the game left them.
    // CHEAT_WATCH_COUNT as the selected watch matches no slot, so none is highlighted.
    cheat_watches_draw(0, nullptr, CHEAT_WATCH_COUNT, 0, 0);
    if (cheats_on == 1) {
        // The index moves on only when the entry stays, since a removal brings the next entry into
        // the same slot.
        for (int32_t i = 0; i < cheat_active_count;) {
            CheatEntry& e = cheat_active[i];
            // These two types write every frame and take no notice of the counter.
            if (e.type == 0 || e.type == 500) {
                active_write(e, e.value);
                i++;
                continue;
            }
            // A counter of 60 lets 60 passes go by and the entry acts on the 61st; a counter of 1
            // skips one pass.
            if (e.frame_counter != 0) {
                e.frame_counter--;
                i++;
                continue;
            }
            if (!apply_entry(i)) i++;
        }
    }
    if (ui_control_pressed(static_cast<int32_t>(IPT_UI_TOGGLE_CHEAT)) && cheat_active_count > 0) {
        cheats_on = 1 - cheats_on;
        ui_message_printf("Cheats %s", cheats_on ? "On" : "Off");
    }
    if (input_code_pressed_once(KEYCODE_INSERT)) cheat_watch_display = 1;
    if (input_code_pressed_once(KEYCODE_DEL) && cheat_watch_display) {
        cheat_watch_display = 0;
        screen_clear_pending = 1;  // the row goes with the next frame
    }
    if (input_code_pressed_once(KEYCODE_HOME)) {
        // The menu is modal and the game stands still meanwhile, so the sound is switched off
        // around it.
        host_audio_enable(0);
        cheat_menu_run();
        host_audio_enable(1);
    }
    if (input_code_pressed_once(KEYCODE_END)) {
        host_audio_enable(0);
        cheat_search_continue(0);
        cheat_screen_clear();
        screen_clear_pending = 1;
        host_audio_enable(1);
    }
}

// ---------------------------------------------------------------------------
// Switching a cheat on or off

namespace {

bool or_and_type(int32_t t) {
    return (t >= 20 && t <= 24) || (t >= 40 && t <= 44) || (t >= 520 && t <= 524) || (t >= 540 && t <= 544);
}
// Types from 500 up belong to the entry in front of them. Waiting types also lie above 500, so
// take 1000 off before asking: 1005 is an ordinary type 5.
bool chained_type(int32_t t) { return t >= 500 && t != 998 && t != 999; }

}  // namespace

void cheat_toggle(int32_t index) {
    if (index < 0 || index >= cheat_list_count) return;
    const CheatEntry& entry = cheat_list[index];
    if (entry.type == 999) {
        ui_message_printf("Comment NOT Activated");
        return;
    }
    if (entry.type == 998) {
        // The slot number counts from 1, and 0 means none is free; then nothing happens. A watch
        // line does not enter the active list.
        const int32_t w = cheat_watch_find_free();
        if (cheat_cpu_exists(entry.cpu) && w > 0) {
            cheat_watch_set(w, entry.cpu, entry.address);
            char a[16];
            cheat_address_text(a, sizeof a, entry.cpu, entry.address, 0);
            ui_message_printf("%s Added as Watch %d", a, w);
        }
        return;
    }
    for (int32_t i = 0; i < cheat_active_count; i++) {
        const CheatEntry& a = cheat_active[i];
        // The type a waiting entry was switched on with.
        const int32_t type = a.type >= 1000 ? a.type - 1000 : a.type;
        if (a.cpu != entry.cpu || a.address != entry.address) continue;
        // Several bit-setting or bit-clearing cheats may share one address, each with its own
        // bits, so these count as the same cheat only when type and value agree too.
        if (or_and_type(type) && !(type == entry.type && a.value == entry.value)) continue;
        cheat_active_delete(i);
        // The entries chained to the removed one go with it. Each deletion moves the next entry to
        // i, so i stays put until an entry that is not chained turns up.
        while (i < cheat_active_count) {
            const int32_t t = cheat_active[i].type;
            const int32_t own = t >= 1000 ? t - 1000 : t;
            if (!chained_type(own)) break;
            cheat_active_delete(i);
        }
        return;
    }
    if (cheat_active_count >= CHEAT_ACTIVE_LIMIT) {
        ui_message_printf("(Limit Of Active Cheats)");
        return;
    }
    // The value the player enters goes into this copy, so the list entry keeps its own fields for
    // the next time.
    CheatEntry copy = entry;
    copy.frame_counter = 0;
    if (copy.type >= 60 && copy.type <= 75) {
        // The prompt starts from the byte now in memory.
        copy.value = cheat_memory_read(copy.cpu, copy.address);
        const int32_t t = copy.type;
        const int32_t bcd = (t == 63 || t == 64 || t == 65 || t == 73 || t == 74 || t == 75) ? 1 : 0;
        const int32_t no_offset = (t == 60 || t == 63 || t == 70 || t == 73 || copy.minimum != 0) ? 1 : 0;
        const int32_t v = cheat_value_enter(copy.value, bcd, no_offset, 0, 0, copy.minimum, copy.maximum, "%03d",
                                            "Enter the new Value:", 1, cheat_metrics.fh * 9 / 2);
        // A negative result means the entry was given up; nothing has been added yet, so there is
        // nothing to undo.
        if (v < 0) return;
        copy.value = v;
    }
    cheat_active[cheat_active_count++] = copy;
    cheats_on = 1;
    // Brings along the chained entries that follow in the list. With types 1, 500, 505, 2,
    // switching on the first adds the next two and stops at the 2. The limit may end the group
    // early.
    for (int32_t k = index + 1; k < cheat_list_count && cheat_active_count < CHEAT_ACTIVE_LIMIT; k++) {
        if (!chained_type(cheat_list[k].type)) break;
        cheat_active[cheat_active_count] = cheat_list[k];
        cheat_active[cheat_active_count].frame_counter = 0;
        cheat_active_count++;
    }
}

// ---------------------------------------------------------------------------
// Watches

int32_t cheat_watch_is_free(int32_t i) {
    const WatchSlot& w = cheat_watches[i];
    // The highest address of a CPU serves as the mark for "free", so a slot holding it is not
    // shown.
    return w.address == cheat_cpu_mask(w.cpu) ? 1 : 0;
}

void cheat_watch_clear(int32_t i) {
    cheat_watches[i].cpu = 0;
    cheat_watches[i].address = cheat_cpu_mask(0);
}

void cheat_watches_reset() {
    for (int32_t i = 0; i < CHEAT_WATCH_COUNT; i++) cheat_watch_clear(i);
    cheat_watch_x = 0;
    cheat_watch_y = 0;
    cheat_watch_in_use = 0;
    cheat_watch_display = 0;
    watch_row_width = 0;
}

int32_t cheat_watch_find_free() {
    for (int32_t i = 0; i < CHEAT_WATCH_COUNT; i++)
        if (cheat_watch_is_free(i)) return i + 1;
    return 0;
}

void cheat_watch_set(int32_t number, int32_t cpu, uint32_t address) {
    if (number < 1 || number > CHEAT_WATCH_COUNT) return;
    cheat_watches[number - 1].cpu = cpu;
    // The mask keeps the address inside the CPU's range, as cheat_memory_read does not do so
    // itself.
    cheat_watches[number - 1].address = address & cheat_cpu_mask(cpu);
    cheat_watch_in_use = 1;
    cheat_watch_display = 1;
}

void cheat_watch_text(int32_t i, char* buffer, size_t size) {
    WatchSlot& w = cheat_watches[i];
    const uint32_t mask = cheat_cpu_mask(w.cpu);
    // Writes back to the slot, not just to the text: an address beyond the CPU's range becomes the
    // mask, which makes the slot free.
    if (w.address > mask) w.address = mask;
    char a[16];
    cheat_address_text(a, sizeof a, w.cpu, w.address, 0);
    if (cheat_cpu_total() > 1) std::snprintf(buffer, size, "%s  (%01X)", a, static_cast<unsigned>(w.cpu));
    else std::snprintf(buffer, size, "%s", a);
}

void cheat_watches_draw(int32_t in_screen, std::string* text_out, int32_t selected, int32_t dx, int32_t dy) {
    const int32_t fw = cheat_metrics.fw;
    if (!Machine->scrbitmap || !Machine->uifont) return;
    // Uses the width from the last drawing, so it must run before the width is worked out anew. It
    // also runs when the row is about to be hidden, which takes the old row off the screen.
    if (in_screen && watch_row_width > 0) {
        // The previous row goes first, where it was before the last move.
        const int32_t cells = (watch_row_width + fw - 1) / fw + 1;
        std::string spaces(static_cast<size_t>(cells), ' ');
        ui_text_span(spaces.data(), spaces.data() + spaces.size(), cheat_watch_x - dx, cheat_watch_y - dy, 0);
    }
    if (!cheat_watch_in_use || !cheat_watch_display) {
        if (text_out) text_out->clear();
        return;
    }
    std::string text;
    int32_t values = 0;
    for (int32_t i = 0; i < CHEAT_WATCH_COUNT; i++) {
        if (cheat_watch_is_free(i)) continue;
        if (values > 0) text += ' ';
        char v[8];
        std::snprintf(v, sizeof v, "%02X", static_cast<unsigned>(cheat_memory_read(cheat_watches[i].cpu, cheat_watches[i].address)));
        // The signs mark where the highlight starts and ends. They cannot be confused with hex
        // digits, and the drawing loop below takes them as switches without drawing them.
        if (i == selected) text += '+';
        text += v;
        if (i == selected) text += '-';
        values++;
    }
    if (text_out) *text_out = text;
    if (values == 0) return;
    // Two characters a value and half a character between values: three values with fw = 6 take 36
    // + 6 = 42 pixels. The row is then moved left until it fits, or until it reaches the left
    // edge.
    watch_row_width = values * 2 * fw + (values - 1) * fw / 2;
    while (cheat_watch_x > 0 && cheat_watch_x >= cheat_metrics.uw - watch_row_width) cheat_watch_x--;
    int32_t x = cheat_watch_x;
    int32_t color = 0;
    for (char c : text) {
        if (c == '+') {
            color = 1;
        } else if (c == '-') {
            color = 0;
        } else if (c == ' ') {
            // The gap is half a character, matching the width worked out above.
            x += fw / 2;
        } else {
            ui_text_span(&c, &c + 1, x, cheat_watch_y, color);
            x += fw;
        }
    }
}
