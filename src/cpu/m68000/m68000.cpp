// Motorola 68000-family core (rows 32-34 of the CPU-type table: 68000, 68010,
// 68020).
//
// One static state record serves the three rows of a copy of the core (the
// file is compiled three times); the CPU interface swaps it whole through
// the context operations when two CPUs of a machine run on one copy. The
// execute loop fetches an opcode word and calls its handler from a table of
// 65,536 entries, built once at the first reset (m68000ops.h). Exceptions
// (vector table at VBR, format word on the 68010 and 020 models) and
// interrupt levels 1-7 (autovectored or vectored by the acknowledge callback,
// level 7 edge-triggered) are entered when raised, when an SR write unmasks
// them or when a context is restored; the loop never polls. Exception costs
// collect in `irq_cycles`, charged at the start and end of a slice.
//
// Registers keep all 32 bits, PC included; every address that reaches the
// memory dispatch or the opcode base is cut to 24 bits on every model, so the
// 020 model shares the 24-bit bus of the others. Opcode words are read
// straight from the opcode base inside a window of memory blocks around the
// PC that is known to be backed by memory, checked once per instruction
// against the opcode base it was found for; outside such memory the words
// are looked up one by one (and read as 0xFFFF where no memory is mapped),
// so no fetch reads past a region.
//
// The 68010 and 020 models stack format 0 frames; the 020 models also format
// 2 (the instruction's address: CHK, CHK2, TRAPcc, TRAPV, trace, zero
// divide) and, for an interrupt taken with M set, format 0 on the master
// stack and the format-1 throwaway frame on the interrupt stack. T0 traces
// the instructions that change the flow of the program or load SR.
//
// Cycles: the handlers charge the 68000's figures; the 68010 and 020 models
// add, before each handler, their own difference for the word from a table
// chosen with the model (the 68000's loop runs without one), and their own
// exception entries. The 020's are the cache-case figures: instruction
// prefetch hits, no overlap with the neighbours.
//
// Left out: address and bus errors (odd word and long accesses are split by
// the dispatch), the cycle-exact bus, the caches (CACR and CAAR are only
// stored) and the coprocessor interface (line F takes vector 11).
#include "cpu/m68000/m68000.h"

#include <bit>
#include <cstdio>
#include <cstring>

#include "core/memory.h"
#include "core/opbase_refresh.h"
#include "cpu/m68000/m68000tables.h"

// This file is compiled three times: on its own, and twice more in a
// namespace of its own each (m68000copies.cpp), every copy with its own
// state, handler table and fetch window. The operations are declared again
// here, so that each copy calls its own and never the first copy's through
// m68000.h.
#include "cpu/m68000/m68000row.h"

// The rows a machine's next CPU of the family takes (m68000copies.cpp sets
// them for its copies).
#ifndef M68000_NEXT_COPY
#define M68000_NEXT_COPY &m68000_copy2::m68000_core_ops
#define M68010_NEXT_COPY &m68000_copy2::m68010_core_ops
#define M68020_NEXT_COPY &m68000_copy2::m68020_core_ops
#endif

// The sanitizer build leaves inlining to the compiler: forced into the one
// execute loop, the instruction bodies compile very slowly with the checks.
#ifdef VORN_SANITIZE
#define ALWAYS_INLINE inline
#else
#define ALWAYS_INLINE inline __attribute__((always_inline))
#endif
#define NOINLINE_FETCH __attribute__((noinline))

using namespace m68ktab;

M68000State m68000_state;
int32_t m68000_cycles_left = 0;
M68000Handler m68000_opcode_table[0x10000];
bool m68000_first_reset_done = false;

namespace {

M68000State& S = m68000_state;

constexpr uint32_t ADDRESS_MASK = 0xFFFFFF;

// The fetch window: the words at even addresses a with a - win_lo < win_len
// lie inside one memory element of the read tables the window was found in,
// read through the opcode base it was found for (win_base).
uint32_t win_lo = 0;
uint32_t win_len = 0;
const uint8_t* win_table = nullptr;
const uint8_t* win_base = nullptr;
uint32_t win_map = 0;  // memory_map_generation when the window was found

// Trace. The ordinary loop never tests T1: an SR load that sets it inside
// a slice sets the rest of the slice aside (trace_stash) and ends the loop,
// and the execute operation goes on in the trace loop, which takes vector 9
// after each instruction that started with T1 set. An instruction that ends
// in the illegal-instruction or privilege-violation exception is not traced.
bool executing = false;
// The later models' own figures for the instructions they share with the
// 68000, by opcode word: the difference from what the word's handler
// charges (the 68000's figure), charged before the handler runs; the 68000
// has no table. Filled with the handler table.
int8_t cost_table_010[0x10000];
int8_t cost_table_020[0x10000];
const int8_t* cost_table = nullptr;
// The model's exception entries (m68000tables.h) and an interrupt's whole
// entry.
const uint8_t* exception_table = exception_cycles.data();
int interrupt_total = interrupt_cycles;
int32_t trace_stash = 0;
bool no_trace = false;
// Set by every instruction that jumps, branches, returns or loads SR: the
// 020's T0 traces those.
bool flow_changed = false;
// While a traced instruction runs: an interrupt its SR write lets through
// waits until the trace exception has been entered (trace comes first), and
// is then taken before the trace routine's first instruction.
bool trace_due = false;
bool interrupt_deferred = false;

// The last level the default acknowledge and the default hooks were given.
int32_t default_ack_level = 0;
int32_t default_hook_2_value = 0;
int32_t default_hook_4_value = 0;
int32_t default_hook_5_value = 0;

int32_t m68000_default_ack_callback(int32_t level) {
    default_ack_level = level;
    return -1;
}
void m68000_default_hook_2(int32_t value) { default_hook_2_value = value; }
void m68000_default_hook_3(int32_t) {}
void m68000_default_hook_4(int32_t value) { default_hook_4_value = value; }
void m68000_default_hook_5(int32_t value) { default_hook_5_value = value; }
void m68000_default_hook_6(int32_t) {}

}  // namespace

