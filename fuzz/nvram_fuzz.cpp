// libFuzzer target for non-volatile RAM files: the input is the game's
// "<game>.nv" file, read through the file layer by each board's nvram routine
// (the fixed 4,096 bytes of one board, the sized RAM of another, the size
// taken from the input's first byte), then saved back over it, as the end of
// a game does (a file ignored for its length is kept aside first).
#include <cstring>

#include "boardlogic/gottlieb.h"
#include "boardlogic/namcos1.h"
#include "core/host.h"
#include "fuzz_rig.h"

namespace {

uint8_t ram[0x10000];

void read_and_save(void (*handler)(HostFile*, int32_t)) {
    if (HostFile* f = host_file_open("fuzznv", nullptr, HOST_FILETYPE_NVRAM, 0)) {
        handler(f, 0);
        host_file_close(f);
    }
    if (HostFile* f = host_file_open("fuzznv", nullptr, HOST_FILETYPE_NVRAM, 1)) {
        handler(f, 1);
        host_file_close(f);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::device_root();
    const std::string folder = std::string(device_program_folder()) + "nvram";
    fuzz::write_device_file(folder, "fuzznv.nv", data, size);
    gottlieb_nvram = ram;
    gottlieb_nvram_size = 4096;
    read_and_save(gottlieb_nvram_handler);

    fuzz::write_device_file(folder, "fuzznv.nv", data, size);
    namcos1_nvram = ram;
    namcos1_nvram_size = size > 0 ? 1 + data[0] * 64 : 0;
    read_and_save(namcos1_nvram_io);
    gottlieb_nvram = namcos1_nvram = nullptr;
    gottlieb_nvram_size = namcos1_nvram_size = 0;
    return 0;
}
