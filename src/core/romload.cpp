// Memory regions and ROM loading.
//
// Region memory: every region is allocated zero-filled with a guard before and
// after it (see region_guard_bytes): CPU cores fetch opcodes by adding the PC
// to a base that points into a region, and the guards keep every such fetch
// inside the allocation on buses of up to 21 address bits.
//
// ROM lists are outside input: every chunk is checked against its region
// before a byte is written, and a list that would write outside its region is
// refused with a message.
#include "core/romload.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/errorlog.h"
#include "core/host.h"
#include "core/input.h"
#include "core/machine.h"
#include "core/random.h"
#include "core/samples.h"
#include "core/unzip.h"

uint32_t coin_count[COIN_COUNTERS];
int32_t snapshot_count = 0;
uint32_t coin_last_value[COIN_COUNTERS];
uint32_t coin_lockout[COIN_COUNTERS];

namespace {

// The allocation behind each region we made (null for regions set by others).
uint8_t* region_allocation[MAX_MEMORY_REGIONS];
size_t region_guard[MAX_MEMORY_REGIONS];
int64_t region_capacity[MAX_MEMORY_REGIONS];  // bytes from the base that are the region's own

constexpr size_t REGION_TAIL = 32;       // past the guard: the longest instruction
constexpr int64_t MAX_REGION_LENGTH = 0x7FFFFFFF - 0x800000;

// The guard: the whole address space of the widest CPU of the machine whose
// tables cover at most 21 bits (64 KiB at least).
size_t region_guard_bytes() {
    size_t guard = 0x10000;
    if (!Machine->drv) return guard;
    for (int n = 0; n < MAX_CPU; n++) {
        uint32_t type = Machine->drv->cpu[n].cpu_type & ~CPU_FLAGS_MASK;
        if (type == 0) break;
        if (type >= static_cast<uint32_t>(CPU_TYPE_COUNT) || !cpu_type_table[type]) continue;
        const CpuCoreOps* row = cpu_type_table[type];
        int bits = row->abits1 + row->abits2 + row->abits_min;
        if (bits <= 21 && (size_t{1} << bits) > guard) guard = size_t{1} << bits;
    }
    return guard;
}

// Frees what we allocated for region n (also when the table entry was cleared
// or replaced by someone else meanwhile) and clears the entry.
void region_release(int n) {
    std::free(region_allocation[n]);
    region_allocation[n] = nullptr;
    region_guard[n] = 0;
    region_capacity[n] = 0;
    Machine->memory_region[n] = nullptr;
}

// Allocates region n's memory (zero-filled, with guards); false on failure.
bool region_allocate(int n, int64_t length) {
    region_release(n);
    if (length < 0 || length > MAX_REGION_LENGTH) return false;
    size_t guard = region_guard_bytes();
    uint8_t* p = static_cast<uint8_t*>(std::calloc(static_cast<size_t>(length) + 2 * guard + REGION_TAIL, 1));
    if (!p) return false;
    region_allocation[n] = p;
    region_guard[n] = guard;
    region_capacity[n] = length;
    Machine->memory_region[n] = p + guard;
    return true;
}

// Region number of n (a number or a code), or -1.
int region_index(uint32_t n) {
    if (n < MAX_MEMORY_REGIONS) return static_cast<int>(n);
    for (int i = 0; i < MAX_MEMORY_REGIONS; i++)
        if ((Machine->memory_region_type[i] & MEMREGION_CODE_MASK) == (n & MEMREGION_CODE_MASK)) return i;
    return -1;
}

bool is_list_end(const RomModule* e) { return !e->name && e->offset == 0 && e->length == 0; }
bool is_region_start(const RomModule* e) { return !e->name && (e->length & ROM_LENGTH_MASK) == 0; }
bool is_continue(const RomModule* e) { return !e->name && (e->length & ROM_LENGTH_MASK) != 0; }
bool is_reload(const RomModule* e) { return e->name == ROM_RELOAD_NAME; }
bool is_load(const RomModule* e) { return e->name && e->name != ROM_RELOAD_NAME; }

// Opens a ROM of the running game, looking in the game's place, then in each
// parent's, up the chain.
HostFile* open_in_chain(const char* filename) {
    const GameEntry* drv = Machine->gamedrv;
    for (int depth = 0; drv && depth < 64; depth++) {
        HostFile* f = host_file_open(drv->name ? drv->name : "", filename, HOST_FILETYPE_ROM, 0);
        if (f) return f;
        if (drv->clone_of == drv) break;
        drv = drv->clone_of;
    }
    return nullptr;
}

// The position counter of quad-interleaved ROMs (kept across games).
int quad_position = 0;
constexpr int quad_order[4] = {1, 0, 3, 2};

// Fills the place of a missing ROM's chunk with random bits: the bytes the
// chunk would have loaded and nothing else (every other byte for an
// alternate ROM; for a nibble ROM its half of each byte, the other half
// being another ROM's), never past the region's end.
void fill_random(uint8_t* region, int64_t region_length, const RomModule* c) {
    const int64_t count = c->length & ROM_LENGTH_MASK;
    const uint32_t flags = c->length & LOADFLAG_MASK;
    const bool nibble = (flags & LOADFLAG_NIBBLE) != 0;
    const bool alternate = (flags & LOADFLAG_ALTERNATE) != 0;
    const int64_t start = alternate && !nibble ? (c->offset ^ 1) : c->offset;
    const int step = alternate && !nibble ? 2 : 1;
    const uint8_t mask = !nibble ? 0xFF : alternate ? 0xF0 : 0x0F;
    for (int64_t i = 0; i < count; i++) {
        int64_t at = start + i * step;
        if (at >= region_length) break;
        region[at] = static_cast<uint8_t>((region[at] & ~mask) | (vorn_rand() & mask));
    }
}

// Checks a chunk against its region: true when it fits.
bool chunk_fits(uint32_t offset, uint32_t length_word, int64_t region_length) {
    int64_t off = offset;
    int64_t len = length_word & ROM_LENGTH_MASK;
    uint32_t flags = length_word & LOADFLAG_MASK;
    if (off + len > region_length) return false;
    if ((flags & LOADFLAG_ALTERNATE) && !(flags & LOADFLAG_NIBBLE) && (off & ~int64_t{1}) + 2 * len > region_length)
        return false;
    if ((flags & LOADFLAG_QUAD) && !(flags & (LOADFLAG_ALTERNATE | LOADFLAG_NIBBLE)) && off + 4 * len > region_length)
        return false;
    return true;
}

struct LoadState {
    int32_t done = 0;
    int32_t total = 0;
    bool warning = false;
    bool error = false;
    int32_t sought = 0;  // ROM files looked for
    int32_t found = 0;   // and found
    std::string report;
};

// One line of the report, printf-style (cut at 255 characters, its line
// end kept).
__attribute__((format(printf, 2, 3))) void report_line(std::string& report, const char* format, ...) {
    char line[256];
    va_list args;
    va_start(args, format);
    const int length = std::vsnprintf(line, sizeof(line), format, args);
    va_end(args);
    if (length >= static_cast<int>(sizeof(line))) line[sizeof(line) - 2] = '\n';
    report += line;
}

void abandon_loading(LoadState& st) {
    host_rom_progress(nullptr, st.done, st.total);
    memory_region_free_all();
}

// Reads a chunk into a buffer of its own (for loads that rearrange the bytes);
// false, reported, when the buffer cannot be had. A short read is reported
// and the rest of the buffer stays zero.
bool read_chunk_copy(HostFile* f, std::vector<uint8_t>& temp, uint32_t length, const char* name) {
    try {
        temp.assign(length, 0);
    } catch (const std::bad_alloc&) {
        std::printf("Out of memory reading ROM %s\n", name);
        return false;
    }
    if (host_file_read(f, temp.data(), static_cast<int32_t>(length)) != static_cast<int32_t>(length))
        std::printf("Unable to read ROM %s\n", name);
    return true;
}

}  // namespace

