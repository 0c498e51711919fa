// Intel MCS-48 CPU core: the I8035, I8039, I8048 and N7751 rows (16-19) of
// the CPU-type table.
//
// Covers the whole MCS-48 instruction set with the data sheet's machine
// cycles, the two register banks, the eight-level stack in internal RAM, the
// program-memory bank bit (A11), the timer with its divide-by-32 prescaler,
// the event counter on the falling edges of T1, and the two interrupts: the
// external input, a level taken at the first boundary where EN I is on and no
// routine runs, and the timer or counter overflow, which stays pending until
// taken or cleared by DIS TCNTI. Interrupts are single-level: none is taken
// inside a routine until RETR. With both pending the external one goes first.
//
// Ports, T0, T1, the BUS and external data memory go through the CPU's port
// maps (see i8039.h). A jump to itself in page 0 (the usual wait for an
// interrupt) lets the time until the next timer overflow, or the rest of the
// slice, pass at once.
//
// Left out: the clock output on T0 (ENT0 CLK only logs), the port lines' pin
// levels at reset, single-step and external-access modes, and the
// instructions of the later family members.
#include "cpu/i8039/i8039.h"

#include <array>
#include <climits>
#include <cstdio>
#include <cstring>

#include "core/cpuintrf.h"
#include "core/errorlog.h"
#include "core/memory.h"
#include "core/opbase_refresh.h"
#include "cpu/i8039/i8039tables.h"

#define ALWAYS_INLINE inline __attribute__((always_inline))

using namespace i8039tab;

namespace {
I8039Context I;
}

int32_t i8039_ICount = 0;

// ---------------------------------------------------------------------------
// Memory, ports and fetches.

static ALWAYS_INLINE uint32_t RM(uint32_t a) { return mem_read_byte_a16(a); }
static ALWAYS_INLINE uint32_t IN(uint32_t port) { return io_port_read(port); }
static ALWAYS_INLINE void OUT(uint32_t port, uint8_t v) { io_port_write(port, v); }

// The program counter counts within its 2K bank: bit 11 (and anything a
// set-PC put above it) is kept.
static ALWAYS_INLINE void step_pc() { I.pc = (I.pc & ~0x7FFu) | ((I.pc + 1) & 0x7FF); }
static ALWAYS_INLINE uint8_t ROP() {
    uint8_t v = cpu_opcode_base[I.pc & 0xFFFF];
    step_pc();
    return v;
}
static ALWAYS_INLINE uint8_t ARG() {
    uint8_t v = cpu_operand_base[I.pc & 0xFFFF];
    step_pc();
    return v;
}

static ALWAYS_INLINE void change_pc() {
    uint32_t pc = I.pc & 0xFFFF;
    if (active_read_table[pc >> 4] != cached_opcode_element) opcode_base_update_a16(pc);
}

// ---------------------------------------------------------------------------
// Stack: two bytes per entry at internal RAM 8 + SP: PC bits 0-7, then PC bits
// 8-11 with PSW bits 4-7. Eight entries; a ninth overwrites the first.

static void push_pc() {
    I.ram[8 + I.sp] = uint8_t(I.pc);
    I.ram[9 + I.sp] = uint8_t(((I.pc >> 8) & 0x0F) | (I.psw & 0xF0));
    I.sp = uint8_t((I.sp + 2) & 0x0F);
    I.psw = uint8_t((I.psw & 0xF8) | (I.sp >> 1));
}

// Pops PC; returns the entry's high byte (for RETR's PSW bits).
static uint8_t pop_pc() {
    I.sp = uint8_t((I.sp - 2) & 0x0F);
    I.psw = uint8_t((I.psw & 0xF8) | (I.sp >> 1));
    uint8_t high = I.ram[9 + I.sp];
    I.pc = I.ram[8 + I.sp] | ((high & 0x0F) << 8);
    return high;
}

// ---------------------------------------------------------------------------
// Timer and event counter.

// Steps the timer; an overflow to 0 sets the timer flag and leaves an
// interrupt pending (`source`: 2 timer, 4 counter).
static ALWAYS_INLINE void timer_add(uint32_t steps, int32_t source) {
    uint32_t t = I.timer + steps;
    I.timer = uint8_t(t);
    if (t > 0xFF) {
        I.timer_flag = 1;
        I.pending |= source;
    }
}

