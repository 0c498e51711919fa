// Motorola M6809 CPU core (row 30 of the CPU-type table) and the HD6309
// (row 29), which runs the same core: only its name and its disassembly entry
// are its own.
//
// Covers the published M6809 instruction set with its cycle counts, the
// undefined page-1 opcodes (2-cycle no-ops), the immediate-mode stores, the
// undefined indexed forms and transfer codes, and the NMI, IRQ and FIRQ
// entries with CWAI and SYNC. Unprefixed opcodes are decoded by one switch in
// the execute loop; pages 2 and 3, the indexed postbyte and nine page-1
// instructions (SYNC, ORCC, ANDCC, EXG, TFR, PULS, PULU, RTI, CWAI) have
// routines of their own.
//
// Interrupts are taken when a line changes (between slices) and when an
// instruction may unmask one or starts a wait (ORCC, ANDCC, TFR or EXG into
// CC, PULS/PULU of CC, RTI, CWAI, SYNC); the loop never polls the lines. The
// NMI is accepted only after the program has set S with LDS or LEAS.
//
// Left out: bus timing below the instruction level, the HD6309's native
// mode and extra instructions, and state files.
#include "cpu/m6809/m6809.h"

#include <cstdio>
#include <cstring>

#include "core/cpuintrf.h"
#include "core/errorlog.h"
#include "core/memory.h"
#include "core/opbase_refresh.h"
#include "cpu/m6809/m6809alu.h"
#include "cpu/m6809/m6809bus.h"
#include "cpu/m6809/m6809tables.h"

// This file is compiled three times: on its own, and twice more in a
// namespace of its own each (m6809copies.cpp), every copy with its own
// registers and state. The row's operations are declared again here, so
// that each copy calls its own and never the first copy's through m6809.h.
#include "cpu/m6809/m6809row.h"

// The rows a machine's next CPU of the core takes (m6809copies.cpp sets
// them for its copies).
#ifndef M6809_NEXT_COPY
#define M6809_NEXT_COPY &m6809_copy2::m6809_core_ops
#define HD6309_NEXT_COPY &m6809_copy2::hd6309_core_ops
#endif

// The sanitizer build leaves inlining to the compiler: forced into the one
// execute loop, the instruction bodies compile very slowly with the checks.
#ifdef VORN_SANITIZE
#define ALWAYS_INLINE inline
#else
#define ALWAYS_INLINE inline __attribute__((always_inline))
#endif

using namespace m6809tab;

// ---------------------------------------------------------------------------
// State.

namespace {
M6809Context M6809;

// Zero-cost instructions in a row: the counter value at the last one, and
// how many there were.
int32_t zero_cost_mark = 0;
int32_t zero_cost_run = 0;
}  // namespace

int32_t m6809_cycles_left = 50000;
uint32_t m6809_ea = 0;

// Register names for the instruction code.
#define PC M6809.pc
#define D M6809.d.w
#define A M6809.d.r.a
#define B M6809.d.r.b
#define CC M6809.cc

[[maybe_unused]] constexpr uint8_t CC_E = M6809_CC_E, CC_F = M6809_CC_F, CC_H = M6809_CC_H, CC_I = M6809_CC_I;
[[maybe_unused]] constexpr uint8_t CC_N = M6809_CC_N, CC_Z = M6809_CC_Z, CC_V = M6809_CC_V, CC_C = M6809_CC_C;

// ---------------------------------------------------------------------------
// Memory and fetches.

using m6809bus::RM;
using m6809bus::RM16;
using m6809bus::WM;
using m6809bus::WM16;
static ALWAYS_INLINE uint32_t ROP() { return m6809bus::fetch_opcode(PC); }
static ALWAYS_INLINE uint32_t ARG() { return m6809bus::fetch_operand(PC); }
static ALWAYS_INLINE uint32_t ARG16() { return m6809bus::fetch_operand_word(PC); }

// The opcode-base check after every load of PC.
static ALWAYS_INLINE void change_pc() {
    if (active_read_table[PC >> 4] != cached_opcode_element) opcode_base_update_a16(PC);
}