#define REG_D (S.dar)
#define REG_A (S.dar + 8)
#define REG_SP (S.dar[15])

// ---------------------------------------------------------------------------
// Memory and the opcode stream.

static ALWAYS_INLINE uint32_t host_word(const uint8_t* p) { return p[0] | (uint32_t(p[1]) << 8); }

// Memory accesses. The common case is served here, as the 24-bit dispatch
// serves it: an access inside one block of a memory element of the first
// level of the tables (words and longs at even addresses, a long not
// crossing its block), read or written in the element's host-order words.
// Everything else (handlers, second-level blocks, odd words and longs, longs
// across blocks) goes to the dispatch, which also drops the address bits
// above 23 itself. Memory holds host-order words: a byte's host address is
// its address with bit 0 flipped.
constexpr uint32_t BLOCK_MASK = 0x1FF;  // the tables' 512-byte blocks

// True for an even address whose long lies inside its block.
static ALWAYS_INLINE bool long_in_block(uint32_t a) { return std::rotr(a & BLOCK_MASK, 1) <= (BLOCK_MASK - 3) / 2; }

static ALWAYS_INLINE uint32_t read_8(uint32_t a) {
    a &= ADDRESS_MASK;
    uint32_t e = active_read_table[a >> 9];
    if (__builtin_expect(e <= MAX_BANKS, 1)) return memory_bank_base[e][(a ^ 1) - read_handler_slots[e].offset];
    return mem_read_byte_a24be(a);
}
static ALWAYS_INLINE uint32_t read_16(uint32_t a) {
    a &= ADDRESS_MASK;
    uint32_t e = active_read_table[a >> 9];
    if (__builtin_expect(e <= MAX_BANKS && !(a & 1), 1))
        return host_word(memory_bank_base[e] + (a - read_handler_slots[e].offset));
    return mem_read_word_a24be(a);
}
static ALWAYS_INLINE uint32_t read_32(uint32_t a) {
    a &= ADDRESS_MASK;
    uint32_t e = active_read_table[a >> 9];
    if (__builtin_expect(e <= MAX_BANKS && long_in_block(a), 1)) {
        uint32_t v;
        std::memcpy(&v, memory_bank_base[e] + (a - read_handler_slots[e].offset), 4);
        return std::rotl(v, 16);
    }
    return mem_read_long_a24be(a);
}
static ALWAYS_INLINE void write_8(uint32_t a, uint32_t v) {
    a &= ADDRESS_MASK;
    uint32_t e = active_write_table[a >> 9];
    if (__builtin_expect(e <= MAX_BANKS, 1)) {
        memory_bank_base[e][(a ^ 1) - write_handler_slots[e].offset] = uint8_t(v);
        return;
    }
    mem_write_byte_a24be(a, v & 0xFF);
}
static ALWAYS_INLINE void write_16(uint32_t a, uint32_t v) {
    a &= ADDRESS_MASK;
    uint32_t e = active_write_table[a >> 9];
    if (__builtin_expect(e <= MAX_BANKS && !(a & 1), 1)) {
        uint8_t* p = memory_bank_base[e] + (a - write_handler_slots[e].offset);
        p[0] = uint8_t(v);
        p[1] = uint8_t(v >> 8);
        return;
    }
    mem_write_word_a24be(a, v & 0xFFFF);
}
static ALWAYS_INLINE void write_32(uint32_t a, uint32_t v) {
    a &= ADDRESS_MASK;
    uint32_t e = active_write_table[a >> 9];
    if (__builtin_expect(e <= MAX_BANKS && long_in_block(a), 1)) {
        uint32_t w = std::rotl(v, 16);
        std::memcpy(memory_bank_base[e] + (a - write_handler_slots[e].offset), &w, 4);
        return;
    }
    mem_write_long_a24be(a, v);
}

// The element of the read tables at an address, second level included.
static uint32_t read_element(uint32_t a) {
    uint32_t e = active_read_table[a >> 9];
    if (e >= ELEMENT_SUBTABLE_BASE) e = read_subtables[e - ELEMENT_SUBTABLE_BASE][(a >> 1) & 255];
    return e;
}

uint32_t m68000_opcode_word_at(uint32_t address) {
    uint32_t a = address & ADDRESS_MASK & ~1u;
    if (!active_read_table) return 0xFFFF;
    uint32_t e = read_element(a);
    const uint8_t* opcodes = element_opcode_bytes(e);
    return opcodes ? host_word(opcodes + a) : 0xFFFF;
}

// After every change of PC other than stepping: revalidates the opcode base
// for the PC (masked).
static ALWAYS_INLINE void change_pc() {
    uint32_t a = S.pc & ADDRESS_MASK;
    if (active_read_table[a >> 9] != cached_opcode_element) opcode_base_update_a24be(a);
}

