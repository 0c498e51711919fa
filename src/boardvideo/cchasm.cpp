// Cosmic Chasm: MC6840, main-side latches, refresh processor and palette.
#include "boardvideo/cchasm.h"

#include <cstdlib>
#include <cstring>

#include "boardlogic/z80fmly.h"
#include "boardsound/cchasm.h"
#include "core/cpuint.h"
#include "core/driver.h"
#include "core/errorlog.h"
#include "core/inptport.h"
#include "core/machine.h"
#include "core/timer.h"
#include "video/vector.h"

// Models three devices on the 68000's bus: a timer chip, the latches shared with the sound CPU,
// and a processor that turns a display list into vectors. Timer chip writes go to a register copy,
// and timer 2 is also backed by an emulator timer that raises interrupt 4. A refresh command
// interprets the whole list at once, then arms a timer for the time the work should have taken;
// its expiry raises interrupt 2, which the program clears through the same control port. The start
// function must run before the first list, since it sets the screen centre and the fixed-point
// format that the vectors use.
uint8_t* cchasm_ram = nullptr;
int32_t cchasm_ram_size = 0;
Cchasm6840 cchasm_6840{};
double cchasm_last_refresh_seconds = 0.0;

namespace {

// The count in progress, or null. It must be cleared on expiry, or the next MSB write would
// release a timer that has already fired.
TimerEntry* timer2 = nullptr;
// Screen centre in 16.16 fixed point, the origin for the list's positions.
int32_t centre_x = 0, centre_y = 0;

uint16_t display_word(uint32_t offset) {
    if (!cchasm_ram || cchasm_ram_size <= 0 || offset + 2 > static_cast<uint32_t>(cchasm_ram_size)) return 0;
    uint16_t w;
    // Copies the word in the host's byte order, with no alignment demand on the offset.
    std::memcpy(&w, cchasm_ram + offset, 2);
    return w;
}

// Clears timer flags and works out bit 7 again: the composite interrupt bit
// is set only while some timer's flag is set with its interrupt enabled.
void clear_flags(Cchasm6840& m, uint8_t flags) {
    // Bit 7 is dropped first and then derived again: status 0x82 with timer 2's flag cleared
    // becomes 0, but clearing timer 1's flag leaves 0x82 while timer 2's interrupt is enabled.
    m.status = static_cast<uint8_t>(m.status & ~flags & 0x7F);
    for (int i = 0; i < 3; i++)
        if ((m.status & (1 << i)) && (m.control[i] & 0x40)) m.status |= 0x80;
}

}  // namespace

uint32_t cchasm_6840_r(uint32_t offset) {
    Cchasm6840& m = cchasm_6840;
    // Registers sit at even offsets. Timer reads return the stored latch bytes, not a running
    // count, and no read changes a flag.
    switch (offset) {
        case 0: logerror("Read from unimplemented port...\n"); return 0;
        case 2: logerror("Read status register\n"); return m.status;
        case 4: logerror("Read MSB of timer 1 (%d)\n", m.msb[0]); return m.msb[0];
        case 6: logerror("Read LSB of timer 1\n"); return m.lsb[0];
        case 8: logerror("Read MSB of timer 2 %i\n", m.msb[1]); return m.msb[1];
        case 10: logerror("Read LSB of timer 2 %i\n", m.lsb[1]); return m.lsb[1];
        case 12: logerror("Read MSB of timer 3 (%d)\n", m.msb[2]); return m.msb[2];
        case 14: logerror("Read LSB of timer 3\n"); return m.lsb[2];
        default: return 0;
    }
}

