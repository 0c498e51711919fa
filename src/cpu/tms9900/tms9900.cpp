// Texas Instruments TMS9900 family: rows 38 (TMS9900), 39 (TMS9980A) and 40
// (TMS9995) of the CPU-type table, one core body built three times.
//
// Covers the TMS9900 instruction set with the data manuals' flags and cycle
// counts, the workspace-register model (every register access is a memory
// access, with the build's bus cycles), the CRU mapped onto the port maps,
// the external instructions, the TMS9900's level input, the TMS9980A's
// 3-bit interrupt code with LOAD and reset, and the TMS9995's INT1, INT4,
// LOAD, on-chip RAM, decrementer (timer and event counter), flag register,
// overflow interrupt, MID flag and macro-instruction trap.
//
// Word accesses ignore address bit 0 on all three builds, as the chips do.
//
// Left out: bus timing below the instruction level, the TMS9995's
// automatic first-wait-state generation for specific devices, and state files.
#include "cpu/tms9900/tms9900.h"

#include <cstdio>
#include <cstring>

#include "core/opbase_refresh.h"
#include "cpu/tms9900/tms9900ops.h"

int32_t tms9900_icount = 0;
int32_t tms9980a_icount = 0;
int32_t tms9995_icount = 0;

namespace tms99 {

// ---------------------------------------------------------------------------
// Context switch and interrupts.

template <int B>
void Core<B>::context_switch(uint32_t vector) {
    // The old WP and PC are copied first because both are overwritten before they are stored in
    // R13 and R14 of the new workspace. ws_follow must run before any reg() write, so that the
    // return values land in the new workspace and not the interrupted one.
    uint16_t old_wp = c.WP, old_pc = c.PC;
    c.WP = RW(vector) & 0xFFFE;
    ws_follow();
    // The vector is two words, WP then PC. For the LOAD vector 0xFFFC the PC comes from 0xFFFE,
    // and the mask keeps the address within 16 bits.
    c.PC = RW((vector + 2) & 0xFFFF) & 0xFFFE;
    WW(reg(13), old_wp);
    WW(reg(14), old_pc);
    // get_status brings c.ST up to date before it is saved in R15. Callers change the interrupt
    // mask only after this, so the saved word still holds the old mask.
    get_status();
    WW(reg(15), c.ST);
}

// Recomputes interrupt_pending from the request state and the mask in the low four bits of ST. A
// lower level is more urgent, and 16 means no request, because the mask never exceeds 15. Call it
// after any change to the lines, latches or LOAD.
template <int B>
void Core<B>::eval_interrupt() {
    if constexpr (B == B9995) {
        if (c.load_line) {
            c.interrupt_pending = 1;
            return;
        }
        int32_t sources = c.line_levels;
        if (c.flag_register & 1) sources &= ~16;
        sources |= c.request_latch;
        sources &= 0xFFFF;
        // The lowest set bit is the most urgent level. Sources of 0x12 has bits 1 and 4 set and
        // gives level 1; with mask 0 that stays waiting, with mask 1 or more it is taken.
        c.pending_level = sources ? std::countr_zero(unsigned(sources)) : 16;
        c.interrupt_pending = (c.ST & 15) >= c.pending_level ? 1 : 0;
    } else {
        c.interrupt_pending = ((c.ST & 15) >= c.pending_level || c.load_line) ? 1 : 0;
    }
}

// Takes LOAD or the pending maskable interrupt after an instruction.
template <int B>
static void accept_interrupt() {
    using K = Core<B>;
    auto& c = K::c;
    // LOAD is tested before the hold-off and the mask, so neither can delay it.
    if (c.load_line) {
        K::context_switch(B == B9980 ? 0x3FFC : 0xFFFC);
        c.ST &= ~15;
        c.idling = 0;
        K::charge(K::cyc(CY_INT));
        return;
    }
    // Returning with interrupt_pending still set only postpones the interrupt: execute clears the
    // hold-off before the next fetch and comes back here after that instruction.
    if (K::inhibit_interrupt) return;
    int32_t level = c.pending_level;
    if ((c.ST & 15) < level) {
        logerror("tms9900 : the interrupt_pending flag was set incorrectly\n");
        c.interrupt_pending = 0;
        return;
    }
    // Each vector takes four bytes, so level 3 uses 0x000C.
    K::context_switch(uint32_t(4 * level));
    if constexpr (B == B9995) {
        // The mask drops to one below the accepted level, so level 4 leaves mask 3 and cannot
        // interrupt itself. Level 0 has nothing lower and keeps mask 0.
        c.ST = uint16_t((c.ST & ~0x01FF) | (level ? level - 1 : 0));
        // Level 2 is the overflow request raised in execute, which has no latch to clear. Level 1
        // shows in flag bit 2, while levels 3 and 4 use the flag bit of their own number.
        if (level != 2) {
            c.request_latch &= ~(1 << level);
            c.flag_register &= uint16_t(~(1 << (level == 1 ? 2 : level)));
        }
        if (level == 1 && c.ack_callback) c.ack_callback(0);
        if (level == 4 && c.ack_callback) c.ack_callback(1);
        K::ws_recheck();
        c.interrupt_pending = 0;
    } else {
        // Level 0 passes every mask, so its pending flag is left set; the other levels are now
        // shut out by the lowered mask.
        if (level != 0) {
            c.interrupt_pending = 0;
            c.ST = uint16_t((c.ST & ~15) | (level - 1));
        } else {
            c.ST &= ~15;
        }
    }
    c.idling = 0;
    K::charge(K::cyc(CY_INT));
}

// ---------------------------------------------------------------------------
// CRU and external instructions.

template <int B>
void Core<B>::cru_write(uint32_t address, int32_t count, uint32_t value) {
    logerror("PC %4.4x Write CRU %x for %x =%x\n", unsigned(c.PC), unsigned(address), unsigned(count),
             unsigned(value));
    // Bits go out lowest first, one CRU address per bit. Writing count 3, value 5 at 0x100 sends
    // 1, 0, 1 to 0x100, 0x101 and 0x102.
    uint32_t a = address & cru_mask;
    for (int32_t i = 0; i < count; i++, value >>= 1, a = (a + 1) & cru_mask) {
        uint32_t bit = value & 1;
        if constexpr (B == B9995) {
            // Flag bit 0 selects timer or event counter and bit 1 enables the decrementer, so a
            // write to either restarts it from the reload value.
            if (a == 0xF70) {
                c.flag_register = uint16_t((c.flag_register & ~1) | bit);
                decrementer_reload();
                continue;
            }
            if (a == 0xF71) {
                c.flag_register = uint16_t((c.flag_register & ~2) | (bit << 1));
                decrementer_reload();
                continue;
            }
            // Flag bits 2 to 4 mirror the interrupt requests, so program writes to them are
            // dropped and do not reach the ports.
            if (a >= 0xF72 && a <= 0xF74) continue;
            if (a >= 0xF75 && a <= 0xF7F) {
                // The flag bit number is the offset from 0xF70: address 0xF75 changes bit 5 and
                // 0xF7F bit 15.
                uint16_t m = uint16_t(1u << (a - 0xF70));
                c.flag_register = uint16_t(bit ? (c.flag_register | m) : (c.flag_register & ~m));
                continue;
            }
            if (a == 0xFED) {
                c.mid_flag = int32_t(bit);
                continue;
            }
        }
        io_port_write(a, bit);
    }
    ws_recheck();
}

// Reads eight CRU bits as one port. Bit address 0xF70 divided by 8 is port 0x1EE, the low half of
// the flag register. The MID flag at 0xFED falls in port 0x1FD as bit 5, hence the 0x20 merged
// into the outside value.
template <int B>
static uint32_t cru_read_port(uint32_t n) {
    n &= Core<B>::port_mask;
    if constexpr (B == B9995) {
        auto& c = Core<B>::c;
        if (n == 0x1EE) return c.flag_register & 0xFF;
        if (n == 0x1EF) return c.flag_register >> 8;
        if (n == 0x1FD) return (io_port_read(n) & 0xDF) | (c.mid_flag ? 0x20 : 0);
    }
    return io_port_read(n) & 0xFF;
}

// Gathers enough whole ports to cover the field, then shifts and masks it out. Address 0x103 with
// count 4 gives port 0x20 and shift 3, so the result is bits 3 to 6 of that port. Up to 8 bits
// plus a shift of 7 fit in two ports; 16 bits need three. The extra port is read even when no bit
// of it is used, which matters to handlers with side effects.
template <int B>
uint32_t Core<B>::cru_read(uint32_t address, int32_t count) {
    logerror("Read CRU %x for %x\n", unsigned(address), unsigned(count));
    uint32_t n = address >> 3, s = address & 7;
    uint32_t v;
    if (count <= 8) {
        uint32_t hi = cru_read_port<B>(n + 1);
        v = (hi << 8) | cru_read_port<B>(n);
    } else {
        uint32_t top = cru_read_port<B>(n + 2);
        uint32_t mid = cru_read_port<B>(n + 1);
        v = (top << 16) | (mid << 8) | cru_read_port<B>(n);
    }
    ws_recheck();
    return (v >> s) & ((1u << count) - 1);
}

template <int B>
void Core<B>::external_instruction(uint32_t code) {
    // The TMS9900 puts the code in the top address bits, so code 2 writes to 0x2000. The TMS9980A
    // splits it between two address bits and the data bit: code 5 writes 1 to 0x0800.
    if constexpr (B == B9900) io_port_write(code * 4096, 0);
    else if constexpr (B == B9980) io_port_write((code & 3) * 2048, (code >> 2) & 1);
    else io_port_write((code * 32768) & 0xFFFF, 0);
    ws_recheck();
}

// The TMS9995's macro-instruction trap, taken for every opcode it does not define.
template <int B>
void Core<B>::trap() {
    if constexpr (B == B9995) {
        // Vector 0x0008 is also the level 2 vector used for overflow, so the MID flag is what
        // tells a handler which of the two happened.
        c.mid_flag = 1;
        context_switch(0x0008);
        c.ST = uint16_t((c.ST & 0xFE00) | 1);
        // Holds off maskable interrupts until the first instruction of the handler has run.
        inhibit_interrupt = 1;
    }
}

// ---------------------------------------------------------------------------
// TMS9995 decrementer.

template <int B>
void Core<B>::decrementer_expired() {
    if constexpr (B == B9995) {
        // The latch drives level 3 in eval_interrupt, while the flag register copy is what a
        // program sees through the CRU. accept_interrupt clears both together.
        c.request_latch |= 8;
        c.flag_register |= 8;
        eval_interrupt();
    }
}

// The timer fires between slices, when the core may hold another CPU's
// registers: the request goes to the CPU that armed it.
template <int B>
void Core<B>::decrementer_fire(int32_t cpu) {
    if (!cpu_needs_context_swap(cpu)) {
        decrementer_expired();
        return;
    }
    // decrementer_expired works on the live context, so the owner is swapped in around it and the
    // previous CPU restored afterwards.
    const int32_t previous = switch_to_cpu(cpu);
    decrementer_expired();
    switch_back_from_cpu(cpu, previous);
}

// Restarts the decrementer from its reload value in whichever mode the flag register selects. The
// old timer is released first, so at most one is armed. A reload value of 0 or a clear enable bit
// leaves it stopped.
template <int B>
void Core<B>::decrementer_reload() {
    if constexpr (B == B9995) {
        if (c.dec_timer) {
            timer_release(c.dec_timer);
            c.dec_timer = nullptr;
        }
        c.dec_running = (c.flag_register & 2) && c.dec_reload != 0;
        if (!c.dec_running) return;
        if (c.flag_register & 1) {
            c.dec_count = c.dec_reload;
        } else {
            // One count lasts 16 CPU cycles: a reload of 1000 is 16000 cycles, or 4 ms at 4 MHz.
            // The timer repeats, so expiry needs no re-arming.
            double period = double(c.dec_reload) * 16.0 * cpu_seconds_per_cycle[active_cpu_num() & 7];
            c.dec_timer = timer_arm_repeating(period, active_cpu_num() & 7, decrementer_fire);
        }
    }
}

// An event-counter edge on line 1.
template <int B>
void Core<B>::decrementer_clock() {
    if constexpr (B == B9995) {
        if (!c.dec_running) return;
        c.dec_count = uint16_t(c.dec_count - 1);
        // A reload value of 3 raises the request on the third edge and starts again at 3.
        if (c.dec_count == 0) {
            decrementer_expired();
            c.dec_count = c.dec_reload;
        }
    }
}

// Gives the current count without disturbing it. In timer mode no count is stored, so it is worked
// back from the time left: 800 cycles to expiry reads as 50. A stopped timer reads 0, and the
// upper clamp keeps the result in 16 bits.
template <int B>
uint16_t Core<B>::dec_value() {
    if constexpr (B == B9995) {
        if (c.flag_register & 1) return c.dec_count;
        if (!c.dec_timer) return 0;
        double cycles = timer_time_to_expiry(c.dec_timer) * cpu_cycles_per_second[active_cpu_num() & 7];
        if (!(cycles > 0)) return 0;
        if (cycles > 16.0 * 65535) return 0xFFFF;
        return uint16_t(int32_t(cycles) / 16);
    }
    return 0;
}

template <int B>
void Core<B>::dec_write(uint16_t value) {
    if constexpr (B == B9995) {
        // A new value takes effect at once, abandoning the count in progress.
        c.dec_reload = value;
        decrementer_reload();
    }
}

// ---------------------------------------------------------------------------
// The operations of the rows.

template <int B>
struct Ops {
    using K = Core<B>;

