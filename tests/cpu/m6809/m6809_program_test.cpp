// The checksum program on rows 30 and 29 against a reference model written
// from the maker's published rules for each operation (and, where a flag is
// left undefined there, the rule this core keeps: H after subtraction kept,
// V cleared by DAA and SEX). The cycle total comes from the published cycle
// table through the emitter.
#include <gtest/gtest.h>

#include <array>
#include <utility>

#include "m6809_machine.h"
#include "support/m6809_checksum.h"

using namespace m6809test;
using vt::ChecksumOp;

namespace {

// Condition code bits at their register positions. The model never tests or changes E, F and I, so
// those bits travel from the table entry's CC into the checksum unaltered.
[[maybe_unused]] constexpr uint8_t E = 0x80, F = 0x40, H = 0x20, I = 0x10, N = 0x08, Z = 0x04, V = 0x02, C = 0x01;

// Holds the registers for a single operation: model_run fills in a fresh one, calls run, then
// folds the registers into the sum. Memory is read-only here, so an operation that stores is
// modelled only by what it leaves in registers and flags. A flag that a method does not put keeps
// its earlier value, which is how untouched flags are expressed.
struct Model {
    uint8_t a = 0, b = 0, cc = 0;
    uint16_t x = 0, y = 0;
    // Must point at a full 64 KiB image, since addresses range over all 16 bits.
    const uint8_t* mem = nullptr;

    bool is(uint8_t flag) const { return cc & flag; }
    void put(uint8_t flag, bool on) { cc = uint8_t(on ? cc | flag : cc & ~flag); }
    uint16_t d() const { return uint16_t(a << 8 | b); }
    void set_d(uint32_t v) { a = uint8_t(v >> 8); b = uint8_t(v); }
    // High byte first. Each byte's address is masked on its own, so a word at 0xFFFF takes its low
    // byte from 0x0000.
    uint16_t word(uint32_t address) const { return uint16_t(mem[address & 0xFFFF] << 8 | mem[(address + 1) & 0xFFFF]); }

    void nz8(uint8_t r) { put(N, r & 0x80); put(Z, r == 0); }
    void nz16(uint16_t r) { put(N, r & 0x8000); put(Z, r == 0); }
    void load8(uint8_t r) { nz8(r); put(V, false); }
    void load16(uint16_t r) { nz16(r); put(V, false); }

    // C comes from the unsigned sum and V from the same sum taken as signed. For 0x7F + 0x01 the
    // signed sum is 128, so V is set, C stays clear, H is set because 15 + 1 exceeds 15, and the
    // result 0x80 sets N.
    uint8_t add8(uint8_t r, uint8_t m, int carry) {
        int sum = r + m + carry;
        int s = int8_t(r) + int8_t(m) + carry;
        put(H, (r & 0x0F) + (m & 0x0F) + carry > 0x0F);
        put(V, s < -128 || s > 127);
        put(C, sum > 0xFF);
        nz8(uint8_t(sum));
        return uint8_t(sum);
    }
    // C means borrow: 0x00 - 0x01 gives -1, so C is set and the result is 0xFF with V clear. 0x80
    // - 0x01 is -129 as signed, so V is set and C is clear. Compares call this for the flags and
    // drop the result.
    uint8_t sub8(uint8_t r, uint8_t m, int borrow) {
        int diff = r - m - borrow;
        int s = int8_t(r) - int8_t(m) - borrow;
        put(V, s < -128 || s > 127);
        put(C, diff < 0);
        nz8(uint8_t(diff));
        return uint8_t(diff);
    }
    uint16_t add16(uint16_t r, uint16_t m) {
        int sum = r + m;
        int s = int16_t(r) + int16_t(m);
        put(V, s < -32768 || s > 32767);
        put(C, sum > 0xFFFF);
        nz16(uint16_t(sum));
        return uint16_t(sum);
    }
    uint16_t sub16(uint16_t r, uint16_t m) {
        int diff = r - m;
        int s = int16_t(r) - int16_t(m);
        put(V, s < -32768 || s > 32767);
        put(C, diff < 0);
        nz16(uint16_t(diff));
        return uint16_t(diff);
    }

