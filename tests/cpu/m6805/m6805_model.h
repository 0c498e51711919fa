// A reference model of the MC68705 written from the maker's data sheet: its
// condition-code rules, its stack (store, then decrement; the first push
// lands at 0x7F) and its instruction cycle counts by addressing mode,
// independent of the core. It runs a program over 2 KB of flat memory and
// counts the cycles; a write to the stop address ends the run.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace m6805model {

// Interprets one instruction at a time over plain memory. Control starts in run, which loads pc
// from the vector at 0x7FE and calls step until a stop, an error or the instruction limit; step
// splits the opcode into nibbles, the high one choosing group and addressing mode, the low one the
// operation. The arithmetic helpers return a result and leave the flags behind as separate bools,
// which are packed into one byte only for the stack. Operand bytes come through fetch, so each
// helper that reads them also moves pc, and the order of calls matters.
enum class Mode { Imm, Dir, Ext, Ix2, Ix1, Ix };

struct Model {
    std::vector<uint8_t> mem = std::vector<uint8_t>(0x800);
    uint8_t a = 0, x = 0, sp = 0x7F;
    uint16_t pc = 0;
    bool h = false, i = true, n = false, z = false, c = false;
    uint64_t cycles = 0;
    uint64_t instructions = 0;
    // Compared with the address after masking, so it has to be below 0x800 to match. Left at 0, a
    // write to address 0 ends the run.
    uint16_t stop = 0;
    bool stopped = false;
    // Empty while all goes well. An undefined opcode puts a text here, and run ends before the
    // next instruction.
    std::string error;

    // Bits 5-7 read as 1: with only i and z set the result is 0xE0 | 0x08 | 0x02 = 0xEA.
    uint8_t ccr() const { return uint8_t(0xE0 | h << 4 | i << 3 | n << 2 | z << 1 | int(c)); }
    void set_ccr(uint8_t v) { h = v & 0x10, i = v & 0x08, n = v & 0x04, z = v & 0x02, c = v & 0x01; }
    static bool bit(unsigned v, int k) { return (v >> k) & 1; }

    uint8_t read(uint16_t address) const { return mem[address & 0x7FF]; }
    // The byte is stored even at the stop address, and run looks at stopped only between
    // instructions, so the stopping instruction completes with its cycles. Pushes bypass this
    // method and cannot end the run.
    void write(uint16_t address, uint8_t v) {
        if ((address & 0x7FF) == stop) stopped = true;
        mem[address & 0x7FF] = v;
    }
    // Only the index is masked; pc itself goes on to 0x800, which reads the byte at 0x000.
    uint8_t fetch() { return mem[pc++ & 0x7FF]; }
    uint16_t fetch16() {
        // The high byte needs its own statement, because C++ doesn't fix which operand of | is
        // evaluated first.
        uint16_t hi = fetch();
        return uint16_t(hi << 8 | fetch());
    }
    void push(uint8_t v) {
        mem[sp] = v;
        // The stack is a ring of 32 bytes from 0x60 to 0x7F; a push at 0x60 continues at 0x7F, and
        // pull undoes the same step before it reads.
        sp = sp == 0x60 ? 0x7F : uint8_t(sp - 1);
    }
    uint8_t pull() {
        sp = sp == 0x7F ? 0x60 : uint8_t(sp + 1);
        return mem[sp];
    }
    // Low byte first, so the high byte ends up at the lower address: 0x125 pushed at 0x7F leaves
    // 0x25 there and 0x01 at 0x7E.
    void push_pc() { push(uint8_t(pc)), push(uint8_t(pc >> 8)); }
    void pull_pc() {
        uint16_t hi = pull();
        pc = uint16_t((hi << 8 | pull()) & 0x7FF);
    }

    // Takes the operand bytes from the program, so it must be called once per instruction, and
    // before pc is pushed as a return address. Indexed sums are 16 bits wide: x = 0xFF with offset
    // 0xFF gives 0x1FE.
    uint16_t address(Mode m) {
        switch (m) {
        case Mode::Dir: return fetch();
        case Mode::Ext: return fetch16();
        case Mode::Ix2: return uint16_t(x + fetch16());
        case Mode::Ix1: return uint16_t(x + fetch());
        default: return x;
        }
    }
    void nz(uint8_t r) { n = bit(r, 7), z = r == 0; }

