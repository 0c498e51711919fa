// libFuzzer target for memory cards read through the file layer: the input
// is the card file "MEMCARD.000"; its first bytes also steer the reads (plain,
// byte-swapped and strided, after seeks from each origin) that take it into
// the card image, which is then written back.
#include <cstring>

#include "core/host.h"
#include "core/neogeo_services.h"
#include "fuzz_rig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::device_root();
    fuzz::write_device_file(std::string(device_program_folder()) + "memcard", "MEMCARD.000", data, size);
    std::memset(neogeo_memory_card_image, 0, sizeof neogeo_memory_card_image);
    if (HostFile* f = host_file_open(nullptr, "MEMCARD.000", HOST_FILETYPE_MEMCARD, 0)) {
        for (size_t i = 0; i + 3 < size && i < 64; i += 4) {
            const int32_t offset = static_cast<int8_t>(data[i + 1]) * 37;
            host_file_seek(f, offset, data[i] % 4);
            const int32_t length = 1 + (data[i + 2] | (data[i + 3] & 0x0F) << 8) % NEOGEO_MEMORY_CARD_SIZE;
            switch (data[i] >> 6) {
                case 0: host_file_read(f, neogeo_memory_card_image, length); break;
                case 1: host_file_read_swapped(f, neogeo_memory_card_image, length); break;
                default: host_file_read_strided(f, neogeo_memory_card_image, length / 2, 2); break;
            }
        }
        (void)host_file_size(f);
        (void)host_file_crc(f);
        host_file_close(f);
    }
    if (HostFile* f = host_file_open(nullptr, "MEMCARD.000", HOST_FILETYPE_MEMCARD, 1)) {
        host_file_write(f, neogeo_memory_card_image, NEOGEO_MEMORY_CARD_SIZE);
        host_file_close(f);
    }
    return 0;
}
