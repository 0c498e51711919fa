// The 6809 arithmetic and logic as plain functions of a value and a
// condition-code byte: the M6809 core and the Konami CPU (the 6809 in another
// encoding) both run their shared operations through these. Each function
// changes only the flags its operation names and leaves the other bits of CC
// alone.
#pragma once
#include <cstdint>

#include "cpu/m6809/m6809tables.h"

namespace m6809alu {

constexpr uint8_t H = 0x20, N = 0x08, Z = 0x04, V = 0x02, C = 0x01;

// Loads, stores and the logic operations: N and Z from the value, V = 0.
inline void nz8_v0(uint8_t& cc, uint32_t r) {
    cc = uint8_t((cc & ~(N | Z | V)) | m6809tab::nzc_flags[r & 0xFF]);
}
inline void nz16_v0(uint8_t& cc, uint32_t r) {
    cc = uint8_t((cc & ~(N | Z | V)) | ((r >> 12) & N) | ((r & 0xFFFF) ? 0 : Z));
}

// SUB, SBC, CMP: H keeps its value.
inline uint8_t sub8(uint8_t& cc, uint32_t r, uint32_t m, uint32_t carry) {
    uint32_t t = r - m - carry;
    cc = uint8_t((cc & ~(N | Z | V | C)) | m6809tab::arith_flags[m6809tab::arith_index(t, (r ^ m ^ t) & 0x80)]);
    return uint8_t(t);
}
inline uint8_t add8(uint8_t& cc, uint32_t r, uint32_t m, uint32_t carry) {
    uint32_t t = r + m + carry;
    cc = uint8_t((cc & ~(H | N | Z | V | C)) | m6809tab::arith_flags[m6809tab::arith_index(t, r ^ m ^ t)]);
    return uint8_t(t);
}
inline uint16_t sub16(uint8_t& cc, uint32_t r, uint32_t m) {
    uint32_t t = r - m;
    cc = uint8_t((cc & ~(N | Z | V | C)) | ((t >> 12) & N) | ((t & 0xFFFF) ? 0 : Z) |
                 (((r ^ m) & (r ^ t) & 0x8000) >> 14) | ((t >> 16) & C));
    return uint16_t(t);
}
inline uint16_t add16(uint8_t& cc, uint32_t r, uint32_t m) {
    uint32_t t = r + m;
    cc = uint8_t((cc & ~(N | Z | V | C)) | ((t >> 12) & N) | ((t & 0xFFFF) ? 0 : Z) |
                 (((r ^ t) & (m ^ t) & 0x8000) >> 14) | ((t >> 16) & C));
    return uint16_t(t);
}

// The byte read-modify-write operations (TST and CLR apart).
enum class Unary { NEG, COM, LSR, ROR, ASR, ASL, ROL, DEC, INC };

template <Unary OP>
inline uint8_t unary8(uint8_t& cc, uint32_t m) {
    using m6809tab::nzc_flags;
    uint32_t r;
    if constexpr (OP == Unary::NEG) {  // a borrow unless M = 0
        uint32_t t = 0 - m;
        r = t & 0xFF;
        cc = uint8_t((cc & ~(N | Z | V | C)) | nzc_flags[t & 0x1FF] | (m == 0x80 ? V : 0));
    } else if constexpr (OP == Unary::COM) {
        r = m ^ 0xFF;
        cc = uint8_t((cc & ~(N | Z | V)) | nzc_flags[r] | C);
    } else if constexpr (OP == Unary::LSR) {
        r = m >> 1;
        cc = uint8_t((cc & ~(N | Z | C)) | nzc_flags[r] | (m & C));
    } else if constexpr (OP == Unary::ROR) {
        r = (m >> 1) | ((cc & C) << 7);
        cc = uint8_t((cc & ~(N | Z | C)) | nzc_flags[r] | (m & C));
    } else if constexpr (OP == Unary::ASR) {
        r = (m >> 1) | (m & 0x80);
        cc = uint8_t((cc & ~(N | Z | C)) | nzc_flags[r] | (m & C));
    } else if constexpr (OP == Unary::ASL || OP == Unary::ROL) {  // C from bit 7, V = bit 7 XOR bit 6
        uint32_t t = (m << 1) | (OP == Unary::ROL ? (cc & C) : 0);
        r = t & 0xFF;
        cc = uint8_t((cc & ~(N | Z | V | C)) | m6809tab::shift_left_flags[t]);
    } else if constexpr (OP == Unary::DEC) {
        r = (m - 1) & 0xFF;
        cc = uint8_t((cc & ~(N | Z | V)) | m6809tab::dec_flags[r]);
    } else {
        static_assert(OP == Unary::INC);
        r = (m + 1) & 0xFF;
        cc = uint8_t((cc & ~(N | Z | V)) | m6809tab::inc_flags[r]);
    }
    return uint8_t(r);
}

// CLR: N = 0, Z = 1, V = 0, C = 0.
inline void clr_flags(uint8_t& cc) { cc = uint8_t((cc & ~(N | V | C)) | Z); }

// Branch conditions by the low nibble of a 6809 branch opcode: 0 always,
// 1 never, then HI, LS, CC, CS, NE, EQ, VC, VS, PL, MI, GE, LT, GT, LE.
template <int LO>
inline bool condition(uint32_t cc) {
    const bool n = cc & N, z = cc & Z, v = cc & V, carry = cc & C;
    switch (LO) {
    case 0x0: return true;
    case 0x1: return false;
    case 0x2: return !carry && !z;
    case 0x3: return carry || z;
    case 0x4: return !carry;
    case 0x5: return carry;
    case 0x6: return !z;
    case 0x7: return z;
    case 0x8: return !v;
    case 0x9: return v;
    case 0xA: return !n;
    case 0xB: return n;
    case 0xC: return n == v;
    case 0xD: return n != v;
    case 0xE: return n == v && !z;
    default: return n != v || z;
    }
}

// DAA on A: the corrected A; N and Z from it, V = 0, C set by a carry out
// (an incoming C stays).
inline uint8_t daa(uint8_t& cc, uint32_t a) {
    uint32_t k = 0;
    uint32_t lsn = a & 0x0F, msn = a & 0xF0;
    if (lsn > 0x09 || (cc & H)) k |= 0x06;
    if (msn > 0x80 && lsn > 0x09) k |= 0x60;
    if (msn > 0x90 || (cc & C)) k |= 0x60;
    uint32_t t = a + k;
    cc = uint8_t((cc & ~(N | Z | V)) | ((t >> 4) & N) | ((t & 0xFF) ? 0 : Z) | ((t >> 8) & C));
    return uint8_t(t);
}

// MUL: A x B unsigned; Z of the product, C = its bit 7.
inline uint16_t mul(uint8_t& cc, uint32_t a, uint32_t b) {
    uint32_t d = (a * b) & 0xFFFF;
    cc = uint8_t((cc & ~(Z | C)) | (d ? 0 : Z) | ((d >> 7) & C));
    return uint16_t(d);
}

}  // namespace m6809alu
