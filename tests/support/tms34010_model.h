// A test-side model of the TMS34010 general instructions, written from the
// chip's user's guide apart from the core: memory as a plain bit array,
// fields moved bit by bit, flags from 64-bit arithmetic, and the cycle
// count of each instruction from the guide's tables. It runs the subset of
// instructions the self-checking program uses and stops on anything else.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace vt {

// Executes TMS34010 machine code one instruction at a time on plain fields, so a test can compare
// registers, flags, memory and cycle totals with another implementation. The caller fills the
// memory vectors and sets pc and the stack pointer, then calls step() for as long as it returns
// true. step() fetches an opcode, tries it against a chain of switches with different masks, and
// returns from the first case that matches. Memory traffic goes through bit() and set_bit(), so
// unaligned fields need no special handling. The arithmetic helpers set the flags that cond()
// later reads for jumps.
struct Tms34010Model {
    // Memory: bytes 0 .. ram.size()-1, and the top page from `top` on.
    std::vector<uint8_t> ram, page;
    // A byte address, although pc and the registers hold bit addresses. Trap vectors are read just
    // below bit address 2^32, so page has to reach byte 0x1FFFFFFF for them to be found; an 8 KB
    // page would need top = 0x1FFFE000.
    uint32_t top = 0;
    uint32_t a[16] = {}, b[16] = {};  // a[15] is SP; b[15] mirrors it
    // Bit address of the next word; fetch() moves it by 16.
    uint32_t pc = 0;
    // ie is only carried through st() and set_st(); step() does not test it, so no interrupt is
    // ever taken here.
    bool n = false, c = false, z = false, v = false, ie = false;
    // Sizes of fields 0 and 1 as the five-bit codes of the status register, where 0 stands for 32
    // bits. Use field_size() for the width in bits.
    uint32_t fs[2] = {16, 0};
    bool fe[2] = {false, false};
    uint64_t cycles = 0, instructions = 0;
    std::string error;

    // Takes a byte address. ram is tried first, so it hides any part of page that overlaps it.
    // Null means unmapped: bit() then reads 0 and set_bit() drops the write, with no error raised.
    uint8_t* byte_at(uint32_t byte) {
        byte &= 0x1FFFFFFF;
        if (byte < ram.size()) return &ram[byte];
        if (byte >= top && byte - top < page.size()) return &page[byte - top];
        return nullptr;
    }
    bool bit(uint32_t addr) {
        uint8_t* p = byte_at(addr >> 3);
        return p && ((*p >> (addr & 7)) & 1);
    }
    void set_bit(uint32_t addr, bool value) {
        uint8_t* p = byte_at(addr >> 3);
        if (!p) return;
        if (value) *p |= uint8_t(1 << (addr & 7));
        else *p &= uint8_t(~(1 << (addr & 7)));
    }
    // Bit 0 of the result comes from the lowest address. Width may be 0 to 32; more would shift a
    // 32-bit value out of range. The address wraps modulo 2^32.
    uint32_t bits(uint32_t addr, uint32_t width) {
        uint32_t r = 0;
        for (uint32_t i = 0; i < width; i++) r |= uint32_t(bit(addr + i)) << i;
        return r;
    }
    void put_bits(uint32_t addr, uint32_t width, uint32_t value) {
        for (uint32_t i = 0; i < width; i++) set_bit(addr + i, (value >> i) & 1);
    }
    // Clears the low four address bits, so a pc that is not a multiple of 16 still fetches the
    // whole word containing it, while pc itself keeps those bits.
    uint32_t word_at(uint32_t addr) { return bits(addr & ~15u, 16); }