// Finds the run of blocks of the opcode element around an address.
static void window_update(uint32_t a) {
    if (active_read_table[a >> 9] != cached_opcode_element) opcode_base_update_a24be(a);
    win_len = 0;
    win_table = active_read_table;
    win_base = cpu_opcode_base;
    win_map = memory_map_generation;
    uint32_t e = active_read_table[a >> 9];
    if (e > MAX_BANKS || e != cached_opcode_element || !memory_bank_base[e]) return;
    uint32_t blk = a >> 9, first = blk, last = blk;
    while (first > 0 && blk - first < 256 && active_read_table[first - 1] == e) first--;
    while (last < (ADDRESS_MASK >> 9) && last - blk < 256 && active_read_table[last + 1] == e) last++;
    win_lo = first << 9;
    win_len = ((last + 1) << 9) - 1 - win_lo;
}

// The window stands while the opcode base it was read through does (a bank
// switch or a jump to other memory moves the base); the execute loop checks
// this before each instruction, the fetches only the address.
static ALWAYS_INLINE void window_check() {
    if (__builtin_expect(win_base != cpu_opcode_base, 0)) win_len = 0;
}

static NOINLINE_FETCH uint32_t fetch_16_slow(uint32_t a) {
    if (a - win_lo >= win_len || win_table != active_read_table || win_base != cpu_opcode_base) window_update(a);
    if (a - win_lo < win_len) return host_word(win_base + a);
    return m68000_opcode_word_at(a);
}

// The next word of the opcode stream.
static ALWAYS_INLINE uint32_t fetch_16() {
    uint32_t pc = S.pc;
    S.pc = pc + 2;
    uint32_t a = pc & (ADDRESS_MASK & ~1u);
    if (__builtin_expect(a - win_lo < win_len, 1)) return host_word(win_base + a);
    return fetch_16_slow(a);
}
static ALWAYS_INLINE uint32_t fetch_32() {
    uint32_t hi = fetch_16();
    return (hi << 16) | fetch_16();
}

// ---------------------------------------------------------------------------
// Status register and stacks.

static ALWAYS_INLINE uint32_t get_sr() {
    return (S.flag_t1 ? 0x8000 : 0) | (S.flag_t0 ? 0x4000 : 0) | (S.flag_s << 13) | (S.flag_m ? 0x1000 : 0) |
           (S.irq_mask << 8) | (S.flag_x ? 0x10 : 0) | (S.flag_n ? 8 : 0) | (S.flag_nz ? 0 : 4) |
           (S.flag_v ? 2 : 0) | (S.flag_c ? 1 : 0);
}

void m68000_core_set_stack_mode(uint32_t s, uint32_t m) {
    uint32_t s1 = s ? 1 : 0;
    uint32_t m1 = (m && (S.model == 4 || S.model == 8)) ? 1 : 0;
    if (S.flag_s == s1 && S.flag_m == 2 * m1) return;
    S.saved_sp[S.flag_s | (S.flag_m & (S.flag_s << 1))] = REG_SP;
    S.flag_s = s1;
    S.flag_m = 2 * m1;
    REG_SP = S.saved_sp[S.flag_s | (S.flag_m & (S.flag_s << 1))];
}

void m68000_core_load_sr(uint32_t value) {
    value &= sr_mask_by_model(S.model);
    flow_changed = true;
    if ((value & 0xC000) && !S.flag_t1 && !S.flag_t0 && executing) {
        trace_stash += m68000_cycles_left;
        m68000_cycles_left = 0;
    }
    S.flag_t1 = value & 0x8000;
    S.flag_t0 = value & 0x4000;
    S.irq_mask = (value >> 8) & 7;
    S.flag_x = value & 0x10;
    S.flag_n = value & 8;
    S.flag_nz = (value & 4) ? 0 : 1;
    S.flag_v = value & 2;
    S.flag_c = value & 1;
    m68000_core_set_stack_mode(value & 0x2000, value & 0x1000);
}

static bool pending_allowed() { return (levels_allowed[S.irq_mask] >> S.pending_level) & 1; }

void m68000_core_set_sr(uint32_t value) {
    uint32_t old_mask = S.irq_mask;
    m68000_core_load_sr(value);
    if (S.irq_mask != old_mask && pending_allowed()) {
        if (trace_due) {
            interrupt_deferred = true;
            return;
        }
        m68000_core_take_interrupt(1u << S.pending_level);
    }
}

// ---------------------------------------------------------------------------
// Exceptions and interrupts.

void m68000_core_take_exception(uint32_t vector) {
    vector &= 0xFF;
    uint32_t sr = get_sr();
    S.irq_cycles += exception_table[vector];
    S.stop_flag = S.flag_t1 = S.flag_t0 = 0;
    S.loop_pc = 1;
    if (!S.flag_s) {
        S.saved_sp[0] = REG_SP;
        S.flag_s = 1;
        REG_SP = S.saved_sp[1 | S.flag_m];
    }
    if (S.model & 0xE) {
        REG_SP -= 2;
        write_16(REG_SP, vector * 4);
    }
    REG_SP -= 4;
    write_32(REG_SP, S.pc);
    REG_SP -= 2;
    write_16(REG_SP, sr);
    S.pc = read_32(vector * 4 + S.vbr);
    change_pc();
}

