// The PDP-1 checksum program shared by the core's tests and its benchmark,
// and a model of the machine written from the handbook that runs the same
// memory image and gives the checksum and the cycle total.
//
// The program walks a table of operand pairs (ISP counts the pairs). Each
// pair goes through ADD and SUB around -0 and +0, IDX and ISP, the logic
// instructions, SAD and SAS, a 17-step multiply with MUS, divide steps,
// every shift kind, the skip and operate groups, DAP and DIP, XCT and an
// indirect chain, JSP; a JDA subroutine folds AC into a sum, a CAL routine
// folds IO, and skips not taken count up in a word folded at the end.
#pragma once
#include <cstdint>
#include <vector>

#include "pdp1_emitter.h"

namespace vt::p1sum {

using namespace vt::pdp1;

inline const uint32_t operands[][2] = {
    {0, 0},           {0x3FFFF, 0},     {0, 0x3FFFF},     {1, 0x3FFFE},     {0x1FFFF, 1},
    {0x20000, 0x3FFFE}, {0x12345, 0x0F0F0}, {0x2A5A5, 0x15A5A}, {5, 5},       {0x3FFFA, 0x00007},
    {0x0FFFF, 0x0FFFF}, {0x30000, 0x2FFFF},
};
inline constexpr int COUNT = sizeof operands / sizeof operands[0];

// Data addresses.
inline constexpr uint16_t SUM = 03000, A = 03001, B = 03002, T = 03003, SKC = 03004, CNT = 03005, PA = 03006,
                          MA = 03007, M17 = 03010, P1 = 03011, P2 = 03012, XB = 03013, TABLE = 03100;

// The program and its data; `done` is the final jump to itself.
inline Pdp1Emitter build(uint16_t* done) {
    Pdp1Emitter e(4);
    auto fold = [&] { e.op(JDA, "fold"); };
    auto fold_io = [&] { e.op(CAL); };
    auto count_skip = [&] { e.op(IDX, SKC); };
    e.op(JMP, "start");
    e.org(0200).label("start");
    e.op(LAW | I, COUNT).op(DAC, CNT).op(LAW, TABLE).op(DAC, PA).op(DZM, SUM).op(DZM, SKC);
    e.label("loop");
    e.op(LAC | I, PA).op(DAC, A).op(IDX, PA).op(LAC | I, PA).op(DAC, B).op(IDX, PA);
    // Sums and differences.
    e.op(LAC, A).op(ADD, B);
    fold();
    e.op(LAC, A).op(SUB, B);
    fold();
    e.op(LAC, B).op(SUB, A);
    fold();
    e.op(LAC, A).op(ADD, A);
    fold();
    // Indexing.
    e.op(LAC, A).op(DAC, T).op(IDX, T);
    fold();
    e.op(ISP, T);
    count_skip();
    e.op(LAC, T);
    fold();
    // Logic and comparisons.
    e.op(LAC, A).op(AND, B);
    fold();
    e.op(LAC, A).op(IOR, B);
    fold();
    e.op(LAC, A).op(XOR, B);
    fold();
    e.op(LAC, A).op(SAD, B);
    count_skip();
    e.op(SAS, B);
    count_skip();
    // Multiply: 17-bit magnitudes, 17 steps.
    e.op(LAC, A).op(AND, M17).op(DAC, MA).op(LAC, B).op(AND, M17).op(DAC, T).op(LIO, T).op(CLA);
    for (int i = 0; i < 17; i++) e.op(MUS, MA);
    fold();
    fold_io();
    // Divide steps.
    e.op(LAC, A).op(LIO, B);
    for (int i = 0; i < 5; i++) e.op(DIS, B);
    fold();
    fold_io();
    // Every shift kind, with counts 1 to 9.
    const uint32_t kinds[] = {RAL, RIL, RCL, SAL, SIL, SCL, RAR, RIR, RCR, SAR, SIR, SCR};
    int n = 1;
    for (uint32_t k : kinds) {
        e.op(LAC, A).op(LIO, B).w(shift(k, n));
        fold();
        fold_io();
        n = n % 9 + 1;
    }
    e.op(LAC, A).w(0670777);  // a kind that selects no register
    fold();
    // Skip group, both senses.
    const uint32_t skips[] = {SZA, SPA, SMA, SPI, SKP | 1, SKP | 7, SKP | 010, SKP | 050, SKP | 070, SZA | SMA};
    for (uint32_t s : skips)
        for (uint32_t i : {0u, I}) {
            e.op(LAC, A).op(LIO, B).w(s | i);
            count_skip();
        }
    e.w(SZO);
    count_skip();
    // Operate group and flags.
    e.op(LAC, A).w(CMA);
    fold();
    e.op(LAC, B).w(CLA | LAP | CMA);
    fold();
    e.op(LAC, A).w(0760013).w(SKP | 3);  // set flag 3
    count_skip();
    e.w(0760003).w(SKP | 3).w(CLI | 0760017).w(SKP | 7);  // clear flag 3; set all flags
    count_skip();
    e.w(0760007);  // clear all flags
    // DAP and DIP.
    e.op(LAC, A).op(DAC, T).op(LAC, B).op(DAP, T).op(LAC, T);
    fold();
    e.op(LAC, B).op(DIP, T).op(LAC, T);
    fold();
    // XCT, directly and through a chain, and an indirect chain of three.
    e.op(LAC, A).op(XCT, XB);
    fold();
    e.op(LAC, B).op(XCT | I, P1);
    fold();
    e.op(LAC | I, P1);
    fold();
    // JSP: AC takes the return address and OV.
    e.op(LAC, A).op(ADD, B).op(JSP, "jsp");
    fold();
    e.w(SZO);
    count_skip();
    e.op(LAW | I, 0123);
    fold();
    e.op(ISP, CNT).op(JMP, "loop");
    e.op(LAC, SKC);
    fold();
    *done = e.here();
    e.op(JMP, e.here());
    // The subroutines.
    e.label("jsp").op(DAP, "jspret");
    e.label("jspret").op(JMP, 0);
    e.label("fold").w(0).op(DAP, "fret").op(LAC, SUM).w(shift(RAL, 1)).op(XOR, "fold").op(ADD, "fold").op(DAC, SUM);
    e.label("fret").op(JMP, 0);
    // The CAL routine at 0100 (AC saved at 0100): fold IO through the JDA routine.
    e.org(0101);
    e.op(DAP, "cret").op(DIO, T).op(LAC, T);
    fold();
    e.label("cret").op(JMP, 0);
    // Data.
    e.org(M17).w(0x1FFFF);
    e.org(P1).w(I | P2).w(XB).w(ADD | B);
    for (int i = 0; i < COUNT; i++) {
        e.org(uint16_t(TABLE + 2 * i));
        e.w(operands[i][0]).w(operands[i][1]);
    }
    return e;
}

struct ModelResult {
    uint32_t sum = 0;
    int64_t cycles = 0;
    int64_t instructions = 0;
    bool ok = false;
};

// The machine from the handbook: one's-complement words, 4,096 of them.
class Model {
public:
    explicit Model(const std::vector<uint32_t>& image) : mem_(image) {}

