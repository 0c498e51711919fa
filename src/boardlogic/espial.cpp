// The Orca boards' shared palette conversion and Espial machine routines.
#include "boardlogic/espial.h"

#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/driver.h"
#include "core/machine.h"
#include "core/sndintrf.h"

// The PROM data is two runs of n bytes, so colour i takes its bits from bytes i and i + n. The
// weights 33, 71 and 151 add up to 255 for red and green; blue has two bits and stops at 222.
// Without PROM data every colour is black.
void espial_palette_init(uint8_t* palette, uint16_t*, const uint8_t* color_prom) {
    const int n = Machine->drv->total_colors;
    for (int i = 0; i < n; i++) {
        const uint32_t a = color_prom ? color_prom[i] : 0, b = color_prom ? color_prom[i + n] : 0;
        palette[3 * i] = static_cast<uint8_t>(33 * (a & 1) + 71 * ((a >> 1) & 1) + 151 * ((a >> 2) & 1));
        palette[3 * i + 1] = static_cast<uint8_t>(33 * ((a >> 3) & 1) + 71 * (b & 1) + 151 * ((b >> 1) & 1));
        palette[3 * i + 2] = static_cast<uint8_t>(71 * ((b >> 2) & 1) + 151 * ((b >> 3) & 1));
    }
}

void espial_machine_init() {
    interrupt_enable[0] = 0;
    cancel_pending_interrupts(0);
}

void espial_interrupt_enable_w(uint32_t offset, uint32_t data) { irq_enable_latch_w(offset, data ^ 1); }

// The loop index counts down, so index 1 is the first of the two calls.
int32_t espial_interrupt() { return interrupt_loop_index() == 1 ? interrupt_gen_irq() : interrupt_gen_nmi(); }

// The latch is filled first so that the interrupted CPU finds the new command.
void espial_sound_command_w(uint32_t offset, uint32_t data) {
    write_sound_latch1_w(offset, data);
    raise_cpu_interrupt(1, -1000);
}
