// The Z8002 core: register record, reset, the execute loop over the decode
// table, the interrupt and trap machinery, the register slots and row 41 of
// the CPU-type table.
#include "cpu/z8000/z8000.h"

#include <bit>
#include <cstdio>
#include <cstring>

#include "core/errorlog.h"
#include "core/memory.h"
#include "core/opbase_refresh.h"
#include "cpu/z8000/z8000ops.h"
#include "cpu/z8000/z8000tables.h"

// Runs Z8002 code by looking up each fetched word in a 65536-entry table that gives the handler,
// the cost and the instruction length. The execute loop takes pending requests first, then
// fetches, charges the cycles and calls the handler, until the slice is used up. Interrupt
// requests, the halt condition and the last vector share one word, S.irqr, so a single non-zero
// test in the loop covers them all. R15 and S.nsp trade places whenever the system bit of the FCW
// changes, which is why mode changes go through z8000_set_fcw. After a jump, z8000_change_pc must
// run before the next fetch.
Z8000Context z8000_state;
// Cycles left in the running slice. It may go below zero, because the last instruction is charged
// in full.
int32_t z8000_icount;
uint8_t z8000_zsp_table[256];

using z8k::S;

namespace {

// Built once, at the first reset, and constant after.
Z8000OpcodeEntry decode_table[65536];
bool table_built = false;
uint32_t table_builds = 0;

// The word is copied in host byte order, so opcode memory must hold its words that way. Bit 0 of
// the PC is ignored for the address, and the PC wraps from 0xFFFE to 0.
inline uint16_t fetch() {
    uint16_t w;
    std::memcpy(&w, cpu_opcode_base + (S.pc & 0xFFFE), 2);
    S.pc = uint16_t(S.pc + 2);
    return w;
}

}  // namespace

// ---------------------------------------------------------------------------
// Decode table.

void z8000_init_table() {
    if (table_built) return;
    for (int v = 0; v < 256; v++) {
        uint8_t f = 0;
        if (v == 0) f |= Z8000_F_Z;
        if (v & 0x80) f |= Z8000_F_S;
        // Zero has no bits set and counts as even, so entry 0x00 holds both Z and V, while 0x80
        // holds S alone.
        if (!(std::popcount(unsigned(v)) & 1)) f |= Z8000_F_V;  // parity: set when even
        z8000_zsp_table[v] = f;
    }
    // Every word gets a valid handler first, so the execute loop can call through the table
    // without a check.
    for (auto& e : decode_table) e = {z8000_invalid_opcode, 4, 1, ".word   %#w0"};
    // Rows are applied in order, so a later row replaces an earlier one where they overlap. The
    // 32-bit counter lets a row end at 0xFFFF without wrapping round for ever.
    for (const Z8000OpcodeRow& row : z8000_rows)
        for (uint32_t w = row.first; w <= row.last; w += row.step)
            decode_table[w] = {row.handler, row.cycles, row.words, row.format};
    table_built = true;
    table_builds++;
}

const Z8000OpcodeEntry* z8000_decode_table() { return table_built ? decode_table : nullptr; }
uint32_t z8000_table_builds() { return table_builds; }

// ---------------------------------------------------------------------------
// Program status and interrupts.

void z8000_change_pc() {
    // The opcode base is renewed only if the 16-byte block holding the new PC maps to a different
    // memory element than the cached one, which keeps short jumps cheap.
    if (active_read_table && active_read_table[S.pc >> 4] != cached_opcode_element) opcode_base_update_a16be(S.pc);
}

// R15 is the stack pointer of the current mode and S.nsp that of the other. The swap compares
// against the old S.fcw, so S.fcw must be stored last.
void z8000_set_fcw(uint16_t fcw) {
    if ((fcw ^ S.fcw) & Z8000_F_SYSTEM) {
        uint16_t t = S.regs[15];
        S.regs[15] = S.nsp;
        S.nsp = t;
    }
    // The line inputs are levels: a request stands while its line is
    // asserted and its enable is set.
    if ((fcw & Z8000_F_NVIE) && S.irq_state[0]) S.irqr |= Z8000_REQ_NVI;
    if ((fcw & Z8000_F_VIE) && S.irq_state[1]) S.irqr |= Z8000_REQ_VI;
    S.fcw = fcw;
}

