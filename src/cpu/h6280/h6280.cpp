// HuC6280 CPU core: row 11 of the CPU-type table.
//
// A 65C02-style CPU with the chip's own instructions (MMU transfers, block
// transfers, register swaps and clears, the video port stores, TST, BSR,
// SET and the T mode it starts), an MMU that maps the 16-bit logical space
// onto the 21-bit physical bus in 8 KiB pages, an interrupt controller with
// IRQ1, IRQ2 and the timer beside the NMI, and the on-chip timer.
//
// Covers the published instruction set and cycle counts, decimal mode, T
// mode, the interrupt controller's mask and pending registers and the timer
// as the boards reach them through h6280_irq_status_r, h6280_irq_control_w,
// h6280_timer_r and h6280_timer_control_w. IRQs are taken as soon as a line
// is asserted, unmasked, with I clear (inside the set-line call, CLI, PLP,
// RTI or a mask write); their 7 cycles are charged to the slice through
// `extra_cycles`.
//
// The timer runs on the CPU clock: instruction cycles, interrupt entries and
// the cycles a branch to itself skips all count. At expiry it reloads itself
// (period ((d & 0x7F) + 1) * 1024 cycles) and sets its request, which stays
// set until the acknowledge write clears it.
//
// Opcodes and operands are read straight from the opcode and operand bases
// at the physical address, for the logical pages whose bank lies wholly in
// the memory those bases cover; any other page (RAM or I/O that TAM put under
// the PC) is fetched through the memory dispatch. The bases themselves are
// set by the scheduler before each slice and never moved in it.
//
// Left out: the clock-speed switch (CSL and CSH are 2-cycle no-ops: each
// board's slot gives the chip the clock it runs at), the bus cycles inside
// an instruction, and the video and sound parts of the chip.
#include "cpu/h6280/h6280.h"

#include <array>
#include <climits>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <utility>

#include "core/cpuintrf.h"
#include "core/errorlog.h"
#include "core/memory.h"
#include "core/opbase_refresh.h"
#include "cpu/h6280/h6280tables.h"

#define ALWAYS_INLINE inline __attribute__((always_inline))

int32_t h6280_cycles_left = 0;

// Cycles the scheduler took back from the running slice (an interrupt line
// change or a suspension ends the slice early): they never ran, so the timer
// does not count them.
static int32_t h6280_cycles_burned = 0;

