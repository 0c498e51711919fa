// The I, Robot math box: a 16-bit microprogrammed arithmetic unit in the
// manner of the Am2901 bit slices (16 registers, a Q register, eight operand
// sources, eight ALU functions, eight destinations with shift linkage),
// sequenced by 1,024 words of microcode held in 13 PROMs of 4-bit nibbles.
// It works on its own RAM and ROMs in the math box region and can write its
// results into the polygon buffer.
//
// This file holds the decoder and the run to completion; the board starts a
// run on a rising edge of its status bit 4 and reports completion later by
// a timer (the cycle count the run returns).
#pragma once
#include <array>
#include <cstdint>

struct MathboxOp {
    uint16_t next = 0;       // jump target (10 bits)
    uint16_t function = 0;   // 13 bits: source, ALU function, destination, linkage, condition
    uint8_t direct = 0;      // direct address (masked by the RAM select)
    uint16_t latch_mask = 0;
    uint8_t a_reg = 0, b_reg = 0;
    uint8_t cycles = 0;      // 2 to 5
    bool direct_enable = false;
    uint8_t flags = 0;
    uint8_t ram_select = 0;  // 3: writes also go to the polygon buffer
};

constexpr int MATHBOX_OPS = 1024;
// A run stops here as if ended (one error-log line): bad microcode cannot
// hang the machine.
constexpr uint32_t MATHBOX_STEP_LIMIT = 1048576;

extern std::array<MathboxOp, MATHBOX_OPS> irobot_mathbox_ops;
// R0-R15 and the address latch persist across runs and resets; the return
// stack's entries persist too (its pointer restarts at 0 every run).
extern uint16_t irobot_mathbox_regs[16];
extern uint16_t irobot_mathbox_latch;
extern uint16_t irobot_mathbox_stack[16];

// What a run works on: the math box region (RAM of 4,096 words at 0xC000,
// ROM low at 0, ROM high at 0x4000; words are low byte first) and the
// polygon buffer it may write (2,048 words).
struct MathboxMemory {
    uint8_t* region = nullptr;
    int32_t region_size = 0;
    uint16_t* polygon = nullptr;
};

// Fills the op table from the PROM nibbles at region offsets 0xC000 +
// 0x400 k (k = 0..12); a region too short decodes as zeros.
void irobot_mathbox_decode(const uint8_t* region, int32_t region_size);
// Registers and latch to 0, then the decode (the game init).
void irobot_mathbox_init(const uint8_t* region, int32_t region_size);

uint16_t irobot_mathbox_read(const MathboxMemory& memory, const MathboxOp& op);
void irobot_mathbox_write(const MathboxMemory& memory, const MathboxOp& op, uint16_t value);

// Runs the microcode from op 0 to the op that ends the run; the result is
// the run's cycle count.
uint32_t irobot_mathbox_execute(const MathboxMemory& memory);
