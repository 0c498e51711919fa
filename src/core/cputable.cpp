// The CPU-type table: one row per CPU type, indexed by the low byte of a
// slot's type word. Row 0 is the dummy CPU, defined here; every other row
// lives beside its core.
#include <cstdio>
#include <cstring>

#include "core/cpuintrf.h"
#include "core/memory.h"

// ---------------------------------------------------------------------------
// The dummy CPU.

namespace {
// Supplies a CPU that does nothing, and the table through which a type number finds its
// operations. The dummy row fills in for slots without a core, so callers can use its operations
// without testing for null. This counter stays 0, so cycles_run_this_slice reports the full grant
// for a dummy CPU.
int32_t dummy_icount = 0;
}

void dummy_reset(const void*) {}
void dummy_exit() {}
// Reports the whole grant as run, so the CPU's cycle total still advances.
int32_t dummy_execute(int32_t cycles) { return cycles; }
uint32_t dummy_get_context(void*) { return 0; }
void dummy_set_context(const void*) {}
uint32_t dummy_get_pc() { return 0; }
void dummy_set_pc(uint32_t) {}
uint32_t dummy_get_sp() { return 0; }
void dummy_set_sp(uint32_t) {}
uint32_t dummy_get_reg(int32_t) { return 0; }
void dummy_set_reg(int32_t, uint32_t) {}
void dummy_set_nmi_line(int32_t) {}
void dummy_set_irq_line(int32_t, int32_t) {}
void dummy_set_irq_callback(IrqCallback) {}

// Answers only with a null context, and returns an empty string rather than null for anything it
// does not know, registers included.
const char* dummy_describe(const void* context, int32_t query) {
    if (!context && query) {
        switch (query) {
            case CORE_TEXT_NAME: return "Dummy";
            case CORE_TEXT_FAMILY: return "no CPU";
            case CORE_TEXT_VERSION: return "0.0";
            case CORE_TEXT_SOURCE: return "cpuintrf";
            case CORE_TEXT_CREDITS: return "The VornCE3 team";
            default: return "";
        }
    }
    return "";
}

// Needs room for 4 bytes. The length of 1 lets a caller that steps by it move forward.
int32_t dummy_disassemble(char* buffer, uint32_t) {
    if (buffer) std::strcpy(buffer, "???");
    return 1;
}

// The members after abits_min keep their null defaults: without run_slice, cpu_slice goes through
// cpu_slice_unusual, and without next_copy several CPUs can share this row.
const CpuCoreOps dummy_core_ops = {
    CPU_DUMMY, dummy_reset, dummy_exit, dummy_execute, nullptr, dummy_get_context,
    dummy_set_context, dummy_get_pc, dummy_set_pc, dummy_get_sp, dummy_set_sp, dummy_get_reg,
    dummy_set_reg, dummy_set_nmi_line, dummy_set_irq_line, dummy_set_irq_callback, nullptr,
    nullptr, nullptr, dummy_describe, dummy_disassemble, 1, 0, &dummy_icount, 1.0, 0, -1, -1,
    mem_read_byte_a16, mem_write_byte_a16, opcode_base_update_a16, 0, 16, 0, 1, 1, 12, 4, 0};

// The order must follow the CPU_ constants, for instance HD6309 at 29 before M6809 at 30;
// cpu_interface_init stops on a mismatch.
const CpuCoreOps* cpu_type_table[CPU_TYPE_COUNT] = {
    &dummy_core_ops, &z80_core_ops, &i8080_core_ops, &i8085a_core_ops, &m6502_core_ops, &m65c02_core_ops,
    &m65sc02_core_ops, &m65ce02_core_ops, &m6509_core_ops, &m6510_core_ops, &n2a03_core_ops, &h6280_core_ops, &i86_core_ops,
    &v20_core_ops, &v30_core_ops, &v33_core_ops, &i8035_core_ops, &i8039_core_ops, &i8048_core_ops, &n7751_core_ops,
    &m6800_core_ops, &m6801_core_ops, &m6802_core_ops, &m6803_core_ops, &m6808_core_ops, &hd63701_core_ops,
    &m6805_core_ops, &m68705_core_ops, &hd63705_core_ops, &hd6309_core_ops, &m6809_core_ops, &konami_core_ops,
    &m68000_core_ops, &m68010_core_ops, &m68020_core_ops, &t11_core_ops, &s2650_core_ops, &tms34010_core_ops,
    &tms9900_core_ops, &tms9980a_core_ops, &tms9995_core_ops, &z8000_core_ops, &tms32010_core_ops, &ccpu_core_ops, &pdp1_core_ops,
    &adsp2100_core_ops,
};
