// Z80 CTC and Z80 PIO.
//
// CTC: four channels per chip, each a timer (prescaler 16 or 256 from the
// chip clock, started at once or by a trigger edge) or a counter of trigger
// edges, with a zero-count output on channels 0-2 and an interrupt on zero
// count. Channel timers are repeating timers of the core's timer system; the
// down counter of a timer channel is computed from the time left when read.
// PIO: two ports in output, input, bidirectional or bit mode with the ready
// handshake as the chip sees it and the bit-mode interrupt logic. Both chips
// take part in a Z80 daisy chain: within a chip, channel 0 (port A) has the
// highest priority.
//
// Left out: the PIO strobe timing and ready outputs (the ready callbacks are
// stored, never called).
#include "boardlogic/z80fmly.h"

#include <cstring>

#include "core/errorlog.h"
#include "core/timer.h"

namespace {

// ---------------------------------------------------------------------------
// CTC state.

constexpr int32_t CTC_MODE_WAIT_TRIGGER = 0x100;

struct CtcChannel {
    // Last control word plus CTC_MODE_WAIT_TRIGGER. Bits: 0x80 interrupt enable, 0x40 counter,
    // 0x20 prescaler 256, 0x10 rising edge, 0x08 start on trigger, 0x04 time constant follows,
    // 0x02 software reset.
    int32_t mode;
    // Runs from 1 to 256; a written 0 is stored as 256.
    int32_t time_constant;
    // Counts edges in counter mode. For a timer channel CTC_read works the value out from the
    // timer instead.
    int32_t down_counter;
    // Last trigger input as 0 or 1, kept so that only a change of level counts as an edge.
    int32_t trigger_level;
    TimerEntry* timer;
    // Z80_INT_REQ while a request is pending, Z80_INT_IEO while it is being serviced; both can be
    // set together.
    int32_t interrupt_state;
};

struct CtcChip {
    int32_t vector;
    int32_t clock;
    // Seconds per prescaler step, 0 when the chip has no clock: at 4 MHz, 4 microseconds here and
    // 64 for period256.
    double period16;
    double period256;
    Z80FamilyIntCallback interrupt_callback;
    Z80FamilyWriteHandler zero_count[4];
    // Bit n set means channel n never gets a core timer.
    int32_t no_timer_mask;
    CtcChannel channel[4];
};

CtcChip ctcs[MAX_CTC];

bool ctc_valid(int32_t chip) { return chip >= 0 && chip < MAX_CTC; }

// Declared early because releasing a timer compares its callback with this function.
void ctc_timer_callback(int32_t param);

// Releases a channel's timer. A record may still know a timer armed before
// the timer system was started anew: a timer is released only while it is
// still armed for this chip and channel.
void ctc_release_timer(int32_t chip, int32_t ch) {
    CtcChannel& c = ctcs[chip].channel[ch];
    TimerEntry* t = c.timer;
    // The parameter has to match the chip * 4 + ch that ctc_start_timer armed it with; otherwise
    // the entry may belong to someone else by now.
    if (t && t->callback == ctc_timer_callback && t->parameter == chip * 4 + ch) timer_release(t);
    c.timer = nullptr;
}

void ctc_start_timer(int32_t chip, int32_t ch) {
    CtcChip& ctc = ctcs[chip];
    CtcChannel& c = ctc.channel[ch];
    // Releasing first keeps a channel to one running timer at most, and a restart begins a full
    // period.
    ctc_release_timer(chip, ch);
    if (ctc.no_timer_mask & (1 << ch)) return;
    double prescaled = (c.mode & 0x20) ? ctc.period256 : ctc.period16;
    if (prescaled <= 0.0) return;
    // Example: 4 MHz, prescaler 256 and time constant 125 give 64 microseconds * 125, a zero count
    // every 8 ms.
    c.timer = timer_arm_repeating(prescaled * c.time_constant, chip * 4 + ch, ctc_timer_callback);
    logerror("CTC clock %f\n", 1.0 / prescaled);
}

void ctc_interrupt_check(int32_t chip) {
    CtcChip& ctc = ctcs[chip];
    int32_t state = 0;
    // Runs from lowest to highest priority, so a channel in service overwrites what the channels
    // below it gathered. Channel 2 requesting under a serviced channel 0 is hidden, while a
    // request of channel 0 above a serviced channel 2 stays visible.
    for (int ch = 3; ch >= 0; ch--) {
        int32_t s = ctc.channel[ch].interrupt_state;
        if (s & Z80_INT_IEO) state = s;
        else state |= s;
    }
    if (ctc.interrupt_callback) ctc.interrupt_callback(state);
}

void ctc_zero_count(int32_t chip, int32_t ch) {
    CtcChip& ctc = ctcs[chip];
    CtcChannel& c = ctc.channel[ch];
    // A request already pending is not raised again. One that arrives during service is recorded
    // beside Z80_INT_IEO and survives until the return from interrupt.
    if ((c.mode & 0x80) && !(c.interrupt_state & Z80_INT_REQ)) {
        c.interrupt_state |= Z80_INT_REQ;
        ctc_interrupt_check(chip);
    }
    if (ctc.zero_count[ch]) {
        // A full pulse, high then low, gives a trigger input wired to this output one edge of each
        // direction, so either edge setting sees exactly one active edge.
        ctc.zero_count[ch](0, 1);
        ctc.zero_count[ch](0, 0);
    }
    c.down_counter = c.time_constant;
}

void ctc_timer_callback(int32_t param) {
    // Undoes the chip * 4 + ch packing: 6 is channel 2 of chip 1. The mask works only while
    // MAX_CTC is a power of two.
    int32_t chip = (param >> 2) & (MAX_CTC - 1);
    ctc_zero_count(chip, param & 3);
}

// Releases the timers a previous configuration left running.
void ctc_release_leftover_timers() {
    for (int chip = 0; chip < MAX_CTC; chip++)
        for (int ch = 0; ch < 4; ch++) ctc_release_timer(chip, ch);
}

// ---------------------------------------------------------------------------
// PIO state.

struct PioPort {
    int32_t vector;
    // 0 output, 1 input, 2 bidirectional, 3 bit mode, or PIO_MODE_BIT_DIRECTION_NEXT while the
    // direction byte is awaited.
    int32_t mode;
    // Bits: 0x80 interrupt enable, 0x40 AND instead of OR, 0x20 active high, 0x10 mask byte
    // follows.
    int32_t interrupt_control;
    int32_t mask;
    // A 1 bit makes that line an input; used in bit mode.
    int32_t direction;
    // Handshake state: 0 once the device has taken or delivered a byte, which is what requests an
    // interrupt outside bit mode.
    int32_t ready;
    int32_t input;
    int32_t output;
    int32_t interrupt_state;
};

struct PioChip {
    PioPort port[2];
    Z80FamilyIntCallback interrupt_callback;
    Z80FamilyIntCallback ready_a;
    Z80FamilyIntCallback ready_b;
};

// Lies outside the real modes 0 to 3, so data accesses take their default branch until the
// direction byte arrives.
constexpr int32_t PIO_MODE_BIT_DIRECTION_NEXT = 0x13;

PioChip pios[MAX_PIO];

bool pio_valid(int32_t chip) { return chip >= 0 && chip < MAX_PIO; }
char port_name(int p) { return p ? 'B' : 'A'; }

void pio_interrupt_check(int32_t chip) {
    PioChip& pio = pios[chip];
    int32_t b = pio.port[1].interrupt_state;
    // A port in service reports Z80_INT_IEO alone. Its own request bit stays set during service
    // and must not reach the CPU again until the return from interrupt.
    int32_t state = (b & Z80_INT_IEO) ? Z80_INT_IEO : b;
    int32_t a = pio.port[0].interrupt_state;
    // Port A in service hides everything from port B; otherwise its request is merged with B's
    // state.
    if (a & Z80_INT_IEO) state = Z80_INT_IEO;
    else state |= a;
    if (pio.interrupt_callback) pio.interrupt_callback(state);
}

// Works the request out afresh from the port's present state, so it must be called after each
// change that can affect it. Unlike a CTC request, this one also goes away when its cause does.
void pio_port_condition(int32_t chip, int p) {
    PioChip& pio = pios[chip];
    PioPort& port = pio.port[p];
    bool request = false;
    if (port.interrupt_control & 0x80) {
        if (port.mode == 3) {
            // Monitored: input lines whose mask bit is 0. OR logic requests
            // when any of them is at the active level, AND logic when all are.
            const int32_t monitored = port.direction & ~port.mask & 0xFF;
            // Inverted for active low, so a 1 bit means active either way. With monitored 0x03,
            // active low and input 0xFE, active is 0x01: OR logic requests, AND logic does not.
            const int32_t level = (port.interrupt_control & 0x20) ? port.input : ~port.input;
            const int32_t active = level & monitored;
            // With nothing monitored, AND logic would compare 0 with 0 and request for ever, hence
            // the outer test.
            if (monitored) request = (port.interrupt_control & 0x40) ? active == monitored : active != 0;
            // While port A is bidirectional, port B's ready flag stands for A's input side, so a
            // byte arriving there requests through port B.
            if (p == 1 && pio.port[0].mode == 2 && port.ready == 0) request = true;
        } else {
            request = port.ready == 0;
        }
    }
    int32_t old = port.interrupt_state;
    if (request) port.interrupt_state |= Z80_INT_REQ;
    else port.interrupt_state &= ~Z80_INT_REQ;
    // The callback runs only when the request bit really changed.
    if (port.interrupt_state != old) pio_interrupt_check(chip);
}

int32_t pio_mixed_read(const PioPort& port) {
    // With direction 0xF0, input 0xA5 and output 0x3C the result is 0xAC.
    return ((port.input & port.direction) | (port.output & ~port.direction)) & 0xFF;
}

}  // namespace

