// The file layer (see fileio.h).
//
// ROM images are loaded into memory, from an archive entry or from a plain
// file, no further than the load limit when one is set, and their CRC-32 is
// the whole file's, so the ROM loader checks the real contents. Settings and high-score files are
// written to a temporary file that replaces the old one only when every write
// and the close succeeded; a save that writes nothing leaves the old file as
// it was, and a file a reader ignored is set aside under a name of its own
// before it is replaced. Game and file names come from game lists and ROM
// lists: only plain names are used, so a name can never leave its folder.
#include "ceshell/fileio.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <new>
#include <set>
#include <system_error>

#include "core/errorlog.h"
#include "core/unzip.h"
#include "device/device.h"
#include "device/device_fs.h"

namespace {

std::string program_folder;
std::vector<std::string> rom_folders;
std::vector<std::string> sample_folders;
std::string settings_folder;
std::string highscore_folder;
std::string snapshot_folder;

std::array<HostFile*, HOST_FILE_SLOTS> handles{};

// host_file_locate's memory for searches continued without a name.
std::string locate_name;
size_t locate_next = 0;

void ensure_folders() {
    if (program_folder.empty()) file_folders_init();
}

const std::vector<std::string>* search_folders(int32_t filetype) {
    ensure_folders();
    if (filetype == HOST_FILETYPE_ROM) return &rom_folders;
    if (filetype == HOST_FILETYPE_SAMPLE) return &sample_folders;
    return nullptr;
}

bool is_host_file(const std::string& host_path) {
    std::error_code ec;
    return !host_path.empty() && std::filesystem::is_regular_file(host_path, ec);
}

bool is_host_folder(const std::string& host_path) {
    std::error_code ec;
    return !host_path.empty() && std::filesystem::is_directory(host_path, ec);
}

uint32_t crc_of(const uint8_t* data, size_t length) {
    return static_cast<uint32_t>(crc32_z(crc32_z(0, Z_NULL, 0), data, length));
}

// The CRC-32 of an open file's contents; the file is left at its start.
uint32_t crc_of_file(FILE* file) {
    uLong crc = crc32_z(0, Z_NULL, 0);
    std::array<uint8_t, 65536> piece;
    std::rewind(file);
    size_t got;
    while ((got = std::fread(piece.data(), 1, piece.size(), file)) > 0) crc = crc32_z(crc, piece.data(), got);
    std::rewind(file);
    return static_cast<uint32_t>(crc);
}

bool valid(const HostFile* h) {
    return h && h->slot >= 0 && h->slot < HOST_FILE_SLOTS && handles[static_cast<size_t>(h->slot)] == h;
}

// The most bytes a ROM image is loaded with (0: whole); see host_file_load_limit.
int64_t load_limit = 0;
// Other archive entries (samples, settings, high scores) are made no longer
// than the largest file any reader takes (64 MiB) and one byte: a longer one
// is then refused by its reader as too large, never inflated whole.
constexpr int64_t OTHER_ENTRY_LIMIT = (int64_t{64} << 20) + 1;

// A path that cannot be looked at is simply not there for these two causes;
// any other (no right to search a folder on the way, a link to itself, a
// name too long) is a refusal the user is told of.
bool is_absent(int error) { return error == ENOENT || error == ENOTDIR; }

// True for an archive that is a plain file, and for one that cannot be
// looked at for another cause than its absence (a folder without search
// permission): the reader then tells the user that cause.
bool archive_may_be_there(const std::string& host_path) {
    struct stat st{};
    if (host_path.empty()) return false;
    if (::stat(host_path.c_str(), &st) == 0) return S_ISREG(st.st_mode);
    return !is_absent(errno);
}

// Takes an archive entry into the handle, no longer than `limit` bytes when
// that is set. Entries too long for a handle's length are refused.
bool load_from_archive(HostFile* h, const std::string& archive_host_path, const std::string& entry,
                       int64_t limit = 0) {
    if (!archive_may_be_there(archive_host_path)) return false;
    std::unique_ptr<uint8_t[]> data;
    uint32_t length = 0;
    const uint32_t cap = limit > 0 && limit < INT32_MAX ? static_cast<uint32_t>(limit) : 0;
    if (load_zipped_file(archive_host_path.c_str(), entry.c_str(), data, length, cap) != 0) return false;
    if (length > static_cast<uint32_t>(INT32_MAX)) return false;
    h->kind = HOST_FILE_ZIPPED;
    h->data = std::move(data);
    h->length = static_cast<int32_t>(length);
    h->position = 0;
    h->crc = crc_of(h->data.get(), length);
    h->whole_length = length;
    // Cut short by the limit: the entry's own CRC and length, as the archive gives them.
    uint32_t whole_length = 0, whole_crc = 0;
    if (cap && length == cap && zip_entry_lookup(archive_host_path.c_str(), entry.c_str(), whole_length, whole_crc) == 0 &&
        whole_length > cap) {
        h->crc = whole_crc;
        h->whole_length = whole_length;
    }
    return true;
}

// Reads of ROM images' plain files that reach beyond `read_fault_after`
// bytes fail with `read_fault_error` (0: never): a test seam standing for a
// failing disk or card, see file_read_fault_set.
int read_fault_error = 0;
int64_t read_fault_after = 0;

// Reads `n` bytes of a ROM image's plain file from its position `at` (bytes
// from its start). False when fewer came, with the cause: the system's words
// for the error met, or, when there was none, that the file ended early.
bool read_rom_bytes(FILE* file, int64_t at, uint8_t* to, size_t n, std::string& cause) {
    if (read_fault_error && at + static_cast<int64_t>(n) > read_fault_after) {
        cause = std::strerror(read_fault_error);
        return false;
    }
    if (std::fread(to, 1, n, file) == n) return true;
    cause = std::ferror(file) ? std::strerror(errno) : "the file became shorter while it was read";
    return false;
}

// Reads a plain file whole into the handle, or its first `limit` bytes when
// that is set and the file is longer; the CRC is the whole file's either way
// (the rest is read for it, as an archive entry cut short keeps its
// archive's CRC). The file is closed once, whether or not the read
// succeeded. False with the cause when a seek, tell or read failed or the
// file is too large to be held.
bool load_whole_file(HostFile* h, FILE* file, int64_t limit, std::string& cause) {
    std::unique_ptr<uint8_t[]> data;
    long length = -1;
    uLong crc = crc32_z(0, Z_NULL, 0);
    const auto failed = [&](const std::string& why) {
        cause = why;
        std::fclose(file);
        return false;
    };
    if (std::fseek(file, 0, SEEK_END) != 0 || (length = std::ftell(file)) < 0) return failed(std::strerror(errno));
    const int64_t whole_length = length;
    if (limit > 0 && length > limit) length = static_cast<long>(limit);
    if (length > INT32_MAX) return failed(std::strerror(EFBIG));
    data.reset(new (std::nothrow) uint8_t[static_cast<size_t>(length)]);
    if (!data) return failed(std::strerror(ENOMEM));
    if (std::fseek(file, 0, SEEK_SET) != 0) return failed(std::strerror(errno));
    if (!read_rom_bytes(file, 0, data.get(), static_cast<size_t>(length), cause)) return failed(cause);
    crc = crc32_z(crc, data.get(), static_cast<size_t>(length));
    std::array<uint8_t, 65536> piece;
    for (int64_t at = length; at < whole_length;) {
        const size_t n = static_cast<size_t>(std::min<int64_t>(static_cast<int64_t>(piece.size()), whole_length - at));
        if (!read_rom_bytes(file, at, piece.data(), n, cause)) return failed(cause);
        crc = crc32_z(crc, piece.data(), n);
        at += static_cast<int64_t>(n);
    }
    std::fclose(file);
    h->kind = HOST_FILE_LOADED;
    h->data = std::move(data);
    h->length = static_cast<int32_t>(length);
    h->position = 0;
    h->crc = static_cast<uint32_t>(crc);
    h->whole_length = whole_length;
    return true;
}

// Refusals met by the searches for ROM images: the causes since the last
// host_file_refusals_take (each once, in the order met), and the paths
// already printed with their cause since the last host_file_refusals_reset.
std::vector<std::string> refusal_causes;
std::set<std::string> refusals_printed;

void note_refusal_cause(const std::string& cause) {
    if (std::find(refusal_causes.begin(), refusal_causes.end(), cause) == refusal_causes.end())
        refusal_causes.push_back(cause);
}

// A ROM image's file, or its game's folder, that is there but that the
// system would not let be read: the path is printed with the cause (the
// system's words) once, as a refused archive is, and the cause is kept for
// the ROM's line.
void refuse_path(const std::string& host_path, const std::string& cause) {
    logerror("Cannot read %s: %s\n", host_path.c_str(), cause.c_str());
    if (refusals_printed.insert(host_path).second) std::printf("Cannot read %s\n%s\n", host_path.c_str(), cause.c_str());
    note_refusal_cause(cause);
}

// Loads a ROM image's plain file from its game's folder. A game folder that
// may not be looked into, or a file in it that may not be read (also one
// that opens but whose reads then fail), is refused (see refuse_path): the
// folder is named when the fault is the folder's (it may not be searched, so
// not even the file's own entry in it can be looked at), else the file, also
// when it is a link to a place that may not be reached.
bool load_plain_rom(HostFile* h, const std::string& folder, const std::string& file, int64_t limit) {
    struct stat st{};
    if (folder.empty() || file.empty()) return false;
    if (::stat(folder.c_str(), &st) != 0) {
        if (!is_absent(errno)) refuse_path(folder, std::strerror(errno));
        return false;
    }
    if (!S_ISDIR(st.st_mode)) return false;
    if (::stat(file.c_str(), &st) != 0) {
        const int error = errno;
        if (is_absent(error)) return false;
        const bool folder_unsearchable = ::lstat(file.c_str(), &st) != 0 && errno == EACCES;
        refuse_path(folder_unsearchable ? folder : file, std::strerror(error));
        return false;
    }
    if (!S_ISREG(st.st_mode)) return false;
    FILE* stream = std::fopen(file.c_str(), "rb");
    if (!stream) {
        if (!is_absent(errno)) refuse_path(file, std::strerror(errno));
        return false;
    }
    std::string cause;
    if (load_whole_file(h, stream, limit, cause)) return true;
    refuse_path(file, cause);
    return false;
}

// Stored files a reader ignored, by host path: the first save that replaces
// one first keeps it aside as "<name>.bad" (or the next free name after it;
// see host_file_ignored_for_size).
struct IgnoredFile {
    std::string path;
    std::string reason;  // why the reader ignored it, for the message
};
std::vector<IgnoredFile> ignored_files;

void forget_ignored(const std::string& host_path) {
    std::erase_if(ignored_files, [&](const IgnoredFile& f) { return f.path == host_path; });
}

// A plain file opened for reading, read through the runtime's functions. A
// file read afresh is judged afresh by its reader.
bool open_plain_for_reading(HostFile* h, const std::string& host_path) {
    if (!is_host_file(host_path)) return false;
    FILE* file = std::fopen(host_path.c_str(), "rb");
    if (!file) return false;
    std::error_code ec;
    const auto size = std::filesystem::file_size(host_path, ec);
    h->kind = HOST_FILE_PLAIN;
    h->file = file;
    h->crc = crc_of_file(file);
    h->whole_length = ec ? 0 : static_cast<int64_t>(size);
    h->read_path = host_path;
    forget_ignored(host_path);
    return true;
}

std::string file_name_of(const std::string& host_path) {
    return std::filesystem::path(host_path).filename().string();
}

// The user's file under the next free name beside it: "<name>.bad", then
// "<name>.bad.1", "<name>.bad.2", ..., so that no file kept aside earlier is
// replaced. True with the name it got, else false with the cause.
bool set_aside(const std::string& host_path, std::string& kept_name, std::string& cause) {
    constexpr int MOST_KEPT = 10000;
    const std::string name = file_name_of(host_path);
    for (int n = 0; n < MOST_KEPT; n++) {
        const std::string suffix = n == 0 ? ".bad" : ".bad." + std::to_string(n);
        std::error_code ec;
        const auto status = std::filesystem::symlink_status(host_path + suffix, ec);
        if (ec && ec != std::errc::no_such_file_or_directory) {
            cause = ec.message();
            return false;
        }
        if (std::filesystem::exists(status)) continue;
        std::filesystem::rename(host_path, host_path + suffix, ec);
        if (ec) {
            cause = ec.message();
            return false;
        }
        kept_name = name + suffix;
        return true;
    }
    cause = "every name from " + name + ".bad to " + name + ".bad." + std::to_string(MOST_KEPT - 1) + " is taken";
    return false;
}

// The note a reader left on a file it ignored, taken from the list (empty
// path when there is none).
IgnoredFile take_ignored(const std::string& host_path) {
    auto it = std::find_if(ignored_files.begin(), ignored_files.end(),
                           [&](const IgnoredFile& f) { return f.path == host_path; });
    if (it == ignored_files.end()) return {};
    IgnoredFile ignored = *it;
    ignored_files.erase(it);
    return ignored;
}

// A file a reader ignored that stays where it is because the save that
// would have replaced it failed: the user is told it was not used, that it
// could not be kept aside, and why.
void warn_not_kept(const IgnoredFile& ignored, const std::string& cause) {
    const std::string name = file_name_of(ignored.path);
    logerror("%s: could not keep it aside: %s\n", name.c_str(), cause.c_str());
    const std::string text =
        name + ": " + ignored.reason + "; not used, defaults used; it could not be kept aside: " + cause;
    host_warning(text.c_str());
}

void tell_not_kept(const std::string& host_path, const std::string& cause) {
    const IgnoredFile ignored = take_ignored(host_path);
    if (!ignored.path.empty() && is_host_file(host_path)) warn_not_kept(ignored, cause);
}

// Before a file a reader ignored is replaced, it is set aside under the next
// free "<name>.bad" name and the user is told which. False (with the cause)
// when it could not be set aside: it must not be replaced then.
bool keep_ignored_file(const std::string& host_path, std::string& cause) {
    const IgnoredFile ignored = take_ignored(host_path);
    if (ignored.path.empty() || !is_host_file(host_path)) return true;
    const std::string name = file_name_of(host_path);
    std::string kept;
    if (!set_aside(host_path, kept, cause)) {
        warn_not_kept(ignored, cause);
        return false;
    }
    const std::string text = name + ": " + ignored.reason + "; kept as " + kept + ", defaults used";
    host_warning(text.c_str());
    return true;
}

// ROM images and samples: each search folder in turn, the game's archive
// first, then the game's folder.
bool open_searched(HostFile* h, const char* game, const char* name, int32_t filetype) {
    if (!file_name_is_plain(game) || !file_name_is_plain(name)) return false;
    for (const std::string& folder : *search_folders(filetype)) {
        std::string base = folder + "\\" + game;
        const int64_t limit = filetype == HOST_FILETYPE_ROM ? load_limit : OTHER_ENTRY_LIMIT;
        const uint32_t refused_before = zip_refused_count();
        if (load_from_archive(h, device_fs_host_path(base + ".zip"), name, limit)) return true;
        std::string host = device_fs_host_path(base + "\\" + name);
        if (filetype != HOST_FILETYPE_ROM) {
            if (open_plain_for_reading(h, host)) return true;
            continue;
        }
        if (zip_refused_count() != refused_before) note_refusal_cause(zip_refused_cause());
        if (load_plain_rom(h, device_fs_host_path(base), host, limit)) return true;
    }
    return false;
}

// A file opened for writing goes to a fresh temporary file in the same folder,
// named "<name>" + FILE_SAVE_TEMP_TAG + six random letters and digits.
std::vector<std::string> save_failures;
int fault_error = 0;
int64_t fault_after = 0;

void report_save_failure(const std::string& path, const std::string& reason) {
    std::fprintf(stderr, "Could not save %s: %s\n", path.c_str(), reason.c_str());
    save_failures.push_back(path + ": " + reason);
    // A file a reader ignored stays where it was: the user hears of it too.
    tell_not_kept(path, reason);
}

bool is_temp_name_of(const std::string& entry, const std::string& name) {
    const std::string prefix = name + FILE_SAVE_TEMP_TAG;
    if (entry.size() != prefix.size() + 6 || entry.compare(0, prefix.size(), prefix) != 0) return false;
    return std::all_of(entry.begin() + static_cast<ptrdiff_t>(prefix.size()), entry.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    });
}

