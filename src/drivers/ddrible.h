// The Double Dribble board: machine, input list and board handlers, for the
// game entry of src/drivers/ddrible.cpp and for tests.
#pragma once
#include <cstdint>

#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_ddribble;
extern const InputPortTemplate input_ports_ddribble[];

extern uint8_t* ddrible_shared_ram;
extern uint8_t* ddrible_sound_shared_ram;
extern uint8_t ddrible_main_irq_enable, ddrible_sub_irq_enable;

void ddrible_machine_init();
int32_t ddrible_main_interrupt();
int32_t ddrible_sub_interrupt();
void ddrible_rom_bank_w(uint32_t offset, uint32_t data);
uint32_t ddrible_speech_status_r(uint32_t offset);
void ddrible_speech_control_w(uint32_t offset, uint32_t data);

// Test hook: the state that lasts for the program's life (the video's layer
// banks and scrolls) as at its start.
void ddrible_reset_state();
