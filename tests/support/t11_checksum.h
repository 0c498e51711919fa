// The T-11 checksum program, shared by the core's tests and its benchmark,
// with a model of it written from DEC's PDP-11 handbook and the T-11's own
// documentation: the model gives the checksum, the instructions run and the
// cycle total.
//
// Parts, each folding its results and PSW into a 16-bit sum (an add with
// end-around carry, mostly followed by a rotation left by one):
//  - arithmetic, logic, shifts and byte forms over a table of operand pairs
//    with C clear and set;
//  - the eight addressing modes on R0, R5 and SP, as source and destination,
//    word and byte (SP steps by 2 in byte mode), register sources read after
//    the destination address is formed, and the modes on PC: immediate,
//    absolute, relative, deferred, the next word as (PC), code written
//    through -(PC) and @-(PC) and run, byte steps of PC, JSR and RTS;
//  - EMT, TRAP, BPT, IOT, MFPT, JMP and JSR with a register operand, the
//    reserved opcodes, and the trace trap through RTI and RTT;
//  - WAIT ended by interrupt line 0: the program writes 1 to CTRL to ask for
//    the line, lowers its priority and waits; the routine writes 0 to CTRL,
//    which should clear the line. Whether the line comes before or during
//    the WAIT, the same instructions run and the sum is the same;
//  - HALT, which continues at ORIGIN + 4.
// The sum is stored at RESULT, and the program ends in a branch to itself at
// `done`.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

namespace vt::t11sum {

inline constexpr uint16_t ORIGIN = 0x8000;   // the reset PC
inline constexpr uint16_t TABLE = 0x2000;    // operand pairs
inline constexpr uint16_t STACK = 0x0400;
inline constexpr uint16_t SUM = 0x0500;
inline constexpr uint16_t FLAG = 0x0502;     // set by the line 0 routine
inline constexpr uint16_t SCRATCH = 0x0600;  // eight words
inline constexpr uint16_t RESULT = 0x7F00;   // the final store of the sum
inline constexpr uint16_t CTRL = 0x7F10;     // 1: ask for line 0; 0: clear it

struct Program {
    std::vector<uint8_t> image;  // from ORIGIN
    std::vector<std::pair<uint16_t, uint16_t>> vectors;  // (address, word)
    uint16_t done = 0;
    // The model, up to the arrival at `done`.
    uint16_t sum = 0;
    int64_t instructions = 0;
    int64_t interrupts = 0;  // line entries
    int64_t waits = 0;       // WAIT instructions run when the line comes during them
    // The sum at SUM on each arrival at an address, in program order: after
    // the arithmetic part and after each case of the others.
    std::vector<std::pair<uint16_t, uint16_t>> checkpoints;
    int64_t cycles(int32_t per_instruction, int32_t per_interrupt) const {
        return instructions * per_instruction + interrupts * per_interrupt;
    }
};

// Built once.
const Program& program();

// Writes the program, the operand table and the vectors into 64 KiB of
// memory (zeroed first).
void copy_to(uint8_t* memory, const Program& p);

}  // namespace vt::t11sum
