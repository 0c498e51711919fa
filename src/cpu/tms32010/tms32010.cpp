// TMS320C10 signal processor core (row 42 of the CPU-type table).
//
// Program memory is 4K words of big-endian byte pairs at the bottom of the
// 16-bit byte space, data memory word d the pair at 0x8000 + 2d, both reached
// through the memory system. The program counter has 12 bits. Arithmetic
// follows the chip: products are signed, OV is the 32-bit two's-complement
// overflow of the accumulator and stays set until BV or LST clears it, and
// with OVM set an overflow saturates to the largest value of its sign.
#include "cpu/tms32010/tms32010.h"

#include <cstdio>
#include <cstring>

#include "core/errorlog.h"
#include "core/memory.h"
#include "core/opbase_refresh.h"

#define TMS_INLINE inline __attribute__((always_inline))

// Cycles left in the current slice: execute loads it, and instructions and interrupts count it
// down.
int32_t tms32010_icount = 0;

namespace {

// The live registers. The context functions copy this struct whole, with the callback pointer and
// the pending interrupt in it.
Tms32010Context R;

// Core-wide values outside the context.
uint16_t opcode = 0;
// Set at each fetch and kept until the next one, which interrupt_shadow depends on. A context
// switch does not save them.
uint8_t opcode_hi = 0, opcode_lo = 0;
// op_dmov and op_ltd need this after the read, when the auxiliary register may already have moved
// on.
uint16_t last_address = 0;  // data address of the last data access

// Status bits held at 1: 12 to 9 and 7 to 1. The rest are OV (15), OVM (14), INTM (13), ARP (8)
// and DP (0). Handlers that change the status OR this in again.
constexpr uint16_t STR_FIXED = 0x1EFE;

// ---------------------------------------------------------------------------
// Program and data memory.

TMS_INLINE void opcode_base_check(uint32_t byte_address) {
    // Opcodes and operands are fetched straight through base pointers, so these have to be
    // refreshed when the address falls under a different read-table element. The table has one
    // entry per 16 bytes.
    if (active_read_table[byte_address >> 4] != cached_opcode_element) opcode_base_update_a16(byte_address);
}

// Jumps go through here, because a bare write to R.pc would leave the old base pointers in use.
TMS_INLINE void set_pc(uint32_t pc) {
    R.pc = uint16_t(pc & 0xFFF);
    opcode_base_check(uint32_t(R.pc) << 1);
}

// Reads the word after the opcode, as execute has already advanced the PC. It does not step over
// that word; the caller must do that or jump.
TMS_INLINE uint16_t operand_word() {
    const uint32_t a = uint32_t(R.pc) << 1;
    return uint16_t((cpu_operand_base[a] << 8) | cpu_operand_base[a + 1]);
}

TMS_INLINE uint16_t data_read(uint32_t d) {
    const uint32_t a = 0x8000 + (d << 1);
    const uint32_t hi = mem_read_byte_a16(a);
    return uint16_t((hi << 8) | mem_read_byte_a16(a + 1));
}

// Only the low 16 bits of v are stored, so callers may pass a whole accumulator. The low byte goes
// out first, the reverse of the order in data_read.
TMS_INLINE void data_write(uint32_t d, uint32_t v) {
    const uint32_t a = 0x8000 + (d << 1);
    mem_write_byte_a16(a + 1, v & 0xFF);
    mem_write_byte_a16(a, (v >> 8) & 0xFF);
}

// ---------------------------------------------------------------------------
// Data-memory addressing.

TMS_INLINE bool indirect() { return opcode_lo & 0x80; }

TMS_INLINE uint32_t arp() { return (R.str >> 8) & 1; }

// In direct mode DP supplies bit 7: DP 1 with low opcode byte 0x05 gives word 0x85. This has to
// run before after_access, which can change both the auxiliary register and ARP.
TMS_INLINE uint32_t address_of() {
    const uint32_t d = indirect() ? (R.ar[arp()] & 0xFF) : ((uint32_t(R.str & 1) << 7) | (opcode_lo & 0x7F));
    last_address = uint16_t(d);
    return d;
}

TMS_INLINE void update_ar() {
    uint16_t& ar = R.ar[arp()];
    // Bit 5 counts up and bit 4 down; with both or neither set the step is 0. Only the low nine
    // bits count and the upper seven are kept, so 0x01FF steps up to 0x0000 and 0x0200 steps down
    // to 0x03FF.
    const uint32_t step = ((opcode_lo >> 5) & 1) - ((opcode_lo >> 4) & 1);
    ar = uint16_t((ar & 0xFE00) | ((ar + step) & 0x1FF));
}

// Bit 3 set means ARP stays; otherwise bit 0 becomes the new ARP. It has to follow update_ar,
// which must still work on the register the old ARP selects.
TMS_INLINE void update_arp() {
    if (opcode_lo & 0x08) return;
    if (opcode_lo & 1) R.str |= 0x1FFE;
    else R.str = uint16_t((R.str & 0xFEFF) | STR_FIXED);
}

TMS_INLINE void after_access() {
    if (indirect()) {
        update_ar();
        update_arp();
    }
}

// Reads the operand word: sign-extended when asked, shifted; kept in ALU.
TMS_INLINE uint32_t read_data(int shift, bool sign) {
    const uint32_t d = address_of();
    const uint16_t w = data_read(d);
    // The shift is done on the unsigned pattern, so bits above 31 simply drop out: 0xFFFF
    // sign-extended and shifted by 4 gives 0xFFFFFFF0.
    const uint32_t v = sign ? uint32_t(int32_t(int16_t(w))) : uint32_t(w);
    R.alu = v << shift;
    after_access();
    return R.alu;
}

TMS_INLINE void write_data(uint32_t value) {
    const uint32_t d = address_of();
    after_access();
    data_write(d, value);
}

// ---------------------------------------------------------------------------
// Status and the accumulator.

TMS_INLINE void set_ov() { R.str |= TMS32010_OV | STR_FIXED; }

// Adds x to the accumulator, with the overflow of a 32-bit signed sum.
TMS_INLINE void add_acc(uint32_t x) {
    const uint32_t old = uint32_t(R.acc);
    const uint32_t sum = old + x;
    // A signed sum overflows only when both operands have the same sign and the sum has the other.
    // 0x7FFFFFFF + 1 gives 0x80000000, a negative sum from a positive overflow, hence the
    // saturation to 0x7FFFFFFF. Without an overflow, OV is left as it was.
    if (int32_t((old ^ sum) & (x ^ sum)) < 0) {
        set_ov();
        R.acc = (R.str & TMS32010_OVM) ? (int32_t(sum) < 0 ? 0x7FFFFFFF : INT32_MIN) : int32_t(sum);
    } else {
        R.acc = int32_t(sum);
    }
}

TMS_INLINE void sub_acc(uint32_t x) {
    const uint32_t old = uint32_t(R.acc);
    const uint32_t diff = old - x;
    // A difference overflows only when the operands differ in sign and the result's sign differs
    // from the old accumulator's.
    if (int32_t((old ^ x) & (old ^ diff)) < 0) {
        set_ov();
        R.acc = (R.str & TMS32010_OVM) ? (int32_t(diff) < 0 ? 0x7FFFFFFF : INT32_MIN) : int32_t(diff);
    } else {
        R.acc = int32_t(diff);
    }
}

// ---------------------------------------------------------------------------
// The stack.

TMS_INLINE void push(uint32_t v) {
    // stk[3] is the top and stk[0] the oldest entry, which a push discards without any check.
    R.stk[0] = R.stk[1];
    R.stk[1] = R.stk[2];
    R.stk[2] = R.stk[3];
    R.stk[3] = uint16_t(v & 0xFFF);
}

// stk[0] is not cleared, so after a pop the two oldest entries are equal, and popping further
// keeps returning that value.
TMS_INLINE uint16_t pop() {
    const uint16_t v = R.stk[3];
    R.stk[3] = R.stk[2];
    R.stk[2] = R.stk[1];
    R.stk[1] = R.stk[0];
    return v;
}

// Needs the PC on the operand word: a taken branch loads it as the target, the other case skips
// it.
TMS_INLINE void branch(bool taken) {
    if (taken) set_pc(operand_word());
    else R.pc = uint16_t((R.pc + 1) & 0xFFF);
}

void illegal() {
    // The PC has already moved on, so prev_pc gives the address of the opcode.
    logerror("TMS320C10:  PC = %04x,  Illegal opcode = %04x\n", unsigned(R.prev_pc), unsigned(opcode));
}

// ---------------------------------------------------------------------------
// The main table's handlers.

inline int shift_field() { return (opcode_hi & 0x0F); }

void op_add() { add_acc(read_data(shift_field(), true)); }
void op_sub() { sub_acc(read_data(shift_field(), true)); }
void op_lac() { R.acc = int32_t(read_data(shift_field(), true)); }

void op_sar() {
    const uint32_t n = opcode_hi & 1;
    const uint32_t d = address_of();
    after_access();
    // The register is read after the update, so storing AR0 through itself with an increment, AR0
    // being 0x10, writes 0x11 to word 0x10.
    data_write(d, R.ar[n]);
}

void op_lar() {
    const uint32_t n = opcode_hi & 1;
    const uint32_t d = address_of();
    const uint16_t w = data_read(d);
    R.alu = w;
    if (indirect()) {
        // If the register being loaded is also the pointer, its step is dropped and the loaded
        // word stands. ARP changes in either case.
        if (arp() != n) update_ar();
        update_arp();
    }
    R.ar[n] = w;
}

void op_in() {
    R.alu = io_port_read(opcode_hi & 7) & 0xFFFF;
    write_data(R.alu);
}

void op_out() { io_port_write(opcode_hi & 7, read_data(0, false) & 0xFFFF); }
void op_sacl() { write_data(uint32_t(R.acc)); }
// The shift comes before the upper half is taken, so bits from the lower half move in: 0x12345678
// with shift 4 stores 0x2345.
void op_sach() { write_data((uint32_t(R.acc) << (opcode_hi & 7)) >> 16); }
void op_addh() { add_acc(read_data(16, false)); }
void op_adds() { add_acc(read_data(0, false)); }
void op_subh() { sub_acc(read_data(16, false)); }
void op_subs() { sub_acc(read_data(0, false)); }

// The conditional subtract of division: OV records an overflow of the
// subtraction itself (never a result that is merely negative), and OVM does
// not saturate here.
void op_subc() {
    R.alu = read_data(15, false);
    const uint32_t old = uint32_t(R.acc);
    const uint32_t diff = old - R.alu;
    if (int32_t((old ^ R.alu) & (old ^ diff)) < 0) set_ov();
    // One division step: a negative difference is thrown away and a 0 shifted in, otherwise it is
    // kept and a 1 shifted in. Starting from 7 with the divisor 2, sixteen steps leave 0x00010003,
    // remainder 1 above quotient 3.
    if (int32_t(diff) < 0) R.acc = int32_t(old << 1);
    else R.acc = int32_t((diff << 1) + 1);
}

void op_zalh() { R.acc = int32_t(read_data(16, false)); }
void op_zals() { R.acc = int32_t(read_data(0, false)); }

void op_tblr() {
    const uint32_t a = (uint32_t(R.acc) & 0xFFF) << 1;
    const uint32_t hi = mem_read_byte_a16(a);
    const uint32_t w = (hi << 8) | mem_read_byte_a16(a + 1);
    R.alu = w;
    write_data(w);
    // The net effect of a push followed by a pop: the table access uses one stack level for a
    // moment, so the oldest entry is lost. op_tblw does the same.
    R.stk[0] = R.stk[1];
}

void op_mar() { after_access(); }

// Copies the word to the next higher address. last_address is used because read_data may already
// have stepped the auxiliary register.
void op_dmov() {
    const uint32_t w = read_data(0, false);
    data_write(uint32_t(last_address) + 1, w);
}

void op_lt() { R.t = uint16_t(read_data(0, false)); }

void op_ltd() {
    R.t = uint16_t(read_data(0, false));
    // P still holds the product from before this load, as writing T does not touch it. The sample
    // is then moved up one word, ready for the next pass of a filter loop.
    add_acc(R.p);
    data_write(uint32_t(last_address) + 1, R.t);
}

void op_lta() {
    R.t = uint16_t(read_data(0, false));
    add_acc(R.p);
}

// Both factors are cut to 16 bits and sign-extended. The largest product, -32768 times -32768, is
// 0x40000000 and fits.
void op_mpy() { R.p = uint32_t(int32_t(int16_t(read_data(0, false))) * int32_t(int16_t(R.t))); }

void set_dp(uint32_t bit) {
    if (bit & 1) R.str |= 0x1EFF;
    else R.str = uint16_t((R.str & 0xFFFE) | STR_FIXED);
}

void op_ldpk() { set_dp(opcode_lo); }
void op_ldp() { set_dp(read_data(0, false)); }
void op_lark() { R.ar[opcode_hi & 1] = opcode_lo; }
// Only the low half changes, whereas op_and clears the upper half because its operand is
// zero-extended.
void op_xor() { R.acc = int32_t((uint32_t(R.acc) & 0xFFFF0000) | ((uint32_t(R.acc) ^ read_data(0, false)) & 0xFFFF)); }
void op_and() { R.acc = int32_t(uint32_t(R.acc) & read_data(0, false) & 0xFFFF); }
void op_or() { R.acc = int32_t(uint32_t(R.acc) | read_data(0, false)); }

void op_lst() {
    // ARP comes from the loaded word, so bit 3 is set to keep update_arp from acting on the
    // opcode's own ARP field.
    if (indirect()) opcode_lo |= 0x08;
    const uint16_t old = R.str;
    R.str = uint16_t(read_data(0, false) | (old & TMS32010_INTM) | STR_FIXED);
}

void op_sst() {
    uint32_t d;
    if (indirect()) {
        d = R.ar[arp()] & 0xFF;
        update_ar();
    } else {
        // Direct addressing uses data page 1 whatever DP says, so address_of cannot be used here
        // and last_address is set by hand below.
        d = opcode_lo | 0x80;
    }
    last_address = uint16_t(d);
    data_write(d, R.str);
}

void op_tblw() {
    const uint32_t w = read_data(0, false);
    const uint32_t a = (uint32_t(R.acc) & 0xFFF) << 1;
    mem_write_byte_a16(a + 1, w & 0xFF);
    mem_write_byte_a16(a, (w >> 8) & 0xFF);
    R.stk[0] = R.stk[1];
}

void op_lack() { R.acc = opcode_lo; }
// Fills slot 0x7F of the main table, which execute does not call because it sends that high byte
// to the group table.
void op_none() {}

void op_mpyk() {
    int32_t k = opcode & 0x1FFF;
    // Sign-extends the 13-bit constant: 0x1FFF becomes -1, and the range is -4096 to 4095.
    if (k & 0x1000) k -= 0x2000;
    R.p = uint32_t(int32_t(int16_t(R.t)) * k);
}

void op_banz() {
    uint16_t& ar = R.ar[arp()];
    // The test comes before the decrement, so a counter of 2 branches twice and falls through on
    // the third pass, leaving 0x1FF in the low nine bits.
    const bool taken = (ar & 0x1FF) != 0;
    R.alu = uint32_t(ar) - 1;
    ar = uint16_t((ar & 0xFE00) | ((ar - 1) & 0x1FF));
    branch(taken);
}

// Testing OV also clears it, but only when it was set.
void op_bv() {
    const bool taken = R.str & TMS32010_OV;
    if (taken) R.str = uint16_t((R.str & 0x7FFF) | STR_FIXED);
    branch(taken);
}

// Taken while the BIO line was last set to state 1.
void op_bioz() { branch(R.bio != 0); }

void op_call() {
    const uint16_t target = operand_word();
    // The return address skips the operand word. op_cala pushes the plain PC, as it has no
    // operand.
    push(R.pc + 1u);
    set_pc(target);
}

void op_b() { branch(true); }
void op_blz() { branch(R.acc < 0); }
void op_blez() { branch(R.acc <= 0); }
void op_bgz() { branch(R.acc > 0); }
void op_bgez() { branch(R.acc >= 0); }
void op_bnz() { branch(R.acc != 0); }
void op_bz() { branch(R.acc == 0); }

// ---------------------------------------------------------------------------
// The 0x7F group.

void op_nop() {}
// 0x3EFE is INTM together with STR_FIXED; op_sovm builds 0x5EFE in the same way from OVM.
void op_dint() { R.str |= 0x3EFE; }
void op_eint() { R.str = uint16_t((R.str & 0xDFFF) | STR_FIXED); }

// 0x80000000 has no positive counterpart: it overflows (OV set) and stays
// 0x80000000, or saturates to 0x7FFFFFFF with OVM.
void op_abs() {
    if (R.acc == INT32_MIN) {
        set_ov();
        if (R.str & TMS32010_OVM) R.acc = 0x7FFFFFFF;
    } else if (R.acc < 0) {
        R.acc = -R.acc;
    }
}

void op_zac() { R.acc = 0; }
void op_rovm() { R.str = uint16_t((R.str & 0xBFFF) | STR_FIXED); }
void op_sovm() { R.str |= 0x5EFE; }

void op_cala() {
    push(R.pc);
    set_pc(uint32_t(R.acc));
}

void op_ret() { set_pc(pop()); }
void op_pac() { R.acc = int32_t(R.p); }
void op_apac() { add_acc(R.p); }
void op_spac() { sub_acc(R.p); }
void op_push() { push(uint32_t(R.acc)); }
// The mask matters because set_sp and set_reg can put a full 16-bit value on the stack.
void op_pop() { R.acc = pop() & 0xFFF; }

using Handler = void (*)();

// main and cycles are indexed by the high opcode byte; group and group_cycles by the low five bits
// when that byte is 0x7F.
struct Tables {
    Handler main[256];
    uint8_t cycles[256];
    Handler group[32];
    uint8_t group_cycles[32];
};

constexpr Tables make_tables() {
    Tables t{};
    for (int i = 0; i < 256; i++) {
        t.main[i] = illegal;
        t.cycles[i] = 0;
    }
    // lo and hi are both inclusive. Slots not set here keep the illegal handler from the loop
    // above.
    auto set = [&](int lo, int hi, Handler h, uint8_t c) {
        for (int i = lo; i <= hi; i++) {
            t.main[i] = h;
            t.cycles[i] = c;
        }
    };
    set(0x00, 0x0F, op_add, 1);
    set(0x10, 0x1F, op_sub, 1);
    set(0x20, 0x2F, op_lac, 1);
    set(0x30, 0x31, op_sar, 1);
    set(0x38, 0x39, op_lar, 1);
    set(0x40, 0x47, op_in, 2);
    set(0x48, 0x4F, op_out, 2);
    set(0x50, 0x50, op_sacl, 1);
    set(0x58, 0x5F, op_sach, 1);
    set(0x60, 0x60, op_addh, 1);
    set(0x61, 0x61, op_adds, 1);
    set(0x62, 0x62, op_subh, 1);
    set(0x63, 0x63, op_subs, 1);
    set(0x64, 0x64, op_subc, 1);
    set(0x65, 0x65, op_zalh, 1);
    set(0x66, 0x66, op_zals, 1);
    set(0x67, 0x67, op_tblr, 3);
    set(0x68, 0x68, op_mar, 1);
    set(0x69, 0x69, op_dmov, 1);
    set(0x6A, 0x6A, op_lt, 1);
    set(0x6B, 0x6B, op_ltd, 1);
    set(0x6C, 0x6C, op_lta, 1);
    set(0x6D, 0x6D, op_mpy, 1);
    set(0x6E, 0x6E, op_ldpk, 1);
    set(0x6F, 0x6F, op_ldp, 1);
    set(0x70, 0x71, op_lark, 1);
    set(0x78, 0x78, op_xor, 1);
    set(0x79, 0x79, op_and, 1);
    set(0x7A, 0x7A, op_or, 1);
    set(0x7B, 0x7B, op_lst, 1);
    set(0x7C, 0x7C, op_sst, 1);
    set(0x7D, 0x7D, op_tblw, 3);
    set(0x7E, 0x7E, op_lack, 1);
    set(0x7F, 0x7F, op_none, 0);
    set(0x80, 0x9F, op_mpyk, 1);
    set(0xF4, 0xF4, op_banz, 2);
    set(0xF5, 0xF5, op_bv, 2);
    set(0xF6, 0xF6, op_bioz, 2);
    set(0xF8, 0xF8, op_call, 2);
    set(0xF9, 0xF9, op_b, 2);
    set(0xFA, 0xFA, op_blz, 2);
    set(0xFB, 0xFB, op_blez, 2);
    set(0xFC, 0xFC, op_bgz, 2);
    set(0xFD, 0xFD, op_bgez, 2);
    set(0xFE, 0xFE, op_bnz, 2);
    set(0xFF, 0xFF, op_bz, 2);
    for (int i = 0; i < 32; i++) {
        t.group[i] = illegal;
        t.group_cycles[i] = (i >= 0x1E) ? 1 : 0;
    }
    auto g = [&](int i, Handler h, uint8_t c) {
        t.group[i] = h;
        t.group_cycles[i] = c;
    };
    g(0x00, op_nop, 1);
    g(0x01, op_dint, 1);
    g(0x02, op_eint, 1);
    g(0x08, op_abs, 1);
    g(0x09, op_zac, 1);
    g(0x0A, op_rovm, 1);
    g(0x0B, op_sovm, 1);
    g(0x0C, op_cala, 2);
    g(0x0D, op_ret, 2);
    g(0x0E, op_pac, 1);
    g(0x0F, op_apac, 1);
    g(0x10, op_spac, 1);
    g(0x1C, op_push, 2);
    g(0x1D, op_pop, 2);
    return t;
}

constexpr Tables tables = make_tables();

// Interrupts wait one instruction after MPY, MPYK and EINT.
TMS_INLINE bool interrupt_shadow() {
    // Looks at the instruction that has just run, so it must be called before the next fetch.
    // After EINT, the delay lets a following RET finish before another interrupt uses the stack.
    return opcode_hi == 0x6D || (opcode_hi & 0xE0) == 0x80 || opcode == 0x7F82;
}

// Returns the cycles spent. While INTM is set it returns 0 and the request stays pending.
int32_t take_interrupt() {
    if (R.str & TMS32010_INTM) return 0;
    logerror("TMS320C10:  EXT INTERRUPT\n");
    push(R.pc);
    set_pc(2);
    // Clears the line bit as well, so a line that stays high does not interrupt again until
    // set_irq_line is called with state 1.
    R.pending_irq = 0;
    R.str |= 0x3EFE;
    return 3;
}

}  // namespace

