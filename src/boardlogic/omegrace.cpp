// Omega Race board logic. The non-volatile RAM is taken back only from a
// file of exactly 256 bytes; any other length is ignored with a message and
// the RAM starts cleared.
#include "boardlogic/omegrace.h"

#include <cstring>

#include "boardvideo/avgdvg.h"
#include "core/cpuint.h"
#include "core/errorlog.h"
#include "core/host.h"
#include "core/inptport.h"
#include "core/nvram.h"
#include "core/romload.h"
#include "core/sndintrf.h"

uint8_t* omegrace_nvram = nullptr;
int32_t omegrace_nvram_size = 0;

namespace {
constexpr int32_t NVRAM_BYTES = 256;
}

const uint8_t omegrace_spinner_table[64] = {
    0x00, 0x04, 0x14, 0x10, 0x18, 0x1C, 0x5C, 0x58, 0x50, 0x54, 0x44, 0x40, 0x48, 0x4C, 0x6C, 0x68,
    0x60, 0x64, 0x74, 0x70, 0x78, 0x7C, 0xFC, 0xF8, 0xF0, 0xF4, 0xE4, 0xE0, 0xE8, 0xEC, 0xCC, 0xC8,
    0xC0, 0xC4, 0xD4, 0xD0, 0xD8, 0xDC, 0x9C, 0x98, 0x90, 0x94, 0x84, 0x80, 0x88, 0x8C, 0xAC, 0xA8,
    0xA0, 0xA4, 0xB4, 0xB0, 0xB8, 0xBC, 0x3C, 0x38, 0x30, 0x34, 0x24, 0x20, 0x28, 0x2C, 0x0C, 0x08,
};

void omegrace_machine_init() { avgdvg_halt_w(0, 0); }

uint32_t omegrace_vg_go_r(uint32_t) {
    avgdvg_run_list_w(0, 0);
    return 0;
}

uint32_t omegrace_watchdog_r(uint32_t) { return 0; }

uint32_t omegrace_vg_status_r(uint32_t) { return avgdvg_idle_r(0) ? 0 : 0x80; }

uint32_t omegrace_spinner1_r(uint32_t) { return omegrace_spinner_table[read_input_port(4) & 0x3F]; }

// Lamp n lights while bit 2 + n of the data is clear.
void omegrace_leds_w(uint32_t, uint32_t data) {
    coin_meter_w(0, data & 1);
    coin_meter_w(1, data & 2);
    host_led_set(0, (data & 0x04) ? 0 : 1);
    host_led_set(1, (data & 0x08) ? 0 : 1);
}

void omegrace_soundlatch_w(uint32_t offset, uint32_t data) {
    write_sound_latch1_w(offset, data);
    raise_cpu_interrupt(1, 0xFF);  // an IRQ with 0xFF on the data bus
}

void omegrace_nvram_handler(HostFile* file, int32_t read_or_write) {
    if (!omegrace_nvram || omegrace_nvram_size < NVRAM_BYTES) return;
    if (read_or_write) {
        if (file) host_file_write(file, omegrace_nvram, NVRAM_BYTES);
        return;
    }
    std::memset(omegrace_nvram, 0, NVRAM_BYTES);
    nvram_read_exact(file, omegrace_nvram, NVRAM_BYTES);
}
