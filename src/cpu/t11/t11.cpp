// DEC T-11 CPU core: row 35 of the CPU-type table.
//
// The PDP-11 subset the T-11 runs, on 16-bit words in a 64 KB little-endian
// space; every word access ignores bit 0 of its address. Dispatch is one
// lookup in a table of 8,192 per-mode handlers indexed by opcode >> 3.
// Flags and traps follow DEC's documentation of the chip: MFPT gives R0 = 4,
// JMP and JSR with a register operand trap through 0x0004, a register source
// is read after the destination address is formed, MTPS reads a byte operand
// (its address is a byte address), the T bit traces through 0x000C (RTT holds
// the trap off for one instruction), HALT enters the start address plus 4
// with PSW 0xE0 after stacking PSW and PC.
//
// Every instruction costs T11_INSTRUCTION_CYCLES and every interrupt entry
// T11_INTERRUPT_CYCLES; the chip's per-mode timings are not modelled yet.
#include "cpu/t11/t11.h"

#include <cstdio>
#include <cstring>

#include "core/errorlog.h"
#include "core/memory.h"
#include "core/opbase_refresh.h"
#include "core/romload.h"
#include "cpu/t11/t11ops.h"
#include "cpu/t11/t11tables.h"

int32_t t11_icount = 0;

namespace t11op {

T11State T11;

constexpr uint32_t START_PC = 0x8000;

void check_irqs() {
    uint32_t current = rPSW & 0xE0;
    for (int line = 0; line < 4; line++) {
        if (T11.irq_state[line] == 0) continue;
        uint32_t new_pc = RW(0x0038 + 16 * line);
        uint32_t new_psw = RW(0x003A + 16 * line);
        if ((new_psw & 0xE0) > current) {
            if (T11.irq_callback) T11.irq_callback(line);
            push(rPSW & 0xFF);
            push(rPC);
            rPC = new_pc & 0xFFFF;
            rPSW = new_psw & 0xFF;
            T11.interrupt_cycles += T11_INTERRUPT_CYCLES;
            T11.wait_state = 0;
            current = new_psw & 0xE0;
        }
    }
}

void trap(uint32_t vector) {
    push(rPSW & 0xFF);
    push(rPC);
    rPC = RW(vector) & 0xFFFF;
    rPSW = RW(vector + 2) & 0xFF;
    check_irqs();
}

void t11_system() {
    switch (T11.op) {
        case 0:  // HALT
            push(rPSW & 0xFF);
            push(rPC);
            rPSW = 0xE0;
            rPC = START_PC + 4;
            if (t11_icount > T11_INSTRUCTION_CYCLES) t11_icount = T11_INSTRUCTION_CYCLES;  // ends the slice
            break;
        case 1:  // WAIT
            // The call ends here, having used its whole budget.
            T11.wait_state = 1;
            t11_icount = T11_INSTRUCTION_CYCLES;
            break;
        case 2:  // RTI
        case 6:  // RTT
            rPC = pop();
            rPSW = pop() & 0xFF;
            if (T11.op == 6 && (rPSW & T11_T)) T11.trace_hold = 1;
            check_irqs();
            break;
        case 3: trap(0x000C); break;  // BPT
        case 4: trap(0x0010); break;  // IOT
        case 5: break;                // RESET
        case 7: T11.reg[0] = 4; break;  // MFPT
    }
}

void t11_rts() {
    const int r = T11.op & 7;
    rPC = T11.reg[r];
    T11.reg[r] = pop();
}

void t11_ccop() {
    const uint32_t bits = T11.op & 0x0F;
    if (T11.op & 0x10) rPSW |= bits;
    else rPSW &= ~bits;
}

void t11_sob() {
    const int r = (T11.op >> 6) & 7;
    T11.reg[r] = (T11.reg[r] - 1) & 0xFFFF;
    if (T11.reg[r] != 0) rPC = (rPC - 2 * (T11.op & 077)) & 0xFFFF;
}

void t11_emt() { trap(0x0018); }
void t11_trap() { trap(0x001C); }
void t11_op_illegal() { trap(0x0008); }

}  // namespace t11op

using namespace t11op;

