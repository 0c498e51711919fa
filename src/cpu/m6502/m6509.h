// The M6509: row 8 of the CPU-type table. A 6502 (the M6510's instruction
// set) on a 20-bit bus of sixteen 64 KB banks, chosen by two 4-bit bank
// registers: PB for opcodes, operands, data and the stack, IB for the data of
// LDA (zp),Y and STA (zp),Y. The bank registers are reached only through the
// memory handlers below, which a board places in its maps.
#pragma once
#include <array>
#include <cstdint>

#include "core/cpuintrf.h"
#include "cpu/m6502/m6502.h"

struct M6509Context {
    const M6502Handler* op_table;  // always m6509_op_table
    M6502Word prev_pc;             // PC of the opcode being executed (16 bits)
    M6502Word pc;                  // PC; the upper half is the bank half, which follows PB on jumps
    M6502Word sp;                  // 0x100 + S
    M6502Word zp;                  // zero-page pointer of the indirect modes
    M6502Word ea;                  // effective address (16 bits)
    uint8_t a, x, y;
    uint32_t pc_bank;              // PB << 16
    uint32_t ind_bank;             // IB << 16
    uint8_t p;
    uint8_t pending_irq;           // 1: an IRQ is taken at the next check
    uint8_t after_cli;             // 1: the last instruction cleared I with the IRQ line asserted
    uint8_t nmi_state, irq_state, so_state;
    IrqCallback irq_callback;
    int32_t interrupt_cycles;      // cycles of NMI entries not yet charged to a slice
};

// Register numbers beyond the 6502's (1-11 as M6502_PC .. M6502_SO_STATE).
enum : int32_t { M6509_PB = 12, M6509_IB = 13 };

extern int32_t m6509_cycles_left;
extern const std::array<M6502Handler, 256> m6509_op_table;

void m6509_cpu_reset(const void* param);
void m6509_cpu_exit();
int32_t m6509_cpu_execute(int32_t cycles);
uint32_t m6509_cpu_get_context(void* buffer);
void m6509_cpu_set_context(const void* buffer);
uint32_t m6509_cpu_get_pc();
void m6509_cpu_set_pc(uint32_t value);
uint32_t m6509_cpu_get_sp();
void m6509_cpu_set_sp(uint32_t value);
uint32_t m6509_cpu_get_reg(int32_t regnum);
void m6509_cpu_set_reg(int32_t regnum, uint32_t value);
void m6509_cpu_set_nmi_line(int32_t state);
void m6509_cpu_set_irq_line(int32_t line, int32_t state);
void m6509_cpu_set_irq_callback(IrqCallback callback);
const char* m6509_cpu_info(const void* context, int32_t query);
int32_t m6509_cpu_dasm(char* buffer, uint32_t pc);

// The "m6509" state section. No row names these.
void m6509_cpu_state_save(StateFile* file);
void m6509_cpu_state_load(StateFile* file);

// The bank registers, as memory handlers (the offset is ignored).
uint32_t m6509_pc_bank_r(uint32_t offset);
void m6509_pc_bank_w(uint32_t offset, uint32_t data);
uint32_t m6509_ind_bank_r(uint32_t offset);
void m6509_ind_bank_w(uint32_t offset, uint32_t data);