// The element of the read tables at an address, second level included.
static uint32_t read_element(uint32_t a) {
    a &= 0xFFFF;
    uint32_t e = active_read_table[a >> 4];
    if (e >= ELEMENT_SUBTABLE_BASE) e = read_subtables[e - ELEMENT_SUBTABLE_BASE][a & 15];
    return e;
}

uint8_t m6809_opcode_byte_at(uint32_t pc) {
    uint32_t a = pc & 0xFFFF;
    if (active_read_table == nullptr) return 0xFF;
    uint32_t e = read_element(a);
    const uint8_t* opcodes = element_opcode_bytes(e);
    return opcodes ? opcodes[a] : 0xFF;
}

// ---------------------------------------------------------------------------
// Stack.

using m6809bus::pull16;
using m6809bus::push16;

static ALWAYS_INLINE void push_s8(uint32_t v) {
    M6809.s = uint16_t(M6809.s - 1);
    WM(M6809.s, v);
}
static ALWAYS_INLINE void push_s16(uint32_t v) { push16(M6809.s, v); }
static ALWAYS_INLINE uint32_t pull_s8() {
    uint32_t v = RM(M6809.s);
    M6809.s = uint16_t(M6809.s + 1);
    return v;
}
static ALWAYS_INLINE uint16_t pull_s16() { return pull16(M6809.s); }

// The entire state: PC, U, Y, X, DP, B, A, CC (CC ends at the lowest address).
static void push_entire_state() {
    push_s16(PC);
    push_s16(M6809.u);
    push_s16(M6809.y);
    push_s16(M6809.x);
    push_s8(M6809.dp);
    push_s8(B);
    push_s8(A);
    push_s8(CC);
}

// An undefined page-2 or page-3 second byte costs nothing, so a program
// stuck in them would never end its slice: after M6809_ZERO_COST_LIMIT of
// them in a row the slice ends, the rest of its budget counted as used.
// Every other instruction costs cycles, which moves the counter and breaks
// the run.
static void zero_cost_instruction() {
    if (zero_cost_run > 0 && m6809_cycles_left == zero_cost_mark) {
        zero_cost_run++;
    } else {
        zero_cost_run = 1;
        zero_cost_mark = m6809_cycles_left;
    }
    if (zero_cost_run >= M6809_ZERO_COST_LIMIT && m6809_cycles_left > 0) {
        m6809_cycles_left = 0;
        zero_cost_run = 0;
    }
}

#include "cpu/m6809/m6809ops.h"

// ---------------------------------------------------------------------------
// Interrupts.

static ALWAYS_INLINE void acknowledge(int32_t line) {
    if (M6809.ack_callback) M6809.ack_callback(line);
}

void m6809_take_pending_interrupt() {
    const bool irq = M6809.line_state[M6809_IRQ_LINE] != 0;
    const bool firq = M6809.line_state[M6809_FIRQ_LINE] != 0;
    if (irq || firq) M6809.wait_state &= uint8_t(~M6809_WAIT_SYNC);
    if (firq && !(CC & CC_F)) {
        if (M6809.wait_state & M6809_WAIT_CWAI) {
            M6809.wait_state &= uint8_t(~M6809_WAIT_CWAI);
            M6809.interrupt_cycles += 7;
        } else {
            CC &= uint8_t(~CC_E);
            push_s16(PC);
            push_s8(CC);
            M6809.interrupt_cycles += 10;
        }
        CC |= CC_F | CC_I;
        PC = uint16_t(RM16(0xFFF6));
        change_pc();
        acknowledge(M6809_FIRQ_LINE);
    } else if (irq && !(CC & CC_I)) {
        if (M6809.wait_state & M6809_WAIT_CWAI) {
            M6809.wait_state &= uint8_t(~M6809_WAIT_CWAI);
            M6809.interrupt_cycles += 7;
        } else {
            CC |= CC_E;
            push_entire_state();
            M6809.interrupt_cycles += 19;
        }
        CC |= CC_I;
        PC = uint16_t(RM16(0xFFF8));
        change_pc();
        acknowledge(M6809_IRQ_LINE);
    }
}