// While the timer runs, the prescaler is kept as a deadline on the cycle
// counter: the timer steps each time the counter reaches `timer_due`, so an
// instruction costs one comparison. The prescaler field is brought up to
// date when a slice ends; the deadline is set from it when one starts.
constexpr int32_t NO_TIMER = INT32_MIN;
int32_t timer_due = NO_TIMER;

static ALWAYS_INLINE int32_t cycles_to_next_step() { return i8039_ICount - timer_due; }

// Starts the deadline: `into` cycles of the next 32 have passed.
static void timer_deadline_from(int32_t into) { timer_due = i8039_ICount - (32 - into); }

// Steps the timer for every deadline the counter has reached.
static __attribute__((noinline)) void timer_catch_up() {
    uint32_t steps = 0;
    while (i8039_ICount <= timer_due) {
        steps++;
        timer_due -= 32;
    }
    timer_add(steps, 2);
}

// The prescaler field from the deadline (at the end of a slice, or when the
// timer stops).
static void timer_sync() {
    if (timer_due != NO_TIMER) I.prescaler = 32 - cycles_to_next_step();
}

// After each instruction: the event counter looks at T1, the timer counts the
// machine cycles charged since the last look.
static __attribute__((noinline)) void count_t1() {
    uint8_t t1 = uint8_t(IN(I8039_T1));
    if (I.t1_last != 0 && t1 == 0) timer_add(1, 4);
    I.t1_last = t1;
}
static ALWAYS_INLINE void count_cycles() {
    if (__builtin_expect(I.counter_on, 0)) count_t1();
    if (__builtin_expect(i8039_ICount <= timer_due, 0)) timer_catch_up();
}

// The idle jump: whole turns of the loop (`period` cycles: the jump, or a NOP
// and the jump) pass at once, up to the turn in which the timer overflows or
// past the end of the slice, so the timer and its interrupt keep the times
// they would have. While the event counter runs, T1 is looked at after every
// instruction, so nothing is skipped.
static void idle_skip(int32_t period) {
    if (i8039_ICount <= 0 || I.counter_on) return;
    int32_t want = i8039_ICount;
    if (I.timer_on) {
        int32_t to_overflow = cycles_to_next_step() + (255 - I.timer) * 32;
        if (to_overflow < want) want = to_overflow;
    }
    if (want <= 0) return;
    i8039_ICount -= (want + period - 1) / period * period;
}

#include "cpu/i8039/i8039ops.h"

// ---------------------------------------------------------------------------
// The instruction table.

struct OpEntry {
    int32_t cycles;
    void (*handler)();
};

#define EIGHT(f) {f<0>, f<1>, f<2>, f<3>, f<4>, f<5>, f<6>, f<7>}