// Removes one temporary file that looks left behind, only when no save is
// still writing it: every save holds an exclusive lock on its temporary file
// until after its rename, in this program and in any other running copy, so
// a file whose lock cannot be taken at once belongs to a running save. The
// name must still be the very file that was locked when it is removed.
void remove_if_unlocked(const std::filesystem::path& p) {
    const int fd = ::open(p.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return;
    struct stat held{};
    struct stat named{};
    const bool ours = ::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
                      ::lstat(p.c_str(), &named) == 0 && S_ISREG(named.st_mode) && named.st_dev == held.st_dev &&
                      named.st_ino == held.st_ino;
    if (ours && ::unlink(p.c_str()) == 0) logerror("Removed %s, left by an unfinished save\n", p.c_str());
    ::close(fd);
}

// Temporary files that an earlier save of this file left (the program was
// stopped before its rename) are removed: only plain files with the
// program's own tag, and none that a save, of this copy of the program or of
// another, is still writing (its lock says so; links, folders and other
// kinds of file are left alone there too).
void remove_leftover_temps(const std::string& host_path) {
    const std::filesystem::path target(host_path);
    const std::string name = target.filename().string();
    std::error_code ec;
    std::filesystem::directory_iterator it(target.parent_path(), ec);
    if (ec) return;
    std::vector<std::filesystem::path> leftovers;
    for (; it != std::filesystem::directory_iterator(); it.increment(ec)) {
        if (ec) break;
        const std::filesystem::path& p = it->path();
        if (is_temp_name_of(p.filename().string(), name)) leftovers.push_back(p);
    }
    for (const auto& p : leftovers) remove_if_unlocked(p);
}

// The folder the file goes into, made when missing. False with the cause
// when it cannot be made (a read-only disk, a file in its place).
bool folder_ready(const std::string& host_path, std::string& cause) {
    const std::filesystem::path folder = std::filesystem::path(host_path).parent_path();
    std::error_code ec;
    if (std::filesystem::is_directory(folder, ec)) return true;
    std::filesystem::create_directories(folder, ec);
    if (std::filesystem::is_directory(folder)) return true;
    cause = ec ? ec.message() : folder.string() + " is not a folder";
    return false;
}

// Makes the temporary file of a save of `host_path` and takes its exclusive
// lock. Another copy's clean-up may have taken the file for a leftover in
// the moment between its making and the lock; the lock is only taken once
// such a clean-up is done with it, so a file no longer under its name is
// dropped and another made. Returns the file's descriptor, with its name and
// a second descriptor that keeps the lock after the first is closed; or
// minus the errno value of the failure. Where the file system has no locks
// the save goes on without one.
int make_locked_temp(const std::string& host_path, std::string& temp, int& lock_fd) {
    constexpr int TRIES = 100;
    int error = EEXIST;
    for (int attempt = 0; attempt < TRIES; attempt++) {
        temp = host_path + FILE_SAVE_TEMP_TAG + "XXXXXX";
        const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
        if (fd < 0) return -errno;
        ::fchmod(fd, 0644);
        int locked;
        while ((locked = ::flock(fd, LOCK_EX)) != 0 && errno == EINTR) {
        }
        struct stat held{};
        struct stat named{};
        if (locked == 0 && (::fstat(fd, &held) != 0 || held.st_nlink == 0 || ::lstat(temp.c_str(), &named) != 0 ||
                            named.st_dev != held.st_dev || named.st_ino != held.st_ino)) {
            // Removed by another copy's clean-up before it was locked.
            ::close(fd);
            continue;
        }
        lock_fd = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
        if (lock_fd < 0) {
            error = errno;
            ::close(fd);
            std::remove(temp.c_str());
            return -error;
        }
        return fd;
    }
    return -error;
}

bool open_for_writing(HostFile* h, const std::string& host_path) {
    if (fault_error && fault_after < 0) {
        report_save_failure(host_path, std::strerror(fault_error));
        return false;
    }
    std::string cause;
    if (!folder_ready(host_path, cause)) {
        report_save_failure(host_path, cause);
        return false;
    }
    remove_leftover_temps(host_path);
    std::string temp;
    int lock_fd = -1;
    const int fd = make_locked_temp(host_path, temp, lock_fd);
    if (fd < 0) {
        report_save_failure(host_path, std::strerror(-fd));
        return false;
    }
    FILE* file = ::fdopen(fd, "wb");
    if (!file) {
        const int error = errno;
        ::close(fd);
        std::remove(temp.c_str());
        ::close(lock_fd);
        report_save_failure(host_path, std::strerror(error));
        return false;
    }
    h->kind = HOST_FILE_PLAIN;
    h->file = file;
    h->temp_path = temp;
    h->final_path = host_path;
    h->lock_fd = lock_fd;
    return true;
}

// High scores and settings: "<game>.hi" or "<game>.cfg" in their folder
// beside the program; when missing for reading, the entry of that name in
// hi.zip or cfg.zip at the root.
bool open_settings(HostFile* h, const char* game, int32_t filetype, int32_t write) {
    if (!file_name_is_plain(game)) return false;
    ensure_folders();
    const std::string& folder = filetype == HOST_FILETYPE_HIGHSCORE ? highscore_folder : settings_folder;
    const char* extension = filetype == HOST_FILETYPE_HIGHSCORE ? "hi" : "cfg";
    device_fs_make_folder(folder);
    std::string file_name = std::string(game) + "." + extension;
    std::string host = device_fs_host_path(folder + "\\" + file_name);
    if (host.empty()) return false;
    if (write) return open_for_writing(h, host);
    if (open_plain_for_reading(h, host)) return true;
    return load_from_archive(h, device_fs_host_path(std::string("\\") + extension + ".zip"), file_name,
                             OTHER_ENTRY_LIMIT);
}

// Plain file `name` of a folder beside the program, read or written whole.
bool open_in_folder(HostFile* h, const std::string& folder, const std::string& name, int32_t write) {
    ensure_folders();
    if (write) device_fs_make_folder(folder);
    const std::string host = device_fs_host_path(folder + "\\" + name);
    if (host.empty()) return false;
    if (write) return open_for_writing(h, host);
    return open_plain_for_reading(h, host);
}

// Non-volatile RAM: "<game>.nv" in the nvram folder beside the program.
bool open_nvram(HostFile* h, const char* game, int32_t write) {
    if (!file_name_is_plain(game)) return false;
    ensure_folders();  // the path below is built from the program folder
    return open_in_folder(h, program_folder + "nvram", std::string(game) + ".nv", write);
}

// Memory cards: "<file>" in the memcard folder beside the program.
bool open_memcard(HostFile* h, const char* name, int32_t write) {
    if (!file_name_is_plain(name)) return false;
    ensure_folders();
    return open_in_folder(h, program_folder + "memcard", name, write);
}

// Artwork, read only: the entry of "artwork\<game>.zip", else the file
// "artwork\<game>\<file>" beside the program.
bool open_artwork(HostFile* h, const char* game, const char* name, int32_t write) {
    if (write || !file_name_is_plain(game) || !file_name_is_plain(name)) return false;
    ensure_folders();
    const std::string folder = program_folder + "artwork";
    if (load_from_archive(h, device_fs_host_path(folder + "\\" + game + ".zip"), name, OTHER_ENTRY_LIMIT))
        return true;
    return open_in_folder(h, folder + "\\" + game, name, 0);
}

// Snapshots: "<name>.png" in their folder beside the program, written only.
bool open_snapshot(HostFile* h, const char* name, int32_t write) {
    if (!write || !file_name_is_plain(name)) return false;
    return open_in_folder(h, file_snapshot_folder(), std::string(name) + ".png", 1);
}

// A new handle in the lowest empty slot; it joins the table only once its
// file is open (see install).
std::unique_ptr<HostFile> new_handle() {
    auto free_slot = std::find(handles.begin(), handles.end(), nullptr);
    if (free_slot == handles.end()) return nullptr;
    std::unique_ptr<HostFile> h(new (std::nothrow) HostFile);
    if (h) h->slot = static_cast<int>(free_slot - handles.begin());
    return h;
}

HostFile* install(std::unique_ptr<HostFile> h) {
    handles[static_cast<size_t>(h->slot)] = h.get();
    return h.release();
}

// The next `length` bytes at most of a file held in memory (an archive entry
// or a loaded file), taken: the position moves past them. `count` is how
// many; nullptr when none are left or the file is not held in memory.
const uint8_t* take_held_bytes(HostFile* h, int32_t length, int32_t& count) {
    count = 0;
    if ((h->kind != HOST_FILE_ZIPPED && h->kind != HOST_FILE_LOADED) || !h->data) return nullptr;
    const int32_t n = std::min(length, h->length - h->position);
    if (n <= 0) return nullptr;
    const uint8_t* bytes = h->data.get() + h->position;
    h->position += n;
    count = n;
    return bytes;
}

void swap_pairs(uint8_t* bytes, int32_t length) {
    for (int32_t i = 0; i + 1 < length; i += 2) std::swap(bytes[i], bytes[i + 1]);
}

// Lets go of a save's lock on its temporary file, once that file is renamed
// or removed.
void release_lock(HostFile* h) {
    if (h->lock_fd >= 0) ::close(h->lock_fd);
    h->lock_fd = -1;
}

// Closes a file opened for writing: the temporary file replaces the old one
// only when every write, the flush and the close succeeded, and a file a
// reader ignored has been set aside first. A save that wrote no byte leaves
// the old file as it was. False (reported) when the file did not reach the
// disk.
bool finish_writing(HostFile* h) {
    std::string reason = h->write_error;
    bool ok = !h->write_failed;
    if (std::fclose(h->file) != 0 && ok) {
        ok = false;
        reason = std::strerror(errno);
    }
    h->file = nullptr;
    if (ok && h->position == 0) {
        std::remove(h->temp_path.c_str());
        release_lock(h);
        const IgnoredFile ignored = take_ignored(h->final_path);
        if (!ignored.path.empty() && is_host_file(h->final_path)) {
            const std::string text =
                file_name_of(h->final_path) + ": " + ignored.reason + "; not used, defaults used; left as it was";
            host_warning(text.c_str());
        }
        return true;
    }
    if (ok && !keep_ignored_file(h->final_path, reason)) {
        ok = false;
        reason = "the old file could not be kept aside: " + reason;
    }
    if (ok) {
        if (std::rename(h->temp_path.c_str(), h->final_path.c_str()) == 0) {
            release_lock(h);
            return true;
        }
        const int error = errno;
        reason = std::strerror(error);
        // Its temporary file gone from under it: said so, not as a missing file.
        struct stat held{};
        if (error == ENOENT && h->lock_fd >= 0 && ::fstat(h->lock_fd, &held) == 0 && held.st_nlink == 0)
            reason = "its temporary file " + file_name_of(h->temp_path) + " was removed before it replaced the file";
    }
    std::remove(h->temp_path.c_str());
    release_lock(h);
    logerror("Unable to write %s\n", h->final_path.c_str());
    report_save_failure(h->final_path, reason.empty() ? "write failed" : reason);
    return false;
}

}  // namespace

