// The checksum program against a reference model written from the Konami
// CPU's instruction rules: the model runs every operation of the program on
// every table entry and folds the registers the same way; the cycle total
// comes from the instruction set's cycle rules through the emitter, plus the
// elements of the block instructions.
#include <gtest/gtest.h>

#include <array>
#include <utility>

#include "konami_machine.h"
#include "support/konami_checksum.h"

using namespace konamitest;
using vt::KonamiCheckOp;

namespace {

// Single-bit masks into cc. put() is called with these five flags alone, so the other three bits
// of an entry's cc reach the checksum unchanged.
constexpr uint8_t H = 0x20, N = 0x08, Z = 0x04, V = 0x02, C = 0x01;

uint32_t bit(uint32_t v, int n) { return (v >> n) & 1; }

// One Model lives for a single operation on a single entry, but mem points at an image shared by
// all of them, so what BLKMOV and FILLD write is still there for later operations. block_cycles
// counts only the per-element cost of those two.
struct Model {
    uint8_t a = 0, b = 0, cc = 0;
    uint16_t x = 0, y = 0, u = 0;
    uint8_t* mem = nullptr;
    uint32_t block_cycles = 0;

    bool is(uint8_t flag) const { return cc & flag; }
    void put(uint8_t flag, bool on) { cc = uint8_t(on ? cc | flag : cc & ~flag); }
    uint16_t d() const { return uint16_t(a << 8 | b); }
    void set_d(uint32_t v) { a = uint8_t(v >> 8); b = uint8_t(v); }
    // Words are stored high byte first, and each byte address wraps by itself: a word at 0xFFFF
    // takes its low byte from 0x0000.
    uint16_t word(uint32_t address) const { return uint16_t(mem[address & 0xFFFF] << 8 | mem[(address + 1) & 0xFFFF]); }

    // Loads leave C and H as they were; operations that load first and then rotate rely on the
    // carry surviving.
    void load8(uint8_t v) { put(N, v & 0x80); put(Z, v == 0); put(V, false); }
    void load16(uint16_t v) { put(N, v & 0x8000); put(Z, v == 0); put(V, false); }
    void clr() { put(N, false); put(Z, true); put(V, false); put(C, false); }

    // The 8-bit addition and subtraction rules, r unreduced.
    uint8_t add8(uint32_t r0, uint32_t m, uint32_t carry) {
        uint32_t r = r0 + m + carry;
        // At any bit, r0 ^ m ^ r is the carry that came into that bit, so bit 4 is the carry out
        // of the low digit: 0x0F + 0x01 = 0x10 gives 0x1E, with bit 4 set. The decimal adjust in
        // ADDA_DAA reads this flag.
        put(H, bit(r0 ^ m ^ r, 4));
        put(N, bit(r, 7));
        put(Z, (r & 0xFF) == 0);
        // Overflow is the carry into bit 7 differing from the carry out of it; r >> 1 brings the
        // carry out, bit 8, down to bit 7. For 0x7F + 0x01 = 0x80 a carry goes in and none comes
        // out, so V is set and C is clear.
        put(V, bit(r0 ^ m ^ r ^ (r >> 1), 7));
        put(C, bit(r, 8));
        return uint8_t(r);
    }
    uint8_t sub8(uint32_t r0, uint32_t m, uint32_t borrow) {
        // A negative difference wraps and leaves bit 8 set, which serves as the borrow. Even the
        // lowest case, 0 - 0xFF - 1, gives 0xFF00: bit 8 is set and the low byte is zero, so C and
        // Z are both on. H is left alone, unlike in add8.
        uint32_t r = (r0 - m - borrow) & 0xFFFF;
        put(N, bit(r, 7));
        put(Z, (r & 0xFF) == 0);
        put(V, bit(r0 ^ m ^ r ^ (r >> 1), 7));
        put(C, bit(r, 8));
        return uint8_t(r);
    }
    uint16_t arith16(uint32_t r0, uint32_t m, bool subtract) {
        // The same scheme as the 8-bit rules in 32 bits: bit 16 is the carry out of an addition,
        // and also the borrow, because a negative difference wraps to 0xFFFFxxxx.
        uint32_t r = subtract ? r0 - m : r0 + m;
        put(N, bit(r, 15));
        put(Z, (r & 0xFFFF) == 0);
        put(V, bit(r0 ^ m ^ r ^ (r >> 1), 15));
        put(C, bit(r, 16));
        return uint16_t(r);
    }

