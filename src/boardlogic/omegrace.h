// Omega Race board logic: the vector generator's go and status ports, the
// spinner's code table, the lamps and coin counters, the sound command and
// the 256 bytes of non-volatile RAM.
#pragma once
#include <cstdint>

struct HostFile;

extern uint8_t* omegrace_nvram;
extern int32_t omegrace_nvram_size;
extern const uint8_t omegrace_spinner_table[64];

void omegrace_machine_init();
uint32_t omegrace_vg_go_r(uint32_t offset);
uint32_t omegrace_watchdog_r(uint32_t offset);
uint32_t omegrace_vg_status_r(uint32_t offset);
uint32_t omegrace_spinner1_r(uint32_t offset);
void omegrace_leds_w(uint32_t offset, uint32_t data);
void omegrace_soundlatch_w(uint32_t offset, uint32_t data);
void omegrace_nvram_handler(HostFile* file, int32_t read_or_write);
