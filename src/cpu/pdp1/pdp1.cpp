// DEC PDP-1 core (row 44 of the CPU-type table).
//
// An 18-bit one's-complement machine with 4,096 words of memory: AC, IO, six
// program flags, six sense switches and the overflow flag; no interrupt lines.
// Every instruction follows the maker's handbook: 5 cycles for a jump, skip,
// shift, LAW or operate instruction, 10 for one that reaches memory, 5 more
// per indirect level. The multiply and divide steps are MUS and DIS of the
// machine without the multiply option.
//
// The core never ends the program. What would hang the real machine for ever
// (HLT, an undefined instruction, an indirect chain or an XCT chain longer
// than memory, an in-out wait with no device) stops the CPU: from then on an
// execute call runs nothing and spends its budget, until the next reset.
#include "cpu/pdp1/pdp1.h"

#include <array>
#include <cstdio>
#include <cstring>

#include "core/errorlog.h"
#include "core/memory.h"
#include "core/opbase_refresh.h"

// Interprets 18-bit instruction words against one shared machine state, S. The execute call
// fetches the word at PC, moves PC on and hands the word to execute_instruction, which splits it
// into operation, indirect bit and address, has indirect() settle the final address where the
// operation uses one, and returns the cycles to take off the budget. Shift, skip and operate words
// go on to their own group functions, and in-out words to a replaceable handler. A reset or a
// restored context has to come before the first execute call, since the zeroed state would start
// at address 0 rather than 4.
#define PDP1_INLINE inline __attribute__((always_inline))

// Cycles left in the current execute call. It may end below zero, because an instruction is never
// cut short.
int32_t pdp1_icount = 0;
Pdp1IotHandler pdp1_iot_handler = pdp1_default_iot;

