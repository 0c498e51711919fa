// The M6509 core: row 8 of the CPU-type table.
//
// The M6510's handlers (m6502ops.h and m6510ops.h, included here as
// m6502.cpp includes them) run on this core's own context, with memory
// helpers that form 20-bit addresses: opcodes, operands, data, the zero page
// and the stack in the program bank PB. Only LDA (zp),Y and STA (zp),Y reach
// the indirect bank IB; those, and the transfers that set the bank half of
// the PC word (JMP, JSR, taken branches), have handlers of their own here.
// Every vector (NMI, IRQ and BRK's) comes from the program bank, since the
// chip switches to IB for nothing but the data cycle of those two
// instructions; interrupt entries and BRK leave D alone, as the M6510's do.
//
// Fetches come from PB:PC, so the opcode base is checked for PB:PC; get PC
// reports the PC word, whose bank half catches up with PB only on a jump or
// a program-bank write.
#include "cpu/m6502/m6509.h"

#include <array>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <utility>

#include "core/errorlog.h"
#include "core/memory.h"
#include "core/opbase_refresh.h"
#include "core/state.h"
#include "cpu/m6502/m6502tables.h"

#define ALWAYS_INLINE inline __attribute__((always_inline))

int32_t m6509_cycles_left = 0;

namespace {

M6509Context M;

// The shared handlers name the 6502's counter.
#define m6502_cycles_left m6509_cycles_left
#define PCW M.pc.w.l

// A 20-bit access, RAM read and written in place.
ALWAYS_INLINE uint32_t read20(uint32_t a) {
    if (active_read_table[a >> 8] == ELEMENT_RAM) return memory_bank_base[0][a];
    return mem_read_byte_a20(a);
}
ALWAYS_INLINE void write20(uint32_t a, uint8_t v) {
    if (active_write_table[a >> 8] == ELEMENT_RAM) {
        memory_bank_base[0][a] = v;
        return;
    }
    mem_write_byte_a20(a, v);
}
// Data, zero page and stack: the 16-bit address in the program bank.
ALWAYS_INLINE uint32_t RM(uint32_t a) { return read20(M.pc_bank | (a & 0xFFFF)); }
ALWAYS_INLINE void WM(uint32_t a, uint8_t v) { write20(M.pc_bank | (a & 0xFFFF), v); }
ALWAYS_INLINE uint8_t ARG() { return cpu_operand_base[M.pc_bank | PCW++]; }
ALWAYS_INLINE uint32_t ARG16() {
    uint32_t lo = cpu_operand_base[M.pc_bank | PCW++];
    uint32_t hi = cpu_operand_base[M.pc_bank | PCW++];
    return lo | (hi << 8);
}
ALWAYS_INLINE uint8_t opcode_byte_at(uint16_t a) { return cpu_opcode_base[M.pc_bank | a]; }

ALWAYS_INLINE void push(uint8_t v) {
    WM(M.sp.d, v);
    M.sp.b.l--;
}
ALWAYS_INLINE uint8_t pull() {
    M.sp.b.l++;
    return uint8_t(RM(M.sp.d));
}

// The opcode-base check for PB:PC.
ALWAYS_INLINE void change_pc() {
    uint32_t a = M.pc_bank | PCW;
    if (active_read_table[a >> 8] != cached_opcode_element) opcode_base_update_a20(a);
}

constexpr bool is_cmos() { return false; }

static_assert(offsetof(M6509Context, after_cli) == offsetof(M6509Context, pending_irq) + 1);
ALWAYS_INLINE bool interrupt_work() {
    uint16_t both;
    std::memcpy(&both, &M.pending_irq, sizeof(both));
    return both != 0;
}

#include "cpu/m6502/m6502ops.h"
#include "cpu/m6502/m6510ops.h"

// The handlers of the M6509's own.

// LDA and STA (zp),Y: the pointer from the program bank's zero page, the
// data in the indirect bank.
void lda_izy() {
    m6509_cycles_left -= m6502tab::cycles[0xB1];
    op_lda(uint8_t(read20(M.ind_bank | ea_izy<true>())));
}
void sta_izy() {
    m6509_cycles_left -= m6502tab::cycles[0x91];
    write20(M.ind_bank | ea_izy<false>(), M.a);
}

// JMP, JMP (abs) and JSR: the M6510's, then the bank half follows PB.
template <int N>
void jump() {
    op<N>();
    M.pc.w.h = uint16_t(M.pc_bank >> 16);
}

// Taken branches set the bank half too.
template <int N>
void branch_op() {
    const uint8_t p = M.p;
    bool taken = false;
    switch (N) {
        case 0x10: taken = !(p & M6502_N); break;
        case 0x30: taken = p & M6502_N; break;
        case 0x50: taken = !(p & M6502_V); break;
        case 0x70: taken = p & M6502_V; break;
        case 0x90: taken = !(p & M6502_C); break;
        case 0xB0: taken = p & M6502_C; break;
        case 0xD0: taken = !(p & M6502_Z); break;
        case 0xF0: taken = p & M6502_Z; break;
    }
    op<N>();
    if (taken) M.pc.w.h = uint16_t(M.pc_bank >> 16);
}

// Whether the M6510 has a handler of its own in slot N.
template <int... O>
constexpr bool in_slots(int n, std::integer_sequence<int, O...>) {
    return ((n == O) || ...);
}

// The handler of slot N, chosen at compile time so that the loop's switch
// can inline it.
template <int N>
ALWAYS_INLINE void handler() {
    if constexpr (N == 0xB1) lda_izy();
    else if constexpr (N == 0x91) sta_izy();
    else if constexpr (N == 0x4C || N == 0x6C || N == 0x20) jump<N>();
    else if constexpr ((N & 0x1F) == 0x10) branch_op<N>();
    else if constexpr (in_slots(N, M6510OwnSlots{})) u6510<N>();
    else op<N>();
}
template <int N>
void handler_entry() {
    handler<N>();
}

template <size_t... I>
constexpr std::array<M6502Handler, 256> build_table(std::index_sequence<I...>) {
    return {&handler_entry<int(I)>...};
}

}  // namespace

