// The 2650 checksum program shared by the core's tests and its benchmark: a
// loop over a table of operand pairs running ADD, SUB and COM in both
// compare modes, decimal adjust after BCD add and subtract, both rotates with
// and without WC, the program-status instructions, indexed and indirect
// addressing across page ends, branches, a count-down loop and ZBSR, each
// result and PSL folded into two running sums in RAM. And a model written
// from the processor manual's rules (not from the core) giving the sums, the
// number of instructions and the cycles up to the program's end.
#pragma once
#include <cstdint>
#include <vector>

#include "s2650_emitter.h"

namespace vt::s2650sum {

using namespace vt::s26;

// Code in page 1; its variables too (absolute data addresses name the
// current page); the indexed data fills page 2; the ZBSR routines are in
// page 0.
inline constexpr uint16_t ORIGIN = 0x2100, TABLE = 0x3C00, VA = 0x3D00, VB = 0x3D01, VAB = 0x3D02, VBB = 0x3D03,
                          RES = 0x3D04, TMP = 0x3D05, SUMA = 0x3D06, SUMB = 0x3D07, PTR1 = 0x3D10, PTR2 = 0x3FFF,
                          STOP = 0x3F00;
inline constexpr uint16_t PTR1_TARGET = 0x5F80, PTR2_TARGET = 0x5FF0;

// PSL bits.
inline constexpr uint8_t P_C = 0x01, P_COM = 0x02, P_OVF = 0x04, P_WC = 0x08, P_RS = 0x10, P_IDC = 0x20;

// Operand pairs: a, b (any bytes), then a and b in BCD.
struct Pair {
    uint8_t a, b, abcd, bbcd;
};
inline const Pair pairs[] = {
    {0x00, 0x00, 0x00, 0x00}, {0xFF, 0x01, 0x99, 0x01}, {0x7F, 0x01, 0x10, 0x01}, {0x80, 0x80, 0x50, 0x50},
    {0x80, 0x7F, 0x00, 0x01}, {0x0F, 0x01, 0x09, 0x01}, {0x10, 0x01, 0x45, 0x55}, {0x01, 0xFF, 0x01, 0x99},
    {0x99, 0x01, 0x99, 0x99}, {0x55, 0xAA, 0x38, 0x47}, {0x3C, 0xC3, 0x62, 0x19}, {0xFE, 0xFF, 0x00, 0x99},
    {0x40, 0x40, 0x81, 0x19}, {0x08, 0x08, 0x08, 0x08}, {0x12, 0x34, 0x12, 0x34}, {0xF0, 0x0F, 0x70, 0x29},
    {0x7F, 0x80, 0x23, 0x77}, {0xA5, 0x5A, 0x66, 0x34}, {0x01, 0x00, 0x90, 0x10}, {0xC8, 0x38, 0x05, 0x95},
    {0x33, 0xEE, 0x17, 0x28}, {0x81, 0x81, 0x44, 0x56}, {0x6D, 0x92, 0x00, 0x00}, {0xE1, 0x20, 0x31, 0x69},
};
inline constexpr int COUNT = sizeof pairs / sizeof pairs[0];

// The register-form operations run with each PSL.
inline const uint8_t carry_psls[] = {0, P_C, P_WC, P_WC | P_C};
inline const uint8_t compare_psls[] = {0, P_COM};

// A byte of the page-2 data at an address.
inline uint8_t page2_byte(uint32_t a) { return uint8_t((a * 13) ^ (a >> 5)); }

// The ZBSR routines in page 0: +0x10 EORZ R1; -8 (0x1FF8) IORI R0,0x81;
// through the pointer at 0x0020, 0x0030 ANDI R0,0x3C.
inline constexpr uint8_t ZB_PLUS = 0x10, ZB_MINUS = 0x78, ZB_INDIRECT = 0xA0;

struct Program {
    vt::S2650Emitter e{ORIGIN};
    uint16_t start = ORIGIN, done = 0;
};

inline Program build() {
    Program p;
    vt::S2650Emitter& e = p.e;
    // Forward relative branches: the position of the opcode, patched when
    // the target is known.
    auto patch_rel = [&](uint16_t at, uint16_t target) {
        const int d = int(target & 0x1FFF) - int((at + 2) & 0x1FFF);
        e.image()[(at + 1) & 0x7FFF] = uint8_t((e.image()[(at + 1) & 0x7FFF] & 0x80) | (d & 0x7F));
    };
    auto patch_abs = [&](uint16_t at, uint16_t target) {
        e.image()[(at + 1) & 0x7FFF] = uint8_t((e.image()[(at + 1) & 0x7FFF] & 0x80) | ((target >> 8) & 0x7F));
        e.image()[(at + 2) & 0x7FFF] = uint8_t(target);
    };
    std::vector<uint16_t> fold_calls;
    auto fold = [&] {
        fold_calls.push_back(e.here());
        e.babs(BST, UN, 0);
    };
    auto load_pair = [&](uint16_t first, uint16_t second) {
        e.a(LOD, 0, first);
        e.a(LOD, 1, second);
    };
    auto with_psl = [&](uint8_t psl) {
        e.i(LOD, 0, psl);
        e.byte(LPSL);
    };
    auto result_and_psl = [&] {
        e.a(STR, 0, RES);
        e.byte(SPSL);
        fold();
    };

    e.i(LOD, 3, 0xFF);
    e.z(EOR, 0);
    e.a(STR, 0, SUMA);
    e.a(STR, 0, SUMB);
    const uint16_t loop = e.here();
    for (uint16_t v : {VA, VB, VAB, VBB}) {
        e.a(LOD, 3, TABLE, INC_INDEX);
        e.a(STR, 0, v);
    }
    for (uint8_t psl : carry_psls) {  // ADDZ R1
        with_psl(psl);
        load_pair(VA, VB);
        e.z(ADD, 1);
        result_and_psl();
    }
    for (uint8_t psl : carry_psls) {  // SUBA R0,VB
        with_psl(psl);
        load_pair(VA, VB);
        e.a(SUB, 0, VB);
        result_and_psl();
    }
    for (uint8_t psl : compare_psls) {  // COMR R0 through a pointer to VB
        with_psl(psl);
        load_pair(VA, VB);
        e.rel(BCT, UN, 2);
        const uint16_t ptr = e.here();
        e.word(VB);
        e.rel_to(COM, 0, ptr, true);
        result_and_psl();
    }
    // BCD add (the 0x66 bias first) and subtract, each then DAR.
    with_psl(0);
    load_pair(VAB, VBB);
    e.i(ADD, 0, 0x66);
    e.z(ADD, 1);
    e.z(DAR, 0);
    result_and_psl();
    with_psl(0);
    load_pair(VAB, VBB);
    e.z(SUB, 1);
    e.z(DAR, 0);
    result_and_psl();
    for (uint8_t rot : {RRR, RRL}) {
        for (uint8_t psl : carry_psls) {
            with_psl(psl);
            e.a(LOD, 0, VA);
            e.z(rot, 0);
            result_and_psl();
        }
    }
    // PSL: loaded from a (without RS), then PPSL, CPSL, TPSL.
    e.a(LOD, 0, VA);
    e.i(AND, 0, uint8_t(~P_RS));
    e.byte(LPSL);
    e.imm(PPSL, 0x05);
    e.imm(CPSL, 0x22);
    e.byte(SPSL);
    e.a(STR, 0, RES);
    e.imm(TPSL, 0x09);
    e.byte(SPSL);
    fold();
    // PSU: loaded from b (SENSE kept high), then PPSU, CPSU, TPSU.
    e.a(LOD, 0, VB);
    e.i(AND, 0, 0x67);
    e.i(IOR, 0, 0x80);
    e.byte(LPSU);
    e.imm(PPSU, 0x02);
    e.imm(CPSU, 0x41);
    e.imm(TPSU, 0x22);
    e.byte(SPSL);
    e.a(STR, 0, RES);
    e.byte(SPSU);
    fold();
    // Indexed through pointers into page 2, wrapping at the page's end; the
    // second pointer's bytes straddle the end of page 1.
    e.a(LOD, 2, VB);
    e.a(LOD, 2, PTR1, INDEX, true);
    e.a(STR, 0, RES);
    e.a(LOD, 2, PTR2, DEC_INDEX, true);
    fold();
    // Branches on a compare in both modes.
    for (uint8_t psl : compare_psls) {
        with_psl(psl);
        load_pair(VA, VB);
        e.z(COM, 1);
        const uint16_t to_gt = e.here();
        e.rel(BCT, 1, 0);
        const uint16_t to_eq = e.here();
        e.babs(BCF, 2, 0);
        e.i(LOD, 0, 0x11);
        const uint16_t lt_out = e.here();
        e.rel(BCT, UN, 0);
        patch_rel(to_gt, e.here());
        e.i(LOD, 0, 0x22);
        const uint16_t gt_out = e.here();
        e.babs(BCT, UN, 0);
        patch_abs(to_eq, e.here());
        e.i(LOD, 0, 0x33);
        patch_rel(lt_out, e.here());
        patch_abs(gt_out, e.here());
        result_and_psl();
    }
    // A count-down loop of (b AND 15) turns, 256 for 0.
    e.a(LOD, 1, VB);
    e.i(AND, 1, 0x0F);
    e.i(LOD, 0, 0);
    const uint16_t turn = e.here();
    e.i(ADD, 0, 3);
    e.rel_to(BDR, 1, turn);
    result_and_psl();
    // ZBSR forwards, backwards and indirect.
    load_pair(VA, VB);
    e.imm(ZBSR, ZB_PLUS);
    e.imm(ZBSR, ZB_MINUS);
    e.imm(ZBSR, ZB_INDIRECT);
    result_and_psl();

    e.i(COM, 3, uint8_t(4 * COUNT - 1));
    e.babs(BCF, 0, loop);
    p.done = e.here();
    e.a(STR, 0, STOP);
    e.rel(BCT, UN, -2);

    const uint16_t fold_at = e.here();
    e.a(STR, 0, TMP);
    e.z(EOR, 0);
    e.byte(LPSL);
    e.a(LOD, 0, SUMA);
    e.a(ADD, 0, RES);
    e.a(STR, 0, SUMA);
    e.a(ADD, 0, SUMB);
    e.a(STR, 0, SUMB);
    e.a(LOD, 0, SUMA);
    e.a(ADD, 0, TMP);
    e.a(STR, 0, SUMA);
    e.a(ADD, 0, SUMB);
    e.a(STR, 0, SUMB);
    e.byte(0x17);  // RETC UN
    for (uint16_t at : fold_calls) patch_abs(at, fold_at);

    // Page 0 routines and pointers.
    e.org(0x0010);
    e.z(EOR, 1).byte(0x17);
    e.org(0x1FF8);
    e.i(IOR, 0, 0x81).byte(0x17);
    e.org(0x0020);
    e.word(0x0030);
    e.org(0x0030);
    e.i(AND, 0, 0x3C).byte(0x17);
    // Data.
    e.org(PTR1);
    e.word(PTR1_TARGET);
    e.image()[PTR2] = uint8_t(PTR2_TARGET >> 8);
    e.image()[PTR2 & 0x6000] = uint8_t(PTR2_TARGET);
    for (int i = 0; i < COUNT; i++) {
        const Pair& q = pairs[i];
        const uint8_t bytes[4] = {q.a, q.b, q.abcd, q.bbcd};
        for (int k = 0; k < 4; k++) e.image()[TABLE + 4 * i + k] = bytes[k];
    }
    for (uint32_t a = 0x4000; a < 0x6000; a++) e.image()[a] = page2_byte(a);
    return p;
}

// ---------------------------------------------------------------------------
// The model: the manual's flag rules on plain integers.

struct Model {
    uint8_t psl = 0, psu = 0;
    uint8_t sum_a = 0, sum_b = 0;
    int64_t instructions = 0, cycles = 0;

