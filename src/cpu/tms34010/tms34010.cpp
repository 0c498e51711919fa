// The TMS34010 frame: the live context, the status register, the execute
// loop, interrupts, the illegal-opcode trap, reset, the CPU interface of
// row 37, the information texts, the shift-register hooks and the fetch
// window every opcode and operand word comes through.
//
// The loop checks the cycle budget after every instruction, so a halt asked
// for by an instruction (its own HSTCTLH write, an unassigned opcode with
// nowhere to go) stops the CPU right after it. It never polls for
// interrupts: they are taken when a line or an internal source is raised,
// when a context comes back, when INTENB is written with a request pending,
// and whenever the status is loaded or IE set.
#include "cpu/tms34010/tms34010.h"

#include <cstdio>
#include <cstring>

#include "core/cpuint.h"
#include "core/errorlog.h"
#include "core/memory.h"
#include "core/opbase_refresh.h"

// Cycles left in the current slice. Execute loads it, handlers take their cost off it, and a
// handler that sets it to 0 ends the loop once it returns.
int32_t tms34010_icount;
TMS34010Context tms34010_context;
// Starts out all zero. With len 0 no address passes the window test, so the first fetch goes
// through the slow path and builds the window.
Tms34010FetchWindow tms34010_window;

namespace {

TMS34010Context& ctx = tms34010_context;
// Stands in when a slot gives no reset parameter, so ctx.config is never null after a reset.
const TMS34010Config no_config{};

constexpr int CPU_SLOTS = 8;
// One shift-register buffer per CPU slot, handed to the context at reset.
uint16_t shiftreg_buffers[CPU_SLOTS][4096];

// Field size 0 is 16 bits; every flag, IE included, is clear.
constexpr uint32_t STATUS_RESET = 0x00000010;
// A 32-bit bit address shifted right by 3 leaves 29 bits of byte address.
constexpr uint32_t BYTE_MASK = 0x1FFFFFFF;
constexpr uint32_t EMPTY_CACHE = 0xFFFFFFE0;

// The register file is signed; the stack pointer is used through an unsigned view so that stepping
// it wraps and shifting it brings in zeros.
uint32_t& sp() { return reinterpret_cast<uint32_t&>(ctx.regs[TMS34010_SP_INDEX]); }

// Finds the run of first-level blocks of the element at byte address a,
// the opcode base brought up to date for it first.
void window_update(uint32_t a) {
    Tms34010FetchWindow& w = tms34010_window;
    // The read table has one entry for each 1 KB block, hence the shift by 10.
    uint32_t e = active_read_table[a >> 10];
    if (e >= ELEMENT_SUBTABLE_BASE || e != cached_opcode_element) opcode_base_update_a29le(a << 3);
    // The window is emptied before the checks below. If one of them returns early, no address
    // matches and fetches keep going through the bus.
    w.len = 0;
    w.table = active_read_table;
    // Table, base and generation are recorded even for an empty window; tms34010_word_at compares
    // all three, so a change to any of them makes the window stale.
    w.base = cpu_opcode_base;
    w.map = memory_map_generation;
    // Only a plain element with host memory behind it, and which the opcode base now belongs to,
    // may be read directly.
    if (e > MAX_BANKS || e != cached_opcode_element || !memory_bank_base[e] || !cpu_opcode_base) return;
    const uint32_t blk = a >> 10, top = BYTE_MASK >> 10;
    // The run grows by at most 256 blocks each way, which bounds the scan; the window then covers
    // up to 513 KB around the address.
    uint32_t first = blk, last = blk;
    while (first > 0 && blk - first < 256 && active_read_table[first - 1] == e) first--;
    while (last < top && last - blk < 256 && active_read_table[last + 1] == e) last++;
    w.lo = first << 10;
    // One less than the size in bytes, because a fetch reads two. For a single block len is 1023,
    // so the last start accepted is offset 1022, which reads bytes 1022 and 1023.
    w.len = ((last + 1) << 10) - 1 - w.lo;
}

// After a change of PC from outside: the opcode base for it.
void revalidate() {
    // Without a read table there is nothing to look the address up in, and the opcode base stays
    // as it is.
    if (!active_read_table) return;
    const uint32_t a = (ctx.pc >> 3) & BYTE_MASK;
    const uint32_t e = active_read_table[a >> 10];
    if (e >= ELEMENT_SUBTABLE_BASE || e != cached_opcode_element) opcode_base_update_a29le(a << 3);
}

// Unpacks a status word into the separate flag words and then reselects the field routines, which
// depend on FS and FE. Z is kept inverted: a set bit stores 0. No interrupt check is made here, so
// enter_vector can use it through tms34010_status_reset without nesting; tms34010_set_st adds the
// check.
void set_st_flags(uint32_t v) {
    ctx.N = v & 0x80000000u;
    ctx.C = v & 0x40000000u;
    ctx.Z = (v & 0x20000000u) ? 0 : 1;
    ctx.V = v & 0x10000000u;
    ctx.P = v & 0x02000000u;
    ctx.IE = v & 0x00200000u;
    ctx.FE0 = v & 0x20;
    ctx.FE1 = v & 0x800;
    ctx.FS0 = v & 0x1F;
    ctx.FS1 = (v >> 6) & 0x1F;
    tms34010_set_field_functions();
}

// Pushes PC and ST, resets the status and jumps through a vector.
void enter_vector(uint32_t vector, bool push_state) {
    // Both pushes must come before the status reset, or the old flags would be lost. PC goes
    // first, so ST ends up on top of the stack.
    if (push_state) {
        tms34010_push(ctx.pc);
        tms34010_push(tms34010_get_st());
    }
    // This clears IE, so maskable requests wait until the handler sets IE or reloads the status.
    tms34010_status_reset();
    ctx.pc = tms34010_read_long(vector);
    revalidate();
}

}  // namespace

