// Board logic shared by the Midway MCR boards: see the header.
#include "boardlogic/mcr.h"

#include <cstring>

#include "boardlogic/6821pia.h"
#include "boardlogic/z80fmly.h"
#include "boardsound/mcr.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/driver.h"
#include "core/errorlog.h"
#include "core/host.h"
#include "core/inptport.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/nvram.h"
#include "core/romload.h"
#include "core/timer.h"
#include "cpu/z80/z80.h"

McrBoardConfig mcr_config;
McrPtmState mcr_ptm{};
uint16_t mcr_scroll_x = 0;
uint16_t mcr_scroll_y = 0;

namespace {

CtcConfig ctc_config{};

// Gives 0 when no machine driver is set, so a caller that divides by the result must guard against
// zero.
int32_t main_clock() { return Machine->drv ? Machine->drv->cpu[0].clock : 0; }

}  // namespace

// Leaves flip_screen and frame_signal_lead untouched. A game that wants its own handlers or window
// must set them after this call, or they are overwritten.
void mcr_config_defaults() {
    mcr_config.nvram_offset = 0;
    mcr_config.nvram_size = 0;
    mcr_config.nvram_defaults = nullptr;
    mcr_config.nvram_defaults_length = 0;
    const mem_read_handler inputs[5] = {read_input_port_0_r, read_input_port_1_r, read_input_port_2_r,
                                        read_input_port_3_r, read_input_port_4_r};
    for (int i = 0; i < 5; i++) mcr_config.input_handlers[i] = inputs[i];
    for (int i = 0; i < 4; i++) mcr_config.output_handlers[i] = mcr_output_none_w;
}

// ---------------------------------------------------------------------------
// Z80 boards

void mcr_ctc_interrupt(int32_t state) { raise_cpu_interrupt(0, state); }

// The CTC settings are rebuilt from empty on each start, so nothing carries over from an earlier
// game. They live at file scope, so the pointer handed to CTC_configure outlives this call.
void mcr_z80_machine_start() {
    ctc_config = CtcConfig{};
    ctc_config.count = 1;
    ctc_config.clock[0] = main_clock();
    ctc_config.interrupt_callback[0] = mcr_ctc_interrupt;
    CTC_configure(&ctc_config);
    mcr_config.flip_screen = 0;
    mcr_sound_boards_start();
}

// Raises and drops trigger 3, so each call gives one full pulse. The CPU's interrupt comes from
// the CTC through mcr_ctc_interrupt, which is why the generator itself returns none.
int32_t mcr_z80_vblank_interrupt() {
    CTC_chip0_trigger3_w(0, 1);
    CTC_chip0_trigger3_w(0, 0);
    return interrupt_gen_none();
}

uint32_t mcr_game_input_r(uint32_t offset) {
    // The bound matches the five-entry table. An offset past it, or an empty entry, reads as 0xFF.
    if (offset >= 5 || !mcr_config.input_handlers[offset]) return 0xFF;
    return mcr_config.input_handlers[offset](offset);
}

void mcr_game_output_w(uint32_t offset, uint32_t data) {
    if (offset < 4 && mcr_config.output_handlers[offset]) mcr_config.output_handlers[offset](offset, data);
}

void mcr_flip_w(uint32_t, uint32_t data) { mcr_config.flip_screen = static_cast<uint8_t>((data >> 6) & 1); }

void mcr_output_none_w(uint32_t, uint32_t) {}

// Expects offsets 0 to 2; others change nothing. Offset 1 carries high bits for both axes: bits
// 0-2 become x bits 8-10 and bit 7 becomes y bit 8. With x at 0x020 and y at 0x010, writing 0x83
// there gives x 0x320 and y 0x110.
void mcr_scroll_w(uint32_t offset, uint32_t data) {
    data &= 0xFF;
    switch (offset) {
    case 0: mcr_scroll_x = static_cast<uint16_t>((mcr_scroll_x & 0xFF00) | data); break;
    case 1:
        mcr_scroll_x = static_cast<uint16_t>((mcr_scroll_x & 0xFF) | ((data & 7) << 8));
        mcr_scroll_y = static_cast<uint16_t>((mcr_scroll_y & 0xFF) | ((data & 0x80) << 1));
        break;
    case 2: mcr_scroll_y = static_cast<uint16_t>((mcr_scroll_y & 0xFF00) | data); break;
    default: break;
    }
}