// ---------------------------------------------------------------------------
// The row's operations.

void tms32010_cpu_reset(const void*) {
    R.pc = 0;
    R.str = 0x7EFE;  // OV cleared; OVM and INTM set, ARP and DP 0
    R.acc = 0;
    R.pending_irq = 0;
    R.bio = 0;
    // Goes through set_pc for the check of the opcode base, which the plain assignment above does
    // not do.
    set_pc(0);
}

void tms32010_cpu_exit() {}

// Runs at least one instruction, even for a count of 0, and may overshoot. With 1 cycle asked for
// and a 2-cycle branch, the counter ends at -1 and 2 is returned.
int32_t tms32010_cpu_execute(int32_t cycles) {
    tms32010_icount = cycles;
    // set_context restores the PC without refreshing the opcode base, so it is checked before the
    // first fetch.
    opcode_base_check(uint32_t(R.pc) << 1);
    do {
        if (R.pending_irq & 0x80000000u) {
            // Bit 31 is the raised line; what the callback returns is merged into the same word.
            if (R.irq_callback) R.pending_irq |= uint32_t(R.irq_callback(0));
        }
        // Comes before prev_pc is taken, so after an interrupt prev_pc is the vector address 2.
        if (R.pending_irq && !interrupt_shadow()) tms32010_icount -= take_interrupt();
        R.prev_pc = R.pc;
        const uint32_t a = uint32_t(R.pc) << 1;
        opcode = uint16_t((cpu_opcode_base[a] << 8) | cpu_opcode_base[a + 1]);
        // Advanced before the handler runs: operand_word and the return addresses rely on it.
        R.pc = uint16_t((R.pc + 1) & 0xFFF);
        // Running off the end from 0xFFF to 0 is a jump in memory, so the base needs the same
        // check as in set_pc.
        if (R.pc == 0) opcode_base_check(0);
        opcode_hi = uint8_t(opcode >> 8);
        opcode_lo = uint8_t(opcode);
        if (opcode_hi == 0x7F) {
            const uint32_t i = opcode_lo & 0x1F;
            tms32010_icount -= tables.group_cycles[i];
            tables.group[i]();
        } else {
            tms32010_icount -= tables.cycles[opcode_hi];
            tables.main[opcode_hi]();
        }
    } while (tms32010_icount > 0);
    return cycles - tms32010_icount;
}

