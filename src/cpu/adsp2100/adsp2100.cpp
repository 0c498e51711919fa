// ADSP-2100 signal processor core (row 45 of the CPU-type table).
//
// The processor as its family user's manual describes it: two banks of
// computation registers, the ALU with AR saturation and the AV latch, the
// multiplier/accumulator with unbiased rounding, the shifter with exponent
// detection, two data address generators with circular buffers, the four
// hardware stacks (PC, counter, status, loop) and zero-overhead DO loops,
// four interrupt lines with edge or level sensing and optional nesting, and
// IDLE. Every instruction takes one cycle.
//
// Program memory is the CPU's memory region from byte 0x10000 (0x4000 words
// of four bytes, the low 24 bits used), taken at reset; a region too short
// to hold it runs nothing. Data memory goes through the memory system.
// Stack overflow is only recorded in SSTAT, as on the chip.
#include "cpu/adsp2100/adsp2100.h"

#include <cstdio>
#include <cstring>

#include "core/errorlog.h"
#include "core/memory.h"
#include "core/opbase_refresh.h"
#include "core/romload.h"

// Keeps the whole processor in one static context, C, and runs it one instruction at a time. The
// run loop fetches a word, settles the next PC (including the loop-end test), and only then hands
// the word to execute_one, which picks the instruction form from its top eight bits and calls the
// ALU, multiplier, shifter and address-generator helpers. The register pointer A and the ASTAT
// mask are derived from MSTAT, so follow_mstat must run after MSTAT changes or C is replaced.
// Interrupts are not polled per instruction: check_irqs runs at the events that can make one
// eligible, such as a line rising or a mask write.
#define ADSP_INLINE inline __attribute__((always_inline))

// Cycles left in the running slice. The row at the end publishes its address, and IDLE shortens a
// slice by writing it.
int32_t adsp2100_icount = 0;

namespace {

// The live state. Saving and loading a context copies this object whole, so anything the processor
// must remember across a switch belongs in it.
Adsp2100Context C;
// A lies outside C and is not saved with it; it goes stale when MSTAT bit 0 changes, until
// follow_mstat points it at the right bank.
uint16_t* A = C.bank[0].r;  // the active bank's registers

// ---------------------------------------------------------------------------
// Memories.

constexpr uint32_t PM_OFFSET = 0x10000;

// Joins the three low bytes, lowest first, and skips the fourth. The address wraps at 14 bits, so
// the index stays within 0x4000 words, but C.pm must not be null: callers have to check that
// first.
ADSP_INLINE uint32_t pm_read(uint32_t address) {
    const uint8_t* p = C.pm + ((address & 0x3FFF) << 2);
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16);
}
// The fourth byte receives bits 24 to 31 of the value, which may be sign bits left by
// pm_data_write. That does no harm, because pm_read leaves that byte out.
ADSP_INLINE void pm_write(uint32_t address, uint32_t value) {
    uint8_t* p = C.pm + ((address & 0x3FFF) << 2);
    p[0] = uint8_t(value);
    p[1] = uint8_t(value >> 8);
    p[2] = uint8_t(value >> 16);
    p[3] = uint8_t(value >> 24);
}
// Addresses count 16-bit words while the memory system counts bytes, hence the doubling: word
// 0x3FFF is read at byte 0x7FFE.
ADSP_INLINE uint32_t dm_read(uint32_t address) { return mem_read_word_a16le((address & 0x3FFF) << 1) & 0xFFFF; }
ADSP_INLINE void dm_write(uint32_t address, uint32_t value) {
    mem_write_word_a16le((address & 0x3FFF) << 1, value & 0xFFFF);
}

// ---------------------------------------------------------------------------
// Mode and status.

ADSP_INLINE void follow_mstat() {
    // MSTAT bit 0 selects the register bank. Both banks keep their contents, so switching is just
    // moving this pointer.
    A = C.bank[C.mstat & 1].r;
    // The mask says which ASTAT bits survive an ALU operation. 0xF0 drops the four result flags;
    // with MSTAT bit 2 set, 0xF4 also keeps bit 2 (AV), so an overflow stays visible until ASTAT
    // itself is written or restored.
    C.astat_clear_mask = (C.mstat & 4) ? 0xF4 : 0xF0;
}

// ---------------------------------------------------------------------------
// The stacks. Counts stay inside 0 .. size, so every index is inside its array.

ADSP_INLINE void pc_push(uint16_t v) {
    // A push on a full stack drops the new value and keeps the old sixteen. Bit 0x02 then records
    // the overflow, and later pushes and pops leave it set.
    if (C.pc_sp < 16) {
        C.pc_stack[C.pc_sp++] = v;
        C.sstat &= ~0x01;
    } else {
        C.sstat |= 0x02;
    }
}
ADSP_INLINE uint16_t pc_pop() {
    // The count drops before the read, so with one entry the pop returns slot 0 and sets the empty
    // bit 0x01. Popping an empty stack changes nothing and returns slot 0 again.
    if (C.pc_sp > 0 && --C.pc_sp == 0) C.sstat |= 0x01;
    return C.pc_stack[C.pc_sp > 0 ? C.pc_sp : 0];
}
// Reads the newest entry without removing it. The run loop uses it to return to a loop's first
// instruction, whose address must stay stacked for the next round.
ADSP_INLINE uint16_t pc_top() { return C.pc_stack[C.pc_sp > 0 ? C.pc_sp - 1 : 0]; }

// Saves an outer loop's count while an inner loop uses CNTR. On a full stack the value is lost and
// bit 0x08 records it.
ADSP_INLINE void cntr_push(uint16_t v) {
    if (C.cntr_sp < 4) {
        C.cntr_stack[C.cntr_sp++] = v;
        C.sstat &= ~0x04;
    } else {
        C.sstat |= 0x08;
    }
}
// Restores the saved count into CNTR. With an empty stack CNTR is still loaded, from slot 0.
ADSP_INLINE void cntr_pop() {
    if (C.cntr_sp > 0 && --C.cntr_sp == 0) C.sstat |= 0x04;
    C.cntr = C.cntr_stack[C.cntr_sp > 0 ? C.cntr_sp : 0];
}

// Rebuilds the decoded copy of the top loop entry, so the run loop can compare PC with loop_end
// without touching the stack. With no loop active the end is 0xFFFF, which lies outside the 14-bit
// program space.
ADSP_INLINE void loop_follow() {
    if (C.loop_sp > 0) {
        const uint32_t e = C.loop_stack[C.loop_sp - 1];
        C.loop_end = uint16_t(e >> 4);
        C.loop_condition = uint8_t(e & 15);
    } else {
        C.loop_end = 0xFFFF;
        C.loop_condition = 0;
    }
}
// An entry packs the end address above a four-bit condition: end 0x0123 with code 14 is 0x123E.
// The decoded copy is updated only when the push succeeds, so on overflow the enclosing loop stays
// the active one.
ADSP_INLINE void loop_push(uint32_t v) {
    if (C.loop_sp < 4) {
        C.loop_stack[C.loop_sp++] = v;
        C.loop_end = uint16_t(v >> 4);
        C.loop_condition = uint8_t(v & 15);
        C.sstat &= ~0x40;
    } else {
        C.sstat |= 0x80;
    }
}
ADSP_INLINE void loop_pop() {
    if (C.loop_sp > 0 && --C.loop_sp == 0) C.sstat |= 0x40;
    loop_follow();
}

// Saves MSTAT, IMASK and ASTAT together. check_irqs relies on this running before it narrows
// IMASK, so that the return brings the old mask back.
ADSP_INLINE void status_push() {
    if (C.status_sp < 4) {
        uint8_t* e = C.status_stack[C.status_sp++];
        e[0] = C.mstat;
        e[1] = C.imask;
        e[2] = C.astat;
        C.sstat &= ~0x10;
    } else {
        C.sstat |= 0x20;
    }
}
// Declared ahead of its body because status_pop can unmask a waiting interrupt and has to test for
// it.
void check_irqs();
void status_pop() {
    if (C.status_sp > 0 && --C.status_sp == 0) C.sstat |= 0x10;
    // With an empty stack, slot 0 is restored once more. MSTAT and IMASK are cut to four bits, the
    // range the rest of the code expects.
    const uint8_t* e = C.status_stack[C.status_sp > 0 ? C.status_sp : 0];
    C.mstat = e[0] & 0xF;
    C.imask = e[1] & 0xF;
    C.astat = e[2];
    // The restored MSTAT may name the other bank, so A must follow before anything touches a
    // register. The interrupt test comes last because it pushes the state restored here.
    follow_mstat();
    check_irqs();
}

