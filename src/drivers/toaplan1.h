// The machines of the first-generation Toaplan boards and their input
// lists, for the game entries of src/drivers/toaplan1.cpp and for tests.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_rallybik, machine_truxton, machine_hellfire, machine_zerowing,
    machine_demonwld, machine_fireshrk, machine_outzone, machine_vimana;
extern const InputPortTemplate input_ports_rallybik[], input_ports_truxton[], input_ports_hellfire[],
    input_ports_zerowing[], input_ports_demonwld[], input_ports_fireshrk[], input_ports_samesame[],
    input_ports_outzone[], input_ports_vimana[], input_ports_vimanan[];
