// What the fuzz targets share: the headless device with its file system in a
// folder of its own in the temporary folder, and writing the input as a file.
#pragma once
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include <zlib.h>

#include "ceshell/fileio.h"
#include "core/errorlog.h"
#include "device/device.h"
#include "device/device_fs.h"
#include "device/device_headless.h"

namespace fuzz {

// The device root of this process: "vorn-fuzz-XXXXXX" in $TMPDIR (else /tmp),
// made at the first input and removed when the process ends.
inline std::string& root_folder() {
    static std::string root;
    return root;
}

inline void remove_root() {
    std::error_code ec;
    if (!root_folder().empty()) std::filesystem::remove_all(root_folder(), ec);
}

// Removes every file under the root, keeping its folders. Each input starts
// from the files it writes itself: a file one input set aside (a wrong-size
// NVRAM file kept under the next free ".bad" name) would otherwise stay for
// every later input, and each save looks through them all.
inline void remove_root_files() {
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    for (auto it = std::filesystem::recursive_directory_iterator(root_folder(), ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_directory(ec) || it->is_symlink(ec)) files.push_back(it->path());
    }
    for (const auto& f : files) std::filesystem::remove(f, ec);
}

inline void device_root() {
    static const bool ready = [] {
        const char* tmp = std::getenv("TMPDIR");
        std::string dir = std::string(tmp && *tmp ? tmp : "/tmp") + "/vorn-fuzz-XXXXXX";
        if (!mkdtemp(dir.data())) return false;
        root_folder() = dir;
        std::atexit(remove_root);
        device_backend_set(nullptr);
        device_open(dir.c_str());
        device_fs_set_root(dir.c_str());
        file_folders_init();
        errorlog_capture(true);  // kept in memory, not printed
        return true;
    }();
    if (ready) remove_root_files();
    // Nor does anything an input left in memory stay for the next: the
    // message boxes it raised (a file kept aside is reported in one) and the
    // saves it could not make. Memory that grows from input to input also
    // makes every leak check that follows scan more.
    headless_reset();
    file_save_failures_clear();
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
