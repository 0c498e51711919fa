// The zip archive reader (see unzip.h).
//
// An archive is opened once: its end record is found by a backwards search of
// the file's tail, its central directory is read whole and kept. The file is
// closed after each extraction and reopened by path for the next, so cached
// archives hold memory but no file handle. Every offset and length read from
// the archive is checked against the bytes that are really there.
#include "core/unzip.h"

#include <sys/stat.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <new>
#include <set>

#include "core/errorlog.h"

namespace {

constexpr const char* TEXT_FILESYSTEM = "Your filesystem seems to be corrupt, please check it";
constexpr const char* TEXT_CORRUPT = "The zipfile seems to be corrupt, please check it";
constexpr const char* TEXT_UNSUPPORTED = "The format of this zipfile is not supported, please recompress it";
constexpr const char* TEXT_NO_FILES = "The zipfile holds no files";

constexpr const char* ERR_OPENING = "Opening for reading";
constexpr const char* ERR_SEEK_END = "Seeking to end";
constexpr const char* ERR_FILE_SIZE = "Get file size";
constexpr const char* ERR_EMPTY = "Empty file";
constexpr const char* ERR_ECD = "Reading ECD (end of central directory)";
constexpr const char* ERR_SEEK_DIRECTORY = "Seeking to central directory";
constexpr const char* ERR_READ_DIRECTORY = "Reading central directory";
constexpr const char* ERR_NAME_LENGTH = "Invalid filename length in directory";
constexpr const char* ERR_SEEK_HEADER = "Seeking to header";
constexpr const char* ERR_READ_HEADER = "Reading header";
constexpr const char* ERR_SEEK_DATA = "Seeking to compressed data";
constexpr const char* ERR_READ_DATA = "Reading compressed data";
constexpr const char* ERR_STORED_SIZE = "Wrong uncompressed size in store compression";
constexpr const char* ERR_INFLATING = "Inflating compressed data";
constexpr const char* ERR_SPAN = "Cannot span disks";
constexpr const char* ERR_NO_ENTRIES = "No entries in the central directory";
constexpr const char* ERR_VERSION = "Version too new";
constexpr const char* ERR_OS = "OS not supported";
constexpr const char* ERR_METHOD = "Compression method unsupported";

constexpr uint32_t END_RECORD_SIZE = 22;
constexpr uint32_t DIRECTORY_ENTRY_SIZE = 46;
constexpr uint32_t LOCAL_HEADER_SIZE = 30;
// The end record with the longest comment it can carry: a signature further
// back than this from the end of the file cannot be the end record.
constexpr uint64_t END_RECORD_SEARCH_LIMIT = END_RECORD_SIZE + 0xffff;
// Deflate cannot expand its input by more than about 1032 to 1.
constexpr uint64_t DEFLATE_MAX_RATIO = 1032;
constexpr uint32_t INPUT_PIECE = 16384;

std::array<ZipArchive*, 2> cache{};
std::set<std::string> damaged_printed;  // corrupt archives already printed
std::set<std::string> errors_printed;   // other errors already printed ("<path>\n<text>")
uint32_t damage_count = 0;
uint32_t refused_count = 0;
std::string refused_cause;  // the system's words for the last archive refused

// Test seam (zip_read_fault_set): reads of bytes in [fault_first, fault_end)
// of any archive fail with fault_error (0: never).
int fault_error = 0;
uint64_t fault_first = 0;
uint64_t fault_end = 0;

const char* user_text_for(const char* detail) {
    if (detail == ERR_OPENING || detail == ERR_SEEK_END || detail == ERR_FILE_SIZE) return TEXT_FILESYSTEM;
    if (detail == ERR_SPAN || detail == ERR_VERSION || detail == ERR_OS || detail == ERR_METHOD)
        return TEXT_UNSUPPORTED;
    if (detail == ERR_NO_ENTRIES) return TEXT_NO_FILES;
    return TEXT_CORRUPT;
}

void report(const char* detail, const std::string& path) {
    zip_report_error(detail, user_text_for(detail), path.c_str());
}

// An archive the system refuses to give: its own words say why, printed
// under the archive's path, and the cause is kept for the file layer.
void report_refusal(const char* detail, int error, const std::string& path) {
    refused_count++;
    refused_cause = std::strerror(error);
    zip_report_error(detail, refused_cause.c_str(), path.c_str());
}

// An archive that cannot be opened: when it is there but may not be read
// (no right to read it or to search its folder, and the like), the system's
// own words say why; only a missing one keeps the reader's text.
void report_open_failure(int error, const std::string& path) {
    if (error == 0 || error == ENOENT) {
        report(ERR_OPENING, path);
        return;
    }
    report_refusal(ERR_OPENING, error, path);
}

// A read that failed (see read_bytes): one the system refused with an error
// (a failing disk or card) is reported in its words, as an archive that may
// not be opened is; one that only came short is the archive's damage.
void report_read_failure(const char* detail, int error, const std::string& path) {
    if (error == 0)
        report(detail, path);
    else
        report_refusal(detail, error, path);
}

// Every read of an archive's bytes: `size` bytes from the file's position.
// False when fewer came, with `error` the errno of a read that failed (the
// stream's error flag is set), or 0 when the file simply ended first (a
// truncated or damaged archive).
bool read_bytes(FILE* file, uint8_t* buffer, size_t size, int& error) {
    error = 0;
    if (fault_error != 0 && size > 0) {
        const long at = std::ftell(file);
        if (at >= 0 && static_cast<uint64_t>(at) < fault_end && static_cast<uint64_t>(at) + size > fault_first) {
            error = fault_error;
            errno = error;
            return false;
        }
    }
    errno = 0;
    if (std::fread(buffer, 1, size, file) == size) return true;
    // An error the system gave no number for is still an error, not the end.
    if (std::ferror(file)) error = errno != 0 ? errno : EIO;
    return false;
}

// The identity of the file on disk, to notice an archive replaced since its
// directory was read.
bool file_identity(const std::string& path, uint64_t& length, int64_t& modified) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) return false;
    length = static_cast<uint64_t>(st.st_size);
    modified = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    return true;
}