// ---------------------------------------------------------------------------
// Interrupts: IRQ3 has the highest priority; at most one line per test.

void check_irqs() {
    // The line number is also the vector: IRQ3 continues at address 3, IRQ0 at address 0. Counting
    // down gives the higher line precedence, and the return after the first one taken leaves the
    // others pending.
    for (int n = 3; n >= 0; n--) {
        // ICNTL bit n chooses the sensing. When set, the remembered edge counts, even if the line
        // has dropped since; when clear, the present level counts.
        const bool pending = (C.icntl >> n) & 1 ? C.irq_latch[n] != 0 : C.irq_state[n] != 0;
        if (!pending || !((C.imask >> n) & 1)) continue;
        // Taking the interrupt uses up the edge. A level-sensed line that is still held will be
        // pending again as soon as its mask bit returns.
        C.irq_latch[n] = 0;
        // PC and status must be stacked before either is changed below. C.pc already names the
        // next instruction to run, so it is the right return address.
        pc_push(C.pc);
        status_push();
        C.pc = uint16_t(n);
        // With nesting on (ICNTL bit 4), the line taken and those below it are masked: for n = 1,
        // 0xFC clears bits 0 and 1, so IRQ2 and IRQ3 can still interrupt. Without nesting, 0xF0
        // masks all four lines.
        static constexpr uint8_t nest_mask[4] = {0xFE, 0xFC, 0xF8, 0xF0};
        C.imask &= (C.icntl & 0x10) ? nest_mask[n] : 0xF0;
        // This is what ends IDLE: until it is cleared, the run loop uses up its slices without
        // executing.
        C.idle = 0;
        return;
    }
}

// ---------------------------------------------------------------------------
// Conditions.

// Counts CNTR down once per test; at zero the counter stack is popped.
ADSP_INLINE bool counter_expired() {
    // The decrement comes before the test, so a loop with CNTR = 3 sees 2, 1 and 0 and its body
    // runs three times. A count of 0 wraps to 0xFFFF and does not expire.
    C.cntr = uint16_t(C.cntr - 1);
    if (C.cntr != 0) return false;
    cntr_pop();
    return true;
}

// Code 14 has a side effect: it decrements CNTR and may pop the counter stack. An instruction must
// therefore evaluate its condition exactly once; the other codes only read ASTAT.
ADSP_INLINE bool condition(uint32_t code) {
    const uint32_t s = C.astat;
    // Overflow inverts the sign of a difference, and the xor puts it right. For 0x8000 - 1 the
    // result is 0x7FFF, with AN clear and AV set, so "less than" is still true.
    const bool lt = ((s >> 1) ^ (s >> 2)) & 1;  // AN xor AV
    switch (code & 15) {
        case 0: return s & ADSP_AZ;
        case 1: return !(s & ADSP_AZ);
        case 2: return !(s & ADSP_AZ) && !lt;
        case 3: return (s & ADSP_AZ) || lt;
        case 4: return lt;
        case 5: return !lt;
        case 6: return s & ADSP_AV;
        case 7: return !(s & ADSP_AV);
        case 8: return s & ADSP_AC;
        case 9: return !(s & ADSP_AC);
        case 10: return s & ADSP_AS;  // NEG: the last ABS input was negative
        case 11: return !(s & ADSP_AS);  // POS
        case 12: return s & ADSP_MV;
        case 13: return !(s & ADSP_MV);
        case 14: return !counter_expired();  // NOT CE
        default: return true;
    }
}

// ---------------------------------------------------------------------------
// Register access by group and number.

ADSP_INLINE uint16_t circular_mask(uint32_t l) {
    // Finds the smallest power of two not below the length, less one: lengths 5 and 8 both give 7.
    // Length 0 gives 0x3FFF, which makes the base 0 and the addressing linear.
    if (l == 0) return 0x3FFF;
    uint32_t p = 1;
    while (p < l) p <<= 1;
    return uint16_t(p - 1);
}

void write_i(int n, uint32_t v) {
    C.i[n] = uint16_t(v & 0x3FFF);
    C.base[n] = uint16_t(C.i[n] & ~C.lmask[n]);
}
void write_l(int n, uint32_t v) {
    C.l[n] = uint16_t(v & 0x3FFF);
    C.lmask[n] = circular_mask(C.l[n]);
    C.base[n] = uint16_t((C.i[n] & 0x3FFF) & ~C.lmask[n]);
}
// Sign-extends 14 bits by moving bit 13 to the top and shifting back: 0x3FFF becomes -1 and 0x2000
// becomes -8192.
ADSP_INLINE void write_m(int n, uint32_t v) { C.m[n] = int16_t(uint16_t(v << 2)) >> 2; }
void write_mstat(uint32_t v) {
    C.mstat = uint8_t(v & 0xF);
    follow_mstat();
}
// Unmasking a pending line takes the interrupt at once, so C.pc and the stacks may have changed
// when this returns.
void write_imask(uint32_t v) {
    C.imask = uint8_t(v & 0xF);
    check_irqs();
}
void write_icntl(uint32_t v) {
    C.icntl = uint8_t(v & 0x1F);
    check_irqs();
}
// Loading CNTR stacks the previous count first, which is what lets counted loops nest.
// counter_expired brings it back when the new count runs out.
void write_cntr(uint32_t v) {
    cntr_push(C.cntr);
    C.cntr = uint16_t(v & 0x3FFF);
}

// Group 0: the computation registers reachable by moves.
constexpr uint8_t group0[16] = {ADSP_AX0, ADSP_AX1, ADSP_MX0, ADSP_MX1, ADSP_AY0, ADSP_AY1, ADSP_MY0, ADSP_MY1,
                                ADSP_SI,  ADSP_SE,  ADSP_AR,  ADSP_MR0, ADSP_MR1, ADSP_MR2, ADSP_SR0, ADSP_SR1};

ADSP_INLINE void write_group0(uint32_t n, uint32_t v) {
    const int r = group0[n & 15];
    switch (r) {
        // SE is eight bits wide but is stored sign-extended, so 0xFE reads back as 0xFFFE (-2).
        case ADSP_SE: A[r] = uint16_t(int16_t(int8_t(v))); break;
        case ADSP_MR1:
            // Writing MR1 also overwrites MR2 with its sign: 0x8000 makes MR2 0xFFFF. To load a
            // full MR value, MR2 must therefore be written after MR1.
            A[ADSP_MR1] = uint16_t(v);
            A[ADSP_MR2] = (v & 0x8000) ? 0xFFFF : 0;
            break;
        case ADSP_MR2: A[r] = uint16_t(int16_t(int8_t(v))); break;
        default: A[r] = uint16_t(v); break;
    }
}
// Returns the register sign-extended, so a value such as 0x8000 comes out as -32768; the writers
// cut it to their own width again.
ADSP_INLINE int32_t read_group0(uint32_t n) { return int16_t(A[group0[n & 15]]); }

void write_reg(uint32_t group, uint32_t n, uint32_t v) {
    n &= 15;
    switch (group & 3) {
        case 0: write_group0(n, v); break;
        case 1:
        case 2: {
            // Group 1 reaches registers 0 to 3 of the first address generator, group 2 registers 4
            // to 7 of the second. Within a group, each run of four numbers selects I, M or L;
            // numbers 12 to 15 do nothing.
            const int k = int(n & 3) + ((group & 2) ? 4 : 0);
            if (n < 4) write_i(k, v);
            else if (n < 8) write_m(k, v);
            else if (n < 12) write_l(k, v);
            break;
        }
        default:
            switch (n) {
                case 0: C.astat = uint8_t(v); break;
                case 1: write_mstat(v); break;
                case 3: write_imask(v); break;
                case 4: write_icntl(v); break;
                case 5: write_cntr(v); break;
                // SB is five bits wide, sign-extended for storage: 0x1F becomes -1 and 0x10
                // becomes -16.
                case 6: A[ADSP_SB] = uint16_t(int16_t(uint16_t(v << 11)) >> 11); break;
                case 7: C.px = uint8_t(v); break;
                default: break;  // SSTAT and the numbers without a register
            }
            break;
    }
}

