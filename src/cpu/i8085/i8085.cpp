// Intel 8080 and 8085A CPU core (rows 2 and 3 of the CPU-type table).
//
// Covers the whole documented instruction set of both chips with their own
// flag rules (S, Z, AC, P, CY; bit 1 always 1, bits 3 and 5 always 0) and
// their own state counts, the 8085A's RIM and SIM with SID and SOD, and the
// interrupt inputs: INTR on both types (the acknowledge supplies an
// instruction: a restart, or a JMP or CALL given as 0xC3nnnn or 0xCDnnnn),
// and on the 8085A the level inputs RST5.5 and RST6.5, the edge-latched
// RST7.5 and TRAP, in the chip's priority order. EI enables interrupts after
// the instruction that follows it; taking an interrupt clears IEN; HLT waits
// for an interrupt, giving up the rest of the slice unless one is due already.
//
// Interrupts arrive between time slices through the line operations; the loop
// looks at one precomputed value per instruction to know whether one is due.
//
// Left out: bus timing below the instruction level, the 8085's undocumented
// instructions and flags (its undefined opcodes do nothing here), and the
// level half of TRAP's sensitivity (a pulse on the line is taken).
#include "cpu/i8085/i8085.h"

#include <cstdio>
#include <cstring>

#include "core/cpuintrf.h"
#include "core/memory.h"
#include "core/opbase_refresh.h"
#include "core/state.h"
#include "cpu/i8085/i8085tables.h"

#define ALWAYS_INLINE inline __attribute__((always_inline))

using namespace i8085tab;

// ---------------------------------------------------------------------------
// State.

namespace {
I8085Context I;
// The taken-branch extras of the running type (set at the start of each slice).
const TakenExtra* taken = &taken_8080;
const uint8_t* cycles_of_type(const I8085Context& c) { return c.cputype ? cycles_8085.data() : cycles_8080.data(); }
}  // namespace

int32_t i8085_ICount = 0;

#define rPC I.pc.w.l
#define rSP I.sp.w.l
#define rAF I.af.w.l
#define rBC I.bc.w.l
#define rDE I.de.w.l
#define rHL I.hl.w.l
#define rA I.af.b.h
#define rF I.af.b.l
#define rB I.bc.b.h
#define rC I.bc.b.l
#define rD I.de.b.h
#define rE I.de.b.l
#define rH I.hl.b.h
#define rL I.hl.b.l

// ---------------------------------------------------------------------------
// Memory, ports and fetches.

static ALWAYS_INLINE uint32_t RM(uint32_t a) { return mem_read_byte_a16(a); }
static ALWAYS_INLINE void WM(uint32_t a, uint8_t v) { mem_write_byte_a16(a, v); }
static ALWAYS_INLINE uint32_t IN(uint32_t port) { return io_port_read(port); }
static ALWAYS_INLINE void OUT(uint32_t port, uint8_t v) { io_port_write(port, v); }
static ALWAYS_INLINE uint8_t ROP() { return cpu_opcode_base[rPC++]; }
static ALWAYS_INLINE uint8_t ARG() { return cpu_operand_base[rPC++]; }
static ALWAYS_INLINE uint16_t ARG16() {
    uint16_t lo = cpu_operand_base[rPC++];
    uint16_t hi = cpu_operand_base[rPC++];
    return uint16_t(lo | (hi << 8));
}

// The opcode-base check after every load of PC.
static ALWAYS_INLINE void change_pc() {
    if (active_read_table[rPC >> 4] != cached_opcode_element) opcode_base_update_a16(rPC);
}

// ---------------------------------------------------------------------------
// Interrupt state.

