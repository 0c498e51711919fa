// Motorola 6821 PIA.
#include "boardlogic/6821pia.h"

#include <cstring>

namespace {

// Emulates a bank of two-port parallel interface chips whose state lives in one array that every
// entry point indexes. A board configures a chip with a callback table; register accesses are
// decoded to one of four registers and may call out to the board, while input setters feed port
// levels and control edges in. Edges latch flags, and flags combined with the control register's
// enables give each side's IRQ state. Chips naming the same IRQ callback share one line, so its
// level is worked out across the whole array.
Pia6821State pia[MAX_PIA];
const Pia6821Interface null_interface{};

// Swaps the middle two registers: offset 1 reaches port B data and offset 2 reaches control A.
constexpr uint8_t swizzle_order[4] = {0, 2, 1, 3};

// Control register bits.
constexpr uint8_t C1_IRQ_ENABLE = 0x01;
constexpr uint8_t C1_RISING = 0x02;
// While this bit is clear, the port's data offset reaches the direction register instead.
constexpr uint8_t DATA_SELECT = 0x04;
// The meaning depends on the mode: IRQ enable when C2 is an input, the level itself when C2 is a
// plain output, and immediate restore when it is in strobe mode.
constexpr uint8_t C2_BIT3 = 0x08;
// For a C2 input this selects the rising edge; for a C2 output, clear means strobe mode and set
// means the level follows bit 3.
constexpr uint8_t C2_BIT4 = 0x10;
constexpr uint8_t C2_OUTPUT = 0x20;

bool valid(int which) { return which >= 0 && which < MAX_PIA; }

// A PIA never configured behaves as one whose callbacks are all null.
const Pia6821Interface& intf_of(const Pia6821State& p) { return p.intf ? *p.intf : null_interface; }

bool c2_strobe_mode(uint8_t ctl) { return (ctl & (C2_OUTPUT | C2_BIT4)) == C2_OUTPUT; }

// The C2 flag raises IRQ only while C2 is an input (bit 3 is then its
// enable); while C2 is an output the flag counts as 0, as its read shows.
bool c2_irq_enabled(uint8_t ctl) { return (ctl & (C2_OUTPUT | C2_BIT3)) == C2_BIT3; }

void update_a(Pia6821State& p) {
    const uint8_t state = ((p.irq_a1 && (p.ctl_a & C1_IRQ_ENABLE)) || (p.irq_a2 && c2_irq_enabled(p.ctl_a))) ? 1 : 0;
    if (state != p.irq_a_state) {
        // Must be stored before the call below, which reads this field back from the array to work
        // out the line's level.
        p.irq_a_state = state;
        if (intf_of(p).irq_a) PIA6821_update_shared_irq(intf_of(p).irq_a);
    }
}

void update_b(Pia6821State& p) {
    const uint8_t state = ((p.irq_b1 && (p.ctl_b & C1_IRQ_ENABLE)) || (p.irq_b2 && c2_irq_enabled(p.ctl_b))) ? 1 : 0;
    if (state != p.irq_b_state) {
        p.irq_b_state = state;
        if (intf_of(p).irq_b) PIA6821_update_shared_irq(intf_of(p).irq_b);
    }
}

// Pulses a C2 output in strobe mode: low, and high again at once when the
// control register asks for an immediate restore. Here and below the chip's
// state is stored before a callback hears of the change: a board that wires
// one chip's C2 to another's C1 and back then sees each edge once, not an
// endless exchange of the same edge.
void strobe_c2(uint8_t ctl, uint8_t& out, PiaWriteCallback cb) {
    if (out) {
        out = 0;
        if (cb) cb(0, 0);
    }
    // (A C1 edge that the low level brought about may have restored it.)
    if ((ctl & C2_BIT3) && !out) {
        out = 1;
        if (cb) cb(0, 1);
    }
}

int decode(const Pia6821State& p, int offset) {
    int index = offset;
    // 16-bit boards pass byte offsets, so 0, 2, 4 and 6 become registers 0 to 3; the mask below
    // then mirrors higher offsets.
    if (p.addr & PIA_16BIT) index >>= 1;
    index &= 3;
    if (p.addr & PIA_ALTERNATE_ORDERING) index = swizzle_order[index];
    return index;
}

// A control register write; C2 set to bit 3 when it is an output.
void write_control(uint8_t& ctl, uint8_t& out_c2, PiaWriteCallback cb, int data) {
    // The top two bits are the interrupt flags, which are kept apart and merged in on a control
    // read, so a write cannot change them.
    data &= 0x3F;
    ctl = uint8_t(data);
    if (data & C2_OUTPUT) {
        const uint8_t level = (data & C2_BIT3) ? 1 : 0;
        const bool changed = level != out_c2;
        out_c2 = level;
        if (changed && cb) cb(0, level);
    }
}

}  // namespace

