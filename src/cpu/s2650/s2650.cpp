// Signetics 2650 CPU core (row 36 of the CPU-type table).
//
// A 15-bit address space in four pages of 8 KB: sequential fetching and
// relative addressing stay inside the page, only branches, calls, returns
// and the interrupt entry change it. Flags follow the chip: C and IDC are the
// carries out of bits 7 and 3 (after a subtraction, set when no borrow
// occurred), OVF is the two's-complement overflow. Interrupts are taken when
// the request line is raised and whenever an instruction clears II (RETE,
// CPSU, LPSU) or runs CPSL; the vector is a displacement from address 0 of
// page 0, indirect when bit 7 is set.
#include "cpu/s2650/s2650.h"

#include <cstdio>
#include <cstring>

#include "core/cpuintrf.h"
#include "core/memory.h"
#include "core/opbase_refresh.h"
#include "core/state.h"
#include "cpu/s2650/s2650tables.h"

// The sanitizer build leaves inlining to the compiler: forced into the one
// execute loop, the instruction bodies compile very slowly with the checks.
#ifdef VORN_SANITIZE
#define S2650_INLINE inline
#else
#define S2650_INLINE inline __attribute__((always_inline))
#endif

namespace {
S2650Context S;
bool in_slice = false;
}  // namespace

int32_t s2650_icount = 0;

// ---------------------------------------------------------------------------
// Shared steps.

// The next address of a sequential fetch: it stays inside the page.
static S2650_INLINE uint32_t next_in_page(uint32_t pc, uint32_t n) { return (pc & 0x6000) | ((pc + n) & 0x1FFF); }

// Where PAGE + IAR and the cycle counter live while a slice runs: in locals
// of the execute loop, written back to the record and the published counter
// before any call that may look at them (memory and port handlers, the
// interrupt entry, the opcode-base update) and taken back afterwards, since a
// handler may move the PC or end the slice. IN_PAGE: the instruction starts
// at least three bytes before the end of its page, so its bytes are fetched
// without the wrap to the page's start.
namespace {
template <bool IN_PAGE>
struct Live {
    static constexpr bool in_page = IN_PAGE;
    uint32_t pc;  // PAGE + IAR
    int32_t left;
    static S2650_INLINE uint32_t next(uint32_t pc, uint32_t n) { return IN_PAGE ? pc + n : next_in_page(pc, n); }
    S2650_INLINE void out() const {
        S.page = uint16_t(pc & 0x6000);
        S.iar = uint16_t(pc & 0x1FFF);
        s2650_icount = left;
    }
    S2650_INLINE void in() {
        pc = uint32_t(S.page) | S.iar;
        left = s2650_icount;
    }
};
}  // namespace

static S2650_INLINE uint32_t fetch_operand(auto& L) {
    const uint32_t pc = L.pc;
    L.pc = L.next(pc, 1);
    return cpu_operand_base[pc];
}

// The two bytes of an absolute address, high first; the second wraps to the
// page's start like any sequential fetch.
static S2650_INLINE uint32_t fetch_operand_pair(auto& L) {
    const uint32_t pc = L.pc;
    L.pc = L.next(pc, 2);
    const uint32_t h = cpu_operand_base[pc];
    if (L.in_page || (pc & 0x1FFF) != 0x1FFF) return (h << 8) | cpu_operand_base[pc + 1];
    return (h << 8) | cpu_operand_base[pc & 0x6000];
}

static S2650_INLINE void opcode_base_check(uint32_t a) {
    if (active_read_table[a >> 4] != cached_opcode_element) opcode_base_update_a16(a);
}

// Outside a slice: the record's PC.
static S2650_INLINE void jump(uint32_t a) {
    S.page = uint16_t(a & 0x6000);
    S.iar = uint16_t(a & 0x1FFF);
    opcode_base_check(a & 0x7FFF);
}

// Inside a slice: the live PC.
static S2650_INLINE void jump(auto& L, uint32_t a) {
    L.pc = a & 0x7FFF;
    if (__builtin_expect(active_read_table[L.pc >> 4] != cached_opcode_element, 0)) {
        L.out();
        opcode_base_update_a16(L.pc);
        L.in();
    }
}

// Data memory: RAM of the CPU's region directly, the rest through the
// memory system.
static S2650_INLINE uint32_t read_data(auto& L, uint32_t a) {
    if (active_read_table[a >> 4] == ELEMENT_RAM) return memory_bank_base[0][a];
    L.out();
    const uint32_t v = mem_read_byte_a16(a);
    L.in();
    return v;
}