namespace {

// The CPU's memory region, for the fetch banks.
uint8_t* region_base(int32_t* size) {
    int cpu = active_cpu_num();
    if (cpu < 0) cpu = 0;
    uint8_t* base = memory_region_base(MEMREGION_CPU1 + uint32_t(cpu));
    *size = base ? memory_region_size(MEMREGION_CPU1 + uint32_t(cpu)) : 0;
    return base;
}

// Trace trap at the end of an instruction with T set.
void trace_step() {
    if (T11.trace_hold) {
        T11.trace_hold = 0;
        return;
    }
    trap(0x000C);
}

}  // namespace

void t11_cpu_reset(const void*) {
    std::memset(&T11, 0, sizeof T11);
    rSP = 0x0400;
    rPC = START_PC;
    rPSW = 0xE0;
    int32_t size = 0;
    uint8_t* base = region_base(&size);
    // Pieces past the end of a short region keep fetching through the memory map.
    for (uint32_t i = 0; i < 8; i++) T11.bank[i] = (base && int64_t(0x2000) * (i + 1) <= size) ? base + 0x2000 * i : nullptr;
}

void t11_cpu_exit() {}

int32_t t11_cpu_execute(int32_t cycles) {
    int32_t owed = T11.interrupt_cycles;
    T11.interrupt_cycles = 0;
    if (T11.wait_state) {
        t11_icount = 0;
        return cycles;
    }
    t11_icount = cycles - owed;
    do {
        T11.ppc = rPC;
        T11.op = uint16_t(fetch_word());
        t11_opcode_table[T11.op >> 3]();
        t11_icount -= T11_INSTRUCTION_CYCLES;
        if (rPSW & T11_T) trace_step();
    } while (t11_icount > 0);
    t11_icount -= T11.interrupt_cycles;
    T11.interrupt_cycles = 0;
    return cycles - t11_icount;
}

uint32_t t11_cpu_get_context(void* buffer) {
    if (buffer) std::memcpy(buffer, &T11, sizeof T11);
    return sizeof T11;
}
void t11_cpu_set_context(const void* buffer) {
    if (buffer) std::memcpy(&T11, buffer, sizeof T11);
    check_irqs();
}

uint32_t t11_cpu_get_pc() { return rPC; }
void t11_cpu_set_pc(uint32_t value) { rPC = value & 0xFFFF; }
uint32_t t11_cpu_get_sp() { return rSP; }
void t11_cpu_set_sp(uint32_t value) { rSP = value & 0xFFFF; }

static uint32_t bank_offset(const uint8_t* b) {
    int32_t size = 0;
    uint8_t* base = region_base(&size);
    if (!b || !base) return 0;
    return uint32_t(b - base);
}

uint32_t t11_cpu_get_reg(int32_t n) {
    if (n >= 1 && n <= 8) return T11.reg[n - 1];
    if (n == T11_PSW) return rPSW & 0xFF;
    if (n >= T11_IRQ0_STATE && n <= T11_IRQ3_STATE) return T11.irq_state[n - T11_IRQ0_STATE];
    if (n >= T11_BANK0 && n <= T11_BANK7) return bank_offset(T11.bank[n - T11_BANK0]);
    if (n == -1) return T11.ppc & 0xFFFF;
    if (n <= -2) {
        int64_t a = int64_t(rSP) - 4 + 2 * int64_t(-n);
        if (a >= 0xFFFF) return 0;
        return RW(uint32_t(a));
    }
    return 0;
}

void t11_cpu_set_reg(int32_t n, uint32_t value) {
    if (n >= 1 && n <= 8) {
        T11.reg[n - 1] = value & 0xFFFF;
    } else if (n == T11_PSW) {
        rPSW = value & 0xFF;
    } else if (n >= T11_IRQ0_STATE && n <= T11_IRQ3_STATE) {
        t11_cpu_set_irq_line(n - T11_IRQ0_STATE, int32_t(value));
    } else if (n >= T11_BANK0 && n <= T11_BANK7) {
        int32_t size = 0;
        uint8_t* base = region_base(&size);
        if (!base || int64_t(value) + 0x2000 > int64_t(size)) {
            logerror("T11: bank %d offset %06X lies outside the CPU's memory\n", n - T11_BANK0, value);
            return;
        }
        T11.bank[n - T11_BANK0] = base + value;
    } else if (n <= -2) {
        int64_t a = int64_t(rSP) - 4 + 2 * int64_t(-n);
        if (a < 0xFFFF) WW(uint32_t(a), value);
    }
}