    // The shift, rotate and unary group by mnemonic.
    enum Unary { NEG, COM, LSR, ROR, ASR, ASL, ROL, DEC, INC, TST, CLR };
    // Flags missing from a case are deliberately kept: INC, DEC and TST leave C, the right shifts
    // leave V, and none touches H. The caller decides whether the result is written back.
    uint8_t unary(Unary op, uint8_t m) {
        uint8_t r = m;
        switch (op) {
        // Zero is the only operand that gives no borrow, and 0x80 is its own negative, hence the V
        // test.
        case NEG: r = uint8_t(-m); put(V, m == 0x80); put(C, m != 0); nz8(r); break;
        case COM: r = uint8_t(~m); put(V, false); put(C, true); nz8(r); break;
        case LSR: r = uint8_t(m / 2); put(C, m & 1); nz8(r); break;
        // The old carry must enter bit 7 before put replaces C: 0x01 with C set gives 0x80 and C
        // set again.
        case ROR: r = uint8_t(m / 2 + (is(C) ? 0x80 : 0)); put(C, m & 1); nz8(r); break;
        case ASR: r = uint8_t(int8_t(m) >> 1); put(C, m & 1); nz8(r); break;
        // V reports a sign change, which happens when bits 7 and 6 differ: 0x40 becomes 0x80 with
        // V set and C clear.
        case ASL: r = uint8_t(m * 2); put(V, bool(m & 0x80) != bool(m & 0x40)); put(C, m & 0x80); nz8(r); break;
        case ROL: r = uint8_t(m * 2 + (is(C) ? 1 : 0)); put(V, bool(m & 0x80) != bool(m & 0x40)); put(C, m & 0x80); nz8(r); break;
        case DEC: r = uint8_t(m - 1); put(V, m == 0x80); nz8(r); break;
        case INC: r = uint8_t(m + 1); put(V, m == 0x7F); nz8(r); break;
        case TST: load8(m); break;
        case CLR: r = 0; put(N, false); put(Z, true); put(V, false); put(C, false); break;
        }
        return r;
    }
    // Store A to the scratch byte, run the operation there, read A back.
    void scratch(Unary op) {
        // The store's own flags come first. It clears V, so LSR, ROR and ASR end with V clear
        // here, unlike their register forms, while C survives for the rotates. No load flags
        // follow the operation.
        load8(a);
        a = unary(op, a);
    }
    // Relies on H and C as the preceding add8 left them. 0x99 + 0x01 gives 0x9A with both clear;
    // the low digit exceeds 9 and the high digit exceeds 8, so 0x66 is added, leaving 0x00 with C
    // set.
    void daa() {
        int lsn = a & 0x0F, msn = a >> 4, k = 0;
        if (lsn > 9 || is(H)) k |= 0x06;
        if (msn > 9 || is(C) || (msn > 8 && lsn > 9)) k |= 0x60;
        int t = a + k;
        a = uint8_t(t);
        // The correction may set C but must not clear it: 0x90 + 0x90 leaves 0x20 with C set, and
        // adding 0x60 gives 0x80 without a new carry.
        put(C, is(C) || t > 0xFF);
        load8(a);
    }
    // Only Z changes. Truncation wraps negative results, so X = 3 less 5 becomes 0xFFFE.
    void lea_x(uint32_t address) {
        x = uint16_t(address);
        put(Z, x == 0);
    }
    uint8_t through(int pointer) const { return mem[word(vt::CHECKSUM_POINTERS + 2 * pointer)]; }

