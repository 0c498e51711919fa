// The M65CE02: row 7 of the CPU-type table. A CMOS 6502 with a fourth index
// register Z, a base-page register B that moves the zero page, a stack that
// is either a byte inside its page (E set) or a whole 16-bit pointer (E
// clear), word instructions, 16-bit branches, BSR, RTN and MAP.
#pragma once
#include <array>
#include <cstdint>

#include "core/cpuintrf.h"
#include "cpu/m6502/m6502.h"

// The reset parameter: MAP (0x5C) calls `map` with A, X, Y and Z.
struct M65CE02Config {
    void (*map)(uint8_t a, uint8_t x, uint8_t y, uint8_t z);
};

struct M65CE02Context {
    const M6502Handler* op_table;  // always m65ce02_op_table
    M6502Word prev_pc;             // PC of the opcode being executed
    M6502Word pc;
    M6502Word sp;                  // byte 0 S, byte 1 the stack page
    M6502Word zp;                  // byte 0 the base-page offset, byte 1 B
    M6502Word ea;                  // effective address
    uint8_t a, x, y, z, p;
    uint8_t pending_irq;           // 1: an IRQ is taken after the next instruction of two cycles or more
    uint8_t after_cli;             // always 0: CLI, PLP and RTI let an IRQ in at once on this chip
    uint8_t nmi_state, irq_state;
    IrqCallback irq_callback;
    const M65CE02Config* map_config;  // the reset parameter (may be null)
    int32_t interrupt_cycles;         // cycles of NMI entries not yet charged to a slice
};

// Register numbers of get/set register and of the register texts.
enum : int32_t {
    M65CE02_PC = 1, M65CE02_S, M65CE02_P, M65CE02_A, M65CE02_X, M65CE02_Y, M65CE02_Z, M65CE02_B,
    M65CE02_EA, M65CE02_ZP, M65CE02_NMI_STATE, M65CE02_IRQ_STATE
};

// Bit 5 of P: E, the byte-stack mode.
constexpr uint8_t M65CE02_E = 0x20;

extern int32_t m65ce02_cycles_left;
extern const std::array<M6502Handler, 256> m65ce02_op_table;

void m65ce02_cpu_reset(const void* param);
void m65ce02_cpu_exit();
int32_t m65ce02_cpu_execute(int32_t cycles);
uint32_t m65ce02_cpu_get_context(void* buffer);
void m65ce02_cpu_set_context(const void* buffer);
uint32_t m65ce02_cpu_get_pc();
void m65ce02_cpu_set_pc(uint32_t value);
uint32_t m65ce02_cpu_get_sp();
void m65ce02_cpu_set_sp(uint32_t value);
uint32_t m65ce02_cpu_get_reg(int32_t regnum);
void m65ce02_cpu_set_reg(int32_t regnum, uint32_t value);
void m65ce02_cpu_set_nmi_line(int32_t state);
void m65ce02_cpu_set_irq_line(int32_t line, int32_t state);
void m65ce02_cpu_set_irq_callback(IrqCallback callback);
const char* m65ce02_cpu_info(const void* context, int32_t query);
int32_t m65ce02_cpu_dasm(char* buffer, uint32_t pc);

// The "m65ce02" state section. No row names these.
void m65ce02_cpu_state_save(StateFile* file);
void m65ce02_cpu_state_load(StateFile* file);
