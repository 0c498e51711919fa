// 6502 family CPU core: the NMOS M6502 and, on the same context and loop, the
// M65C02, M65SC02, M6510 and N2A03 (rows 4, 5, 6, 9 and 10).
//
// Covers the documented NMOS instruction set with its published cycle counts
// (one more for a read through abs,X, abs,Y or (zp),Y that crosses a page,
// and for taken branches), decimal mode as the NMOS chip computes it, the
// NMI, IRQ and set-overflow inputs, the N2A03's extra IRQ input and the
// "m6502" state section. An IRQ is taken after the instruction during which
// it was asserted; CLI and PLP that clear I with the line asserted delay it
// by one more instruction, and so does RTI on the CMOS parts. On the NMOS
// parts RTI's I counts at once, and an IRQ due when SEI comes is taken at
// SEI's end with SEI's I stacked. An NMI entry made between slices is charged
// to the next slice. A JMP to its own address ends the time slice; the
// turns of a DEX or DEY countdown loop run in one step.
//
// Each variant has an opcode table of its own: the M6502's handlers with the
// variant's in their slots (m65c02ops.h for the CMOS M65C02 and M65SC02,
// m6510ops.h for the M6510's undocumented opcodes and the N2A03's binary ADC
// and SBC). The CMOS parts also clear D on interrupt entry and BRK. The
// M6502's undefined opcodes are one-byte, two-cycle no-ops.
//
// Left out: the bus cycles inside an instruction (no dummy reads or writes),
// the M6502's undocumented opcodes (the M6510 has them), and the M6510's
// on-chip I/O port (addresses 0 and 1 are plain memory).
#include "cpu/m6502/m6502.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <utility>

#include "core/cpuintrf.h"
#include "core/errorlog.h"
#include "core/memory.h"
#include "core/opbase_refresh.h"
#include "core/state.h"
#include "cpu/m6502/m6502tables.h"

#define ALWAYS_INLINE inline __attribute__((always_inline))

int32_t m6502_cycles_left = 0;

namespace {

M6502Context M;

#define PCW M.pc.w.l

ALWAYS_INLINE uint32_t RM(uint32_t a) { return mem_read_byte_a16(a); }
ALWAYS_INLINE void WM(uint32_t a, uint8_t v) { mem_write_byte_a16(a, v); }
ALWAYS_INLINE uint8_t ARG() { return cpu_operand_base[PCW++]; }
ALWAYS_INLINE uint32_t ARG16() {
    uint32_t lo = cpu_operand_base[PCW++];
    uint32_t hi = cpu_operand_base[PCW++];
    return lo | (hi << 8);
}

// The stack lives in page 1: only the low byte of `sp` moves.
ALWAYS_INLINE void push(uint8_t v) {
    WM(M.sp.d, v);
    M.sp.b.l--;
}
ALWAYS_INLINE uint8_t pull() {
    M.sp.b.l++;
    return uint8_t(RM(M.sp.d));
}

// The opcode-base check after every load of PC.
ALWAYS_INLINE void change_pc() {
    if (active_read_table[PCW >> 4] != cached_opcode_element) opcode_base_update_a16(PCW);
}

// Whether the loop has interrupt work after an instruction: `pending_irq`
// and `after_cli` side by side, read as one word.
static_assert(offsetof(M6502Context, after_cli) == offsetof(M6502Context, pending_irq) + 1);
ALWAYS_INLINE bool interrupt_work() {
    uint16_t both;
    std::memcpy(&both, &M.pending_irq, sizeof(both));
    return both != 0;
}

ALWAYS_INLINE uint8_t opcode_byte_at(uint16_t a) { return cpu_opcode_base[a]; }

ALWAYS_INLINE bool is_cmos() { return M.subtype == M6502_SUB_65C02 || M.subtype == M6502_SUB_65SC02; }

#include "cpu/m6502/m6502ops.h"
#include "cpu/m6502/m65c02ops.h"
#include "cpu/m6502/m6510ops.h"

// A countdown "DEX; BNE back to it" (or DEY), as delay loops are written:
// once its BNE has gone back to the decrement, the turns that fit in the
// slice and end on a nonzero register run in one step. Nothing but the
// register, N and Z and the cycle counter moves in them (no access, no
// interrupt check that could find work), so the registers, flags and cycles
// are those the instructions leave one by one, and the slice ends where it
// would have. The three bytes lie in one block of the tables, so no fetch in
// between could meet another opcode base. Every variant here runs the M6502's
// DEX, DEY and BNE, at the cycle table's costs.
ALWAYS_INLINE void countdown_after_bne() {
    const uint32_t at = PCW;
    if (at != ((M.prev_pc.w.l - 1u) & 0xFFFF) || (at & 15) > 13 || interrupt_work()) return;
    const uint8_t decrement = cpu_opcode_base[at];
    if (decrement != 0xCA && decrement != 0x88) return;
    const int32_t turn = m6502tab::cycles[decrement] + m6502tab::BRANCH_TAKEN;
    uint8_t& reg = decrement == 0xCA ? M.x : M.y;
    // Each turn taken here leaves cycles to run on and a nonzero register.
    const int32_t turns = std::min<int32_t>(reg - 1, (m6502_cycles_left - 1) / turn);
    if (turns <= 0) return;
    reg = uint8_t(reg - turns);
    set_nz(reg);
    m6502_cycles_left -= turns * turn;
}

void op_bne_countdown() {
    op<0xD0>();
    countdown_after_bne();
}

// The tables' BNE runs the countdowns as well.
constexpr std::array<M6502Handler, 256> with_countdown(std::array<M6502Handler, 256> t) {
    t[0xD0] = &op_bne_countdown;
    return t;
}

}  // namespace