namespace {

// The live machine. The context calls copy it whole, so whatever must survive a switch between
// contexts belongs in here.
Pdp1State S;

// WORD masks 18 bits, SIGN is bit 17, the top bit of a word, and ADDRESS masks the 12 bits that
// reach 4,096 words.
constexpr uint32_t WORD = 0x3FFFF, SIGN = 0x20000, ADDRESS = 0xFFF;
// Longer chains can only repeat an address: the real machine loops for ever.
constexpr int CHAIN_LIMIT = 4096;

// Masking the address here makes it wrap at 4,096, and masking the result keeps stray high bits
// out of AC, IO and the carry arithmetic.
PDP1_INLINE uint32_t read(uint32_t address) { return mem_read_byte_a16(address & ADDRESS) & WORD; }
PDP1_INLINE void write(uint32_t address, uint32_t value) { mem_write_byte_a16(address & ADDRESS, value & WORD); }

// PC already points past the current instruction, so one more step passes over the next word. It
// wraps from 07777 to 0.
PDP1_INLINE void skip() { S.PC = (S.PC + 1) & ADDRESS; }

// Only sets the flag. The instruction under way still returns its cycles, and the execute loop
// tests the flag afterwards.
void stop() { S.stopped = 1; }

// One's-complement sum with end-around carry; -0 comes out as it is.
PDP1_INLINE uint32_t ones_add(uint32_t a, uint32_t b) {
    // Both operands must fit in 18 bits, so that the carry in bit 18 is at most 1. For -1 + 3,
    // 0x3FFFE + 3 = 0x40001; the carry is added back at the bottom and the masked result is 2.
    const uint32_t s = a + b;
    return (s + (s >> 18)) & WORD;
}
// Turns -0 (all ones) into +0, so that later tests for AC == 0 see a zero result.
PDP1_INLINE uint32_t plus_zero(uint32_t v) { return v == WORD ? 0 : v; }

void log_undefined(const char* what, uint32_t word) {
    // PC has moved on by the time this runs, hence the minus 1; the mask makes PC 0 report 07777.
    // For a word reached through XCT the address shown is that of the XCT, not of the word.
    logerror("%s0%06o at 0%06o\n", what, unsigned(word), unsigned((S.PC - 1) & ADDRESS));
}

// Follows the indirect chain from Y while IB is set: 5 cycles a level. False
// (and the CPU stopped) when the chain goes on past the size of memory.
PDP1_INLINE bool indirect(int32_t& cycles) {
    int levels = 0;
    // Each word fetched supplies both the next address and, in bit 12, whether to go on. With Y =
    // 0100 and IB set, a word 010200 there leads on to 0200; a word 0300 at 0200 then ends the
    // chain with Y = 0300, after 10 cycles. The cycles go straight into the caller's total, so
    // they count even when the chain is given up.
    while (S.IB) {
        if (++levels > CHAIN_LIMIT) {
            logerror("Massive indirection (>20), assuming emulator fault... bye at:\n");
            logerror("PC:0%06o Y=0%06o\n", unsigned((S.PC - 1) & ADDRESS), unsigned(S.Y));
            stop();
            return false;
        }
        cycles += 5;
        const uint32_t w = read(S.Y);
        S.IB = (w >> 12) & 1;
        S.Y = w & ADDRESS;
    }
    return true;
}

// F as the packed image of flags 1-6.
PDP1_INLINE void pack_flags() {
    uint32_t f = 0;
    // Flag 1 lands in bit 0 and flag 6 in bit 5, so flags 1 and 3 alone give F = 5. Slot 0 of the
    // array is not used.
    for (int i = 1; i <= 6; i++) f |= (S.flag[i] & 1) << (i - 1);
    S.F = f;
}

// Shift counts: the number of 1 bits in the nine count bits.
constexpr auto shift_counts = [] {
    std::array<uint8_t, 512> t{};
    // The position of the bits does not matter, only how many are set: 0x007 and 0x111 both mean
    // three places.
    for (int i = 0; i < 512; i++)
        for (int b = 0; b < 9; b++) t[i] += (i >> b) & 1;
    return t;
}();

PDP1_INLINE void shift_group(uint32_t word) {
    // The low two bits of the kind choose AC (1), IO (2) or both as one 36-bit register (3).
    // Adding 4 makes it an arithmetic shift that keeps the sign, and adding 8 makes it go right.
    const uint32_t kind = (word >> 9) & 15;
    const int n = shift_counts[word & 0x1FF];
    uint32_t ac = S.AC, io = S.IO;
    for (int i = 0; i < n; i++) {
        // Both halves of a combined shift must be worked out from the values before this step, as
        // each takes a bit from the other.
        const uint32_t a = ac, o = io;
        switch (kind) {
            case 1: ac = ((a << 1) | (a >> 17)) & WORD; break;                                    // RAL
            case 2: io = ((o << 1) | (o >> 17)) & WORD; break;                                    // RIL
            case 3: ac = ((a << 1) | (o >> 17)) & WORD; io = ((a >> 17) | (o << 1)) & WORD; break;  // RCL
            // The sign stays put while a copy of it enters at the bottom: 0x20001 becomes 0x20003.
            // That makes the fill right for one's complement, where a negative number is padded
            // with ones.
            case 5: ac = (((a << 1) | (a >> 17)) & 0x1FFFF) | (a & SIGN); break;                  // SAL
            case 6: io = (((o << 1) | (o >> 17)) & 0x1FFFF) | (o & SIGN); break;                  // SIL
            case 7:                                                                               // SCL
                ac = (((a << 1) | (o >> 17)) & 0x1FFFF) | (a & SIGN);
                io = ((a >> 17) | (o << 1)) & WORD;
                break;
            case 9: ac = ((a >> 1) | (a << 17)) & WORD; break;                                    // RAR
            case 10: io = ((o >> 1) | (o << 17)) & WORD; break;                                   // RIR
            case 11: ac = ((a >> 1) | (o << 17)) & WORD; io = ((a << 17) | (o >> 1)) & WORD; break;  // RCR
            case 13: ac = (a >> 1) | (a & SIGN); break;                                           // SAR
            case 14: io = (o >> 1) | (o & SIGN); break;                                           // SIR
            case 15: io = ((a << 17) | (o >> 1)) & WORD; ac = (a >> 1) | (a & SIGN); break;       // SCR
            // Setting i to n ends the loop at once with AC and IO unchanged.
            default: i = n; break;  // kinds 0, 4, 8, 12 select no register
        }
    }
    S.AC = ac;
    S.IO = io;
}

PDP1_INLINE void skip_group(uint32_t word) {
    bool c = false;
    // The selected conditions are ORed: one that holds is enough. This one accepts +0 only; -0
    // counts as negative in the sign tests below.
    if ((word & 0x040) && S.AC == 0) c = true;
    if ((word & 0x080) && !(S.AC & SIGN)) c = true;
    if ((word & 0x100) && (S.AC & SIGN)) c = true;
    if ((word & 0x200) && S.OV == 0) c = true;
    if ((word & 0x400) && !(S.IO & SIGN)) c = true;
    const uint32_t f = word & 7, s = (word >> 3) & 7;
    // Number 7 asks whether all six flags are off, 1 to 6 ask about a single flag, and 0 asks
    // nothing. The sense switches follow the same scheme.
    if (f == 7) {
        if (!(S.flag[1] | S.flag[2] | S.flag[3] | S.flag[4] | S.flag[5] | S.flag[6])) c = true;
    } else if (f && S.flag[f] == 0) {
        c = true;
    }
    if (s == 7) {
        if (!(S.sense[1] | S.sense[2] | S.sense[3] | S.sense[4] | S.sense[5] | S.sense[6])) c = true;
    } else if (s && S.sense[s] == 0) {
        c = true;
    }
    // Bit 12 reverses the outcome as a whole, not each condition. With 0x040 and 0x1000 set, the
    // skip happens when AC is not +0; with 0x1000 alone it always happens.
    if (c != bool(word & 0x1000)) skip();
    // Testing overflow also clears it, whether or not the skip was taken, so this has to follow
    // the test above.
    if (word & 0x200) S.OV = 0;
}

PDP1_INLINE void operate_group(uint32_t word) {
    // The order matters when one word combines several operations: AC is cleared first, then PC
    // and overflow are ORed in, and the complement comes last. Clear with complement therefore
    // leaves all ones.
    if (word & 0x080) S.AC = 0;                     // cla
    if (word & 0x800) S.IO = 0;                     // cli
    if (word & 0x040) S.AC |= S.PC | (S.OV << 17);  // lap
    // lat (0x400) ORs the test word, which this machine holds at 0.
    if (word & 0x200) S.AC ^= WORD;                 // cma
    // The low three bits name the flag, with 7 for all six and 0 for none; bit 3 is the value to
    // store.
    const uint32_t f = word & 7;
    if (f) {
        const uint32_t v = (word >> 3) & 1;
        if (f == 7)
            for (int i = 1; i <= 6; i++) S.flag[i] = v;
        else
            S.flag[f] = v;
        pack_flags();
    }
    // The halt comes last, so the other operations in the same word have already taken effect when
    // the CPU stops.
    if (word & 0x100) {  // hlt
        logerror("PDP1 Program executed HALT: at 0%06o\n", unsigned((S.PC - 1) & ADDRESS));
        stop();
    }
}

// Executes one instruction word; returns its cycles. XCT continues with the
// word it fetched, each level adding its own 5 cycles and indirection.
int32_t execute_instruction(uint32_t word) {
    int32_t cycles = 0;
    // Only XCT goes round again. PC is left alone, so a skip, or a return address saved by the
    // executed word, is relative to the XCT itself.
    for (int xct = 0;; xct++) {
        const uint32_t o = (word >> 13) & 31;
        S.IB = (word >> 12) & 1;
        S.Y = word & ADDRESS;
        switch (o) {
            case 1: if (!indirect(cycles)) return cycles; S.AC &= read(S.Y); return cycles + 10;   // AND
            case 2: if (!indirect(cycles)) return cycles; S.AC |= read(S.Y); return cycles + 10;   // IOR
            case 3: if (!indirect(cycles)) return cycles; S.AC ^= read(S.Y); return cycles + 10;   // XOR
            case 4:                                                                                // XCT
                if (!indirect(cycles)) return cycles;
                // An XCT that points at itself would otherwise never leave this loop, and the
                // cycle budget is only looked at outside it.
                if (xct >= CHAIN_LIMIT) {
                    logerror("Endless XCT chain at 0%06o\n", unsigned((S.PC - 1) & ADDRESS));
                    stop();
                    return cycles;
                }
                cycles += 5;
                word = read(S.Y);
                continue;
            case 7: {  // CAL (i = 0), JDA (i = 1)
                // Here bit 12 selects the target rather than an indirect level, so indirect() is
                // not called. JDA 0200 stored at 0100 writes AC to 0200, leaves the return address
                // 0101 in AC and goes on at 0201. Overflow travels in bit 17 of the saved word.
                const uint32_t target = S.IB ? S.Y : 0100;
                write(target, S.AC);
                S.AC = S.PC | (S.OV << 17);
                S.PC = (target + 1) & ADDRESS;
                return cycles + 10;
            }
            case 8: if (!indirect(cycles)) return cycles; S.AC = read(S.Y); return cycles + 10;    // LAC
            case 9: if (!indirect(cycles)) return cycles; S.IO = read(S.Y); return cycles + 10;    // LIO
            case 10: if (!indirect(cycles)) return cycles; write(S.Y, S.AC); return cycles + 10;   // DAC
            case 11:                                                                               // DAP
                if (!indirect(cycles)) return cycles;
                // Replaces only the 12 address bits of the stored word and keeps its top six; DIP
                // below does the reverse.
                write(S.Y, (read(S.Y) & 0x3F000) | (S.AC & ADDRESS));
                return cycles + 10;
            case 12:                                                                               // DIP
                if (!indirect(cycles)) return cycles;
                write(S.Y, (read(S.Y) & ADDRESS) | (S.AC & 0x3F000));
                return cycles + 10;
            case 13: if (!indirect(cycles)) return cycles; write(S.Y, S.IO); return cycles + 10;   // DIO
            case 14: if (!indirect(cycles)) return cycles; write(S.Y, 0); return cycles + 10;      // DZM
            case 16: {                                                                             // ADD
                if (!indirect(cycles)) return cycles;
                const uint32_t m = read(S.Y), a = S.AC;
                const uint32_t r = ones_add(a, m);
                // Overflow means operands of equal sign and a result of the other: 0x1FFFF + 1
                // gives 0x20000. The test has to use r before -0 is turned into +0, or -0 + -0
                // would look like a change of sign. Nothing clears OV here, so it stays set until
                // a skip instruction tests it.
                if (((a ^ m) & SIGN) == 0 && ((a ^ r) & SIGN)) S.OV = 1;
                S.AC = plus_zero(r);
                return cycles + 10;
            }
            case 17: {                                                                             // SUB
                if (!indirect(cycles)) return cycles;
                const uint32_t m = read(S.Y), a = S.AC;
                uint32_t r = ones_add(a, m ^ WORD);
                // Subtraction adds the complement, so equal operands give all ones: 5 - 5 is 5 +
                // 0x3FFFA = 0x3FFFF, which becomes +0. Only -0 minus +0 stays -0, which also keeps
                // the sign test below from reporting an overflow.
                if (r == WORD && !(a == WORD && m == 0)) r = 0;
                S.AC = r;
                // Overflow needs operands of different sign and a result with the sign of the one
                // subtracted: 0x1FFFF minus -1 gives 0x20000.
                if (((a ^ m) & SIGN) && !((r ^ m) & SIGN)) S.OV = 1;
                return cycles + 10;
            }
            case 18:                                                                               // IDX
            case 19: {                                                                             // ISP
                if (!indirect(cycles)) return cycles;
                // Adding 1 to -1 gives all ones, which becomes +0, and ISP counts that as
                // positive. A counter that starts at -3 therefore skips on the third pass.
                const uint32_t x = plus_zero(ones_add(read(S.Y), 1));
                S.AC = x;
                write(S.Y, x);
                if (o == 19 && !(x & SIGN)) skip();
                return cycles + 10;
            }
            case 20: if (!indirect(cycles)) return cycles; if (read(S.Y) != S.AC) skip(); return cycles + 10;  // SAD
            case 21: if (!indirect(cycles)) return cycles; if (read(S.Y) == S.AC) skip(); return cycles + 10;  // SAS
            case 22: {                                                                             // MUS
                if (!indirect(cycles)) return cycles;
                const uint32_t m = read(S.Y);
                // One multiply step: the low bit of IO decides whether the operand is added, then
                // AC and IO move right together. With AC = 0, IO = 1 and operand 5, AC becomes 5,
                // then its low bit goes to the top of IO (0x20000) and AC ends as 2.
                if (S.IO & 1) S.AC = plus_zero(ones_add(m, S.AC));
                // IO has to take the low bit of AC before AC is shifted; the used multiplier bit
                // drops out.
                S.IO = ((S.IO >> 1) | (S.AC << 17)) & WORD;
                S.AC >>= 1;
                return cycles + 10;
            }
            case 23: {                                                                             // DIS
                if (!indirect(cycles)) return cycles;
                const uint32_t m = read(S.Y), d = S.IO, e = S.AC;
                // One divide step: AC and IO turn left together by one place, and the bit entering
                // IO is the reverse of the old AC sign, a quotient bit of 1 while AC is not
                // negative.
                S.IO = (((d << 1) | (e >> 17)) & WORD) ^ 1;
                uint32_t ac = ((d >> 17) | (e << 1)) & WORD;
                // A negative AC has the operand plus 1 added, otherwise the operand is subtracted,
                // both with end-around carry. With AC = 3, IO = 0 and operand 2, AC doubles to 6
                // and becomes 4, and IO becomes 1. The unsigned subtraction may wrap below zero;
                // the mask brings it back to 18 bits.
                if (e & SIGN) ac = (m + ac + ((m + ac + 1) >> 18) + 1) & WORD;
                else ac = (ac + ((ac + (m ^ WORD)) >> 18) - m - 1) & WORD;
                S.AC = plus_zero(ac);
                return cycles + 10;
            }
            case 24: if (!indirect(cycles)) return cycles; S.PC = S.Y; return cycles + 5;         // JMP
            case 25:                                                                               // JSP
                if (!indirect(cycles)) return cycles;
                // The return address must be saved before PC is replaced. Overflow goes into bit
                // 17, as for JDA.
                S.AC = S.PC | (S.OV << 17);
                S.PC = S.Y;
                return cycles + 5;
            case 26: skip_group(word); return cycles + 5;
            case 27: shift_group(word); return cycles + 5;
            // Bit 12 acts as a minus sign, not as indirection: with it, an address field of 5
            // loads 0x3FFFA, which is -5.
            case 28: S.AC = S.IB ? (S.Y ^ WORD) : S.Y; return cycles + 5;                        // LAW
            case 29: {                                                                             // IOT
                // A handler set to null falls back to the default one. The handler's result is the
                // full cost of the instruction, with nothing added here.
                const Pdp1IotHandler h = pdp1_iot_handler ? pdp1_iot_handler : pdp1_default_iot;
                const int32_t c = h(&S.IO, word);
                // The handler writes IO through a pointer and could leave more than 18 bits in it,
                // which the shifts and sums rely on not being there.
                S.IO &= WORD;
                return cycles + c;
            }
            case 31: operate_group(word); return cycles + 5;
            default:  // 00, 12, 14, 36, 74
                log_undefined("Undefined instruction: ", word);
                stop();
                return cycles;
        }
    }
}

}  // namespace

