// The ADSP-2100 checksum program shared by the core's tests and its
// benchmark, and a model of the processor written from the family user's
// manual that runs the same program image and gives the checksum and the
// instruction count (one cycle each).
//
// A DO loop on CNTR walks a circular buffer of operand pairs. Each pair goes
// through every ALU code, saturation and the AV latch, every multiplier code
// with MR and MF, SAT MR, every shifter code and immediate shifts, the
// division steps, the second register bank and a call; every result and
// ASTAT go to a log in data memory through a DAG, the last AR of each pass
// to a three-word circular ring. After the loop a 17-deep recursion
// overflows the PC stack, IDLE waits for IRQ1 (raised by the runner as soon
// as the CPU idles), and a last DO loop folds the log into AR and MR.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "adsp2100_emitter.h"

namespace vt::adspsum {

using namespace vt::adsp;

// Produces an image that exercises the instruction set and an independent interpreter to say what
// it should compute. The operand pairs become the starting data memory, and build() emits the code
// that reads them, logs its results and folds the log into one sum. Model then steps through the
// image from address 4 until the program counter reaches Program::done, and returns the registers
// and counts. The two halves share the memory layout constants, and an instruction added to the
// program also needs a decoding branch in Model::step, or the run ends with ok false.
inline const uint16_t operands[][2] = {
    {0x0000, 0x0000}, {0x7FFF, 0x0001}, {0x8000, 0x8000}, {0xFFFF, 0xFFFF}, {0x1234, 0x5678},
    {0x4000, 0x0003}, {0x8000, 0x0001}, {0x00F0, 0xFFF3},
};
inline constexpr int COUNT = sizeof operands / sizeof operands[0];
// The areas must not overlap. Eight passes of 197 log words and six words after the loop make
// 1582, so the log ends before 0xA2E, well below SUMS. TABLE and RING sit on multiples of 16 and
// 4, which the circular lengths 16 and 3 require.
inline constexpr uint16_t TABLE = 0x100, RING = 0x200, LOG = 0x400, SUMS = 0x3F00;

// done is the address of the final self-jump, where a runner stops. log_words counts store
// instructions while build() emits them and is raised at the end to the number of words the
// running program writes.
struct Program {
    Adsp2100Emitter e;
    uint16_t done = 0;
    int log_words = 0;
};

// Covers the whole 14-bit data space, so an address masked with 0x3FFF is in range. Pairs are
// interleaved in the order the loop reads them: pair 4 puts 0x1234 at 0x108 and 0x5678 at 0x109.
inline std::vector<uint16_t> initial_data() {
    std::vector<uint16_t> d(0x4000, 0);
    for (int i = 0; i < COUNT; i++) {
        d[TABLE + 2 * i] = operands[i][0];
        d[TABLE + 2 * i + 1] = operands[i][1];
    }
    return d;
}

// The C++ loops run while emitting and unroll into separate instructions; only the two do_until
// blocks loop on the processor. Emission order therefore fixes the log order, and any change to it
// changes the sum.
inline Program build() {
    Program p;
    Adsp2100Emitter& e = p.e;
    int& logs = p.log_words;
    auto log = [&](uint32_t reg) {  // DM(I2, M2) = reg
        e.w(0x680000 | (reg << 4) | (2 << 2) | 2);
        logs++;
    };
    // AY1 is overwritten each time, so no operand may be kept there across a log3. The move leaves
    // the flags alone, so ASTAT is logged as the preceding operation left it.
    auto log3 = [&](uint32_t n) {  // a group 3 register through AY1
        e.mv(G0, AY1, G3, n);
        log(AY1);
    };
    auto read0 = [&](uint32_t reg) { e.w(0x600000 | (reg << 4)); };  // reg = DM(I0, M0)
    e.org(1).jump("isr");  // IRQ1
    e.org(4).jump("start");
    e.org(0x10);
    e.label("start");
    e.ld(G1, 8, 2 * COUNT).ld(G1, 0, TABLE).ld(G1, 4, 1);  // L0, I0, M0
    e.ld(G1, 10, 0).ld(G1, 2, LOG).ld(G1, 6, 1);           // L2, I2, M2
    e.ld(G1, 9, 3).ld(G1, 1, RING).ld(G1, 5, 1);           // L1, I1, M1
    e.ldd(MY1, 0x9E37);
    e.ld(G3, CNTR, COUNT).do_until("pass_end", CE);
    read0(AX0);
    read0(AY0);
    e.mv(G0, MX0, G0, AX0).mv(G0, MY0, G0, AY0).mv(G0, SI, G0, AX0).mv(G0, SE, G0, AY0).mv(G3, SB, G0, AY0);
    for (uint32_t code = 0; code < 16; code++) {
        e.alu(code, X0, Y0);
        log(AR);
        log3(ASTAT);
    }
    e.alu(0, X0, Y1, ALWAYS, true);  // AF = AY1 (ASTAT of ABS)
    // These three codes take the carry as an input. The first operation leaves its result in AF
    // and its carry for the second, whose AR and ASTAT are logged, so a wrong carry shows even
    // though AF is not logged.
    for (uint32_t code : {2u, 6u, 10u}) {
        e.alu(code, XAR, YF, ALWAYS, true);
        e.alu(code, XMR1, YZERO);
        log(AR);
        log3(ASTAT);
    }
    e.mode(3, true).alu(3, X0, Y0);
    log(AR);
    // With the latch on, an overflow in the subtraction must survive the OR. For 0x8000 and 0x0001
    // the subtraction sets AV; the OR gives 0x8001 and clears the carry, and saturation, still on,
    // turns that into 0x7FFF in AR.
    e.mode(2, true).alu(7, X0, Y0).alu(13, X0, Y0);
    log(AR);
    log3(ASTAT);
    e.mode(2, false).mode(3, false);
    for (uint32_t code = 0; code < 16; code++) {
        e.mac(code, X0, Y0);
        log(MR0);
        log(MR1);
        log(MR2);
        log3(ASTAT);
    }
    // The first operation writes only MF and leaves MR as it was; the second adds AR times MF to
    // MR. MV from that second operation decides whether SAT MR changes anything, so nothing that
    // sets MV may come between them.
    e.mac(2, X0, Y0, ALWAYS, true).mac(9, XAR, YF);
    log(MR0);
    log(MR1);
    e.w(0x050000);  // SAT MR
    log(MR0);
    log(MR1);
    log(MR2);
    // Codes 0 to 11 change SR, 12 to 14 SE and the sign flag, and 15 SB. Logging all of them after
    // each code also shows a register that changed when it should not have.
    for (uint32_t sf = 0; sf < 16; sf++) {
        e.shift(sf, X0);
        log(SR0);
        log(SR1);
        log(SE);
        log3(SB);
        log3(ASTAT);
        if (sf == 12) e.mv(G0, SE, G0, AY0);
    }
    // The last shift has an even code and so replaces SR. It places AR in the upper half and moves
    // it 17 further, so even bit 0 lands at bit 33, beyond the 32 bits kept, and both logged words
    // are 0.
    e.shifti(0, X0, -5).shifti(7, XSR1, 3).shifti(4, XAR, 17);
    log(SR0);
    log(SR1);
    // AY0 serves as both halves of the dividend. One DIVS and fifteen DIVQ shift all 16 of its
    // bits into AF and leave the quotient bits in AY0, so code that needs the original operand
    // must come earlier in the pass.
    e.alu(0, X0, Y0, ALWAYS, true);      // AF = AY0
    e.w(0x060000 | Adsp2100Emitter::alu_f(0, X0, YF));  // DIVS AF, AX0
    for (int i = 0; i < 15; i++) e.w(0x070000 | Adsp2100Emitter::alu_f(0, X0, 0));
    log(AY0);
    log3(ASTAT);
    // AX0 and AR here belong to the second bank. Back in the first bank, the second log must show
    // the AR left by the OR above, which proves that the addition did not reach it. I2 and M2 are
    // not banked, so logging goes on undisturbed.
    e.mode(0, true).ldd(AX0, 0x1357).alu(3, X0, Y0);
    log(AR);
    e.mode(0, false);
    log(AR);
    e.call("inc");
    log(AR);
    // Not counted in logs, as it writes to the ring. With eight passes over three words, the ring
    // ends up holding passes 7, 8 and 6 in address order.
    e.label("pass_end").w(0x680000 | (AR << 4) | (1 << 2) | 1);  // DM(I1, M1) = AR
    // One pass was emitted once but runs COUNT times, so its size is kept to correct the total
    // before the fold.
    const int per_pass = logs;
    // PC-stack overflow: 17 nested calls.
    e.ldd(AX1, 17).alu(0, X1, YZERO, ALWAYS, true);  // AF = 17
    e.call("deep");
    // The model gives 0x57 here: the four stack-empty bits are set again after the returns, and
    // the PC overflow bit stays set once raised.
    log3(SSTAT);
    // IDLE until IRQ1 (the runner raises it). The routine only sets AX1, so
    // an IRQ1 taken again before IMASK is cleared changes nothing.
    e.ld(G3, IMASK, 2).idle().ld(G3, IMASK, 0);
    log(AX1);
    log3(IMASK);
    e.ld(G1, 3, RING).ld(G1, 7, 1).ld(G1, 11, 0);    // I3, M3, L3
    for (int i = 0; i < 3; i++) {
        e.w(0x600000 | (AY0 << 4) | (3 << 2) | 3);   // AY0 = DM(I3, M3)
        log(AY0);
    }
    // Fold the log.
    e.ld(G1, 2, LOG).ldd(AR, 0).ldd(MR0, 0).ldd(MR1, 0);
    // Clears the carry, since the fold adds with carry and would otherwise start from whatever
    // flag was left. Loading MR1 with 0 has already cleared MR2 by sign extension.
    e.mv(G3, ASTAT, G0, AR);
    // 197 words counted for one pass, 6 after the loop and 7 x 197 more give 1582. A log() placed
    // after this point would be stored but not folded.
    logs += per_pass * (COUNT - 1);  // the log words of all passes
    e.ld(G3, CNTR, uint32_t(logs)).do_until("fold_end", CE);
    e.w(0x600000 | (AY0 << 4) | (2 << 2) | 2);  // AY0 = DM(I2, M2)
    // The carry of each addition enters the next: 0xFFFF plus 1 leaves AR 0, and the next word is
    // added with 1 more. The multiply does not touch the carry, and accumulating each partial AR
    // makes the result depend on word order.
    e.alu(2, XAR, Y0);
    e.label("fold_end").mac(11, XAR, Y1);      // MR = MR + AR * MY1 (UU)
    // The sum also to data memory: AR, MR2, MR1, MR0 at SUMS.
    e.dm_wr(G0, AR, SUMS).dm_wr(G0, MR2, SUMS + 1).dm_wr(G0, MR1, SUMS + 2).dm_wr(G0, MR0, SUMS + 3);
    e.label("halt").jump("halt");
    p.done = e.address_of("halt");
    // Subroutines.
    e.label("inc").alu(1, X0, YZERO).alu(3, XAR, Y0).rts();
    e.label("isr").ldd(AX1, 0x4242).rti();
    // The decrement goes to AF but still sets AZ, which NE tests, so the calls stop when AF
    // reaches 0.
    e.label("deep").alu(8, X0, YF, ALWAYS, true).call("deep", NE).rts();
    return p;
}

// ok is true only if the run reached the stop address without an undecoded instruction or
// register; the limit alone leaves it false. The sum packs AR, MR2, MR1 and MR0 from the top down,
// 16 bits each.
struct ModelResult {
    uint16_t ar = 0, mr0 = 0, mr1 = 0, mr2 = 0;
    int64_t instructions = 0;
    int64_t to_idle = 0;  // instructions up to and including the IDLE
    bool ok = false;
    uint64_t sum() const { return uint64_t(ar) << 48 | uint64_t(mr2) << 32 | uint64_t(mr1) << 16 | mr0; }
};

// The processor from the manual, for the instructions the program uses.
class Model {
public:
    Model(const std::vector<uint32_t>& pm, const std::vector<uint16_t>& dm) : pm_(pm), dm_(dm) {}