namespace {

H6280Context M;

#define PCW M.pc.w.l

// Per logical page, during a slice: where its opcode and operand bytes are,
// and where its data is when its whole bank is plain memory of the CPU's
// region (element 0) in the read or the write table. Each is a host pointer
// to index by the logical address (the memory's base plus the page's
// physical start, minus its logical start), or null: then the access goes
// through the dispatch. Outside execute all are null.
const uint8_t* opcode_page[8];
const uint8_t* operand_page[8];
const uint8_t* read_page[8];
uint8_t* write_page[8];
// Pages whose whole bank is one memory bank (elements 1-16) with the plain
// bank routine: the bank number and what turns a logical address into the
// offset inside the bank; 0 when not. The bank's base is read at each
// access, so bank switches during the slice take effect at once.
uint8_t read_bank[8], write_bank[8];
int32_t read_delta[8], write_delta[8];

// The loop of a slice runs while the cycles left are above this; raising it
// ends the loop after the current instruction without ending the slice.
int32_t exit_limit = 0;
ALWAYS_INLINE void leave_loop() { exit_limit = INT32_MAX; }

// Set when an instruction has put PC back on its own address (a branch or
// jump to itself): the loop is left and the slice cut.
bool self_jump = false;
// Every instruction that loads PC other than by stepping calls this.
ALWAYS_INLINE void landed() {
    if (__builtin_expect(PCW == M.prev_pc.w.l, 0)) {
        self_jump = true;
        leave_loop();
    }
}

// The address mapping: logical page -> bank, low 13 bits through.
ALWAYS_INLINE uint32_t phys(uint32_t logical) {
    return (uint32_t(M.mmr[(logical >> 13) & 7]) << 13) | (logical & 0x1FFF);
}
// Zero page and stack live in the bank of MMU register 1: logical page 1.
ALWAYS_INLINE uint32_t zpage(uint8_t z) { return 0x2000u | z; }

// Data accesses by logical address: plain memory of the region straight,
// a memory bank through its base, anything else through the dispatch.
__attribute__((noinline)) uint8_t read_other(uint32_t logical) {
    uint32_t i = logical >> 13;
    uint8_t bank = read_bank[i];
    if (bank && memory_bank_base[bank]) return memory_bank_base[bank][int32_t(logical) + read_delta[i]];
    return uint8_t(mem_read_byte_a21(phys(logical)));
}
__attribute__((noinline)) void write_other(uint32_t logical, uint8_t v) {
    uint32_t i = logical >> 13;
    uint8_t bank = write_bank[i];
    if (bank && memory_bank_base[bank]) {
        memory_bank_base[bank][int32_t(logical) + write_delta[i]] = v;
        return;
    }
    mem_write_byte_a21(phys(logical), v);
}
ALWAYS_INLINE uint8_t RM(uint32_t logical) {
    if (logical > 0xFFFF) __builtin_unreachable();
    const uint8_t* page = read_page[logical >> 13];
    if (__builtin_expect(page != nullptr, 1)) return page[logical];
    return read_other(logical);
}
ALWAYS_INLINE void WM(uint32_t logical, uint8_t v) {
    if (logical > 0xFFFF) __builtin_unreachable();
    uint8_t* page = write_page[logical >> 13];
    if (__builtin_expect(page != nullptr, 1)) {
        page[logical] = v;
        return;
    }
    write_other(logical, v);
}

// The byte at logical `pc` from a direct page, else through the dispatch.
ALWAYS_INLINE uint8_t fetch(const uint8_t* const* pages, uint32_t pc) {
    if (pc > 0xFFFF) __builtin_unreachable();
    const uint8_t* page = pages[pc >> 13];
    if (__builtin_expect(page != nullptr, 1)) return page[pc];
    return uint8_t(mem_read_byte_a21(phys(pc)));
}
ALWAYS_INLINE uint8_t ARG() { return fetch(operand_page, PCW++); }
// Both bytes from one page when they lie in it.
ALWAYS_INLINE uint32_t ARG16() {
    uint32_t pc = PCW;
    const uint8_t* page = operand_page[pc >> 13];
    if (__builtin_expect(page != nullptr && (pc & 0x1FFF) != 0x1FFF, 1)) {
        PCW = uint16_t(pc + 2);
        return page[pc] | (uint32_t(page[pc + 1]) << 8);
    }
    uint32_t lo = ARG();
    uint32_t hi = ARG();
    return lo | (hi << 8);
}

// Zero page and stack: offsets 0x000-0x1FF of logical page 1.
ALWAYS_INLINE uint8_t RZ(uint32_t offset) {
    const uint8_t* page = read_page[1];
    if (__builtin_expect(page != nullptr, 1)) return page[0x2000 + offset];
    return read_other(0x2000 + offset);
}
ALWAYS_INLINE void WZ(uint32_t offset, uint8_t v) {
    uint8_t* page = write_page[1];
    if (__builtin_expect(page != nullptr, 1)) {
        page[0x2000 + offset] = v;
        return;
    }
    write_other(0x2000 + offset, v);
}

// The stack: only the low byte of `sp` moves.
ALWAYS_INLINE void push(uint8_t v) {
    WZ(0x100u | M.sp.b.l, v);
    M.sp.b.l--;
}
ALWAYS_INLINE uint8_t pull() {
    M.sp.b.l++;
    return RZ(0x100u | M.sp.b.l);
}

// A vector in the bank of MMU register 7: logical page 7.
void read_vector(uint32_t offset) {
    M.pc.b.l = RM(0xE000u | (offset & 0x1FFF));
    M.pc.b.h = RM(0xE000u | ((offset + 1) & 0x1FFF));
    landed();
}

// The element all 32 blocks of a bank hold in a first-level table, or
// 0xFF when they differ.
uint8_t bank_element(const uint8_t* table, uint8_t bank) {
    const uint8_t* blocks = table + (uint32_t(bank) << 5);
    for (int k = 1; k < 32; k++)
        if (blocks[k] != blocks[0]) return 0xFF;
    return blocks[0];
}

template <class T>
T* page_pointer(T* base, uint32_t page) {
    // base + physical start - logical start, as an address: the sum is only
    // ever indexed with logical addresses of that page.
    intptr_t shift = intptr_t(uint32_t(M.mmr[page]) << 13) - intptr_t(page << 13);
    return reinterpret_cast<T*>(reinterpret_cast<intptr_t>(base) + shift);
}

// The plain routines of banks 1-16.
constexpr mem_read_handler bank_readers[MAX_BANKS + 1] = {
    nullptr, read_bank_1_r, read_bank_2_r, read_bank_3_r, read_bank_4_r, read_bank_5_r, read_bank_6_r,
    read_bank_7_r, read_bank_8_r, read_bank_9_r, read_bank_10_r, read_bank_11_r, read_bank_12_r,
    read_bank_13_r, read_bank_14_r, read_bank_15_r, read_bank_16_r};
constexpr mem_write_handler bank_writers[MAX_BANKS + 1] = {
    nullptr, write_bank_1_w, write_bank_2_w, write_bank_3_w, write_bank_4_w, write_bank_5_w, write_bank_6_w,
    write_bank_7_w, write_bank_8_w, write_bank_9_w, write_bank_10_w, write_bank_11_w, write_bank_12_w,
    write_bank_13_w, write_bank_14_w, write_bank_15_w, write_bank_16_w};

// Sets the page pointers of logical page i for the slice. Opcodes and
// operands come from the bases when the page's bank lies wholly in the
// memory element the last opcode-base update found (the CPU's region or one
// bank), so that base[physical address] is that memory's byte.
void map_page(uint32_t i) {
    uint8_t e = cached_opcode_element;
    uint8_t bank = M.mmr[i];
    uint8_t re = bank_element(active_read_table, bank), we = bank_element(active_write_table, bank);
    bool code = e <= MAX_BANKS && memory_bank_base[e] && cpu_opcode_base && cpu_operand_base && re == e;
    opcode_page[i] = code ? page_pointer<const uint8_t>(cpu_opcode_base, i) : nullptr;
    operand_page[i] = code ? page_pointer<const uint8_t>(cpu_operand_base, i) : nullptr;
    uint8_t* region = memory_bank_base[0];
    read_page[i] = region && re == ELEMENT_RAM ? page_pointer<const uint8_t>(region, i) : nullptr;
    write_page[i] = region && we == ELEMENT_RAM ? page_pointer(region, i) : nullptr;
    int32_t shift = int32_t(uint32_t(bank) << 13) - int32_t(i << 13);
    bool rb = re >= ELEMENT_BANK1 && re <= MAX_BANKS && read_handler_slots[re].handler == bank_readers[re];
    read_bank[i] = rb ? re : 0;
    read_delta[i] = rb ? shift - int32_t(read_handler_slots[re].offset) : 0;
    bool wb = we >= ELEMENT_BANK1 && we <= MAX_BANKS && write_handler_slots[we].handler == bank_writers[we];
    write_bank[i] = wb ? we : 0;
    write_delta[i] = wb ? shift - int32_t(write_handler_slots[we].offset) : 0;
}

void map_pages() {
    for (uint32_t i = 0; i < 8; i++) map_page(i);
}

void unmap_pages() {
    for (uint32_t i = 0; i < 8; i++) {
        opcode_page[i] = operand_page[i] = read_page[i] = write_page[i] = nullptr;
        read_bank[i] = write_bank[i] = 0;
    }
}

// ---------------------------------------------------------------------------
// Timer.

__attribute__((noinline)) void timer_expire() {
    int32_t period = M.timer_load > 0 ? M.timer_load : h6280tab::TIMER_STEP;
    M.timer_value = period - (-M.timer_value) % period;
    h6280_cpu_set_irq_line(H6280_TIMER_LINE, 1);
}

// Counts `n` cycles of a running timer.
ALWAYS_INLINE void timer_count(int32_t n) {
    M.timer_value -= n;
    if (M.timer_value <= 0) timer_expire();
}

// ---------------------------------------------------------------------------
// Interrupt entry: PC and P (B clear) pushed, I set, D and T cleared, the
// vector read from the bank of MMU register 7; 7 cycles for the slice to
// charge, counted by the timer now.
void interrupt_entry(uint32_t vector) {
    M.extra_cycles += h6280tab::INTERRUPT_CYCLES;
    push(M.pc.b.h);
    push(M.pc.b.l);
    M.p &= ~H6280_B;
    push(M.p);
    M.p = uint8_t((M.p & ~(H6280_D | H6280_T)) | H6280_I);
    read_vector(vector);
    if (M.timer_status) timer_count(h6280tab::INTERRUPT_CYCLES);
}

#include "cpu/h6280/h6280ops.h"

constexpr std::array<H6280Handler, 256> t_op_table = make_t_table();

}  // namespace

