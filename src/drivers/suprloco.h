// The Super Locomotive machine and input list, for the game entry of
// src/drivers/suprloco.cpp and for tests.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_suprloco;
extern const InputPortTemplate input_ports_suprloco[];

void suprloco_sound_command_w(uint32_t offset, uint32_t data);
