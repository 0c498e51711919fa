// Zilog Z80 CPU core (row 1 of the CPU-type table).
//
// Covers the whole published instruction set with the undocumented forms
// programs use (SLL, the IXh/IXl/IYh/IYl forms, the DD CB / FD CB register
// copies, IN (C), OUT (C),0) and the undocumented flag bits 5 and 3, interrupt
// modes 0, 1 and 2, the NMI, HALT, the EI delay and a daisy chain of up to
// four peripherals (CTC, PIO) that supply vectors and hear RETI. Flags come
// from tables built at reset; unprefixed opcodes are decoded through a table
// of one function per opcode (a switch in unoptimised builds). Idle loops (a
// jump to itself, NOP/EI or LD SP,nn before a backward jump, and DEC rr /
// LD A,r / OR r / JR NZ countdowns) are skipped in one step with R and the
// cycle counter kept as if they had run.
//
// The internal address latch (MEMPTR) is kept, since bits 5 and 3 of F after
// BIT n,(HL) come from its high byte.
//
// Interrupts are taken between time slices, after the instruction that
// follows EI, and in RETN/RETI; the loop never polls the lines. Opcode and
// operand bytes are read straight from the opcode and operand bases inside a
// window of the memory area around the PC; outside it an instruction's bytes
// are copied aside first, so no fetch reads past the CPU's memory.
//
// The flags latch Q that SCF and CCF read is kept, as are the flag bits the
// repeating block instructions leave while they repeat.
//
// Left out: bus timing below the instruction level and the refresh cycles'
// memory accesses.
#include "cpu/z80/z80.h"

#include <array>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <new>
#include <utility>

#include "core/cpuintrf.h"
#include "core/errorlog.h"
#include "core/fatal.h"
#include "core/memory.h"
#include "core/state.h"
#include "cpu/z80/z80tables.h"

#define ALWAYS_INLINE inline __attribute__((always_inline))

using namespace z80tab;

// This file is compiled three times: on its own, and twice more in a
// namespace of its own each (z80copies.cpp), every copy with its own
// registers and state. The row's operations are declared again here, so
// that each copy calls its own and never the first copy's through z80.h.
#include "cpu/z80/z80row.h"

// The row a machine's next Z80 takes (z80copies.cpp sets it for its copies).
#ifndef Z80_NEXT_COPY
#define Z80_NEXT_COPY &z80_copy2::z80_core_ops
#endif

// ---------------------------------------------------------------------------
// State.

namespace {
Z80Context Z80;
}

int32_t z80_in_ei_delay = 0;

namespace {

// The effective address of the last (IX+d), (IY+d) or immediate address.
uint32_t z80_ea = 0;

// Flag tables, built at reset.
uint8_t z80_sz_flags[256];
uint8_t z80_szbit_flags[256];
uint8_t z80_szp_flags[256];
uint8_t z80_inc_flags[256];
uint8_t z80_dec_flags[256];
uint8_t* z80_add_flags = nullptr;   // [carry << 16 | old << 8 | result]
uint8_t* z80_sub_flags = nullptr;

// Each CPU slot's daisy chain, copied from the reset parameter (the record
// holds its slot number).
Z80DaisyChainEntry daisy_chains[MAX_CPU_RUN][Z80_MAXDAISY];
// A record loaded from a buffer may hold any slot number: masked.
static_assert((MAX_CPU_RUN & (MAX_CPU_RUN - 1)) == 0, "the slot mask needs a power of two");
ALWAYS_INLINE const Z80DaisyChainEntry* daisy_chain() { return daisy_chains[Z80.chain_slot & (MAX_CPU_RUN - 1)]; }
// Each CPU slot's interrupt-acknowledge routine (null until one is set; a
// reset clears it).
IrqCallback acknowledge_callbacks[MAX_CPU_RUN];
ALWAYS_INLINE IrqCallback& acknowledge_callback() { return acknowledge_callbacks[Z80.chain_slot & (MAX_CPU_RUN - 1)]; }

// The fetch window (the memory system's, kept per memory context, so that a
// CPU switched out and back in finds it again while the map stands): PCs
// from its first on, its length of them, are inside one memory area of the
// lookup tables, with at least three more bytes of it after them, so an
// instruction starting there is read straight from the opcode and operand
// bases. Outside it the instruction's bytes are first copied into a scratch
// area and the bases pointed there for one instruction, so no fetch reads
// outside the CPU's memory. The window never wraps past 0xFFFF.
// The scratch copies span the whole address space, each byte of the
// instruction at its own address: the PC wraps at 16 bits (an instruction
// at 0xFFFE runs on at 0x0000), so every fetch index stays inside them.
uint8_t scratch_op[0x10000], scratch_arg[0x10000];
uint8_t* saved_op_base = nullptr;
uint8_t* saved_arg_base = nullptr;
uint8_t* scratch_op_base = nullptr;
uint8_t* scratch_arg_base = nullptr;
bool in_scratch = false;

}  // namespace

// Register names for the instruction code.
#define zPC Z80.pc.w.l
#define zSP Z80.sp.w.l
#define zAF Z80.af.w.l
#define zBC Z80.bc.w.l
#define zDE Z80.de.w.l
#define zHL Z80.hl.w.l
#define zA Z80.af.b.h
#define zF Z80.af.b.l
#define zB Z80.bc.b.h
#define zC Z80.bc.b.l
#define zD Z80.de.b.h
#define zE Z80.de.b.l
#define zH Z80.hl.b.h
#define zL Z80.hl.b.l
#define zWZ Z80.memptr.w.l

// ---------------------------------------------------------------------------
// Memory, ports and fetches.