const std::array<H6280Handler, 256> h6280_op_table = make_op_table(std::make_index_sequence<256>{});

// ---------------------------------------------------------------------------
// Interrupts.

void h6280_check_irq_lines() {
    if (M.irq_state[H6280_IRQ1_LINE] && !(M.irq_mask & H6280_MASK_IRQ1)) {
        interrupt_entry(H6280_IRQ1_VEC);
        if (M.irq_callback) M.irq_callback(H6280_IRQ1_LINE);
    } else if (M.irq_state[H6280_IRQ2_LINE] && !(M.irq_mask & H6280_MASK_IRQ2)) {
        interrupt_entry(H6280_IRQ2_VEC);
        if (M.irq_callback) M.irq_callback(H6280_IRQ2_LINE);
    } else if (M.irq_state[H6280_TIMER_LINE] && !(M.irq_mask & H6280_MASK_TIMER)) {
        // The timer's request stays set until the program acknowledges it.
        interrupt_entry(H6280_TIMER_VEC);
    }
}

void h6280_cpu_set_nmi_line(int32_t state) {
    if (state == M.nmi_state) return;
    M.nmi_state = state;
    if (state) interrupt_entry(H6280_NMI_VEC);
}

void h6280_cpu_set_irq_line(int32_t line, int32_t state) {
    if (line < H6280_IRQ1_LINE || line > H6280_TIMER_LINE) return;
    M.irq_state[line] = state;
    if (!state || (M.p & H6280_I)) return;
    h6280_check_irq_lines();
}

