// The Orca Zodiack and Percussor machines and their input lists, for the
// game entries of src/drivers/zodiack.cpp and for tests.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_zodiack;
extern MachineDescription machine_percuss;
extern const InputPortTemplate input_ports_zodiack[];
extern const InputPortTemplate input_ports_moguchan[];
extern const InputPortTemplate input_ports_dogfight[];
extern const InputPortTemplate input_ports_percuss[];