// With a null buffer it only reports the size a caller has to provide.
uint32_t tms32010_cpu_get_context(void* buffer) {
    if (buffer) std::memcpy(buffer, &R, sizeof R);
    return sizeof R;
}

void tms32010_cpu_set_context(const void* buffer) {
    if (!buffer) return;
    std::memcpy(&R, buffer, sizeof R);
    R.pc &= 0xFFF;
}

uint32_t tms32010_cpu_get_pc() { return R.pc; }
void tms32010_cpu_set_pc(uint32_t address) { set_pc(address); }
// There is no stack pointer to report, so the top entry of the stack stands in for it, here and in
// set_sp.
uint32_t tms32010_cpu_get_sp() { return R.stk[3]; }
void tms32010_cpu_set_sp(uint32_t value) { R.stk[3] = uint16_t(value); }

uint32_t tms32010_cpu_get_reg(int32_t regnum) {
    switch (regnum) {
        case TMS32010_PC: return R.pc;
        case TMS32010_STR: return R.str;
        case TMS32010_ACC: return uint32_t(R.acc);
        case TMS32010_PREG: return R.p;
        case TMS32010_TREG: return R.t;
        case TMS32010_AR0: return R.ar[0];
        case TMS32010_AR1: return R.ar[1];
        case TMS32010_STK3: return R.stk[3];
        // Maps -2 to -5 onto stk[0] to stk[3], so -5 is the top of the stack.
        case -2: case -3: case -4: case -5: return R.stk[-2 - regnum];
        default: return 0;
    }
}