// ---------------------------------------------------------------------------
// CTC.

void CTC_configure(const CtcConfig* config) {
    // Has to come before the memset, which wipes the timer pointers.
    ctc_release_leftover_timers();
    std::memset(ctcs, 0, sizeof(ctcs));
    if (!config) return;
    for (int chip = 0; chip < config->count && chip < MAX_CTC; chip++) {
        CtcChip& ctc = ctcs[chip];
        ctc.clock = config->clock[chip];
        // A zero or negative clock gives a period of 0, and ctc_start_timer then arms nothing.
        ctc.period16 = ctc.clock > 0 ? 16.0 / ctc.clock : 0.0;
        ctc.period256 = ctc.clock > 0 ? 256.0 / ctc.clock : 0.0;
        ctc.interrupt_callback = config->interrupt_callback[chip];
        ctc.zero_count[0] = config->zero_count0[chip];
        ctc.zero_count[1] = config->zero_count1[chip];
        ctc.zero_count[2] = config->zero_count2[chip];
        ctc.zero_count[3] = nullptr;
        ctc.no_timer_mask = config->no_timer_mask[chip];
        // Comes after the callbacks are in place, because the reset reports the idle interrupt
        // state through them.
        CTC_reset_chip(chip);
    }
}

// Leaves each channel in software reset with its timer stopped and its interrupt withdrawn. Vector
// and last trigger levels are kept.
void CTC_reset_chip(int32_t chip) {
    if (!ctc_valid(chip)) return;
    for (int ch = 0; ch < 4; ch++) {
        CtcChannel& c = ctcs[chip].channel[ch];
        c.mode = 0x02;
        c.time_constant = 256;
        ctc_release_timer(chip, ch);
        c.interrupt_state = 0;
    }
    ctc_interrupt_check(chip);
}