const std::array<M6502Handler, 256> m6509_op_table = build_table(std::make_index_sequence<256>{});

namespace {

// ---------------------------------------------------------------------------
// Interrupts: vectors in the program bank; D is left alone.

void interrupt_entry(uint16_t vector, bool irq) {
    M.ea.d = vector;
    if (irq) m6509_cycles_left -= m6502tab::INTERRUPT_CYCLES;
    push(M.pc.b.h);
    push(M.pc.b.l);
    push(uint8_t((M.p & ~M6502_B) | M6502_R));
    M.p |= M6502_I;
    M.pc.b.l = uint8_t(RM(vector));
    M.pc.b.h = uint8_t(RM(uint16_t(vector + 1)));
    if (irq && M.irq_callback) M.irq_callback(0);
    change_pc();
}

void irq_entry() {
    if (!(M.p & M6502_I)) interrupt_entry(0xFFFE, true);
    M.pending_irq = 0;
}

}  // namespace

// An NMI mostly comes between slices, when the counter holds no slice: its
// 7 cycles wait in `interrupt_cycles` for the next slice (or the end of the
// running one).
void m6509_cpu_set_nmi_line(int32_t state) {
    if (uint8_t(state) == M.nmi_state) return;
    M.nmi_state = uint8_t(state);
    if (!M.nmi_state || !active_read_table) return;
    M.interrupt_cycles += m6502tab::INTERRUPT_CYCLES;
    interrupt_entry(0xFFFA, false);
}

void m6509_cpu_set_irq_line(int32_t line, int32_t state) {
    if (line == M6502_SET_OVERFLOW) {
        if (M.so_state && !state) M.p |= M6502_V;
        M.so_state = uint8_t(state);
        return;
    }
    M.irq_state = uint8_t(state);
    if (state) M.pending_irq = 1;
}

void m6509_cpu_set_irq_callback(IrqCallback callback) { M.irq_callback = callback; }

// ---------------------------------------------------------------------------
// Execute, reset, exit.

namespace {

#define M6509_CASE(n) \
    case (n): handler<(n)>(); break;
#define M6509_CASE4(n) M6509_CASE(n) M6509_CASE(n + 1) M6509_CASE(n + 2) M6509_CASE(n + 3)
#define M6509_CASE16(n) M6509_CASE4(n) M6509_CASE4(n + 4) M6509_CASE4(n + 8) M6509_CASE4(n + 12)
#define M6509_CASE64(n) M6509_CASE16(n) M6509_CASE16(n + 16) M6509_CASE16(n + 32) M6509_CASE16(n + 48)

// The loop of one slice. An optimised build runs the handlers from a switch,
// inlined; other builds call them through the table, which compiles much
// faster and behaves the same.
__attribute__((flatten)) void run_slice() {
    do {
        M.prev_pc.d = PCW;
        uint8_t opcode = cpu_opcode_base[M.pc_bank | PCW];
        PCW++;
        // An IRQ due when SEI comes is taken before it.
        if (__builtin_expect(M.pending_irq, 0) && opcode == 0x78) irq_entry();
#if defined(__OPTIMIZE__) && !defined(__SANITIZE_ADDRESS__) && !defined(VORN_SANITIZE)
        switch (opcode) { M6509_CASE64(0) M6509_CASE64(64) M6509_CASE64(128) M6509_CASE64(192) }
#else
        M.op_table[opcode]();
#endif
        if (__builtin_expect(interrupt_work(), 0)) {
            if (M.after_cli) {
                M.after_cli = 0;
                if (M.irq_state) M.pending_irq = 1;
            } else {
                irq_entry();
            }
        }
    } while (m6509_cycles_left > 0);
}

}  // namespace

