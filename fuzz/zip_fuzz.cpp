// libFuzzer target for the zip reader: the input is an archive on disk; its
// directory is walked, every entry of a sane size is extracted, and a lookup
// by name goes through the archive cache as the ROM loader's does.
#include <cstdio>
#include <memory>

#include "core/unzip.h"
#include "fuzz_rig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::device_root();
    // In the device root, which goes with the process.
    static const std::string path = fuzz::root_folder() + "/fuzz.zip";
    zip_cache_flush();
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    if (ZipArchive* zip = zip_archive_open(path.c_str())) {
        while (const ZipDirectoryEntry* e = zip_next_entry(zip)) {
            if (e->uncompressed_size > (1u << 20)) continue;
            std::unique_ptr<uint8_t[]> buffer(new uint8_t[e->uncompressed_size + 1]);
            zip_extract_entry(zip, e, buffer.get());
        }
        zip_archive_free(zip);
    }
    uint32_t length = 0, crc = 0;
    zip_entry_lookup(path.c_str(), "pacman.5e", length, crc);
    std::unique_ptr<uint8_t[]> bytes;
    load_zipped_file(path.c_str(), "pacman.5e", bytes, length);
    zip_cache_flush();
    return 0;
}
