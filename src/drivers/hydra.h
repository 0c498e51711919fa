// Hydra and Pit Fighter: a 68000 at 14 MHz, the JSA sound board with an
// OKIM6295, an EEPROM, analog controls (Hydra) through an ADC. Video is
// boardvideo/hydra.
#pragma once
#include <cstdint>

struct MachineDescription;
struct InputPortTemplate;

extern MachineDescription machine_hydra;
extern const InputPortTemplate* const hydra_input_list;
extern const InputPortTemplate* const pitfight_input_list;

// The ADC: the channel chosen by the address written, the value read (kept
// across games).
void hydra_adc_select_w(uint32_t offset, uint32_t data);
uint32_t hydra_adc_r(uint32_t offset);
void hydra_adc_reset_for_test();