// What a byte means depends on the channel: after a control word with 0x04 it is a time constant,
// otherwise bit 0 tells a control word (1) from a vector (0).
void CTC_write(int32_t chip, int32_t offset, int32_t data) {
    if (!ctc_valid(chip)) return;
    int ch = offset & 3;
    CtcChannel& c = ctcs[chip].channel[ch];
    data &= 0xFF;
    int32_t mode = c.mode;
    if (mode & 0x04) {
        // Time constant.
        c.time_constant = data ? data : 256;
        // Ends both the wait for a time constant and a software reset. The tests below use the
        // mode saved beforehand.
        c.mode &= ~0x06;
        if (!(mode & 0x40)) {
            // With 0x08 the timer is only marked as waiting, and CTC_trigger_w starts it on the
            // next active edge.
            if (mode & 0x08) c.mode |= CTC_MODE_WAIT_TRIGGER;
            else ctc_start_timer(chip, ch);
        }
        c.down_counter = c.time_constant;
        return;
    }
    if (!(data & 1)) {
        // Vector: taken by channel 0 only.
        if (ch == 0) {
            // The low three bits are dropped to leave room for channel * 2, added when an
            // interrupt is accepted.
            ctcs[chip].vector = data & 0xF8;
            logerror("CTC Vector = %02x\n", unsigned(ctcs[chip].vector));
        }
        return;
    }
    // Replaces the whole mode, so a pending trigger wait is dropped. Without 0x02 a running timer
    // keeps the period it was armed with until a new time constant is written.
    c.mode = data;
    logerror("CTC ch.%d mode = %02x\n", ch, unsigned(data));
    if (data & 0x02) {
        ctc_release_timer(chip, ch);
        // Withdraws pending and serviced interrupts alike, and tells the CPU side only if there
        // was one.
        if (c.interrupt_state) {
            c.interrupt_state = 0;
            ctc_interrupt_check(chip);
        }
    }
}