    static void reset(const void* param) {
        auto& c = K::c;
        K::context_switch(0x0000);
        c.ST = 0;
        K::get_status();
        c.idling = 0;
        if constexpr (B == B9995) {
            const int* p = static_cast<const int*>(param);
            // A null param counts as waits enabled; only a pointer to 0 selects the shorter waits.
            bool waits = !p || *p != 0;
            c.byte_wait = waits ? 4 : 0;
            c.word_wait = waits ? 12 : 4;
            c.mid_flag = 0;
            // Clearing bit 0 can briefly arm a timer if the enable bit is still set. The second
            // reload, after bit 1 is cleared, releases it and leaves the decrementer stopped.
            c.flag_register &= ~1;
            K::decrementer_reload();
            c.flag_register &= ~2;
            K::decrementer_reload();
            c.request_latch = 0;
            c.flag_register &= ~0x1C;
            K::ws_follow();
        }
        K::eval_interrupt();
        K::charge(K::cyc(CY_RESET));
    }

    static void exit() {
        if constexpr (B == B9995) {
            if (K::c.dec_timer) timer_release(K::c.dec_timer);
            // Nulling the pointer keeps a later decrementer_reload from releasing the same timer
            // again.
            K::c.dec_timer = nullptr;
        }
    }

    [[gnu::flatten]] static int32_t execute(int32_t cycles) {
        // Runs at least one step whatever the budget, and finishes the last instruction even if
        // that overdraws it, so the returned count can exceed the cycles asked for.
        auto& c = K::c;
        *K::icount = cycles;
        if constexpr (B == B9995) K::ws_open();
        do {
            // An idle CPU repeats the IDLE external instruction and burns cycles until an accepted
            // interrupt, LOAD or a reset clears idling.
            if (c.idling) {
                K::external_instruction(2);
                K::charge(K::cyc(CY_IDLE_STEP));
            } else {
                // Must be cleared before dispatch, since the instruction about to run may set it
                // again.
                K::inhibit_interrupt = 0;
                c.IR = K::fetch();
                dispatch_inline<B>(c.IR);
                if constexpr (B == B9995) {
                    // Overflow interrupt: a level-2 request at once.
                    if ((c.ST & (TMS99_ST_OVIE | TMS99_ST_V)) == (TMS99_ST_OVIE | TMS99_ST_V) &&
                        c.pending_level > 2) {
                        // Only a less urgent request is displaced, so a waiting level 1 still goes
                        // first. With mask 2 or more the overflow is taken right after this
                        // instruction.
                        c.pending_level = 2;
                        if ((c.ST & 15) >= 2) c.interrupt_pending = 1;
                    }
                }
            }
            if (c.interrupt_pending) accept_interrupt<B>();
        } while (*K::icount > 0);
        if constexpr (B == B9995) K::ws_close();
        return cycles - *K::icount;
    }