// The exceptions of an instruction that completed (CHK, CHK2, TRAPcc,
// TRAPV, trace, zero divide): the 020 models stack a format-2 frame with the
// instruction's address under the format word.
void m68000_core_take_trap(uint32_t vector) {
    if (!(S.model & 0xC)) {
        m68000_core_take_exception(vector);
        return;
    }
    uint32_t address = S.prev_pc;
    vector &= 0xFF;
    uint32_t sr = get_sr();
    S.irq_cycles += exception_table[vector];
    S.stop_flag = S.flag_t1 = S.flag_t0 = 0;
    S.loop_pc = 1;
    if (!S.flag_s) {
        S.saved_sp[0] = REG_SP;
        S.flag_s = 1;
        REG_SP = S.saved_sp[1 | S.flag_m];
    }
    REG_SP -= 4;
    write_32(REG_SP, address);
    REG_SP -= 2;
    write_16(REG_SP, 0x2000 | vector * 4);
    REG_SP -= 4;
    write_32(REG_SP, S.pc);
    REG_SP -= 2;
    write_16(REG_SP, sr);
    S.pc = read_32(vector * 4 + S.vbr);
    change_pc();
}

void m68000_core_take_interrupt(uint32_t level_bits) {
    uint32_t level = 0;
    if (level_bits & 0x80) {
        level = 7;
    } else {
        for (int l = 6; l >= 0; l--)
            if (level_bits & (1u << l)) {
                level = uint32_t(l);
                break;
            }
    }
    if (!S.ack_callback) S.ack_callback = m68000_default_ack_callback;  // a level raised before the first reset
    int32_t answer = S.ack_callback(int32_t(level));
    uint32_t vector;
    if (answer == -1)
        vector = 24 + level;
    else if (answer == -2)
        vector = 24;
    else if (answer >= 2 && answer <= 255)
        vector = uint32_t(answer);
    else
        return;
    // The table holds a vectored interrupt's vector at the cost of any other
    // exception through it: charge the interrupt's whole entry.
    S.irq_cycles += interrupt_total - exception_table[vector];
    uint32_t return_pc = S.pc;
    uint32_t old_sr = S.flag_m ? get_sr() : 0;
    m68000_core_take_exception(vector);
    S.irq_mask = level;
    if (S.flag_m) {
        // The 020 models with M set: the frame just built stays on the master
        // stack; M is cleared and a format-1 throwaway frame goes on the
        // interrupt stack, so that RTE returns through both. Its SR is the
        // one stacked on the master stack with S set (M still set in it).
        uint32_t sr = old_sr | 0x2000;
        m68000_core_set_stack_mode(1, 0);
        REG_SP -= 2;
        write_16(REG_SP, 0x1000 | vector * 4);
        REG_SP -= 4;
        write_32(REG_SP, return_pc);
        REG_SP -= 2;
        write_16(REG_SP, sr);
    }
}

void m68000_core_raise_level(uint32_t level) {
    level &= 7;
    if (level == 7) {
        uint32_t old = S.pending_level;
        S.pending_level = 7;
        if (old != 7) m68000_core_take_interrupt(0x80);
        return;
    }
    S.pending_level = level;
    if (pending_allowed()) m68000_core_take_interrupt(1u << level);
}

void m68000_core_clear_level() { S.pending_level = 0; }

// The handlers of words without an instruction. Each charges the chip's
// total for its exception (34) minus the table's entry for the vector.
void m68000_op_illegal() {
    S.pc = S.prev_pc;
    no_trace = true;
    m68000_core_take_exception(4);
}
void m68000_op_line_a() {
    S.pc = S.prev_pc;
    no_trace = true;
    m68000_cycles_left -= 34 - exception_cycles[10];
    m68000_core_take_exception(10);
}
void m68000_op_line_f() {
    S.pc = S.prev_pc;
    no_trace = true;
    m68000_cycles_left -= 34 - exception_cycles[11];
    m68000_core_take_exception(11);
}

// A privileged instruction in user mode: vector 8, its own address stacked.
static void privilege_violation() {
    S.pc = S.prev_pc;
    no_trace = true;
    m68000_cycles_left -= 34 - exception_cycles[8];
    m68000_core_take_exception(8);
}

#include "cpu/m68000/m68000ops.h"

// ---------------------------------------------------------------------------
// Reset and execute.

void m68000_core_set_model(uint32_t model) {
    S.model = (model == 1 || model == 2 || model == 4 || model == 8) ? model : 1;
    cost_table = S.model == 1 ? nullptr : S.model == 2 ? cost_table_010 : cost_table_020;
    exception_table = S.model == 1 ? exception_cycles.data() : S.model == 2 ? exception_cycles_010.data() : exception_cycles_020.data();
    interrupt_total = S.model == 1 ? interrupt_cycles : S.model == 2 ? interrupt_cycles_010 : interrupt_cycles_020;
}

void m68000_core_reset() {
    S.halt_flag = S.stop_flag = S.pending_level = 0;
    S.flag_t0 = S.flag_t1 = 0;
    S.flag_s = 1;
    S.flag_m = 0;
    S.irq_mask = 7;
    S.vbr = 0;
    S.cacr = 0;
    S.loop_pc = 1;
    REG_SP = read_32(0);
    S.pc = read_32(4);
    win_len = 0;
    change_pc();
    m68000_cycles_left = 0;
    if (S.model == 0) S.model = 1;
    // The 68000 and 68010 spend 40 cycles on the reset (the two stack
    // pointer and PC reads and the prefetch) before the first instruction:
    // charged to the next slice, in place of any exception entry the reset
    // cut short.
    if (!(S.model & 0xC)) S.irq_cycles = exception_table[0];
    if (!m68000_first_reset_done) {
        m68000_core_build_table();
        m68000_core_set_ack_callback(nullptr);
        m68000_core_set_hook_2(nullptr);
        m68000_core_set_hook_3(nullptr);
        m68000_core_set_hook_4(nullptr);
        m68000_core_set_hook_5(nullptr);
        m68000_core_set_hook_6(nullptr);
        m68000_first_reset_done = true;
    }
}

