// The Cinematronics vector-game processor core: row 43 of the CPU-type table.
//
// A 12-bit processor built from board logic: registers A, B, I, J, P, the
// comparison latches ACC, CMP and PA0, the sum register that keeps the
// carry, and four decoding states (AA, A, BB, B) that choose which register
// the accumulator instructions work on. Program bytes are read straight from
// the program ROM (addresses wrap inside the ROM's size); data memory is 256
// words of its own. Lines reach the board through the vector drawer the
// board installs beside its options.
#pragma once
#include <cstdint>

#include "core/cpuintrf.h"

// The context record, fields in this order.
struct CcpuContext {
    uint16_t acc;
    uint16_t cmp;
    uint8_t pa0;
    uint8_t c;  // bits 8-15 of the sum register
    uint16_t pc;
    uint16_t a;
    uint16_t b;
    uint16_t i;
    uint16_t j;
    uint8_t p;
    uint8_t s;
    // Per CPU beyond the registers: the vector generator's latches and the
    // data memory.
    uint16_t start_x;
    uint16_t start_y;
    uint16_t beam;
    uint8_t shift;
    // 1 once the record has been stored into. A reset leaves the latches and
    // the data memory as they were, so loading a fresh record (all zero, as
    // the run loop loads before the first reset) leaves them too.
    uint8_t stored;
    uint16_t ram[256];
};

// Register numbers of get/set register and of the register texts.
enum : int32_t {
    CCPU_PC = 1, CCPU_ACC, CCPU_CMP, CCPU_PA0, CCPU_C, CCPU_A, CCPU_B, CCPU_I, CCPU_J, CCPU_P, CCPU_S
};

// Decoding states.
enum : int32_t { CCPU_STATE_AA = 0, CCPU_STATE_A = 1, CCPU_STATE_BB = 2, CCPU_STATE_B = 3 };

// The board's vector drawer: a line from (x0, y0) to (x1, y1) in 16-bit two's
// complement coordinates carried in 32-bit integers, with the beam code.
using CcpuVectorDrawer = void (*)(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t beam);

extern int32_t ccpu_icount;
extern uint16_t ccpu_ram[256];

void ccpu_cpu_reset(const void* param);
void ccpu_cpu_exit();
int32_t ccpu_cpu_execute(int32_t cycles);
uint32_t ccpu_cpu_get_context(void* buffer);
void ccpu_cpu_set_context(const void* buffer);
uint32_t ccpu_cpu_get_pc();
void ccpu_cpu_set_pc(uint32_t address);
uint32_t ccpu_cpu_get_sp();
void ccpu_cpu_set_sp(uint32_t value);
uint32_t ccpu_cpu_get_reg(int32_t regnum);
void ccpu_cpu_set_reg(int32_t regnum, uint32_t value);
void ccpu_cpu_set_nmi_line(int32_t state);
void ccpu_cpu_set_irq_line(int32_t line, int32_t state);
void ccpu_cpu_set_irq_callback(IrqCallback callback);
const char* ccpu_cpu_info(const void* context, int32_t query);
int32_t ccpu_cpu_dasm(char* buffer, uint32_t pc);

// Board options: jump variant (0 = the sign jumps compare the external analog
// input), memory-size code (0-3: 4, 8, 16, 32 KB of program ROM), monitor
// mode (0 two intensities, 1 sixteen, 3 colour).
void ccpu_set_board_options(int32_t jump_variant, int32_t memory_size, int32_t monitor);
// The vector drawer; null draws nothing.
void ccpu_set_vector_drawer(CcpuVectorDrawer drawer);

// The vector generator's state, for tests and the debugger. The context
// record carries all of it but `waiting`, which every slice starts clear,
// and the low byte of the sum register, which no instruction reads.
struct CcpuVectorState {
    uint16_t start_x, start_y;
    uint8_t shift;
    uint16_t beam;
    bool waiting;
    uint16_t sum;  // the whole sum register
};
CcpuVectorState ccpu_vector_state();
void ccpu_set_vector_state(const CcpuVectorState& v);