int32_t pdp1_default_iot(uint32_t* io, uint32_t word) {
    // IO stays as it was, and a null pointer is logged as 0. A word without the wait bit 0x1000
    // just costs its 5 cycles and the program carries on.
    logerror("No external IOT function given (IO=0%06o)\n", unsigned(io ? *io : 0));
    if (word & 0x1000) stop();
    return 5;
}

bool pdp1_stopped() { return S.stopped != 0; }

// ---------------------------------------------------------------------------
// The row's operations.

void pdp1_cpu_reset(const void*) {
    // Clears all registers and the stopped flag, which lets a halted CPU run again. Memory and the
    // installed in-out handler are not touched. Execution begins at address 4 with sense switch 5
    // on.
    S = Pdp1State{};
    S.PC = 4;
    S.sense[5] = 1;
}

void pdp1_cpu_exit() {}

int32_t pdp1_cpu_execute(int32_t cycles) {
    pdp1_icount = cycles;
    if (!S.stopped) {
        // At least one instruction runs even with a budget of 0 or less. With 12 cycles and two
        // 10-cycle instructions the counter goes 12, 2, -8, and the call returns 20.
        do {
            const uint32_t address = S.PC;
            // PC moves on before execution, because skips, saved return addresses and the log
            // messages all count on it pointing at the next word.
            S.PC = (S.PC + 1) & ADDRESS;
            pdp1_icount -= execute_instruction(read(address));
            if (S.stopped) {
                // A stop uses up what is left of the budget, while an overrun below zero is kept
                // so that the cycles really spent are still reported.
                if (pdp1_icount > 0) pdp1_icount = 0;
                break;
            }
        } while (pdp1_icount > 0);
    } else {
        pdp1_icount = 0;
    }
    return cycles - pdp1_icount;
}

