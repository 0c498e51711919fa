// Intel 8255 PPI.
//
// Covers mode 0 of every port, port C's halves, the bit set/reset command and
// the mode-set word (which clears the latches and reports each port's output
// value). Modes 1 and 2 (strobed and bidirectional) are logged and run as
// mode 0.
#include "boardlogic/8255ppi.h"

#include "core/errorlog.h"

namespace {

// Handler calls carry a fixed chip number into ppi8255_read_port or ppi8255_write_port, which
// check it against the chip count of the one shared interface. Until ppi8255_start has stored an
// interface, that count is 0 and accesses are only logged. Accepted writes change a chip's latches
// or direction masks and then pass the new port values to the board's callbacks.
const Ppi8255Interface* interface = nullptr;
Ppi8255ChipState chips[PPI8255_MAX_CHIPS];

// Input bits are reported as 1 and output bits come from the latch: mask 0xF0 with latch 0x35
// gives 0xF5.
int32_t output_value(const Ppi8255ChipState& c, int port) {
    return (c.in_mask[port] & 0xFF) | (c.latch[port] & ~c.in_mask[port] & 0xFF);
}

void (*write_callback(int port))(int32_t, int32_t) {
    return port == 0 ? interface->port_a_write : port == 1 ? interface->port_b_write : interface->port_c_write;
}

void report(int32_t chip, int port) {
    if (auto cb = write_callback(port)) cb(chip, output_value(chips[chip], port));
}

// Counts 0 without an interface, so the range checks in the read and write paths return before the
// null pointer is used.
int32_t chip_count() { return interface ? interface->chip_count : 0; }

}  // namespace

bool ppi8255_start(const Ppi8255Interface* intf) {
    if (intf && (intf->chip_count < 0 || intf->chip_count > PPI8255_MAX_CHIPS)) {
        logerror("8255: %d chips asked for, at most %d exist\n", intf->chip_count, PPI8255_MAX_CHIPS);
        interface = nullptr;
        return false;
    }
    // Must be stored before the loop, which takes its count from it. A null interface is accepted
    // and leaves no chips; otherwise each port starts as input, and no callback runs here.
    interface = intf;
    for (int i = 0; i < chip_count(); i++) chips[i] = Ppi8255ChipState{0, 0, {0xFF, 0xFF, 0xFF}, {0, 0, 0}};
    return true;
}

int32_t ppi8255_read_port(int32_t chip, int32_t port) {
    if (chip < 0 || chip >= chip_count()) {
        logerror("Attempting to read an unmapped 8255 chip\n");
        return 0;
    }
    if (port < 0 || port > 3) {
        logerror("Attempting to read an invalid 8255 register\n");
        return 0;
    }
    const Ppi8255ChipState& c = chips[chip];
    if (port < 2) {
        // Ports A and B are switched as a whole, so their mask is either 0 or 0xFF and no mixing
        // is needed.
        if (c.in_mask[port] == 0) return c.latch[port];
        auto cb = port == 0 ? interface->port_a_read : interface->port_b_read;
        if (!cb) {
            logerror("8255 chip %d: Port %c is being read but has no handler", chip, 'A' + port);
            return 0;
        }
        return cb(chip);
    }
    if (port == 2) {
        int32_t v = interface->port_c_read ? interface->port_c_read(chip) : 0;
        // Port C's halves have separate directions, so pins and latch are merged: mask 0x0F, pins
        // 0xA7 and latch 0x5C give 0x57.
        return (v & c.in_mask[2]) | (c.latch[2] & ~c.in_mask[2]);
    }
    return 0xFF;
}

void ppi8255_write_port(int32_t chip, int32_t port, int32_t data) {
    if (chip < 0 || chip >= chip_count()) {
        logerror("Attempting to write an unmapped 8255 chip\n");
        return;
    }
    if (port < 0 || port > 3) {
        logerror("Attempting to write an invalid 8255 register\n");
        return;
    }
    Ppi8255ChipState& c = chips[chip];
    if (port < 3) {
        c.latch[port] = data;
        report(chip, port);
        return;
    }
    if (!(data & 0x80)) {
        // Bits 1-3 pick the port C bit and bit 0 its new value: 0x0B sets bit 5 (0x20) and 0x0A
        // clears it.
        const int32_t bit = 1 << ((data >> 1) & 7);
        if (data & 1)
            c.latch[2] |= bit;
        else
            c.latch[2] &= ~bit;
        report(chip, 2);
        return;
    }
    c.group_a_mode = (data >> 5) & 3;
    c.group_b_mode = (data >> 2) & 1;
    if (c.group_a_mode || c.group_b_mode) logerror("8255 chip %d: Setting an unsupported mode!\n", chip);
    c.in_mask[0] = (data & 0x10) ? 0xFF : 0;
    c.in_mask[1] = (data & 0x02) ? 0xFF : 0;
    // For example, 0x8A makes A an output, B an input, and C's upper half input with its lower
    // half output, a mask of 0xF0.
    c.in_mask[2] = ((data & 0x08) ? 0xF0 : 0) | ((data & 0x01) ? 0x0F : 0);
    // Cleared before reporting, so output ports announce 0 and input ports 0xFF under the new
    // directions.
    c.latch[0] = c.latch[1] = c.latch[2] = 0;
    for (int p = 0; p < 3; p++) report(chip, p);
}

uint32_t ppi8255_chip0_r(uint32_t offset) { return static_cast<uint32_t>(ppi8255_read_port(0, static_cast<int32_t>(offset))); }
uint32_t ppi8255_chip1_r(uint32_t offset) { return static_cast<uint32_t>(ppi8255_read_port(1, static_cast<int32_t>(offset))); }
uint32_t ppi8255_chip2_r(uint32_t offset) { return static_cast<uint32_t>(ppi8255_read_port(2, static_cast<int32_t>(offset))); }
uint32_t ppi8255_chip3_r(uint32_t offset) { return static_cast<uint32_t>(ppi8255_read_port(3, static_cast<int32_t>(offset))); }
void ppi8255_chip0_w(uint32_t offset, uint32_t data) { ppi8255_write_port(0, static_cast<int32_t>(offset), static_cast<int32_t>(data)); }
void ppi8255_chip1_w(uint32_t offset, uint32_t data) { ppi8255_write_port(1, static_cast<int32_t>(offset), static_cast<int32_t>(data)); }
void ppi8255_chip2_w(uint32_t offset, uint32_t data) { ppi8255_write_port(2, static_cast<int32_t>(offset), static_cast<int32_t>(data)); }
void ppi8255_chip3_w(uint32_t offset, uint32_t data) { ppi8255_write_port(3, static_cast<int32_t>(offset), static_cast<int32_t>(data)); }