static constexpr std::array<OpEntry, 256> make_optable() {
    std::array<OpEntry, 256> t{};
    for (int op = 0; op < 256; op++) t[op] = {cycles[op], op_illegal};
    using Fn = void (*)();
    const Fn inc_r[8] = EIGHT(op_inc_r), dec_r[8] = EIGHT(op_dec_r), xch_r[8] = EIGHT(op_xch_r);
    const Fn orl_r[8] = EIGHT(op_orl_r), anl_r[8] = EIGHT(op_anl_r), add_r[8] = EIGHT(op_add_r);
    const Fn addc_r[8] = EIGHT(op_addc_r), xrl_r[8] = EIGHT(op_xrl_r), mov_r_a[8] = EIGHT(op_mov_r_a);
    const Fn mov_r_imm[8] = EIGHT(op_mov_r_imm), mov_a_r[8] = EIGHT(op_mov_a_r), djnz[8] = EIGHT(op_djnz);
    const Fn jb[8] = EIGHT(op_jb);
    const Fn jmp[8] = {op_jmp<0x04>, op_jmp<0x24>, op_jmp<0x44>, op_jmp<0x64>,
                       op_jmp<0x84>, op_jmp<0xA4>, op_jmp<0xC4>, op_jmp<0xE4>};
    const Fn call[8] = {op_call<0x14>, op_call<0x34>, op_call<0x54>, op_call<0x74>,
                        op_call<0x94>, op_call<0xB4>, op_call<0xD4>, op_call<0xF4>};
    for (int n = 0; n < 8; n++) {
        t[0x18 + n].handler = inc_r[n];
        t[0x28 + n].handler = xch_r[n];
        t[0x48 + n].handler = orl_r[n];
        t[0x58 + n].handler = anl_r[n];
        t[0x68 + n].handler = add_r[n];
        t[0x78 + n].handler = addc_r[n];
        t[0xA8 + n].handler = mov_r_a[n];
        t[0xB8 + n].handler = mov_r_imm[n];
        t[0xC8 + n].handler = dec_r[n];
        t[0xD8 + n].handler = xrl_r[n];
        t[0xE8 + n].handler = djnz[n];
        t[0xF8 + n].handler = mov_a_r[n];
        t[0x12 + 0x20 * n].handler = jb[n];
        t[0x04 + 0x20 * n].handler = jmp[n];
        t[0x14 + 0x20 * n].handler = call[n];
    }
    const Fn at0[] = {op_inc_at<0>, op_xch_at<0>, op_xchd_at<0>, op_orl_at<0>, op_anl_at<0>, op_add_at<0>,
                      op_addc_at<0>, op_movx_a_at<0>, op_movx_at_a<0>, op_mov_at_a<0>, op_mov_at_imm<0>,
                      op_xrl_at<0>, op_mov_a_at<0>};
    const Fn at1[] = {op_inc_at<1>, op_xch_at<1>, op_xchd_at<1>, op_orl_at<1>, op_anl_at<1>, op_add_at<1>,
                      op_addc_at<1>, op_movx_a_at<1>, op_movx_at_a<1>, op_mov_at_a<1>, op_mov_at_imm<1>,
                      op_xrl_at<1>, op_mov_a_at<1>};
    const int at_ops[] = {0x10, 0x20, 0x30, 0x40, 0x50, 0x60, 0x70, 0x80, 0x90, 0xA0, 0xB0, 0xD0, 0xF0};
    for (int k = 0; k < 13; k++) {
        t[at_ops[k]].handler = at0[k];
        t[at_ops[k] + 1].handler = at1[k];
    }
    const Fn movd_a[4] = {op_movd_a_p<0>, op_movd_a_p<1>, op_movd_a_p<2>, op_movd_a_p<3>};
    const Fn movd_p[4] = {op_movd_p_a<0>, op_movd_p_a<1>, op_movd_p_a<2>, op_movd_p_a<3>};
    const Fn orld[4] = {op_orld<0>, op_orld<1>, op_orld<2>, op_orld<3>};
    const Fn anld[4] = {op_anld<0>, op_anld<1>, op_anld<2>, op_anld<3>};
    for (int p = 0; p < 4; p++) {
        t[0x0C + p].handler = movd_a[p];
        t[0x3C + p].handler = movd_p[p];
        t[0x8C + p].handler = orld[p];
        t[0x9C + p].handler = anld[p];
    }
    struct Single {
        int op;
        Fn fn;
    };
    const Single singles[] = {
        {0x00, op_nop},       {0x02, op_outl_bus},  {0x03, op_add_imm},   {0x05, op_en_i},
        {0x07, op_dec_a},     {0x08, op_ins_bus},   {0x09, op_in_p1},     {0x0A, op_in_p2},
        {0x13, op_addc_imm},  {0x15, op_dis_i},     {0x16, op_jtf},       {0x17, op_inc_a},
        {0x23, op_mov_a_imm}, {0x25, op_en_tcnti},  {0x26, op_jnt0},      {0x27, op_clr_a},
        {0x35, op_dis_tcnti}, {0x36, op_jt0},       {0x37, op_cpl_a},     {0x39, op_outl_p1},
        {0x3A, op_outl_p2},   {0x42, op_mov_a_t},   {0x43, op_orl_imm},   {0x45, op_strt_cnt},
        {0x46, op_jnt1},      {0x47, op_swap},      {0x53, op_anl_imm},   {0x55, op_strt_t},
        {0x56, op_jt1},       {0x57, op_da},        {0x62, op_mov_t_a},   {0x65, op_stop_tcnt},
        {0x67, op_rrc},       {0x75, op_ent0_clk},  {0x76, op_jf1},       {0x77, op_rr},
        {0x83, op_ret},       {0x85, op_clr_f0},    {0x86, op_jni},       {0x88, op_orl_port<I8039_BUS>},
        {0x89, op_orl_port<I8039_P1>},              {0x8A, op_orl_port<I8039_P2>},
        {0x93, op_retr},      {0x95, op_cpl_f0},    {0x96, op_jnz},       {0x97, op_clr_c},
        {0x98, op_anl_port<I8039_BUS>},             {0x99, op_anl_port<I8039_P1>},
        {0x9A, op_anl_port<I8039_P2>},              {0xA3, op_movp},      {0xA5, op_clr_f1},
        {0xA7, op_cpl_c},     {0xB3, op_jmpp},      {0xB5, op_cpl_f1},    {0xB6, op_jf0},
        {0xC5, op_sel_rb0},   {0xC6, op_jz},        {0xC7, op_mov_a_psw}, {0xD3, op_xrl_imm},
        {0xD5, op_sel_rb1},   {0xD7, op_mov_psw_a}, {0xE3, op_movp3},     {0xE5, op_sel_mb0},
        {0xE6, op_jnc},       {0xE7, op_rl},        {0xF5, op_sel_mb1},   {0xF6, op_jc},
        {0xF7, op_rlc},
    };
    for (const Single& s : singles) t[s.op].handler = s.fn;
    return t;
}

