// The Rygar, Silkworm and Gemini Wing machines, their input lists, the banked
// ROM window of the main CPU and the ADPCM range player of the sound CPU.
#pragma once
#include <cstdint>

#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_rygar;
extern MachineDescription machine_silkworm;
extern MachineDescription machine_gemini;
extern const InputPortTemplate input_ports_rygar[];
extern const InputPortTemplate input_ports_silkworm[];
extern const InputPortTemplate input_ports_gemini[];

extern int32_t tecmo_adpcm_begin;
extern int32_t tecmo_adpcm_end;

void tecmo_rom_bank_w(uint32_t offset, uint32_t data);
void tecmo_adpcm_begin_w(uint32_t offset, uint32_t data);
void tecmo_adpcm_last_w(uint32_t offset, uint32_t data);
void tecmo_adpcm_volume_w(uint32_t offset, uint32_t data);

// Test hook: the ADPCM range back to its start values.
void tecmo_reset_state();