// ---------------------------------------------------------------------------
// Region table.

uint8_t* memory_region_base(uint32_t n) {
    int i = region_index(n);
    return i < 0 ? nullptr : Machine->memory_region[i];
}

int32_t memory_region_size(uint32_t n) {
    int i = region_index(n);
    return i < 0 ? 0 : Machine->memory_region_length[i];
}

int32_t memory_region_create(uint32_t n, int32_t size) {
    int i;
    if (n < MAX_MEMORY_REGIONS) {
        i = static_cast<int>(n);
    } else {
        for (i = 0; i < MAX_MEMORY_REGIONS && Machine->memory_region[i]; i++) {}
        if (i == MAX_MEMORY_REGIONS) return 1;
    }
    if (!region_allocate(i, size)) return 1;
    Machine->memory_region_length[i] = size;
    if (n >= MAX_MEMORY_REGIONS) Machine->memory_region_type[i] = n;
    return 0;
}

int32_t memory_region_reserve(uint32_t n, int64_t length) {
    int i = region_index(n);
    if (i < 0 || !Machine->memory_region[i]) return memory_region_create(n, static_cast<int32_t>(length));
    const int64_t own = std::max<int64_t>(Machine->memory_region_length[i], region_capacity[i]);
    if (length <= own) return 0;
    if (length > MAX_REGION_LENGTH) return 1;
    const size_t guard = region_guard_bytes();
    uint8_t* p = static_cast<uint8_t*>(std::calloc(static_cast<size_t>(length) + 2 * guard + REGION_TAIL, 1));
    if (!p) return 1;
    std::memcpy(p + guard, Machine->memory_region[i], static_cast<size_t>(own));
    const int32_t kept_length = Machine->memory_region_length[i];
    region_release(i);
    region_allocation[i] = p;
    region_guard[i] = guard;
    region_capacity[i] = length;
    Machine->memory_region[i] = p + guard;
    Machine->memory_region_length[i] = kept_length;
    return 0;
}