bool file_name_is_plain(const char* name) {
    if (!name || !*name) return false;
    if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) return false;
    return std::strpbrk(name, "\\/") == nullptr;
}

void file_folders_init() {
    program_folder = device_program_folder();
    rom_folders = {program_folder + "roms", "\\Storage Card" + program_folder + "roms", "\\My Documents\\Roms",
                   "\\My Documents"};
    sample_folders = {program_folder + "roms", "\\Storage Card" + program_folder + "roms",
                      "\\My Documents\\samples", "\\My Documents"};
    settings_folder = program_folder + "cfg";
    highscore_folder = program_folder + "hi";
    snapshot_folder = program_folder + "snap";
}

const std::vector<std::string>& file_rom_folders() {
    ensure_folders();
    return rom_folders;
}

const std::vector<std::string>& file_sample_folders() {
    ensure_folders();
    return sample_folders;
}

const std::string& file_settings_folder() {
    ensure_folders();
    return settings_folder;
}

const std::string& file_highscore_folder() {
    ensure_folders();
    return highscore_folder;
}

const std::string& file_snapshot_folder() {
    ensure_folders();
    return snapshot_folder;
}

int32_t host_file_locate(const char* name, int32_t filetype) {
    if (filetype == HOST_FILETYPE_SNAPSHOT) {
        if (!file_name_is_plain(name)) return 0;
        ensure_folders();
        return is_host_file(device_fs_host_path(snapshot_folder + "\\" + name + ".png")) ? 1 : 0;
    }
    const std::vector<std::string>* folders = search_folders(filetype);
    if (!folders) return 0;
    size_t start = locate_next;
    if (name) {
        locate_name = name;
        start = 0;
    }
    locate_next = folders->size();
    if (!file_name_is_plain(locate_name.c_str())) return 0;
    for (size_t f = start; f < folders->size(); ++f) {
        std::string base = (*folders)[f] + "\\" + locate_name;
        if (is_host_file(device_fs_host_path(base + ".zip")) || is_host_folder(device_fs_host_path(base))) {
            locate_next = f + 1;
            return static_cast<int32_t>(f + 1);
        }
    }
    return 0;
}