static S2650_INLINE void write_data(auto& L, uint32_t a, uint32_t v) {
    if (active_write_table[a >> 4] == ELEMENT_RAM) {
        memory_bank_base[0][a] = uint8_t(v);
        return;
    }
    L.out();
    mem_write_byte_a16(a, v);
    L.in();
}

static S2650_INLINE uint32_t port_read(auto& L, uint32_t port) {
    L.out();
    const uint32_t v = io_port_read(port);
    L.in();
    return v;
}

static S2650_INLINE void port_write(auto& L, uint32_t port, uint32_t v) {
    L.out();
    io_port_write(port, v);
    L.in();
}

// The two bytes of a pointer always lie in one page.
static uint32_t pointer_read(uint32_t a) {
    if (in_slice) s2650_icount -= 2;
    else S.pending_cycles += 2;
    const uint32_t hi = mem_read_byte_a16(a);
    const uint32_t a2 = ((a + 1) & 0x1FFF) ? a + 1 : a + 1 - 0x2000;
    const uint32_t lo = mem_read_byte_a16(a2);
    return ((hi << 8) | lo) & 0x7FFF;
}

static S2650_INLINE uint32_t pointer_read(auto& L, uint32_t a) {
    L.out();
    const uint32_t t = pointer_read(a);
    L.in();
    return t;
}

static S2650_INLINE void push(uint32_t return_address) {
    const uint32_t sp = (S.psu + 1) & 7;
    S.psu = uint8_t((S.psu & 0xF8) | sp);
    S.ras[sp] = uint16_t(return_address);
}

static S2650_INLINE uint32_t pop() {
    const uint32_t sp = S.psu & 7;
    const uint32_t a = S.ras[sp];
    S.psu = uint8_t((S.psu & 0xF8) | ((sp - 1) & 7));
    return a;
}

// The entry is the ZBSR the processor inserts in place of the next
// instruction, its displacement read from the data bus: 3 cycles, 2 more
// for an indirect vector.
static void check_irq() {
    if (!S.irq_state || (S.psu & S2650_II)) return;
    if (in_slice) s2650_icount -= 3;
    else S.pending_cycles += 3;
    if (S.halt) {
        S.halt = 0;
        S.iar = uint16_t((S.iar + 1) & 0x1FFF);
    }
    const uint32_t v = S.irq_ack_callback ? uint32_t(S.irq_ack_callback(0)) & 0xFF : 0;
    uint32_t target = uint32_t(s2650tab::displacement[v]) & 0x1FFF;
    if (v & 0x80) target = pointer_read(target);
    push(uint32_t(S.page) + S.iar);
    S.psu |= S2650_II;
    jump(target);
}

static S2650_INLINE void check_irq(auto& L) {
    if (!S.irq_state || (S.psu & S2650_II)) return;
    L.out();
    check_irq();
    L.in();
}

#include "cpu/s2650/s2650ops.h"

// ---------------------------------------------------------------------------
// The row's operations.

void s2650_cpu_reset(const void*) {
    std::memset(&S, 0, sizeof S);
    S.psl = S2650_COM | S2650_WC;
    S.psu = S2650_SENSE;
}

void s2650_cpu_exit() {}

int32_t s2650_cpu_execute(int32_t cycles) {
    Live<false> L;
    L.left = cycles - S.pending_cycles;
    L.pc = uint32_t(S.page) | S.iar;
    S.pending_cycles = 0;
    in_slice = true;
    do {
        const uint32_t pc = L.pc;
        S.prev_pc = uint16_t(pc);
        const uint32_t op = cpu_opcode_base[pc];
        if (__builtin_expect((pc & 0x1FFF) <= 0x1FFC, 1)) {
            Live<true> F{pc + 1, L.left};
            execute_one(F, op);
            L.pc = F.pc;
            L.left = F.left;
        } else {
            L.pc = next_in_page(pc, 1);
            execute_one(L, op);
        }
    } while (L.left > 0);
    L.out();
    in_slice = false;
    return cycles - s2650_icount;
}

uint32_t s2650_cpu_get_context(void* buffer) {
    if (buffer) std::memcpy(buffer, &S, sizeof S);
    return sizeof S;
}

void s2650_cpu_set_context(const void* buffer) {
    if (!buffer) return;
    std::memcpy(&S, buffer, sizeof S);
    S.page &= 0x6000;
    S.iar &= 0x1FFF;
    opcode_base_check(S.page + S.iar);
}

uint32_t s2650_cpu_get_pc() { return S.page + S.iar; }

