// Cinematronics vector-game processor core (row 43 of the CPU-type table).
//
// One handler per (state, opcode) pair; a handler carries out its
// instruction and returns the next decoding state, so the loop never tests
// the state. The comparison latches (ACC, CMP, PA0 and the sum register) are
// set by the accumulator instructions and only read by the jumps.
#include "cpu/ccpu/ccpu.h"

#include <cstdio>
#include <cstring>

#include "core/errorlog.h"
#include "core/memory.h"
#include "core/opbase_refresh.h"

// Interprets 8-bit opcodes on 12-bit registers held in one file-wide record, `R`, with 256 words
// of separate data memory. At program start fill_state() instantiates the handler templates into a
// 4 by 256 table; ccpu_cpu_execute() then fetches an opcode, calls the entry for the current state
// and charges its cycles until the slice is spent. Handlers pass results to later ones only
// through `R`, data memory and the I/O ports, and lines leave through the installed drawer. Since
// there is a single `R`, a scheduler switching processors has to save and load the context around
// each slice.
#define CCPU_INLINE inline __attribute__((always_inline))

int32_t ccpu_icount = 0;
uint16_t ccpu_ram[256];

namespace {

// A, B and J are held in 16 bits although instructions work in 12, so arithmetic masks with 0xFFF
// before writing back. `sum` is left unmasked because its top four bits are the carry that op_jnc
// tests.
struct Regs {
    uint16_t pc, a, b, j, acc, cmp, sum;
    uint16_t start_x, start_y, beam;
    uint8_t i, p, pa0, shift;
    int32_t s;
};
Regs R;
// Set by op_wait and cleared only when the next slice begins, so it affects the rest of the
// current slice.
bool waiting = false;
int32_t jump_variant = 0, memory_size = 0, monitor = 0;
// Size of the program ROM minus one; it works as an address mask only because the sizes are powers
// of two.
uint32_t program_mask = 0x0FFF;
CcpuVectorDrawer drawer = nullptr;

using Handler = int32_t (*)(uint32_t op);
// Indexed by state, then opcode. Null until the static initialiser below has run.
Handler table[4][256];

// Opcode counts, the same in every state.
constexpr uint8_t cycle_table[256] = {
    // 0x00-0x1F
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
    // 0x20-0x3F
    3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
    // 0x40-0x5F
    3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2,
    // 0x60-0x7F
    3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3,
    // 0x80-0x9F
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
    // 0xA0-0xBF
    3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3,
    // 0xC0-0xDF
    3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2,
    // 0xE0-0xFF
    1, 2, 7, 2, 0, 0, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1, 2, 7, 2, 0, 0, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1,
};

// ---------------------------------------------------------------------------
// Shared steps.

CCPU_INLINE uint32_t program_byte(uint32_t address) { return cpu_opcode_base[address & program_mask]; }

// PC counts in 16 bits and is not cut to the ROM size; only the read is masked. With a 4 KB ROM,
// PC 0x1005 reads byte 0x005 while PC itself keeps 0x1005.
CCPU_INLINE uint32_t fetch() {
    const uint32_t v = program_byte(R.pc);
    R.pc = uint16_t(R.pc + 1);
    return v;
}

// The 4 KB page of the running opcode. PC is already one past it, hence the minus one: an opcode
// at 0x1FFF leaves PC at 0x2000, yet its page is still 0x1000. Call this before moving PC any
// further.
CCPU_INLINE uint32_t page() { return uint32_t(R.pc - 1) & 0xF000; }
// P picks one of sixteen 16-word rows and the opcode's low nibble the word: P = 3 with opcode 0x65
// gives 0x35. The final mask keeps the index inside data memory even if P was set above 15 from
// outside.
CCPU_INLINE uint32_t ram_index(uint32_t op) { return (uint32_t(R.p) * 16 + (op & 0x0F)) & 0xFF; }
// Halves a 12-bit value and keeps its sign bit: 0x801 becomes 0xC00.
CCPU_INLINE uint16_t asr12(uint32_t x) { return uint16_t(((x & 0xFFF) >> 1) | (x & 0x800)); }

// Next states of the classes, by the state an instruction runs in.
constexpr int32_t next_jump_row(int s) { return s == CCPU_STATE_BB ? CCPU_STATE_B : CCPU_STATE_BB; }
// Differs from next_jump_row() in three states: AA, A and B lead to AA here but to BB there. From
// BB both lead to B.
constexpr int32_t next_other(int s) { return s == CCPU_STATE_BB ? CCPU_STATE_B : CCPU_STATE_AA; }
constexpr int32_t next_output(int s) { return s >= CCPU_STATE_BB ? CCPU_STATE_B : CCPU_STATE_AA; }

// The working register W: B in state BB only. State B works on A, just as AA and A do.
template <int S>
CCPU_INLINE uint16_t& work() {
    if constexpr (S == CCPU_STATE_BB) return R.b;
    else return R.a;
}

// The latches of an accumulator instruction, taken before it changes W.
template <int S>
CCPU_INLINE void latch(uint32_t m) {
    // PA0 takes the low byte of A even in state BB, where W is B.
    R.pa0 = uint8_t(R.a);
    R.acc = work<S>();
    R.cmp = uint16_t(m);
}

template <int S>
CCPU_INLINE void do_load(uint32_t m) {
    latch<S>(m);
    // A load adds nothing, so the sum takes A as it was before the load. This must come before W
    // is written, because W may be A itself.
    R.sum = R.a;
    work<S>() = uint16_t(m);
}
template <int S>
CCPU_INLINE void do_add(uint32_t m) {
    latch<S>(m);
    // The sum keeps bit 12 as the carry while W gets the low 12 bits: 0xFFF + 1 leaves 0x1000 in
    // the sum and 0 in W, and op_jnc then does not jump.
    R.sum = uint16_t(work<S>() + m);
    work<S>() = R.sum & 0xFFF;
}
template <int S>
CCPU_INLINE void do_sub(uint32_t m) {
    latch<S>(m);
    // Adds the 12-bit two's complement, so a carry means no borrow. 5 - 3 is 5 + 0xFFC + 1 =
    // 0x1002: W is 2 and bit 12 is set. 3 - 5 gives 0xFFE with bit 12 clear, so op_jnc jumps on a
    // borrow.
    R.sum = uint16_t(work<S>() + (m ^ 0xFFF) + 1);
    work<S>() = R.sum & 0xFFF;
}

int32_t unfinished(const char* text, int32_t next) {
    logerror("UNFINISHED: %s\n", text);
    return next;
}

// ---------------------------------------------------------------------------
// Accumulator instructions.

template <int S> int32_t op_load_imm(uint32_t op) { do_load<S>((op & 0x0F) << 8); return CCPU_STATE_A; }
// Loads one input bit as 0 or 1. State BB picks among eight bits of port 0, the other states among
// sixteen bit positions of port 1.
template <int S> int32_t op_input(uint32_t op) {
    uint32_t m;
    if constexpr (S == CCPU_STATE_BB) m = (io_port_read(0) >> (op & 7)) & 1;
    else m = (io_port_read(1) >> (op & 0x0F)) & 1;
    do_load<S>(m);
    return CCPU_STATE_A;
}
template <int S> int32_t op_add_byte(uint32_t) { do_add<S>(fetch()); return CCPU_STATE_A; }
template <int S> int32_t op_add_nibble(uint32_t op) { do_add<S>(op & 0x0F); return CCPU_STATE_A; }
template <int S> int32_t op_sub_byte(uint32_t) { do_sub<S>(fetch()); return CCPU_STATE_A; }
template <int S> int32_t op_sub_nibble(uint32_t op) { do_sub<S>(op & 0x0F); return CCPU_STATE_A; }
template <int S> int32_t op_add_ram(uint32_t op) {
    const uint32_t d = ram_index(op);
    R.i = uint8_t(d);
    do_add<S>(ccpu_ram[d]);
    return CCPU_STATE_A;
}
template <int S> int32_t op_sub_ram(uint32_t op) {
    const uint32_t d = ram_index(op);
    R.i = uint8_t(d);
    do_sub<S>(ccpu_ram[d]);
    return CCPU_STATE_A;
}
template <int S> int32_t op_load_ram(uint32_t op) {
    const uint32_t d = ram_index(op);
    R.i = uint8_t(d);
    do_load<S>(ccpu_ram[d]);
    return CCPU_STATE_A;
}
// A subtraction that keeps W: the latches and the sum come out as in do_sub(), ready for a
// conditional jump.
template <int S> int32_t op_compare_ram(uint32_t op) {
    const uint32_t d = ram_index(op);
    R.i = uint8_t(d);
    const uint32_t m = ccpu_ram[d];
    latch<S>(m);
    R.sum = uint16_t(work<S>() + (m ^ 0xFFF) + 1);
    return CCPU_STATE_A;
}
template <int S> int32_t op_table(uint32_t) {
    // Reads a program byte from the opcode's own 4 KB page at offset W. The page has to be taken
    // before PC steps on, or an opcode in the last byte of a page would read from the next one.
    const uint32_t m = program_byte(page() + work<S>());
    // Steps over the byte after the opcode, which is never read here.
    R.pc = uint16_t(R.pc + 1);
    do_load<S>(m);
    return CCPU_STATE_A;
}
template <int S> int32_t op_add_ind(uint32_t) { do_add<S>(ccpu_ram[R.i]); return CCPU_STATE_A; }
template <int S> int32_t op_sub_ind(uint32_t) { do_sub<S>(ccpu_ram[R.i]); return CCPU_STATE_A; }
template <int S> int32_t op_and_ind(uint32_t) {
    const uint32_t m = ccpu_ram[R.i];
    latch<S>(m);
    // An AND makes no carry; the sum takes A, even when W is B.
    R.sum = R.a;
    work<S>() = uint16_t(work<S>() & m);
    return CCPU_STATE_A;
}
template <int S> int32_t op_load_ind(uint32_t) { do_load<S>(ccpu_ram[R.i]); return CCPU_STATE_A; }

template <int S> int32_t op_multiply(uint32_t) {
    const uint32_t m = ccpu_ram[R.i], b0 = R.b, a0 = R.a;
    R.cmp = uint16_t(m);
    R.pa0 = uint8_t(a0);
    if constexpr (S == CCPU_STATE_BB) {
        // In this state the halved B is extended to 16 bits before the add, so a negative B puts
        // ones in bits 12-15 of the sum. A is tested but not shifted.
        const uint32_t t = (b0 & 0x800) ? (asr12(b0) | 0xF000u) : asr12(b0);
        R.sum = uint16_t(t + m);
        R.b = uint16_t(((a0 & 1) ? R.sum : t) & 0xFFF);
        R.acc = uint16_t(b0);
    } else {
        if (a0 & 1) {
            R.sum = uint16_t(asr12(b0) + m);
            R.b = R.sum & 0xFFF;
            R.acc = uint16_t(b0 & 0x0F);
        } else {
            // Without an add to B, the sum is still set, from A plus the cell, so a following
            // op_jnc sees that value and not the halved B.
            R.sum = uint16_t(a0 + m);
            R.b = asr12(b0);
            R.acc = uint16_t(a0);
        }
        // Uses the copies taken on entry: R.b has already been replaced, and it is the old bit 0
        // of B that has to enter A at bit 11.
        R.a = uint16_t((a0 >> 1) | ((b0 & 1) << 11));
    }
    return CCPU_STATE_A;
}

// Shifts: CMP takes the opcode's constant, the sum is old W plus it (ASR:
// register A).
template <int S, uint32_t K> CCPU_INLINE void shift_latch() {
    // Runs before the shift, so ACC and the sum see the unshifted W. For op_lsl with W = 0x400 the
    // sum is 0x400 + 0xCEC = 0x10EC, which counts as a carry.
    latch<S>(K);
    R.sum = uint16_t(work<S>() + K);
}
template <int S> int32_t op_lsr(uint32_t) {
    shift_latch<S, 0xBEB>();
    work<S>() = uint16_t(work<S>() >> 1);
    return CCPU_STATE_A;
}
template <int S> int32_t op_lsl(uint32_t) {
    shift_latch<S, 0xCEC>();
    work<S>() = uint16_t((work<S>() << 1) & 0xFFF);
    return CCPU_STATE_A;
}
template <int S> int32_t op_asr(uint32_t) {
    latch<S>(0xDED);
    R.sum = R.a;
    work<S>() = asr12(work<S>());
    return CCPU_STATE_A;
}
template <int S> int32_t op_asrd(uint32_t) {
    shift_latch<S, 0xEEE>();
    // A must take bit 0 of B before the next line shifts it out. In state BB only B shifts.
    if constexpr (S != CCPU_STATE_BB) R.a = uint16_t((R.a >> 1) | ((R.b & 1) << 11));
    R.b = asr12(R.b);
    return CCPU_STATE_A;
}
// Shifts each register on its own: the bit leaving one does not enter the other, and bit 11 is
// dropped. K differs between the two opcodes that use this handler and ends up in CMP and the sum.
template <int S, uint32_t K> int32_t op_lsld(uint32_t) {
    shift_latch<S, K>();
    if constexpr (S != CCPU_STATE_BB) R.a = uint16_t((R.a << 1) & 0xFFF);
    R.b = uint16_t((R.b << 1) & 0xFFF);
    return CCPU_STATE_A;
}

// Normalise: shift A and B left together until bit 11 and bit 9 of one of
// them differ; the count scales the next vector draws.
template <int S> int32_t op_normalise(uint32_t) {
    uint32_t a = R.a, b = R.b;
    for (uint32_t n = 0; n < 256; ++n) {
        // Compares bit 11 with bit 9 by moving bit 11 down. With A = 1 and B = 0 the test first
        // succeeds after nine shifts, leaving A = 0x200 and a count of 9. A register with any of
        // its low 12 bits set succeeds within 11 shifts, once its lowest set bit reaches bit 11.
        if ((((a >> 2) ^ a) & 0x200) || (((b >> 2) ^ b) & 0x200)) {
            R.shift = uint8_t(n);
            R.a = uint16_t(a & 0xFFF);
            R.b = uint16_t(b & 0xFFF);
            return CCPU_STATE_A;
        }
        a = (a << 1) & 0xFFFF;
        b = (b << 1) & 0xFFFF;
    }
    // Reached only when the low 12 bits of both registers are zero. Both end as 0 and the previous
    // shift count stays in force.
    R.a = uint16_t(a);
    R.b = uint16_t(b);
    return CCPU_STATE_A;
}

// ---------------------------------------------------------------------------
// Register loads and stores.

template <int S> int32_t op_load_j_imm(uint32_t op) {
    const uint32_t b = fetch();
    // The 12-bit constant is split out of order: opcode nibble lowest, then the operand's high
    // nibble, then its low nibble on top. Opcode 0x45 with operand 0x23 gives J = 0x325.
    R.j = uint16_t((op & 0x0F) | (b & 0xF0) | ((b & 0x0F) << 8));
    return next_other(S);
}
template <int S> int32_t op_load_p(uint32_t op) {
    R.p = uint8_t(op & 0x0F);
    return next_other(S);
}
template <int S> int32_t op_load_i(uint32_t op) {
    R.i = uint8_t(ccpu_ram[ram_index(op)]);
    return next_other(S);
}
template <int S> int32_t op_store(uint32_t op) {
    const uint32_t d = ram_index(op);
    R.i = uint8_t(d);
    ccpu_ram[d] = work<S>();
    return next_other(S);
}
template <int S> int32_t op_load_j_ind(uint32_t) {
    R.j = ccpu_ram[R.i];
    return next_other(S);
}
template <int S> int32_t op_store_ind(uint32_t) {
    ccpu_ram[R.i] = work<S>();
    return next_other(S);
}

// ---------------------------------------------------------------------------
// Jumps.

CCPU_INLINE void jump() { R.pc = uint16_t(page() + R.j); }

// Jumps to J in the page chosen by P, where the other jumps stay in their own page. It charges
// only the table's cycles, because it does not go through cond_jump().
template <int S> int32_t op_page_jump(uint32_t) {
    int32_t n;
    switch (memory_size) {
        // P counts pages from 1 here. P = 0 gives -1, which wraps: J = 0x123 yields PC 0xF123, and
        // an 8 KB ROM then reads 0x1123, its last page.
        case 0: case 1: n = int32_t(R.p & 3) - 1; break;
        case 2: n = R.p & 3; break;
        case 3: n = R.p & 7; break;
        default:
            logerror("Out of range JPP!\n");
            if constexpr (S == CCPU_STATE_BB) return CCPU_STATE_BB;
            n = R.p & 7;
            break;
    }
    R.pc = uint16_t(uint32_t(R.j) + (uint32_t(n) << 12));
    return next_jump_row(S);
}

// The 2 extra cycles are charged whether or not the jump is taken, on top of the 2 from the cycle
// table. The next state does not depend on the outcome either.
template <int S, int NEXT> CCPU_INLINE int32_t cond_jump(bool taken) {
    ccpu_icount -= 2;
    if (taken) jump();
    return NEXT;
}

// The external-input compare of jump variant 0.
CCPU_INLINE bool analog_compare() {
    // Extends the sign in place, so start_x keeps the 16-bit form afterwards. A second pass leaves
    // it unchanged.
    if (R.start_x & 0x800) R.start_x |= 0xF000;
    const uint32_t v = io_port_read(2);
    // Bit 7 of port 2, which output_bit() can write, selects which of two input ports is compared.
    const int32_t m = int32_t((v & 0x80) ? io_port_read(3) : io_port_read(4));
    // With start_x = 0x900, read as -1792, and an input of 0x200 the difference is 2304, not below
    // 0x800, so no jump.
    return m - int32_t(int16_t(R.start_x)) < 0x800;
}

template <int S> int32_t op_jmi1(uint32_t) {
    constexpr int32_t next = next_jump_row(S);
    if (jump_variant == 0) return cond_jump<S, next>(analog_compare());
    if constexpr (S == CCPU_STATE_A) return unfinished("opJMI 3\n", CCPU_STATE_BB);
    else if constexpr (S == CCPU_STATE_B) return unfinished("opJMI 4\n", CCPU_STATE_BB);
    else return cond_jump<S, next>(R.a & 0x800);
}
// The sign tested depends on the state: ACC in A, register B in B, and register A in AA and BB.
template <int S> int32_t op_jmi2(uint32_t) {
    constexpr int32_t next = next_other(S);
    if (jump_variant == 0) return cond_jump<S, next>(analog_compare());
    if constexpr (S == CCPU_STATE_A) return cond_jump<S, next>(R.acc & 0x800);
    else if constexpr (S == CCPU_STATE_B) return cond_jump<S, next>(R.b & 0x800);
    else return cond_jump<S, next>(R.a & 0x800);
}
template <int S> int32_t op_no_pc(uint32_t) {
    if constexpr (S != CCPU_STATE_BB) logerror("The hell? No PC incrementing?\n");
    return next_jump_row(S);
}
// True when the last operand was below the old W: W = 5 against 3 jumps. ROW selects only the next
// state, which is why each condition has two opcodes.
template <int S, bool ROW> int32_t op_jlt(uint32_t) {
    return cond_jump<S, ROW ? next_jump_row(S) : next_other(S)>(R.cmp < R.acc);
}
template <int S, bool ROW> int32_t op_jeq(uint32_t) {
    return cond_jump<S, ROW ? next_jump_row(S) : next_other(S)>(R.cmp == R.acc);
}
// Looks only at bits 12-15 of the sum. The context record stores bits 8-15, so the outcome
// survives a save and load.
template <int S, bool ROW> int32_t op_jnc(uint32_t) {
    return cond_jump<S, ROW ? next_jump_row(S) : next_other(S)>((R.sum & 0xF000) == 0);
}
// Tests bit 0 of A as it was before the last latching instruction, not as it is now.
template <int S, bool ROW> int32_t op_ja0(uint32_t) {
    return cond_jump<S, ROW ? next_jump_row(S) : next_other(S)>(R.pa0 & 1);
}
template <int S> int32_t op_jmp(uint32_t) { return cond_jump<S, next_other(S)>(true); }
template <int S, bool ROW> int32_t op_nop(uint32_t) { return ROW ? next_jump_row(S) : next_other(S); }

// ---------------------------------------------------------------------------
// Vector, output and wait instructions.

template <int S> int32_t op_vector_load(uint32_t) {
    R.start_x = R.a & 0xFFF;
    R.start_y = R.b & 0xFFF;
    return next_other(S);
}

template <int S> int32_t op_vector_draw(uint32_t) {
    // The start latches hold 12 bits after a load; the sign is extended in place before the
    // subtraction below.
    if (R.start_x & 0x800) R.start_x |= 0xF000;
    if (R.start_y & 0x800) R.start_y |= 0xF000;
    const int32_t x0 = R.start_x, y0 = R.start_y;
    // Moves bit 11 to bit 31 and back to extend the sign: 0xFF0 becomes -16.
    const int32_t ax = int32_t(uint32_t(R.a & 0xFFF) << 20) >> 20;
    const int32_t by = int32_t(uint32_t(R.b & 0xFFF) << 20) >> 20;
    const int32_t dx = int16_t(uint16_t(ax - x0)), dy = int16_t(uint16_t(by - y0));
    const int32_t sh = R.shift & 31;
    // Only the distance is scaled, not the end point: from 16 to 256 with a shift of 2 gives 16 +
    // (240 >> 2) = 76. A negative start goes out as its 16-bit pattern, so -16 is 65520 and an end
    // 60 further on is 65580, whose low 16 bits are 44.
    if (drawer) drawer(x0, y0, x0 + (dx >> sh), y0 + (dy >> sh), R.beam);
    return CCPU_STATE_AA;
}

// Output bits are inverted: a 1 in A clears the port bit and a 0 sets it. The port is read first
// so that its other bits keep their values.
CCPU_INLINE void output_bit(uint32_t n, uint32_t bit0) {
    const uint32_t v = io_port_read(2);
    io_port_write(2, bit0 ? (v & ~(1u << n)) & 0xFF : (v | (1u << n)) & 0xFF);
}

CCPU_INLINE void colour_from_start_x() {
    // The colour is inverted in start_x, one nibble per component. Bit 3 of any nibble selects the
    // bright codes 8-15, else bit 2 selects 1-7: start_x 0x7FF inverts to 0x800 and gives 9, 0xFBF
    // inverts to 0x040 and gives 2. If only lower bits remain, the beam is unchanged.
    const uint32_t c = ~uint32_t(R.start_x) & 0xFFF;
    if (c == 0) R.beam = 0;
    else if (c & 0x888) R.beam = uint16_t(8 | ((c >> 1) & 4) | ((c >> 6) & 2) | ((c >> 11) & 1));
    else if (c & 0x444) R.beam = uint16_t((c & 4) | ((c >> 5) & 2) | ((c >> 10) & 1));
}

CCPU_INLINE uint16_t intensity_from_start_x() {
    const uint16_t v = R.start_x & 0x0F;
    // Zero is raised to 1, so this path never turns the beam off.
    return v ? v : 1;
}

template <int S> int32_t op_output(uint32_t op) {
    const uint32_t n = op & 7;
    // An unknown monitor code acts as mode 0. Mode 2 is accepted but has no branch below, so there
    // output changes neither the beam nor the port.
    const int32_t mode = (monitor >= 1 && monitor <= 3) ? monitor : 0;
    // States BB and B take their data from register B and act only on output 6, the beam control.
    // Port bits are written from the A-side states alone.
    if constexpr (S == CCPU_STATE_BB || S == CCPU_STATE_B) {
        if (n == 6) {
            if (mode == 0) R.beam = (R.b & 1) ? 15 : 7;
            else if (mode == 1 && (R.b & 0xFF) != 1) R.beam = intensity_from_start_x();
        }
    } else {
        const uint32_t bit0 = R.a & 1;
        if (n != 6) {
            if (mode != 2) output_bit(n, bit0);
        } else if (mode == 0) {
            R.beam = bit0 ? 15 : 7;
        } else if (mode == 1) {
            if (!bit0) R.beam = intensity_from_start_x();
        } else if (mode == 3) {
            if (bit0) colour_from_start_x();
        }
    }
    return next_output(S);
}

template <int S> int32_t op_wait(uint32_t) {
    // The table charges nothing for this opcode; the cost comes from the 100 cycles the execute
    // loop adds while the flag is set. PC has already moved on, so the following instructions run
    // too if the slice has cycles left.
    waiting = true;
    return S;
}

// ---------------------------------------------------------------------------
// Unfinished instructions: they log and change nothing.

template <int S> int32_t op_vdr_b(uint32_t) { return unfinished("opVDR B 1\n", CCPU_STATE_B); }
template <int S> int32_t op_llt_b(uint32_t) { return unfinished("opLLT 1\n", CCPU_STATE_A); }
template <int S> int32_t op_lsld_b(uint32_t) { return unfinished("opLSLD 1\n", CCPU_STATE_A); }
template <int S> int32_t op_shift_f(uint32_t op) {
    static const char* const texts[2][4] = {
        {"opLSRf 1\n", "opLSLf 1\n", "opASRf 1\n", "opASRDf 1\n"},
        {"opLSRf 2\n", "opLSLf 2\n", "opASRf 2\n", "opASRDf 2\n"},
    };
    // Opcodes 0xFB-0xFE map to columns 0-3, and the row tells state BB from the rest.
    return unfinished(texts[S == CCPU_STATE_BB][(op - 0xFB) & 3], CCPU_STATE_A);
}

// ---------------------------------------------------------------------------
// The handler table.

template <int S>
void fill_state() {
    constexpr bool bb = S == CCPU_STATE_BB;
    Handler* t = table[S];
    for (int op = 0; op < 256; ++op) {
        Handler h = nullptr;
        const int hi = op >> 4;
        switch (hi) {
            case 0x0: h = op_load_imm<S>; break;
            case 0x1: h = op_input<S>; break;
            case 0x2: h = op == 0x20 ? op_add_byte<S> : op_add_nibble<S>; break;
            case 0x3: h = op == 0x30 ? op_sub_byte<S> : op_sub_nibble<S>; break;
            case 0x4: h = op_load_j_imm<S>; break;
            case 0x6: h = op_add_ram<S>; break;
            case 0x7: h = op_sub_ram<S>; break;
            case 0x8: h = op_load_p<S>; break;
            case 0x9: h = op_output<S>; break;
            case 0xA: h = op_load_ram<S>; break;
            case 0xB: h = op_compare_ram<S>; break;
            case 0xC: h = op_load_i<S>; break;
            case 0xD: h = op_store<S>; break;
            default: break;
        }
        if (hi == 0x5) {
            switch (op) {
                case 0x50: h = op_page_jump<S>; break;
                case 0x51: h = op_jmi1<S>; break;
                case 0x52: h = op_no_pc<S>; break;
                case 0x53: h = op_jlt<S, true>; break;
                case 0x54: h = op_jeq<S, true>; break;
                case 0x55: h = op_jnc<S, true>; break;
                case 0x56: h = op_ja0<S, true>; break;
                case 0x57: h = op_nop<S, true>; break;
                case 0x58: h = op_jmp<S>; break;
                case 0x59: h = op_jmi2<S>; break;
                case 0x5B: h = op_jlt<S, false>; break;
                case 0x5C: h = op_jeq<S, false>; break;
                case 0x5D: h = op_jnc<S, false>; break;
                case 0x5E: h = op_ja0<S, false>; break;
                // Covers 0x5A and 0x5F.
                default: h = op_nop<S, false>; break;
            }
        }
        if (hi >= 0xE) {
            switch (op & 0x0F) {
                case 0x0:
                    if (op == 0xF0) h = op_vector_load<S>;
                    else h = bb ? op_vdr_b<S> : op_vector_draw<S>;
                    break;
                case 0x1: h = op_load_j_ind<S>; break;
                case 0x2: h = op_table<S>; break;
                case 0x3: h = op_multiply<S>; break;
                case 0x4: h = bb ? op_llt_b<S> : op_normalise<S>; break;
                case 0x5: h = op_wait<S>; break;
                case 0x6: h = op_store_ind<S>; break;
                case 0x7: h = op_add_ind<S>; break;
                case 0x8: h = op_sub_ind<S>; break;
                case 0x9: h = op_and_ind<S>; break;
                case 0xA: h = op_load_ind<S>; break;
                default: break;
            }
            if (op == 0xEB) h = op_lsr<S>;
            if (op == 0xEC) h = op_lsl<S>;
            if (op == 0xED) h = op_asr<S>;
            if (op == 0xEE) h = op_asrd<S>;
            if (op == 0xEF) h = bb ? op_lsld_b<S> : op_lsld<S, 0xFEF>;
            if (op >= 0xFB && op <= 0xFE) h = op_shift_f<S>;
            if (op == 0xFF) h = op_lsld<S, 0xFFF>;
        }
        t[op] = h;
    }
}

// Fills the table during static initialisation, so nothing may execute instructions before this
// unit's initialisers have run.
const bool table_ready = [] {
    fill_state<0>();
    fill_state<1>();
    fill_state<2>();
    fill_state<3>();
    return true;
}();

CcpuContext context_out() {
    CcpuContext c{};
    c.acc = R.acc;
    c.cmp = R.cmp;
    c.pa0 = R.pa0;
    // Keeps the carry bits but drops the low byte of the sum.
    c.c = uint8_t(R.sum >> 8);
    c.pc = R.pc;
    c.a = R.a;
    c.b = R.b;
    c.i = R.i;
    c.j = R.j;
    c.p = R.p;
    c.s = uint8_t(R.s);
    c.start_x = R.start_x;
    c.start_y = R.start_y;
    c.beam = R.beam;
    c.shift = R.shift;
    // Marks the record as real, so that context_in() also restores the latches and data memory
    // from it.
    c.stored = 1;
    std::memcpy(c.ram, ccpu_ram, sizeof c.ram);
    return c;
}

void context_in(const CcpuContext& c) {
    R.acc = c.acc;
    R.cmp = c.cmp;
    R.pa0 = c.pa0;
    R.sum = uint16_t(c.c << 8);
    R.pc = c.pc;
    R.a = c.a;
    R.b = c.b;
    R.i = uint8_t(c.i);
    R.j = c.j;
    R.p = c.p;
    // Only four states exist; a larger value would index past the table.
    R.s = c.s & 3;
    // The registers above are loaded even from a record that was never stored; the drawing latches
    // and data memory then keep their present contents.
    if (!c.stored) return;
    R.start_x = c.start_x;
    R.start_y = c.start_y;
    R.beam = c.beam;
    R.shift = c.shift;
    std::memcpy(ccpu_ram, c.ram, sizeof c.ram);
}

}  // namespace