const std::array<M6502Handler, 256> m6502_op_table = with_countdown(make_op_table(std::make_index_sequence<256>{}));

namespace {

// A variant's table: the M6502 handlers with the variant's own in their slots.
template <template <int> class Own, int... O>
constexpr std::array<M6502Handler, 256> variant_table(std::integer_sequence<int, O...>) {
    std::array<M6502Handler, 256> t = make_op_table(std::make_index_sequence<256>{});
    ((t[O] = Own<O>::handler), ...);
    return t;
}
template <int N>
struct CmosOwn {
    static constexpr M6502Handler handler = &c02<N>;
};
template <int N>
struct M6510Own {
    static constexpr M6502Handler handler = &u6510<N>;
};
template <int N>
struct N2A03Own {
    static constexpr M6502Handler handler = &n2a03<N>;
};

constexpr std::array<M6502Handler, 256> m65sc02_table() {
    std::array<M6502Handler, 256> t = variant_table<CmosOwn>(CmosOwnSlots{});
    t[0x63] = &op_bsr;
    return t;
}

}  // namespace

const std::array<M6502Handler, 256> m65c02_op_table = with_countdown(variant_table<CmosOwn>(CmosOwnSlots{}));
const std::array<M6502Handler, 256> m65sc02_op_table = with_countdown(m65sc02_table());
const std::array<M6502Handler, 256> m6510_op_table = with_countdown(variant_table<M6510Own>(M6510OwnSlots{}));
const std::array<M6502Handler, 256> n2a03_op_table = with_countdown(variant_table<N2A03Own>(N2A03OwnSlots{}));