uint32_t pdp1_cpu_get_context(void* buffer) {
    // A null buffer only asks for the size; any other must have room for the whole state.
    if (buffer) std::memcpy(buffer, &S, sizeof S);
    return sizeof S;
}

void pdp1_cpu_set_context(const void* buffer) {
    if (!buffer) return;
    // The stopped flag is part of the copy, so a halted machine comes back halted. PC and Y are
    // cut to 12 bits afterwards; the other fields are taken as they come.
    std::memcpy(&S, buffer, sizeof S);
    S.PC &= ADDRESS;
    S.Y &= ADDRESS;
}

uint32_t pdp1_cpu_get_pc() { return S.PC; }
void pdp1_cpu_set_pc(uint32_t address) { S.PC = address & ADDRESS; }
// There is no stack pointer: the getter answers 0 and the setter ignores its value.
uint32_t pdp1_cpu_get_sp() { return 0; }
void pdp1_cpu_set_sp(uint32_t) {}

uint32_t pdp1_cpu_get_reg(int32_t regnum) {
    switch (regnum) {
        case PDP1_PC: return S.PC;
        case PDP1_AC: return S.AC;
        case PDP1_IO: return S.IO;
        case PDP1_Y: return S.Y;
        case PDP1_IB: return S.IB;
        case PDP1_OV: return S.OV;
        case PDP1_F: return S.F;
        default:
            // Flags and switches are stored from index 1, hence the + 1. An unknown register
            // number reads as 0, and the setter ignores it.
            if (regnum >= PDP1_FLAG1 && regnum <= PDP1_FLAG6) return S.flag[regnum - PDP1_FLAG1 + 1];
            if (regnum >= PDP1_SENSE1 && regnum <= PDP1_SENSE6) return S.sense[regnum - PDP1_SENSE1 + 1];
            return 0;
    }
}

