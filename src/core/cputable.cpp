// The CPU-type table: one row per CPU type, indexed by the low byte of a
// slot's type word. Row 0 is the dummy CPU. Every other row is defined here
// with its own type number, name, bus, geometry, IRQ lines, vector, codes,
// clock scale and cycle counter; until its core is part of the build, a row's
// operations are those of the dummy CPU, with a describe of its own that gives
// the row's name. The rows of the cores in the build live beside their cores.
#include <cstdio>
#include <cstring>

#include "core/cpuintrf.h"
#include "core/memory.h"

// ---------------------------------------------------------------------------
// The dummy CPU.

namespace {
int32_t dummy_icount = 0;
}

void dummy_reset(const void*) {}
void dummy_exit() {}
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

int32_t dummy_disassemble(char* buffer, uint32_t) {
    if (buffer) std::strcpy(buffer, "???");
    return 1;
}

// ---------------------------------------------------------------------------
// Texts of the rows whose cores are not part of the build: name, family and
// source file (rows of one core share the source file).

namespace {

struct RowText {
    const char* name;
    const char* family;
    const char* source;
};

constexpr RowText row_texts[CPU_TYPE_COUNT] = {
    {"Dummy", "no CPU", "cpuintrf"},
    {"Z80", "Z80", "z80"},
    {"8080", "8080", "i8085"},
    {"8085A", "8080", "i8085"},
    {"M6502", "6502", "m6502"},
    {"M65C02", "6502", "m6502"},
    {"M65SC02", "6502", "m6502"},
    {"M65ce02", "6502", "m65ce02"},
    {"M6509", "6502", "m6509"},
    {"M6510", "6502", "m6502"},
    {"N2A03", "6502", "m6502"},
    {"HuC6280", "6280", "h6280"},
    {"I86", "8086", "i86"},
    {"V20", "V30", "nec"},
    {"V30", "V30", "nec"},
    {"V33", "V30", "nec"},
    {"I8035", "8039", "i8039"},
    {"I8039", "8039", "i8039"},
    {"I8048", "8039", "i8039"},
    {"N7751", "8039", "i8039"},
    {"M6800", "6800", "m6800"},
    {"M6801", "6800", "m6800"},
    {"M6802", "6800", "m6800"},
    {"M6803", "6800", "m6800"},
    {"M6808", "6800", "m6800"},
    {"HD63701", "6800", "m6800"},
    {"M6805", "6805", "m6805"},
    {"M68705", "6805", "m6805"},
    {"HD63705", "6805", "m6805"},
    {"HD6309", "6809", "hd6309"},
    {"M6809", "6809", "m6809"},
    {"KONAMI", "6809", "konami"},
    {"68000", "68000", "m68000"},
    {"68010", "68000", "m68000"},
    {"68020", "68000", "m68000"},
    {"T11", "T-11", "t11"},
    {"S2650", "2650", "s2650"},
    {"TMS34010", "34010", "tms34010"},
    {"TMS9900", "9900", "tms9900"},
    {"TMS9980A/TMS9981", "9900", "tms9900"},
    {"TMS9995", "9900", "tms9900"},
    {"Z8002", "Z8000", "z8000"},
    {"320C10", "32010", "tms32010"},
    {"CCPU", "CCPU", "ccpu"},
    {"PDP1", "PDP-1", "pdp1"},
    {"ADSP2100", "2100", "adsp2100"},
};

template <int N>
const char* row_describe(const void* context, int32_t query) {
    if (!context) {
        switch (query) {
            case CORE_TEXT_NAME: return row_texts[N].name;
            case CORE_TEXT_FAMILY: return row_texts[N].family;
            case CORE_TEXT_SOURCE: return row_texts[N].source;
            default: break;
        }
    }
    return dummy_describe(context, query);
}

// Cycle counters: one per core, shared by the rows of that core.
int32_t adsp2100_icount;

struct Bus {
    uint32_t (*read)(uint32_t);
    void (*write)(uint32_t, uint32_t);
    void (*opbase)(uint32_t);
};
constexpr Bus bus_a16{mem_read_byte_a16, mem_write_byte_a16, opcode_base_update_a16};
constexpr Bus bus_a21{mem_read_byte_a21, mem_write_byte_a21, opcode_base_update_a21};
constexpr Bus bus_a16be{mem_read_byte_a16be, mem_write_byte_a16be, opcode_base_update_a16be};
constexpr Bus bus_a16le{mem_read_byte_a16le, mem_write_byte_a16le, opcode_base_update_a16le};
constexpr Bus bus_a24be{mem_read_byte_a24be, mem_write_byte_a24be, opcode_base_update_a24be};

// A row bound to the dummy operations.
template <int N>
constexpr CpuCoreOps pending_row(uint32_t irq_lines, int32_t default_vector, int32_t* icount,
                                 double scale, int32_t no_int, int32_t irq_int, int32_t nmi_int,
                                 Bus bus, int32_t shift, int32_t abits, int32_t big_endian,
                                 int32_t align, int32_t max_inst, int32_t a1, int32_t a2,
                                 int32_t amin) {
    return CpuCoreOps{
        static_cast<uint32_t>(N), dummy_reset, dummy_exit, dummy_execute, nullptr,
        dummy_get_context, dummy_set_context, dummy_get_pc, dummy_set_pc, dummy_get_sp,
        dummy_set_sp, dummy_get_reg, dummy_set_reg, dummy_set_nmi_line, dummy_set_irq_line,
        dummy_set_irq_callback, nullptr, nullptr, nullptr, row_describe<N>, dummy_disassemble,
        irq_lines, default_vector, icount, scale, no_int, irq_int, nmi_int, bus.read, bus.write,
        bus.opbase, shift, abits, big_endian, align, max_inst, a1, a2, amin};
}

// clang-format off
const CpuCoreOps row_adsp2100 = pending_row<45>(4, 0, &adsp2100_icount, 1.0, -1, -1, -1, bus_a16le, -1, 14, 0, 2, 4, 12, 3, 1);
// clang-format on

}  // namespace