// ---------------------------------------------------------------------------
// The row's operations.

void ccpu_cpu_reset(const void*) {
    (void)table_ready;
    // The beam code and shift count are not cleared, and the board options and drawer also survive
    // a reset.
    R.pc = R.a = R.b = R.j = R.acc = R.cmp = R.sum = 0;
    R.start_x = R.start_y = 0;
    R.i = R.p = R.pa0 = 0;
    R.s = CCPU_STATE_AA;
    std::memset(ccpu_ram, 0, sizeof ccpu_ram);
}

void ccpu_cpu_exit() {}

// Runs at least one instruction, even for a budget of 0, and may overrun: with 1 cycle left, a
// 3-cycle instruction ends at -2, so a budget of 10 returns 12. Handlers charge extra cycles
// straight to ccpu_icount.
int32_t ccpu_cpu_execute(int32_t cycles) {
    waiting = false;
    ccpu_icount = cycles;
    int32_t s = R.s;
    do {
        const uint32_t op = fetch();
        const int32_t next = table[s][op](op);
        ccpu_icount -= cycle_table[op];
        // Applies to each instruction from the wait to the end of the slice, not just to the wait
        // itself.
        if (waiting) ccpu_icount -= 100;
        s = next;
        // Written back after every instruction, so a state set from inside a handler is
        // overwritten here.
        R.s = s;
    } while (ccpu_icount > 0);
    return cycles - ccpu_icount;
}