void cchasm_6840_w(uint32_t offset, uint32_t data) {
    Cchasm6840& m = cchasm_6840;
    const uint8_t byte = static_cast<uint8_t>(data);
    switch (offset) {
        case 0: {
            // Control registers 1 and 3 share this offset; bit 0 of the last write to control
            // register 2 decides which one is meant.
            const int reg = m.select3 ? 3 : 1;
            m.control[m.select3 ? 2 : 0] = byte;
            if (reg == 1) {
                if (byte & 1) {
                    logerror("MC6840: Internal reset\n");
                    // An internal reset fills the latches of all three timers, so each reads back
                    // as 0xFFFF.
                    std::memset(m.msb, 0xFF, sizeof m.msb);
                    std::memset(m.lsb, 0xFF, sizeof m.lsb);
                } else {
                    logerror("MC6840: Timers go!\n");
                }
            } else if (byte & 1) {
                logerror("MC6840: Divide by 8 prescaler selected\n");
            }
            if (byte & 2) logerror("MC6840: Internal clock selected on CR %d\n", reg);
            if (byte & 4) logerror("MC6840: Dual 8 bit count mode selected on CR %d\n", reg);
            logerror(" Write %02x to control register 1/3\n", byte);
            break;
        }
        case 2:
            m.control[1] = byte;
            m.select3 = !(byte & 1);
            logerror(byte & 1 ? "MC6840: Control register 1 selected\n" : "MC6840: Control register 3 selected\n");
            if (byte & 0x80) logerror("MC6840: Cr2 Timer output enabled\n");
            if (byte & 0x40) logerror("MC6840: Cr2 interrupt output enabled\n");
            logerror(" Write %02x to control register 2\n", byte);
            break;
        case 4:
            m.msb[0] = byte, clear_flags(m, 1);
            logerror(" Write %02x to MSB of Timer 1\n", byte);
            break;
        case 6:
            m.lsb[0] = byte, clear_flags(m, 1);
            logerror(" Write %02x to LSB of Timer 1\n", byte);
            break;
        case 8:
            clear_flags(m, 2);
            // The interrupt line follows the flag: a write to either half of timer 2's latch
            // withdraws both.
            drive_irq_line(0, 4, LINE_CLEAR);
            m.msb[1] = byte;
            // A count starts only with bits 3 to 5 of control register 2 all clear, and on the MSB
            // write. The LSB must therefore be written first, or the count uses the old one.
            if ((m.control[1] & 0x38) == 0) {
                // One write arms one count: a still-pending one is dropped.
                if (timer2) timer_release(timer2);
                // LSB 0x20 and MSB 0x03 make 0x0320 = 800 counts of 1.25 microseconds, a delay of
                // 1 millisecond.
                const double count = static_cast<double>(m.lsb[1] | m.msb[1] << 8);
                timer2 = timer_arm_once(count * TIME_IN_USEC(1.25), 0, cchasm_timer2_expired);
            }
            break;
        case 10:
            clear_flags(m, 2);
            drive_irq_line(0, 4, LINE_CLEAR);
            m.lsb[1] = byte;
            break;
        case 12: m.msb[2] = byte, clear_flags(m, 4); break;
        case 14: m.lsb[2] = byte, clear_flags(m, 4); break;
        default: break;
    }
}

void cchasm_timer2_expired(int32_t) {
    timer2 = nullptr;
    if (cchasm_6840.control[1] & 0x40) {
        // Sets timer 2's flag (bit 1) together with the composite bit 7, matching what clear_flags
        // later takes apart.
        cchasm_6840.status |= 0x82;
        drive_irq_line(0, 4, LINE_ASSERT);
    }
}

uint32_t cchasm_main_io_r(uint32_t offset) {
    // The offset is in bytes, so its bit 0 is ignored and registers repeat every 32 bytes. Input
    // bytes travel in the upper half of the word.
    switch ((offset >> 1) & 15) {
        case 0: return uint32_t(cchasm_sound.to_main[0]) << 8;
        case 1:
            // Taking the second byte clears status bit 6, which the program can poll through
            // register 2; reading the first byte leaves it set.
            cchasm_sound.status &= ~0x40;
            return uint32_t(cchasm_sound.to_main[1]) << 8;
        // Combines the latch status with three input bits; bit 3 reads as 1.
        case 2: return uint32_t(cchasm_sound.status | (read_input_port(3) & 7) | 8) << 8;
        case 5: return (read_input_port(2) & 0xFF) << 8;
        case 8: return (read_input_port(1) & 0xFF) << 8;
        default: return 0xFF00;
    }
}