    // Number 15 resolves to a[15] for both files, which is how they share one stack pointer; b[15]
    // is not reached through here. The mask also lets callers ask for rd + 1: a pair starting at
    // 14 has SP as its second half.
    uint32_t& reg(int file, uint32_t r) {
        r &= 15;
        if (r == 15) return a[15];
        return file ? b[r] : a[r];
    }
    uint32_t fetch() {
        const uint32_t w = word_at(pc);
        pc += 16;
        return w;
    }
    // The low word comes first in memory. It is fetched in its own statement because C++ leaves
    // the evaluation order of the two sides of | open, and each fetch moves pc.
    uint32_t fetch_long() {
        const uint32_t lo = fetch();
        return lo | (fetch() << 16);
    }
    uint32_t field_size(int f) const { return fs[f] ? fs[f] : 32; }
    // Sign-extends when the field's extend bit is set: an 8-bit field holding 0x80 becomes
    // 0xFFFFFF80. The w < 32 test comes first because shifting by 32 would be undefined.
    uint32_t read_field(int f, uint32_t addr) {
        const uint32_t w = field_size(f);
        uint32_t r = bits(addr, w);
        if (fe[f] && w < 32 && ((r >> (w - 1)) & 1)) r |= ~0u << w;
        return r;
    }
    void write_field(int f, uint32_t addr, uint32_t value) { put_bits(addr, field_size(f), value); }
    uint32_t read_byte(uint32_t addr) { return uint32_t(int32_t(int8_t(bits(addr, 8)))); }
    // The stack grows downwards and SP points at the last value pushed, so pop() reads before it
    // adds 32.
    void push(uint32_t value) {
        a[15] -= 32;
        put_bits(a[15], 32, value);
    }
    uint32_t pop() {
        const uint32_t r = bits(a[15], 32);
        a[15] += 32;
        return r;
    }
    // Field 0 occupies bits 0-5 (size, then extend), field 1 bits 6-11, IE bit 21 and the flags
    // bits 28-31. A freshly constructed model gives 0x10. Bits outside these read as 0, so
    // set_st() followed by st() loses them.
    uint32_t st() const {
        return (n ? 0x80000000u : 0) | (c ? 0x40000000u : 0) | (z ? 0x20000000u : 0) | (v ? 0x10000000u : 0) |
               (ie ? 0x00200000u : 0) | (fe[1] ? 0x800u : 0) | (fs[1] << 6) | (fe[0] ? 0x20u : 0) | fs[0];
    }
    void set_st(uint32_t s) {
        n = s >> 31 & 1;
        c = s >> 30 & 1;
        z = s >> 29 & 1;
        v = s >> 28 & 1;
        ie = s >> 21 & 1;
        fe[1] = s >> 11 & 1;
        fs[1] = (s >> 6) & 31;
        fe[0] = s >> 5 & 1;
        fs[0] = s & 31;
    }
    void nz(uint32_t r) {
        n = r >> 31;
        z = r == 0;
    }
    // Rd + Rs + carry, with the flags of the whole sum.
    uint32_t add(uint32_t x, uint32_t y, uint32_t carry) {
        // Overflow comes from the signed sum and carry from the unsigned one, both wide enough not
        // to wrap. For 0x7FFFFFFF + 1 the signed sum passes INT32_MAX and sets V, while the
        // unsigned sum 0x80000000 leaves C clear.
        const int64_t s = int64_t(int32_t(x)) + int32_t(y) + carry;
        const uint64_t u = uint64_t(x) + y + carry;
        c = u > 0xFFFFFFFFu;
        v = s > INT32_MAX || s < INT32_MIN;
        nz(uint32_t(u));
        return uint32_t(u);
    }
    // x - y - borrow.
    uint32_t sub(uint32_t x, uint32_t y, uint32_t borrow) {
        // C is a borrow here: 0 - 1 sets it. The comparison is made in 64 bits so that y =
        // 0xFFFFFFFF with a borrow becomes 0x100000000 instead of wrapping to 0.
        const int64_t s = int64_t(int32_t(x)) - int32_t(y) - borrow;
        c = uint64_t(x) < uint64_t(y) + borrow;
        v = s > INT32_MAX || s < INT32_MIN;
        nz(uint32_t(s));
        return uint32_t(s);
    }
    // After a compare, codes 2 and 3 test unsigned order, because C holds the borrow, and codes
    // 4-7 test signed order by comparing N with V, which stays right when the subtraction
    // overflowed. The numbering matches the order of the CC_ constants in the emitter.
    bool cond(uint32_t cc) const {
        switch (cc) {
            case 0: return true;
            case 1: return !n && !z;
            case 2: return c || z;
            case 3: return !c && !z;
            case 4: return n != v;
            case 5: return n == v;
            case 6: return n != v || z;
            case 7: return n == v && !z;
            case 8: return c;
            case 9: return !c;
            case 10: return z;
            case 11: return !z;
            case 12: return v;
            case 13: return !v;
            case 14: return n;
            default: return !n;
        }
    }