// Reset hands these buffers out without clearing them, so what they hold outlives a reset until
// this is called.
void tms34010_clear_shiftreg_buffers() { std::memset(shiftreg_buffers, 0, sizeof shiftreg_buffers); }

// ---------------------------------------------------------------------------
// Memory routines shared with the handlers.

uint32_t tms34010_fetch_word_slow(uint32_t a) {
    a &= BYTE_MASK;
    // With no memory map in place every fetch gives 0xFFFF.
    if (!active_read_table) return 0xFFFF;
    window_update(a);
    const Tms34010FetchWindow& w = tms34010_window;
    // The subtraction is unsigned: an address below lo wraps to a huge value and fails the same
    // single comparison as one past the end.
    if (a - w.lo < w.len) return w.base[a] | (uint32_t(w.base[a + 1]) << 8);
    return mem_read_word_a29le(a) & 0xFFFF;
}

// Reads 32 bits at any bit address. Off a word boundary it joins two longs: with s = 4 the low one
// gives 28 bits and the next one the top 4. As s is 1 to 15 there, the shift by 32 - s stays below
// 32.
uint32_t tms34010_read_long(uint32_t a) {
    if ((a & 15) == 0) return mem_read_long_a29le(a >> 3);
    const uint32_t s = a & 15, w = a & ~15u;
    const uint32_t lo = mem_read_long_a29le(w >> 3), hi = mem_read_long_a29le((w + 32) >> 3);
    return (lo >> s) | (hi << (32 - s));
}

// Reads 8 bits at any bit address and sign-extends them.
int32_t tms34010_read_byte(uint32_t a) {
    if ((a & 7) == 0) return int8_t(mem_read_byte_a29le(a >> 3));
    const uint32_t s = a & 15, b = (a >> 4) * 2;
    // Up to s = 8 the byte ends inside the 16-bit word. From s = 9 it runs into the next one, so a
    // long is read: s = 12 needs bits 12 to 19.
    const uint32_t v = s < 9 ? mem_read_word_a29le(b) >> s : mem_read_long_a29le(b) >> s;
    return int8_t(v & 0xFF);
}

void tms34010_write_byte(uint32_t a, uint32_t value) {
    if ((a & 7) == 0) {
        mem_write_byte_a29le(a >> 3, value & 0xFF);
        return;
    }
    const uint32_t s = a & 15, b = (a >> 4) * 2;
    // For s = 4 the byte covers bits 4 to 11 and keep is the complement of 0xFF0, so the
    // neighbouring bits are written back unchanged.
    const uint32_t bits = (value & 0xFF) << s, keep = ~(0xFFu << s);
    if (s < 9) mem_write_word_a29le(b, (bits | (mem_read_word_a29le(b) & keep)) & 0xFFFF);
    else mem_write_long_a29le(b, (mem_read_long_a29le(b) & keep) | bits);
}

// The stack grows down by 32 bits, and SP is left pointing at the value just pushed; tms34010_pop
// relies on both.
void tms34010_push(uint32_t value) {
    sp() -= 32;
    mem_write_long_a29le(sp() >> 3, value);
}

