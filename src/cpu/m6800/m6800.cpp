// Motorola M6800 family CPU core: rows 20-25 of the CPU-type table (M6800,
// M6801, M6802, M6803, M6808 and HD63701).
//
// Covers the published M6800 instruction set, the M6801/M6803 additions and
// the HD6301 additions of the HD63701 (AIM, OIM, EIM, TIM, XGDX, SLP and the
// TRAP of undefined opcodes), with the published cycle counts; the on-chip
// ports 1 and 2, the 16-bit timer with its compare, capture and overflow
// interrupts, and the RAM control register (stored only). Flags follow the
// makers' data sheets: shifts and rotates set V = N XOR C, the M6800's CPX
// takes N and V from the high bytes alone, CC bits 6 and 7 read as 1.
//
// Three execution loops (M6800, M6803, HD63701) decode with a 256-way switch
// and carry every instruction in line; three opcode tables of handlers run
// the one further instruction after TAP, CLI and SEI. Interrupts are taken
// only where I can change (TAP, CLI, SEI, RTI, WAI), where a line changes, at
// a timer event and at a write of the timer status register, never by
// polling. Busy loops (WAI, SLP, BRA to itself) skip ahead to the next timer
// event in one step.
//
// Left out: ports 3 and 4, the serial interface, the port 2 output of the
// compare (OLVL), the operating-mode bits and any effect of the RAM control
// register. Undefined opcodes are one-byte no-ops that cost nothing (a TRAP on
// the HD63701), as are the store-immediate forms; a run of them is ended by
// an idle step so that a slice always ends.
#include "cpu/m6800/m6800.h"

#include <cstdio>
#include <cstring>
#include <utility>

#include "core/cpuintrf.h"
#include "core/errorlog.h"
#include "core/memory.h"
#include "core/opbase_refresh.h"
#include "cpu/m6800/m6800tables.h"

#if defined(__OPTIMIZE__) && !defined(VORN_SANITIZE)
#define M6800_INLINE inline __attribute__((always_inline))
#else
#define M6800_INLINE inline
#endif

using namespace m6800tab;

// ---------------------------------------------------------------------------
// State.

namespace {
M6800Context M6800;
uint32_t m6800_ea = 0;           // effective address of the current instruction
uint32_t next_timer_event = 0xFFFF;  // the smaller of compare_pos and overflow_pos
}  // namespace

int32_t m6800_cycles_left = 0;

#define rPC M6800.pc.w.l
#define rS M6800.s.w.l
#define rX M6800.x.w.l
#define rD M6800.d.w.l
#define rA M6800.d.b.h
#define rB M6800.d.b.l
#define rCC M6800.cc

// Timer status bits.
[[maybe_unused]] constexpr uint8_t TCSR_OLVL = 0x01, TCSR_IEDG = 0x02, TCSR_ETOI = 0x04, TCSR_EOCI = 0x08, TCSR_EICI = 0x10,
                  TCSR_TOF = 0x20, TCSR_OCF = 0x40, TCSR_ICF = 0x80;
constexpr uint8_t WAIT_WAI = 0x08, WAIT_SLP = 0x10;

// ---------------------------------------------------------------------------
// Memory, fetches and the stack.

// The memory system's fast path for plain memory in line; everything else
// (second-level tables, banks, handlers) through its dispatch routines.
static M6800_INLINE uint32_t RM(uint32_t a) {
    a &= 0xFFFF;
    if (active_read_table[a >> 4] == ELEMENT_RAM) return memory_bank_base[0][a];
    return mem_read_byte_a16(a);
}
static M6800_INLINE void WM(uint32_t a, uint32_t v) {
    a &= 0xFFFF;
    if (active_write_table[a >> 4] == ELEMENT_RAM) memory_bank_base[0][a] = uint8_t(v);
    else mem_write_byte_a16(a, v & 0xFF);
}
static M6800_INLINE uint32_t RM16(uint32_t a) { return (RM(a) << 8) | RM((a + 1) & 0xFFFF); }
static M6800_INLINE uint8_t ROP() { return cpu_opcode_base[rPC++]; }
static M6800_INLINE uint8_t ARG() { return cpu_operand_base[rPC++]; }
static M6800_INLINE uint32_t ARG16() {
    uint32_t hi = cpu_operand_base[rPC++];
    return (hi << 8) | cpu_operand_base[rPC++];
}

