// Motorola M6805 family CPU core: rows 26-28 of the CPU-type table (M6805,
// M68705 and HD63705).
//
// Covers the published HMOS 6805 instruction set (207 opcodes, no MUL, STOP
// or WAIT) with its cycle counts, as the maker's data sheet gives them: BRSETn
// and BRCLRn copy the tested bit into C, CLR leaves C alone, the stack stores
// and then decrements (the first push after reset lands at the top of the
// stack range), CC bits 5-7 read as 1. The interrupt entry takes one latched
// request before an instruction (11 cycles); the HD63705 adds an NMI and
// seven more maskable sources with their own vectors and priority.
//
// The loop decodes with a 256-way switch over one template instantiation per
// opcode. Opcodes and operands are fetched straight from the fetch bases,
// indexed by PC AND the address mask, so an M6805 or M68705 program that runs
// past 0x7FF or jumps above it wraps into its 2 KB as the chip does; data goes
// through the memory system (plain RAM in line). A branch to itself (BRA, a
// BRSETn or BRCLRn taken back onto itself) ends the slice.
//
// Left out: the on-chip ports, timer, serial interface and A/D converter, the
// self-check mode, and state files. Undefined opcodes are one-byte no-ops that
// cost nothing; a long run of them ends the slice. The interrupt frame of the
// M6805 and M68705 stacks PC with bits 11-15 set (RTI masks them off again).
#include "cpu/m6805/m6805.h"

#include <cstdio>
#include <cstring>

#include "core/cpuintrf.h"
#include "core/errorlog.h"
#include "core/memory.h"
#include "core/opbase_refresh.h"
#include "cpu/m6805/m6805tables.h"

// The sanitizer build leaves inlining to the compiler: forced into the one
// execute loop, the instruction bodies compile very slowly with the checks.
#ifdef VORN_SANITIZE
#define ALWAYS_INLINE inline
#else
#define ALWAYS_INLINE inline __attribute__((always_inline))
#endif

using namespace m6805tab;

// ---------------------------------------------------------------------------
// State.

namespace {
M6805Context M6805;

// Zero-cost instructions in a row: the counter value at the last one, and
// how many there were.
int32_t zero_cost_mark = 0;
int32_t zero_cost_run = 0;
}  // namespace

int32_t m6805_cycles_left = 0;

#define A M6805.a
#define X M6805.x
#define CC M6805.cc
#define AMASK M6805.address_mask

constexpr uint8_t CC_C = M6805_CC_C, CC_Z = M6805_CC_Z, CC_N = M6805_CC_N, CC_I = M6805_CC_I, CC_H = M6805_CC_H;

// ---------------------------------------------------------------------------
// Where PC and the cycle counter live. The execute loop keeps them in locals
// (Live) and writes them back to the record and the published counter before
// any call that may look at them (memory handlers, the interrupt entry),
// taking the counter back afterwards, since a handler may end the slice.
// Outside the loop the record itself is used (Stored).

namespace {
struct Live {
    uint32_t pc;
    int32_t left;
    ALWAYS_INLINE void before_call() const {
        M6805.pc = pc;
        m6805_cycles_left = left;
    }
    ALWAYS_INLINE void after_call() {
        pc = M6805.pc;
        left = m6805_cycles_left;
    }
};
struct Stored {
    uint32_t& pc;
    int32_t& left;
    void before_call() const {}
    void after_call() {}
};
}  // namespace

#define PC sl.pc

// ---------------------------------------------------------------------------
// Memory and fetches.

