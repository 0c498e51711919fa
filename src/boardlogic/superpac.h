// Board logic of the Super Pac-Man and Pac & Pal boards: a main CPU and a
// sound CPU sharing 1 KB, the sound CPU's reset and halt lines, the
// interrupt enables and the two register-8 I/O chips.
#pragma once
#include <cstdint>

#include "boardlogic/namcomode.h"

extern uint8_t* superpac_sharedram;
extern uint8_t* superpac_customio_1;
extern uint8_t* superpac_customio_2;
extern NamcoModeState superpac_io;
extern uint8_t superpac_cpu0_irq_enabled, superpac_cpu1_irq_enabled;

uint32_t superpac_shared_ram_r(uint32_t offset);
void superpac_shared_ram_w(uint32_t offset, uint32_t data);
uint32_t superpac_chip1_r(uint32_t offset);
uint32_t superpac_chip2_r(uint32_t offset);
void superpac_reset_cpu1_w(uint32_t offset, uint32_t data);
void superpac_cpu0_irq_enable_w(uint32_t offset, uint32_t data);
void superpac_cpu1_halt_w(uint32_t offset, uint32_t data);
void pacnpal_cpu1_irq_enable_w(uint32_t offset, uint32_t data);
int32_t pacnpal_cpu1_interrupt();
void superpac_machine_start();
void superpac_reset_kept_state();
