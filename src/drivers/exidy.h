// The Exidy 6502 machines and input list, for the game entries of
// src/drivers/exidy.cpp and for tests.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_exidy_targ, machine_exidy_mtrap, machine_exidy_venture, machine_exidy_pepper2,
    machine_exidy_fax;
extern const InputPortTemplate input_ports_exidy[];
