// The Mega System 1 machines and input lists, for the game entries of
// src/drivers/megasys1.cpp and for tests.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

// Gives external linkage to eleven machine descriptions and nineteen input lists, so other sources
// can take their addresses without seeing how they are built. Each machine declared here has an
// input list with the same suffix; eight lists, such as chimerab and rodland, have no machine of
// their own name.
extern MachineDescription machine_64street;
extern MachineDescription machine_bigstrik;
extern MachineDescription machine_cybattlr;
extern MachineDescription machine_avspirit;
extern MachineDescription machine_edf;
extern MachineDescription machine_astyanax;
extern MachineDescription machine_phantasm;
extern MachineDescription machine_p47;
extern MachineDescription machine_iganinju;
extern MachineDescription machine_lomakai;
extern MachineDescription machine_peekaboo;

// A const array at namespace scope has internal linkage by default in C++, so the defining source
// needs this declaration in view to share the name. The bound is open, so sizeof cannot count
// entries here.
extern const InputPortTemplate input_ports_64street[];
extern const InputPortTemplate input_ports_astyanax[];
extern const InputPortTemplate input_ports_avspirit[];
extern const InputPortTemplate input_ports_phantasm[];
extern const InputPortTemplate input_ports_bigstrik[];
extern const InputPortTemplate input_ports_chimerab[];
extern const InputPortTemplate input_ports_cybattlr[];
extern const InputPortTemplate input_ports_edf[];
extern const InputPortTemplate input_ports_hachoo[];
extern const InputPortTemplate input_ports_iganinju[];
extern const InputPortTemplate input_ports_kickoff[];
extern const InputPortTemplate input_ports_lomakai[];
extern const InputPortTemplate input_ports_p47[];
extern const InputPortTemplate input_ports_peekaboo[];
extern const InputPortTemplate input_ports_plusalph[];
extern const InputPortTemplate input_ports_rodland[];
extern const InputPortTemplate input_ports_stdragon[];
extern const InputPortTemplate input_ports_soldamj[];
extern const InputPortTemplate input_ports_tshingen[];
