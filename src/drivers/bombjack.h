// The Bomb Jack machine, its input list and its sound-command latch, which
// reads back as 0 once read.
#pragma once
#include <cstdint>

#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_bombjack;
extern const InputPortTemplate input_ports_bombjack[];

extern uint8_t bombjack_sound_cmd;
void bombjack_sound_cmd_w(uint32_t offset, uint32_t data);
uint32_t bombjack_sound_cmd_r(uint32_t offset);