    // Stops before executing the instruction at done, so the final self-jump is not counted.
    // Registers are read from the bank selected at that moment.
    ModelResult run(uint16_t done, int64_t limit = 1000000) {
        ModelResult r;
        while (pc_ != done && r.instructions < limit && !fault_) {
            step();
            r.instructions++;
            if (idled_) {
                r.to_idle = r.instructions;
                idled_ = false;
            }
        }
        r.ok = pc_ == done && !fault_;
        r.ar = reg(AR_);
        r.mr0 = reg(MR0_);
        r.mr1 = reg(MR1_);
        r.mr2 = reg(MR2_);
        return r;
    }
    uint16_t dm(uint32_t a) const { return dm_[a & 0x3FFF]; }

private:
    enum { AX0_, AX1_, AY0_, AY1_, AR_, AF_, MX0_, MX1_, MY0_, MY1_, MR0_, MR1_, MR2_, MF_, SI_, SE_, SB_, SR0_, SR1_ };
    std::vector<uint32_t> pm_;
    std::vector<uint16_t> dm_;
    uint16_t bank_[2][19] = {};
    uint16_t i_[8] = {}, l_[8] = {};
    int m_[8] = {};
    uint16_t pc_ = 4, cntr_ = 0;
    uint8_t astat_ = 0, sstat_ = 0x55, mstat_ = 0, imask_ = 0;
    std::vector<std::array<uint8_t, 3>> status_;
    std::vector<uint16_t> pcs_, cntrs_;
    std::vector<std::pair<uint16_t, uint8_t>> loops_;  // (end, condition)
    bool fault_ = false;
    bool idled_ = false;

