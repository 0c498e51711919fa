// The memory search: snapshots of one CPU's memory compared step by step
// with what the player says happened (a value, a change, less or more, bits,
// changed or not), the matches listed and turned into cheats or watches, and
// the last step undone on request.
//
// The searched rows are rows of the CPU's write map: all of them, the RAM
// and bank rows, or those the player enabled. The tables hold 63 rows and
// the area list 64; the rest are left out with one error-log line. Every
// searched byte costs five bytes of buffers; buffers that would pass
// cheat_search_memory_cap in all are refused as memory that cannot be had.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

#include "core/cpuintrf.h"
#include "core/errorlog.h"
#include "core/machine.h"
#include "core/memory.h"
#include "ui/cheat.h"
#include "ui/ui_pages.h"

// 0 searches every row of the write map, 1 the RAM and bank rows, 2 the narrower set picked by
// fastest_includes, 3 the rows enabled by hand. The numbers are also the positions of the first
// four lines in the speed menu, so the two must stay in step.
int32_t cheat_search_speed = 2;
// Compared with the sum of all five buffers over all rows, not with the searched bytes: 268435456
// / 5 lets about 53.6 million bytes be searched.
int64_t cheat_search_memory_cap = int64_t{256} << 20;

namespace {

constexpr int AREA_ROWS = 64;
// Counted over the rows that pass row_included, whereas AREA_ROWS counts rows of the map. A map
// with 64 enabled areas lists them all but searches the first 63.
constexpr int TABLE_ROWS = 63;
constexpr int32_t KIND_HANDLER = 1;  // a row whose handler is a routine

struct MemoryArea {
    int32_t enabled = 0;
    // Holds "first -> last": two addresses of up to eight digits, four characters between them and
    // the terminator make 21.
    char text[24] = "";
    int32_t kind = 0;
    uint32_t first = 0, last = 0;
};

// One searched address range with its buffers. Byte o of each buffer belongs to address first + o,
// and last is inclusive.
struct SearchRow {
    uint32_t first = 0, last = 0;
    int32_t region = 0;
    // 64 bits wide because a row from 0 to 0xFFFFFFFF has 0x100000000 bytes, one more than 32 bits
    // can hold.
    uint64_t size = 0;
    // start keeps the bytes read when the search began and is not changed by later steps;
    // last_values is what the change and less-or-more searches compare with. A flag of 0 means the
    // byte is out; any other value means it still matches, and in a bit search the set bits are
    // those still in question. The two backups hold last_values and flags as they were before the
    // latest step.
    std::unique_ptr<uint8_t[]> start, last_values, flags, backup_values, backup_flags;
};

struct SearchState {
    MemoryArea areas[AREA_ROWS];
    int32_t area_count = 0;
    // The enabled flags of all areas ORed together. Code that changes an area has to recompute it,
    // as it is not derived on demand.
    int32_t any_area_enabled = 0;
    std::vector<SearchRow> rows;
    // 0 means no search is running; 1 is a value, 2 a change by an amount, 3 less, equal or
    // greater, 4 bits, 5 changed or not. They equal the position in the start menu plus one.
    int32_t kind = 0, previous_kind = 0;
    // built_for is the CPU whose memory the tables were made for. -1 matches no CPU, which forces
    // new tables at the next start.
    int32_t cpu = 0, built_for = -1;
    // A request, not an action: the tables are rebuilt by the next cheat_search_start, so a
    // running search keeps its rows until then.
    int32_t reallocate = 0;
    // -1 before any attempt, 0 once the tables were allocated, 1 after a failure.
    int32_t allocation = -1;
    int32_t value = 0;
    int64_t matches = 0, matches_before = 0;
    // Chooses the wording of the prompts only: while it is 1 the player is asked about the change
    // since the start, afterwards about the change since the last check.
    int32_t since_start = 0;
    // Indexes the messages of cheat_search_restore: 0 no search yet, 1 started but no step taken,
    // 2 already restored, 3 a backup is ready to be put back.
    int32_t restore_state = 0;
    int32_t start_choice = 0, sub_choice = 0;
};

SearchState s;

const CheatMetrics& m() { return cheat_metrics; }

const char* area_kind_name(int32_t kind) {
    switch (kind) {
        case MAP_NOP: return "NOP";
        case MAP_RAM: return "RAM";
        case MAP_ROM: return "ROM";
        case MAP_RAM_ROM: return "RAMROM";
        default: break;
    }
    static const char* const banks[] = {"BANK1", "BANK2", "BANK3", "BANK4", "BANK5", "BANK6", "BANK7", "BANK8"};
    // The bank constants run downwards, so BANK1 is the largest. A kind two below MAP_BANK1 gives
    // index 2, which is "BANK3".
    if (kind <= MAP_BANK1 && kind >= MAP_BANK8) return banks[MAP_BANK1 - kind];
    return "user-defined";
}

// Null when no driver is loaded or the CPU does not exist. The area list then stays empty and the
// allocation succeeds with no rows, so both callers have to accept null.
const WriteRange* write_map(int32_t cpu) {
    if (!Machine->drv || !cheat_cpu_exists(cpu)) return nullptr;
    return Machine->drv->cpu[cpu].write_map;
}

bool is_ram_or_bank(int32_t kind) { return kind == MAP_RAM || (kind <= MAP_BANK1 && kind >= MAP_BANK8); }

// The RAM and bank kinds the fastest speed searches (all nine by default).
bool fastest_includes(int32_t kind) {
    const MachineDescription* d = Machine->drv;
    bool bank1 = false, bank2 = false, any = false;
    // A TMS34010 as the second CPU takes precedence over one as the first: the former selects
    // BANK1, the latter BANK2. Only the low byte of the type names the processor here.
    if (d && total_cpu_count() > 1 && (d->cpu[1].cpu_type & 0xFF) == CPU_TMS34010) {
        bank1 = any = true;
    } else if (d && (d->cpu[0].cpu_type & 0xFF) == CPU_TMS34010) {
        bank2 = any = true;
    }
    if (ui_game_is_neogeo()) bank1 = any = true;
    // Without a special machine no narrowing takes place and speed 2 searches the same rows as
    // speed 1. Once a bank is singled out, plain RAM rows are dropped too, since the last test
    // accepts banks alone.
    if (!any) return true;
    return (kind == MAP_BANK1 && bank1) || (kind == MAP_BANK2 && bank2);
}

// index is the row's position in the write map, counted over all rows including those left out. It
// has to be so because cheat_memory_areas_build makes one area per map row in the same order; rows
// beyond the area list cannot be enabled and are skipped at speed 3.
bool row_included(int32_t index, int32_t kind) {
    switch (cheat_search_speed) {
        case 0: return true;
        case 3: return index < s.area_count && s.areas[index].enabled;
        case 1: return is_ram_or_bank(kind);
        default: return is_ram_or_bank(kind) && fastest_includes(kind);
    }
}

int32_t row_kind(const WriteRange& r) { return r.handler.is_routine() ? KIND_HANDLER : r.handler.special; }

void free_tables() {
    // Destroying the rows releases their buffers through the unique_ptrs; shrink_to_fit then asks
    // for the row storage back as well.
    s.rows.clear();
    s.rows.shrink_to_fit();
}

void wait_key_and_clear() {
    cheat_key_wait();
    cheat_screen_clear();
}

// Every byte still matching: (row, offset) pairs from a position on.
template <typename Fn>
void for_each_match(size_t row, uint64_t offset, Fn fn) {
    // The starting offset applies to the first row only and is set to 0 for those that follow. An
    // offset equal to the row's size is allowed and simply moves on to the next row. The callback
    // returns false to stop the walk.
    for (size_t r = row; r < s.rows.size(); r++, offset = 0) {
        const SearchRow& sr = s.rows[r];
        for (uint64_t o = offset; o < sr.size; o++)
            if (sr.flags[o] && !fn(r, o)) return;
    }
}

// Counts bytes, not bits: in a bit search a byte with several surviving bits counts once.
int64_t count_matches() {
    int64_t n = 0;
    for (const SearchRow& r : s.rows)
        for (uint64_t o = 0; o < r.size; o++)
            if (r.flags[o]) n++;
    return n;
}

// There is one level of undo, so each call overwrites the previous backup. It must run before a
// step touches flags or last_values; start needs no copy because steps leave it alone.
void backup() {
    for (SearchRow& r : s.rows) {
        std::memcpy(r.backup_values.get(), r.last_values.get(), r.size);
        std::memcpy(r.backup_flags.get(), r.flags.get(), r.size);
    }
}

// Reads whole rows, including bytes that no longer match, so the next comparison is measured from
// this moment.
void refresh_last_values() {
    for (SearchRow& r : s.rows)
        for (uint64_t o = 0; o < r.size; o++)
            r.last_values[o] = static_cast<uint8_t>(cheat_memory_read(s.cpu, static_cast<uint32_t>(r.first + o)));
}

// The caller must have checked that cheat_list_count is below CHEAT_LIST_SIZE, as the entry at
// that index is written without a test. The value stored is the one from the start of the search,
// not the current one.
void add_match_to_list(const SearchRow& r, uint64_t o) {
    CheatEntry& e = cheat_list[cheat_list_count];
    cheat_entry_copy(&e, nullptr);
    e.cpu = s.cpu;
    e.address = static_cast<uint32_t>(r.first + o);
    e.value = r.start[o];
    cheat_address_value_text(e.name, sizeof e.name, e.cpu, e.address, e.value);
    cheat_list_count++;
}

}  // namespace