// A null buffer just asks for the size. The copy goes through a local record, so the caller's
// buffer needs no particular alignment.
uint32_t ccpu_cpu_get_context(void* buffer) {
    if (buffer) {
        const CcpuContext c = context_out();
        std::memcpy(buffer, &c, sizeof c);
    }
    return sizeof(CcpuContext);
}

void ccpu_cpu_set_context(const void* buffer) {
    if (!buffer) return;
    CcpuContext c;
    std::memcpy(&c, buffer, sizeof c);
    context_in(c);
}

uint32_t ccpu_cpu_get_pc() { return R.pc; }

void ccpu_cpu_set_pc(uint32_t address) { ccpu_cpu_set_reg(CCPU_PC, address); }

// This processor has no stack pointer; P stands in for it in the common interface.
uint32_t ccpu_cpu_get_sp() { return R.p; }

void ccpu_cpu_set_sp(uint32_t value) { ccpu_cpu_set_reg(CCPU_P, value); }

uint32_t ccpu_cpu_get_reg(int32_t regnum) {
    switch (regnum) {
        case CCPU_PC: return R.pc;
        case CCPU_ACC: return R.acc;
        case CCPU_CMP: return R.cmp;
        case CCPU_PA0: return R.pa0;
        case CCPU_C: return uint32_t(R.sum >> 8);
        case CCPU_A: return R.a;
        case CCPU_B: return R.b;
        case CCPU_I: return R.i;
        case CCPU_J: return R.j;
        case CCPU_P: return R.p;
        case CCPU_S: return uint32_t(R.s);
        default: return 0;
    }
}

