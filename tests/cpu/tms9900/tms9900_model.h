// A plain TMS9900 written from TI's data manual, for the checksum program:
// results and status by the manual's rules, and time as the manual's table
// gives it, clock cycles C and memory accesses M per instruction and per
// operand-address form. The TMS9980A moves each access as two bytes, which
// costs it 2 more clock cycles per access. Only what the checksum program
// uses is here: no interrupts, no external instructions, no odd workspace.
#pragma once
#include <array>
#include <bit>
#include <cstdint>

namespace t99model {

// Runs a program one instruction at a time on 64 KiB of memory and 4096 CRU bits, adding up clock
// cycles and memory accesses on the way. reset() takes the workspace pointer and program counter
// from the first two words, so the program must be in mem before it is called. run() then repeats
// step(), which fetches a word through next() and lets execute() decode it by opcode range,
// highest first. Registers have no storage of their own: they are words of mem at wp, so a new wp
// switches all sixteen at once. A CRU write to stop_bit ends the run.
struct Model {
    std::array<uint8_t, 0x10000> mem{};
    std::array<uint8_t, 4096> cru{};
    uint16_t wp = 0, pc = 0, st = 0;
    uint64_t clocks = 0;    // C
    uint64_t accesses = 0;  // M
    uint64_t instructions = 0;
    uint32_t stop_bit = 0x7FF;
    bool stopped = false;

    uint64_t cycles_9900() const { return clocks; }
    uint64_t cycles_9980a() const { return clocks + 2 * accesses; }

    // Memory: words big-endian at even addresses.
    uint16_t rw(uint32_t a) {
        // Dropping bit 0 makes an odd address name the even word below it, and the mask also wraps
        // sums past 0xFFFF, so mem[a + 1] stays inside the array.
        a &= 0xFFFE;
        return uint16_t((mem[a] << 8) | mem[a + 1]);
    }
    void ww(uint32_t a, uint32_t v) {
        a &= 0xFFFE;
        mem[a] = uint8_t(v >> 8), mem[a + 1] = uint8_t(v);
    }
    uint16_t reg(int n) { return rw(wp + 2 * n); }
    void set_reg(int n, uint32_t v) { ww(wp + 2 * n, v); }
    uint16_t next() {
        uint16_t w = rw(pc);
        pc = uint16_t(pc + 2);
        return w;
    }

    void reset() {
        wp = rw(0), pc = rw(2), st = 0;
        clocks = accesses = instructions = 0;
        stopped = false;
    }

    // Status.
    static constexpr uint16_t L = 0x8000, A = 0x4000, E = 0x2000, C = 0x1000, V = 0x0800, P = 0x0400, X = 0x0200;
    void compare_zero(uint16_t v) {
        st &= ~(L | A | E);
        if (v == 0) st |= E;
        if (v != 0) st |= L;
        if (v != 0 && !(v & 0x8000)) st |= A;
    }
    void compare_zero_byte(uint8_t v) {
        // Sign extension puts the byte's sign in bit 15, where compare_zero looks: 0x80 becomes
        // 0xFF80 and sets L without A. Parity is counted on the unextended byte.
        compare_zero(uint16_t(int8_t(v)));
        st = uint16_t((st & ~P) | ((std::popcount(unsigned(v)) & 1) ? P : 0));
    }
    void compare(uint16_t a, uint16_t b) {
        // L is the unsigned order and A the signed one: 0xFFFF against 1 sets L but not A, since
        // it is -1 when signed.
        st &= ~(L | A | E);
        if (a == b) st |= E;
        if (a > b) st |= L;
        if (int16_t(a) > int16_t(b)) st |= A;
    }
    // Sum of 16- or 8-bit values (C carry, V signed overflow).
    uint16_t sum(uint32_t d, uint32_t s, int bits, bool subtract) {
        uint32_t mask = (1u << bits) - 1, sign = 1u << (bits - 1);
        uint32_t r = subtract ? d - s : d + s;
        st &= ~(C | V);
        // For a subtraction C means that no borrow was needed, so 5 - 5 sets it and 0 - 1 clears
        // it.
        if (subtract ? (d & mask) >= (s & mask) : ((d & mask) + (s & mask)) > mask) st |= C;
        // Addition overflows when both operands have the same sign and the result has the other,
        // as in 0x7FFF + 1 = 0x8000. Subtraction overflows when the operand signs differ and the
        // result's sign is not d's.
        bool ov = subtract ? ((d ^ s) & (d ^ r) & sign) : (~(d ^ s) & (d ^ r) & sign);
        if (ov) st |= V;
        r &= mask;
        if (bits == 8) compare_zero_byte(uint8_t(r));
        else compare_zero(uint16_t(r));
        return uint16_t(r);
    }