    void count(int n, int c) {
        instructions += n;
        cycles += c;
    }
    static uint8_t cc(uint8_t v) { return v == 0 ? 0x00 : (v & 0x80) ? 0x80 : 0x40; }
    void set_cc(uint8_t v) { psl = uint8_t((psl & 0x3F) | cc(v)); }
    // Binary addition: C the carry out of bit 7, IDC out of bit 3, OVF when
    // both operands have one sign and the sum the other.
    uint8_t add(uint8_t a, uint8_t b) {
        const int cin = ((psl & P_WC) && (psl & P_C)) ? 1 : 0;
        const int sum = a + b + cin;
        const uint8_t r = uint8_t(sum);
        const bool idc = (a & 15) + (b & 15) + cin > 15;
        const bool ovf = ((a & 0x80) == (b & 0x80)) && ((r & 0x80) != (a & 0x80));
        psl = uint8_t((psl & (P_RS | P_WC | P_COM)) | cc(r) | (idc ? P_IDC : 0) | (ovf ? P_OVF : 0) |
                      (sum > 0xFF ? P_C : 0));
        return r;
    }
    // Subtraction: C and IDC set when bit 7 and bit 3 did not borrow; OVF when
    // the operands' signs differ and the result's sign is the subtrahend's.
    uint8_t sub(uint8_t a, uint8_t b) {
        const int bin = ((psl & P_WC) && !(psl & P_C)) ? 1 : 0;
        const int diff = a - b - bin;
        const uint8_t r = uint8_t(diff);
        const bool idc = (a & 15) - (b & 15) - bin >= 0;
        const bool ovf = ((a & 0x80) != (b & 0x80)) && ((r & 0x80) == (b & 0x80));
        psl = uint8_t((psl & (P_RS | P_WC | P_COM)) | cc(r) | (idc ? P_IDC : 0) | (ovf ? P_OVF : 0) |
                      (diff >= 0 ? P_C : 0));
        return r;
    }
    void compare(uint8_t a, uint8_t b) {
        const int x = (psl & P_COM) ? a : int8_t(a), y = (psl & P_COM) ? b : int8_t(b);
        psl = uint8_t((psl & 0x3F) | (x < y ? 0x80 : x > y ? 0x40 : 0));
    }
    // Decimal adjust: 0xA added to each digit whose carry (C, IDC) is clear,
    // without carries between digits; no flag changes.
    uint8_t dar(uint8_t v) const {
        uint8_t hi = v >> 4, lo = v & 15;
        if (!(psl & P_C)) hi = (hi + 10) & 15;
        if (!(psl & P_IDC)) lo = (lo + 10) & 15;
        return uint8_t(hi << 4 | lo);
    }
    uint8_t rotate(uint8_t v, bool right) {
        uint8_t r;
        if (psl & P_WC) {
            const uint8_t cin = psl & P_C;
            const uint8_t cout = right ? (v & 1) : (v >> 7);
            r = right ? uint8_t(v >> 1 | cin << 7) : uint8_t(v << 1 | cin);
            psl = uint8_t((psl & ~(P_C | P_IDC)) | cout | (r & 0x20));
        } else {
            r = right ? uint8_t(v >> 1 | v << 7) : uint8_t(v << 1 | v >> 7);
        }
        psl = uint8_t((psl & 0x3B) | cc(r) | (((r ^ v) & 0x80) ? P_OVF : 0));
        return r;
    }
    // FOLD: A += res, B += A, A += x, B += A, with PSL first cleared; the
    // flags of the last addition stay. 14 instructions, 51 cycles, and the
    // call.
    void fold(uint8_t res, uint8_t x) {
        psl = 0;
        sum_a = add(sum_a, res);
        sum_b = add(sum_a, sum_b);
        sum_a = add(sum_a, x);
        sum_b = add(sum_a, sum_b);
        count(1 + 14, 3 + 4 + 2 + 2 + 10 * 4 + 3);
    }
    void fold_result() { fold(res, psl_read()); }
    // SPSL: R0 = PSL, then CC from it.
    uint8_t psl_read() {
        const uint8_t v = psl;
        set_cc(v);
        return v;
    }
    uint8_t res = 0;