static ALWAYS_INLINE uint32_t RM(uint32_t a) { return mem_read_byte_a16(a); }
static ALWAYS_INLINE void WM(uint32_t a, uint8_t v) { mem_write_byte_a16(a, v); }
static ALWAYS_INLINE uint32_t IN(uint32_t port) { return io_port_read(port); }
static ALWAYS_INLINE void OUT(uint32_t port, uint8_t v) { io_port_write(port, v); }
// zPC is 16 bits wide, so every fetch address wraps at 0xFFFF.
static ALWAYS_INLINE uint8_t ROP() { return cpu_opcode_base[zPC++]; }
static ALWAYS_INLINE uint8_t ARG() { return cpu_operand_base[zPC++]; }
// The PC is read and stored once (a byte read through the base may alias it,
// so two increments would be two stores).
static ALWAYS_INLINE uint16_t ARG16() {
    const uint16_t pc = zPC;
    const uint8_t* base = cpu_operand_base;
    const uint16_t lo = base[pc];
    const uint16_t hi = base[uint16_t(pc + 1)];
    zPC = uint16_t(pc + 2);
    return uint16_t(lo | (hi << 8));
}

// The element of the read tables at an address, second level included.
static uint32_t read_element(uint32_t a) {
    a &= 0xFFFF;
    uint32_t e = active_read_table[a >> 4];
    if (e >= ELEMENT_SUBTABLE_BASE) e = read_subtables[e - ELEMENT_SUBTABLE_BASE][a & 15];
    return e;
}

static void update_bases(uint32_t pc);

// The opcode-base check after every load of PC.
static ALWAYS_INLINE void change_pc() {
    if (active_read_table[zPC >> 4] != cached_opcode_element) update_bases(zPC);
}

// The row's opcode-base update. The slice loop asks for one right after
// set_context, whose change_pc has already brought the bases up to date for
// the PC it loaded (and a bank switch drops the element it caches), so the
// update runs only when the PC's element is not the one the bases were found
// for, or when a hook is set (a hook decides for itself).
static ALWAYS_INLINE bool bases_found_for(uint32_t pc) {
    return active_read_table[(pc & 0xFFFF) >> 4] == cached_opcode_element && !active_opcode_base_hook;
}
static ALWAYS_INLINE void z80_set_opcode_base(uint32_t pc) {
    if (!bases_found_for(pc)) update_bases(pc);
}

static ALWAYS_INLINE bool in_window(uint16_t pc) {
    return uint32_t(pc) - active_fetch_window.lo < active_fetch_window.len;
}

static void leave_scratch() {
    if (!in_scratch) return;
    // Put the bases back unless an opcode-base update moved them meanwhile.
    if (cpu_opcode_base == scratch_op_base && cpu_operand_base == scratch_arg_base) {
        cpu_opcode_base = saved_op_base;
        cpu_operand_base = saved_arg_base;
    }
    in_scratch = false;
}

// The PC left the fetch window: bring the opcode base up to date and find the
// memory area around the PC, or copy the instruction's bytes aside.
static void fetch_window_update() {
    leave_scratch();
    change_pc();
    active_fetch_window.len = 0;
    uint16_t pc = zPC;
    uint32_t e = active_read_table[pc >> 4];
    if (e < ELEMENT_UNMAPPED) {
        // Blocks of the same memory element around the PC, at most 256 each way.
        uint32_t blk = pc >> 4, first = blk, last = blk;
        while (first > 0 && blk - first < 256 && active_read_table[first - 1] == e) first--;
        while (last < 0xFFF && last - blk < 256 && active_read_table[last + 1] == e) last++;
        uint32_t lo = first << 4, hi = (last << 4) + 15;
        if (hi - lo >= 4 && pc <= hi - 3 && memory_bank_base[e]) {
            active_fetch_window = FetchWindow{lo, hi - 3 - lo + 1};
            return;
        }
    }
    // Near the end of an area, in a split block or outside memory: the bytes
    // of memory elements come from that element's memory (the opcode copy
    // kept apart), anything else reads as 0xFF.
    for (int k = 0; k < 4; k++) {
        uint32_t a = uint16_t(pc + k);
        uint32_t ek = read_element(a);
        if (ek < ELEMENT_UNMAPPED && memory_bank_base[ek]) {
            const uint8_t* data = memory_bank_base[ek] - read_handler_slots[ek].offset;
            const uint8_t* opcodes = element_opcode_bytes(ek);
            scratch_arg[a] = data[a];
            scratch_op[a] = opcodes ? opcodes[a] : 0xFF;
        } else {
            scratch_arg[a] = scratch_op[a] = 0xFF;
        }
    }
    saved_op_base = cpu_opcode_base;
    saved_arg_base = cpu_operand_base;
    scratch_op_base = scratch_op;
    scratch_arg_base = scratch_arg;
    cpu_opcode_base = scratch_op_base;
    cpu_operand_base = scratch_arg_base;
    in_scratch = true;
}

// The opcode-base update. While an instruction runs from the scratch copies
// (a jump, an interrupt or a bank switch in its middle), the update is made
// on the memory bases the copies stand in for, which come back when the
// instruction is over (a hook may look at the bases it replaces).
static void update_bases(uint32_t pc) {
    if (!in_scratch || cpu_opcode_base != scratch_op_base || cpu_operand_base != scratch_arg_base) {
        opcode_base_update_a16(pc);
        return;
    }
    cpu_opcode_base = saved_op_base;
    cpu_operand_base = saved_arg_base;
    opcode_base_update_a16(pc);
    saved_op_base = cpu_opcode_base;
    saved_arg_base = cpu_operand_base;
    cpu_opcode_base = scratch_op_base;
    cpu_operand_base = scratch_arg_base;
}

static ALWAYS_INLINE void check_fetch() {
    if (__builtin_expect(!in_window(zPC), 0)) fetch_window_update();
}