// Works out which interrupt the next instruction boundary takes: TRAP always
// (8085A); with IEN set, the unmasked RST7.5, RST6.5, RST5.5 (8085A) in that
// order, then INTR.
static void update_irq() {
    uint32_t v = 0;
    if ((I.ireq & I8085_TRAP) && I.cputype) {
        v = 1;
    } else if (I.im & I8085_IM_IEN) {
        if (I.cputype) {
            uint8_t m = uint8_t(I.ireq & ~I.im & 0x07);
            v = (m & I8085_RST75) ? 8 : (m & I8085_RST65) ? 4 : (m & I8085_RST55) ? 2 : 0;
        }
        if (v == 0 && (I.ireq & I8085_INTR)) v = 0xFF;
    }
    I.irq2 = v;
}

static void op_ei() {
    I.isrv = 0;
    I.im |= I8085_IM_IEN;
    I.ei_delay = 1;
    update_irq();
}

static void op_di() {
    I.im &= uint8_t(~I8085_IM_IEN);
    update_irq();
}

// HLT: PC stays on the HLT until an interrupt is taken. Unless one is due at
// the next boundary already (EI; HLT with a request waiting), the rest of the
// slice is given up.
static void op_hlt() {
    rPC = uint16_t(rPC - 1);
    I.halt = 1;
    if (i8085_ICount > 0 && !I.irq2) i8085_ICount = 0;
}

// RIM: SID, the pending RST7.5, RST6.5 and RST5.5, IEN and the three masks.
// The first RIM after a TRAP reads IEN as it was before the TRAP.
static void op_rim() {
    uint8_t ien = (I.trap_ie & 0x80) ? I.trap_ie : I.im;
    I.trap_ie = 0;
    rA = uint8_t((I.im & I8085_IM_SID) | ((I.ireq & 0x07) << 4) | ((ien & I8085_IM_IEN) ? 0x08 : 0) | (I.im & 0x07));
}

// SIM: bit 3 enables setting the masks from bits 0-2, bit 4 clears a latched
// RST7.5, bit 6 enables sending bit 7 to SOD.
static void op_sim() {
    if (rA & 0x08) I.im = uint8_t((I.im & ~0x07) | (rA & 0x07));
    if (rA & 0x10) I.ireq &= uint8_t(~I8085_RST75);
    if (rA & 0x40) {
        uint8_t sod = uint8_t((rA & 0x80) >> 1);
        if (sod != (I.im & I8085_IM_SOD)) {
            I.im = uint8_t((I.im & ~I8085_IM_SOD) | sod);
            if (I.sod_callback) I.sod_callback(sod ? 1 : 0);
        }
    }
    update_irq();
}

#include "cpu/i8085/i8085ops.h"

static __attribute__((noinline)) void execute_opcode_call(uint8_t op) { execute_opcode(op); }

// Takes the interrupt in irq2: leaves HALT, clears IEN, and enters the
// routine. TRAP and the 8085A's restart inputs cost a restart's states;
// INTR runs what its acknowledge supplies.
static void take_interrupt() {
    const uint8_t* cycles = cycles_of_type(I);
    uint32_t v = I.irq2;
    if (I.halt) {
        I.halt = 0;
        rPC = uint16_t(rPC + 1);
    }
    uint8_t ien = I.im & I8085_IM_IEN;
    I.im &= uint8_t(~I8085_IM_IEN);
    I.trap_ie = 0;  // a RIM after any other interrupt reads IEN as it is
    I.irq1 = v;
    if (v == 0xFF) {
        I.isrv = I8085_INTR;
        int32_t vector = I.acknowledge_callback ? I.acknowledge_callback(I8085_INTR_LINE) : 0xFF;
        I.intr_vector = uint32_t(vector);
        I.irq1 = uint32_t(vector);
        switch (vector & 0xFF0000) {
        case 0xC30000:
            i8085_ICount -= cycles[0xC3];
            jump(uint16_t(vector));
            break;
        case 0xCD0000:
            i8085_ICount -= cycles[0xCD];
            call_to(uint16_t(vector));
            break;
        default: {
            uint8_t op = uint8_t(vector);
            i8085_ICount -= cycles[op];
            execute_opcode_call(op);
            break;
        }
        }
    } else {
        uint16_t target;
        if (v == 1) {
            I.isrv = I8085_TRAP;
            I.trap_ie = uint8_t(0x80 | ien);
            I.ireq &= uint8_t(~I8085_TRAP);
            target = 0x0024;
        } else {
            int32_t line = v == 8 ? I8085_RST75_LINE : v == 4 ? I8085_RST65_LINE : I8085_RST55_LINE;
            I.isrv = uint8_t(v >> 1);
            if (v == 8) I.ireq &= uint8_t(~I8085_RST75);  // the latch is cleared on acceptance
            // The acknowledge clears a held line; the restart address is fixed.
            if (I.acknowledge_callback) I.acknowledge_callback(line);
            target = uint16_t(0x2C + 8 * line - 8);
        }
        i8085_ICount -= cycles[0xFF];
        call_to(target);
    }
    update_irq();
}

