// The I8039-family CPU core (MCS-48): rows 16 "I8035", 17 "I8039",
// 18 "I8048" and 19 "N7751" of the CPU-type table, which differ only in their
// names.
//
// Program memory comes from the CPU's read map; everything the chip does
// through pins goes through the CPU's port maps at fixed addresses:
// 0x00-0xFF external data memory (MOVX), 0x101 and 0x102 ports 1 and 2,
// 0x104-0x107 the expander ports 4-7, 0x110 and 0x111 the T0 and T1 inputs,
// 0x120 the BUS. Cycles are machine cycles (a slot's clock is the
// machine-cycle rate).
#pragma once
#include <cstdint>

#include "core/cpuintrf.h"

struct I8039Context {
    uint32_t prev_pc;        // PC of the instruction last started
    uint32_t pc;
    uint8_t a;
    uint8_t sp;              // stack offset in bytes, 0-14 (twice PSW bits 0-2)
    uint8_t psw;             // C, AC, F0, BS, 1, stack entry count
    uint8_t ram[128];        // banks 0 (0-7) and 1 (24-31), the stack (8-23), data
    uint8_t bus;
    uint8_t f1;
    int32_t pending;         // 1 external line asserted, 2 timer overflow, 4 counter overflow
    int32_t in_service;      // 0 none, 1 external routine running, 2 timer routine running
    int32_t prescaler;       // machine cycles toward the next timer step
    int32_t bank_offset;     // 0 or 24: where R0-R7 start
    uint8_t timer_flag;      // set by an overflow, tested and cleared by JTF
    uint8_t timer;
    uint8_t timer_on;        // STRT T: the prescaler counts machine cycles
    uint8_t counter_on;      // STRT CNT: the timer counts falling edges of T1
    uint8_t xirq_en;         // EN I
    uint8_t tirq_en;         // EN TCNTI
    uint16_t a11;            // 0 or 0x800, the bank JMP and CALL add
    uint16_t a11_latch;      // bank selected by SEL MB0 / SEL MB1
    int32_t irq_state;       // last state given to the interrupt line
    IrqCallback acknowledge_callback;
    uint8_t t1_last;         // T1 as last read, for the event counter
};

// Port addresses.
constexpr uint32_t I8039_P1 = 0x101;
constexpr uint32_t I8039_P2 = 0x102;
constexpr uint32_t I8039_P4 = 0x104;
constexpr uint32_t I8039_T0 = 0x110;
constexpr uint32_t I8039_T1 = 0x111;
constexpr uint32_t I8039_BUS = 0x120;

// Register numbers of get/set register and of the register texts.
enum : int32_t {
    I8039_PC = 1, I8039_SP, I8039_PSW, I8039_A, I8039_IRQ_STATE,
    I8039_R0, I8039_R1, I8039_R2, I8039_R3, I8039_R4, I8039_R5, I8039_R6, I8039_R7
};

// The remaining-cycle counter of the running slice (shared by the four rows).
extern int32_t i8039_ICount;

void i8039_cpu_reset(const void* param);
void i8039_cpu_exit();
int32_t i8039_cpu_execute(int32_t cycles);
uint32_t i8039_cpu_get_context(void* buffer);
void i8039_cpu_set_context(const void* buffer);
uint32_t i8039_cpu_get_pc();
void i8039_cpu_set_pc(uint32_t value);
uint32_t i8039_cpu_get_sp();
void i8039_cpu_set_sp(uint32_t value);
uint32_t i8039_cpu_get_reg(int32_t regnum);
void i8039_cpu_set_reg(int32_t regnum, uint32_t value);
void i8039_cpu_set_nmi_line(int32_t state);
void i8039_cpu_set_irq_line(int32_t line, int32_t state);
void i8039_cpu_set_irq_callback(IrqCallback callback);
const char* i8039_cpu_info(const void* context, int32_t query);
const char* i8035_cpu_info(const void* context, int32_t query);
const char* i8048_cpu_info(const void* context, int32_t query);
const char* n7751_cpu_info(const void* context, int32_t query);
int32_t i8039_cpu_dasm(char* buffer, uint32_t pc);
