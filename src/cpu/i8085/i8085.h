// The 8080 and 8085A CPU core: rows 2 ("8080") and 3 ("8085A") of the
// CPU-type table.
//
// One register record serves both types; a type flag set by each row's reset
// switches on what only the 8085A has (RIM, SIM, the RST5.5, RST6.5 and RST7.5
// inputs, SID and SOD) and picks the type's cycle counts and the one flag rule
// where the two differ (AC after ANA and ANI).
#pragma once
#include <bit>
#include <cstdint>

#include "core/cpuintrf.h"

static_assert(std::endian::native == std::endian::little, "the 8080 register pairs assume a little-endian host");

// A register pair in a 32-bit word whose upper half is always 0.
union I8085Pair {
    uint32_t d;
    struct { uint16_t l, h; } w;
    struct { uint8_t l, h, h2, h3; } b;
};

struct I8085Context {
    int32_t cputype;             // 0 = 8080, 1 = 8085A
    I8085Pair pc, sp;
    I8085Pair af, bc, de, hl;
    I8085Pair xx;                // scratch: an address, an operand or a port number
    uint8_t halt;                // 1 while sitting on a HLT
    uint8_t im;                  // masks (bits 0-2), IEN (5), SOD (6), SID (7)
    uint8_t ireq;                // requests: 0x01 RST5.5, 0x02 RST6.5, 0x04 RST7.5, 0x08 INTR, 0x10 TRAP
    uint8_t isrv;                // code of the interrupt last taken, until EI
    uint32_t intr_vector;        // what the acknowledge of the last INTR gave
    uint32_t irq2;               // the interrupt to take at the next boundary: 0 none, 1 TRAP,
                                 // 2 RST5.5, 4 RST6.5, 8 RST7.5, 0xFF INTR
    uint32_t irq1;               // the value of the interrupt being taken
    int8_t nmi_state;            // last state given to TRAP
    int8_t irq_state[4];         // last state given to INTR, RST5.5, RST6.5, RST7.5
    IrqCallback acknowledge_callback;
    void (*sod_callback)(int32_t bit);
    uint8_t ei_delay;            // 1 from EI until the boundary after the next instruction
    uint8_t trap_ie;             // from a TRAP to the next RIM: 0x80 plus the IEN bit from before the TRAP
};

// Bits of IM and of the request and in-service codes.
constexpr uint8_t I8085_IM_IEN = 0x20;
constexpr uint8_t I8085_IM_SOD = 0x40;
constexpr uint8_t I8085_IM_SID = 0x80;
constexpr uint8_t I8085_RST55 = 0x01;
constexpr uint8_t I8085_RST65 = 0x02;
constexpr uint8_t I8085_RST75 = 0x04;
constexpr uint8_t I8085_INTR = 0x08;
constexpr uint8_t I8085_TRAP = 0x10;

// Register numbers of get/set register and of the register texts.
enum : int32_t {
    I8085_PC = 1, I8085_SP, I8085_AF, I8085_BC, I8085_DE, I8085_HL,
    I8085_HALT, I8085_IM, I8085_IREQ, I8085_ISRV, I8085_VECTOR,
    I8085_TRAP_STATE, I8085_INTR_STATE, I8085_RST55_STATE, I8085_RST65_STATE, I8085_RST75_STATE
};

// IRQ line numbers of the 8085A.
constexpr int32_t I8085_INTR_LINE = 0;
constexpr int32_t I8085_RST55_LINE = 1;
constexpr int32_t I8085_RST65_LINE = 2;
constexpr int32_t I8085_RST75_LINE = 3;

// The remaining-cycle counter of the running slice (shared by both rows).
extern int32_t i8085_ICount;

// Row operations.
void i8080_cpu_reset(const void* param);
void i8085_cpu_reset(const void* param);
void i8085_cpu_exit();
int32_t i8085_cpu_execute(int32_t cycles);
uint32_t i8085_cpu_get_context(void* buffer);
void i8085_cpu_set_context(const void* buffer);
uint32_t i8085_cpu_get_pc();
void i8085_cpu_set_pc(uint32_t value);
uint32_t i8085_cpu_get_sp();
void i8085_cpu_set_sp(uint32_t value);
uint32_t i8085_cpu_get_reg(int32_t regnum);
void i8085_cpu_set_reg(int32_t regnum, uint32_t value);
void i8085_cpu_set_nmi_line(int32_t state);
void i8080_cpu_set_irq_line(int32_t line, int32_t state);
void i8085_cpu_set_irq_line(int32_t line, int32_t state);
void i8085_cpu_set_irq_callback(IrqCallback callback);
const char* i8080_cpu_info(const void* context, int32_t query);
const char* i8085_cpu_info(const void* context, int32_t query);
int32_t i8085_cpu_dasm(char* buffer, uint32_t pc);

// The 8085A's serial pins: SOD is reported to the callback when SIM changes
// it; SID is read by RIM.
void i8085_cpu_set_sod_callback(void (*callback)(int32_t bit));
void i8085_cpu_set_sid_line(int32_t state);

// State files (sections "i8085" and "i8080"); the rows leave these slots
// empty.
void i8085_cpu_state_save(StateFile* file);
void i8085_cpu_state_load(StateFile* file);
void i8080_cpu_state_save(StateFile* file);
void i8080_cpu_state_load(StateFile* file);
