// The Cinematronics vector machines and input lists, for the game entries
// of src/drivers/cinemat.cpp and for tests.
#pragma once
#include <cstdint>

#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_spacewar, machine_barrier, machine_starhawk, machine_starcas, machine_tailg,
    machine_ripoff, machine_speedfrk, machine_sundance, machine_warrior, machine_armora, machine_solarq,
    machine_demon, machine_wotw, machine_boxingb;

extern const InputPortTemplate input_ports_spacewar[], input_ports_barrier[], input_ports_starhawk[],
    input_ports_starcas[], input_ports_tailg[], input_ports_ripoff[], input_ports_speedfrk[],
    input_ports_sundance[], input_ports_warrior[], input_ports_armora[], input_ports_solarq[], input_ports_demon[],
    input_ports_wotw[], input_ports_boxingb[];

// Null-ended list of the fourteen input lists.
extern const InputPortTemplate* const cinemat_input_lists[];

// Game inits (video options).
void barrier_init();
void starhawk_init();
void starcas_init();
void tailg_init();
void ripoff_init();
void speedfrk_init();
void sundance_init();
void warrior_init();
void armora_init();
void solarq_init();
void demon_init();
void wotw_init();
void boxingb_init();

// Port handlers.
uint32_t cinemat_input_port_r(uint32_t port);
uint32_t speedfrk_input_port_r(uint32_t port);
uint32_t boxingb_input_port_r(uint32_t port);
void cinemat_output_port_w(uint32_t port, uint32_t data);
uint32_t speedfrk_wheel_r();

// The sound routine the output latch calls with (bits, changed); null none.
using CinematSoundRoutine = void (*)(uint32_t bits, uint32_t changed);
extern CinematSoundRoutine cinemat_sound_routine;

// Board state that outlives a game (the output latch, Speed Freak's gear,
// dial and frame): back to its program-start values, for tests.
void cinemat_board_reset_state();
uint32_t cinemat_output_latch();