// Each register keeps its width: PC and Y 12 bits, AC and IO 18, the flags,
// switches, IB and OV one bit, F six.
void pdp1_cpu_set_reg(int32_t regnum, uint32_t value) {
    switch (regnum) {
        case PDP1_PC: S.PC = value & ADDRESS; break;
        case PDP1_AC: S.AC = value & WORD; break;
        case PDP1_IO: S.IO = value & WORD; break;
        case PDP1_Y: S.Y = value & ADDRESS; break;
        case PDP1_IB: S.IB = value & 1; break;
        case PDP1_OV: S.OV = value & 1; break;
        case PDP1_F: S.F = value & 0x3F; break;
        default:
            if (regnum >= PDP1_FLAG1 && regnum <= PDP1_FLAG6) S.flag[regnum - PDP1_FLAG1 + 1] = value & 1;
            if (regnum >= PDP1_SENSE1 && regnum <= PDP1_SENSE6) S.sense[regnum - PDP1_SENSE1 + 1] = value & 1;
            break;
    }
}

void pdp1_cpu_set_nmi_line(int32_t) {}
void pdp1_cpu_set_irq_line(int32_t, int32_t) {}
void pdp1_cpu_set_irq_callback(IrqCallback) {}

// ---------------------------------------------------------------------------
// Describe texts and the disassembler slot.

