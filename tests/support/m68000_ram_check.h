// A RAM test for 68000 boards, run through the CPU's own map as a board
// diagnostic does it: each check writes every word of one range and reads
// every word back from another (the same range, or its mirror), three times:
// a word pattern, its complement, and a pattern written a byte at a time
// (high byte, then low byte). The patterns follow the low half of the
// written address, so no two words of a range up to 64 KB hold the same.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace vt {

class M68kEmitter;

struct M68kRamCheck {
    uint32_t write_at = 0;  // even
    uint32_t read_at = 0;   // even; write_at for plain RAM
    uint32_t bytes = 0;     // even, at most 0x20000
};

// Results (words and a long at `result`, even): the count of words that read
// back wrong (stops at 0xFFFF), the address of the first of them (a long at
// result + 2, 0 when none) and 0x600D at result + 6 once every check ran.
inline uint32_t m68k_ram_check_failures(uint32_t result) { return result; }
inline uint32_t m68k_ram_check_first_bad(uint32_t result) { return result + 2; }
inline uint32_t m68k_ram_check_done(uint32_t result) { return result + 6; }
constexpr uint16_t M68K_RAM_CHECK_DONE = 0x600D;

// Emits the checks; they use D0-D2, A0 and A1, kept on the stack.
void emit_m68k_ram_check(M68kEmitter& e, const std::vector<M68kRamCheck>& checks, uint32_t result);

// Runs `game` on blank ROMs but for its 68000 program: the board-scene
// program (counters and stack at `ram`, 1 KB of working RAM) with the checks
// run once from reset, interrupts masked; then `frames` frames. "" when the
// game ran and every word read back as written; otherwise what went wrong.
std::string m68k_ram_check_problem(const char* game, uint32_t ram, const std::vector<M68kRamCheck>& checks,
                                   int frames = 30);

}  // namespace vt