void m6809_cpu_set_irq_line(int32_t line, int32_t state) {
    if (line != M6809_IRQ_LINE && line != M6809_FIRQ_LINE) return;
    M6809.line_state[line] = uint8_t(state);
    if (state == 0) return;
    m6809_take_pending_interrupt();
}

void m6809_cpu_set_nmi_line(int32_t state) {
    if (uint8_t(state) == M6809.nmi_state) return;
    M6809.nmi_state = uint8_t(state);
    if (M6809.nmi_state == 0) return;
    if (!(M6809.wait_state & M6809_NMI_ARMED)) return;  // the edge is lost
    if (M6809.wait_state & M6809_WAIT_CWAI) {
        M6809.interrupt_cycles += 7;
        M6809.wait_state &= uint8_t(~(M6809_WAIT_CWAI | M6809_WAIT_SYNC));
    } else {
        M6809.wait_state &= uint8_t(~M6809_WAIT_SYNC);
        CC |= CC_E;
        push_entire_state();
        M6809.interrupt_cycles += 19;
    }
    CC |= CC_F | CC_I;
    PC = uint16_t(RM16(0xFFFC));
    change_pc();
}

void m6809_cpu_set_irq_callback(IrqCallback callback) { M6809.ack_callback = callback; }

// ---------------------------------------------------------------------------
// Execute, reset, exit.

// The loop's decode: one case per opcode, each running its instruction with
// the opcode known at compile time and then charging its base cycles.
#define M6809_CASE(n) \
    case (n): exec_page1<(n)>(); m6809_cycles_left -= cycles_page1[(n)]; break;
#define M6809_CASE4(n) M6809_CASE(n) M6809_CASE(n + 1) M6809_CASE(n + 2) M6809_CASE(n + 3)
#define M6809_CASE16(n) M6809_CASE4(n) M6809_CASE4(n + 4) M6809_CASE4(n + 8) M6809_CASE4(n + 12)
#define M6809_CASE64(n) M6809_CASE16(n) M6809_CASE16(n + 16) M6809_CASE16(n + 32) M6809_CASE16(n + 48)

int32_t m6809_cpu_execute(int32_t cycles) {
    m6809_cycles_left = cycles - M6809.interrupt_cycles;
    M6809.interrupt_cycles = 0;
    zero_cost_run = 0;
    if (M6809.wait_state & (M6809_WAIT_CWAI | M6809_WAIT_SYNC)) {
        m6809_cycles_left = 0;
        return cycles;
    }
    if (!cpu_opcode_base || !cpu_operand_base) {
        // No memory context: nothing can run.
        m6809_cycles_left = 0;
        return cycles;
    }
    do {
        M6809.prev_pc = uint16_t(PC);
        switch (ROP()) {
            M6809_CASE64(0x00) M6809_CASE64(0x40) M6809_CASE64(0x80) M6809_CASE64(0xC0)
        }
    } while (m6809_cycles_left > 0);
    m6809_cycles_left -= M6809.interrupt_cycles;
    M6809.interrupt_cycles = 0;
    return cycles - m6809_cycles_left;
}

void m6809_cpu_reset(const void*) {
    // The FIRQ line state is cleared with the others, so that a line left
    // asserted before a machine reset cannot fire afterwards.
    M6809.wait_state = 0;
    M6809.nmi_state = 0;
    // Cycles of an interrupt taken before the reset are not charged after it.
    M6809.interrupt_cycles = 0;
    M6809.line_state[M6809_IRQ_LINE] = 0;
    M6809.line_state[M6809_FIRQ_LINE] = 0;
    M6809.dp = 0;
    CC |= CC_I | CC_F;
    if (active_read_table) {
        PC = uint16_t(RM16(0xFFFE));
        change_pc();
    } else {
        PC = 0;
    }
}

void m6809_cpu_exit() {}

// ---------------------------------------------------------------------------
// Context and registers.

