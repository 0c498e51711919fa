// The NEC V-series processor model behind rows 13-15 of the CPU-type table
// (V20, V30, V33), which the 8086 row (cpu/i86) shares: one static register
// record, the row operations and the register numbers of the rows' get/set
// register and register texts.
#pragma once
#include <cstdint>

#include "core/cpuintrf.h"

// Word registers in record order; the byte registers are their bytes.
enum : int { NEC_AW, NEC_CW, NEC_DW, NEC_BW, NEC_SP, NEC_BP, NEC_IX, NEC_IY };
// Segment registers in record order.
enum : int { NEC_ES, NEC_CS, NEC_SS, NEC_DS };

struct NecContext {
    uint16_t regs[8];          // AW, CW, DW, BW, SP, BP, IX, IY
    uint32_t ip;               // only the low 16 bits are ever set
    uint16_t flags;            // register access and the flags text only
    uint32_t base[4];          // ES, CS, SS, DS: selector x 16
    uint16_t sreg[4];          // ES, CS, SS, DS selectors
    IrqCallback irq_callback;  // the acknowledge callback
    int32_t aux_val, over_val, sign_val, zero_val, carry_val, parity_val;  // lazy flags
    uint8_t TF, IF, DF, MF;    // 0 or 1 each
    uint8_t vector;            // register access only
    uint8_t pending;           // bit 0 IRQ, bit 1 NMI
    int8_t nmi_state;
    uint8_t irq_state;
    uint32_t prefix_base;      // segment base of the last override prefix
    uint8_t prefix_flag;       // 1 while an override applies
    uint8_t halted;            // 1 after HLT until an interrupt is taken
    uint8_t irq_block;         // 1 after POP SS / MOV SS: no interrupt before the next instruction
    uint32_t amask;            // ANDed with every linear address
    uint8_t i86;               // 1 on the 8086 row: the 8086's forms where the two chips differ
};

// Register numbers of get/set register.
enum : int32_t {
    NEC_REG_IP = 1, NEC_REG_AW, NEC_REG_CW, NEC_REG_DW, NEC_REG_BW, NEC_REG_SP, NEC_REG_BP, NEC_REG_IX,
    NEC_REG_IY, NEC_REG_FLAGS, NEC_REG_ES, NEC_REG_CS, NEC_REG_SS, NEC_REG_DS, NEC_REG_VECTOR,
    NEC_REG_PENDING, NEC_REG_NMI_STATE, NEC_REG_IRQ_STATE
};

extern NecContext nec_state;
extern int32_t nec_icount;

// The flags word of the live CPU (or of a record), bit 1 set, composed from
// the flag values.
uint16_t nec_compose_flags(const NecContext& c = nec_state);

void nec_cpu_reset(const void* param);
void nec_cpu_exit();
int32_t nec_cpu_execute(int32_t cycles);
uint32_t nec_cpu_get_context(void* buffer);
void nec_cpu_set_context(const void* buffer);
uint32_t nec_cpu_get_pc();
void nec_cpu_set_pc(uint32_t pc);
uint32_t nec_cpu_get_sp();
void nec_cpu_set_sp(uint32_t sp);
uint32_t nec_cpu_get_reg(int32_t regnum);
void nec_cpu_set_reg(int32_t regnum, uint32_t value);
void nec_cpu_set_nmi_line(int32_t state);
void nec_cpu_set_irq_line(int32_t line, int32_t state);
void nec_cpu_set_irq_callback(IrqCallback callback);
const char* v20_cpu_info(const void* context, int32_t query);
const char* v30_cpu_info(const void* context, int32_t query);
const char* v33_cpu_info(const void* context, int32_t query);
int32_t nec_cpu_dasm(char* buffer, uint32_t pc);

// The byte at a linear address as an opcode fetch would see it (for the
// disassembler).
uint8_t nec_opcode_byte_at(uint32_t pc);