// ---------------------------------------------------------------------------
// Execute.

int32_t i8085_cpu_execute(int32_t cycles) {
    i8085_ICount = cycles;
    if (!active_read_table) {
        i8085_ICount = 0;
        return cycles;
    }
    const uint8_t* cyc = cycles_of_type(I);
    taken = I.cputype ? &taken_8085 : &taken_8080;
    do {
        if (__builtin_expect(I.irq2 | I.ei_delay, 0)) {
            // The instruction after EI runs before any maskable interrupt.
            if (I.ei_delay) {
                I.ei_delay = 0;
                if (I.irq2 == 1) take_interrupt();
            } else {
                take_interrupt();
            }
            if (i8085_ICount <= 0) break;
        }
        uint8_t op = ROP();
        i8085_ICount -= cyc[op];
        execute_opcode(op);
    } while (i8085_ICount > 0);
    return cycles - i8085_ICount;
}

// ---------------------------------------------------------------------------
// Lines.

// TRAP answers a rising edge; asserting the line again while it is high asks
// for nothing. The 8080 has no such input: only the state is kept.
void i8085_cpu_set_nmi_line(int32_t state) {
    int8_t previous = I.nmi_state;
    I.nmi_state = int8_t(state);
    if (state == 0 || previous != 0 || !I.cputype) return;
    I.ireq |= I8085_TRAP;
    update_irq();
}

// The 8080 has INTR alone: every line drives it.
void i8080_cpu_set_irq_line(int32_t line, int32_t state) {
    if (line < 0 || line > 3) return;
    I.irq_state[line] = int8_t(state);
    if (state) I.ireq |= I8085_INTR;
    else I.ireq &= uint8_t(~I8085_INTR);
    update_irq();
}

// INTR, RST5.5 and RST6.5 are levels; RST7.5 latches a rising edge, which
// stays until taken, cleared by SIM or reset.
void i8085_cpu_set_irq_line(int32_t line, int32_t state) {
    if (line < 0 || line > 3) return;
    int8_t previous = I.irq_state[line];
    I.irq_state[line] = int8_t(state);
    switch (line) {
    case I8085_INTR_LINE:
        if (state) I.ireq |= I8085_INTR;
        else I.ireq &= uint8_t(~I8085_INTR);
        break;
    case I8085_RST55_LINE:
        if (state) I.ireq |= I8085_RST55;
        else I.ireq &= uint8_t(~I8085_RST55);
        break;
    case I8085_RST65_LINE:
        if (state) I.ireq |= I8085_RST65;
        else I.ireq &= uint8_t(~I8085_RST65);
        break;
    default:
        if (state && !previous) I.ireq |= I8085_RST75;
        break;
    }
    update_irq();
}

void i8085_cpu_set_irq_callback(IrqCallback callback) { I.acknowledge_callback = callback; }
void i8085_cpu_set_sod_callback(void (*callback)(int32_t bit)) { I.sod_callback = callback; }

void i8085_cpu_set_sid_line(int32_t state) {
    if (state) I.im |= I8085_IM_SID;
    else I.im &= uint8_t(~I8085_IM_SID);
}

