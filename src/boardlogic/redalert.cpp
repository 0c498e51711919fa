// Red Alert board logic. The main CPU's frame interrupt is an NMI on the
// frame a coin or service switch goes down, else an IRQ. The audio 6502
// reaches its AY only through two latches and an operation register.
#include "boardlogic/redalert.h"

#include "core/cpuint.h"
#include "core/errorlog.h"
#include "core/inptport.h"
#include "soundchips/ay8910.h"

RedalertLogicState redalert_logic;

void redalert_logic_reset_for_test() { redalert_logic = RedalertLogicState{}; }

int32_t redalert_interrupt() {
    const uint32_t now = read_input_port(4);
    const bool pressed = now != 0 && (now & ~redalert_logic.last_port4 & 0x03) != 0;
    redalert_logic.last_port4 = now;
    return pressed ? interrupt_gen_nmi() : interrupt_gen_irq();
}

void redalert_c030_w(uint32_t, uint32_t data) {
    redalert_logic.command_8085 = data & 0x3F;
    if (data & 0x80) raise_cpu_interrupt(2, 8);  // the 8085A's RST 7.5
}

uint32_t redalert_8085_command_r(uint32_t) { return redalert_logic.command_8085; }

void redalert_soundcommand_w(uint32_t, uint32_t data) {
    redalert_logic.sound_command = static_cast<uint8_t>(data);
    if (!(data & 0x80)) drive_nmi_line(1, LINE_PULSE);
}

uint32_t redalert_sound_command_r(uint32_t) { return redalert_logic.sound_command; }

void redalert_AY8910_latch_2_w(uint32_t, uint32_t data) { redalert_logic.ay_latch_2 = static_cast<uint8_t>(data); }

uint32_t redalert_AY8910_latch_1_r(uint32_t) { return redalert_logic.ay_latch_1; }

void redalert_AY8910_w(uint32_t, uint32_t data) {
    switch (data) {
    case 0: break;
    case 1: redalert_logic.ay_latch_1 = static_cast<uint8_t>(AY8910_data_0_r(0)); break;
    case 2: AY8910_data_0_w(0, redalert_logic.ay_latch_2); break;
    case 3: AY8910_address_0_w(0, redalert_logic.ay_latch_2); break;
    default: logerror("Invalid Sound Command: %02X\n", data); break;
    }
}

void redalert_AY8910_port_b_w(uint32_t, uint32_t data) { logerror("Port B Trigger: %02X\n", data); }
