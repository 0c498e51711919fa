// Taito 8741 I/O controllers.
//
// Covers the host protocol of the games' firmware: the status bits, the
// serial block transfer between a master and a slave (on a zero-delay timer,
// so it lands between CPU time slices), the 0x4A synchronisation, and the
// port-multiplexer mode. The controllers' own code is not emulated.
#include "boardlogic/tait8741.h"

#include <cstring>

#include "core/errorlog.h"
#include "core/timer.h"

Tait8741Chip tait8741_chips[TAIT8741_MAX_CHIPS];

namespace {

// Points at the caller's structure without copying it, so that structure must outlive the chips'
// use.
const Tait8741Interface* interface = nullptr;

// Zero without an interface, which makes the host ports read 0 and ignore writes.
int32_t configured() { return interface ? interface->chip_count : 0; }

uint8_t port_value(const Tait8741Chip& c, uint32_t port) {
    return c.port_handler ? static_cast<uint8_t>(c.port_handler(port)) : 0;
}

bool has_partner(const Tait8741Chip& c) { return c.partner >= 0 && c.partner < configured(); }

// Status bit 0 tells the host a byte is waiting; data_read clears it.
void to_host(Tait8741Chip& c, uint8_t v) {
    c.to_host = v;
    c.status |= 0x01;
}

// Timer callback that copies the whole transmit block into the partner's receive buffer. A
// master's own transmission completes its transfer, while a slave's completes when its partner
// transmits. The index returns to 1 because slot 0 is filled with port 0 by command 0x08.
void tait8741_serial_transmit(int32_t n) {
    // The configuration can change between arming the timer and this call, so the chip number is
    // checked again.
    if (n < 0 || n >= configured()) return;
    Tait8741Chip& c = tait8741_chips[n];
    if (c.mode == TAIT8741_MASTER) c.transfer_done = 1;
    c.tx_index = 1;
    if (has_partner(c)) {
        Tait8741Chip& p = tait8741_chips[c.partner];
        std::memcpy(p.rx_buffer, c.tx_buffer, sizeof p.rx_buffer);
        if (p.mode == TAIT8741_SLAVE) p.transfer_done = 1;
    }
}

// Advances one chip and runs on each host access. A pending transfer comes first, then the 0x4A
// answer, then a data byte, then a command; the first two can return early and leave the later
// ones flagged in the status.
void tait8741_update(int32_t n) {
    Tait8741Chip& c = tait8741_chips[n];
    // Until the serial transfer is done, nothing else is handled and status bit 2 stays up as the
    // host's busy sign.
    if (c.phase == 1) {
        if (!c.transfer_done) return;
        c.phase = 0;
        c.status &= ~0x04;
    }
    // The answer to 0x4A comes one access after the command: the command write sets phase 2, and a
    // status read that follows puts the 0 byte up and shows bit 0.
    if (c.phase == 2) {
        to_host(c, 0);
        c.phase = 0;
        return;
    }
    if (c.status & 0x02) {
        c.status &= ~0x02;
        if (c.mode == TAIT8741_PORT) {
            if (c.host_data < 8) {
                c.port_select = c.host_data;
                to_host(c, port_value(c, c.port_select));
            }
        } else if (c.tx_index < 8) {
            // Host bytes fill slots 1-7; further ones are dropped until a transmission sets the
            // index back.
            c.tx_buffer[c.tx_index++] = c.host_data;
        }
    }
    if (c.status & 0x04) {
        c.status &= ~0x04;
        const uint8_t cmd = c.host_command;
        switch (cmd) {
            case 0x00: to_host(c, port_value(c, 0)); break;
            case 0x01: case 0x02: case 0x03: case 0x04: case 0x05: case 0x06: case 0x07:
                // Command 0x01 reads rx_buffer[0] and 0x07 reads rx_buffer[6].
                to_host(c, c.rx_buffer[cmd - 1]);
                break;
            case 0x08:
                c.tx_buffer[0] = port_value(c, 0);
                // Without a partner the command just samples port 0: no transfer starts and the
                // chip does not go busy.
                if (has_partner(c)) {
                    timer_arm_once(TIME_NOW, n, tait8741_serial_transmit);
                    c.transfer_done = 0;
                    c.phase = 1;
                    // Raises again the bit cleared on entry, so the host sees the chip busy until
                    // phase 1 ends.
                    c.status |= 0x04;
                }
                break;
            case 0x1F: case 0x3F: case 0xE1:
                c.mode = TAIT8741_PORT;
                c.port_select = 1;
                break;
            case 0x4A:
                if (has_partner(c)) c.phase = 2;
                break;
            case 0x80: to_host(c, 0x66); break;
            case 0x81: to_host(c, 0x48); break;
            default: break;
        }
    }
}

void data_write(int32_t n, uint8_t v) {
    tait8741_chips[n].host_data = v;
    tait8741_chips[n].status |= 0x02;
    tait8741_update(n);
}

void command_write(int32_t n, uint8_t v) {
    tait8741_chips[n].host_command = v;
    tait8741_chips[n].status |= 0x04;
    tait8741_update(n);
}

// Updates first, so a transfer that finished since the last access already shows in the returned
// status.
uint8_t status_read(int32_t n) {
    tait8741_update(n);
    return tait8741_chips[n].status;
}

// The byte is taken before the update, which may replace it. In port mode the selected port is
// then sampled for the next read, so a value read is the one latched earlier, not the port's state
// at that moment.
uint8_t data_read(int32_t n) {
    Tait8741Chip& c = tait8741_chips[n];
    const uint8_t v = c.to_host;
    c.status &= ~0x01;
    tait8741_update(n);
    if (c.mode == TAIT8741_PORT) to_host(c, port_value(c, c.port_select));
    return v;
}

uint32_t host_read(int32_t n, uint32_t offset) {
    if (n >= configured()) return 0;
    return (offset & 1) ? status_read(n) : data_read(n);
}

void host_write(int32_t n, uint32_t offset, uint32_t data) {
    if (n >= configured()) return;
    if (offset & 1)
        command_write(n, static_cast<uint8_t>(data));
    else
        data_write(n, static_cast<uint8_t>(data));
}

}  // namespace