uint32_t m6809_cpu_get_context(void* buffer) {
    if (buffer) std::memcpy(buffer, &M6809, sizeof(M6809));
    return sizeof(M6809);
}

void m6809_cpu_set_context(const void* buffer) {
    if (buffer) std::memcpy(&M6809, buffer, sizeof(M6809));
    change_pc();
    // With both lines clear there is nothing to take (the common swap): one
    // 16-bit test of the two line bytes.
    uint16_t lines;
    std::memcpy(&lines, M6809.line_state, sizeof lines);
    if (lines) m6809_take_pending_interrupt();
}

uint32_t m6809_cpu_get_pc() { return PC; }

void m6809_cpu_set_pc(uint32_t value) {
    PC = uint16_t(value);
    if (active_read_table) change_pc();
}

uint32_t m6809_cpu_get_sp() { return M6809.s; }
void m6809_cpu_set_sp(uint32_t value) { M6809.s = uint16_t(value); }

static uint32_t reg_of(const M6809Context& c, int32_t regnum) {
    switch (regnum) {
    case M6809_PC: return c.pc;
    case M6809_S: return c.s;
    case M6809_CC: return c.cc;
    case M6809_A: return c.d.r.a;
    case M6809_B: return c.d.r.b;
    case M6809_U: return c.u;
    case M6809_X: return c.x;
    case M6809_Y: return c.y;
    case M6809_DP: return c.dp;
    case M6809_NMI_STATE: return c.nmi_state;
    case M6809_IRQ_STATE: return c.line_state[M6809_IRQ_LINE];
    case M6809_FIRQ_STATE: return c.line_state[M6809_FIRQ_LINE];
    case REG_PREVIOUSPC: return c.prev_pc;
    default: return 0;
    }
}

uint32_t m6809_cpu_get_reg(int32_t regnum) {
    if (regnum < REG_PREVIOUSPC) {
        uint32_t addr = M6809.s + 2u * uint32_t(-regnum - 2);
        if (addr >= 0xFFFF || !active_read_table) return 0;
        return RM16(addr);
    }
    return reg_of(M6809, regnum);
}

void m6809_cpu_set_reg(int32_t regnum, uint32_t value) {
    if (regnum < REG_PREVIOUSPC) {
        uint32_t addr = M6809.s + 2u * uint32_t(-regnum - 2);
        if (addr < 0xFFFF && active_read_table) WM16(addr, value);
        return;
    }
    switch (regnum) {
    case M6809_PC: m6809_cpu_set_pc(value); break;
    case M6809_S: M6809.s = uint16_t(value); break;
    case M6809_CC:
        CC = uint8_t(value);
        if (active_read_table) m6809_take_pending_interrupt();
        break;
    case M6809_A: A = uint8_t(value); break;
    case M6809_B: B = uint8_t(value); break;
    case M6809_U: M6809.u = uint16_t(value); break;
    case M6809_X: M6809.x = uint16_t(value); break;
    case M6809_Y: M6809.y = uint16_t(value); break;
    case M6809_DP: M6809.dp = uint8_t(value); break;
    case M6809_NMI_STATE: M6809.nmi_state = uint8_t(value); break;
    case M6809_IRQ_STATE: M6809.line_state[M6809_IRQ_LINE] = uint8_t(value); break;
    case M6809_FIRQ_STATE: M6809.line_state[M6809_FIRQ_LINE] = uint8_t(value); break;
    default: break;
    }
}

// ---------------------------------------------------------------------------
// Information.

namespace {
const char m6809_reg_layout[] = {M6809_PC, M6809_S, M6809_CC, M6809_A, M6809_B, M6809_X, -1,
                                 M6809_Y, M6809_U, M6809_DP, M6809_NMI_STATE, M6809_IRQ_STATE,
                                 M6809_FIRQ_STATE, 0};
const char m6809_win_layout[] = {27, 0, 53, 4, 0, 0, 26, 22, 27, 5, 53, 8, 27, 14, 53, 8, 0, 23, 80, 1};

char info_ring[16][48];
int info_index = 0;
}  // namespace