// The mirror of write_reg, but free of side effects: reading CNTR does not pop the counter stack.
// M registers, SB and group 0 come back sign-extended, the others as unsigned values.
int32_t read_reg(uint32_t group, uint32_t n) {
    n &= 15;
    switch (group & 3) {
        case 0: return read_group0(n);
        case 1:
        case 2: {
            const int k = int(n & 3) + ((group & 2) ? 4 : 0);
            if (n < 4) return C.i[k];
            if (n < 8) return C.m[k];
            if (n < 12) return C.l[k];
            return 0;
        }
        default:
            switch (n) {
                case 0: return C.astat;
                case 1: return C.mstat;
                case 2: return C.sstat;
                case 3: return C.imask;
                case 4: return C.icntl;
                case 5: return C.cntr;
                case 6: return int16_t(A[ADSP_SB]);
                case 7: return C.px;
                default: return 0;
            }
    }
}

// ---------------------------------------------------------------------------
// Address generators.

ADSP_INLINE void post_modify(int n, int mreg) {
    // With base 0x1230, L = 5 and I = 0x1234, a step of +1 reaches 0x1235 and wraps to 0x1230; a
    // step of -1 from 0x1230 wraps to 0x1234. Just one correction is made, so in a circular buffer
    // M must not be larger than L. With L = 0 the corrections add nothing and the 14-bit mask
    // alone wraps the address.
    int32_t s = int32_t(C.i[n]) + C.m[mreg];
    const int32_t b = C.base[n], l = C.l[n];
    if (s < b) s += l;
    else if (s >= b + l) s -= l;
    C.i[n] = uint16_t(s & 0x3FFF);
}

// PM read through I: PX takes the low byte, the upper 16 bits are the value.
ADSP_INLINE uint32_t pm_data_read(int n, int mreg) {
    const uint32_t w = pm_read(C.i[n]);
    post_modify(n, mreg);
    C.px = uint8_t(w);
    return w >> 8;
}
// PX supplies the low byte, so a program that needs all 24 bits must load PX first: value 0x1234
// with PX 0x56 stores 0x123456.
ADSP_INLINE void pm_data_write(int n, int mreg, int32_t value) {
    pm_write(C.i[n], (uint32_t(value) << 8) | C.px);
    post_modify(n, mreg);
}
ADSP_INLINE uint32_t dm_data_read(int n, int mreg) {
    const uint32_t v = dm_read(C.i[n]);
    post_modify(n, mreg);
    return v;
}
ADSP_INLINE void dm_data_write(int n, int mreg, uint32_t value) {
    dm_write(C.i[n], value);
    post_modify(n, mreg);
}

// ---------------------------------------------------------------------------
// ALU.

ADSP_INLINE uint32_t alu_x(uint32_t op) {
    // Bits 8 to 10 select the operand. Results of the ALU, multiplier and shifter are in the list,
    // so they can be fed back without a move.
    static constexpr uint8_t xs[8] = {ADSP_AX0, ADSP_AX1, ADSP_AR, ADSP_MR0, ADSP_MR1, ADSP_MR2, ADSP_SR0, ADSP_SR1};
    return A[xs[(op >> 8) & 7]];
}
ADSP_INLINE uint32_t alu_y(uint32_t op) {
    static constexpr uint8_t ys[3] = {ADSP_AY0, ADSP_AY1, ADSP_AF};
    const uint32_t k = (op >> 11) & 3;
    // Selector 3 stands for the constant zero, which turns an add into a plain copy of X and a
    // subtraction from Y into a negation of X.
    return k == 3 ? 0 : A[ys[k]];
}

// Overflow of a signed sum taken in full.
ADSP_INLINE bool overflow16(int32_t s) { return s != int32_t(int16_t(s)); }

// One ALU operation; returns the result (low 16 bits).
uint32_t alu(uint32_t op) {
    // Bits 13 to 16 select the operation. Each case leaves a result wider than 16 bits in r and
    // its own AV and AC in f; the sign and zero flags are added once at the end.
    const uint32_t code = (op >> 13) & 15;
    const uint32_t x = alu_x(op), y = alu_y(op);
    const uint32_t ci = (C.astat >> 3) & 1;
    // The signed copies serve the overflow tests, while the unsigned x and y leave the carry in
    // bit 16 of r.
    const int32_t sx = int16_t(x), sy = int16_t(y);
    // ABS leaves early because its flags follow other rules, and it is the ALU operation that
    // updates AS. 0x8000 has no positive counterpart in 16 bits: it comes back unchanged, with AN
    // and AV set.
    if (code == 15) {  // ABS
        const uint32_t r = (x & 0x8000) ? ((0 - x) & 0xFFFF) : x;
        uint8_t s = uint8_t(C.astat & C.astat_clear_mask & ~ADSP_AS);
        if (x == 0) s |= ADSP_AZ;
        if (x == 0x8000) s |= ADSP_AN | ADSP_AV;
        if (x & 0x8000) s |= ADSP_AS;
        C.astat = s;
        return r;
    }
    int32_t r;
    uint8_t f = 0;
    switch (code) {
        case 0: r = int32_t(y); break;
        case 1:
            r = int32_t(y) + 1;
            if (y == 0x7FFF) f = ADSP_AV;
            else if (y == 0xFFFF) f = ADSP_AC;
            break;
        case 2:
            r = int32_t(x + y + ci);
            if (overflow16(sx + sy + int32_t(ci))) f |= ADSP_AV;
            // For unsigned operands a carry shows up in bit 16: 0xFFFF + 1 gives 0x10000, so AC is
            // set and the 16-bit result is 0.
            if (r & 0x10000) f |= ADSP_AC;
            break;
        case 3:
            r = int32_t(x + y);
            if (overflow16(sx + sy)) f |= ADSP_AV;
            if (r & 0x10000) f |= ADSP_AC;
            break;
        case 4: r = int32_t(y ^ 0xFFFF); break;
        case 5:
            r = -int32_t(y);
            // Negating 0x8000 gives 0x8000 again, hence the overflow. Zero is the one operand that
            // needs no borrow, hence the carry.
            if (y == 0x8000) f |= ADSP_AV;
            if (y == 0) f |= ADSP_AC;
            break;
        case 6:
            // The carry acts as "no borrow": with AC set this is x - y, with AC clear one less, so
            // multi-word subtractions chain from the low word up.
            r = int32_t(x) - int32_t(y) + int32_t(ci) - 1;
            if (overflow16(sx - sy + int32_t(ci) - 1)) f |= ADSP_AV;
            if (!(r & 0x10000)) f |= ADSP_AC;
            break;
        case 7:
            r = int32_t(x) - int32_t(y);
            if (overflow16(sx - sy)) f |= ADSP_AV;
            // AC is set when nothing was borrowed. 5 - 3 leaves bit 16 clear, so AC is set; 3 - 5
            // is negative, bit 16 is set and AC stays clear.
            if (!(r & 0x10000)) f |= ADSP_AC;
            break;
        case 8:
            r = int32_t(y) - 1;
            if (y == 0x8000) f = ADSP_AV;
            else if (y == 0) f = ADSP_AC;
            break;
        case 9:
            r = int32_t(y) - int32_t(x);
            if (overflow16(sy - sx)) f |= ADSP_AV;
            if (!(r & 0x10000)) f |= ADSP_AC;
            break;
        case 10:
            r = int32_t(y) - int32_t(x) + int32_t(ci) - 1;
            if (overflow16(sy - sx + int32_t(ci) - 1)) f |= ADSP_AV;
            if (!(r & 0x10000)) f |= ADSP_AC;
            break;
        case 11: r = int32_t(x ^ 0xFFFF); break;
        case 12: r = int32_t(x & y); break;
        case 13: r = int32_t(x | y); break;
        default: r = int32_t(x ^ y); break;
    }
    if (r & 0x8000) f |= ADSP_AN;
    if ((r & 0xFFFF) == 0) f |= ADSP_AZ;
    // Older flags are masked first and the new ones ORed in, so a latched AV survives an operation
    // that did not overflow.
    C.astat = uint8_t((C.astat & C.astat_clear_mask) | f);
    return uint32_t(r) & 0xFFFF;
}

ADSP_INLINE void alu_to_ar(uint32_t op) {
    uint32_t r = alu(op);
    // In saturation mode (MSTAT bit 3) the carry tells the direction of an overflow. 0x7FFF + 1
    // has no carry and becomes 0x7FFF; 0x8000 + 0xFFFF has one and becomes 0x8000. The flags
    // themselves are left as the operation set them.
    if ((C.mstat & 8) && (C.astat & ADSP_AV)) r = (C.astat & ADSP_AC) ? 0x8000 : 0x7FFF;
    A[ADSP_AR] = uint16_t(r);
}
// AF takes the raw result; saturation applies to AR alone.
ADSP_INLINE void alu_to_af(uint32_t op) { A[ADSP_AF] = uint16_t(alu(op)); }

