// The Sega G80 raster machines and input lists, for the game entries of
// src/drivers/segar.cpp and for tests.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_astrob;
extern MachineDescription machine_005;
extern MachineDescription machine_monsterb;
extern MachineDescription machine_spaceod;
extern MachineDescription machine_pignewt;
extern MachineDescription machine_sindbadm;

extern const InputPortTemplate input_ports_astrob[];
extern const InputPortTemplate input_ports_astrob1[];
extern const InputPortTemplate input_ports_005[];
extern const InputPortTemplate input_ports_monsterb[];
extern const InputPortTemplate input_ports_spaceod[];
extern const InputPortTemplate input_ports_pignewt[];
extern const InputPortTemplate input_ports_pignewta[];
extern const InputPortTemplate input_ports_sindbadm[];
