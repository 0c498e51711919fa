// Artwork for tests: palettised PNG images built in memory, and a device root
// of its own holding them in a game's artwork folder.
#pragma once
#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <zlib.h>

#include "device/device_fs.h"

namespace vt {

// A palettised PNG of one colour index per pixel.
inline std::vector<uint8_t> make_palette_png(int w, int h, const std::vector<std::array<uint8_t, 3>>& colours,
                                             const std::function<int(int, int)>& pixel) {
    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // Writes one PNG chunk: big-endian data length, type, data, then a CRC. The length leaves out
    // the type's four bytes, while the CRC covers type and data.
    auto chunk = [&](const char* type, const std::vector<uint8_t>& data) {
        const uint32_t n = uint32_t(data.size());
        for (int s = 24; s >= 0; s -= 8) out.push_back(uint8_t(n >> s));
        std::vector<uint8_t> body(type, type + 4);
        body.insert(body.end(), data.begin(), data.end());
        out.insert(out.end(), body.begin(), body.end());
        const uint32_t crc = uint32_t(crc32(0, body.data(), uInt(body.size())));
        for (int s = 24; s >= 0; s -= 8) out.push_back(uint8_t(crc >> s));
    };
    std::vector<uint8_t> ihdr;
    for (int v : {w, h})
        for (int s = 24; s >= 0; s -= 8) ihdr.push_back(uint8_t(uint32_t(v) >> s));
    // Eight bits per index, colour type 3 for a palette, then standard compression and filtering
    // without interlace.
    ihdr.insert(ihdr.end(), {8, 3, 0, 0, 0});
    chunk("IHDR", ihdr);
    std::vector<uint8_t> plte;
    for (const auto& c : colours) plte.insert(plte.end(), c.begin(), c.end());
    chunk("PLTE", plte);
    std::vector<uint8_t> raw;
    for (int y = 0; y < h; ++y) {
        // Each row starts with filter byte 0, so a 3 x 2 image has 8 raw bytes.
        raw.push_back(0);
        for (int x = 0; x < w; ++x) raw.push_back(uint8_t(pixel(x, y)));
    }
    // len goes in as the buffer's capacity and comes back as the compressed size, so z is cut to
    // it before the chunk is written.
    uLongf len = compressBound(uLong(raw.size()));
    std::vector<uint8_t> z(len);
    compress2(z.data(), &len, raw.data(), uLong(raw.size()), 9);
    z.resize(len);
    chunk("IDAT", z);
    chunk("IEND", {});
    return out;
}

using ArtworkFiles = std::vector<std::pair<std::string, std::vector<uint8_t>>>;

// A device root of its own with `files` in the game's artwork folder; the
// folder goes when the object does.
struct ArtworkRoot {
    // Empty when the temporary folder could not be made; then no files are written and nothing is
    // removed.
    std::string dir;
    ArtworkRoot(const char* game, const ArtworkFiles& files) {
        // A writable array, because mkdtemp replaces the X's in place.
        char temp[] = "/tmp/vorn_artwork_XXXXXX";
        if (!mkdtemp(temp)) return;
        dir = temp;
        // The root must be set before device_fs_host_path maps the paths below.
        device_fs_set_root(dir);
        const std::string folder = std::string(device_program_folder()) + "artwork\\" + game;
        std::filesystem::create_directories(device_fs_host_path(folder));
        for (const auto& [name, bytes] : files) {
            std::ofstream out(device_fs_host_path(folder + "\\" + name), std::ios::binary);
            out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        }
    }
    // A copy would remove the same folder while the other object might still need it.
    ArtworkRoot(const ArtworkRoot&) = delete;
    ArtworkRoot& operator=(const ArtworkRoot&) = delete;
    ~ArtworkRoot() {
        // The error_code overload keeps a failed removal from throwing a filesystem error out of
        // the destructor.
        std::error_code ec;
        if (!dir.empty()) std::filesystem::remove_all(dir, ec);
    }
};

}  // namespace vt
