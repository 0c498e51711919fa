// The Z8002 checksum program shared by the core's tests and its benchmark:
// each operation of a list, over a table of operand pairs in R0 and R1 with
// the flags all clear and all set, its R0, R1 and FCW folded into R5, which
// is stored at RESULT at the end; and a model of the operations written from
// the Z8000 CPU manual's instruction descriptions and cycle tables, giving
// the checksum and the cycles the program takes up to its final store.
#pragma once
#include <bit>
#include <cstdint>
#include <utility>
#include <vector>

#include "z8000_emitter.h"

namespace vt::z8ksum {

inline constexpr uint16_t TABLE = 0x2000, RESULT = 0x2FFE, SCRATCH = 0x3000, ORIGIN = 0x0100;
inline const uint16_t operands[][2] = {
    {0x0000, 0x0000}, {0x0001, 0xFFFF}, {0x7FFF, 0x0001}, {0x8000, 0x8000}, {0xFFFF, 0x7FFF},
    {0x1234, 0x00FF}, {0x0080, 0x007F}, {0x5555, 0xAAAA}, {0x8001, 0x0002}, {0x0999, 0x4519},
};
inline constexpr int COUNT = sizeof operands / sizeof operands[0];
inline constexpr uint16_t FLAGS_CLEAR = 0x4000, FLAGS_SET = 0x40FC;

// The model's machine: R0, R1, the FCW and the scratch word, and the cycles
// an operation took beyond its fixed count.
struct M {
    uint16_t r0, r1, fcw, mem;
    int extra;
};

namespace model {

constexpr uint16_t C = 0x80, Z = 0x40, S = 0x20, V = 0x10, DA = 0x08, H = 0x04;
inline bool flag(const M& m, uint16_t f) { return m.fcw & f; }
inline void put(M& m, uint16_t mask, uint16_t f) { m.fcw = uint16_t((m.fcw & ~mask) | f); }
inline uint8_t lo(uint16_t w) { return uint8_t(w); }
inline uint8_t hi(uint16_t w) { return uint8_t(w >> 8); }
inline void set_lo(uint16_t& w, uint8_t b) { w = uint16_t((w & 0xFF00) | b); }
inline void set_hi(uint16_t& w, uint8_t b) { w = uint16_t((w & 0x00FF) | b << 8); }
inline uint16_t zs(uint32_t r, uint32_t sign) { return uint16_t((r == 0 ? Z : 0) | (r & sign ? S : 0)); }

// Addition and subtraction at a width: C the carry or borrow out, V the
// signed overflow; the byte forms also give H (carry or borrow out of bit 3)
// and DA (0 after an add, 1 after a subtract).
inline uint32_t add(M& m, int bits, uint32_t a, uint32_t b, uint32_t cin) {
    uint64_t mask = (uint64_t(1) << bits) - 1, sign = uint64_t(1) << (bits - 1);
    uint64_t full = uint64_t(a) + b + cin;
    uint32_t r = uint32_t(full & mask);
    uint16_t f = zs(r, uint32_t(sign));
    if (full > mask) f |= C;
    if (((a ^ r) & (b ^ r)) & sign) f |= V;
    if (bits == 8) {
        if ((a & 15) + (b & 15) + cin > 15) f |= H;
        put(m, C | Z | S | V | DA | H, f);
    } else {
        put(m, C | Z | S | V, f);
    }
    return r;
}
inline uint32_t sub(M& m, int bits, uint32_t a, uint32_t b, uint32_t cin, bool compare = false) {
    uint64_t mask = (uint64_t(1) << bits) - 1, sign = uint64_t(1) << (bits - 1);
    uint32_t r = uint32_t((uint64_t(a) - b - cin) & mask);
    uint16_t f = zs(r, uint32_t(sign));
    if (uint64_t(a) < uint64_t(b) + cin) f |= C;
    if (((a ^ b) & (a ^ r)) & sign) f |= V;
    if (bits == 8 && !compare) {
        f |= DA;
        if ((a & 15) < (b & 15) + cin) f |= H;
        put(m, C | Z | S | V | DA | H, f);
    } else {
        put(m, C | Z | S | V, f);
    }
    return r;
}
// Logical results: Z and S; a byte's P/V is set on even parity.
inline void logic8(M& m, uint8_t r) {
    put(m, Z | S | V, uint16_t(zs(r, 0x80) | ((std::popcount(unsigned(r)) & 1) ? 0 : V)));
}
inline void logic16(M& m, uint16_t r) { put(m, Z | S, zs(r, 0x8000)); }
inline uint16_t cin(const M& m) { return flag(m, C) ? 1 : 0; }
inline uint8_t neg8(M& m, uint8_t a) {
    uint8_t r = uint8_t(-a);
    put(m, C | Z | S | V, uint16_t(zs(r, 0x80) | (a ? C : 0) | (a == 0x80 ? V : 0)));
    return r;
}
inline uint16_t neg16(M& m, uint16_t a) {
    uint16_t r = uint16_t(-a);
    put(m, C | Z | S | V, uint16_t(zs(r, 0x8000) | (a ? C : 0) | (a == 0x8000 ? V : 0)));
    return r;
}
// INC/DEC: C, DA and H unaffected.
inline uint32_t incdec(M& m, int bits, uint32_t a, uint32_t n, bool dec) {
    uint16_t kept = m.fcw & (C | DA | H);
    uint32_t r = dec ? sub(m, bits, a, n, 0, true) : add(m, bits, a, n, 0);
    put(m, C | DA | H, kept);
    return r;
}
inline bool cc(const M& m, int code) {
    bool c = flag(m, C), z = flag(m, Z), s = flag(m, S), v = flag(m, V);
    const bool t[8] = {false, s != v, z || s != v, z || c, v, s, z, c};
    return code & 8 ? !t[code & 7] : t[code];
}

// DAB: the manual's table of adjustments by DA, C, H and the two digits;
// combinations it leaves out add 0x66 after an addition, and after a
// subtraction -6, -0x60 or -0x66 by H and C.
inline void dab(M& m, uint8_t& v) {
    int up = v >> 4, low = v & 15;
    bool c = flag(m, C), h = flag(m, H);
    int add = 0;
    bool cout = false;
    struct Row {
        bool da, c, h;
        int up0, up1, lo0, lo1, add;
        bool cout;
    };
    static const Row rows[] = {
        {false, false, false, 0, 9, 0, 9, 0x00, false},  {false, false, false, 0, 8, 10, 15, 0x06, false},
        {false, false, true, 0, 9, 0, 3, 0x06, false},   {false, false, false, 10, 15, 0, 9, 0x60, true},
        {false, false, false, 9, 15, 10, 15, 0x66, true}, {false, false, true, 10, 15, 0, 3, 0x66, true},
        {false, true, false, 0, 2, 0, 9, 0x60, true},    {false, true, false, 0, 2, 10, 15, 0x66, true},
        {false, true, true, 0, 3, 0, 3, 0x66, true},     {true, false, false, 0, 9, 0, 9, 0x00, false},
        {true, false, true, 0, 8, 6, 15, 0xFA, false},   {true, true, false, 7, 15, 0, 9, 0xA0, true},
        {true, true, true, 6, 15, 6, 15, 0x9A, true},
    };
    bool da = flag(m, DA), found = false;
    for (const Row& r : rows) {
        if (r.da == da && r.c == c && r.h == h && up >= r.up0 && up <= r.up1 && low >= r.lo0 && low <= r.lo1) {
            add = r.add, cout = r.cout, found = true;
            break;
        }
    }
    if (!found) {
        if (!da) add = 0x66, cout = true;
        else if (c || h) add = (h ? 0x06 : 0) + (c ? 0x60 : 0), add = (0x100 - add) & 0xFF, cout = true;
    }
    v = uint8_t(v + add);
    put(m, C | Z | S, uint16_t((cout ? C : 0) | zs(v, 0x80)));
}

// Rotates of a value of `bits` bits by n (1 or 2); V = the sign of the result
// against the operand's.
inline uint32_t rotate(M& m, int bits, uint32_t v, int n, bool left, bool through) {
    uint32_t mask = (1u << bits) - 1, top = 1u << (bits - 1), x = v;
    bool c = flag(m, C);
    for (int i = 0; i < n; i++) {
        bool out = left ? (x & top) : (x & 1);
        bool in = through ? c : out;
        x = left ? ((x << 1) & mask) | in : (x >> 1) | (in ? top : 0);
        c = out;
    }
    put(m, C | Z | S | V, uint16_t((c ? C : 0) | zs(x, top) | (((x ^ v) & top) ? V : 0)));
    return x;
}
// Shifts one place at a time, `count` places (positive left, negative
// right): C the last bit out; V for arithmetic left shifts when the sign
// changes on the way (logical static shifts leave V, arithmetic right shifts
// clear it); dynamic forms set V on a change of sign for both kinds.
inline uint32_t shift(M& m, int bits, uint32_t v, int count, bool arith, bool dynamic) {
    uint32_t mask = bits == 32 ? 0xFFFFFFFFu : (1u << bits) - 1, top = 1u << (bits - 1), x = v;
    bool c = false, ov = false;
    for (int i = 0; i < count; i++) {
        c = x & top;
        x = (x << 1) & mask;
        ov |= bool(x & top) != c;
    }
    for (int i = 0; i < -count; i++) {
        c = x & 1;
        x = (x >> 1) | (arith ? (x & top) : 0);
    }
    if (count < 0) ov = (x ^ v) & top;
    uint16_t f = uint16_t((c ? C : 0) | zs(x, top));
    if (dynamic || arith) {
        if ((dynamic || count > 0) && ov) f |= V;
        put(m, C | Z | S | V, f);
    } else {
        put(m, C | Z | S, f);
    }
    m.extra += 3 * (count < 0 ? -count : count);
    return x;
}
inline uint32_t rr(const M& m) { return uint32_t(m.r0) << 16 | m.r1; }
inline void set_rr(M& m, uint32_t v) {
    m.r0 = uint16_t(v >> 16);
    m.r1 = uint16_t(v);
}

}  // namespace model

struct Op {
    std::vector<uint16_t> words;
    int cycles;
    void (*run)(M&);
};

// The operations: R0 and R1 (or their bytes RL0, RL1, RH0, RH1) as operands,
// the scratch word (holding R1) through R7 = SCRATCH and R8 = 0 for the
// memory forms.
inline const std::vector<Op>& ops() {
    using namespace model;
    static const std::vector<Op> list = {
        {{0x8098}, 4, [](M& m) { set_lo(m.r0, uint8_t(add(m, 8, lo(m.r0), lo(m.r1), 0))); }},
        {{0x8110}, 4, [](M& m) { m.r0 = uint16_t(add(m, 16, m.r0, m.r1, 0)); }},
        {{0x8298}, 4, [](M& m) { set_lo(m.r0, uint8_t(sub(m, 8, lo(m.r0), lo(m.r1), 0))); }},
        {{0x8310}, 4, [](M& m) { m.r0 = uint16_t(sub(m, 16, m.r0, m.r1, 0)); }},
        {{0x8498}, 4, [](M& m) { set_lo(m.r0, uint8_t(lo(m.r0) | lo(m.r1))), logic8(m, lo(m.r0)); }},
        {{0x8510}, 4, [](M& m) { m.r0 |= m.r1, logic16(m, m.r0); }},
        {{0x8698}, 4, [](M& m) { set_lo(m.r0, uint8_t(lo(m.r0) & lo(m.r1))), logic8(m, lo(m.r0)); }},
        {{0x8710}, 4, [](M& m) { m.r0 &= m.r1, logic16(m, m.r0); }},
        {{0x8898}, 4, [](M& m) { set_lo(m.r0, uint8_t(lo(m.r0) ^ lo(m.r1))), logic8(m, lo(m.r0)); }},
        {{0x8910}, 4, [](M& m) { m.r0 ^= m.r1, logic16(m, m.r0); }},
        {{0x8A98}, 4, [](M& m) { sub(m, 8, lo(m.r0), lo(m.r1), 0, true); }},
        {{0x8B10}, 4, [](M& m) { sub(m, 16, m.r0, m.r1, 0, true); }},
        {{0xB498}, 5, [](M& m) { set_lo(m.r0, uint8_t(add(m, 8, lo(m.r0), lo(m.r1), cin(m)))); }},
        {{0xB510}, 5, [](M& m) { m.r0 = uint16_t(add(m, 16, m.r0, m.r1, cin(m))); }},
        {{0xB698}, 5, [](M& m) { set_lo(m.r0, uint8_t(sub(m, 8, lo(m.r0), lo(m.r1), cin(m)))); }},
        {{0xB710}, 5, [](M& m) { m.r0 = uint16_t(sub(m, 16, m.r0, m.r1, cin(m))); }},
        {{0x8C80}, 7, [](M& m) { set_lo(m.r0, uint8_t(~lo(m.r0))), logic8(m, lo(m.r0)); }},
        {{0x8D00}, 7, [](M& m) { m.r0 = uint16_t(~m.r0), logic16(m, m.r0); }},
        {{0x8C82}, 7, [](M& m) { set_lo(m.r0, neg8(m, lo(m.r0))); }},
        {{0x8D02}, 7, [](M& m) { m.r0 = neg16(m, m.r0); }},
        {{0x8C84}, 7, [](M& m) { logic8(m, lo(m.r0)); }},
        {{0x8D14}, 7, [](M& m) { logic16(m, m.r1); }},
        {{0x8C06}, 7, [](M& m) { put(m, S, hi(m.r0) & 0x80 ? S : 0), set_hi(m.r0, 0xFF); }},
        {{0x8D16}, 7, [](M& m) { put(m, S, m.r1 & 0x8000 ? S : 0), m.r1 = 0xFFFF; }},
        {{0xA900}, 4, [](M& m) { m.r0 = uint16_t(incdec(m, 16, m.r0, 1, false)); }},
        {{0xA91F}, 4, [](M& m) { m.r1 = uint16_t(incdec(m, 16, m.r1, 16, false)); }},
        {{0xAB04}, 4, [](M& m) { m.r0 = uint16_t(incdec(m, 16, m.r0, 5, true)); }},
        {{0xA880}, 4, [](M& m) { set_lo(m.r0, uint8_t(incdec(m, 8, lo(m.r0), 1, false))); }},
        {{0xAA12}, 4, [](M& m) { set_hi(m.r1, uint8_t(incdec(m, 8, hi(m.r1), 3, true))); }},
        {{0xAD10}, 6, [](M& m) { std::swap(m.r0, m.r1); }},
        {{0xAC90}, 6, [](M& m) {
             uint8_t t = hi(m.r0);
             set_hi(m.r0, lo(m.r1)), set_lo(m.r1, t);
         }},
        {{0xAF06}, 5, [](M& m) { m.r0 = uint16_t((m.r0 & ~1) | cc(m, 6)); }},
        {{0xAF01}, 5, [](M& m) { m.r0 = uint16_t((m.r0 & ~1) | cc(m, 1)); }},
        {{0xAF0B}, 5, [](M& m) { m.r0 = uint16_t((m.r0 & ~1) | cc(m, 11)); }},
        {{0xAF19}, 5, [](M& m) { m.r1 = uint16_t((m.r1 & ~1) | cc(m, 9)); }},
        {{0xAE92}, 5, [](M& m) { set_lo(m.r1, uint8_t((lo(m.r1) & ~1) | cc(m, 2))); }},
        {{0xB080}, 5, [](M& m) {
             uint8_t v = lo(m.r0);
             dab(m, v), set_lo(m.r0, v);
         }},
        {{0xB010}, 5, [](M& m) {
             uint8_t v = hi(m.r1);
             dab(m, v), set_hi(m.r1, v);
         }},
        {{0xB100}, 11, [](M& m) { m.r0 = uint16_t(int16_t(int8_t(lo(m.r0)))); }},
        {{0xB10A}, 11, [](M& m) { m.r0 = m.r1 & 0x8000 ? 0xFFFF : 0; }},
        {{0xB300}, 6, [](M& m) { m.r0 = uint16_t(rotate(m, 16, m.r0, 1, true, false)); }},
        {{0xB302}, 7, [](M& m) { m.r0 = uint16_t(rotate(m, 16, m.r0, 2, true, false)); }},
        {{0xB314}, 6, [](M& m) { m.r1 = uint16_t(rotate(m, 16, m.r1, 1, false, false)); }},
        {{0xB308}, 6, [](M& m) { m.r0 = uint16_t(rotate(m, 16, m.r0, 1, true, true)); }},
        {{0xB30E}, 7, [](M& m) { m.r0 = uint16_t(rotate(m, 16, m.r0, 2, false, true)); }},
        {{0xB280}, 6, [](M& m) { set_lo(m.r0, uint8_t(rotate(m, 8, lo(m.r0), 1, true, false))); }},
        {{0xB286}, 7, [](M& m) { set_lo(m.r0, uint8_t(rotate(m, 8, lo(m.r0), 2, false, false))); }},
        {{0xB309, 0x0003}, 13, [](M& m) { m.r0 = uint16_t(shift(m, 16, m.r0, 3, true, false)); }},
        {{0xB309, 0xFFFB}, 13, [](M& m) { m.r0 = uint16_t(shift(m, 16, m.r0, -5, true, false)); }},
        {{0xB311, 0x0001}, 13, [](M& m) { m.r1 = uint16_t(shift(m, 16, m.r1, 1, false, false)); }},
        {{0xB301, 0xFFFC}, 13, [](M& m) { m.r0 = uint16_t(shift(m, 16, m.r0, -4, false, false)); }},
        {{0xB281, 0x0002}, 13, [](M& m) { set_lo(m.r0, uint8_t(shift(m, 8, lo(m.r0), 2, false, false))); }},
        {{0xB289, 0xFFFF}, 13, [](M& m) { set_lo(m.r0, uint8_t(shift(m, 8, lo(m.r0), -1, true, false))); }},
        {{0xB305, 0x0004}, 13, [](M& m) { set_rr(m, shift(m, 32, rr(m), 4, false, false)); }},
        {{0xB30D, 0xFFF8}, 13, [](M& m) { set_rr(m, shift(m, 32, rr(m), -8, true, false)); }},
        {{0xB30D, 0x0001}, 13, [](M& m) { set_rr(m, shift(m, 32, rr(m), 1, true, false)); }},
        {{0xB30B, 0x0100}, 15, [](M& m) { m.r0 = uint16_t(shift(m, 16, m.r0, int8_t(lo(m.r1)), true, true)); }},
        {{0xB303, 0x0100}, 15, [](M& m) { m.r0 = uint16_t(shift(m, 16, m.r0, int8_t(lo(m.r1)), false, true)); }},
        {{0xB283, 0x0100}, 15,
         [](M& m) { set_lo(m.r0, uint8_t(shift(m, 8, lo(m.r0), int8_t(lo(m.r1)), false, true))); }},
        {{0xB30F, 0x0100}, 15, [](M& m) { set_rr(m, shift(m, 32, rr(m), int8_t(lo(m.r1)), true, true)); }},
        {{0xBE98}, 9, [](M& m) {
             uint8_t l = lo(m.r0), s = lo(m.r1);
             set_lo(m.r1, uint8_t(s << 4 | (l & 15))), set_lo(m.r0, uint8_t((l & 0xF0) | s >> 4));
             put(m, Z, lo(m.r0) ? 0 : Z);
         }},
        {{0xBC98}, 9, [](M& m) {
             uint8_t l = lo(m.r0), s = lo(m.r1);
             set_lo(m.r1, uint8_t(l << 4 | s >> 4)), set_lo(m.r0, uint8_t((l & 0xF0) | (s & 15)));
             put(m, Z, lo(m.r0) ? 0 : Z);
         }},
        {{0x9910}, 70, [](M& m) {
             int16_t multiplier = int16_t(m.r1);
             int32_t p = int32_t(int16_t(m.r1)) * multiplier;
             set_rr(m, uint32_t(p));
             put(m, C | Z | S | V, uint16_t((p == 0 ? Z : 0) | (p < 0 ? S : 0) | (p < -32768 || p > 32767 ? C : 0)));
             if (multiplier == 0) m.extra = -52;  // a zero multiplier ends at once
         }},
        {{0x1900, 0xFFFE}, 70, [](M& m) {
             int32_t p = int32_t(int16_t(m.r1)) * -2;
             set_rr(m, uint32_t(p));
             put(m, C | Z | S | V, uint16_t((p == 0 ? Z : 0) | (p < 0 ? S : 0) | (p < -32768 || p > 32767 ? C : 0)));
         }},
        {{0xA707}, 4, [](M& m) { put(m, Z, m.r0 & 0x80 ? 0 : Z); }},
        {{0xA513}, 4, [](M& m) { m.r1 |= 8; }},
        {{0xA280}, 4, [](M& m) { m.r0 &= 0xFFFE; }},
        {{0x2701, 0x0000}, 10, [](M& m) { put(m, Z, (m.r0 >> (m.r1 & 15)) & 1 ? 0 : Z); }},
        {{0xC05A}, 5, [](M& m) { set_hi(m.r0, 0x5A); }},
        {{0xBD19}, 5, [](M& m) { m.r1 = 9; }},
        {{0x9C08}, 13, [](M& m) { put(m, Z | S, zs(rr(m), 0x80000000u)); }},
        {{0x9600}, 8, [](M& m) { set_rr(m, add(m, 32, rr(m), rr(m), 0)); }},
        {{0x1200, 0x0001, 0x2345}, 14, [](M& m) { set_rr(m, sub(m, 32, rr(m), 0x12345, 0)); }},
        {{0x1000, 0x8000, 0x0000}, 14, [](M& m) { sub(m, 32, rr(m), 0x80000000u, 0, true); }},
        {{0x0170}, 7, [](M& m) { m.r0 = uint16_t(add(m, 16, m.r0, m.mem, 0)); }},
        {{0x4100, SCRATCH}, 9, [](M& m) { m.r0 = uint16_t(add(m, 16, m.r0, m.mem, 0)); }},
        {{0x4380, SCRATCH}, 10, [](M& m) { m.r0 = uint16_t(sub(m, 16, m.r0, m.mem, 0)); }},
        {{0x0878}, 7, [](M& m) { set_lo(m.r0, uint8_t(lo(m.r0) ^ hi(m.mem))), logic8(m, lo(m.r0)); }},
        {{0x2078}, 7, [](M& m) { set_lo(m.r0, hi(m.mem)); }},
        {{0x0D72, 0x2171}, 12 + 7, [](M& m) { m.r1 = m.mem = neg16(m, m.mem); }},
        {{0x6902, SCRATCH, 0x6101, SCRATCH}, 13 + 9,
         [](M& m) { m.r1 = m.mem = uint16_t(incdec(m, 16, m.mem, 3, false)); }},
        {{0x638F, SCRATCH, 0x2171}, 14 + 7, [](M& m) { m.r1 = m.mem &= 0x7FFF; }},
        {{0x2D70, 0x2171}, 12 + 7, [](M& m) {
             uint16_t t = m.mem;
             m.mem = m.r1 = m.r0, m.r0 = t;
         }},
        {{0x93F0, 0x97F1}, 9 + 8, [](M& m) { m.r1 = m.r0; }},
        {{0x4C00, SCRATCH + 1, 0x6101, SCRATCH}, 15 + 9, [](M& m) {
             set_lo(m.mem, uint8_t(~lo(m.mem))), logic8(m, lo(m.mem));
             m.r1 = m.mem;
         }},
        {{0x0D76, 0x2171}, 11 + 7, [](M& m) { put(m, S, m.mem & 0x8000 ? S : 0), m.r1 = m.mem = 0xFFFF; }},
        {{0x0D71, 0x8000}, 11, [](M& m) { sub(m, 16, m.mem, 0x8000, 0, true); }},
        {{0x7610, 0x1234}, 13, [](M& m) { m.r0 = uint16_t(0x1234 + m.r1); }},
    };
    return list;
}

// Support code around each operation and its cycles: load R0 and R1 from
// the table, store R1 at the scratch word, load the FCW, run the operation,
// read the FCW into R2 and fold R0, R1 and R2 into R5.
inline constexpr int BODY_CYCLES = 7 + 14 + 11 + 7 + 7 + 4 + 6 + 4 + 7 + 4;

inline vt::Z8000Emitter build(uint16_t* done) {
    vt::Z8000Emitter e(ORIGIN);
    e.word(0x2104).word(TABLE);        // LD R4,#TABLE
    e.word(0x2103).word(COUNT);        // LD R3,#COUNT
    e.word(0xBD50);                    // LDK R5,#0
    e.word(0x2106).word(FLAGS_CLEAR);  // LD R6,#flags clear
    e.word(0x2109).word(FLAGS_SET);    // LD R9,#flags set
    e.word(0x2107).word(SCRATCH);      // LD R7,#SCRATCH
    e.word(0xBD80);                    // LDK R8,#0
    e.word(0x210F).word(0xF000);       // LD R15,#0xF000
    e.label("loop");
    for (const Op& op : ops()) {
        for (uint16_t ldctl : {uint16_t(0x7D6A), uint16_t(0x7D9A)}) {  // LDCTL FCW,R6 / R9
            e.word(0x2140);                                             // LD R0,@R4
            e.word(0x3141).word(0x0002);                                // LD R1,R4(#2)
            e.word(0x6F01).word(SCRATCH);                               // LD SCRATCH,R1
            e.word(ldctl);
            for (uint16_t w : op.words) e.word(w);
            e.word(0x7D22);  // LDCTL R2,FCW
            e.word(0x8105);  // ADD R5,R0
            e.word(0xB350);  // RL R5,#1
            e.word(0x8115);  // ADD R5,R1
            e.word(0xB352);  // RL R5,#2
            e.word(0x8925);  // XOR R5,R2
        }
    }
    e.word(0xA943);                      // INC R4,#4
    e.word(0xAB30);                      // DEC R3,#1
    e.word(0x5E0E).address("loop");      // JP NZ,loop
    e.word(0x6F05).word(RESULT);         // LD RESULT,R5
    if (done) *done = e.here();
    e.word(0xE8FF);  // JR done
    return e;
}

struct Expected {
    uint16_t checksum;
    uint64_t cycles;  // up to and including the store of the checksum
};

inline Expected model_run() {
    uint16_t r5 = 0;
    uint64_t cycles = 7 * 6 + 5 * 2;
    for (const auto& pair : operands) {
        for (const Op& op : ops()) {
            for (uint16_t f : {FLAGS_CLEAR, FLAGS_SET}) {
                M m{pair[0], pair[1], f, pair[1], 0};
                op.run(m);
                cycles += uint64_t(BODY_CYCLES + op.cycles + m.extra);
                r5 = uint16_t(r5 + m.r0);
                r5 = uint16_t(r5 << 1 | r5 >> 15);
                r5 = uint16_t(r5 + m.r1);
                r5 = uint16_t(r5 << 2 | r5 >> 14);
                r5 ^= m.fcw;
            }
        }
        cycles += 4 + 4 + 7;
    }
    return {r5, cycles + 11};
}

}  // namespace vt::z8ksum