// Plain RAM is read and written here; every other element goes through the
// memory dispatch. Callers pass addresses already masked to the CPU's space.
template <class S>
static ALWAYS_INLINE uint32_t RM(S& sl, uint32_t a) {
    if (active_read_table[a >> 4] == ELEMENT_RAM) return memory_bank_base[0][a];
    sl.before_call();
    const uint32_t v = mem_read_byte_a16(a);
    sl.after_call();
    return v;
}
template <class S>
static ALWAYS_INLINE void WM(S& sl, uint32_t a, uint32_t v) {
    if (active_write_table[a >> 4] == ELEMENT_RAM) {
        memory_bank_base[0][a] = uint8_t(v);
        return;
    }
    sl.before_call();
    mem_write_byte_a16(a, v & 0xFF);
    sl.after_call();
}
static ALWAYS_INLINE uint8_t ROP(Live& sl) {
    uint32_t pc = PC;
    PC = (pc + 1) & 0xFFFF;
    return cpu_opcode_base[pc & AMASK];
}
static ALWAYS_INLINE uint32_t ARG(Live& sl) {
    uint32_t pc = PC;
    PC = (pc + 1) & 0xFFFF;
    return cpu_operand_base[pc & AMASK];
}
static ALWAYS_INLINE uint32_t ARG16(Live& sl) {
    uint32_t pc = PC;
    PC = (pc + 2) & 0xFFFF;
    return (uint32_t(cpu_operand_base[pc & AMASK]) << 8) | cpu_operand_base[(pc + 1) & AMASK];
}

// A vector word: high byte at v, low byte at v + 1 (0 past the address mask).
template <class S>
static ALWAYS_INLINE uint32_t read_vector(S& sl, uint32_t v) {
    const uint32_t hi = RM(sl, v & AMASK);
    const uint32_t next = v + 1 > AMASK ? 0 : v + 1;
    return ((hi << 8) | RM(sl, next & AMASK)) & 0xFFFF;
}

// The element of the read tables at an address, second level included.
static uint32_t read_element(uint32_t a) {
    a &= 0xFFFF;
    uint32_t e = active_read_table[a >> 4];
    if (e >= ELEMENT_SUBTABLE_BASE) e = read_subtables[e - ELEMENT_SUBTABLE_BASE][a & 15];
    return e;
}

uint8_t m6805_opcode_byte_at(uint32_t pc) {
    uint32_t a = pc & M6805.address_mask & 0xFFFF;
    if (active_read_table == nullptr || cpu_opcode_base == nullptr) return 0xFF;
    uint32_t e = read_element(a);
    const uint8_t* opcodes = element_opcode_bytes(e);
    return opcodes ? opcodes[a] : 0xFF;
}

// ---------------------------------------------------------------------------
// Stack: S is the next free byte. A push stores at S, then decrements (below
// the stack base S wraps to the stack mask); a pull increments (above the
// mask S wraps to the base), then reads. Words go low byte first, so the high
// byte ends at the lower address. S never leaves the stack range, which lies
// inside every type's address space, so it needs no mask.

template <class S>
static ALWAYS_INLINE void push8(S& sl, uint32_t v) {
    WM(sl, M6805.s, v);
    uint32_t s = (M6805.s - 1) & 0xFFFF;
    M6805.s = s < M6805.stack_base ? M6805.stack_mask : s;
}
template <class S>
static ALWAYS_INLINE uint8_t pull8(S& sl) {
    uint32_t s = (M6805.s + 1) & 0xFFFF;
    M6805.s = s > M6805.stack_mask ? M6805.stack_base : s;
    return uint8_t(RM(sl, M6805.s));
}
// Words and frames that do not wrap are stored with one bound check.
template <class S>
static ALWAYS_INLINE void push16(S& sl, uint32_t v) {
    const uint32_t s = M6805.s;
    if (s >= M6805.stack_base + 1 && s <= M6805.stack_mask) {
        WM(sl, s, v & 0xFF);
        WM(sl, s - 1, (v >> 8) & 0xFF);
        M6805.s = s == M6805.stack_base + 1 ? M6805.stack_mask : s - 2;
        return;
    }
    push8(sl, v & 0xFF);
    push8(sl, (v >> 8) & 0xFF);
}
template <class S>
static ALWAYS_INLINE uint32_t pull16(S& sl) {
    const uint32_t s = M6805.s;
    if (s >= M6805.stack_base && s + 2 <= M6805.stack_mask) {
        M6805.s = s + 2;
        const uint32_t hi = RM(sl, s + 1);
        return (hi << 8) | RM(sl, s + 2);
    }
    uint32_t hi = pull8(sl);
    return (hi << 8) | pull8(sl);
}
// The interrupt and SWI frame, from S + 1 upward: CC, A, X, PC high, PC low.
template <class S>
static ALWAYS_INLINE void push_frame(S& sl) {
    const uint32_t s = M6805.s;
    if (s >= M6805.stack_base + 4 && s <= M6805.stack_mask) {
        WM(sl, s, PC & 0xFF);
        WM(sl, s - 1, (PC >> 8) & 0xFF);
        WM(sl, s - 2, X);
        WM(sl, s - 3, A);
        WM(sl, s - 4, CC);
        M6805.s = s == M6805.stack_base + 4 ? M6805.stack_mask : s - 5;
        return;
    }
    push16(sl, PC);
    push8(sl, X);
    push8(sl, A);
    push8(sl, CC);
}

