// TMS34061 video system controller: a register file with a once-per-frame
// vertical interrupt at a programmable scanline, a display-blanking bit, and
// the CPU's three ways into video memory (registers, XY-addressed pixels
// with address stepping, direct row/column pixels). The video memory and
// the decoding of CPU addresses belong to the board, through the interface.
#pragma once
#include <cstdint>

struct Tms34061Interface {
    int32_t (*function)(int32_t offset);        // access function 0-3
    int32_t (*row_address)(int32_t offset);
    int32_t (*column_address)(int32_t offset);  // also the register selector
    int32_t (*pixel_read)(int32_t column, int32_t row);
    void (*pixel_write)(int32_t column, int32_t row, int32_t data);
    int32_t cpu;                                 // receives the vertical interrupt
    int32_t (*interrupt_kind)();                 // interrupt value to raise
};

constexpr int TMS34061_REGISTERS = 18;

// The register file, loaded with the start values by each open.
extern uint16_t tms34061_regs[TMS34061_REGISTERS];

// Video start: 0, or 1 when no timer is free.
int32_t tms34061_open(const Tms34061Interface* intf);
void tms34061_close();
uint32_t tms34061_access_r(uint32_t offset);
void tms34061_access_w(uint32_t offset, uint32_t data);
uint32_t tms34061_reg_r(int32_t selector);
void tms34061_reg_w(int32_t selector, uint32_t data);
void tms34061_xy_advance(int32_t step, int32_t x, int32_t y);
void tms34061_line_interrupt(int32_t cpu);
int32_t tms34061_is_blanked();