void h6280_cpu_set_irq_callback(IrqCallback callback) { M.irq_callback = callback; }

// ---------------------------------------------------------------------------
// The interrupt controller and the timer as the boards' maps reach them.

uint32_t h6280_irq_status_r(uint32_t offset) {
    switch (offset) {
    case 0: return M.irq_mask;
    case 1:
        return (M.irq_state[H6280_IRQ2_LINE] ? H6280_MASK_IRQ2 : 0) | (M.irq_state[H6280_IRQ1_LINE] ? H6280_MASK_IRQ1 : 0) |
               (M.irq_state[H6280_TIMER_LINE] ? H6280_MASK_TIMER : 0);
    default: return 0;
    }
}

void h6280_irq_control_w(uint32_t offset, uint32_t data) {
    switch (offset) {
    case 0:
        M.irq_mask = uint8_t(data & 7);
        if (!(M.p & H6280_I)) h6280_check_irq_lines();
        break;
    case 1:
        // Acknowledge: the timer's request is cleared; the count runs on.
        M.irq_state[H6280_TIMER_LINE] = 0;
        break;
    default: break;
    }
}

uint32_t h6280_timer_r(uint32_t offset) {
    switch (offset) {
    case 0: return M.timer_value > 0 ? uint32_t((M.timer_value - 1) / h6280tab::TIMER_STEP) & 0x7F : 0;
    case 1: return M.timer_status;
    default: return 0;
    }
}

void h6280_timer_control_w(uint32_t offset, uint32_t data) {
    switch (offset) {
    case 0:
        M.timer_load = int32_t((data & 0x7F) + 1) * h6280tab::TIMER_STEP;
        M.timer_value = M.timer_load;
        break;
    case 1:
        if ((data & 1) && !M.timer_status) {
            M.timer_value = M.timer_load;
            leave_loop();  // the slice goes on counting the timer
        }
        M.timer_status = uint8_t(data & 1);
        break;
    default: break;
    }
}

