// Cabal machines and input list (for tests).
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_cabal;
extern MachineDescription machine_cabalbl;
extern const GameEntry driver_cabal;
extern const GameEntry driver_cabal2;
extern const GameEntry driver_cabalbl;
extern const InputPortTemplate input_ports_cabal[];