uint32_t tms34010_pop() {
    const uint32_t v = mem_read_long_a29le(sp() >> 3);
    sp() += 32;
    return v;
}

// ---------------------------------------------------------------------------
// Status.

uint32_t tms34010_get_st() {
    // The inverse of set_st_flags, Z turned back the right way. Bits that have no flag word in the
    // context read as 0.
    return (ctx.N ? 0x80000000u : 0) | (ctx.C ? 0x40000000u : 0) | (ctx.Z ? 0 : 0x20000000u) |
           (ctx.V ? 0x10000000u : 0) | (ctx.P ? 0x02000000u : 0) | (ctx.IE ? 0x00200000u : 0) |
           (ctx.FE1 ? 0x800u : 0) | ((ctx.FS1 & 31) << 6) | (ctx.FE0 ? 0x20u : 0) | (ctx.FS0 & 31);
}

// The new status may set IE while a request is pending. The interrupt is then taken inside this
// call, and PC is already the vector's target when it returns.
void tms34010_set_st(uint32_t value) {
    set_st_flags(value);
    tms34010_check_interrupt();
}

void tms34010_status_reset() { set_st_flags(STATUS_RESET); }

void tms34010_set_field_functions() {
    const uint32_t fs[2] = {ctx.FS0 & 31, ctx.FS1 & 31}, fe[2] = {ctx.FE0, ctx.FE1};
    for (int n = 0; n < 2; n++) {
        // Size code 0 means a 32-bit field, so the step is 32 and not 0.
        ctx.field_step[n] = fs[n] ? fs[n] : 32;
        ctx.field_write[n] = tms34010_field_write_table[fs[n]];
        ctx.field_read[n] = fe[n] ? tms34010_field_read_signed_table[fs[n]] : tms34010_field_read_table[fs[n]];
    }
}

// Chooses the pixel routines from DPYCTL, PSIZE, the transparency flag and ctx.raster_op. The
// raster operation must be chosen first, since whether it is null picks the variant.
void tms34010_set_pixel_functions() {
    // While this bit is set, pixel accesses go to the shift-register hooks, whatever the pixel
    // size or raster operation.
    if (ctx.ioregs[TMS34010_DPYCTL] & 0x0800) {
        ctx.pixel_write = tms34010_write_pixel_shiftreg;
        ctx.pixel_read = tms34010_read_pixel_shiftreg;
        return;
    }
    // Any PSIZE value not listed below falls back to index 0, the 1-bit pixel.
    uint32_t size = 0;
    switch (ctx.ioregs[TMS34010_PSIZE]) {
        case 2: size = 1; break;
        case 4: size = 2; break;
        case 8: size = 3; break;
        case 16: size = 4; break;
        default: break;
    }
    const uint32_t variant = ctx.transparency ? (ctx.raster_op ? 3 : 2) : (ctx.raster_op ? 1 : 0);
    // Five sizes per variant: transparent without a raster operation at 8 bits is 2 * 5 + 3, entry
    // 13, and its reader is entry 23.
    ctx.pixel_write = tms34010_pixel_function_table[variant * 5 + size].write;
    ctx.pixel_read = tms34010_pixel_function_table[20 + size].read;
}

// CONTROL bits 10 to 14 pick the operation; a null entry means plain replace. Call
// tms34010_set_pixel_functions afterwards, or the old variant stays in use.
void tms34010_set_raster_op() { ctx.raster_op = tms34010_raster_op_table[(ctx.ioregs[TMS34010_CONTROL] >> 10) & 31]; }

// ---------------------------------------------------------------------------
// Interrupts and the unassigned-opcode trap.

