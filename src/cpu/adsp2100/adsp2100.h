// The ADSP-2100 signal processor core: row 45 of the CPU-type table.
//
// One static register record; the CPU interface swaps it in and out.
// Program memory is the CPU's memory region from byte 0x10000, four bytes
// (little-endian, low 24 bits used) a word; data word A is the 16-bit word at
// byte 2A of the CPU's address space.
#pragma once
#include <cstdint>

#include "core/cpuintrf.h"

// Computation registers, indexed by the ADSP2100_AX0 .. ADSP2100_SR1 below.
struct Adsp2100RegisterBank {
    uint16_t r[19];
};
enum : int {
    ADSP_AX0, ADSP_AX1, ADSP_AY0, ADSP_AY1, ADSP_AR, ADSP_AF, ADSP_MX0, ADSP_MX1, ADSP_MY0, ADSP_MY1,
    ADSP_MR0, ADSP_MR1, ADSP_MR2, ADSP_MF, ADSP_SI, ADSP_SE, ADSP_SB, ADSP_SR0, ADSP_SR1,
};

struct Adsp2100Context {
    Adsp2100RegisterBank bank[2];  // MSTAT bit 0 selects the active one
    uint16_t i[8];
    int16_t m[8];
    uint16_t l[8];
    uint16_t lmask[8];  // circular-buffer mask of each I register
    uint16_t base[8];   // circular-buffer base of each I register
    uint8_t px;
    uint16_t pc;
    uint16_t prev_pc;
    uint16_t loop_end;
    uint8_t loop_condition;
    uint16_t cntr;
    uint8_t astat, sstat, mstat, astat_clear_mask;
    uint32_t loop_stack[4];  // end address x 16 + termination condition
    uint16_t cntr_stack[4];
    uint16_t pc_stack[16];
    uint8_t status_stack[4][3];  // MSTAT, IMASK, ASTAT
    int8_t pc_sp, cntr_sp, status_sp, loop_sp;
    uint8_t flag_out, flag_in;
    uint8_t imask, icntl;
    uint8_t irq_state[4];
    uint8_t irq_latch[4];
    IrqCallback irq_ack_callback;  // stored, never called: the vectors are fixed
    uint8_t idle;                  // set by IDLE, cleared by reset and the interrupt entry
    uint8_t* pm;                   // program memory; null when the region is too short to hold it
};

// Register numbers of get/set register and the describe texts.
enum : int32_t {
    ADSP2100_PC = 1,
    ADSP2100_AX0, ADSP2100_AX1, ADSP2100_AY0, ADSP2100_AY1, ADSP2100_AR, ADSP2100_AF,
    ADSP2100_MX0, ADSP2100_MX1, ADSP2100_MY0, ADSP2100_MY1, ADSP2100_MR0, ADSP2100_MR1, ADSP2100_MR2,
    ADSP2100_MF, ADSP2100_SI, ADSP2100_SE, ADSP2100_SB, ADSP2100_SR0, ADSP2100_SR1,
    ADSP2100_I0, ADSP2100_L0 = ADSP2100_I0 + 8, ADSP2100_M0 = ADSP2100_L0 + 8,
    ADSP2100_PX = ADSP2100_M0 + 8, ADSP2100_CNTR, ADSP2100_ASTAT, ADSP2100_SSTAT, ADSP2100_MSTAT,
    ADSP2100_PCSP, ADSP2100_CNTRSP, ADSP2100_STATSP, ADSP2100_LOOPSP, ADSP2100_IMASK, ADSP2100_ICNTL,
    ADSP2100_IRQSTATE0, ADSP2100_FLAGIN = ADSP2100_IRQSTATE0 + 4, ADSP2100_FLAGOUT,
};

// ASTAT bits.
constexpr uint8_t ADSP_AZ = 0x01, ADSP_AN = 0x02, ADSP_AV = 0x04, ADSP_AC = 0x08, ADSP_AS = 0x10,
                  ADSP_AQ = 0x20, ADSP_MV = 0x40, ADSP_SS = 0x80;

// Bytes of the CPU region a program memory of 0x4000 words needs.
constexpr uint32_t ADSP2100_REGION_BYTES = 0x20000;

extern int32_t adsp2100_icount;

void adsp2100_cpu_reset(const void* param);
void adsp2100_cpu_exit();
int32_t adsp2100_cpu_execute(int32_t cycles);
uint32_t adsp2100_cpu_get_context(void* buffer);
void adsp2100_cpu_set_context(const void* buffer);
uint32_t adsp2100_cpu_get_pc();
void adsp2100_cpu_set_pc(uint32_t address);
uint32_t adsp2100_cpu_get_sp();
void adsp2100_cpu_set_sp(uint32_t value);
uint32_t adsp2100_cpu_get_reg(int32_t regnum);
void adsp2100_cpu_set_reg(int32_t regnum, uint32_t value);
void adsp2100_cpu_set_nmi_line(int32_t state);
void adsp2100_cpu_set_irq_line(int32_t line, int32_t state);
void adsp2100_cpu_set_irq_callback(IrqCallback callback);
const char* adsp2100_cpu_info(const void* context, int32_t query);
int32_t adsp2100_cpu_dasm(char* buffer, uint32_t pc);
