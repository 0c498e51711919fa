// Board logic of the Galaga board: shared RAM with the character dirty flags,
// interrupt enables, the sub-CPU reset line and the custom I/O chip (coins
// with programmable coinage, both players' controls, one sample).
#pragma once
#include <cstdint>

#include "boardlogic/namcoio.h"

extern uint8_t* galaga_sharedram;
extern uint8_t* galaga_starcontrol;  // 0xA000-0xA005
extern NamcoIoChip galaga_chip;
extern int32_t galaga_chip_mode;     // 0 credit mode, 1 switch mode
extern int32_t galaga_credits;
extern NamcoCoinSlot galaga_coinage;
extern uint8_t galaga_cpu0_irq_enabled, galaga_cpu1_irq_enabled, galaga_cpu2_nmi_enabled;

uint32_t galaga_shared_ram_r(uint32_t offset);
void galaga_shared_ram_w(uint32_t offset, uint32_t data);
void galaga_cpu0_irq_enable_w(uint32_t offset, uint32_t data);
void galaga_cpu1_irq_enable_w(uint32_t offset, uint32_t data);
void galaga_cpu2_nmi_enable_w(uint32_t offset, uint32_t data);
void galaga_sub_cpus_reset_w(uint32_t offset, uint32_t data);
int32_t galaga_cpu0_interrupt();
int32_t galaga_cpu1_interrupt();
int32_t galaga_cpu2_interrupt();

uint32_t galaga_io_command_r(uint32_t offset);
void galaga_io_command_w(uint32_t offset, uint32_t data);
uint32_t galaga_io_data_r(uint32_t offset);
void galaga_io_data_w(uint32_t offset, uint32_t data);

void galaga_machine_start();
void galaga_reset_kept_state();
