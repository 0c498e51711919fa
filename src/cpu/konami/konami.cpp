// The Konami CPU (row 31 of the CPU-type table): the 6809's registers and
// condition codes behind an opcode encoding of its own. A main table of 256
// opcodes; 72 of them read a postbyte that picks the addressing mode and
// hands the instruction to an indexed, a direct or an extended table. Beside
// the 6809's operations it has SETLINES (a byte to the board's line-output
// hook, which the boards use to switch ROM banks), shifts of D by a count,
// 16-bit memory operations, MULXY, DIVXB, block moves and fills, and
// decrement-and-branch loops; it has no SWI, CWAI or SYNC.
//
// Covers: reset, the execute loop (base cycles from a table after each
// instruction), NMI, FIRQ and IRQ with their cycles kept apart and charged at
// the start or end of a slice, the busy-loop cut of BRA and LBRA to
// themselves, context swap, register and info queries and the "konami" state
// section. The NMI is taken only after the program has loaded S (LDS or
// LEAS). Left out: timing below the instruction level; the disassembler names
// only the opcode byte.
#include "cpu/konami/konami.h"

#include <cstdio>
#include <cstring>

#include "core/cpuintrf.h"
#include "core/errorlog.h"
#include "core/memory.h"
#include "core/opbase_refresh.h"
#include "core/state.h"
#include "cpu/konami/konamitables.h"
#include "cpu/m6809/m6809alu.h"
#include "cpu/m6809/m6809bus.h"

// The sanitizer build leaves inlining to the compiler: forced into the one
// execute loop, the instruction bodies compile very slowly with the checks.
#ifdef VORN_SANITIZE
#define ALWAYS_INLINE inline
#else
#define ALWAYS_INLINE inline __attribute__((always_inline))
#endif

// ---------------------------------------------------------------------------
// State.

namespace {
KonamiContext KONAMI;
// Effective address of the instruction being executed (low 16 bits).
uint32_t ea = 0;
}  // namespace

int32_t konami_cycles_left = 50000;
void (*konami_setlines_callback)(int32_t lines) = nullptr;

#define PC KONAMI.pc
#define D KONAMI.d.w
#define A KONAMI.d.r.a
#define B KONAMI.d.r.b
#define CC KONAMI.cc

// ---------------------------------------------------------------------------
// Memory and fetches, as the 6809 has them (cpu/m6809/m6809bus.h).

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

// ---------------------------------------------------------------------------
// Stack and interrupts.

using m6809bus::pull16;
using m6809bus::push16;

static ALWAYS_INLINE void push_s8(uint32_t v) {
    KONAMI.s = (KONAMI.s - 1) & 0xFFFF;
    WM(KONAMI.s, v);
}
static ALWAYS_INLINE void push_s16(uint32_t v) { push16(KONAMI.s, v); }
static ALWAYS_INLINE uint32_t pull_s8() {
    uint32_t v = RM(KONAMI.s);
    KONAMI.s = (KONAMI.s + 1) & 0xFFFF;
    return v;
}
static ALWAYS_INLINE uint32_t pull_s16() { return pull16(KONAMI.s); }

// PC, U, Y, X, DP, B, A, CC: CC ends at the lowest address.
static void push_entire_state() {
    push_s16(PC);
    push_s16(KONAMI.u);
    push_s16(KONAMI.y);
    push_s16(KONAMI.x);
    push_s8(KONAMI.dp >> 8);
    push_s8(B);
    push_s8(A);
    push_s8(CC);
}

static void enter_vector(uint32_t vector) {
    PC = RM16(vector);
    change_pc();
}

// FIRQ first, then IRQ; at most one entry per check. The acknowledge
// callback is skipped when none is installed (CPUs 4-7 get none).
static void check_irq_lines() {
    if (KONAMI.irq_state[KONAMI_FIRQ_LINE] && !(CC & KONAMI_CC_F)) {
        CC &= uint8_t(~KONAMI_CC_E);
        push_s16(PC);
        push_s8(CC);
        KONAMI.extra_cycles += 10;
        CC |= KONAMI_CC_F | KONAMI_CC_I;
        enter_vector(0xFFF6);
        if (KONAMI.irq_callback) KONAMI.irq_callback(KONAMI_FIRQ_LINE);
    } else if (KONAMI.irq_state[KONAMI_IRQ_LINE] && !(CC & KONAMI_CC_I)) {
        CC |= KONAMI_CC_E;
        push_entire_state();
        KONAMI.extra_cycles += 19;
        CC |= KONAMI_CC_I;
        enter_vector(0xFFF8);
        if (KONAMI.irq_callback) KONAMI.irq_callback(KONAMI_IRQ_LINE);
    }
}

