// Quantum board logic (see the header). The board keeps no state of its own:
// the generator, the POKEYs, the NVRAM and the coin counters keep theirs.
#include "boardlogic/quantum.h"

#include "boardvideo/avgdvg.h"
#include "core/cpuint.h"
#include "core/host.h"
#include "core/inptport.h"
#include "core/romload.h"
#include "soundchips/pokey.h"

int32_t quantum_interrupt() { return interrupt_gen_level1(); }

uint32_t quantum_in0_r(uint32_t) { return read_input_port(0) | (avgdvg_idle_r(0) ? 1u : 0u); }

// X in bits 4-7, Y in bits 0-3; a Y value past 15 carries into the X half.
uint32_t quantum_trackball_r(uint32_t) { return read_input_port(4) * 16 + read_input_port(3); }

// Offsets 0x20-0x3F reach the second chip; registers on the low byte of
// every word.
uint32_t quantum_pokey_r(uint32_t offset) {
    const uint32_t reg = (offset >> 1) & 15;
    return (offset & 0x20) ? POKEY_registers_1_r(reg) : POKEY_registers_0_r(reg);
}

void quantum_pokey_w(uint32_t offset, uint32_t data) {
    const uint32_t reg = (offset >> 1) & 15;
    if (offset & 0x20) POKEY_registers_1_w(reg, data & 0xFF);
    else POKEY_registers_0_w(reg, data & 0xFF);
}

// Pot n reads bit n of the switch port in bit 7.
uint32_t quantum_pot0_r(uint32_t pot) { return (read_input_port(1) << (7 - (pot & 7))) & 0x80; }
uint32_t quantum_pot1_r(uint32_t pot) { return (read_input_port(2) << (7 - (pot & 7))) & 0x80; }

void quantum_led_coin_w(uint32_t, uint32_t data) {
    coin_meter_w(0, data & 2);
    coin_meter_w(1, data & 1);
    host_led_set(0, static_cast<int32_t>((data & 0x10) >> 4));
    host_led_set(1, static_cast<int32_t>((data & 0x20) >> 5));
}