void memory_region_discard(uint32_t n) {
    int i = region_index(n);
    if (i >= 0) region_release(i);
}

void memory_region_free_all() {
    for (int i = 0; i < MAX_MEMORY_REGIONS; i++) region_release(i);
}

// ---------------------------------------------------------------------------
// The loader.

void readroms_quad_position_reset() { quad_position = 0; }

int32_t readroms() {
    const GameEntry* game = Machine->gamedrv;
    const RomModule* list = game ? game->rom : nullptr;
    if (!list) return 0;

    LoadState st;
    for (const RomModule* e = list; !is_list_end(e); e++)
        if (is_load(e)) st.total++;
    memory_region_free_all();
    zip_damage_reset();
    host_file_refusals_reset();

    int region = 0;
    const RomModule* e = list;
    while (!is_list_end(e)) {
        if (region >= MAX_MEMORY_REGIONS) {
            std::printf("Error in RomModule definition: more than %d regions\n", MAX_MEMORY_REGIONS);
            abandon_loading(st);
            return 1;
        }
        // Sound-only regions are left out when the machine runs without sound.
        if (Machine->sample_rate == 0 && is_region_start(e) && (e->crc & MEMREGION_SOUND_ONLY)) {
            logerror("readroms():  Ignoring rom region %d\n", region);
            Machine->memory_region_type[region] = e->crc;
            e++;
            while (!is_list_end(e) && !is_region_start(e)) e++;
            region++;
            continue;
        }
        if (!is_region_start(e)) {
            std::printf("Error in RomModule definition: expecting ROM_REGION\n");
            abandon_loading(st);
            return 1;
        }
        int64_t region_length = e->offset;
        if (!region_allocate(region, region_length)) {
            std::printf("readroms():  Unable to allocate %d bytes of RAM\n", static_cast<int32_t>(e->offset));
            abandon_loading(st);
            return 1;
        }
        Machine->memory_region_length[region] = static_cast<int32_t>(region_length);
        Machine->memory_region_type[region] = e->crc;
        uint8_t* base = Machine->memory_region[region];
        e++;

        while (!is_list_end(e) && !is_region_start(e)) {
            if (is_continue(e)) {
                std::printf("Error in RomModule definition: ROM_CONTINUE not preceded by ROM_LOAD\n");
                abandon_loading(st);
                return 1;
            }
            if (is_reload(e)) {
                std::printf("Error in RomModule definition: ROM_RELOAD not preceded by ROM_LOAD\n");
                abandon_loading(st);
                return 1;
            }
            const RomModule* load = e;
            const char* name = load->name;
            st.done++;
            if (host_rom_progress(name, st.done, st.total)) {
                abandon_loading(st);
                return 1;
            }

            // The entry and the continuations and reloads that follow it.
            const RomModule* chunk_end = load + 1;
            while (is_continue(chunk_end) || is_reload(chunk_end)) chunk_end++;
            for (const RomModule* c = load; c != chunk_end; c++) {
                if (!chunk_fits(c->offset, c->length, region_length)) {
                    std::printf("Error in RomModule definition: %s out of memory region space\n", name);
                    abandon_loading(st);
                    return 1;
                }
            }

            const uint32_t damage_before = zip_damage_count();
            // The file is read no further than its length in the list, plus
            // one byte to tell that it is longer.
            int64_t wanted = 0;
            for (const RomModule* c = load; c != chunk_end; c++)
                if (!is_reload(c)) wanted += c->length & ROM_LENGTH_MASK;
            host_file_load_limit(wanted + 1);
            HostFile* f = open_in_chain(name);
            if (!f) {
                char crc_name[16];
                std::snprintf(crc_name, sizeof(crc_name), "%08x", load->crc);
                f = open_in_chain(crc_name);
            }
            host_file_load_limit(0);
            // The causes met by this file's own search, its own game's first.
            const std::string refusals = host_file_refusals_take();
            st.sought++;

            if (f) {
                st.found++;
                int64_t expected = 0;
                for (const RomModule* c = load; c != chunk_end; c++) {
                    uint32_t offset = c->offset;
                    uint32_t length = c->length & ROM_LENGTH_MASK;
                    uint32_t flags = c->length & LOADFLAG_MASK;
                    if (is_reload(c))
                        host_file_seek(f, 0, 0);
                    else
                        expected += length;
                    if (flags & LOADFLAG_NIBBLE) {
                        std::vector<uint8_t> temp;
                        if (!read_chunk_copy(f, temp, length, name)) {
                            host_file_close(f);
                            abandon_loading(st);
                            return 1;
                        }
                        uint8_t* dst = base + offset;
                        for (uint32_t i = 0; i < length; i++) {
                            if (flags & LOADFLAG_ALTERNATE)
                                dst[i] = static_cast<uint8_t>((dst[i] & 0x0F) | ((temp[i] & 0x0F) << 4));
                            else
                                dst[i] = static_cast<uint8_t>((dst[i] & 0xF0) | (temp[i] & 0x0F));
                        }
                    } else if (flags & LOADFLAG_ALTERNATE) {
                        if (length > 0 &&
                            host_file_read_strided(f, base + (offset ^ 1), static_cast<int32_t>(length), 2) !=
                                static_cast<int32_t>(length))
                            std::printf("Unable to read ROM %s\n", name);
                    } else if (flags & LOADFLAG_QUAD) {
                        std::vector<uint8_t> temp;
                        if (!read_chunk_copy(f, temp, length, name)) {
                            host_file_close(f);
                            abandon_loading(st);
                            return 1;
                        }
                        int p = quad_order[quad_position & 3];
                        quad_position = (quad_position + 1) & 3;
                        for (uint32_t i = 0; i < length; i++) base[offset + p + 4 * static_cast<size_t>(i)] = temp[i];
                    } else {
                        if (host_file_read(f, base + offset, static_cast<int32_t>(length)) != static_cast<int32_t>(length))
                            std::printf("Unable to read ROM %s\n", name);
                        if ((flags & LOADFLAG_WORD) && !(flags & LOADFLAG_NO_SWAP)) {
                            for (uint32_t i = 0; i + 1 < length; i += 2) {
                                uint8_t t = base[offset + i];
                                base[offset + i] = base[offset + i + 1];
                                base[offset + i + 1] = t;
                            }
                        }
                    }
                }
                int32_t size = host_file_size(f);
                if (expected != size) {
                    st.warning = true;
                    report_line(st.report, "%-12s WRONG LENGTH (expected: %08x found: %08x)\n", name,
                                static_cast<uint32_t>(expected), static_cast<uint32_t>(size));
                }
                uint32_t crc = host_file_crc(f);
                if (crc != load->crc) {
                    st.warning = true;
                    if (load->crc == 0)
                        report_line(st.report, "%-12s NO GOOD DUMP KNOWN\n", name);
                    else if (load->crc == ~crc)
                        report_line(st.report, "%-12s ROM NEEDS REDUMP\n", name);
                    else
                        report_line(st.report, "%-12s WRONG CRC (expected: %08x found: %08x)\n", name, load->crc, crc);
                }
                host_file_close(f);
            } else if (zip_damage_count() != damage_before) {
                // The search met a corrupt archive: the file may well be in it.
                st.error = true;
                report_line(st.report, "%-12s NOT READABLE (its zip file is corrupt)\n", name);
            } else if (!refusals.empty()) {
                // An archive, file or folder the system would not let be
                // read, or whose reads it failed with an error: the file may
                // be there, and the line gives the causes printed under their
                // paths.
                st.error = true;
                report_line(st.report, "%-12s NOT READABLE (%s)\n", name, refusals.c_str());
            } else {
                if (load->crc == 0) {
                    st.warning = true;
                    report_line(st.report, "%-12s NOT FOUND (NO GOOD DUMP KNOWN)\n", name);
                } else {
                    st.error = true;
                    report_line(st.report, "%-12s NOT FOUND\n", name);
                }
                if (!st.error) {
                    for (const RomModule* c = load; c != chunk_end; c++) fill_random(base, region_length, c);
                }
            }
            e = chunk_end;
        }
        region++;
    }

    host_rom_progress(nullptr, st.done, st.total);
    // Not one file of the list: whatever their dumps, there is no game to run
    // (random bytes in every region would only look like one that starts).
    if (st.sought > 0 && st.found == 0) st.error = true;
    if (st.warning || st.error) {
        if (st.error) {
            st.report += "ERROR: required files are missing, the game cannot be run.\n";
            error_reported = 1;
        } else {
            st.report += "WARNING: the game might not run correctly.\n";
        }
        std::printf("%s", st.report.c_str());
        // Kept even when the program ends soon after and standard output goes to a file.
        std::fflush(stdout);
        if (!core_options.no_rom_prompt && !error_reported) {
            std::printf("Press any key to continue\n");
            input_code_wait_press();
            if (input_code_is_pressed(KEYCODE_LCONTROL) && input_code_is_pressed(KEYCODE_C)) return 1;
        }
    }
    return st.error ? 1 : 0;
}

