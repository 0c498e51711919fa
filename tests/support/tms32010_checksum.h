// The TMS320C10 checksum program shared by the core's tests and its
// benchmark, and a model of the processor written from the user's guide that
// runs the same program image and gives the checksum and the cycle total.
//
// The program walks a table of operand pairs with AR0 and counts the pairs
// down with BANZ on AR1. Each pair goes through shifted adds and subtracts,
// the high and low half forms, a 16-step SUBC division, the multiplier with
// its accumulate forms, saturation both ways, a subroutine of logic
// operations, and a table write and read of program memory; after every step
// a subroutine folds ACC and STR into a two-word sum kept at data 0x15-0x16.
#pragma once
#include <cstdint>
#include <vector>

#include "tms32010_emitter.h"

namespace vt::c10sum {

using namespace vt::c10;

// Data addresses (page 0).
inline constexpr uint8_t X = 0x10, Y = 0x11, TLO = 0x12, THI = 0x13, STS = 0x14, SUML = 0x15, SUMH = 0x16,
                         K = 0x17, MASK = 0x18, BASE = 0x19, TABLE = 0x20;
inline const uint16_t operands[][2] = {
    {0x0000, 0x0001}, {0x0001, 0xFFFF}, {0x7FFF, 0x0001}, {0x8000, 0x8000}, {0xFFFF, 0x7FFF},
    {0x1234, 0x00FF}, {0x0080, 0x007F}, {0x5555, 0xAAAA}, {0x8001, 0x0002}, {0x00FF, 0xFF00},
    {0x4000, 0x3FFF}, {0x0FED, 0x0003},
};
inline constexpr int COUNT = sizeof operands / sizeof operands[0];

// The data memory the program starts with (words 0-255).
inline std::vector<uint16_t> initial_data() {
    std::vector<uint16_t> d(256, 0);
    d[MASK] = 0x00FF;
    d[BASE] = 0x0C00;
    for (int i = 0; i < COUNT; i++) {
        d[TABLE + 2 * i] = operands[i][0];
        d[TABLE + 2 * i + 1] = operands[i][1];
    }
    return d;
}

// The program, from word 0; `done` is its final branch to itself.
inline Tms32010Emitter build(uint16_t* done) {
    Tms32010Emitter e(0);
    auto fold = [&] { e.br(CALL, "fold"); };
    e.w(ROVM).k(LDPK, 0).w(ZAC).m(SACL, SUML).m(SACL, SUMH);
    e.k(LARK, TABLE).k(uint16_t(LARK | 0x100), COUNT - 1);
    e.label("loop");
    e.m(MAR, ind(IND, 0));
    e.m(LAC, INC).m(SACL, X).m(LAC, INC).m(SACL, Y);
    // Shifted adds and subtracts.
    e.m(LAC, X, 4).m(ADD, Y, 12);
    fold();
    e.m(SUB, Y, 7).m(SUB, X, 15);
    fold();
    // High and low halves.
    e.m(ZALH, X).m(ADDH, Y);
    fold();
    e.m(SUBH, X).m(SUBH, Y);
    fold();
    e.m(ZALS, X).m(ADDS, Y).m(SUBS, X).m(SUBS, Y);
    fold();
    // Division: X (zero-extended) by Y, 16 conditional subtracts.
    e.m(ZALS, X);
    for (int i = 0; i < 16; i++) e.m(SUBC, Y);
    fold();
    // The multiplier.
    e.m(LT, X).m(MPY, Y).w(PAC);
    fold();
    e.k(MPYK, 0x1ABC).w(APAC).m(LTA, Y).w(SPAC).m(MPY, X).m(LTD, X);
    fold();
    e.k(MPYK, 0x0123).w(SPAC);
    fold();
    // Saturation both ways.
    e.w(SOVM).m(ZALH, X).m(ADDH, Y).m(ADDH, Y);
    fold();
    e.m(SUBH, X).m(SUBH, Y).m(SUBH, X);
    fold();
    e.w(ROVM).br(BV, "ov_clear");
    e.label("ov_clear");
    e.m(LAC, Y).br(BGEZ, "positive").w(ABS);
    e.label("positive");
    fold();
    // Logic in a subroutine, and a table write and read.
    e.br(CALL, "logic");
    fold();
    e.m(LAC, X).m(AND, MASK).m(ADD, BASE).m(TBLW, Y).m(TBLR, K).m(LAC, K);
    fold();
    e.m(LAC, Y).m(AND, MASK).m(TBLR, K).m(LAC, K).m(DMOV, X);
    fold();
    e.m(MAR, ind(IND, 1)).br(BANZ, "loop");
    e.label("done");
    *done = e.here();
    e.br(B, "done");

    e.label("logic");
    e.m(ZALH, Y).m(OR, X).m(XOR, MASK).br(BNZ, "logic2").w(LACK | 0x5A);
    e.label("logic2");
    fold();
    e.m(AND, Y).br(BLZ, "logic3").m(SUB, MASK, 4);
    e.label("logic3");
    e.w(RET);

    // fold: ACC low, ACC high and STR into a two-word running sum (each word
    // mod 65536, the second adding up the first); OV read and cleared.
    e.label("fold");
    e.m(SACL, TLO).m(SACH, THI).m(SST, STS).br(BV, "fold_ov");
    e.label("fold_ov");
    auto add_word = [&](uint8_t v) {
        e.m(ZALS, SUML).m(ADDS, v).m(SACL, SUML).m(ZALS, SUMH).m(ADDS, SUML).m(SACL, SUMH);
    };
    add_word(TLO);
    add_word(THI);
    // The word SST stored on page 1, whole and its top seven bits alone.
    e.k(LDPK, 1).m(ZALS, STS).k(LDPK, 0).m(SACL, K);
    add_word(K);
    e.m(ZALS, K).m(SACH, K, 7);
    add_word(K);
    e.m(ZALH, THI).m(ADDS, TLO).w(RET);
    return e;
}

struct ModelResult {
    uint32_t sum = 0;
    int64_t cycles = 0;
    int64_t instructions = 0;
    bool ok = false;  // false: the model met an instruction it does not know
};

// The model: registers and memories of its own; products are signed 16 x 16,
// overflow is the 32-bit signed overflow of the accumulator (found on a
// 64-bit sum), latched until BV; OVM saturates. Cycles: one per instruction,
// two for branches, CALL, CALA, RET, PUSH, POP, IN and OUT, three for TBLR
// and TBLW.
inline ModelResult model(const Tms32010Emitter& program, uint16_t done) {
    std::vector<uint16_t> prog(4096);
    for (int i = 0; i < 4096; i++) prog[i] = uint16_t((program.image()[2 * i] << 8) | program.image()[2 * i + 1]);
    std::vector<uint16_t> data = initial_data();
    data.resize(512, 0);
    int64_t acc = 0;
    int32_t p = 0;
    int16_t t = 0;
    uint16_t ar[2] = {0, 0};
    std::vector<uint16_t> stack;
    bool ov = false, ovm = true, intm = true;  // as reset leaves them
    int arp = 0, dp = 0;
    uint16_t pc = 0;
    ModelResult r;
    auto str = [&] {
        return uint16_t((ov ? 0x8000 : 0) | (ovm ? 0x4000 : 0) | (intm ? 0x2000 : 0) | 0x1EFE | (arp << 8) | dp);
    };
    auto set_acc = [&](int64_t v) {
        if (v > INT32_MAX || v < INT32_MIN) {
            ov = true;
            if (ovm) v = v > 0 ? INT32_MAX : INT32_MIN;
            else v = int32_t(uint32_t(uint64_t(v)));
        }
        acc = v;
    };
    while (r.instructions < 1000000) {
        if (pc == done) {
            r.sum = uint32_t(data[SUMH]) << 16 | data[SUML];
            r.ok = true;
            return r;
        }
        const uint16_t op = prog[pc];
        pc = (pc + 1) & 0xFFF;
        r.instructions++;
        const int hi = op >> 8, lo = op & 0xFF;
        // The operand: its address, then the AR and ARP changes.
        const bool ind = lo & 0x80;
        int addr = ind ? (ar[arp] & 0xFF) : dp * 128 + (lo & 0x7F);
        auto modify = [&] {
            if (!ind) return;
            const int step = ((lo & 0x20) ? 1 : 0) - ((lo & 0x10) ? 1 : 0);
            ar[arp] = uint16_t((ar[arp] & 0xFE00) | ((ar[arp] + step) & 0x1FF));
            if (!(lo & 0x08)) arp = lo & 1;
        };
        auto rd = [&] {
            const uint16_t v = data[addr];
            modify();
            return v;
        };
        auto wr = [&](uint32_t v) {
            modify();
            data[addr] = uint16_t(v);
        };
        auto branch = [&](bool taken) { pc = taken ? (prog[pc] & 0xFFF) : ((pc + 1) & 0xFFF); };
        const int shift = hi & 15;
        int cycles = 1;
        if (hi < 0x10) set_acc(acc + (int64_t(int16_t(rd())) << shift));
        else if (hi < 0x20) set_acc(acc - (int64_t(int16_t(rd())) << shift));
        else if (hi < 0x30) acc = int32_t(uint32_t(int32_t(int16_t(rd()))) << shift);
        else if (hi >= 0x58 && hi <= 0x5F) wr(uint32_t(uint32_t(acc) << (hi & 7)) >> 16);
        else if (hi >= 0x70 && hi <= 0x71) ar[hi & 1] = uint16_t(lo);
        else if (hi >= 0x80 && hi <= 0x9F) p = int32_t(t) * ((op & 0x1000) ? (op & 0x1FFF) - 0x2000 : (op & 0x1FFF));
        else switch (op >= 0x7F80 && op <= 0x7F9F ? op : hi << 8) {
            case 0x5000: wr(uint32_t(acc)); break;
            case 0x6000: set_acc(acc + int32_t(uint32_t(rd()) << 16)); break;  // a 32-bit operand
            case 0x6100: set_acc(acc + rd()); break;
            case 0x6200: set_acc(acc - int32_t(uint32_t(rd()) << 16)); break;
            case 0x6300: set_acc(acc - rd()); break;
            case 0x6400: {
                // OV only on an overflow of the subtraction; no saturation.
                const int64_t diff = acc - (int64_t(rd()) << 15);
                if (diff > INT32_MAX || diff < INT32_MIN) ov = true;
                if (int32_t(uint32_t(uint64_t(diff))) >= 0) acc = int32_t(uint32_t(uint64_t(diff)) * 2 + 1);
                else acc = int32_t(uint32_t(acc) * 2);
                break;
            }
            case 0x6500: acc = int32_t(uint32_t(rd()) << 16); break;
            case 0x6600: acc = rd(); break;
            case 0x6700: wr(prog[acc & 0xFFF]); cycles = 3; break;
            case 0x6800: modify(); break;
            case 0x6900: {
                const int a = addr;
                data[a + 1] = rd();
                break;
            }
            case 0x6A00: t = int16_t(rd()); break;
            case 0x6B00: {
                const int a = addr;
                t = int16_t(rd());
                set_acc(acc + p);
                data[a + 1] = uint16_t(t);
                break;
            }
            case 0x6C00: t = int16_t(rd()); set_acc(acc + p); break;
            case 0x6D00: p = int32_t(int16_t(rd())) * t; break;
            case 0x6E00: dp = lo & 1; break;
            case 0x7800: acc = int32_t((uint32_t(acc) & 0xFFFF0000u) | ((uint32_t(acc) ^ rd()) & 0xFFFF)); break;
            case 0x7900: acc = uint32_t(acc) & rd(); break;
            case 0x7A00: acc = int32_t(uint32_t(acc) | rd()); break;
            case 0x7C00: data[ind ? addr : (lo | 0x80)] = str(); break;
            case 0x7D00: prog[acc & 0xFFF] = rd(); cycles = 3; break;
            case 0x7E00: acc = lo; break;
            case 0x7F88:
                if (acc == INT32_MIN) {
                    ov = true;
                    if (ovm) acc = INT32_MAX;
                } else if (acc < 0) {
                    acc = -acc;
                }
                break;
            case 0x7F89: acc = 0; break;
            case 0x7F8A: ovm = false; break;
            case 0x7F8B: ovm = true; break;
            case 0x7F8D: pc = stack.back(); stack.pop_back(); cycles = 2; break;
            case 0x7F8E: acc = p; break;
            case 0x7F8F: set_acc(acc + p); break;
            case 0x7F90: set_acc(acc - p); break;
            case 0xF400: {
                const bool taken = ar[arp] & 0x1FF;
                ar[arp] = uint16_t((ar[arp] & 0xFE00) | ((ar[arp] - 1) & 0x1FF));
                branch(taken);
                cycles = 2;
                break;
            }
            case 0xF500: branch(ov); ov = false; cycles = 2; break;
            case 0xF800: stack.push_back((pc + 1) & 0xFFF); branch(true); cycles = 2; break;
            case 0xF900: branch(true); cycles = 2; break;
            case 0xFA00: branch(acc < 0); cycles = 2; break;
            case 0xFD00: branch(acc >= 0); cycles = 2; break;
            case 0xFE00: branch(acc != 0); cycles = 2; break;
            default: return r;
        }
        r.cycles += cycles;
    }
    return r;
}

}  // namespace vt::c10sum
