// Logic of the Mat Mania and Mania Challenge boards: the sound commands, the
// DAC, the YM3526's FIRQ, and Mania Challenge's 68705 with its one-byte
// latch in each direction and their flags.
#pragma once
#include <cstdint>

// The MCU's ports and the latches, kept for the program's life as the
// board's own latches were.
struct ManiachMcu {
    uint8_t port_a_out = 0, port_b_out = 0, port_c_out = 0;
    uint8_t port_a_in = 0, port_b_in = 0, port_c_in = 0;
    uint8_t ddr_a = 0, ddr_b = 0, ddr_c = 0;
    uint8_t from_main = 0, from_mcu = 0;
    int32_t main_sent = 0, mcu_sent = 0;
};
extern ManiachMcu maniach_mcu;

// Clears the values kept between runs (tests).
void matmania_reset_for_test();

void matmania_sh_command_w(uint32_t offset, uint32_t data);
void maniach_sh_command_w(uint32_t offset, uint32_t data);
void matmania_dac_w(uint32_t offset, uint32_t data);
void maniach_ym3526_irq(int32_t state);

uint32_t maniach_68705_port_a_r(uint32_t offset);
uint32_t maniach_68705_port_b_r(uint32_t offset);
uint32_t maniach_68705_port_c_r(uint32_t offset);
void maniach_68705_port_a_w(uint32_t offset, uint32_t data);
void maniach_68705_port_b_w(uint32_t offset, uint32_t data);
void maniach_68705_port_c_w(uint32_t offset, uint32_t data);
void maniach_68705_ddr_a_w(uint32_t offset, uint32_t data);
void maniach_68705_ddr_b_w(uint32_t offset, uint32_t data);
void maniach_68705_ddr_c_w(uint32_t offset, uint32_t data);
void maniach_mcu_w(uint32_t offset, uint32_t data);
uint32_t maniach_mcu_r(uint32_t offset);
uint32_t maniach_mcu_status_r(uint32_t offset);