    ModelResult run(uint16_t done, int64_t limit = 2000000) {
        ModelResult r;
        while (pc_ != done && r.instructions < limit) {
            const uint32_t w = mem_[pc_];
            pc_ = (pc_ + 1) & 07777;
            r.cycles += exec(w);
            r.instructions++;
        }
        r.ok = pc_ == done && !fault_;
        r.sum = mem_[SUM];
        return r;
    }

private:
    std::vector<uint32_t> mem_;
    uint32_t ac_ = 0, io_ = 0, ov_ = 0, pc_ = 4;
    bool flags_[7] = {};
    bool sense_[7] = {false, false, false, false, false, true, false};
    bool fault_ = false;

    static constexpr uint32_t M = 0777777;
    static bool negative(uint32_t v) { return v & 0400000; }
    // One's-complement sum with end-around carry.
    static uint32_t oc_add(uint32_t a, uint32_t b) {
        uint32_t s = a + b;
        if (s > M) s = (s & M) + 1;
        return s;
    }

    // Effective address and the cycles its deferral cost.
    uint32_t address(uint32_t w, int64_t& cycles) {
        uint32_t y = w & 07777;
        bool ind = w & 010000;
        while (ind) {
            cycles += 5;
            ind = mem_[y] & 010000;
            y = mem_[y] & 07777;
        }
        return y;
    }

