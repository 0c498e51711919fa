// The Z80 MCR machines (mcr1, mcr2, journey, mcr3 and its sound-board
// variants), their game inits and the per-game input handlers, for the game
// entries of src/drivers/mcr.cpp and src/drivers/mcr3.cpp and for tests.
#pragma once
#include <cstdint>

#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_mcr1;
extern MachineDescription machine_mcr2;
extern MachineDescription machine_journey;
extern MachineDescription machine_mcr3;
extern MachineDescription machine_destderb;
extern MachineDescription machine_mono6809;
extern MachineDescription machine_rampage;
extern MachineDescription machine_powerdrv;

extern const InputPortTemplate input_ports_tapper[];

// The mcr3 main board's memory map and graphics decode (also used by the
// Discs of Tron board).
struct GraphicsDecodeEntry;
extern const ReadRange mcr3_readmem[];
extern const WriteRange mcr3_writemem[];
extern const GraphicsDecodeEntry mcr3_gfxdecodeinfo[];

void solarfox_init();
void kick_init();
void mcr2_game_init();
void wacko_init();
void kroozr_init();
void journey_init();
void tapper_init();
void timber_init();
void destderb_init();
void sarge_init();
void rampage_init();
void powerdrv_init();
void maxrpm_init();

uint32_t kroozr_dial_r(uint32_t offset);
uint32_t kroozr_stick_x_r(uint32_t offset);
uint32_t kroozr_stick_y_r(uint32_t offset);

uint32_t sarge_stick1_r(uint32_t offset);
uint32_t sarge_stick2_r(uint32_t offset);
uint32_t powerdrv_port2_r(uint32_t offset);
void powerdrv_toggle_w(uint32_t offset, uint32_t data);
int32_t powerdrv_interrupt();
void maxrpm_select_w(uint32_t offset, uint32_t data);
uint32_t maxrpm_analog_r(uint32_t offset);
uint32_t maxrpm_shifter_r(uint32_t offset);
void mcr3_invert_background();

// mcr3 game-input state.
extern uint8_t mcr3_input_select;
extern int8_t maxrpm_gear[2];
extern uint8_t maxrpm_last_buttons;
// Back to the values of a program start (for tests).
void mcr3_reset_file_state();
