// Mega Zone sound glue.
//
// Port A's high nibble counts AY clock cycles (the Z80's cycles x 7,159 /
// 12,288, the ratio of 1,789,750 Hz to 3,072,000 Hz) in steps of 512; bits
// 0-2 carry the I8039's status. Port B's bit pairs switch 10 nF and 220 nF
// capacitors onto the three AY channels (stream channels 0-2).
#include "boardsound/megazone.h"

#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/streams.h"

int32_t megazone_i8039_irq_enable = 0;
int32_t megazone_i8039_status = 0;

// Level 30 at gain step 1, centred.
const AY8910Config megazone_ay8910_interface = {
    1, 1789750, {0x41E}, {megazone_ay_port_a_r}, {nullptr}, {nullptr}, {megazone_ay_port_b_w}};

void megazone_i8039_irq_w(uint32_t, uint32_t) {
    if (megazone_i8039_irq_enable) raise_cpu_interrupt(2, 1);
}

void megazone_i8039_port2_w(uint32_t, uint32_t data) {
    megazone_i8039_irq_enable = static_cast<int32_t>(data & 0x80);
    megazone_i8039_status = static_cast<int32_t>((data & 0x70) >> 4);
}

uint32_t megazone_ay_port_a_r(uint32_t) {
    const uint64_t cycles = static_cast<uint32_t>(active_cpu_total_cycles());
    const uint64_t ay = cycles * 7159 / 12288;
    return static_cast<uint32_t>(((ay / 512) & 0x0F) << 4) | static_cast<uint32_t>(megazone_i8039_status);
}

void megazone_ay_port_b_w(uint32_t, uint32_t data) {
    for (int32_t i = 0; i < 3; i++) {
        int32_t cpf = 0;
        if (data & (1u << (2 * i))) cpf += 10000;
        if (data & (2u << (2 * i))) cpf += 220000;
        stream_rc_filter_set(i, 1000, 2200, 200, cpf);
    }
}

uint32_t megazone_read_ff_r(uint32_t) { return 0xFF; }

void megazone_sound_reset_state() {
    megazone_i8039_irq_enable = 0;
    megazone_i8039_status = 0;
}