// Through the context record, as the debugger's writes always were: the low
// byte of the sum register does not survive.
void ccpu_cpu_set_reg(int32_t regnum, uint32_t value) {
    // The range check leaves CCPU_S as the only number that can reach the default case below.
    if (regnum < CCPU_PC || regnum > CCPU_S) return;
    CcpuContext c = context_out();
    switch (regnum) {
        case CCPU_PC: c.pc = uint16_t(value); break;
        case CCPU_ACC: c.acc = uint16_t(value); break;
        case CCPU_CMP: c.cmp = uint16_t(value); break;
        case CCPU_PA0: c.pa0 = uint8_t(value); break;
        case CCPU_C: c.c = uint8_t(value); break;
        case CCPU_A: c.a = uint16_t(value); break;
        case CCPU_B: c.b = uint16_t(value); break;
        case CCPU_I: c.i = uint16_t(value); break;
        case CCPU_J: c.j = uint16_t(value); break;
        case CCPU_P: c.p = uint8_t(value); break;
        default: c.s = uint8_t(value); break;
    }
    context_in(c);
}

void ccpu_cpu_set_nmi_line(int32_t) {}
void ccpu_cpu_set_irq_line(int32_t, int32_t) {}
void ccpu_cpu_set_irq_callback(IrqCallback) {}