bool read_at(FILE* file, uint64_t offset, uint8_t* buffer, size_t size, int& error) {
    error = 0;
    if (std::fseek(file, static_cast<long>(offset), SEEK_SET) != 0) return false;
    return read_bytes(file, buffer, size, error);
}

// Finds the end record in the file's tail and keeps its bytes. Returns false
// after reporting when it cannot be found.
bool read_end_record(ZipArchive* a) {
    uint64_t limit = std::min(a->length, END_RECORD_SEARCH_LIMIT);
    uint64_t size = std::min<uint64_t>(a->length, 1024);
    std::vector<uint8_t> tail;
    for (;;) {
        try {
            tail.resize(size);
        } catch (const std::bad_alloc&) {
            report(ERR_ECD, a->path);
            return false;
        }
        int error = 0;
        if (!read_at(a->file, a->length - size, tail.data(), size, error)) {
            report_read_failure(ERR_ECD, error, a->path);
            return false;
        }
        if (size >= END_RECORD_SIZE) {
            for (uint64_t i = size - END_RECORD_SIZE + 1; i-- > 0;) {
                if (tail[i] == 0x50 && tail[i + 1] == 0x4b && tail[i + 2] == 0x05 && tail[i + 3] == 0x06) {
                    a->end_record.assign(tail.begin() + static_cast<ptrdiff_t>(i), tail.end());
                    return true;
                }
            }
        }
        if (size >= limit) break;
        size = std::min(size * 2, limit);
        logerror("Retry reading of zip ecd for %d bytes\n", static_cast<int>(size));
    }
    report(ERR_ECD, a->path);
    return false;
}

void decode_entry(const uint8_t* p, ZipDirectoryEntry& e) {
    e.signature = zip_get_u32(p + 0);
    e.version_made_by = p[4];
    e.system_made_on = p[5];
    e.version_needed = p[6];
    e.system_needed = p[7];
    e.flags = zip_get_u16(p + 8);
    e.compression_method = zip_get_u16(p + 10);
    e.modification_time = zip_get_u16(p + 12);
    e.modification_date = zip_get_u16(p + 14);
    e.crc = zip_get_u32(p + 16);
    e.compressed_size = zip_get_u32(p + 20);
    e.uncompressed_size = zip_get_u32(p + 24);
    e.name_length = zip_get_u16(p + 28);
    e.extra_length = zip_get_u16(p + 30);
    e.comment_length = zip_get_u16(p + 32);
    e.disk_start = zip_get_u16(p + 34);
    e.internal_attributes = zip_get_u16(p + 36);
    e.external_attributes = zip_get_u32(p + 38);
    e.local_header_offset = zip_get_u32(p + 42);
}