static constexpr std::array<OpEntry, 256> optable = make_optable();

// The loop's decode: one case per opcode, each charging the table's cycles
// and running the table's handler with both known at compile time, so the
// handler is inlined.
template <int N>
static ALWAYS_INLINE void run_op() {
    constexpr int32_t n = optable[N].cycles;
    constexpr void (*handler)() = optable[N].handler;
    i8039_ICount -= n;
    handler();
    count_cycles();
}
#define I8039_CASE(n) case (n): run_op<(n)>(); break;
#define I8039_CASE4(n) I8039_CASE(n) I8039_CASE(n + 1) I8039_CASE(n + 2) I8039_CASE(n + 3)
#define I8039_CASE16(n) I8039_CASE4(n) I8039_CASE4(n + 4) I8039_CASE4(n + 8) I8039_CASE4(n + 12)
#define I8039_CASE64(n) I8039_CASE16(n) I8039_CASE16(n + 16) I8039_CASE16(n + 32) I8039_CASE16(n + 48)
#define I8039_CASE256 I8039_CASE64(0) I8039_CASE64(64) I8039_CASE64(128) I8039_CASE64(192)

// ---------------------------------------------------------------------------
// Interrupts.

// Enters a routine at `vector`: the call pushes PC and PSW bits 4-7, the bank
// bit is forced to 0 until RETR; it costs two machine cycles.
static void enter_routine(uint32_t vector, int32_t kind) {
    I.in_service = kind;
    push_pc();
    I.pc = vector;
    I.a11_latch = I.a11;
    I.a11 = 0;
    i8039_ICount -= 2;
    change_pc();
}

// At an instruction boundary with something pending and no routine running:
// the external input first, then a timer or counter overflow.
static void check_interrupts() {
    if (I.in_service) return;
    if ((I.pending & 1) && I.xirq_en) {
        // The acknowledge (which clears a held line) runs only when the
        // interrupt is taken; the vector is fixed.
        if (I.acknowledge_callback) I.acknowledge_callback(0);
        enter_routine(3, 1);
    } else if ((I.pending & 6) && I.tirq_en) {
        I.pending &= ~6;
        logerror("I8039:  TIMER INTERRUPT\n");
        enter_routine(7, 2);
    }
}

void i8039_cpu_set_irq_line(int32_t, int32_t state) {
    I.irq_state = state;
    if (state) I.pending |= 1;
    else I.pending &= ~1;
}

void i8039_cpu_set_nmi_line(int32_t) {}
void i8039_cpu_set_irq_callback(IrqCallback callback) { I.acknowledge_callback = callback; }

// ---------------------------------------------------------------------------
// Execute.

