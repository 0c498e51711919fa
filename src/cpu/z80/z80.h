// The Z80 CPU core: row 1 of the CPU-type table.
//
// The core keeps one static register context; the CPU interface swaps it in
// and out when a machine has more than one Z80. Interrupts come in through the
// set-IRQ-line and set-NMI-line operations between time slices (the execute
// loop never polls a line), in interrupt modes 0, 1 and 2, optionally through
// a daisy chain of Z80 peripherals that supply the vectors and hear RETI.
#pragma once
#include <bit>
#include <cstddef>
#include <cstdint>
#include "core/cpuintrf.h"

static_assert(std::endian::native == std::endian::little, "the Z80 register pairs assume a little-endian host");

// A register pair in a 32-bit word whose upper half is always 0.
union Z80Pair {
    uint32_t d;
    struct { uint16_t l, h; } w;
    struct { uint8_t l, h, h2, h3; } b;
};

// One device of a daisy chain; an array of these ended by an entry whose
// device_param is -1 is a Z80 slot's reset parameter.
struct Z80DaisyChainEntry {
    void (*device_reset)(int32_t param);
    int32_t (*device_acknowledge)(int32_t param);
    void (*device_reti)(int32_t param);
    int32_t device_param;
};

constexpr int Z80_MAXDAISY = 4;

// A 16-bit register kept in 16 bits: .w.l the word, .b.l and .b.h its bytes.
union Z80Word {
    struct { uint16_t l; } w;
    struct { uint8_t l, h; } b;
};

struct Z80Context {
    // AF first: the execute loop uses the fields after it, each at an
    // offset of its own from the record (a field at offset 0 costs the loop
    // a register for the record's address).
    Z80Pair af;
    Z80Pair pc, sp;
    uint32_t prev_pc;     // address of the instruction being executed; -1 after an interrupt
    Z80Pair bc, de, hl, ix, iy;
    Z80Word af2, bc2, de2, hl2;  // the other set, swapped in whole by EX AF,AF' and EXX
    uint8_t r;            // counted up per opcode fetch, all 8 bits
    uint8_t r2;           // bit 7 of R as last loaded
    uint8_t iff1, iff2, halt, im, i;
    uint8_t irq_max;      // daisy-chain devices (0: no chain)
    int8_t request_irq;   // device whose interrupt is taken next, -1 none
    int8_t service_irq;   // device in service, -1 none
    uint8_t nmi_state, irq_state;
    uint8_t int_state[Z80_MAXDAISY];  // per device: bit 0 requesting, bit 1 in service
    // The daisy chain's entries and the interrupt-acknowledge routine are
    // kept by the core, one set per CPU slot (the slot that was running at
    // reset), so that this record, copied at every CPU switch, stays small.
    uint8_t chain_slot;
    Z80Word memptr;        // the internal address latch (bits 5 and 3 of BIT n,(HL))
    // The cycle count. While a slice runs: the cycles left of it, and the
    // cycles granted to it with those of the interrupts taken in it (the
    // slice ran the difference). Between slices: 0 granted, and as cycles
    // left the cycles of interrupts taken since, negated, which the next
    // slice starts with. The two lie side by side: one store clears both.
    int32_t cycles_left;
    int32_t cycles_granted;
    // Q, the flags latch SCF and CCF read: the F an instruction wrote when it
    // is the one just before, else 0. Kept as the address that follows the
    // last instruction that wrote F (Z80_NO_Q: none); Q is F exactly when the
    // instruction now running starts there.
    uint32_t q_pc;
    uint32_t unused;       // keeps the record five 16-byte moves
};
static_assert(sizeof(Z80Context) == 80, "the record is copied at every CPU switch: keep it small");
static_assert(offsetof(Z80Context, cycles_left) % 8 == 0 &&
                  offsetof(Z80Context, cycles_granted) == offsetof(Z80Context, cycles_left) + 4,
              "the two cycle counts are cleared by one store");

constexpr uint32_t Z80_NO_Q = 0xFFFFFFFF;

// Register numbers of get/set register and of the register texts.
enum : int32_t {
    Z80_PC = 1, Z80_SP, Z80_AF, Z80_BC, Z80_DE, Z80_HL, Z80_IX, Z80_IY,
    Z80_AF2, Z80_BC2, Z80_DE2, Z80_HL2, Z80_R, Z80_I, Z80_IM, Z80_IFF1, Z80_IFF2,
    Z80_HALT, Z80_NMI_STATE, Z80_IRQ_STATE, Z80_DC0, Z80_DC1, Z80_DC2, Z80_DC3
};

#include "cpu/z80/z80row.h"
// Shared by every copy of the core.
int32_t z80_cpu_dasm(char* buffer, uint32_t pc);

// The core's two further copies (z80copies.cpp), each with registers of its
// own: a machine's second and third Z80 run on them (the row's next copy),
// so that up to three Z80s switch without copying registers.
namespace z80_copy2 {
extern const CpuCoreOps z80_core_ops;
}
namespace z80_copy3 {
extern const CpuCoreOps z80_core_ops;
}