#include "cpu/konami/konamiops.h"

void konami_cpu_set_nmi_line(int32_t state) {
    if (uint8_t(state) == KONAMI.nmi_state) return;
    KONAMI.nmi_state = uint8_t(state);
    if (KONAMI.nmi_state == 0) return;
    if (!(KONAMI.int_state & KONAMI_LDS)) return;  // S not loaded yet: the edge is lost
    CC |= KONAMI_CC_E;
    push_entire_state();
    KONAMI.extra_cycles += 19;
    CC |= KONAMI_CC_F | KONAMI_CC_I;
    enter_vector(0xFFFC);
}

// Lines other than IRQ (0) and FIRQ (1) are ignored.
void konami_cpu_set_irq_line(int32_t line, int32_t state) {
    if (line != KONAMI_IRQ_LINE && line != KONAMI_FIRQ_LINE) return;
    KONAMI.irq_state[line] = uint8_t(state);
    if (KONAMI.irq_state[line]) check_irq_lines();
}

void konami_cpu_set_irq_callback(IrqCallback callback) { KONAMI.irq_callback = callback; }

// ---------------------------------------------------------------------------
// Execute, reset, exit.

// The loop's decode: one case per main opcode, running entry n of the main
// table (known at compile time, so called directly and inlined: flatten) and
// charging its cycles. The copy of PC into prev_pc and the step of PC are
// kept as two plain stores: merged into one vector store they cost more.
#define KONAMI_CASE(n) \
    case (n): execute_main<(n)>(); break;
#define KONAMI_CASE4(n) KONAMI_CASE(n) KONAMI_CASE(n + 1) KONAMI_CASE(n + 2) KONAMI_CASE(n + 3)
#define KONAMI_CASE16(n) KONAMI_CASE4(n) KONAMI_CASE4(n + 4) KONAMI_CASE4(n + 8) KONAMI_CASE4(n + 12)
#define KONAMI_CASE64(n) KONAMI_CASE16(n) KONAMI_CASE16(n + 16) KONAMI_CASE16(n + 32) KONAMI_CASE16(n + 48)

#if defined(VORN_SANITIZE)
#define KONAMI_EXECUTE_ATTRIBUTES
#elif defined(__clang__)
#define KONAMI_EXECUTE_ATTRIBUTES __attribute__((flatten))
#else
#define KONAMI_EXECUTE_ATTRIBUTES __attribute__((flatten, optimize("no-tree-slp-vectorize")))
#endif
KONAMI_EXECUTE_ATTRIBUTES int32_t konami_cpu_execute(int32_t cycles) {
    konami_cycles_left = cycles - KONAMI.extra_cycles;
    KONAMI.extra_cycles = 0;
    if (!cpu_opcode_base || !cpu_operand_base) {
        // No memory context: nothing can run.
        konami_cycles_left = 0;
        return cycles;
    }
    do {
        KONAMI.prev_pc = PC;
        const uint32_t op = ROP();
        KONAMI.ireg = uint8_t(op);
        switch (op) {
            KONAMI_CASE64(0x00) KONAMI_CASE64(0x40) KONAMI_CASE64(0x80) KONAMI_CASE64(0xC0)
        }
    } while (konami_cycles_left > 0);
    konami_cycles_left -= KONAMI.extra_cycles;
    KONAMI.extra_cycles = 0;
    return cycles - konami_cycles_left;
}

// The FIRQ line keeps its state; A, B, X, Y, U, S and the other bits of CC
// keep their values.
void konami_cpu_reset(const void*) {
    KONAMI.int_state = 0;
    KONAMI.nmi_state = 0;
    KONAMI.irq_state[KONAMI_IRQ_LINE] = 0;
    KONAMI.dp = 0;
    CC |= KONAMI_CC_F | KONAMI_CC_I;
    if (active_read_table) enter_vector(0xFFFE);
    else PC = 0;
}

void konami_cpu_exit() { konami_setlines_callback = nullptr; }

// ---------------------------------------------------------------------------
// Context and registers.

uint32_t konami_cpu_get_context(void* buffer) {
    if (buffer) std::memcpy(buffer, &KONAMI, sizeof(KONAMI));
    return sizeof(KONAMI);
}

