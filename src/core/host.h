// What the core needs of the platform. The core never calls the operating
// system or the device; it calls these host_ operations, which the shell
// (src/ceshell) defines over the device layer.
#pragma once
#include <cstdint>
#include "core/gfxtypes.h"

struct HostFile;

// One entry of the platform's key table: {name, platform key code, standard
// input code or KEY_SEQ_UNMATCHED}, ended by an entry with a null name.
struct HostKeyEntry {
    const char* name;
    int32_t host_code;
    int32_t standard_code;
};

// The default input table the platform may adjust (defined with the input ports).
struct InputTypeDefault;

// File types of host_file_open.
constexpr int HOST_FILETYPE_ROM = 1;
constexpr int HOST_FILETYPE_SAMPLE = 2;
constexpr int HOST_FILETYPE_NVRAM = 3;
constexpr int HOST_FILETYPE_HIGHSCORE = 4;
constexpr int HOST_FILETYPE_CONFIG = 5;
constexpr int HOST_FILETYPE_STATE = 7;
constexpr int HOST_FILETYPE_ARTWORK = 8;
constexpr int HOST_FILETYPE_MEMCARD = 9;
constexpr int HOST_FILETYPE_SNAPSHOT = 10;

// Platform start and stop for one run of a game.
int32_t host_startup();
void host_shutdown();

// Bitmaps and display.
Bitmap* host_bitmap_alloc(int32_t width, int32_t height, int32_t depth);
void host_bitmap_free(Bitmap* bitmap);
Bitmap* host_display_create(int32_t width, int32_t height, int32_t depth, uint32_t video_attributes);
void host_display_close();
int32_t host_colors_allocate(uint32_t total_colors, const uint8_t* palette, uint16_t* pens, int32_t modifiable);
void host_pen_modify(int32_t pen, uint8_t r, uint8_t g, uint8_t b);
void host_pen_query(int32_t pen, uint8_t* r, uint8_t* g, uint8_t* b);
void host_frame_update();
void host_bitmap_clear(Bitmap* bitmap);
void host_dirty_mark(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t ui);
void dirty_map_mark_pixel(int32_t x, int32_t y);
int32_t host_frame_skip_check();
void host_led_set(int32_t led, int32_t on);
void host_gamma_set(float gamma);
float host_gamma_get();
void host_brightness_set(int32_t percent);
int32_t host_brightness_get();
void host_snapshot_save(Bitmap* bitmap);

// Sound output.
int32_t host_audio_stream_start(int32_t stereo);
void host_audio_stream_stop();
int32_t host_audio_stream_push(const int16_t* samples);
void host_attenuation_set(int32_t db);
int32_t host_attenuation_get();
void host_audio_enable(int32_t on);
void host_fm_register_select(int32_t chip, int32_t reg);
void host_fm_register_write(int32_t chip, int32_t data);

// Keys and joysticks.
const HostKeyEntry* host_key_table_get();
// The platform's joystick table, same form as the key table (only the end entry in this program).
const HostKeyEntry* host_joystick_table_get();
void host_input_defaults_adjust(InputTypeDefault* defaults);
int32_t host_key_is_down(int32_t host_code);
int32_t host_key_wait();
// Non-zero once the user has asked the program to end (closed its window)
// during a run: the platform then presses Escape on every other frame, and
// the run ends on UI Cancel.
int32_t host_quit_requested();
void host_pause_set(int32_t paused);
void host_joystick_poll();
int32_t host_joystick_is_down(int32_t joycode);
int32_t host_joystick_calibration_wanted();
void host_joystick_calibration_begin();
const char* host_joystick_calibration_prompt();
void host_joystick_calibration_step();
void host_joystick_calibration_end();
void host_analog_joystick_read(int32_t player, int32_t* x, int32_t* y);
void host_trackball_read(int32_t player, int32_t* dx, int32_t* dy);

// Files.
int32_t host_file_locate(const char* name, int32_t filetype);
HostFile* host_file_open(const char* game, const char* filename, int32_t filetype, int32_t write);
int32_t host_file_read(HostFile* file, void* buffer, int32_t length);
int32_t host_file_read_swapped(HostFile* file, void* buffer, int32_t length);
int32_t host_file_write(HostFile* file, const void* buffer, int32_t length);
int32_t host_file_write_swapped(HostFile* file, const void* buffer, int32_t length);
int32_t host_file_read_strided(HostFile* file, void* buffer, int32_t length, int32_t increment);
int32_t host_file_seek(HostFile* file, int32_t offset, int32_t whence);
// 1 when done; 0 when a file opened for writing did not reach the disk (the
// old file is then kept). A file opened for writing that got no byte leaves
// the old file as it was.
int32_t host_file_close(HostFile* file);
// ROM images opened from now on are loaded with at most this many bytes
// (0: whole): a file longer than its ROM list says is never held whole in
// memory; its size and CRC are still the whole file's.
void host_file_load_limit(int64_t max_bytes);
// Refusals: what the searches for ROM images met that is there but that the
// system would not let be read (an archive, a file of a game's folder, or the
// folder itself: no right to read it or to search a folder on the way, a link
// to itself, reads that fail once it opened, and the like). Each such archive,
// file or folder is printed with the system's words once until
// host_file_refusals_reset (a ROM load starts with it, as with zip_damage_reset).
// host_file_refusals_take: the causes met since the last take or reset, each
// once in the order met, joined by "; " ("" when none); the list then starts
// anew. The text stays valid until the next take.
void host_file_refusals_reset();
const char* host_file_refusals_take();
// The file's whole length as its folder entry or archive directory gives it
// (also when only its first bytes were loaded), at most INT32_MAX.
int32_t host_file_size(HostFile* file);
// A reader that ignores a stored file for its length (non-volatile RAM,
// EEPROM images, high scores, settings) says so before closing it, with the
// length it expects: the first save that replaces that file first keeps the
// user's file aside under the next free name ("<name>.bad", "<name>.bad.1",
// ...) and says so once ("<name>: N bytes, M expected; kept as <name>.bad,
// defaults used"). When it cannot be kept aside it is not replaced, and the
// user is told that it was not used and why it could not be kept.
void host_file_ignored_for_size(HostFile* file, int64_t expected);
// The same for a stored file ignored whole for another reason (a settings
// file made for another input layout, say): the message gives `reason` in
// place of the lengths.
void host_file_ignored(HostFile* file, const char* reason);
// Shows the user one warning message (a stored file not used, say).
void host_warning(const char* text);
uint32_t host_file_crc(HostFile* file);
int32_t host_rom_progress(const char* name, int32_t current, int32_t total);
// Opens a file by its full device path (\Folder\file), for reading or
// (written whole) for writing; the high-score description lives at a fixed
// device path outside the per-game folders.
HostFile* host_file_open_path(const char* device_path, int32_t write);
// The cheat files: the device path of the program's own folder (with its
// trailing "\"), and the host path behind a device path for readers that open
// a file themselves (zlib); 0 when the path is refused or does not fit.
const char* host_program_folder();
int32_t host_file_host_path(const char* device_path, char* host_path, int32_t size);

// The high-resolution counter (frame pacing only).
int64_t host_counter_read();