static M6800_INLINE void push8(uint32_t v) {
    WM(rS, v);
    rS--;
}
static M6800_INLINE uint8_t pull8() {
    rS++;
    return uint8_t(RM(rS));
}
static M6800_INLINE void push16(uint32_t v) {
    push8(v & 0xFF);
    push8(v >> 8);
}
static M6800_INLINE uint16_t pull16() {
    uint32_t hi = pull8();
    return uint16_t((hi << 8) | pull8());
}
// The frame of an interrupt, SWI and WAI: PC, X, A, B, CC (CC lowest).
static void push_registers() {
    push16(rPC);
    push16(rX);
    push8(rA);
    push8(rB);
    push8(rCC | 0xC0);
}

// The opcode-base check after every load of PC that is not a plain step.
static M6800_INLINE void change_pc() {
    if (active_read_table[rPC >> 4] != cached_opcode_element) opcode_base_update_a16(rPC);
}

// ---------------------------------------------------------------------------
// Interrupt entry, the line check and the timer.

static void enter_interrupt(uint16_t vector) {
    if (M6800.wait_state & WAIT_WAI) {
        // WAI has stacked the registers already.
        M6800.interrupt_cycles += 4;
        M6800.wait_state &= uint8_t(~(WAIT_WAI | WAIT_SLP));
    } else {
        M6800.wait_state &= uint8_t(~WAIT_SLP);
        push_registers();
        M6800.interrupt_cycles += 12;
    }
    rCC |= M6800_I;
    M6800.pc.d = RM16(vector);
    change_pc();
}

// The HD6301 leaves its sleep on any interrupt request, masked or not; with
// I set it takes no entry and goes on with the instruction after SLP.
static void end_sleep_on_request() {
    if ((M6800.wait_state & WAIT_SLP) && (M6800.irq_state | M6800.timer_irq))
        M6800.wait_state &= uint8_t(~WAIT_SLP);
}

static M6800_INLINE void recompute_timer_irq() {
    M6800.timer_irq = uint8_t(M6800.tcsr & (M6800.tcsr << 3) & 0xE0);
}

// A timer interrupt pending with I clear (a write of the status register
// enabled it, inside an instruction) makes the event due at once, so that the
// check after the instruction takes it.
static M6800_INLINE void update_next_timer_event() {
    next_timer_event = M6800.compare_pos < M6800.overflow_pos ? M6800.compare_pos : M6800.overflow_pos;
    if (M6800.timer_irq && !(rCC & M6800_I)) next_timer_event = 0;
}

// Takes the first flagged and enabled timer interrupt (I clear).
static void take_timer_irq() {
    if (M6800.timer_irq & 0x80) {
        enter_interrupt(M6800_VEC_ICI);
        if (M6800.ack_callback) M6800.ack_callback(1);
    } else if (M6800.timer_irq & 0x40) {
        enter_interrupt(M6800_VEC_OCI);
    } else if (M6800.timer_irq & 0x20) {
        enter_interrupt(M6800_VEC_TOI);
    }
}

static void check_irq_lines_now() {
    if (M6800.irq_state != 0) {
        enter_interrupt(M6800_VEC_IRQ1);
        if (M6800.ack_callback) M6800.ack_callback(0);
        return;
    }
    take_timer_irq();
}

// Takes IRQ1 or a timer interrupt when one is pending and I is clear.
static M6800_INLINE void m6800_check_irq_lines() {
    if (!(rCC & M6800_I) && (M6800.irq_state | M6800.timer_irq)) check_irq_lines_now();
}

// The next position of an event at or before the counter: one counter period
// on, or as many as it takes to pass the counter.
static M6800_INLINE uint32_t next_period(uint32_t pos) {
    return pos + ((M6800.counter - pos) & 0xFFFF0000u) + 0x10000u;
}

static void m6800_check_timer_event() {
    if (M6800.counter >= M6800.compare_pos) {
        M6800.compare_pos = next_period(M6800.compare_pos);
        M6800.tcsr |= TCSR_OCF;
        M6800.unread_flags |= TCSR_OCF;
        recompute_timer_irq();
        if (!(rCC & M6800_I) && (M6800.tcsr & TCSR_EOCI)) enter_interrupt(M6800_VEC_OCI);
    }
    if (M6800.counter >= M6800.overflow_pos) {
        M6800.overflow_pos = next_period(M6800.overflow_pos);
        M6800.tcsr |= TCSR_TOF;
        M6800.unread_flags |= TCSR_TOF;
        recompute_timer_irq();
        if (!(rCC & M6800_I) && (M6800.tcsr & TCSR_ETOI)) enter_interrupt(M6800_VEC_TOI);
    }
    // One left pending with I clear by a status-register write: taken here,
    // at the instruction boundary.
    if (M6800.timer_irq && !(rCC & M6800_I)) take_timer_irq();
    end_sleep_on_request();
    update_next_timer_event();
}