    enum Unary { NEG, COM, LSR, ROR, ASR, ASL, ROL, DEC, INC, TST, CLR };
    uint8_t unary(Unary op, uint8_t m) {
        // TST returns this copy unchanged, so callers may assign the result back for every
        // operation.
        uint8_t r = m;
        switch (op) {
        // Subtracting from zero sets C for every operand but 0. 0x80 negates to itself, with V
        // set.
        case NEG: r = sub8(0, m, 0); break;
        case COM: r = uint8_t(~m); put(N, r & 0x80); put(Z, r == 0); put(V, false); put(C, true); break;
        case LSR: r = uint8_t(m >> 1); put(N, false); put(Z, r == 0); put(C, m & 1); break;
        // The old carry becomes bit 7 and also N, so both are worked out before C is overwritten.
        // The right shifts leave V as it was.
        case ROR: r = uint8_t((is(C) ? 0x80 : 0) | (m >> 1)); put(N, is(C)); put(Z, r == 0); put(C, m & 1); break;
        case ASR: r = uint8_t((m & 0x80) | (m >> 1)); put(N, m & 0x80); put(Z, r == 0); put(C, m & 1); break;
        case ASL:
        case ROL:
            r = uint8_t((m << 1) | (op == ROL && is(C) ? 1 : 0));
            // Flags come from the operand: bit 6 is about to become the sign, and V tells whether
            // the sign changes. 0x40 becomes 0x80 with N and V set and C clear.
            put(N, bit(m, 6));
            put(Z, r == 0);
            put(V, bit(m, 7) ^ bit(m, 6));
            put(C, bit(m, 7));
            break;
        // INC and DEC leave C alone, so V can be read off the result: 0x80 is reached only from
        // 0x7F here, and 0x7F only from 0x80 in DEC.
        case INC: r = uint8_t(m + 1); put(N, r >= 0x80); put(Z, r == 0); put(V, r == 0x80); break;
        case DEC: r = uint8_t(m - 1); put(N, r >= 0x80); put(Z, r == 0); put(V, r == 0x7F); break;
        case TST: load8(m); break;
        case CLR: r = 0; clr(); break;
        }
        return r;
    }
    void abs8(uint8_t& r) {
        // A negative value takes all its flags from NEG, so C ends set, and 0x80 stays 0x80 with V
        // set. The other branch clears C.
        if (r & 0x80) r = unary(NEG, r);
        else { put(N, false); put(Z, r == 0); put(V, false); put(C, false); }
    }

