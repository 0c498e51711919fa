// The machines of the Twin Cobra and Wardner boards and their input lists,
// for the game entries of src/drivers/twincobr.cpp and src/drivers/wardner.cpp
// and for tests that build entries of their own around them.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_twincobr;
extern MachineDescription machine_wardner;
extern const InputPortTemplate input_ports_twincobr[];
extern const InputPortTemplate input_ports_twincobu[];
extern const InputPortTemplate input_ports_ktiger[];
extern const InputPortTemplate input_ports_fshark[];
extern const InputPortTemplate input_ports_skyshark[];
extern const InputPortTemplate input_ports_hishouza[];
extern const InputPortTemplate input_ports_wardner[];
extern const InputPortTemplate input_ports_pyros[];
extern const InputPortTemplate input_ports_wardnerj[];
