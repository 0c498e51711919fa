// The cheat engine: its records, the cheat database, the per-frame pass, the
// memory watches, the memory search and the modal cheat screens. The engine
// runs only while core_options.cheats_enabled is set; the core starts and
// stops it around a game run (core/ui_services.h) and the frame handler calls
// cheat_frame_update once per frame.
//
// Every cheat screen is modal: it draws lines of text into the game's screen
// bitmap with the UI font, waits for a key (showing frames meanwhile), acts
// and draws again while the game stands still. Coordinates are UI
// coordinates; the UI metrics are those noted at cheat_startup.
#pragma once
#include <cstdarg>
#include <cstdint>
#include <string>
#include <vector>

#include "core/input.h"
#include "ui/ui.h"

// ---------------------------------------------------------------------------
// Records

struct CheatEntry {
    int32_t cpu = 0;
    uint32_t address = 0;
    int32_t value = 0;      // the byte written; types 60-75: the value chosen when switched on
    int32_t type = 0;       // 998 watch line, 999 comment
    int32_t frame_counter = 0;  // frames left before an active cheat acts again
    int32_t saved_value = 0;    // memory byte noted when an active cheat saw a change
    int32_t minimum = 0;
    int32_t maximum = 255;
    char name[40] = "";
    char more[40] = "";
};

constexpr int CHEAT_LIST_SIZE = 200;
constexpr int CHEAT_ACTIVE_SIZE = 16;
constexpr int CHEAT_ACTIVE_LIMIT = 15;
constexpr int CHEAT_WATCH_COUNT = 20;

extern CheatEntry cheat_list[CHEAT_LIST_SIZE];
extern int32_t cheat_list_count;
extern CheatEntry cheat_active[CHEAT_ACTIVE_SIZE];
extern int32_t cheat_active_count;
extern int32_t cheats_on;

// ---------------------------------------------------------------------------
// Data model and database

// The text of file names separated by ";" that a reload reads.
extern char cheat_database_list[256];
// The file that saves append to (a name of the program's folder, or a device
// path beginning with "\").
extern char cheat_current_file[256];
extern int32_t cheat_sologame;

void cheat_database_load(int32_t from_menu);
void cheat_file_load(int32_t append, const char* name);
// Lines written, 0 when the file could not be written.
int32_t cheat_file_save(int32_t index);
void cheat_entry_copy(CheatEntry* destination, const CheatEntry* source);
void cheat_list_delete(int32_t i);
void cheat_active_delete(int32_t i);
// Minimum, maximum and value made consistent with the type.
void cheat_entry_derive(CheatEntry* e);
// printf format of a CPU's addresses ("%04X" ... "%08X", else "%X").
const char* cheat_address_format(int32_t cpu);
// "Addr:  " and padding before the address, or the address alone.
void cheat_address_text(char* buffer, size_t size, int32_t cpu, uint32_t address, int32_t label);
// The address, " (%01X)" with the CPU on a multi-CPU machine, " = " and two
// hex digits.
void cheat_address_value_text(char* buffer, size_t size, int32_t cpu, uint32_t address, int32_t value);
// The device path a typed cheat-file name stands for.
std::string cheat_device_path(const char* name);

// ---------------------------------------------------------------------------
// Memory and per-frame

int32_t cheat_memory_read(int32_t cpu, uint32_t address);
void cheat_memory_write(int32_t cpu, uint32_t address, int32_t value);
// The cheat list's Enable/Disable on list entry `index`.
void cheat_toggle(int32_t index);
int32_t cheat_cpu_exists(int32_t cpu);
int32_t cheat_cpu_total();
// All-ones address mask of a CPU (0 when the machine lacks it).
uint32_t cheat_cpu_mask(int32_t cpu);

// ---------------------------------------------------------------------------
// Watches

struct WatchSlot {
    int32_t cpu = 0;
    uint32_t address = 0;
};
extern WatchSlot cheat_watches[CHEAT_WATCH_COUNT];
extern int32_t cheat_watch_x, cheat_watch_y;
extern int32_t cheat_watch_in_use, cheat_watch_display;

int32_t cheat_watch_is_free(int32_t i);
void cheat_watch_clear(int32_t i);
// 1-20, or 0 when every watch is in use.
int32_t cheat_watch_find_free();
// Sets watch `number` (1-20) and the display flags.
void cheat_watch_set(int32_t number, int32_t cpu, uint32_t address);
void cheat_watch_text(int32_t i, char* buffer, size_t size);
// The row of values; `text` receives it (may be null).
void cheat_watches_draw(int32_t in_screen, std::string* text, int32_t selected, int32_t dx, int32_t dy);
void cheat_watch_menu();
void cheat_watches_reset();

// ---------------------------------------------------------------------------
// Search

