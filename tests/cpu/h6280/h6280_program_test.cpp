// The checksum program run whole on row 11: its checksum and its cycle and
// instruction totals against a model of the same steps, written from the
// chip's documented rules (binary and BCD arithmetic, the flags of each
// instruction, T mode, the MMU, the block transfers), not from the core.
#include <gtest/gtest.h>

#include "h6280_machine.h"
#include "support/h6280_checksum.h"

using h6280test::H6280Machine;
using vt::H6280ChecksumEntry;
using vt::H6280ChecksumOp;

namespace {

constexpr uint8_t N = 0x80, V = 0x40, D = 0x08, I = 0x04, Z = 0x02, C = 0x01;

int from_bcd(uint8_t v) { return (v >> 4) * 10 + (v & 0x0F); }
uint8_t to_bcd(int v) { return uint8_t(((v / 10) << 4) | (v % 10)); }

struct Model {
    uint16_t sum = 0;
    uint8_t a = 0, x = 0, p = I;
    uint8_t zp[256] = {};

    bool is(uint8_t f) const { return p & f; }
    void put(uint8_t f, bool on) { p = uint8_t(on ? (p | f) : (p & ~f)); }
    void nz(uint8_t v) { put(N, v & 0x80), put(Z, v == 0); }
    void lda(uint8_t v) { nz(a = v); }

    // Binary and BCD arithmetic on a target (A, or the zero-page byte in T mode).
    void adc(uint8_t& t, uint8_t m) {
        int c = is(C);
        if (is(D)) {
            int s = from_bcd(t) + from_bcd(m) + c;
            put(C, s >= 100);
            nz(t = to_bcd(s % 100));
            return;
        }
        int s = t + m + c;
        put(V, (~(t ^ m) & (t ^ s) & 0x80) != 0);
        put(C, s > 0xFF);
        nz(t = uint8_t(s));
    }
    void sbc(uint8_t m) {
        int borrow = is(C) ? 0 : 1;
        if (is(D)) {
            int d = from_bcd(a) - from_bcd(m) - borrow;
            put(C, d >= 0);
            nz(a = to_bcd((d + 100) % 100));
            return;
        }
        int d = a - m - borrow;
        put(V, ((a ^ m) & (a ^ d) & 0x80) != 0);
        put(C, d >= 0);
        nz(a = uint8_t(d));
    }
    // N and V from the byte; Z from the byte AND `with`.
    void bits(uint8_t m, uint8_t with) { put(N, m & 0x80), put(V, m & 0x40), put(Z, (m & with) == 0); }
    void set_carry(uint8_t c) {
        lda(c);
        put(C, c & 1);
        nz(a = uint8_t(c >> 1));
    }

    // sum = rotate-left(sum) + v, as the program's subroutine does it with
    // two binary ADCs; flags and A those of the second (the high byte plus
    // the carry).
    void fold(uint8_t v) {
        sum = uint16_t((sum << 1) | (sum >> 15));
        put(C, false);
        uint8_t lo = uint8_t(sum), hi = uint8_t(sum >> 8);
        adc(lo, v);
        adc(hi, 0);
        sum = uint16_t(lo | (hi << 8));
        a = hi;
    }
    void fold_ap(bool without_v = false) {
        uint8_t pushed = p;
        put(D, false);
        fold(a);
        fold(without_v ? uint8_t(pushed & ~V) : pushed);
    }

