// The 6502 family core: rows 4 (M6502), 5 (M65C02), 6 (M65SC02), 9 (M6510)
// and 10 (N2A03) of the CPU-type table.
//
// The five types share one static register context, one cycle counter, one
// execute loop and one interrupt logic; a variant differs in its `subtype`,
// its opcode table and some of its info texts.
#pragma once
#include <array>
#include <bit>
#include <cstdint>

#include "core/cpuintrf.h"

static_assert(std::endian::native == std::endian::little, "the 6502 register words assume a little-endian host");

// A 16-bit register kept in a 32-bit word whose upper half is 0.
union M6502Word {
    uint32_t d;
    struct { uint16_t l, h; } w;
    struct { uint8_t l, h, h2, h3; } b;
};

// An opcode handler: works on the live context.
using M6502Handler = void (*)();

// Status bits of P.
constexpr uint8_t M6502_N = 0x80, M6502_V = 0x40, M6502_R = 0x20, M6502_B = 0x10, M6502_D = 0x08,
                  M6502_I = 0x04, M6502_Z = 0x02, M6502_C = 0x01;

// Variants (`subtype`).
constexpr uint8_t M6502_SUB_6502 = 0, M6502_SUB_65C02 = 1, M6502_SUB_6510 = 2, M6502_SUB_N2A03 = 3,
                  M6502_SUB_65SC02 = 4;

struct M6502Context {
    uint8_t subtype;
    const M6502Handler* op_table;  // 256 handlers
    M6502Word prev_pc;             // address of the opcode being executed
    M6502Word pc;
    M6502Word sp;                  // 0x100 + S
    M6502Word zp;                  // zero-page pointer of the indirect modes
    M6502Word ea;                  // effective address of the last instruction that formed one
    uint8_t a, x, y, p;
    uint8_t pending_irq;           // 1: an IRQ is taken at the next check
    uint8_t after_cli;             // 1: the last instruction cleared I with the IRQ line asserted
    uint8_t nmi_state, irq_state, so_state;
    IrqCallback irq_callback;
    int32_t interrupt_cycles;      // cycles of NMI entries not yet charged to a slice
};

// Register numbers of get/set register and of the register texts.
enum : int32_t {
    M6502_PC = 1, M6502_S, M6502_P, M6502_A, M6502_X, M6502_Y, M6502_EA, M6502_ZP,
    M6502_NMI_STATE, M6502_IRQ_STATE, M6502_SO_STATE, M6502_SUBTYPE
};

// The set-IRQ-line line number of the set-overflow input.
constexpr int32_t M6502_SET_OVERFLOW = 3;

// The remaining-cycle counter of the running slice (shared by all five types).
extern int32_t m6502_cycles_left;

// The opcode tables of the five types.
extern const std::array<M6502Handler, 256> m6502_op_table;
extern const std::array<M6502Handler, 256> m65c02_op_table;
extern const std::array<M6502Handler, 256> m65sc02_op_table;
extern const std::array<M6502Handler, 256> m6510_op_table;
extern const std::array<M6502Handler, 256> n2a03_op_table;

// Operations of row 4; the variant rows forward to them.
void m6502_cpu_reset(const void* param);
void m6502_cpu_exit();
int32_t m6502_cpu_execute(int32_t cycles);
uint32_t m6502_cpu_get_context(void* buffer);
void m6502_cpu_set_context(const void* buffer);
uint32_t m6502_cpu_get_pc();
void m6502_cpu_set_pc(uint32_t value);
uint32_t m6502_cpu_get_sp();
void m6502_cpu_set_sp(uint32_t value);
uint32_t m6502_cpu_get_reg(int32_t regnum);
void m6502_cpu_set_reg(int32_t regnum, uint32_t value);
void m6502_cpu_set_nmi_line(int32_t state);
void m6502_cpu_set_irq_line(int32_t line, int32_t state);
void m6502_cpu_set_irq_callback(IrqCallback callback);
const char* m6502_cpu_info(const void* context, int32_t query);
int32_t m6502_cpu_dasm(char* buffer, uint32_t pc);

// The variants' own operations.
void m65c02_cpu_reset(const void* param);
void m65sc02_cpu_reset(const void* param);
void m6510_cpu_reset(const void* param);
void n2a03_cpu_reset(const void* param);
const char* m65c02_cpu_info(const void* context, int32_t query);
const char* m65sc02_cpu_info(const void* context, int32_t query);
const char* m6510_cpu_info(const void* context, int32_t query);
const char* n2a03_cpu_info(const void* context, int32_t query);

// The "m6502" state section. No row names these.
void m6502_cpu_state_save(StateFile* file);
void m6502_cpu_state_load(StateFile* file);

// The N2A03's extra IRQ input, called by its sound chip: takes an IRQ now
// (when I allows it) on the live context.
void n2a03_irq_entry();
