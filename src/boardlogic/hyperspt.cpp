// Board logic of the Hyper Sports board: the Track & Field run cheat and
// records handling with the board's own step, flag and 2 KB of RAM.
#include "boardlogic/hyperspt.h"

#include "boardlogic/trackfld.h"
#include "core/inptport.h"

uint8_t* hyperspt_nvram = nullptr;
int32_t hyperspt_nvram_size = 0;
int32_t hyperspt_run_cheat_step = 0;
int32_t hyperspt_records_flipped = 0;

uint32_t hyperspt_input_port_1_r(uint32_t) {
    const uint32_t v = read_input_port(1);
    if (v & 0x80) return v;
    const uint32_t r = (v | 0x55) & static_cast<uint32_t>(trackfld_run_cheat_table[hyperspt_run_cheat_step]);
    hyperspt_run_cheat_step = (hyperspt_run_cheat_step + 1) % 4;
    return r;
}

void hyperspt_nvram_handler(HostFile* file, int32_t read_or_write) {
    konami_records_nvram(file, read_or_write, hyperspt_nvram, hyperspt_nvram_size, 2048, hyperspt_records_flipped);
}

void hyperspt_logic_reset_state() {
    hyperspt_run_cheat_step = 0;
    hyperspt_records_flipped = 0;
}