// ---------------------------------------------------------------------------
// Execute, reset, exit.

namespace {

#define H6280_CASE(n) \
    case (n): op<(n)>(); break;
#define H6280_CASE4(n) H6280_CASE(n) H6280_CASE(n + 1) H6280_CASE(n + 2) H6280_CASE(n + 3)
#define H6280_CASE16(n) H6280_CASE4(n) H6280_CASE4(n + 4) H6280_CASE4(n + 8) H6280_CASE4(n + 12)
#define H6280_CASE64(n) H6280_CASE16(n) H6280_CASE16(n + 16) H6280_CASE16(n + 32) H6280_CASE16(n + 48)

ALWAYS_INLINE void dispatch(uint8_t opcode) {
#if defined(__OPTIMIZE__) && !defined(__SANITIZE_ADDRESS__) && !defined(VORN_SANITIZE)
    // Written out as a switch so that an optimised build inlines every
    // handler into the loop; the same handlers as the table.
    switch (opcode) { H6280_CASE64(0) H6280_CASE64(64) H6280_CASE64(128) H6280_CASE64(192) }
#else
    h6280_op_table[opcode]();
#endif
}

// The instruction after SET: T is cleared, and ADC, AND, EOR and ORA run in
// T mode.
__attribute__((noinline)) void dispatch_after_set(uint8_t opcode) {
    M.p &= ~H6280_T;
    if (t_op_table[opcode])
        t_op_table[opcode]();
    else
        h6280_op_table[opcode]();
}

// A branch or jump to itself ends the slice, or with the timer running,
// runs on to the timer's expiry; the timer counts the cycles skipped.
__attribute__((noinline)) void cut_slice() {
    int32_t skip = h6280_cycles_left;
    if (M.timer_status && M.timer_value > 0 && M.timer_value < skip) skip = M.timer_value;
    h6280_cycles_left -= skip;
    if (M.timer_status) timer_count(skip);
}

// The instruction after SET, with the loop's work after it: the timer
// counts its cycles, and a branch or jump to itself cuts the slice.
__attribute__((noinline)) void run_after_set() {
    int32_t before = h6280_cycles_left;
    h6280_cycles_burned = 0;
    uint32_t at = PCW;
    M.prev_pc.d = at;
    uint8_t opcode = fetch(opcode_page, at);
    PCW = uint16_t(at + 1);
    dispatch_after_set(opcode);
    if (M.timer_status) timer_count(before - h6280_cycles_left - h6280_cycles_burned);
    h6280_cycles_burned = 0;
}

// The loop of a slice while no instruction follows SET, in two forms: with
// the timer counting after every instruction, or (stopped at the start)
// without. It runs until the slice is used up, or until an instruction
// raises `exit_limit` (SET, a pull of P with T set, a start of the timer, a
// jump to itself): the slice then goes on in the form that fits, or is cut.
template <bool TIMER>
__attribute__((flatten)) void run_loop() {
    int32_t last = h6280_cycles_left;
    h6280_cycles_burned = 0;
    do {
        uint32_t at = PCW;
        M.prev_pc.d = at;
        uint8_t opcode = fetch(opcode_page, at);
        PCW = uint16_t(at + 1);
        dispatch(opcode);
        if (TIMER) {
            if (M.timer_status) timer_count(last - h6280_cycles_left - h6280_cycles_burned);
            h6280_cycles_burned = 0;
            last = h6280_cycles_left;
        }
    } while (h6280_cycles_left > exit_limit);
}

void run_slice() {
    bool first = true;
    self_jump = false;
    do {
        exit_limit = 0;
        if (M.p & H6280_T)
            run_after_set();
        else if (M.timer_status)
            run_loop<true>();
        else
            run_loop<false>();
        if (self_jump) {
            self_jump = false;
            if (PCW == M.prev_pc.w.l && h6280_cycles_left > 0) cut_slice();
        }
        first = false;
    } while (h6280_cycles_left > 0 || first);
    exit_limit = 0;
}

}  // namespace