    static uint32_t get_context(void* buffer) {
        // Folds the flags into ST first, so the saved copy is current. A null buffer just returns
        // the size needed.
        K::get_status();
        if (buffer) std::memcpy(buffer, &K::c, sizeof(K::c));
        return sizeof(K::c);
    }

    static void set_context(const void* buffer) {
        if (!buffer) return;
        std::memcpy(&K::c, buffer, sizeof(K::c));
        // The hold-off after BLWP, XOP or a trap lasts one instruction of
        // the CPU that ran it; an idle CPU swapped in next must not see it.
        K::inhibit_interrupt = 0;
        // The workspace state still belongs to the previous context until it is made to follow the
        // WP just loaded.
        K::ws_follow();
        if constexpr (B == B9995) {
            // No request raised here has level 0, so a 0 means the level was never worked out.
            // Left alone it would pass every mask.
            if (K::c.pending_level == 0) K::c.pending_level = 16;
        } else {
            if (K::c.irq_line == 0) K::c.pending_level = 16;
        }
        K::set_status();
    }

    static uint32_t get_pc() { return K::c.PC; }
    static void set_pc(uint32_t v) { K::c.PC = uint16_t(v); }
    // These chips have no stack pointer, so WP stands in for it in the CPU table.
    static uint32_t get_sp() { return K::c.WP; }
    static void set_sp(uint32_t v) {
        K::c.WP = uint16_t(v);
        K::ws_follow();
    }