void t11_cpu_set_nmi_line(int32_t) {}

void t11_cpu_set_irq_line(int32_t line, int32_t state) {
    if (line < 0 || line > 3) return;
    T11.irq_state[line] = uint8_t(state != 0);
    if (state != 0) check_irqs();
}

void t11_cpu_set_irq_callback(IrqCallback callback) { T11.irq_callback = callback; }

void t11_set_bank(uint32_t offset, uint8_t* base) { T11.bank[(offset & 0xFFFF) >> 13] = base; }
void t11_set_bank_base(uint32_t offset, uint8_t* base) { t11_set_bank(offset, base); }

const char* t11_cpu_info(const void* context, int32_t query) {
    static char buffers[16][48];
    static int which = 0;
    which = (which + 1) & 15;
    char* b = buffers[which];
    b[0] = 0;
    const T11State* s = context ? static_cast<const T11State*>(context) : &T11;
    switch (query) {
        case 1: case 2: case 3: case 4: case 5: case 6:
            std::snprintf(b, 48, "R%d:%04X", query - 1, unsigned(s->reg[query - 1])); break;
        case 7: std::snprintf(b, 48, "SP:%04X", unsigned(s->reg[6])); break;
        case 8: std::snprintf(b, 48, "PC:%04X", unsigned(s->reg[7])); break;
        case 9: std::snprintf(b, 48, "PSW:%02X", unsigned(s->psw & 0xFF)); break;
        case 10: case 11: case 12: case 13:
            std::snprintf(b, 48, "IRQ%d:%X", query - 10, unsigned(s->irq_state[query - 10])); break;
        case 14: case 15: case 16: case 17: case 18: case 19: case 20: case 21:
            std::snprintf(b, 48, "B%d:%06X", query - 14, unsigned(bank_offset(s->bank[query - 14]))); break;
        case CORE_TEXT_FLAGS: {
            const char* names = "?IITNZVC";
            for (int i = 0; i < 8; i++) b[i] = (s->psw & (0x80 >> i)) ? names[i] : '.';
            b[8] = 0;
            break;
        }
        case CORE_TEXT_NAME: return "T11";
        case CORE_TEXT_FAMILY: return "DEC T-11";
        case CORE_TEXT_VERSION: return "1.0";
        case CORE_TEXT_SOURCE: return "cpu/t11/t11";
        case 69: return "T-11 core of VornCE3";
        case CORE_TEXT_REG_LAYOUT: {
            static const uint8_t layout[] = {8, 7, 9, 10, 11, 12, 13, uint8_t(-1), 1, 2, 3, 4, 5, 6, uint8_t(-1),
                                             14, 15, 16, 17, 18, 19, 20, 21, 0};
            return reinterpret_cast<const char*>(layout);
        }
        case CORE_TEXT_WIN_LAYOUT: {
            static const uint8_t layout[] = {0, 0, 80, 4, 0, 5, 31, 17, 32, 5, 48, 8, 32, 14, 48, 8, 0, 23, 80, 1};
            return reinterpret_cast<const char*>(layout);
        }
        default: break;
    }
    return b;
}

const CpuCoreOps t11_core_ops = {
    CPU_T11, t11_cpu_reset, t11_cpu_exit, t11_cpu_execute, nullptr, t11_cpu_get_context, t11_cpu_set_context,
    t11_cpu_get_pc, t11_cpu_set_pc, t11_cpu_get_sp, t11_cpu_set_sp, t11_cpu_get_reg, t11_cpu_set_reg,
    t11_cpu_set_nmi_line, t11_cpu_set_irq_line, t11_cpu_set_irq_callback, nullptr, nullptr, nullptr,
    t11_cpu_info, t11_cpu_dasm, 4, 0, &t11_icount, 1.0, -1, -1, -1, mem_read_byte_a16le, mem_write_byte_a16le,
    opcode_base_update_a16le, 0, 16, 0, 2, 6, 12, 3, 1,
    run_slice_in_steps<t11_cpu_set_context, t11_cpu_get_pc, opcode_base_update_a16le, t11_cpu_execute,
                       t11_cpu_get_context>};