// The window is taken back only from a file of exactly its length; any other
// file is ignored with a log line and the window starts as without a file.
void mcr_board_nvram_io(HostFile* file, int32_t read_or_write) {
    const uint32_t size = mcr_config.nvram_size;
    if (size == 0) return;
    uint8_t* region = memory_region_base(MEMREGION_CPU1);
    const int32_t region_size = memory_region_size(MEMREGION_CPU1);
    // The window must lie wholly inside the CPU region, or neither loading nor saving touches
    // memory.
    if (!region || static_cast<uint32_t>(region_size) < mcr_config.nvram_offset + size) return;
    uint8_t* base = region + mcr_config.nvram_offset;
    if (read_or_write) {
        if (file) host_file_write(file, base, static_cast<int32_t>(size));
        return;
    }
    if (nvram_read_exact(file, base, static_cast<int32_t>(size))) return;
    if (mcr_config.nvram_defaults && mcr_config.nvram_defaults_length) {
        // Copies the shorter of the two lengths. If the defaults are shorter than the window, the
        // rest of it keeps what it held.
        const uint32_t n = mcr_config.nvram_defaults_length < size ? mcr_config.nvram_defaults_length : size;
        std::memcpy(base, mcr_config.nvram_defaults, n);
    }
}

const PortReadRange mcr_z80_readport[] = {
    {0x00, 0x04, mcr_game_input_r},
    {0x07, 0x07, mcr_two_ay_status_r},
    {0x10, 0x10, mcr_game_input_r},
    {0xF0, 0xF3, CTC_chip0_port_r},
    {},
};

#define MCR_Z80_WRITES                                                                                   \
    {0x00, 0x01, mcr_flip_w}, {0x04, 0x07, mcr_game_output_w}, {0x1C, 0x1F, mcr_two_ay_command_w},       \
        {0xE0, 0xE0, watchdog_kick_w}, {0xE8, 0xE8, nullptr}, {0xF0, 0xF3, CTC_chip0_port_w}

const PortWriteRange mcr_z80_writeport[] = {MCR_Z80_WRITES, {}};
const PortWriteRange mcr3_z80_writeport[] = {MCR_Z80_WRITES, {0x84, 0x86, mcr_scroll_w}, {}};
#undef MCR_Z80_WRITES

const Z80DaisyChainEntry mcr_daisy_chain[] = {
    {CTC_reset_chip, CTC_daisy_interrupt_entry, CTC_daisy_reti, 0},
    {nullptr, nullptr, nullptr, -1},
};

// ---------------------------------------------------------------------------
// MC6840