namespace {

const M6502Handler* op_table_of(uint8_t subtype) {
    switch (subtype) {
    case M6502_SUB_65C02: return m65c02_op_table.data();
    case M6502_SUB_65SC02: return m65sc02_op_table.data();
    case M6502_SUB_6510: return m6510_op_table.data();
    case M6502_SUB_N2A03: return n2a03_op_table.data();
    default: return m6502_op_table.data();
    }
}

// ---------------------------------------------------------------------------
// Interrupts.

// The IRQ's cycles are charged here; an NMI's by its caller.
void interrupt_entry(uint32_t vector, bool irq) {
    M.ea.d = vector;
    if (irq) m6502_cycles_left -= m6502tab::INTERRUPT_CYCLES;
    push(M.pc.b.h);
    push(M.pc.b.l);
    push(uint8_t((M.p & ~M6502_B) | M6502_R));
    M.p |= M6502_I;
    if (is_cmos()) M.p &= ~M6502_D;
    M.pc.b.l = uint8_t(RM(M.ea.d));
    M.pc.b.h = uint8_t(RM(M.ea.d + 1));
    if (irq && M.irq_callback) M.irq_callback(0);
    change_pc();
}

// A request found while I is set is dropped.
void m6502_irq_entry() {
    if (!(M.p & M6502_I)) interrupt_entry(0xFFFE, true);
    M.pending_irq = 0;
}

// An IRQ due when SEI is fetched. On the NMOS parts SEI's I comes too late
// to hold it off: the IRQ is taken at SEI's end, and the P it stacks has I
// set, so that the program resumes after SEI masked. The CMOS rows keep
// taking it before SEI, which then runs first thing in the routine. Either
// way the SEI handler runs next.
void irq_entry_at_sei() {
    if (is_cmos()) {
        m6502_irq_entry();
        return;
    }
    if (!(M.p & M6502_I)) {
        M.p |= M6502_I;
        interrupt_entry(0xFFFE, true);
    }
    M.pending_irq = 0;
}

}  // namespace

void n2a03_irq_entry() {
    if (!active_read_table) return;
    m6502_irq_entry();
}

// An NMI mostly comes between slices, when the counter holds no slice: its
// 7 cycles wait in `interrupt_cycles` for the next slice (or the end of the
// running one).
void m6502_cpu_set_nmi_line(int32_t state) {
    if (uint8_t(state) == M.nmi_state) return;
    M.nmi_state = uint8_t(state);
    if (!M.nmi_state || !active_read_table) return;
    M.interrupt_cycles += m6502tab::INTERRUPT_CYCLES;
    interrupt_entry(0xFFFA, false);
}

void m6502_cpu_set_irq_line(int32_t line, int32_t state) {
    if (line == M6502_SET_OVERFLOW) {
        if (M.so_state && !state) M.p |= M6502_V;
        M.so_state = uint8_t(state);
        return;
    }
    M.irq_state = uint8_t(state);
    if (state) M.pending_irq = 1;
}

void m6502_cpu_set_irq_callback(IrqCallback callback) { M.irq_callback = callback; }

// ---------------------------------------------------------------------------
// Execute, reset, exit.

namespace {

// How a slice dispatches: through the context's table, or by a switch
// written out for the M6502's or the N2A03's table, so that an optimised
// build inlines every handler into the loop (no handler changes the table).
enum class Dispatch { TABLE, M6502, N2A03 };

template <int... O>
constexpr bool in_slots(int n, std::integer_sequence<int, O...>) {
    return ((n == O) || ...);
}

// Opcode N as the switch for table D runs it: the same handler as the table.
template <Dispatch D, int N>
ALWAYS_INLINE void run_inline() {
    if constexpr (D == Dispatch::N2A03 && in_slots(N, N2A03OwnSlots{}))
        n2a03<N>();
    else
        op<N>();
    if constexpr (N == 0xD0) countdown_after_bne();
}

#define M6502_CASE(n) \
    case (n): run_inline<D, (n)>(); break;
#define M6502_CASE4(n) M6502_CASE(n) M6502_CASE(n + 1) M6502_CASE(n + 2) M6502_CASE(n + 3)
#define M6502_CASE16(n) M6502_CASE4(n) M6502_CASE4(n + 4) M6502_CASE4(n + 8) M6502_CASE4(n + 12)
#define M6502_CASE64(n) M6502_CASE16(n) M6502_CASE16(n + 16) M6502_CASE16(n + 32) M6502_CASE16(n + 48)

// The loop of one slice.
template <Dispatch D>
__attribute__((flatten)) void run_slice() {
    do {
        M.prev_pc.d = M.pc.d;
        uint8_t opcode = cpu_opcode_base[PCW];
        PCW++;
        if (__builtin_expect(M.pending_irq, 0) && opcode == 0x78) irq_entry_at_sei();
        if constexpr (D != Dispatch::TABLE) {
            switch (opcode) { M6502_CASE64(0) M6502_CASE64(64) M6502_CASE64(128) M6502_CASE64(192) }
        } else {
            M.op_table[opcode]();
        }
        if (__builtin_expect(interrupt_work(), 0)) {
            if (M.after_cli) {
                M.after_cli = 0;
                if (M.irq_state) M.pending_irq = 1;
                // On the NMOS parts RTI's pulled I counts at once: the IRQ
                // comes right after it, not one instruction later.
                if (opcode == 0x40 && !is_cmos()) m6502_irq_entry();
            } else {
                m6502_irq_entry();
            }
        }
    } while (m6502_cycles_left > 0);
}

// The body of execute, written in line into the rows' slices as well.
inline __attribute__((always_inline)) int32_t execute_in_line(int32_t cycles) {
    m6502_cycles_left = cycles;
    if (!active_read_table || !cpu_opcode_base || !M.op_table) {
        // No memory context or never reset: nothing can run.
        m6502_cycles_left = 0;
        return cycles;
    }
    m6502_cycles_left -= M.interrupt_cycles;
    M.interrupt_cycles = 0;
    change_pc();
#if defined(__OPTIMIZE__) && !defined(__SANITIZE_ADDRESS__) && !defined(VORN_SANITIZE)
    if (M.op_table == m6502_op_table.data())
        run_slice<Dispatch::M6502>();
    else if (M.op_table == n2a03_op_table.data())
        run_slice<Dispatch::N2A03>();
    else
        run_slice<Dispatch::TABLE>();
#else
    // Unoptimised and sanitizer builds call every handler through the table,
    // which compiles much faster and behaves the same.
    run_slice<Dispatch::TABLE>();
#endif
    m6502_cycles_left -= M.interrupt_cycles;
    M.interrupt_cycles = 0;
    return cycles - m6502_cycles_left;
}

}  // namespace