// Charges n cycles: the slice's counter and the free-running counter.
static M6800_INLINE void charge(int32_t n) {
    m6800_cycles_left -= n;
    M6800.counter += uint32_t(n);
    if (M6800.counter >= next_timer_event) m6800_check_timer_event();
}

// Lets time pass up to the next timer event or the end of the slice.
static void m6800_eat_cycles() {
    if (M6800.counter >= next_timer_event) m6800_check_timer_event();
    int32_t n = int32_t(next_timer_event - M6800.counter);
    if (m6800_cycles_left < n) n = m6800_cycles_left;
    if (n > 0) charge(n);
}

static void m6800_illegal(uint32_t op) {
    logerror("M6808: illegal opcode: address %04X, op %02X\n", unsigned(M6800.prev_pc & 0xFFFF), unsigned(op));
}

static void hd63701_trap(uint32_t op) {
    m6800_illegal(op);
    enter_interrupt(M6800_VEC_TRAP);
}

#include "cpu/m6800/m6800ops.h"

// ---------------------------------------------------------------------------
// The opcode tables.

namespace {

using OpHandler = void (*)();

template <int V, int OP>
void table_handler() {
    exec<V, false>(OP);
}

template <int V, size_t... I>
constexpr std::array<OpHandler, 256> make_op_table(std::index_sequence<I...>) {
    return {&table_handler<V, int(I)>...};
}

constexpr std::array<OpHandler, 256> op_tables[3] = {make_op_table<M6800_SET>(std::make_index_sequence<256>()),
                                                     make_op_table<M6803_SET>(std::make_index_sequence<256>()),
                                                     make_op_table<HD63701_SET>(std::make_index_sequence<256>())};

void install_tables(int variant) {
    M6800.op_table = op_tables[variant].data();
    M6800.cycle_table = cycle_tables[variant]->data();
}

}  // namespace

// TAP, CLI and SEI each run one further instruction before they check the
// lines; when that one is TAP, CLI or SEI again, it does the same inside the
// first. The chain is run as a loop: the flag changes in program order, the
// innermost instruction, then for each level outwards its charge and its
// line check. A chain longer than the bound runs its last TAP, CLI or SEI as
// a plain instruction, so that memory full of them cannot hold the CPU.
void m6800_one_more_instruction() {
    M6800.prev_pc = rPC;
    uint8_t op = cpu_opcode_base[rPC];
    if (op != 0x06 && op != 0x0E && op != 0x0F) {
        rPC++;
        M6800.op_table[op]();
        charge(M6800.cycle_table[op]);
        m6800_check_irq_lines();
        return;
    }
    int32_t depth = 0;
    for (;;) {
        M6800.prev_pc = rPC;
        uint8_t op = ROP();
        bool flag_op = op == 0x06 || op == 0x0E || op == 0x0F;
        if (flag_op) {
            if (op == 0x06) rCC = uint8_t(rA | 0xC0);
            else if (op == 0x0E) rCC &= uint8_t(~M6800_I);
            else rCC |= M6800_I;
            if (depth < M6800_ZERO_COST_RUN_MAX) {
                depth++;
                continue;
            }
        } else {
            M6800.op_table[op]();
        }
        charge(M6800.cycle_table[op]);
        m6800_check_irq_lines();
        break;
    }
    const int32_t flag_op_cycles = M6800.cycle_table[0x0E];
    while (depth-- > 0) {
        charge(flag_op_cycles);
        m6800_check_irq_lines();
    }
}

// ---------------------------------------------------------------------------
// The execution loops.

// Slice start: rebase the counter and the event positions, charge the
// interrupt entries made between slices. The owed cycles are cleared before
// the timer check, so an entry that the check makes is charged too.
static void slice_start(int32_t cycles) {
    uint32_t wraps = M6800.counter & 0xFFFF0000u;
    M6800.compare_pos -= wraps;
    M6800.overflow_pos -= wraps;
    M6800.counter -= wraps;
    update_next_timer_event();
    m6800_cycles_left = cycles - M6800.interrupt_cycles;
    M6800.counter += uint32_t(M6800.interrupt_cycles);
    M6800.interrupt_cycles = 0;
    if (M6800.counter >= next_timer_event) m6800_check_timer_event();
}

