// Board logic of the Arkanoid boards: see the header.
#include "boardlogic/arkanoid.h"

#include "core/cpuint.h"
#include "core/inptport.h"
#include "core/timer.h"

// Each direction of the exchange has a byte and a full flag. A Z80 write fills one side and
// suspends the Z80 until the MCU strobes port C; another port C strobe publishes the MCU's reply,
// which the Z80's read marks as taken.
int32_t arkanoid_z80write = 0;
int32_t arkanoid_m68705write = 0;
uint8_t arkanoid_paddle_select = 0;

namespace {

// The suspend and the signal must use the same number, or the Z80 would not be woken by the MCU.
constexpr int32_t MCU_TRIGGER = 700;

uint8_t from_z80 = 0, to_z80 = 0;
uint8_t port_a_in = 0, port_a_out = 0, ddr_a = 0;
uint8_t port_c_out = 0, ddr_c = 0;

}  // namespace

void arkanoid_reset_state() {
    arkanoid_z80write = arkanoid_m68705write = 0;
    arkanoid_paddle_select = 0;
    from_z80 = to_z80 = port_a_in = port_a_out = ddr_a = port_c_out = ddr_c = 0;
}

void arkanoid_machine_init() {
    arkanoid_m68705write = 0;
    arkanoid_z80write = 0;
    port_a_out = 0;
    port_a_in = 0;
}

void arkanoid_Z80_mcu_w(uint32_t, uint32_t data) {
    arkanoid_z80write = 1;
    from_z80 = static_cast<uint8_t>(data);
    suspend_active_cpu_until(MCU_TRIGGER);
}

uint32_t arkanoid_Z80_mcu_r(uint32_t) {
    arkanoid_m68705write = 0;
    return to_z80;
}

// Bit 6 set means the MCU has taken the last byte; bit 7 set means no reply is waiting.
uint32_t arkanoid_68705_input_0_r(uint32_t) {
    uint32_t v = read_input_port(0) & 0x3F;
    if (!arkanoid_z80write) v |= 0x40;
    if (!arkanoid_m68705write) v |= 0x80;
    return v;
}

uint32_t arkanoid_68705_portA_r(uint32_t) { return (port_a_out & ddr_a) | (port_a_in & ~ddr_a & 0xFF); }
void arkanoid_68705_portA_w(uint32_t, uint32_t data) { port_a_out = static_cast<uint8_t>(data); }
void arkanoid_68705_ddrA_w(uint32_t, uint32_t data) { ddr_a = static_cast<uint8_t>(data); }
void arkanoid_68705_ddrC_w(uint32_t, uint32_t data) { ddr_c = static_cast<uint8_t>(data); }

uint32_t arkanoid_68705_portC_r(uint32_t) {
    uint8_t c = 0;
    if (arkanoid_z80write) c |= 1;
    if (!arkanoid_m68705write) c |= 2;
    return (port_c_out & ddr_c) | (c & ~ddr_c & 0xFF);
}

void arkanoid_68705_portC_w(uint32_t, uint32_t data) {
    const uint8_t old = port_c_out, now = static_cast<uint8_t>(data);
    // A strobe needs a 1 to 0 change on a pin set as output, so repeating a value does nothing.
    auto falling = [&](uint8_t bit) { return (ddr_c & bit) && (old & bit) && !(now & bit); };
    if (falling(0x04)) {
        timer_signal_trigger(MCU_TRIGGER);
        port_a_in = from_z80;
        arkanoid_z80write = 0;
    }
    if (falling(0x08)) {
        arkanoid_m68705write = 1;
        // Copies port A's output latch, so the MCU must write its reply there before dropping bit
        // 3.
        to_z80 = port_a_out;
    }
    // Stored last because both edge tests compare against the previous value.
    port_c_out = now;
}

uint32_t arkanoid_input_2_r(uint32_t) { return read_input_port(arkanoid_paddle_select ? 3 : 2); }
