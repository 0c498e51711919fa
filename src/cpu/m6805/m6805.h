// The M6805 family CPU core: rows 26 (M6805), 27 (M68705) and 28 (HD63705)
// of the CPU-type table.
//
// One static register record and one cycle counter serve the three types; the
// CPU interface swaps the record in and out when a machine has more than one
// CPU of the family. The M6805 and M68705 have an 11-bit address space (every
// data, stack and vector address and every opcode fetch is taken modulo
// 2 KB), one IRQ line and no NMI; the HD63705 has a 16-bit space, eight IRQ
// lines (IRQ1, IRQ2, TIMER1, TIMER2, TIMER3, PCI, SCI, ADCONV as lines 0-7)
// and an NMI. No on-chip peripheral is modelled: a board provides ports and
// timers through its memory map and drives the lines.
//
// For board code: a line latches one request each time its state changes to
// non-zero, and the request stays latched until the CPU takes it, even if the
// line is cleared meanwhile. The acknowledge callback is always called with
// line 0, so the scheduler's acknowledge releases only a held line 0. HD63705
// lines 1-7 and its NMI latch one request per change to non-zero: whoever
// asserts them must clear them before a new assert can latch a new request.
#pragma once
#include <cstdint>

#include "core/cpuintrf.h"

constexpr int32_t M6805_SUBTYPE_M6805 = 0, M6805_SUBTYPE_M68705 = 1, M6805_SUBTYPE_HD63705 = 2;

// Condition-code bits. Bits 5-7 have no function and always read as 1.
constexpr uint8_t M6805_CC_C = 0x01, M6805_CC_Z = 0x02, M6805_CC_N = 0x04, M6805_CC_I = 0x08, M6805_CC_H = 0x10;
constexpr uint8_t M6805_CC_ONES = 0xE0;

// HD63705 interrupt lines (line n latches pending bit n); the NMI is bit 8.
enum : int32_t {
    HD63705_INT_IRQ1 = 0, HD63705_INT_IRQ2, HD63705_INT_TIMER1, HD63705_INT_TIMER2, HD63705_INT_TIMER3,
    HD63705_INT_PCI, HD63705_INT_SCI, HD63705_INT_ADCONV
};
constexpr uint16_t M6805_PENDING_NMI = 0x100;

struct M6805Context {
    int32_t subtype;           // M6805_SUBTYPE_...
    uint32_t address_mask;     // 0x7FF, or 0xFFFF on the HD63705
    uint32_t stack_mask;       // highest stack address: 0x7F, or 0x17F
    uint32_t stack_base;       // lowest stack address: 0x60, or 0x100
    uint32_t pc;               // 16 bits in a 32-bit word whose upper half stays 0
    uint32_t s;                // the next free stack byte
    uint8_t a;
    uint8_t x;
    uint8_t cc;                // H I N Z C in bits 4-0, bits 5-7 set
    uint16_t pending;          // latched requests: bits 0-7 IRQ lines, bit 8 NMI
    IrqCallback ack_callback;  // may be null
    int32_t line_state[8];     // last state set on each IRQ line
    int32_t nmi_state;         // HD63705 only
};

// Register numbers of get/set register and of the register texts (7-9 are
// texts of the HD63705 only).
enum : int32_t { M6805_PC = 1, M6805_S, M6805_CC, M6805_A, M6805_X, M6805_IRQ_STATE };

// Consecutive zero-cost instructions (undefined opcodes) after which a slice
// ends, the rest of its budget counted as used.
constexpr int32_t M6805_ZERO_COST_LIMIT = 256;

// The remaining-cycle counter of the running slice, shared by the three rows.
extern int32_t m6805_cycles_left;

extern const CpuCoreOps m6805_core_ops, m68705_core_ops, hd63705_core_ops;

void m6805_cpu_reset(const void* param);
void m68705_cpu_reset(const void* param);
void hd63705_cpu_reset(const void* param);
void m6805_cpu_exit();
int32_t m6805_cpu_execute(int32_t cycles);
uint32_t m6805_cpu_get_context(void* buffer);
void m6805_cpu_set_context(const void* buffer);
uint32_t m6805_cpu_get_pc();
void m6805_cpu_set_pc(uint32_t value);
uint32_t m6805_cpu_get_sp();
void m6805_cpu_set_sp(uint32_t value);
uint32_t m6805_cpu_get_reg(int32_t regnum);
void m6805_cpu_set_reg(int32_t regnum, uint32_t value);
void m6805_cpu_set_nmi_line(int32_t state);
void hd63705_cpu_set_nmi_line(int32_t state);
void m6805_cpu_set_irq_line(int32_t line, int32_t state);
void hd63705_cpu_set_irq_line(int32_t line, int32_t state);
void m6805_cpu_set_irq_callback(IrqCallback callback);
const char* m6805_cpu_info(const void* context, int32_t query);
const char* m68705_cpu_info(const void* context, int32_t query);
const char* hd63705_cpu_info(const void* context, int32_t query);
int32_t m6805_cpu_dasm(char* buffer, uint32_t pc);

// Takes at most one latched request (the HD63705 NMI regardless of I, else
// the first maskable one while I is clear): stacks the frame, loads PC from
// the vector and charges 11 cycles. The loop calls it before an instruction
// whenever a request is latched.
void m6805_take_interrupt();

// The opcode byte at an address of the active CPU's memory (0xFF outside
// memory), for the disassembler.
uint8_t m6805_opcode_byte_at(uint32_t pc);
