// The 8086 row: reset with its address mask, the info texts and the row.
// Everything else is the shared V-series core, which takes the 8086's
// forms where the chips differ (AAM and AAD with any base, the
// segment-register aliases of 8C and 8E, the all-ones shift form, the
// negated IDIV quotient after a repeat prefix, 0x0F and 63-67 undefined)
// and charges the 8088's published instruction timings.
#include "cpu/i86/i86.h"

#include <cstdio>

#include "core/memory.h"
#include "core/opbase_refresh.h"

void i86_cpu_reset(const void* param) {
    nec_cpu_reset(nullptr);
    NecContext& s = nec_state;
    s.i86 = 1;
    s.MF = 0;
    s.amask = param ? *static_cast<const uint32_t*>(param) : 0xFFFF;
    if (active_read_table) opcode_base_update_a20(s.base[NEC_CS] & s.amask);
}

namespace {

const char reg_layout[] = {I86_REG_IP, I86_REG_SP, I86_REG_FLAGS, I86_REG_AX, I86_REG_CX, I86_REG_DX,
                           I86_REG_BX, I86_REG_BP, I86_REG_SI, I86_REG_DI, char(0xFF), I86_REG_ES,
                           I86_REG_CS, I86_REG_SS, I86_REG_DS, I86_REG_VECTOR, I86_REG_NMI_STATE,
                           I86_REG_IRQ_STATE, 0};
const char win_layout[] = {0, 0, 80, 2, 0, 3, 34, 19, 35, 3, 45, 9, 35, 13, 45, 9, 0, 23, 80, 1};

char ring[32][64];
int ring_index = 0;

}  // namespace

const char* i86_cpu_info(const void* context, int32_t query) {
    ring_index = (ring_index + 1) & 31;
    char* out = ring[ring_index];
    out[0] = 0;
    const NecContext& c = context ? *static_cast<const NecContext*>(context) : nec_state;
    static const char* const word_formats[] = {"AX:%04X", "CX:%04X", "DX:%04X", "BX:%04X",
                                               "SP:%04X", "BP:%04X", "SI:%04X", "DI:%04X"};
    static const char* const seg_formats[] = {"ES:%04X", "CS:%04X", "SS:%04X", "DS:%04X"};
    if (query >= I86_REG_AX && query <= I86_REG_DI) {
        std::snprintf(out, 64, word_formats[query - I86_REG_AX], unsigned(c.regs[query - I86_REG_AX]));
        return out;
    }
    if (query >= I86_REG_ES && query <= I86_REG_DS) {
        std::snprintf(out, 64, seg_formats[query - I86_REG_ES], unsigned(c.sreg[query - I86_REG_ES]));
        return out;
    }
    switch (query) {
    case I86_REG_IP: std::snprintf(out, 64, "IP:%04X", unsigned(c.ip & 0xFFFF)); return out;
    case I86_REG_FLAGS: std::snprintf(out, 64, "F:%04X", unsigned(c.flags)); return out;
    case I86_REG_VECTOR: std::snprintf(out, 64, "V:%02X", unsigned(c.vector)); return out;
    case I86_REG_PENDING: std::snprintf(out, 64, "P:%X", unsigned(c.pending)); return out;
    case I86_REG_NMI_STATE: std::snprintf(out, 64, "NMI:%X", unsigned(uint8_t(c.nmi_state))); return out;
    case I86_REG_IRQ_STATE: std::snprintf(out, 64, "IRQ:%X", unsigned(c.irq_state)); return out;
    case CORE_TEXT_FLAGS: {
        // The flags of the record asked about; the packed word is kept in
        // the live record only.
        static const char letters[] = "????ODITSZ?A?PNC";
        uint16_t f = uint16_t(nec_compose_flags(c) & 0x0FD5);
        if (&c == &nec_state) nec_state.flags = f;
        for (int bit = 0; bit < 16; bit++) out[bit] = (f & (0x8000 >> bit)) ? letters[bit] : '.';
        out[16] = 0;
        return out;
    }
    case CORE_TEXT_NAME: return "I86";
    case CORE_TEXT_FAMILY: return "Intel 80x86";
    case CORE_TEXT_VERSION: return "1.4";
    case CORE_TEXT_SOURCE: return "cpu/i86/i86";
    case CORE_TEXT_CREDITS: return "8086 core of the VornCE3 team";
    case CORE_TEXT_REG_LAYOUT: return reg_layout;
    case CORE_TEXT_WIN_LAYOUT: return win_layout;
    default: return out;
    }
}

// The cycle counter and the register record are the shared core's: an 8086
// beside a V-series CPU swaps registers with it.
const CpuCoreOps i86_core_ops = {
    CPU_I86, i86_cpu_reset, nec_cpu_exit, nec_cpu_execute, nullptr, nec_cpu_get_context, nec_cpu_set_context,
    nec_cpu_get_pc, nec_cpu_set_pc, nec_cpu_get_sp, nec_cpu_set_sp, nec_cpu_get_reg, nec_cpu_set_reg,
    nec_cpu_set_nmi_line, nec_cpu_set_irq_line, nec_cpu_set_irq_callback, nullptr, nullptr, nullptr,
    i86_cpu_info, nec_cpu_dasm, 1, 0, &nec_icount, 1.0, 0, -1000, 2, mem_read_byte_a20, mem_write_byte_a20,
    opcode_base_update_a20, 0, 20, 0, 1, 5, 12, 8, 0,
    run_slice_in_steps<nec_cpu_set_context, nec_cpu_get_pc, opcode_base_update_a20, nec_cpu_execute,
                       nec_cpu_get_context>,
    nullptr, nullptr, &nec_state};