    int64_t exec(uint32_t w) {
        int64_t c = 0;
        for (;;) {
            const uint32_t op = w >> 12 & 076;  // two-digit octal opcode, even
            if (op == 010) {                    // xct
                const uint32_t y = address(w, c);
                c += 5;
                w = mem_[y];
                continue;
            }
            switch (op) {
                case 016: {  // cal / jda
                    const uint32_t t = (w & 010000) ? (w & 07777) : 0100;
                    mem_[t] = ac_;
                    ac_ = (ov_ << 17) | pc_;
                    pc_ = (t + 1) & 07777;
                    return c + 10;
                }
                case 064: return c + skip(w);
                case 066: shift_group(w); return c + 5;
                case 070: ac_ = (w & 010000) ? ((w & 07777) ^ M) : (w & 07777); return c + 5;
                case 076: operate(w); return c + 5;
                default: break;
            }
            const uint32_t y = address(w, c);
            uint32_t& m = mem_[y];
            switch (op) {
                case 002: ac_ &= m; break;
                case 004: ac_ |= m; break;
                case 006: ac_ ^= m; break;
                case 020: ac_ = m; break;
                case 022: io_ = m; break;
                case 024: m = ac_; break;
                case 026: m = (m & 0770000) | (ac_ & 07777); break;
                case 030: m = (m & 07777) | (ac_ & 0770000); break;
                case 032: m = io_; break;
                case 034: m = 0; break;
                case 040: {
                    const uint32_t a = ac_, s = oc_add(ac_, m);
                    if (negative(a) == negative(m) && negative(s) != negative(a)) ov_ = 1;
                    ac_ = s == M ? 0 : s;
                    break;
                }
                case 042: {
                    const uint32_t a = ac_, b = m;
                    uint32_t s = oc_add(a, b ^ M);
                    if (s == M && !(a == M && b == 0)) s = 0;
                    if (negative(a) != negative(b) && negative(s) == negative(b)) ov_ = 1;
                    ac_ = s;
                    break;
                }
                case 044:
                case 046: {
                    uint32_t s = oc_add(m, 1);
                    if (s == M) s = 0;
                    m = ac_ = s;
                    if (op == 046 && !negative(s)) pc_ = (pc_ + 1) & 07777;
                    break;
                }
                case 050: if (m != ac_) pc_ = (pc_ + 1) & 07777; break;
                case 052: if (m == ac_) pc_ = (pc_ + 1) & 07777; break;
                case 054:  // mus
                    if (io_ & 1) {
                        const uint32_t s = oc_add(ac_, m);
                        ac_ = s == M ? 0 : s;
                    }
                    io_ = (io_ >> 1) | ((ac_ & 1) << 17);
                    ac_ >>= 1;
                    break;
                case 056: {  // dis: rotate AC:IO left, IO 17 the complement of the old sign, then add or subtract
                    const bool was_neg = negative(ac_);
                    const uint32_t a = ((ac_ << 1) | (io_ >> 17)) & M;
                    io_ = ((io_ << 1) & M) | (was_neg ? 0 : 1);
                    uint32_t s = was_neg ? oc_add(a, oc_add(m, 1)) : oc_add(a, m ^ M);
                    ac_ = s == M ? 0 : s;
                    break;
                }
                case 060: pc_ = y; return c + 5;
                case 062: ac_ = (ov_ << 17) | pc_; pc_ = y; return c + 5;
                default: fault_ = true; return c + 5;
            }
            return c + 10;
        }
    }

    int64_t skip(uint32_t w) {
        bool any = false;
        if ((w & 0100) && ac_ == 0) any = true;
        if ((w & 0200) && !negative(ac_)) any = true;
        if ((w & 0400) && negative(ac_)) any = true;
        if ((w & 01000) && !ov_) any = true;
        if ((w & 02000) && !negative(io_)) any = true;
        const uint32_t f = w & 7, s = w >> 3 & 7;
        bool all_f = true, all_s = true;
        for (int i = 1; i <= 6; i++) {
            all_f &= !flags_[i];
            all_s &= !sense_[i];
        }
        if (f && (f == 7 ? all_f : !flags_[f])) any = true;
        if (s && (s == 7 ? all_s : !sense_[s])) any = true;
        if (any != bool(w & 010000)) pc_ = (pc_ + 1) & 07777;
        if (w & 01000) ov_ = 0;
        return 5;
    }

    void shift_group(uint32_t w) {
        const uint32_t kind = w >> 9 & 017;
        int n = 0;
        for (int b = 0; b < 9; b++) n += (w >> b) & 1;
        // Combined AC:IO as a 36-bit value for the C forms.
        for (int i = 0; i < n; i++) {
            const uint32_t a = ac_, o = io_;
            const uint32_t as = a >> 17, os = o >> 17;
            switch (kind) {
                case 01: ac_ = ((a << 1) & M) | as; break;
                case 02: io_ = ((o << 1) & M) | os; break;
                case 03: ac_ = ((a << 1) & M) | os; io_ = ((o << 1) & M) | as; break;
                case 05: ac_ = (a & 0400000) | ((a << 1) & 0377777) | as; break;
                case 06: io_ = (o & 0400000) | ((o << 1) & 0377777) | os; break;
                case 07: ac_ = (a & 0400000) | ((a << 1) & 0377777) | os; io_ = ((o << 1) & M) | as; break;
                case 011: ac_ = (a >> 1) | ((a & 1) << 17); break;
                case 012: io_ = (o >> 1) | ((o & 1) << 17); break;
                case 013: ac_ = (a >> 1) | ((o & 1) << 17); io_ = (o >> 1) | ((a & 1) << 17); break;
                case 015: ac_ = (a & 0400000) | (a >> 1); break;
                case 016: io_ = (o & 0400000) | (o >> 1); break;
                case 017: ac_ = (a & 0400000) | (a >> 1); io_ = (o >> 1) | ((a & 1) << 17); break;
                default: return;
            }
        }
    }

    void operate(uint32_t w) {
        if (w & 0200) ac_ = 0;
        if (w & 04000) io_ = 0;
        if (w & 0100) ac_ |= (ov_ << 17) | pc_;
        if (w & 01000) ac_ ^= M;
        const uint32_t f = w & 7;
        const bool v = w & 010;
        if (f == 7)
            for (int i = 1; i <= 6; i++) flags_[i] = v;
        else if (f)
            flags_[f] = v;
        if (w & 0400) fault_ = true;
    }
};

inline ModelResult model(const Pdp1Emitter& e, uint16_t done) { return Model(e.image()).run(done); }

}  // namespace vt::p1sum
