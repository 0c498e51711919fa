// The cheat screens the player manages cheats with while the game stands
// still: the cheat main menu, the cheat list, the edit screen of one cheat,
// the file-name prompt and the memory-watch screen.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/cpuintrf.h"
#include "core/host.h"
#include "core/machine.h"
#include "ui/cheat.h"
#include "ui/ui_pages.h"

namespace {

// Kept outside cheat_menu_run so the cursor is still on the same item when the menu opens again.
// It goes back to 0 when the player picks "Return To Main Menu" or cheat_menus_reset runs.
int32_t remembered_menu_item = 0;
// Index into the whole cheat list, not a line on the page. cheat_list_menu splits it into page
// start and line on entry, and clamps it first because the list may have become shorter since it
// was stored.
int32_t remembered_list_index = 0;

const CheatMetrics& m() { return cheat_metrics; }

// Must stay in ascending order: cheat_type_step searches it for the nearest larger or smaller
// type. Each type below 100 has a partner 500 higher, which is why Home and End on the edit screen
// can switch between the two by subtracting or adding 500.
constexpr int32_t valid_types[] = {0,   1,   2,   3,   4,   5,   6,   7,   8,   9,   10,  11,  20,  21,  22,  23,
                                   24,  40,  41,  42,  43,  44,  60,  61,  62,  63,  64,  65,  70,  71,  72,  73,
                                   74,  75,  500, 501, 502, 503, 504, 505, 506, 507, 508, 509, 510, 511, 520, 521,
                                   522, 523, 524, 540, 541, 542, 543, 544, 560, 561, 562, 563, 564, 565, 570, 571,
                                   572, 573, 574, 575};
constexpr int32_t valid_type_count = static_cast<int32_t>(sizeof valid_types / sizeof valid_types[0]);

const char* const predefined_names[] = {
    "Infinite Lives PL1",  "Infinite Lives PL2",  "Infinite Time",          "Infinite Time PL1",
    "Infinite Time PL2",   "Invincibility",       "Invincibility PL1",      "Invincibility PL2",
    "Infinite Energy",     "Infinite Energy PL1", "Infinite Energy PL2",    "Select Next Level",
    "Select Current level", "Infinite Ammo",      "Infinite Ammo PL1",      "Infinite Ammo PL2",
    "Infinite Bombs",      "Infinite Bombs PL1",  "Infinite Bombs PL2",     "Select Score PL1",
    "Select Score PL2",    "Drain all Energy Now! PL1", "Drain all Energy Now! PL2", "Infinite",
    "Always have",         "Get",                 "Lose",                   "[                           ]",
    "---> <ENTER> To Edit <---"};
constexpr int32_t predefined_count = static_cast<int32_t>(sizeof predefined_names / sizeof predefined_names[0]);

// The keypad digits 2, 8, 4 and 6 count as arrows on these screens. That is why digit_key accepts
// only the digits of the main row.
bool is_down(InputCode k) { return k == KEYCODE_DOWN || k == KEYCODE_2_PAD; }
bool is_up(InputCode k) { return k == KEYCODE_UP || k == KEYCODE_8_PAD; }
bool is_left(InputCode k) { return k == KEYCODE_LEFT || k == KEYCODE_4_PAD; }
bool is_right(InputCode k) { return k == KEYCODE_RIGHT || k == KEYCODE_6_PAD; }
bool is_enter(InputCode k) { return k == KEYCODE_ENTER || k == KEYCODE_ENTER_PAD; }
bool is_leave(InputCode k) { return k == KEYCODE_ESC || k == KEYCODE_TAB; }
bool is_function(InputCode k) { return k >= KEYCODE_F1 && k <= KEYCODE_F12; }

// Adds 1 to hex digit n (1 = the leftmost of the CPU's digits) without
// carry, repeated while the address exceeds the CPU's mask.
uint32_t digit_step(uint32_t address, int32_t n, int32_t cpu) {
    const int32_t bits = cpu_address_bits(cpu);
    const int32_t digits = (bits + 3) / 4;
    static const int32_t needed[] = {0, 1, 5, 9, 13, 17, 21, 25, 29};
    // An n outside the CPU's digits leaves the address as it was. With a 16-bit CPU there are 4
    // digits, so keys 5 to 8 do nothing.
    if (n < 1 || n > 8 || n > digits || bits < needed[n]) return address;
    const uint32_t mask = cheat_cpu_mask(cpu);
    // The digits are counted from the left, so the shift shrinks as n grows. For 16 bits and n = 3
    // it is 4, and 0x12F4 becomes 0x1204: the F turns to 0 and the 2 beside it stays.
    const int32_t shift = 4 * (digits - n);
    // Sixteen steps are one full turn of a hex digit, so the loop ends even if no value fits. With
    // 17 address bits and mask 0x1FFFF, stepping the first digit of 0x10000 tries 2 to F, all
    // above the mask, and stops at 0.
    for (int i = 0; i < 16; i++) {
        const uint32_t d = ((address >> shift) + 1) & 0xF;
        address = (address & ~(0xFu << shift)) | d << shift;
        if (address <= mask) break;
    }
    return address;
}

// Returns 0 for other keys, so callers use the result both as the test and as the digit number. 9
// and 0 are left out because the watch screen changes the CPU with them.
int32_t digit_key(InputCode k) { return k >= KEYCODE_1 && k <= KEYCODE_8 ? static_cast<int32_t>(k - KEYCODE_0) : 0; }

void message_line(int32_t y, const char* format, ...) __attribute__((format(printf, 2, 3)));
void message_line(int32_t y, const char* format, ...) {
    // Longer messages are cut to 87 characters by vsnprintf. The finished text is then drawn
    // through "%s", so a percent sign in a cheat name or file name is not read as a format.
    char text[88];
    va_list ap;
    va_start(ap, format);
    std::vsnprintf(text, sizeof text, format, ap);
    va_end(ap);
    cheat_text_line_clear(y);
    cheat_text_at(0, 0, y, "%s", text);
}

// Key lines from 1.5 font heights down, one font height plus 2 apart, an
// empty line half a font height; the y below the last.
int32_t key_lines(const char* const* lines) {
    int32_t y = m().fh * 3 / 2;
    // The array must end with a null pointer, as nothing else stops the loop. With a font height
    // of 8, the edit screen's eight texts and one empty line give 12 + 8 * 10 + 4 = 96.
    for (const char* const* l = lines; *l; l++) {
        if (**l) {
            cheat_text_at(0, 0, y, "%s", *l);
            y += m().fh + 2;
        } else {
            y += m().fh / 2;
        }
    }
    return y;
}

}  // namespace

