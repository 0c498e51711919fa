// A reference model of the instructions the checksum program uses, written
// from the MC6800, MC6801 and HD6301 data sheets (their condition-code
// equations and cycle tables), independent of the core: it runs the program
// over flat memory and counts the cycles.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace m6800model {

// Interprets one instruction per step: it fetches the opcode, sorts it by range into accumulator,
// read-modify-write, branch or inherent work, lets the arithmetic helpers set the flags, and adds
// the cycle cost for the chosen chip. The registers, flags and memory are shared state that the
// helpers change directly, so the order of fetches and flag updates matters. The caller fills the
// memory first, then run repeats step until the stop address is written, the step limit is reached
// or an error is noted. An opcode that step does not handle leaves a text in the error string
// instead of throwing.
enum class Chip { MC6800, MC6801, HD6301 };

// Imm, Dir, Idx and Ext decide where an operand comes from; Inh and Rel are only handed to cost.
enum class Mode { Inh, Imm, Dir, Idx, Ext, Rel };

struct Model {
    Chip chip;
    // Exactly 64 KiB, so a uint16_t index is in range whatever its value, and address arithmetic
    // wraps by itself.
    std::vector<uint8_t> mem = std::vector<uint8_t>(0x10000);
    // D has no storage of its own: the 16-bit operations build it with A as the high byte and B as
    // the low byte, then split the result again.
    uint8_t a = 0, b = 0;
    uint16_t x = 0, s = 0, pc = 0;
    bool c = false, v = false, z = false, n = false, i = true, h = false;
    uint64_t cycles = 0;
    uint16_t stop = 0;
    // Stays set once the stop address is written, and run does not clear it, nor the cycles or the
    // error, so each run needs a fresh model.
    bool stopped = false;
    std::string error;

    explicit Model(Chip chip_) : chip(chip_) {}

    uint8_t ccr() const {
        return uint8_t(0xC0 | (h << 5) | (i << 4) | (n << 3) | (z << 2) | (v << 1) | int(c));
    }
    static bool bit(unsigned value, int k) { return (value >> k) & 1; }

    uint8_t fetch() { return mem[pc++]; }
    uint16_t fetch16() {
        // The high byte gets its own statement because C++ does not fix the order in which the two
        // operands of | are evaluated, and each fetch moves the PC.
        uint16_t hi = fetch();
        return uint16_t(hi << 8 | fetch());
    }
    // The low byte's address is cut to 16 bits, so a word at 0xFFFF takes its low byte from
    // 0x0000.
    uint16_t word_at(uint16_t address) const { return uint16_t(mem[address] << 8 | mem[uint16_t(address + 1)]); }
    void write(uint16_t address, uint8_t value) {
        // Only notes the stop; the byte is still stored and the instruction still finishes and is
        // charged. Stack pushes bypass this method, so they cannot end the run.
        if (address == stop) stopped = true;
        mem[address] = value;
    }
    // S points at the next free byte: a push stores and then decrements, a pull increments and
    // then reads.
    void push(uint8_t value) { mem[s--] = value; }
    uint8_t pull() { return mem[++s]; }

    // Effective address of a memory mode.
    uint16_t address(Mode m) {
        switch (m) {
        // The single operand byte is the whole address, so direct mode reaches only 0x0000-0x00FF.
        case Mode::Dir: return fetch();
        // The offset is unsigned, 0 to 255, and the sum wraps at 16 bits.
        case Mode::Idx: return uint16_t(x + fetch());
        // Immediate mode would also land here and be read as an extended address, so callers must
        // deal with it first.
        default: return fetch16();
        }
    }
    uint8_t operand(Mode m) { return m == Mode::Imm ? fetch() : mem[address(m)]; }
    uint16_t operand16(Mode m) { return m == Mode::Imm ? fetch16() : word_at(address(m)); }

