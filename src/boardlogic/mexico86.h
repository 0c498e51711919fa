// Board logic of the Kick and Run boards: the 10 KB shared by the main and
// sub CPUs, the ROM bank with the character bank, the reset lines of the sub
// CPU and the 68705, and the 68705's link to the main CPU.
#pragma once
#include <cstdint>

extern uint8_t* mexico86_sharedram;       // 10 KB at main 0xC000
extern uint8_t* mexico86_protection_ram;  // 256 bytes at main 0xE800
extern uint8_t mexico86_charbank;

uint32_t mexico86_sharedram_r(uint32_t offset);
void mexico86_sharedram_w(uint32_t offset, uint32_t data);
void mexico86_bankswitch_w(uint32_t offset, uint32_t data);
void mexico86_reset_w(uint32_t offset, uint32_t data);

int32_t mexico86_mcu_interrupt();
uint32_t mexico86_68705_portA_r(uint32_t offset);
void mexico86_68705_portA_w(uint32_t offset, uint32_t data);
uint32_t mexico86_68705_portB_r(uint32_t offset);
void mexico86_68705_portB_w(uint32_t offset, uint32_t data);
void mexico86_68705_ddrA_w(uint32_t offset, uint32_t data);
void mexico86_68705_ddrB_w(uint32_t offset, uint32_t data);
// Clears the character bank and the 68705 latches (for tests).
void mexico86_reset_state();
