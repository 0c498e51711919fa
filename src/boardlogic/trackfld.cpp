// Board logic of the Track & Field board.
#include "boardlogic/trackfld.h"

#include <cstring>
#include <vector>

#include "core/errorlog.h"
#include "core/host.h"
#include "core/inptport.h"
#include "core/machine.h"
#include "core/nvram.h"

// Feeds the run cheat into input port 1 and loads or saves the records RAM. The caller of
// konami_records_nvram supplies the RAM, its length and a flag, which carries a switch change made
// at load time over to the later save.
uint8_t* trackfld_nvram = nullptr;
int32_t trackfld_nvram_size = 0;
int32_t trackfld_run_cheat_step = 0;
const int32_t trackfld_run_cheat_table[4] = {0xEE, 0xFF, 0xBB, 0xAA};
int32_t trackfld_records_flipped = 0;

namespace {

constexpr int32_t TRACKFLD_NVRAM_BYTES = 1024;

// The running game's live "World Records" switch, or null.
InputPortEntry* records_switch() {
    InputPortEntry* in = Machine->input_ports;
    if (!in) return nullptr;
    for (; in->type != IPT_LIST_END; in++) {
        // strcmp needs a real string, so null and default names are passed over first.
        if (!in->name || in->name == IP_NAME_DEFAULT) continue;
        if (std::strcmp(in->name, "World Records") == 0) return in;
    }
    return nullptr;
}

}  // namespace

uint32_t trackfld_input_port_1_r(uint32_t) {
    const uint32_t v = read_input_port(1);
    if (v & 0x80) return v;
    // With v at 0, successive reads give 0x44, 0x55, 0x11 and 0x00. The step moves only on reads
    // with bit 7 low and keeps its place between presses.
    const uint32_t r = (v | 0x55) & static_cast<uint32_t>(trackfld_run_cheat_table[trackfld_run_cheat_step]);
    trackfld_run_cheat_step = (trackfld_run_cheat_step + 1) % 4;
    return r;
}

void konami_records_nvram(HostFile* file, int32_t read_or_write, uint8_t* ram, int32_t size, int32_t expected,
                          int32_t& flipped) {
    if (!ram || size < expected) return;
    if (read_or_write) {
        if (file) host_file_write(file, ram, expected);
        if (flipped) {
            InputPortEntry* sw = records_switch();
            // A switch no longer at 0 was changed during the run, and that choice is kept.
            if (sw && sw->default_value == 0) sw->default_value = sw->mask;
        }
        flipped = 0;
        return;
    }
    if (nvram_read_exact(file, ram, expected)) {
        flipped = 0;
        return;
    }
    InputPortEntry* sw = records_switch();
    // Only a switch this load really turned sets the flag, so saving never alters one that was
    // already at 0.
    if (sw && sw->default_value == sw->mask) {
        sw->default_value = 0;
        flipped = 1;
    }
}

void trackfld_nvram_handler(HostFile* file, int32_t read_or_write) {
    konami_records_nvram(file, read_or_write, trackfld_nvram, trackfld_nvram_size, TRACKFLD_NVRAM_BYTES,
                         trackfld_records_flipped);
}

void trackfld_logic_reset_state() {
    trackfld_run_cheat_step = 0;
    trackfld_records_flipped = 0;
}