int32_t m6502_cpu_execute(int32_t cycles) { return execute_in_line(cycles); }

void m6502_cpu_reset(const void*) {
    M.subtype = M6502_SUB_6502;
    M.op_table = op_table_of(M6502_SUB_6502);
    M.pc.d = 0;
    M.sp.d = 0x1FF;
    M.p = M6502_R | M6502_I | M6502_Z;
    M.pending_irq = 0;
    M.after_cli = 0;
    M.irq_callback = nullptr;
    M.interrupt_cycles = 0;  // an NMI taken before the reset costs nothing after it
    if (active_read_table) {
        M.pc.b.l = uint8_t(RM(0xFFFC));
        M.pc.b.h = uint8_t(RM(0xFFFD));
        change_pc();
    }
}

namespace {
void variant_reset(uint8_t subtype) {
    m6502_cpu_reset(nullptr);
    M.subtype = subtype;
    M.op_table = op_table_of(subtype);
}
}  // namespace

void m65c02_cpu_reset(const void*) { variant_reset(M6502_SUB_65C02); }
void m65sc02_cpu_reset(const void*) { variant_reset(M6502_SUB_65SC02); }
void m6510_cpu_reset(const void*) { variant_reset(M6502_SUB_6510); }
void n2a03_cpu_reset(const void*) { variant_reset(M6502_SUB_N2A03); }

void m6502_cpu_exit() {}

// ---------------------------------------------------------------------------
// Context and registers.

uint32_t m6502_cpu_get_context(void* buffer) {
    if (buffer) std::memcpy(buffer, &M, sizeof(M));
    return sizeof(M);
}

void m6502_cpu_set_context(const void* buffer) {
    if (!buffer) return;
    std::memcpy(&M, buffer, sizeof(M));
    // The table follows from the variant; a cleared buffer names none.
    M.op_table = op_table_of(M.subtype);
    if (active_read_table) change_pc();
}

uint32_t m6502_cpu_get_pc() { return PCW; }

void m6502_cpu_set_pc(uint32_t value) {
    M.pc.d = value & 0xFFFF;
    if (active_read_table) change_pc();
}

uint32_t m6502_cpu_get_sp() { return M.sp.b.l; }
void m6502_cpu_set_sp(uint32_t value) { M.sp.b.l = uint8_t(value); }

