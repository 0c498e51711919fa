// The Pang board family's machines and input lists, for the game entries of
// src/drivers/mitchell.cpp and for tests.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_pang;
extern MachineDescription machine_mitchell_keyboard;
extern MachineDescription machine_mgakuen;
extern const InputPortTemplate input_ports_mgakuen[];
extern const InputPortTemplate input_ports_mahjong2[];
extern const InputPortTemplate input_ports_pkladies[];
extern const InputPortTemplate input_ports_pang[];
extern const InputPortTemplate input_ports_quiz[];
extern const InputPortTemplate input_ports_block[];
