// The Scramble, Super Cobra, Frogger and Amidar board families: their
// machines, input lists, inits and the small board handlers, for the game
// entries of src/drivers/scramble.cpp, scobra.cpp, frogger.cpp and amidar.cpp
// and for tests that build entries of their own around them.
#pragma once
#include <cstdint>

#include "core/driver.h"
#include "core/inptport.h"
#include "drivers/unknown_roms.h"

struct GraphicsDecodeEntry;
struct AY8910Config;

// drivers/scramble
extern MachineDescription machine_scramble;  // SC
extern MachineDescription machine_theend;    // TE
extern MachineDescription machine_froggers;  // FG
extern MachineDescription machine_triplep;   // TP
extern MachineDescription machine_mariner;   // MR
extern MachineDescription machine_ckongs;    // CK
extern MachineDescription machine_mars;      // MA
extern MachineDescription machine_devilfsh;  // DF
extern MachineDescription machine_newsin7;   // NS
extern MachineDescription machine_hotshock;  // HS
extern MachineDescription machine_hunchbks;  // HB (game CPU: Signetics 2650)
// drivers/scobra
extern MachineDescription machine_scobra;    // SB
extern MachineDescription machine_stratgyx;  // SX
extern MachineDescription machine_armorcar;  // AR
extern MachineDescription machine_darkplnt;  // DP
extern MachineDescription machine_calipso;   // CA
extern MachineDescription machine_rescue;    // RS
extern MachineDescription machine_minefld;   // MF
extern MachineDescription machine_hustler;   // HU
extern MachineDescription machine_hustlerb;  // HV
// drivers/frogger
extern MachineDescription machine_frogger;   // F
extern MachineDescription machine_froggrmc;  // M
// drivers/amidar
extern MachineDescription machine_amidar;

// Shared by the two Scramble-class files.
extern const GraphicsDecodeEntry scramble_gfxdecodeinfo[];
extern const GraphicsDecodeEntry mariner_gfxdecodeinfo[];
extern const AY8910Config scramble_ay8910;
extern const AY8910Config frogger_ay8910;

extern const InputPortTemplate input_ports_scramble[];
extern const InputPortTemplate input_ports_atlantis[];
extern const InputPortTemplate input_ports_theend[];
extern const InputPortTemplate input_ports_froggers[];
extern const InputPortTemplate input_ports_amidars[];
extern const InputPortTemplate input_ports_triplep[];
extern const InputPortTemplate input_ports_ckongs[];
extern const InputPortTemplate input_ports_mars[];
extern const InputPortTemplate input_ports_devilfsh[];
extern const InputPortTemplate input_ports_newsin7[];
extern const InputPortTemplate input_ports_hotshock[];
extern const InputPortTemplate input_ports_hunchbks[];
extern const InputPortTemplate input_ports_scobra[];
extern const InputPortTemplate input_ports_scobras[];
extern const InputPortTemplate input_ports_stratgyx[];
extern const InputPortTemplate input_ports_armorcar[];
extern const InputPortTemplate input_ports_moonwar2[];
extern const InputPortTemplate input_ports_monwar2a[];
extern const InputPortTemplate input_ports_spdcoin[];
extern const InputPortTemplate input_ports_darkplnt[];
extern const InputPortTemplate input_ports_tazmania[];
extern const InputPortTemplate input_ports_calipso[];
extern const InputPortTemplate input_ports_anteater[];
extern const InputPortTemplate input_ports_rescue[];
extern const InputPortTemplate input_ports_minefld[];
extern const InputPortTemplate input_ports_losttomb[];
extern const InputPortTemplate input_ports_superbon[];
extern const InputPortTemplate input_ports_hustler[];
extern const InputPortTemplate input_ports_frogger[];
extern const InputPortTemplate input_ports_froggrmc[];
extern const InputPortTemplate input_ports_amidar[];
extern const InputPortTemplate input_ports_amidaru[];
extern const InputPortTemplate input_ports_amidaro[];
extern const InputPortTemplate input_ports_turtles[];
extern const InputPortTemplate input_ports_turpin[];
extern const InputPortTemplate input_ports_600[];

// Inits and handlers.
void moonwar2_init();
uint32_t moonwar2_input_r(uint32_t offset);
uint32_t ckongs_input_1_r(uint32_t offset);
uint32_t ckongs_input_2_r(uint32_t offset);
void scobra_machine_start();
void scramble_coin_meter_1_w(uint32_t offset, uint32_t data);
void scramble_coin_meter_2_w(uint32_t offset, uint32_t data);
void stratgyx_coin_meter_w(uint32_t offset, uint32_t data);
uint32_t hunchbks_mirror_1000_r(uint32_t offset);
void hunchbks_mirror_1000_w(uint32_t offset, uint32_t data);
void amidar_coin_meter_0_w(uint32_t offset, uint32_t data);
void amidar_coin_meter_1_w(uint32_t offset, uint32_t data);

// Entries whose ROM list is not known carry their board's machine with this
// video start, which refuses the game with a message, and no graphics to
// decode (there are no graphics ROMs to decode them from).
constexpr MachineDescription without_roms(MachineDescription m) {
    m.gfxdecodeinfo = nullptr;
    m.vh_start = unknown_roms_video_start;
    return m;
}
