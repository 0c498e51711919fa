// The DEC T-11 CPU core: row 35 of the CPU-type table.
//
// One static register record; the CPU interface swaps it in and out when a
// machine has more than one T-11. Opcodes and extension words are fetched
// straight from host memory through eight fetch banks of 8 KB, which board
// code moves with t11_set_bank when it switches a banked ROM window.
#pragma once
#include <cstdint>

#include "core/cpuintrf.h"

struct T11State {
    uint32_t ppc;               // address of the instruction being executed
    uint32_t reg[8];            // R0-R5, R6 = SP, R7 = PC; low 16 bits used
    uint32_t psw;               // low 8 bits: priority 7-5, T, N, Z, V, C
    uint16_t op;                // the opcode being executed
    uint8_t wait_state;         // set by WAIT, cleared by an interrupt entry
    uint8_t trace_hold;         // RTT: the next instruction boundary takes no trace trap
    uint8_t* bank[8];           // host memory of CPU addresses 0x2000*i .. +0x1FFF
    uint8_t irq_state[4];       // lines 0-3, 0 clear
    int32_t interrupt_cycles;   // entries not yet charged
    IrqCallback irq_callback;   // result ignored
};

// Register numbers of get/set register.
enum : int32_t {
    T11_R0 = 1, T11_R1, T11_R2, T11_R3, T11_R4, T11_R5, T11_SP, T11_PC, T11_PSW,
    T11_IRQ0_STATE, T11_IRQ1_STATE, T11_IRQ2_STATE, T11_IRQ3_STATE, T11_BANK0, T11_BANK7 = T11_BANK0 + 7
};

// PSW bits.
constexpr uint32_t T11_C = 0x01, T11_V = 0x02, T11_Z = 0x04, T11_N = 0x08, T11_T = 0x10;

// The flat costs: every instruction and every interrupt entry. Kept in one
// place so that per-mode timings can replace them.
constexpr int32_t T11_INSTRUCTION_CYCLES = 22, T11_INTERRUPT_CYCLES = 50;

extern int32_t t11_icount;

void t11_cpu_reset(const void* param);
void t11_cpu_exit();
int32_t t11_cpu_execute(int32_t cycles);
uint32_t t11_cpu_get_context(void* buffer);
void t11_cpu_set_context(const void* buffer);
uint32_t t11_cpu_get_pc();
void t11_cpu_set_pc(uint32_t value);
uint32_t t11_cpu_get_sp();
void t11_cpu_set_sp(uint32_t value);
uint32_t t11_cpu_get_reg(int32_t regnum);
void t11_cpu_set_reg(int32_t regnum, uint32_t value);
void t11_cpu_set_nmi_line(int32_t state);
void t11_cpu_set_irq_line(int32_t line, int32_t state);
void t11_cpu_set_irq_callback(IrqCallback callback);
const char* t11_cpu_info(const void* context, int32_t query);
int32_t t11_cpu_dasm(char* buffer, uint32_t pc);

// Points the fetches of the 8 KB piece holding CPU address `offset` at `base`
// (the host memory of the piece's first byte). Both names are in use.
void t11_set_bank(uint32_t offset, uint8_t* base);
void t11_set_bank_base(uint32_t offset, uint8_t* base);