void PIA6821_clear_config() { std::memset(pia, 0, sizeof(pia)); }

void PIA6821_configure(int which, uint8_t addressing, const Pia6821Interface* intf) {
    if (!valid(which)) return;
    // Only the pointer is kept, so the table must outlive the chip's use. The running state is
    // left alone.
    pia[which].intf = intf;
    pia[which].addr = addressing;
}

void PIA6821_reset_all() {
    for (Pia6821State& p : pia) {
        // The wiring set by PIA6821_configure survives a reset; registers, latched inputs and
        // flags go to 0 without any callback being called.
        const Pia6821Interface* intf = p.intf;
        const uint8_t addr = p.addr;
        std::memset(&p, 0, sizeof(p));
        p.intf = intf;
        p.addr = addr;
    }
}

const Pia6821State* PIA6821_state(int which) { return valid(which) ? &pia[which] : nullptr; }

// Acts as a wired OR: the line is high while at least one side using this callback is asserting.
// When two sides assert and one drops, the callback is called with 1 again, so it must accept a
// repeated level.
void PIA6821_update_shared_irq(PiaIrqCallback f) {
    if (!f) return;
    for (const Pia6821State& p : pia) {
        if (!p.intf) continue;
        if ((p.intf->irq_a == f && p.irq_a_state) || (p.intf->irq_b == f && p.irq_b_state)) {
            f(1);
            return;
        }
    }
    f(0);
}

int PIA6821_read(int which, int offset) {
    if (!valid(which)) return 0;
    Pia6821State& p = pia[which];
    const Pia6821Interface& in = intf_of(p);
    int val = 0;
    switch (decode(p, offset)) {
        case 0:
            if (!(p.ctl_a & DATA_SELECT)) {
                val = p.ddr_a;
                break;
            }
            if (in.in_a) p.in_a = uint8_t(in.in_a(0));
            // Output bits come from the latch and input bits from the pins. With direction 0xF0,
            // latch 0xAB and pins 0xCD this gives 0xA0 + 0x0D = 0xAD.
            val = (p.out_a & p.ddr_a) + (p.in_a & ~p.ddr_a & 0xFF);
            // Reading the data register acknowledges both flags; reading the direction register
            // above leaves them set.
            p.irq_a1 = p.irq_a2 = 0;
            update_a(p);
            if (c2_strobe_mode(p.ctl_a)) strobe_c2(p.ctl_a, p.out_ca2, in.out_ca2);
            break;
        case 1:
            // The control lines are polled first, so an edge found now already shows in the flags
            // returned by this read.
            if (in.in_ca1) PIA6821_set_input_ca1(which, in.in_ca1(0));
            if (in.in_ca2) PIA6821_set_input_ca2(which, in.in_ca2(0));
            val = p.ctl_a;
            if (p.irq_a1) val |= 0x80;
            if (p.irq_a2 && !(p.ctl_a & C2_OUTPUT)) val |= 0x40;
            break;
        case 2:
            if (!(p.ctl_b & DATA_SELECT)) {
                val = p.ddr_b;
                break;
            }
            if (in.in_b) p.in_b = uint8_t(in.in_b(0));
            val = (p.out_b & p.ddr_b) + (p.in_b & ~p.ddr_b & 0xFF);
            // Port B acknowledges its flags here too, but its C2 strobe belongs to data writes,
            // not reads.
            p.irq_b1 = p.irq_b2 = 0;
            update_b(p);
            break;
        default:
            if (in.in_cb1) PIA6821_set_input_cb1(which, in.in_cb1(0));
            if (in.in_cb2) PIA6821_set_input_cb2(which, in.in_cb2(0));
            val = p.ctl_b;
            if (p.irq_b1) val |= 0x80;
            if (p.irq_b2 && !(p.ctl_b & C2_OUTPUT)) val |= 0x40;
            break;
    }
    if (p.addr & PIA_16BIT) {
        // Times 257 copies the byte into both halves: 0x5A becomes 0x5A5A. The upper wiring alone
        // gives 0x5A00.
        if (p.addr & PIA_AUTOSENSE) return val * 257;
        if (p.addr & PIA_UPPER) return val << 8;
    }
    return val;
}