    // Operand address of a general field; `byte` for the byte increment.
    uint16_t address(int t, int n, bool byte) {
        switch (t) {
        case 0: return uint16_t(wp + 2 * n);
        case 1:
            clocks += 4, accesses += 1;
            return reg(n);
        case 2: {
            // Register 0 cannot index: the word after the instruction is then the whole address,
            // and the access that would read the index register is saved.
            clocks += 8, accesses += n ? 2 : 1;
            uint16_t a = next();
            return n ? uint16_t(a + reg(n)) : a;
        }
        default: {
            clocks += byte ? 6 : 8, accesses += 2;
            uint16_t a = reg(n);
            // The register is written back before the operand itself is read, so a second operand
            // that uses the same register sees the increased value.
            set_reg(n, a + (byte ? 1 : 2));
            return a;
        }
        }
    }
    uint8_t rb(uint32_t a) { return mem[a & 0xFFFF]; }
    void wb(uint32_t a, uint8_t v) { mem[a & 0xFFFF] = v; }

    void time(int c, int m) { clocks += c, accesses += m; }

    void cru_write(uint32_t bit, uint32_t v) {
        bit &= 0xFFF;
        cru[bit] = uint8_t(v & 1);
        // The write itself ends the run, whether the bit is set or cleared.
        if (bit == stop_bit) stopped = true;
    }

    void context_switch(uint16_t vector) {
        // The old pair is kept first because set_reg already works in the new workspace: the
        // caller's WP, PC and status go to the new R13, R14 and R15.
        uint16_t ow = wp, op = pc;
        wp = rw(vector), pc = rw(vector + 2);
        set_reg(13, ow), set_reg(14, op), set_reg(15, st);
    }

    void execute(uint16_t op, bool executed_by_x = false);

