// What the fuzz targets share: the headless device with its file system in a
// temporary folder (made once per process), and writing the input as a file.
#pragma once
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include <zlib.h>

#include "ceshell/fileio.h"
#include "core/errorlog.h"
#include "device/device.h"
#include "device/device_fs.h"

namespace fuzz {

inline void device_root() {
    static const bool ready = [] {
        char dir[] = "/tmp/vorn-fuzz-XXXXXX";
        if (!mkdtemp(dir)) return false;
        device_backend_set(nullptr);
        device_open(dir);
        device_fs_set_root(dir);
        file_folders_init();
        errorlog_capture(true);  // kept in memory, not printed
        return true;
    }();
    (void)ready;
    errorlog_clear_captured();
}

// Writes the input as the device file `device_path` (its folder made first).
inline void write_device_file(const std::string& folder, const std::string& name, const uint8_t* data, size_t size) {
    device_fs_make_folder(folder);
    std::ofstream out(device_fs_host_path(folder + "\\" + name), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// The input with the CRC of every whole chunk after the PNG signature made
// right, so that the fuzzer's changes reach the chunks behind a CRC check.
inline std::vector<uint8_t> png_with_good_crcs(const uint8_t* data, size_t size) {
    std::vector<uint8_t> out(data, data + size);
    size_t pos = 8;
    while (pos + 12 <= out.size()) {
        const uint32_t n = (uint32_t{out[pos]} << 24) | (uint32_t{out[pos + 1]} << 16) | (uint32_t{out[pos + 2]} << 8) | out[pos + 3];
        if (n > out.size() - pos - 12) break;
        const uLong crc = crc32(0, out.data() + pos + 4, static_cast<uInt>(n + 4));
        for (int i = 0; i < 4; i++) out[pos + 8 + n + static_cast<size_t>(i)] = static_cast<uint8_t>(crc >> (24 - 8 * i));
        pos += 12 + n;
    }
    return out;
}

}  // namespace fuzz