const char* pdp1_cpu_info(const void* context, int32_t query) {
    static char buffers[16][48];
    static int which = 0;
    static const int8_t reg_layout[] = {1, 2, 3, 4, 5, 6, 7, -1, 8, 9, 10, 11, 12, 13, -1,
                                        14, 15, 16, 17, 18, 19, 0};
    static const uint8_t win_layout[] = {0, 0, 80, 4, 0, 5, 24, 17, 25, 5, 55, 8, 25, 14, 55, 8, 0, 23, 80, 1};
    const Pdp1State& c = context ? *static_cast<const Pdp1State*>(context) : S;
    // Texts rotate through 16 buffers, so a caller can hold several at once; a result is
    // overwritten 16 calls later. Every call uses up a slot, even one that returns a fixed text.
    which = (which + 1) % 16;
    char* b = buffers[which];
    // A query that matches nothing returns this empty text.
    b[0] = 0;
    switch (query) {
        case PDP1_PC: std::snprintf(b, 48, "PC:0%06o", unsigned(c.PC)); break;
        case PDP1_AC: std::snprintf(b, 48, "AC:0%06o", unsigned(c.AC)); break;
        case PDP1_IO: std::snprintf(b, 48, "IO:0%06o", unsigned(c.IO)); break;
        case PDP1_Y: std::snprintf(b, 48, "Y :0%06o", unsigned(c.Y)); break;
        case PDP1_IB: std::snprintf(b, 48, "IB:0%06o", unsigned(c.IB)); break;
        case PDP1_OV: std::snprintf(b, 48, "OV:0%06o", unsigned(c.OV)); break;
        case PDP1_F: std::snprintf(b, 48, "F :0%06o", unsigned(c.F)); break;
        case CORE_TEXT_FLAGS:
            for (int i = 0; i < 6; i++) {
                // Flags come first and switches after the dash, each from 6 down to 1, with a dot
                // for off. Right after a reset the text is "......-.5....".
                b[i] = c.flag[6 - i] ? char('6' - i) : '.';
                b[7 + i] = c.sense[6 - i] ? char('6' - i) : '.';
            }
            b[6] = '-';
            b[13] = 0;
            break;
        case CORE_TEXT_NAME: return "PDP1";
        case CORE_TEXT_FAMILY: return "DEC PDP-1";
        case CORE_TEXT_VERSION: return "1.1";
        case CORE_TEXT_SOURCE: return "cpu/pdp1/pdp1";
        case CORE_TEXT_CREDITS: return "The VornCE3 team";
        // The layouts are static byte tables passed through the text pointer, not strings to
        // print.
        case CORE_TEXT_REG_LAYOUT: return reinterpret_cast<const char*>(reg_layout);
        case CORE_TEXT_WIN_LAYOUT: return reinterpret_cast<const char*>(win_layout);
        default:
            if (query >= PDP1_FLAG1 && query <= PDP1_FLAG6)
                std::snprintf(b, 48, "FLAG%d:%X", int(query - PDP1_FLAG1 + 1), unsigned(c.flag[query - PDP1_FLAG1 + 1]));
            else if (query >= PDP1_SENSE1 && query <= PDP1_SENSE6)
                std::snprintf(b, 48, "SENSE%d:%X", int(query - PDP1_SENSE1 + 1),
                              unsigned(c.sense[query - PDP1_SENSE1 + 1]));
            break;
    }
    return b;
}