// The first step of a signed division. The quotient's sign is the xor of the operands' signs; it
// goes into AQ and into the bottom of AY0, while the dividend in Y:AY0 moves up one place into AF.
void divs(uint32_t op) {
    const uint32_t x = alu_x(op), y = alu_y(op);
    const uint32_t aq = ((x ^ y) >> 15) & 1;
    C.astat = uint8_t((C.astat & ~ADSP_AQ) | (aq ? ADSP_AQ : 0));
    // AF must take the top bit of AY0 before AY0 is shifted on the next line, or that dividend bit
    // would be lost.
    A[ADSP_AF] = uint16_t((y << 1) | (A[ADSP_AY0] >> 15));
    A[ADSP_AY0] = uint16_t((A[ADSP_AY0] << 1) | aq);
}

// One further quotient bit, without restoring: AQ says whether the last step went too far, so the
// divisor is added back instead of subtracted. With AQ clear, AF = 5 and X = 3 leave 2 and
// quotient bit 1; AF = 1 and X = 3 leave 0xFFFE, which sets AQ and gives bit 0.
void divq(uint32_t op) {
    const uint32_t x = alu_x(op);
    const uint32_t s = ((C.astat & ADSP_AQ) ? A[ADSP_AF] + x : A[ADSP_AF] - x) & 0xFFFF;
    const uint32_t aq = ((s ^ x) >> 15) & 1;
    C.astat = uint8_t((C.astat & ~ADSP_AQ) | (aq ? ADSP_AQ : 0));
    A[ADSP_AF] = uint16_t((s << 1) | (A[ADSP_AY0] >> 15));
    A[ADSP_AY0] = uint16_t((A[ADSP_AY0] << 1) | (aq ^ 1));
}

// ---------------------------------------------------------------------------
// Multiplier/accumulator.

ADSP_INLINE uint32_t mac_x(uint32_t op) {
    static constexpr uint8_t xs[8] = {ADSP_MX0, ADSP_MX1, ADSP_AR, ADSP_MR0, ADSP_MR1, ADSP_MR2, ADSP_SR0, ADSP_SR1};
    return A[xs[(op >> 8) & 7]];
}
ADSP_INLINE uint32_t mac_y(uint32_t op) {
    static constexpr uint8_t ys[3] = {ADSP_MY0, ADSP_MY1, ADSP_MF};
    const uint32_t k = (op >> 11) & 3;
    return k == 3 ? 0 : A[ys[k]];
}

// The product in fractional form: shifted left one place and kept to 32
// bits, then sign-extended unless both operands are unsigned.
ADSP_INLINE uint64_t product(uint32_t x, uint32_t y, int mode) {  // mode: 0 SS, 1 SU, 2 US, 3 UU
    const int64_t xv = (mode & 2) ? int64_t(x) : int64_t(int16_t(x));
    const int64_t yv = (mode & 1) ? int64_t(y) : int64_t(int16_t(y));
    // The left shift removes the doubled sign bit of a fractional product: 0x4000 x 0x4000 (0.5 x
    // 0.5) is 0x10000000, shifted to 0x20000000, so the upper word reads 0x2000 (0.25).
    const uint32_t p = uint32_t(uint64_t(xv * yv) << 1);
    return mode == 3 ? uint64_t(p) : uint64_t(int64_t(int32_t(p)));
}

ADSP_INLINE uint64_t mr_value() {
    // MR2 is stored sign-extended, so this can carry more than the 40 meaningful bits. mac_to_mr
    // cuts the result back to eight bits in MR2, and the excess drops out.
    return uint64_t(A[ADSP_MR0]) | (uint64_t(A[ADSP_MR1]) << 16) | (uint64_t(A[ADSP_MR2]) << 32);
}

// Unbiased rounding: 0x8000 is added at bit 15; an exact half leaves bit 16
// clear, so halves round to even.
ADSP_INLINE uint64_t round_mr(uint64_t v) {
    // The tie must be noticed before the addition destroys it. 0x18000 rounds to 0x20000, and
    // 0x28000 becomes 0x30000, then 0x20000 once bit 16 is cleared: both end on the even value 2
    // in the upper word.
    const bool half = (v & 0xFFFF) == 0x8000;
    v += 0x8000;
    if (half) v &= ~uint64_t(0x10000);
    return v;
}

// Result of a multiplier operation, or false for code 0 (no operation).
ADSP_INLINE bool mac(uint32_t op, uint64_t& result) {
    const uint32_t code = (op >> 13) & 15;
    // The result is left unset here, so callers must test the return value before using it; MR, MF
    // and MV then keep their old contents.
    if (code == 0) return false;
    const uint32_t x = mac_x(op), y = mac_y(op);
    switch (code) {
        case 1: result = round_mr(product(x, y, 0)); break;
        case 2: result = round_mr(mr_value() + product(x, y, 0)); break;
        case 3: result = round_mr(mr_value() - product(x, y, 0)); break;
        default: {
            const uint64_t p = product(x, y, int(code & 3));
            // Codes 4 to 7 load the product, 8 to 11 add it to MR and 12 to 15 subtract it. Their
            // low two bits are the signedness mode; codes 1 to 3 are signed and rounded.
            result = code < 8 ? p : code < 12 ? mr_value() + p : mr_value() - p;
            break;
        }
    }
    return true;
}

ADSP_INLINE void mac_to_mr(uint32_t op) {
    uint64_t r;
    if (!mac(op, r)) return;
    // MV tells whether the value still fits in 32 signed bits: bits 31 to 39 must all be equal.
    // 0x0080000000 gives top = 1, so MV is set.
    const uint32_t top = uint32_t(r >> 31) & 0x1FF;
    C.astat = uint8_t((C.astat & ~ADSP_MV) | ((top != 0 && top != 0x1FF) ? ADSP_MV : 0));
    A[ADSP_MR0] = uint16_t(r);
    A[ADSP_MR1] = uint16_t(r >> 16);
    A[ADSP_MR2] = uint16_t(int16_t(int8_t(uint8_t(r >> 32))));  // eight bits, read sign-extended
}
ADSP_INLINE void mac_to_mf(uint32_t op) {
    uint64_t r;
    // Only the middle word is kept, and MV is left unchanged.
    if (mac(op, r)) A[ADSP_MF] = uint16_t(r >> 16);
}

void sat_mr() {
    // Acts on the MV flag left by the last MR result, so it belongs right after the accumulation.
    // The sign comes from bit 7 of MR2, the true top bit, since bit 15 of MR1 may already be
    // magnitude.
    if (!(C.astat & ADSP_MV)) return;
    if (A[ADSP_MR2] & 0x80) {
        A[ADSP_MR2] = 0xFFFF;
        A[ADSP_MR1] = 0x8000;
        A[ADSP_MR0] = 0;
    } else {
        A[ADSP_MR2] = 0;
        A[ADSP_MR1] = 0x7FFF;
        A[ADSP_MR0] = 0xFFFF;
    }
}

// The computation of types 0x20-0x7F: bit 17 picks the unit, bit 18 the
// second result register.
ADSP_INLINE void compute(uint32_t op) {
    switch ((op >> 17) & 3) {
        case 0: mac_to_mr(op); break;
        case 1: alu_to_ar(op); break;
        case 2: mac_to_mf(op); break;
        default: alu_to_af(op); break;
    }
}

// ---------------------------------------------------------------------------
// Shifter.

ADSP_INLINE uint32_t shift_x(uint32_t op) {
    static constexpr uint8_t xs[8] = {ADSP_SI, ADSP_SI, ADSP_AR, ADSP_MR0, ADSP_MR1, ADSP_MR2, ADSP_SR0, ADSP_SR1};
    return A[xs[(op >> 8) & 7]];
}

// Redundant sign bits of a 16-bit value: bits from 14 down equal to bit 15.
ADSP_INLINE int sign_bits(uint32_t x) {
    // Negative values are inverted so that zeros are counted in both cases: 0x00FF has seven
    // redundant bits. Zero and 0xFFFF leave v = 0, for which __builtin_clz is undefined, so they
    // get 15 directly.
    const uint32_t v = ((x & 0x8000) ? ~x : x) & 0x7FFF;
    return v ? __builtin_clz(v) - 17 : 15;
}