int32_t CTC_read(int32_t chip, int32_t offset) {
    if (!ctc_valid(chip)) return 0;
    CtcChip& ctc = ctcs[chip];
    CtcChannel& c = ctc.channel[offset & 3];
    if (c.mode & 0x40) return c.down_counter;
    double prescaled = (c.mode & 0x20) ? ctc.period256 : ctc.period16;
    logerror("CTC clock %f\n", prescaled > 0.0 ? 1.0 / prescaled : 0.0);
    // A channel without a running timer reads 0.
    if (!c.timer || prescaled <= 0.0) return 0;
    // Whole prescaler steps left, rounded up by the + 1: 9.4 steps read as 10. Just after loading
    // 256 the count wraps to 0, as an eight-bit register shows it.
    return (int32_t(timer_time_to_expiry(c.timer) / prescaled) + 1) & 0xFF;
}

// Seconds between zero counts of a timer channel, worked out from the settings whether or not a
// timer runs. Channels in reset or counter mode give 0.
double CTC_get_period(int32_t chip, int32_t channel) {
    if (!ctc_valid(chip)) return 0.0;
    CtcChip& ctc = ctcs[chip];
    CtcChannel& c = ctc.channel[channel & 3];
    if (c.mode & 0x02) return 0.0;
    if (c.mode & 0x40) {
        logerror("CTC %d is CounterMode : Can't calcrate period\n", channel & 3);
        return 0.0;
    }
    return ((c.mode & 0x20) ? ctc.period256 : ctc.period16) * c.time_constant;
}

void CTC_trigger_w(int32_t chip, int32_t channel, int32_t, int32_t data) {
    if (!ctc_valid(chip)) return;
    int ch = channel & 3;
    CtcChannel& c = ctcs[chip].channel[ch];
    int32_t level = data != 0;
    if (level == c.trigger_level) return;
    // Recorded for inactive edges too, or the next active edge would look like no change.
    c.trigger_level = level;
    bool active = (c.mode & 0x10) ? level == 1 : level == 0;
    if (!active) return;
    if ((c.mode & CTC_MODE_WAIT_TRIGGER) && !(c.mode & 0x40)) ctc_start_timer(chip, ch);
    // The wait is used up by one edge; later edges do not restart a running timer.
    c.mode &= ~CTC_MODE_WAIT_TRIGGER;
    // A channel in software reset counts nothing until its next time constant.
    if ((c.mode & 0x42) == 0x40) {
        c.down_counter--;
        // With time constant 3 the third active edge lands here, and ctc_zero_count reloads the
        // counter.
        if (c.down_counter == 0) ctc_zero_count(chip, ch);
    }
}

