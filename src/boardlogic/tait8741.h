// The Taito 8741 I/O controllers: up to four microcontrollers behind a data
// port and a command/status port each. Their firmware is not run; what it
// does for the host is simulated command by command. A master and a slave
// joined by a serial link pass eight-byte blocks between two CPUs; chips in
// port mode multiplex the board's input ports.
#pragma once
#include <cstdint>

constexpr int TAIT8741_MAX_CHIPS = 4;

constexpr int32_t TAIT8741_MASTER = 0;
constexpr int32_t TAIT8741_SLAVE = 1;
constexpr int32_t TAIT8741_PORT = 2;

using Tait8741PortHandler = uint32_t (*)(uint32_t port);

struct Tait8741Interface {
    int32_t chip_count;                                  // 1-4
    int32_t mode[TAIT8741_MAX_CHIPS];                    // master, slave or port
    int32_t partner[TAIT8741_MAX_CHIPS];                 // -1 for none
    Tait8741PortHandler port_handler[TAIT8741_MAX_CHIPS];  // may be null
};

struct Tait8741Chip {
    uint8_t to_host;
    uint8_t host_data;
    uint8_t host_command;
    uint8_t status;      // bit 0 to-host byte, bit 1 host data, bit 2 command / transfer
    uint8_t mode;
    uint8_t phase;       // 0 idle, 1 serial transfer, 2 the 0x4A synchronisation
    uint8_t tx_buffer[8];
    uint8_t rx_buffer[8];
    uint8_t port_select;
    uint8_t tx_index;
    int32_t partner;
    int32_t transfer_done;
    Tait8741PortHandler port_handler;
};

extern Tait8741Chip tait8741_chips[TAIT8741_MAX_CHIPS];

// Machine init: keeps the interface and resets its chips. Returns 0; a chip
// count outside 1-4 or a partner that names no configured chip is refused
// (1, logged, nothing configured).
int32_t tait8741_start(const Tait8741Interface* intf);
void tait8741_reset_chip(int32_t n);

uint32_t tait8741_0_r(uint32_t offset);
uint32_t tait8741_1_r(uint32_t offset);
uint32_t tait8741_2_r(uint32_t offset);
uint32_t tait8741_3_r(uint32_t offset);
void tait8741_0_w(uint32_t offset, uint32_t data);
void tait8741_1_w(uint32_t offset, uint32_t data);
void tait8741_2_w(uint32_t offset, uint32_t data);
void tait8741_3_w(uint32_t offset, uint32_t data);
