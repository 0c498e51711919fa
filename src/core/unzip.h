// The zip archive reader. It parses an archive's end record and central
// directory itself, keeps the two most recently used archives cached with
// their directories in memory (their files closed between loads), and hands
// out one entry at a time: stored entries are copied, deflated ones go through
// zlib's raw inflate. Every field of an archive is outside input: a bad one
// gives an error result and a message, never an access out of bounds.
#pragma once
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// One central-directory entry, its fields in the order they lie in the file.
struct ZipDirectoryEntry {
    uint32_t signature = 0;
    uint8_t version_made_by = 0;
    uint8_t system_made_on = 0;
    uint8_t version_needed = 0;
    uint8_t system_needed = 0;
    uint16_t flags = 0;
    uint16_t compression_method = 0;
    uint16_t modification_time = 0;
    uint16_t modification_date = 0;
    uint32_t crc = 0;
    uint32_t compressed_size = 0;
    uint32_t uncompressed_size = 0;
    uint16_t name_length = 0;
    uint16_t extra_length = 0;
    uint16_t comment_length = 0;
    uint16_t disk_start = 0;
    uint16_t internal_attributes = 0;
    uint32_t external_attributes = 0;
    uint32_t local_header_offset = 0;
    std::string name;  // the entry's name, copied out of the directory
};

// One open archive.
struct ZipArchive {
    std::string path;
    FILE* file = nullptr;  // null while released
    uint64_t length = 0;   // the file's length
    int64_t modified = 0;  // the file's modification time when the directory was read

    // The end record: its bytes from the signature to the end of the file.
    std::vector<uint8_t> end_record;
    uint16_t disk_number = 0;
    uint16_t directory_disk = 0;
    uint16_t entries_on_disk = 0;
    uint16_t total_entries = 0;
    uint32_t directory_size = 0;
    uint32_t directory_offset = 0;
    uint16_t comment_length = 0;
    const uint8_t* comment = nullptr;  // into end_record; only the bytes present

    std::vector<uint8_t> directory;   // the central directory
    size_t directory_position = 0;    // the next entry's offset in it
    ZipDirectoryEntry entry;          // the entry zip_next_entry returned last
};

// Results of zip_extract_entry.
constexpr int ZIP_OK = 0;
constexpr int ZIP_ERROR_FILE = -1;
constexpr int ZIP_ERROR_FORMAT = -2;
constexpr int ZIP_ERROR_CORRUPT = -3;

// Loads one entry, found by name or by the "%08x" of its CRC-32, into a new
// buffer. Returns 0 with the buffer and its length, or -1.
// With a non-zero `limit`, at most that many bytes of the entry are made
// (and given as its length): a longer entry is never inflated whole.
int load_zipped_file(const char* path, const char* name, std::unique_ptr<uint8_t[]>& data, uint32_t& length,
                     uint32_t limit = 0);

// The uncompressed length and CRC of the entry with that name, else of the
// entry whose CRC equals the given non-zero CRC. Returns 0 or -1.
int zip_entry_lookup(const char* path, const char* name, uint32_t& length, uint32_t& crc);

// The two-slot archive cache.
ZipArchive* zip_cache_open(const char* path);
void zip_cache_close(ZipArchive* archive);
void zip_cache_flush();

// Archives and their directories.
ZipArchive* zip_archive_open(const char* path);
void zip_archive_free(ZipArchive* archive);
const ZipDirectoryEntry* zip_next_entry(ZipArchive* archive);
void zip_restart_directory(ZipArchive* archive);
void zip_release_file(ZipArchive* archive);
ZipArchive* zip_reacquire_file(ZipArchive* archive);

// Entry data.
int zip_extract_entry(ZipArchive* archive, const ZipDirectoryEntry* entry, uint8_t* buffer);
int zip_locate_entry_data(ZipArchive* archive, const ZipDirectoryEntry* entry);
int zip_copy_stored_entry(FILE* file, uint32_t size, uint8_t* buffer);
int zip_inflate_entry(FILE* file, uint32_t compressed_size, uint8_t* buffer, uint32_t uncompressed_size);
// The first `max` bytes of an entry (all of it when it is no longer).
int zip_extract_entry_prefix(ZipArchive* archive, const ZipDirectoryEntry* entry, uint8_t* buffer, uint32_t max);
// Bytes made by inflating since the program started (for tests).
uint64_t zip_inflated_bytes();

// Names compare by the part after the entry's last "/", ignoring case.
int zip_names_match(std::string_view entry_name, std::string_view wanted);
// Reports an archive's error: the detail goes to the error log every time; a
// corrupt archive is printed as one line, other errors with their text for
// the user; each once until zip_damage_reset.
void zip_report_error(const char* detail, const char* user_text, const char* path);
// Corrupt archives met so far (each meeting counts), and the reset that lets
// each archive's error be printed once more (a ROM load starts with it).
uint32_t zip_damage_count();
void zip_damage_reset();
// Archives met that are there but that the system would not open (no right
// to read them or to search their folder, and the like) or whose reads it
// failed with an error (a failing disk or card; a read that only comes short
// is damage); each meeting counts. And the cause for the last of them, as
// printed under its path.
uint32_t zip_refused_count();
const std::string& zip_refused_cause();
// Test hook: makes the reader's reads fail as a failing disk or card would.
// Any read of an archive's bytes that overlaps [first_byte, end_byte) fails
// with `error` (an errno value; 0 turns the fault off) as the read's error.
void zip_read_fault_set(int error, uint64_t first_byte, uint64_t end_byte);
uint16_t zip_get_u16(const uint8_t* bytes);
uint32_t zip_get_u32(const uint8_t* bytes);