// Setting built_for to -1 is enough to get new tables at the next start, so reallocate can go to
// 0. The remembered menu lines and the area selection survive; cheat_search_forget clears the menu
// lines as well.
void cheat_search_reset() {
    s.kind = s.previous_kind = 0;
    s.cpu = 0;
    s.built_for = -1;
    s.reallocate = 0;
    s.allocation = -1;
    s.matches = s.matches_before = 0;
    s.restore_state = 0;
    s.value = 0;
    free_tables();
}

void cheat_search_forget() {
    cheat_search_reset();
    s.start_choice = s.sub_choice = 0;
    s.since_start = 0;
}

void cheat_search_free() { free_tables(); }

CheatSearchView cheat_search_view() {
    return CheatSearchView{s.kind, s.previous_kind, s.cpu, s.built_for, s.allocation, s.restore_state,
                           s.matches, s.matches_before, static_cast<int32_t>(s.rows.size()), s.area_count};
}

std::vector<std::pair<uint32_t, uint32_t>> cheat_search_rows() {
    std::vector<std::pair<uint32_t, uint32_t>> out;
    for (const SearchRow& r : s.rows) out.push_back({r.first, r.last});
    return out;
}

// Returns the raw flag, 0 to 255, where 0 is a byte ruled out, or -1 for an address outside the
// searched rows. Where rows overlap, the first in map order answers.
int32_t cheat_search_flag(uint32_t address) {
    for (const SearchRow& r : s.rows)
        if (address >= r.first && address <= r.last) return r.flags[address - r.first];
    return -1;
}

// The addresses come in map order, which is sorted only if the map itself is.
std::vector<uint32_t> cheat_search_matches() {
    std::vector<uint32_t> out;
    for_each_match(0, 0, [&](size_t r, uint64_t o) {
        out.push_back(static_cast<uint32_t>(s.rows[r].first + o));
        return true;
    });
    return out;
}