// ---------------------------------------------------------------------------
// Reset, exit, context.

static void reset_as(int32_t type) {
    std::memset(&I, 0, sizeof(I));
    I.cputype = type;
    rF = ONEF;
    if (active_read_table) change_pc();
}

void i8080_cpu_reset(const void*) { reset_as(0); }
void i8085_cpu_reset(const void*) { reset_as(1); }
void i8085_cpu_exit() {}

uint32_t i8085_cpu_get_context(void* buffer) {
    if (buffer) std::memcpy(buffer, &I, sizeof(I));
    return sizeof(I);
}

void i8085_cpu_set_context(const void* buffer) {
    if (!buffer) return;
    std::memcpy(&I, buffer, sizeof(I));
    if (active_read_table) change_pc();
}

uint32_t i8085_cpu_get_pc() { return I.pc.d; }

void i8085_cpu_set_pc(uint32_t value) {
    I.pc.d = value & 0xFFFF;
    if (active_read_table) change_pc();
}

uint32_t i8085_cpu_get_sp() { return I.sp.d; }
void i8085_cpu_set_sp(uint32_t value) { I.sp.d = value & 0xFFFF; }

static uint32_t reg_of(const I8085Context& c, int32_t regnum) {
    switch (regnum) {
    case I8085_PC: return c.pc.d;
    case I8085_SP: return c.sp.d;
    case I8085_AF: return c.af.d;
    case I8085_BC: return c.bc.d;
    case I8085_DE: return c.de.d;
    case I8085_HL: return c.hl.d;
    case I8085_HALT: return c.halt;
    case I8085_IM: return c.im;
    case I8085_IREQ: return c.ireq;
    case I8085_ISRV: return c.isrv;
    case I8085_VECTOR: return c.intr_vector;
    case I8085_TRAP_STATE: return uint32_t(int32_t(c.nmi_state));
    case I8085_INTR_STATE:
    case I8085_RST55_STATE:
    case I8085_RST65_STATE:
    case I8085_RST75_STATE: return uint32_t(int32_t(c.irq_state[regnum - I8085_INTR_STATE]));
    default: return 0;
    }
}

// Numbers below -1 reach the stack: -2 the word at SP, -3 the one after it.
static bool stack_address(int32_t regnum, uint32_t* address) {
    uint32_t a = I.sp.w.l + 2u * uint32_t(-int64_t(regnum) - 2);
    *address = a;
    return a <= 0xFFFE;
}

uint32_t i8085_cpu_get_reg(int32_t regnum) {
    if (regnum == REG_PREVIOUSPC) return 0;
    if (regnum < -1) {
        uint32_t a;
        if (!stack_address(regnum, &a)) return 0;
        return RM(a) | (RM(a + 1) << 8);
    }
    return reg_of(I, regnum);
}

void i8085_cpu_set_reg(int32_t regnum, uint32_t value) {
    if (regnum < -1) {
        uint32_t a;
        if (stack_address(regnum, &a)) {
            WM(a, uint8_t(value));
            WM(a + 1, uint8_t(value >> 8));
        }
        return;
    }
    switch (regnum) {
    case I8085_PC: I.pc.d = value & 0xFFFF; break;
    case I8085_SP: I.sp.d = value & 0xFFFF; break;
    case I8085_AF: I.af.d = (value & 0xFFD5) | ONEF; break;  // F's fixed bits stay
    case I8085_BC: I.bc.d = value & 0xFFFF; break;
    case I8085_DE: I.de.d = value & 0xFFFF; break;
    case I8085_HL: I.hl.d = value & 0xFFFF; break;
    case I8085_HALT: I.halt = uint8_t(value); break;
    case I8085_IM: I.im = uint8_t(value); update_irq(); break;
    case I8085_IREQ: I.ireq = uint8_t(value & 0x1F); update_irq(); break;
    case I8085_ISRV: I.isrv = uint8_t(value); break;
    case I8085_VECTOR: I.intr_vector = value; break;
    case I8085_TRAP_STATE: i8085_cpu_set_nmi_line(int32_t(value)); break;
    case I8085_INTR_STATE:
    case I8085_RST55_STATE:
    case I8085_RST65_STATE:
    case I8085_RST75_STATE:
        if (I.cputype) i8085_cpu_set_irq_line(regnum - I8085_INTR_STATE, int32_t(value));
        else i8080_cpu_set_irq_line(regnum - I8085_INTR_STATE, int32_t(value));
        break;
    default: break;
    }
}