// The opcode byte at an address for the disassembler: memory elements only.
// The byte at an address in the memory element behind it: its data, or its
// opcode (`opcode`); 0xFF where no memory element lies. It reaches no handler.
static uint8_t element_byte(uint32_t address, bool opcode) {
    const uint32_t a = address & 0xFFFF;
    if (active_read_table == nullptr) return 0xFF;
    const uint32_t e = read_element(a);
    if (e >= ELEMENT_UNMAPPED || !memory_bank_base[e]) return 0xFF;
    const uint8_t* bytes = opcode ? element_opcode_bytes(e) : memory_bank_base[e] - read_handler_slots[e].offset;
    return bytes ? bytes[a] : 0xFF;
}

uint8_t z80_opcode_byte_at(uint32_t pc) { return element_byte(pc, true); }

#include "cpu/z80/z80ops.h"

// ---------------------------------------------------------------------------
// Instructions the loop and the tables share.

static __attribute__((noinline)) void exec_base_call(uint8_t op) { exec_base(op); }

// The end of a slice: the cycles it ran; both counts go back to 0.
static ALWAYS_INLINE int32_t end_slice() {
    const int32_t ran = Z80.cycles_granted - Z80.cycles_left;
    Z80.cycles_left = 0;
    Z80.cycles_granted = 0;
    return ran;
}

// The decode in optimised builds: a table of one small function per opcode,
// each charging its constant cost and running its instruction with the
// opcode known at compile time, then going on to the next instruction
// itself (a jump to the next opcode's function) or ending the slice (a
// return to execute's caller). Nothing is kept in registers across an
// instruction, and execute jumps into the first one: a call of it costs a
// few instructions of its own, however short the slice. Unoptimised and
// sanitizer builds decode through the one switch in a loop, which compiles
// much faster and behaves the same.
#if defined(__OPTIMIZE__) && !defined(__SANITIZE_ADDRESS__) && !defined(VORN_SANITIZE)
#define Z80_OP_TABLE 1
using Z80OpFn = int32_t (*)();
namespace {
extern const std::array<Z80OpFn, 256> op_table;
}
static int32_t continue_outside_window();

// The opcode at the PC, its fetch already checked, through the table.
static ALWAYS_INLINE int32_t dispatch_at_pc() {
    Z80.prev_pc = zPC;
    Z80.r++;
    return op_table[ROP()]();
}

// The instruction at the PC, then on to the ones after it while cycles are
// left. Each step is a jump, so the stack stays as it was at entry.
static ALWAYS_INLINE int32_t next_instruction() {
    if (__builtin_expect(!in_window(zPC), 0)) return continue_outside_window();
    return dispatch_at_pc();
}

// Opcodes that reach no memory handler or port and change no cycle count
// of their own accord (no idle-loop skip): whether the slice ends after one
// is known before it runs.
static constexpr bool register_only(int op) {
    const int x = op >> 6, y = (op >> 3) & 7, z = op & 7;
    if (x == 1) return y != 6 && z != 6;  // LD r,r'
    if (x == 2) return z != 6;            // arithmetic and logic on a register
    if (x == 3) return z == 6 || op == 0xD9 || op == 0xEB || op == 0xF9;
    switch (z) {
    case 0: return op == 0x00 || op == 0x08;                    // NOP, EX AF,AF'
    case 1: return true;                                        // LD rr,nn, ADD HL,rr
    case 3: return op != 0x0B && op != 0x1B && op != 0x2B;      // INC rr, DEC SP
    case 4: case 5: case 6: return y != 6;                      // INC r, DEC r, LD r,n
    case 7: return true;                                        // rotates, DAA, CPL, SCF, CCF
    default: return false;
    }
}

// Takes an opcode's cycles off the slice; true when none are left. One
// subtraction in memory whose flags give the answer, where the compiler
// would otherwise load, subtract, store and test.
static ALWAYS_INLINE bool charge_ends_slice(int32_t cycles) {
#if defined(__x86_64__) || defined(__i386__)
    bool ended;
    asm("subl %2, %0" : "+m"(Z80.cycles_left), "=@ccle"(ended) : "ir"(cycles) : "cc");
    return ended;
#else
    Z80.cycles_left -= cycles;
    return Z80.cycles_left <= 0;
#endif
}

template <int N>
static int32_t run_op() {
    if constexpr (register_only(N)) {
        if (charge_ends_slice(cycles_op[N])) {
            exec_base(uint8_t(N));
            return end_slice();
        }
        exec_base(uint8_t(N));
    } else {
        charge_ends_slice(cycles_op[N]);
        exec_base(uint8_t(N));
        if (Z80.cycles_left <= 0) return end_slice();
    }
    return next_instruction();
}
template <std::size_t... N>
static constexpr std::array<Z80OpFn, 256> make_op_table(std::index_sequence<N...>) {
    return {{&run_op<int(N)>...}};
}
namespace {
const std::array<Z80OpFn, 256> op_table = make_op_table(std::make_index_sequence<256>{});
}
#endif

// Set by an EI that runs as the instruction after another EI.
namespace {
bool ei_again = false;
}

// The instruction after EI runs before an interrupt is taken, whatever the
// cycle counter says. Every EI holds interrupts off for the instruction
// after it, so a chain of EIs runs on to the first other instruction before
// the interrupt waiting is taken (memory full of EIs, a chain that never
// ends, takes it after one pass through the address space).
// The opcode of the instruction after EI, fetched and charged as the loop
// would.
static ALWAYS_INLINE uint8_t fetch_after_ei() {
    check_fetch();
    Z80.prev_pc = zPC;
    Z80.r++;
    const uint8_t op = ROP();
    Z80.cycles_left -= cycles_op[op];
    return op;
}

static void op_ei() {
    if (Z80.iff1) {
        Z80.iff2 = 1;
        if (z80_in_ei_delay) ei_again = true;
        return;
    }
    Z80.iff1 = Z80.iff2 = 1;
    const uint8_t op = fetch_after_ei();
    if (Z80.irq_state == 0 && Z80.request_irq < 0) {
        exec_base_call(op);
        return;
    }
    z80_in_ei_delay = 1;
    exec_base_call(op);
    for (int32_t n = 0; ei_again && n < 0x10000; n++) {
        ei_again = false;
        exec_base_call(fetch_after_ei());
    }
    ei_again = false;
    z80_in_ei_delay = 0;
    z80_take_interrupt();
}