// BIL and BIH: IRQ line 0, or the NMI line on the HD63705.
static ALWAYS_INLINE bool interrupt_line_asserted() {
    return M6805.subtype == M6805_SUBTYPE_HD63705 ? M6805.nmi_state != 0 : M6805.line_state[0] != 0;
}

// An undefined opcode costs nothing, so a program stuck in them would never
// end its slice: after M6805_ZERO_COST_LIMIT of them in a row the slice ends,
// the rest of its budget counted as used. Every other instruction costs
// cycles, which moves the counter and breaks the run. Returns the counter.
static int32_t illegal_opcode(int32_t left) {
    logerror("M6805: illegal opcode\n");
    if (zero_cost_run > 0 && left == zero_cost_mark) {
        zero_cost_run++;
    } else {
        zero_cost_run = 1;
        zero_cost_mark = left;
    }
    if (zero_cost_run >= M6805_ZERO_COST_LIMIT && left > 0) {
        zero_cost_run = 0;
        return 0;
    }
    return left;
}

#include "cpu/m6805/m6805ops.h"

#undef PC
#define PC M6805.pc

// ---------------------------------------------------------------------------
// Interrupts.

namespace {
struct Source {
    int32_t line;
    uint16_t vector;
};
// The HD63705's maskable sources in the order the entry looks at them.
constexpr Source hd63705_sources[8] = {
    {HD63705_INT_IRQ1, 0x1FF8},   {HD63705_INT_IRQ2, 0x1FEC},   {HD63705_INT_ADCONV, 0x1FEA},
    {HD63705_INT_TIMER1, 0x1FF6}, {HD63705_INT_TIMER2, 0x1FF4}, {HD63705_INT_TIMER3, 0x1FF2},
    {HD63705_INT_PCI, 0x1FF0},    {HD63705_INT_SCI, 0x1FEE},
};
}  // namespace

static void acknowledge() {
    // The value is always 0, whatever source is taken; the result is ignored.
    if (M6805.ack_callback) M6805.ack_callback(0);
}

void m6805_take_interrupt() {
    Stored sl{M6805.pc, m6805_cycles_left};
    const bool hd63705 = M6805.subtype == M6805_SUBTYPE_HD63705;
    if (hd63705 && (M6805.pending & M6805_PENDING_NMI)) {
        // The NMI is not held back by I.
        push_frame(sl);
        CC |= CC_I;
        acknowledge();
        PC = read_vector(sl, 0x1FFC);
        M6805.pending &= uint16_t(~M6805_PENDING_NMI);
        m6805_cycles_left -= 11;
        return;
    }
    if (!(M6805.pending & 0xFF) || (CC & CC_I)) return;
    if (!hd63705) PC |= 0xF800;  // the stacked return address has bits 11-15 set
    push_frame(sl);
    CC |= CC_I;
    acknowledge();
    uint32_t vector = 0x7FA;
    if (hd63705) {
        for (const Source& s : hd63705_sources) {
            if (M6805.pending & (1u << s.line)) {
                M6805.pending &= uint16_t(~(1u << s.line));
                vector = s.vector;
                break;
            }
        }
    } else {
        M6805.pending &= uint16_t(~1u);
    }
    PC = read_vector(sl, vector);
    m6805_cycles_left -= 11;
}

void m6805_cpu_set_irq_line(int32_t, int32_t state) {
    if (state == M6805.line_state[0]) return;
    M6805.line_state[0] = state;
    if (state != 0) M6805.pending |= 1;
}

void hd63705_cpu_set_irq_line(int32_t line, int32_t state) {
    if (line < 0 || line > 7) return;
    if (state == M6805.line_state[line]) return;
    M6805.line_state[line] = state;
    if (state != 0) M6805.pending |= uint16_t(1u << line);
}