// Adds the kind to the pending requests but replaces the low byte, so only the latest vector is
// kept.
void z8000_raise(uint16_t kind, uint16_t low) { S.irqr = uint16_t((S.irqr & 0xFF00) | kind | (low & 0xFF)); }

namespace {

// An acknowledge result: its kind (high byte) joins the pending requests and
// its low byte becomes the vector, unless a request of that kind or above is
// in service.
void cause_interrupt(int32_t value) {
    // For example, 0x0434 has kind 0x04 and vector 0x34. It is dropped if S.irqs is already 0x0400
    // or more.
    uint32_t kind = (uint32_t(value) >> 8) & 0xFF;
    switch (kind) {
        case 0: return;
        case 0x02: z8000_raise(uint16_t(value & 0xFEFF), uint16_t(value)); return;
        case 0x04:
        case 0x08:
        case 0x10:
        case 0x20:
        case 0x40:
            if (S.irqs < kind * 256) z8000_raise(uint16_t(kind << 8), uint16_t(value));
            return;
        default: logerror("Z8000 invalid Cause_Interrupt %04x\n", unsigned(value & 0xFFFF)); return;
    }
}

// The address wraps at 64K, and bit 0 of the word read is cleared.
uint16_t read_psa(uint32_t offset) { return uint16_t(z8k::rd16(uint16_t(S.psap + offset)) & 0xFFFE); }

// Takes the first pending request that may be taken, before the next
// instruction.
void take_interrupt() {
    uint16_t f0 = S.fcw;
    if ((S.irqr & Z8000_REQ_NVI) && S.irq_callback) cause_interrupt(S.irq_callback(0));
    if ((S.irqr & Z8000_REQ_VI) && S.irq_callback) cause_interrupt(S.irq_callback(1));
    // Read after the callbacks, because cause_interrupt may have just put the vector into the low
    // byte.
    uint16_t r = S.irqr, kind, offset = 0;
    // The order of these tests is the priority: the first match wins and the others stay pending
    // in S.irqr.
    if (r & Z8000_REQ_TRAP8) kind = Z8000_REQ_TRAP8, offset = 8;
    else if (r & Z8000_REQ_SC) kind = Z8000_REQ_SC, offset = 12;
    else if (r & Z8000_REQ_TRAP16) kind = Z8000_REQ_TRAP16, offset = 16;
    else if (r & Z8000_REQ_NMI) kind = Z8000_REQ_NMI, offset = 20;
    else if ((r & Z8000_REQ_NVI) && (f0 & Z8000_F_NVIE)) kind = Z8000_REQ_NVI, offset = 24;
    else if ((r & Z8000_REQ_VI) && (f0 & Z8000_F_VIE)) kind = Z8000_REQ_VI;
    else return;
    // System mode comes first so that the three pushes land on the system stack. The saved FCW is
    // f0, the value from before the switch.
    z8000_set_fcw(f0 | Z8000_F_SYSTEM);
    z8k::pushw(15, S.pc);
    z8k::pushw(15, f0);
    // This identifier word is what z8000_op_iret pops to clear the matching bits of S.irqs.
    z8k::pushw(15, r);
    S.irqs = r;
    uint16_t fcw, pc;
    if (kind == Z8000_REQ_VI) {
        // Vectored interrupts share one FCW but have a PC each: vector 5 takes its PC from offset
        // 30 + 10 = 40.
        fcw = read_psa(28);
        pc = read_psa(30 + 2 * (r & 0xFF));
    } else {
        fcw = read_psa(offset);
        pc = read_psa(offset + 2u);
    }
    S.pc = pc;
    // Taking any request ends a halt.
    S.irqr = uint16_t(S.irqr & ~(kind | Z8000_REQ_HALT));
    // Must follow the clearing of the request: if the line is still asserted and the new FCW
    // enables it, this call raises the request again.
    z8000_set_fcw(fcw);
    z8000_change_pc();
}

}  // namespace