// Out-of-range indexes are ignored. The new choice takes effect at the next search start, through
// reallocate.
void cheat_memory_area_enable(int32_t i, int32_t on) {
    if (i < 0 || i >= s.area_count) return;
    s.areas[i].enabled = on ? 1 : 0;
    s.any_area_enabled = 0;
    for (int32_t k = 0; k < s.area_count; k++) s.any_area_enabled |= s.areas[k].enabled;
    s.reallocate = 1;
}

// Rebuilding the list switches all areas off, so a manual selection is lost whenever this runs.
void cheat_memory_areas_build() {
    s.area_count = 0;
    s.any_area_enabled = 0;
    const WriteRange* map = write_map(s.cpu);
    if (!map) return;
    const char* format = cheat_address_format(s.cpu);
    int32_t rows = 0;
    // The loop goes on past the last area that fits, because the log line reports how many rows
    // the map really has.
    for (const WriteRange* r = map; r->start != MAP_END; r++, rows++) {
        if (s.area_count >= AREA_ROWS) continue;
        MemoryArea& a = s.areas[s.area_count++];
        a.enabled = 0;
        a.kind = row_kind(*r);
        a.first = r->start;
        a.last = r->end;
        // Room for eight digits and the terminator; snprintf cuts off anything longer.
        char first[9], last[9];
        std::snprintf(first, sizeof first, format, r->start);
        std::snprintf(last, sizeof last, format, r->end);
        std::snprintf(a.text, sizeof a.text, "%s -> %s", first, last);
    }
    if (rows > AREA_ROWS)
        logerror("cheat: the write map of CPU %d has %d rows; the area list keeps the first %d\n", s.cpu, rows, AREA_ROWS);
}

// Builds the rows for s.cpu in three passes: choose the ranges, add up their cost against the cap,
// then allocate. Returns 0 on success and 1 on failure, in which case no rows remain and the
// player has already been told. The buffers come back unfilled; cheat_search_start has to write
// them before anything reads them.
int32_t cheat_search_tables_allocate() {
    const int32_t fh = m().fh, uh = m().uh;
    // Only a successful allocation leaves rows behind: the failure path and cheat_search_reset
    // both free them.
    if (s.allocation == 0) free_tables();
    s.allocation = 0;
    cheat_screen_clear();
    cheat_text_at(0, 0, uh / 2, "Allocating Memory...");

    // The included rows, in map order.
    const WriteRange* map = write_map(s.cpu);
    const uint32_t mask = cheat_cpu_mask(s.cpu);
    std::vector<std::pair<uint32_t, uint32_t>> wanted;
    int32_t index = 0;
    bool logged = false;
    for (const WriteRange* r = map; r && r->start != MAP_END; r++, index++) {
        if (!row_included(index, row_kind(*r))) continue;
        // Rows that begin above the CPU's highest address or end before they begin are dropped.
        // One that merely runs past the top is cut below: with a mask of 0xFFFF, 0xF000 to 0x1FFFF
        // becomes 0xF000 to 0xFFFF, 4096 bytes.
        if (r->start > mask || r->end < r->start) continue;
        if (wanted.size() >= static_cast<size_t>(TABLE_ROWS)) {
            if (!logged)
                logerror("cheat: more than %d rows of CPU %d to search; the rest are left out\n", TABLE_ROWS, s.cpu);
            logged = true;
            continue;
        }
        wanted.push_back({r->start, std::min(r->end, mask)});
    }

    // Buffers beyond the cap count as missing before anything is allocated;
    // then each buffer that cannot be had.
    bool failed = false;
    int64_t missing = 0, total = 0;
    for (const auto& w : wanted) {
        // Widened to 64 bits before the subtraction, because the + 1 on a full 32-bit range would
        // otherwise wrap to 0 and make the largest row look free.
        const int64_t cost = 5 * static_cast<int64_t>(uint64_t{w.second} - w.first + 1);
        // After the first row that does not fit, all later ones count as missing too, even small
        // ones. With a cap of 256 MiB and rows costing 200, 100 and 10 MiB, the first fits and 110
        // MiB are reported.
        if (failed || total + cost > cheat_search_memory_cap) {
            missing += cost;
            failed = true;
        } else {
            total += cost;
        }
    }
    for (size_t i = 0; i < wanted.size() && !failed; i++) {
        const uint64_t size = uint64_t{wanted[i].second} - wanted[i].first + 1;
        SearchRow row;
        row.first = wanted[i].first;
        row.last = wanted[i].second;
        row.region = 0x81 + s.cpu;
        row.size = size;
        std::unique_ptr<uint8_t[]>* buffers[] = {&row.start, &row.last_values, &row.flags, &row.backup_values,
                                                 &row.backup_flags};
        // All five buffers are tried even after one fails, so that each failure adds to the total
        // shown. The nothrow form returns null instead of throwing, which is what the test relies
        // on.
        for (auto* b : buffers) {
            b->reset(new (std::nothrow) uint8_t[size]);
            if (!*b) {
                missing += static_cast<int64_t>(size);
                failed = true;
            }
        }
        if (failed) {
            // Rows not yet tried are added at full cost. The partly filled row is not in the table
            // yet, so its buffers go when it leaves scope at the break.
            for (size_t k = i + 1; k < wanted.size(); k++)
                missing += 5 * static_cast<int64_t>(uint64_t{wanted[k].second} - wanted[k].first + 1);
            break;
        }
        s.rows.push_back(std::move(row));
    }
    if (!failed) {
        cheat_screen_clear();
        return 0;
    }
    // Rows that did get their buffers are given up as well: a search covers all chosen rows or
    // none.
    free_tables();
    cheat_screen_clear();
    int32_t y = (uh - 10 * fh) / 2;
    cheat_text_at(0, 0, y, "Error while allocating memory !");
    y += 2 * fh;
    cheat_text_at(0, 0, y, "You need %lld more bytes", static_cast<long long>(missing));
    y += fh;
    cheat_text_at(0, 0, y, "(0x%llX) of free memory", static_cast<unsigned long long>(missing));
    y += 2 * fh;
    cheat_text_at(0, 0, y, "No search available for CPU %d", s.cpu);
    y += 4 * fh;
    cheat_text_at(0, 0, y, "Press A Key To Continue...");
    s.allocation = 1;
    wait_key_and_clear();
    return 1;
}