bool entry_matches(const ZipDirectoryEntry& e, const char* name) {
    if (zip_names_match(e.name, name)) return true;
    if (e.crc == 0) return false;
    char hex[16];
    std::snprintf(hex, sizeof hex, "%08x", e.crc);
    return std::strcmp(hex, name) == 0;
}

}  // namespace

uint16_t zip_get_u16(const uint8_t* b) { return static_cast<uint16_t>(b[0] | (b[1] << 8)); }

uint32_t zip_get_u32(const uint8_t* b) {
    return static_cast<uint32_t>(b[0]) | (static_cast<uint32_t>(b[1]) << 8) | (static_cast<uint32_t>(b[2]) << 16) |
           (static_cast<uint32_t>(b[3]) << 24);
}

void zip_report_error(const char* detail, const char* user_text, const char* path) {
    logerror("Error in zipfile %s: %s\n", path, detail);
    if (user_text == TEXT_CORRUPT) {
        damage_count++;
        if (damaged_printed.insert(path ? path : "").second) std::printf("%s: zip file corrupt\n", path ? path : "");
        return;
    }
    // Each archive's error is printed once until zip_damage_reset: a ROM
    // load asks the same archive for every file it lists.
    std::string key = std::string(path ? path : "") + "\n" + (user_text ? user_text : "");
    if (!errors_printed.insert(std::move(key)).second) return;
    std::printf("Error in zipfile %s\n%s\n", path, user_text);
}

void zip_read_fault_set(int error, uint64_t first_byte, uint64_t end_byte) {
    fault_error = error;
    fault_first = first_byte;
    fault_end = end_byte;
}

uint32_t zip_damage_count() { return damage_count; }
uint32_t zip_refused_count() { return refused_count; }
const std::string& zip_refused_cause() { return refused_cause; }
void zip_damage_reset() {
    damaged_printed.clear();
    errors_printed.clear();
}

int zip_names_match(std::string_view entry_name, std::string_view wanted) {
    size_t slash = entry_name.rfind('/');
    if (slash != std::string_view::npos) entry_name.remove_prefix(slash + 1);
    if (entry_name.size() != wanted.size()) return 0;
    for (size_t i = 0; i < wanted.size(); ++i) {
        unsigned char a = static_cast<unsigned char>(entry_name[i]);
        unsigned char b = static_cast<unsigned char>(wanted[i]);
        if (a >= 'A' && a <= 'Z') a = static_cast<unsigned char>(a + 32);
        if (b >= 'A' && b <= 'Z') b = static_cast<unsigned char>(b + 32);
        if (a != b) return 0;
    }
    return 1;
}

ZipArchive* zip_archive_open(const char* path) {
    ZipArchive* a = new (std::nothrow) ZipArchive;
    if (!a) return nullptr;
    try {
        a->path = path;
    } catch (const std::bad_alloc&) {
        delete a;
        return nullptr;
    }
    auto fail = [a](const char* detail) {
        if (detail) report(detail, a->path);
        zip_archive_free(a);
        return nullptr;
    };

    a->file = std::fopen(path, "rb");
    if (!a->file) {
        report_open_failure(errno, a->path);
        return fail(nullptr);
    }
    if (std::fseek(a->file, 0, SEEK_END) != 0) return fail(ERR_SEEK_END);
    long length = std::ftell(a->file);
    if (length < 0) return fail(ERR_FILE_SIZE);
    if (length == 0) return fail(ERR_EMPTY);
    a->length = static_cast<uint64_t>(length);
    uint64_t ignored_length;
    if (!file_identity(a->path, ignored_length, a->modified)) a->modified = 0;

    if (!read_end_record(a)) return fail(nullptr);
    const uint8_t* e = a->end_record.data();
    a->disk_number = zip_get_u16(e + 4);
    a->directory_disk = zip_get_u16(e + 6);
    a->entries_on_disk = zip_get_u16(e + 8);
    a->total_entries = zip_get_u16(e + 10);
    a->directory_size = zip_get_u32(e + 12);
    a->directory_offset = zip_get_u32(e + 16);
    a->comment_length = zip_get_u16(e + 20);
    a->comment = a->end_record.size() > END_RECORD_SIZE ? e + END_RECORD_SIZE : nullptr;

    if (a->disk_number != a->directory_disk || a->entries_on_disk != a->total_entries) return fail(ERR_SPAN);
    // A whole archive with nothing in it: no file can come from it.
    if (a->total_entries < 1) return fail(ERR_NO_ENTRIES);

    // The directory must lie inside the file before it is allocated and read.
    uint64_t directory_end = static_cast<uint64_t>(a->directory_offset) + a->directory_size;
    if (a->directory_offset > a->length) return fail(ERR_SEEK_DIRECTORY);
    if (directory_end > a->length) return fail(ERR_READ_DIRECTORY);
    try {
        a->directory.resize(a->directory_size);
    } catch (const std::bad_alloc&) {
        return fail(nullptr);
    }
    if (std::fseek(a->file, static_cast<long>(a->directory_offset), SEEK_SET) != 0) return fail(ERR_SEEK_DIRECTORY);
    int error = 0;
    if (!read_bytes(a->file, a->directory.data(), a->directory.size(), error)) {
        report_read_failure(ERR_READ_DIRECTORY, error, a->path);
        return fail(nullptr);
    }
    a->directory_position = 0;
    return a;
}