    uint16_t& reg(int r) { return bank_[mstat_ & 1][r]; }
    bool flag(int bit) const { return (astat_ >> bit) & 1; }
    void set_flag(int bit, bool v) { astat_ = uint8_t((astat_ & ~(1 << bit)) | (v << bit)); }

    // Testing code 14 is not a pure query: it decrements CNTR and, on reaching 0, restores the
    // outer count from the stack. It must be called once per pass; a count of 8 gives seven true
    // answers and then false.
    bool cond(uint32_t c) {
        const bool az = flag(0), an = flag(1), av = flag(2), ac = flag(3), mv = flag(6);
        switch (c & 15) {
            case 0: return az;
            case 1: return !az;
            case 2: return !az && an == av;
            case 3: return az || an != av;
            case 4: return an != av;
            case 5: return an == av;
            case 6: return av;
            case 7: return !av;
            case 8: return ac;
            case 9: return !ac;
            case 10: return flag(4);  // NEG: AS
            case 11: return !flag(4);  // POS
            case 12: return mv;
            case 13: return !mv;
            case 14:  // NOT CE
                cntr_ = uint16_t(cntr_ - 1);
                if (cntr_) return true;
                if (!cntrs_.empty()) {
                    cntr_ = cntrs_.back();
                    cntrs_.pop_back();
                }
                return false;
            default: return true;
        }
    }