void cheat_search_speed_menu() {
    static const char* const texts[] = {"Scan All Memory (Slow But Sure)", "Scan all RAM and BANKS (Normal)",
                                        "Scan one BANK (Fastest Search)", "Select Memory Areas (Manual Search)", "",
                                        "Return To Start Search Menu", nullptr};
    const int32_t fh = m().fh;
    int32_t sel = cheat_search_speed;
    for (;;) {
        cheat_screen_clear();
        cheat_text_at(0, 0, fh * 3 / 2, "<F10>: Show Help");
        cheat_text_at(0, 0, fh * 7 / 2, "Choose One Of The Following:");
        std::vector<UiTextItem> items;
        const int32_t n = cheat_menu_layout(texts, items, fh * 11 / 2);
        int32_t outcome = 0;
        const InputCode key = cheat_menu_select(&sel, items, 0, 1, 0, n - 1, &outcome);
        if (outcome == CHEAT_OUTCOME_LEAVE) break;
        if (outcome == CHEAT_OUTCOME_KEY) {
            if (key == KEYCODE_F10) cheat_help_show(CheatHelp::search_speed);
            continue;
        }
        if (outcome != CHEAT_OUTCOME_ENTER) continue;
        if (sel <= 2) {
            // Picking the current speed again changes nothing. A different one invalidates the
            // tables and rebuilds the area list, which also clears a manual selection.
            if (sel != cheat_search_speed) {
                s.built_for = -1;
                cheat_search_speed = sel;
                cheat_memory_areas_build();
            }
            break;
        }
        if (sel == 3) {
            // Position 3 does not reset built_for; new tables are requested by the area menu when
            // the selection differs on leaving.
            cheat_search_speed = 3;
            cheat_memory_area_menu();
        }
        break;
    }
    cheat_screen_clear();
}

void cheat_memory_area_menu() {
    const int32_t fh = m().fh, uh = m().uh;
    int32_t noted[AREA_ROWS];
    // A copy of the flags on entry, so that switching an area on and off again does not cost a new
    // allocation.
    for (int32_t i = 0; i < s.area_count; i++) noted[i] = s.areas[i].enabled;
    // Ten text lines are kept for the headings and the info line. A height of 224 with a font
    // height of 8 gives 28 - 10 = 18 areas a page, and a very small screen still gets one.
    const int32_t page = std::max(1, uh / fh - 10);
    int32_t start = 0, line = 0;
    // Declared outside the loop because the menu items hold pointers into it; they are indexed by
    // area, not by line on the page.
    char lines[AREA_ROWS][32];
    std::string info;
    for (;;) {
        cheat_screen_clear();
        cheat_text_at(0, 0, 0, "<F6>: All on  <F7>: All off");
        cheat_text_at(0, 0, fh, "<F12>: Display Info on Area");
        cheat_text_at(0, 0, 2 * fh, "<ENTER>: Enable/Disable");
        cheat_text_at(0, 0, 4 * fh, "Select Memory Areas to Scan");
        cheat_text_at(0, 0, 5 * fh, "for CPU %d (%d Total)", s.cpu, s.area_count);
        if (!info.empty()) cheat_text_at(0, 0, uh - 2 * fh, "%s", info.c_str());
        // Cleared once drawn, so the info on an area disappears at the next redraw.
        info.clear();
        // With no areas there is nothing to select and the indexing below would have no item to
        // work on, so only Escape or Tab gets out.
        if (s.area_count == 0) {
            const InputCode key = cheat_key_wait();
            if (key == KEYCODE_ESC || key == KEYCODE_TAB) break;
            continue;
        }
        std::vector<UiTextItem> items;
        for (int32_t i = start; i < s.area_count && i < start + page; i++) {
            std::snprintf(lines[i], sizeof lines[i], "%c %s", s.areas[i].enabled ? UI_GLYPH_TICKED_BOX : ' ',
                          s.areas[i].text);
            int32_t x = (m().uw - static_cast<int32_t>(std::strlen(lines[i])) * m().fw) / 2;
            items.push_back(UiTextItem{lines[i], 0, std::max(0, x), 8 * fh + (i - start) * fh});
        }
        int32_t sel = line, outcome = 0;
        InputCode key = cheat_menu_select(&sel, items, 1, 1, 0, static_cast<int32_t>(items.size()) - 1, &outcome);
        line = sel;
        if (outcome == CHEAT_OUTCOME_LEAVE) break;
        const int32_t current = start + line;
        if (outcome == CHEAT_OUTCOME_ENTER || key == KEYCODE_SPACE) {
            s.areas[current].enabled ^= 1;
            continue;
        }
        if (key == KEYCODE_F6 || key == KEYCODE_F7) {
            // Acts on the whole list, not just the page on screen.
            for (int32_t i = 0; i < s.area_count; i++) s.areas[i].enabled = key == KEYCODE_F6;
            continue;
        }
        if (key == KEYCODE_F12) {
            info = std::string(lines[current]) + " : " + area_kind_name(s.areas[current].kind);
            continue;
        }
        // Up and Down wrapped inside the page: at its ends the list goes on
        // to the next or previous page.
        const int32_t shown = static_cast<int32_t>(items.size());
        if (key == KEYCODE_DOWN || key == KEYCODE_2_PAD) {
            if (line == 0) {
                int32_t n = shown - 1;
                cheat_paged_key(key, s.area_count, page, &start, &n);
                line = n;
            }
        } else if (key == KEYCODE_UP || key == KEYCODE_8_PAD) {
            if (line == shown - 1) {
                int32_t n = 0;
                cheat_paged_key(key, s.area_count, page, &start, &n);
                line = n;
            }
        } else {
            cheat_paged_key(key, s.area_count, page, &start, &line);
        }
    }
    bool changed = false;
    // The toggles above change the flags alone, so the summary is recomputed here on the way out.
    s.any_area_enabled = 0;
    for (int32_t i = 0; i < s.area_count; i++) {
        changed |= noted[i] != s.areas[i].enabled;
        s.any_area_enabled |= s.areas[i].enabled;
    }
    if (changed) s.reallocate = 1;
    if (!s.any_area_enabled) {
        cheat_screen_clear();
        const int32_t y = (uh - 7 * fh) / 2;
        cheat_text_at(0, 0, y, "WARNING !");
        cheat_text_at(0, 0, y + 2 * fh, "No Memory Area Selected !");
        cheat_text_at(0, 0, y + 6 * fh, "Press A Key To Continue...");
        cheat_key_wait();
    }
    cheat_screen_clear();
}