int32_t m68000_core_execute(int32_t budget) {
    if (S.stop_flag || !m68000_first_reset_done) {
        m68000_cycles_left = 0;
        return budget;
    }
    m68000_cycles_left = budget - S.irq_cycles;
    S.irq_cycles = 0;
    trace_stash = 0;
    executing = true;
    // The loops also end when the exceptions entered in this slice use up
    // the rest of it (an exception whose handler leads back to itself).
    for (;;) {
        if (!S.flag_t1 && !S.flag_t0) {
            if (!cost_table) {
                do {
                    S.prev_pc = S.pc;
                    window_check();
                    S.opcode = fetch_16();
                    m68000_opcode_table[S.opcode]();
                } while (m68000_cycles_left > S.irq_cycles);
            } else {
                const int8_t* costs = cost_table;
                do {
                    S.prev_pc = S.pc;
                    window_check();
                    uint32_t op = fetch_16();
                    S.opcode = op;
                    m68000_cycles_left -= costs[op];
                    m68000_opcode_table[op]();
                } while (m68000_cycles_left > S.irq_cycles);
            }
        } else {
            // T1: every instruction; T0 (020 models): those that changed
            // the flow of the program or loaded SR.
            do {
                S.prev_pc = S.pc;
                window_check();
                S.opcode = fetch_16();
                no_trace = false;
                flow_changed = false;
                bool t1 = S.flag_t1;
                if (cost_table) m68000_cycles_left -= cost_table[S.opcode];
                trace_due = true;
                m68000_opcode_table[S.opcode]();
                trace_due = false;
                if (!no_trace && (t1 || flow_changed)) m68000_core_take_trap(9);
                if (interrupt_deferred) {
                    interrupt_deferred = false;
                    if (pending_allowed()) m68000_core_take_interrupt(1u << S.pending_level);
                }
            } while ((S.flag_t1 || S.flag_t0) && m68000_cycles_left > S.irq_cycles);
        }
        m68000_cycles_left += trace_stash;
        trace_stash = 0;
        if (m68000_cycles_left <= S.irq_cycles) break;
    }
    executing = false;
    S.prev_pc = S.pc;
    m68000_cycles_left -= S.irq_cycles;
    S.irq_cycles = 0;
    return budget - m68000_cycles_left;
}

void m68000_core_halt() { S.halt_flag = 1; }

// ---------------------------------------------------------------------------
// Contexts.

uint32_t m68000_core_get_context(void* context) {
    if (context) {
        M68000Context c{};
        c.model = S.model;
        c.sr = get_sr();
        c.pc = S.pc;
        c.prev_pc = S.prev_pc;
        for (int i = 0; i < 8; i++) {
            c.d[i] = REG_D[i];
            c.a[i] = REG_A[i];
        }
        c.usp = S.saved_sp[0];
        c.isp = S.saved_sp[1];
        c.msp = S.saved_sp[3];
        c.vbr = S.vbr;
        c.sfc = S.sfc;
        c.dfc = S.dfc;
        c.cacr = S.cacr;
        c.caar = S.caar;
        c.stop_flag = S.stop_flag;
        c.halt_flag = S.halt_flag;
        c.pending_level = S.pending_level;
        c.irq_cycles = S.irq_cycles;
        c.loop_pc = S.loop_pc;
        c.ack_callback = S.ack_callback;
        c.hook_2 = S.hook_2;
        c.hook_3 = S.hook_3;
        c.hook_4 = S.hook_4;
        c.hook_5 = S.hook_5;
        c.hook_6 = S.hook_6;
        c.win_lo = win_lo;
        c.win_len = win_len;
        c.win_map = win_map;
        c.win_table = win_table;
        c.win_base = win_base;
        std::memcpy(context, &c, sizeof(c));
    }
    return sizeof(M68000Context);
}

void m68000_core_set_context(const void* context) {
    M68000Context c;
    std::memcpy(&c, context, sizeof(c));
    // The CPU's own window comes back while the map it was found in stands.
    if (c.win_table == active_read_table && c.win_map == memory_map_generation) {
        win_lo = c.win_lo;
        win_len = c.win_len;
        win_map = c.win_map;
        win_table = c.win_table;
        win_base = c.win_base;
    } else {
        win_len = 0;
    }
    m68000_core_set_model(c.model);
    m68000_core_load_sr(c.sr);
    S.pc = c.pc;
    S.prev_pc = c.prev_pc;
    change_pc();
    for (int i = 0; i < 8; i++) {
        REG_D[i] = c.d[i];
        REG_A[i] = c.a[i];
    }
    S.saved_sp[0] = c.usp;
    S.saved_sp[1] = c.isp;
    S.saved_sp[3] = c.msp;
    S.vbr = c.vbr;
    S.sfc = c.sfc;
    S.dfc = c.dfc;
    S.cacr = c.cacr;
    S.caar = c.caar;
    S.stop_flag = c.stop_flag;
    S.halt_flag = c.halt_flag;
    S.pending_level = c.pending_level & 7;
    S.irq_cycles = c.irq_cycles;
    // A cleared buffer (a swapped CPU before its first reset) carries no
    // routines: the defaults stand in for them.
    m68000_core_set_ack_callback(c.ack_callback);
    m68000_core_set_hook_2(c.hook_2);
    m68000_core_set_hook_3(c.hook_3);
    m68000_core_set_hook_4(c.hook_4);
    m68000_core_set_hook_5(c.hook_5);
    m68000_core_set_hook_6(c.hook_6);
    S.loop_pc = c.loop_pc ? c.loop_pc : 1;
    if (pending_allowed()) m68000_core_take_interrupt(1u << S.pending_level);
}