// Logical shifts of a 32-bit field: a count of 32 or more moves every bit
// out (the shifter places its input anywhere from off-scale right to
// off-scale left; nothing wraps round).
ADSP_INLINE uint32_t shl32(uint32_t v, int32_t n) { return n < 32 ? v << n : 0; }
ADSP_INLINE uint32_t shr32(uint32_t v, int32_t n) { return n < 32 ? v >> n : 0; }
// Capped at 31, where every bit is already a copy of the sign; shifting a 32-bit value by 32 or
// more is undefined in C++.
ADSP_INLINE uint32_t sar32(int32_t v, int32_t n) { return uint32_t(v >> (n < 31 ? n : 31)); }

// Bits 12 to 14 of the opcode select the function and bit 11 asks for the result to be ORed into
// SR. The count s is signed: positive moves left for LSHIFT and ASHIFT. The exponent functions
// return before SR is written.
void shift(uint32_t op, int32_t s) {
    const uint32_t sf = (op >> 11) & 15;
    const uint32_t x = shift_x(op);
    uint32_t r;
    switch (sf >> 1) {
        case 0:
        case 1: {  // LSHIFT (HI) / (LO)
            // HI places the input in the upper half of the 32-bit field, LO in the lower. For HI,
            // 0x1234 with s = -4 gives 0x01234000, so SR1 is 0x0123 and SR0 0x4000.
            const uint32_t v = (sf >> 1) == 0 ? x << 16 : x;
            r = s > 0 ? shl32(v, s) : shr32(v, -s);
            break;
        }
        case 2:
        case 3: {  // ASHIFT (HI) / (LO)
            const int32_t v = (sf >> 1) == 2 ? int32_t(x << 16) : int32_t(int16_t(x));
            r = s > 0 ? shl32(uint32_t(v), s) : sar32(v, -s);
            break;
        }
        case 4: {  // NORM (HI)
            // NORM reads the count with the opposite sense, so an exponent from EXP can be used as
            // it stands: 0x1000 has exponent -2 and is shifted left by two to 0x4000. A positive
            // count follows an ALU overflow, and the carry comes in as the lost sign: 0x8000 with
            // AC clear and s = 1 gives 0x4000.
            const uint32_t v = x << 16;
            if (s <= 0) r = shl32(v, -s);
            else r = sar32(int32_t((v >> 1) | ((C.astat & ADSP_AC) ? 0x80000000u : 0)), s - 1);
            break;
        }
        case 5: {  // NORM (LO)
            // The low word has no sign of its own, so zeros are shifted in on the right shift.
            r = s <= 0 ? shl32(x, -s) : shr32(x, s);
            break;
        }
        default:
            switch (sf) {
                case 12:  // EXP (HI)
                case 13:  // EXP (HIX)
                    // After an ALU overflow bit 15 holds the wrong sign, so HIX records its
                    // inverse in SS and sets exponent 1, which makes a following NORM shift right
                    // by one.
                    if (sf == 13 && (C.astat & ADSP_AV)) {
                        A[ADSP_SE] = 1;
                        C.astat = uint8_t((C.astat & ~ADSP_SS) | ((x & 0x8000) ? 0 : ADSP_SS));
                    } else {
                        A[ADSP_SE] = uint16_t(-sign_bits(x));
                        C.astat = uint8_t((C.astat & ~ADSP_SS) | ((x & 0x8000) ? ADSP_SS : 0));
                    }
                    break;
                case 14:  // EXP (LO)
                    // The low word matters only if the high word was nothing but sign bits, which
                    // EXP (HI) reports as -15. Then its leading sign copies are added: 0x00FF with
                    // SS clear has eight, giving SE = -23. This needs SE and SS from the high
                    // word's step.
                    if (A[ADSP_SE] == uint16_t(-15)) {
                        const uint32_t v = ((C.astat & ADSP_SS) ? ~x : x) & 0xFFFF;
                        const int k = v ? __builtin_clz(v) - 16 : 16;
                        A[ADSP_SE] = uint16_t(-(15 + k));
                    }
                    break;
                default: {  // EXPADJ
                    // Keeps the exponent of the largest value in a block, the one with the fewest
                    // redundant bits: SB = -5 and a value with three of them gives SB = -3.
                    // Starting from -16 lets the first value always replace it.
                    const int m = sign_bits(x);
                    const int sb = int16_t(A[ADSP_SB]);
                    if (sb > 0 || m < -sb) A[ADSP_SB] = uint16_t(-m);
                    break;
                }
            }
            return;
    }
    // The OR form joins the shifted halves of a double-word value: one half is written plainly,
    // the other is ORed in afterwards.
    if (sf & 1) r |= (uint32_t(A[ADSP_SR1]) << 16) | A[ADSP_SR0];
    A[ADSP_SR0] = uint16_t(r);
    A[ADSP_SR1] = uint16_t(r >> 16);
}

// Just the low eight bits of SE form the count, so it lies in -128 to 127; shl32, shr32 and sar32
// cope with counts past the field width.
ADSP_INLINE void shift_se(uint32_t op) { shift(op, int8_t(uint8_t(A[ADSP_SE]))); }
ADSP_INLINE void shift_immediate(uint32_t op) {
    // The immediate form covers LSHIFT and ASHIFT only; function codes from 8 up do nothing here.
    if (((op >> 11) & 15) < 8) shift(op, int8_t(uint8_t(op)));
}

// ---------------------------------------------------------------------------
// Instructions.

// DAG field of a transfer: I register (bits 2-3) and M register (bits 0-1),
// in DAG1 or DAG2.
#define DAG_I(op, dag2) (int(((op) >> 2) & 3) + ((dag2) ? 4 : 0))
#define DAG_M(op, dag2) (int((op) & 3) + ((dag2) ? 4 : 0))

