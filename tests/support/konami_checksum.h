// The Konami CPU checksum program, shared by the core's tests and its
// benchmark: for every entry of a table of operands (A, B, X, Y, an incoming
// CC and a count), each operation of a list runs from those operands, and the
// CC, A, B, X and Y it leaves are folded into a 16-bit checksum in RAM.
// Several passes over the table may run. The program ends in a branch to
// itself at `done`.
//
// Memory: program at 0x1000, operand table at 0x3000 (8 bytes an entry),
// checksum at 0x0200, table pointer at 0x0202, pass counter at 0x0204, direct
// page 0x02 with the scratch bytes at 0x0240 and a pointer at 0x0260, pointer
// words at 0x0300, block destinations at 0x0500 (moves) and 0x0510 (fills),
// S stack below 0x0800.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

namespace vt {

constexpr uint16_t KCHECK_ORIGIN = 0x1000;
constexpr uint16_t KCHECK_TABLE = 0x3000;
constexpr uint16_t KCHECK_SUM = 0x0200;
constexpr uint16_t KCHECK_SCRATCH = 0x0240;
constexpr uint16_t KCHECK_DIRECT_POINTER = 0x0260;
constexpr uint16_t KCHECK_POINTERS = 0x0300;
constexpr int KCHECK_POINTER_COUNT = 8;
constexpr uint16_t KCHECK_MOVE_TO = 0x0500;
constexpr uint16_t KCHECK_FILL_AT = 0x0510;
constexpr int KCHECK_ENTRY_SIZE = 8;

// The operations, in program order. Each starts from A, B, X, Y and CC of
// the entry, with U pointing at the entry.
enum class KonamiCheckOp {
    // 8-bit operations with B of the entry (at 1,U) or A (at ,U) as operand.
    ADDA, ADCA, SUBA, SBCA, CMPA, ANDA, BITA, EORA, ORA, ADDB_A, SUBB_IMM, ADCB_EXT,
    // 16-bit operations with X (2,U) or Y (4,U).
    ADDD_X, SUBD_Y, CMPD_Y, CMPX_Y, CMPY_IMM, CMPU_IMM,
    // Inherent operations on A and B.
    INCA, DECA, NEGA, COMA, LSRA, ASRA, ASLA, ROLA, RORA, TSTA, CLRA, ABSA,
    INCB, DECB, NEGB, COMB, LSRB, ASRB, ASLB, ROLB, RORB, TSTB, ABSB,
    // A through a scratch byte: stored, operated on in memory, read back.
    NEG_DIR, COM_DIR, LSR_DIR, ROR_DIR, ASR_EXT, ASL_EXT, ROL_EXT, DEC_DIR, INC_EXT, TST_DIR, CLR_EXT,
    // D through a scratch word.
    LSR16, ROR16, ASR16, ASL16, ROL16, NEG16, INC16, DEC16, TST16, CLR16,
    // Operations on D.
    NEGD, ABSD, INCD, DECD, TSTD, CLRD, SEX,
    // Shifts of D by a count (immediate, or the entry's count at 7,U).
    LSRD_0, LSRD_1, LSRD_16, LSRD_17, RORD_1, RORD_17, ASRD_1, ASRD_16, ASLD_1, ASLD_17,
    ROLD_1, ROLD_16, ROLD_17, LSRD_MEM, ROLD_MEM,
    MULXY, DIVXB, MUL, ADDA_DAA, ABX,
    // Postbyte forms.
    LEAX_A, LEAX_B, LEAX_D, LEAX_OFF8, LEAX_OFF16, LEAX_INC2, LEAX_DEC2, LEAY_INC1, LEAX_PCR8, LEAX_PCR16,
    LDA_PCINC, LDA_PCR8, LDA_B_U, IND_INC2, IND_EXT, IND_DEC2, IND_OFF8, IND_B, IND_DIRECT,
    // Transfers and the stack.
    EXG_AB, TFR_BA, TFR_XY, TFR_INVALID, EXG_XU, PSHS_PULS,
    // Block instructions: a move of (count AND 15) bytes from the entry, a
    // fill of (count AND 7) copies of Y.
    BLKMOV, FILLD,
};

struct KonamiCheckEntry {
    uint8_t a, b;
    uint16_t x, y;
    uint8_t cc, count;
};

// Cycles of the program's straight-line blocks, from the instruction set's
// rules; block moves and fills are counted with no elements (each element
// adds 2 for a move, 3 for a fill).
struct KonamiCheckCycles {
    uint64_t start;        // once, up to the first pass
    uint64_t pass_head;    // each pass, before the first entry
    uint64_t entry;        // each entry: every operation with its fold call, and the loop test
    uint64_t entry_jump;   // each entry but the last: the jump back
    uint64_t pass_tail;    // each pass: pass count and its test
    uint64_t pass_jump;    // each pass but the last: the jump back
    uint64_t fold;         // each fold call, the return included
    uint64_t folds_per_entry;
};

struct KonamiCheckProgram {
    std::vector<uint8_t> image;  // from KCHECK_ORIGIN
    uint16_t done = 0;           // the branch to itself that ends the run
    std::vector<KonamiCheckOp> ops;
    std::vector<uint16_t> pc_relative;  // per operation: its PC-relative address, or 0
    std::vector<KonamiCheckEntry> table;
    std::array<uint16_t, KCHECK_POINTER_COUNT> pointers{};
    KonamiCheckCycles cycles{};
    int passes = 1;
};

KonamiCheckProgram build_konami_check_program(int passes);

// Writes the program, the table and the pointers into 64 KiB of memory
// (zeroed first) with the reset vector at the program.
void load_konami_check_program(const KonamiCheckProgram& program, uint8_t* memory);

}  // namespace vt
