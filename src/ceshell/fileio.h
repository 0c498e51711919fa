// The file layer: the host_file_ operations of core/host.h over the device's
// file system. ROM images and samples are searched in a fixed list of
// folders, each first as a zip archive named after the game and then as a
// folder of that name; settings and high scores live in folders beside the
// program. Every open file is a HostFile taken from a table of 500 slots.
#pragma once
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/host.h"

// Kinds of HostFile.
constexpr int HOST_FILE_PLAIN = 1;   // read and written through the runtime's file functions
constexpr int HOST_FILE_ZIPPED = 2;  // an archive entry, in memory
constexpr int HOST_FILE_LOADED = 3;  // a plain file read whole into memory

constexpr int HOST_FILE_SLOTS = 500;

struct HostFile {
    int slot = 0;
    int kind = HOST_FILE_PLAIN;
    uint32_t crc = 0;  // CRC-32 of the file's contents (0 for a file opened for writing)
    FILE* file = nullptr;
    std::unique_ptr<uint8_t[]> data;
    int32_t length = 0;
    int32_t position = 0;
    int64_t whole_length = 0;  // the length on disk or in the archive (loaded files may be cut short)
    std::string read_path;     // the host path of a plain file opened for reading
    // A file opened for writing is written to a temporary file beside it,
    // which replaces it at close unless a write failed.
    std::string temp_path;
    std::string final_path;
    // Holds the temporary file's exclusive lock from its making until after
    // its rename, so that no other running copy takes it for a leftover.
    int lock_fd = -1;
    bool write_failed = false;
    std::string write_error;  // why the first failed write failed
};

// A file being saved is written to "<name>" + this tag + six random letters
// and digits beside it, renamed over "<name>" when complete; the save holds
// an exclusive lock (flock) on it until then. A file of that form is the
// program's own: the next save of "<name>" removes one that a stopped save
// left behind, that is one whose lock it can take at once.
constexpr const char* FILE_SAVE_TEMP_TAG = ".vornce3-save-";

// Saves that did not reach the disk since the last clear, one line each
// ("<file>: <reason>"); each is also printed on standard error when it
// happens. The old file of a failed save is kept.
const std::vector<std::string>& file_save_failures();
void file_save_failures_clear();

// Test hook: makes writes fail as a full or read-only disk would. `error`
// (an errno value; 0 turns the fault off) is the reason; with `after_bytes`
// < 0 no file can be opened for writing (nor a missing folder made for it),
// else writes beyond that many bytes of a file fail.
void file_write_fault_set(int error, int64_t after_bytes);

// Test hook: makes reads of ROM images' plain files fail after they opened,
// as a failing disk or storage card would: a read that reaches beyond
// `after_bytes` bytes of such a file fails with `error` (an errno value; 0
// turns the fault off). Archives and other files are read as always.
void file_read_fault_set(int error, int64_t after_bytes);

// Sets the program folder and the folder lists.
void file_folders_init();

// The folder lists, as device paths (for the game list and tests).
const std::vector<std::string>& file_rom_folders();
const std::vector<std::string>& file_sample_folders();
const std::string& file_settings_folder();
const std::string& file_highscore_folder();
const std::string& file_snapshot_folder();

// True when a name from outside (a game's short name, a ROM name) is a plain
// name that stays in its folder: not empty, not "." or "..", no separators.
bool file_name_is_plain(const char* name);