namespace {

// Seconds per external clock of each counter. Counter 1's million seconds makes its external clock
// practically stand still, while 15360 clocks of counter 2 take one second.
constexpr double EXTERNAL_PERIOD[3] = {1.0 / 30.0, 1000000.0, 1.0 / 15360.0};

void ptm_expired(int32_t param);

void release_counter_timer(McrPtmCounter& c, int i) {
    // A reference left from an earlier game may name an entry the pool has
    // since handed to someone else: only an entry still running this
    // counter's expiry is released.
    if (c.timer && c.timer->callback == ptm_expired && (c.timer->parameter & 3) == i) timer_release(c.timer);
    // The reference is dropped even when the entry was not released, so current_count never works
    // out a count from a timer that belongs to someone else.
    c.timer = nullptr;
}

// Seconds per clock of counter i. Control bit 1 picks the internal clock, otherwise the counter's
// own external one.
double counter_period(int i) {
    const McrPtmCounter& c = mcr_ptm.counter[i];
    const double period = (c.control & 2) ? mcr_ptm.internal_period : c.external_period;
    // Counter 2's control bit 0 puts the divide-by-8 prescaler in front of
    // its clock, whichever source that is.
    return (i == 2 && (c.control & 1)) ? period * 8.0 : period;
}

// Counter 0's control bit 0 is the chip's internal reset: while it is set
// every counter is held at its latch.
bool reset_held() { return (mcr_ptm.counter[0].control & 1) != 0; }

// Rebuilds status bit 7 from scratch: it is set when some counter has both its flag (bits 0-2) and
// its interrupt enable (control bit 6) set. The result is copied to ptm_irq and passed to the CPU
// line, so call this after changing a flag.
void status_refresh() {
    mcr_ptm.status &= 0x7F;
    for (int i = 0; i < 3; i++)
        if ((mcr_ptm.status & (1 << i)) && (mcr_ptm.counter[i].control & 0x40)) mcr_ptm.status |= 0x80;
    mcr_ptm.ptm_irq = static_cast<uint8_t>(mcr_ptm.status >> 7);
    mcr68_update_cpu_irq();
}

void raise_flag(int i) {
    // Forgets that this flag was seen. Otherwise a status read made before this underflow would
    // let the next count read clear a flag the program has not noticed yet.
    mcr_ptm.status_read = static_cast<uint8_t>(mcr_ptm.status_read & ~(1 << i));
    mcr_ptm.status = static_cast<uint8_t>((mcr_ptm.status | (1 << i)) & 0x7F);
    status_refresh();
}

// Takes n clocks off counter i and flags each underflow. In 16-bit mode a period is latch + 1
// clocks: with count 2, latch 9 and n = 3 the word goes to -1, one flag is raised and the count
// becomes 9.
void consume_clocks(int i, int32_t n) {
    McrPtmCounter& c = mcr_ptm.counter[i];
    if (!(c.control & 4)) {
        int32_t word = static_cast<int32_t>(c.count) - n;
        while (word < 0) {
            word += c.latch + 1;
            raise_flag(i);
        }
        c.count = static_cast<uint16_t>(word);
    } else {
        // Dual 8-bit mode: the low byte wraps at its own latch byte and each wrap takes one from
        // the high byte; only the high byte's underflow raises the flag. With latch and count
        // 0x0203, 12 clocks wrap the low byte three times, raise one flag and end at 0x0203 again.
        int32_t lsb = static_cast<int32_t>(c.count & 0xFF) - n;
        int32_t msb = c.count >> 8;
        while (lsb < 0) {
            lsb += (c.latch & 0xFF) + 1;
            msb--;
            if (msb < 0) {
                raise_flag(i);
                msb += (c.latch >> 8) + 1;
            }
        }
        c.count = static_cast<uint16_t>(msb * 256 + lsb);
    }
}

// Restarts counter i from its latch. The old timer goes first, so repeated calls leave at most one
// running. While the reset is held the count is loaded but nothing is armed.
void reload(int i) {
    McrPtmCounter& c = mcr_ptm.counter[i];
    c.count = c.latch;
    release_counter_timer(c, i);
    if (reset_held()) return;
    if (i == 0 && !(c.control & 2)) return;  // counted by the frame routine
    // Clocks until underflow. A count of 0x0203 takes 516 clocks in 16-bit mode, but (2 + 1) * (3
    // + 1) = 12 in dual 8-bit mode.
    const int32_t clocks =
        (c.control & 4) ? ((c.count >> 8) + 1) * ((c.count & 0xFF) + 1) : static_cast<int32_t>(c.count) + 1;
    // The parameter packs the clocks above the two-bit counter number, and ptm_expired unpacks it
    // the same way. The largest value, 65536 * 4 + 2, fits easily in 32 bits.
    c.timer = timer_arm_once(counter_period(i) * clocks, clocks * 4 + i, ptm_expired);
}

void ptm_expired(int32_t param) {
    const int i = param & 3;
    if (i > 2) return;
    // The one-shot has fired, so its reference is cleared before the clocks are charged.
    mcr_ptm.counter[i].timer = nullptr;
    consume_clocks(i, param >> 2);
}

// While a timer runs, the stored count is still the value it started from, so the present one is
// derived from the time left. Without a timer, the stored count is the answer.
uint16_t current_count(int i) {
    const McrPtmCounter& c = mcr_ptm.counter[i];
    if (!c.timer) return c.count;
    const double period = counter_period(i);
    uint32_t remaining = period > 0.0 ? static_cast<uint32_t>(timer_time_to_expiry(c.timer) / period) : 0;
    if (c.control & 4) {
        // Regroups the remaining clocks into the two bytes. With a low byte of 3, d is 4, and 7
        // clocks left read as 1 * 256 + 3 = 0x0103.
        const uint32_t d = (c.count & 0xFFu) + 1;
        remaining = (remaining / d) * 256 + remaining % d;
    }
    return static_cast<uint16_t>(remaining);
}

void control_write(int i, uint8_t data) {
    McrPtmCounter& c = mcr_ptm.counter[i];
    const uint8_t old = c.control;
    // Stored before the steps below, because reload, counter_period and reset_held all read the
    // new control value.
    c.control = data;
    // Acts only when counter 0's reset bit changes. Setting it stops all three timers, clearing it
    // restarts all three from their latches, and both ways clear the flags.
    if (i == 0 && ((old ^ data) & 1)) {
        if (data & 1) {
            for (int k = 0; k < 3; k++) release_counter_timer(mcr_ptm.counter[k], k);
        } else {
            for (int k = 0; k < 3; k++) reload(k);
        }
        mcr_ptm.status = 0;
        status_refresh();
    }
    // A new clock source makes the running timer's duration wrong, so the counter starts again
    // from its latch.
    if ((old ^ data) & 2) reload(i);
}

void frame_signal_lower(int32_t) {
    mcr_ptm.frame_irq = 0;
    mcr68_update_cpu_irq();
}

void frame_pia_lower(int32_t) { PIA6821_set_input_ca1(2, 0); }

}  // namespace