    // Data-sheet condition codes.
    void nz(uint8_t r) { n = bit(r, 7), z = r == 0; }
    uint8_t add(uint8_t x8, uint8_t m, bool carry) {
        uint8_t r = uint8_t(x8 + m + carry);
        bool x7 = bit(x8, 7), m7 = bit(m, 7), r7 = bit(r, 7), x3 = bit(x8, 3), m3 = bit(m, 3), r3 = bit(r, 3);
        // H is the carry out of bit 3, worked out from the operand and result bits. For 0x7F +
        // 0x01 = 0x80, bit 3 goes from 1 to 0, so H is set; V is set because two positives gave a
        // negative; C stays clear.
        h = (x3 && m3) || (m3 && !r3) || (!r3 && x3);
        v = (x7 && m7 && !r7) || (!x7 && !m7 && r7);
        c = (x7 && m7) || (m7 && !r7) || (!r7 && x7);
        nz(r);
        return r;
    }
    uint8_t sub(uint8_t x8, uint8_t m, bool borrow) {
        uint8_t r = uint8_t(x8 - m - borrow);
        bool x7 = bit(x8, 7), m7 = bit(m, 7), r7 = bit(r, 7);
        v = (x7 && !m7 && !r7) || (!x7 && m7 && r7);
        // C is the borrow: 0x00 - 0x01 = 0xFF sets it and leaves V clear, while 0x80 - 0x01 = 0x7F
        // does the opposite. H is left alone, unlike in add.
        c = (!x7 && m7) || (m7 && r7) || (r7 && !x7);
        nz(r);
        return r;
    }
    uint16_t add16(uint16_t d, uint16_t m) {
        uint16_t r = uint16_t(d + m);
        bool d15 = bit(d, 15), m15 = bit(m, 15), r15 = bit(r, 15);
        // The same equations as the 8-bit add, moved to bit 15: 0x7FFF + 1 = 0x8000 sets V and N
        // but not C. H is not touched.
        v = (d15 && m15 && !r15) || (!d15 && !m15 && r15);
        c = (d15 && m15) || (m15 && !r15) || (!r15 && d15);
        n = r15, z = r == 0;
        return r;
    }
    uint16_t sub16(uint16_t d, uint16_t m) {
        uint16_t r = uint16_t(d - m);
        bool d15 = bit(d, 15), m15 = bit(m, 15), r15 = bit(r, 15);
        v = (d15 && !m15 && !r15) || (!d15 && m15 && r15);
        c = (!d15 && m15) || (m15 && r15) || (r15 && !d15);
        n = r15, z = r == 0;
        return r;
    }
    // C is deliberately left alone: loads, stores and logic operations keep it, which lets a
    // multi-byte carry survive them.
    void logic(uint8_t r) { nz(r), v = false; }

    // The accumulator-and-memory operations by the opcode's low nibble.
    uint8_t alu(unsigned low, uint8_t acc, uint8_t m) {
        switch (low) {
        case 0x0: return sub(acc, m, false);
        // A compare is a subtraction kept only for its flags; the accumulator comes back
        // unchanged, so the caller can store the result without a special case.
        case 0x1: sub(acc, m, false); return acc;
        case 0x2: return sub(acc, m, c);
        case 0x4: logic(acc & m); return uint8_t(acc & m);
        case 0x5: logic(acc & m); return acc;
        case 0x6: logic(m); return m;
        case 0x8: logic(acc ^ m); return uint8_t(acc ^ m);
        case 0x9: return add(acc, m, c);
        case 0xA: logic(acc | m); return uint8_t(acc | m);
        case 0xB: return add(acc, m, false);
        }
        // The run loop sees the text and ends before the next instruction.
        error = "alu";
        return acc;
    }
    // Shift and rotate results: V = N XOR C after the operation.
    uint8_t shifted(uint8_t r, bool carry) {
        c = carry;
        nz(r);
        // Needs the new N and C, so it comes last. A logical right shift always clears N, which
        // makes V equal to C there.
        v = n != c;
        return r;
    }
    uint8_t rmw(unsigned low, uint8_t m) {
        switch (low) {
        case 0x0: {
            uint8_t r = uint8_t(0 - m);
            // Negating 0x80 gives 0x80 again, the one overflow; any nonzero operand borrows from
            // zero and so sets C.
            nz(r), v = r == 0x80, c = r != 0;
            return r;
        }
        case 0x3: nz(uint8_t(~m)), v = false, c = true; return uint8_t(~m);
        case 0x4: return shifted(uint8_t(m >> 1), bit(m, 0));
        // The old carry enters at bit 7. It is read while the arguments are evaluated, before
        // shifted overwrites C.
        case 0x6: return shifted(uint8_t(m >> 1 | c << 7), bit(m, 0));
        case 0x7: return shifted(uint8_t(m >> 1 | (m & 0x80)), bit(m, 0));
        case 0x8: return shifted(uint8_t(m << 1), bit(m, 7));
        case 0x9: return shifted(uint8_t(m << 1 | c), bit(m, 7));
        // Decrement and increment leave C alone, so a loop counter can be stepped in the middle of
        // a multi-byte sum. V marks the sign change, 0x80 to 0x7F here and 0x7F to 0x80 for the
        // increment.
        case 0xA: nz(uint8_t(m - 1)), v = m == 0x80; return uint8_t(m - 1);
        case 0xC: nz(uint8_t(m + 1)), v = m == 0x7F; return uint8_t(m + 1);
        case 0xD: nz(m), v = false, c = false; return m;
        case 0xF: n = false, z = true, v = false, c = false; return 0;
        }
        error = "rmw";
        return m;
    }

