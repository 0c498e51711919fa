// The Cosmic boards (Universal): Cosmic Guerilla on a TMS9980A, Cosmic
// Alien, Space Panic, Magical Spot II, Devil Zone and No Man's Land on Z80s.
// Machines, interrupt generators, handlers and input lists, for the game
// entries of src/drivers/cosmic.cpp and for tests.
#pragma once
#include <cstdint>

#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_cosmicg;
extern MachineDescription machine_cosmica;
extern MachineDescription machine_panic;
extern MachineDescription machine_magspot2;
extern MachineDescription machine_nomnlnd;

extern const InputPortTemplate input_ports_cosmicg[];
extern const InputPortTemplate input_ports_cosmica[];
extern const InputPortTemplate input_ports_panic[];
extern const InputPortTemplate input_ports_magspot2[];
extern const InputPortTemplate input_ports_devzone[];
extern const InputPortTemplate input_ports_nomnlnd[];

// The interrupt counter of cosmicg (0-15) and cosmica (0, 2 ... 62); a
// static kept from one game to the next.
extern int32_t cosmic_interrupt_counter;

// Puts every static of the family (board, video, sound) back to its
// program-start value (tests only).
void cosmic_reset_for_test();

int32_t cosmicg_interrupt();
int32_t cosmica_interrupt();
int32_t panic_interrupt();
int32_t magspot2_interrupt();

uint32_t cosmicg_port0_r(uint32_t offset);
uint32_t cosmica_counter_r(uint32_t offset);
uint32_t magspot2_coin_dip_r(uint32_t offset);
uint32_t nomnlnd_joystick_r(uint32_t offset);