static void slice_end() {
    int32_t owed = M6800.interrupt_cycles;
    M6800.interrupt_cycles = 0;
    m6800_cycles_left -= owed;
    M6800.counter += uint32_t(owed);
    if (M6800.counter >= next_timer_event) m6800_check_timer_event();
}

namespace {
// The run of instructions that cost nothing: its length and the cycle count
// it began at (any charge changes the count and so starts a new run).
int32_t zero_run = 0;
int32_t zero_run_mark = 0;
}  // namespace

static void zero_cost_step() {
    if (m6800_cycles_left != zero_run_mark) {
        zero_run_mark = m6800_cycles_left;
        zero_run = 0;
    }
    if (++zero_run >= M6800_ZERO_COST_RUN_MAX) {
        zero_run = 0;
        m6800_eat_cycles();
    }
}

// One instruction of the loop: its action, then its charge from the loop's
// table. A long run of instructions that cost nothing ends in an idle step.
template <int V>
static M6800_INLINE void run_op(uint32_t op) {
    exec<V, true>(op);
    const int32_t c = (*cycle_tables[V])[op];
    if (c == 0) zero_cost_step();
    else charge(c);
}

#define M6800_CASE(n) case (n): run_op<V>(n); break;
#define M6800_CASE4(n) M6800_CASE(n) M6800_CASE(n + 1) M6800_CASE(n + 2) M6800_CASE(n + 3)
#define M6800_CASE16(n) M6800_CASE4(n) M6800_CASE4(n + 4) M6800_CASE4(n + 8) M6800_CASE4(n + 12)
#define M6800_CASE64(n) M6800_CASE16(n) M6800_CASE16(n + 16) M6800_CASE16(n + 32) M6800_CASE16(n + 48)

template <int V>
static int32_t run_slice(int32_t cycles) {
    if (!cpu_opcode_base || !active_read_table) {
        // No memory to run from.
        m6800_cycles_left = 0;
        return cycles;
    }
    slice_start(cycles);
    const uint8_t idle_bits = V == HD63701_SET ? (WAIT_WAI | WAIT_SLP) : WAIT_WAI;
    if (M6800.wait_state & idle_bits) {
        m6800_eat_cycles();
    } else {
        zero_run = 0;
        zero_run_mark = m6800_cycles_left;
        do {
            M6800.prev_pc = rPC;
#if defined(__OPTIMIZE__) && !defined(__SANITIZE_ADDRESS__) && !defined(VORN_SANITIZE) && !defined(VORN_LIGHT_INLINING)
            switch (ROP()) { M6800_CASE64(0) M6800_CASE64(64) M6800_CASE64(128) M6800_CASE64(192) }
#else
            // Unoptimised, sanitizer and lightly inlined builds decode
            // through the one body, which compiles in a fraction of the time
            // and behaves the same.
            run_op<V>(ROP());
#endif
        } while (m6800_cycles_left > 0);
    }
    slice_end();
    return cycles - m6800_cycles_left;
}

int32_t m6800_cpu_execute(int32_t cycles) { return run_slice<M6800_SET>(cycles); }
int32_t m6803_cpu_execute(int32_t cycles) { return run_slice<M6803_SET>(cycles); }
int32_t hd63701_cpu_execute(int32_t cycles) { return run_slice<HD63701_SET>(cycles); }

// ---------------------------------------------------------------------------
// Lines.

void m6800_cpu_set_nmi_line(int32_t state) {
    if (uint8_t(state) == M6800.nmi_state) return;
    M6800.nmi_state = uint8_t(state);
    if (state != 0) enter_interrupt(M6800_VEC_NMI);
}

void m6800_cpu_set_irq_line(int32_t line, int32_t state) {
    if (line == 0) {
        if (uint8_t(state) == M6800.irq_state) return;
        M6800.irq_state = uint8_t(state);
        if (state != 0) {
            m6800_check_irq_lines();
            end_sleep_on_request();
        }
        return;
    }
    if (line != 1) return;
    uint8_t old = M6800.tin_state;
    if (uint8_t(state) == old) return;
    M6800.tin_state = uint8_t(state);
    bool rising = state != 0 && old == 0;
    bool falling = state == 0;
    bool active = (M6800.tcsr & TCSR_IEDG) ? rising : falling;
    if (!active) return;
    M6800.tcsr |= TCSR_ICF;
    M6800.unread_flags |= TCSR_ICF;
    M6800.capture = uint16_t(M6800.counter);
    recompute_timer_irq();
    if (!(rCC & M6800_I)) take_timer_irq();
    if (!(rCC & M6800_I)) m6800_check_irq_lines();
    end_sleep_on_request();
}