void m68000_core_set_ack_callback(M68000AckCallback callback) {
    S.ack_callback = callback ? callback : m68000_default_ack_callback;
}
void m68000_core_set_hook_2(M68000Hook hook) { S.hook_2 = hook ? hook : m68000_default_hook_2; }
void m68000_core_set_hook_3(M68000Hook hook) { S.hook_3 = hook ? hook : m68000_default_hook_3; }
void m68000_core_set_hook_4(M68000Hook hook) { S.hook_4 = hook ? hook : m68000_default_hook_4; }
void m68000_core_set_hook_5(M68000Hook hook) { S.hook_5 = hook ? hook : m68000_default_hook_5; }
void m68000_core_set_hook_6(M68000Hook hook) { S.hook_6 = hook ? hook : m68000_default_hook_6; }

// ---------------------------------------------------------------------------
// Validity of opcode words by model.

int m68000_core_opcode_is_valid(uint32_t op, uint32_t model) {
    op &= 0xFFFF;
    if (m68000_opcode_table[op] == m68000_op_illegal || m68000_opcode_table[op] == nullptr) return 0;
    if ((model & 0xE) == 0) {
        if ((op & 0xFFF8) == 0x4848 || (op & 0xFFC0) == 0x42C0 || (op & 0xFFFE) == 0x4E7A ||
            (op & 0xFF00) == 0x0E00 || op == 0x4E74)
            return 0;
    }
    // Line A and line F: words without an instruction, whatever handler
    // takes their exception (the 020's coprocessor words included).
    if ((op & 0xF000) == 0xA000 || (op & 0xF000) == 0xF000) return 0;
    if (model & 0xC) return 1;
    if ((op & 0xF0FF) == 0x60FF || (op & 0xF8C0) == 0xE8C0 || (op & 0xFFC0) == 0x06C0 || (op & 0xFFF0) == 0x06C0)
        return 0;
    if ((op & 0xF9C0) == 0x08C0 && (op & 0x0600) != 0) return 0;
    if ((op & 0xF9FF) == 0x08FC || (op & 0xF1C0) == 0x4100 || (op & 0xF9C0) == 0x00C0) return 0;
    if ((op & 0xFF3F) == 0x0C3A || (op & 0xFF3F) == 0x0C3B || (op & 0xFFC0) == 0x4C40 || (op & 0xFFF8) == 0x49C0)
        return 0;
    if ((op & 0xFFF8) == 0x4808 || (op & 0xFFC0) == 0x4C00 || (op & 0xF1F0) == 0x8140) return 0;
    if ((op & 0xF0F8) == 0x50F8 && ((op & 7) == 2 || (op & 7) == 3 || (op & 7) == 4)) return 0;
    if ((op & 0xFF38) == 0x4A08) return 0;
    if ((op & 0xFF3F) == 0x4A3A || (op & 0xFF3F) == 0x4A3B || (op & 0xFF3F) == 0x4A3C) return 0;
    if ((op & 0xF1F0) == 0x8180) return 0;
    return 1;
}

// ---------------------------------------------------------------------------
// Peek and poke.


static uint32_t model_mask() { return S.model == 8 ? 0xFFFFFFFF : ADDRESS_MASK; }

uint32_t m68000_core_get_pc() { return S.pc & model_mask(); }
void m68000_core_set_pc(uint32_t value) {
    S.loop_pc = 1;
    S.pc = value & model_mask();
    change_pc();
}
uint32_t m68000_core_get_prev_pc() { return S.prev_pc & model_mask(); }

uint32_t m68000_core_get_isp() { return (S.flag_s && !S.flag_m) ? REG_SP : S.saved_sp[1]; }
void m68000_core_set_isp(uint32_t value) {
    if (S.flag_s && !S.flag_m)
        REG_SP = value;
    else
        S.saved_sp[1] = value;
}
uint32_t m68000_core_get_usp() { return S.flag_s ? S.saved_sp[0] : REG_SP; }
void m68000_core_set_usp(uint32_t value) {
    if (S.flag_s)
        S.saved_sp[0] = value;
    else
        REG_SP = value;
}
uint32_t m68000_core_get_msp() { return (S.flag_s && S.flag_m) ? REG_SP : S.saved_sp[3]; }
void m68000_core_set_msp(uint32_t value) {
    if (S.model != 4 && S.model != 8) return;
    if (S.flag_s && S.flag_m)
        REG_SP = value;
    else
        S.saved_sp[3] = value;
}

uint32_t m68000_core_get_sr() { return get_sr(); }
void m68000_core_set_sr_word(uint32_t value) { m68000_core_set_sr(value & 0xFFFF); }

uint32_t m68000_core_get_d(uint32_t index) { return index < 8 ? REG_D[index] : 0; }
void m68000_core_set_d(uint32_t index, uint32_t value) {
    if (index < 8) REG_D[index] = value;
}
uint32_t m68000_core_get_a(uint32_t index) { return index < 8 ? REG_A[index] : 0; }
void m68000_core_set_a(uint32_t index, uint32_t value) {
    if (index < 8) REG_A[index] = value;
}

