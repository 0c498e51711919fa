// The PDP-1 core: row 44 of the CPU-type table.
//
// One static register record; the CPU interface swaps it in and out. Memory
// is 4,096 words of 18 bits, served by the machine's read and write handlers
// (one whole word per address). In-out transfers go through
// `pdp1_iot_handler`, which boards and tests set.
#pragma once
#include <cstdint>

#include "core/cpuintrf.h"

struct Pdp1State {
    uint32_t PC;        // program counter, 12 bits
    uint32_t AC;        // accumulator, 18 bits, one's complement
    uint32_t IO;        // in-out register, 18 bits
    uint32_t Y;         // operand address of the last instruction, 12 bits
    uint32_t IB;        // indirect bit of the current address
    uint32_t OV;        // overflow flag
    uint32_t F;         // program flags 1-6 packed, flag i in bit i - 1
    uint32_t flag[8];   // entries 1-6: program flags
    uint32_t sense[8];  // entries 1-6: sense switches
    uint32_t stopped;   // 1 after HLT or a fault: no instruction runs until reset
};

// Register numbers of get/set register and the describe texts.
enum : int32_t {
    PDP1_PC = 1, PDP1_AC, PDP1_IO, PDP1_Y, PDP1_IB, PDP1_OV, PDP1_F,
    PDP1_FLAG1, PDP1_FLAG2, PDP1_FLAG3, PDP1_FLAG4, PDP1_FLAG5, PDP1_FLAG6,
    PDP1_SENSE1, PDP1_SENSE2, PDP1_SENSE3, PDP1_SENSE4, PDP1_SENSE5, PDP1_SENSE6,
};

// An in-out transfer: (pointer to IO, the instruction word) -> cycles it costs.
using Pdp1IotHandler = int32_t (*)(uint32_t* io, uint32_t word);

extern int32_t pdp1_icount;
extern Pdp1IotHandler pdp1_iot_handler;

// The handler in place until a board sets its own: changes nothing, costs 5
// cycles and logs; with the in-out wait bit (0x1000) set it stops the CPU,
// for no completion pulse will come.
int32_t pdp1_default_iot(uint32_t* io, uint32_t word);

// True while the CPU is stopped (HLT, an undefined instruction, an endless
// indirect chain, an IOT waiting for nothing).
bool pdp1_stopped();

void pdp1_cpu_reset(const void* param);
void pdp1_cpu_exit();
int32_t pdp1_cpu_execute(int32_t cycles);
uint32_t pdp1_cpu_get_context(void* buffer);
void pdp1_cpu_set_context(const void* buffer);
uint32_t pdp1_cpu_get_pc();
void pdp1_cpu_set_pc(uint32_t address);
uint32_t pdp1_cpu_get_sp();
void pdp1_cpu_set_sp(uint32_t value);
uint32_t pdp1_cpu_get_reg(int32_t regnum);
void pdp1_cpu_set_reg(int32_t regnum, uint32_t value);
void pdp1_cpu_set_nmi_line(int32_t state);
void pdp1_cpu_set_irq_line(int32_t line, int32_t state);
void pdp1_cpu_set_irq_callback(IrqCallback callback);
const char* pdp1_cpu_info(const void* context, int32_t query);
int32_t pdp1_cpu_dasm(char* buffer, uint32_t pc);
