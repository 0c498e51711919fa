// Machines and input lists of the Crazy Climber, Yamato and Swimmer boards,
// for the game entries of src/drivers/cclimber.cpp and for tests that build
// entries of their own around them.
#pragma once
#include <cstdint>

#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_cclimber;  // CC
extern MachineDescription machine_yamato;    // YA
extern MachineDescription machine_swimmer;

extern const InputPortTemplate input_ports_cclimber[];
extern const InputPortTemplate input_ports_ckong[];
extern const InputPortTemplate input_ports_rpatrolb[];
extern const InputPortTemplate input_ports_yamato[];
extern const InputPortTemplate input_ports_swimmer[];
extern const InputPortTemplate input_ports_guzzler[];

// Yamato's two bytes from the game CPU to the audio CPU.
extern int32_t yamato_sound_data[2];