// Expects C.pc to be advanced already: the calls, DO and the interrupt path push it as the return
// address, and jumps simply overwrite it. Where a computation is combined with a move or memory
// access, both must use the register values from before the instruction, which fixes the order of
// the steps below.
void execute_one(uint32_t op) {
    const uint32_t top = op >> 16;
    switch (top) {
        case 0x00: case 0x01: case 0x08: break;
        case 0x02:
            if (op & 0x8000) {  // IDLE
                // Setting the count to 1 makes the decrement in the run loop bring it to 0, so the
                // slice ends here and is reported as fully used.
                C.idle = 1;
                adsp2100_icount = 1;
            } else if (condition(op) && (op & 0x30)) {  // 1 toggle, 2 reset, 3 set
                // The condition was tested ahead of these bits, so a counter condition counts down
                // even when the flag is left alone.
                const uint32_t fo = (op >> 4) & 3;
                C.flag_out = fo == 1 ? uint8_t(!C.flag_out) : uint8_t(fo == 3);
            }
            break;
        case 0x03: {
            // Bit 1 tells which state of the input flag is wanted, set or clear; bit 0 turns the
            // jump into a call.
            const bool hold = (op & 2) ? C.flag_in != 0 : C.flag_in == 0;
            if (hold) {
                if (op & 1) pc_push(C.pc);
                // The 14-bit target is split: opcode bits 4 to 15 are its low twelve bits, and
                // bits 2 and 3 become address bits 12 and 13.
                C.pc = uint16_t(((op >> 4) & 0xFFF) | ((op & 0xC) << 10));
            }
            break;
        }
        case 0x04:
            // The fields are independent, so one instruction can work on several stacks. The
            // status stack comes last because its pop can take an interrupt, which pushes onto the
            // PC stack after this instruction's own pop is done.
            if (op & 0x10) pc_pop();
            if (op & 0x08) loop_pop();
            if (op & 0x04) cntr_pop();
            if (op & 0x02) {
                if (op & 1) status_pop();
                else status_push();
            }
            break;
        case 0x05: sat_mr(); break;
        case 0x06: divs(op); break;
        case 0x07: divq(op); break;
        case 0x09: {
            const bool d2 = op & 0x10;
            post_modify(DAG_I(op, d2), DAG_M(op, d2));
            break;
        }
        case 0x0A:
            if (condition(op)) {
                // PC must be restored before the status pop: if that unmasks a pending interrupt,
                // check_irqs pushes C.pc, which has to be the address returned to.
                C.pc = pc_pop();
                if (op & 0x10) status_pop();
            }
            break;
        case 0x0B:
            if (condition(op)) {
                if (op & 0x10) pc_push(C.pc);
                // An indirect target comes from the second generator's I4 to I7 and is not
                // stepped.
                C.pc = C.i[4 + ((op >> 6) & 3)] & 0x3FFF;
            }
            break;
        case 0x0C: {
            uint32_t m = C.mstat;
            // Each MSTAT bit has two opcode bits, the upper enabling the change and the lower
            // giving the value. For bit 0, 0x30 selects the second bank, 0x20 the first, and 0x00
            // or 0x10 leaves it alone.
            for (int b = 0; b < 4; b++)
                if (op & (0x20u << (2 * b))) m = (m & ~(1u << b)) | (((op >> (4 + 2 * b)) & 1) << b);
            C.mstat = uint8_t(m);
            follow_mstat();
            break;
        }
        // Destination group and number are in bits 10-11 and 4-7, the source's in bits 8-9 and
        // 0-3.
        case 0x0D: write_reg(op >> 10, op >> 4, uint32_t(read_reg(op >> 8, op))); break;
        case 0x0E:
            if (condition(op)) shift_se(op);
            break;
        case 0x0F: shift_immediate(op); break;
        case 0x10: {
            // The source is read before the shift and written after it, so moving SR0 passes on
            // its old value, and a move into SR0 or SR1 wins over the shifter's result.
            const int32_t v = read_group0(op);
            shift_se(op);
            write_group0(op >> 4, uint32_t(v));
            break;
        }
        case 0x11: case 0x12: case 0x13: {
            const bool d2 = top != 0x12;
            const int i = DAG_I(op, d2), m = DAG_M(op, d2);
            if (op & 0x8000) {
                // A store sends out the register as it was before the shift, even if that register
                // is SR0 or SR1.
                const int32_t v = read_group0(op >> 4);
                if (top == 0x11) pm_data_write(i, m, v);
                else dm_data_write(i, m, uint32_t(v));
                shift_se(op);
            } else {
                // For a load the shift goes first, so it still sees the old input register, and
                // the loaded value lands last.
                shift_se(op);
                write_group0(op >> 4, top == 0x11 ? pm_data_read(i, m) : dm_data_read(i, m));
            }
            break;
        }
        case 0x14: case 0x15: case 0x16: case 0x17:
            // DO stacks the end address with its condition, and the address of the instruction
            // after DO, which is where each new round starts. Both entries are dropped together
            // when the loop ends.
            loop_push(((op >> 4) & 0x3FFF) << 4 | (op & 15));
            pc_push(C.pc);
            break;
        case 0x18: case 0x19: case 0x1A: case 0x1B:
            if (condition(op)) C.pc = uint16_t((op >> 4) & 0x3FFF);
            break;
        case 0x1C: case 0x1D: case 0x1E: case 0x1F:
            if (condition(op)) {
                pc_push(C.pc);
                C.pc = uint16_t((op >> 4) & 0x3FFF);
            }
            break;
        default:
            if (top < 0x28) {
                if (condition(op)) compute(op);
            } else if (top < 0x30) {
                // The same read, compute, write order as the shifter's move: the move carries the
                // old value even when its source is the result register.
                const int32_t v = read_group0(op);
                compute(op);
                write_group0(op >> 4, uint32_t(v));
            } else if (top < 0x40) {
                // Takes opcode bits 4 to 17 as a signed 14-bit number: the left shift puts bit 17
                // at the top and the arithmetic right shift brings it back, so 0x3FFF becomes -1.
                write_reg(op >> 18, op, uint32_t(int32_t(op << 14) >> 18));
            } else if (top < 0x50) {
                write_group0(op, (op >> 4) & 0xFFFF);
            } else if (top < 0x80) {
                const bool write = top & 0x08;
                const uint32_t kind = (top >> 4) & 3;  // 1 PM (DAG2), 2 DM DAG1, 3 DM DAG2
                const bool d2 = kind != 2;
                const int i = DAG_I(op, d2), m = DAG_M(op, d2);
                if (write) {
                    // The value to store is taken before the computation can replace it, so an old
                    // AR can be saved while a new one is formed.
                    const int32_t v = read_group0(op >> 4);
                    if (kind == 1) pm_data_write(i, m, v);
                    else dm_data_write(i, m, uint32_t(v));
                    compute(op);
                } else {
                    // The computation goes first to use the old operand; loading first would feed
                    // it the new one.
                    compute(op);
                    write_group0(op >> 4, kind == 1 ? pm_data_read(i, m) : dm_data_read(i, m));
                }
            } else if (top < 0x90) {
                write_reg(op >> 18, op, dm_read((op >> 4) & 0x3FFF));
            } else if (top < 0xA0) {
                dm_write((op >> 4) & 0x3FFF, uint32_t(read_reg(op >> 18, op)));
            } else if (top < 0xC0) {
                // Stores a 16-bit constant from the opcode; the top nibble picks the address
                // generator.
                const bool d2 = top >= 0xB0;
                dm_data_write(DAG_I(op, d2), DAG_M(op, d2), (op >> 4) & 0xFFFF);
            } else {
                // The computation uses the operands fetched earlier, then the two loads below
                // bring in the next pair. This order lets a filter loop do one multiply-accumulate
                // per instruction.
                if (op & 0x20000) alu_to_ar(op);
                else mac_to_mr(op);
                static constexpr uint8_t dm_dest[4] = {ADSP_AX0, ADSP_AX1, ADSP_MX0, ADSP_MX1};
                static constexpr uint8_t pm_dest[4] = {ADSP_AY0, ADSP_AY1, ADSP_MY0, ADSP_MY1};
                // Data memory goes through the first generator and program memory through the
                // second. The destinations are plain 16-bit registers, so they need no extension
                // by write_group0.
                A[dm_dest[(op >> 18) & 3]] = uint16_t(dm_data_read(int((op >> 2) & 3), int(op & 3)));
                A[pm_dest[(op >> 20) & 3]] = uint16_t(pm_data_read(4 + int((op >> 6) & 3), 4 + int((op >> 4) & 3)));
            }
            break;
    }
}

// The memory region whose storage starts at `base`, or -1.
int32_t region_bytes(const uint8_t* base) {
    // The result is the region's size in bytes, found by comparing base addresses; a null base
    // must not match an unused region.
    if (!base) return -1;
    for (uint32_t n = 0; n < 32; n++)
        if (memory_region_base(n) == base) return memory_region_size(n);
    return -1;
}

}  // namespace

// ---------------------------------------------------------------------------
// The row's operations.

void adsp2100_cpu_reset(const void*) {
    for (int n = 0; n < 8; n++) {
        write_l(n, C.l[n]);
        write_i(n, C.i[n]);
    }
    // Execution starts just above the four interrupt vectors at addresses 0 to 3.
    C.pc = 4;
    C.prev_pc = 0xFFFF;
    C.loop_end = 0xFFFF;
    C.loop_condition = 0;
    C.astat_clear_mask = 0xF0;
    C.mstat = 0;
    C.sstat = 0x55;  // all four stacks empty
    C.pc_sp = C.cntr_sp = C.status_sp = C.loop_sp = 0;
    C.flag_out = C.flag_in = 0;
    C.imask = 0;
    for (int n = 0; n < 4; n++) C.irq_state[n] = C.irq_latch[n] = 0;
    C.idle = 0;
    follow_mstat();
    uint8_t* region = memory_bank_base[0];
    const int32_t size = region_bytes(region);
    // pm_read and pm_write check no bounds beyond their 14-bit mask, so the whole program memory
    // must fit before C.pm is set. A null C.pm is the sign that stops the run loop.
    if (size >= int32_t(ADSP2100_REGION_BYTES)) {
        C.pm = region + PM_OFFSET;
    } else {
        C.pm = nullptr;
        logerror("ADSP2100: the CPU region (%d bytes) cannot hold program memory at 0x10000; nothing runs\n",
                 int(size < 0 ? 0 : size));
    }
}

void adsp2100_cpu_exit() {}

int32_t adsp2100_cpu_execute(int32_t cycles) {
    // The context may have been replaced since the last slice, so the bank pointer is renewed
    // before the first instruction.
    follow_mstat();
    adsp2100_icount = cycles;
    // With no program or in IDLE, the whole slice counts as used, so the caller's timing goes on.
    // An interrupt clears idle between slices.
    if (!C.pm || C.idle) {
        adsp2100_icount = 0;
        return cycles;
    }
    do {
        C.prev_pc = C.pc;
        const uint32_t op = pm_read(C.pc);
        // The test is made before the loop's last instruction executes, so PC already holds its
        // successor. A jump taken by that last instruction therefore overrides the loop's choice.
        if (C.pc == C.loop_end) {
            // The termination code is the condition for going round again:
            // UNTIL CE is code 14 (NOT CE), FOREVER is 15.
            if (condition(C.loop_condition)) {
                C.pc = pc_top();
            } else {
                // Leaving the loop removes both entries DO pushed, the end with its condition and
                // the start address; missing one would unbalance the enclosing loop or call.
                loop_pop();
                pc_pop();
                C.pc = uint16_t(C.prev_pc + 1);
            }
        } else {
            C.pc = uint16_t(C.pc + 1);
        }
        execute_one(op);
        // The count is tested after the instruction, so at least one runs even for a request of
        // zero cycles.
        adsp2100_icount--;
    } while (adsp2100_icount > 0);
    return cycles - adsp2100_icount;
}