// PIA wiring of the board with PIAs.
namespace {
int pia_port0_r(int) { return static_cast<int>(read_input_port(0)); }
int pia_port1_r(int) { return static_cast<int>(read_input_port(1)); }
int pia_port3_r(int) { return static_cast<int>(read_input_port(3)); }
int pia_port4_r(int) { return static_cast<int>(read_input_port(4)); }
// Held from mcr68_sound_nibble_w until mcr68_sound_strobe_w sends it on.
uint8_t sound_nibble = 0;
}  // namespace

// Merges port 5 into port 2: bits 3-7 of port 5 land on bits 1-5, so 0xF8 there adds 0x3E.
int mcr68_pia_dial_r(int) { return static_cast<int>(read_input_port(2) | ((read_input_port(5) >> 2) & 0x3E)); }
void mcr68_pia_watchdog_w(int, int data) {
    if (!(data & 0x80)) watchdog_kick_w(0, 0);
}
// On the PIA board the frame signal gets here by way of PIA 2: the pulse on CA1 goes in, and its
// interrupt callbacks set the same frame_irq that mcr68_frame_signal_raise sets directly on the
// other board.
void mcr68_pia_irq(int state) {
    mcr_ptm.frame_irq = static_cast<uint8_t>(state ? 1 : 0);
    mcr68_update_cpu_irq();
}
void mcr68_sound_nibble_w(int, int data) { sound_nibble = static_cast<uint8_t>((data >> 4) & 0x0F); }
// Bit 0 of the data becomes bit 4 above the stored nibble: nibble 0x0A with data 1 sends 0x1A. The
// nibble has to be written before the strobe.
void mcr68_sound_strobe_w(int, int data) {
    mcr_dac68k_a_command_w(0, static_cast<uint32_t>(sound_nibble | ((data & 1) << 4)));
}

