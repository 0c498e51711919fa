// Sky Kid and Dragon Buster board logic: the main CPU's vblank interrupt
// gate, the MCU's halt and reset lines, the main CPU's ROM bank, the shared
// RAM of the MCU link, and the MCU's input multiplexer on its port 1, which
// the Baraduke board uses too with its own dip-switch order.
#pragma once
#include <cstdint>

// The main CPU's 0x6800-0x6BFF: wave RAM, then the shared RAM.
extern uint8_t* skykid_shared_ram;

int32_t skykid_interrupt();
void skykid_irq_ctrl_w(uint32_t offset, uint32_t data);  // 0x7000 enables, 0x7800 disables
void skykid_mcu_halt_w(uint32_t offset, uint32_t data);  // 0x8000 restarts the MCU, 0x8800 halts it
void skykid_bank_w(uint32_t offset, uint32_t data);      // 0x9000 second 8 KB, 0x9800 first

// MCU 0x1140-0x13FF (the main CPU maps its side as RAM).
uint32_t skykid_mcu_shared_ram_r(uint32_t offset);
void skykid_mcu_shared_ram_w(uint32_t offset, uint32_t data);

// MCU port 1: the multiplexed read (the select latch is namco_mcu_input_select_w).
uint32_t skykid_input_r(uint32_t offset);

// The multiplexer shared with the Baraduke board. Selects 0-3 read a chain
// of the two dip switches' bits 0-7 (input port `first` then `second`) and
// bits 0-3 of port 2, five bits at a time, the first bit of a group in bit
// 4, inverted; 4 reads NOT port 3, 5 NOT port 5, 6 NOT port 4, 7 0xFF.
uint32_t namco_mcu_input_mux(int select, int first, int second);
// The select latch, written on MCU port 1: a value 0x60-0x6F sets it to
// value AND 7; others are ignored.
void namco_mcu_input_select_w(uint32_t offset, uint32_t data);
int namco_mcu_input_selected();

// The interrupt gate starts closed and, like the board's latch, is not
// cleared by a machine reset; tests close it again with this.
void skykid_reset_for_tests();
