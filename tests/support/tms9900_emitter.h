// The TMS9900 family's test assembler: instruction words by format, written
// into a memory image at a moving address. Operands are (T, register) pairs
// with an optional address word for the symbolic and indexed forms.
#pragma once
#include <cstdint>

namespace vt {

struct T99Op {
    uint16_t t, r;
    int32_t word = -1;  // symbolic or indexed address, else -1
};
inline T99Op R(uint16_t n) { return {0, n}; }
inline T99Op IND(uint16_t n) { return {1, n}; }
inline T99Op SYM(uint16_t a) { return {2, 0, a}; }
inline T99Op IDX(uint16_t a, uint16_t n) { return {2, n, a}; }
inline T99Op INC(uint16_t n) { return {3, n}; }

class Tms9900Emitter {
public:
    // `byte_xor` is 1 for memory held as host 16-bit words (the TMS9900's
    // bus), 0 for byte memory (the 8-bit-bus builds).
    Tms9900Emitter(uint8_t* memory, uint16_t origin, uint16_t byte_xor = 0)
        : mem_(memory), pc_(origin), bx_(byte_xor) {}
    uint16_t pc() const { return pc_; }
    void org(uint16_t a) { pc_ = a; }
    void word(uint16_t w) {
        mem_[pc_ ^ bx_] = uint8_t(w >> 8);
        mem_[uint16_t(pc_ + 1) ^ bx_] = uint8_t(w);
        pc_ = uint16_t(pc_ + 2);
    }

    // Two-operand: operation 2 SZC, 3 S, 4 C, 5 A, 6 MOV, 7 SOC; byte form with `byte`.
    void two(int op, bool byte, T99Op s, T99Op d) {
        word(uint16_t((op << 13) | (byte << 12) | (d.t << 10) | (d.r << 6) | (s.t << 4) | s.r));
        extra(s), extra(d);
    }
    void szc(T99Op s, T99Op d) { two(2, false, s, d); }
    void s(T99Op s, T99Op d) { two(3, false, s, d); }
    void c(T99Op s, T99Op d) { two(4, false, s, d); }
    void a(T99Op s, T99Op d) { two(5, false, s, d); }
    void mov(T99Op s, T99Op d) { two(6, false, s, d); }
    void soc(T99Op s, T99Op d) { two(7, false, s, d); }
    void szcb(T99Op s, T99Op d) { two(2, true, s, d); }
    void sb(T99Op s, T99Op d) { two(3, true, s, d); }
    void cb(T99Op s, T99Op d) { two(4, true, s, d); }
    void ab(T99Op s, T99Op d) { two(5, true, s, d); }
    void movb(T99Op s, T99Op d) { two(6, true, s, d); }
    void socb(T99Op s, T99Op d) { two(7, true, s, d); }

    // Register and operand: 0x2000 COC, 0x2400 CZC, 0x2800 XOR, 0x2C00 XOP,
    // 0x3000 LDCR, 0x3400 STCR, 0x3800 MPY, 0x3C00 DIV.
    void reg_op(uint16_t base, T99Op s, uint16_t d) {
        word(uint16_t(base | ((d & 15) << 6) | (s.t << 4) | s.r));
        extra(s);
    }
    void coc(T99Op s, uint16_t d) { reg_op(0x2000, s, d); }
    void czc(T99Op s, uint16_t d) { reg_op(0x2400, s, d); }
    void xor_(T99Op s, uint16_t d) { reg_op(0x2800, s, d); }
    void xop(T99Op s, uint16_t n) { reg_op(0x2C00, s, n); }
    void ldcr(T99Op s, uint16_t count) { reg_op(0x3000, s, count); }
    void stcr(T99Op s, uint16_t count) { reg_op(0x3400, s, count); }
    void mpy(T99Op s, uint16_t d) { reg_op(0x3800, s, d); }
    void div(T99Op s, uint16_t d) { reg_op(0x3C00, s, d); }

    // Single operand: 0x0400 BLWP ... 0x0740 ABS.
    void single(uint16_t base, T99Op s) {
        word(uint16_t(base | (s.t << 4) | s.r));
        extra(s);
    }
    void blwp(T99Op s) { single(0x0400, s); }
    void b(T99Op s) { single(0x0440, s); }
    void x(T99Op s) { single(0x0480, s); }
    void clr(T99Op s) { single(0x04C0, s); }
    void neg(T99Op s) { single(0x0500, s); }
    void inv(T99Op s) { single(0x0540, s); }
    void inc(T99Op s) { single(0x0580, s); }
    void inct(T99Op s) { single(0x05C0, s); }
    void dec(T99Op s) { single(0x0600, s); }
    void dect(T99Op s) { single(0x0640, s); }
    void bl(T99Op s) { single(0x0680, s); }
    void swpb(T99Op s) { single(0x06C0, s); }
    void seto(T99Op s) { single(0x0700, s); }
    void abs(T99Op s) { single(0x0740, s); }
    void rt() { b(IND(11)); }

    // Immediate and control.
    void li(uint16_t r, uint16_t v) { word(uint16_t(0x0200 | r)), word(v); }
    void ai(uint16_t r, uint16_t v) { word(uint16_t(0x0220 | r)), word(v); }
    void andi(uint16_t r, uint16_t v) { word(uint16_t(0x0240 | r)), word(v); }
    void ori(uint16_t r, uint16_t v) { word(uint16_t(0x0260 | r)), word(v); }
    void ci(uint16_t r, uint16_t v) { word(uint16_t(0x0280 | r)), word(v); }
    void stwp(uint16_t r) { word(uint16_t(0x02A0 | r)); }
    void stst(uint16_t r) { word(uint16_t(0x02C0 | r)); }
    void lwpi(uint16_t v) { word(0x02E0), word(v); }
    void limi(uint16_t v) { word(0x0300), word(v); }
    void idle() { word(0x0340); }
    void rset() { word(0x0360); }
    void rtwp() { word(0x0380); }
    void ckon() { word(0x03A0); }
    void ckof() { word(0x03C0); }
    void lrex() { word(0x03E0); }

    // Shifts: count 0 takes it from R0.
    void sra(uint16_t r, uint16_t n) { word(uint16_t(0x0800 | (n << 4) | r)); }
    void srl(uint16_t r, uint16_t n) { word(uint16_t(0x0900 | (n << 4) | r)); }
    void sla(uint16_t r, uint16_t n) { word(uint16_t(0x0A00 | (n << 4) | r)); }
    void src(uint16_t r, uint16_t n) { word(uint16_t(0x0B00 | (n << 4) | r)); }

    // Jumps (0x1000 JMP ... 0x1C00 JOP) and CRU bits (0x1D00 SBO, 0x1E00 SBZ,
    // 0x1F00 TB), with a signed displacement in words.
    void jump(uint16_t base, int d) { word(uint16_t(base | (d & 0xFF))); }
    // A jump to `target`, relative to the word after it.
    void jump_to(uint16_t base, uint16_t target) { jump(base, (int16_t(target - pc_ - 2)) / 2); }

private:
    void extra(const T99Op& o) {
        if (o.t == 2) word(uint16_t(o.word));
    }
    uint8_t* mem_;
    uint16_t pc_;
    uint16_t bx_;
};

}  // namespace vt