void m6800_cpu_set_irq_callback(IrqCallback callback) { M6800.ack_callback = callback; }

// ---------------------------------------------------------------------------
// On-chip registers.

static uint8_t port_output(uint8_t latch, uint8_t ddr) { return uint8_t((latch & ddr) | (ddr ^ 0xFF)); }

// Re-aims the compare after a write to the counter or the compare register.
static void reaim_compare() {
    uint32_t high = M6800.counter & 0xFFFF0000u;
    if ((M6800.compare_pos & 0xFFFF) < (M6800.counter & 0xFFFF)) high += 0x10000u;
    M6800.compare_pos = high | (M6800.compare_pos & 0xFFFF);
    update_next_timer_event();
}

static void set_counter_low(uint32_t value) {
    M6800.counter = (M6800.counter & 0xFFFF0000u) | (value & 0xFFFF);
    M6800.overflow_pos = (M6800.counter & 0xFFFF0000u) | 0xFFFF;
    reaim_compare();
}

// A write of the output compare register clears OCF when the status register
// was read with OCF set since the flag rose.
static void write_compare_byte(int shift, uint32_t data) {
    if (!(M6800.unread_flags & TCSR_OCF) && (M6800.tcsr & TCSR_OCF)) {
        M6800.tcsr &= uint8_t(~TCSR_OCF);
        recompute_timer_irq();
    }
    uint32_t mask = 0xFFu << shift;
    if (((M6800.compare_pos & mask) >> shift) == (data & 0xFF)) return;
    M6800.compare_pos = (M6800.compare_pos & ~mask) | ((data & 0xFF) << shift);
    reaim_compare();
}

// A flag whose rise has been seen through a status read is cleared by reading
// its data register.
static void clear_flag_if_read(uint8_t flag) {
    if (!(M6800.unread_flags & flag)) {
        M6800.tcsr &= uint8_t(~flag);
        recompute_timer_irq();
    }
}

uint32_t m6803_on_chip_registers_r(uint32_t offset) {
    switch (offset) {
    case 0x00: return M6800.ddr1;
    case 0x01: return M6800.ddr2;
    case 0x02:
        return ((io_port_read(M6803_PORT1) & ~M6800.ddr1) | (M6800.port1_out & M6800.ddr1)) & 0xFF;
    case 0x03:
        return ((io_port_read(M6803_PORT2) & ~M6800.ddr2) | (M6800.port2_out & M6800.ddr2)) & 0xFF;
    case 0x08:
        M6800.unread_flags = 0;
        return M6800.tcsr;
    case 0x09:
        clear_flag_if_read(TCSR_TOF);
        return (M6800.counter >> 8) & 0xFF;
    case 0x0A: return M6800.counter & 0xFF;
    case 0x0B: return (M6800.compare_pos >> 8) & 0xFF;
    case 0x0C: return M6800.compare_pos & 0xFF;
    case 0x0D:
        clear_flag_if_read(TCSR_ICF);
        return M6800.capture >> 8;
    case 0x0E: return M6800.capture & 0xFF;
    case 0x14:
        logerror("CPU #%d PC %04x: read RAM control register\n", active_cpu_num(), unsigned(rPC));
        return M6800.ram_control;
    default:
        if ((offset >= 0x04 && offset <= 0x07) || (offset >= 0x0F && offset <= 0x13))
            logerror("CPU #%d PC %04x: warning - read from unsupported internal register %02x\n", active_cpu_num(),
                     unsigned(rPC), unsigned(offset));
        else
            logerror("CPU #%d PC %04x: warning - read from reserved internal register %02x\n", active_cpu_num(),
                     unsigned(rPC), unsigned(offset));
        return 0;
    }
}

