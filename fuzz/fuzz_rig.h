// What the fuzz targets share: the headless device with its file system in a
// temporary folder (made once per process), and writing the input as a file.
#pragma once
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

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

}  // namespace fuzz