namespace {

uint32_t reg_of(const M6502Context& c, int32_t regnum) {
    switch (regnum) {
    case REG_PREVIOUSPC: return c.prev_pc.d & 0xFFFF;
    case M6502_PC: return c.pc.w.l;
    case M6502_S: return c.sp.b.l;
    case M6502_P: return c.p;
    case M6502_A: return c.a;
    case M6502_X: return c.x;
    case M6502_Y: return c.y;
    case M6502_EA: return c.ea.w.l;
    case M6502_ZP: return c.zp.w.l;
    case M6502_NMI_STATE: return c.nmi_state;
    case M6502_IRQ_STATE: return c.irq_state;
    case M6502_SO_STATE: return c.so_state;
    case M6502_SUBTYPE: return c.subtype;
    default: return 0;
    }
}

// The address of stack word k (register -2 - k): S + 2k, in page 0 as the
// register interface has always read it; none at or above 0x1FF.
bool stack_word_address(int32_t regnum, uint32_t* address) {
    uint64_t a = uint64_t(M.sp.b.l) + 2 * (uint64_t(-(int64_t(regnum))) - 2);
    if (a >= 0x1FF) return false;
    *address = uint32_t(a);
    return true;
}

}  // namespace

uint32_t m6502_cpu_get_reg(int32_t regnum) {
    if (regnum < REG_PREVIOUSPC) {
        uint32_t a;
        if (!active_read_table || !stack_word_address(regnum, &a)) return 0;
        return RM(a) | (RM(a + 1) << 8);
    }
    return reg_of(M, regnum);
}

void m6502_cpu_set_reg(int32_t regnum, uint32_t value) {
    if (regnum < REG_PREVIOUSPC) {
        uint32_t a;
        if (!active_read_table || !stack_word_address(regnum, &a)) return;
        WM(a, uint8_t(value));
        WM(a + 1, uint8_t(value >> 8));
        return;
    }
    switch (regnum) {
    case M6502_PC: M.pc.d = value & 0xFFFF; break;
    case M6502_S: M.sp.b.l = uint8_t(value); break;
    case M6502_P: M.p = uint8_t(value); break;
    case M6502_A: M.a = uint8_t(value); break;
    case M6502_X: M.x = uint8_t(value); break;
    case M6502_Y: M.y = uint8_t(value); break;
    case M6502_EA: M.ea.w.l = uint16_t(value); break;
    case M6502_ZP: M.zp.w.l = uint16_t(value); break;
    case M6502_NMI_STATE: m6502_cpu_set_nmi_line(int32_t(value)); break;
    case M6502_IRQ_STATE: m6502_cpu_set_irq_line(0, int32_t(value)); break;
    case M6502_SO_STATE: m6502_cpu_set_irq_line(M6502_SET_OVERFLOW, int32_t(value)); break;
    default: break;
    }
}

// ---------------------------------------------------------------------------
// State files.

void m6502_cpu_state_save(StateFile* file) {
    int cpu = active_cpu_num();
    uint16_t pc = PCW, sp = uint16_t(M.sp.d);
    state_write_UINT8(file, "m6502", cpu, "TYPE", &M.subtype, 1);
    state_write_UINT16(file, "m6502", cpu, "PC", &pc, 1);
    state_write_UINT16(file, "m6502", cpu, "SP", &sp, 1);
    state_write_UINT8(file, "m6502", cpu, "P", &M.p, 1);
    state_write_UINT8(file, "m6502", cpu, "A", &M.a, 1);
    state_write_UINT8(file, "m6502", cpu, "X", &M.x, 1);
    state_write_UINT8(file, "m6502", cpu, "Y", &M.y, 1);
    state_write_UINT8(file, "m6502", cpu, "PENDING", &M.pending_irq, 1);
    state_write_UINT8(file, "m6502", cpu, "AFTER_CLI", &M.after_cli, 1);
    state_write_UINT8(file, "m6502", cpu, "NMI_STATE", &M.nmi_state, 1);
    state_write_UINT8(file, "m6502", cpu, "IRQ_STATE", &M.irq_state, 1);
    state_write_UINT8(file, "m6502", cpu, "SO_STATE", &M.so_state, 1);
}

