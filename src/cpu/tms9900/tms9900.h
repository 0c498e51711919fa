// The TMS9900 family: one core body built three times, as the TMS9900 (row
// 38, 16-bit bus), the TMS9980A (row 39, 8-bit bus, 16 KB) and the TMS9995
// (row 40, 8-bit bus with on-chip RAM, decrementer and flag register).
//
// The processor has no register file: R0-R15 are the 16 words at WP. Each
// build keeps its state in one static record, swapped in and out by the CPU
// interface when a machine has two CPUs of the same build.
#pragma once
#include <cstdint>

#include "core/cpuintrf.h"

struct TimerEntry;

// Status-register bits.
constexpr uint16_t TMS99_ST_L = 0x8000;
constexpr uint16_t TMS99_ST_A = 0x4000;
constexpr uint16_t TMS99_ST_E = 0x2000;
constexpr uint16_t TMS99_ST_C = 0x1000;
constexpr uint16_t TMS99_ST_V = 0x0800;
constexpr uint16_t TMS99_ST_P = 0x0400;
constexpr uint16_t TMS99_ST_X = 0x0200;
constexpr uint16_t TMS99_ST_OVIE = 0x0020;  // TMS9995: overflow interrupt enable

// Register numbers of get/set register and of the describe texts.
enum : int32_t { TMS9900_PC = 1, TMS9900_WP, TMS9900_STATUS, TMS9900_IR };

struct Tms9900Context {
    uint16_t WP, PC, ST, IR;
    int32_t interrupt_pending;
    int32_t load_line;
    int32_t pending_level;  // 0-15; 16 none
    int32_t irq_line;
    IrqCallback ack_callback;
    int32_t idling;
};

struct Tms9995Context {
    uint16_t WP, PC, ST, IR;
    int32_t interrupt_pending;
    int32_t load_line;
    int32_t pending_level;  // 1 INT1, 2 overflow or trap, 3 decrementer, 4 INT4; 16 none
    int32_t line_levels;    // bit 1 INT1, bit 4 INT4
    int32_t request_latch;  // bit 1 INT1, bit 3 decrementer, bit 4 INT4
    IrqCallback ack_callback;
    int32_t idling;
    uint8_t onchip_ram[256];
    int32_t dec_running;
    uint16_t dec_reload;
    uint16_t dec_count;
    TimerEntry* dec_timer;
    uint16_t flag_register;
    int32_t mid_flag;
    int32_t byte_wait;
    int32_t word_wait;
};

// Remaining-cycle counters of the three builds.
extern int32_t tms9900_icount;
extern int32_t tms9980a_icount;
extern int32_t tms9995_icount;

extern const CpuCoreOps tms9900_core_ops;
extern const CpuCoreOps tms9980a_core_ops;
extern const CpuCoreOps tms9995_core_ops;

// Disassemblers of the rows: "$%04X" with the word at pc; 2 bytes.
int32_t tms9900_cpu_dasm(char* buffer, uint32_t pc);
int32_t tms9980a_cpu_dasm(char* buffer, uint32_t pc);
int32_t tms9995_cpu_dasm(char* buffer, uint32_t pc);

// The word at an address as each build's disassembler sees it, without side
// effects on the cycle counter or the decrementer.
uint16_t tms9900_peek_word(int build, uint32_t address);