namespace {

const Pia6821Interface pia2_intf{nullptr, pia_port0_r, nullptr, nullptr, nullptr, nullptr,
                                 mcr68_pia_watchdog_w, nullptr, nullptr, nullptr, mcr68_pia_irq, mcr68_pia_irq};
const Pia6821Interface pia3_intf{pia_port1_r, mcr68_pia_dial_r, nullptr, nullptr, nullptr, nullptr,
                                 mcr68_sound_nibble_w, nullptr, mcr68_sound_strobe_w, nullptr, nullptr, nullptr};
const Pia6821Interface pia4_intf{pia_port3_r, pia_port4_r, nullptr, nullptr, nullptr, nullptr,
                                 nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};

}  // namespace

// Drives one level from two sources. The timer is tested last and so overrides the frame signal,
// which suits both machine starts, since each gives the timer the higher level.
void mcr68_update_cpu_irq() {
    int32_t level = mcr_ptm.frame_irq ? mcr_ptm.frame_irq_level : 0;
    if (mcr_ptm.ptm_irq) level = mcr_ptm.ptm_irq_level;
    if (level)
        drive_irq_line(0, level, LINE_ASSERT);
    else
        drive_irq_line(0, 7, LINE_CLEAR);
}

uint32_t mcr68_ptm_read(int32_t reg) {
    switch (reg) {
    case 1: {
        const uint8_t value = mcr_ptm.status;
        // Remembers which flags the program has now seen. Only those can be cleared by a later
        // read of their counter.
        mcr_ptm.status_read |= value & 7;
        return value;
    }
    case 2:
    case 4:
    case 6: {
        const int i = (reg - 2) / 2;
        const uint16_t value = current_count(i);
        // A flag is cleared by reading status and then the count. A count read without that
        // earlier status read leaves the flag set.
        if (mcr_ptm.status_read & (1 << i)) mcr_ptm.status = static_cast<uint8_t>(mcr_ptm.status & ~(1 << i));
        status_refresh();
        // Keeps the low half of this same sample, so the following odd register read matches the
        // high byte even though the counter runs on. One buffer serves all three counters, so the
        // two reads must not be interleaved with another counter's.
        mcr_ptm.lsb_buffer = static_cast<uint8_t>(value);
        return value >> 8;
    }
    case 3:
    case 5:
    case 7: return mcr_ptm.lsb_buffer;
    default: return 0;
    }
}

void mcr68_ptm_write(int32_t reg, int32_t data) {
    const uint8_t value = static_cast<uint8_t>(data);
    switch (reg) {
    // Register 0 is shared: bit 0 of counter 1's control picks counter 0 when set and counter 2
    // when clear, so register 1 must be written first.
    case 0: control_write((mcr_ptm.counter[1].control & 1) ? 0 : 2, value); break;
    case 1: control_write(1, value); break;
    case 2:
    case 4:
    // The high byte only waits here; the latch changes when the low byte is written, so 0x12 then
    // 0x34 stores 0x1234 in one step.
    case 6: mcr_ptm.msb_buffer = value; break;
    case 3:
    case 5:
    case 7: {
        const int i = (reg - 3) / 2;
        McrPtmCounter& c = mcr_ptm.counter[i];
        c.latch = static_cast<uint16_t>(mcr_ptm.msb_buffer * 256 + value);
        mcr_ptm.status = static_cast<uint8_t>(mcr_ptm.status & ~(1 << i));
        status_refresh();
        // With control bit 4 set the running count is left alone, and the new latch is first used
        // when the count next underflows.
        if (!(c.control & 0x10)) reload(i);
        break;
    }
    default: break;
    }
}

// For a timer wired to the high half of the bus. Registers sit on successive words, so offset 6 is
// register 3, and the unused low byte reads as 0xFF.
uint32_t mcr68_ptm_upper_r(uint32_t offset) { return (mcr68_ptm_read(static_cast<int32_t>((offset / 2) & 7)) << 8) | 0xFF; }
void mcr68_ptm_upper_w(uint32_t offset, uint32_t data) {
    // The top 16 bits of data mark the bytes that are not being written. 0x00FF1200 writes 0x12,
    // while a write to the low byte alone is ignored.
    if (!(data & 0xFF000000u)) mcr68_ptm_write(static_cast<int32_t>((offset / 2) & 7), static_cast<int32_t>((data >> 8) & 0xFF));
}
uint32_t mcr68_ptm_lower_r(uint32_t offset) { return mcr68_ptm_read(static_cast<int32_t>((offset / 2) & 7)) | 0xFF00; }
void mcr68_ptm_lower_w(uint32_t offset, uint32_t data) {
    if (!(data & 0x00FF0000u)) mcr68_ptm_write(static_cast<int32_t>((offset / 2) & 7), static_cast<int32_t>(data & 0xFF));
}