// Called when the CPU accepts an interrupt: picks the first channel with any state, moves a pure
// request into service and returns its vector. Vector 0x40 and channel 2 give 0x44.
int32_t CTC_daisy_interrupt_entry(int32_t chip) {
    if (!ctc_valid(chip)) return 0xFF;
    CtcChip& ctc = ctcs[chip];
    int ch = 0;
    while (ch < 4 && ctc.channel[ch].interrupt_state == 0) ch++;
    if (ch == 4) {
        logerror("CTC entry INT : non IRQ\n");
        ch = 0;
    } else if (ctc.channel[ch].interrupt_state == Z80_INT_REQ) {
        // The request is used up here, so a further zero count during service can be told apart as
        // a new one.
        ctc.channel[ch].interrupt_state = Z80_INT_IEO;
    }
    ctc_interrupt_check(chip);
    return ctc.vector + ch * 2;
}

void CTC_daisy_reti(int32_t chip) {
    if (!ctc_valid(chip)) return;
    CtcChip& ctc = ctcs[chip];
    for (int ch = 0; ch < 4; ch++) {
        // The first serviced channel found is the one accepted last, because only a higher
        // priority can interrupt a running service. A request left beside it becomes visible again
        // in the check below.
        if (ctc.channel[ch].interrupt_state & Z80_INT_IEO) {
            ctc.channel[ch].interrupt_state &= ~Z80_INT_IEO;
            break;
        }
    }
    ctc_interrupt_check(chip);
}

void CTC_chip0_port_w(uint32_t offset, uint32_t data) { CTC_write(0, int32_t(offset), int32_t(data)); }
void CTC_chip1_port_w(uint32_t offset, uint32_t data) { CTC_write(1, int32_t(offset), int32_t(data)); }
uint32_t CTC_chip0_port_r(uint32_t offset) { return uint32_t(CTC_read(0, int32_t(offset))); }
uint32_t CTC_chip1_port_r(uint32_t offset) { return uint32_t(CTC_read(1, int32_t(offset))); }
void CTC_chip0_reset() { CTC_reset_chip(0); }
void CTC_chip1_reset() { CTC_reset_chip(1); }
// The trigger wrappers fix chip and channel and pass on the level. They take offset and data as
// the zero_count outputs are called, which suits chaining one channel to another.
void CTC_chip0_trigger0_w(uint32_t offset, uint32_t data) { CTC_trigger_w(0, 0, int32_t(offset), int32_t(data)); }
void CTC_chip0_trigger1_w(uint32_t offset, uint32_t data) { CTC_trigger_w(0, 1, int32_t(offset), int32_t(data)); }
void CTC_chip0_trigger2_w(uint32_t offset, uint32_t data) { CTC_trigger_w(0, 2, int32_t(offset), int32_t(data)); }
void CTC_chip0_trigger3_w(uint32_t offset, uint32_t data) { CTC_trigger_w(0, 3, int32_t(offset), int32_t(data)); }
void CTC_chip1_trigger0_w(uint32_t offset, uint32_t data) { CTC_trigger_w(1, 0, int32_t(offset), int32_t(data)); }
void CTC_chip1_trigger1_w(uint32_t offset, uint32_t data) { CTC_trigger_w(1, 1, int32_t(offset), int32_t(data)); }
void CTC_chip1_trigger2_w(uint32_t offset, uint32_t data) { CTC_trigger_w(1, 2, int32_t(offset), int32_t(data)); }
void CTC_chip1_trigger3_w(uint32_t offset, uint32_t data) { CTC_trigger_w(1, 3, int32_t(offset), int32_t(data)); }

// ---------------------------------------------------------------------------
// PIO.

void PIO_configure(const PioConfig* config) {
    std::memset(pios, 0, sizeof(pios));
    if (!config) return;
    for (int chip = 0; chip < config->count && chip < MAX_PIO; chip++) {
        pios[chip].interrupt_callback = config->interrupt_callback[0];
        pios[chip].ready_a = config->ready_a;
        pios[chip].ready_b = config->ready_b;
        PIO_reset_chip(chip);
    }
}

// Both ports return to input mode with interrupts off and all lines masked. The vector and last
// input byte are kept.
void PIO_reset_chip(int32_t chip) {
    if (!pio_valid(chip)) return;
    for (PioPort& port : pios[chip].port) {
        port.mask = 0xFF;
        port.interrupt_control = 0;
        port.mode = 1;
        port.direction = 1;
        port.ready = 0;
        port.output = 0;
        port.interrupt_state = 0;
    }
    pio_interrupt_check(chip);
}