// Loops over the menu until a search is initialized, the player leaves or memory runs out. Choices
// are gathered first, then the tables are made if needed, and last the memory is read, since the
// read fills the buffers that the allocation leaves unset.
void cheat_search_start() {
    static const char* const texts[] = {"Lives, Or Some Other Value", "Timers (+/- Some Value)",
                                        "Energy (Greater Or Less)", "Status (A Bit Or Flag)",
                                        "Slow But Sure (Changed Or Not)", "", "Change Search Speed", "",
                                        "Return To Cheat Menu", nullptr};
    const int32_t fh = m().fh, uh = m().uh;
    for (;;) {
        cheat_screen_clear();
        cheat_text_at(0, 0, fh * 3 / 2, "<F10>: Show Help");
        cheat_text_at(0, 0, fh * 7 / 2, "Choose One Of The Following:");
        std::vector<UiTextItem> items;
        const int32_t n = cheat_menu_layout(texts, items, fh * 11 / 2);
        int32_t sel = s.start_choice, outcome = 0;
        const InputCode key = cheat_menu_select(&sel, items, 0, 1, 0, n - 1, &outcome);
        s.start_choice = sel;
        if (outcome == CHEAT_OUTCOME_LEAVE) break;
        if (outcome == CHEAT_OUTCOME_KEY) {
            if (key == KEYCODE_F10) cheat_help_show(CheatHelp::search);
            continue;
        }
        if (sel == 6) {
            cheat_search_speed_menu();
            continue;
        }
        if (sel == 8) {
            s.start_choice = 0;
            break;
        }
        // Positions 5 and 7 are blank lines; 6 and 8 were dealt with above.
        if (sel > 4) continue;

        // A kind of search.
        const int32_t chosen = sel + 1;
        s.previous_kind = s.kind;
        s.kind = chosen;
        // A value search needs a number to start from. The other kinds first ask whether the
        // starting value is known.
        bool wants_value = chosen == 1;
        if (chosen > 1) {
            static const char* const starts[] = {"Unknown starting value", "Select starting value", nullptr};
            cheat_screen_clear();
            cheat_text_at(0, 0, fh * 7 / 2, "Choose One Of The Following:");
            std::vector<UiTextItem> sitems;
            cheat_menu_layout(starts, sitems, fh * 11 / 2);
            int32_t ssel = 0, soutcome = 0;
            cheat_menu_select(&ssel, sitems, 0, 1, 0, 1, &soutcome);
            if (soutcome != CHEAT_OUTCOME_ENTER) continue;
            wants_value = ssel == 1;
        }
        if (cheat_cpu_total() > 1) {
            const int32_t cpu = cheat_value_enter(s.cpu, 0, 1, 1, 0, 0, cheat_cpu_total() - 1, "%01X",
                                                  "Enter CPU To Search In:", 1, fh * 9 / 2);
            // cheat_value_enter reports two ways out with numbers outside every range asked for
            // here: -256 leaves the start menu altogether, -512 returns to its list.
            if (cpu == -256) {
                s.kind = s.previous_kind;
                break;
            }
            if (cpu == -512) {
                s.kind = s.previous_kind;
                continue;
            }
            s.cpu = cpu;
        } else {
            s.cpu = 0;
        }
        s.sub_choice = 0;
        // The tables belong to another CPU or do not exist. The area list is made anew only when
        // it replaces that of another CPU.
        if (s.built_for != s.cpu) {
            s.reallocate = 1;
            if (s.built_for != -1) cheat_memory_areas_build();
        }
        // This has to come before the reallocate test: the menu can set that flag, and the
        // allocation reads the areas chosen in it.
        if (cheat_search_speed == 3 && !s.any_area_enabled) cheat_memory_area_menu();
        if (s.reallocate) {
            s.reallocate = 0;
            if (cheat_search_tables_allocate()) {
                s.kind = 0;
                break;
            }
            s.built_for = s.cpu;
        }
        s.reallocate = 0;
        int32_t value = 0;
        if (wants_value) {
            value = cheat_value_enter(0, 0, 1, 1, 1, 0, 255, "%03d  (0x%02X)", "Enter Value To Search For:", 1,
                                      fh * 9 / 2);
            if (value == -256) {
                s.kind = s.previous_kind;
                break;
            }
            if (value == -512) {
                s.kind = s.previous_kind;
                continue;
            }
        }
        s.value = value;

        const int32_t progress_y = uh / 2 - fh;
        cheat_screen_clear();
        cheat_text_at(0, 0, progress_y, "Search in Progress...");
        int64_t count = 0;
        for (SearchRow& r : s.rows) {
            for (uint64_t o = 0; o < r.size; o++) {
                const uint8_t b = static_cast<uint8_t>(cheat_memory_read(s.cpu, static_cast<uint32_t>(r.first + o)));
                // The first write to these buffers after an allocation; from here on both
                // snapshots are equal until a step refreshes last_values.
                r.start[o] = r.last_values[o] = b;
                // All eight bits set, because a bit search starts with every bit in question.
                uint8_t flag = 0xFF;
                // A value search also accepts the byte one below the number entered: 3 keeps bytes
                // holding 3 and 2. The other kinds want the exact value. The sum is done in int,
                // so a byte of 255 gives 256 and does not wrap to match 0.
                if (wants_value && !(b == value || (chosen == 1 && b + 1 == value))) flag = 0;
                r.flags[o] = flag;
                if (flag) count++;
            }
        }
        if (!wants_value) s.since_start = 1;
        cheat_text_line_clear(progress_y);
        // Fills the backup buffers for the first time, so they hold defined bytes before any
        // restore copies them.
        backup();
        if (count == 0) {
            s.previous_kind = s.kind;
            // With no search running, the next cheat_search_continue opens the start menu instead
            // of asking for a comparison.
            s.kind = 0;
        }
        s.matches = s.matches_before = count;
        // The backup just taken equals the current state, so there is no step to undo yet.
        s.restore_state = 1;
        const int32_t y = progress_y - 2 * fh;
        if (count) {
            cheat_text_at(0, 0, y, "Search Initialized.");
            cheat_text_at(0, 0, y + fh, "(Matches Found: %lld)", static_cast<long long>(count));
        } else {
            cheat_text_at(0, 0, y, "No Matches Found");
        }
        cheat_text_at(0, 0, y + fh + 4 * fh, "Press A Key To Continue...");
        wait_key_and_clear();
        break;
    }
    cheat_screen_clear();
}

