// Pac-Land board logic: the main CPU's ROM and palette bank latch, the MCU's
// reset line, the shared RAM the MCU sees at 0x1140 and the MCU's dip-switch
// readers (its coin and LED ports are the MCU link's, namco_mculink.h).
#pragma once
#include <cstdint>

// The main CPU's 0x6800-0x6BFF, the 1 KB window the MCU sees at
// 0x1000-0x13FF (set by the main CPU's write map).
extern uint8_t* pacland_shared_ram;

uint32_t pacland_shared_ram_r(uint32_t offset);
void pacland_shared_ram_w(uint32_t offset, uint32_t data);

void pacland_bank_w(uint32_t offset, uint32_t data);       // 0x3C00
void pacland_mcu_reset_w(uint32_t offset, uint32_t data);  // 0x8000-0x8800

uint32_t pacland_dsw_high_r(uint32_t offset);
uint32_t pacland_dsw_low_r(uint32_t offset);