HostFile* host_file_open(const char* game, const char* filename, int32_t filetype, int32_t write) {
    bool searched = filetype == HOST_FILETYPE_ROM || filetype == HOST_FILETYPE_SAMPLE;
    bool settings = filetype == HOST_FILETYPE_HIGHSCORE || filetype == HOST_FILETYPE_CONFIG;
    bool snapshot = filetype == HOST_FILETYPE_SNAPSHOT;
    bool nvram = filetype == HOST_FILETYPE_NVRAM;
    bool memcard = filetype == HOST_FILETYPE_MEMCARD;
    bool artwork = filetype == HOST_FILETYPE_ARTWORK;
    if (searched && write) return nullptr;
    if (!searched && !settings && !snapshot && !nvram && !memcard && !artwork) return nullptr;

    std::unique_ptr<HostFile> h = new_handle();
    if (!h) return nullptr;
    bool found = searched   ? open_searched(h.get(), game, filename, filetype)
                 : snapshot ? open_snapshot(h.get(), filename, write)
                 : nvram    ? open_nvram(h.get(), game, write)
                 : memcard  ? open_memcard(h.get(), filename, write)
                 : artwork  ? open_artwork(h.get(), game, filename, write)
                            : open_settings(h.get(), game, filetype, write);
    return found ? install(std::move(h)) : nullptr;
}

