// The M6809 checksum program, shared by the core's tests and its benchmark:
// for every entry of a table of operands (A, B, a 16-bit X and an incoming
// CC), each operation of a list runs from those operands, and the CC, A, B
// and X it leaves are folded into a 16-bit checksum in RAM. Several passes
// over the table may run. The program ends in a branch to itself at `done`.
//
// Memory: program at 0x1000, operand table at 0x3000, checksum at 0x0200,
// pass counter at 0x0202, scratch byte at 0x0240 (direct page 0x02), pointer
// words at 0x0300, U stack below 0x0600, S stack below 0x0800.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

namespace vt {

constexpr uint16_t CHECKSUM_ORIGIN = 0x1000;
constexpr uint16_t CHECKSUM_TABLE = 0x3000;
constexpr uint16_t CHECKSUM_ADDRESS = 0x0200;
constexpr uint16_t CHECKSUM_SCRATCH = 0x0240;
constexpr uint16_t CHECKSUM_POINTERS = 0x0300;
constexpr int CHECKSUM_POINTER_COUNT = 8;

// The operations, in program order. Each starts from A, B, X and CC of the
// entry (the operand word at 2,Y also serves as a memory operand).
enum class ChecksumOp {
    ADDA, ADCA, SUBA, SBCA, CMPA, ANDA, BITA, EORA, ORA, ADDB_ZERO_Y, SUBB_IMM, ADCB_EXT,
    ADDD, SUBD, CMPX, CMPD, CMPY_IMM,
    INCA, DECA, NEGA, COMA, LSRA, ASRA, ASLA, ROLA, RORA, TSTA, CLRA,
    INCB, DECB, NEGB, COMB, LSRB, ASRB, ASLB, ROLB, RORB, TSTB,
    NEG_DIR, COM_DIR, LSR_DIR, ROR_DIR, ASR_DIR, ASL_DIR, ROL_EXT, DEC_EXT, INC_EXT, TST_DIR, CLR_EXT,
    ADDA_DAA, ADCA_DAA, MUL, SEX, ABX,
    LEAX_B, LEAX_A, LEAX_D, LEAX_OFF5, LEAX_OFF8, LEAX_OFF16, LEAX_INC2, LEAX_DEC2,
    LDA_B_Y, PSHU_PULU, EXG_AB, TFR_BA, STD_LDX,
    IND_INC2, IND_EXT, IND_DEC2, IND_OFF8, IND_ACC_B,
};

struct ChecksumEntry {
    uint8_t a, b;
    uint16_t x;
    uint8_t cc;
};

// Cycles of the program's straight-line blocks, from the published table.
struct ChecksumCycles {
    uint64_t start;        // once, up to the first pass
    uint64_t pass_head;    // each pass, before the first entry
    uint64_t entry;        // each entry: every operation with its fold call, and the loop test
    uint64_t entry_jump;   // each entry but the last: the jump back
    uint64_t pass_tail;    // each pass: pass count and its test
    uint64_t pass_jump;    // each pass but the last: the jump back
    uint64_t fold;         // each fold call, the return included
    uint64_t folds_per_entry;
};

struct ChecksumProgram {
    std::vector<uint8_t> image;  // from CHECKSUM_ORIGIN
    uint16_t done = 0;           // the branch to itself that ends the run
    std::vector<ChecksumOp> ops;
    std::vector<ChecksumEntry> table;
    std::array<uint16_t, CHECKSUM_POINTER_COUNT> pointers{};
    ChecksumCycles cycles{};
    int passes = 1;
};

ChecksumProgram build_checksum_program(int passes);

// Writes the program, the table and the pointers into 64 KiB of memory
// (zeroed first) with the reset vector at the program.
void load_checksum_program(const ChecksumProgram& program, uint8_t* memory);

}  // namespace vt