// Makes the main menu and the cheat list open at their first entry again.
void cheat_menus_reset() {
    remembered_menu_item = 0;
    remembered_list_index = 0;
}

int32_t cheat_type_step(int32_t type, int32_t direction) {
    for (int32_t i = 0; i < valid_type_count; i++) {
        if (valid_types[i] != type) continue;
        // Stepping back adds the count less one instead of subtracting 1, so the index never goes
        // negative. From type 0 at index 0, back gives (0 + 67) % 68 = 67, which is type 575;
        // forward from 11 gives 20.
        const int32_t k = (i + (direction > 0 ? 1 : valid_type_count - 1)) % valid_type_count;
        return valid_types[k];
    }
    // A type outside the list goes to the nearest listed type that way.
    if (direction > 0) {
        // The first larger entry is the nearest one because the table ascends: 30 goes up to 40. A
        // type above the whole table, such as 999, wraps to 0.
        for (int32_t t : valid_types)
            if (t > type) return t;
        return valid_types[0];
    }
    // Searching from the end finds the nearest smaller type, so 30 goes down to 24. If nothing is
    // smaller, the step wraps to the last type.
    for (int32_t i = valid_type_count - 1; i >= 0; i--)
        if (valid_types[i] < type) return valid_types[i];
    return valid_types[valid_type_count - 1];
}

// ---------------------------------------------------------------------------
// Main menu

void cheat_active_list_show(int32_t y) {
    const int32_t fh = m().fh;
    cheat_text_at(0, 0, y, "Active Cheats: %d", cheat_active_count);
    y += fh * 3 / 2;
    if (cheat_active_count == 0) {
        cheat_text_at(0, 0, y, "--- None ---");
        return;
    }
    for (int32_t i = 0; i < cheat_active_count; i++, y += fh) {
        // Stops before the bottom of the screen and puts a down arrow in place of the next name to
        // show that more cheats are active. With a height of 224 and a font height of 8, names are
        // drawn down to y = 200.
        if (y > m().uh - 3 * fh) {
            cheat_text_at(0, 0, y, "%c", UI_GLYPH_ARROW_DOWN);
            return;
        }
        cheat_text_at(0, 0, y, "%-30s", cheat_active[i].name);
    }
}

// Shows the menu again after each chosen screen returns. The result is 1 when the player leaves
// with the leave outcome, and 0 after "Return To Main Menu" or when there is no screen bitmap.
int32_t cheat_menu_run() {
    static const char* const texts[] = {"Load And/Or Enable A Cheat", "Start A New Cheat Search", "Continue Search",
                                        "View Last Results", "Restore Previous Results", "Memory Watch", "",
                                        "General Help", "", "Return To Main Menu", nullptr};
    if (!Machine->scrbitmap) return 0;
    // Has to come before the first use of m(), since the layout and all the screens opened from
    // here take their font and screen sizes from it.
    cheat_metrics_note();
    int32_t result = 0;
    for (;;) {
        cheat_screen_clear();
        std::vector<UiTextItem> items;
        const int32_t n = cheat_menu_layout(texts, items, m().fh * 3 / 2);
        cheat_active_list_show(items.back().y + 2 * m().fh);
        int32_t sel = remembered_menu_item, outcome = 0;
        cheat_menu_select(&sel, items, 0, 1, 0, n - 1, &outcome);
        // Stored before the outcome is looked at, so that the cursor is kept both when a chosen
        // screen returns and when the menu is left by key.
        remembered_menu_item = sel;
        if (outcome == CHEAT_OUTCOME_LEAVE) {
            result = 1;
            break;
        }
        if (outcome != CHEAT_OUTCOME_ENTER) continue;
        if (sel == 9) {
            remembered_menu_item = 0;
            break;
        }
        // The numbers are positions in texts with the empty spacer strings counted. Entries 6 and
        // 8 are spacers, so help is 7 and the return item is 9; inserting a text means renumbering
        // the cases and the test for 9.
        switch (sel) {
            case 0: cheat_list_menu(); break;
            case 1: cheat_search_start(); break;
            case 2: cheat_search_continue(0); break;
            case 3: cheat_search_continue(1); break;
            case 4: cheat_search_restore(); break;
            case 5: cheat_watch_menu(); break;
            case 7: cheat_help_general(); break;
            default: break;
        }
    }
    if (Machine->scrbitmap) host_bitmap_clear(Machine->scrbitmap);
    screen_clear_pending = 1;
    return result;
}