const CpuCoreOps dummy_core_ops = {
    CPU_DUMMY, dummy_reset, dummy_exit, dummy_execute, nullptr, dummy_get_context,
    dummy_set_context, dummy_get_pc, dummy_set_pc, dummy_get_sp, dummy_set_sp, dummy_get_reg,
    dummy_set_reg, dummy_set_nmi_line, dummy_set_irq_line, dummy_set_irq_callback, nullptr,
    nullptr, nullptr, dummy_describe, dummy_disassemble, 1, 0, &dummy_icount, 1.0, 0, -1, -1,
    mem_read_byte_a16, mem_write_byte_a16, opcode_base_update_a16, 0, 16, 0, 1, 1, 12, 4, 0};

const CpuCoreOps* cpu_type_table[CPU_TYPE_COUNT] = {
    &dummy_core_ops, &z80_core_ops, &i8080_core_ops, &i8085a_core_ops, &m6502_core_ops, &m65c02_core_ops,
    &m65sc02_core_ops, &m65ce02_core_ops, &m6509_core_ops, &m6510_core_ops, &n2a03_core_ops, &h6280_core_ops, &i86_core_ops,
    &v20_core_ops, &v30_core_ops, &v33_core_ops, &i8035_core_ops, &i8039_core_ops, &i8048_core_ops, &n7751_core_ops,
    &m6800_core_ops, &m6801_core_ops, &m6802_core_ops, &m6803_core_ops, &m6808_core_ops, &hd63701_core_ops,
    &m6805_core_ops, &m68705_core_ops, &hd63705_core_ops, &hd6309_core_ops, &m6809_core_ops, &konami_core_ops,
    &m68000_core_ops, &m68010_core_ops, &m68020_core_ops, &t11_core_ops, &s2650_core_ops, &tms34010_core_ops,
    &tms9900_core_ops, &tms9980a_core_ops, &tms9995_core_ops, &z8000_core_ops, &tms32010_core_ops, &ccpu_core_ops, &pdp1_core_ops,
    &row_adsp2100,
};