void zip_archive_free(ZipArchive* archive) {
    if (!archive) return;
    if (archive->file) std::fclose(archive->file);
    delete archive;
}

const ZipDirectoryEntry* zip_next_entry(ZipArchive* a) {
    size_t size = a->directory.size();
    size_t pos = a->directory_position;
    if (pos >= size) return nullptr;
    if (size - pos < DIRECTORY_ENTRY_SIZE) {
        report(ERR_NAME_LENGTH, a->path);
        return nullptr;
    }
    const uint8_t* p = a->directory.data() + pos;
    ZipDirectoryEntry& e = a->entry;
    decode_entry(p, e);
    if (size - pos - DIRECTORY_ENTRY_SIZE < e.name_length) {
        report(ERR_NAME_LENGTH, a->path);
        return nullptr;
    }
    e.name.assign(reinterpret_cast<const char*>(p + DIRECTORY_ENTRY_SIZE), e.name_length);
    a->directory_position = pos + DIRECTORY_ENTRY_SIZE + e.name_length + e.extra_length + e.comment_length;
    return &e;
}

void zip_restart_directory(ZipArchive* archive) { archive->directory_position = 0; }

void zip_release_file(ZipArchive* archive) {
    if (archive->file) {
        std::fclose(archive->file);
        archive->file = nullptr;
    }
}

ZipArchive* zip_reacquire_file(ZipArchive* archive) {
    if (archive->file) return archive;
    archive->file = std::fopen(archive->path.c_str(), "rb");
    if (!archive->file) {
        report_open_failure(errno, archive->path);
        return nullptr;
    }
    return archive;
}

int zip_locate_entry_data(ZipArchive* a, const ZipDirectoryEntry* e) {
    uint8_t header[LOCAL_HEADER_SIZE];
    if (e->local_header_offset > a->length ||
        std::fseek(a->file, static_cast<long>(e->local_header_offset), SEEK_SET) != 0) {
        report(ERR_SEEK_HEADER, a->path);
        return ZIP_ERROR_FILE;
    }
    int error = 0;
    if (!read_bytes(a->file, header, sizeof header, error)) {
        report_read_failure(ERR_READ_HEADER, error, a->path);
        return ZIP_ERROR_FILE;
    }
    uint64_t data = static_cast<uint64_t>(e->local_header_offset) + LOCAL_HEADER_SIZE + zip_get_u16(header + 26) +
                    zip_get_u16(header + 28);
    if (data > a->length || std::fseek(a->file, static_cast<long>(data), SEEK_SET) != 0) {
        report(ERR_SEEK_DATA, a->path);
        return ZIP_ERROR_FILE;
    }
    return ZIP_OK;
}

int zip_copy_stored_entry(FILE* file, uint32_t size, uint8_t* buffer) {
    int error = 0;
    return read_bytes(file, buffer, size, error) ? ZIP_OK : ZIP_ERROR_FILE;
}

