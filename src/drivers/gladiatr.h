// The Gladiator machine, its input list and its board handlers.
#pragma once
#include <cstdint>

#include "core/driver.h"
#include "core/host.h"
#include "core/inptport.h"

extern MachineDescription machine_gladiatr;
extern const InputPortTemplate input_ports_gladiatr[];

void gladiatr_machine_init();
void gladiatr_bankswitch_w(uint32_t offset, uint32_t data);
uint32_t gladiatr_bankswitch_r(uint32_t offset);
void gladiatr_irq_patch_w(uint32_t offset, uint32_t data);
void gladiatr_sound_command_w(uint32_t offset, uint32_t data);
uint32_t gladiatr_sound_latch_r(uint32_t offset);
void gladiatr_adpcm_w(uint32_t offset, uint32_t data);
uint32_t gladiatr_ym_portb_r(uint32_t offset);
void gladiatr_ym_irq(int32_t state);
void gladiatr_nvram_io(HostFile* file, int32_t read_or_write);
uint32_t gladiatr_8741_0_r(uint32_t port);
uint32_t gladiatr_8741_1_r(uint32_t port);
uint32_t gladiatr_8741_2_r(uint32_t port);
uint32_t gladiatr_8741_3_r(uint32_t port);
// Forgets the stored bank value, kept across games (for tests).
void gladiatr_reset_state();