static void op_halt() {
    zPC = uint16_t(zPC - 1);
    Z80.halt = 1;
    if (!z80_in_ei_delay) z80_cpu_burn(Z80.cycles_left);
}

static void op_retn() {
    zPC = pop16();
    zWZ = zPC;
    change_pc();
    Z80.cycles_left -= 6;
    if (!Z80.iff1 && Z80.iff2) {
        Z80.iff1 = 1;
        if (Z80.irq_state != 0 || Z80.request_irq >= 0) z80_take_interrupt();
    } else {
        Z80.iff1 = Z80.iff2;
    }
}

// RETI tells the device in service that its interrupt has returned and, like
// RETN, copies IFF2 into IFF1.
static void op_reti() {
    int s = Z80.service_irq;
    zPC = pop16();
    zWZ = zPC;
    change_pc();
    Z80.cycles_left -= 6;
    if (s >= 0 && s < Z80.irq_max && daisy_chain()[s].device_reti) daisy_chain()[s].device_reti(daisy_chain()[s].device_param);
    if (!Z80.iff1 && Z80.iff2) {
        Z80.iff1 = 1;
        if (Z80.irq_state != 0 || Z80.request_irq >= 0) z80_take_interrupt();
    } else {
        Z80.iff1 = Z80.iff2;
    }
}

// ---------------------------------------------------------------------------
// Interrupts.

static void push_pc() { push16(zPC); }

// The cycles of an interrupt taken on a record: inside a slice they lengthen
// it (the slice ran them besides the cycles granted); between slices they
// come off the next slice's cycles. (A slice granted no cycles runs one
// instruction whichever way they are counted.)
static ALWAYS_INLINE void charge_interrupt(Z80Context& c, int32_t cycles) {
    if (c.cycles_granted)
        c.cycles_granted += cycles;
    else
        c.cycles_left -= cycles;
}

void z80_take_interrupt() {
    if (!Z80.iff1) return;
    // With a daisy chain only a device that requests interrupts the CPU;
    // without one nothing happens (a HALT waits on).
    if (Z80.irq_max && Z80.request_irq < 0) return;
    Z80.prev_pc = 0xFFFFFFFF;
    Z80.q_pc = Z80_NO_Q;
    if (Z80.halt) {
        Z80.halt = 0;
        zPC++;
    }
    int32_t vector;
    if (Z80.irq_max) {
        int dev = Z80.request_irq;
        Z80.iff1 = Z80.iff2 = 0;
        const Z80DaisyChainEntry& d = daisy_chain()[dev];
        vector = d.device_acknowledge ? d.device_acknowledge(d.device_param) : z80_core_ops.default_vector;
        Z80.request_irq = -1;
    } else {
        Z80.iff1 = Z80.iff2 = 0;
        // Without an acknowledge callback (CPUs beyond the fourth) the bus
        // carries the default vector.
        const IrqCallback acknowledge = acknowledge_callback();
        vector = acknowledge ? acknowledge(0) : z80_core_ops.default_vector;
    }
    if (Z80.im == 2) {
        uint16_t addr = uint16_t((vector & 0xFF) | (Z80.i << 8));
        push_pc();
        uint32_t lo = RM(addr);
        uint32_t hi = RM(uint16_t(addr + 1));
        zPC = uint16_t(lo | (hi << 8));
        charge_interrupt(Z80, 19);
    } else if (Z80.im == 1) {
        push_pc();
        zPC = 0x0038;
        charge_interrupt(Z80, 13);
    } else {
        // The instruction on the bus takes its own T-states plus the two
        // wait states of the acknowledge cycle.
        switch (vector & 0xFF0000) {
        case 0xC30000:
            zPC = uint16_t(vector);
            charge_interrupt(Z80, 12);
            break;
        case 0xCD0000:
            push_pc();
            zPC = uint16_t(vector);
            charge_interrupt(Z80, 19);
            break;
        default:
            push_pc();
            zPC = uint16_t(vector & 0x38);
            charge_interrupt(Z80, 13);
            break;
        }
    }
    zWZ = zPC;
    change_pc();
}

// Finds the device whose interrupt is taken next and the device in service.
// The device nearest the CPU (index 0) has the highest priority: a device may
// interrupt only when no device before it in the chain is in service, and of
// those that request the first one wins.
static void daisy_rescan() {
    Z80.request_irq = -1;
    Z80.service_irq = -1;
    for (int i = Z80.irq_max - 1; i >= 0; i--) {
        if (Z80.int_state[i] & 2) {
            Z80.request_irq = -1;
            Z80.service_irq = int8_t(i);
        }
        if (Z80.int_state[i] & 1) Z80.request_irq = int8_t(i);
    }
}

void z80_cpu_set_irq_line(int32_t line, int32_t state) {
    Z80.irq_state = uint8_t(state);
    if (state == 0) return;
    if (Z80.irq_max == 0) {
        z80_take_interrupt();
        return;
    }
    const IrqCallback acknowledge = acknowledge_callback();
    if (!acknowledge) {
        logerror("Z80#%d daisy chain: no acknowledge routine to read the device state\n", active_cpu_num());
        return;
    }
    int32_t value = acknowledge(line);
    int32_t device = value >> 8;
    uint8_t st = uint8_t(value & 0xFF);
    if (device < 0 || device >= Z80.irq_max) {
        logerror("Z80#%d daisy chain: value %x names no device of the chain\n", active_cpu_num(), unsigned(value));
        return;
    }
    if (Z80.int_state[device] == st) return;
    Z80.int_state[device] = st;
    daisy_rescan();
    if (Z80.request_irq < 0) return;
    z80_take_interrupt();
}