    // Cycles from the data sheets' tables, by instruction class.
    enum class Cls { Alu, Store8, Load16, Store16, Arith16, Rmw, RmwTst, RmwClr, Jmp, Jsr, Branch, Inh };
    static int pick(int mi, int imm, int dir, int idx, int ext) {
        // The zeros passed for immediate stores are never charged, because step rejects those
        // opcodes before it asks for a cost.
        return mi == 0 ? imm : mi == 1 ? dir : mi == 2 ? idx : ext;
    }
    int cost(Cls k, Mode m, uint8_t op) const {
        // Inh and Rel also map to 3, which does no harm because their classes do not use pick.
        const int mi = m == Mode::Imm ? 0 : m == Mode::Dir ? 1 : m == Mode::Idx ? 2 : 3;
        switch (chip) {
        case Chip::MC6800:
            switch (k) {
            case Cls::Alu: return pick(mi, 2, 3, 5, 4);
            case Cls::Store8: return pick(mi, 0, 4, 6, 5);
            case Cls::Load16: return pick(mi, 3, 4, 6, 5);
            case Cls::Store16: return pick(mi, 0, 5, 7, 6);
            case Cls::Arith16: return pick(mi, 3, 4, 6, 5);  // CPX
            case Cls::Rmw: case Cls::RmwTst: case Cls::RmwClr: return m == Mode::Inh ? 2 : m == Mode::Idx ? 7 : 6;
            case Cls::Jmp: return m == Mode::Idx ? 4 : 3;
            case Cls::Jsr: return m == Mode::Idx ? 8 : 9;
            case Cls::Branch: return 4;
            case Cls::Inh:
                switch (op) {
                case 0x08: case 0x09: case 0x31: case 0x34: case 0x30: case 0x35: case 0x32: case 0x33: case 0x36:
                case 0x37: return 4;
                case 0x39: return 5;
                default: return 2;
                }
            }
            break;
        case Chip::MC6801:
            switch (k) {
            case Cls::Alu: return pick(mi, 2, 3, 4, 4);
            case Cls::Store8: return pick(mi, 0, 3, 4, 4);
            case Cls::Load16: return pick(mi, 3, 4, 5, 5);
            case Cls::Store16: return pick(mi, 0, 4, 5, 5);
            case Cls::Arith16: return pick(mi, 4, 5, 6, 6);
            case Cls::Rmw: case Cls::RmwTst: case Cls::RmwClr: return m == Mode::Inh ? 2 : 6;
            case Cls::Jmp: return 3;
            case Cls::Jsr: return m == Mode::Dir ? 5 : 6;
            case Cls::Branch: return 3;
            case Cls::Inh:
                switch (op) {
                case 0x08: case 0x09: case 0x31: case 0x34: case 0x30: case 0x35: case 0x36: case 0x37: case 0x04:
                case 0x05: case 0x3A: return 3;
                case 0x32: case 0x33: case 0x3C: return 4;
                case 0x38: case 0x39: return 5;
                case 0x3D: return 10;
                default: return 2;
                }
            }
            break;
        case Chip::HD6301:
            switch (k) {
            case Cls::Alu: return pick(mi, 2, 3, 4, 4);
            case Cls::Store8: return pick(mi, 0, 3, 4, 4);
            case Cls::Load16: return pick(mi, 3, 4, 5, 5);
            case Cls::Store16: return pick(mi, 0, 4, 5, 5);
            case Cls::Arith16: return pick(mi, 3, 4, 5, 5);
            case Cls::Rmw: return m == Mode::Inh ? 1 : 6;
            // TST and CLR have classes of their own because on this chip their memory forms cost 4
            // and 5 cycles against 6 for the rest.
            case Cls::RmwTst: return m == Mode::Inh ? 1 : 4;
            case Cls::RmwClr: return m == Mode::Inh ? 1 : 5;
            case Cls::Jmp: return 3;
            case Cls::Jsr: return m == Mode::Ext ? 6 : 5;
            case Cls::Branch: return 3;
            case Cls::Inh:
                switch (op) {
                case 0x32: case 0x33: return 3;
                case 0x36: case 0x37: case 0x38: return 4;
                case 0x3C: case 0x39: return 5;
                case 0x3D: return 7;
                case 0x19: return 2;
                default: return 1;
                }
            }
            break;
        }
        return 0;
    }

