// The machines of the Irem M72 family and its input lists, for the game
// entries of src/drivers/m72.cpp and for tests that build entries of their
// own around them.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_m72_rtype;
extern MachineDescription machine_m72;
extern MachineDescription machine_m72_xmultipl;
extern MachineDescription machine_m72_dbreed;
extern MachineDescription machine_m72_rtype2;
extern MachineDescription machine_m72_majtitle;
extern MachineDescription machine_m72_hharry;
extern MachineDescription machine_m72_hharryu;
extern MachineDescription machine_m72_poundfor;

extern const InputPortTemplate input_ports_rtype[];
extern const InputPortTemplate input_ports_rtypeu[];
extern const InputPortTemplate input_ports_bchopper[];
extern const InputPortTemplate input_ports_nspirit[];
extern const InputPortTemplate input_ports_imgfight[];
extern const InputPortTemplate input_ports_loht[];
extern const InputPortTemplate input_ports_xmultipl[];
extern const InputPortTemplate input_ports_dbreed[];
extern const InputPortTemplate input_ports_rtype2[];
extern const InputPortTemplate input_ports_hharry[];
extern const InputPortTemplate input_ports_gallop[];
extern const InputPortTemplate input_ports_poundfor[];

// Entries defined but not in the game list (kengo, poundfor), and the ROM
// list hharryu would use (the program files of hharry's set).
extern const GameEntry driver_kengo;
extern const GameEntry driver_poundfor;