int32_t pdp1_cpu_dasm(char* buffer, uint32_t pc) {
    // Shows the raw word in octal, seven digits and the terminator, which fits the 16 bytes the
    // buffer must offer. The result is the length in words, 1 for every instruction.
    if (buffer) std::snprintf(buffer, 16, "0%06o", unsigned(read(pc)));
    return 1;
}

// ---------------------------------------------------------------------------
// The row.

const CpuCoreOps pdp1_core_ops = {
    CPU_PDP1, pdp1_cpu_reset, pdp1_cpu_exit, pdp1_cpu_execute, nullptr,
    pdp1_cpu_get_context, pdp1_cpu_set_context, pdp1_cpu_get_pc, pdp1_cpu_set_pc,
    pdp1_cpu_get_sp, pdp1_cpu_set_sp, pdp1_cpu_get_reg, pdp1_cpu_set_reg,
    pdp1_cpu_set_nmi_line, pdp1_cpu_set_irq_line, pdp1_cpu_set_irq_callback,
    nullptr, nullptr, nullptr, pdp1_cpu_info, pdp1_cpu_dasm,
    0, 0, &pdp1_icount, 1.0, 0, -1, -1,
    mem_read_byte_a16, mem_write_byte_a16, opcode_base_update_a16,
    0, 18, 0, 1, 3, 12, 4, 0,
    run_slice_in_steps<pdp1_cpu_set_context, pdp1_cpu_get_pc, opcode_base_update_a16, pdp1_cpu_execute,
                       pdp1_cpu_get_context>};