void ccpu_set_board_options(int32_t variant, int32_t size, int32_t mode) {
    jump_variant = variant;
    memory_size = size;
    monitor = mode;
    // Size code 2 gives (0x1000 << 2) - 1 = 0x3FFF. A code outside 0-3 gets the 32 KB mask, and
    // op_page_jump logs when it meets one.
    program_mask = (size >= 0 && size <= 3) ? (0x1000u << size) - 1 : 0x7FFF;
}

void ccpu_set_vector_drawer(CcpuVectorDrawer d) { drawer = d; }

CcpuVectorState ccpu_vector_state() { return {R.start_x, R.start_y, R.shift, R.beam, waiting, R.sum}; }

// The wait flag in the record is ignored; unlike a context load, this restores the sum in full.
void ccpu_set_vector_state(const CcpuVectorState& v) {
    R.start_x = v.start_x;
    R.start_y = v.start_y;
    R.shift = v.shift;
    R.beam = v.beam;
    R.sum = v.sum;
}

// ---------------------------------------------------------------------------
// Describe texts and the disassembler.

const char* ccpu_cpu_info(const void* context, int32_t query) {
    // Sixteen rotating buffers let a caller hold several texts at once; the seventeenth formatted
    // call overwrites the first.
    static char buffers[16][48];
    static int which = 0;
    static const uint8_t reg_layout[] = {1, 5, 11, 6, 7, 8, 255, 10, 9, 2, 3, 4, 0};
    static const uint8_t win_layout[] = {25, 0, 55, 2, 0, 0, 24, 22, 25, 3, 55, 9, 25, 13, 55, 9, 0, 23, 80, 1};
    CcpuContext c;
    // Without a context the text describes the live registers.
    if (context) std::memcpy(&c, context, sizeof c);
    else c = context_out();
    which = (which + 1) % 16;
    char* b = buffers[which];
    // An unknown query returns this empty string rather than null.
    b[0] = 0;
    switch (query) {
        case CCPU_PC: std::snprintf(b, 48, "PC:%04X", unsigned(c.pc)); break;
        case CCPU_ACC: std::snprintf(b, 48, "ACC:%03X", unsigned(c.acc)); break;
        case CCPU_CMP: std::snprintf(b, 48, "CMP:%03X", unsigned(c.cmp)); break;
        case CCPU_PA0: std::snprintf(b, 48, "PA0:%02X", unsigned(c.pa0)); break;
        case CCPU_C: std::snprintf(b, 48, "C:%02X", unsigned(c.c)); break;
        case CCPU_A: std::snprintf(b, 48, "A:%03X", unsigned(c.a)); break;
        case CCPU_B: std::snprintf(b, 48, "B:%03X", unsigned(c.b)); break;
        case CCPU_I: std::snprintf(b, 48, "I:%03X", unsigned(c.i)); break;
        case CCPU_J: std::snprintf(b, 48, "J:%03X", unsigned(c.j)); break;
        case CCPU_P: std::snprintf(b, 48, "P:%X", unsigned(c.p)); break;
        case CCPU_S: std::snprintf(b, 48, "S:%X", unsigned(c.s)); break;
        case CORE_TEXT_FLAGS: {
            static const char* const states[4] = {"AA  ", "A   ", "  BB", "  B "};
            std::snprintf(b, 48, "%c-%s", c.c ? 'C' : 'c', states[c.s & 3]);
            break;
        }
        case CORE_TEXT_NAME: return "CCPU";
        case CORE_TEXT_FAMILY: return "Cinematronics CPU";
        case CORE_TEXT_VERSION: return "1.0";
        case CORE_TEXT_SOURCE: return "cpu/ccpu/ccpu";
        case CORE_TEXT_CREDITS: return "The VornCE3 team";
        case CORE_TEXT_REG_LAYOUT: return reinterpret_cast<const char*>(reg_layout);
        case CORE_TEXT_WIN_LAYOUT: return reinterpret_cast<const char*>(win_layout);
        default: break;
    }
    return b;
}