// The NMI line going from clear to asserted, on a register record (the one
// loaded or one kept in a context buffer): out of HALT, IFF1 cleared, the PC
// pushed (by `push`, from the record's SP and PC) and the handler at 0x0066
// entered.
template <class Push>
static ALWAYS_INLINE void take_nmi(Z80Context& c, Push push) {
    c.prev_pc = 0xFFFFFFFF;
    if (c.halt) {
        c.halt = 0;
        c.pc.w.l++;
    }
    c.iff1 = 0;
    c.q_pc = Z80_NO_Q;
    push();
    c.pc.w.l = 0x0066;
    c.memptr.w.l = c.pc.w.l;
    charge_interrupt(c, 11);
}

void z80_cpu_set_nmi_line(int32_t state) {
    if (uint8_t(state) == Z80.nmi_state) return;
    Z80.nmi_state = uint8_t(state);
    if (state == 0) return;
    take_nmi(Z80, push_pc);
}

// The line asserted, then cleared: an NMI unless the line was high already.
void z80_cpu_nmi_pulse() {
    z80_cpu_set_nmi_line(1);
    z80_cpu_set_nmi_line(0);
}

// An NMI pulse (the line asserted, then cleared) on a CPU's record kept in
// `buffer` while the core holds another CPU's registers, made there in place
// where that comes to the same as loading the record, pulsing the line and
// storing the record back: the CPU's memory context is the active one, no
// opcode-base hook is set, the PC lies in memory (loading would only bring
// the bases up to date) and the stack word the PC goes to is plain RAM (no
// handler runs). Returns 0, with nothing done, when one of these fails.
int32_t z80_cpu_nmi_pulse_in_record(void* buffer) {
    if (!buffer || active_opcode_base_hook || !z80_add_flags) return 0;
    Z80Context c;
    std::memcpy(&c, buffer, sizeof c);
    const uint32_t e = read_element(c.pc.w.l);
    if (e > MAX_BANKS || !memory_bank_base[e]) return 0;
    const uint16_t sp = uint16_t(c.sp.w.l - 2);
    if (c.nmi_state != 1) {
        if (!mem_write_ram_pair_a16(sp)) return 0;
        take_nmi(c, [&c, sp] {
            c.sp.w.l = sp;
            memory_bank_base[0][sp] = c.pc.b.l;
            memory_bank_base[0][sp + 1] = c.pc.b.h;
        });
    }
    c.nmi_state = 0;
    // Loading a record while an instruction runs from the scratch copies
    // drops the window.
    if (in_scratch) active_fetch_window.len = 0;
    std::memcpy(buffer, &c, sizeof c);
    return 1;
}

void z80_cpu_set_irq_callback(IrqCallback callback) { acknowledge_callback() = callback; }

// ---------------------------------------------------------------------------
// Execute, burn, reset, exit.

void z80_cpu_burn(int32_t cycles) {
    if (cycles <= 0) return;
    int32_t n = (cycles + 3) / 4;
    Z80.r = uint8_t(Z80.r + n);
    Z80.cycles_left -= 4 * n;
}

// One instruction at the PC, its fetch already checked, decoded through
// the switch.
static ALWAYS_INLINE void run_instruction() {
    Z80.prev_pc = zPC;
    Z80.r++;
    uint8_t op = ROP();
    Z80.cycles_left -= cycles_op[op];
#ifdef Z80_OP_TABLE
    exec_base_call(op);
#else
    exec_base(op);
#endif
}

// The PC is outside the fetch window: a new window is found (false: the
// instruction runs as usual), or the instruction runs here from the scratch
// copies and the bases go back to memory right after it (true), so that no
// slice ends on the copies.
static __attribute__((noinline)) bool step_outside_window() {
    if (!z80_add_flags) {
        // No flag tables (never reset, or the allocation failed): the slice
        // ends with nothing run. (Exit empties every window with them, so
        // this is always reached first.)
        Z80.cycles_left = 0;
        return true;
    }
    fetch_window_update();
    if (!in_scratch) return false;
    run_instruction();
    if (in_scratch) {
        leave_scratch();
        active_fetch_window.len = 0;
    }
    return true;
}

#ifdef Z80_OP_TABLE
// Outside the fetch window: the step above, then on as usual.
static __attribute__((noinline)) int32_t continue_outside_window() {
    if (step_outside_window()) {
        if (Z80.cycles_left <= 0) return end_slice();
        return next_instruction();
    }
    return dispatch_at_pc();
}
#endif

// The fetch window needs no check at entry: the memory system empties it
// at every change of the map and keeps one per memory context. The cycles
// of interrupts taken since the last slice (negated in the cycles left)
// come off this one.
static ALWAYS_INLINE int32_t execute_slice(int32_t cycles) {
    Z80.cycles_left += cycles;
    Z80.cycles_granted = cycles;
#ifdef Z80_OP_TABLE
    return next_instruction();
#else
    do {
        if (__builtin_expect(!in_window(zPC), 0) && step_outside_window()) continue;
        run_instruction();
    } while (Z80.cycles_left > 0);
    return end_slice();
#endif
}

int32_t z80_cpu_execute(int32_t cycles) { return execute_slice(cycles); }

static void build_flag_tables() {
    for (int v = 0; v < 256; v++) {
        uint8_t sz = sz_of(v);
        z80_sz_flags[v] = sz;
        z80_szbit_flags[v] = uint8_t((v == 0 ? (ZF | PF) : (v & SF)) | (v & (YF | XF)));
        z80_szp_flags[v] = uint8_t(sz | (even_parity(v) ? PF : 0));
        z80_inc_flags[v] = uint8_t(sz | (v == 0x80 ? VF : 0) | ((v & 0x0F) == 0 ? HF : 0));
        z80_dec_flags[v] = uint8_t(sz | NF | (v == 0x7F ? VF : 0) | ((v & 0x0F) == 0x0F ? HF : 0));
    }
}

