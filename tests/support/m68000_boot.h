// 68000-family programs shared by the core's benchmark and the board tests:
// the two synthetic checksum programs (integer instructions; the rest of the
// set) and a program shaped like a game's start that runs them between STOP
// waits on a board.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "board_harness.h"
#include "m68000_emitter.h"

struct GameEntry;

namespace vt {

// Where the synthetic programs work: `src` holds 0x200 bytes of data (see
// checksum_source_byte), `dst` receives 0x100 bytes, `out` two words.
struct M68kChecksumAreas {
    uint32_t src = 0x10000, dst = 0x20000, out = 0x30000;
};
uint8_t checksum_source_byte(uint32_t offset);

// The programs' bodies, emitted inline: a block copy with MOVE.L (A0)+,(A1)+
// and DBRA, a checksum loop of ADD and EOR, a compare-and-branch search and a
// JSR/RTS chain; then a shift-and-add multiply loop, MULU and DIVU, BTST and
// BSET over a flag byte, an ABCD counter and MOVEM around a chain of calls.
// The subroutines they call come from the *_subroutines functions, emitted
// where no code runs into them. Labels take the prefix.
void emit_integer_program(M68kEmitter& e, const M68kChecksumAreas& a, const std::string& prefix);
void emit_rest_program(M68kEmitter& e, const M68kChecksumAreas& a, const std::string& prefix);
void emit_integer_subroutines(M68kEmitter& e, const std::string& prefix);
void emit_rest_subroutines(M68kEmitter& e, const std::string& prefix);

// A board's side of the game-start program.
struct M68kBootLayout {
    uint32_t rom_size = 0x20000;  // the program image's size
    uint32_t ram = 0;             // work RAM, cleared at start: a multiple of 32 bytes
    uint32_t ram_size = 0;
    uint32_t stack = 0;           // the SSP vector
    int level = 1;                // the board's interrupt level (autovectored)
    std::vector<uint32_t> inputs;  // inputs copied by the interrupt routine (words, or bytes)
    int input_size = 2;
    std::vector<std::pair<uint32_t, uint16_t>> irq_writes;  // word writes the routine makes (acknowledges)
    std::vector<std::pair<uint32_t, uint8_t>> setup_writes;  // byte writes before the mask is lowered
    uint32_t ramp = 0;  // non-zero: a byte port written 0-255 after every checksum pass (a DAC's ramp)
};

// The variables the program keeps at the start of the work RAM.
enum : uint32_t {
    BOOT_FRAMES = 0x00,      // word: interrupts taken
    BOOT_EXCEPTIONS = 0x02,  // word: other exceptions taken (one ILLEGAL at start)
    BOOT_TRAPS = 0x04,       // word: TRAP #0 services
    BOOT_PASSES = 0x06,      // word: checksum passes completed
    BOOT_CHECKSUM = 0x08,    // long: the last pass's checksum
    BOOT_INPUTS = 0x10,      // words: the inputs as last copied
    BOOT_OUT = 0x40,         // the checksum programs' out words
    BOOT_DST = 0x100,        // their copy area (0x100 bytes)
    BOOT_MIN_RAM = 0x200,
};

// The program: SSP and PC from the vectors; every other exception vector
// to a counting handler that steps over the word that raised it; the
// board's level to the interrupt routine, TRAP #0 to its service. It clears
// the work RAM with MOVEM and DBRA, takes one ILLEGAL and one TRAP #0,
// makes the board's set-up writes, lowers the mask with MOVE to SR and
// loops: the checksum subroutine (both synthetic programs on registers it
// clears first, folded into one long), the ramp when asked, then STOP #$2000. The interrupt routine saves every register with MOVEM,
// counts, copies the inputs, makes the board's writes and returns with RTE.
// The image is rom_size bytes; `checksum_entry` receives the subroutine's
// address (it returns with RTS).
std::vector<uint8_t> build_boot_program(const M68kBootLayout& layout, uint32_t* checksum_entry);

// The checksum the subroutine leaves, run alone on the single-step
// runner's fixture (flat RAM, no board): the image loaded at 0, the
// subroutine called with its work RAM as the layout's. -1 when it does not
// return within the instruction limit.
int64_t boot_checksum_on_fixture(const std::vector<uint8_t>& image, const M68kBootLayout& layout,
                                 uint32_t checksum_entry, uint32_t cpu_type);

// A run of the boot program on a board: `entry` (a listed or test entry)
// copied with CPU `cpu`'s type set to `row` (32, 33 or 34), the program as
// that CPU's region. The summary comes from the work RAM after the run.
struct BootOutcome {
    RunResult run;
    uint32_t frames = 0, exceptions = 0, traps = 0, passes = 0, checksum = 0;
    std::vector<uint32_t> inputs;  // the words the interrupt routine copied
    int64_t fixture_checksum = -1;  // the subroutine alone on the fixture, on the same row
    uint32_t model = 0;             // the core's model after the board run (1, 2 or 8)
};
// The model a row's reset selects.
constexpr uint32_t model_of_row(uint32_t row) { return row == 33 ? 2 : row == 34 ? 8 : 1; }
BootOutcome run_boot(const GameEntry& entry, uint32_t row, const M68kBootLayout& layout, RegionImages regions,
                     RunOptions options, int cpu = 0);

}  // namespace vt