namespace {

// Recounts the flags, then pages through the matches. An empty result ends the search by setting
// kind to 0, but previous_kind keeps the kind so that cheat_search_restore can bring it back.
void view_results() {
    const int32_t fh = m().fh, uh = m().uh;
    s.matches = count_matches();
    const int32_t page = std::max(1, uh / fh - 13);
    if (s.matches == 0) {
        cheat_screen_clear();
        cheat_text_at(0, 0, 0, "Matches Found: %lld", 0LL);
        cheat_text_at(0, 0, 2 * fh, "(No Matches Found)");
        cheat_text_at(0, 0, 6 * fh, "Press A Key To Continue...");
        wait_key_and_clear();
        s.previous_kind = s.kind;
        s.kind = 0;
        return;
    }
    // A page is known by the position of its first match, not by a number. This makes going
    // forward cheap, while the way back is to the first page only.
    size_t page_row = 0;
    uint64_t page_offset = 0;
    bool first_page = true;
    int32_t sel = 0;
    std::string message;
    for (;;) {
        cheat_screen_clear();
        cheat_text_at(0, 0, 0, "Matches Found: %lld", static_cast<long long>(s.matches));
        cheat_text_at(0, 0, 2 * fh, s.matches > page ? "Here Are some Matches:" : "Here Is The List:");
        // The page: up to `page` matches from the page's position.
        std::vector<std::pair<size_t, uint64_t>> shown;
        bool more = false;
        for_each_match(page_row, page_offset, [&](size_t r, uint64_t o) {
            // One match beyond a full page is enough to know that there is more; the walk stops
            // there instead of visiting the rest.
            if (static_cast<int32_t>(shown.size()) == page) {
                more = true;
                return false;
            }
            shown.push_back({r, o});
            return true;
        });
        if (shown.empty()) {  // nothing from this position on: back to the first page
            // An empty first page must end the loop, since going back to it would repeat forever.
            if (first_page) break;
            page_row = 0;
            page_offset = 0;
            first_page = true;
            continue;
        }
        // Owns the strings that the menu items point to, so it gets its full size now and must not
        // grow or go away before cheat_menu_select returns.
        std::vector<std::string> texts(shown.size());
        std::vector<UiTextItem> items;
        for (size_t i = 0; i < shown.size(); i++) {
            const SearchRow& r = s.rows[shown[i].first];
            char a[16];
            cheat_address_text(a, sizeof a, s.cpu, static_cast<uint32_t>(r.first + shown[i].second), 0);
            char line[40];
            // The value shown is the one read at the start of the search, not what memory holds
            // now.
            std::snprintf(line, sizeof line, "%s = %02X", a, r.start[shown[i].second]);
            texts[i] = line;
        }
        for (size_t i = 0; i < shown.size(); i++) {
            const int32_t x = std::max(0, (m().uw - static_cast<int32_t>(texts[i].size()) * m().fw) / 2);
            items.push_back(UiTextItem{texts[i].c_str(), 0, x, 4 * fh + static_cast<int32_t>(i) * fh});
        }
        const int32_t foot = uh - 7 * fh;
        if (cheat_list_count >= CHEAT_LIST_SIZE) cheat_text_at(0, 0, foot, "(Cheat List Is Full.)");
        if (s.matches > page && !first_page) cheat_text_at(0, 0, foot + 2 * fh, "<HOME>: First page");
        if (more) cheat_text_at(0, 0, foot + 3 * fh, "<PAGE DOWN>: Scroll");
        if (cheat_watch_find_free()) cheat_text_at(0, 0, foot + 4 * fh, "<F2>/<F8>: Add One/All To Watches");
        if (cheat_list_count < CHEAT_LIST_SIZE) cheat_text_at(0, 0, foot + 5 * fh, "<F1>/<F6>: Add One/All To List");
        if (!message.empty()) cheat_text_at(0, 0, uh - 8 * fh, "%s", message.c_str());
        message.clear();

        sel = std::clamp(sel, 0, static_cast<int32_t>(items.size()) - 1);
        int32_t outcome = 0;
        const InputCode key = cheat_menu_select(&sel, items, 1, 1, 0, static_cast<int32_t>(items.size()) - 1, &outcome);
        if (outcome == CHEAT_OUTCOME_LEAVE) break;
        if (outcome != CHEAT_OUTCOME_KEY) continue;
        const size_t selected_row = shown[static_cast<size_t>(sel)].first;
        const uint64_t selected_offset = shown[static_cast<size_t>(sel)].second;
        const uint32_t selected_address = static_cast<uint32_t>(s.rows[selected_row].first + selected_offset);
        const bool shift = cheat_shift_held() != 0;
        if ((key == KEYCODE_PGDN || key == KEYCODE_3_PAD) && more) {
            const auto& last = shown.back();
            page_row = last.first;
            // The next page begins just after the last match shown. If that was the last byte of
            // its row, at offset 0x7FF of 0x800, the offset becomes 0x800 and for_each_match
            // carries on with the next row.
            page_offset = last.second + 1;
            first_page = false;
            sel = 0;
        } else if ((key == KEYCODE_HOME || key == KEYCODE_7_PAD) && !first_page && s.matches > page) {
            page_row = 0;
            page_offset = 0;
            first_page = true;
            sel = 0;
        } else if (shift) {
            continue;
        } else if (key == KEYCODE_F1) {
            char text[40];
            cheat_address_value_text(text, sizeof text, s.cpu, selected_address, s.rows[selected_row].start[selected_offset]);
            if (cheat_list_count < CHEAT_LIST_SIZE) {
                add_match_to_list(s.rows[selected_row], selected_offset);
                message = std::string(text) + " Added to List";
            } else {
                message = std::string(text) + " Not Added to List";
            }
        } else if (key == KEYCODE_F6) {
            int32_t added = 0;
            // Walks all matches from the beginning, whatever page is shown, and stops when the
            // list is full; added tells how many got in.
            for_each_match(0, 0, [&](size_t r, uint64_t o) {
                if (cheat_list_count >= CHEAT_LIST_SIZE) return false;
                add_match_to_list(s.rows[r], o);
                added++;
                return true;
            });
            message = std::to_string(added) + " Added to List";
        } else if (key == KEYCODE_F2) {
            const int32_t w = cheat_watch_find_free();
            if (w) {
                cheat_watch_set(w, s.cpu, selected_address);
                char a[16];
                cheat_address_text(a, sizeof a, s.cpu, selected_address, 0);
                char text[64];
                std::snprintf(text, sizeof text, "%s Added as Watch %d", a, w);
                message = text;
            }
        } else if (key == KEYCODE_F8) {
            int32_t added = 0;
            for_each_match(0, 0, [&](size_t r, uint64_t o) {
                // A free watch is looked up for each match, as the one before has just been used.
                // 0 means that none is left.
                const int32_t w = cheat_watch_find_free();
                if (!w) return false;
                cheat_watch_set(w, s.cpu, static_cast<uint32_t>(s.rows[r].first + o));
                added++;
                return true;
            });
            message = std::to_string(added) + " Added as Watches";
        }
    }
    cheat_screen_clear();
}

}  // namespace