void tms34010_check_interrupt() {
    uint16_t& pend = ctx.ioregs[TMS34010_INTPEND];
    if (pend == 0) return;
    if (pend & TMS34010_INT_NMI) {
        // The NMI ignores IE and INTENB, so its bit is dropped as it is taken, or each later check
        // would enter it again. The maskable bits are not cleared in this function.
        pend &= uint16_t(~TMS34010_INT_NMI);
        // With this HSTCTLH bit set, the NMI pushes neither PC nor ST.
        enter_vector(TMS34010_VECTOR_NMI, !(ctx.ioregs[TMS34010_HSTCTLH] & 0x0200));
        return;
    }
    if (!ctx.IE) return;
    // Table order is priority order. A line of -1 marks an internal source, for which no
    // acknowledge callback is made.
    static constexpr struct {
        uint16_t bit;
        uint32_t vector;
        int32_t line;
    } sources[] = {{TMS34010_INT_HI, TMS34010_VECTOR_HI, -1},
                   {TMS34010_INT_DI, TMS34010_VECTOR_DI, -1},
                   {TMS34010_INT_WV, TMS34010_VECTOR_WV, -1},
                   {TMS34010_INT_X1, TMS34010_VECTOR_X1, 0},
                   {TMS34010_INT_X2, TMS34010_VECTOR_X2, 1}};
    const uint16_t ready = pend & ctx.ioregs[TMS34010_INTENB];
    for (const auto& src : sources) {
        if (!(ready & src.bit)) continue;
        enter_vector(src.vector, true);
        if (src.line >= 0 && ctx.irq_callback) ctx.irq_callback(src.line);
        return;
    }
}

void tms34010_illegal_opcode() {
    enter_vector(TMS34010_VECTOR_ILLEGAL, true);
    tms34010_icount -= 16;
    // If the trap vector is 0 or leads to another unassigned opcode, the CPU would trap again and
    // again, pushing two longs each time. It is halted instead, and the zero budget ends the
    // execute loop.
    if (ctx.pc == 0 || tms34010_dispatch[tms34010_word_at(ctx.pc) >> 4] == tms34010_illegal_opcode) {
        drive_halt_line(active_cpu_num(), 1);
        tms34010_icount = 0;
    }
}

// ---------------------------------------------------------------------------
// The CPU interface.

void tms34010_cpu_reset(const void* param) {
    const TMS34010Config* config = param ? static_cast<const TMS34010Config*>(param) : &no_config;
    const int cpu = active_cpu_num();
    // This wipes the I/O registers, the interrupt callback and the config pointer too, so
    // everything the context needs has to be set after it.
    std::memset(&ctx, 0, sizeof ctx);
    ctx.pixel_cache_address = EMPTY_CACHE;
    ctx.config = config;
    // A slot number outside the table shares buffer 0.
    ctx.shiftreg = shiftreg_buffers[(cpu >= 0 && cpu < CPU_SLOTS) ? cpu : 0];
    ctx.pc = tms34010_read_long(TMS34010_VECTOR_RESET);
    revalidate();
    tms34010_status_reset();
    tms34010_set_raster_op();
    tms34010_set_pixel_functions();
    tms34010_io_reset(cpu);
    ctx.reset_deferred = config->halt_on_reset;
    // Halts the CPU through its own HSTCTLH register; the offset is in bytes, two per register.
    // Execute reads the reset vector again once the halt bit is gone.
    if (ctx.reset_deferred) tms34010_ioreg_w(2 * TMS34010_HSTCTLH, 0x8000);
}

void tms34010_cpu_exit() { tms34010_io_exit(); }

int32_t tms34010_cpu_execute(int32_t cycles) {
    // A halted CPU reports the whole slice as used, so its time still passes.
    if (ctx.ioregs[TMS34010_HSTCTLH] & 0x8000) return cycles;
    if (ctx.reset_deferred) {
        ctx.reset_deferred = 0;
        // The vector read at reset may be out of date, as memory can have been filled while the
        // CPU was halted.
        ctx.pc = tms34010_read_long(TMS34010_VECTOR_RESET);
    }
    tms34010_icount = cycles;
    revalidate();
    // At least one instruction runs, even for a budget of 0 or less.
    do {
        ctx.op = tms34010_word_at(ctx.pc);
        // PC moves on before the handler runs, so handlers find operand words at ctx.pc and a
        // pushed PC is the return address.
        ctx.pc += 16;
        tms34010_dispatch[ctx.op >> 4]();
    } while (tms34010_icount > 0);
    // The last instruction may overrun: a budget of 10 spent on a 16-cycle trap leaves -6 and
    // returns 16.
    return cycles - tms34010_icount;
}

// A null buffer only asks for the size.
uint32_t tms34010_cpu_get_context(void* buffer) {
    if (buffer) std::memcpy(buffer, &ctx, sizeof ctx);
    return sizeof ctx;
}

void tms34010_cpu_set_context(const void* buffer) {
    if (buffer) std::memcpy(&ctx, buffer, sizeof ctx);
    // A host may have written CONTROL, PSIZE or DPYCTL while the context
    // was out: choose the pixel functions for what they hold now.
    tms34010_set_raster_op();
    tms34010_set_pixel_functions();
    revalidate();
    // A request may have been set in the saved copy while this CPU was switched out; it is taken
    // here, as the loop does not poll.
    tms34010_check_interrupt();
}

