// Baraduke and Metro-Cross board logic: the shared RAM of the MCU link, the
// MCU's free-running counter at 0x1105, its input multiplexer (the Sky Kid
// board's, with dip switch A first in the chain), and Metro-Cross's init.
#pragma once
#include <cstdint>

// The main CPU's 0x4000-0x43FF: wave RAM, then the shared RAM.
extern uint8_t* baraduke_shared_ram;

// MCU 0x1140-0x13FF (the main CPU maps its side as RAM).
uint32_t baraduke_mcu_shared_ram_r(uint32_t offset);
void baraduke_mcu_shared_ram_w(uint32_t offset, uint32_t data);

// MCU 0x1105: the counter shifted right 4; every read advances it.
uint32_t baraduke_mcu_counter_r(uint32_t offset);

uint32_t baraduke_input_r(uint32_t offset);

// The tile region from 0x8000 on reads as all ones (no third tile ROM).
void metrocrs_init();

// The counter is never reset by the board, so it runs on from one game to
// the next; tests start it at 0 again with this.
void baraduke_reset_for_tests();
