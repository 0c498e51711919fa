// The Donkey Kong board family: Radar Scope, Donkey Kong, Donkey Kong Junior,
// Donkey Kong 3 and the two Signetics 2650 conversions. Machines, input lists
// and the small board handlers, for src/drivers/dkong.cpp and tests.
#pragma once
#include <cstdint>

#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_radarscp, machine_dkong, machine_dkongjr, machine_dkong3, machine_hunchbkd,
    machine_herbiedk;

extern const InputPortTemplate input_ports_dkong[], input_ports_dkong3[], input_ports_hunchbkd[],
    input_ports_herbiedk[];

extern const GameEntry driver_herocast;  // defined, not listed

// Donkey Kong 3: bit 0 set lets both N2A03s run, clear holds them in reset.
void dkong3_audio_reset_w(uint32_t offset, uint32_t data);

// The 2650 conversions.
uint32_t dkong_sense_set_r(uint32_t offset);
int32_t hunchbkd_vblank_irq();
int32_t herbiedk_vblank_sense();
void hunchbkd_data_port_w(uint32_t offset, uint32_t data);
uint32_t hunchbkd_loopback_r(uint32_t offset);
// The last level given to the 2650's SENSE input (-1 before any).
int32_t dkong_sense_level();

// For tests: the conversions' latch and SENSE record back at their start values.
void dkong_board_reset_for_test();