// Leaves the interrupt levels and the frame handler to the machine start that calls it.
void mcr68_common_start() {
    mcr_ptm.status = mcr_ptm.status_read = mcr_ptm.lsb_buffer = mcr_ptm.msb_buffer = 0;
    mcr_ptm.ptm_irq = mcr_ptm.frame_irq = 0;
    for (int i = 0; i < 3; i++) {
        McrPtmCounter& c = mcr_ptm.counter[i];
        release_counter_timer(c, i);
        c.control = 0;
        c.latch = 0xFFFF;
        c.count = 0xFFFF;
        c.external_period = EXTERNAL_PERIOD[i];
    }
    const int32_t tenth = main_clock() / 10;
    // The internal clock is a tenth of the CPU's: 8 MHz gives 1.25 microseconds per clock. The
    // fallback of one second avoids dividing by zero when no clock is known.
    mcr_ptm.internal_period = tenth > 0 ? 1.0 / tenth : 1.0;
    mcr_config.flip_screen = 0;
    PIA6821_clear_config();
    mcr_sound_boards_start();
}

void mcr68_machine_start() {
    mcr68_common_start();
    mcr_ptm.frame_signal_handler = mcr68_frame_signal_raise;
    mcr_ptm.frame_irq_level = 1;
    mcr_ptm.ptm_irq_level = 2;
}

void mcr68_pia_machine_start() {
    // Must come before the PIA set-up below, because it clears the PIA configuration.
    mcr68_common_start();
    mcr_ptm.frame_signal_handler = mcr68_frame_signal_pia_pulse;
    PIA6821_configure(2, PIA_16BIT_UPPER, &pia2_intf);
    PIA6821_configure(3, PIA_16BIT_LOWER, &pia3_intf);
    PIA6821_configure(4, PIA_16BIT_LOWER, &pia4_intf);
    PIA6821_reset_all();
    mcr_ptm.frame_irq_level = 5;
    mcr_ptm.ptm_irq_level = 6;
}

int32_t mcr68_vblank_interrupt() {
    // Counter 0 on its external clock has no timer, so it advances one clock per call here, unless
    // the reset holds it.
    if (!mcr_ptm.counter[0].timer && !reset_held()) consume_clocks(0, 1);
    logerror("--- VBLANK ---\n");
    // Aims the signal at the next frame: a lead of 0.001 arms it about 0.0323 seconds from now.
    if (mcr_ptm.frame_signal_handler)
        timer_arm_once(1.0 / 30.0 - mcr_config.frame_signal_lead, 0, mcr_ptm.frame_signal_handler);
    return interrupt_gen_none();
}

void mcr68_frame_signal_raise(int32_t) {
    mcr_ptm.frame_irq = 1;
    mcr68_update_cpu_irq();
    // The signal stays up for one scanline, then frame_signal_lower drops it and works out the CPU
    // line again.
    timer_arm_once(scanline_duration(), 0, frame_signal_lower);
    logerror("--- (INT1) ---\n");
}

void mcr68_frame_signal_pia_pulse(int32_t) {
    PIA6821_set_input_ca1(2, 1);
    timer_arm_once(scanline_duration(), 0, frame_pia_lower);
}

// The CTC settings are not reset here, since mcr_z80_machine_start rebuilds them itself.
void mcr_board_reset_file_state() {
    mcr_config = McrBoardConfig{};
    mcr_ptm = McrPtmState{};
    mcr_scroll_x = mcr_scroll_y = 0;
    sound_nibble = 0;
}
