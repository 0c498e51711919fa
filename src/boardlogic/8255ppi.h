// Intel 8255 programmable peripheral interface, up to four chips: ports A, B
// and C and a control register each, in mode 0 (plain input and output). A
// board gives the callbacks that supply input pins and take output values;
// the same callbacks serve every chip, told apart by the chip number.
#pragma once
#include <cstdint>

constexpr int PPI8255_MAX_CHIPS = 4;

struct Ppi8255Interface {
    int32_t chip_count;
    int32_t (*port_a_read)(int32_t chip);
    int32_t (*port_b_read)(int32_t chip);
    int32_t (*port_c_read)(int32_t chip);
    void (*port_a_write)(int32_t chip, int32_t value);
    void (*port_b_write)(int32_t chip, int32_t value);
    void (*port_c_write)(int32_t chip, int32_t value);
};

struct Ppi8255ChipState {
    int32_t group_a_mode;
    int32_t group_b_mode;
    int32_t in_mask[3];  // per port: 1 bits are inputs
    int32_t latch[3];
};

// Keeps the interface (it must outlive the machine) and resets its chips.
// An interface of more than four chips is refused: false, logged, and every
// chip then reads as unmapped.
bool ppi8255_start(const Ppi8255Interface* intf);
int32_t ppi8255_read_port(int32_t chip, int32_t port);
void ppi8255_write_port(int32_t chip, int32_t port, int32_t data);

uint32_t ppi8255_chip0_r(uint32_t offset);
uint32_t ppi8255_chip1_r(uint32_t offset);
uint32_t ppi8255_chip2_r(uint32_t offset);
uint32_t ppi8255_chip3_r(uint32_t offset);
void ppi8255_chip0_w(uint32_t offset, uint32_t data);
void ppi8255_chip1_w(uint32_t offset, uint32_t data);
void ppi8255_chip2_w(uint32_t offset, uint32_t data);
void ppi8255_chip3_w(uint32_t offset, uint32_t data);
