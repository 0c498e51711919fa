// The microcontroller link of Data East's 8-bit boards: the main program
// writes a 16-bit command (high byte, then low byte) and reads a 16-bit
// answer. This stands in for the microcontroller: each game's handler
// interprets the commands, counts coins from the coin inputs, reports
// credits in BCD and interrupts the CPU that talks to it.
#pragma once
#include <cstdint>

extern int32_t dec8_mcu_answer;
extern int32_t dec8_mcu_command;
extern int32_t dec8_nmi_enabled;      // the ghostb-style boards' vblank NMI enable
extern int32_t dec8_mcu_irq_enabled;  // gondo: command writes interrupt CPU 0

// Tests: every counter, flag and latch back to its start value.
void dec8_mcu_reset_state();

uint32_t dec8_mcu_high_r(uint32_t offset);
uint32_t dec8_mcu_low_r(uint32_t offset);
void srdarwin_mcu_clear_w(uint32_t offset, uint32_t data);
void ghostb_mcu_w(uint32_t offset, uint32_t data);
void srdarwin_mcu_w(uint32_t offset, uint32_t data);
void gondo_mcu_w(uint32_t offset, uint32_t data);
void lastmiss_mcu_w(uint32_t offset, uint32_t data);
void shackled_mcu_w(uint32_t offset, uint32_t data);
void csilver_mcu_w(uint32_t offset, uint32_t data);
// The coin part of the ghostb vblank generator: an IRQ on CPU 0 and an
// answer for each coin pressed since it was last seen up.
void ghostb_coin_check();
// The ghostb vblank generator: coin IRQs and answers, then the NMI when enabled.
int32_t ghostb_interrupt();
