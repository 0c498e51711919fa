// The M6800 family CPU core: rows 20-25 of the CPU-type table (M6800, M6801,
// M6802, M6803, M6808, HD63701).
//
// One static register record serves the six types; the CPU interface swaps it
// in and out when a machine has more than one CPU of the family. The M6801,
// M6803 and HD63701 carry on-chip ports, a 16-bit timer and a RAM control
// register at 0x0000-0x001F, which a board maps through the two handlers
// below; port traffic goes to the CPU's port map at 0x100 (port 1) and 0x101
// (port 2).
#pragma once
#include <bit>
#include <cstdint>

#include "core/cpuintrf.h"

static_assert(std::endian::native == std::endian::little, "the M6800 register words assume a little-endian host");

// A 16-bit register in a 32-bit word whose upper half stays 0.
union M6800Pair {
    uint32_t d;
    struct { uint16_t l, h; } w;
    struct { uint8_t l, h, h2, h3; } b;
};

struct M6800Context {
    uint32_t prev_pc;           // address of the opcode being executed
    M6800Pair pc;               // low 16 bits used
    M6800Pair s;                // next free stack byte
    M6800Pair x;
    M6800Pair d;                // A high byte, B low byte
    uint8_t cc;                 // C V Z N I H in bits 0-5; bits 6 and 7 read as 1
    uint8_t wait_state;         // 0x08 waiting after WAI, 0x10 asleep after SLP
    uint8_t nmi_state;
    uint8_t irq_state;          // line 0, IRQ1
    uint8_t tin_state;          // line 1, the timer input
    IrqCallback ack_callback;   // result ignored
    int32_t interrupt_cycles;   // entries not yet charged
    void (*const* op_table)();  // 256 handlers
    const uint8_t* cycle_table; // 256 counts
    uint8_t ddr1, ddr2, port1_out, port2_out;
    uint8_t tcsr;               // timer control and status
    uint8_t unread_flags;       // flags set since the status register was last read
    uint8_t timer_irq;          // flagged and enabled: 0x80 ICI, 0x40 OCI, 0x20 TOI
    uint8_t ram_control;
    uint32_t counter;           // low half the free-running counter, high half its wraps
    uint32_t compare_pos;       // low half the output compare register
    uint16_t capture;           // input capture register
    uint8_t counter_latch;      // the byte last written to register 0x09, for the 0x0A write
    uint32_t overflow_pos;      // H * 65536 + 0xFFFF
};

// Register numbers of get/set register and of the register texts.
enum : int32_t {
    M6800_PC = 1, M6800_S, M6800_A, M6800_B, M6800_X, M6800_CC, M6800_NMI_STATE = 8, M6800_IRQ_STATE
};

// Condition-code bits.
constexpr uint8_t M6800_C = 0x01, M6800_V = 0x02, M6800_Z = 0x04, M6800_N = 0x08, M6800_I = 0x10,
                  M6800_H = 0x20;

// Interrupt vectors.
constexpr uint16_t M6800_VEC_RESET = 0xFFFE, M6800_VEC_NMI = 0xFFFC, M6800_VEC_SWI = 0xFFFA,
                   M6800_VEC_IRQ1 = 0xFFF8, M6800_VEC_ICI = 0xFFF6, M6800_VEC_OCI = 0xFFF4,
                   M6800_VEC_TOI = 0xFFF2, M6800_VEC_TRAP = 0xFFEE;

// Port numbers of the on-chip ports in the CPU's port map.
constexpr uint32_t M6803_PORT1 = 0x100, M6803_PORT2 = 0x101;

// A run of this many instructions that cost no cycles (undefined opcodes,
// store-immediates, TRAP chains ...) ends in an idle step, so that a slice
// always ends; and a chain of this many TAP, CLI or SEI runs its last one
// without waiting for a further instruction.
constexpr int32_t M6800_ZERO_COST_RUN_MAX = 256;

// The remaining-cycle counter of the running slice, published by all six rows.
extern int32_t m6800_cycles_left;

// Operations of the rows.
void m6800_cpu_reset(const void* param);
void m6801_cpu_reset(const void* param);
void m6802_cpu_reset(const void* param);
void m6803_cpu_reset(const void* param);
void m6808_cpu_reset(const void* param);
void hd63701_cpu_reset(const void* param);
void m6800_cpu_exit();
int32_t m6800_cpu_execute(int32_t cycles);
int32_t m6803_cpu_execute(int32_t cycles);
int32_t hd63701_cpu_execute(int32_t cycles);
uint32_t m6800_cpu_get_context(void* buffer);
void m6800_cpu_set_context(const void* buffer);
uint32_t m6800_cpu_get_pc();
void m6800_cpu_set_pc(uint32_t value);
uint32_t m6800_cpu_get_sp();
void m6800_cpu_set_sp(uint32_t value);
uint32_t m6800_cpu_get_reg(int32_t regnum);
void m6800_cpu_set_reg(int32_t regnum, uint32_t value);
void m6800_cpu_set_nmi_line(int32_t state);
void m6800_cpu_set_irq_line(int32_t line, int32_t state);
void m6800_cpu_set_irq_callback(IrqCallback callback);
const char* m6800_cpu_info(const void* context, int32_t query);
const char* m6801_cpu_info(const void* context, int32_t query);
const char* m6802_cpu_info(const void* context, int32_t query);
const char* m6803_cpu_info(const void* context, int32_t query);
const char* m6808_cpu_info(const void* context, int32_t query);
const char* hd63701_cpu_info(const void* context, int32_t query);
int32_t m6800_cpu_dasm(char* buffer, uint32_t pc);
int32_t m6801_cpu_dasm(char* buffer, uint32_t pc);

// The on-chip registers at 0x0000-0x001F (offset = register number).
uint32_t m6803_on_chip_registers_r(uint32_t offset);
void m6803_on_chip_registers_w(uint32_t offset, uint32_t data);

// Runs the next instruction through the installed opcode table and charges
// it from the installed cycle table, then checks the interrupt lines: the
// step TAP, CLI and SEI take after their flag change.
void m6800_one_more_instruction();