void PIA6821_write(int which, int offset, int data) {
    if (!valid(which)) return;
    Pia6821State& p = pia[which];
    const Pia6821Interface& in = intf_of(p);
    if (p.addr & PIA_16BIT) {
        // Bits 16-23 mark the low byte as not written and bits 24-31 the high byte. With
        // autosense, 0x00FF4200 therefore yields 0x42; a chip wired to one half ignores a write
        // that masks its half.
        const uint32_t word = uint32_t(data);
        if (p.addr & PIA_AUTOSENSE) {
            data = (word & 0x00FF0000u) ? int((word >> 8) & 0xFF) : int(word & 0xFF);
        } else if (p.addr & PIA_UPPER) {
            if (word & 0xFF000000u) return;
            data = int((word >> 8) & 0xFF);
        } else {
            if (word & 0x00FF0000u) return;
            data = int(word & 0xFF);
        }
    }
    data &= 0xFF;
    switch (decode(p, offset)) {
        case 0:
            if (p.ctl_a & DATA_SELECT) {
                p.out_a = uint8_t(data);
                // Pins set as inputs are passed as 0, and with no output pins the board is not
                // called.
                if (in.out_a && p.ddr_a) in.out_a(0, p.out_a & p.ddr_a);
            } else if (data != p.ddr_a) {
                p.ddr_a = uint8_t(data);
                // Changing direction exposes latched bits: with latch 0xFF, a new direction of
                // 0xF0 sends 0xF0.
                if (in.out_a && data) in.out_a(0, p.out_a & data);
            }
            break;
        case 1:
            write_control(p.ctl_a, p.out_ca2, in.out_ca2, data);
            // The new enable bits may raise an IRQ for a flag latched earlier, or drop one that
            // was asserted.
            update_a(p);
            break;
        case 2:
            if (p.ctl_b & DATA_SELECT) {
                p.out_b = uint8_t(data);
                if (in.out_b && p.ddr_b) in.out_b(0, p.out_b & p.ddr_b);
                // Strobed after the data callback, so the board has the new byte before it sees C2
                // fall.
                if (c2_strobe_mode(p.ctl_b)) strobe_c2(p.ctl_b, p.out_cb2, in.out_cb2);
            } else if (data != p.ddr_b) {
                p.ddr_b = uint8_t(data);
                if (in.out_b && data) in.out_b(0, p.out_b & data);
            }
            break;
        default:
            write_control(p.ctl_b, p.out_cb2, in.out_cb2, data);
            update_b(p);
            break;
    }
}

void PIA6821_set_input_a(int which, int data) {
    // Just latches the pins; an in_a callback, if present, replaces this value at the next data
    // read.
    if (valid(which)) pia[which].in_a = uint8_t(data);
}

void PIA6821_set_input_b(int which, int data) {
    if (valid(which)) pia[which].in_b = uint8_t(data);
}

namespace {

// An active C1 edge sets the C1 flag and, in strobe mode restored by C1,
// brings C2 high again.
void set_c1(Pia6821State& p, uint8_t& in_c1, uint8_t& irq1, uint8_t ctl, uint8_t& out_c2,
            PiaWriteCallback cb, void (*update)(Pia6821State&), int data) {
    const uint8_t level = data ? 1 : 0;
    // Only a change in the direction chosen by bit 1 counts. The flag is latched even with the IRQ
    // disabled, so polling still sees it.
    if (level != in_c1 && (level ? (ctl & C1_RISING) : !(ctl & C1_RISING))) {
        in_c1 = level;
        irq1 = 1;
        update(p);
        // Completes the handshake: with control 0x24, a port A data read takes CA2 low, and the
        // next falling CA1 edge brings it high.
        if ((ctl & (C2_OUTPUT | C2_BIT4 | C2_BIT3)) == C2_OUTPUT && !out_c2) {
            out_c2 = 1;
            if (cb) cb(0, 1);
        }
    }
    in_c1 = level;
}

void set_c2(Pia6821State& p, uint8_t& in_c2, uint8_t& irq2, uint8_t ctl, void (*update)(Pia6821State&),
            int data) {
    const uint8_t level = data ? 1 : 0;
    if (!(ctl & C2_OUTPUT) && level != in_c2 && (level ? (ctl & C2_BIT4) : !(ctl & C2_BIT4))) {
        irq2 = 1;
        update(p);
    }
    // Tracked even while C2 is an output, so switching it to an input later does not turn an old
    // level into an edge.
    in_c2 = level;
}

}  // namespace