void h6280_cpu_burn(int32_t cycles) {
    if (cycles <= 0) return;
    h6280_cycles_left -= cycles;
    h6280_cycles_burned += cycles;
}

int32_t h6280_cpu_execute(int32_t cycles) {
    h6280_cycles_burned = 0;
    h6280_cycles_left = cycles - M.extra_cycles;
    M.extra_cycles = 0;
    map_pages();
    run_slice();
    unmap_pages();
    h6280_cycles_left -= M.extra_cycles;
    M.extra_cycles = 0;
    return cycles - h6280_cycles_left;
}

void h6280_cpu_reset(const void*) {
    std::memset(&M, 0, sizeof(M));
    M.p = H6280_I | H6280_Z;
    M.sp.d = 0x1FF;
    read_vector(H6280_RESET_VEC);
    // The reload register starts at 0: a period of 1024 cycles.
    M.timer_load = h6280tab::TIMER_STEP;
    M.timer_value = h6280tab::TIMER_STEP;
}

void h6280_cpu_exit() {}

// ---------------------------------------------------------------------------
// Context and registers.

uint32_t h6280_cpu_get_context(void* buffer) {
    if (buffer) std::memcpy(buffer, &M, sizeof(M));
    return sizeof(M);
}

void h6280_cpu_set_context(const void* buffer) {
    if (buffer) std::memcpy(&M, buffer, sizeof(M));
}

uint32_t h6280_cpu_get_pc() { return PCW; }
void h6280_cpu_set_pc(uint32_t value) { M.pc.d = value & 0xFFFF; }
uint32_t h6280_cpu_get_sp() { return M.sp.b.l; }
void h6280_cpu_set_sp(uint32_t value) { M.sp.b.l = uint8_t(value); }

namespace {

uint32_t reg_of(const H6280Context& c, int32_t regnum) {
    switch (regnum) {
    case REG_PREVIOUSPC: return c.prev_pc.w.l;
    case H6280_PC: return c.pc.w.l;
    case H6280_S: return c.sp.b.l;
    case H6280_P: return c.p;
    case H6280_A: return c.a;
    case H6280_X: return c.x;
    case H6280_Y: return c.y;
    case H6280_IRQ_MASK: return c.irq_mask;
    case H6280_TIMER_STATE: return c.timer_status;
    case H6280_NMI_STATE: return uint32_t(c.nmi_state);
    case H6280_IRQ1_STATE: return uint32_t(c.irq_state[0]);
    case H6280_IRQ2_STATE: return uint32_t(c.irq_state[1]);
    case H6280_IRQT_STATE: return uint32_t(c.irq_state[2]);
    default: return 0;
    }
}

// The logical address of stack word k (register -2 - k): S + 2k, without
// the stack's 0x100, as the register interface reads it; none at or above
// 0x1FF.
bool stack_word_address(int32_t regnum, uint32_t* address) {
    uint64_t a = uint64_t(M.sp.b.l) + 2 * (uint64_t(-(int64_t(regnum))) - 2);
    if (a >= 0x1FF) return false;
    *address = uint32_t(a);
    return true;
}

}  // namespace

uint32_t h6280_cpu_get_reg(int32_t regnum) {
    if (regnum < REG_PREVIOUSPC) {
        uint32_t a;
        if (!stack_word_address(regnum, &a)) return 0;
        return RM(a) | (uint32_t(RM(a + 1)) << 8);
    }
    return reg_of(M, regnum);
}