    static uint32_t reg_of(const typename K::Ctx& c, int32_t n) {
        switch (n) {
        case TMS9900_PC: return c.PC;
        case TMS9900_WP: return c.WP;
        case TMS9900_STATUS: return c.ST;
        case TMS9900_IR: return c.IR;
        default: return 0;
        }
    }
    static uint32_t get_reg(int32_t n) { return reg_of(K::c, n); }
    static void set_reg(int32_t n, uint32_t v) {
        switch (n) {
        case TMS9900_PC: K::c.PC = uint16_t(v); break;
        case TMS9900_WP:
            K::c.WP = uint16_t(v);
            K::ws_follow();
            break;
        case TMS9900_STATUS: K::c.ST = uint16_t(v); break;
        case TMS9900_IR: K::c.IR = uint16_t(v); break;
        default: break;
        }
    }

    static void set_nmi_line(int32_t state) {
        // The TMS9980A ignores this entry because its LOAD arrives as interrupt code 2 in
        // set_irq_line.
        if constexpr (B != B9980) {
            K::c.load_line = state;
            K::eval_interrupt();
        }
    }

    static void set_irq_line(int32_t line, int32_t state) {
        auto& c = K::c;
        if constexpr (B == B9900) {
            c.irq_line = state;
            if (state) {
                // The callback supplies the level when the line is asserted. Without one, or with
                // a value outside 0 to 16, no interrupt is requested.
                int32_t level = c.ack_callback ? c.ack_callback(0) : 16;
                c.pending_level = (level < 0 || level > 16) ? 16 : level;
            } else {
                c.pending_level = 16;
            }
            K::eval_interrupt();
        } else if constexpr (B == B9980) {
            if (!state) {
                c.load_line = 0, c.irq_line = 0, c.pending_level = 16;
                K::eval_interrupt();
                return;
            }
            int32_t code = c.ack_callback ? c.ack_callback(0) : 7;
            if (code < 0) code = 7;
            // Codes 0 and 1 reset the CPU. The request state is cleared first because reset ends
            // by evaluating interrupts.
            if (code <= 1) {
                c.load_line = 0, c.irq_line = 0, c.pending_level = 16;
                reset(nullptr);
            } else if (code == 2) {
                c.load_line = 1, c.irq_line = 0, c.pending_level = 16;
            } else if (code == 7) {
                c.load_line = 0, c.irq_line = 0, c.pending_level = 16;
            } else {
                // Codes 3 to 6 become levels 1 to 4.
                c.pending_level = code - 2, c.load_line = 0, c.irq_line = 1;
            }
            K::eval_interrupt();
        } else {
            int32_t value = line == 0 ? 2 : 16;
            int32_t flag = line == 0 ? 4 : 16;
            bool high = c.line_levels & value;
            // Requests are made on the rising edge only, so repeating the same state neither
            // latches again nor counts another event.
            if ((state != 0) == high) return;
            if (state) {
                c.line_levels |= value;
                if (line == 1 && (c.flag_register & 1)) {
                    K::decrementer_clock();
                } else {
                    // The latch keeps a short pulse alive after the line drops, until
                    // accept_interrupt takes it.
                    c.request_latch |= value;
                    c.flag_register |= uint16_t(flag);
                }
            } else {
                c.line_levels &= ~value;
            }
            K::eval_interrupt();
        }
    }