    void run() {
        count(4, 2 + 2 + 4 + 4);
        for (const Pair& q : pairs) {
            count(8, 8 * 4);
            const uint8_t a = q.a, b = q.b;
            auto start = [&](uint8_t p, bool bcd) {  // LODI, LPSL, LODA, LODA
                psl = p;
                set_cc(bcd ? q.bbcd : b);
                count(4, 2 + 2 + 4 + 4);
            };
            auto finish = [&](uint8_t r) {  // STRA, SPSL, then the fold
                res = r;
                count(2, 4 + 2);
                fold_result();
            };
            for (uint8_t p : carry_psls) {
                start(p, false);
                const uint8_t r = add(a, b);
                count(1, 2);
                finish(r);
            }
            for (uint8_t p : carry_psls) {
                start(p, false);
                const uint8_t r = sub(a, b);
                count(1, 4);
                finish(r);
            }
            for (uint8_t p : compare_psls) {
                start(p, false);
                compare(a, b);
                count(2, 3 + 3 + 2);  // BCTR over the pointer, COMR indirect
                finish(a);
            }
            start(0, true);
            {
                uint8_t r = add(q.abcd, 0x66);
                r = add(r, q.bbcd);
                r = dar(r);
                count(3, 2 + 2 + 3);
                finish(r);
            }
            start(0, true);
            {
                uint8_t r = sub(q.abcd, q.bbcd);
                r = dar(r);
                count(2, 2 + 3);
                finish(r);
            }
            for (bool right : {true, false}) {
                for (uint8_t p : carry_psls) {
                    psl = p;
                    set_cc(a);
                    count(3, 2 + 2 + 4);
                    const uint8_t r = rotate(a, right);
                    count(1, 2);
                    finish(r);
                }
            }
            // PSL group.
            {
                const uint8_t v = uint8_t(a & ~P_RS);
                psl = v;
                psl |= 0x05;
                psl &= uint8_t(~0x22);
                res = psl_read();
                const uint8_t t = psl;
                psl = uint8_t((psl & 0x3F) | (((t & 0x09) != 0x09) ? 0x80 : 0));
                count(9, 4 + 2 + 2 + 3 + 3 + 2 + 4 + 3 + 2);
                fold(res, psl_read());
            }
            // PSU group (the stack pointer moves; the fold's call uses it).
            {
                psu = uint8_t(((b & 0x67) | 0x80 | 0x02) & ~0x41);
                set_cc(uint8_t((b & 0x67) | 0x80));
                psl = uint8_t((psl & 0x3F) | (((psu & 0x22) != 0x22) ? 0x80 : 0));
                res = psl_read();
                const uint8_t u = uint8_t(psu & 0xE7);
                set_cc(u);
                count(10, 4 + 2 + 2 + 2 + 3 + 3 + 3 + 2 + 4 + 2);
                fold(res, u);
            }
            // Indexed loads through the pointers.
            {
                const uint8_t r2 = uint8_t(b - 1);
                const uint8_t first = page2_byte(0x4000 + ((0x1F80 + b) & 0x1FFF));
                const uint8_t second = page2_byte(0x4000 + ((0x1FF0 + r2) & 0x1FFF));
                count(4, 4 + 6 + 4 + 6);
                fold(first, second);
            }
            for (uint8_t p : compare_psls) {
                start(p, false);
                compare(a, b);
                count(1, 2);
                uint8_t r;
                if ((psl & 0xC0) == 0x40) {  // BCTR taken, LODI, BCTA
                    r = 0x22;
                    count(3, 3 + 2 + 3);
                } else if ((psl & 0xC0) == 0x80) {  // both fall through, LODI, BCTR
                    r = 0x11;
                    count(4, 3 + 3 + 2 + 3);
                } else {  // BCFA taken, LODI
                    r = 0x33;
                    count(3, 3 + 3 + 2);
                }
                set_cc(r);
                finish(r);
            }
            {
                const int turns = (b & 15) ? (b & 15) : 256;
                uint8_t r = 0;
                for (int k = 0; k < turns; k++) r = add(r, 3);
                count(3 + 2 * turns, 4 + 2 + 2 + 5 * turns);
                finish(r);
            }
            {
                uint8_t r = uint8_t(((a ^ b) | 0x81) & 0x3C);
                set_cc(r);
                count(2 + 3 + 3 * 2, 4 + 4 + 3 + 3 + 5 + 3 * (2 + 3));
                finish(r);
            }
            count(2, 2 + 3);  // COMI R3, BCFA
        }
    }
};

inline Model model() {
    Model m;
    m.run();
    return m;
}

}  // namespace vt::s2650sum
