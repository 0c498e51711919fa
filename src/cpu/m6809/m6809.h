// The M6809 CPU core: row 30 of the CPU-type table, and row 29 (HD6309),
// which runs the same core unchanged.
//
// Each copy of the core keeps one static register record shared by its two
// rows; the CPU interface swaps it in and out when two CPUs of a machine run
// on one copy (a machine's fourth CPU of the core and the third). Interrupt
// lines change between time slices; the execute loop never polls them.
#pragma once
#include <bit>
#include <cstdint>

#include "core/cpuintrf.h"

static_assert(std::endian::native == std::endian::little, "the D register view assumes a little-endian host");

// Condition-code bits.
constexpr uint8_t M6809_CC_E = 0x80;  // entire state stacked
constexpr uint8_t M6809_CC_F = 0x40;  // FIRQ mask
constexpr uint8_t M6809_CC_H = 0x20;  // half carry
constexpr uint8_t M6809_CC_I = 0x10;  // IRQ mask
constexpr uint8_t M6809_CC_N = 0x08;
constexpr uint8_t M6809_CC_Z = 0x04;
constexpr uint8_t M6809_CC_V = 0x02;
constexpr uint8_t M6809_CC_C = 0x01;

// Flags of wait_state.
constexpr uint8_t M6809_WAIT_CWAI = 0x08;  // waiting after CWAI, entire state stacked
constexpr uint8_t M6809_WAIT_SYNC = 0x10;  // waiting in SYNC
constexpr uint8_t M6809_NMI_ARMED = 0x20;  // LDS or LEAS ran since reset: NMI edges are taken

// Interrupt lines of set IRQ line.
constexpr int32_t M6809_IRQ_LINE = 0;
constexpr int32_t M6809_FIRQ_LINE = 1;

// Accumulator D with A (high byte) and B (low byte) as views of it.
union M6809Accumulator {
    uint16_t w;
    struct { uint8_t b, a; } r;
};

// Packed into 40 bytes: a context swap copies them each way.
struct M6809Context {
    uint32_t pc;                  // 16 bits in a 32-bit word whose upper half stays 0
    uint16_t prev_pc;             // address of the instruction being executed (register -1)
    M6809Accumulator d;
    uint16_t u, s, x, y;
    uint8_t dp;
    uint8_t cc;
    uint8_t line_state[2];        // IRQ (line 0) and FIRQ (line 1): 0 clear, else asserted
    uint8_t wait_state;           // M6809_WAIT_CWAI, M6809_WAIT_SYNC, M6809_NMI_ARMED
    uint8_t nmi_state;            // 0 clear, else asserted
    int32_t interrupt_cycles;     // cycles of interrupt entries not yet charged to a slice
    IrqCallback ack_callback;     // may be null: then it is not called
};

// Register numbers of get/set register and of the register texts.
enum : int32_t {
    M6809_PC = 1, M6809_S, M6809_CC, M6809_A, M6809_B, M6809_U, M6809_X, M6809_Y, M6809_DP,
    M6809_NMI_STATE, M6809_IRQ_STATE, M6809_FIRQ_STATE
};

#include "cpu/m6809/m6809row.h"
// Shared by every copy of the core.
int32_t m6809_cpu_dasm(char* buffer, uint32_t pc);
int32_t hd6309_cpu_dasm(char* buffer, uint32_t pc);

// The core's two further copies (m6809copies.cpp), each with registers of its
// own: a machine's second and third CPU of the core run on them (the row's
// next copy), so that up to three switch without copying registers.
namespace m6809_copy2 {
extern const CpuCoreOps m6809_core_ops;
extern const CpuCoreOps hd6309_core_ops;
}
namespace m6809_copy3 {
extern const CpuCoreOps m6809_core_ops;
extern const CpuCoreOps hd6309_core_ops;
}

// Consecutive zero-cost instructions (undefined page-2 and page-3 second
// bytes) after which a slice ends, the rest of its budget counted as used.
constexpr int32_t M6809_ZERO_COST_LIMIT = 4096;

// The opcode byte at an address of the active CPU's memory (0xFF outside
// memory), for the disassembler.
uint8_t m6809_opcode_byte_at(uint32_t pc);
