// libFuzzer target for EEPROM images: the input's first byte picks one of
// the chip's interfaces, the rest is the image file in the game's nvram
// folder. The image is filled from the file through the file layer, a few
// commands are clocked in from the image's own bytes, and the image is saved
// back.
#include "boardlogic/eeprom.h"
#include "core/host.h"
#include "fuzz_rig.h"

namespace {

const EepromInterface interfaces[] = {
    {6, 16, "0110", "0101", "0111", nullptr, nullptr},
    {7, 8, "*110", "*101", "*111", "*10000xxxxx", "*10011xxxxx"},
    {8, 8, "110", "101", "111", nullptr, nullptr},
    {4, 16, "0110", "0101", nullptr, nullptr, nullptr},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::device_root();
    if (size == 0) return 0;
    const EepromInterface& intf = interfaces[data[0] % (sizeof interfaces / sizeof interfaces[0])];
    fuzz::write_device_file(std::string(device_program_folder()) + "nvram", "fuzzee.nv", data + 1, size - 1);
    EEPROM_setup(&intf);
    if (HostFile* f = host_file_open("fuzzee", nullptr, HOST_FILETYPE_NVRAM, 0)) {
        EEPROM_fill_from_file(f);
        host_file_close(f);
    }
    // The bits of the input drive the lines: reset, then commands and reads.
    EEPROM_drive_reset_line(0);
    for (size_t i = 1; i < size && i < 512; i++) {
        const uint8_t b = data[i];
        if ((b & 0xC0) == 0xC0) {
            EEPROM_drive_reset_line(1);
            EEPROM_drive_reset_line(0);
            continue;
        }
        EEPROM_latch_data_bit(b & 1);
        EEPROM_drive_clock_line(0);
        EEPROM_drive_clock_line((b & 2) ? 3 : 1);
        (void)EEPROM_output_bit();
    }
    if (HostFile* f = host_file_open("fuzzee", nullptr, HOST_FILETYPE_NVRAM, 1)) {
        EEPROM_store_to_file(f);
        host_file_close(f);
    }
    return 0;
}
