// The Astrocade board's machines, interrupt generators, machine inits and
// input lists, for the game entries of src/drivers/wow.cpp and for tests.
#pragma once
#include <cstdint>

#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_wow;
extern MachineDescription machine_robby;
extern MachineDescription machine_gorf;
extern MachineDescription machine_spacezap;
extern MachineDescription machine_seawolf2;
extern MachineDescription machine_ebases;

extern const InputPortTemplate input_ports_wow[];
extern const InputPortTemplate input_ports_robby[];
extern const InputPortTemplate input_ports_gorf[];
extern const InputPortTemplate input_ports_spacezap[];
extern const InputPortTemplate input_ports_seawolf2[];
extern const InputPortTemplate input_ports_ebases[];

// 256 calls a frame: each advances the scan line and draws it.
int32_t wow_interrupt();
int32_t gorf_interrupt();

void wow_init();
void gorf_init();
void seawolf2_init();
void ebases_init();

uint32_t seawolf2_controller1_r(uint32_t offset);
uint32_t seawolf2_controller2_r(uint32_t offset);
uint32_t ebases_trackball_r(uint32_t offset);
void ebases_trackball_select_w(uint32_t offset, uint32_t data);
uint32_t gorf_status_r(uint32_t offset);
uint32_t gorf_io_r(uint32_t offset);

// Gorf's eight output latches of ports 0x15 and 0x16, and Extra Bases'
// trackball selection (kept across games; reset by the test hook).
extern uint8_t gorf_io_latch[2][8];
extern int32_t ebases_trackball_select;
extern int32_t gorf_status_counter;
void wow_board_reset_for_test();