    // Data-sheet equations.
    uint8_t add(uint8_t r, uint8_t m, bool carry) {
        uint8_t s = uint8_t(r + m + carry);
        bool a7 = bit(r, 7), m7 = bit(m, 7), r7 = bit(s, 7), a3 = bit(r, 3), m3 = bit(m, 3), r3 = bit(s, 3);
        // Carry out of bit 3, worked out from the operand and result bits: 0x08 + 0x08 = 0x10 has
        // a3 and m3 set, so h is set.
        h = (a3 && m3) || (m3 && !r3) || (!r3 && a3);
        // The sum is already cut to 8 bits, so the carry comes from the top bits: 0xFF + 0x01 =
        // 0x00 has a7 set and r7 clear, which gives a carry.
        c = (a7 && m7) || (m7 && !r7) || (!r7 && a7);
        nz(s);
        return s;
    }
    uint8_t sub(uint8_t r, uint8_t m, bool borrow) {
        uint8_t s = uint8_t(r - m - borrow);
        bool a7 = bit(r, 7), m7 = bit(m, 7), r7 = bit(s, 7);
        // Set on a borrow: 0x00 - 0x00 - 1 = 0xFF has r7 set and a7 clear. Unlike add, h keeps its
        // value.
        c = (!a7 && m7) || (m7 && r7) || (r7 && !a7);
        nz(s);
        return s;
    }
    // Only computes the result and flags; step decides whether it goes back to a register or to
    // memory. Operations that don't assign c leave the old carry in place.
    uint8_t rmw(int op, uint8_t m) {
        uint8_t r = 0;
        switch (op) {
        case 0x0: r = uint8_t(-m), c = r != 0; break;                          // NEG
        case 0x3: r = uint8_t(~m), c = true; break;                            // COM
        case 0x4: r = uint8_t(m >> 1), c = bit(m, 0); break;                   // LSR
        // The old carry enters bit 7 before c is overwritten: m = 0x01 with c set gives 0x80 and c
        // set again.
        case 0x6: r = uint8_t(m >> 1 | c << 7), c = bit(m, 0); break;          // ROR
        case 0x7: r = uint8_t((m >> 1) | (m & 0x80)), c = bit(m, 0); break;    // ASR
        case 0x8: r = uint8_t(m << 1), c = bit(m, 7); break;                   // LSL
        case 0x9: r = uint8_t(m << 1 | c), c = bit(m, 7); break;               // ROL
        case 0xA: r = uint8_t(m - 1); break;                                   // DEC
        case 0xC: r = uint8_t(m + 1); break;                                   // INC
        case 0xD: r = m; break;                                                // TST
        case 0xF: r = 0; break;                                                // CLR: C unaffected
        default: error = "undefined read-modify-write";
        }
        nz(r);
        return r;
    }
    // Even values and the odd ones after them are opposites, so bit 0 of the opcode inverts the
    // test.
    bool condition(int lo) const {
        switch (lo) {
        case 0x0: return true;
        case 0x1: return false;
        case 0x2: return !(c || z);
        case 0x3: return c || z;
        case 0x4: return !c;
        case 0x5: return c;
        case 0x6: return !z;
        case 0x7: return z;
        case 0x8: return !h;
        case 0x9: return h;
        case 0xA: return !n;
        case 0xB: return n;
        case 0xC: return !i;
        case 0xD: return i;
        case 0xE: return false;  // BIL: the IRQ pin is high (no request)
        default: return true;    // BIH
        }
    }