    // Group and number to a register.
    static constexpr int g0[16] = {AX0_, AX1_, MX0_, MX1_, AY0_, AY1_, MY0_, MY1_, SI_, SE_, AR_, MR0_, MR1_, MR2_, SR0_, SR1_};
    int32_t read(uint32_t g, uint32_t n) {
        n &= 15;
        switch (g & 3) {
            case 0: return int16_t(reg(g0[n]));
            case 1: case 2: {
                const int k = int(n & 3) + (g == 2 ? 4 : 0);
                return n < 4 ? i_[k] : n < 8 ? m_[k] : n < 12 ? l_[k] : 0;
            }
            default:
                switch (n) {
                    case 0: return astat_;
                    case 1: return mstat_;
                    case 2: return sstat_;
                    case 3: return imask_;
                    case 5: return cntr_;
                    case 6: return int16_t(reg(SB_));
                    default: fault_ = true; return 0;
                }
        }
    }
    // Applies each register's width. SE and MR2 keep eight bits sign-extended, and MR1 also fills
    // MR2 with its sign, so MR2 has to be loaded after MR1. M is a signed 14-bit value: 0x3FFF
    // becomes -1. Loading CNTR first saves the old count, up to four deep.
    void write(uint32_t g, uint32_t n, int32_t v) {
        n &= 15;
        switch (g & 3) {
            case 0: {
                const int r = g0[n];
                if (r == SE_ || r == MR2_) reg(r) = uint16_t(int8_t(v));
                else reg(r) = uint16_t(v);
                if (r == MR1_) reg(MR2_) = (v & 0x8000) ? 0xFFFF : 0;
                return;
            }
            case 1: case 2: {
                const int k = int(n & 3) + (g == 2 ? 4 : 0);
                if (n < 4) i_[k] = uint16_t(v & 0x3FFF);
                else if (n < 8) m_[k] = (v & 0x2000) ? (v & 0x3FFF) - 0x4000 : (v & 0x1FFF);
                else if (n < 12) l_[k] = uint16_t(v & 0x3FFF);
                else fault_ = true;
                return;
            }
            default:
                switch (n) {
                    case 0: astat_ = uint8_t(v); return;
                    case 3: imask_ = uint8_t(v & 0xF); return;
                    case 5:
                        if (cntrs_.size() < 4) cntrs_.push_back(cntr_);
                        else sstat_ |= 0x08;
                        cntr_ = uint16_t(v & 0x3FFF);
                        return;
                    case 6: reg(SB_) = uint16_t((v & 0x10) ? (v | ~0x1F) : (v & 0x1F)); return;
                    default: fault_ = true; return;
                }
        }
    }

