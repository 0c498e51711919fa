// The Z80 peripherals of a daisy chain: the CTC (counter/timer circuit, four
// channels, up to two chips) and the PIO (parallel I/O, two ports, one chip).
// Board code configures them at machine start, maps their handlers into a
// Z80's ports, drives their trigger and port inputs, and gives the Z80 a
// daisy-chain list (Z80DaisyChainEntry) of their reset, interrupt-entry and
// RETI routines. Each chip reports its combined interrupt state (bit 0
// requesting, bit 1 in service) through the interrupt callback of its
// configuration; the board forwards it to the Z80 as a daisy value.
#pragma once
#include <cstdint>

using Z80FamilyWriteHandler = void (*)(uint32_t offset, uint32_t data);
using Z80FamilyIntCallback = void (*)(int32_t state);

constexpr int MAX_CTC = 2;
constexpr int MAX_PIO = 1;

// Interrupt state bits of a CTC channel or PIO port.
constexpr int32_t Z80_INT_REQ = 1;
constexpr int32_t Z80_INT_IEO = 2;

struct CtcConfig {
    int32_t count;                                  // 1 or 2
    int32_t clock[MAX_CTC];                         // Hz
    int32_t no_timer_mask[MAX_CTC];                 // bit n: channel n only counts trigger edges
    Z80FamilyIntCallback interrupt_callback[MAX_CTC];
    Z80FamilyWriteHandler zero_count0[MAX_CTC];     // pulsed (1, then 0) at each zero count
    Z80FamilyWriteHandler zero_count1[MAX_CTC];
    Z80FamilyWriteHandler zero_count2[MAX_CTC];
};

void CTC_configure(const CtcConfig* config);
void CTC_reset_chip(int32_t chip);
void CTC_write(int32_t chip, int32_t offset, int32_t data);
int32_t CTC_read(int32_t chip, int32_t offset);
double CTC_get_period(int32_t chip, int32_t channel);
void CTC_trigger_w(int32_t chip, int32_t channel, int32_t offset, int32_t data);
int32_t CTC_daisy_interrupt_entry(int32_t chip);
void CTC_daisy_reti(int32_t chip);

// Wrappers for memory and port maps and callbacks.
void CTC_chip0_port_w(uint32_t offset, uint32_t data);
void CTC_chip1_port_w(uint32_t offset, uint32_t data);
uint32_t CTC_chip0_port_r(uint32_t offset);
uint32_t CTC_chip1_port_r(uint32_t offset);
void CTC_chip0_reset();
void CTC_chip1_reset();
void CTC_chip0_trigger0_w(uint32_t offset, uint32_t data);
void CTC_chip0_trigger1_w(uint32_t offset, uint32_t data);
void CTC_chip0_trigger2_w(uint32_t offset, uint32_t data);
void CTC_chip0_trigger3_w(uint32_t offset, uint32_t data);
void CTC_chip1_trigger0_w(uint32_t offset, uint32_t data);
void CTC_chip1_trigger1_w(uint32_t offset, uint32_t data);
void CTC_chip1_trigger2_w(uint32_t offset, uint32_t data);
void CTC_chip1_trigger3_w(uint32_t offset, uint32_t data);

struct PioConfig {
    int32_t count;                                  // 1
    Z80FamilyIntCallback interrupt_callback[2];     // only the first is used
    Z80FamilyIntCallback ready_a;                   // stored, never called
    Z80FamilyIntCallback ready_b;
};

void PIO_configure(const PioConfig* config);
void PIO_reset_chip(int32_t chip);
// The Z80's side; port 0 is A, any other value B.
void PIO_data_w(int32_t chip, int32_t port, int32_t data);
void PIO_control_w(int32_t chip, int32_t port, int32_t data);
int32_t PIO_data_r(int32_t chip, int32_t port);
int32_t PIO_control_r(int32_t chip, int32_t port);
// The outside device's side.
void PIO_port_in_w(int32_t chip, int32_t port, int32_t data);
int32_t PIO_port_out_r(int32_t chip, int32_t port);
int32_t PIO_daisy_interrupt_entry(int32_t chip);
void PIO_daisy_reti(int32_t chip);

// Chip-0 wrappers: offset bit 0 selects control (1) or data (0), bit 1 port B.
void PIO_chip0_w(uint32_t offset, uint32_t data);
uint32_t PIO_chip0_r(uint32_t offset);
void PIO_chip0_reset();
void PIO_chip0_porta_in_w(uint32_t offset, uint32_t data);
void PIO_chip0_portb_in_w(uint32_t offset, uint32_t data);
uint32_t PIO_chip0_porta_out_r(uint32_t offset);
uint32_t PIO_chip0_portb_out_r(uint32_t offset);