// ---------------------------------------------------------------------------
// Operations of the frame.

void z8000_invalid_opcode() {
    // Every 4Exx word is an extension-processor instruction to the chip.
    if ((S.op[0] >> 8) == 0x4E && !(S.fcw & Z8000_F_EPA)) {
        z8000_instruction_trap(4);
        return;
    }
    // S.pc has already moved past the word, so the log shows the address after the opcode.
    // Execution simply goes on from there.
    logerror("Z8000 invalid opcode %04x: %04x\n", S.pc, S.op[0]);
}

// Enters the trap at once from inside a handler, without going through S.irqr or S.irqs. The
// pushed PC is already past the fetched words, and the opcode word takes the place of the
// identifier.
void z8000_instruction_trap(uint16_t offset) {
    uint16_t f0 = S.fcw;
    z8000_set_fcw(uint16_t(f0 | Z8000_F_SYSTEM));
    z8k::pushw(15, S.pc);
    z8k::pushw(15, f0);
    z8k::pushw(15, S.op[0]);
    uint16_t fcw = read_psa(offset);
    S.pc = read_psa(offset + 2u);
    z8000_set_fcw(fcw);
    z8000_change_pc();
}

// The halt bit stays in S.irqr across slices until take_interrupt accepts a request. A negative
// count is left alone so that the overrun is still reported.
void z8000_op_halt() {
    S.irqr |= Z8000_REQ_HALT;
    if (z8000_icount > 0) z8000_icount = 0;
}

void z8000_op_iret() {
    // All three words are popped before z8000_set_fcw, since a return to normal mode swaps R15
    // away from the stack they lie on.
    uint16_t id = z8k::popw(15);
    uint16_t fcw = z8k::popw(15);
    S.pc = z8k::popw(15);
    S.irqs = uint16_t(S.irqs & ~id);
    z8000_set_fcw(fcw);
    z8000_change_pc();
}

// ---------------------------------------------------------------------------
// The row's operations.

void z8000_cpu_reset(const void*) {
    z8000_init_table();
    // This also clears the interrupt callback and the line states, so they have to be set again
    // after a reset.
    std::memset(&z8000_state, 0, sizeof z8000_state);
    // Stored directly, not through z8000_set_fcw: both stack pointers are zero and no line is
    // asserted, so there is nothing to swap or raise.
    S.fcw = uint16_t(mem_read_word_a16be(2));
    S.pc = uint16_t(mem_read_word_a16be(4));
    z8000_change_pc();
}

void z8000_cpu_exit() {}

int32_t z8000_cpu_execute(int32_t cycles) {
    z8000_icount = cycles;
    if (!table_built) z8000_init_table();
    // The test is at the end, so at least one instruction runs even for a zero budget, unless the
    // CPU is halted.
    do {
        if (S.irqr) take_interrupt();
        if (S.irqr & Z8000_REQ_HALT) {
            // A halted CPU uses up the whole slice, so the caller gets back the full cycle count.
            z8000_icount = 0;
            break;
        }
        S.ppc = S.pc;
        uint16_t w1 = fetch();
        S.op[0] = w1;
        const Z8000OpcodeEntry& e = decode_table[w1];
        if (e.words > 1) {
            S.op[1] = fetch();
            if (e.words > 2) S.op[2] = fetch();
        }
        // Charged before the handler runs, so that z8000_op_halt can zero what remains.
        z8000_icount -= int32_t(e.cycles);
        e.handler();
    } while (z8000_icount > 0);
    // Includes the overrun: a budget of 10 with two 7-cycle instructions leaves -4 and returns 14.
    return cycles - z8000_icount;
}

// With a null buffer it only reports the size needed.
uint32_t z8000_cpu_get_context(void* buffer) {
    if (buffer) std::memcpy(buffer, &z8000_state, sizeof z8000_state);
    return sizeof(Z8000Context);
}