int32_t m6509_cpu_execute(int32_t cycles) {
    m6509_cycles_left = cycles;
    if (!active_read_table || !cpu_opcode_base || !M.op_table) {
        m6509_cycles_left = 0;
        return cycles;
    }
    m6509_cycles_left -= M.interrupt_cycles;
    M.interrupt_cycles = 0;
    change_pc();
    run_slice();
    m6509_cycles_left -= M.interrupt_cycles;
    M.interrupt_cycles = 0;
    return cycles - m6509_cycles_left;
}

void m6509_cpu_reset(const void*) {
    M.op_table = m6509_op_table.data();
    M.pc_bank = M.ind_bank = 0xF0000;
    M.pc.d = 0xF0000;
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

void m6509_cpu_exit() {}

// ---------------------------------------------------------------------------
// Context and registers.

uint32_t m6509_cpu_get_context(void* buffer) {
    if (buffer) std::memcpy(buffer, &M, sizeof(M));
    return sizeof(M);
}

void m6509_cpu_set_context(const void* buffer) {
    if (!buffer) return;
    std::memcpy(&M, buffer, sizeof(M));
    // Outside data may name anything: the table is this core's and the banks
    // stay four bits wide.
    M.op_table = m6509_op_table.data();
    M.pc_bank &= 0xF0000;
    M.ind_bank &= 0xF0000;
    if (active_read_table) change_pc();
}

uint32_t m6509_cpu_get_pc() { return M.pc.d; }

void m6509_cpu_set_pc(uint32_t value) {
    PCW = uint16_t(value);
    if (active_read_table) change_pc();
}

uint32_t m6509_cpu_get_sp() { return M.sp.b.l; }
void m6509_cpu_set_sp(uint32_t value) { M.sp.b.l = uint8_t(value); }

namespace {

uint32_t reg_of(const M6509Context& c, int32_t regnum) {
    switch (regnum) {
        case REG_PREVIOUSPC: return c.prev_pc.w.l;
        case M6502_PC: return c.pc.d;
        case M6502_S: return c.sp.b.l;
        case M6502_P: return c.p;
        case M6502_A: return c.a;
        case M6502_X: return c.x;
        case M6502_Y: return c.y;
        case M6502_EA: return c.ea.d;
        case M6502_ZP: return c.zp.b.l;
        case M6502_NMI_STATE: return c.nmi_state;
        case M6502_IRQ_STATE: return c.irq_state;
        case M6502_SO_STATE: return c.so_state;
        case M6509_PB: return c.pc_bank >> 16;
        case M6509_IB: return c.ind_bank >> 16;
        default: return 0;
    }
}

// Stack word k (register -2 - k): S + 2k in bank 0; none at or above 0x1FF.
bool stack_word_address(int32_t regnum, uint32_t* address) {
    uint64_t a = uint64_t(M.sp.b.l) + 2 * (uint64_t(-(int64_t(regnum))) - 2);
    if (a >= 0x1FF) return false;
    *address = uint32_t(a);
    return true;
}

}  // namespace

uint32_t m6509_cpu_get_reg(int32_t regnum) {
    if (regnum < REG_PREVIOUSPC) {
        uint32_t a;
        if (!active_read_table || !stack_word_address(regnum, &a)) return 0;
        return mem_read_byte_a20(a) | (mem_read_byte_a20(a + 1) << 8);
    }
    return reg_of(M, regnum);
}

void m6509_cpu_set_reg(int32_t regnum, uint32_t value) {
    if (regnum < REG_PREVIOUSPC) {
        uint32_t a;
        if (!active_read_table || !stack_word_address(regnum, &a)) return;
        mem_write_byte_a20(a, uint8_t(value));
        mem_write_byte_a20(a + 1, uint8_t(value >> 8));
        return;
    }
    switch (regnum) {
        case M6502_PC: PCW = uint16_t(value); break;
        case M6502_S: M.sp.b.l = uint8_t(value); break;
        case M6502_P: M.p = uint8_t(value); break;
        case M6502_A: M.a = uint8_t(value); break;
        case M6502_X: M.x = uint8_t(value); break;
        case M6502_Y: M.y = uint8_t(value); break;
        case M6502_EA: M.ea.d = value; break;
        case M6502_ZP: M.zp.b.l = uint8_t(value); break;
        case M6502_NMI_STATE: m6509_cpu_set_nmi_line(int32_t(value)); break;
        case M6502_IRQ_STATE: m6509_cpu_set_irq_line(0, int32_t(value)); break;
        case M6502_SO_STATE: m6509_cpu_set_irq_line(M6502_SET_OVERFLOW, int32_t(value)); break;
        case M6509_PB:
            // The next fetch comes from the new bank; the bank half of the PC
            // word waits for a jump.
            M.pc_bank = (value & 0x0F) << 16;
            if (active_read_table) change_pc();
            break;
        case M6509_IB: M.ind_bank = (value & 0x0F) << 16; break;
        default: break;
    }
}

// ---------------------------------------------------------------------------
// The bank registers.

uint32_t m6509_pc_bank_r(uint32_t) { return M.pc_bank >> 16; }
void m6509_pc_bank_w(uint32_t, uint32_t data) {
    M.pc_bank = (data & 0x0F) << 16;
    M.pc.w.h = uint16_t(data & 0x0F);
    if (active_read_table) change_pc();
}
uint32_t m6509_ind_bank_r(uint32_t) { return M.ind_bank >> 16; }
void m6509_ind_bank_w(uint32_t, uint32_t data) { M.ind_bank = (data & 0x0F) << 16; }

// ---------------------------------------------------------------------------
// State files.

void m6509_cpu_state_save(StateFile* file) {
    int cpu = active_cpu_num();
    uint16_t pc[2] = {M.pc.w.l, M.pc.w.h};
    uint8_t s = M.sp.b.l, pb = uint8_t(M.pc_bank >> 16), ib = uint8_t(M.ind_bank >> 16);
    state_write_UINT16(file, "m6509", cpu, "PC", pc, 2);
    state_write_UINT8(file, "m6509", cpu, "SP", &s, 1);
    state_write_UINT8(file, "m6509", cpu, "P", &M.p, 1);
    state_write_UINT8(file, "m6509", cpu, "A", &M.a, 1);
    state_write_UINT8(file, "m6509", cpu, "X", &M.x, 1);
    state_write_UINT8(file, "m6509", cpu, "Y", &M.y, 1);
    state_write_UINT8(file, "m6509", cpu, "PB", &pb, 1);
    state_write_UINT8(file, "m6509", cpu, "IB", &ib, 1);
    state_write_UINT8(file, "m6509", cpu, "PENDING", &M.pending_irq, 1);
    state_write_UINT8(file, "m6509", cpu, "AFTER_CLI", &M.after_cli, 1);
    state_write_UINT8(file, "m6509", cpu, "NMI_STATE", &M.nmi_state, 1);
    state_write_UINT8(file, "m6509", cpu, "IRQ_STATE", &M.irq_state, 1);
    state_write_UINT8(file, "m6509", cpu, "SO_STATE", &M.so_state, 1);
}

void m6509_cpu_state_load(StateFile* file) {
    int cpu = active_cpu_num();
    M.op_table = m6509_op_table.data();
    uint16_t pc[2] = {M.pc.w.l, M.pc.w.h};
    uint8_t s = M.sp.b.l, pb = uint8_t(M.pc_bank >> 16), ib = uint8_t(M.ind_bank >> 16);
    state_load_UINT16(file, "m6509", cpu, "PC", pc, 2);
    state_load_UINT8(file, "m6509", cpu, "SP", &s, 1);
    state_load_UINT8(file, "m6509", cpu, "P", &M.p, 1);
    state_load_UINT8(file, "m6509", cpu, "A", &M.a, 1);
    state_load_UINT8(file, "m6509", cpu, "X", &M.x, 1);
    state_load_UINT8(file, "m6509", cpu, "Y", &M.y, 1);
    state_load_UINT8(file, "m6509", cpu, "PB", &pb, 1);
    state_load_UINT8(file, "m6509", cpu, "IB", &ib, 1);
    state_load_UINT8(file, "m6509", cpu, "PENDING", &M.pending_irq, 1);
    state_load_UINT8(file, "m6509", cpu, "AFTER_CLI", &M.after_cli, 1);
    state_load_UINT8(file, "m6509", cpu, "NMI_STATE", &M.nmi_state, 1);
    state_load_UINT8(file, "m6509", cpu, "IRQ_STATE", &M.irq_state, 1);
    state_load_UINT8(file, "m6509", cpu, "SO_STATE", &M.so_state, 1);
    // A state file is outside input: banks keep four bits.
    M.pc.w.l = pc[0];
    M.pc.w.h = uint16_t(pc[1] & 0x0F);
    M.sp.d = 0x100 | s;
    M.pc_bank = uint32_t(pb & 0x0F) << 16;
    M.ind_bank = uint32_t(ib & 0x0F) << 16;
}

// ---------------------------------------------------------------------------
// Info and disassembly.

const char* m6509_cpu_info(const void* context, int32_t query) {
    static char buffer[16][48];
    static int which = 0;
    which = (which + 1) % 16;
    char* out = buffer[which];
    out[0] = 0;
    const M6509Context& c = context ? *static_cast<const M6509Context*>(context) : M;
    static const char* const formats[] = {nullptr,  "PC:%04X", "S:%02X", "P:%02X", "A:%02X", "X:%02X", "Y:%02X",
                                          "EA:%05X", "ZP:%05X", "NMI:%X", "IRQ:%X", "SO:%X",  "0:%01X", "1:%01X"};
    if (query >= M6502_PC && query <= M6509_IB) {
        uint32_t v = reg_of(c, query);
        if (query == M6502_PC) v &= 0xFFFF;
        if (query == M6502_ZP) v = c.pc_bank | c.zp.b.l;
        std::snprintf(out, 48, formats[query], unsigned(v));
        return out;
    }
    switch (query) {
        case CORE_TEXT_FLAGS: {
            static const char letters[] = "NVRBDIZC";
            for (int bit = 7; bit >= 0; bit--) out[7 - bit] = (c.p >> bit) & 1 ? letters[7 - bit] : '.';
            out[8] = 0;
            return out;
        }
        case CORE_TEXT_NAME: return "M6509";
        case CORE_TEXT_FAMILY: return "MOS Technology 6509";
        case CORE_TEXT_VERSION: return "1.0beta";
        case CORE_TEXT_SOURCE: return "cpu/m6502/m6509";
        case CORE_TEXT_CREDITS: return "6509 core of the VornCE3 team";
        case CORE_TEXT_REG_LAYOUT: {
            static const char layout[] = {4, 5, 6, 2, 1, 3, char(0xFF), 12, 13, 7, 8, char(0xFF), 9, 10, 11, 0};
            return layout;
        }
        case CORE_TEXT_WIN_LAYOUT: {
            static const char layout[] = {25, 0, 55, 3, 0, 0, 24, 22, 25, 4, 55, 8, 25, 13, 55, 9, 0, 23, 80, 1};
            return layout;
        }
        default: return out;
    }
}

int32_t m6509_cpu_dasm(char* buffer, uint32_t pc) {
    unsigned op = cpu_opcode_base ? cpu_opcode_base[pc & 0xFFFFF] : 0xFF;
    if (buffer) std::snprintf(buffer, 8, "$%02X", op);
    return 1;
}

const CpuCoreOps m6509_core_ops = {
    CPU_M6509, m6509_cpu_reset, m6509_cpu_exit, m6509_cpu_execute, nullptr, m6509_cpu_get_context,
    m6509_cpu_set_context, m6509_cpu_get_pc, m6509_cpu_set_pc, m6509_cpu_get_sp, m6509_cpu_set_sp,
    m6509_cpu_get_reg, m6509_cpu_set_reg, m6509_cpu_set_nmi_line, m6509_cpu_set_irq_line,
    m6509_cpu_set_irq_callback, nullptr, nullptr, nullptr, m6509_cpu_info, m6509_cpu_dasm,
    1, 0, &m6509_cycles_left, 1.0, 0, 1, 2,
    mem_read_byte_a20, mem_write_byte_a20, opcode_base_update_a20, 0, 20, 0, 1, 3, 12, 8, 0,
    run_slice_in_steps<m6509_cpu_set_context, m6509_cpu_get_pc, opcode_base_update_a20, m6509_cpu_execute,
                       m6509_cpu_get_context>};