uint32_t tms34010_cpu_get_pc() { return ctx.pc; }
void tms34010_cpu_set_pc(uint32_t value) {
    ctx.pc = value;
    revalidate();
}
uint32_t tms34010_cpu_get_sp() { return sp(); }
void tms34010_cpu_set_sp(uint32_t value) { sp() = value; }

// Numbers 4 to 18 are A0 to A14 and 19 to 33 are B0 to B14. Below -1 they address the stack: -2 is
// the long at SP, -3 the one 32 bits above it. Unknown numbers give 0.
uint32_t tms34010_cpu_get_reg(int32_t n) {
    if (n == TMS34010_PC) return ctx.pc;
    if (n == TMS34010_SP) return sp();
    if (n == TMS34010_ST) return ctx.st;
    if (n >= 4 && n <= 18) return uint32_t(ctx.regs[tms34010_a(uint32_t(n - 4))]);
    if (n >= 19 && n <= 33) return uint32_t(ctx.regs[tms34010_b(uint32_t(n - 19))]);
    if (n < -1) return mem_read_long_a29le((sp() + 32u * uint32_t(-n - 2)) >> 3);
    return 0;
}

void tms34010_cpu_set_reg(int32_t n, uint32_t v) {
    if (n == TMS34010_PC) tms34010_cpu_set_pc(v);
    else if (n == TMS34010_SP) sp() = v;
    else if (n == TMS34010_ST) ctx.st = v;
    else if (n >= 4 && n <= 18) ctx.regs[tms34010_a(uint32_t(n - 4))] = int32_t(v);
    else if (n >= 19 && n <= 33) ctx.regs[tms34010_b(uint32_t(n - 19))] = int32_t(v);
    else if (n < -1) mem_write_long_a29le((sp() + 32u * uint32_t(-n - 2)) >> 3, v);
}

void tms34010_cpu_set_nmi_line(int32_t) {}

void tms34010_cpu_set_irq_line(int32_t line, int32_t state) {
    // Releasing a line does not withdraw its request; the pending bit stays as it is.
    if (state == 0) return;
    if (line == 0) ctx.ioregs[TMS34010_INTPEND] |= TMS34010_INT_X1;
    else if (line == 1) ctx.ioregs[TMS34010_INTPEND] |= TMS34010_INT_X2;
    tms34010_check_interrupt();
}

void tms34010_cpu_set_irq_callback(IrqCallback callback) { ctx.irq_callback = callback; }

// Takes INTPEND bits, not a line number, and may enter the handler at once.
void tms34010_cpu_internal_interrupt(int32_t bits) {
    ctx.ioregs[TMS34010_INTPEND] |= uint16_t(bits);
    tms34010_check_interrupt();
}