// Clears the chip but carries the three host latches over. The partner is set to -1 because the
// cleared value 0 would name chip 0.
void tait8741_reset_chip(int32_t n) {
    if (n < 0 || n >= TAIT8741_MAX_CHIPS) return;
    Tait8741Chip& c = tait8741_chips[n];
    const uint8_t to_host_kept = c.to_host, data_kept = c.host_data, command_kept = c.host_command;
    c = Tait8741Chip{};
    c.to_host = to_host_kept;
    c.host_data = data_kept;
    c.host_command = command_kept;
    c.tx_index = 1;
    c.partner = -1;
    if (n < configured()) {
        c.mode = static_cast<uint8_t>(interface->mode[n]);
        c.partner = interface->partner[n];
        c.port_handler = interface->port_handler[n];
    }
}

int32_t tait8741_start(const Tait8741Interface* intf) {
    // The loop stops at the first bad entry, and a count out of range keeps it from indexing the
    // arrays at all.
    bool ok = intf && intf->chip_count >= 1 && intf->chip_count <= TAIT8741_MAX_CHIPS;
    for (int i = 0; ok && i < intf->chip_count; i++) {
        ok = intf->mode[i] >= TAIT8741_MASTER && intf->mode[i] <= TAIT8741_PORT && intf->partner[i] >= -1 &&
             intf->partner[i] < intf->chip_count;
    }
    if (!ok) {
        logerror("8741: configuration refused (1 to %d chips, partners among them)\n", TAIT8741_MAX_CHIPS);
        interface = nullptr;
        return 1;
    }
    // Must be set before the resets, which take each chip's mode, partner and port handler from
    // it.
    interface = intf;
    for (int i = 0; i < intf->chip_count; i++) tait8741_reset_chip(i);
    return 0;
}

uint32_t tait8741_0_r(uint32_t offset) { return host_read(0, offset); }
uint32_t tait8741_1_r(uint32_t offset) { return host_read(1, offset); }
uint32_t tait8741_2_r(uint32_t offset) { return host_read(2, offset); }
uint32_t tait8741_3_r(uint32_t offset) { return host_read(3, offset); }
void tait8741_0_w(uint32_t offset, uint32_t data) { host_write(0, offset, data); }
void tait8741_1_w(uint32_t offset, uint32_t data) { host_write(1, offset, data); }
void tait8741_2_w(uint32_t offset, uint32_t data) { host_write(2, offset, data); }
void tait8741_3_w(uint32_t offset, uint32_t data) { host_write(3, offset, data); }