    // INCD/DECD and INC16/DEC16: u32 = t +/- 1 unreduced.
    uint16_t incdec(uint32_t u32) {
        put(N, bit(u32, 15));
        put(Z, (u32 & 0xFFFF) == 0);
        // V compares bits 15 and 16 of the unreduced result, so it is set for 0x8001 as well as
        // for 0x8000.
        put(V, bit(u32, 15) ^ bit(u32, 16));
        // C is set on a wrap either way and is otherwise kept, not cleared: 0xFFFF + 1 and 0 - 1
        // both have bit 16 set.
        if (bit(u32, 16)) put(C, true);
        return uint16_t(u32);
    }
    enum Word { LSR16, ROR16, ASR16, ASL16, ROL16, NEG16, INC16, DEC16, TST16, CLR16 };
    uint16_t word_op(Word op, uint16_t t) {
        uint16_t r = t;
        switch (op) {
        case LSR16: r = uint16_t(t >> 1); put(N, false); put(Z, r == 0); put(C, t & 1); break;
        case ROR16: r = uint16_t((is(C) ? 0x8000 : 0) | (t >> 1)); put(N, is(C)); put(Z, r == 0); put(C, t & 1); break;
        case ASR16: r = uint16_t((t & 0x8000) | (t >> 1)); put(N, t & 0x8000); put(Z, r == 0); put(C, t & 1); break;
        case ASL16:
        case ROL16:
            r = uint16_t((t << 1) | (op == ROL16 && is(C) ? 1 : 0));
            put(N, bit(t, 14));
            put(Z, r == 0);
            put(V, bit(t, 15) ^ bit(t, 14));
            put(C, bit(t, 15));
            break;
        case NEG16: r = arith16(0, t, true); break;
        case INC16: r = incdec(uint32_t(t) + 1); break;
        case DEC16: r = incdec(uint32_t(t) - 1); break;
        case TST16: load16(t); break;
        case CLR16: r = 0; clr(); break;
        }
        return r;
    }

    enum ShiftD { LSRD, RORD, ASRD, ASLD, ROLD };
    void shift_d(ShiftD op, int count) {
        uint16_t v = d();
        // Flags are rewritten at every step, so the last step decides them, and a count of 0
        // leaves cc untouched. Counts are not reduced: LSRD of 0x8000 by 16 gives 0 with C set,
        // and by 17 gives 0 with C clear.
        for (int k = 0; k < count; k++) {
            uint16_t old = v;
            switch (op) {
            case LSRD: v = uint16_t(old >> 1); put(C, old & 1); put(N, false); break;
            // This rotates through the carry, a ring of 17 bits, so v must be formed before C is
            // replaced; 17 steps bring back both D and C.
            case RORD: v = uint16_t((is(C) ? 0x8000 : 0) | (old >> 1)); put(C, old & 1); put(N, v & 0x8000); break;
            case ASRD: v = uint16_t((old & 0x8000) | (old >> 1)); put(C, old & 1); put(N, v & 0x8000); break;
            case ASLD: v = uint16_t(old << 1); put(C, bit(old, 15)); put(V, bit(old, 15) ^ bit(old, 14)); put(N, v & 0x8000); break;
            // Here bit 15 goes straight into bit 0 and the old carry plays no part. The ring is 16
            // bits: 16 steps restore D, and 17 act on it like one.
            case ROLD: put(C, bit(old, 15)); v = uint16_t((old << 1) | bit(old, 15)); put(N, v & 0x8000); break;
            }
            put(Z, v == 0);
        }
        set_d(v);
    }

    void lea_x(uint32_t address) { x = uint16_t(address); put(Z, x == 0); }
    // Follows one entry of the pointer table to the byte it addresses. Entries are two bytes wide,
    // so pointer 2 is the word at KCHECK_POINTERS + 4.
    uint8_t through(int pointer) const { return mem[word(vt::KCHECK_POINTERS + 2 * pointer)]; }

