// Juno First sound glue.
//
// Port A's high nibble counts the reading CPU's cycles in steps of 512 (a
// period of 8,192), its bits 0-2 carry the I8039's status. Port B's bit
// pairs switch 47 nF and 220 nF capacitors onto the three AY channels; the
// AY is the machine's first sound slot, so its channels are stream channels
// 0-2.
#include "boardsound/junofrst.h"

#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/sndintrf.h"
#include "core/streams.h"

int32_t junofrst_sound_irq_last = 0;
int32_t junofrst_i8039_irq_enable = 0;
int32_t junofrst_i8039_status = 0;

// Level 30 at gain step 1, centred.
const AY8910Config junofrst_ay8910_interface = {
    1, 1789750, {0x41E}, {junofrst_ay_port_a_r}, {nullptr}, {nullptr}, {junofrst_ay_port_b_w}};

void junofrst_sound_irq_trigger_w(uint32_t, uint32_t data) {
    if (junofrst_sound_irq_last == 0 && data == 1) raise_cpu_interrupt(1, 0xFF);
    junofrst_sound_irq_last = static_cast<int32_t>(data);
}

void junofrst_i8039_irq_w(uint32_t, uint32_t) {
    if (junofrst_i8039_irq_enable) raise_cpu_interrupt(2, 1);
}

void junofrst_i8039_port2_w(uint32_t, uint32_t data) {
    junofrst_i8039_irq_enable = static_cast<int32_t>(data & 0x80);
    junofrst_i8039_status = static_cast<int32_t>((data & 0x70) >> 4);
}

uint32_t junofrst_ay_port_a_r(uint32_t) {
    const uint32_t cycles = static_cast<uint32_t>(active_cpu_total_cycles());
    return ((cycles / 512) & 0x0F) << 4 | static_cast<uint32_t>(junofrst_i8039_status);
}

void junofrst_ay_port_b_w(uint32_t, uint32_t data) {
    for (int32_t i = 0; i < 3; i++) {
        int32_t cpf = 0;
        if (data & (1u << (2 * i))) cpf += 47000;
        if (data & (2u << (2 * i))) cpf += 220000;
        stream_rc_filter_set(i, 1000, 2200, 200, cpf);
    }
}

void junofrst_sound_reset_state() {
    junofrst_sound_irq_last = 0;
    junofrst_i8039_irq_enable = 0;
    junofrst_i8039_status = 0;
}
