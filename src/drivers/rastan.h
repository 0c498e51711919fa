// The machines of the Rastan, Rainbow Islands and Jumping boards and their
// input lists, for the game entries of src/drivers/rastan.cpp and
// src/drivers/rainbow.cpp and for tests.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_rastan;
extern MachineDescription machine_rainbow;
extern MachineDescription machine_jumping;
extern const InputPortTemplate input_ports_rastan[];
extern const InputPortTemplate input_ports_rastanu[];
extern const InputPortTemplate input_ports_rainbow[];
extern const InputPortTemplate input_ports_jumping[];

// Graphics layouts shared by the two source files.
extern const GraphicsDecodeEntry rastan_gfxdecodeinfo[];
extern const GraphicsDecodeEntry rainbow_gfxdecodeinfo[];
extern const GraphicsDecodeEntry jumping_gfxdecodeinfo[];