// A restored CPU with an unmasked FIRQ or IRQ pending enters it at once.
void konami_cpu_set_context(const void* buffer) {
    if (buffer) std::memcpy(&KONAMI, buffer, sizeof(KONAMI));
    change_pc();
    // With both lines clear there is nothing to take (the common swap).
    uint16_t lines;
    std::memcpy(&lines, KONAMI.irq_state, sizeof lines);
    if (lines) check_irq_lines();
}

uint32_t konami_cpu_get_pc() { return PC; }

void konami_cpu_set_pc(uint32_t value) {
    PC = value & 0xFFFF;
    if (active_read_table) change_pc();
}

uint32_t konami_cpu_get_sp() { return KONAMI.s; }
void konami_cpu_set_sp(uint32_t value) { KONAMI.s = value & 0xFFFF; }

static uint32_t reg_of(const KonamiContext& c, int32_t regnum) {
    switch (regnum) {
    case KONAMI_PC: return c.pc;
    case KONAMI_S: return c.s;
    case KONAMI_CC: return c.cc;
    case KONAMI_A: return c.d.r.a;
    case KONAMI_B: return c.d.r.b;
    case KONAMI_U: return c.u;
    case KONAMI_X: return c.x;
    case KONAMI_Y: return c.y;
    case KONAMI_DP: return c.dp >> 8;
    case KONAMI_NMI_STATE: return c.nmi_state;
    case KONAMI_IRQ_STATE: return c.irq_state[KONAMI_IRQ_LINE];
    case KONAMI_FIRQ_STATE: return c.irq_state[KONAMI_FIRQ_LINE];
    case REG_PREVIOUSPC: return c.prev_pc;
    default: return 0;
    }
}

// Register -2 and below: the words on the stack, S + 2k for -2 - k.
uint32_t konami_cpu_get_reg(int32_t regnum) {
    if (regnum < REG_PREVIOUSPC) {
        uint32_t address = KONAMI.s + 2u * uint32_t(-regnum - 2);
        if (address >= 0xFFFF || !active_read_table) return 0;
        return RM16(address);
    }
    return reg_of(KONAMI, regnum);
}

void konami_cpu_set_reg(int32_t regnum, uint32_t value) {
    if (regnum < REG_PREVIOUSPC) {
        uint32_t address = KONAMI.s + 2u * uint32_t(-regnum - 2);
        if (address < 0xFFFF && active_read_table) WM16(address, value);
        return;
    }
    switch (regnum) {
    case KONAMI_PC: konami_cpu_set_pc(value); break;
    case KONAMI_S: KONAMI.s = value & 0xFFFF; break;
    case KONAMI_CC:
        CC = uint8_t(value);
        if (active_read_table) check_irq_lines();
        break;
    case KONAMI_A: A = uint8_t(value); break;
    case KONAMI_B: B = uint8_t(value); break;
    case KONAMI_U: KONAMI.u = value & 0xFFFF; break;
    case KONAMI_X: KONAMI.x = value & 0xFFFF; break;
    case KONAMI_Y: KONAMI.y = value & 0xFFFF; break;
    case KONAMI_DP: KONAMI.dp = (value & 0xFF) << 8; break;
    case KONAMI_NMI_STATE: KONAMI.nmi_state = uint8_t(value); break;
    case KONAMI_IRQ_STATE: KONAMI.irq_state[KONAMI_IRQ_LINE] = uint8_t(value); break;
    case KONAMI_FIRQ_STATE: KONAMI.irq_state[KONAMI_FIRQ_LINE] = uint8_t(value); break;
    default: break;
    }
}

// ---------------------------------------------------------------------------
// Information.

namespace {
const char konami_reg_layout[] = {KONAMI_PC, KONAMI_S, KONAMI_CC, KONAMI_A, KONAMI_B, KONAMI_X, -1,
                                  KONAMI_Y, KONAMI_U, KONAMI_DP, KONAMI_NMI_STATE, KONAMI_IRQ_STATE,
                                  KONAMI_FIRQ_STATE, 0};
const char konami_win_layout[] = {27, 0, 53, 4, 0, 0, 26, 22, 27, 5, 53, 8, 27, 14, 53, 8, 0, 23, 80, 1};

char info_ring[16][48];
int info_index = 0;
}  // namespace

