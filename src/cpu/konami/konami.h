// The Konami CPU core: row 31 of the CPU-type table. The registers and
// condition codes of the 6809 with an opcode encoding of its own (a main
// table, and a postbyte that hands memory instructions to an indexed, a
// direct or an extended table), plus SETLINES, which hands a byte to the
// board's line-output hook.
#pragma once
#include <array>
#include <bit>
#include <cstdint>

#include "core/cpuintrf.h"

static_assert(std::endian::native == std::endian::little, "the D register view assumes a little-endian host");

// Condition-code bits.
constexpr uint8_t KONAMI_CC_E = 0x80;  // entire state stacked
constexpr uint8_t KONAMI_CC_F = 0x40;  // FIRQ mask
constexpr uint8_t KONAMI_CC_H = 0x20;  // half carry
constexpr uint8_t KONAMI_CC_I = 0x10;  // IRQ mask
constexpr uint8_t KONAMI_CC_N = 0x08;
constexpr uint8_t KONAMI_CC_Z = 0x04;
constexpr uint8_t KONAMI_CC_V = 0x02;
constexpr uint8_t KONAMI_CC_C = 0x01;

// int_state: S has been loaded since reset, which arms the NMI input.
constexpr uint8_t KONAMI_LDS = 0x20;

// Interrupt lines of set IRQ line.
constexpr int32_t KONAMI_IRQ_LINE = 0;
constexpr int32_t KONAMI_FIRQ_LINE = 1;

// D as a 32-bit word (upper half 0) with A (its high byte) and B (its low
// byte) as views of it.
union KonamiAccumulator {
    uint32_t w;
    struct { uint8_t b, a, unused[2]; } r;
};

// Every 16-bit register is held in a word whose upper half stays 0, so its
// value serves as an address directly.
struct KonamiContext {
    uint32_t pc;
    uint32_t prev_pc;             // address of the opcode being executed
    KonamiAccumulator d;
    uint32_t dp;                  // DP x 256
    uint32_t u, s, x, y;
    uint8_t cc;
    uint8_t ireg;                 // the main opcode being executed
    uint8_t irq_state[2];         // IRQ (line 0) and FIRQ (line 1)
    int32_t extra_cycles;         // interrupt-entry cycles not yet charged to a slice
    IrqCallback irq_callback;     // null: not called
    uint8_t int_state;            // KONAMI_LDS
    uint8_t nmi_state;
};

// Register numbers of get/set register and of the register texts.
enum : int32_t {
    KONAMI_PC = 1, KONAMI_S, KONAMI_CC, KONAMI_A, KONAMI_B, KONAMI_U, KONAMI_X, KONAMI_Y, KONAMI_DP,
    KONAMI_NMI_STATE, KONAMI_IRQ_STATE, KONAMI_FIRQ_STATE
};

// The remaining-cycle counter of the running slice (50000 before the first).
extern int32_t konami_cycles_left;
// The board's line-output hook, which SETLINES calls with its byte; none
// until a board's machine init stores one, and none again after exit.
extern void (*konami_setlines_callback)(int32_t lines);

extern const CpuCoreOps konami_core_ops;

void konami_cpu_reset(const void* param);
void konami_cpu_exit();
int32_t konami_cpu_execute(int32_t cycles);
uint32_t konami_cpu_get_context(void* buffer);
void konami_cpu_set_context(const void* buffer);
uint32_t konami_cpu_get_pc();
void konami_cpu_set_pc(uint32_t value);
uint32_t konami_cpu_get_sp();
void konami_cpu_set_sp(uint32_t value);
uint32_t konami_cpu_get_reg(int32_t regnum);
void konami_cpu_set_reg(int32_t regnum, uint32_t value);
void konami_cpu_set_nmi_line(int32_t state);
void konami_cpu_set_irq_line(int32_t line, int32_t state);
void konami_cpu_set_irq_callback(IrqCallback callback);
const char* konami_cpu_info(const void* context, int32_t query);
int32_t konami_cpu_dasm(char* buffer, uint32_t pc);

// The state section "konami"; no row names these.
void konami_cpu_state_save(StateFile* file);
void konami_cpu_state_load(StateFile* file);

// The opcode tables: the main table by opcode, and the three tables the
// postbyte selects, also by main opcode.
using KonamiHandler = void (*)();
extern const std::array<KonamiHandler, 256> konami_main_table;
extern const std::array<KonamiHandler, 256> konami_indexed_table;
extern const std::array<KonamiHandler, 256> konami_direct_table;
extern const std::array<KonamiHandler, 256> konami_extended_table;
void konami_postbyte_dispatch();
void konami_illegal();