const char* host_program_folder() { return device_program_folder(); }

int32_t host_file_host_path(const char* device_path, char* host_path, int32_t size) {
    if (!device_path || !*device_path || !host_path || size <= 0) return 0;
    const std::string host = device_fs_host_path(device_path);
    if (host.empty() || host.size() + 1 > static_cast<size_t>(size)) return 0;
    std::memcpy(host_path, host.c_str(), host.size() + 1);
    return 1;
}

HostFile* host_file_open_path(const char* device_path, int32_t write) {
    if (!device_path || !*device_path) return nullptr;
    std::string host = device_fs_host_path(device_path);
    if (host.empty()) return nullptr;
    std::unique_ptr<HostFile> h = new_handle();
    if (!h) return nullptr;
    if (write) {
        std::error_code ec;
        std::filesystem::create_directories(std::filesystem::path(host).parent_path(), ec);
        if (!open_for_writing(h.get(), host)) return nullptr;
    } else if (!open_plain_for_reading(h.get(), host)) {
        return nullptr;
    }
    return install(std::move(h));
}

int32_t host_file_read(HostFile* h, void* buffer, int32_t length) {
    if (!valid(h) || length <= 0) return 0;
    if (h->kind == HOST_FILE_PLAIN)
        return static_cast<int32_t>(std::fread(buffer, 1, static_cast<size_t>(length), h->file));
    int32_t count = 0;
    if (const uint8_t* bytes = take_held_bytes(h, length, count)) std::memcpy(buffer, bytes, static_cast<size_t>(count));
    return count;
}