// ---------------------------------------------------------------------------
// Cheat list

void cheat_list_line_text(int32_t index, char* buffer, size_t size) {
    // An index outside the list gives an empty string, and a buffer of size 0 is not written at
    // all.
    if (index < 0 || index >= cheat_list_count || size == 0) {
        if (size) buffer[0] = 0;
        return;
    }
    const CheatEntry& e = cheat_list[index];
    char marker = ' ';
    if (e.type == 999) {
        marker = '#';
    } else if (e.type == 998) {
        marker = '?';
    } else {
        for (int32_t i = 0; i < cheat_active_count; i++) {
            CheatEntry& a = cheat_active[i];
            // An active entry can carry its type raised by 1000, so this is taken off before
            // comparing: 1003 matches a list entry of type 3.
            const int32_t t = a.type > 999 ? a.type - 1000 : a.type;
            if (a.cpu != e.cpu || a.address != e.address || t != e.type) continue;
            // For types 60 to 99 the value is not compared, so such a cheat still gets its tick
            // when the active copy holds another value than the list entry.
            if (!(t >= 60 && t <= 99) && a.value != e.value) continue;
            marker = UI_GLYPH_TICKED_BOX;
            // A side effect of drawing the list: the active copy takes over the name of its list
            // entry, so a cheat renamed while active shows its new name in the main menu's list of
            // active cheats.
            std::memcpy(a.name, e.name, sizeof a.name);
            break;
        }
    }
    // Marker, plus sign for a further description, then the name padded or cut to 29: always 31
    // characters, so the lines are equally wide and fit the caller's 40-byte rows.
    std::snprintf(buffer, size, "%c%c%-29.29s", marker, e.more[0] ? '+' : ' ', e.name);
}

// A negative mode asks for a name only, 0 words the prompt for loading and a positive one for
// adding. Returns the editor's result; callers act on 1 only.
int32_t cheat_filename_prompt(int32_t mode, int32_t confirm, char* text, size_t size) {
    const int32_t fh = m().fh;
    cheat_screen_clear();
    const int32_t y0 = (m().uh - 7 * fh) / 2;
    if (mode < 0) cheat_text_at(0, 0, y0 - 2 * fh, "Enter the Cheat Filename");
    else cheat_text_at(0, 0, y0 - 2 * fh, "Enter the Filename to %s:", mode == 0 ? "Load" : "Add");
    // The player edits a copy, so text keeps its old name unless the editor returns 1. The limit
    // of 255 characters leaves room for the terminating zero.
    char copy[256];
    std::snprintf(copy, sizeof copy, "%s", text);
    const int32_t r = cheat_text_edit(0, y0, copy, 255, 0);
    if (r == 1) {
        std::snprintf(text, size, "%s", copy);
        if (confirm) {
            cheat_screen_clear();
            cheat_text_at(0, 0, y0 - 2 * fh, "Cheat Filename is now:");
            cheat_text_at(0, 0, y0, "%s", text);
            cheat_text_at(0, 0, y0 + 4 * fh, "Press A Key To Continue...");
            cheat_key_wait();
        }
    }
    cheat_screen_clear();
    return r;
}