void m6805_cpu_set_nmi_line(int32_t) {}

void hd63705_cpu_set_nmi_line(int32_t state) {
    if (state == M6805.nmi_state) return;
    M6805.nmi_state = state;
    if (state != 0) M6805.pending |= M6805_PENDING_NMI;
}

void m6805_cpu_set_irq_callback(IrqCallback callback) { M6805.ack_callback = callback; }

// ---------------------------------------------------------------------------
// Execute, reset, exit.

#define M6805_CASE(n) \
    case (n): exec<(n)>(sl); sl.left -= m6805tab::cycles[(n)]; break;
#define M6805_CASE4(n) M6805_CASE(n) M6805_CASE(n + 1) M6805_CASE(n + 2) M6805_CASE(n + 3)
#define M6805_CASE16(n) M6805_CASE4(n) M6805_CASE4(n + 4) M6805_CASE4(n + 8) M6805_CASE4(n + 12)
#define M6805_CASE64(n) M6805_CASE16(n) M6805_CASE16(n + 16) M6805_CASE16(n + 32) M6805_CASE16(n + 48)

int32_t m6805_cpu_execute(int32_t cycles) {
    m6805_cycles_left = cycles;
    if (!active_read_table || !cpu_opcode_base || !cpu_operand_base) {
        // No memory context: nothing can run.
        m6805_cycles_left = 0;
        return cycles;
    }
    zero_cost_run = 0;
    Live sl{M6805.pc, cycles};
    do {
        if (M6805.pending) [[unlikely]] {
            sl.before_call();
            m6805_take_interrupt();
            sl.after_call();
        }
        switch (ROP(sl)) {
            M6805_CASE64(0x00) M6805_CASE64(0x40) M6805_CASE64(0x80) M6805_CASE64(0xC0)
        }
    } while (sl.left > 0);
    sl.before_call();
    return cycles - sl.left;
}

void m6805_cpu_reset(const void*) {
    M6805 = M6805Context{};
    M6805.subtype = M6805_SUBTYPE_M6805;
    M6805.stack_mask = 0x7F;
    M6805.stack_base = 0x60;
    M6805.s = 0x7F;
    M6805.cc = M6805_CC_ONES | CC_I;
    M6805.address_mask = 0x7FF;
    Stored sl{M6805.pc, m6805_cycles_left};
    PC = active_read_table ? read_vector(sl, 0x7FE) : 0;
}

void m68705_cpu_reset(const void* param) {
    m6805_cpu_reset(param);
    M6805.subtype = M6805_SUBTYPE_M68705;
}

void hd63705_cpu_reset(const void* param) {
    m6805_cpu_reset(param);
    M6805.subtype = M6805_SUBTYPE_HD63705;
    M6805.stack_mask = 0x17F;
    M6805.stack_base = 0x100;
    M6805.address_mask = 0xFFFF;
    Stored sl{M6805.pc, m6805_cycles_left};
    PC = active_read_table ? read_vector(sl, 0x1FFE) : 0;
    M6805.s = 0x17F;
}

void m6805_cpu_exit() {}

// ---------------------------------------------------------------------------
// Context and registers.

static uint32_t normal_sp(uint32_t value) { return (value & M6805.stack_mask) | M6805.stack_base; }

uint32_t m6805_cpu_get_context(void* buffer) {
    if (buffer) std::memcpy(buffer, &M6805, sizeof(M6805));
    return sizeof(M6805);
}

void m6805_cpu_set_context(const void* buffer) {
    if (!buffer) return;
    std::memcpy(&M6805, buffer, sizeof(M6805));
    // Keep every address the core forms inside 16 bits.
    M6805.address_mask &= 0xFFFF;
    M6805.stack_mask &= M6805.address_mask;
    M6805.stack_base &= M6805.stack_mask;
    PC &= 0xFFFF;
    M6805.s = normal_sp(M6805.s);
    CC |= M6805_CC_ONES;
}

uint32_t m6805_cpu_get_pc() { return PC & AMASK; }
void m6805_cpu_set_pc(uint32_t value) { PC = value & AMASK & 0xFFFF; }
uint32_t m6805_cpu_get_sp() { return normal_sp(M6805.s); }
void m6805_cpu_set_sp(uint32_t value) { M6805.s = normal_sp(value); }