int32_t host_file_read_swapped(HostFile* h, void* buffer, int32_t length) {
    int32_t count = host_file_read(h, buffer, length);
    if (valid(h) && length > 0) swap_pairs(static_cast<uint8_t*>(buffer), length);
    return count;
}

int32_t host_file_read_strided(HostFile* h, void* buffer, int32_t length, int32_t increment) {
    if (!valid(h) || length <= 0 || increment < 0) return 0;
    uint8_t* out = static_cast<uint8_t*>(buffer);
    const auto spread = [&](const uint8_t* bytes, int32_t count) {
        for (int32_t k = 0; k < count; ++k) out[static_cast<size_t>(k) * static_cast<size_t>(increment)] = bytes[k];
    };
    // A file held in memory is spread straight from its bytes.
    if (h->kind != HOST_FILE_PLAIN) {
        int32_t count = 0;
        if (const uint8_t* bytes = take_held_bytes(h, length, count)) spread(bytes, count);
        return count;
    }
    std::unique_ptr<uint8_t[]> bytes(new (std::nothrow) uint8_t[static_cast<size_t>(length)]);
    if (!bytes) return 0;
    int32_t count = host_file_read(h, bytes.get(), length);
    spread(bytes.get(), count);
    return count;
}

int32_t host_file_write(HostFile* h, const void* buffer, int32_t length) {
    if (!valid(h) || length <= 0) return 0;
    if (h->kind == HOST_FILE_PLAIN) {
        size_t want = static_cast<size_t>(length);
        int fault = 0;
        if (fault_error && fault_after >= 0 && h->position + static_cast<int64_t>(want) > fault_after) {
            want = fault_after > h->position ? static_cast<size_t>(fault_after - h->position) : 0;
            fault = fault_error;
        }
        size_t count = std::fwrite(buffer, 1, want, h->file);
        h->position += static_cast<int32_t>(count);
        if (count != static_cast<size_t>(length)) {
            if (!h->write_failed) h->write_error = std::strerror(fault ? fault : errno);
            h->write_failed = true;
        }
        return static_cast<int32_t>(count);
    }
    if (h->kind == HOST_FILE_ZIPPED) {
        std::printf("writing to zip files not supported\n");
        return 0;
    }
    std::printf("invalid file type %i\n", h->kind);
    return 0;
}