// The position is held as start, the index of the page's first cheat, and line, the offset within
// the page. Each pass redraws the screen, brings both back into range, waits for one key and
// carries it out. Key handlers may therefore change the list freely, as the next pass adjusts the
// position.
void cheat_list_menu() {
    const int32_t fh = m().fh, uh = m().uh, uw = m().uw, fw = m().fw;
    // Twelve font heights are kept back for the header and the message line: 224 / 8 - 12 gives 16
    // cheats. The upper limit of 64 is the number of rows in texts below and must not exceed it.
    const int32_t page = std::clamp(uh / fh - 12, 1, 64);
    const int32_t message_y = uh - 2 * fh;
    int32_t index = std::clamp(remembered_list_index, 0, std::max(0, cheat_list_count - 1));
    int32_t start = page * (index / page), line = index - start;
    std::string message;
    for (;;) {
        cheat_screen_clear();
        if (cheat_list_count > 0) {
            static const char* const header[] = {"<DEL>: Delete  <INS>: Add", "<F1>: Save  <F2>: Watch",
                                                 "<F3>: Edit  <F6>: Save all", "<F4>: Copy  <F7>: All off",
                                                 "<ENTER>: Enable/Disable", "<F10>: Show Help + other keys"};
            for (int32_t i = 0; i < 6; i++) cheat_text_at(0, 0, i * fh, "%s", header[i]);
            cheat_text_at(0, 0, 6 * fh + 4, "Select a Cheat (%d Total)", cheat_list_count);
        } else {
            cheat_text_at(0, 0, 0, "<INS>: Add New Cheat");
            cheat_text_at(0, 0, fh, "<F10>: Show Help + other keys");
            cheat_text_at(0, 0, 5 * fh, "No Cheats Available!");
        }
        if (!message.empty()) message_line(message_y, "%s", message.c_str());
        // Each message is shown for one pass. A key handler sets it, the next redraw prints it,
        // and the redraw after that no longer has it.
        message.clear();

        // The list may have shrunk since the last pass, so start is held to the first index of the
        // last page: 33 cheats at 16 per page allow 32, and 32 cheats allow only 16. The outer max
        // covers an empty list, where the count less one is negative.
        start = std::clamp(start, 0, std::max(0, page * ((cheat_list_count - 1) / page)));
        const int32_t shown = std::max(0, std::min(page, cheat_list_count - start));
        line = std::clamp(line, 0, std::max(0, shown - 1));
        const int32_t x = uw < 35 * fw ? 0 : uw / 2 - 16 * fw;
        char texts[64][40];
        std::vector<UiTextItem> items;
        for (int32_t i = 0; i < shown; i++) {
            cheat_list_line_text(start + i, texts[i], sizeof texts[i]);
            items.push_back(UiTextItem{texts[i], 0, x, 9 * fh + i * fh});
        }
        InputCode key;
        int32_t outcome = 0;
        // Without items there is nothing to select, so the key is read directly and turned into
        // the same outcomes. Insert, load and help thus still work on an empty list through the
        // code below.
        if (items.empty()) {
            key = cheat_key_wait();
            outcome = is_leave(key) ? CHEAT_OUTCOME_LEAVE : is_enter(key) ? CHEAT_OUTCOME_ENTER : CHEAT_OUTCOME_KEY;
        } else {
            int32_t sel = line;
            key = cheat_menu_select(&sel, items, 1, 1, 0, shown - 1, &outcome);
            line = sel;
        }
        if (outcome == CHEAT_OUTCOME_LEAVE) break;
        const int32_t current = start + line;
        // Handlers that touch cheat_list[current] must check this first, because with an empty
        // list current is 0 and names no entry.
        const bool have = cheat_list_count > 0 && shown > 0;
        const bool shift = cheat_shift_held() != 0;
        if (outcome == CHEAT_OUTCOME_ENTER || key == KEYCODE_SPACE) {
            if (have) cheat_toggle(current);
            continue;
        }
        // Up and down are kept out of this call because cheat_menu_select has already moved the
        // line for them; they need the wrap check below instead.
        if (key != KEYCODE_DOWN && key != KEYCODE_UP && key != KEYCODE_2_PAD && key != KEYCODE_8_PAD &&
            cheat_paged_key(key, cheat_list_count, page, &start, &line))
            continue;
        if (key == KEYCODE_DOWN || key == KEYCODE_2_PAD) {
            // The selection wrapped inside the page: at the page's end the
            // list goes on to the next page.
            if (line == 0 && shown > 0) {
                int32_t n = shown - 1;
                cheat_paged_key(key, cheat_list_count, page, &start, &n);
                line = n;
            }
            continue;
        }
        if (key == KEYCODE_UP || key == KEYCODE_8_PAD) {
            if (line == shown - 1 && shown > 0) {
                int32_t n = 0;
                cheat_paged_key(key, cheat_list_count, page, &start, &n);
                line = n;
            }
            continue;
        }
        switch (key) {
            case KEYCODE_INSERT:
            case KEYCODE_0_PAD:
                if (cheat_list_count >= CHEAT_LIST_SIZE) {
                    message = "(Cheat List Is Full.)";
                } else {
                    cheat_entry_copy(&cheat_list[cheat_list_count++], nullptr);
                }
                break;
            case KEYCODE_DEL:
            case KEYCODE_DEL_PAD:
                if (!have) break;
                // Switches off the active copy as well. This has to happen before
                // cheat_list_delete, because the comparison still reads the list entry at current.
                for (int32_t i = 0; i < cheat_active_count; i++) {
                    const CheatEntry& a = cheat_active[i];
                    if (a.cpu == cheat_list[current].cpu && a.address == cheat_list[current].address &&
                        a.value == cheat_list[current].value) {
                        cheat_active_delete(i);
                        break;
                    }
                }
                cheat_list_delete(current);
                // The deleted cheat was the only one on the last page, so the cursor goes to the
                // end of the page before. With 16 per page and 32 cheats left, start 32 becomes 16
                // and line becomes 15. The clamp at the top alone would leave the line at 0.
                if (start >= cheat_list_count && start > 0) {
                    start -= page;
                    line = std::min(page, cheat_list_count - start) - 1;
                }
                break;
            case KEYCODE_BACKSPACE:
                if (have && cheat_list[current].more[0]) message = cheat_list[current].more;
                break;
            case KEYCODE_F1:
                if (!have || shift) break;
                {
                    // An index saves that one cheat, and F6 passes -1 to save them all. The result
                    // is used as the number saved, with 0 reported as not saved.
                    const int32_t n = cheat_file_save(current);
                    char text[300];
                    std::snprintf(text, sizeof text, "Cheat %sSaved to File %s", n ? "" : "NOT ", cheat_current_file);
                    message = text;
                }
                break;
            case KEYCODE_F2:
                if (!have || shift) break;
                if (cheat_list[current].type == 999) {
                    message = "Comment NOT Added as Watch";
                } else if (cheat_cpu_exists(cheat_list[current].cpu)) {
                    // Free slots are numbered from 1, with 0 meaning that none is left; in that
                    // case nothing is added and no message appears.
                    const int32_t w = cheat_watch_find_free();
                    if (w) {
                        cheat_watch_set(w, cheat_list[current].cpu, cheat_list[current].address);
                        char a[16], text[64];
                        cheat_address_text(a, sizeof a, cheat_list[current].cpu, cheat_list[current].address, 0);
                        std::snprintf(text, sizeof text, "%s Added as Watch %d", a, w);
                        message = text;
                    }
                }
                break;
            case KEYCODE_F3:
                if (!have || shift) break;
                cheat_key_release_wait(key);
                // Types 998 (watch) and 999 (comment) get only their name edited here, on the
                // message line, instead of the full edit screen. An emptied name is dropped and
                // the old one stays.
                if (cheat_list[current].type == 998 || cheat_list[current].type == 999) {
                    char name[40];
                    std::snprintf(name, sizeof name, "%s", cheat_list[current].name);
                    if (cheat_text_edit(0, message_y, name, 29, 2) == 1 && name[0])
                        std::snprintf(cheat_list[current].name, sizeof cheat_list[current].name, "%s", name);
                } else {
                    cheat_edit_menu(current);
                }
                break;
            case KEYCODE_F4:
                if (!have || shift) break;
                if (cheat_list_count >= CHEAT_LIST_SIZE) {
                    message = "(Cheat List Is Full.)";
                } else {
                    // The copy is written just past the last entry and counted afterwards, which
                    // is why the full-list check comes first. Its frame counter starts from 0
                    // rather than from the original's state.
                    cheat_list[cheat_list_count] = cheat_list[current];
                    cheat_list[cheat_list_count].frame_counter = 0;
                    cheat_list_count++;
                }
                break;
            case KEYCODE_F5: {
                cheat_key_release_wait(key);
                if (!shift) {
                    // Plain F5 edits cheat_current_file itself, so later saves go to the newly
                    // loaded file. With shift, a file is added through a local name and the
                    // current file stays the same.
                    if (cheat_filename_prompt(0, 1, cheat_current_file, sizeof cheat_current_file) == 1) {
                        cheat_file_load(0, cheat_current_file);
                        start = line = 0;
                    }
                } else {
                    char name[256];
                    std::snprintf(name, sizeof name, "%s", cheat_current_file);
                    if (cheat_filename_prompt(1, 0, name, sizeof name) == 1) {
                        cheat_file_load(1, name);
                        start = line = 0;
                    }
                }
                break;
            }
            case KEYCODE_F6:
                if (!have || shift) break;
                message = std::to_string(cheat_file_save(-1)) + " Cheats Saved to File " + cheat_current_file;
                break;
            case KEYCODE_F7:
                if (!have) break;
                // Setting the count to 0 drops all active cheats at once. With shift held, the
                // table is then refilled in list order, skipping watches and comments, until the
                // limit is reached.
                cheat_active_count = 0;
                if (shift) {
                    for (int32_t i = 0; i < cheat_list_count; i++) {
                        if (cheat_list[i].type == 998 || cheat_list[i].type == 999) continue;
                        if (cheat_active_count >= CHEAT_ACTIVE_LIMIT) {
                            message = "(Limit Of Active Cheats)";
                            break;
                        }
                        cheat_active[cheat_active_count] = cheat_list[i];
                        cheat_active[cheat_active_count].frame_counter = 0;
                        cheat_active_count++;
                        cheats_on = 1;
                    }
                }
                break;
            case KEYCODE_F8:
                if (shift) break;
                cheat_key_release_wait(key);
                cheat_database_load(1);
                start = line = 0;
                break;
            case KEYCODE_F9:
                if (shift) break;
                cheat_key_release_wait(key);
                cheat_filename_prompt(-1, 1, cheat_current_file, sizeof cheat_current_file);
                break;
            case KEYCODE_F10:
                cheat_key_release_wait(key);
                cheat_help_show(cheat_list_count > 0 ? CheatHelp::list : CheatHelp::list_empty);
                break;
            case KEYCODE_F11:
                if (shift) break;
                cheat_key_release_wait(key);
                // Flips the setting between 0 and 1 and loads the database again so that the list
                // is built with it. The cursor goes to the top, since the old position may now be
                // another cheat.
                cheat_sologame ^= 1;
                cheat_database_load(1);
                start = line = 0;
                break;
            case KEYCODE_F12:
                if (!have || shift) break;
                {
                    const CheatEntry& e = cheat_list[current];
                    char text[64];
                    if (e.type == 999) {
                        message = "This is a Comment";
                    } else if (e.type == 998) {
                        // A watch entry shows what the memory holds at this moment, while an
                        // ordinary cheat shows its stored value and its type.
                        cheat_address_value_text(text, sizeof text, e.cpu, e.address, cheat_memory_read(e.cpu, e.address));
                        message = std::string(text) + " [Watch]";
                    } else {
                        cheat_address_value_text(text, sizeof text, e.cpu, e.address, e.value);
                        message = std::string(text) + " [Type " + std::to_string(e.type) + "]";
                    }
                }
                break;
            default:
                break;
        }
        // Waits until the function key is let go, so that holding it does not repeat a copy or a
        // save on the next pass.
        if (is_function(key)) cheat_key_release_wait(key);
    }
    remembered_list_index = std::max(0, start + line);
    cheat_screen_clear();
}