void tms32010_cpu_set_reg(int32_t regnum, uint32_t value) {
    switch (regnum) {
        case TMS32010_PC: set_pc(value); break;
        case TMS32010_STR: R.str = uint16_t(value); break;
        case TMS32010_ACC: R.acc = int32_t(value); break;
        case TMS32010_PREG: R.p = value; break;
        case TMS32010_TREG: R.t = uint16_t(value); break;
        case TMS32010_AR0: R.ar[0] = uint16_t(value); break;
        case TMS32010_AR1: R.ar[1] = uint16_t(value); break;
        case TMS32010_STK3: R.stk[3] = uint16_t(value); break;
        case -2: case -3: case -4: case -5: R.stk[-2 - regnum] = uint16_t(value); break;
        default: break;
    }
}

void tms32010_cpu_set_nmi_line(int32_t) {}

void tms32010_cpu_set_irq_line(int32_t line, int32_t state) {
    if (line == TMS32010_INT_LINE) {
        R.irq_state = state;
        // Clears only the line bit; bits merged in from the callback stay pending. A state other
        // than 0 or 1 changes nothing but irq_state.
        if (state == 0) R.pending_irq &= 0x7FFFFFFFu;
        else if (state == 1) R.pending_irq |= 0x80000000u;
    } else if (line == TMS32010_BIO_LINE) {
        if (state == 0) R.bio &= 0x7FFFFFFFu;
        else if (state == 1) R.bio |= 0x80000000u;
    }
}

