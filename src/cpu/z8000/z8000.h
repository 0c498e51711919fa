// The Zilog Z8002 (the non-segmented Z8000) behind row 41 of the CPU-type
// table: one static register record, the row operations, the decode table
// and the FCW and interrupt machinery the instruction handlers share.
#pragma once
#include <cstdint>

#include "core/cpuintrf.h"

// FCW bits.
enum : uint16_t {
    Z8000_F_H = 0x0004,
    Z8000_F_DA = 0x0008,
    Z8000_F_V = 0x0010,  // also the parity flag
    Z8000_F_S = 0x0020,
    Z8000_F_Z = 0x0040,
    Z8000_F_C = 0x0080,
    Z8000_F_NVIE = 0x0800,  // non-vectored interrupt enable (IRQ line 0)
    Z8000_F_VIE = 0x1000,   // vectored interrupt enable (IRQ line 1)
    Z8000_F_EPA = 0x2000,
    Z8000_F_SYSTEM = 0x4000,
};

// IRQR bits: the pending requests, and in the low byte the vector or system
// call code of the last accepted cause word.
enum : uint16_t {
    Z8000_REQ_HALT = 0x0100,
    Z8000_REQ_SC = 0x0200,
    Z8000_REQ_VI = 0x0400,
    Z8000_REQ_NVI = 0x0800,
    Z8000_REQ_TRAP16 = 0x1000,
    Z8000_REQ_NMI = 0x2000,
    Z8000_REQ_TRAP8 = 0x4000,
};

struct Z8000Context {
    uint16_t op[4];  // W1, W2, W3 of the instruction running; the fourth unused
    uint16_t ppc;    // previous PC: cleared by reset, otherwise only copied
    uint16_t pc;
    uint16_t psap;
    uint16_t fcw;
    uint16_t refresh;
    uint16_t nsp;   // the stack pointer of the mode not current
    uint16_t irqr;  // request word
    uint16_t irqs;  // in-service word
    uint16_t irqv;
    uint16_t regs[16];
    int32_t nmi_state;
    int32_t irq_state[2];  // line 0 NVI, line 1 VI
    IrqCallback irq_callback;
};

// Register numbers of get/set register and the register texts.
enum : int32_t {
    Z8000_PC = 1, Z8000_NSP, Z8000_FCW, Z8000_PSAP, Z8000_REFRESH, Z8000_IRQR, Z8000_IRQS, Z8000_IRQV,
    Z8000_R0, Z8000_R15 = Z8000_R0 + 15, Z8000_NMI_STATE, Z8000_NVI_STATE, Z8000_VI_STATE
};

// One entry of the expanded decode table.
struct Z8000OpcodeEntry {
    void (*handler)();
    uint32_t cycles;
    uint32_t words;
    const char* format;
};

extern Z8000Context z8000_state;
extern int32_t z8000_icount;
extern uint8_t z8000_zsp_table[256];

// The decode table (null before the first reset builds it) and its builder.
const Z8000OpcodeEntry* z8000_decode_table();
// How many times the decode table has been built.
uint32_t z8000_table_builds();
void z8000_init_table();

// The FCW update: exchanges R15 and NSP when the mode changes and raises a
// line request whose enable turns on while its line is asserted.
void z8000_set_fcw(uint16_t fcw);
// The opcode-base check after a change of PC.
void z8000_change_pc();
// Raises a trap or system call request (kind bit of IRQR) with the word the
// entry stacks in its low byte.
void z8000_raise(uint16_t kind, uint16_t low);

// Operations of the frame.
void z8000_invalid_opcode();
void z8000_op_halt();
void z8000_op_iret();

void z8000_cpu_reset(const void* param);
void z8000_cpu_exit();
int32_t z8000_cpu_execute(int32_t cycles);
uint32_t z8000_cpu_get_context(void* buffer);
void z8000_cpu_set_context(const void* buffer);
uint32_t z8000_cpu_get_pc();
void z8000_cpu_set_pc(uint32_t pc);
uint32_t z8000_cpu_get_sp();
void z8000_cpu_set_sp(uint32_t sp);
uint32_t z8000_cpu_get_reg(int32_t regnum);
void z8000_cpu_set_reg(int32_t regnum, uint32_t value);
void z8000_cpu_set_nmi_line(int32_t state);
void z8000_cpu_set_irq_line(int32_t line, int32_t state);
void z8000_cpu_set_irq_callback(IrqCallback callback);
const char* z8000_cpu_info(const void* context, int32_t query);
int32_t z8000_cpu_dasm(char* buffer, uint32_t pc);
