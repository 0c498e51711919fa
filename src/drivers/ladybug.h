// The Lady Bug machine, its interrupt generator and input lists, for the game
// entries of src/drivers/ladybug.cpp and for tests.
#pragma once
#include <cstdint>

#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_ladybug;
extern const InputPortTemplate input_ports_ladybug[];
extern const InputPortTemplate input_ports_snapjack[];
extern const InputPortTemplate input_ports_cavenger[];

// Coin 1 gives the NMI, else coin 2 the IRQ, else nothing.
int32_t ladybug_coin_interrupt();

// Test hook: the flip latch back to its program-start value.
void ladybug_reset_for_test();
