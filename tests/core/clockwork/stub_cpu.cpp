/*
 * Builds operation tables for two fake CPUs that do nothing but count, so tests can see what a
 * scheduler asked of them. Each table entry is a template function bound to one of two global
 * cores, and all state lives in those cores, not in the table. Execution counts cycles down,
 * running the hook, the PC step and interrupt acknowledgement for each instruction. Tests set the
 * hook and read the counters directly.
 */
#include "stub_cpu.h"

#include <cstdio>
#include <cstring>

StubCore stub_a;
StubCore stub_b;

namespace {

// The table holds plain function pointers with no core argument, so K fixes the core at compile
// time.
template <int K>
StubCore& core() {
    return K == 0 ? stub_a : stub_b;
}

template <int K>
void take_interrupts() {
    StubRegs& r = core<K>().regs;
    for (int line = 0; line < 8; line++) {
        // 1: asserted and not yet taken; 2: taken, still asserted.
        if (r.irq_line[line] == 1 && r.callback) {
            // Marked taken before the callback runs, so a callback that clears the line is not
            // overwritten. A line held asserted is acknowledged once; without a callback it stays
            // at 1, pending.
            r.irq_line[line] = 2;
            int32_t v = r.callback(line);
            core<K>().acknowledged.push_back(v);
        }
    }
}

template <int K>
void s_reset(const void* param) {
    StubRegs& r = core<K>().regs;
    r.pc = 0;
    r.sp = 0;
    r.a = 0;
    // Line states, edge counts and the callback survive a reset; only stub_clear wipes them.
    r.resets++;
    r.reset_param = param;
}
template <int K>
void s_exit() {}
template <int K>
int32_t s_execute(int32_t cycles) {
    StubCore& c = core<K>();
    c.executed.push_back(cycles);
    // Kept in the core rather than a local, so a hook can shorten the slice through the table's
    // counter pointer or burn.
    c.icount = cycles;
    while (c.icount > 0) {
        if (c.hook) c.hook();
        c.regs.pc++;
        c.icount -= c.cycles_per_instruction;
        take_interrupts<K>();
    }
    // Instructions are never split, so the result can exceed the request: 25 cycles at 10 each run
    // three instructions, leave icount at -5 and return 30. Burned cycles count as run.
    return cycles - c.icount;
}
template <int K>
void s_burn(int32_t cycles) {
    if (cycles > 0) {
        core<K>().burned += cycles;
        core<K>().icount -= cycles;
    }
}
template <int K>
uint32_t s_get_context(void* buffer) {
    if (buffer) std::memcpy(buffer, &core<K>().regs, sizeof(StubRegs));
    return sizeof(StubRegs);
}
template <int K>
void s_set_context(const void* buffer) {
    if (buffer) std::memcpy(&core<K>().regs, buffer, sizeof(StubRegs));
}
template <int K>
uint32_t s_get_pc() { return core<K>().regs.pc; }
template <int K>
void s_set_pc(uint32_t v) { core<K>().regs.pc = v; }
template <int K>
uint32_t s_get_sp() { return core<K>().regs.sp; }
template <int K>
void s_set_sp(uint32_t v) { core<K>().regs.sp = v; }
template <int K>
uint32_t s_get_reg(int32_t n) {
    StubRegs& r = core<K>().regs;
    switch (n) {
        case 1: return r.pc;
        case 2: return r.sp;
        case 3: return r.a;
        // Stands for the previous PC, held at 0 so that it cannot wrap.
        case -1: return r.pc ? r.pc - 1 : 0;
        default: return 0;
    }
}
template <int K>
void s_set_reg(int32_t n, uint32_t v) {
    StubRegs& r = core<K>().regs;
    if (n == 1) r.pc = v;
    if (n == 2) r.sp = v;
    if (n == 3) r.a = v;
}
template <int K>
void s_set_nmi_line(int32_t state) {
    StubRegs& r = core<K>().regs;
    if (state && !r.nmi_line) r.nmi_edges++;
    r.nmi_line = state;
}
template <int K>
void s_set_irq_line(int32_t line, int32_t state) {
    StubRegs& r = core<K>().regs;
    if (line < 0 || line > 7) return;
    if (state && !r.irq_line[line]) r.irq_edges[line]++;
    if (!state) r.irq_line[line] = 0;
    else if (!r.irq_line[line]) r.irq_line[line] = 1;
}
template <int K>
void s_set_irq_callback(IrqCallback cb) { core<K>().regs.callback = cb; }
template <int K>
const char* s_describe(const void* context, int32_t query) {
    // One buffer per core: the next register query on that core overwrites the text returned
    // earlier.
    static char text[32];
    static const char layout[] = {1, 2, -1, 3, 0};
    const StubRegs* r = context ? static_cast<const StubRegs*>(context) : &core<K>().regs;
    switch (query) {
        case 1: std::snprintf(text, sizeof text, "PC:%04X", r->pc); return text;
        case 2: std::snprintf(text, sizeof text, "SP:%04X", r->sp); return text;
        case 3: std::snprintf(text, sizeof text, "A:%02X", r->a); return text;
        case CORE_TEXT_FLAGS: return "--";
        case CORE_TEXT_NAME: return K == 0 ? "StubA" : "StubB";
        case CORE_TEXT_FAMILY: return "stub";
        case CORE_TEXT_VERSION: return "1.0";
        case CORE_TEXT_SOURCE: return K == 0 ? "stub_a" : "stub_b";
        case CORE_TEXT_CREDITS: return "tests";
        case CORE_TEXT_REG_LAYOUT: return layout;
        default: return "";
    }
}
template <int K>
int32_t s_disassemble(char* buffer, uint32_t) {
    std::strcpy(buffer, "NOP");
    return 1;
}
uint32_t s_read(uint32_t) { return 0; }
void s_write(uint32_t, uint32_t) {}
void s_opbase(uint32_t) {}

template <int K>
CpuCoreOps make_row(uint32_t type, bool with_burn) {
    return CpuCoreOps{type, s_reset<K>, s_exit<K>, s_execute<K>, with_burn ? s_burn<K> : nullptr,
                      s_get_context<K>, s_set_context<K>, s_get_pc<K>, s_set_pc<K>, s_get_sp<K>,
                      s_set_sp<K>, s_get_reg<K>, s_set_reg<K>, s_set_nmi_line<K>, s_set_irq_line<K>,
                      s_set_irq_callback<K>, nullptr, nullptr, nullptr, s_describe<K>,
                      s_disassemble<K>, 2, 0x38, &core<K>().icount, 1.0, 0, 1, 2, s_read, s_write,
                      s_opbase, 0, 16, 0, 1, 1, 12, 4, 0};
}

}  // namespace

CpuCoreOps stub_row(int k, uint32_t cpu_type, bool with_burn) {
    return k == 0 ? make_row<0>(cpu_type, with_burn) : make_row<1>(cpu_type, with_burn);
}

// Needed before a core first executes: a global core starts with zero cycles per instruction, so
// its slice would not count down.
void stub_clear(StubCore& c) {
    c.regs = StubRegs{};
    c.icount = 0;
    c.cycles_per_instruction = 10;
    c.burned = 0;
    c.hook = nullptr;
    c.acknowledged.clear();
    c.executed.clear();
}
