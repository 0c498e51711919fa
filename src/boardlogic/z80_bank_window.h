// A ROM bank for a 16-bit CPU's banked row, safe for opcode fetches: the
// core derives the opcode base from the bank's base minus the row's start
// and lets the program counter run over the whole 64 KB from there until the
// next jump. When that span would leave the region, the bank is copied into
// a 64 KB arena of the board's own (at the row's start, zeros around it) and
// the arena is used instead; a bank past its region is a page of 0xFF bytes.
#pragma once
#include <algorithm>
#include <iterator>
#include <cstdint>

struct Z80BankArena {
    uint8_t bytes[0x10000];
};

// The base to hand to set_memory_bank for `size` bytes at `offset` of a
// region of `region_size` bytes, shown at `row_start`; `outside` is set when
// the bank lies past the region.
inline uint8_t* z80_bank_window(Z80BankArena& arena, uint8_t* region, int32_t region_size, int32_t offset,
                                int32_t size, uint32_t row_start, bool& outside) {
    outside = !region || offset < 0 || offset + size > region_size;
    if (!outside && offset >= int32_t(row_start) && offset - int32_t(row_start) + 0x10000 <= region_size)
        return region + offset;
    std::fill(std::begin(arena.bytes), std::end(arena.bytes), uint8_t(0));
    uint8_t* at = arena.bytes + row_start;
    const int32_t n = std::min<int32_t>(size, int32_t(0x10000 - row_start));
    if (outside)
        std::fill(at, at + n, uint8_t(0xFF));
    else
        std::copy(region + offset, region + offset + n, at);
    return at;
}