namespace {

uint64_t inflated_total = 0;

// Inflates into `buffer` of `out_size` bytes. Whole: the stream must fill it
// exactly. Prefix: it stops once the buffer is full, so that no more than
// `out_size` bytes are ever made, however long the stream claims to be.
// A read of the compressed bytes that failed with an error leaves its errno
// in `read_error` (0 for every other failure).
int inflate_into(FILE* file, uint32_t compressed_size, uint8_t* buffer, uint32_t out_size, bool prefix,
                 int& read_error) {
    read_error = 0;
    z_stream zs{};
    zs.next_out = buffer;
    zs.avail_out = out_size;
    int err = inflateInit2(&zs, -MAX_WBITS);
    if (err != Z_OK) {
        logerror("inflateInit error: %d\n", err);
        return -1;
    }
    // The zlib in use needs no extra byte after the stream, so only the
    // compressed bytes themselves are handed over.
    std::unique_ptr<uint8_t[]> input(new (std::nothrow) uint8_t[INPUT_PIECE + 1]);
    if (!input) {
        inflateEnd(&zs);
        return -1;
    }
    uint32_t remaining = compressed_size;
    bool overflow = false;
    for (;;) {
        if (zs.avail_in == 0) {
            if (remaining == 0) {
                logerror("inflate error: compressed size too small\n");
                inflateEnd(&zs);
                return -1;
            }
            uint32_t piece = std::min(remaining, INPUT_PIECE);
            if (!read_bytes(file, input.get(), piece, read_error)) {
                // The file ends before the compressed size it claims, or the
                // system would not give its bytes.
                if (read_error == 0) logerror("inflate error: compressed size too small\n");
                inflateEnd(&zs);
                return -1;
            }
            remaining -= piece;
            zs.next_in = input.get();
            zs.avail_in = piece;
        }
        err = inflate(&zs, Z_NO_FLUSH);
        if (err == Z_STREAM_END) break;
        if (prefix && zs.avail_out == 0) {
            inflated_total += zs.total_out;
            inflateEnd(&zs);
            return 0;
        }
        if (err == Z_BUF_ERROR && zs.avail_out == 0) {
            // The output is full and the stream goes on: the data is longer
            // than the uncompressed size says.
            overflow = true;
            break;
        }
        if (err != Z_OK) {
            logerror("inflate error: %d\n", err);
            inflateEnd(&zs);
            return -1;
        }
    }
    inflated_total += zs.total_out;
    err = inflateEnd(&zs);
    if (err != Z_OK) {
        logerror("inflateEnd error: %d\n", err);
        return -1;
    }
    uint32_t left = remaining + zs.avail_in;
    if (overflow || (zs.avail_out != 0 && !prefix) || left != 0) {
        logerror("zip size mismatch. %i\n", static_cast<int>(left));
        return -1;
    }
    return 0;
}

}  // namespace

uint64_t zip_inflated_bytes() { return inflated_total; }

int zip_inflate_entry(FILE* file, uint32_t compressed_size, uint8_t* buffer, uint32_t uncompressed_size) {
    int read_error = 0;
    return inflate_into(file, compressed_size, buffer, uncompressed_size, false, read_error);
}

namespace {

// The checks an entry must pass before its data is touched (or a buffer of
// its size allocated): a supported format, and sizes the file can hold.
int check_entry(ZipArchive* a, const ZipDirectoryEntry* e) {
    const char* detail = nullptr;
    int result = ZIP_OK;
    if (e->compression_method == 0) {
        if (e->uncompressed_size != e->compressed_size) {
            detail = ERR_STORED_SIZE;
            result = ZIP_ERROR_CORRUPT;
        }
    } else if (e->compression_method == 8) {
        if (e->version_needed >= 21)
            detail = ERR_VERSION;
        else if (e->system_needed != 0)
            detail = ERR_OS;
        else if (e->disk_start != a->disk_number)
            detail = ERR_SPAN;
        if (detail) result = ZIP_ERROR_FORMAT;
    } else {
        detail = ERR_METHOD;
        result = ZIP_ERROR_FORMAT;
    }
    if (!detail && e->compressed_size > a->length) {
        detail = ERR_READ_DATA;
        result = ZIP_ERROR_FILE;
    }
    if (!detail && e->compression_method == 8 &&
        e->uncompressed_size > static_cast<uint64_t>(e->compressed_size) * DEFLATE_MAX_RATIO + 1024) {
        detail = ERR_INFLATING;
        result = ZIP_ERROR_CORRUPT;
    }
    if (detail) report(detail, a->path);
    return result;
}

// Extracts the entry's first `size` bytes (at most its uncompressed size;
// all of it when equal).
int extract_into(ZipArchive* a, const ZipDirectoryEntry* e, uint8_t* buffer, uint32_t size) {
    int r = check_entry(a, e);
    if (r != ZIP_OK) return r;
    if (!zip_reacquire_file(a)) return ZIP_ERROR_FILE;
    r = zip_locate_entry_data(a, e);
    if (r != ZIP_OK) return r;
    int error = 0;
    if (e->compression_method == 0) {
        if (!read_bytes(a->file, buffer, size, error)) {
            report_read_failure(ERR_READ_DATA, error, a->path);
            return ZIP_ERROR_FILE;
        }
        return ZIP_OK;
    }
    if (inflate_into(a->file, e->compressed_size, buffer, size, size < e->uncompressed_size, error) != 0) {
        // The compressed bytes could not be read: a file error, not bad data.
        if (error != 0) {
            report_read_failure(ERR_READ_DATA, error, a->path);
            return ZIP_ERROR_FILE;
        }
        report(ERR_INFLATING, a->path);
        return ZIP_ERROR_CORRUPT;
    }
    return ZIP_OK;
}

}  // namespace