// ---------------------------------------------------------------------------
// State files.

template <typename U8, typename I8, typename U16, typename U32>
static void state_fields(StateFile* file, const char* section, bool is_8085, U8 u8, I8 i8, U16 u16, U32 u32) {
    int cpu = active_cpu_num();
    uint16_t pairs[6] = {I.af.w.l, I.bc.w.l, I.de.w.l, I.hl.w.l, I.sp.w.l, I.pc.w.l};
    static const char* const pair_names[6] = {"AF", "BC", "DE", "HL", "SP", "PC"};
    for (int k = 0; k < 6; k++) u16(file, section, cpu, pair_names[k], &pairs[k], 1);
    I.af.d = (pairs[0] & 0xFFD5) | ONEF;
    I.bc.d = pairs[1];
    I.de.d = pairs[2];
    I.hl.d = pairs[3];
    I.sp.d = pairs[4];
    I.pc.d = pairs[5];
    u8(file, section, cpu, "HALT", &I.halt, 1);
    if (is_8085) u8(file, section, cpu, "IM", &I.im, 1);
    u8(file, section, cpu, "IREQ", &I.ireq, 1);
    u8(file, section, cpu, "ISRV", &I.isrv, 1);
    u32(file, section, cpu, "INTR", &I.intr_vector, 1);
    u32(file, section, cpu, "IRQ2", &I.irq2, 1);
    u32(file, section, cpu, "IRQ1", &I.irq1, 1);
    i8(file, section, cpu, "NMI_STATE", &I.nmi_state, 1);
    i8(file, section, cpu, "IRQ_STATE", I.irq_state, is_8085 ? 4 : 1);
}

// The write routines take const pointers, the load routines plain ones; the
// same field list serves both.
void i8085_cpu_state_save(StateFile* file) {
    state_fields(file, "i8085", true, state_write_UINT8, state_write_INT8, state_write_UINT16, state_write_UINT32);
}
void i8080_cpu_state_save(StateFile* file) {
    state_fields(file, "i8080", false, state_write_UINT8, state_write_INT8, state_write_UINT16, state_write_UINT32);
}
static void state_load(StateFile* file, const char* section, bool is_8085) {
    state_fields(file, section, is_8085, state_load_UINT8, state_load_INT8, state_load_UINT16, state_load_UINT32);
    I.ireq &= 0x1F;
    update_irq();
    if (active_read_table) change_pc();
}
void i8085_cpu_state_load(StateFile* file) { state_load(file, "i8085", true); }
void i8080_cpu_state_load(StateFile* file) { state_load(file, "i8080", false); }

// ---------------------------------------------------------------------------
// Describe.