    // On the TMS9900 and TMS9980A this callback returns the level or code when the line is
    // asserted. On the TMS9995 it is only told of acceptance, with 0 for level 1 and 1 for level
    // 4, and its result is ignored.
    static void set_irq_callback(IrqCallback cb) { K::c.ack_callback = cb; }
};

// ---------------------------------------------------------------------------
// Describe texts.

namespace {
const char reg_layout[] = {TMS9900_PC, TMS9900_WP, TMS9900_STATUS, TMS9900_IR, 0};
const char win_layout[] = {0, 0, 80, 4, 0, 5, 31, 17, 32, 5, 48, 8, 32, 14, 48, 8, 0, 23, 80, 1};
char info_ring[32][48];
int info_index = 0;
}  // namespace

template <int B>
const char* info(const void* context, int32_t query) {
    using Ctx = typename Core<B>::Ctx;
    // Each call takes the next of 32 buffers, so a returned string survives the following 31
    // calls. The ring is shared within each build of this template's callers, and a caller that
    // keeps text longer must copy it.
    info_index = (info_index + 1) % 32;
    char* out = info_ring[info_index];
    out[0] = 0;
    const Ctx& c = context ? *static_cast<const Ctx*>(context) : Core<B>::c;
    // Indexed by register number, so the order must match the TMS9900_PC to TMS9900_IR values;
    // slot 0 is unused.
    static const char* const formats[] = {nullptr, "PC :%04X", "WP :%04X", "ST :%04X", "IR :%04X"};
    if (query >= TMS9900_PC && query <= TMS9900_IR) {
        std::snprintf(out, 48, formats[query], unsigned(Ops<B>::reg_of(c, query)));
        return out;
    }
    switch (query) {
    case CORE_TEXT_FLAGS: {
        static const char letters[] = "LAECVPX?????IIII";
        for (int bit = 0; bit < 16; bit++) out[bit] = (c.ST & (0x8000 >> bit)) ? letters[bit] : '.';
        out[16] = 0;
        return out;
    }
    case CORE_TEXT_NAME: return B == B9900 ? "TMS9900" : B == B9980 ? "TMS9980A/TMS9981" : "TMS9995";
    case CORE_TEXT_FAMILY: return "Texas Instruments 9900";
    case CORE_TEXT_VERSION: return "2.0";
    case CORE_TEXT_SOURCE: return "cpu/tms9900/99xxcore";
    case CORE_TEXT_CREDITS: return "TMS9900 family core of the VornCE3 team";
    case CORE_TEXT_REG_LAYOUT: return reg_layout;
    case CORE_TEXT_WIN_LAYOUT: return win_layout;
    default: return out;
    }
}

// The initialiser is positional, so its order must match the fields of CpuCoreOps. The TMS9900 row
// takes the 16be memory and opcode-base handlers, the other two the plain a16 ones; the slice
// runner must be given the same opcode-base function as the row.
template <int B>
constexpr CpuCoreOps make_row(uint32_t type, int32_t (*dasm)(char*, uint32_t)) {
    using O = Ops<B>;
    return CpuCoreOps{
        type, O::reset, O::exit, O::execute, nullptr, O::get_context, O::set_context, O::get_pc, O::set_pc,
        O::get_sp, O::set_sp, O::get_reg, O::set_reg, O::set_nmi_line, O::set_irq_line, O::set_irq_callback,
        nullptr, nullptr, nullptr, info<B>, dasm,
        1, 0, Core<B>::icount, 1.0, -1, -1, -1,
        B == B9900 ? mem_read_byte_a16be : mem_read_byte_a16,
        B == B9900 ? mem_write_byte_a16be : mem_write_byte_a16,
        B == B9900 ? opcode_base_update_a16be : opcode_base_update_a16,
        0, 16, 1, B == B9900 ? 2 : 1, 6, 12, B == B9900 ? 3 : 4, B == B9900 ? 1 : 0,
        run_slice_in_steps<O::set_context, O::get_pc, B == B9900 ? opcode_base_update_a16be : opcode_base_update_a16,
                           O::execute, O::get_context>};
}

}  // namespace tms99