    // One instruction; false (and `error` set) for one the model lacks.
    bool step();
};

inline bool Tms34010Model::step() {
    // From here on pc points past the opcode. Cases that take extension words must fetch them all
    // before using pc as a return address or branch base.
    const uint32_t op = fetch();
    const int file = (op >> 4) & 1;
    const uint32_t rd = op & 15, rs = (op >> 5) & 15, k = (op >> 5) & 31;
    // D and S are references into the register arrays and name the same register when rd equals
    // rs, or when both are 15. Any case that needs the old source after writing D has to copy it
    // first.
    uint32_t& D = reg(file, rd);
    uint32_t& S = reg(file, rs);
    auto take = [&](int cy) { cycles += uint64_t(cy); };
    instructions++;
    const uint32_t hi7 = op >> 9;   // 7-bit major opcode of the Rs,Rd forms
    const int f = (op >> 9) & 1;
    switch (op & 0xFE00) {
        case 0x4000: D = add(D, S, 0); take(1); return true;
        case 0x4200: D = add(D, S, c); take(1); return true;
        case 0x4400: D = sub(D, S, 0); take(1); return true;
        case 0x4600: D = sub(D, S, c); take(1); return true;
        // A compare: the difference is thrown away and only the flags remain.
        case 0x4800: sub(D, S, 0); take(1); return true;
        case 0x4A00: z = !((D >> (S & 31)) & 1); take(2); return true;
        case 0x4C00: D = S; nz(D); v = false; take(1); return true;
        // Moves to the other register file, so the destination is looked up afresh and D, which
        // belongs to the source's file, is not used.
        case 0x4E00: reg(1 - file, rd) = S; nz(S); v = false; take(1); return true;
        case 0x5000: D &= S; z = D == 0; take(1); return true;
        case 0x5200: D &= ~S; z = D == 0; take(1); return true;
        case 0x5400: D |= S; z = D == 0; take(1); return true;
        case 0x5600: D ^= S; z = D == 0; take(1); return true;
        case 0x6A00: {
            // Counts the zeros above the highest set bit: 0x00010000 gives 15. The copy keeps Z
            // right when source and destination are one register, and the test for zero keeps the
            // loop from running forever.
            const uint32_t s = S;
            uint32_t cnt = 0;
            if (s) while (!((s << cnt) & 0x80000000u)) cnt++;
            D = cnt;
            z = s == 0;
            take(1);
            return true;
        }
        default: break;
    }
    (void)hi7;
    // Multiply and divide.
    switch (op & 0xFE00) {
        case 0x5C00: case 0x5E00: {
            const bool sign = (op & 0xFE00) == 0x5C00;
            int64_t m = sign ? int64_t(int32_t(S)) : int64_t(S);
            // The multiplier is only as wide as field 1, with code 0 meaning all 32 bits. With
            // size 16 and S = 0x0001FFFF the signed form multiplies by -1 and the unsigned form by
            // 65535.
            if (fs[1]) {
                const uint32_t w = fs[1];
                uint32_t low = S & ((1u << w) - 1);
                m = (sign && ((low >> (w - 1)) & 1)) ? int64_t(int32_t(low | (~0u << w))) : int64_t(low);
            }
            // An odd destination keeps just the low 32 bits of the product. An even one receives
            // the high half, with the low half in the next register, and its flags describe all 64
            // bits. The unsigned form leaves N alone.
            if (rd & 1) {
                const uint32_t r = uint32_t(uint64_t(sign ? int64_t(int32_t(D)) : int64_t(D)) * uint64_t(m));
                D = r;
                if (sign) n = r >> 31;
                z = r == 0;
            } else {
                uint64_t p;
                if (sign) p = uint64_t(int64_t(int32_t(D)) * m);
                else p = uint64_t(D) * uint64_t(m);
                D = uint32_t(p >> 32);
                reg(file, rd + 1) = uint32_t(p);
                if (sign) n = (p >> 63) & 1;
                z = p == 0;
            }
            take(sign ? 20 : 21);
            return true;
        }
        case 0x5800: case 0x5A00: {
            const bool sign = (op & 0xFE00) == 0x5800;
            // Cycles are charged before any work because the zero-divisor and overflow exits below
            // return early. Those exits set V and leave the registers as they were.
            take(sign ? ((rd & 1) ? 39 : 40) : 37);
            v = false;
            z = false;
            if (sign) n = false;
            if (S == 0) { v = true; return true; }
            if (rd & 1) {
                if (sign) {
                    // Dividing in 64 bits makes 0x80000000 / -1 come out as 2^31, which the next
                    // line reports as overflow. No other pair leaves the 32-bit range, so a lower
                    // bound need not be tested.
                    const int64_t q = int64_t(int32_t(D)) / int32_t(S);
                    if (q > INT32_MAX) { v = true; return true; }
                    D = uint32_t(q);
                    nz(D);
                } else {
                    D = D / S;
                    z = D == 0;
                }
                return true;
            }
            if (sign) {
                // The even form divides the 64-bit pair D:rd+1, signed through its high half. 128
                // bits are used because the most negative 64-bit dividend over -1 would overflow
                // int64_t. Quotient and remainder are both computed before either register is
                // written, since S may be one of the pair.
                const __int128 dividend = (__int128(int64_t(int32_t(D))) << 32) | reg(file, rd + 1);
                const __int128 q = dividend / int32_t(S), r = dividend % int32_t(S);
                if (q > INT32_MAX || q < INT32_MIN) { v = true; return true; }
                D = uint32_t(int32_t(q));
                reg(file, rd + 1) = uint32_t(int32_t(r));
                nz(D);
            } else {
                const uint64_t dividend = (uint64_t(D) << 32) | reg(file, rd + 1);
                const uint64_t q = dividend / S, r = dividend % S;
                // The quotient fits in 32 bits exactly when the high half D is below S.
                if (q > 0xFFFFFFFFu) { v = true; return true; }
                D = uint32_t(q);
                reg(file, rd + 1) = uint32_t(r);
                z = D == 0;
            }
            return true;
        }
        case 0x6C00: case 0x6E00: {
            const bool sign = (op & 0xFE00) == 0x6C00;
            take(sign ? 40 : 35);
            // Besides a zero divisor, the signed form flags 0x80000000 by -1, where the matching
            // quotient would not fit. In both cases D and Z keep their old values.
            v = S == 0 || (sign && D == 0x80000000u && S == 0xFFFFFFFFu);
            if (v) return true;
            D = sign ? uint32_t(int64_t(int32_t(D)) % int32_t(S)) : D % S;
            z = D == 0;
            return true;
        }
        default: break;
    }
    // Shifts, K and Rs forms.
    const uint32_t major = op & 0xFC00;
    // Shifts D in place one bit at a time, so C ends as the last bit moved out and a count of 0
    // leaves it clear. The count is passed by value, which matters when the count register is also
    // D.
    auto shift = [&](int kind, uint32_t cnt) {
        if (kind == 0) {  // SLA
            bool over = false;
            for (uint32_t i = 0; i < cnt; i++) {
                c = D >> 31;
                D <<= 1;
                // c holds the sign before this step, so V records a sign change at any step, even
                // if a later one restores it. 0x40000000 shifted left by 1 becomes 0x80000000 and
                // sets V.
                if ((D >> 31) != c) over = true;
            }
            if (!cnt) c = false;
            v = over;
            nz(D);
        } else if (kind == 1) {  // SLL
            c = false;
            for (uint32_t i = 0; i < cnt; i++) { c = D >> 31; D <<= 1; }
            z = D == 0;
        } else if (kind == 2 || kind == 3) {  // SRA, SRL (N left alone by SRL)
            c = false;
            for (uint32_t i = 0; i < cnt; i++) {
                c = D & 1;
                D = kind == 2 ? uint32_t(int32_t(D) >> 1) : D >> 1;
            }
            if (kind == 2) nz(D);
            else z = D == 0;
        } else {  // RL
            c = false;
            for (uint32_t i = 0; i < cnt; i++) { c = D >> 31; D = (D << 1) | (D >> 31); }
            z = D == 0;
        }
    };
    switch (major) {
        // In this add, and in the subtract and load below, a constant field of 0 stands for 32,
        // giving a range of 1-32.
        case 0x1000: D = add(D, k ? k : 32, 0); take(1); return true;
        case 0x1400: D = sub(D, k ? k : 32, 0); take(1); return true;
        case 0x1800: D = k ? k : 32; take(1); return true;
        // The bit number is stored inverted: a field of 31 tests bit 0. Z is set when the bit is
        // clear.
        case 0x1C00: z = !((D >> (31 - k)) & 1); take(1); return true;
        case 0x2000: shift(0, k); take(3); return true;
        case 0x2400: shift(1, k); take(1); return true;
        // Right shifts carry the count as a two's complement: a shift by 3 is encoded as 29, and
        // (32 - 29) & 31 restores 3. The final mask turns an encoded 0 into 0 rather than 32. The
        // register forms below treat the low five bits of S the same way.
        case 0x2800: shift(2, (32 - k) & 31); take(1); return true;
        case 0x2C00: shift(3, (32 - k) & 31); take(1); return true;
        case 0x3000: shift(4, k); take(1); return true;
        default: break;
    }
    switch (op & 0xFE00) {
        case 0x6000: shift(0, S & 31); take(3); return true;
        case 0x6200: shift(1, S & 31); take(1); return true;
        case 0x6400: shift(2, (32 - (S & 31)) & 31); take(1); return true;
        case 0x6600: shift(3, (32 - (S & 31)) & 31); take(1); return true;
        case 0x6800: shift(4, S & 31); take(1); return true;
        default: break;
    }
    if ((op & 0xF800) == 0x3800) {  // DSJS
        // The decrement happens before the test, so a counter of 0 wraps to 0xFFFFFFFF and the
        // jump is taken. No flags change.
        D -= 1;
        if (D) {
            // k is an unsigned distance in words from the following instruction, with bit 10
            // giving the direction. For an opcode at 0x1000, k = 5 backwards goes from 0x1010 to
            // 0xFC0.
            pc = (op & 0x0400) ? pc - k * 16 : pc + k * 16;
            take(2);
        } else {
            take(3);
        }
        return true;
    }
    // Field moves.
    const uint32_t fstep = field_size(f);
    switch (op & 0xFC00) {
        case 0x8000: write_field(f, D, S); take(1); return true;
        case 0x8400: D = read_field(f, S); nz(D); v = false; take(3); return true;
        case 0x8800: write_field(f, D, read_field(f, S)); take(3); return true;
        case 0x9000: { const uint32_t x = S; write_field(f, D, x); D += fstep; take(1); return true; }
        // The pointer is advanced before D is loaded, so if both are the same register the loaded
        // value wins over the increment.
        case 0x9400: { const uint32_t x = read_field(f, S); S += fstep; D = x; nz(x); v = false; take(3); return true; }
        case 0x9800: { const uint32_t x = read_field(f, S); S += fstep; write_field(f, D, x); D += fstep; take(4); return true; }
        case 0xA000: D -= fstep; write_field(f, D, S); take(2); return true;
        case 0xA400: S -= fstep; D = read_field(f, S); nz(D); v = false; take(4); return true;
        case 0xA800: { S -= fstep; const uint32_t x = read_field(f, S); D -= fstep; write_field(f, D, x); take(4); return true; }
        case 0xB000: { const uint32_t d = uint32_t(int32_t(int16_t(fetch()))); write_field(f, D + d, S); take(3); return true; }
        case 0xB400: { const uint32_t d = uint32_t(int32_t(int16_t(fetch()))); D = read_field(f, S + d); nz(D); v = false; take(5); return true; }
        // Two extension words follow, source displacement first. These are signed bit offsets, not
        // multiplied by 16 as jump displacements are.
        case 0xB800: {
            const uint32_t d1 = uint32_t(int32_t(int16_t(fetch())));
            const uint32_t x = read_field(f, S + d1);
            const uint32_t d2 = uint32_t(int32_t(int16_t(fetch())));
            write_field(f, D + d2, x);
            take(5);
            return true;
        }
        case 0xD000: { const uint32_t d = uint32_t(int32_t(int16_t(fetch()))); const uint32_t x = read_field(f, S + d); write_field(f, D, x); D += fstep; take(5); return true; }
        default: break;
    }
    switch (op & 0xFE00) {
        // Byte moves are 8 bits wide whatever the field sizes are, and loads into a register
        // sign-extend through read_byte().
        case 0x8C00: put_bits(D, 8, S); take(1); return true;
        case 0x8E00: D = read_byte(S); nz(D); v = false; take(3); return true;
        case 0x9C00: put_bits(D, 8, read_byte(S)); take(3); return true;
        case 0xAC00: { const uint32_t d = uint32_t(int32_t(int16_t(fetch()))); put_bits(D + d, 8, S); take(3); return true; }
        case 0xAE00: { const uint32_t d = uint32_t(int32_t(int16_t(fetch()))); D = read_byte(S + d); nz(D); v = false; take(5); return true; }
        case 0xBC00: {
            const uint32_t d1 = uint32_t(int32_t(int16_t(fetch())));
            const uint32_t x = read_byte(S + d1);
            const uint32_t d2 = uint32_t(int32_t(int16_t(fetch())));
            put_bits(D + d2, 8, x);
            take(5);
            return true;
        }
        default: break;
    }
    // Jumps.
    if ((op & 0xF000) == 0xC000) {
        const uint32_t cc = (op >> 8) & 15, low = op & 0xFF;
        // The low byte picks the form: 0 means a 16-bit word displacement follows, 0x80 a 32-bit
        // address, and anything else is itself a signed word displacement. A short jump therefore
        // cannot express 0 or -128.
        if (low == 0) {
            // Fetched before the condition is tested, so a jump not taken still steps over it. The
            // displacement counts from after this word: a jump at 0x1000 to itself holds -2.
            const uint32_t d = uint32_t(int32_t(int16_t(fetch())));
            if (cond(cc)) { pc += d * 16; take(3); } else take(2);
        } else if (low == 0x80) {
            const uint32_t t = fetch_long();
            if (cond(cc)) { pc = t; take(3); } else take(4);
        } else {
            if (cond(cc)) { pc += uint32_t(int32_t(int8_t(low))) * 16; take(2); } else take(1);
        }
        return true;
    }
    // One-register and absolute forms.
    switch (op & 0xFFE0) {
        // N and Z describe the negated value, so a positive D sets N. D is replaced only if the
        // negation is positive: -5 becomes 5, while 0x80000000 negates to itself, sets V and
        // stays.
        case 0x0380: { const uint32_t r = 0u - D; v = D == 0x80000000u; nz(r); if (int32_t(r) > 0) D = r; take(1); return true; }
        case 0x03A0: D = sub(0, D, 0); take(1); return true;
        case 0x03C0: D = sub(0, D, c); take(1); return true;
        case 0x03E0: D = ~D; z = D == 0; take(1); return true;
        case 0x0140: D = pc; take(1); return true;
        case 0x0180: D = st(); take(1); return true;
        case 0x01A0: set_st(D); take(3); return true;
        case 0x0160: pc = D; take(2); return true;
        case 0x0920: push(pc); pc = D; take(3); return true;
        case 0x09C0: D = uint32_t(int32_t(int16_t(fetch()))); nz(D); v = false; take(2); return true;
        case 0x09E0: D = fetch_long(); nz(D); v = false; take(3); return true;
        case 0x0B00: D = add(D, uint32_t(int32_t(int16_t(fetch()))), 0); take(2); return true;
        case 0x0B20: D = add(D, fetch_long(), 0); take(3); return true;
        // This compare and the subtract forms below store their immediate inverted. Comparing with
        // 5 has the word 0xFFFA, which sign-extends to 0xFFFFFFFA and inverts back to 5. The AND
        // form inverts its long operand too, so its stored mask marks the bits to clear.
        case 0x0B40: sub(D, ~uint32_t(int32_t(int16_t(fetch()))), 0); take(2); return true;
        case 0x0B60: sub(D, ~fetch_long(), 0); take(3); return true;
        case 0x0B80: D &= ~fetch_long(); z = D == 0; take(3); return true;
        case 0x0BA0: D |= fetch_long(); z = D == 0; take(3); return true;
        case 0x0BC0: D ^= fetch_long(); z = D == 0; take(3); return true;
        case 0x0BE0: D = sub(D, ~uint32_t(int32_t(int16_t(fetch()))), 0); take(2); return true;
        case 0x0D00: D = sub(D, ~fetch_long(), 0); take(3); return true;
        case 0x0D80: case 0x0DA0: case 0x0DC0: {
            const uint32_t d = uint32_t(int32_t(int16_t(fetch())));
            const uint32_t kind = (op >> 5) & 3;  // 0 DSJ, 1 DSJEQ, 2 DSJNE
            // When Z does not suit the conditional form, the counter is left undecremented. The
            // displacement has already been fetched, so execution continues after it.
            if ((kind == 1 && !z) || (kind == 2 && z)) { take(2); return true; }
            D -= 1;
            if (D) { pc += d * 16; take(3); } else take(2);
            return true;
        }
        case 0x0980: case 0x09A0: {
            const uint32_t list = fetch();
            if ((op & 0xFFE0) == 0x0980) {
                take(2);
                // Taken from the pointer before it is decremented: N is set if its top bit is
                // clear.
                n = !(D >> 31);
                // The store mask runs from bit 15 for register 0, while the load mask below has
                // bit i for register i, so registers 0 and 1 are 0xC000 here and 0x0003 there.
                // Stores go from register 0 downwards in memory and loads from register 15
                // upwards, so matching lists restore what was saved.
                for (uint32_t i = 0; i < 16; i++)
                    if (list & (0x8000u >> i)) { D -= 32; put_bits(D, 32, reg(file, i)); take(4); }
            } else {
                take(3);
                for (int i = 15; i >= 0; i--)
                    if (list & (1u << i)) { reg(file, uint32_t(i)) = bits(D, 32); D += 32; take(4); }
            }
            return true;
        }
        case 0x0580: case 0x0780: write_field(op >> 9 & 1, fetch_long(), D); take(3); return true;
        case 0x05A0: case 0x07A0: D = read_field(op >> 9 & 1, fetch_long()); nz(D); v = false; take(5); return true;
        case 0x05E0: put_bits(fetch_long(), 8, D); take(3); return true;
        case 0x07E0: D = read_byte(fetch_long()); nz(D); v = false; take(5); return true;
        case 0xD500: case 0xD700: {
            const int g = (op >> 9) & 1;
            // The old settings are packed before being replaced, since D supplies the new ones and
            // then receives the old. The rest of D becomes 0.
            const uint32_t old = fs[g] | (fe[g] ? 0x20u : 0);
            fe[g] = (D >> 5) & 1;
            fs[g] = D & 31;
            D = old;
            take(1);
            return true;
        }
        case 0xD400: case 0xD600: {
            const int g = (op >> 9) & 1;
            const uint32_t x = read_field(g, fetch_long());
            write_field(g, D, x);
            D += field_size(g);
            take(5);
            return true;
        }
        case 0x0500: case 0x0700: {
            // Reads the raw size code, so 0 leaves D whole and w stays within 1-31, where both
            // shifts are defined.
            const uint32_t w = fs[(op >> 9) & 1];
            if (w) { D &= (1u << w) - 1; if ((D >> (w - 1)) & 1) D |= ~0u << w; }
            nz(D);
            take(3);
            return true;
        }
        case 0x0520: case 0x0720: {
            const uint32_t w = fs[(op >> 9) & 1];
            if (w) D &= (1u << w) - 1;
            z = D == 0;
            take(1);
            return true;
        }
        default: break;
    }
    // The mask leaves out bit 9, the field number, and bit 5, the extend flag, so one test covers
    // all four combinations.
    if ((op & 0xFDC0) == 0x0540) {  // SETF
        const int g = (op >> 9) & 1;
        fs[g] = op & 31;
        fe[g] = (op >> 5) & 1;
        take(g ? 2 : 1);
        return true;
    }
    switch (op & 0xFFF0) {
        case 0x0300: take(1); return true;
        case 0x0320: c = false; take(1); return true;
        case 0x0DE0: c = true; take(1); return true;
        // The displacement is fetched before the push so that the saved return address lies beyond
        // it.
        case 0x0D30: { const uint32_t d = uint32_t(int32_t(int16_t(fetch()))); push(pc); pc += d * 16; take(3); return true; }
        case 0x0D50: { const uint32_t t = fetch_long(); push(pc); pc = t; take(4); return true; }
        // Status comes off before pc, the reverse of the order in which the trap case pushes them.
        case 0x0940: { const uint32_t s = pop(); pc = pop(); set_st(s); take(11); return true; }
        case 0x01C0: set_st(pop()); take(8); return true;
        case 0x01E0: push(st()); take(2); return true;
        // The source address precedes the destination address in the instruction stream, so the
        // read must be completed before the second fetch_long(); the field form below works the
        // same way.
        case 0x0340: { const uint32_t sa = fetch_long(); const uint32_t x = read_byte(sa); put_bits(fetch_long(), 8, x); take(6); return true; }
        case 0x05C0: case 0x07C0: {
            const int g = (op >> 9) & 1;
            const uint32_t sa = fetch_long();
            const uint32_t x = read_field(g, sa);
            write_field(g, fetch_long(), x);
            take(7);
            return true;
        }
        default: break;
    }
    // After the return address, SP also skips the given number of 16-bit words, which lets a
    // routine discard its stack arguments.
    if ((op & 0xFFE0) == 0x0960) { pc = pop(); a[15] += 16 * (op & 31); take(7); return true; }
    if ((op & 0xFFE0) == 0x0900) {
        const uint32_t t = op & 31;
        // Trap 0 saves nothing. The others push pc and then the old status, which has to happen
        // before set_st() replaces it.
        if (t) { push(pc); push(st()); }
        // Gives the same status as a new model: field 0 is 16 bits, field 1 is 32, and the flags
        // and IE are clear.
        set_st(0x10);
        // Vectors run downwards, 32 bits apart: trap 0 reads 0xFFFFFFE0 and trap 31 reads
        // 0xFFFFFC00. If that memory is unmapped, pc becomes 0.
        pc = bits(0xFFFFFFE0u - 32 * t, 32);
        take(16);
        return true;
    }
    // The opcode is printed in decimal. By now pc has passed it and instructions has counted it,
    // but no cycles were added and registers, flags and memory are unchanged.
    error = "model lacks opcode " + std::to_string(op);
    return false;
}

}  // namespace vt
