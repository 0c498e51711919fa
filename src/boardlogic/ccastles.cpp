// Crystal Castles board logic: see the header.
#include "boardlogic/ccastles.h"

#include <cstring>

#include "core/errorlog.h"
#include "core/host.h"
#include "core/memory.h"
#include "core/nvram.h"
#include "core/romload.h"

uint8_t* ccastles_nv_ram = nullptr;

void ccastles_rom_page_w(uint32_t, uint32_t data) {
    uint8_t* rom = memory_region_base(MEMREGION_CPU1);
    if (!rom || memory_region_size(MEMREGION_CPU1) < 0x14000) return;
    set_memory_bank(1, rom + (data ? 0x10000 : 0xA000));
}

void ccastles_led_out_w(uint32_t offset, uint32_t data) {
    host_led_set(static_cast<int32_t>(offset & 1), static_cast<int32_t>(~data & 0xFF));
}

void ccastles_coin_meter_out_w(uint32_t offset, uint32_t data) { coin_meter_w((offset & 1) ^ 1, ~data & 0xFF); }

// Exactly the memory's size loads; a file of another length is ignored and
// the memory starts cleared, as without a file.
void ccastles_nvram_handler(HostFile* file, int32_t read_or_write) {
    if (!ccastles_nv_ram) return;
    if (read_or_write) {
        if (file) host_file_write(file, ccastles_nv_ram, CCASTLES_NV_SIZE);
        return;
    }
    if (nvram_read_exact(file, ccastles_nv_ram, CCASTLES_NV_SIZE)) return;
    std::memset(ccastles_nv_ram, 0, CCASTLES_NV_SIZE);
}