// Stack word n (register -3 - n): the word at S + 1 + 2n, or -1 when it would
// reach past the top of the stack.
static int32_t stack_word_address(int32_t regnum) {
    uint32_t o = M6805.s + 1 + 2u * uint32_t(-2 - int64_t(regnum));
    return o < M6805.stack_mask ? int32_t(o) : -1;
}

uint32_t m6805_cpu_get_reg(int32_t regnum) {
    if (regnum < -2) {
        int32_t o = stack_word_address(regnum);
        if (o < 0 || !active_read_table) return 0;
        return (mem_read_byte_a16(uint32_t(o) & AMASK) << 8) | mem_read_byte_a16(uint32_t(o + 1) & AMASK);
    }
    switch (regnum) {
    case M6805_PC: return PC;
    case M6805_S: return normal_sp(M6805.s);
    case M6805_CC: return CC;
    case M6805_A: return A;
    case M6805_X: return X;
    case M6805_IRQ_STATE: return uint32_t(M6805.line_state[0]);
    default: return 0;
    }
}

void m6805_cpu_set_reg(int32_t regnum, uint32_t value) {
    if (regnum < -2) {
        int32_t o = stack_word_address(regnum);
        if (o < 0 || !active_read_table) return;
        mem_write_byte_a16(uint32_t(o) & AMASK, (value >> 8) & 0xFF);
        mem_write_byte_a16(uint32_t(o + 1) & AMASK, value & 0xFF);
        return;
    }
    switch (regnum) {
    case M6805_PC: m6805_cpu_set_pc(value); break;
    case M6805_S: M6805.s = normal_sp(value); break;
    case M6805_CC: CC = uint8_t(value | M6805_CC_ONES); break;
    case M6805_A: A = uint8_t(value); break;
    case M6805_X: X = uint8_t(value); break;
    case M6805_IRQ_STATE: m6805_cpu_set_irq_line(0, int32_t(value)); break;
    default: break;
    }
}

// ---------------------------------------------------------------------------
// Information.

namespace {
const char m6805_reg_layout[] = {M6805_PC, M6805_S, M6805_CC, M6805_A, M6805_X, M6805_IRQ_STATE, 0};
const char hd63705_reg_layout[] = {1, 2, 3, 4, 5, -1, -1, 6, 7, 8, 9, 0};
const char win_layout[] = {27, 0, 53, 4, 0, 0, 26, 22, 27, 5, 53, 8, 27, 14, 53, 8, 0, 23, 80, 1};

// Texts stay valid until eight further queries of the same ring.
struct TextRing {
    char text[8][48];
    int index = 0;
    char* next() {
        index = (index + 1) % 8;
        text[index][0] = 0;
        return text[index];
    }
};
TextRing family_texts, hd63705_texts;
}  // namespace

const char* m6805_cpu_info(const void* context, int32_t query) {
    char* out = family_texts.next();
    const M6805Context& c = context ? *static_cast<const M6805Context*>(context) : M6805;
    switch (query) {
    case M6805_PC: std::snprintf(out, 48, "PC:%04X", unsigned(c.pc)); return out;
    case M6805_S: std::snprintf(out, 48, "S:%02X", unsigned(c.s)); return out;
    case M6805_CC: std::snprintf(out, 48, "CC:%02X", unsigned(c.cc)); return out;
    case M6805_A: std::snprintf(out, 48, "A:%02X", unsigned(c.a)); return out;
    case M6805_X: std::snprintf(out, 48, "X:%02X", unsigned(c.x)); return out;
    case M6805_IRQ_STATE: std::snprintf(out, 48, "IRQ:%X", unsigned(c.line_state[0])); return out;
    case CORE_TEXT_FLAGS: {
        static const char letters[] = "???HINZC";
        for (int bit = 0; bit < 8; bit++) out[bit] = (c.cc & (0x80 >> bit)) ? letters[bit] : '.';
        out[8] = 0;
        return out;
    }
    case CORE_TEXT_NAME: return "M6805";
    case CORE_TEXT_FAMILY: return "Motorola 6805";
    case CORE_TEXT_VERSION: return "1.0";
    case CORE_TEXT_SOURCE: return "cpu/m6805/m6805";
    case CORE_TEXT_CREDITS: return "M6805 family core of the VornCE3 team";
    case CORE_TEXT_REG_LAYOUT: return m6805_reg_layout;
    case CORE_TEXT_WIN_LAYOUT: return win_layout;
    default: return out;
    }
}