const char* konami_cpu_info(const void* context, int32_t query) {
    info_index = (info_index + 1) % 16;
    char* out = info_ring[info_index];
    out[0] = 0;
    const KonamiContext& c = context ? *static_cast<const KonamiContext*>(context) : KONAMI;
    static const char* const formats[] = {nullptr, "PC:%04X", "S:%04X", "CC:%02X", "A:%02X", "B:%02X",
                                          "U:%04X", "X:%04X", "Y:%04X", "DP:%02X", "NMI:%X", "IRQ:%X",
                                          "FIRQ:%X"};
    if (query >= KONAMI_PC && query <= KONAMI_FIRQ_STATE) {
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
    case CORE_TEXT_NAME: return "KONAMI";
    case CORE_TEXT_FAMILY: return "KONAMI 5000x";
    case CORE_TEXT_VERSION: return "1.0";
    case CORE_TEXT_SOURCE: return "cpu/konami/konami";
    case CORE_TEXT_CREDITS: return "Konami CPU core of the VornCE3 team";
    case CORE_TEXT_REG_LAYOUT: return konami_reg_layout;
    case CORE_TEXT_WIN_LAYOUT: return konami_win_layout;
    default: return out;
    }
}

// ---------------------------------------------------------------------------
// The state section. Loading neither revalidates the opcode base nor checks
// the lines.

void konami_cpu_state_save(StateFile* file) {
    const int32_t cpu = active_cpu_num();
    const uint16_t words[5] = {uint16_t(PC), uint16_t(KONAMI.u), uint16_t(KONAMI.s), uint16_t(KONAMI.x),
                               uint16_t(KONAMI.y)};
    const char* const word_names[5] = {"PC", "U", "S", "X", "Y"};
    for (int k = 0; k < 5; k++) state_write_UINT16(file, "konami", cpu, word_names[k], &words[k], 1);
    const uint8_t bytes[6] = {uint8_t(KONAMI.dp >> 8), CC, KONAMI.int_state, KONAMI.nmi_state,
                              KONAMI.irq_state[KONAMI_IRQ_LINE], KONAMI.irq_state[KONAMI_FIRQ_LINE]};
    const char* const byte_names[6] = {"DP", "CC", "INT", "NMI", "IRQ", "FIRQ"};
    for (int k = 0; k < 6; k++) state_write_UINT8(file, "konami", cpu, byte_names[k], &bytes[k], 1);
}

void konami_cpu_state_load(StateFile* file) {
    const int32_t cpu = active_cpu_num();
    uint16_t w = 0;
    state_load_UINT16(file, "konami", cpu, "PC", &w, 1);
    PC = w;
    state_load_UINT16(file, "konami", cpu, "U", &w, 1);
    KONAMI.u = w;
    state_load_UINT16(file, "konami", cpu, "S", &w, 1);
    KONAMI.s = w;
    state_load_UINT16(file, "konami", cpu, "X", &w, 1);
    KONAMI.x = w;
    state_load_UINT16(file, "konami", cpu, "Y", &w, 1);
    KONAMI.y = w;
    uint8_t b = 0;
    state_load_UINT8(file, "konami", cpu, "DP", &b, 1);
    KONAMI.dp = uint32_t(b) << 8;
    state_load_UINT8(file, "konami", cpu, "CC", &CC, 1);
    state_load_UINT8(file, "konami", cpu, "INT", &KONAMI.int_state, 1);
    state_load_UINT8(file, "konami", cpu, "NMI", &KONAMI.nmi_state, 1);
    state_load_UINT8(file, "konami", cpu, "IRQ", &KONAMI.irq_state[KONAMI_IRQ_LINE], 1);
    state_load_UINT8(file, "konami", cpu, "FIRQ", &KONAMI.irq_state[KONAMI_FIRQ_LINE], 1);
}

// ---------------------------------------------------------------------------
// The table row.

const CpuCoreOps konami_core_ops = {
    CPU_KONAMI,
    konami_cpu_reset,
    konami_cpu_exit,
    konami_cpu_execute,
    nullptr,
    konami_cpu_get_context,
    konami_cpu_set_context,
    konami_cpu_get_pc,
    konami_cpu_set_pc,
    konami_cpu_get_sp,
    konami_cpu_set_sp,
    konami_cpu_get_reg,
    konami_cpu_set_reg,
    konami_cpu_set_nmi_line,
    konami_cpu_set_irq_line,
    konami_cpu_set_irq_callback,
    nullptr,
    nullptr,
    nullptr,
    konami_cpu_info,
    konami_cpu_dasm,
    2,
    0,
    &konami_cycles_left,
    1.0,
    0,
    1,
    4,
    mem_read_byte_a16,
    mem_write_byte_a16,
    opcode_base_refresh_a16,
    0,
    16,
    1,
    1,
    4,
    12,
    4,
    0,
    run_slice_in_steps<konami_cpu_set_context, konami_cpu_get_pc, opcode_base_refresh_a16, konami_cpu_execute,
                       konami_cpu_get_context>,
};