// Runs one step of the search: ask what happened, save the state, drop the bytes that do not fit
// and show the rest. view_only skips to the list; without a running search the start menu opens
// instead.
void cheat_search_continue(int32_t view_only) {
    const int32_t fh = m().fh, uh = m().uh;
    if (view_only) {
        if (s.rows.empty()) {
            s.matches = 0;
        }
        view_results();
        return;
    }
    if (s.kind == 0) {
        cheat_search_start();
        return;
    }
    cheat_screen_clear();
    cheat_text_at(0, 0, fh * 3 / 2, "<F1>: Start A New Search");
    int32_t y = fh * 7 / 2;
    auto header = [&](const char* text) {
        cheat_text_at(0, 0, y, "%s", text);
        y += fh + 2;
    };
    switch (s.kind) {
        case 1: header("Enter The New Value:"); break;
        case 2:
            header("Enter How Much The Value");
            if (s.since_start) {
                header("Has Changed Since You");
                header("Started The Search:");
            } else {
                header("Has Changed Since The");
                header("Last Check:");
            }
            break;
        case 3:
            header("Choose The Expression That");
            header("Specifies What Occured Since");
            header(s.since_start ? "You Started The Search:" : "The Last Check:");
            break;
        default: header("Choose One Of The Following:"); break;
    }
    y += fh;
    int32_t parameter = 0;
    if (s.kind == 1 || s.kind == 2) {
        // A value is entered as a byte, a change as a signed amount from -127 to 128. Both ranges
        // stay clear of the -256 and -512 exits.
        const int32_t v = s.kind == 1 ? cheat_value_enter(s.value, 0, 1, 1, 1, 0, 255, "%03d  (0x%02X)", "", 0, y)
                                      : cheat_value_enter(s.value, 0, 1, 0, 0, -127, 128, "%+04d", "", 0, y);
        if (v == -256) {
            cheat_screen_clear();
            return;
        }
        if (v == -512) {
            s.kind = s.previous_kind;
            cheat_search_start();
            return;
        }
        s.value = v;
        parameter = v;
        // This step will refresh last_values, so later prompts speak of the last check.
        if (s.kind == 2) s.since_start = 0;
    } else {
        static const char* const energy[] = {"New Value is Less", "New Value is Equal", "New Value is Greater", "",
                                             "Return To Cheat Menu", nullptr};
        static const char* const status[] = {"Bit is Same as Start", "Bit is Opposite from Start", "",
                                             "Return To Cheat Menu", nullptr};
        static const char* const slow[] = {"Memory is Same as Start", "Memory is Different from Start", "",
                                           "Return To Cheat Menu", nullptr};
        const char* const* texts = s.kind == 3 ? energy : s.kind == 4 ? status : slow;
        std::vector<UiTextItem> items;
        const int32_t n = cheat_menu_layout(texts, items, y);
        // The remembered line may come from a longer menu: the less-or-more menu has five lines,
        // the other two have four.
        int32_t sel = std::clamp(s.sub_choice, 0, n - 1), outcome = 0;
        for (;;) {
            const InputCode key = cheat_menu_select(&sel, items, 0, 1, 0, n - 1, &outcome);
            // Keys other than F1 are swallowed, and the menu goes on from the same line.
            if (outcome == CHEAT_OUTCOME_KEY && key != KEYCODE_F1) continue;
            break;
        }
        s.sub_choice = sel;
        if (outcome == CHEAT_OUTCOME_LEAVE || (outcome == CHEAT_OUTCOME_ENTER && sel == n - 1)) {
            cheat_screen_clear();
            return;
        }
        if (outcome == CHEAT_OUTCOME_KEY) {  // F1
            cheat_search_start();
            return;
        }
        // The line chosen is used directly in the comparison: 0, 1, 2 stand for less, equal,
        // greater, or 0 and 1 for same and different. Reordering the menu texts would change what
        // is searched.
        parameter = sel;
        s.since_start = 0;
    }

    const int32_t progress_y = uh / 2 - fh;
    cheat_screen_clear();
    cheat_text_at(0, 0, progress_y, "Search in Progress...");
    // Taken only now that the player has confirmed, so backing out of the prompts leaves the
    // previous undo intact. The match count is saved with it.
    backup();
    s.matches_before = s.matches;
    s.restore_state = 3;
    for (SearchRow& r : s.rows) {
        for (uint64_t o = 0; o < r.size; o++) {
            uint8_t& flag = r.flags[o];
            // A byte once ruled out is not read or tested again, so the matches can only shrink
            // from step to step.
            if (!flag) continue;
            const int32_t t = cheat_memory_read(s.cpu, static_cast<uint32_t>(r.first + o));
            const int32_t start = r.start[o], last = r.last_values[o];
            bool keep = true;
            switch (s.kind) {
                case 1: keep = t == parameter || t + 1 == parameter; break;
                // Compared as int without wrapping: a last value of 5 and a change of -2 finds 3,
                // while 250 and +10 gives 260, which no byte equals.
                case 2: keep = t == last + parameter; break;
                case 3: keep = parameter == 0 ? t < last : parameter == 1 ? t == last : t > last; break;
                case 4:
                    // The exclusive or has a 1 for each bit that differs from the start. With flag
                    // 0xFF, start 0x0C and memory 0x08 it is 0x04: "Same" leaves 0xFB, "Opposite"
                    // leaves 0x04. The byte drops out when its last bit is cleared.
                    flag = static_cast<uint8_t>(parameter == 0 ? flag & ~(t ^ start) : flag & (t ^ start));
                    break;
                default: keep = parameter == 0 ? t == start : t != start; break;
            }
            if (!keep) flag = 0;
        }
    }
    // These two kinds measure against the last check, so it moves on after the comparison. The
    // others compare with the start or a number and leave last_values alone.
    if (s.kind == 2 || s.kind == 3) refresh_last_values();
    cheat_text_line_clear(progress_y);
    view_results();
}

