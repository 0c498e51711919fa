// The NewZealand Story boards: machines and input lists.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

// Makes six machine descriptions and eleven input lists linkable from other sources; a game entry
// pairs one machine with one input list by address, so games that differ in switches alone can run
// on one machine.
extern MachineDescription machine_extrmatn;
extern MachineDescription machine_plumppop;
extern MachineDescription machine_tnzs;
extern MachineDescription machine_tnzsb;
extern MachineDescription machine_insectx;
extern MachineDescription machine_kageki;

// Unsized arrays: a reader can't take their length here and has to walk each list to its end
// marker.
extern const InputPortTemplate input_ports_extrmatn[];
extern const InputPortTemplate input_ports_arkanoi2[];
extern const InputPortTemplate input_ports_ark2us[];
extern const InputPortTemplate input_ports_plumppop[];
extern const InputPortTemplate input_ports_drtoppel[];
extern const InputPortTemplate input_ports_chukatai[];
extern const InputPortTemplate input_ports_tnzs[];
extern const InputPortTemplate input_ports_tnzsb[];
extern const InputPortTemplate input_ports_tnzs2[];
extern const InputPortTemplate input_ports_insectx[];
extern const InputPortTemplate input_ports_kageki[];