void z8000_cpu_set_context(const void* buffer) {
    if (!buffer) return;
    std::memcpy(&z8000_state, buffer, sizeof z8000_state);
    // The restored PC may lie in another memory element than the one the opcode base points to.
    z8000_change_pc();
}

uint32_t z8000_cpu_get_pc() { return S.pc; }
void z8000_cpu_set_pc(uint32_t pc) {
    S.pc = uint16_t(pc);
    z8000_change_pc();
}
uint32_t z8000_cpu_get_sp() { return S.nsp; }
void z8000_cpu_set_sp(uint32_t sp) { S.nsp = uint16_t(sp); }

namespace {

// Returns null for a number that is no word register, which lets the callers try line_field next.
uint16_t* word_field(Z8000Context& c, int32_t n) {
    switch (n) {
        case Z8000_PC: return &c.pc;
        case Z8000_NSP: return &c.nsp;
        case Z8000_FCW: return &c.fcw;
        case Z8000_PSAP: return &c.psap;
        case Z8000_REFRESH: return &c.refresh;
        case Z8000_IRQR: return &c.irqr;
        case Z8000_IRQS: return &c.irqs;
        case Z8000_IRQV: return &c.irqv;
        default: return n >= Z8000_R0 && n <= Z8000_R15 ? &c.regs[n - Z8000_R0] : nullptr;
    }
}
int32_t* line_field(Z8000Context& c, int32_t n) {
    if (n == Z8000_NMI_STATE) return &c.nmi_state;
    if (n == Z8000_NVI_STATE) return &c.irq_state[0];
    if (n == Z8000_VI_STATE) return &c.irq_state[1];
    return nullptr;
}

}  // namespace

uint32_t z8000_cpu_get_reg(int32_t n) {
    if (uint16_t* w = word_field(S, n)) return *w;
    if (int32_t* l = line_field(S, n)) return uint32_t(*l);
    if (n == -1) return S.ppc;
    // Numbers from -2 down address stack words: -2 is the word at S.nsp, -3 the one at S.nsp + 2.
    // Past the top of memory the result is 0.
    if (n <= -2) {
        uint32_t a = S.nsp + 2u * uint32_t(-2 - n);
        return a < 0xFFFF ? mem_read_word_a16be(a & 0xFFFE) : 0;
    }
    return 0;
}

void z8000_cpu_set_reg(int32_t n, uint32_t value) {
    if (uint16_t* w = word_field(S, n)) *w = uint16_t(value);
    else if (int32_t* l = line_field(S, n)) *l = int32_t(value);
    else if (n <= -2) {
        uint32_t a = S.nsp + 2u * uint32_t(-2 - n);
        if (a < 0xFFFF) mem_write_word_a16be(a & 0xFFFE, value & 0xFFFF);
    }
}

void z8000_cpu_set_nmi_line(int32_t state) {
    // Only a change of state acts, so a line held asserted gives one request, not a stream of
    // them.
    if (state == S.nmi_state) return;
    S.nmi_state = state;
    if (state && S.irqs < Z8000_REQ_NMI) {
        S.irqr |= Z8000_REQ_NMI;
        S.irqv = uint16_t(S.psap + 20);
    }
}

// An asserted line whose enable is off is only remembered here; z8000_set_fcw raises the request
// once the enable is set. Releasing the line withdraws a request not yet taken.
void z8000_cpu_set_irq_line(int32_t line, int32_t state) {
    if (line < 0 || line > 1) return;
    S.irq_state[line] = state;
    uint16_t req = line == 0 ? Z8000_REQ_NVI : Z8000_REQ_VI;
    uint16_t enable = line == 0 ? Z8000_F_NVIE : Z8000_F_VIE;
    if (!state) S.irqr = uint16_t(S.irqr & ~req);
    else if (S.fcw & enable) S.irqr |= req;
}

void z8000_cpu_set_irq_callback(IrqCallback callback) { S.irq_callback = callback; }

// ---------------------------------------------------------------------------
// Describe.

