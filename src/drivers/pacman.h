// The Pac-Man and Pengo boards' machines and input-port lists, for game
// entries made outside the board file (a game entry needs its machine, its
// input ports, its ROM list and its init).
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_pacman;    // Pac-Man board
extern MachineDescription machine_theglob;   // with a program bank (The Glob, Beastie Feastie)
extern MachineDescription machine_dremshpr;  // with an AY-8910 (Dream Shopper)
extern MachineDescription machine_vanvan;    // with two SN76496 (Van Van Car)
extern MachineDescription machine_alibaba;   // Ali Baba's board
extern MachineDescription machine_pengo;     // Pengo board

extern const InputPortTemplate input_ports_pacman[];
extern const InputPortTemplate input_ports_mspacman[];
extern const InputPortTemplate input_ports_crush[];
extern const InputPortTemplate input_ports_mbrush[];
extern const InputPortTemplate input_ports_paintrlr[];
extern const InputPortTemplate input_ports_ponpoko[];
extern const InputPortTemplate input_ports_eyes[];
extern const InputPortTemplate input_ports_mrtnt[];
extern const InputPortTemplate input_ports_lizwiz[];
extern const InputPortTemplate input_ports_theglob[];
extern const InputPortTemplate input_ports_dremshpr[];
extern const InputPortTemplate input_ports_vanvan[];
extern const InputPortTemplate input_ports_vanvans[];
extern const InputPortTemplate input_ports_alibaba[];
extern const InputPortTemplate input_ports_pengo[];