    // Address generator step: circular within the block of the next power
    // of two not below L that holds I.
    void modify(int n, int mm) {
        // For the ring, I = 0x202 with M = 1 and L = 3 gives size 4, base 0x200 and s = 0x203,
        // which wraps to 0x200. L is added or subtracted once only, so a step must not be longer
        // than the buffer. L = 0 means plain linear addressing.
        int32_t s = i_[n] + m_[mm];
        if (l_[n]) {
            uint32_t size = 1;
            while (size < l_[n]) size <<= 1;
            const int32_t base = i_[n] & ~int32_t(size - 1) & 0x3FFF;
            if (s < base) s += l_[n];
            else if (s >= base + l_[n]) s -= l_[n];
        }
        i_[n] = uint16_t(s & 0x3FFF);
    }

    // Calls, DO loops and the interrupt share this stack. When 16 entries are held, the new
    // address is dropped and the old ones stay, so a deep recursion still unwinds to its first
    // caller, because the dropped addresses equal those kept above that caller's.
    void push_pc(uint16_t v) {
        if (pcs_.size() < 16) {
            pcs_.push_back(v);
            sstat_ &= ~1;
        } else {
            sstat_ |= 2;
        }
    }
    uint16_t pop_pc() {
        if (pcs_.empty()) return 0;
        const uint16_t v = pcs_.back();
        pcs_.pop_back();
        if (pcs_.empty()) sstat_ |= 1;
        return v;
    }

    // ALU: X and Y as in the manual's operand fields.
    void alu(uint32_t op, bool to_af) {
        static constexpr int xs[8] = {AX0_, AX1_, AR_, MR0_, MR1_, MR2_, SR0_, SR1_};
        static constexpr int ys[3] = {AY0_, AY1_, AF_};
        const int code = (op >> 13) & 15;
        const uint16_t x = reg(xs[(op >> 8) & 7]);
        const uint16_t y = ((op >> 11) & 3) == 3 ? 0 : reg(ys[(op >> 11) & 3]);
        const int c = flag(3);
        const int sx = int16_t(x), sy = int16_t(y);
        // Both are needed because carry and overflow differ: 0x7FFF + 1 is 0x8000 in wide, no
        // carry, but 32768 in sgn, an overflow. For subtraction the carry means no borrow, hence
        // wide >= 0.
        int32_t wide = 0, sgn = 0;  // unsigned-operand result and signed result
        bool arith = true, carry = false;
        switch (code) {
            case 0: wide = y; arith = false; break;
            case 1: wide = y + 1; sgn = sy + 1; carry = wide > 0xFFFF; break;
            case 2: wide = x + y + c; sgn = sx + sy + c; carry = wide > 0xFFFF; break;
            case 3: wide = x + y; sgn = sx + sy; carry = wide > 0xFFFF; break;
            case 4: wide = y ^ 0xFFFF; arith = false; break;
            case 5: wide = -y; sgn = -sy; carry = y == 0; break;
            case 6: wide = x - y + c - 1; sgn = sx - sy + c - 1; carry = wide >= 0; break;
            case 7: wide = x - y; sgn = sx - sy; carry = wide >= 0; break;
            case 8: wide = y - 1; sgn = sy - 1; carry = y == 0; break;
            case 9: wide = y - x; sgn = sy - sx; carry = wide >= 0; break;
            case 10: wide = y - x + c - 1; sgn = sy - sx + c - 1; carry = wide >= 0; break;
            case 11: wide = x ^ 0xFFFF; arith = false; break;
            case 12: wide = x & y; arith = false; break;
            case 13: wide = x | y; arith = false; break;
            case 14: wide = x ^ y; arith = false; break;
            default: wide = (x & 0x8000) ? -sx : x; arith = false; break;
        }
        const uint16_t r = uint16_t(wide);
        const bool latch = mstat_ & 4;
        const bool old_av = flag(2);
        set_flag(0, r == 0);
        set_flag(1, r & 0x8000);
        bool av = arith && (sgn < -32768 || sgn > 32767);
        if (code == 1 || code == 8 || code == 5) av = arith && (code == 1 ? y == 0x7FFF : y == 0x8000);
        if (code == 1 || code == 8) carry = carry && !av;
        // The absolute value of 0x8000 does not fit and stays 0x8000, so it alone sets AV. AS is
        // written only by this code and otherwise keeps its value.
        if (code == 15) {
            av = x == 0x8000;
            set_flag(4, x & 0x8000);
        }
        set_flag(2, av || (latch && old_av));
        set_flag(3, arith && carry);
        uint16_t out = r;
        // The carry gives the direction, since the sign of an overflowed result is inverted:
        // 0x8000 + 0x8000 wraps to 0 with carry and becomes 0x8000. AZ and AN still describe the
        // unsaturated result, and AF is never saturated.
        if (!to_af && (mstat_ & 8) && flag(2)) out = flag(3) ? 0x8000 : 0x7FFF;
        reg(to_af ? AF_ : AR_) = out;
    }

