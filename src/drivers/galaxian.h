// The sixteen machines of the Galaxian board family, their input lists and
// inits, for the game entries of src/drivers/galaxian.cpp and for tests that
// build entries of their own around them.
#pragma once
#include <cstdint>

#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_galaxian;  // G
extern MachineDescription machine_galapx;    // X
extern MachineDescription machine_pisces;    // U
extern MachineDescription machine_warofbug;  // W
extern MachineDescription machine_pacmanbl;  // B
extern MachineDescription machine_devilfsg;  // D
extern MachineDescription machine_zigzag;    // Z
extern MachineDescription machine_scramblb;  // S
extern MachineDescription machine_jumpbug;   // J
extern MachineDescription machine_azurian;   // A
extern MachineDescription machine_checkman;  // CK
extern MachineDescription machine_checkmaj;  // CJ
extern MachineDescription machine_mooncrst;  // M
extern MachineDescription machine_mooncrgx;  // N
extern MachineDescription machine_moonqsr;   // Q
extern MachineDescription machine_kingball;  // L

extern const InputPortTemplate input_ports_galaxian[];
extern const InputPortTemplate input_ports_superg[];
extern const InputPortTemplate input_ports_pisces[];
extern const InputPortTemplate input_ports_warofbug[];
extern const InputPortTemplate input_ports_pacmanbl[];
extern const InputPortTemplate input_ports_devilfsg[];
extern const InputPortTemplate input_ports_zigzag[];
extern const InputPortTemplate input_ports_scramblb[];
extern const InputPortTemplate input_ports_jumpbug[];
extern const InputPortTemplate input_ports_azurian[];
extern const InputPortTemplate input_ports_checkman[];
extern const InputPortTemplate input_ports_checkmaj[];
extern const InputPortTemplate input_ports_mooncrst[];
extern const InputPortTemplate input_ports_mooncrgx[];
extern const InputPortTemplate input_ports_moonqsr[];
extern const InputPortTemplate input_ports_kingball[];

void pisces_init();
void moonal2_init();

// King & Balloon speech interface and the Zig Zag AY latch (for tests).
extern int32_t kingball_speech_switch;
extern int32_t kingball_sound_byte;
extern int32_t zigzag_ay_latch;