void m6803_on_chip_registers_w(uint32_t offset, uint32_t data) {
    data &= 0xFF;
    switch (offset) {
    case 0x00:
        if (data == M6800.ddr1) return;
        M6800.ddr1 = uint8_t(data);
        io_port_write(M6803_PORT1, port_output(M6800.port1_out, M6800.ddr1));
        return;
    case 0x01:
        if (data == M6800.ddr2) return;
        M6800.ddr2 = uint8_t(data);
        if (M6800.ddr2 & 0x02)
            logerror("CPU #%d PC %04x: warning - port 2 bit 1 set as output (OLVL) - not supported\n",
                     active_cpu_num(), unsigned(rPC));
        io_port_write(M6803_PORT2, port_output(M6800.port2_out, M6800.ddr2));
        return;
    case 0x02:
        M6800.port1_out = uint8_t(data);
        io_port_write(M6803_PORT1, port_output(M6800.port1_out, M6800.ddr1));
        return;
    case 0x03:
        M6800.port2_out = uint8_t(data);
        io_port_write(M6803_PORT2, port_output(M6800.port2_out, M6800.ddr2));
        return;
    case 0x08:
        // The flags are read-only: a write changes the enables, IEDG and OLVL.
        // An interrupt this enables is not entered from inside the write (its
        // pushes could land on these registers again): the next timer check,
        // after the instruction, takes it.
        M6800.tcsr = uint8_t((M6800.tcsr & 0xE0) | (data & 0x1F));
        recompute_timer_irq();
        end_sleep_on_request();
        update_next_timer_event();
        return;
    case 0x09:
        M6800.counter_latch = uint8_t(data);
        set_counter_low(0xFFF8);
        return;
    case 0x0A: set_counter_low((uint32_t(M6800.counter_latch) << 8) | data); return;
    case 0x0B: write_compare_byte(8, data); return;
    case 0x0C: write_compare_byte(0, data); return;
    case 0x0D:
    case 0x0E:
        logerror("CPU #%d PC %04x: warning - write %02x to read only internal register %02x\n", active_cpu_num(),
                 unsigned(rPC), unsigned(data), unsigned(offset));
        return;
    case 0x14:
        M6800.ram_control = uint8_t(data);
        logerror("CPU #%d PC %04x: write %02x to RAM control register\n", active_cpu_num(), unsigned(rPC),
                 unsigned(data));
        return;
    default:
        if ((offset >= 0x04 && offset <= 0x07) || (offset >= 0x0F && offset <= 0x13))
            logerror("CPU #%d PC %04x: warning - write %02x to unsupported internal register %02x\n",
                     active_cpu_num(), unsigned(rPC), unsigned(data), unsigned(offset));
        else
            logerror("CPU #%d PC %04x: warning - write %02x to reserved internal register %02x\n", active_cpu_num(),
                     unsigned(rPC), unsigned(data), unsigned(offset));
        return;
    }
}

// ---------------------------------------------------------------------------
// Reset and exit.

static void reset_common() {
    rCC |= M6800_I | 0xC0;
    if (active_read_table) {
        M6800.pc.d = RM16(M6800_VEC_RESET);
        change_pc();
    }
    install_tables(M6800_SET);
    M6800.wait_state = M6800.nmi_state = M6800.irq_state = M6800.tin_state = 0;
    M6800.ddr1 = M6800.ddr2 = 0;
    M6800.tcsr = M6800.unread_flags = M6800.timer_irq = 0;
    M6800.counter = 0;
    M6800.compare_pos = 0xFFFF;
    M6800.overflow_pos = 0xFFFF;
    M6800.ram_control |= 0x40;
    update_next_timer_event();
}

void m6800_cpu_reset(const void*) { reset_common(); }
void m6802_cpu_reset(const void*) { reset_common(); }
void m6808_cpu_reset(const void*) { reset_common(); }
void m6801_cpu_reset(const void*) {
    reset_common();
    install_tables(M6803_SET);
}
void m6803_cpu_reset(const void*) {
    reset_common();
    install_tables(M6803_SET);
}
void hd63701_cpu_reset(const void*) {
    reset_common();
    install_tables(HD63701_SET);
}

void m6800_cpu_exit() {}

// ---------------------------------------------------------------------------
// Context and registers.

uint32_t m6800_cpu_get_context(void* buffer) {
    if (buffer) std::memcpy(buffer, &M6800, sizeof(M6800));
    return sizeof(M6800);
}

void m6800_cpu_set_context(const void* buffer) {
    if (buffer) std::memcpy(&M6800, buffer, sizeof(M6800));
    rCC |= 0xC0;
    if (!M6800.op_table || !M6800.cycle_table) install_tables(M6800_SET);
    update_next_timer_event();
    if (!active_read_table) return;
    change_pc();
    m6800_check_irq_lines();
}