void m6502_cpu_state_load(StateFile* file) {
    int cpu = active_cpu_num();
    uint16_t pc = PCW, sp = uint16_t(M.sp.d);
    state_load_UINT8(file, "m6502", cpu, "TYPE", &M.subtype, 1);
    // A state file is outside input: an unknown variant reads as the M6502.
    if (M.subtype > M6502_SUB_65SC02) M.subtype = M6502_SUB_6502;
    M.op_table = op_table_of(M.subtype);
    state_load_UINT16(file, "m6502", cpu, "PC", &pc, 1);
    state_load_UINT16(file, "m6502", cpu, "SP", &sp, 1);
    M.pc.d = pc;
    M.sp.d = 0x100 | (sp & 0xFF);  // the stack stays in page 1
    state_load_UINT8(file, "m6502", cpu, "P", &M.p, 1);
    state_load_UINT8(file, "m6502", cpu, "A", &M.a, 1);
    state_load_UINT8(file, "m6502", cpu, "X", &M.x, 1);
    state_load_UINT8(file, "m6502", cpu, "Y", &M.y, 1);
    state_load_UINT8(file, "m6502", cpu, "PENDING", &M.pending_irq, 1);
    state_load_UINT8(file, "m6502", cpu, "AFTER_CLI", &M.after_cli, 1);
    state_load_UINT8(file, "m6502", cpu, "NMI_STATE", &M.nmi_state, 1);
    state_load_UINT8(file, "m6502", cpu, "IRQ_STATE", &M.irq_state, 1);
    state_load_UINT8(file, "m6502", cpu, "SO_STATE", &M.so_state, 1);
}

// ---------------------------------------------------------------------------
// Info.

const char* m6502_cpu_info(const void* context, int32_t query) {
    static char buffer[16][48];
    static int which = 0;
    which = (which + 1) % 16;
    char* out = buffer[which];
    out[0] = 0;
    const M6502Context& c = context ? *static_cast<const M6502Context*>(context) : M;
    static const char* const formats[] = {nullptr,   "PC:%04X", "S:%02X",  "P:%02X", "A:%02X", "X:%02X",
                                          "Y:%02X",  "EA:%04X", "ZP:%03X", "NMI:%X", "IRQ:%X", "SO:%X"};
    if (query >= M6502_PC && query <= M6502_SO_STATE) {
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
    case CORE_TEXT_NAME: return "M6502";
    case CORE_TEXT_FAMILY: return "Motorola 6502";
    case CORE_TEXT_VERSION: return "1.2";
    case CORE_TEXT_SOURCE: return "cpu/m6502/m6502";
    case CORE_TEXT_CREDITS: return "6502 core of the VornCE3 team";
    case CORE_TEXT_REG_LAYOUT: {
        static const char layout[] = {1, 2, 3, 4, 5, 6, char(0xFF), 7, 8, 9, 10, 11, 0};
        return layout;
    }
    case CORE_TEXT_WIN_LAYOUT: {
        static const char layout[] = {25, 0, 55, 2, 0, 0, 24, 22, 25, 3, 55, 9, 25, 13, 55, 9, 0, 23, 80, 1};
        return layout;
    }
    default: return out;
    }
}

namespace {

// The queries a variant answers itself; everything else is the M6502's.
const char* variant_info(const void* context, int32_t query, const char* name, const char* version) {
    static const char layout[] = {4, 5, 6, 2, 1, 3, char(0xFF), 7, 8, 9, 10, 0};
    switch (query) {
    case CORE_TEXT_NAME: return name;
    case CORE_TEXT_VERSION: return version;
    case CORE_TEXT_REG_LAYOUT: return layout;
    case CORE_TEXT_WIN_LAYOUT: return m6502_cpu_info(nullptr, CORE_TEXT_WIN_LAYOUT);
    default: return m6502_cpu_info(context, query);
    }
}

}  // namespace

const char* m65c02_cpu_info(const void* context, int32_t query) {
    return variant_info(context, query, "M65C02", "1.2");
}