void cchasm_main_io_w(uint32_t offset, uint32_t data) {
    switch ((offset >> 1) & 15) {
        case 0: cchasm_sound.to_sound[0] = static_cast<uint8_t>(data >> 8); break;
        case 1:
            // The status bit and the byte must be in place before the trigger and the NMI, so that
            // the Z80's handler finds them. Writing the first latch signals nothing, so a two-byte
            // message has to end with this one.
            cchasm_sound.status |= 0x80;
            cchasm_sound.to_sound[1] = static_cast<uint8_t>(data >> 8);
            CTC_chip0_trigger2_w(0, 1);
            raise_cpu_interrupt(1, -2);  // the Z80's NMI
            break;
        case 2: cchasm_sound.third = static_cast<uint8_t>(data); break;
        default: break;
    }
}

void cchasm_nop1_w(uint32_t, uint32_t) {}
void cchasm_nop2_w(uint32_t, uint32_t) {}

void cchasm_refresh_control_w(uint32_t, uint32_t data) {
    // Acts on two exact words: one runs the list, the other acknowledges its interrupt. Other
    // values are ignored.
    if (data == 0x37FF) cchasm_refresh_run();
    else if (data == 0xF7FF) drive_irq_line(0, 2, LINE_CLEAR);
}

void cchasm_refresh_done(int32_t) { drive_irq_line(0, 2, LINE_ASSERT); }