    void mac(uint32_t op, bool to_mf) {
        static constexpr int xs[8] = {MX0_, MX1_, AR_, MR0_, MR1_, MR2_, SR0_, SR1_};
        static constexpr int ys[3] = {MY0_, MY1_, MF_};
        const int code = (op >> 13) & 15;
        if (code == 0) return;
        const uint16_t x = reg(xs[(op >> 8) & 7]);
        const uint16_t y = ((op >> 11) & 3) == 3 ? 0 : reg(ys[(op >> 11) & 3]);
        // Codes 1 to 3 are the rounding forms with both operands signed. For the others, bit 1
        // makes X unsigned and bit 0 makes Y unsigned.
        const int mode = code == 1 || code == 2 || code == 3 ? 0 : code & 3;
        const int64_t xv = (mode & 2) ? x : int16_t(x), yv = (mode & 1) ? y : int16_t(y);
        const uint32_t p32 = uint32_t(xv * yv * 2);
        const int64_t p = mode == 3 ? int64_t(p32) : int64_t(int32_t(p32));
        const int64_t mr = int64_t(uint64_t(reg(MR2_)) << 32 | uint64_t(reg(MR1_)) << 16 | reg(MR0_));
        int64_t v = code < 4 ? (code == 1 ? p : code == 2 ? mr + p : mr - p) : code < 8 ? p : code < 12 ? mr + p : mr - p;
        if (code < 4) {  // unbiased rounding
            // An exact half goes to the even upper word: 0x08000 rounds to 0x10000 and is cleared
            // to 0, while 0x18000 rounds to 0x20000. The half must be noticed before 0x8000 is
            // added.
            const bool half = (v & 0xFFFF) == 0x8000;
            v += 0x8000;
            if (half) v &= ~int64_t(0x10000);
        }
        if (to_mf) {
            reg(MF_) = uint16_t(v >> 16);
            return;
        }
        // Bits 31 to 39 are all equal exactly when the result fits in 32 signed bits; MV is set
        // otherwise. A result sent to MF returns earlier and leaves MV alone.
        const int64_t top = (v >> 31) & 0x1FF;
        set_flag(6, top != 0 && top != 0x1FF);
        reg(MR0_) = uint16_t(v);
        reg(MR1_) = uint16_t(v >> 16);
        reg(MR2_) = uint16_t(int8_t(v >> 32));  // eight bits, sign-extended
    }

    // Counts the bits below the sign that repeat it, from 0 to 15: 0x7FFF gives 0, 0x1234 gives 2,
    // and both 0 and 0xFFFF give 15.
    static int redundant(uint16_t x) {
        int n = 0;
        for (int b = 14; b >= 0 && ((x >> b) & 1) == ((x >> 15) & 1); b--) n++;
        return n;
    }