void h6280_cpu_set_reg(int32_t regnum, uint32_t value) {
    if (regnum < REG_PREVIOUSPC) {
        uint32_t a;
        if (!stack_word_address(regnum, &a)) return;
        WM(a, uint8_t(value));
        WM(a + 1, uint8_t(value >> 8));
        return;
    }
    switch (regnum) {
    case H6280_PC: M.pc.d = value & 0xFFFF; break;
    case H6280_S: M.sp.b.l = uint8_t(value); break;
    case H6280_P: M.p = uint8_t(value); break;
    case H6280_A: M.a = uint8_t(value); break;
    case H6280_X: M.x = uint8_t(value); break;
    case H6280_Y: M.y = uint8_t(value); break;
    case H6280_IRQ_MASK:
        M.irq_mask = uint8_t(value);
        if (!(M.p & H6280_I)) h6280_check_irq_lines();
        break;
    case H6280_TIMER_STATE:
        M.timer_status = uint8_t(value);
        leave_loop();
        break;
    case H6280_NMI_STATE: h6280_cpu_set_nmi_line(int32_t(value)); break;
    case H6280_IRQ1_STATE: h6280_cpu_set_irq_line(H6280_IRQ1_LINE, int32_t(value)); break;
    case H6280_IRQ2_STATE: h6280_cpu_set_irq_line(H6280_IRQ2_LINE, int32_t(value)); break;
    case H6280_IRQT_STATE: h6280_cpu_set_irq_line(H6280_TIMER_LINE, int32_t(value)); break;
    default: break;
    }
}

// ---------------------------------------------------------------------------
// Info.

const char* h6280_cpu_info(const void* context, int32_t query) {
    static char buffer[32][48];
    static int which = 0;
    which = (which + 1) % 32;
    char* out = buffer[which];
    out[0] = 0;
    const H6280Context& c = context ? *static_cast<const H6280Context*>(context) : M;
    static const char* const formats[] = {nullptr,  "PC:%04X", "S:%02X",  "P:%02X",   "A:%02X",   "X:%02X",   "Y:%02X",
                                          "IM:%02X", "TMR:%02X", "NMI:%X", "IRQ1:%X", "IRQ2:%X", "IRQT:%X"};
    if (query >= H6280_PC && query <= H6280_IRQT_STATE) {
        std::snprintf(out, 48, formats[query], unsigned(reg_of(c, query)));
        return out;
    }
    switch (query) {
    case CORE_TEXT_FLAGS: {
        static const char letters[] = "NVRBDIZC";
        for (int bit = 7; bit >= 0; bit--) out[7 - bit] = (c.p >> bit) & 1 ? letters[7 - bit] : '.';
        out[8] = 0;
        return out;
    }
    case CORE_TEXT_NAME: return "HuC6280";
    case CORE_TEXT_FAMILY: return "Hudsonsoft 6280";
    case CORE_TEXT_VERSION: return "1.05";
    case CORE_TEXT_SOURCE: return "cpu/h6280/h6280";
    case CORE_TEXT_CREDITS: return "HuC6280 core of the VornCE3 team";
    case CORE_TEXT_REG_LAYOUT: {
        static const char layout[] = {1, 2, 3, 4, 5, 6, char(0xFF), 7, 8, 9, 10, 11, 12, 0};
        return layout;
    }
    case CORE_TEXT_WIN_LAYOUT: {
        static const char layout[] = {25, 0, 55, 4, 0, 0, 24, 22, 25, 5, 55, 8, 25, 14, 55, 8, 0, 23, 80, 1};
        return layout;
    }
    default: return out;
    }
}

// ---------------------------------------------------------------------------
// The table row.

const CpuCoreOps h6280_core_ops = {
    CPU_H6280, h6280_cpu_reset, h6280_cpu_exit, h6280_cpu_execute, h6280_cpu_burn, h6280_cpu_get_context,
    h6280_cpu_set_context, h6280_cpu_get_pc, h6280_cpu_set_pc, h6280_cpu_get_sp, h6280_cpu_set_sp,
    h6280_cpu_get_reg, h6280_cpu_set_reg, h6280_cpu_set_nmi_line, h6280_cpu_set_irq_line,
    h6280_cpu_set_irq_callback, nullptr, nullptr, nullptr, h6280_cpu_info, h6280_cpu_dasm,
    3, 0, &h6280_cycles_left, 1.0, 0, -1, 1,
    mem_read_byte_a21, mem_write_byte_a21, opcode_base_update_a21, 0, 21, 0, 1, 3, 13, 8, 0,
    run_slice_in_steps<h6280_cpu_set_context, h6280_cpu_get_pc, opcode_base_update_a21, h6280_cpu_execute,
                       h6280_cpu_get_context>};
