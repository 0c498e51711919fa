// Star Wars sound board. Its state is kept for the program's lifetime. Each
// timer write arms one more one-shot (the timer pool bounds them) and each
// expiry raises its own interrupt.
#include "boardsound/starwars.h"

#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/errorlog.h"
#include "core/timer.h"
#include "soundchips/tms5220.h"

namespace {

// Passes single bytes between the main and sound CPUs and feeds the speech chip through an
// emulated pair of ports. Port A doubles as the mailbox status: bit 7 is set while a command waits
// and bit 6 while a reply waits, and reading the byte clears its bit. Commands and timer expiries
// both interrupt CPU 1, but only an expiry sets a bit in the interrupt flags.
uint8_t port_a = 0, port_a_dir = 0, port_b = 0, port_b_dir = 0, irq_flags = 0, command_irq_enable = 0;
uint8_t command = 0, reply = 0;
int32_t speech_bytes = 0;

void raise_sound_irq() { raise_cpu_interrupt(1, m6809_core_ops.irq_int_code); }

void timer_expired(int32_t) {
    irq_flags |= 0x80;
    raise_sound_irq();
}

}  // namespace

uint32_t starwars_sound_command_r(uint32_t) {
    // Taking the command clears its waiting bit and empties the mailbox, so a second read returns
    // 0.
    port_a &= 0x7F;
    const uint8_t c = command;
    command = 0;
    return c;
}

void starwars_sound_reply_w(uint32_t, uint32_t data) {
    port_a |= 0x40;
    reply = static_cast<uint8_t>(data);
}

uint32_t starwars_riot_r(uint32_t offset) {
    switch (offset & 31) {
        // Bit 4 always reads as 1, and bit 2 is 1 when the ready line reads 0; neither is stored
        // in port A.
        case 0: return port_a | 0x10 | (TMS5220_ready_line_r() ? 0 : 4);
        case 1: return port_a_dir;
        case 2: return port_b;
        case 3: return port_b_dir;
        case 5: {
            const uint8_t f = irq_flags;
            irq_flags = 0;
            return f;
        }
        default: return 0;
    }
}

void starwars_riot_w(uint32_t offset, uint32_t data) {
    const uint8_t d = static_cast<uint8_t>(data);
    switch (offset & 31) {
        case 0: {
            const uint8_t before = port_a;
            // Only bits whose direction bit is 1 take the written value; the others, mailbox flags
            // included, keep theirs.
            port_a = static_cast<uint8_t>((port_a & ~port_a_dir) | (d & port_a_dir));
            // A 1 to 0 change of bit 0 sends the byte held in port B, so port B must be written
            // first.
            if ((before & 1) && !(port_a & 1)) {
                TMS5220_data_byte_w(0, port_b);
                speech_bytes++;
            }
            break;
        }
        case 1: port_a_dir = d; break;
        case 2: port_b = d; break;
        case 3: port_b_dir = d; break;
        case 7: command_irq_enable = d; break;
        // Each count lasts 682 microseconds: writing 16 arms an expiry after about 10.9 ms.
        case 31: timer_arm_once(d * 682 * 1e-6, 0, timer_expired); break;
        default: break;
    }
}

void starwars_main_write_w(uint32_t, uint32_t data) {
    port_a |= 0x80;
    command = static_cast<uint8_t>(data);
    if (command_irq_enable) raise_sound_irq();
}

uint32_t main_read_r(uint32_t) {
    logerror("main_read_r\n");
    port_a &= 0xBF;
    const uint8_t r = reply;
    reply = 0;
    return r;
}

uint32_t starwars_main_ready_r(uint32_t) { return port_a & 0x40; }

void starwars_sound_reset_w(uint32_t, uint32_t) {
    // Drops both waiting bits but leaves the command and reply bytes as they are.
    port_a &= 0x3F;
    drive_reset_line(1, LINE_PULSE);
}

StarwarsSoundBoard starwars_sound_board() {
    return {port_a, port_a_dir, port_b, port_b_dir, irq_flags, command_irq_enable, command, reply, speech_bytes};
}

void starwars_sound_reset_for_tests() {
    port_a = port_a_dir = port_b = port_b_dir = irq_flags = command_irq_enable = 0;
    command = reply = 0;
    speech_bytes = 0;
}