// ---------------------------------------------------------------------------
// Edit screen

void cheat_edit_menu(int32_t index) {
    if (index < 0 || index >= cheat_list_count) return;
    // The edits go straight into the list entry, so leaving the screen keeps them and there is no
    // way to cancel them as a whole. The reference stays good because nothing on this screen adds
    // or deletes cheats.
    CheatEntry& e = cheat_list[index];
    const int32_t fh = m().fh, uw = m().uw, fw = m().fw, uh = m().uh;
    // For types 60 to 75 the value row starts from the entry's maximum, not from whatever value
    // was last in the field.
    if (e.type >= 60 && e.type <= 75) e.value = e.maximum;
    static const char* const keys[] = {"To edit a Cheat name, press", "<ENTER> when name is selected.",
                                       "To edit values or to select a", "pre-defined Cheat Name, use :",
                                       "<+> and Right arrow key: +1", "<-> and Left  arrow key: -1",
                                       "<1> ... <8>: +1 digit", "", "<F10>: Show Help + other keys", nullptr};
    // A name_position of -1 means that no predefined name has been picked yet. The first Right
    // then gives index 0 and the first Left the last one, 28; either replaces the cheat's name at
    // once.
    int32_t row = 0, name_position = -1;
    const int32_t x = uw < 35 * fw ? 0 : uw / 2 - 15 * fw;
    for (;;) {
        cheat_screen_clear();
        const int32_t top = key_lines(keys) + 3 * fh;
        char rows[6][96];
        const int32_t room = uw - Machine->uixmin;
        std::snprintf(rows[0], sizeof rows[0], "Name: %s", e.name);
        // Drops the label when label and name together are too wide. At 8 pixels a character and
        // 256 pixels of room, a 29-character name needs 35 * 8 = 280, so it is shown alone.
        if (static_cast<int32_t>(std::strlen(rows[0])) * fw > room) std::snprintf(rows[0], sizeof rows[0], "%s", e.name);
        std::snprintf(rows[1], sizeof rows[1], "CPU:        %01X", static_cast<unsigned>(e.cpu));
        cheat_address_text(rows[2], sizeof rows[2], e.cpu, e.address, 1);
        std::snprintf(rows[3], sizeof rows[3], "Value:    %03d  (0x%02X)", e.value, static_cast<unsigned>(e.value));
        std::snprintf(rows[4], sizeof rows[4], "Type:     %03d", e.type);
        std::snprintf(rows[5], sizeof rows[5], "More: %s", e.more);
        if (static_cast<int32_t>(std::strlen(rows[5])) * fw > room) std::snprintf(rows[5], sizeof rows[5], "%s", e.more);
        for (int32_t i = 0; i < 6; i++) ui_text_span(rows[i], rows[i] + std::strlen(rows[i]), x, top + i * fh, i == row);

        const InputCode key = cheat_key_wait_repeat();
        if (is_function(key)) cheat_key_release_wait(key);
        if (is_leave(key)) {
            cheat_key_release_wait(key);
            break;
        }
        if (is_down(key)) {
            row = (row + 1) % 6;
            continue;
        }
        if (is_up(key)) {
            // Adding 5 is one step back modulo the six rows and avoids a negative remainder: row 0
            // goes to 5.
            row = (row + 5) % 6;
            continue;
        }
        if (key == KEYCODE_F10) {
            cheat_help_show(CheatHelp::edit);
            continue;
        }
        const bool left = is_left(key), right = is_right(key);
        const bool home = key == KEYCODE_HOME || key == KEYCODE_7_PAD, end = key == KEYCODE_END || key == KEYCODE_1_PAD;
        const uint32_t mask = cheat_cpu_mask(e.cpu);
        switch (row) {
            case 0:
                if (right) name_position = (name_position + 1) % predefined_count;
                if (left) name_position = name_position <= 0 ? predefined_count - 1 : name_position - 1;
                if (left || right) std::snprintf(e.name, sizeof e.name, "%s", predefined_names[name_position]);
                if (is_enter(key)) {
                    cheat_key_release_wait(key);
                    cheat_text_line_clear(uh - 5 * fh);
                    cheat_text_at(0, 0, uh - 5 * fh, "Edit Cheat Description:");
                    char name[40];
                    std::snprintf(name, sizeof name, "%s", e.name);
                    // An emptied name is not taken: every saved cheat reads back.
                    if (cheat_text_edit(0, uh - 3 * fh, name, 29, 2) == 1 && name[0])
                        std::snprintf(e.name, sizeof e.name, "%s", name);
                }
                break;
            case 1:
                if (cheat_cpu_total() > 1 && (left || right)) {
                    e.cpu = right ? (e.cpu + 1) % cheat_cpu_total() : (e.cpu <= 0 ? cheat_cpu_total() - 1 : e.cpu - 1);
                    // The new CPU may have a smaller address space, so the address is cut to its
                    // mask: 0x12345 becomes 0x2345 under 0xFFFF.
                    e.address &= cheat_cpu_mask(e.cpu);
                }
                break;
            case 2:
                if (left) e.address = e.address == 0 ? mask : e.address - 1;
                if (right) e.address = e.address >= mask ? 0 : e.address + 1;
                if (digit_key(key)) e.address = digit_step(e.address, digit_key(key), e.cpu);
                if (key == KEYCODE_F3) {
                    char text[16];
                    cheat_address_text(text, sizeof text, e.cpu, e.address, 0);
                    cheat_text_line_clear(uh - 5 * fh);
                    cheat_text_at(0, 0, uh - 5 * fh, "Edit Cheat Address:");
                    // The text's own length is the limit, so no more digits can be typed than the
                    // CPU's addresses have.
                    if (cheat_text_edit(0, uh - 3 * fh, text, static_cast<int32_t>(std::strlen(text)), 1) == 1) {
                        uint32_t a = 0;
                        // Builds the number digit by digit, expecting only 0 to 9 and upper-case A
                        // to F: "1F" gives 1, then 1 * 16 + 15 = 31. A result above the mask is
                        // set to the mask, not wrapped.
                        for (const char* p = text; *p; p++) a = a << 4 | static_cast<uint32_t>(*p <= '9' ? *p - '0' : *p - 'A' + 10);
                        e.address = std::min(a, mask);
                    }
                }
                break;
            case 3:
                if (left) e.value = e.value <= 0 ? 255 : e.value - 1;
                if (right) e.value = e.value >= 255 ? 0 : e.value + 1;
                // Home clears the top bit of the byte and End sets it: 200 becomes 72, and 72
                // becomes 200. The range tests keep the value within 0 to 255.
                if (home && e.value > 127) e.value -= 128;
                if (end && e.value < 128) e.value += 128;
                break;
            case 4:
                if (left || right) e.type = cheat_type_step(e.type, right ? 1 : -1);
                // Moves between a type and its partner 500 higher, such as 503 and 3. The tests
                // keep a repeated key from shifting the type twice.
                if (home && e.type > 499) e.type -= 500;
                if (end && e.type < 500) e.type += 500;
                break;
            case 5:
                if (is_enter(key)) {
                    cheat_key_release_wait(key);
                    cheat_text_line_clear(uh - 5 * fh);
                    cheat_text_at(0, 0, uh - 5 * fh, "Edit Cheat More Description:");
                    char more[40];
                    std::snprintf(more, sizeof more, "%s", e.more);
                    // Unlike the name, this text may be emptied, which also removes the plus sign
                    // from the cheat's line in the list.
                    if (cheat_text_edit(0, uh - 3 * fh, more, 29, 2) == 1)
                        std::snprintf(e.more, sizeof e.more, "%s", more);
                }
                break;
            default:
                break;
        }
    }
    // Runs once, after the last edit, so that what is derived from the entry matches the final
    // type, address and value.
    cheat_entry_derive(&e);
    cheat_screen_clear();
}

