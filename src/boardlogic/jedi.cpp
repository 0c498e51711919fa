// Return of the Jedi board logic: see the header.
#include "boardlogic/jedi.h"

#include <cstring>

#include "core/cpuint.h"
#include "core/errorlog.h"
#include "core/host.h"
#include "core/inptport.h"
#include "core/memory.h"
#include "core/nvram.h"
#include "core/romload.h"
#include "soundchips/tms5220.h"

uint8_t* jedi_nvram = nullptr;
uint8_t jedi_link_flags = 0;

namespace {

uint8_t jedi_stick_axis = 0;
uint8_t jedi_to_audio = 0, jedi_to_main = 0;
uint8_t jedi_speech_byte = 0;

}  // namespace

uint32_t jedi_stick_r(uint32_t) {
    if (jedi_stick_axis == 0) return read_input_port(2);
    if (jedi_stick_axis == 2) return read_input_port(3);
    return 0;
}

void jedi_stick_select_w(uint32_t offset, uint32_t) { jedi_stick_axis = static_cast<uint8_t>(offset < 3 ? offset : 0); }

uint32_t jedi_main_status_r(uint32_t) {
    return ((jedi_link_flags & 0xC0u) >> 1) | (read_input_port(1) & 0x80u) | 0x1Bu;
}

void jedi_to_audio_w(uint32_t, uint32_t data) {
    jedi_to_audio = static_cast<uint8_t>(data);
    jedi_link_flags |= 0x80;
}

uint32_t jedi_from_main_r(uint32_t) {
    jedi_link_flags &= 0x7F;
    return jedi_to_audio;
}

void jedi_to_main_w(uint32_t, uint32_t data) {
    jedi_to_main = static_cast<uint8_t>(data);
    jedi_link_flags |= 0x40;
}

uint32_t jedi_from_audio_r(uint32_t) {
    jedi_link_flags &= 0xBF;
    return jedi_to_main;
}

uint32_t jedi_link_flags_r(uint32_t) { return jedi_link_flags; }

// Bit 0 clear holds the sound CPU in reset.
void jedi_audio_reset_w(uint32_t, uint32_t data) { drive_reset_line(1, (data & 1) ? LINE_CLEAR : LINE_ASSERT); }

void jedi_speech_port_w(uint32_t offset, uint32_t data) {
    if (offset < 0x0FF)
        jedi_speech_byte = static_cast<uint8_t>(data);
    else if (offset < 0x1FF)
        TMS5220_data_byte_w(0, jedi_speech_byte);
}

uint32_t jedi_speech_busy_r(uint32_t) { return TMS5220_ready_line_r() ? 0x00 : 0x80; }

// A later bit overrides an earlier one; none of the three leaves the bank.
void jedi_rom_page_w(uint32_t, uint32_t data) {
    uint8_t* rom = memory_region_base(MEMREGION_CPU1);
    if (!rom || memory_region_size(MEMREGION_CPU1) < 0x1C000) return;
    if (data & 1) set_memory_bank(1, rom + 0x10000);
    if (data & 2) set_memory_bank(1, rom + 0x14000);
    if (data & 4) set_memory_bank(1, rom + 0x18000);
}

// Exactly the memory's size loads; a file of another length is ignored and
// the memory starts cleared, as without a file.
void jedi_nvram_handler(HostFile* file, int32_t read_or_write) {
    if (!jedi_nvram) return;
    if (read_or_write) {
        if (file) host_file_write(file, jedi_nvram, JEDI_NV_SIZE);
        return;
    }
    if (nvram_read_exact(file, jedi_nvram, JEDI_NV_SIZE)) return;
    std::memset(jedi_nvram, 0, JEDI_NV_SIZE);
}

void jedi_board_reset_for_tests() {
    jedi_link_flags = 0;
    jedi_stick_axis = 0;
    jedi_to_audio = jedi_to_main = 0;
    jedi_speech_byte = 0;
}