    // The entry's first two bytes serve both as the starting A and B and as memory operands, so
    // ADDA adds B's initial value. Likewise e.x is both the starting X and the 16-bit operand of
    // ADDD, SUBD and CMPD.
    void run(ChecksumOp op, const vt::ChecksumEntry& e) {
        uint8_t p0 = e.a, p1 = e.b;
        switch (op) {
        case ChecksumOp::ADDA: a = add8(a, p1, 0); break;
        case ChecksumOp::ADCA: a = add8(a, p1, is(C)); break;
        case ChecksumOp::SUBA: a = sub8(a, p1, 0); break;
        case ChecksumOp::SBCA: a = sub8(a, p1, is(C)); break;
        case ChecksumOp::CMPA: sub8(a, p1, 0); break;
        case ChecksumOp::ANDA: a &= p1; load8(a); break;
        case ChecksumOp::BITA: load8(a & p1); break;
        case ChecksumOp::EORA: a ^= p1; load8(a); break;
        case ChecksumOp::ORA: a |= p1; load8(a); break;
        case ChecksumOp::ADDB_ZERO_Y: b = add8(b, p0, 0); break;
        case ChecksumOp::SUBB_IMM: b = sub8(b, 0x5A, 0); break;
        // Reads the first entry's third byte, whichever entry is being processed.
        case ChecksumOp::ADCB_EXT: b = add8(b, mem[vt::CHECKSUM_TABLE + 2], is(C)); break;
        case ChecksumOp::ADDD: set_d(add16(d(), e.x)); break;
        case ChecksumOp::SUBD: set_d(sub16(d(), e.x)); break;
        case ChecksumOp::CMPX: sub16(x, uint16_t(p0 << 8 | p1)); break;
        case ChecksumOp::CMPD: sub16(d(), e.x); break;
        case ChecksumOp::CMPY_IMM: sub16(y, 0x3040); break;
        case ChecksumOp::INCA: a = unary(INC, a); break;
        case ChecksumOp::DECA: a = unary(DEC, a); break;
        case ChecksumOp::NEGA: a = unary(NEG, a); break;
        case ChecksumOp::COMA: a = unary(COM, a); break;
        case ChecksumOp::LSRA: a = unary(LSR, a); break;
        case ChecksumOp::ASRA: a = unary(ASR, a); break;
        case ChecksumOp::ASLA: a = unary(ASL, a); break;
        case ChecksumOp::ROLA: a = unary(ROL, a); break;
        case ChecksumOp::RORA: a = unary(ROR, a); break;
        case ChecksumOp::TSTA: unary(TST, a); break;
        case ChecksumOp::CLRA: a = unary(CLR, a); break;
        case ChecksumOp::INCB: b = unary(INC, b); break;
        case ChecksumOp::DECB: b = unary(DEC, b); break;
        case ChecksumOp::NEGB: b = unary(NEG, b); break;
        case ChecksumOp::COMB: b = unary(COM, b); break;
        case ChecksumOp::LSRB: b = unary(LSR, b); break;
        case ChecksumOp::ASRB: b = unary(ASR, b); break;
        case ChecksumOp::ASLB: b = unary(ASL, b); break;
        case ChecksumOp::ROLB: b = unary(ROL, b); break;
        case ChecksumOp::RORB: b = unary(ROR, b); break;
        case ChecksumOp::TSTB: unary(TST, b); break;
        case ChecksumOp::NEG_DIR: scratch(NEG); break;
        case ChecksumOp::COM_DIR: scratch(COM); break;
        case ChecksumOp::LSR_DIR: scratch(LSR); break;
        case ChecksumOp::ROR_DIR: scratch(ROR); break;
        case ChecksumOp::ASR_DIR: scratch(ASR); break;
        case ChecksumOp::ASL_DIR: scratch(ASL); break;
        case ChecksumOp::ROL_EXT: scratch(ROL); break;
        case ChecksumOp::DEC_EXT: scratch(DEC); break;
        case ChecksumOp::INC_EXT: scratch(INC); break;
        case ChecksumOp::TST_DIR: scratch(TST); break;
        case ChecksumOp::CLR_EXT: scratch(CLR); break;
        case ChecksumOp::ADDA_DAA: a = add8(a, p1, 0); daa(); break;
        case ChecksumOp::ADCA_DAA: a = add8(a, p1, is(C)); daa(); break;
        // Z covers the whole product while C copies bit 7 of its low byte: 0x10 times 0x08 is
        // 0x0080, which sets C. N and V are kept.
        case ChecksumOp::MUL: set_d(a * b); put(Z, d() == 0); put(C, d() & 0x80); break;
        case ChecksumOp::SEX: a = (b & 0x80) ? 0xFF : 0x00; load16(d()); break;
        // B is unsigned here and no flag changes; LEAX_B sign-extends it. With X = 0x1000 and B =
        // 0xFF, this gives 0x10FF and LEAX_B gives 0x0FFF.
        case ChecksumOp::ABX: x = uint16_t(x + b); break;
        case ChecksumOp::LEAX_B: lea_x(x + int8_t(b)); break;
        case ChecksumOp::LEAX_A: lea_x(x + int8_t(a)); break;
        case ChecksumOp::LEAX_D: lea_x(x + d()); break;
        case ChecksumOp::LEAX_OFF5: lea_x(x - 5); break;
        case ChecksumOp::LEAX_OFF8: lea_x(x + 100); break;
        case ChecksumOp::LEAX_OFF16: lea_x(x - 1000); break;
        // The effective address is X before the increment, and writing it back to X overrides the
        // increment, so only Z can change.
        case ChecksumOp::LEAX_INC2: lea_x(x); break;
        case ChecksumOp::LEAX_DEC2: lea_x(x - 2); break;
        case ChecksumOp::LDA_B_Y: a = mem[uint16_t(y + int8_t(b))]; load8(a); break;
        case ChecksumOp::PSHU_PULU: x = d(); break;
        case ChecksumOp::EXG_AB: std::swap(a, b); break;
        case ChecksumOp::TFR_BA: a = b; break;
        case ChecksumOp::STD_LDX: load16(d()); x = d(); load16(x); break;
        // Two pointers of two bytes are consumed, leaving X four further on. B is loaded last, so
        // the flags describe B.
        case ChecksumOp::IND_INC2: x = vt::CHECKSUM_POINTERS + 4; a = through(0); b = through(1); load8(b); break;
        case ChecksumOp::IND_EXT: a = through(2); load8(a); break;
        case ChecksumOp::IND_DEC2:
            x = vt::CHECKSUM_POINTERS + 6;
            set_d(word(word(vt::CHECKSUM_POINTERS + 6)));
            load16(d());
            break;
        case ChecksumOp::IND_OFF8: x = vt::CHECKSUM_POINTERS; a = through(4); load8(a); break;
        // B is replaced by 10, the byte offset of pointer 5, and that value goes into the
        // checksum.
        case ChecksumOp::IND_ACC_B: x = vt::CHECKSUM_POINTERS; b = 10; a = through(5); load8(a); break;
        }
    }
};

// Adds the byte modulo 65536, then rotates left by one so that order matters: 0x8000 plus 1 is
// 0x8001, which rotates to 0x0003.
uint16_t fold(uint16_t sum, uint8_t v) {
    uint32_t s = (sum + v) & 0xFFFF;
    return uint16_t((s << 1) | (s >> 15));
}

struct Expected {
    uint16_t checksum;
    uint64_t cycles;
};

// The nesting of passes, entries and operations, and the register order in the fold, must match
// the emitted program, because the sum depends on order.
Expected model_run(const vt::ChecksumProgram& p, const uint8_t* memory) {
    uint16_t sum = 0;
    for (int pass = 0; pass < p.passes; pass++) {
        for (size_t i = 0; i < p.table.size(); i++) {
            const vt::ChecksumEntry& e = p.table[i];
            for (ChecksumOp op : p.ops) {
                Model m;
                m.mem = memory;
                m.a = e.a;
                m.b = e.b;
                m.x = e.x;
                m.cc = e.cc;
                // Y addresses the current entry in memory; entries are five bytes apart.
                m.y = uint16_t(vt::CHECKSUM_TABLE + 5 * i);
                m.run(op, e);
                for (uint8_t v : {m.cc, m.a, m.b, uint8_t(m.x >> 8), uint8_t(m.x)}) sum = fold(sum, v);
            }
        }
    }
    const vt::ChecksumCycles& c = p.cycles;
    uint64_t entries = p.table.size(), passes = uint64_t(p.passes);
    // A jump back is taken once less than its loop runs: three entries and two passes cost four
    // entry jumps and one pass jump. The unsigned subtractions need at least one entry and one
    // pass.
    uint64_t cycles = c.start +
                      passes * (c.pass_head + entries * (c.entry + c.folds_per_entry * c.fold) +
                                (entries - 1) * c.entry_jump + c.pass_tail) +
                      (passes - 1) * c.pass_jump;
    return {sum, cycles};
}

class ChecksumProgramTest : public ::testing::TestWithParam<uint32_t> {};

TEST_P(ChecksumProgramTest, GivesTheModelsChecksumAndCycles) {
    vt::ChecksumProgram p = vt::build_checksum_program(2);
    M6809Machine m(GetParam());
    vt::load_checksum_program(p, m.ram);
    // The model reads a snapshot taken after loading and before the CPU runs, so the program's own
    // writes cannot reach it.
    std::array<uint8_t, 0x10000> image;
    std::copy(m.ram, m.ram + 0x10000, image.begin());
    Expected want = model_run(p, image.data());

    m.cpu->reset(nullptr);
    uint64_t cycles = 0;
    uint64_t steps = 0;
    // Single steps stop exactly on arrival at p.done, so the closing branch adds no cycles. The
    // step limit ends a run that never gets there.
    while (m.reg(M6809_PC) != p.done && steps < 5000000) {
        cycles += uint64_t(m.step());
        steps++;
    }
    ASSERT_EQ(m.reg(M6809_PC), p.done);
    EXPECT_EQ(m.peek16(vt::CHECKSUM_ADDRESS), want.checksum);
    EXPECT_EQ(cycles, want.cycles);
    // Run in long slices the program ends on the branch to itself.
    m.cpu->reset(nullptr);
    // A slice may run past the end because the closing branch holds PC at p.done. Cycles are not
    // compared, since the rest of the slice is spent in that loop.
    for (int k = 0; k < 100 && m.reg(M6809_PC) != p.done; k++) m.run(100000);
    EXPECT_EQ(m.peek16(vt::CHECKSUM_ADDRESS), want.checksum);
}

// Both CPU types are held to the same checksum and the same cycle total.
INSTANTIATE_TEST_SUITE_P(Rows, ChecksumProgramTest, ::testing::Values(CPU_M6809, CPU_HD6309),
                         [](const ::testing::TestParamInfo<uint32_t>& info) {
                             return info.param == CPU_M6809 ? std::string("M6809") : std::string("HD6309");
                         });

}  // namespace