const char* tms34010_cpu_info(const void* context, int32_t query) {
    // The results rotate through 40 buffers, so a text stays valid for the next 39 calls and a
    // caller can hold many at once.
    static char buffers[40][64];
    static int which = 0;
    const TMS34010Context& c = context ? *static_cast<const TMS34010Context*>(context) : ctx;
    char* out = buffers[which];
    which = (which + 1) % 40;
    out[0] = 0;
    if (query == 1) std::snprintf(out, 64, "PC :%08X", c.pc);
    else if (query == 2) std::snprintf(out, 64, "SP :%08X", uint32_t(c.regs[TMS34010_SP_INDEX]));
    else if (query == 3) std::snprintf(out, 64, "ST :%08X", c.st);
    else if (query >= 4 && query <= 18)
        std::snprintf(out, 64, query - 4 < 10 ? "A%d :%08X" : "A%d:%08X", query - 4,
                      uint32_t(c.regs[tms34010_a(uint32_t(query - 4))]));
    else if (query >= 19 && query <= 33)
        std::snprintf(out, 64, query - 19 < 10 ? "B%d :%08X" : "B%d:%08X", query - 19,
                      uint32_t(c.regs[tms34010_b(uint32_t(query - 19))]));
    else if (query == CORE_TEXT_FLAGS) {
        static const char set[] = "NCZV??P???I?????????EFFFFFEFFFFF";
        // The text starts with bit 31; a clear bit shows as a dot.
        for (int i = 0; i < 32; i++) out[i] = ((c.st >> (31 - i)) & 1) ? set[i] : '.';
        out[32] = 0;
    } else if (query == CORE_TEXT_NAME) return "TMS34010";
    else if (query == CORE_TEXT_FAMILY) return "Texas Instruments 34010";
    else if (query == CORE_TEXT_VERSION) return "1.0";
    else if (query == CORE_TEXT_SOURCE) return "cpu/tms34010/tms34010";
    else if (query == CORE_TEXT_CREDITS) return "TMS34010 core of VornCE3";
    else if (query == CORE_TEXT_REG_LAYOUT) {
        static const uint8_t layout[] = {1,  2,  uint8_t(-1), 4,  19, uint8_t(-1), 5,  20, uint8_t(-1), 6,  21,
                                         uint8_t(-1), 7,  22, uint8_t(-1), 8,  23, uint8_t(-1), 9,  24, uint8_t(-1),
                                         10, 25, uint8_t(-1), 11, 26, uint8_t(-1), 12, 27, uint8_t(-1), 13, 28,
                                         uint8_t(-1), 14, 29, uint8_t(-1), 15, 30, uint8_t(-1), 16, 31, uint8_t(-1),
                                         17, 32, uint8_t(-1), 18, 33, 0};
        return reinterpret_cast<const char*>(layout);
    } else if (query == CORE_TEXT_WIN_LAYOUT) {
        static const uint8_t layout[] = {40, 0, 39, 17, 0, 0, 39, 17, 0, 18, 39, 4, 40, 18, 39, 4, 0, 23, 80, 1};
        return reinterpret_cast<const char*>(layout);
    }
    return out;
}

// ---------------------------------------------------------------------------
// Shift-register hooks.

uint32_t tms34010_read_pixel_shiftreg(uint32_t a) {
    // The hook fills the buffer and its first word becomes the pixel. Without a hook the call is
    // logged and the word already in the buffer is returned.
    if (ctx.config && ctx.config->to_shiftreg) ctx.config->to_shiftreg(a, ctx.shiftreg);
    else logerror("To ShiftReg function not set. PC = %08X\n", ctx.pc);
    return ctx.shiftreg ? ctx.shiftreg[0] : 0;
}

// The colour is ignored: the write sends the buffer's contents out through the hook.
int32_t tms34010_write_pixel_shiftreg(uint32_t a, uint32_t) {
    if (ctx.config && ctx.config->from_shiftreg) ctx.config->from_shiftreg(a, ctx.shiftreg);
    else logerror("From ShiftReg function not set. PC = %08X\n", ctx.pc);
    return 1;
}

// Turns a byte address into a bit address and rounds it down to its 16-bit word: 0x1003 becomes
// 0x8010.
uint32_t tms34010_shiftreg_word_r(uint32_t a) { return tms34010_read_pixel_shiftreg((a << 3) & ~15u); }
void tms34010_shiftreg_word_w(uint32_t a, uint32_t value) { tms34010_write_pixel_shiftreg((a << 3) & ~15u, value); }
// Looks at the buffer without calling the hook, so reading has no side effect.
uint32_t tms34010_shiftreg_peek_r(uint32_t) { return ctx.shiftreg ? ctx.shiftreg[0] : 0; }

// The entries are positional and must keep the order of the fields of CpuCoreOps.
const CpuCoreOps tms34010_core_ops = {
    CPU_TMS34010, tms34010_cpu_reset, tms34010_cpu_exit, tms34010_cpu_execute, nullptr,
    tms34010_cpu_get_context, tms34010_cpu_set_context, tms34010_cpu_get_pc, tms34010_cpu_set_pc,
    tms34010_cpu_get_sp, tms34010_cpu_set_sp, tms34010_cpu_get_reg, tms34010_cpu_set_reg,
    tms34010_cpu_set_nmi_line, tms34010_cpu_set_irq_line, tms34010_cpu_set_irq_callback,
    tms34010_cpu_internal_interrupt, nullptr, nullptr, tms34010_cpu_info, tms34010_cpu_dasm,
    2, 0, &tms34010_icount, 1.0, 0, 2, -1, mem_read_byte_a29le, mem_write_byte_a29le, opcode_base_update_a29le,
    3, 29, 0, 2, 10, 19, 8, 2,
    run_slice_in_steps<tms34010_cpu_set_context, tms34010_cpu_get_pc, opcode_base_update_a29le, tms34010_cpu_execute,
                       tms34010_cpu_get_context>};