// ---------------------------------------------------------------------------
// Memory-watch screen

void cheat_watch_menu() {
    static const char* const keys[] = {"<+>: +1 byte    <->: -1 byte", "<1> ... <8>: +1 digit",
                                       "<9>: Prev CPU  <0>: Next CPU", "<Delete>: disable a watch",
                                       "<Enter>: copy previous watch", "<I><J><K><L>: move watch pos.",
                                       "(All \"F\"s = watch disabled)", "", "<F10>: Show Help + other keys", nullptr};
    const int32_t fh = m().fh, uw = m().uw, uh = m().uh, fw = m().fw;
    const int32_t message_y = uh - 3 * fh;
    // dx and dy hold the one-pixel move made by the last I, J, K or L key. They are handed to the
    // next cheat_watches_draw and then zeroed, so each move is reported once.
    int32_t selected = 0, dx = 0, dy = 0;
    bool redraw = true;
    int32_t list_y = 0;
    std::string row_text;
    for (;;) {
        // The whole screen is cleared only on request; otherwise the rows are drawn over in place.
        // Help, a changed address width or a copied watch set the flag.
        if (redraw) {
            cheat_screen_clear();
            list_y = key_lines(keys) + 3 * fh;
            redraw = false;
        }
        for (int32_t i = 0; i < CHEAT_WATCH_COUNT; i++) {
            char text[32];
            cheat_watch_text(i, text, sizeof text);
            const int32_t half = uw / 2;
            const int32_t w = static_cast<int32_t>(std::strlen(text)) * fw;
            // Slots 0 to 9 fill the left half and later ones the right, each text centred in its
            // half. With a width of 320 and a font width of 8, slot 12 with 8 characters lands at
            // 160 + (160 - 64) / 2 = 208, on the third row.
            const int32_t x = (i < 10 ? 0 : half) + std::max(0, (half - w) / 2);
            const int32_t y = list_y + (i % 10) * fh;
            // Clears what a longer text left.
            std::string spaces(static_cast<size_t>(std::max(0, half / fw)), ' ');
            ui_text_span(spaces.data(), spaces.data() + spaces.size(), i < 10 ? 0 : half, y, 0);
            ui_text_span(text, text + std::strlen(text), x, y, i == selected);
        }
        cheat_watches_draw(1, &row_text, selected, dx, dy);
        dx = dy = 0;
        if (cheat_list_count >= CHEAT_LIST_SIZE) cheat_text_at(0, 0, uh - 2 * fh, "(Cheat List Is Full.)");
        const InputCode key = cheat_key_wait_repeat();
        // Cleared only after a key arrives, so the message of the previous key stays readable
        // until then. It must precede the handlers, which write their new messages here.
        cheat_text_line_clear(message_y);
        WatchSlot& w = cheat_watches[selected];
        // Taken before any change of CPU, so in the CPU branch below it is still the old CPU's
        // mask.
        const uint32_t mask = cheat_cpu_mask(w.cpu);
        const bool shift = cheat_shift_held() != 0;
        if (is_function(key)) cheat_key_release_wait(key);
        if (is_leave(key)) {
            cheat_key_release_wait(key);
            break;
        }
        if (is_down(key)) selected = (selected + 1) % CHEAT_WATCH_COUNT;
        else if (is_up(key)) selected = (selected + CHEAT_WATCH_COUNT - 1) % CHEAT_WATCH_COUNT;
        else if (key == KEYCODE_I) {
            if (cheat_watch_y > 0) cheat_watch_y--, dy = -1;
        } else if (key == KEYCODE_J) {
            if (cheat_watch_x > 0) cheat_watch_x--, dx = -1;
        } else if (key == KEYCODE_K) {
            if (cheat_watch_y < uh - fh) cheat_watch_y++, dy = 1;
        } else if (key == KEYCODE_L) {
            int32_t width = 0;
            // Measures the watch row as last drawn, so that its right edge stays on the screen: a
            // space counts half a character, plus and minus count nothing. At a font width of 8,
            // "1F 20" is 4 * 8 + 4 = 36 wide.
            for (char c : row_text) width += c == ' ' ? fw / 2 : (c == '+' || c == '-') ? 0 : fw;
            if (cheat_watch_x < uw - width) cheat_watch_x++, dx = 1;
        } else if (is_left(key)) {
            w.address = w.address == 0 ? mask : w.address - 1;
        } else if (is_right(key)) {
            w.address = w.address >= mask ? 0 : w.address + 1;
        } else if (key == KEYCODE_PGDN || key == KEYCODE_3_PAD) {
            // The mask makes the step wrap around the address space: under 0xFFFF, 0x0010 goes
            // back to 0xFF10. The sum is done in 64 bits and cut down afterwards.
            w.address = static_cast<uint32_t>((uint64_t{w.address} - 256) & mask);
        } else if (key == KEYCODE_PGUP || key == KEYCODE_9_PAD) {
            w.address = static_cast<uint32_t>((uint64_t{w.address} + 256) & mask);
        } else if (digit_key(key)) {
            w.address = digit_step(w.address, digit_key(key), w.cpu);
        } else if ((key == KEYCODE_0 || key == KEYCODE_9) && cheat_cpu_total() > 1) {
            const int32_t n = cheat_cpu_total();
            const int32_t cpu = key == KEYCODE_0 ? (w.cpu + 1) % n : (w.cpu + n - 1) % n;
            const uint32_t new_mask = cheat_cpu_mask(cpu);
            // An address of all Fs marks a disabled watch, so it is widened to the new CPU's mask
            // first. Otherwise 0xFFFF moved to a CPU with mask 0xFFFFFF would turn into a live
            // watch on 0x00FFFF.
            if (w.address == mask) w.address = new_mask;
            w.address &= new_mask;
            w.cpu = cpu;
            if (new_mask != mask) redraw = true;
        } else if (key == KEYCODE_DEL || key == KEYCODE_DEL_PAD) {
            cheat_watch_clear(selected);
        } else if (is_enter(key)) {
            // Copies the whole slot above, CPU included. The first slot has none above it, so
            // Enter does nothing there.
            if (selected > 0) w = cheat_watches[selected - 1];
        } else if (key == KEYCODE_F1 && !shift && !cheat_watch_is_free(selected)) {
            char text[40];
            // The cheat is created with the value the memory holds now, and the same address and
            // value text becomes its name.
            const int32_t value = cheat_memory_read(w.cpu, w.address);
            cheat_address_value_text(text, sizeof text, w.cpu, w.address, value);
            if (cheat_list_count < CHEAT_LIST_SIZE) {
                CheatEntry& e = cheat_list[cheat_list_count++];
                cheat_entry_copy(&e, nullptr);
                e.cpu = w.cpu;
                e.address = w.address;
                e.value = value;
                std::snprintf(e.name, sizeof e.name, "%s", text);
                cheat_text_at(0, 0, message_y, "%s Added", text);
            } else {
                cheat_text_at(0, 0, message_y, "%s Not Added", text);
            }
        } else if (key == KEYCODE_F3) {
            char text[16];
            cheat_address_text(text, sizeof text, w.cpu, w.address, 0);
            if (cheat_text_edit(0, message_y, text, static_cast<int32_t>(std::strlen(text)), 1) == 1) {
                uint32_t a = 0;
                for (const char* p = text; *p; p++) a = a << 4 | static_cast<uint32_t>(*p <= '9' ? *p - '0' : *p - 'A' + 10);
                w.address = std::min(a, mask);
            }
        } else if (key == KEYCODE_F4 && !shift) {
            const int32_t f = cheat_watch_find_free();
            // cheat_watch_find_free counts from 1, with 0 for none free, while cheat_watches and
            // cheat_watch_is_free count from 0; hence the subtraction.
            if (f) cheat_watches[f - 1] = w;
            redraw = true;
        } else if (key == KEYCODE_F6 && !shift) {
            int32_t added = 0;
            // Stops as soon as the list is full, so the number reported can be smaller than the
            // number of watches in use.
            for (int32_t i = 0; i < CHEAT_WATCH_COUNT && cheat_list_count < CHEAT_LIST_SIZE; i++) {
                if (cheat_watch_is_free(i)) continue;
                CheatEntry& e = cheat_list[cheat_list_count++];
                cheat_entry_copy(&e, nullptr);
                e.cpu = cheat_watches[i].cpu;
                e.address = cheat_watches[i].address;
                e.value = cheat_memory_read(e.cpu, e.address);
                cheat_address_value_text(e.name, sizeof e.name, e.cpu, e.address, e.value);
                added++;
            }
            cheat_text_at(0, 0, message_y, "%d Added", added);
        } else if (key == KEYCODE_F7 && !shift) {
            for (int32_t i = 0; i < CHEAT_WATCH_COUNT; i++) cheat_watch_clear(i);
        } else if (key == KEYCODE_F10) {
            cheat_help_show(CheatHelp::watch);
            redraw = true;
        }
        // Recomputed after each handled key, because many of them can enable or disable a watch. A
        // watch in use turns the display on; clearing the last one does not turn it off here.
        cheat_watch_in_use = 0;
        for (int32_t i = 0; i < CHEAT_WATCH_COUNT; i++)
            if (!cheat_watch_is_free(i)) cheat_watch_in_use = 1;
        if (cheat_watch_in_use) cheat_watch_display = 1;
    }
    cheat_screen_clear();
}
