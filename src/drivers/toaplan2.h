// The machines of the second-generation Toaplan boards and their input
// lists, for the game entries of src/drivers/toaplan2.cpp and for tests.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_tekipaki, machine_ghox, machine_dogyuun, machine_kbash, machine_tatsujn2,
    machine_pipibibs, machine_whoopee, machine_fixeight, machine_vfive, machine_batsugun, machine_snowbro2;
extern const InputPortTemplate input_ports_tekipaki[], input_ports_ghox[], input_ports_dogyuun[],
    input_ports_kbash[], input_ports_tatsujn2[], input_ports_pipibibs[], input_ports_whoopee[],
    input_ports_batsugun[], input_ports_snowbro2[];
// Entries kept out of the game list.
extern const GameEntry driver_tatsujn2, driver_pipibibi, driver_fixeight;