// A null buffer just asks for the size. The image holds C.pm and the callback as raw pointers, so
// it is valid only while those addresses are.
uint32_t adsp2100_cpu_get_context(void* buffer) {
    if (buffer) std::memcpy(buffer, &C, sizeof C);
    return sizeof C;
}

void adsp2100_cpu_set_context(const void* buffer) {
    if (buffer) {
        std::memcpy(&C, buffer, sizeof C);
        // The stack counts index fixed arrays, so values from a buffer are forced into range
        // before anything uses them.
        auto clamp = [](int8_t& sp, int8_t size) { sp = sp < 0 ? 0 : sp > size ? size : sp; };
        clamp(C.pc_sp, 16);
        clamp(C.cntr_sp, 4);
        clamp(C.status_sp, 4);
        clamp(C.loop_sp, 4);
    }
    follow_mstat();
    // The loaded state may have an interrupt pending and unmasked, which would otherwise wait for
    // the next event that calls for a test.
    check_irqs();
}

uint32_t adsp2100_cpu_get_pc() { return C.pc; }
void adsp2100_cpu_set_pc(uint32_t address) { C.pc = uint16_t(address); }
uint32_t adsp2100_cpu_get_sp() { return uint32_t(int32_t(C.pc_sp)); }
namespace {
int8_t held(uint32_t value, int size) {
    // The value is cut to a signed byte first, so 0xFF counts as -1 and gives 0, while 20 gives
    // the stack size, 16.
    const int v = int8_t(uint8_t(value));
    return int8_t(v < 0 ? 0 : v > size ? size : v);
}
}  // namespace
void adsp2100_cpu_set_sp(uint32_t value) { C.pc_sp = held(value, 16); }

uint32_t adsp2100_cpu_get_reg(int32_t regnum) {
    // Relies on the public numbers from AX0 to SR1 running in the same order as the registers in a
    // bank.
    if (regnum >= ADSP2100_AX0 && regnum <= ADSP2100_SR1) return A[regnum - ADSP2100_AX0];
    if (regnum >= ADSP2100_I0 && regnum < ADSP2100_I0 + 8) return C.i[regnum - ADSP2100_I0];
    if (regnum >= ADSP2100_L0 && regnum < ADSP2100_L0 + 8) return C.l[regnum - ADSP2100_L0];
    if (regnum >= ADSP2100_M0 && regnum < ADSP2100_M0 + 8) return uint32_t(int32_t(C.m[regnum - ADSP2100_M0]));
    if (regnum >= ADSP2100_IRQSTATE0 && regnum < ADSP2100_IRQSTATE0 + 4) return C.irq_state[regnum - ADSP2100_IRQSTATE0];
    // Numbers -2 to -17 expose the PC stack from its bottom slot: -5 reads slot 3, whether or not
    // that slot is in use.
    if (regnum <= -2 && regnum >= -17) return C.pc_stack[-2 - regnum];
    switch (regnum) {
        case REG_PREVIOUSPC: return C.prev_pc;
        case ADSP2100_PC: return C.pc;
        case ADSP2100_PX: return C.px;
        case ADSP2100_CNTR: return C.cntr;
        case ADSP2100_ASTAT: return C.astat;
        case ADSP2100_SSTAT: return C.sstat;
        case ADSP2100_MSTAT: return C.mstat;
        case ADSP2100_PCSP: return uint32_t(int32_t(C.pc_sp));
        case ADSP2100_CNTRSP: return uint32_t(int32_t(C.cntr_sp));
        case ADSP2100_STATSP: return uint32_t(int32_t(C.status_sp));
        case ADSP2100_LOOPSP: return uint32_t(int32_t(C.loop_sp));
        case ADSP2100_IMASK: return C.imask;
        case ADSP2100_ICNTL: return C.icntl;
        case ADSP2100_FLAGIN: return C.flag_in;
        case ADSP2100_FLAGOUT: return C.flag_out;
        default: return 0;
    }
}

void adsp2100_cpu_set_reg(int32_t regnum, uint32_t value) {
    // Computation registers through the move writers, AF and MF directly.
    static constexpr int8_t g0_number[19] = {0, 1, 4, 5, 10, -1, 2, 3, 6, 7, 11, 12, 13, -1, 8, 9, -2, 14, 15};
    if (regnum >= ADSP2100_AX0 && regnum <= ADSP2100_SR1) {
        const int r = regnum - ADSP2100_AX0;
        // The table turns a public number into a move number, so the width rules of write_group0
        // apply; setting MR1 thus changes MR2 as well. -2 marks SB, which goes through group 3.
        if (g0_number[r] >= 0) write_group0(uint32_t(g0_number[r]), value);
        else if (g0_number[r] == -2) write_reg(3, 6, value);
        else A[r] = uint16_t(value);
        return;
    }
    if (regnum >= ADSP2100_I0 && regnum < ADSP2100_I0 + 8) return write_i(regnum - ADSP2100_I0, value);
    if (regnum >= ADSP2100_L0 && regnum < ADSP2100_L0 + 8) return write_l(regnum - ADSP2100_L0, value);
    if (regnum >= ADSP2100_M0 && regnum < ADSP2100_M0 + 8) return write_m(regnum - ADSP2100_M0, value);
    if (regnum >= ADSP2100_IRQSTATE0 && regnum < ADSP2100_IRQSTATE0 + 4) {
        // Sets the level alone: no edge is latched and no interrupt is tested, unlike
        // adsp2100_cpu_set_irq_line.
        C.irq_state[regnum - ADSP2100_IRQSTATE0] = uint8_t(value);
        return;
    }
    if (regnum <= -2 && regnum >= -17) {
        C.pc_stack[-2 - regnum] = uint16_t(value);
        return;
    }
    switch (regnum) {
        case ADSP2100_PC: C.pc = uint16_t(value); break;
        case ADSP2100_PX: C.px = uint8_t(value); break;
        // Replaces the count without pushing the old one, where a program's own write through
        // write_cntr would stack it.
        case ADSP2100_CNTR: C.cntr = uint16_t(value); break;
        case ADSP2100_ASTAT: C.astat = uint8_t(value); break;
        case ADSP2100_SSTAT: C.sstat = uint8_t(value); break;
        case ADSP2100_MSTAT: write_mstat(value); break;
        case ADSP2100_PCSP: C.pc_sp = held(value, 16); break;
        case ADSP2100_CNTRSP: C.cntr_sp = held(value, 4); break;
        case ADSP2100_STATSP: C.status_sp = held(value, 4); break;
        case ADSP2100_LOOPSP: C.loop_sp = held(value, 4); break;
        // Can take a pending interrupt immediately, so PC may differ after setting this register;
        // the same holds for ICNTL.
        case ADSP2100_IMASK: write_imask(value); break;
        case ADSP2100_ICNTL: write_icntl(value); break;
        case ADSP2100_FLAGIN: C.flag_in = uint8_t(value); break;
        case ADSP2100_FLAGOUT: C.flag_out = uint8_t(value); break;
        default: break;
    }
}

void adsp2100_cpu_set_nmi_line(int32_t) {}

void adsp2100_cpu_set_irq_line(int32_t line, int32_t state) {
    if (line < 0 || line > 3) return;
    // The latch is set only on a change from inactive to active, so a held line counts once. It is
    // set even when the line is masked or level-sensed, and waits there until taken or reset.
    if (state && !C.irq_state[line]) C.irq_latch[line] = 1;
    C.irq_state[line] = uint8_t(state);
    // Releasing a line cannot make an interrupt eligible, so only an active state needs the test.
    if (state) check_irqs();
}

void adsp2100_cpu_set_irq_callback(IrqCallback callback) { C.irq_ack_callback = callback; }

// ---------------------------------------------------------------------------
// Describe texts and the disassembler slot.