const char* m6809_cpu_info(const void* context, int32_t query) {
    info_index = (info_index + 1) % 16;
    char* out = info_ring[info_index];
    out[0] = 0;
    const M6809Context& c = context ? *static_cast<const M6809Context*>(context) : M6809;
    static const char* const formats[] = {nullptr, "PC:%04X", "S:%04X", "CC:%02X", "A:%02X", "B:%02X",
                                          "U:%04X", "X:%04X", "Y:%04X", "DP:%02X", "NMI:%X", "IRQ:%X",
                                          "FIRQ:%X"};
    if (query >= M6809_PC && query <= M6809_FIRQ_STATE) {
        std::snprintf(out, 48, formats[query], unsigned(reg_of(c, query)));
        return out;
    }
    switch (query) {
    case CORE_TEXT_FLAGS: {
        static const char letters[] = "EFHINZVC";
        for (int bit = 0; bit < 8; bit++) out[bit] = (c.cc & (0x80 >> bit)) ? letters[bit] : '.';
        out[8] = 0;
        return out;
    }
    case CORE_TEXT_NAME: return "M6809";
    case CORE_TEXT_FAMILY: return "Motorola 6809";
    case CORE_TEXT_VERSION: return "1.0";
    case CORE_TEXT_SOURCE: return "cpu/m6809/m6809";
    case CORE_TEXT_CREDITS: return "M6809 core of the VornCE3 team";
    case CORE_TEXT_REG_LAYOUT: return m6809_reg_layout;
    case CORE_TEXT_WIN_LAYOUT: return m6809_win_layout;
    default: return out;
    }
}

// The HD6309 answers its own name and the M6809's layouts itself; everything
// else, the source file included (so an M6809 and an HD6309 of one machine
// swap the one register record), comes from the M6809.
const char* hd6309_cpu_info(const void* context, int32_t query) {
    switch (query) {
    case CORE_TEXT_NAME: return "HD6309";
    case CORE_TEXT_REG_LAYOUT: return m6809_reg_layout;
    case CORE_TEXT_WIN_LAYOUT: return m6809_win_layout;
    default: return m6809_cpu_info(context, query);
    }
}

// ---------------------------------------------------------------------------
// The table rows. The HD6309 row runs the M6809 operations themselves, on
// the same registers.

namespace {
constexpr CpuCoreOps m6809_row(uint32_t type, const char* (*info)(const void*, int32_t),
                               int32_t (*dasm)(char*, uint32_t), const CpuCoreOps* next_copy) {
    return CpuCoreOps{
        type, m6809_cpu_reset, m6809_cpu_exit, m6809_cpu_execute, nullptr,
        m6809_cpu_get_context, m6809_cpu_set_context, m6809_cpu_get_pc, m6809_cpu_set_pc,
        m6809_cpu_get_sp, m6809_cpu_set_sp, m6809_cpu_get_reg, m6809_cpu_set_reg,
        m6809_cpu_set_nmi_line, m6809_cpu_set_irq_line, m6809_cpu_set_irq_callback,
        nullptr, nullptr, nullptr, info, dasm,
        2, 0, &m6809_cycles_left, 1.0, 0, 1, 4,
        mem_read_byte_a16, mem_write_byte_a16, opcode_base_refresh_a16,
        0, 16, 1, 1, 4, 12, 4, 0,
        run_slice_in_steps<m6809_cpu_set_context, m6809_cpu_get_pc, opcode_base_refresh_a16, m6809_cpu_execute,
                           m6809_cpu_get_context>,
        nullptr, next_copy, &M6809};
}
}  // namespace

const CpuCoreOps m6809_core_ops = m6809_row(CPU_M6809, m6809_cpu_info, m6809_cpu_dasm, M6809_NEXT_COPY);
const CpuCoreOps hd6309_core_ops = m6809_row(CPU_HD6309, hd6309_cpu_info, hd6309_cpu_dasm, HD6309_NEXT_COPY);