static void build_add_sub_tables() {
    for (int cy = 0; cy < 2; cy++) {
        for (int o = 0; o < 256; o++) {
            for (int r = 0; r < 256; r++) {
                int idx = (cy << 16) | (o << 8) | r;
                // ADD/ADC: operand op = r - o - cy.
                int op = (r - o - cy) & 0xFF;
                uint8_t f = sz_of(r);
                if (cy ? (r & 0x0F) <= (o & 0x0F) : (r & 0x0F) < (o & 0x0F)) f |= HF;
                if (cy ? r <= o : r < o) f |= CF;
                if ((op ^ o ^ 0x80) & (op ^ r) & 0x80) f |= VF;
                z80_add_flags[idx] = f;
                // SUB/SBC: operand op = o - r - cy.
                op = (o - r - cy) & 0xFF;
                f = uint8_t(sz_of(r) | NF);
                if (cy ? (r & 0x0F) >= (o & 0x0F) : (r & 0x0F) > (o & 0x0F)) f |= HF;
                if (cy ? r >= o : r > o) f |= CF;
                if ((op ^ o) & (o ^ r) & 0x80) f |= VF;
                z80_sub_flags[idx] = f;
            }
        }
    }
}

void z80_cpu_reset(const void* param) {
    if (!z80_add_flags || !z80_sub_flags) {
        delete[] z80_add_flags;
        delete[] z80_sub_flags;
        z80_add_flags = new (std::nothrow) uint8_t[2 * 256 * 256];
        z80_sub_flags = new (std::nothrow) uint8_t[2 * 256 * 256];
        if (!z80_add_flags || !z80_sub_flags) {
            delete[] z80_add_flags;
            delete[] z80_sub_flags;
            z80_add_flags = z80_sub_flags = nullptr;
            fatal_error(1, "Z80: out of memory for the flag tables");
            return;
        }
        build_add_sub_tables();
    }
    build_flag_tables();

    // Between slices a reset drops the cycles of interrupts not yet charged;
    // inside a slice (the CPU resetting itself) the slice's counts stay, so
    // that it runs on from the new PC and reports all it ran.
    const int32_t left = Z80.cycles_granted ? Z80.cycles_left : 0;
    const int32_t granted = Z80.cycles_granted;
    std::memset(&Z80, 0, sizeof(Z80));
    Z80.cycles_left = left;
    Z80.cycles_granted = granted;
    Z80.iy.d = 0xFFFF;
    Z80.ix.d = 0xFFFF;
    zF = ZF;
    Z80.request_irq = -1;
    Z80.service_irq = -1;
    Z80.q_pc = Z80_NO_Q;
    z80_in_ei_delay = 0;

    int slot = active_cpu_num();
    Z80.chain_slot = uint8_t(slot >= 0 && slot < MAX_CPU_RUN ? slot : 0);
    acknowledge_callback() = nullptr;
    Z80DaisyChainEntry* own = daisy_chains[Z80.chain_slot];
    for (int n = 0; n < Z80_MAXDAISY; n++) own[n] = Z80DaisyChainEntry{};
    if (param) {
        const Z80DaisyChainEntry* chain = static_cast<const Z80DaisyChainEntry*>(param);
        int n = 0;
        while (n < Z80_MAXDAISY && chain[n].device_param != -1) {
            own[n] = chain[n];
            if (chain[n].device_reset) chain[n].device_reset(chain[n].device_param);
            n++;
        }
        Z80.irq_max = uint8_t(n);
    }
    if (active_read_table) change_pc();
}

void z80_cpu_exit() {
    // The windows go with the tables (execute then ends at once).
    note_memory_map_change();
    delete[] z80_add_flags;
    delete[] z80_sub_flags;
    z80_add_flags = z80_sub_flags = nullptr;
}

// ---------------------------------------------------------------------------
// Context and registers.

// The fetch window travels with the registers, so a CPU swapped out and back
// in finds it again; execute drops it when the map changed meanwhile.
uint32_t z80_cpu_get_context(void* buffer) {
    if (buffer) std::memcpy(buffer, &Z80, sizeof(Z80));
    return sizeof(Z80);
}

static ALWAYS_INLINE void load_context(const void* buffer) {
    if (buffer) std::memcpy(&Z80, buffer, sizeof(Z80));
    // Execute checks the window's tables and map generation at entry (the
    // only place the window is used); a record loaded mid-scratch drops it.
    if (!buffer || in_scratch) active_fetch_window.len = 0;
    if (active_read_table) change_pc();
}

void z80_cpu_set_context(const void* buffer) { load_context(buffer); }

// A CPU with a record of its own: out of line, so that the usual slice (the
// registers in the core) goes straight into the first instruction and
// returns from the last.
static __attribute__((noinline)) int32_t run_slice_from_record(void* context, int32_t cycles) {
    // Loading brought the bases up to date for the PC (the update sets the
    // element it found): only a hook has more to say.
    load_context(context);
    if (active_opcode_base_hook) update_bases(zPC);
    const int32_t ran = execute_slice(cycles);
    std::memcpy(context, &Z80, sizeof(Z80));
    return ran;
}

// A slice whose PC is not on the element the bases were found for (or with
// a hook set): out of line, so that the usual one keeps nothing in registers.
static __attribute__((noinline)) int32_t run_slice_updating_bases(int32_t cycles) {
    update_bases(zPC);
    return execute_slice(cycles);
}

// A whole slice in one call: the registers loaded from `context` (when
// given), the opcode base brought up to date for the PC, the cycles run and
// the registers stored back; the same steps as set_context, set_opcode_base,
// execute and get_context one after the other.
int32_t z80_cpu_run_slice(void* context, int32_t cycles) {
    if (context) return run_slice_from_record(context, cycles);
    if (__builtin_expect(!bases_found_for(zPC), 0)) return run_slice_updating_bases(cycles);
    return execute_slice(cycles);
}