// ---------------------------------------------------------------------------
// Coin counters and lock-outs.

void coin_counters_reset() {
    for (int slot = 0; slot < COIN_COUNTERS; ++slot) {
        coin_count[slot] = 0;
        coin_last_value[slot] = 0;
        coin_lockout[slot] = 0;
    }
}

void coin_meter_w(uint32_t offset, uint32_t data) {
    if (offset >= COIN_COUNTERS) return;
    if (data && !coin_last_value[offset]) coin_count[offset]++;
    coin_last_value[offset] = data;
}

void coin_slot_lock_w(uint32_t offset, uint32_t data) {
    if (offset < COIN_COUNTERS) coin_lockout[offset] = data;
}

void coin_slot_lock_all_w(uint32_t, uint32_t data) {
    for (auto& l : coin_lockout) l = data;
}

// ---------------------------------------------------------------------------
// ROM list printout.

void print_rom_list(const RomModule* list, const char* game_name) {
    if (!list) return;
    std::printf("This is the list of the ROMs required for driver \"%s\".\nName              Size       Checksum\n",
                game_name ? game_name : "");
    for (const RomModule* e = list; !is_list_end(e); e++) {
        if (!is_load(e)) continue;
        int64_t size = 0;
        const RomModule* c = e;
        do {
            if (is_reload(c)) size = 0;
            size += c->length & ROM_LENGTH_MASK;
            c++;
        } while (is_continue(c) || is_reload(c));
        if (e->crc)
            std::printf("%-12s  %7d bytes  %08x\n", e->name, static_cast<int32_t>(size), e->crc);
        else
            std::printf("%-12s  %7d bytes  NO GOOD DUMP KNOWN\n", e->name, static_cast<int32_t>(size));
    }
}

// ---------------------------------------------------------------------------
// Loaded sample sets (the set owns its samples).

void sample_set_free(SampleSet* set) { delete set; }

void print_rom_notice() {
    std::printf(
        "VornCE3 emulates the hardware of arcade machines. To run a game it needs\n"
        "images of that machine's ROM chips, which are not part of this program and\n"
        "do not come with it. Only use ROM images of machines you own.\n"
        "Put a game's images in a zip archive or a folder named after the game's\n"
        "short name, in one of the ROM folders (\\Program Files\\VornCE3\\roms, say).\n");
}