    // Expects the registers already loaded from e. pc_relative matters only to the LEAX_PCR forms
    // and LDA_PCR8.
    void run(KonamiCheckOp op, const vt::KonamiCheckEntry& e, uint16_t pc_relative) {
        using O = KonamiCheckOp;
        switch (op) {
        case O::ADDA: a = add8(a, e.b, 0); break;
        case O::ADCA: a = add8(a, e.b, is(C)); break;
        case O::SUBA: a = sub8(a, e.b, 0); break;
        case O::SBCA: a = sub8(a, e.b, is(C)); break;
        case O::CMPA: sub8(a, e.b, 0); break;
        case O::ANDA: a &= e.b; load8(a); break;
        case O::BITA: load8(a & e.b); break;
        case O::EORA: a ^= e.b; load8(a); break;
        case O::ORA: a |= e.b; load8(a); break;
        case O::ADDB_A: b = add8(b, e.a, 0); break;
        case O::SUBB_IMM: b = sub8(b, 0x5A, 0); break;
        // The operand sits at a fixed address in the table, whichever entry is being run.
        case O::ADCB_EXT: b = add8(b, mem[vt::KCHECK_TABLE + 2], is(C)); break;
        case O::ADDD_X: set_d(arith16(d(), e.x, false)); break;
        case O::SUBD_Y: set_d(arith16(d(), e.y, true)); break;
        case O::CMPD_Y: arith16(d(), e.y, true); break;
        case O::CMPX_Y: arith16(x, e.y, true); break;
        case O::CMPY_IMM: arith16(y, 0x3040, true); break;
        case O::CMPU_IMM: arith16(u, 0x3040, true); break;
        case O::INCA: a = unary(INC, a); break;
        case O::DECA: a = unary(DEC, a); break;
        case O::NEGA: a = unary(NEG, a); break;
        case O::COMA: a = unary(COM, a); break;
        case O::LSRA: a = unary(LSR, a); break;
        case O::ASRA: a = unary(ASR, a); break;
        case O::ASLA: a = unary(ASL, a); break;
        case O::ROLA: a = unary(ROL, a); break;
        case O::RORA: a = unary(ROR, a); break;
        case O::TSTA: unary(TST, a); break;
        case O::CLRA: a = unary(CLR, a); break;
        case O::ABSA: abs8(a); break;
        case O::INCB: b = unary(INC, b); break;
        case O::DECB: b = unary(DEC, b); break;
        case O::NEGB: b = unary(NEG, b); break;
        case O::COMB: b = unary(COM, b); break;
        case O::LSRB: b = unary(LSR, b); break;
        case O::ASRB: b = unary(ASR, b); break;
        case O::ASLB: b = unary(ASL, b); break;
        case O::ROLB: b = unary(ROL, b); break;
        case O::RORB: b = unary(ROR, b); break;
        case O::TSTB: unary(TST, b); break;
        case O::ABSB: abs8(b); break;
        // In the memory forms A passes through load8 first, which clears V. The right shifts then
        // end with V clear, where LSRA, RORA and ASRA keep the entry's V. The entry's C still
        // feeds the rotates.
        case O::NEG_DIR: load8(a); a = unary(NEG, a); break;
        case O::COM_DIR: load8(a); a = unary(COM, a); break;
        case O::LSR_DIR: load8(a); a = unary(LSR, a); break;
        case O::ROR_DIR: load8(a); a = unary(ROR, a); break;
        case O::ASR_EXT: load8(a); a = unary(ASR, a); break;
        case O::ASL_EXT: load8(a); a = unary(ASL, a); break;
        case O::ROL_EXT: load8(a); a = unary(ROL, a); break;
        case O::DEC_DIR: load8(a); a = unary(DEC, a); break;
        case O::INC_EXT: load8(a); a = unary(INC, a); break;
        case O::TST_DIR: load8(a); a = unary(TST, a); break;
        case O::CLR_EXT: load8(a); a = unary(CLR, a); break;
        case O::LSR16: load16(d()); set_d(word_op(LSR16, d())); break;
        case O::ROR16: load16(d()); set_d(word_op(ROR16, d())); break;
        case O::ASR16: load16(d()); set_d(word_op(ASR16, d())); break;
        case O::ASL16: load16(d()); set_d(word_op(ASL16, d())); break;
        case O::ROL16: load16(d()); set_d(word_op(ROL16, d())); break;
        case O::NEG16: load16(d()); set_d(word_op(NEG16, d())); break;
        case O::INC16: load16(d()); set_d(word_op(INC16, d())); break;
        case O::DEC16: load16(d()); set_d(word_op(DEC16, d())); break;
        case O::TST16: load16(d()); set_d(word_op(TST16, d())); break;
        case O::CLR16: load16(d()); set_d(word_op(CLR16, d())); break;
        case O::NEGD: set_d(word_op(NEG16, d())); break;
        case O::ABSD:
            if (d() & 0x8000) set_d(word_op(NEG16, d()));
            else { put(N, false); put(Z, d() == 0); put(V, false); put(C, false); }
            break;
        case O::INCD: set_d(incdec(uint32_t(d()) + 1)); break;
        case O::DECD: set_d(incdec(uint32_t(d()) - 1)); break;
        case O::TSTD: load16(d()); break;
        case O::CLRD: set_d(0); clr(); break;
        // The casts spread bit 7 of B through A: B = 0x80 gives D = 0xFF80. C is kept.
        case O::SEX: set_d(uint16_t(int16_t(int8_t(b)))); put(N, b & 0x80); put(Z, b == 0); put(V, false); break;
        case O::LSRD_0: shift_d(LSRD, 0); break;
        case O::LSRD_1: shift_d(LSRD, 1); break;
        case O::LSRD_16: shift_d(LSRD, 16); break;
        case O::LSRD_17: shift_d(LSRD, 17); break;
        case O::RORD_1: shift_d(RORD, 1); break;
        case O::RORD_17: shift_d(RORD, 17); break;
        case O::ASRD_1: shift_d(ASRD, 1); break;
        case O::ASRD_16: shift_d(ASRD, 16); break;
        case O::ASLD_1: shift_d(ASLD, 1); break;
        case O::ASLD_17: shift_d(ASLD, 17); break;
        case O::ROLD_1: shift_d(ROLD, 1); break;
        case O::ROLD_16: shift_d(ROLD, 16); break;
        case O::ROLD_17: shift_d(ROLD, 17); break;
        case O::LSRD_MEM: shift_d(LSRD, e.count); break;
        case O::ROLD_MEM: shift_d(ROLD, e.count); break;
        case O::MULXY: {
            // The cast keeps the product unsigned, since 0xFFFF * 0xFFFF would overflow an int. X
            // gets the high word and Y the low; Z looks at all 32 bits, C at bit 15 of the low
            // word.
            uint32_t p = uint32_t(x) * y;
            x = uint16_t(p >> 16);
            y = uint16_t(p);
            put(Z, p == 0);
            put(C, bit(p, 15));
            break;
        }
        case O::DIVXB:
            // Division by zero gives X = 0 and leaves B at 0, so Z is set and C clear. Otherwise X
            // = 1000 and B = 7 give X = 142 with remainder 6 in B, and C is bit 7 of 142, which is
            // set.
            if (b == 0) {
                x = 0;
            } else {
                uint16_t old = x;
                x = uint16_t(old / b);
                b = uint8_t(old % b);
            }
            put(Z, x == 0);
            put(C, bit(x, 7));
            break;
        case O::MUL: set_d(a * b); put(Z, d() == 0); put(C, bit(d(), 7)); break;
        case O::ADDA_DAA: {
            a = add8(a, e.b, 0);
            int lo = a & 0x0F, hi = a >> 4, k = 0;
            if (lo > 9 || is(H)) k |= 0x06;
            // A high digit of 9 needs correcting too when the low digit will carry into it: 0x9A
            // gets 0x66 and becomes 0x00 with C set. With H, 0x19 + 0x28 = 0x41 gets 0x06 and
            // becomes 0x47.
            if ((hi > 8 && lo > 9) || hi > 9 || is(C)) k |= 0x60;
            int t = a + k;
            a = uint8_t(t);
            put(N, a & 0x80);
            put(Z, a == 0);
            put(V, false);
            // C is only ever added here, so a carry from the addition itself survives the
            // adjustment.
            if (t > 0xFF) put(C, true);
            break;
        }
        // B is unsigned here and no flag changes; LEAX_B sign-extends it and sets Z. With B = 0x80
        // the two results are X + 128 and X - 128.
        case O::ABX: x = uint16_t(x + b); break;
        case O::LEAX_A: lea_x(x + int8_t(a)); break;
        case O::LEAX_B: lea_x(x + int8_t(b)); break;
        case O::LEAX_D: lea_x(x + d()); break;
        case O::LEAX_OFF8: lea_x(x - 100); break;
        case O::LEAX_OFF16: lea_x(x - 1000); break;
        case O::LEAX_INC2: lea_x(x); break;
        case O::LEAX_DEC2: lea_x(x - 2); break;
        // Y takes X as it was before the increment, and Z follows Y, not X.
        case O::LEAY_INC1: y = x; x = uint16_t(x + 1); put(Z, y == 0); break;
        case O::LEAX_PCR8:
        case O::LEAX_PCR16: lea_x(pc_relative); break;
        case O::LDA_PCINC: a = 0x5C; load8(a); break;
        case O::LDA_PCR8: a = mem[pc_relative]; load8(a); break;
        // U holds the entry's own address and B is signed, so the read can fall up to 128 bytes
        // below the table. The test asserts that the program image ends before that.
        case O::LDA_B_U: a = mem[uint16_t(u + int8_t(b))]; load8(a); break;
        case O::IND_INC2: x = vt::KCHECK_POINTERS + 4; a = through(0); b = through(1); load8(b); break;
        case O::IND_EXT: a = through(2); load8(a); break;
        case O::IND_DEC2: x = vt::KCHECK_POINTERS + 6; set_d(word(word(vt::KCHECK_POINTERS + 6))); load16(d()); break;
        case O::IND_OFF8: x = vt::KCHECK_POINTERS; a = through(4); load8(a); break;
        // B is overwritten with the byte offset of pointer 5, and that 10 is folded into the
        // checksum along with A.
        case O::IND_B: x = vt::KCHECK_POINTERS; b = 10; a = through(5); load8(a); break;
        case O::IND_DIRECT: a = mem[word(vt::KCHECK_DIRECT_POINTER)]; load8(a); break;
        case O::EXG_AB: std::swap(a, b); break;
        case O::TFR_BA: a = b; break;
        case O::TFR_XY: y = x; break;
        case O::TFR_INVALID: a = 0xFF; break;
        // U is not folded itself; this exchange brings it into the checksum through X.
        case O::EXG_XU: std::swap(x, u); break;
        case O::PSHS_PULS: x = d(); break;
        case O::BLKMOV: {
            b = e.count;
            load8(b);
            // The count is 0 to 15, and 0 moves nothing.
            b &= 0x0F;
            load8(b);
            a = 0;
            // Of all the flags set while preparing the move, only this cleared C lasts; the final
            // load16 rewrites N, Z and V.
            clr();
            // Y must take the source, the entry's address, before U is reused as the counter.
            y = u;
            u = d();
            x = vt::KCHECK_MOVE_TO;
            load16(x);
            for (; u != 0; u--) {
                mem[x] = mem[y];
                x = uint16_t(x + 1);
                y = uint16_t(y + 1);
                block_cycles += 2;
            }
            // Reads back two bytes even when fewer were moved, so a count of 0 or 1 exposes what
            // an earlier operation left there. This is why the image must persist between models.
            set_d(word(vt::KCHECK_MOVE_TO));
            load16(d());
            break;
        }
        case O::FILLD: {
            x = vt::KCHECK_FILL_AT;
            load16(x);
            b = e.count;
            load8(b);
            b &= 0x07;
            load8(b);
            a = 0;
            clr();
            // The count, 0 to 7 words, has to be saved before D is reloaded with the fill pattern
            // from e.y.
            uint16_t count = d();
            set_d(e.y);
            load16(d());
            u = count;
            for (; u != 0; u--) {
                mem[x] = a;
                mem[uint16_t(x + 1)] = b;
                x = uint16_t(x + 2);
                block_cycles += 3;
            }
            set_d(word(vt::KCHECK_FILL_AT));
            load16(d());
            break;
        }
        }
    }
};

// Adds a byte, then rotates the sum left by one, which makes the result depend on the order of the
// bytes. For sum 0x8000 and v 1, 0x8001 rotates to 0x0003.
uint16_t fold(uint16_t sum, uint8_t v) {
    uint32_t s = (sum + v) & 0xFFFF;
    return uint16_t((s << 1) | (s >> 15));
}

struct Expected {
    uint16_t checksum;
    uint64_t cycles;
};

// Passes, entries and operations nest in the order the checksum depends on, and memory is changed
// as the model runs, so it must start as a copy of what the CPU starts with.
Expected model_run(const vt::KonamiCheckProgram& p, std::array<uint8_t, 0x10000>& memory) {
    uint16_t sum = 0;
    uint64_t block_cycles = 0;
    for (int pass = 0; pass < p.passes; pass++) {
        for (size_t i = 0; i < p.table.size(); i++) {
            const vt::KonamiCheckEntry& e = p.table[i];
            for (size_t k = 0; k < p.ops.size(); k++) {
                Model m;
                m.mem = memory.data();
                m.a = e.a;
                m.b = e.b;
                m.x = e.x;
                m.y = e.y;
                m.cc = e.cc;
                m.u = uint16_t(vt::KCHECK_TABLE + vt::KCHECK_ENTRY_SIZE * i);
                m.run(p.ops[k], e, p.pc_relative[k]);
                block_cycles += m.block_cycles;
                // Seven bytes per operation, in fixed order with high bytes first; a different
                // order would give another checksum.
                for (uint8_t v : {m.cc, m.a, m.b, uint8_t(m.x >> 8), uint8_t(m.x), uint8_t(m.y >> 8), uint8_t(m.y)})
                    sum = fold(sum, v);
            }
        }
    }
    const vt::KonamiCheckCycles& c = p.cycles;
    uint64_t entries = p.table.size(), passes = uint64_t(p.passes);
    // The jumps back are taken between entries and between passes, one time fewer than there are
    // of each. The counts are unsigned, so an empty table or zero passes would wrap these terms.
    uint64_t cycles = c.start +
                      passes * (c.pass_head + entries * (c.entry + c.folds_per_entry * c.fold) +
                                (entries - 1) * c.entry_jump + c.pass_tail) +
                      (passes - 1) * c.pass_jump + block_cycles;
    return {sum, cycles};
}

TEST(KonamiChecksumProgram, GivesTheModelsChecksumAndCycles) {
    vt::KonamiCheckProgram p = vt::build_konami_check_program(2);
    // The program stays clear of what LDA B,U can reach below the table.
    ASSERT_LT(vt::KCHECK_ORIGIN + p.image.size(), size_t(vt::KCHECK_TABLE - 0x80));
    KonamiMachine m;
    vt::load_konami_check_program(p, m.ram);
    std::array<uint8_t, 0x10000> image;
    // The copy is taken before the CPU runs, so both sides start from the same bytes and neither
    // sees the other's writes.
    std::copy(m.ram, m.ram + 0x10000, image.begin());
    Expected want = model_run(p, image);

    m.cpu->reset(nullptr);
    uint64_t cycles = 0, steps = 0;
    // The step limit turns a program that does not reach p.done into a failed assertion below
    // instead of an endless loop.
    while (m.reg(rPC) != p.done && steps < 5000000) {
        cycles += uint64_t(m.step());
        steps++;
    }
    ASSERT_EQ(m.reg(rPC), p.done);
    EXPECT_EQ(m.peek16(vt::KCHECK_SUM), want.checksum);
    EXPECT_EQ(cycles, want.cycles);
    // In long slices, from fresh memory, the program ends on its branch to
    // itself.
    vt::load_konami_check_program(p, m.ram);
    m.cpu->reset(nullptr);
    // The PC is checked only between slices, so the CPU may spend the rest of a slice looping at
    // p.done. Cycles are therefore not compared in this run, only the checksum.
    for (int k = 0; k < 100 && m.reg(rPC) != p.done; k++) m.run(100000);
    EXPECT_EQ(m.peek16(vt::KCHECK_SUM), want.checksum);
}

}  // namespace