uint32_t z80_cpu_get_pc() { return Z80.pc.d; }

void z80_cpu_set_pc(uint32_t value) {
    Z80.pc.d = value & 0xFFFF;
    Z80.q_pc = Z80_NO_Q;
    active_fetch_window.len = 0;
    if (active_read_table) change_pc();
}

uint32_t z80_cpu_get_sp() { return Z80.sp.d; }
void z80_cpu_set_sp(uint32_t value) { Z80.sp.d = value & 0xFFFF; }

static uint32_t reg_of(const Z80Context& c, int32_t regnum) {
    switch (regnum) {
    case Z80_PC: return c.pc.d;
    case Z80_SP: return c.sp.d;
    case Z80_AF: return c.af.d;
    case Z80_BC: return c.bc.d;
    case Z80_DE: return c.de.d;
    case Z80_HL: return c.hl.d;
    case Z80_IX: return c.ix.d;
    case Z80_IY: return c.iy.d;
    case Z80_AF2: return c.af2.w.l;
    case Z80_BC2: return c.bc2.w.l;
    case Z80_DE2: return c.de2.w.l;
    case Z80_HL2: return c.hl2.w.l;
    case Z80_R: return (c.r & 0x7F) | (c.r2 & 0x80);
    case Z80_I: return c.i;
    case Z80_IM: return c.im;
    case Z80_IFF1: return c.iff1;
    case Z80_IFF2: return c.iff2;
    case Z80_HALT: return c.halt;
    case Z80_NMI_STATE: return c.nmi_state;
    case Z80_IRQ_STATE: return c.irq_state;
    case Z80_DC0: case Z80_DC1: case Z80_DC2: case Z80_DC3: return c.int_state[regnum - Z80_DC0];
    default: return 0;
    }
}

uint32_t z80_cpu_get_reg(int32_t regnum) {
    if (regnum == REG_PREVIOUSPC) return Z80.prev_pc & 0xFFFF;
    if (regnum < -1) {
        uint32_t addr = Z80.sp.w.l + 2u * uint32_t(-regnum - 2);
        // Memory elements only: a handler that logs the stack word would
        // call itself.
        if (addr < 0xFFFF) return element_byte(addr, false) | (element_byte(addr + 1, false) << 8);
        return 0;
    }
    return reg_of(Z80, regnum);
}

void z80_cpu_set_reg(int32_t regnum, uint32_t value) {
    if (regnum < -1) {
        uint32_t addr = Z80.sp.w.l + 2u * uint32_t(-regnum - 2);
        if (addr < 0xFFFF) {
            WM(addr, uint8_t(value));
            WM(addr + 1, uint8_t(value >> 8));
        }
        return;
    }
    switch (regnum) {
    case Z80_PC: Z80.pc.d = value & 0xFFFF; Z80.q_pc = Z80_NO_Q; break;
    case Z80_SP: Z80.sp.d = value & 0xFFFF; break;
    case Z80_AF: Z80.af.d = value & 0xFFFF; break;
    case Z80_BC: Z80.bc.d = value & 0xFFFF; break;
    case Z80_DE: Z80.de.d = value & 0xFFFF; break;
    case Z80_HL: Z80.hl.d = value & 0xFFFF; break;
    case Z80_IX: Z80.ix.d = value & 0xFFFF; break;
    case Z80_IY: Z80.iy.d = value & 0xFFFF; break;
    case Z80_AF2: Z80.af2.w.l = uint16_t(value); break;
    case Z80_BC2: Z80.bc2.w.l = uint16_t(value); break;
    case Z80_DE2: Z80.de2.w.l = uint16_t(value); break;
    case Z80_HL2: Z80.hl2.w.l = uint16_t(value); break;
    case Z80_R: Z80.r = uint8_t(value); Z80.r2 = uint8_t(value & 0x80); break;
    case Z80_I: Z80.i = uint8_t(value); break;
    case Z80_IM: Z80.im = uint8_t(value); break;
    case Z80_IFF1: Z80.iff1 = uint8_t(value); break;
    case Z80_IFF2: Z80.iff2 = uint8_t(value); break;
    case Z80_HALT: Z80.halt = uint8_t(value); break;
    case Z80_NMI_STATE: z80_cpu_set_nmi_line(int32_t(value)); break;
    case Z80_IRQ_STATE: z80_cpu_set_irq_line(0, int32_t(value)); break;
    case Z80_DC0: case Z80_DC1: case Z80_DC2: case Z80_DC3: Z80.int_state[regnum - Z80_DC0] = uint8_t(value); break;
    default: break;
    }
}

// ---------------------------------------------------------------------------
// State files.

namespace {

// The register pairs a state file holds, and their names, in file order.
// (A pair's upper half is always 0: only the low word moves.)
uint16_t* const state_pairs[] = {&Z80.af.w.l, &Z80.bc.w.l, &Z80.de.w.l, &Z80.hl.w.l,  &Z80.ix.w.l,  &Z80.iy.w.l,
                                 &Z80.pc.w.l, &Z80.sp.w.l, &Z80.af2.w.l, &Z80.bc2.w.l, &Z80.de2.w.l, &Z80.hl2.w.l};
const char* const state_pair_names[] = {"AF", "BC", "DE", "HL", "IX", "IY", "PC", "SP", "AF2", "BC2", "DE2", "HL2"};

// Hands every byte-sized field of a state file, in file order, to the state
// file's write or load routines (u8 for unsigned fields, i8 for signed).
template <typename U8, typename I8>
void z80_state_bytes(StateFile* file, int cpu, U8 u8, I8 i8) {
    u8(file, "z80", cpu, "R", &Z80.r, 1);
    u8(file, "z80", cpu, "R2", &Z80.r2, 1);
    u8(file, "z80", cpu, "IFF1", &Z80.iff1, 1);
    u8(file, "z80", cpu, "IFF2", &Z80.iff2, 1);
    u8(file, "z80", cpu, "HALT", &Z80.halt, 1);
    u8(file, "z80", cpu, "IM", &Z80.im, 1);
    u8(file, "z80", cpu, "I", &Z80.i, 1);
    u8(file, "z80", cpu, "irq_max", &Z80.irq_max, 1);
    i8(file, "z80", cpu, "request_irq", &Z80.request_irq, 1);
    i8(file, "z80", cpu, "service_irq", &Z80.service_irq, 1);
    u8(file, "z80", cpu, "int_state", Z80.int_state, 4);
    u8(file, "z80", cpu, "nmi_state", &Z80.nmi_state, 1);
    u8(file, "z80", cpu, "irq_state", &Z80.irq_state, 1);
}

}  // namespace

