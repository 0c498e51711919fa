// Constant tables of the M6800 family core: the three cycle tables (the
// published MC6800, MC6801 and HD6301 counts; 0 for every opcode outside the
// published sets), which opcodes each of the three opcode tables defines, and
// the N, Z and V bits of INC and DEC. Everything here is data, built at
// compile time.
#pragma once
#include <array>
#include <cstdint>

namespace m6800tab {

// The three instruction sets, as the template argument of the operations.
enum Variant : int { M6800_SET = 0, M6803_SET = 1, HD63701_SET = 2 };

inline constexpr std::array<uint8_t, 256> cycles_m6800 = {
    //0 1  2  3  4  5  6  7  8  9  A   B  C  D  E   F
    0, 2, 0, 0, 0, 0, 2, 2, 4, 4, 2,  2, 2, 2, 2,  2,   // 0x00
    2, 2, 0, 0, 0, 0, 2, 2, 0, 2, 0,  2, 0, 0, 0,  0,   // 0x10
    4, 0, 4, 4, 4, 4, 4, 4, 4, 4, 4,  4, 4, 4, 4,  4,   // 0x20
    4, 4, 4, 4, 4, 4, 4, 4, 0, 5, 0, 10, 0, 0, 9, 12,   // 0x30
    2, 0, 0, 2, 2, 0, 2, 2, 2, 2, 2,  0, 2, 2, 0,  2,   // 0x40
    2, 0, 0, 2, 2, 0, 2, 2, 2, 2, 2,  0, 2, 2, 0,  2,   // 0x50
    7, 0, 0, 7, 7, 0, 7, 7, 7, 7, 7,  0, 7, 7, 4,  7,   // 0x60
    6, 0, 0, 6, 6, 0, 6, 6, 6, 6, 6,  0, 6, 6, 3,  6,   // 0x70
    2, 2, 2, 0, 2, 2, 2, 0, 2, 2, 2,  2, 3, 8, 3,  0,   // 0x80
    3, 3, 3, 0, 3, 3, 3, 4, 3, 3, 3,  3, 4, 0, 4,  5,   // 0x90
    5, 5, 5, 0, 5, 5, 5, 6, 5, 5, 5,  5, 6, 8, 6,  7,   // 0xA0
    4, 4, 4, 0, 4, 4, 4, 5, 4, 4, 4,  4, 5, 9, 5,  6,   // 0xB0
    2, 2, 2, 0, 2, 2, 2, 0, 2, 2, 2,  2, 0, 0, 3,  0,   // 0xC0
    3, 3, 3, 0, 3, 3, 3, 4, 3, 3, 3,  3, 0, 0, 4,  5,   // 0xD0
    5, 5, 5, 0, 5, 5, 5, 6, 5, 5, 5,  5, 0, 0, 6,  7,   // 0xE0
    4, 4, 4, 0, 4, 4, 4, 5, 4, 4, 4,  4, 0, 0, 5,  6,   // 0xF0
};

inline constexpr std::array<uint8_t, 256> cycles_m6803 = {
    //0 1  2  3  4  5  6  7  8  9  A   B  C   D  E   F
    0, 2, 0, 0, 3, 3, 2, 2, 3, 3, 2,  2, 2,  2, 2,  2,   // 0x00
    2, 2, 0, 0, 0, 0, 2, 2, 0, 2, 0,  2, 0,  0, 0,  0,   // 0x10
    3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3,  3, 3,  3, 3,  3,   // 0x20
    3, 3, 4, 4, 3, 3, 3, 3, 5, 5, 3, 10, 4, 10, 9, 12,   // 0x30
    2, 0, 0, 2, 2, 0, 2, 2, 2, 2, 2,  0, 2,  2, 0,  2,   // 0x40
    2, 0, 0, 2, 2, 0, 2, 2, 2, 2, 2,  0, 2,  2, 0,  2,   // 0x50
    6, 0, 0, 6, 6, 0, 6, 6, 6, 6, 6,  0, 6,  6, 3,  6,   // 0x60
    6, 0, 0, 6, 6, 0, 6, 6, 6, 6, 6,  0, 6,  6, 3,  6,   // 0x70
    2, 2, 2, 4, 2, 2, 2, 0, 2, 2, 2,  2, 4,  6, 3,  0,   // 0x80
    3, 3, 3, 5, 3, 3, 3, 3, 3, 3, 3,  3, 5,  5, 4,  4,   // 0x90
    4, 4, 4, 6, 4, 4, 4, 4, 4, 4, 4,  4, 6,  6, 5,  5,   // 0xA0
    4, 4, 4, 6, 4, 4, 4, 4, 4, 4, 4,  4, 6,  6, 5,  5,   // 0xB0
    2, 2, 2, 4, 2, 2, 2, 0, 2, 2, 2,  2, 3,  0, 3,  0,   // 0xC0
    3, 3, 3, 5, 3, 3, 3, 3, 3, 3, 3,  3, 4,  4, 4,  4,   // 0xD0
    4, 4, 4, 6, 4, 4, 4, 4, 4, 4, 4,  4, 5,  5, 5,  5,   // 0xE0
    4, 4, 4, 6, 4, 4, 4, 4, 4, 4, 4,  4, 5,  5, 5,  5,   // 0xF0
};

inline constexpr std::array<uint8_t, 256> cycles_hd63701 = {
    //0 1  2  3  4  5  6  7  8  9  A   B  C  D  E   F
    0, 1, 0, 0, 1, 1, 1, 1, 1, 1, 1,  1, 1, 1, 1,  1,   // 0x00
    1, 1, 0, 0, 0, 0, 1, 1, 2, 2, 4,  1, 0, 0, 0,  0,   // 0x10
    3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3,  3, 3, 3, 3,  3,   // 0x20
    1, 1, 3, 3, 1, 1, 4, 4, 4, 5, 1, 10, 5, 7, 9, 12,   // 0x30
    1, 0, 0, 1, 1, 0, 1, 1, 1, 1, 1,  0, 1, 1, 0,  1,   // 0x40
    1, 0, 0, 1, 1, 0, 1, 1, 1, 1, 1,  0, 1, 1, 0,  1,   // 0x50
    6, 7, 7, 6, 6, 7, 6, 6, 6, 6, 6,  5, 6, 4, 3,  5,   // 0x60
    6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6,  4, 6, 4, 3,  5,   // 0x70
    2, 2, 2, 3, 2, 2, 2, 0, 2, 2, 2,  2, 3, 5, 3,  0,   // 0x80
    3, 3, 3, 4, 3, 3, 3, 3, 3, 3, 3,  3, 4, 5, 4,  4,   // 0x90
    4, 4, 4, 5, 4, 4, 4, 4, 4, 4, 4,  4, 5, 5, 5,  5,   // 0xA0
    4, 4, 4, 5, 4, 4, 4, 4, 4, 4, 4,  4, 5, 6, 5,  5,   // 0xB0
    2, 2, 2, 3, 2, 2, 2, 0, 2, 2, 2,  2, 3, 0, 3,  0,   // 0xC0
    3, 3, 3, 4, 3, 3, 3, 3, 3, 3, 3,  3, 4, 4, 4,  4,   // 0xD0
    4, 4, 4, 5, 4, 4, 4, 4, 4, 4, 4,  4, 5, 5, 5,  5,   // 0xE0
    4, 4, 4, 5, 4, 4, 4, 4, 4, 4, 4,  4, 5, 5, 5,  5,   // 0xF0
};

inline constexpr const std::array<uint8_t, 256>* cycle_tables[3] = {&cycles_m6800, &cycles_m6803,
                                                                    &cycles_hd63701};

// The opcodes each instruction set leaves undefined; each set's list
// includes the next one's.
inline constexpr uint8_t undefined_hd63701[] = {0x00, 0x02, 0x03, 0x14, 0x15, 0x1C, 0x1D, 0x1E, 0x1F, 0x41,
                                                0x42, 0x45, 0x4B, 0x4E, 0x51, 0x52, 0x55, 0x5B, 0x5E};
inline constexpr uint8_t undefined_m6803_more[] = {0x12, 0x13, 0x18, 0x1A, 0x61, 0x62,
                                                   0x65, 0x6B, 0x71, 0x72, 0x75, 0x7B};
inline constexpr uint8_t undefined_m6800_more[] = {0x04, 0x05, 0x38, 0x3A, 0x3C, 0x3D, 0x83, 0x93,
                                                   0xA3, 0xB3, 0xC3, 0xCC, 0xCD, 0xD3, 0xDC, 0xDD,
                                                   0xE3, 0xEC, 0xED, 0xF3, 0xFC, 0xFD};

constexpr std::array<bool, 256> make_defined(int variant) {
    std::array<bool, 256> t{};
    for (auto& v : t) v = true;
    for (uint8_t op : undefined_hd63701) t[op] = false;
    if (variant <= M6803_SET)
        for (uint8_t op : undefined_m6803_more) t[op] = false;
    if (variant == M6800_SET)
        for (uint8_t op : undefined_m6800_more) t[op] = false;
    return t;
}
inline constexpr std::array<bool, 256> defined_ops[3] = {make_defined(M6800_SET), make_defined(M6803_SET),
                                                         make_defined(HD63701_SET)};

// N and Z of an 8-bit result.
constexpr std::array<uint8_t, 256> make_nz() {
    std::array<uint8_t, 256> t{};
    for (int r = 0; r < 256; r++) t[r] = uint8_t(((r & 0x80) ? 0x08 : 0) | (r == 0 ? 0x04 : 0));
    return t;
}
inline constexpr std::array<uint8_t, 256> nz_flags = make_nz();

// N, Z and V of INC and DEC by the 8-bit result.
constexpr std::array<uint8_t, 256> make_incdec(bool inc) {
    std::array<uint8_t, 256> t{};
    for (int r = 0; r < 256; r++) {
        uint8_t f = uint8_t((r & 0x80) ? 0x08 : 0);
        if (r == 0) f |= 0x04;
        if (r == (inc ? 0x80 : 0x7F)) f |= 0x02;
        t[r] = f;
    }
    return t;
}
inline constexpr std::array<uint8_t, 256> inc_flags = make_incdec(true);
inline constexpr std::array<uint8_t, 256> dec_flags = make_incdec(false);

// TAP, CLI and SEI cost the same within each table, so a chain of them is
// charged by its length.
static_assert(cycles_m6800[0x06] == cycles_m6800[0x0E] && cycles_m6800[0x0E] == cycles_m6800[0x0F]);
static_assert(cycles_m6803[0x06] == cycles_m6803[0x0E] && cycles_m6803[0x0E] == cycles_m6803[0x0F]);
static_assert(cycles_hd63701[0x06] == cycles_hd63701[0x0E] && cycles_hd63701[0x0E] == cycles_hd63701[0x0F]);

}  // namespace m6800tab