// Reads an instruction word straight from the memory handlers instead of through RW. The TMS9980A
// address is cut to 14 bits. On the TMS9995 the on-chip RAM and the decrementer at 0xFFFA are
// checked first, using the live context.
uint16_t tms9900_peek_word(int build, uint32_t pc) {
    using namespace tms99;
    if (build == B9900) return uint16_t(mem_read_word_a16be(pc & 0xFFFE));
    uint32_t a = pc & (build == B9980 ? 0x3FFE : 0xFFFE);
    if (build == B9995) {
        auto& c = Core<B9995>::c;
        int i = Core<B9995>::onchip_index(a);
        if (i >= 0) return uint16_t((c.onchip_ram[i] << 8) | c.onchip_ram[i + 1]);
        if (a == 0xFFFA) return Core<B9995>::dec_value();
    }
    return uint16_t(((mem_read_byte_a16(a) & 0xFF) << 8) | (mem_read_byte_a16(a + 1) & 0xFF));
}

const CpuCoreOps tms9900_core_ops = tms99::make_row<tms99::B9900>(CPU_TMS9900, tms9900_cpu_dasm);
const CpuCoreOps tms9980a_core_ops = tms99::make_row<tms99::B9980>(CPU_TMS9980, tms9980a_cpu_dasm);
const CpuCoreOps tms9995_core_ops = tms99::make_row<tms99::B9995>(CPU_TMS9995, tms9995_cpu_dasm);