uint32_t m6800_cpu_get_pc() { return rPC; }

void m6800_cpu_set_pc(uint32_t value) {
    M6800.pc.d = value & 0xFFFF;
    if (active_read_table) change_pc();
}

uint32_t m6800_cpu_get_sp() { return rS; }
void m6800_cpu_set_sp(uint32_t value) { M6800.s.d = value & 0xFFFF; }

static uint32_t reg_of(const M6800Context& c, int32_t regnum) {
    switch (regnum) {
    case M6800_PC: return c.pc.w.l;
    case M6800_S: return c.s.w.l;
    case M6800_A: return c.d.b.h;
    case M6800_B: return c.d.b.l;
    case M6800_X: return c.x.w.l;
    case M6800_CC: return c.cc | 0xC0u;
    case M6800_NMI_STATE: return c.nmi_state;
    case M6800_IRQ_STATE: return c.irq_state;
    default: return 0;
    }
}

// Stack word n (register -2 - n): the address, or -1 when it would reach 0xFFFF.
static int32_t stack_word_address(int32_t regnum) {
    uint32_t a = uint32_t(rS) + 2u * uint32_t(-2 - int64_t(regnum));
    return a < 0xFFFF ? int32_t(a) : -1;
}

uint32_t m6800_cpu_get_reg(int32_t regnum) {
    if (regnum == REG_PREVIOUSPC) return M6800.prev_pc & 0xFFFF;
    if (regnum < -1) {
        int32_t a = stack_word_address(regnum);
        if (a < 0 || !active_read_table) return 0;
        return RM16(uint32_t(a));
    }
    return reg_of(M6800, regnum);
}

void m6800_cpu_set_reg(int32_t regnum, uint32_t value) {
    if (regnum < -1) {
        int32_t a = stack_word_address(regnum);
        if (a < 0 || !active_read_table) return;
        WM(uint32_t(a), value >> 8);
        WM(uint32_t(a) + 1, value);
        return;
    }
    switch (regnum) {
    case M6800_PC: M6800.pc.d = value & 0xFFFF; break;
    case M6800_S: M6800.s.d = value & 0xFFFF; break;
    case M6800_A: rA = uint8_t(value); break;
    case M6800_B: rB = uint8_t(value); break;
    case M6800_X: M6800.x.d = value & 0xFFFF; break;
    case M6800_CC: rCC = uint8_t(value | 0xC0); break;
    case M6800_NMI_STATE: m6800_cpu_set_nmi_line(int32_t(value)); break;
    case M6800_IRQ_STATE: m6800_cpu_set_irq_line(0, int32_t(value)); break;
    default: break;
    }
}

// ---------------------------------------------------------------------------
// Information texts.

namespace {
const char register_layout[] = {1, 2, 6, 3, 4, 5, char(0xFF), 7, 8, 9, 0};
const char window_layout[] = {27, 0, 53, 4, 0, 0, 26, 22, 27, 5, 53, 8, 27, 14, 53, 8, 0, 23, 80, 1};
}  // namespace

const char* m6800_cpu_info(const void* context, int32_t query) {
    static char buffer[16][48];
    static int which = 0;
    which = (which + 1) % 16;
    char* out = buffer[which];
    out[0] = 0;
    const M6800Context& c = context ? *static_cast<const M6800Context*>(context) : M6800;
    static const char* const formats[] = {nullptr, "PC:%04X", "S:%04X", "A:%02X", "B:%02X", "X:%04X",
                                          "CC:%02X", nullptr,   "NMI:%X", "IRQ:%X"};
    if (query >= 1 && query <= 9 && formats[query]) {
        std::snprintf(out, 48, formats[query], unsigned(reg_of(c, query)));
        return out;
    }
    switch (query) {
    case CORE_TEXT_FLAGS: {
        uint8_t f = uint8_t(c.cc | 0xC0);
        std::snprintf(out, 48, "%c%c%c%c%c%c%c%c", f & 0x80 ? '?' : '.', f & 0x40 ? '?' : '.', f & 0x20 ? 'H' : '.',
                      f & 0x10 ? 'I' : '.', f & 0x08 ? 'N' : '.', f & 0x04 ? 'Z' : '.', f & 0x02 ? 'V' : '.',
                      f & 0x01 ? 'C' : '.');
        return out;
    }
    case CORE_TEXT_NAME: return "M6800";
    case CORE_TEXT_FAMILY: return "Motorola 6800";
    case CORE_TEXT_VERSION: return "1.1";
    case CORE_TEXT_SOURCE: return "cpu/m6800/m6800";
    case CORE_TEXT_CREDITS: return "M6800 family core of the VornCE3 team";
    case CORE_TEXT_REG_LAYOUT: return register_layout;
    case CORE_TEXT_WIN_LAYOUT: return window_layout;
    default: return out;
    }
}

