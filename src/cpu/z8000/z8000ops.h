// The Z8002's register views and the arithmetic, compare, negate, increment,
// multiply, divide and stack operations the instruction handlers share, with
// the chip's flag rules. Each operation clears the flags it owns, sets those
// that hold and returns the result; the caller stores it.
#pragma once
#include <cstdint>

#include "core/memory.h"
#include "cpu/z8000/z8000.h"

namespace z8k {

inline Z8000Context& S = z8000_state;

// Register views by 4-bit code: bytes RH0-RH7 (0-7) and RL0-RL7 (8-15); the
// pair and quadruple of the code rounded down to 2 and 4 registers, the first
// register the most significant.
inline uint8_t rb(int n) { return n < 8 ? uint8_t(S.regs[n] >> 8) : uint8_t(S.regs[n - 8]); }
inline void set_rb(int n, uint8_t v) {
    if (n < 8) S.regs[n] = uint16_t((S.regs[n] & 0x00FF) | v << 8);
    else S.regs[n - 8] = uint16_t((S.regs[n - 8] & 0xFF00) | v);
}
inline uint16_t rw(int n) { return S.regs[n]; }
inline void set_rw(int n, uint16_t v) { S.regs[n] = v; }
inline uint32_t rl(int n) { return uint32_t(S.regs[n & 14]) << 16 | S.regs[(n & 14) + 1]; }
inline void set_rl(int n, uint32_t v) {
    S.regs[n & 14] = uint16_t(v >> 16);
    S.regs[(n & 14) + 1] = uint16_t(v);
}
inline uint64_t rq(int n) { return uint64_t(rl(n & 12)) << 32 | rl((n & 12) + 2); }
inline void set_rq(int n, uint64_t v) {
    set_rl(n & 12, uint32_t(v >> 32));
    set_rl((n & 12) + 2, uint32_t(v));
}

constexpr uint16_t CZSV = Z8000_F_C | Z8000_F_Z | Z8000_F_S | Z8000_F_V;
constexpr uint16_t CZSVDH = CZSV | Z8000_F_DA | Z8000_F_H;
constexpr uint16_t ZSV = Z8000_F_Z | Z8000_F_S | Z8000_F_V;

// Flags of an add or subtract of width `bits` (8, 16 or 32) over values
// already reduced to that width.
template <int Bits>
inline uint16_t add_flags(uint32_t d, uint32_t s, uint32_t r) {
    constexpr uint32_t top = 1u << (Bits - 1);
    uint16_t f = 0;
    if (r < d) f |= Z8000_F_C;
    if (r == 0) f |= Z8000_F_Z;
    if (r & top) f |= Z8000_F_S;
    if (((d & s & ~r) | (~d & ~s & r)) & top) f |= Z8000_F_V;
    return f;
}
template <int Bits>
inline uint16_t sub_flags(uint32_t d, uint32_t s, uint32_t r) {
    constexpr uint32_t top = 1u << (Bits - 1);
    uint16_t f = 0;
    if (d < s) f |= Z8000_F_C;
    if (r == 0) f |= Z8000_F_Z;
    if (r & top) f |= Z8000_F_S;
    if (((s & r & ~d) | (d & ~s & ~r)) & top) f |= Z8000_F_V;
    return f;
}
inline void set_flags(uint16_t owned, uint16_t f) { S.fcw = uint16_t((S.fcw & ~owned) | f); }

inline uint8_t addb(uint8_t d, uint8_t s) {
    uint8_t r = uint8_t(d + s);
    uint16_t f = add_flags<8>(d, s, r);
    if ((r & 0x0F) < (d & 0x0F)) f |= Z8000_F_H;
    set_flags(CZSVDH, f);
    return r;
}
inline uint16_t addw(uint16_t d, uint16_t s) {
    uint16_t r = uint16_t(d + s);
    set_flags(CZSV, add_flags<16>(d, s, r));
    return r;
}
inline uint32_t addl(uint32_t d, uint32_t s) {
    uint32_t r = d + s;
    set_flags(CZSV, add_flags<32>(d, s, r));
    return r;
}
inline uint8_t subb(uint8_t d, uint8_t s) {
    uint8_t r = uint8_t(d - s);
    uint16_t f = sub_flags<8>(d, s, r) | Z8000_F_DA;
    if ((d & 0x0F) < (r & 0x0F)) f |= Z8000_F_H;
    set_flags(CZSVDH, f);
    return r;
}
inline uint16_t subw(uint16_t d, uint16_t s) {
    uint16_t r = uint16_t(d - s);
    set_flags(CZSV, sub_flags<16>(d, s, r));
    return r;
}
inline uint32_t subl(uint32_t d, uint32_t s) {
    uint32_t r = d - s;
    set_flags(CZSV, sub_flags<32>(d, s, r));
    return r;
}
// Compares leave DA and H alone, the byte form too.
inline void cpb(uint8_t d, uint8_t s) { set_flags(CZSV, sub_flags<8>(d, s, uint8_t(d - s))); }
inline void cpw(uint16_t d, uint16_t s) { set_flags(CZSV, sub_flags<16>(d, s, uint16_t(d - s))); }
inline uint32_t cpl(uint32_t d, uint32_t s) {
    set_flags(CZSV, sub_flags<32>(d, s, d - s));
    return d - s;
}

template <int Bits>
inline uint32_t neg(uint32_t d) {
    constexpr uint32_t top = 1u << (Bits - 1);
    constexpr uint32_t mask = Bits == 8 ? 0xFFu : 0xFFFFu;
    uint32_t r = (0u - d) & mask;
    uint16_t f = 0;
    if (d == 0) f |= Z8000_F_Z;
    else {
        f |= Z8000_F_C;
        if (r & top) f |= Z8000_F_S;
    }
    if (d == top) f |= Z8000_F_V;
    set_flags(CZSV, f);
    return r;
}
inline uint8_t negb(uint8_t d) { return uint8_t(neg<8>(d)); }
inline uint16_t negw(uint16_t d) { return uint16_t(neg<16>(d)); }

// Increment and decrement by n (1 to 16): C, DA and H untouched.
inline uint8_t incb(uint8_t d, uint8_t n) {
    uint8_t r = uint8_t(d + n);
    set_flags(ZSV, add_flags<8>(d, n, r) & ZSV);
    return r;
}
inline uint16_t incw(uint16_t d, uint16_t n) {
    uint16_t r = uint16_t(d + n);
    set_flags(ZSV, add_flags<16>(d, n, r) & ZSV);
    return r;
}
inline uint8_t decb(uint8_t d, uint8_t n) {
    uint8_t r = uint8_t(d - n);
    set_flags(ZSV, sub_flags<8>(d, n, r) & ZSV);
    return r;
}
inline uint16_t decw(uint16_t d, uint16_t n) {
    uint16_t r = uint16_t(d - n);
    set_flags(ZSV, sub_flags<16>(d, n, r) & ZSV);
    return r;
}

// Signed 16 x 16: the multiplicand is the low word of the destination pair.
// C when the product needs more than 16 bits. A zero multiplier ends early.
inline uint32_t mult(uint32_t d, uint16_t s) {
    int32_t p = int32_t(int16_t(uint16_t(d))) * int32_t(int16_t(s));
    uint16_t f = 0;
    if (p == 0) f |= Z8000_F_Z;
    if (p < 0) f |= Z8000_F_S;
    if (p < -0x8000 || p > 0x7FFF) f |= Z8000_F_C;
    set_flags(CZSV, f);
    if (s == 0) z8000_icount += 52;
    return uint32_t(p);
}
// Signed 32 x 32: the multiplicand is the low long of the destination
// quadruple. Each one bit of the multiplicand costs 7 cycles; a zero
// multiplier ends early.
inline uint64_t multl(uint32_t d, uint32_t s) {
    int64_t p = int64_t(int32_t(d)) * int64_t(int32_t(s));
    uint16_t f = 0;
    if (p == 0) f |= Z8000_F_Z;
    if (p < 0) f |= Z8000_F_S;
    if (p < -0x80000000LL || p > 0x7FFFFFFFLL) f |= Z8000_F_C;
    set_flags(CZSV, f);
    if (s == 0) z8000_icount += 252;
    else z8000_icount -= 7 * __builtin_popcount(d);
    return uint64_t(p);
}

// Signed division of a double-width dividend: remainder (sign of the
// dividend) in the high half, quotient (rounded toward 0) in the low half.
// A zero divisor sets Z and V and gives the dividend back. A quotient out of
// range sets V; one that is out by a single bit also sets C and gives 0 or -1.
template <class Wide, class Half, class UWide>
inline UWide divide(UWide dividend, Half divisor) {
    constexpr int bits = sizeof(Half) * 8;
    constexpr int64_t lo = -(int64_t(1) << (bits - 1)), hi = (int64_t(1) << (bits - 1)) - 1;
    constexpr UWide half_mask = (UWide(1) << bits) - 1;
    Wide d = Wide(dividend);
    int64_t s = divisor;
    if (s == 0) {
        set_flags(CZSV, Z8000_F_Z | Z8000_F_V);
        return dividend;
    }
    // Magnitudes as unsigned 64-bit: the most negative dividend stays exact.
    uint64_t ad = d < 0 ? 0 - uint64_t(int64_t(d)) : uint64_t(int64_t(d));
    uint64_t as = s < 0 ? uint64_t(-s) : uint64_t(s);
    uint64_t uq = ad / as, ur = ad % as;
    bool qneg = (d < 0) != (s < 0);
    // The quotient fits 64 signed bits unless it is 2^63 (only for the long
    // form, -2^63 / -1); that is far out of range either way.
    int64_t q = qneg ? int64_t(0 - uq) : int64_t(uq);
    int64_t rem = d < 0 ? -int64_t(ur) : int64_t(ur);
    uint16_t f = 0;
    int64_t qout;
    if (uq <= uint64_t(INT64_MAX) && q >= lo && q <= hi) {
        qout = q;
        if (q == 0) f |= Z8000_F_Z;
        if (q < 0) f |= Z8000_F_S;
    } else {
        f |= Z8000_F_V;
        int64_t t = q >> 1;
        if (uq <= uint64_t(INT64_MAX) && t >= lo && t <= hi) {
            qout = t < 0 ? -1 : 0;
            f |= Z8000_F_C | (qout == 0 ? Z8000_F_Z : Z8000_F_S);
        } else {
            qout = q;
        }
    }
    set_flags(CZSV, f);
    return (UWide(uint64_t(rem)) & half_mask) << bits | (UWide(uint64_t(qout)) & half_mask);
}
inline uint32_t div(uint32_t d, uint16_t s) { return divide<int32_t, int16_t, uint32_t>(d, int16_t(s)); }
inline uint64_t divl(uint64_t d, uint32_t s) { return divide<int64_t, int32_t, uint64_t>(d, int32_t(s)); }

// Stacks: any word register as the pointer; addresses wrap in 16 bits and
// the chip's word accesses ignore bit 0.
inline uint16_t rd16(uint32_t a) { return uint16_t(mem_read_word_a16be(a & 0xFFFE)); }
inline void wr16(uint32_t a, uint16_t v) { mem_write_word_a16be(a & 0xFFFE, v); }
inline void pushw(int n, uint16_t v) {
    S.regs[n] = uint16_t(S.regs[n] - 2);
    wr16(S.regs[n], v);
}
inline void pushl(int n, uint32_t v) {
    S.regs[n] = uint16_t(S.regs[n] - 4);
    wr16(S.regs[n], uint16_t(v >> 16));
    wr16(uint16_t(S.regs[n] + 2), uint16_t(v));
}
inline uint16_t popw(int n) {
    uint16_t v = rd16(S.regs[n]);
    S.regs[n] = uint16_t(S.regs[n] + 2);
    return v;
}
inline uint32_t popl(int n) {
    uint32_t v = uint32_t(rd16(S.regs[n])) << 16 | rd16(uint16_t(S.regs[n] + 2));
    S.regs[n] = uint16_t(S.regs[n] + 4);
    return v;
}

}  // namespace z8k
