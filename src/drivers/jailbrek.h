// The Jail Break machine and input list, for the game entry of
// src/drivers/jailbrek.cpp and for tests.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_jailbrek;
extern const InputPortTemplate input_ports_jailbrek[];
extern uint8_t* jailbrek_int_enable;  // the RAM byte at 0x2044: bit 0 NMI, bit 1 IRQ

void jailbrek_machine_init();
int32_t jailbrek_vblank_interrupt();
int32_t jailbrek_timed_interrupt();