void PIO_control_w(int32_t chip, int32_t port_number, int32_t data) {
    if (!pio_valid(chip)) return;
    int p = port_number ? 1 : 0;
    PioPort& port = pios[chip].port[p];
    data &= 0xFF;
    // Follow-up bytes come before commands: first a pending direction byte, then a pending mask
    // byte. Each takes whatever value arrives, even one that looks like a command.
    if (port.mode == PIO_MODE_BIT_DIRECTION_NEXT) {
        port.direction = data;
        port.mode = 3;
        return;
    }
    if (port.interrupt_control & 0x10) {
        port.mask = data;
        port.interrupt_control &= ~0x10;
        logerror("PIO-%c interrupt mask %02x\n", port_name(p), unsigned(data));
        return;
    }
    switch (data & 0x0F) {
    case 0x03:
        // Changes the enable bit alone; logic, level and mask stay as set.
        port.interrupt_control = (port.interrupt_control & 0x7F) | (data & 0x80);
        logerror("PIO-%c enable %02x\n", port_name(p), unsigned(data));
        break;
    case 0x07:
        // 0xB7, for example, enables interrupts with OR logic, active high, and makes the next
        // byte the mask. Until a mask arrives, 0 monitors every input line.
        port.interrupt_control = data & 0xF0;
        port.mask = 0;
        logerror("PIO-%c Controll %02x\n", port_name(p), unsigned(data));
        break;
    case 0x0F:
        port.mode = data >> 6;
        // Bit mode needs one more byte for the directions before it takes effect.
        if (port.mode == 3) port.mode = PIO_MODE_BIT_DIRECTION_NEXT;
        logerror("PIO-%c Mode %x\n", port_name(p), unsigned(data >> 6));
        break;
    default:
        // The three commands above all have bit 0 set, so an even byte is always a vector.
        if (data & 1) {
            logerror("PIO-%c illegal command %02x\n", port_name(p), unsigned(data));
        } else {
            port.vector = data;
            logerror("PIO-%c vector %02x\n", port_name(p), unsigned(data));
        }
        break;
    }
    // A new enable or mode can raise or drop a request at once, without any data transfer.
    pio_port_condition(chip, p);
}

void PIO_data_w(int32_t chip, int32_t port_number, int32_t data) {
    if (!pio_valid(chip)) return;
    int p = port_number ? 1 : 0;
    PioPort& port = pios[chip].port[p];
    port.output = data & 0xFF;
    switch (port.mode) {
    case 0:
    case 2:
        // A byte now waits for the device, so the request drops until PIO_port_out_r fetches it.
        port.ready = 1;
        pio_port_condition(chip, p);
        break;
    case 1:
    case 3:
        break;
    default:
        logerror("PIO-%c data write,bad mode\n", port_name(p));
        break;
    }
}

int32_t PIO_data_r(int32_t chip, int32_t port_number) {
    if (!pio_valid(chip)) return 0;
    int p = port_number ? 1 : 0;
    PioPort& port = pios[chip].port[p];
    switch (port.mode) {
    case 0: return port.output;
    case 1:
        // The CPU has taken the byte, which clears the request until PIO_port_in_w delivers
        // another.
        port.ready = 1;
        pio_port_condition(chip, p);
        return port.input;
    case 2:
        if (p == 1) logerror("PIO-B mode 2 \n");
        // In bidirectional mode port A's ready flag covers output and port B's covers input, so
        // reading A updates B's flag.
        pios[chip].port[1].ready = 1;
        pio_port_condition(chip, p);
        return port.input;
    case 3: return pio_mixed_read(port);
    default:
        logerror("PIO-%c data read,bad mode\n", port_name(p));
        return 0;
    }
}

int32_t PIO_control_r(int32_t chip, int32_t port_number) {
    if (!pio_valid(chip)) return 0;
    logerror("PIO-%c controll read\n", port_name(port_number ? 1 : 0));
    return 0;
}

