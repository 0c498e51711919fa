// Cloud 9 board logic: see the header.
#include "boardlogic/cloud9.h"

#include <cstring>

#include "core/errorlog.h"
#include "core/host.h"
#include "core/nvram.h"

uint8_t* cloud9_nv_ram = nullptr;

void cloud9_led_out_w(uint32_t, uint32_t) {}

// Exactly the memory's size loads; a file of another length is ignored and
// the memory starts cleared, as without a file.
void cloud9_nvram_handler(HostFile* file, int32_t read_or_write) {
    if (!cloud9_nv_ram) return;
    if (read_or_write) {
        if (file) host_file_write(file, cloud9_nv_ram, CLOUD9_NV_SIZE);
        return;
    }
    if (nvram_read_exact(file, cloud9_nv_ram, CLOUD9_NV_SIZE)) return;
    std::memset(cloud9_nv_ram, 0, CLOUD9_NV_SIZE);
}