// Shows one raw byte as hex and reports a length of 1, even for opcodes that take an operand.
// Without an opcode base it prints 00 instead of reading.
int32_t ccpu_cpu_dasm(char* buffer, uint32_t pc) {
    if (buffer) std::snprintf(buffer, 8, "$%02X", cpu_opcode_base ? unsigned(program_byte(pc)) : 0u);
    return 1;
}

// ---------------------------------------------------------------------------
// The row.

const CpuCoreOps ccpu_core_ops = {
    CPU_CCPU, ccpu_cpu_reset, ccpu_cpu_exit, ccpu_cpu_execute, nullptr,
    ccpu_cpu_get_context, ccpu_cpu_set_context, ccpu_cpu_get_pc, ccpu_cpu_set_pc,
    ccpu_cpu_get_sp, ccpu_cpu_set_sp, ccpu_cpu_get_reg, ccpu_cpu_set_reg,
    ccpu_cpu_set_nmi_line, ccpu_cpu_set_irq_line, ccpu_cpu_set_irq_callback,
    nullptr, nullptr, nullptr, ccpu_cpu_info, ccpu_cpu_dasm,
    2, 0, &ccpu_icount, 1.0, 0, -1, -1,
    mem_read_byte_a16, mem_write_byte_a16, opcode_base_update_a16,
    0, 15, 0, 1, 3, 12, 4, 0,
    run_slice_in_steps<ccpu_cpu_set_context, ccpu_cpu_get_pc, opcode_base_update_a16, ccpu_cpu_execute,
                       ccpu_cpu_get_context>};