int32_t host_file_write_swapped(HostFile* h, const void* buffer, int32_t length) {
    if (!valid(h) || length <= 0) return 0;
    // The caller's buffer is left as it was: the swapped bytes go out from a copy.
    std::unique_ptr<uint8_t[]> bytes(new (std::nothrow) uint8_t[static_cast<size_t>(length)]);
    if (!bytes) return 0;
    std::memcpy(bytes.get(), buffer, static_cast<size_t>(length));
    swap_pairs(bytes.get(), length);
    return host_file_write(h, bytes.get(), length);
}

int32_t host_file_seek(HostFile* h, int32_t offset, int32_t whence) {
    if (!valid(h)) return 0;
    if (h->kind == HOST_FILE_PLAIN) {
        int origin = whence == 0 ? SEEK_SET : whence == 1 ? SEEK_CUR : whence == 2 ? SEEK_END : -1;
        if (origin < 0) return -1;
        return std::fseek(h->file, offset, origin);
    }
    if (h->kind == HOST_FILE_ZIPPED || h->kind == HOST_FILE_LOADED) {
        int64_t position;
        if (whence == 0)
            position = offset;
        else if (whence == 1)
            position = static_cast<int64_t>(h->position) + offset;
        else if (whence == 2)
            position = static_cast<int64_t>(h->length) + offset;
        else
            return 0;
        h->position = static_cast<int32_t>(std::clamp<int64_t>(position, 0, h->length));
        return 0;
    }
    std::printf("invalid file type %i\n", h->kind);
    return 0;
}

