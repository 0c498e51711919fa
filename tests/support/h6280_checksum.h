// The HuC6280 checksum program, shared by the core's tests and its
// benchmark: for every entry of a table of operands, each operation of a
// list runs from those operands (binary and decimal ADC and SBC, logic,
// shifts, compares and bit tests, T mode, TAM and TMA, block transfers), and
// the results and P are folded into a 16-bit checksum in the zero page
// (rotated left by one, plus the byte).
// Several passes over the table may run. The program ends in a branch to
// itself at `done`.
//
// Memory (logical; every page maps to bank 0 but page 3, which the program
// maps to the table's bank): program at 0x0400, subroutines at 0x1800,
// table at 0x6000 (physical 0x020000), checksum at 0x0000 (low) and 0x0001,
// scratch at 0x0002-0x0007 and 0x0300-0x0341; pages 4 and 5 are mapped to
// banks 0x20-0x2F by the TAM operation.
#pragma once
#include <cstdint>
#include <vector>

namespace vt {

constexpr uint16_t H6280_CHECKSUM_ORIGIN = 0x0400;
constexpr uint16_t H6280_CHECKSUM_TABLE = 0x6000;
constexpr uint8_t H6280_CHECKSUM_TABLE_BANK = 0x10;

// The operations, in program order.
enum class H6280ChecksumOp {
    ADC_BIN, SBC_BIN, ADC_DEC, SBC_DEC, AND_ZP, ORA_ABX, EOR_IMM, ASL_A, LSR_A, ROL_A, ROR_A, DEC_A,
    CMP_ZP, BIT_ZP, TST_ZP, TRB_ZP, T_ADC, T_ADC_DEC, T_LOGIC, TAM_TMA, BLOCK,
};

// One entry: A and the operand b of the binary operations, the carry in
// (bit 0 of c), and the BCD operands of the decimal ones.
struct H6280ChecksumEntry {
    uint8_t a, b, c, da, db;
};

struct H6280ChecksumProgram {
    std::vector<uint8_t> image;  // from H6280_CHECKSUM_ORIGIN
    uint16_t done = 0;           // the branch to itself that ends the run
    std::vector<H6280ChecksumOp> ops;
    std::vector<H6280ChecksumEntry> table;
    int passes = 1;
    // Up to the arrival at `done`, from the published cycle counts.
    uint64_t cycles = 0;
    uint64_t instructions = 0;
};

H6280ChecksumProgram build_h6280_checksum_program(int passes);

// Writes the program and the table into 2 MiB of physical memory (zeroed
// first), with the reset vector at the program.
void load_h6280_checksum_program(const H6280ChecksumProgram& program, uint8_t* memory);

}  // namespace vt
