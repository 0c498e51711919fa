// Board logic of the Grobda board: a main CPU and a sound CPU, two shared
// RAM blocks, the sound CPU's halt line, interrupt enables (both on from the
// start), the speech DAC and the two register-8 I/O chips.
#pragma once
#include <cstdint>

#include "boardlogic/namcomode.h"

extern uint8_t* grobda_sharedram1;
extern uint8_t* grobda_sharedram2;
extern uint8_t* grobda_customio_1;
extern uint8_t* grobda_customio_2;
extern NamcoModeState grobda_io;
extern uint8_t grobda_cpu0_irq_enabled, grobda_cpu1_irq_enabled;

uint32_t grobda_shared_ram1_r(uint32_t offset);
void grobda_shared_ram1_w(uint32_t offset, uint32_t data);
uint32_t grobda_shared_ram2_r(uint32_t offset);
void grobda_shared_ram2_w(uint32_t offset, uint32_t data);
uint32_t grobda_chip1_r(uint32_t offset);
uint32_t grobda_chip2_r(uint32_t offset);
void grobda_cpu0_irq_enable_w(uint32_t offset, uint32_t data);
void grobda_cpu1_irq_enable_w(uint32_t offset, uint32_t data);
void grobda_cpu1_halt_w(uint32_t offset, uint32_t data);
int32_t grobda_cpu0_interrupt();
int32_t grobda_cpu1_interrupt();
// The DAC's 8-bit value of a 4-bit sample: 0x00, 0x11, ..., 0xFF (only the
// low four bits of the written byte count).
constexpr int32_t grobda_dac_level(uint32_t data) { return static_cast<int32_t>((data & 0x0F) * 0x11); }
void grobda_dac_w(uint32_t offset, uint32_t data);
void grobda_machine_start();
void grobda_reset_kept_state();
