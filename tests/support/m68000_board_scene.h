// Synthetic programs for 68000 main CPUs of board tests: a list of steps
// (word, byte and long writes, copies, fills and block copies from ROM
// tables) run once from reset, then the interrupt mask lowered and a STOP
// loop. Each autovectored level's routine counts into RAM, copies chosen
// words into RAM, runs that level's own steps (acknowledges) and, at a
// chosen interrupt, a second list of steps. Every other exception counts
// and stops the CPU, leaving its vector number behind.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace vt {

class M68kEmitter;

struct M68kStep {
    enum Kind { WRITE_B, WRITE_W, WRITE_L, COPY_W, FILL_W, BLOCK_W } kind = WRITE_W;
    uint32_t to = 0;
    uint32_t from = 0;    // COPY_W
    uint32_t value = 0;   // WRITE_*, FILL_W
    uint32_t count = 0;   // FILL_W: words
    std::vector<uint16_t> words;  // BLOCK_W: copied from a table in ROM
};
inline M68kStep m68k_write_b(uint32_t to, uint8_t value) { return {M68kStep::WRITE_B, to, 0, value, 0, {}}; }
inline M68kStep m68k_write_w(uint32_t to, uint16_t value) { return {M68kStep::WRITE_W, to, 0, value, 0, {}}; }
inline M68kStep m68k_write_l(uint32_t to, uint32_t value) { return {M68kStep::WRITE_L, to, 0, value, 0, {}}; }
inline M68kStep m68k_copy_w(uint32_t from, uint32_t to) { return {M68kStep::COPY_W, to, from, 0, 0, {}}; }
inline M68kStep m68k_fill_w(uint32_t to, uint16_t value, uint32_t count_words) {
    return {M68kStep::FILL_W, to, 0, value, count_words, {}};
}
inline M68kStep m68k_block_w(uint32_t to, std::vector<uint16_t> words) {
    return {M68kStep::BLOCK_W, to, 0, 0, 0, std::move(words)};
}

struct M68kBoardScene {
    uint32_t ram = 0;          // counters and copies from here; the stack ends at ram + 0x3C0
    uint32_t origin = 0x400;   // where the code goes (the vectors lie below)
    uint32_t tables = 0x8000;  // where block tables go in ROM
    std::vector<M68kStep> steps;   // run once from reset, interrupts masked
    std::vector<uint32_t> reads;   // words copied by every interrupt, after its count
    std::array<std::vector<M68kStep>, 8> level_steps;  // run by every level-n interrupt, after the copies
    std::vector<M68kStep> late_steps;  // run once, by the late_count-th interrupt of late_level
    int late_level = 0;                // 0: interrupts of any level count
    int late_count = 3;
    uint16_t idle_sr = 0x2000;  // the STOP loop's status register (0x2000: every level open)
    // Code of the scene's own after the steps, before the idle loop; it must
    // fall through (D0, A0 and A1 are free).
    std::function<void(M68kEmitter&)> setup;
};

// RAM the program keeps (16-bit words), 0x400 bytes from ram: level n's
// count at ram + 2n (n = 1..7); other exceptions' count at ram, the last
// one's vector number at ram + 0x3F8; the copy of reads[i] at ram + 0x10 + 2i;
// the late steps' count at ram + 0x3F0. The stack grows down from ram + 0x3C0,
// below the two counters at the top.
inline uint32_t m68k_level_count(const M68kBoardScene& s, int level) { return s.ram + 2 * uint32_t(level); }
inline uint32_t m68k_exception_count(const M68kBoardScene& s) { return s.ram; }
inline uint32_t m68k_exception_vector(const M68kBoardScene& s) { return s.ram + 0x3F8; }
inline uint32_t m68k_copy(const M68kBoardScene& s, size_t i) { return s.ram + 0x10 + 2 * uint32_t(i); }
inline uint32_t m68k_stack_top(const M68kBoardScene& s) { return s.ram + 0x3C0; }

// The program as the CPU sees it (big-endian words), rom_size bytes: SSP and
// PC at 0, autovectors 25-31 to the level routines, every other vector to
// its counting stop. Throws std::length_error when the code runs into the
// tables or the tables past rom_size.
std::vector<uint8_t> build_m68k_scene(const M68kBoardScene& s, size_t rom_size);

// Swaps each byte pair, for a file the ROM list loads as words without the
// loader's swap (LOADFLAG_NO_SWAP: the file holds host-order words). Plain
// word loads and alternate-byte pairs take the CPU's view as it is.
void m68k_to_host_words(std::vector<uint8_t>& image);

}  // namespace vt
