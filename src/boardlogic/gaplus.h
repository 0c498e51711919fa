// Board logic of the Gaplus board: a main CPU, a sub CPU sharing the video
// and work RAM, a sound CPU sharing a second block, their interrupt flags and
// reset, the three register-8 I/O chips (per program version) and the
// explosion sample of the third chip.
#pragma once
#include <cstdint>

#include "boardlogic/namcomode.h"

extern uint8_t* gaplus_sharedram1;
extern uint8_t* gaplus_sharedram2;
extern uint8_t* gaplus_customio[3];
extern NamcoModeState gaplus_io;
extern uint8_t gaplus_cpu1_irq_enabled, gaplus_cpu2_irq_enabled;

uint32_t gaplus_shared_ram1_r(uint32_t offset);
void gaplus_shared_ram1_w(uint32_t offset, uint32_t data);
uint32_t gaplus_shared_ram2_r(uint32_t offset);
void gaplus_shared_ram2_w(uint32_t offset, uint32_t data);
uint32_t gaplus_chip1_r(uint32_t offset);
uint32_t gaplus_chip2_r(uint32_t offset);
uint32_t gaplus_chip3_r(uint32_t offset);
uint32_t gaplusa_chip1_r(uint32_t offset);
uint32_t gaplusa_chip2_r(uint32_t offset);
uint32_t galaga3_chip1_r(uint32_t offset);
uint32_t galaga3_chip2_r(uint32_t offset);
uint32_t galaga3_chip3_r(uint32_t offset);
void gaplus_io3_w(uint32_t offset, uint32_t data);
void gaplus_reset_w(uint32_t offset, uint32_t data);
void gaplus_cpu1_irq_enable_w(uint32_t offset, uint32_t data);
void gaplus_cpu2_irq_on_w(uint32_t offset, uint32_t data);
void gaplus_cpu2_irq_off_w(uint32_t offset, uint32_t data);
int32_t gaplus_cpu0_interrupt();
int32_t gaplus_cpu1_interrupt();
int32_t gaplus_cpu2_interrupt();
void gaplus_machine_start();
void gaplus_reset_kept_state();