    void step() {
        instructions++;
        const uint8_t op = fetch();
        const int hi = op >> 4, lo = op & 15;
        if (hi == 0x0) {  // BRSET/BRCLR: 10 cycles, C = the bit
            uint8_t m = read(fetch());
            int8_t d = int8_t(fetch());
            // Bits 1-3 of the opcode number the tested bit and bit 0 inverts the branch: 0x06
            // tests bit 3 and branches if it is set.
            c = bit(m, lo >> 1);
            if ((lo & 1) ? !c : c) pc = uint16_t(pc + d);
            cycles += 10;
        } else if (hi == 0x1) {  // BSET/BCLR: 7
            uint8_t ad = fetch();
            uint8_t m = read(ad);
            write(ad, (lo & 1) ? uint8_t(m & ~(1 << (lo >> 1))) : uint8_t(m | 1 << (lo >> 1)));
            cycles += 7;
        } else if (hi == 0x2) {  // branches: 4
            int8_t d = int8_t(fetch());
            if (condition(lo)) pc = uint16_t(pc + d);
            cycles += 4;
        } else if (hi == 0x4 || hi == 0x5) {  // inherent A and X: 4
            uint8_t& r = hi == 0x4 ? a : x;
            r = rmw(lo, r);
            cycles += 4;
        } else if (hi == 0x3 || hi == 0x6 || hi == 0x7) {  // memory: dir 6, ix1 7, ix 6
            uint16_t ad = address(hi == 0x3 ? Mode::Dir : hi == 0x6 ? Mode::Ix1 : Mode::Ix);
            uint8_t r = rmw(lo, lo == 0xF ? 0 : read(ad));
            // TST stores nothing, so testing the stop address doesn't end the run.
            if (lo != 0xD) write(ad, r);
            cycles += hi == 0x6 ? 7 : 6;
        } else if (op == 0x80) {  // RTI: 9
            set_ccr(pull());
            a = pull();
            x = pull();
            pull_pc();
            cycles += 9;
        } else if (op == 0x81) {  // RTS: 6
            pull_pc();
            cycles += 6;
        } else if (op == 0x83) {  // SWI: 11
            // The flags are stacked before i is set, so RTI brings back the caller's mask. Its
            // pulls must mirror this order.
            push_pc(), push(x), push(a), push(ccr());
            i = true;
            pc = uint16_t((read(0x7FC) << 8 | read(0x7FD)) & 0x7FF);
            cycles += 11;
        } else if (hi == 0x9) {  // control: 2
            switch (op) {
            case 0x97: x = a; break;
            case 0x98: c = false; break;
            case 0x99: c = true; break;
            case 0x9A: i = false; break;
            case 0x9B: i = true; break;
            case 0x9C: sp = 0x7F; break;
            case 0x9D: break;
            case 0x9F: a = x; break;
            default: error = "undefined control opcode";
            }
            cycles += 2;
        } else if (op == 0xAD) {  // BSR: 8
            // Fetched before push_pc, so that the return address is the one after the operand. BSR
            // must also be caught ahead of the general group below, which would take 0xAD for a
            // JSR.
            int8_t d = int8_t(fetch());
            push_pc();
            pc = uint16_t(pc + d);
            cycles += 8;
        } else if (hi >= 0xA) {
            const Mode modes[] = {Mode::Imm, Mode::Dir, Mode::Ext, Mode::Ix2, Mode::Ix1, Mode::Ix};
            const Mode m = modes[hi - 0xA];
            // imm 2, dir 4, ext 5, ix2 6, ix1 5, ix 4; stores one more; JMP one
            // less than the reads; JSR dir 7, ext 8, ix2 9, ix1 8, ix 7.
            const int base[] = {2, 4, 5, 6, 5, 4};
            // Corrected below by operation: JSR ix2 (0xDD) takes 6 + 3 = 9, STA direct 4 + 1 = 5
            // and JMP ,X 4 - 1 = 3.
            int k = base[hi - 0xA];
            if (lo == 0xC) {
                pc = address(m);
                k -= 1;
            } else if (lo == 0xD) {
                uint16_t ad = address(m);
                push_pc();
                pc = ad;
                k += 3;
            } else if (lo == 0x7 || lo == 0xF) {
                uint8_t v = lo == 0x7 ? a : x;
                write(address(m), v);
                nz(v);
                k += 1;
            } else {
                uint8_t v = m == Mode::Imm ? fetch() : read(address(m));
                switch (lo) {
                case 0x0: a = sub(a, v, false); break;
                // CMP drops the difference and keeps the flags; CPX does the same with x.
                case 0x1: sub(a, v, false); break;
                case 0x2: a = sub(a, v, c); break;
                case 0x3: sub(x, v, false); break;
                case 0x4: a &= v, nz(a); break;
                case 0x5: nz(uint8_t(a & v)); break;
                case 0x6: a = v, nz(a); break;
                case 0x8: a ^= v, nz(a); break;
                case 0x9: a = add(a, v, c); break;
                case 0xA: a |= v, nz(a); break;
                case 0xB: a = add(a, v, false); break;
                case 0xE: x = v, nz(x); break;
                default: error = "undefined opcode";
                }
            }
            cycles += uint64_t(k);
        } else {
            error = "undefined opcode";
        }
    }

    // Runs from the reset vector until the stop address is written.
    void run(uint64_t max_instructions) {
        // The vector is big-endian. Nothing else is reset, so a second run would still see
        // stopped, error and the instruction count of the first.
        pc = uint16_t((read(0x7FE) << 8 | read(0x7FF)) & 0x7FF);
        while (!stopped && error.empty() && instructions < max_instructions) step();
    }
};

}  // namespace m6805model