int32_t i8039_cpu_execute(int32_t cycles) {
    i8039_ICount = cycles;
    if (!active_read_table) {
        i8039_ICount = 0;
        return cycles;
    }
    timer_due = NO_TIMER;
    if (I.timer_on) timer_deadline_from(I.prescaler & 31);
    do {
        if (__builtin_expect(I.pending != 0, 0)) check_interrupts();
        I.prev_pc = I.pc;
#if defined(__OPTIMIZE__) && !defined(__SANITIZE_ADDRESS__) && !defined(VORN_SANITIZE)
        switch (ROP()) { I8039_CASE256 }
#else
        // Unoptimised and sanitizer builds call through the table, which
        // compiles much faster and behaves the same.
        const OpEntry& e = optable[ROP()];
        i8039_ICount -= e.cycles;
        e.handler();
        count_cycles();
#endif
    } while (i8039_ICount > 0);
    timer_sync();
    timer_due = NO_TIMER;
    return cycles - i8039_ICount;
}

// ---------------------------------------------------------------------------
// Reset, exit, context.

// As the chip: PC, SP, bank and memory bank 0, interrupts disabled, timer
// and counter stopped, timer flag, F0 and F1 cleared; the internal RAM is
// cleared too. The interrupt line and the timer value keep theirs.
void i8039_cpu_reset(const void*) {
    int32_t irq_state = I.irq_state;
    uint8_t timer = I.timer;
    uint32_t prev_pc = I.prev_pc;
    IrqCallback callback = I.acknowledge_callback;
    std::memset(&I, 0, sizeof(I));
    I.irq_state = irq_state;
    I.pending = irq_state ? 1 : 0;
    I.timer = timer;
    I.prev_pc = prev_pc;
    I.acknowledge_callback = callback;
    I.psw = ONE_BIT;
    if (active_read_table) change_pc();
}

void i8039_cpu_exit() {}

uint32_t i8039_cpu_get_context(void* buffer) {
    if (buffer) std::memcpy(buffer, &I, sizeof(I));
    return sizeof(I);
}

void i8039_cpu_set_context(const void* buffer) {
    if (!buffer) return;
    std::memcpy(&I, buffer, sizeof(I));
    I.bank_offset = (I.psw & B_FLAG) ? 24 : 0;
    I.sp = uint8_t((I.psw & 7) * 2);
}

uint32_t i8039_cpu_get_pc() { return I.pc; }
void i8039_cpu_set_pc(uint32_t value) { I.pc = value & 0xFFFF; }
uint32_t i8039_cpu_get_sp() { return I.sp; }
void i8039_cpu_set_sp(uint32_t value) { I.sp = uint8_t(value & 0x0F); }

static uint32_t reg_of(const I8039Context& c, int32_t regnum) {
    switch (regnum) {
    case I8039_PC: return c.pc;
    case I8039_SP: return c.sp;
    case I8039_PSW: return c.psw;
    case I8039_A: return c.a;
    case I8039_IRQ_STATE: return uint32_t(c.irq_state);
    default:
        if (regnum >= I8039_R0 && regnum <= I8039_R7) return c.ram[(c.bank_offset + regnum - I8039_R0) & 0x7F];
        return 0;
    }
}

// Numbers below -1 reach the stack entries: -2 the most recent, -3 the one
// before it, low byte first.
static uint32_t stack_entry_address(int32_t regnum) {
    uint32_t k = uint32_t(-int64_t(regnum) - 2) & 7;
    return 8 + ((I.sp - 2 - 2 * k) & 0x0F);
}

uint32_t i8039_cpu_get_reg(int32_t regnum) {
    if (regnum == REG_PREVIOUSPC) return I.prev_pc;
    if (regnum < -1) {
        uint32_t a = stack_entry_address(regnum);
        return I.ram[a] | (I.ram[a + 1] << 8);
    }
    return reg_of(I, regnum);
}

void i8039_cpu_set_reg(int32_t regnum, uint32_t value) {
    if (regnum < -1) {
        uint32_t a = stack_entry_address(regnum);
        I.ram[a] = uint8_t(value);
        I.ram[a + 1] = uint8_t(value >> 8);
        return;
    }
    switch (regnum) {
    case I8039_PC: I.pc = value & 0xFFFF; break;
    case I8039_SP: I.sp = uint8_t(value & 0x0F); break;
    case I8039_PSW: I.psw = uint8_t(value); break;
    case I8039_A: I.a = uint8_t(value); break;
    case I8039_IRQ_STATE: i8039_cpu_set_irq_line(0, int32_t(value)); break;
    default:
        if (regnum >= I8039_R0 && regnum <= I8039_R7) I.ram[(I.bank_offset + regnum - I8039_R0) & 0x7F] = uint8_t(value);
        break;
    }
}

