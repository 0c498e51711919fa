// The TMS320C10 signal processor core: row 42 of the CPU-type table.
//
// One static register record; the CPU interface swaps it in and out. The
// boards drive the INT line (line 0) and the BIO line (line 1) with the
// generic line driver and give the core I/O ports 0-7.
#pragma once
#include <cstdint>

#include "core/cpuintrf.h"

struct Tms32010Context {
    uint16_t prev_pc;     // word address of the instruction being executed
    uint16_t pc;          // word address of the next instruction (12 bits)
    int32_t acc;          // accumulator
    uint32_t p;           // product register
    uint32_t alu;         // last operand read from data memory, or a working value
    uint16_t t;           // multiplicand
    uint16_t ar[2];       // auxiliary registers
    uint16_t stk[4];      // return stack, stk[3] the top
    uint16_t str;         // status: OV OVM INTM ... ARP ... DP
    uint32_t pending_irq; // bit 31 while INT is asserted, plus what the acknowledge returned
    uint32_t bio;         // bit 31 while BIO is asserted
    int32_t irq_state;    // last state given for line 0
    IrqCallback irq_callback;
};

// Register numbers of get/set register and the describe texts. -2 .. -5 are
// STK0 .. STK3.
enum : int32_t {
    TMS32010_PC = 1, TMS32010_SP, TMS32010_STR, TMS32010_ACC, TMS32010_PREG, TMS32010_TREG,
    TMS32010_AR0, TMS32010_AR1, TMS32010_STK0, TMS32010_STK1, TMS32010_STK2, TMS32010_STK3
};

// STR bits.
constexpr uint16_t TMS32010_OV = 0x8000, TMS32010_OVM = 0x4000, TMS32010_INTM = 0x2000, TMS32010_ARP = 0x0100,
                   TMS32010_DP = 0x0001;

// The lines.
constexpr int32_t TMS32010_INT_LINE = 0, TMS32010_BIO_LINE = 1;

extern int32_t tms32010_icount;

void tms32010_cpu_reset(const void* param);
void tms32010_cpu_exit();
int32_t tms32010_cpu_execute(int32_t cycles);
uint32_t tms32010_cpu_get_context(void* buffer);
void tms32010_cpu_set_context(const void* buffer);
uint32_t tms32010_cpu_get_pc();
void tms32010_cpu_set_pc(uint32_t address);
uint32_t tms32010_cpu_get_sp();
void tms32010_cpu_set_sp(uint32_t value);
uint32_t tms32010_cpu_get_reg(int32_t regnum);
void tms32010_cpu_set_reg(int32_t regnum, uint32_t value);
void tms32010_cpu_set_nmi_line(int32_t state);
void tms32010_cpu_set_irq_line(int32_t line, int32_t state);
void tms32010_cpu_set_irq_callback(IrqCallback callback);
const char* tms32010_cpu_info(const void* context, int32_t query);
int32_t tms32010_cpu_dasm(char* buffer, uint32_t pc);
