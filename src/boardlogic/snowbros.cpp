// The Snow Bros board's machine side. The 68000 writes a command to sound
// latch 1 and interrupts the Z80 with an NMI; the Z80 writes its reply to
// the same latch, which the 68000 reads back.
#include "boardlogic/snowbros.h"

#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport.h"
#include "core/machine.h"
#include "core/sndintrf.h"

namespace {
constexpr int SOUND_CPU = 1;
}

// Three a frame: levels 4, 3 and 2.
int32_t snowbros_interrupt() { return 2 + interrupt_loop_index(); }

void snowbros_68000_sound_w(uint32_t offset, uint32_t data) {
    write_sound_latch1_w(offset, data & 0xFF);
    raise_cpu_interrupt(SOUND_CPU, z80_core_ops.nmi_int_code);
}

uint32_t snowbros_68000_sound_r(uint32_t offset) {
    if (Machine->sample_rate == 0) return 3;  // no sound CPU runs
    return read_sound_latch1_r(offset);
}

uint32_t snowbros_input_r(uint32_t offset) {
    switch (offset) {
        case 0: return (read_input_port(0) << 8) + read_input_port(3);
        case 2: return (read_input_port(1) << 8) + read_input_port(4);
        case 4: return read_input_port(2) << 8;
        default: return 0xFF;
    }
}

void snowbros_sound_irq(int32_t state) { drive_irq_line(SOUND_CPU, 0, state ? LINE_ASSERT : LINE_CLEAR); }
