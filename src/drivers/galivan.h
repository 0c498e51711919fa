// The machines of the Galivan family and its input lists, for the game
// entries of src/drivers/galivan.cpp and for tests that build entries of
// their own around them.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_galivan;
extern MachineDescription machine_ninjemak;
extern const InputPortTemplate input_ports_galivan[];
extern const InputPortTemplate input_ports_dangar[];
extern const InputPortTemplate input_ports_dangar2[];
extern const InputPortTemplate input_ports_dangarb[];
extern const InputPortTemplate input_ports_ninjemak[];
extern const InputPortTemplate input_ports_youma[];