static const char* info(const void* context, int32_t query, bool is_8085) {
    static char buffer[16][48];
    static int which = 0;
    which = (which + 1) % 16;
    char* out = buffer[which];
    out[0] = 0;
    const I8085Context& c = context ? *static_cast<const I8085Context*>(context) : I;
    static const char* const formats[] = {nullptr, "PC:%04X", "SP:%04X", "AF:%04X", "BC:%04X", "DE:%04X",
                                          "HL:%04X", "HALT:%d", "IM:%02X", "IREQ:%02X", "ISRV:%02X",
                                          "VEC:%02X", "TRAP:%X", "INTR:%X", "RST55:%X", "RST65:%X", "RST75:%X"};
    if (query >= 1 && query <= 16) {
        uint32_t v = reg_of(c, query);
        if (query >= I8085_TRAP_STATE) v &= 0xFF;
        std::snprintf(out, 48, formats[query], unsigned(v));
        return out;
    }
    switch (query) {
    case CORE_TEXT_FLAGS: {
        uint8_t f = c.af.b.l;
        std::snprintf(out, 48, "%c%c%c%c%c%c%c%c", f & 0x80 ? 'S' : '.', f & 0x40 ? 'Z' : '.', f & 0x20 ? '?' : '.',
                      f & 0x10 ? 'H' : '.', f & 0x08 ? '?' : '.', f & 0x04 ? 'P' : '.', f & 0x02 ? '?' : '.',
                      f & 0x01 ? 'C' : '.');
        return out;
    }
    case CORE_TEXT_NAME: return is_8085 ? "8085A" : "8080";
    case CORE_TEXT_FAMILY: return "Intel 8080";
    case CORE_TEXT_VERSION: return is_8085 ? "1.1" : "1.0";
    case CORE_TEXT_SOURCE: return "cpu/i8085/i8085";
    case CORE_TEXT_CREDITS: return "8080 and 8085A core of the VornCE3 team";
    case CORE_TEXT_REG_LAYOUT: {
        static const char layout_8085[] = {1, 2, 3, 4, 5, 6, -1, 7, 8, 9, 10, 11, -1, 12, 13, 14, 15, 16, 0};
        static const char layout_8080[] = {3, 4, 5, 6, 2, 1, -1, 7, 9, 10, 11, 12, 13, 0};
        return is_8085 ? layout_8085 : layout_8080;
    }
    case CORE_TEXT_WIN_LAYOUT: {
        static const char win_8085[] = {25, 0, 55, 3, 0, 0, 24, 22, 25, 4, 55, 9, 25, 14, 55, 8, 0, 23, 80, 1};
        static const char win_8080[] = {25, 0, 55, 2, 0, 0, 24, 22, 25, 3, 55, 10, 25, 14, 55, 8, 0, 23, 80, 1};
        return is_8085 ? win_8085 : win_8080;
    }
    default: return out;
    }
}

const char* i8085_cpu_info(const void* context, int32_t query) { return info(context, query, true); }
const char* i8080_cpu_info(const void* context, int32_t query) { return info(context, query, false); }

// ---------------------------------------------------------------------------
// The table rows.

namespace {
constexpr CpuCoreOps i8085_row(uint32_t type, void (*reset)(const void*), void (*set_irq_line)(int32_t, int32_t),
                               const char* (*describe)(const void*, int32_t)) {
    return CpuCoreOps{
        type, reset, i8085_cpu_exit, i8085_cpu_execute, nullptr,
        i8085_cpu_get_context, i8085_cpu_set_context, i8085_cpu_get_pc, i8085_cpu_set_pc,
        i8085_cpu_get_sp, i8085_cpu_set_sp, i8085_cpu_get_reg, i8085_cpu_set_reg,
        i8085_cpu_set_nmi_line, set_irq_line, i8085_cpu_set_irq_callback,
        nullptr, nullptr, nullptr, describe, i8085_cpu_dasm,
        4, 255, &i8085_ICount, 1.0, 0, 255, 1,
        mem_read_byte_a16, mem_write_byte_a16, opcode_base_update_a16,
        0, 16, 0, 1, 3, 12, 4, 0,
        run_slice_in_steps<i8085_cpu_set_context, i8085_cpu_get_pc, opcode_base_update_a16, i8085_cpu_execute,
                           i8085_cpu_get_context>};
}
}  // namespace

const CpuCoreOps i8080_core_ops = i8085_row(CPU_8080, i8080_cpu_reset, i8080_cpu_set_irq_line, i8080_cpu_info);
const CpuCoreOps i8085a_core_ops = i8085_row(CPU_8085A, i8085_cpu_reset, i8085_cpu_set_irq_line, i8085_cpu_info);