void cchasm_refresh_run() {
    vector_start_new_list();
    // Positions and scales are unsigned so that overflow wraps instead of being undefined. The
    // total starts at 1, which gives even an empty list a non-zero delay.
    uint32_t pc = 0, x = 0, y = 0, scale_x = 0, scale_y = 0, total = 1;
    int colour = 0;
    bool move = false;
    const uint32_t end = cchasm_ram_size > 0 ? static_cast<uint32_t>(cchasm_ram_size) : 0;
    for (int32_t steps = 0;; steps++) {
        // A list may jump backwards, and the 68000 cannot change it while this loop runs, so the
        // step limit is what ends an endless one.
        if (steps >= CCHASM_MAX_STEPS) {
            logerror("Refresh processor: list ended after %d instructions at pc = %x\n", steps, pc);
            break;
        }
        if (pc + 2 > end) {
            logerror("Refresh processor: pc = %x past the display list, list ended\n", pc);
            break;
        }
        const uint16_t word = display_word(pc);
        pc += 2;
        const int opcode = word >> 12;
        const uint32_t data = word & 0xFFF;
        // Opcodes 3 and up take signed 12-bit data: 0xFFF becomes 0x7FF - 0x800 = -1. Jump and
        // colour data stay unsigned.
        const int32_t sdata = opcode >= 3 ? static_cast<int32_t>(data ^ 0x800) - 0x800 : static_cast<int32_t>(data);
        bool halt = false;
        switch (opcode) {
            case 0: halt = true; break;
            case 1:
                logerror("JUMP to %x\n", data);
                if (data < 0xB00) {
                    logerror("Refresh processor: jump to %x below the display list, list ended\n", data);
                    halt = true;
                } else {
                    // Jump targets count from 0xB00, the list's first byte: 0xB10 continues at pc
                    // 0x10. A target past the end of RAM is caught at the top of the loop.
                    pc = data - 0xB00;
                }
                break;
            case 2: {
                // The data is inverted, then the top 3, 3 and 2 bits of its three 4-bit fields are
                // packed into a palette index. 0x0FF inverts to 0xF00 and gives 0xE0, full red;
                // 0xFFF gives 0, which draws nothing.
                const uint32_t d = data ^ 0xFFF;
                colour = static_cast<int>(((d >> 4) & 0xE0) | ((d >> 3) & 0x1C) | ((d >> 2) & 3));
                break;
            }
            // The shift makes length times scale a 16.16 distance: scale 0x400 becomes 32768, one
            // half, so a length of 100 moves 50 units.
            case 3: scale_y = uint32_t(sdata) << 5; break;
            case 4:
                y = (uint32_t(sdata) << 16) + uint32_t(centre_y);
                move = true;
                break;
            case 5: scale_x = uint32_t(sdata) << 5; break;
            case 6:
                // X is subtracted from the centre, and opcode 7 subtracts its X step too, so the
                // list's X axis runs opposite to the vector engine's.
                x = uint32_t(centre_x) - (uint32_t(sdata) << 16);
                move = true;
                break;
            case 7:
                // The start point is held back until a vector needs it, so setting X and then Y
                // adds one zero-intensity point, not two.
                if (move) {
                    vector_list_append_point(static_cast<int32_t>(x), static_cast<int32_t>(y), 0, 0);
                    move = false;
                }
                x -= uint32_t(sdata) * scale_x;
                y += uint32_t(sdata) * scale_y;
                // Time is charged by the unscaled length, for blank vectors as well.
                total += static_cast<uint32_t>(std::abs(sdata));
                if (colour) vector_list_append_point(static_cast<int32_t>(x), static_cast<int32_t>(y), colour, 255);
                else move = true;
                break;
            default:
                logerror("Unknown refresh proc opcode %x with data %x at pc = %x\n", opcode, data, pc);
                halt = true;
                break;
        }
        if (halt) break;
    }
    cchasm_last_refresh_seconds = static_cast<double>(total) * TIME_IN_USEC(0.166);
    // Every way out of the loop arrives here, including a list cut short by an error, so a program
    // waiting for the done interrupt still gets it. A total of 1000 gives 166 microseconds.
    timer_arm_once(cchasm_last_refresh_seconds, 0, cchasm_refresh_done);
}

void cchasm_palette_setup(uint8_t* palette, uint16_t* colortable, const uint8_t*) {
    for (int n = 0; n < 256; n++) {
        // The index is split 3-3-2 into red, green and blue, the layout opcode 2 builds: 0xE0
        // gives 255, 0, 0 and 0x24 gives 36, 36, 0.
        const int r = n >> 5, g = (n >> 2) & 7, b = n & 3;
        if (palette) {
            palette[3 * n] = static_cast<uint8_t>(255 * r / 7);
            palette[3 * n + 1] = static_cast<uint8_t>(255 * g / 7);
            palette[3 * n + 2] = static_cast<uint8_t>(255 * b / 3);
        }
        if (colortable) colortable[n] = static_cast<uint16_t>(n);
    }
}

int32_t cchasm_video_start() {
    timer2 = nullptr;
    const ClipRect& v = Machine->drv->visible_area;
    centre_x = ((v.min_x + v.max_x) / 2) << 16;
    centre_y = ((v.min_y + v.max_y) / 2) << 16;
    // Must agree with the shift by 16 used for the centre and the positions.
    vector_set_fraction_bits(16);
    return vector_engine_start();
}

void cchasm_video_stop() {
    timer2 = nullptr;  // the timer system drops its timers with the machine
    vector_engine_stop();
}

void cchasm_video_reset_state() {
    cchasm_6840 = Cchasm6840{};
    cchasm_last_refresh_seconds = 0.0;
    // The pointer is forgotten, not released. The RAM pointer, its size and the screen centre keep
    // their values.
    timer2 = nullptr;
}

void cchasm_video_update(Bitmap* bitmap, int32_t) { vector_render_list(bitmap); }
