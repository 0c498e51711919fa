// The Signetics 2650 CPU core: row 36 of the CPU-type table.
//
// One static register record; the CPU interface swaps it in and out when a
// machine has two of these CPUs. Boards reach the SENSE input and the FLAG
// output directly through the pin functions below.
#pragma once
#include <cstdint>

#include "core/cpuintrf.h"

struct StateFile;

struct S2650Context {
    uint16_t prev_pc;            // PAGE + IAR of the instruction being executed
    uint16_t page;               // address bits 14-13 of the PC
    uint16_t iar;                // the 13-bit address inside the page
    uint16_t effective_address;  // of the current instruction
    uint8_t psl;                 // CC IDC RS WC OVF COM C
    uint8_t psu;                 // S F II - - SP
    uint8_t reg[7];              // R0, R1-R3 of the active bank, then the other bank
    uint8_t halt;
    uint16_t ras[8];             // return-address stack
    uint8_t irq_state;           // interrupt request line 0
    IrqCallback irq_ack_callback;
    int32_t pending_cycles;      // interrupt-entry cycles taken between slices
};

// Register numbers of get/set register and of the register texts.
enum : int32_t {
    S2650_PC = 1, S2650_PS, S2650_R0, S2650_R1, S2650_R2, S2650_R3, S2650_R1A, S2650_R2A, S2650_R3A,
    S2650_HALT, S2650_IRQ_STATE, S2650_SI, S2650_FO
};

// PSU and PSL bits.
constexpr uint8_t S2650_SENSE = 0x80, S2650_FLAG = 0x40, S2650_II = 0x20, S2650_SP = 0x07;
constexpr uint8_t S2650_CC = 0xC0, S2650_IDC = 0x20, S2650_RS = 0x10, S2650_WC = 0x08, S2650_OVF = 0x04,
                  S2650_COM = 0x02, S2650_C = 0x01;

// Ports of REDC/WRTC and REDD/WRTD.
constexpr uint32_t S2650_PORT_CONTROL = 0x100, S2650_PORT_DATA = 0x101;

extern int32_t s2650_icount;

void s2650_cpu_reset(const void* param);
void s2650_cpu_exit();
int32_t s2650_cpu_execute(int32_t cycles);
uint32_t s2650_cpu_get_context(void* buffer);
void s2650_cpu_set_context(const void* buffer);
uint32_t s2650_cpu_get_pc();
void s2650_cpu_set_pc(uint32_t address);
uint32_t s2650_cpu_get_sp();
void s2650_cpu_set_sp(uint32_t value);
uint32_t s2650_cpu_get_reg(int32_t regnum);
void s2650_cpu_set_reg(int32_t regnum, uint32_t value);
void s2650_cpu_set_nmi_line(int32_t state);
void s2650_cpu_set_irq_line(int32_t line, int32_t state);
void s2650_cpu_set_irq_callback(IrqCallback callback);
const char* s2650_cpu_info(const void* context, int32_t query);
int32_t s2650_cpu_dasm(char* buffer, uint32_t pc);
void s2650_state_save(StateFile* file);
void s2650_state_load(StateFile* file);

// The pins.
void s2650_drive_sense_line(int32_t state);
int32_t s2650_read_sense_line();
int32_t s2650_read_flag_pin();
void s2650_drive_flag_pin(int32_t state);
