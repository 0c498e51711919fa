// Board logic of the Hyper Sports board: the run cheat on input port 1 and
// the battery-kept world records (Hyper Sports; Road Fighter keeps none).
#pragma once
#include <cstdint>

struct HostFile;

extern uint8_t* hyperspt_nvram;  // 0x3800-0x3FFF (set by the write map)
extern int32_t hyperspt_nvram_size;
extern int32_t hyperspt_run_cheat_step;  // 0-3
extern int32_t hyperspt_records_flipped;

uint32_t hyperspt_input_port_1_r(uint32_t offset);
void hyperspt_nvram_handler(HostFile* file, int32_t read_or_write);

// Test hook: back to the program-start state.
void hyperspt_logic_reset_state();