void tms32010_cpu_set_irq_callback(IrqCallback callback) { R.irq_callback = callback; }

// ---------------------------------------------------------------------------
// Describe texts and the disassembler slot.

const char* tms32010_cpu_info(const void* context, int32_t query) {
    static char buffers[16][48];
    static int which = 0;
    // Both layouts are byte arrays returned through the text pointer. The second has zeros inside
    // it, so its length cannot be found as for a string.
    static const int8_t reg_layout[] = {1, 2, 3, 4, -1, 5, 6, 7, 8, -1, 9, 10, 11, 12, 0};
    static const uint8_t win_layout[] = {28, 0, 52, 4, 0, 0, 27, 22, 28, 5, 52, 8, 28, 14, 52, 8, 0, 23, 80, 1};
    const Tms32010Context& c = context ? *static_cast<const Tms32010Context*>(context) : R;
    // Results rotate through 16 buffers, so a returned text is overwritten by the sixteenth call
    // after it. An unknown query gives an empty string.
    which = (which + 1) % 16;
    char* b = buffers[which];
    b[0] = 0;
    switch (query) {
        case TMS32010_PC: std::snprintf(b, 48, "PC:%04X", unsigned(c.pc)); break;
        case TMS32010_SP: std::snprintf(b, 48, "SP:%X", 0u); break;
        case TMS32010_STR: std::snprintf(b, 48, "STR:%04X", unsigned(c.str)); break;
        case TMS32010_ACC: std::snprintf(b, 48, "ACC:%08X", unsigned(c.acc)); break;
        case TMS32010_PREG: std::snprintf(b, 48, "P:%08X", unsigned(c.p)); break;
        case TMS32010_TREG: std::snprintf(b, 48, "T:%04X", unsigned(c.t)); break;
        case TMS32010_AR0: std::snprintf(b, 48, "AR0:%04X", unsigned(c.ar[0])); break;
        case TMS32010_AR1: std::snprintf(b, 48, "AR1:%04X", unsigned(c.ar[1])); break;
        case TMS32010_STK0: case TMS32010_STK1: case TMS32010_STK2: case TMS32010_STK3:
            std::snprintf(b, 48, "STK%d:%04X", int(query - TMS32010_STK0), unsigned(c.stk[query - TMS32010_STK0]));
            break;
        case CORE_TEXT_FLAGS: {
            const uint16_t s = c.str;
            const char set_chars[] = "OMI.arp1.....dp1";
            const char clear_chars[] = "...????0???????0";
            // Goes from bit 15 down. The reset status 0x7EFE gives ".MI.arp0.....dp0"; a question
            // mark would show a fixed bit that is clear.
            for (int i = 0; i < 16; i++) b[i] = (s & (0x8000 >> i)) ? set_chars[i] : clear_chars[i];
            b[16] = 0;
            break;
        }
        case CORE_TEXT_NAME: return "320C10";
        case CORE_TEXT_FAMILY: return "Texas Instruments 320C10";
        case CORE_TEXT_VERSION: return "1.02";
        case CORE_TEXT_SOURCE: return "cpu/tms32010/tms32010";
        case CORE_TEXT_CREDITS: return "The VornCE3 team";
        case CORE_TEXT_REG_LAYOUT: return reinterpret_cast<const char*>(reg_layout);
        case CORE_TEXT_WIN_LAYOUT: return reinterpret_cast<const char*>(win_layout);
        default: break;
    }
    return b;
}