int zip_extract_entry(ZipArchive* a, const ZipDirectoryEntry* e, uint8_t* buffer) {
    return extract_into(a, e, buffer, e->uncompressed_size);
}

int zip_extract_entry_prefix(ZipArchive* a, const ZipDirectoryEntry* e, uint8_t* buffer, uint32_t max) {
    return extract_into(a, e, buffer, max < e->uncompressed_size ? max : e->uncompressed_size);
}

ZipArchive* zip_cache_open(const char* path) {
    for (size_t i = 0; i < cache.size(); ++i) {
        ZipArchive* a = cache[i];
        if (!a || a->path != path) continue;
        // An archive replaced on disk since its directory was read is read afresh.
        uint64_t length;
        int64_t modified;
        if (!file_identity(a->path, length, modified) || length != a->length || modified != a->modified) {
            zip_cache_close(a);
            break;
        }
        zip_restart_directory(a);
        if (i != 0) std::swap(cache[0], cache[i]);
        return a;
    }
    ZipArchive* a = zip_archive_open(path);
    if (!a) return nullptr;
    zip_archive_free(cache[1]);
    cache[1] = cache[0];
    cache[0] = a;
    return a;
}

void zip_cache_close(ZipArchive* archive) {
    for (ZipArchive*& slot : cache)
        if (slot == archive) slot = nullptr;
    zip_archive_free(archive);
}

void zip_cache_flush() {
    for (ZipArchive*& slot : cache) {
        zip_archive_free(slot);
        slot = nullptr;
    }
}

int load_zipped_file(const char* path, const char* name, std::unique_ptr<uint8_t[]>& data, uint32_t& length,
                     uint32_t limit) {
    ZipArchive* a = zip_cache_open(path);
    if (!a) return -1;
    while (const ZipDirectoryEntry* e = zip_next_entry(a)) {
        if (!entry_matches(*e, name)) continue;
        // Entries that cannot be extracted are refused before anything is allocated.
        if (check_entry(a, e) != ZIP_OK) {
            zip_cache_close(a);
            return -1;
        }
        const uint32_t size = limit && limit < e->uncompressed_size ? limit : e->uncompressed_size;
        std::unique_ptr<uint8_t[]> buffer(new (std::nothrow) uint8_t[size]);
        if (!buffer) {
            std::printf("load_zipped_file(): Unable to allocate %d bytes of RAM\n", static_cast<int>(size));
            zip_cache_close(a);
            return -1;
        }
        if (zip_extract_entry_prefix(a, e, buffer.get(), size) != ZIP_OK) {
            zip_cache_close(a);
            return -1;
        }
        length = size;
        data = std::move(buffer);
        zip_release_file(a);
        return 0;
    }
    zip_release_file(a);
    return -1;
}

int zip_entry_lookup(const char* path, const char* name, uint32_t& length, uint32_t& crc) {
    ZipArchive* a = zip_cache_open(path);
    if (!a) return -1;
    int result = -1;
    while (const ZipDirectoryEntry* e = zip_next_entry(a)) {
        if (zip_names_match(e->name, name)) {
            length = e->uncompressed_size;
            crc = e->crc;
            result = 0;
            break;
        }
    }
    if (result != 0 && crc != 0) {
        zip_restart_directory(a);
        while (const ZipDirectoryEntry* e = zip_next_entry(a)) {
            if (e->crc == crc) {
                length = e->uncompressed_size;
                result = 0;
                break;
            }
        }
    }
    zip_release_file(a);
    return result;
}
