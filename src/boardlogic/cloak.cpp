// Cloak & Dagger board logic: see the header.
#include "boardlogic/cloak.h"

#include <cstring>

#include "core/errorlog.h"
#include "core/host.h"
#include "core/nvram.h"

uint8_t* cloak_common_ram = nullptr;
uint8_t* cloak_nvram = nullptr;

uint32_t cloak_common_ram_r(uint32_t offset) { return cloak_common_ram ? cloak_common_ram[offset & 0x7FF] : 0xFF; }

void cloak_common_ram_w(uint32_t offset, uint32_t data) {
    if (cloak_common_ram) cloak_common_ram[offset & 0x7FF] = static_cast<uint8_t>(data);
}

void cloak_led_out_w(uint32_t offset, uint32_t data) {
    host_led_set(static_cast<int32_t>(1 - (offset & 1)), !(data & 0x80));
}

// Exactly the memory's size loads; a file of another length is ignored and
// the memory starts cleared, as without a file.
void cloak_nvram_handler(HostFile* file, int32_t read_or_write) {
    if (!cloak_nvram) return;
    if (read_or_write) {
        if (file) host_file_write(file, cloak_nvram, CLOAK_NV_SIZE);
        return;
    }
    if (nvram_read_exact(file, cloak_nvram, CLOAK_NV_SIZE)) return;
    std::memset(cloak_nvram, 0, CLOAK_NV_SIZE);
}