void PIA6821_set_input_ca1(int which, int data) {
    if (!valid(which)) return;
    Pia6821State& p = pia[which];
    set_c1(p, p.in_ca1, p.irq_a1, p.ctl_a, p.out_ca2, intf_of(p).out_ca2, update_a, data);
}

void PIA6821_set_input_cb1(int which, int data) {
    if (!valid(which)) return;
    Pia6821State& p = pia[which];
    set_c1(p, p.in_cb1, p.irq_b1, p.ctl_b, p.out_cb2, intf_of(p).out_cb2, update_b, data);
}

void PIA6821_set_input_ca2(int which, int data) {
    if (!valid(which)) return;
    Pia6821State& p = pia[which];
    set_c2(p, p.in_ca2, p.irq_a2, p.ctl_a, update_a, data);
}

void PIA6821_set_input_cb2(int which, int data) {
    if (!valid(which)) return;
    Pia6821State& p = pia[which];
    set_c2(p, p.in_cb2, p.irq_b2, p.ctl_b, update_b, data);
}

// Gives each chip handlers with the memory-map signature. The port and line readers return the
// last latched input, without polling callbacks or clearing flags.
#define VORN_PIA_WRAPPERS(N)                                                                           \
    uint32_t PIA6821_chip##N##_r(uint32_t offset) { return uint32_t(PIA6821_read(N, int(offset))); }  \
    void PIA6821_chip##N##_w(uint32_t offset, uint32_t data) { PIA6821_write(N, int(offset), int(data)); } \
    void PIA6821_chip##N##_porta_in_w(uint32_t, uint32_t data) { PIA6821_set_input_a(N, int(data)); }  \
    void PIA6821_chip##N##_portb_in_w(uint32_t, uint32_t data) { PIA6821_set_input_b(N, int(data)); }  \
    void PIA6821_chip##N##_ca1_in_w(uint32_t, uint32_t data) { PIA6821_set_input_ca1(N, int(data)); }  \
    void PIA6821_chip##N##_ca2_in_w(uint32_t, uint32_t data) { PIA6821_set_input_ca2(N, int(data)); }  \
    void PIA6821_chip##N##_cb1_in_w(uint32_t, uint32_t data) { PIA6821_set_input_cb1(N, int(data)); }  \
    void PIA6821_chip##N##_cb2_in_w(uint32_t, uint32_t data) { PIA6821_set_input_cb2(N, int(data)); }  \
    uint32_t PIA6821_chip##N##_porta_r(uint32_t) { return pia[N].in_a; }                               \
    uint32_t PIA6821_chip##N##_portb_r(uint32_t) { return pia[N].in_b; }                               \
    uint32_t PIA6821_chip##N##_ca1_r(uint32_t) { return pia[N].in_ca1; }                               \
    uint32_t PIA6821_chip##N##_ca2_r(uint32_t) { return pia[N].in_ca2; }                               \
    uint32_t PIA6821_chip##N##_cb1_r(uint32_t) { return pia[N].in_cb1; }                               \
    uint32_t PIA6821_chip##N##_cb2_r(uint32_t) { return pia[N].in_cb2; }
// The readers index the array directly, without the range check, so MAX_PIA must be at least 8 for
// these expansions.
VORN_PIA_WRAPPERS(0)
VORN_PIA_WRAPPERS(1)
VORN_PIA_WRAPPERS(2)
VORN_PIA_WRAPPERS(3)
VORN_PIA_WRAPPERS(4)
VORN_PIA_WRAPPERS(5)
VORN_PIA_WRAPPERS(6)
VORN_PIA_WRAPPERS(7)
#undef VORN_PIA_WRAPPERS

uint32_t PIA6821_chip4_porta_in_r(uint32_t offset) { return PIA6821_chip4_porta_r(offset); }
