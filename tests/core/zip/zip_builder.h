// Builds small zip archives in memory for tests: stored or deflated entries,
// with any central-directory field overridable so that tests can make
// archives that lie about themselves.
#pragma once
#include <zlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace ziptest {

using Bytes = std::vector<uint8_t>;

// Assembles a zip file as a byte vector and moves such vectors to and from disk. For each Entry,
// build() appends a local header, the name and the payload to the output, and at the same time
// grows a separate central directory. It then appends the directory and the end record, so offsets
// can be read off the current output size. Values are computed from the entry unless an optional
// override is set, and the append helpers write them low byte first. The poke helpers change bytes
// of an already finished archive.
inline Bytes bytes_of(const std::string& s) { return Bytes(s.begin(), s.end()); }

inline uint32_t crc_of(const Bytes& data) {
    return static_cast<uint32_t>(crc32(crc32(0, Z_NULL, 0), data.data(), static_cast<uInt>(data.size())));
}

// Negative window bits make zlib emit a bare deflate stream without its header and checksum, which
// is the form zip method 8 stores.
inline Bytes deflate_raw(const Bytes& data) {
    z_stream zs{};
    deflateInit2(&zs, 9, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    // The buffer is sized for the worst case so that one deflate() call with Z_FINISH can end the
    // stream; total_out then trims it.
    Bytes out(deflateBound(&zs, static_cast<uLong>(data.size())) + 16);
    zs.next_in = const_cast<Bytef*>(data.data());
    zs.avail_in = static_cast<uInt>(data.size());
    zs.next_out = out.data();
    zs.avail_out = static_cast<uInt>(out.size());
    deflate(&zs, Z_FINISH);
    out.resize(zs.total_out);
    deflateEnd(&zs);
    return out;
}

inline void put16(Bytes& b, uint16_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}
// The low half goes first, so 0x04034b50 comes out as 50 4b 03 04.
inline void put32(Bytes& b, uint32_t v) {
    put16(b, static_cast<uint16_t>(v));
    put16(b, static_cast<uint16_t>(v >> 16));
}
// Overwrites four existing bytes without growing the vector; at + 4 must not exceed b.size().
inline void poke32(Bytes& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + static_cast<size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
}
inline void poke16(Bytes& b, size_t at, uint16_t v) {
    b[at] = static_cast<uint8_t>(v);
    b[at + 1] = static_cast<uint8_t>(v >> 8);
}

// The crc and method overrides reach the local header as well as the directory; the sizes, name
// length and offset change the directory alone. An unset optional means the true value.
struct Entry {
    std::string name{};
    Bytes data{};
    bool deflated = false;
    // Central-directory overrides.
    std::optional<uint32_t> crc{}, compressed_size{}, uncompressed_size{}, local_offset{};
    std::optional<uint16_t> method{}, name_length{};
    uint8_t version_needed = 20;
    uint8_t system_needed = 0;
    uint16_t disk_start = 0;
    Bytes payload_override{};  // replaces the stored or deflated bytes
};

struct Archive {
    std::vector<Entry> entries;
    std::string comment;
    // End-record overrides.
    std::optional<uint16_t> disk_number, entries_on_disk, total_entries;
    std::optional<uint32_t> directory_size, directory_offset;
};

inline Bytes build(const Archive& a) {
    Bytes out, directory;
    for (const Entry& e : a.entries) {
        // An empty override counts as none. A replaced payload sets the compressed size, while the
        // CRC and uncompressed size still come from data.
        Bytes payload = !e.payload_override.empty() ? e.payload_override : e.deflated ? deflate_raw(e.data) : e.data;
        uint16_t method = e.method.value_or(e.deflated ? 8 : 0);
        uint32_t crc = e.crc.value_or(crc_of(e.data));
        // Must be taken before the local header is appended, because the directory entry points at
        // that header's first byte.
        uint32_t offset = static_cast<uint32_t>(out.size());
        // Local header: only the name and extra lengths matter to the reader.
        put32(out, 0x04034b50);
        put16(out, e.version_needed);
        put16(out, 0);
        put16(out, method);
        put32(out, 0);
        put32(out, crc);
        put32(out, static_cast<uint32_t>(payload.size()));
        put32(out, static_cast<uint32_t>(e.data.size()));
        put16(out, static_cast<uint16_t>(e.name.size()));
        put16(out, 0);
        out.insert(out.end(), e.name.begin(), e.name.end());
        out.insert(out.end(), payload.begin(), payload.end());

        put32(directory, 0x02014b50);
        directory.push_back(20);
        directory.push_back(0);
        directory.push_back(e.version_needed);
        directory.push_back(e.system_needed);
        put16(directory, 0);
        put16(directory, method);
        put32(directory, 0);
        put32(directory, crc);
        put32(directory, e.compressed_size.value_or(static_cast<uint32_t>(payload.size())));
        put32(directory, e.uncompressed_size.value_or(static_cast<uint32_t>(e.data.size())));
        put16(directory, e.name_length.value_or(static_cast<uint16_t>(e.name.size())));
        put16(directory, 0);
        put16(directory, 0);
        put16(directory, e.disk_start);
        put16(directory, 0);
        put32(directory, 0);
        put32(directory, e.local_offset.value_or(offset));
        directory.insert(directory.end(), e.name.begin(), e.name.end());
    }
    // The directory starts where the last payload ends, so this is read before the directory is
    // appended.
    uint32_t directory_offset = static_cast<uint32_t>(out.size());
    out.insert(out.end(), directory.begin(), directory.end());
    uint16_t count = static_cast<uint16_t>(a.entries.size());
    put32(out, 0x06054b50);
    put16(out, a.disk_number.value_or(0));
    put16(out, 0);
    put16(out, a.entries_on_disk.value_or(count));
    put16(out, a.total_entries.value_or(count));
    put32(out, a.directory_size.value_or(static_cast<uint32_t>(directory.size())));
    put32(out, a.directory_offset.value_or(directory_offset));
    put16(out, static_cast<uint16_t>(a.comment.size()));
    out.insert(out.end(), a.comment.begin(), a.comment.end());
    return out;
}

inline void write_file(const std::string& host_path, const Bytes& bytes) {
    std::filesystem::create_directories(std::filesystem::path(host_path).parent_path());
    std::ofstream f(host_path, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A file that cannot be opened yields an empty vector.
inline Bytes read_file(const std::string& host_path) {
    std::ifstream f(host_path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// A made-up ROM image with a recognisable, poorly compressible pattern.
inline Bytes pattern(size_t size, uint8_t seed) {
    Bytes b(size);
    // The + 1 keeps seed 0 from starting at zero. Bytes come from bits 16-23 because the low bits
    // of such a generator repeat quickly; seed 0 gives 0xC6 first.
    uint32_t x = seed * 2654435761u + 1;
    for (auto& v : b) {
        x = x * 1103515245u + 12345u;
        v = static_cast<uint8_t>(x >> 16);
    }
    return b;
}

}  // namespace ziptest