// The other types answer their name and the M6800's two layouts themselves.
template <const char* NAME>
static const char* typed_info(const void* context, int32_t query) {
    switch (query) {
    case CORE_TEXT_NAME: return NAME;
    case CORE_TEXT_REG_LAYOUT: return register_layout;
    case CORE_TEXT_WIN_LAYOUT: return window_layout;
    default: return m6800_cpu_info(context, query);
    }
}

namespace {
constexpr char name_m6801[] = "M6801";
constexpr char name_m6802[] = "M6802";
constexpr char name_m6803[] = "M6803";
constexpr char name_m6808[] = "M6808";
constexpr char name_hd63701[] = "HD63701";
}  // namespace

const char* m6801_cpu_info(const void* context, int32_t query) { return typed_info<name_m6801>(context, query); }
const char* m6802_cpu_info(const void* context, int32_t query) { return typed_info<name_m6802>(context, query); }
const char* m6803_cpu_info(const void* context, int32_t query) { return typed_info<name_m6803>(context, query); }
const char* m6808_cpu_info(const void* context, int32_t query) { return typed_info<name_m6808>(context, query); }
const char* hd63701_cpu_info(const void* context, int32_t query) { return typed_info<name_hd63701>(context, query); }

// ---------------------------------------------------------------------------
// The table rows.

namespace {

template <int32_t (*execute)(int32_t)>
constexpr CpuCoreOps make_row(uint32_t type, void (*reset)(const void*), const char* (*info)(const void*, int32_t),
                              int32_t (*dasm)(char*, uint32_t)) {
    return CpuCoreOps{type,
                      reset,
                      m6800_cpu_exit,
                      execute,
                      nullptr,
                      m6800_cpu_get_context,
                      m6800_cpu_set_context,
                      m6800_cpu_get_pc,
                      m6800_cpu_set_pc,
                      m6800_cpu_get_sp,
                      m6800_cpu_set_sp,
                      m6800_cpu_get_reg,
                      m6800_cpu_set_reg,
                      m6800_cpu_set_nmi_line,
                      m6800_cpu_set_irq_line,
                      m6800_cpu_set_irq_callback,
                      nullptr,
                      nullptr,
                      nullptr,
                      info,
                      dasm,
                      1,
                      0,
                      &m6800_cycles_left,
                      1.0,
                      0,
                      1,
                      2,
                      mem_read_byte_a16,
                      mem_write_byte_a16,
                      opcode_base_update_a16,
                      0,
                      16,
                      1,
                      1,
                      4,
                      12,
                      4,
                      0,
                      run_slice_in_steps<m6800_cpu_set_context, m6800_cpu_get_pc, opcode_base_update_a16, execute,
                                         m6800_cpu_get_context>};
}

}  // namespace

const CpuCoreOps m6800_core_ops =
    make_row<m6800_cpu_execute>(CPU_M6800, m6800_cpu_reset, m6800_cpu_info, m6800_cpu_dasm);
const CpuCoreOps m6801_core_ops =
    make_row<m6803_cpu_execute>(CPU_M6801, m6801_cpu_reset, m6801_cpu_info, m6801_cpu_dasm);
const CpuCoreOps m6802_core_ops =
    make_row<m6800_cpu_execute>(CPU_M6802, m6802_cpu_reset, m6802_cpu_info, m6801_cpu_dasm);
const CpuCoreOps m6803_core_ops =
    make_row<m6803_cpu_execute>(CPU_M6803, m6803_cpu_reset, m6803_cpu_info, m6801_cpu_dasm);
const CpuCoreOps m6808_core_ops =
    make_row<m6800_cpu_execute>(CPU_M6808, m6808_cpu_reset, m6808_cpu_info, m6801_cpu_dasm);
const CpuCoreOps hd63701_core_ops =
    make_row<hd63701_cpu_execute>(CPU_HD63701, hd63701_cpu_reset, hd63701_cpu_info, m6801_cpu_dasm);