    void shifter(uint32_t op, int s) {
        static constexpr int xs[8] = {SI_, SI_, AR_, MR0_, MR1_, MR2_, SR0_, SR1_};
        const int sf = (op >> 11) & 15;
        const uint16_t x = reg(xs[(op >> 8) & 7]);
        uint32_t r = 0;
        // The input placed in a 64-bit field, so that counts of 32 or more
        // shift everything out of the 32 bits kept.
        const int left = s > 0 ? s : 0, right = s < 0 ? -s : 0;
        const uint64_t hi = uint64_t(x) << 16, lo = x;
        const int64_t shi = int64_t(int32_t(uint32_t(x) << 16)), slo = int16_t(x);
        auto out = [](uint64_t v, int n) { return n >= 64 ? 0u : uint32_t(v << n); };
        auto rout = [](uint64_t v, int n) { return n >= 64 ? 0u : uint32_t(v >> n); };
        auto sout = [](int64_t v, int n) { return uint32_t(v >> (n > 63 ? 63 : n)); };
        switch (sf >> 1) {
            case 0: r = s > 0 ? out(hi, left) : rout(hi, right); break;
            case 1: r = s > 0 ? out(lo, left) : rout(lo, right); break;
            case 2: r = s > 0 ? out(hi, left) : sout(shi, right); break;
            case 3: r = s > 0 ? out(uint64_t(slo), left) : sout(slo, right); break;
            case 4:
                // Normalizing reverses the direction, to match the negative exponents left in SE:
                // 0x1234 has SE = -2 and moves left by 2 to 0x48D0. A positive count shifts right
                // with the carry as the top bit, which restores the sign lost in an overflow.
                if (s <= 0) r = out(hi, right);
                else r = sout(int64_t(int32_t((uint32_t(x) << 15) | (flag(3) ? 0x80000000u : 0))), s - 1);
                break;
            case 5: r = s <= 0 ? out(lo, right) : rout(lo, left); break;
            default:
                if (sf == 12 || (sf == 13 && !flag(2))) {
                    reg(SE_) = uint16_t(-redundant(x));
                    set_flag(7, x & 0x8000);
                } else if (sf == 13) {
                    reg(SE_) = 1;
                    // After an overflow the sign bit of the input is the wrong one, so the flag
                    // takes its inverse.
                    set_flag(7, !(x & 0x8000));
                } else if (sf == 14) {
                    // The lower word matters only if the upper one was nothing but sign bits,
                    // which left -15. An upper and lower word of 0 then gives -31.
                    if (int16_t(reg(SE_)) == -15) {
                        int k = 0;
                        for (int b = 15; b >= 0 && ((x >> b) & 1) == int(flag(7)); b--) k++;
                        reg(SE_) = uint16_t(-(15 + k));
                    }
                } else {
                    const int m = redundant(x), sb = int16_t(reg(SB_));
                    // Keeps the exponent of the largest value seen in a block. With SB = -8, the
                    // input 0x1234 has only 2 redundant bits, so SB becomes -2; an input with 8 or
                    // more leaves it.
                    if (sb > 0 || m < -sb) reg(SB_) = uint16_t(-m);
                }
                return;
        }
        // Odd codes merge with the old SR, so a double word can be shifted as an upper half
        // followed by a lower half.
        if (sf & 1) r |= uint32_t(reg(SR1_)) << 16 | reg(SR0_);
        reg(SR0_) = uint16_t(r);
        reg(SR1_) = uint16_t(r >> 16);
    }

