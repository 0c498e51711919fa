// Board logic of the Track & Field board (and the records handling Hyper
// Sports shares): the run cheat on input port 1 and the battery-kept world
// records with the "World Records" switch.
#pragma once
#include <cstdint>

struct HostFile;

extern uint8_t* trackfld_nvram;  // 0x2C00-0x2FFF (set by the write map)
extern int32_t trackfld_nvram_size;
extern int32_t trackfld_run_cheat_step;  // 0-3
extern const int32_t trackfld_run_cheat_table[4];
extern int32_t trackfld_records_flipped;

// 0x1281: port 1; while the run cheat button (bit 7, active low) is held,
// the first and third buttons of players 1 and 2 step through four patterns.
uint32_t trackfld_input_port_1_r(uint32_t offset);

// The records RAM: a file of exactly `expected` bytes is taken back; without
// one (or with one of another length, ignored with a log line) a "World
// Records" switch at "Don't Erase" is turned to "Erase on Reset" for the run
// and put back when the RAM is saved.
void konami_records_nvram(HostFile* file, int32_t read_or_write, uint8_t* ram, int32_t size, int32_t expected,
                          int32_t& flipped);
void trackfld_nvram_handler(HostFile* file, int32_t read_or_write);

// Test hook: back to the program-start state.
void trackfld_logic_reset_state();
