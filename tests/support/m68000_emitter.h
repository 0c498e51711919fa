// A small 68000 assembler for test programs: the instructions synthetic
// board programs and the core's tests need, written as big-endian words at a
// chosen origin into a byte image (the layout of a program ROM file), with
// labels that may be used before they are bound.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "emitter_labels.h"

namespace vt {

class M68kEmitter {
public:
    enum Size { B = 1, W = 2, L = 4 };
    enum Cond { T = 0, F, HI, LS, CC, CS, NE, EQ, VC, VS, PL, MI, GE, LT, GT, LE };

    // An effective address: the 6-bit mode/register field and its extension
    // words (a label stands for a PC-relative or absolute address bound later).
    struct Ea {
        uint16_t field = 0;
        std::vector<uint16_t> ext;
        std::string label;  // PC-relative (mode 7/2) or absolute long (mode 7/1) target
        uint32_t imm = 0;
        bool is_imm = false;
    };
    static Ea d(int n) { return {uint16_t(n & 7), {}, {}, 0, false}; }
    static Ea a(int n) { return {uint16_t(0x08 | (n & 7)), {}, {}, 0, false}; }
    static Ea ind(int n) { return {uint16_t(0x10 | (n & 7)), {}, {}, 0, false}; }
    static Ea postinc(int n) { return {uint16_t(0x18 | (n & 7)), {}, {}, 0, false}; }
    static Ea predec(int n) { return {uint16_t(0x20 | (n & 7)), {}, {}, 0, false}; }
    static Ea disp(int16_t d16, int n) { return {uint16_t(0x28 | (n & 7)), {uint16_t(d16)}, {}, 0, false}; }
    // d8(An, Dx.W) or d8(An, Dx.L).
    static Ea index(int8_t d8, int n, int dx, bool long_index = false) {
        return {uint16_t(0x30 | (n & 7)), {uint16_t((dx & 7) << 12 | (long_index ? 0x800 : 0) | uint8_t(d8))}, {}, 0,
                false};
    }
    static Ea absw(uint16_t address) { return {0x38, {address}, {}, 0, false}; }
    static Ea absl(uint32_t address) { return {0x39, {uint16_t(address >> 16), uint16_t(address)}, {}, 0, false}; }
    static Ea absl(const std::string& label) { return {0x39, {}, label, 0, false}; }
    static Ea pcrel(const std::string& label) { return {0x3A, {}, label, 0, false}; }
    static Ea imm(uint32_t value) { return {0x3C, {}, {}, value, true}; }

    explicit M68kEmitter(uint32_t origin = 0) : org_(origin), pc_(origin) {}

    uint32_t pc() const { return pc_; }
    void org(uint32_t address) { pc_ = address; }
    uint32_t origin() const { return org_; }
    // The bytes written so far, from the first origin to the highest address.
    const std::vector<uint8_t>& image() const { return image_; }
    // Unbound labels left (each fix-up names its label); empty when complete.
    std::vector<std::string> unresolved() const;

    void word(uint16_t w);
    void long_word(uint32_t v);
    void label(const std::string& name);
    uint32_t address_of(const std::string& name) const;

