// Board logic of the Arkanoid boards: the two-way latch between the Z80 and
// the 68705 (the Z80 waits after each write until the MCU takes the byte),
// the 68705's ports, and the dial select.
#pragma once
#include <cstdint>

extern int32_t arkanoid_z80write;
extern int32_t arkanoid_m68705write;
extern uint8_t arkanoid_paddle_select;

void arkanoid_machine_init();
void arkanoid_Z80_mcu_w(uint32_t offset, uint32_t data);
uint32_t arkanoid_Z80_mcu_r(uint32_t offset);
uint32_t arkanoid_68705_input_0_r(uint32_t offset);
uint32_t arkanoid_68705_portA_r(uint32_t offset);
void arkanoid_68705_portA_w(uint32_t offset, uint32_t data);
uint32_t arkanoid_68705_portC_r(uint32_t offset);
void arkanoid_68705_portC_w(uint32_t offset, uint32_t data);
void arkanoid_68705_ddrA_w(uint32_t offset, uint32_t data);
void arkanoid_68705_ddrC_w(uint32_t offset, uint32_t data);
uint32_t arkanoid_input_2_r(uint32_t offset);
// Clears the latches and the port latches (for tests).
void arkanoid_reset_state();
