// The Great Swordsman machine, its input list and the sub CPU's NMI control.
#pragma once
#include <cstdint>

#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_gsword;
extern const InputPortTemplate input_ports_gsword[];

// The sub CPU's NMI gate: the step (0 or 4) and the running counter.
extern int32_t gsword_nmi_step;
extern int32_t gsword_nmi_count;

void gsword_game_init();
void gsword_machine_init();
// Four calls a frame: the counter adds the step; at 4 or more an NMI.
int32_t gsword_snd_interrupt();
// AY chip 1 port A: 0x02 stops the NMIs, 0x0D, 0x0F, 0xFE and 0xFF start them.
void gsword_nmi_set_w(uint32_t offset, uint32_t data);
uint32_t gsword_8741_2_r(uint32_t port);
uint32_t gsword_8741_3_r(uint32_t port);
void gsword_adpcm_data_w(uint32_t offset, uint32_t data);
void gsword_soundlatch_w(uint32_t offset, uint32_t data);
