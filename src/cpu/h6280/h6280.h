// The HuC6280 core: row 11 of the CPU-type table, and the interrupt and
// timer registers the boards' memory maps reach directly.
//
// A 65C02-style CPU whose 16-bit logical addresses are mapped onto a 21-bit
// physical bus through eight MMU registers (8 KiB pages), with an on-chip
// timer and an interrupt controller (IRQ1, IRQ2, timer) beside the NMI.
#pragma once
#include <array>
#include <bit>
#include <cstdint>

#include "core/cpuintrf.h"

static_assert(std::endian::native == std::endian::little, "the HuC6280 register words assume a little-endian host");

// A 16-bit register kept in a 32-bit word whose upper half is 0.
union H6280Word {
    uint32_t d;
    struct { uint16_t l, h; } w;
    struct { uint8_t l, h, h2, h3; } b;
};

// An opcode handler: works on the live context.
using H6280Handler = void (*)();

// Status bits of P. T (bit 5, shown as "R" in the flag text) is the memory
// operation flag that SET sets: the next ADC, AND, EOR or ORA works on the
// zero-page byte at X instead of A.
constexpr uint8_t H6280_N = 0x80, H6280_V = 0x40, H6280_T = 0x20, H6280_B = 0x10, H6280_D = 0x08,
                  H6280_I = 0x04, H6280_Z = 0x02, H6280_C = 0x01;

// Bits of `irq_mask` (and of the pending-lines read).
constexpr uint8_t H6280_MASK_IRQ2 = 0x01, H6280_MASK_IRQ1 = 0x02, H6280_MASK_TIMER = 0x04;

// Interrupt lines of set-IRQ-line.
constexpr int32_t H6280_IRQ1_LINE = 0, H6280_IRQ2_LINE = 1, H6280_TIMER_LINE = 2;

// Vector offsets inside the bank of MMU register 7.
constexpr uint32_t H6280_IRQ2_VEC = 0x1FF6, H6280_IRQ1_VEC = 0x1FF8, H6280_TIMER_VEC = 0x1FFA,
                   H6280_NMI_VEC = 0x1FFC, H6280_RESET_VEC = 0x1FFE;

struct H6280Context {
    H6280Word prev_pc;    // address of the opcode being executed
    H6280Word pc;
    H6280Word sp;         // 0x100 + S
    H6280Word zp;         // scratch of the addressing modes: the modes keep
    H6280Word ea;         // their addresses in registers, these stay 0
    uint8_t a, x, y, p;
    uint8_t mmr[8];       // bank number of each logical 8 KiB page
    uint8_t irq_mask;     // bit 0 IRQ2, bit 1 IRQ1, bit 2 timer: 1 disables
    uint8_t timer_status; // 1 while the timer counts
    int32_t timer_value;  // cycles left to the next expiry
    int32_t timer_load;   // the period in cycles, ((d & 0x7F) + 1) * 1024
    int32_t extra_cycles; // interrupt entries not yet charged to a slice
    int32_t nmi_state;
    int32_t irq_state[3]; // IRQ1, IRQ2, timer request
    IrqCallback irq_callback;
};

// Register numbers of get/set register and of the register texts.
enum : int32_t {
    H6280_PC = 1, H6280_S, H6280_P, H6280_A, H6280_X, H6280_Y, H6280_IRQ_MASK, H6280_TIMER_STATE,
    H6280_NMI_STATE, H6280_IRQ1_STATE, H6280_IRQ2_STATE, H6280_IRQT_STATE
};

// The remaining-cycle counter of the running slice.
extern int32_t h6280_cycles_left;

// The opcode table.
extern const std::array<H6280Handler, 256> h6280_op_table;

// The operations of row 11.
void h6280_cpu_reset(const void* param);
void h6280_cpu_exit();
int32_t h6280_cpu_execute(int32_t cycles);
// Ends the running slice early by `cycles` the scheduler takes back; the
// timer does not count them.
void h6280_cpu_burn(int32_t cycles);
uint32_t h6280_cpu_get_context(void* buffer);
void h6280_cpu_set_context(const void* buffer);
uint32_t h6280_cpu_get_pc();
void h6280_cpu_set_pc(uint32_t value);
uint32_t h6280_cpu_get_sp();
void h6280_cpu_set_sp(uint32_t value);
uint32_t h6280_cpu_get_reg(int32_t regnum);
void h6280_cpu_set_reg(int32_t regnum, uint32_t value);
void h6280_cpu_set_nmi_line(int32_t state);
void h6280_cpu_set_irq_line(int32_t line, int32_t state);
void h6280_cpu_set_irq_callback(IrqCallback callback);
const char* h6280_cpu_info(const void* context, int32_t query);
int32_t h6280_cpu_dasm(char* buffer, uint32_t pc);

// Takes the highest-priority pending, unmasked interrupt, if any (callers
// have checked that I is clear).
void h6280_check_irq_lines();

// Memory handlers for the boards' maps (two-byte ranges, offset 0 and 1);
// they act on the CPU whose context is live.
uint32_t h6280_irq_status_r(uint32_t offset);
void h6280_irq_control_w(uint32_t offset, uint32_t data);
uint32_t h6280_timer_r(uint32_t offset);
void h6280_timer_control_w(uint32_t offset, uint32_t data);