// Undoes the latest step if one is saved, and otherwise says why it cannot. Memory itself is not
// touched, only the search's own buffers.
void cheat_search_restore() {
    const int32_t fh = m().fh, uh = m().uh;
    static const char* const firsts[] = {"Search not initialised", "No Previous Values Saved",
                                         "Previous Values Already Restored", "Previous Values Correctly Restored"};
    const int32_t state = std::clamp(s.restore_state, 0, 3);
    cheat_screen_clear();
    const int32_t y = (uh - 8 * fh) / 2;
    cheat_text_at(0, 0, y, "%s", firsts[state]);
    if (state == 3) {
        for (SearchRow& r : s.rows) {
            std::memcpy(r.last_values.get(), r.backup_values.get(), r.size);
            std::memcpy(r.flags.get(), r.backup_flags.get(), r.size);
        }
        s.matches = s.matches_before;
        s.kind = s.previous_kind;
        // The backup stays in place but now equals the current state, so a second restore is
        // refused until another step is taken.
        s.restore_state = 2;
        cheat_text_at(0, 0, y + 2 * fh, "Restoration Successful :)");
    } else {
        cheat_text_at(0, 0, y + 2 * fh, "Restoration Unsuccessful :(");
    }
    cheat_text_at(0, 0, y + 6 * fh, "Press A Key To Continue...");
    wait_key_and_clear();
}