const char* adsp2100_cpu_info(const void* context, int32_t query) {
    // Results are returned as pointers into a ring of sixteen buffers, so a caller can hold
    // several texts at once; the seventeenth call reuses the first one's buffer.
    static char buffers[16][48];
    static int which = 0;
    static const int8_t reg_layout[] = {
        1,  2,  8,  -1, 46, 3,  9,  -1, 49, 4,  10, -1, 48, 5,   11, -1, 45, 6,   12, -1, 50, 7,  13, -1,
        51, 16, 14, -1, 52, 17, 15, -1, 53, 18, 100, -1, 54, 19, 100, -1, 55, 20, 100, -1, 21, 29, 37, -1,
        22, 30, 38, -1, 23, 31, 39, -1, 24, 32, 40, -1, 25, 33, 41, -1, 26, 34, 42, -1, 27, 35, 43, -1,
        28, 36, 44, 0};
    static const uint8_t win_layout[] = {0, 0, 30, 20, 31, 0, 48, 14, 0, 21, 30, 1, 31, 15, 48, 7, 0, 23, 80, 1};
    static const char* const names[] = {"AX0: %04X", "AX1: %04X", "AY0: %04X", "AY1: %04X", "AR:  %04X",
                                        "AF:  %04X", "MX0: %04X", "MX1: %04X", "MY0: %04X", "MY1: %04X",
                                        "MR0: %04X", "MR1: %04X"};
    const Adsp2100Context& c = context ? *static_cast<const Adsp2100Context*>(context) : C;
    // A saved context has no bank pointer of its own, so the bank is worked out from its MSTAT;
    // the live state already has A.
    const uint16_t* a = context ? c.bank[c.mstat & 1].r : A;
    which = (which + 1) % 16;
    char* b = buffers[which];
    b[0] = 0;
    if (query >= ADSP2100_AX0 && query <= ADSP2100_MR1) {
        std::snprintf(b, 48, names[query - ADSP2100_AX0], unsigned(a[query - ADSP2100_AX0]));
    } else if (query >= ADSP2100_I0 && query < ADSP2100_I0 + 8) {
        std::snprintf(b, 48, "I%d:  %04X", int(query - ADSP2100_I0), unsigned(c.i[query - ADSP2100_I0]));
    } else if (query >= ADSP2100_L0 && query < ADSP2100_L0 + 8) {
        std::snprintf(b, 48, "L%d:  %04X", int(query - ADSP2100_L0), unsigned(c.l[query - ADSP2100_L0]));
    } else if (query >= ADSP2100_M0 && query < ADSP2100_M0 + 8) {
        std::snprintf(b, 48, "M%d:  %04X", int(query - ADSP2100_M0), unsigned(int32_t(c.m[query - ADSP2100_M0])));
    } else if (query >= ADSP2100_IRQSTATE0 && query < ADSP2100_IRQSTATE0 + 4) {
        std::snprintf(b, 48, "IRQ%d:%X   ", int(query - ADSP2100_IRQSTATE0),
                      unsigned(c.irq_state[query - ADSP2100_IRQSTATE0]));
    } else {
        switch (query) {
            case ADSP2100_PC: std::snprintf(b, 48, "PC:  %04X", unsigned(c.pc)); break;
            case ADSP2100_MR2: std::snprintf(b, 48, "MR2: %02X", unsigned(a[ADSP_MR2] & 0xFF)); break;
            case ADSP2100_MF: std::snprintf(b, 48, "MF:  %04X", unsigned(a[ADSP_MF])); break;
            case ADSP2100_SI: std::snprintf(b, 48, "SI:  %04X", unsigned(a[ADSP_SI])); break;
            case ADSP2100_SE: std::snprintf(b, 48, "SE:  %02X  ", unsigned(a[ADSP_SE] & 0xFF)); break;
            case ADSP2100_SB: std::snprintf(b, 48, "SB:  %02X  ", unsigned(a[ADSP_SB] & 0x1F)); break;
            case ADSP2100_SR0: std::snprintf(b, 48, "SR0: %04X", unsigned(a[ADSP_SR0])); break;
            case ADSP2100_SR1: std::snprintf(b, 48, "SR1: %04X", unsigned(a[ADSP_SR1])); break;
            case ADSP2100_PX: std::snprintf(b, 48, "PX:  %02X  ", unsigned(c.px)); break;
            case ADSP2100_CNTR: std::snprintf(b, 48, "CNTR:%04X", unsigned(c.cntr)); break;
            case ADSP2100_ASTAT: std::snprintf(b, 48, "ASTA:%02X  ", unsigned(c.astat)); break;
            case ADSP2100_SSTAT: std::snprintf(b, 48, "SSTA:%02X  ", unsigned(c.sstat)); break;
            case ADSP2100_MSTAT: std::snprintf(b, 48, "MSTA:%02X  ", unsigned(c.mstat)); break;
            case ADSP2100_PCSP: std::snprintf(b, 48, "PCSP:%02X  ", unsigned(int32_t(c.pc_sp))); break;
            case ADSP2100_CNTRSP: std::snprintf(b, 48, "CTSP:%01X   ", unsigned(int32_t(c.cntr_sp))); break;
            case ADSP2100_STATSP: std::snprintf(b, 48, "STSP:%01X   ", unsigned(int32_t(c.status_sp))); break;
            case ADSP2100_LOOPSP: std::snprintf(b, 48, "LPSP:%01X   ", unsigned(int32_t(c.loop_sp))); break;
            case ADSP2100_IMASK: std::snprintf(b, 48, "IMSK:%02X  ", unsigned(c.imask)); break;
            case ADSP2100_ICNTL: std::snprintf(b, 48, "ICTL:%02X  ", unsigned(c.icntl)); break;
            case ADSP2100_FLAGIN: std::snprintf(b, 48, "FI:  %X   ", unsigned(c.flag_in)); break;
            case ADSP2100_FLAGOUT: std::snprintf(b, 48, "FO:  %X   ", unsigned(c.flag_out)); break;
            case CORE_TEXT_FLAGS: {
                static const char letters[] = "XMQSCVNZ";
                // Prints ASTAT from bit 7 down to bit 0, a letter for each set bit and a dot for a
                // clear one: 0x81 gives "X......Z".
                for (int k = 0; k < 8; k++) b[k] = (c.astat & (0x80 >> k)) ? letters[k] : '.';
                b[8] = 0;
                break;
            }
            case CORE_TEXT_NAME: return "ADSP2100";
            case CORE_TEXT_FAMILY: return "ADSP2100";
            case CORE_TEXT_VERSION: return "1.0";
            case CORE_TEXT_SOURCE: return "cpu/adsp2100/adsp2100";
            case CORE_TEXT_CREDITS: return "The VornCE3 team";
            // The layouts are tables of byte values passed through the text pointer, not printable
            // strings.
            case CORE_TEXT_REG_LAYOUT: return reinterpret_cast<const char*>(reg_layout);
            case CORE_TEXT_WIN_LAYOUT: return reinterpret_cast<const char*>(win_layout);
            case 10000: std::snprintf(b, 48, "         "); break;
            default: break;
        }
    }
    return b;
}

int32_t adsp2100_cpu_dasm(char* buffer, uint32_t pc) {
    // Prints the raw 24-bit word in hex, or zero when no program memory is attached, since pm_read
    // needs a valid C.pm. The result 1 is the length: each instruction is one word.
    if (buffer) std::snprintf(buffer, 16, "$%06X", unsigned(C.pm ? pm_read(pc) : 0));
    return 1;
}

// ---------------------------------------------------------------------------
// The row.

const CpuCoreOps adsp2100_core_ops = {
    CPU_ADSP2100, adsp2100_cpu_reset, adsp2100_cpu_exit, adsp2100_cpu_execute, nullptr,
    adsp2100_cpu_get_context, adsp2100_cpu_set_context, adsp2100_cpu_get_pc, adsp2100_cpu_set_pc,
    adsp2100_cpu_get_sp, adsp2100_cpu_set_sp, adsp2100_cpu_get_reg, adsp2100_cpu_set_reg,
    adsp2100_cpu_set_nmi_line, adsp2100_cpu_set_irq_line, adsp2100_cpu_set_irq_callback,
    nullptr, nullptr, nullptr, adsp2100_cpu_info, adsp2100_cpu_dasm,
    4, 0, &adsp2100_icount, 1.0, -1, -1, -1,
    mem_read_byte_a16le, mem_write_byte_a16le, opcode_base_update_a16le,
    -1, 14, 0, 2, 4, 12, 3, 1,
    run_slice_in_steps<adsp2100_cpu_set_context, adsp2100_cpu_get_pc, opcode_base_update_a16le, adsp2100_cpu_execute,
                       adsp2100_cpu_get_context>};