    void step() {
        instructions++;
        execute(next());
    }
    // Runs until the stop bit is written; false when `limit` instructions pass first.
    bool run(uint64_t limit) {
        while (!stopped && instructions < limit) step();
        return stopped;
    }
};

inline void Model::execute(uint16_t op, bool by_x) {
    // An instruction executed by X was not fetched: the manual counts X as
    // 8 cycles and 2 accesses plus the executed instruction less 4 and 1.
    if (by_x) clocks -= 4, accesses -= 1;
    int ts = (op >> 4) & 3, s = op & 15, td = (op >> 10) & 3, d = (op >> 6) & 15;
    if (op >= 0x4000) {
        bool byte = op & 0x1000;
        int kind = op >> 13;
        // The source is resolved before the destination, which fixes the order of extra address
        // words and of increments: with *R3+ twice, the destination is the word after the source.
        uint16_t sa = address(ts, s, byte), da = address(td, d, byte);
        // Kind 4 compares and writes nothing back, which saves one access.
        time(14, kind == 4 ? 3 : 4);
        if (byte) {
            uint8_t sv = rb(sa), dv = rb(da);
            switch (kind) {
            case 2: wb(da, uint8_t(dv & ~sv)), compare_zero_byte(uint8_t(dv & ~sv)); break;
            case 3: wb(da, uint8_t(sum(dv, sv, 8, true))); break;
            case 4:
                // Moving both bytes to the high half puts their signs in bit 15 for the signed
                // test. Parity comes from the source byte alone.
                compare(uint16_t(sv << 8), uint16_t(dv << 8));
                st = uint16_t((st & ~P) | ((std::popcount(unsigned(sv)) & 1) ? P : 0));
                break;
            case 5: wb(da, uint8_t(sum(dv, sv, 8, false))); break;
            case 6: wb(da, sv), compare_zero_byte(sv); break;
            default: wb(da, uint8_t(dv | sv)), compare_zero_byte(uint8_t(dv | sv)); break;
            }
        } else {
            uint16_t sv = rw(sa), dv = rw(da);
            switch (kind) {
            case 2: ww(da, dv & ~sv), compare_zero(uint16_t(dv & ~sv)); break;
            case 3: ww(da, sum(dv, sv, 16, true)); break;
            case 4: compare(sv, dv); break;
            case 5: ww(da, sum(dv, sv, 16, false)); break;
            case 6: ww(da, sv), compare_zero(sv); break;
            default: ww(da, dv | sv), compare_zero(uint16_t(dv | sv)); break;
            }
        }
        return;
    }
    if (op >= 0x2000) {
        int kind = (op >> 10) & 7;
        int count = d ? d : 16;
        // Transfers of up to 8 bits use a byte operand, so *R+ then steps by 1 and not 2. A count
        // field of 0 means 16 and takes the word form.
        bool byte_cru = (kind == 4 || kind == 5) && count <= 8;
        uint16_t sa = address(ts, s, byte_cru);
        uint16_t r = uint16_t(wp + 2 * d);
        switch (kind) {
        case 0: time(14, 3), st = uint16_t((st & ~E) | ((rw(sa) & ~rw(r)) == 0 ? E : 0)); break;
        case 1: time(14, 3), st = uint16_t((st & ~E) | ((rw(sa) & rw(r)) == 0 ? E : 0)); break;
        case 2: {
            time(14, 4);
            uint16_t v = rw(r) ^ rw(sa);
            ww(r, v), compare_zero(v);
            break;
        }
        case 3:
            time(36, 8);
            // Status is saved by the switch before X is set, so the saved copy lacks the new X.
            // R11 is written afterwards to land in the new workspace.
            context_switch(uint16_t(0x40 + 4 * d));
            st |= X;
            set_reg(11, sa);
            break;
        case 4: {
            uint32_t base = reg(12) >> 1;
            time(20 + 2 * count, 3);
            uint32_t v = byte_cru ? rb(sa) : rw(sa);
            if (byte_cru) compare_zero_byte(uint8_t(v));
            else compare_zero(uint16_t(v));
            // The lowest bit goes out first: 5 with a count of 3 sends 1, 0, 1. The status above
            // is taken from the whole byte or word, not just from the bits sent.
            for (int i = 0; i < count; i++) cru_write(base + i, v >> i);
            break;
        }
        case 5: {
            uint32_t base = reg(12) >> 1, v = 0;
            time(count < 8 ? 42 : count == 8 ? 44 : count < 16 ? 58 : 60, 4);
            // Bits past the count stay 0 in what is stored, so a 3-bit read clears the upper five
            // bits of the destination byte.
            for (int i = 0; i < count; i++) v |= uint32_t(cru[(base + i) & 0xFFF]) << i;
            if (byte_cru) wb(sa, uint8_t(v)), compare_zero_byte(uint8_t(v));
            else ww(sa, v), compare_zero(uint16_t(v));
            break;
        }
        case 6: {
            time(52, 5);
            // The cast keeps the product unsigned; 0xFFFF * 0xFFFF = 0xFFFE0001 would overflow a
            // signed int. It is complete before either half is written, in case the source is one
            // of those registers.
            uint32_t p = uint32_t(rw(r)) * rw(sa);
            ww(r, p >> 16), ww(r + 2, p);
            break;
        }
        default: {
            uint32_t divisor = rw(sa), hi = rw(r), lo = rw(r + 2);
            // A high word not below the divisor means a quotient of more than 16 bits. This also
            // catches divisor 0, so the division below cannot fault, and both registers keep their
            // values.
            if (hi >= divisor) {
                time(16, 3);
                st |= V;
                break;
            }
            time(92, 6);
            st &= ~V;
            uint32_t n = (hi << 16) | lo;
            ww(r, n / divisor), ww(r + 2, n % divisor);
            break;
        }
        }
        return;
    }
    if (op >= 0x1000) {
        int disp = int8_t(op & 0xFF);
        int kind = (op >> 8) & 15;
        if (kind >= 13) {
            time(12, 2);
            // The sum wraps within 12 bits: base 0 with displacement -1 reaches bit 0xFFF.
            uint32_t bit = ((reg(12) >> 1) + disp) & 0xFFF;
            if (kind == 15) st = uint16_t((st & ~E) | (cru[bit] ? E : 0));
            else cru_write(bit, kind == 13);
            return;
        }
        bool l = st & L, a = st & A, e = st & E, c = st & C, v = st & V;
        const bool conditions[13] = {true, !a && !e, !l || e, e, l || e, a, !e, !c, c, !v, !l && !e, l && !e,
                                     bool(st & P)};
        // pc is already past the jump, so displacement -1 lands on the jump itself.
        if (conditions[kind]) pc = uint16_t(pc + 2 * disp), time(10, 1);
        else time(8, 1);
        return;
    }
    if (op >= 0x0800 && op < 0x0C00) {
        int n = (op >> 4) & 15;
        bool from_r0 = n == 0;
        // A count of 0 in the opcode takes the low four bits of R0, and 0 there means 16: 20 + 2 *
        // 16 = 52 cycles.
        if (from_r0) n = reg(0) & 15, n = n ? n : 16;
        time((from_r0 ? 20 : 12) + 2 * n, from_r0 ? 4 : 3);
        uint16_t v = reg(s), r;
        bool carry;
        // V is left out because just the left shift changes it.
        st &= ~(L | A | E | C);
        switch ((op >> 8) & 3) {
        // Carry is the last bit shifted out, bit n - 1 of the old value. The widening to 32 bits
        // keeps a shift by 16 defined.
        case 0: r = uint16_t(int32_t(int16_t(v)) >> n), carry = (int32_t(int16_t(v)) >> (n - 1)) & 1; break;
        case 1: r = uint16_t(v >> n), carry = (v >> (n - 1)) & 1; break;
        case 2: {
            r = uint16_t(uint32_t(v) << n), carry = (uint32_t(v) << (n - 1)) & 0x8000;
            // V when the sign changes at any step.
            bool changed = false;
            for (int i = 1; i <= n; i++) changed |= ((uint32_t(v) << i) ^ v) & 0x8000;
            st = uint16_t((st & ~V) | (changed ? V : 0));
            break;
        }
        default: r = uint16_t((v >> n) | (uint32_t(v) << (16 - n))), carry = r & 0x8000; break;
        }
        if (carry) st |= C;
        set_reg(s, r), compare_zero(r);
        return;
    }
    if (op >= 0x0400 && op < 0x0800) {
        // Resolved once for all cases, since a second call would repeat the increment or take
        // another address word.
        uint16_t sa = address(ts, s, false);
        uint16_t v;
        switch ((op >> 6) & 15) {
        case 0: time(26, 6), context_switch(sa); break;
        case 1: time(8, 2), pc = sa; break;
        // pc still points after the X, so an executed instruction takes its immediate words from
        // there and not from beside sa.
        case 2: time(8, 2), execute(rw(sa), true); break;
        case 3: time(10, 3), ww(sa, 0); break;
        case 4:
            time(12, 3), v = rw(sa);
            st &= ~(C | V);
            if (v == 0) st |= C;
            if (v == 0x8000) st |= V;
            ww(sa, uint16_t(-v)), compare_zero(uint16_t(-v));
            break;
        case 5: time(10, 3), v = uint16_t(~rw(sa)), ww(sa, v), compare_zero(v); break;
        case 6: time(10, 3), ww(sa, sum(rw(sa), 1, 16, false)); break;
        case 7: time(10, 3), ww(sa, sum(rw(sa), 2, 16, false)); break;
        case 8: time(10, 3), ww(sa, sum(rw(sa), 1, 16, true)); break;
        case 9: time(10, 3), ww(sa, sum(rw(sa), 2, 16, true)); break;
        // address() has already consumed any address word, so R11 gets the true return point.
        case 10: time(12, 3), set_reg(11, pc), pc = sa; break;
        case 11: time(10, 3), v = rw(sa), ww(sa, uint16_t((v >> 8) | (v << 8))); break;
        case 12: time(10, 3), ww(sa, 0xFFFF); break;
        case 13:
            v = rw(sa);
            st &= ~(C | V);
            // Status describes the value before negation: 0x8000 gives L and V. Zero and positive
            // values skip the write and its access.
            compare_zero(v);
            if (v == 0x8000) st |= V;
            if (v & 0x8000) time(14, 3), ww(sa, uint16_t(-v));
            else time(12, 2);
            break;
        default: time(6, 1); break;
        }
        return;
    }
    if (op >= 0x0200 && op < 0x0400) {
        uint16_t r = uint16_t(wp + 2 * s);
        uint16_t imm;
        // Bit 4 of the opcode takes no part in the decoding, so 0x0210 acts as LI R0.
        switch ((op >> 5) & 15) {
        case 0: time(12, 3), imm = next(), ww(r, imm), compare_zero(imm); break;
        case 1: time(14, 4), imm = next(), ww(r, sum(rw(r), imm, 16, false)); break;
        case 2: time(14, 4), imm = next(), ww(r, rw(r) & imm), compare_zero(rw(r)); break;
        case 3: time(14, 4), imm = next(), ww(r, rw(r) | imm), compare_zero(rw(r)); break;
        case 4: time(14, 3), imm = next(), compare(rw(r), imm); break;
        case 5: time(8, 2), ww(r, wp); break;
        case 6: time(8, 2), ww(r, st); break;
        case 7: time(10, 2), wp = next(); break;
        case 8: time(16, 2), st = uint16_t((st & ~15) | (next() & 15)); break;
        case 12: {
            time(14, 4);
            // All three words come from the old workspace, R15, R14 and R13, hence the copy of wp.
            uint16_t w = wp;
            st = rw(w + 30), pc = rw(w + 28), wp = rw(w + 26);
            break;
        }
        default: time(12, 1); break;
        }
        return;
    }
    time(6, 1);  // illegal
}

}  // namespace t99model