int32_t host_file_close(HostFile* h) {
    if (!valid(h)) return 0;
    bool ok = true;
    if (h->kind == HOST_FILE_PLAIN) {
        if (!h->temp_path.empty())
            ok = finish_writing(h);
        else if (h->file)
            std::fclose(h->file);
        h->file = nullptr;
    } else if (h->kind == HOST_FILE_ZIPPED || h->kind == HOST_FILE_LOADED) {
        h->data.reset();
    } else {
        std::printf("invalid file type %i\n", h->kind);
    }
    handles[static_cast<size_t>(h->slot)] = nullptr;
    delete h;
    return ok ? 1 : 0;
}

int32_t host_file_size(HostFile* h) {
    if (!valid(h) || h->whole_length < 0) return 0;
    return static_cast<int32_t>(std::min<int64_t>(h->whole_length, INT32_MAX));
}

void host_file_ignored(HostFile* h, const char* reason) {
    // Only a plain file of its own can be kept aside: an archive entry is
    // never written over.
    if (!valid(h) || h->read_path.empty()) return;
    forget_ignored(h->read_path);
    ignored_files.push_back({h->read_path, reason ? reason : "not readable"});
}

void host_file_ignored_for_size(HostFile* h, int64_t expected) {
    if (!valid(h)) return;
    const std::string reason = std::to_string(h->whole_length) + " bytes, " + std::to_string(expected) + " expected";
    host_file_ignored(h, reason.c_str());
}

void host_warning(const char* text) { device_message_box(text ? text : "", "WARNING", DEVICE_MB_OK); }

uint32_t host_file_crc(HostFile* h) { return valid(h) ? h->crc : 0; }

const std::vector<std::string>& file_save_failures() { return save_failures; }
void file_save_failures_clear() { save_failures.clear(); }

void file_write_fault_set(int error, int64_t after_bytes) {
    fault_error = error;
    fault_after = after_bytes;
}

void file_read_fault_set(int error, int64_t after_bytes) {
    read_fault_error = error;
    read_fault_after = after_bytes;
}

void host_file_load_limit(int64_t max_bytes) { load_limit = max_bytes > 0 ? max_bytes : 0; }

void host_file_refusals_reset() {
    refusals_printed.clear();
    refusal_causes.clear();
}

const char* host_file_refusals_take() {
    static std::string taken;
    taken.clear();
    for (const std::string& cause : refusal_causes) {
        if (!taken.empty()) taken += "; ";
        taken += cause;
    }
    refusal_causes.clear();
    return taken.c_str();
}
