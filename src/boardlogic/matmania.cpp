// Logic of the Mat Mania and Mania Challenge boards: see the header.
#include "boardlogic/matmania.h"

#include "core/cpuint.h"
#include "core/dac.h"
#include "core/sndintrf.h"

ManiachMcu maniach_mcu;

void matmania_reset_for_test() { maniach_mcu = ManiachMcu{}; }

void matmania_sh_command_w(uint32_t offset, uint32_t data) {
    write_sound_latch1_w(offset, data);
    raise_cpu_interrupt(1, 1);  // the audio 6502's IRQ
}

void maniach_sh_command_w(uint32_t offset, uint32_t data) {
    write_sound_latch1_w(offset, data);
    raise_cpu_interrupt(1, 1);  // the audio 6809's IRQ
}

void matmania_dac_w(uint32_t, uint32_t data) { DAC_write_8bit_bipolar(0, static_cast<int32_t>(data & 0xFF)); }

void maniach_ym3526_irq(int32_t state) { drive_irq_line(1, 1, state); }  // the 6809's FIRQ

namespace {

uint8_t port_read(uint8_t out, uint8_t in, uint8_t ddr) {
    return static_cast<uint8_t>((out & ddr) | (in & ~ddr));
}

}  // namespace

uint32_t maniach_68705_port_a_r(uint32_t) {
    return port_read(maniach_mcu.port_a_out, maniach_mcu.port_a_in, maniach_mcu.ddr_a);
}
uint32_t maniach_68705_port_b_r(uint32_t) {
    return port_read(maniach_mcu.port_b_out, maniach_mcu.port_b_in, maniach_mcu.ddr_b);
}
// Input bit 0: a byte from the main CPU is waiting; bit 1: the MCU's last
// byte has been taken.
uint32_t maniach_68705_port_c_r(uint32_t) {
    maniach_mcu.port_c_in = static_cast<uint8_t>((maniach_mcu.main_sent ? 1 : 0) | (maniach_mcu.mcu_sent ? 0 : 2));
    return port_read(maniach_mcu.port_c_out, maniach_mcu.port_c_in, maniach_mcu.ddr_c);
}

void maniach_68705_port_a_w(uint32_t, uint32_t data) { maniach_mcu.port_a_out = static_cast<uint8_t>(data); }
void maniach_68705_port_c_w(uint32_t, uint32_t data) { maniach_mcu.port_c_out = static_cast<uint8_t>(data); }
void maniach_68705_ddr_a_w(uint32_t, uint32_t data) { maniach_mcu.ddr_a = static_cast<uint8_t>(data); }
void maniach_68705_ddr_b_w(uint32_t, uint32_t data) { maniach_mcu.ddr_b = static_cast<uint8_t>(data); }
void maniach_68705_ddr_c_w(uint32_t, uint32_t data) { maniach_mcu.ddr_c = static_cast<uint8_t>(data); }

// A falling edge of output bit 1 takes the main CPU's byte into port A; a
// rising edge of bit 2 hands port A's output to the main CPU.
void maniach_68705_port_b_w(uint32_t, uint32_t data) {
    ManiachMcu& m = maniach_mcu;
    if ((m.ddr_b & 0x02) && !(data & 0x02) && (m.port_b_out & 0x02)) {
        m.port_a_in = m.from_main;
        m.main_sent = 0;
    }
    if ((m.ddr_b & 0x04) && (data & 0x04) && !(m.port_b_out & 0x04)) {
        m.from_mcu = m.port_a_out;
        m.mcu_sent = 1;
    }
    m.port_b_out = static_cast<uint8_t>(data);
}

void maniach_mcu_w(uint32_t, uint32_t data) {
    maniach_mcu.from_main = static_cast<uint8_t>(data);
    maniach_mcu.main_sent = 1;
}

uint32_t maniach_mcu_r(uint32_t) {
    maniach_mcu.mcu_sent = 0;
    return maniach_mcu.from_mcu;
}

uint32_t maniach_mcu_status_r(uint32_t) {
    return static_cast<uint32_t>((maniach_mcu.mcu_sent ? 0 : 1) | (maniach_mcu.main_sent ? 0 : 2));
}
