// The Punch-Out!! board family: Punch-Out!!, Super Punch-Out!! and Arm
// Wrestling. Machines, input lists and the board handlers, for
// src/drivers/punchout.cpp and tests.
#pragma once
#include <cstdint>

#include "core/driver.h"
#include "core/inptport.h"

struct HostFile;

extern MachineDescription machine_punchout, machine_armwrest;
extern const InputPortTemplate input_ports_punchout[], input_ports_spnchout[], input_ports_armwrest[];

// The 1 KB of battery RAM at main-CPU 0xC000.
extern uint8_t* punchout_nvram;
extern int32_t punchout_nvram_size;
constexpr int32_t PUNCHOUT_NVRAM_BYTES = 1024;

uint32_t punchout_dsw2_busy_r(uint32_t offset);
void punchout_audio_reset_w(uint32_t offset, uint32_t data);
void punchout_speech_reset_w(uint32_t offset, uint32_t data);
void punchout_speech_start_w(uint32_t offset, uint32_t data);
void punchout_speech_vcu_w(uint32_t offset, uint32_t data);
void punchout_nvram_handler(HostFile* file, int32_t read_or_write);