const char* m65sc02_cpu_info(const void* context, int32_t query) {
    switch (query) {
    case CORE_TEXT_FAMILY: return "Metal Oxid Semiconductor MOS 6502";
    case CORE_TEXT_CREDITS:
        return "65SC02 variant of the 6502 core\n"
               "of the VornCE3 team\n"
               "(the 65C02 instruction set and BSR)";
    default: return variant_info(context, query, "M65SC02", "1.0beta");
    }
}

const char* m6510_cpu_info(const void* context, int32_t query) { return variant_info(context, query, "M6510", "1.2"); }

const char* n2a03_cpu_info(const void* context, int32_t query) { return variant_info(context, query, "N2A03", "1.0"); }

// ---------------------------------------------------------------------------
// The table rows. The variants' operations forward to the M6502's, except
// reset, info and disassemble.

#define M6502_FORWARDERS(v)                                                                   \
    namespace {                                                                               \
    void v##_cpu_exit() { m6502_cpu_exit(); }                                                 \
    int32_t v##_cpu_execute(int32_t cycles) { return m6502_cpu_execute(cycles); }             \
    uint32_t v##_cpu_get_context(void* buffer) { return m6502_cpu_get_context(buffer); }      \
    void v##_cpu_set_context(const void* buffer) { m6502_cpu_set_context(buffer); }           \
    uint32_t v##_cpu_get_pc() { return m6502_cpu_get_pc(); }                                  \
    void v##_cpu_set_pc(uint32_t value) { m6502_cpu_set_pc(value); }                          \
    uint32_t v##_cpu_get_sp() { return m6502_cpu_get_sp(); }                                  \
    void v##_cpu_set_sp(uint32_t value) { m6502_cpu_set_sp(value); }                          \
    uint32_t v##_cpu_get_reg(int32_t regnum) { return m6502_cpu_get_reg(regnum); }            \
    void v##_cpu_set_reg(int32_t regnum, uint32_t value) { m6502_cpu_set_reg(regnum, value); } \
    void v##_cpu_set_nmi_line(int32_t state) { m6502_cpu_set_nmi_line(state); }               \
    void v##_cpu_set_irq_line(int32_t line, int32_t state) { m6502_cpu_set_irq_line(line, state); } \
    void v##_cpu_set_irq_callback(IrqCallback callback) { m6502_cpu_set_irq_callback(callback); } \
    int32_t v##_cpu_dasm(char* buffer, uint32_t pc) { return m6502_cpu_dasm(buffer, pc); }    \
    }

M6502_FORWARDERS(m65c02)
M6502_FORWARDERS(m65sc02)
M6502_FORWARDERS(m6510)
M6502_FORWARDERS(n2a03)

#define M6502_ROW(type, v, reset, info)                                                             \
    const CpuCoreOps v##_core_ops = {                                                               \
        type, reset, v##_cpu_exit, v##_cpu_execute, nullptr, v##_cpu_get_context,                   \
        v##_cpu_set_context, v##_cpu_get_pc, v##_cpu_set_pc, v##_cpu_get_sp, v##_cpu_set_sp,       \
        v##_cpu_get_reg, v##_cpu_set_reg, v##_cpu_set_nmi_line, v##_cpu_set_irq_line,               \
        v##_cpu_set_irq_callback, nullptr, nullptr, nullptr, info, v##_cpu_dasm,                    \
        1, 0, &m6502_cycles_left, 1.0, 0, 1, 2,                                                     \
        mem_read_byte_a16, mem_write_byte_a16, opcode_base_update_a16, 0, 16, 0, 1, 3, 12, 4, 0,      \
        run_slice_in_steps<v##_cpu_set_context, v##_cpu_get_pc, opcode_base_update_a16,              \
                           execute_in_line, v##_cpu_get_context>};

M6502_ROW(CPU_M6502, m6502, m6502_cpu_reset, m6502_cpu_info)
M6502_ROW(CPU_M65C02, m65c02, m65c02_cpu_reset, m65c02_cpu_info)
M6502_ROW(CPU_M65SC02, m65sc02, m65sc02_cpu_reset, m65sc02_cpu_info)
M6502_ROW(CPU_M6510, m6510, m6510_cpu_reset, m6510_cpu_info)
M6502_ROW(CPU_N2A03, n2a03, n2a03_cpu_reset, n2a03_cpu_info)