// Prints the raw word at word address pc, or 0 when there is no opcode base. The result is 2, the
// bytes of one word, even for an instruction with an operand word.
int32_t tms32010_cpu_dasm(char* buffer, uint32_t pc) {
    if (!buffer) return 2;
    unsigned w = 0;
    if (cpu_opcode_base) {
        const uint32_t a = (pc & 0xFFF) << 1;
        w = (unsigned(cpu_opcode_base[a]) << 8) | cpu_opcode_base[a + 1];
    }
    std::snprintf(buffer, 8, "$%04X", w);
    return 2;
}

// ---------------------------------------------------------------------------
// The row.

const CpuCoreOps tms32010_core_ops = {
    CPU_TMS320C10, tms32010_cpu_reset, tms32010_cpu_exit, tms32010_cpu_execute, nullptr,
    tms32010_cpu_get_context, tms32010_cpu_set_context, tms32010_cpu_get_pc, tms32010_cpu_set_pc,
    tms32010_cpu_get_sp, tms32010_cpu_set_sp, tms32010_cpu_get_reg, tms32010_cpu_set_reg,
    tms32010_cpu_set_nmi_line, tms32010_cpu_set_irq_line, tms32010_cpu_set_irq_callback,
    nullptr, nullptr, nullptr, tms32010_cpu_info, tms32010_cpu_dasm,
    2, 0, &tms32010_icount, 1.0, -1, -1, -1,
    mem_read_byte_a16, mem_write_byte_a16, opcode_base_update_a16,
    -1, 16, 1, 2, 4, 12, 4, 0,
    run_slice_in_steps<tms32010_cpu_set_context, tms32010_cpu_get_pc, opcode_base_update_a16, tms32010_cpu_execute,
                       tms32010_cpu_get_context>};