    static Mode mode_of(uint8_t op) {
        // The mask drops the bit that tells A from B, so 0x96 and 0xD6 both give direct mode.
        switch ((op >> 4) & 3) {
        case 0: return Mode::Imm;
        case 1: return Mode::Dir;
        case 2: return Mode::Idx;
        default: return Mode::Ext;
        }
    }

    void step() {
        const uint8_t op = fetch();
        const unsigned low = op & 0x0F;
        // Accumulator and memory (0x80-0xFF).
        if (op >= 0x80) {
            const Mode m = mode_of(op);
            // For the low nibbles 0xE and 0xF the same bit chooses X over S.
            const bool is_b = op >= 0xC0;
            if (low == 0x7 && m != Mode::Imm) {
                uint8_t r = is_b ? b : a;
                // Stores take only the address; going through operand would read memory and fetch
                // an immediate byte.
                write(address(m), r);
                logic(r);
                cycles += cost(Cls::Store8, m, op);
            } else if (low == 0x3 && chip != Chip::MC6800) {
                uint16_t d = uint16_t(a << 8 | b);
                uint16_t r = is_b ? add16(d, operand16(m)) : sub16(d, operand16(m));
                a = uint8_t(r >> 8), b = uint8_t(r);
                cycles += cost(Cls::Arith16, m, op);
            } else if (low == 0xC && !is_b) {  // CPX
                uint16_t mm = operand16(m);
                if (chip == Chip::MC6800) {
                    // N and V from the high bytes; Z from all 16 bits; C kept.
                    bool keep_c = c;
                    // Compares just the high bytes for N and V, then repairs the other two flags.
                    // With X = 0x1234 and an operand of 0x1235 the high bytes are equal and sub
                    // sets Z, so Z must be worked out again from the full words.
                    sub(uint8_t(x >> 8), uint8_t(mm >> 8), false);
                    z = x == mm;
                    c = keep_c;
                } else {
                    sub16(x, mm);
                }
                cycles += cost(Cls::Arith16, m, op);
            } else if (low == 0xC && is_b && chip != Chip::MC6800) {  // LDD
                uint16_t d = operand16(m);
                a = uint8_t(d >> 8), b = uint8_t(d);
                n = bit(d, 15), z = d == 0, v = false;
                cycles += cost(Cls::Load16, m, op);
            } else if (low == 0xD && !is_b && m != Mode::Imm) {  // JSR
                // The target must be read before the push: address moves the PC past the operand,
                // and that PC is the return address.
                uint16_t target = address(m);
                // Low byte first, so the high byte lies at the lower address and RTS pulls it
                // first. With S = 0x01FF and a return to 0x1234, 0x34 goes to 0x01FF and 0x12 to
                // 0x01FE.
                push(uint8_t(pc)), push(uint8_t(pc >> 8));
                pc = target;
                cycles += cost(Cls::Jsr, m, op);
            } else if (low == 0xE) {  // LDS, LDX
                uint16_t w = operand16(m);
                (is_b ? x : s) = w;
                n = bit(w, 15), z = w == 0, v = false;
                cycles += cost(Cls::Load16, m, op);
            } else if (low == 0xF && m != Mode::Imm) {  // STS, STX
                uint16_t w = is_b ? x : s;
                uint16_t ea = address(m);
                // Both bytes go through write, so either one can hit the stop address.
                write(ea, uint8_t(w >> 8)), write(uint16_t(ea + 1), uint8_t(w));
                n = bit(w, 15), z = w == 0, v = false;
                cycles += cost(Cls::Store16, m, op);
            } else if (low != 0x3 && low != 0x7 && low < 0xC) {
                uint8_t& acc = is_b ? b : a;
                acc = alu(low, acc, operand(m));
                cycles += cost(Cls::Alu, m, op);
            } else {
                // The number is decimal, so 0xCF reads as "opcode 207". No cycles are charged.
                error = "opcode " + std::to_string(op);
            }
            return;
        }
        // Read-modify-write (0x40-0x7F).
        if (op >= 0x40) {
            // 0 works on A, 1 on B, 2 on indexed memory and 3 on extended memory.
            const unsigned form = (op >> 4) & 3;
            const Cls k = low == 0xD ? Cls::RmwTst : low == 0xF ? Cls::RmwClr : Cls::Rmw;
            if (form == 0) {
                a = rmw(low, a), cycles += cost(k, Mode::Inh, op);
            } else if (form == 1) {
                b = rmw(low, b), cycles += cost(k, Mode::Inh, op);
            } else {
                Mode m = form == 2 ? Mode::Idx : Mode::Ext;
                uint16_t ea = address(m);
                // JMP shares this opcode block but has no operand to modify; rmw would report it
                // as an error.
                if (low == 0xE) {
                    pc = ea;
                    cycles += cost(Cls::Jmp, m, op);
                    return;
                }
                uint8_t r = rmw(low, mem[ea]);
                // TST only reads, so testing the stop address does not end the run.
                if (low != 0xD) write(ea, r);
                cycles += cost(k, m, op);
            }
            return;
        }
        // Branches.
        if ((op & 0xF0) == 0x20) {
            int8_t offset = int8_t(fetch());
            bool taken = op == 0x20 || (op == 0x26 && !z) || (op == 0x27 && z);
            if (op != 0x20 && op != 0x26 && op != 0x27) error = "branch";
            // The offset counts from the next instruction, as the fetch has already passed both
            // bytes: at 0x1000 an offset byte of 0xFE gives 0x1002 - 2, a branch to itself.
            if (taken) pc = uint16_t(pc + offset);
            cycles += cost(Cls::Branch, Mode::Rel, op);
            return;
        }
        // Inherent.
        switch (op) {
        case 0x04: {  // LSRD
            uint16_t d = uint16_t(a << 8 | b);
            // C must be taken before D is shifted. N is always 0 here, so V comes out equal to C.
            c = bit(d, 0), d = uint16_t(d >> 1), n = false, z = d == 0, v = c;
            a = uint8_t(d >> 8), b = uint8_t(d);
            break;
        }
        case 0x05: {  // ASLD
            uint16_t d = uint16_t(a << 8 | b);
            c = bit(d, 15), d = uint16_t(d << 1), n = bit(d, 15), z = d == 0, v = n != c;
            a = uint8_t(d >> 8), b = uint8_t(d);
            break;
        }
        case 0x06:  // TAP: all six flags from A
            h = bit(a, 5), i = bit(a, 4), n = bit(a, 3), z = bit(a, 2), v = bit(a, 1), c = bit(a, 0);
            break;
        case 0x07: a = ccr(); break;
        // Only Z changes, so a loop can step X without losing a carry.
        case 0x08: x++, z = x == 0; break;
        case 0x09: x--, z = x == 0; break;
        case 0x0C: c = false; break;
        case 0x0D: c = true; break;
        case 0x10: a = sub(a, b, false); break;
        case 0x11: sub(a, b, false); break;
        case 0x19: {  // DAA, from the data sheet's correction table
            unsigned hi = a >> 4, lo = a & 0x0F, k = 0;
            if (lo > 9 || h) k |= 0x06;
            // The high digit also needs correcting at 9 when the low digit will carry into it:
            // 0x9B gets 0x66 added, which gives 0x101, so A becomes 0x01 with C set.
            if (hi > 9 || c || (hi >= 9 && lo > 9)) k |= 0x60;
            unsigned t = a + k;
            a = uint8_t(t);
            // A carry from the addition before is kept, never cleared, since it is the hundreds
            // digit.
            nz(a), v = false, c = c || t > 0xFF;
            break;
        }
        case 0x1B: a = add(a, b, false); break;
        case 0x32: a = pull(); break;
        case 0x33: b = pull(); break;
        case 0x36: push(a); break;
        case 0x37: push(b); break;
        case 0x38: { uint8_t hi = pull(); x = uint16_t(hi << 8 | pull()); break; }
        case 0x39: { uint8_t hi = pull(); pc = uint16_t(hi << 8 | pull()); break; }
        // B is added unsigned and no flag changes.
        case 0x3A: x = uint16_t(x + b); break;
        case 0x3C: push(uint8_t(x)), push(uint8_t(x >> 8)); break;
        case 0x3D: {
            uint16_t d = uint16_t(a * b);
            // C copies bit 7 of the product, so that adding the carry to A rounds to the high
            // byte: 0x10 * 0x18 = 0x0180 sets it, and A goes from 1 to 2.
            a = uint8_t(d >> 8), b = uint8_t(d), c = bit(d, 7);
            break;
        }
        default: error = "opcode " + std::to_string(op); return;
        }
        cycles += cost(Cls::Inh, Mode::Inh, op);
    }

    // Runs from `start` until the stop address is written.
    void run(uint16_t start, uint16_t stop_address, uint64_t max_steps) {
        pc = start;
        stop = stop_address;
        // Running out of steps sets no error, so the caller has to check stopped as well as the
        // error text.
        for (uint64_t k = 0; k < max_steps && !stopped && error.empty(); k++) step();
    }
};

}  // namespace m6800model