void s2650_cpu_set_pc(uint32_t address) { jump(address & 0x7FFF); }

uint32_t s2650_cpu_get_sp() { return S.psu & 7; }

void s2650_cpu_set_sp(uint32_t value) { S.psu = uint8_t((S.psu & 0xF8) | (value & 7)); }

uint32_t s2650_cpu_get_reg(int32_t regnum) {
    switch (regnum) {
        case S2650_PC: return S.page + S.iar;
        case S2650_PS: return (uint32_t(S.psu) << 8) | S.psl;
        case S2650_R0: case S2650_R1: case S2650_R2: case S2650_R3:
        case S2650_R1A: case S2650_R2A: case S2650_R3A: return S.reg[regnum - S2650_R0];
        case S2650_HALT: return S.halt;
        case S2650_IRQ_STATE: return S.irq_state;
        case S2650_SI: return uint32_t(s2650_read_sense_line());
        case S2650_FO: return uint32_t(s2650_read_flag_pin());
        case -1: return S.prev_pc;
        default:
            if (regnum <= -2 && regnum >= -9) return S.ras[-2 - regnum];
            return 0;
    }
}

void s2650_cpu_set_reg(int32_t regnum, uint32_t value) {
    switch (regnum) {
        case S2650_PC:
            S.page = uint16_t(value & 0x6000);
            S.iar = uint16_t(value & 0x1FFF);
            break;
        case S2650_PS:
            S.psu = uint8_t(value >> 8);
            S.psl = uint8_t(value);
            break;
        case S2650_R0: case S2650_R1: case S2650_R2: case S2650_R3:
        case S2650_R1A: case S2650_R2A: case S2650_R3A: S.reg[regnum - S2650_R0] = uint8_t(value); break;
        case S2650_HALT: S.halt = uint8_t(value); break;
        case S2650_IRQ_STATE: s2650_cpu_set_irq_line(0, int32_t(value)); break;
        case S2650_SI: s2650_drive_sense_line(int32_t(value)); break;
        case S2650_FO: s2650_drive_flag_pin(int32_t(value)); break;
        default:
            if (regnum <= -2 && regnum >= -9) S.ras[-2 - regnum] = uint16_t(value & 0x7FFF);
            break;
    }
}

void s2650_cpu_set_nmi_line(int32_t) {}

void s2650_cpu_set_irq_line(int32_t line, int32_t state) {
    if (line == 1) {
        s2650_drive_sense_line(state);
        return;
    }
    S.irq_state = uint8_t(state);
    if (S.irq_state) check_irq();
}

void s2650_cpu_set_irq_callback(IrqCallback callback) { S.irq_ack_callback = callback; }

void s2650_drive_sense_line(int32_t state) {
    if (state) S.psu |= S2650_SENSE;
    else S.psu &= uint8_t(~S2650_SENSE);
}
int32_t s2650_read_sense_line() { return (S.psu & S2650_SENSE) ? 1 : 0; }
int32_t s2650_read_flag_pin() { return (S.psu & S2650_FLAG) ? 1 : 0; }
void s2650_drive_flag_pin(int32_t state) {
    if (state) S.psu |= S2650_FLAG;
    else S.psu &= uint8_t(~S2650_FLAG);
}

// ---------------------------------------------------------------------------
// Describe texts.