uint32_t m68000_core_get_flag_c() { return S.flag_c ? 1 : 0; }
uint32_t m68000_core_get_flag_v() { return S.flag_v ? 1 : 0; }
uint32_t m68000_core_get_flag_z() { return S.flag_nz ? 0 : 1; }
uint32_t m68000_core_get_flag_n() { return S.flag_n ? 1 : 0; }
uint32_t m68000_core_get_flag_x() { return S.flag_x ? 1 : 0; }
uint32_t m68000_core_get_flag_t1() { return S.flag_t1 ? 1 : 0; }
uint32_t m68000_core_get_flag_t0() { return S.flag_t0 ? 1 : 0; }
uint32_t m68000_core_get_flag_s() { return S.flag_s ? 1 : 0; }
uint32_t m68000_core_get_flag_m() { return S.flag_m ? 1 : 0; }
void m68000_core_set_flag_c(uint32_t value) { S.flag_c = value ? 1 : 0; }
void m68000_core_set_flag_v(uint32_t value) { S.flag_v = value ? 1 : 0; }
void m68000_core_set_flag_z(uint32_t value) { S.flag_nz = value ? 0 : 1; }
void m68000_core_set_flag_n(uint32_t value) { S.flag_n = value ? 1 : 0; }
void m68000_core_set_flag_x(uint32_t value) { S.flag_x = value ? 1 : 0; }
void m68000_core_set_flag_t1(uint32_t value) { S.flag_t1 = value ? 1 : 0; }
void m68000_core_set_flag_t0(uint32_t value) {
    if (S.model == 4 || S.model == 8) S.flag_t0 = value ? 1 : 0;
}
void m68000_core_set_flag_s(uint32_t value) { m68000_core_set_stack_mode(value, S.flag_m); }
void m68000_core_switch_master(uint32_t value) { m68000_core_set_stack_mode(S.flag_s, value); }
void m68000_core_set_flag_m(uint32_t value) {
    if (S.model == 4 || S.model == 8) m68000_core_switch_master(value);
}
uint32_t m68000_core_get_irq_mask() { return S.irq_mask; }
void m68000_core_set_irq_mask(uint32_t value) { S.irq_mask = value & 7; }
uint32_t m68000_core_get_opcode() { return S.opcode; }
void m68000_core_set_opcode(uint32_t value) { S.opcode = value & 0xFFFF; }

// ---------------------------------------------------------------------------
// The rows.

void m68000_cpu_reset(const void*) {
    m68000_core_set_model(1);
    m68000_core_reset();
}
void m68010_cpu_reset(const void*) {
    m68000_core_set_model(2);
    m68000_core_reset();
}
void m68020_cpu_reset(const void*) {
    m68000_core_set_model(8);
    m68000_core_reset();
}
void m68000_cpu_exit() {}
int32_t m68000_cpu_execute(int32_t budget) { return m68000_core_execute(budget); }
uint32_t m68000_cpu_get_context(void* buffer) { return m68000_core_get_context(buffer); }
void m68000_cpu_set_context(const void* buffer) {
    if (buffer) m68000_core_set_context(buffer);
}
uint32_t m68000_cpu_get_pc() { return m68000_core_get_pc(); }
void m68000_cpu_set_pc(uint32_t value) { m68000_core_set_pc(value); }
uint32_t m68000_cpu_get_sp() { return m68000_core_get_isp(); }
void m68000_cpu_set_sp(uint32_t value) { m68000_core_set_isp(value); }

uint32_t m68000_cpu_get_reg(int32_t regnum) {
    if (regnum == REG_PREVIOUSPC) return m68000_core_get_prev_pc();
    if (regnum <= -3) {
        uint32_t a = m68000_core_get_isp() + 4u * uint32_t(-2 - regnum);
        return a < 0xFFFFFD ? read_32(a) : 0;
    }
    switch (regnum) {
    case M68K_PC: return m68000_core_get_pc();
    case M68K_ISP: return m68000_core_get_isp();
    case M68K_USP: return m68000_core_get_usp();
    case M68K_SR: return m68000_core_get_sr();
    default: break;
    }
    if (regnum >= M68K_D0 && regnum <= M68K_D7) return REG_D[regnum - M68K_D0];
    if (regnum >= M68K_A0 && regnum <= M68K_A7) return REG_A[regnum - M68K_A0];
    return 0;
}

void m68000_cpu_set_reg(int32_t regnum, uint32_t value) {
    if (regnum <= -3) {
        uint32_t a = m68000_core_get_isp() + 4u * uint32_t(-2 - regnum);
        if (a < 0xFFFFFD) write_32(a, value);
        return;
    }
    switch (regnum) {
    case M68K_PC: m68000_core_set_pc(value); return;
    case M68K_ISP: m68000_core_set_isp(value); return;
    case M68K_USP: m68000_core_set_usp(value); return;
    case M68K_SR: m68000_core_set_sr_word(value); return;
    default: break;
    }
    if (regnum >= M68K_D0 && regnum <= M68K_D7) REG_D[regnum - M68K_D0] = value;
    if (regnum >= M68K_A0 && regnum <= M68K_A7) REG_A[regnum - M68K_A0] = value;
}

void m68000_cpu_set_nmi_line(int32_t state) {
    if (state == 0)
        m68000_core_clear_level();
    else
        m68000_core_raise_level(7);
}

void m68000_cpu_set_irq_line(int32_t line, int32_t state) {
    if (state == 0)
        m68000_core_clear_level();
    else
        m68000_core_raise_level(uint32_t(line));
}

void m68000_cpu_set_irq_callback(IrqCallback callback) { m68000_core_set_ack_callback(callback); }

// ---------------------------------------------------------------------------
// Describe.