// The device side delivers a byte. It is latched in every mode, but only modes 1 to 3 look at the
// interrupt condition.
void PIO_port_in_w(int32_t chip, int32_t port_number, int32_t data) {
    if (!pio_valid(chip)) return;
    int p = port_number ? 1 : 0;
    PioPort& port = pios[chip].port[p];
    port.input = data & 0xFF;
    switch (port.mode) {
    case 0: logerror("PIO-%c OUTPUT mode and data write\n", port_name(p)); break;
    case 1:
        port.ready = 0;
        pio_port_condition(chip, p);
        break;
    case 2:
        pios[chip].port[1].ready = 0;
        pio_port_condition(chip, 1);
        break;
    case 3: pio_port_condition(chip, p); break;
    default: break;
    }
}

// The device side fetches a byte. In modes 0 and 2 this read has an effect: it marks the byte as
// taken and so requests the next one.
int32_t PIO_port_out_r(int32_t chip, int32_t port_number) {
    if (!pio_valid(chip)) return 0;
    int p = port_number ? 1 : 0;
    PioPort& port = pios[chip].port[p];
    switch (port.mode) {
    case 0:
    case 2:
        port.ready = 0;
        pio_port_condition(chip, p);
        return port.output;
    case 1:
        logerror("PIO-%c INPUT mode and data read\n", port_name(p));
        return port.output;
    case 3: return pio_mixed_read(port);
    default: return port.output;
    }
}

int32_t PIO_daisy_interrupt_entry(int32_t chip) {
    if (!pio_valid(chip)) return 0xFF;
    PioChip& pio = pios[chip];
    PioPort& a = pio.port[0];
    PioPort& b = pio.port[1];
    int32_t vector;
    // The request bit stays set beside Z80_INT_IEO, because it follows the handshake or the lines
    // and is cleared by pio_port_condition when they change.
    if (a.interrupt_state == Z80_INT_REQ) a.interrupt_state = Z80_INT_REQ | Z80_INT_IEO;
    // Port A wins whenever it has any state, so B is accepted only while A is idle.
    if (a.interrupt_state != 0) {
        vector = a.vector;
    } else if (b.interrupt_state == Z80_INT_REQ) {
        b.interrupt_state = Z80_INT_REQ | Z80_INT_IEO;
        vector = b.vector;
    } else {
        logerror("PIO entry INT : non IRQ\n");
        vector = a.vector;
    }
    pio_interrupt_check(chip);
    return vector;
}

void PIO_daisy_reti(int32_t chip) {
    if (!pio_valid(chip)) return;
    PioChip& pio = pios[chip];
    // Port A is checked first, as it is the later one when it interrupted B's service. A request
    // still standing is reported again by the check.
    if (pio.port[0].interrupt_state & Z80_INT_IEO) pio.port[0].interrupt_state &= ~Z80_INT_IEO;
    else if (pio.port[1].interrupt_state & Z80_INT_IEO) pio.port[1].interrupt_state &= ~Z80_INT_IEO;
    pio_interrupt_check(chip);
}

void PIO_chip0_w(uint32_t offset, uint32_t data) {
    // Offset bit 0 selects control or data and bit 1 the port: 0 is data A, 1 control A, 2 data B,
    // 3 control B.
    if (offset & 1) PIO_control_w(0, (offset >> 1) & 1, int32_t(data));
    else PIO_data_w(0, (offset >> 1) & 1, int32_t(data));
}

uint32_t PIO_chip0_r(uint32_t offset) {
    if (offset & 1) return uint32_t(PIO_control_r(0, (offset >> 1) & 1));
    return uint32_t(PIO_data_r(0, (offset >> 1) & 1));
}

void PIO_chip0_reset() { PIO_reset_chip(0); }
void PIO_chip0_porta_in_w(uint32_t, uint32_t data) { PIO_port_in_w(0, 0, int32_t(data)); }
void PIO_chip0_portb_in_w(uint32_t, uint32_t data) { PIO_port_in_w(0, 1, int32_t(data)); }
uint32_t PIO_chip0_porta_out_r(uint32_t) { return uint32_t(PIO_port_out_r(0, 0)); }
uint32_t PIO_chip0_portb_out_r(uint32_t) { return uint32_t(PIO_port_out_r(0, 1)); }
