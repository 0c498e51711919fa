// The 8080 black-and-white board family (Space Invaders and its relatives):
// machines, input lists and the board logic, for src/drivers/8080bw.cpp and tests.
#pragma once
#include <cstdint>

#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_invaders, machine_invadpt2, machine_rollingc, machine_schaser, machine_polaris,
    machine_invad2ct, machine_seawolf, machine_gunfight, machine_boothill, machine_dplay, machine_m4,
    machine_clowns, machine_spcenctr, machine_checkmat, machine_280zzzap, machine_shuffle, machine_bowler,
    machine_blueshrk, machine_desertgu, machine_bandido;

extern const InputPortTemplate input_ports_seawolf[], input_ports_gunfight[], input_ports_tornbase[],
    input_ports_280zzzap[], input_ports_maze[], input_ports_boothill[], input_ports_checkmat[],
    input_ports_desertgu[], input_ports_einnings[], input_ports_lagunar[], input_ports_gmissile[],
    input_ports_m4[], input_ports_clowns[], input_ports_shuffle[], input_ports_dogpatch[],
    input_ports_spcenctr[], input_ports_phantom2[], input_ports_bowler[], input_ports_invaders[],
    input_ports_blueshrk[], input_ports_invad2ct[], input_ports_invadpt2[], input_ports_earthinv[],
    input_ports_spaceatt[], input_ports_sinvemag[], input_ports_sitv[], input_ports_spceking[],
    input_ports_spacewr3[], input_ports_jspecter[], input_ports_cosmicmo[], input_ports_invrvnge[],
    input_ports_spclaser[], input_ports_galxwars[], input_ports_lrescue[], input_ports_rollingc[],
    input_ports_schaser[], input_ports_lupin3[], input_ports_polaris[], input_ports_ozmawars[],
    input_ports_spaceph[], input_ports_ballbomb[], input_ports_bandido[], input_ports_helifire[],
    input_ports_spacefev[];

// The shift register.
void bw8080_shift_data_w(uint32_t offset, uint32_t data);
void bw8080_shift_amount_w(uint32_t offset, uint32_t data);
uint32_t bw8080_shift_result_r(uint32_t offset);
uint32_t bw8080_shift_result_rev_r(uint32_t offset);
uint32_t bw8080_shift_result_inv_r(uint32_t offset);
uint32_t bw8080_shift_result_auto_r(uint32_t offset);

// Two interrupts a frame: RST 1 and RST 2 in turn, carried on across games.
int32_t bw8080_interrupt();
extern int32_t bw8080_interrupt_count;

// Per-game input decoders.
uint32_t gunfight_port_0_r(uint32_t offset);
uint32_t gunfight_port_1_r(uint32_t offset);
uint32_t seawolf_port_1_r(uint32_t offset);
uint32_t spcenctr_port_0_r(uint32_t offset);
uint32_t spcenctr_port_1_r(uint32_t offset);
uint32_t desertgu_port_1_r(uint32_t offset);
void desertgu_controller_select_w(uint32_t offset, uint32_t data);

// For tests: the board state that outlives games back at zero.
void bw8080_board_reset_for_test();
