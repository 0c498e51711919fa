// Data tables of the NEC V-series core: parity, the effective-address forms
// with their cycle costs, and the ModRM register decoding.
#pragma once
#include <array>
#include <cstdint>

namespace nectab {

// 1 where a byte has an even number of set bits.
constexpr std::array<uint8_t, 256> make_parity() {
    std::array<uint8_t, 256> t{};
    for (int i = 0; i < 256; i++) {
        int n = 0;
        for (int b = 0; b < 8; b++) n += (i >> b) & 1;
        t[i] = (n & 1) ? 0 : 1;
    }
    return t;
}
inline constexpr std::array<uint8_t, 256> parity = make_parity();

// Effective-address cycles by mod (0-2) and r/m.
inline constexpr uint8_t ea_cycles[3][8] = {
    {7, 8, 8, 7, 5, 5, 6, 5},
    {11, 12, 12, 11, 9, 9, 9, 9},
    {11, 12, 12, 11, 9, 9, 9, 9},
};

// Byte offset inside the word-register array of byte register r (AL, CL, DL,
// BL, AH, CH, DH, BH) on a little-endian host.
constexpr int byte_reg_offset(int r) { return (r & 3) * 2 + (r >> 2); }

// Rotate and shift cycles: register and memory forms, for a count of 0, 1 and
// the per-count base of 2 and more (4n + the figure).
inline constexpr uint8_t shift_cycles_reg[3] = {8, 2, 7};
inline constexpr uint8_t shift_cycles_mem8[3] = {14, 29, 32};
inline constexpr uint8_t shift_cycles_mem16[3] = {18, 45, 48};

}  // namespace nectab