const char* z8000_cpu_info(const void* context, int32_t query) {
    // Each call takes the next of 32 buffers, so a returned text stays intact for the following 31
    // calls.
    static char buffers[32][48];
    static int which = 0;
    const Z8000Context& c = context ? *static_cast<const Z8000Context*>(context) : z8000_state;
    char* b = buffers[which];
    which = (which + 1) & 31;
    b[0] = 0;
    static const char* const names[] = {"PC :%04X", "SP :%04X", "FCW:%04X", "NSP:%04X", "REFR:%04X",
                                        "IRQR:%04X", "IRQS:%04X", "IRQV:%04X"};
    // word_field and line_field need a non-const record; nothing is written through it here.
    Z8000Context& m = const_cast<Z8000Context&>(c);
    if (query >= Z8000_PC && query <= Z8000_IRQV) {
        std::snprintf(b, 48, names[query - 1], unsigned(*word_field(m, query)));
    } else if (query >= Z8000_R0 && query <= Z8000_R15) {
        std::snprintf(b, 48, "R%-2d:%04X", query - Z8000_R0, unsigned(c.regs[query - Z8000_R0]));
    } else if (query >= Z8000_NMI_STATE && query <= Z8000_VI_STATE) {
        static const char* const lines[] = {"NMI:%X", "NVI:%X", "VI :%X"};
        std::snprintf(b, 48, lines[query - Z8000_NMI_STATE], unsigned(*line_field(m, query)));
    } else if (query == CORE_TEXT_FLAGS) {
        static const char letters[] = "sne21???CZSVDH??";
        // Bit 15 comes first and clear bits show as dots, so an FCW of 0x8080 gives
        // "s.......C.......".
        for (int i = 0; i < 16; i++) b[i] = (c.fcw >> (15 - i)) & 1 ? letters[i] : '.';
        b[16] = 0;
    } else {
        switch (query) {
            case CORE_TEXT_NAME: return "Z8002";
            case CORE_TEXT_FAMILY: return "Zilog Z8000";
            case CORE_TEXT_VERSION: return "1.1";
            case CORE_TEXT_SOURCE: return "cpu/z8000/z8000";
            case CORE_TEXT_CREDITS: return "The VornCE3 team";
            case CORE_TEXT_REG_LAYOUT: {
                static const uint8_t layout[] = {1,  2,  3,  4,  5,  255, 9,  10, 11, 12, 13,  14, 15, 16, 255, 17,
                                                 18, 19, 20, 21, 22, 23,  24, 255, 6, 7,  8,  25, 26, 27, 0};
                return reinterpret_cast<const char*>(layout);
            }
            case CORE_TEXT_WIN_LAYOUT: {
                // The first byte is zero, so the caller must read this as raw bytes and not as a
                // string.
                static const uint8_t win[] = {0, 0, 80, 4, 0, 5, 26, 17, 27, 5, 53, 8, 27, 14, 53, 8, 0, 23, 80, 1};
                return reinterpret_cast<const char*>(win);
            }
            default: break;
        }
    }
    return b;
}

// ---------------------------------------------------------------------------
// The row.

const CpuCoreOps z8000_core_ops = {
    CPU_Z8000, z8000_cpu_reset, z8000_cpu_exit, z8000_cpu_execute, nullptr, z8000_cpu_get_context,
    z8000_cpu_set_context, z8000_cpu_get_pc, z8000_cpu_set_pc, z8000_cpu_get_sp, z8000_cpu_set_sp,
    z8000_cpu_get_reg, z8000_cpu_set_reg, z8000_cpu_set_nmi_line, z8000_cpu_set_irq_line,
    z8000_cpu_set_irq_callback, nullptr, nullptr, nullptr, z8000_cpu_info, z8000_cpu_dasm, 2, 0, &z8000_icount,
    1.0, 0, 0x0800, 0x2000, mem_read_byte_a16be, mem_write_byte_a16be, opcode_base_update_a16be, 0, 16, 1, 2,
    6, 12, 3, 1,
    run_slice_in_steps<z8000_cpu_set_context, z8000_cpu_get_pc, opcode_base_update_a16be, z8000_cpu_execute,
                       z8000_cpu_get_context>};