    void run(H6280ChecksumOp op, const H6280ChecksumEntry& e) {
        uint8_t& b = zp[0x04];
        switch (op) {
        case H6280ChecksumOp::ADC_BIN: put(D, false), set_carry(e.c), lda(e.a), adc(a, b), fold_ap(); break;
        case H6280ChecksumOp::SBC_BIN: put(D, false), set_carry(e.c), lda(e.a), sbc(b), fold_ap(); break;
        case H6280ChecksumOp::ADC_DEC:
            put(D, true), set_carry(e.c), lda(e.da), adc(a, e.db), fold_ap(true), put(D, false), put(V, false);
            break;
        case H6280ChecksumOp::SBC_DEC:
            put(D, true), set_carry(e.c), lda(e.da), sbc(e.db), fold_ap(true), put(D, false), put(V, false);
            break;
        case H6280ChecksumOp::AND_ZP: lda(e.a), nz(a &= b), fold_ap(); break;
        case H6280ChecksumOp::ORA_ABX: lda(e.a), nz(a |= e.b), fold_ap(); break;
        case H6280ChecksumOp::EOR_IMM: lda(e.a), nz(a ^= 0x5A), fold_ap(); break;
        case H6280ChecksumOp::ASL_A: lda(e.a), put(C, a & 0x80), nz(a = uint8_t(a << 1)), fold_ap(); break;
        case H6280ChecksumOp::LSR_A: lda(e.a), put(C, a & 1), nz(a = uint8_t(a >> 1)), fold_ap(); break;
        case H6280ChecksumOp::ROL_A: {
            set_carry(e.c), lda(e.a);
            uint8_t in = is(C);
            put(C, a & 0x80), nz(a = uint8_t((a << 1) | in)), fold_ap();
            break;
        }
        case H6280ChecksumOp::ROR_A: {
            set_carry(e.c), lda(e.a);
            uint8_t in = is(C) ? 0x80 : 0;
            put(C, a & 1), nz(a = uint8_t((a >> 1) | in)), fold_ap();
            break;
        }
        case H6280ChecksumOp::DEC_A: lda(e.a), nz(--a), fold_ap(); break;
        case H6280ChecksumOp::CMP_ZP: lda(e.a), put(C, a >= b), nz(uint8_t(a - b)), fold_ap(); break;
        case H6280ChecksumOp::BIT_ZP: lda(e.a), bits(b, a), fold_ap(); break;
        case H6280ChecksumOp::TST_ZP: lda(e.a), bits(b, 0xC3), fold_ap(); break;
        case H6280ChecksumOp::TRB_ZP:
            lda(e.b), zp[0x05] = a, lda(e.a), bits(zp[0x05], a), zp[0x05] &= uint8_t(~a), fold_ap();
            lda(zp[0x05]), fold(a);
            break;
        case H6280ChecksumOp::T_ADC: {
            lda(e.a), zp[0x06] = a, set_carry(e.c), nz(0x06);  // LDX #6
            adc(zp[0x06], b);
            uint8_t pushed = p;
            fold(pushed), lda(zp[0x06]), fold(a);
            break;
        }
        case H6280ChecksumOp::T_ADC_DEC: {
            lda(e.da), zp[0x06] = a, lda(e.db), zp[0x05] = a, set_carry(e.c), nz(0x06), put(D, true);
            adc(zp[0x06], zp[0x05]);
            uint8_t pushed = uint8_t(p & ~V);
            put(D, false), put(V, false), fold(pushed), lda(zp[0x06]), fold(a);
            break;
        }
        case H6280ChecksumOp::T_LOGIC: {
            lda(e.a), zp[0x06] = a, nz(0x06);
            nz(zp[0x06] ^= 0xA5), nz(zp[0x06] &= b), nz(zp[0x06] |= 0x18);
            uint8_t pushed = p;
            fold(pushed), lda(zp[0x06]), fold(a);
            break;
        }
        case H6280ChecksumOp::TAM_TMA: {
            // The byte stored through page 4 is read back through page 5,
            // mapped to the same bank; TMA gives that bank.
            uint8_t bank = uint8_t((e.a & 0x0F) | 0x20);
            lda(e.b), fold(a), fold(bank);
            break;
        }
        case H6280ChecksumOp::BLOCK:
            // TAI makes a b a b, TII copies a b a, TDD copies that backwards
            // ending with a at 0x0331 and 0x0333, TIA leaves b at 0x0341.
            lda(e.a), fold(a), lda(e.a), fold(a), lda(e.b), fold(a);
            break;
        }
    }
};

TEST(H6280Program, ChecksumMatchesTheModel) {
    for (int passes : {1, 2}) {
        SCOPED_TRACE(passes);
        vt::H6280ChecksumProgram program = vt::build_h6280_checksum_program(passes);
        H6280Machine m;
        vt::load_h6280_checksum_program(program, m.ram);
        m.cpu->reset(nullptr);
        ASSERT_EQ(m.reg(H6280_PC), vt::H6280_CHECKSUM_ORIGIN);
        uint64_t cycles = 0, instructions = 0;
        while (m.reg(H6280_PC) != program.done && instructions < 10 * program.instructions) {
            cycles += uint64_t(m.step());
            instructions++;
        }
        ASSERT_EQ(m.reg(H6280_PC), program.done);
        EXPECT_EQ(instructions, program.instructions);
        EXPECT_EQ(cycles, program.cycles);

        Model model;
        for (int pass = 0; pass < passes; pass++) {
            for (const H6280ChecksumEntry& e : program.table) {
                model.lda(e.b), model.zp[0x04] = e.b;
                for (H6280ChecksumOp op : program.ops) model.run(op, e);
            }
        }
        uint16_t sum = uint16_t(m.ram[0x0000] | (m.ram[0x0001] << 8));
        EXPECT_EQ(sum, model.sum);
        EXPECT_NE(model.sum, 0);
    }
}

// The same program in whole slices, as the scheduler runs it, ends at the
// same checksum.
TEST(H6280Program, SlicedRunEndsAtTheSameChecksum) {
    vt::H6280ChecksumProgram program = vt::build_h6280_checksum_program(3);
    uint16_t expected = 0;
    {
        H6280Machine stepped;
        vt::load_h6280_checksum_program(program, stepped.ram);
        stepped.cpu->reset(nullptr);
        while (stepped.reg(H6280_PC) != program.done) stepped.step();
        expected = uint16_t(stepped.ram[0] | (stepped.ram[1] << 8));
    }
    H6280Machine sliced;
    vt::load_h6280_checksum_program(program, sliced.ram);
    sliced.cpu->reset(nullptr);
    uint64_t cycles = 0;
    for (int slice = 0; slice < 10000 && sliced.reg(REG_PREVIOUSPC) != program.done; slice++)
        cycles += uint64_t(sliced.run(777));
    EXPECT_EQ(sliced.reg(H6280_PC), program.done);
    EXPECT_EQ(uint16_t(sliced.ram[0] | (sliced.ram[1] << 8)), expected);
    EXPECT_GE(cycles, program.cycles);
}

}  // namespace