void z80_cpu_state_save(StateFile* file) {
    int cpu = active_cpu_num();
    for (int k = 0; k < 12; k++) {
        uint16_t v = *state_pairs[k];
        state_write_UINT16(file, "z80", cpu, state_pair_names[k], &v, 1);
    }
    z80_state_bytes(file, cpu, state_write_UINT8, state_write_INT8);
}

void z80_cpu_state_load(StateFile* file) {
    int cpu = active_cpu_num();
    for (int k = 0; k < 12; k++) {
        uint16_t v = *state_pairs[k];
        state_load_UINT16(file, "z80", cpu, state_pair_names[k], &v, 1);
        *state_pairs[k] = v;
    }
    z80_state_bytes(file, cpu, state_load_UINT8, state_load_INT8);
    // A state file is outside input: keep the daisy-chain fields in range.
    if (Z80.irq_max > Z80_MAXDAISY) Z80.irq_max = Z80_MAXDAISY;
    if (Z80.request_irq >= Z80.irq_max) Z80.request_irq = -1;
    if (Z80.service_irq >= Z80.irq_max) Z80.service_irq = -1;
    // Q has no place in the file: 0 after a load.
    Z80.q_pc = Z80_NO_Q;
    active_fetch_window.len = 0;
}

// ---------------------------------------------------------------------------
// Describe.

const char* z80_cpu_info(const void* context, int32_t query) {
    static char buffer[32][48];
    static int which = 0;
    switch (query) {
    case CORE_TEXT_NAME: return "Z80";
    case CORE_TEXT_FAMILY: return "Zilog Z80";
    case CORE_TEXT_VERSION: return "3.1";
    case CORE_TEXT_SOURCE: return "cpu/z80/z80";
    case CORE_TEXT_CREDITS: return "Z80 core of the VornCE3 team";
    case CORE_TEXT_REG_LAYOUT: {
        static const char layout[] = {1, 2, 3, 4, 5, 6, -1, 7, 8, 9, 10, 11, 12, -1,
                                      13, 14, 15, 16, 17, -1, 19, 20, 21, 22, 23, 24, 0};
        return layout;
    }
    case CORE_TEXT_WIN_LAYOUT: {
        static const char layout[] = {27, 0, 53, 4, 0, 0, 26, 22, 27, 5, 53, 8, 27, 14, 53, 8, 0, 23, 80, 1};
        return layout;
    }
    default: break;
    }
    which = (which + 1) % 32;
    char* out = buffer[which];
    out[0] = 0;
    const Z80Context& c = context ? *static_cast<const Z80Context*>(context) : Z80;
    static const char* const formats[] = {
        nullptr, "PC:%04X", "SP:%04X", "AF:%04X", "BC:%04X", "DE:%04X", "HL:%04X", "IX:%04X", "IY:%04X",
        "AF'%04X", "BC'%04X", "DE'%04X", "HL'%04X", "R:%02X", "I:%02X", "IM:%X", "IFF1:%X", "IFF2:%X",
        "HALT:%X", "NMI:%X", "IRQ:%X", "DC0:%X", "DC1:%X", "DC2:%X", "DC3:%X"};
    if (query >= 1 && query <= 24) {
        if (query >= Z80_DC0 && Z80.irq_max <= query - Z80_DC0) return out;
        std::snprintf(out, 48, formats[query], unsigned(reg_of(c, query)));
    } else if (query == CORE_TEXT_FLAGS) {
        uint8_t f = c.af.b.l;
        std::snprintf(out, 48, "%c%c%c%c%c%c%c%c", f & 0x80 ? 'S' : '.', f & 0x40 ? 'Z' : '.', f & 0x20 ? '5' : '.',
                      f & 0x10 ? 'H' : '.', f & 0x08 ? '3' : '.', f & 0x04 ? 'P' : '.', f & 0x02 ? 'N' : '.',
                      f & 0x01 ? 'C' : '.');
    }
    return out;
}

// ---------------------------------------------------------------------------
// The table row.

const CpuCoreOps z80_core_ops = {
    CPU_Z80,
    z80_cpu_reset,
    z80_cpu_exit,
    z80_cpu_execute,
    z80_cpu_burn,
    z80_cpu_get_context,
    z80_cpu_set_context,
    z80_cpu_get_pc,
    z80_cpu_set_pc,
    z80_cpu_get_sp,
    z80_cpu_set_sp,
    z80_cpu_get_reg,
    z80_cpu_set_reg,
    z80_cpu_set_nmi_line,
    z80_cpu_set_irq_line,
    z80_cpu_set_irq_callback,
    nullptr,
    z80_cpu_state_save,
    z80_cpu_state_load,
    z80_cpu_info,
    z80_cpu_dasm,
    1,
    255,
    &Z80.cycles_left,
    1.0,
    -1,
    -1000,
    -2,
    mem_read_byte_a16,
    mem_write_byte_a16,
    z80_set_opcode_base,
    0,
    16,
    0,
    1,
    4,
    12,
    4,
    0,
    z80_cpu_run_slice,
    z80_cpu_nmi_pulse_in_record,
    Z80_NEXT_COPY,
    &Z80,
    z80_cpu_nmi_pulse,
};