const char* m68000_cpu_info(const void* context, int32_t query) {
    static char buffer[32][48];
    static int which = 0;
    static M68000Context snapshot;
    which = (which + 1) % 32;
    char* out = buffer[which];
    out[0] = 0;
    switch (query) {
    case CORE_TEXT_NAME: return "68000";
    case CORE_TEXT_FAMILY: return "Motorola 68K";
    case CORE_TEXT_VERSION: return "2.1";
    case CORE_TEXT_SOURCE: return "cpu/m68000/m68kvorn";
    case CORE_TEXT_CREDITS: return "68000 core of the VornCE3 team";
    case CORE_TEXT_REG_LAYOUT: {
        static const char layout[] = {1,  2,  -1, 4,  3,  -1, 8,  16, -1, 9,  17, -1, 10, 18, -1,
                                      11, 19, -1, 12, 20, -1, 13, 21, -1, 14, 22, -1, 15, 23, 0};
        return layout;
    }
    case CORE_TEXT_WIN_LAYOUT: {
        static const char layout[] = {48, 0, 32, 13, 0, 0, 47, 13, 0, 14, 47, 8, 48, 14, 32, 8, 0, 23, 80, 1};
        return layout;
    }
    default: break;
    }
    const M68000Context* c = static_cast<const M68000Context*>(context);
    if (!c) {
        // In parentheses: a copy of the core calls its own, not the first
        // copy's that the record's type would also bring in.
        (m68000_core_get_context)(&snapshot);
        c = &snapshot;
    }
    // ISP and USP as the context's mode sees them.
    uint32_t s = (c->sr >> 13) & 1, m = (c->sr >> 12) & 1;
    uint32_t isp = (s && !m) ? c->a[7] : c->isp;
    uint32_t usp = s ? c->usp : c->a[7];
    switch (query) {
    case 1: std::snprintf(out, 48, "PC :%06X", unsigned(c->pc)); break;
    case 2: std::snprintf(out, 48, "ISP:%08X", unsigned(isp)); break;
    case 3: std::snprintf(out, 48, "USP:%08X", unsigned(usp)); break;
    case 4: std::snprintf(out, 48, "SR :%08X", unsigned(c->sr)); break;
    case 5: std::snprintf(out, 48, "VBR:%08X", unsigned(c->vbr)); break;
    case 6: std::snprintf(out, 48, "SFC:%08X", unsigned(c->sfc)); break;
    case 7: std::snprintf(out, 48, "DFC:%08X", unsigned(c->dfc)); break;
    case CORE_TEXT_FLAGS: {
        static const char names[] = "T?S??III???XNZVC";
        for (int bit = 15; bit >= 0; bit--) out[15 - bit] = (c->sr >> bit) & 1 ? names[15 - bit] : '.';
        out[16] = 0;
        break;
    }
    default:
        if (query >= M68K_D0 && query <= M68K_D7)
            std::snprintf(out, 48, "D%d :%08X", int(query - M68K_D0), unsigned(c->d[query - M68K_D0]));
        else if (query >= M68K_A0 && query <= M68K_A7)
            std::snprintf(out, 48, "A%d :%08X", int(query - M68K_A0), unsigned(c->a[query - M68K_A0]));
        break;
    }
    return out;
}

const char* m68010_cpu_info(const void* context, int32_t query) {
    return query == CORE_TEXT_NAME ? "68010" : m68000_cpu_info(context, query);
}
const char* m68020_cpu_info(const void* context, int32_t query) {
    return query == CORE_TEXT_NAME ? "68020" : m68000_cpu_info(context, query);
}

// ---------------------------------------------------------------------------
// The table rows.

namespace {
constexpr CpuCoreOps make_row(uint32_t type, void (*reset)(const void*), const char* (*info)(const void*, int32_t),
                              int32_t (*dasm)(char*, uint32_t), const CpuCoreOps* next_copy) {
    return CpuCoreOps{type,
                      reset,
                      m68000_cpu_exit,
                      m68000_cpu_execute,
                      nullptr,
                      m68000_cpu_get_context,
                      m68000_cpu_set_context,
                      m68000_cpu_get_pc,
                      m68000_cpu_set_pc,
                      m68000_cpu_get_sp,
                      m68000_cpu_set_sp,
                      m68000_cpu_get_reg,
                      m68000_cpu_set_reg,
                      m68000_cpu_set_nmi_line,
                      m68000_cpu_set_irq_line,
                      m68000_cpu_set_irq_callback,
                      nullptr,
                      nullptr,
                      nullptr,
                      info,
                      dasm,
                      8,
                      -1,
                      &m68000_cycles_left,
                      1.0,
                      0,
                      -1,
                      -1,
                      mem_read_byte_a24be,
                      mem_write_byte_a24be,
                      opcode_base_update_a24be,
                      0,
                      24,
                      1,
                      2,
                      10,
                      15,
                      8,
                      1,
                      run_slice_in_steps<m68000_cpu_set_context, m68000_cpu_get_pc, opcode_base_update_a24be,
                                         m68000_cpu_execute, m68000_cpu_get_context>,
                      nullptr,
                      next_copy,
                      &m68000_state};
}
}  // namespace

const CpuCoreOps m68000_core_ops =
    make_row(CPU_M68000, m68000_cpu_reset, m68000_cpu_info, m68000_cpu_dasm, M68000_NEXT_COPY);
const CpuCoreOps m68010_core_ops =
    make_row(CPU_M68010, m68010_cpu_reset, m68010_cpu_info, m68010_cpu_dasm, M68010_NEXT_COPY);
const CpuCoreOps m68020_core_ops =
    make_row(CPU_M68020, m68020_cpu_reset, m68020_cpu_info, m68020_cpu_dasm, M68020_NEXT_COPY);