// ---------------------------------------------------------------------------
// Describe.

static const char* info(const void* context, int32_t query, const char* name) {
    static char buffer[8][48];
    static int which = 0;
    which = (which + 1) % 8;
    char* out = buffer[which];
    out[0] = 0;
    const I8039Context& c = context ? *static_cast<const I8039Context*>(context) : I;
    static const char* const formats[] = {nullptr, "PC:%04X", "SP:%02X", "PSW:%02X", "A:%02X", "IRQ:%X",
                                          "R0:%02X", "R1:%02X", "R2:%02X", "R3:%02X", "R4:%02X",
                                          "R5:%02X", "R6:%02X", "R7:%02X"};
    if (query >= 1 && query <= 13) {
        std::snprintf(out, 48, formats[query], unsigned(reg_of(c, query)));
        return out;
    }
    switch (query) {
    case CORE_TEXT_FLAGS: {
        uint8_t p = c.psw;
        std::snprintf(out, 48, "%c%c%c%c%c%c%c%c", p & 0x80 ? 'C' : '.', p & 0x40 ? 'A' : '.', p & 0x20 ? 'F' : '.',
                      p & 0x10 ? 'B' : '.', p & 0x08 ? '?' : '.', p & 0x04 ? '4' : '.', p & 0x02 ? '2' : '.',
                      p & 0x01 ? '1' : '.');
        return out;
    }
    case CORE_TEXT_NAME: return name;
    case CORE_TEXT_FAMILY: return "Intel 8039";
    case CORE_TEXT_VERSION: return "1.1";
    case CORE_TEXT_SOURCE: return "cpu/i8039/i8039";
    case CORE_TEXT_CREDITS: return "MCS-48 core of the VornCE3 team";
    case CORE_TEXT_REG_LAYOUT: {
        static const char layout[] = {1, 2, 3, 4, 5, -1, 6, 7, 8, 9, 10, 11, 12, 13, 0};
        return layout;
    }
    case CORE_TEXT_WIN_LAYOUT: {
        static const char layout[] = {0, 0, 80, 2, 0, 3, 24, 19, 25, 3, 55, 9, 25, 13, 55, 9, 0, 23, 80, 1};
        return layout;
    }
    default: return out;
    }
}

const char* i8039_cpu_info(const void* context, int32_t query) { return info(context, query, "I8039"); }
const char* i8035_cpu_info(const void* context, int32_t query) { return info(context, query, "I8035"); }
const char* i8048_cpu_info(const void* context, int32_t query) { return info(context, query, "I8048"); }
const char* n7751_cpu_info(const void* context, int32_t query) { return info(context, query, "N7751"); }

// ---------------------------------------------------------------------------
// The table rows.

namespace {
constexpr CpuCoreOps i8039_row(uint32_t type, const char* (*describe)(const void*, int32_t)) {
    return CpuCoreOps{
        type, i8039_cpu_reset, i8039_cpu_exit, i8039_cpu_execute, nullptr,
        i8039_cpu_get_context, i8039_cpu_set_context, i8039_cpu_get_pc, i8039_cpu_set_pc,
        i8039_cpu_get_sp, i8039_cpu_set_sp, i8039_cpu_get_reg, i8039_cpu_set_reg,
        i8039_cpu_set_nmi_line, i8039_cpu_set_irq_line, i8039_cpu_set_irq_callback,
        nullptr, nullptr, nullptr, describe, i8039_cpu_dasm,
        1, 0, &i8039_ICount, 1.0, 0, 1, -1,
        mem_read_byte_a16, mem_write_byte_a16, opcode_base_update_a16,
        0, 16, 0, 1, 2, 12, 4, 0,
        run_slice_in_steps<i8039_cpu_set_context, i8039_cpu_get_pc, opcode_base_update_a16, i8039_cpu_execute,
                           i8039_cpu_get_context>};
}
}  // namespace

const CpuCoreOps i8035_core_ops = i8039_row(CPU_I8035, i8035_cpu_info);
const CpuCoreOps i8039_core_ops = i8039_row(CPU_I8039, i8039_cpu_info);
const CpuCoreOps i8048_core_ops = i8039_row(CPU_I8048, i8048_cpu_info);
const CpuCoreOps n7751_core_ops = i8039_row(CPU_N7751, n7751_cpu_info);