const char* m68705_cpu_info(const void* context, int32_t query) {
    switch (query) {
    case CORE_TEXT_NAME: return "M68705";
    case CORE_TEXT_VERSION: return "1.0 (M68705)";
    default: return m6805_cpu_info(context, query);
    }
}

const char* hd63705_cpu_info(const void* context, int32_t query) {
    const M6805Context& c = context ? *static_cast<const M6805Context*>(context) : M6805;
    char* out;
    switch (query) {
    case 6:
        out = hd63705_texts.next();
        std::snprintf(out, 48, "NMI:%X", unsigned(c.nmi_state));
        return out;
    case 7:
        out = hd63705_texts.next();
        std::snprintf(out, 48, "IRQ1:%X", unsigned(c.line_state[HD63705_INT_IRQ1]));
        return out;
    case 8:
        out = hd63705_texts.next();
        std::snprintf(out, 48, "IRQ2:%X", unsigned(c.line_state[HD63705_INT_IRQ2]));
        return out;
    case 9:
        out = hd63705_texts.next();
        std::snprintf(out, 48, "ADCONV:%X", unsigned(c.line_state[HD63705_INT_ADCONV]));
        return out;
    case CORE_TEXT_NAME: return "HD63705";
    case CORE_TEXT_VERSION: return "1.0 (HD63705)";
    case CORE_TEXT_CREDITS: return "M6805 family core of the VornCE3 team; HD63705 sources and vectors";
    case CORE_TEXT_REG_LAYOUT: return hd63705_reg_layout;
    default: return m6805_cpu_info(context, query);
    }
}

// ---------------------------------------------------------------------------
// The table rows.

namespace {

constexpr CpuCoreOps make_row(uint32_t type, void (*reset)(const void*), void (*set_nmi)(int32_t),
                              void (*set_irq)(int32_t, int32_t), const char* (*info)(const void*, int32_t),
                              uint32_t irq_lines, int32_t address_bits) {
    return CpuCoreOps{type,
                      reset,
                      m6805_cpu_exit,
                      m6805_cpu_execute,
                      nullptr,
                      m6805_cpu_get_context,
                      m6805_cpu_set_context,
                      m6805_cpu_get_pc,
                      m6805_cpu_set_pc,
                      m6805_cpu_get_sp,
                      m6805_cpu_set_sp,
                      m6805_cpu_get_reg,
                      m6805_cpu_set_reg,
                      set_nmi,
                      set_irq,
                      m6805_cpu_set_irq_callback,
                      nullptr,
                      nullptr,
                      nullptr,
                      info,
                      m6805_cpu_dasm,
                      irq_lines,
                      0,
                      &m6805_cycles_left,
                      1.0,
                      0,
                      1,
                      -1,
                      mem_read_byte_a16,
                      mem_write_byte_a16,
                      opcode_base_update_a16,
                      0,
                      address_bits,
                      1,
                      1,
                      3,
                      12,
                      4,
                      0,
                      run_slice_in_steps<m6805_cpu_set_context, m6805_cpu_get_pc, opcode_base_update_a16,
                                         m6805_cpu_execute, m6805_cpu_get_context>};
}

}  // namespace

const CpuCoreOps m6805_core_ops =
    make_row(CPU_M6805, m6805_cpu_reset, m6805_cpu_set_nmi_line, m6805_cpu_set_irq_line, m6805_cpu_info, 1, 11);
const CpuCoreOps m68705_core_ops =
    make_row(CPU_M68705, m68705_cpu_reset, m6805_cpu_set_nmi_line, m6805_cpu_set_irq_line, m68705_cpu_info, 1, 11);
const CpuCoreOps hd63705_core_ops = make_row(CPU_HD63705, hd63705_cpu_reset, hd63705_cpu_set_nmi_line,
                                             hd63705_cpu_set_irq_line, hd63705_cpu_info, 8, 16);