    void step() {
        const uint16_t at = pc_;
        const uint32_t op = pm_[at & 0x3FFF] & 0xFFFFFF;
        // The end address is checked before its instruction executes, and that instruction still
        // runs afterwards. Going round again reads the loop start from the PC stack without
        // popping it; leaving pops both stacks.
        if (!loops_.empty() && at == loops_.back().first) {
            if (cond(loops_.back().second)) {  // the code says when to go round again
                pc_ = pcs_.empty() ? 0 : pcs_.back();
            } else {
                loops_.pop_back();
                if (loops_.empty()) sstat_ |= 0x40;
                pop_pc();
                pc_ = uint16_t(at + 1);
            }
        } else {
            pc_ = uint16_t(at + 1);
        }
        const uint32_t top = op >> 16;
        if (op == 0) return;
        if (top == 0x05) {
            if (flag(6)) {
                const bool neg = reg(MR2_) & 0x80;
                reg(MR2_) = neg ? 0xFFFF : 0;
                reg(MR1_) = neg ? 0x8000 : 0x7FFF;
                reg(MR0_) = neg ? 0 : 0xFFFF;
            }
        } else if (top == 0x06 || top == 0x07) {
            static constexpr int xs[8] = {AX0_, AX1_, AR_, MR0_, MR1_, MR2_, SR0_, SR1_};
            const uint16_t x = reg(xs[(op >> 8) & 7]);
            if (top == 0x06) {
                static constexpr int ys[3] = {AY0_, AY1_, AF_};
                const uint16_t y = ((op >> 11) & 3) == 3 ? 0 : reg(ys[(op >> 11) & 3]);
                const bool q = (x ^ y) & 0x8000;
                set_flag(5, q);
                // AF must take the top bit of AY0 before the next line shifts AY0; the DIVQ branch
                // keeps the same order.
                reg(AF_) = uint16_t(y << 1 | reg(AY0_) >> 15);
                reg(AY0_) = uint16_t(reg(AY0_) << 1 | q);
            } else {
                const uint16_t s = flag(5) ? uint16_t(reg(AF_) + x) : uint16_t(reg(AF_) - x);
                const bool q = (s ^ x) & 0x8000;
                set_flag(5, q);
                reg(AF_) = uint16_t(s << 1 | reg(AY0_) >> 15);
                reg(AY0_) = uint16_t(reg(AY0_) << 1 | !q);
            }
        } else if (top == 0x02 && (op & 0x8000)) {
            // IDLE, ended by IRQ1: the interrupt entry pushes the address
            // after the IDLE and the status, and masks the lines.
            idled_ = true;
            push_pc(pc_);
            // The status is saved before the mask is cleared, so RTI brings back the IMASK in
            // force at the IDLE.
            status_.push_back({mstat_, imask_, astat_});
            pc_ = 1;
            imask_ &= 0xF0;
        } else if (top == 0x0A) {
            if (cond(op)) {
                pc_ = pop_pc();
                if ((op & 0x10) && !status_.empty()) {
                    mstat_ = status_.back()[0];
                    imask_ = status_.back()[1];
                    astat_ = status_.back()[2];
                    status_.pop_back();
                    if (status_.empty()) sstat_ |= 0x10;
                }
            }
        } else if (top == 0x0C) {
            // Each mode has two bits, the upper one to request a change and the lower one for the
            // value. For mode 2, 0x300 sets it, 0x200 clears it and 0 leaves it as it was.
            for (int b = 0; b < 4; b++)
                if (op & (0x20u << (2 * b))) mstat_ = uint8_t((mstat_ & ~(1 << b)) | (((op >> (4 + 2 * b)) & 1) << b));
        } else if (top == 0x0D) {
            write((op >> 10) & 3, (op >> 4) & 15, read((op >> 8) & 3, op & 15));
        } else if (top == 0x0E) {
            if (cond(op)) shifter(op, int8_t(reg(SE_)));
        } else if (top == 0x0F) {
            if (((op >> 11) & 15) < 8) shifter(op, int8_t(op));
        } else if (top >= 0x14 && top <= 0x17) {
            if (loops_.size() < 4) loops_.push_back({uint16_t((op >> 4) & 0x3FFF), uint8_t(op & 15)});
            push_pc(pc_);
        } else if (top >= 0x18 && top <= 0x1F) {
            if (cond(op)) {
                if (top >= 0x1C) push_pc(pc_);
                pc_ = uint16_t((op >> 4) & 0x3FFF);
            }
        } else if (top >= 0x20 && top <= 0x27) {
            if (cond(op)) compute(op);
        } else if (top >= 0x30 && top <= 0x3F) {
            // Shifting left by 14 and back by 18 cuts out bits 4 to 17 as a signed 14-bit number.
            write((op >> 18) & 3, op & 15, int32_t(op << 14) >> 18);
        } else if (top >= 0x40 && top <= 0x4F) {
            write(0, op & 15, int32_t((op >> 4) & 0xFFFF));
        } else if (top >= 0x90 && top <= 0x9F) {
            dm_[(op >> 4) & 0x3FFF] = uint16_t(read((op >> 18) & 3, op & 15));
        } else if (top >= 0x60 && top <= 0x6F) {
            const int n = int((op >> 2) & 3), mm = int(op & 3);
            if (top & 8) {
                // A store takes the register's value before the computation, and a load writes its
                // register after it, so a computation in the same instruction works on the old
                // registers. The address is stepped after use.
                const int32_t v = read(0, (op >> 4) & 15);
                dm_[i_[n] & 0x3FFF] = uint16_t(v);
                modify(n, mm);
                compute(op);
            } else {
                compute(op);
                const uint16_t v = dm_[i_[n] & 0x3FFF];
                modify(n, mm);
                write(0, (op >> 4) & 15, v);
            }
        } else {
            fault_ = true;
        }
    }

    // Bits 17 and 18 choose the unit and the destination, result register or feedback register. A
    // plain memory move carries multiplier code 0, which does nothing.
    void compute(uint32_t op) {
        switch ((op >> 17) & 3) {
            case 0: mac(op, false); break;
            case 1: alu(op, false); break;
            case 2: mac(op, true); break;
            default: alu(op, true); break;
        }
    }
};

// The Model is temporary and its data memory goes with it; to inspect the log through dm(),
// construct a Model and call run() on it.
inline ModelResult model(const Program& p) { return Model(p.e.image(), initial_data()).run(p.done); }

}  // namespace vt::adspsum