extern int32_t cheat_search_speed;  // 0 slow, 1 normal, 2 fastest, 3 manual
void cheat_memory_areas_build();
void cheat_search_speed_menu();
void cheat_memory_area_menu();
int32_t cheat_search_tables_allocate();
void cheat_search_start();
void cheat_search_continue(int32_t view_only);
void cheat_search_restore();
void cheat_search_free();
// The search state a game starts with; the remembered menu choices and the
// since-start flag stay (cheat_search_forget drops them too).
void cheat_search_reset();
void cheat_search_forget();

// Test hooks: the state of the search.
struct CheatSearchView {
    int32_t kind, previous_kind, cpu, built_for, allocation, restore_state;
    int64_t matches, matches_before;
    int32_t rows;            // rows of the search tables in use
    int32_t area_count;      // rows of the area list
};
CheatSearchView cheat_search_view();
// Each row in use: first and last address.
std::vector<std::pair<uint32_t, uint32_t>> cheat_search_rows();
// The match flag and start value of an address (-1 when not searched).
int32_t cheat_search_flag(uint32_t address);
// Every address still matching, in table order.
std::vector<uint32_t> cheat_search_matches();
// A cap on the bytes the search buffers may take in all (256 MiB by default).
extern int64_t cheat_search_memory_cap;
// Enables area i of the list (manual speed).
void cheat_memory_area_enable(int32_t i, int32_t on);

// ---------------------------------------------------------------------------
// Menus

void cheat_list_menu();
void cheat_edit_menu(int32_t index);
void cheat_list_line_text(int32_t index, char* buffer, size_t size);
void cheat_active_list_show(int32_t y);
int32_t cheat_filename_prompt(int32_t mode, int32_t confirm, char* text, size_t size);
// Forgets the remembered menu positions.
void cheat_menus_reset();
// Steps a type through the valid list (direction +1 or -1).
int32_t cheat_type_step(int32_t type, int32_t direction);

// ---------------------------------------------------------------------------
// Screen helpers

struct CheatMetrics {
    int32_t uw = 0, uh = 0, fw = 6, fh = 8;
};
extern CheatMetrics cheat_metrics;
void cheat_metrics_note();

void cheat_text_at(int32_t cursor, int32_t x, int32_t y, const char* format, ...) __attribute__((format(printf, 4, 5)));
// The same, inverted (colour 1) when `color` is 1.
void cheat_text_at_color(int32_t color, int32_t x, int32_t y, const char* text);
void cheat_screen_clear();
// The next newly pressed key, after waiting for its release.
InputCode cheat_key_wait();
// The next key press that counts: a new press, or a held key at the
// auto-repeat pace (speed 8).
InputCode cheat_key_wait_repeat();
// Waits until the key is up, showing frames.
void cheat_key_release_wait(InputCode code);
int32_t cheat_shift_held();
void cheat_text_line_clear(int32_t y);
void cheat_text_lines_clear(int32_t from, int32_t to);

int32_t cheat_menu_layout(const char* const* texts, std::vector<UiTextItem>& items, int32_t y);
constexpr int32_t CHEAT_OUTCOME_NONE = 0, CHEAT_OUTCOME_ENTER = 1, CHEAT_OUTCOME_LEAVE = 2, CHEAT_OUTCOME_KEY = 3;
InputCode cheat_menu_select(int32_t* selection, std::vector<UiTextItem>& items, int32_t page_keys, int32_t release,
                            int32_t min, int32_t max, int32_t* outcome);
// Paged-list navigation: true when the key moved (or could have moved) the
// selection; `start` is the page start, `line` the line on the page.
bool cheat_paged_key(InputCode key, int32_t count, int32_t page, int32_t* start, int32_t* line);
int32_t cheat_value_enter(int32_t value, int32_t bcd, int32_t no_offset, int32_t wrap, int32_t show_twice, int32_t min,
                          int32_t max, const char* format, const char* title, int32_t clear, int32_t y);
int32_t cheat_text_edit(int32_t x, int32_t y, char* text, int32_t max_length, int32_t hex_only);
bool bcd_byte_is_valid(int32_t value);
// The character a key gives in the text editor (0 for none).
char cheat_key_char(InputCode code, int32_t shifted, int32_t hex_only);

// Help lines: at most 999 of at most 32 characters.
using CheatHelpLines = std::vector<std::string>;
extern CheatHelpLines cheat_help_lines;
void cheat_help_view(const CheatHelpLines& lines);
int32_t cheat_help_file_load(const char* name, CheatHelpLines& lines);
int32_t cheat_help_lines_from_texts(const char* const* texts, CheatHelpLines& lines);
void cheat_help_lines_free(CheatHelpLines& lines);
void cheat_help_general();
enum class CheatHelp { search_speed, watch, edit, search, list_empty, list };
void cheat_help_show(CheatHelp which);

// Everything the engine keeps from game to game back to its program-start
// values (search speed, Sologame, remembered choices), for tests.
void cheat_engine_reset();