    // Moves.
    void move(Size s, const Ea& src, const Ea& dst);
    void movea(Size s, const Ea& src, int an);
    void moveq(int8_t value, int dn);
    void lea(const Ea& src, int an);
    void pea(const Ea& src);
    void clr(Size s, const Ea& dst) { unary(0x4200, s, dst); }
    void neg(Size s, const Ea& dst) { unary(0x4400, s, dst); }
    void not_(Size s, const Ea& dst) { unary(0x4600, s, dst); }
    void tst(Size s, const Ea& dst) { unary(0x4A00, s, dst); }
    void swap(int dn) { word(uint16_t(0x4840 | (dn & 7))); }
    void ext(Size s, int dn) { word(uint16_t((s == L ? 0x48C0 : 0x4880) | (dn & 7))); }
    // Arithmetic and logic: <ea>,Dn and Dn,<ea> forms, immediates, quick.
    void add(Size s, const Ea& src, int dn) { to_dn(0xD000, s, src, dn); }
    void add(Size s, int dn, const Ea& dst) { from_dn(0xD000, s, dn, dst); }
    void sub(Size s, const Ea& src, int dn) { to_dn(0x9000, s, src, dn); }
    void sub(Size s, int dn, const Ea& dst) { from_dn(0x9000, s, dn, dst); }
    void and_(Size s, const Ea& src, int dn) { to_dn(0xC000, s, src, dn); }
    void or_(Size s, const Ea& src, int dn) { to_dn(0x8000, s, src, dn); }
    void cmp(Size s, const Ea& src, int dn) { to_dn(0xB000, s, src, dn); }
    void eor(Size s, int dn, const Ea& dst) { from_dn(0xB000, s, dn, dst); }
    void adda(Size s, const Ea& src, int an);
    void cmpa(Size s, const Ea& src, int an);
    void addi(Size s, uint32_t value, const Ea& dst) { immediate(0x0600, s, value, dst); }
    void subi(Size s, uint32_t value, const Ea& dst) { immediate(0x0400, s, value, dst); }
    void cmpi(Size s, uint32_t value, const Ea& dst) { immediate(0x0C00, s, value, dst); }
    void andi(Size s, uint32_t value, const Ea& dst) { immediate(0x0200, s, value, dst); }
    void ori(Size s, uint32_t value, const Ea& dst) { immediate(0x0000, s, value, dst); }
    void eori(Size s, uint32_t value, const Ea& dst) { immediate(0x0A00, s, value, dst); }
    void addq(Size s, int value, const Ea& dst) { quick(0x5000, s, value, dst); }
    void subq(Size s, int value, const Ea& dst) { quick(0x5100, s, value, dst); }
    // Control: branches take a label (16-bit displacement); bra_s a short one.
    void bcc(Cond c, const std::string& target);
    void bra(const std::string& target) { bcc(T, target); }
    void bsr(const std::string& target) { bcc(F, target); }
    void bra_s(const std::string& target);  // the label must be bound, within -128..127
    void dbcc(Cond c, int dn, const std::string& target);
    void dbra(int dn, const std::string& target) { dbcc(F, dn, target); }
    void scc(Cond c, const Ea& dst) { ea_op(uint16_t(0x50C0 | c << 8), dst, B); }
    void jmp(const Ea& target) { ea_op(0x4EC0, target, L); }
    void jsr(const Ea& target) { ea_op(0x4E80, target, L); }
    void rts() { word(0x4E75); }
    void nop() { word(0x4E71); }
    void illegal() { word(0x4AFC); }
    void move_to_sr(uint16_t value) { word(0x46FC), word(value); }
    void rte() { word(0x4E73); }
    void stop(uint16_t sr) { word(0x4E72), word(sr); }
    // Shifts and rotates: by 1-8 in the opcode, by a data register's count,
    // or a memory word by one.
    enum Shift { SH_AS = 0, SH_LS, SH_ROX, SH_RO };
    void shift(Shift k, bool left, Size s, int count, int dn) {
        word(uint16_t(0xE000 | (count & 7) << 9 | left << 8 | size_bits(s) | k << 3 | (dn & 7)));
    }
    void shift_reg(Shift k, bool left, Size s, int dcount, int dn) {
        word(uint16_t(0xE020 | (dcount & 7) << 9 | left << 8 | size_bits(s) | k << 3 | (dn & 7)));
    }
    void shift_mem(Shift k, bool left, const Ea& dst) { ea_op(uint16_t(0xE0C0 | k << 9 | left << 8), dst, W); }
    void lsl(Size s, int count, int dn) { shift(SH_LS, true, s, count, dn); }
    void lsr(Size s, int count, int dn) { shift(SH_LS, false, s, count, dn); }
    void asl(Size s, int count, int dn) { shift(SH_AS, true, s, count, dn); }
    void asr(Size s, int count, int dn) { shift(SH_AS, false, s, count, dn); }
    // Bit operations: the bit number as an immediate or in a data register.
    enum BitOp { BTST = 0, BCHG, BCLR, BSET };
    void bit(BitOp op, int number, const Ea& dst) {
        word(uint16_t(0x0800 | op << 6 | dst.field));
        word(uint16_t(number & 0xFF));
        ext_words(dst, B);
    }
    void bit_reg(BitOp op, int dn, const Ea& dst) { ea_op(uint16_t(0x0100 | (dn & 7) << 9 | op << 6), dst, B); }
    void btst(int number, const Ea& dst) { bit(BTST, number, dst); }
    void bset(int number, const Ea& dst) { bit(BSET, number, dst); }
    // BCD: Dy,Dx or -(Ay),-(Ax).
    void abcd(int dy, int dx) { word(uint16_t(0xC100 | (dx & 7) << 9 | (dy & 7))); }
    void abcd_mem(int ay, int ax) { word(uint16_t(0xC108 | (ax & 7) << 9 | (ay & 7))); }
    void sbcd(int dy, int dx) { word(uint16_t(0x8100 | (dx & 7) << 9 | (dy & 7))); }
    void sbcd_mem(int ay, int ax) { word(uint16_t(0x8108 | (ax & 7) << 9 | (ay & 7))); }
    void nbcd(const Ea& dst) { ea_op(0x4800, dst, B); }
    // Word multiply and divide into a data register.
    void mulu(const Ea& src, int dn) { ea_op(uint16_t(0xC0C0 | (dn & 7) << 9), src, W); }
    void muls(const Ea& src, int dn) { ea_op(uint16_t(0xC1C0 | (dn & 7) << 9), src, W); }
    void divu(const Ea& src, int dn) { ea_op(uint16_t(0x80C0 | (dn & 7) << 9), src, W); }
    void divs(const Ea& src, int dn) { ea_op(uint16_t(0x81C0 | (dn & 7) << 9), src, W); }
    // MOVEM with a register list whose bit n is register n (D0-D7, A0-A7);
    // the emitter reverses it for -(An).
    void movem_store(Size s, uint16_t list, const Ea& dst);
    void movem_load(Size s, uint16_t list, const Ea& src);
    void movep(Size s, int dx, int16_t d16, int ay, bool to_memory) {
        word(uint16_t(0x0108 | (dx & 7) << 9 | to_memory << 7 | (s == L) << 6 | (ay & 7)));
        word(uint16_t(d16));
    }
    void chk(const Ea& bound, int dn) { ea_op(uint16_t(0x4180 | (dn & 7) << 9), bound, W); }
    void tas(const Ea& dst) { ea_op(0x4AC0, dst, B); }
    void trap(int n) { word(uint16_t(0x4E40 | (n & 15))); }
    void trapv() { word(0x4E76); }
    void link(int an, int16_t d16) { word(uint16_t(0x4E50 | (an & 7))), word(uint16_t(d16)); }
    void unlk(int an) { word(uint16_t(0x4E58 | (an & 7))); }
    void move_to_usp(int an) { word(uint16_t(0x4E60 | (an & 7))); }
    void move_from_usp(int an) { word(uint16_t(0x4E68 | (an & 7))); }
    void move_from_sr(const Ea& dst) { ea_op(0x40C0, dst, W); }
    void move_to_ccr(const Ea& src) { ea_op(0x44C0, src, W); }
    void andi_ccr(uint8_t v) { word(0x023C), word(v); }
    void ori_ccr(uint8_t v) { word(0x003C), word(v); }
    void eori_ccr(uint8_t v) { word(0x0A3C), word(v); }
    void andi_sr(uint16_t v) { word(0x027C), word(v); }
    void ori_sr(uint16_t v) { word(0x007C), word(v); }
    void eori_sr(uint16_t v) { word(0x0A7C), word(v); }
    void rtr() { word(0x4E77); }
    void reset() { word(0x4E70); }

private:
    static uint16_t size_bits(Size s) { return s == B ? 0x00 : s == W ? 0x40 : 0x80; }
    void put(uint32_t address, uint8_t b);
    void put_word(uint32_t address, uint16_t w);
    // The opcode word, then the effective address's extension words.
    void ea_op(uint16_t opcode, const Ea& e, Size s);
    void ext_words(const Ea& e, Size s);
    void unary(uint16_t base, Size s, const Ea& dst) { ea_op(uint16_t(base | size_bits(s)), dst, s); }
    void to_dn(uint16_t base, Size s, const Ea& src, int dn) {
        ea_op(uint16_t(base | (dn & 7) << 9 | size_bits(s)), src, s);
    }
    void from_dn(uint16_t base, Size s, int dn, const Ea& dst) {
        ea_op(uint16_t(base | (dn & 7) << 9 | 0x100 | size_bits(s)), dst, s);
    }
    void immediate(uint16_t base, Size s, uint32_t value, const Ea& dst);
    void quick(uint16_t base, Size s, int value, const Ea& dst) {
        ea_op(uint16_t(base | (value & 7) << 9 | size_bits(s)), dst, s);
    }

    uint32_t org_;
    uint32_t pc_;
    std::vector<uint8_t> image_;
    enum class Fix { Rel16, Abs32 };
    struct Fixup {
        uint32_t at;    // address of the word (or long) to fill
        uint32_t base;  // the displacement's base (Rel16)
        std::string target;
        Fix kind;
    };
    EmitterLabels<uint32_t, Fixup> labels_;
    void fix(const Fixup& f, uint32_t target);
};

}  // namespace vt
