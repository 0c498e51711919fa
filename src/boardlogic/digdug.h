// Board logic of the Dig Dug board: shared RAM (with CPU 1's idle-loop
// shortcut), interrupt enables and the custom I/O chip (two coin slots with
// programmable coinage, the dip switches, 4-way controls). The sub-CPU reset
// is namcoio's.
#pragma once
#include <cstdint>

#include "boardlogic/namcoio.h"

extern uint8_t* digdug_sharedram;
extern NamcoIoChip digdug_chip;
extern int32_t digdug_chip_mode;  // 0 credit mode, 1 switch mode
extern int32_t digdug_credits;
extern NamcoCoinSlot digdug_coin_slot[2];
extern uint8_t digdug_cpu0_irq_enabled, digdug_cpu1_irq_enabled, digdug_cpu2_nmi_enabled;

uint32_t digdug_shared_ram_r(uint32_t offset);
void digdug_shared_ram_w(uint32_t offset, uint32_t data);
void digdug_cpu0_irq_enable_w(uint32_t offset, uint32_t data);
void digdug_cpu1_irq_enable_w(uint32_t offset, uint32_t data);
void digdug_cpu2_nmi_enable_w(uint32_t offset, uint32_t data);
int32_t digdug_cpu0_interrupt();
int32_t digdug_cpu1_interrupt();
int32_t digdug_cpu2_interrupt();

uint32_t digdug_io_command_r(uint32_t offset);
void digdug_io_command_w(uint32_t offset, uint32_t data);
uint32_t digdug_io_data_r(uint32_t offset);
void digdug_io_data_w(uint32_t offset, uint32_t data);

void digdug_machine_start();
void digdug_reset_kept_state();