const char* s2650_cpu_info(const void* context, int32_t query) {
    static char buffers[16][48];
    static int which = 0;
    static const int8_t reg_layout[] = {1, 2, 3, 4, 5, 6, -1, 12, 13, 7, 8, 9, -1, 10, 11, 0};
    static const uint8_t win_layout[] = {32, 0, 48, 4, 0, 0, 31, 22, 32, 5, 48, 8, 32, 14, 48, 8, 0, 23, 80, 1};
    const S2650Context& c = context ? *static_cast<const S2650Context*>(context) : S;
    which = (which + 1) % 16;
    char* b = buffers[which];
    b[0] = 0;
    switch (query) {
        case S2650_PC: case CORE_TEXT_FLAGS: std::snprintf(b, 48, "PC:%04X", unsigned(c.page + c.iar)); break;
        case S2650_PS: std::snprintf(b, 48, "PS:%02X%02X", unsigned(c.psu), unsigned(c.psl)); break;
        case S2650_R0: std::snprintf(b, 48, "R0:%02X", unsigned(c.reg[0])); break;
        case S2650_R1: std::snprintf(b, 48, "R1:%02X", unsigned(c.reg[1])); break;
        case S2650_R2: std::snprintf(b, 48, "R2:%02X", unsigned(c.reg[2])); break;
        case S2650_R3: std::snprintf(b, 48, "R3:%02X", unsigned(c.reg[3])); break;
        case S2650_R1A: std::snprintf(b, 48, "R1'%02X", unsigned(c.reg[4])); break;
        case S2650_R2A: std::snprintf(b, 48, "R2'%02X", unsigned(c.reg[5])); break;
        case S2650_R3A: std::snprintf(b, 48, "R3'%02X", unsigned(c.reg[6])); break;
        case S2650_HALT: std::snprintf(b, 48, "HALT:%X", unsigned(c.halt)); break;
        case S2650_IRQ_STATE: std::snprintf(b, 48, "IRQ:%X", unsigned(c.irq_state)); break;
        case S2650_SI: std::snprintf(b, 48, "SI:%X", unsigned(c.psu >> 7)); break;
        case S2650_FO: std::snprintf(b, 48, "FO:%X", unsigned((c.psu >> 6) & 1)); break;
        case CORE_TEXT_NAME: return "S2650";
        case CORE_TEXT_FAMILY: return "Signetics 2650";
        case CORE_TEXT_VERSION: return "1.1";
        case CORE_TEXT_SOURCE: return "cpu/s2650/s2650";
        case CORE_TEXT_CREDITS: return "The VornCE3 team";
        case CORE_TEXT_REG_LAYOUT: return reinterpret_cast<const char*>(reg_layout);
        case CORE_TEXT_WIN_LAYOUT: return reinterpret_cast<const char*>(win_layout);
        default: break;
    }
    return b;
}

// ---------------------------------------------------------------------------
// State save and load (not wired to the row).

void s2650_state_save(StateFile* file) {
    const int32_t n = active_cpu_num();
    state_write_UINT16(file, "s2650", n, "PAGE", &S.page, 1);
    state_write_UINT16(file, "s2650", n, "IAR", &S.iar, 1);
    state_write_UINT8(file, "s2650", n, "PSL", &S.psl, 1);
    state_write_UINT8(file, "s2650", n, "PSU", &S.psu, 1);
    state_write_UINT8(file, "s2650", n, "REG", S.reg, 7);
    state_write_UINT8(file, "s2650", n, "HALT", &S.halt, 1);
    state_write_UINT16(file, "s2650", n, "RAS", S.ras, 8);
    state_write_UINT8(file, "s2650", n, "IRQ_STATE", &S.irq_state, 1);
}

void s2650_state_load(StateFile* file) {
    const int32_t n = active_cpu_num();
    state_load_UINT16(file, "s2650", n, "PAGE", &S.page, 1);
    state_load_UINT16(file, "s2650", n, "IAR", &S.iar, 1);
    state_load_UINT8(file, "s2650", n, "PSL", &S.psl, 1);
    state_load_UINT8(file, "s2650", n, "PSU", &S.psu, 1);
    state_load_UINT8(file, "s2650", n, "REG", S.reg, 7);
    state_load_UINT8(file, "s2650", n, "HALT", &S.halt, 1);
    state_load_UINT16(file, "s2650", n, "RAS", S.ras, 8);
    state_load_UINT8(file, "s2650", n, "IRQ_STATE", &S.irq_state, 1);
    S.page &= 0x6000;
    S.iar &= 0x1FFF;
    S.psu &= 0xE7;
    for (uint16_t& e : S.ras) e &= 0x7FFF;
}

// ---------------------------------------------------------------------------
// The row.

const CpuCoreOps s2650_core_ops = {
    CPU_S2650, s2650_cpu_reset, s2650_cpu_exit, s2650_cpu_execute, nullptr,
    s2650_cpu_get_context, s2650_cpu_set_context, s2650_cpu_get_pc, s2650_cpu_set_pc,
    s2650_cpu_get_sp, s2650_cpu_set_sp, s2650_cpu_get_reg, s2650_cpu_set_reg,
    s2650_cpu_set_nmi_line, s2650_cpu_set_irq_line, s2650_cpu_set_irq_callback,
    nullptr, nullptr, nullptr, s2650_cpu_info, s2650_cpu_dasm,
    2, 0, &s2650_icount, 1.0, 0, -1, -1,
    mem_read_byte_a16, mem_write_byte_a16, opcode_base_update_a16,
    0, 15, 0, 1, 3, 12, 4, 0,
    run_slice_in_steps<s2650_cpu_set_context, s2650_cpu_get_pc, opcode_base_update_a16, s2650_cpu_execute,
                       s2650_cpu_get_context>};
