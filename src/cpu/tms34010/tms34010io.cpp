// The TMS34010's I/O registers, its host interface and its display timing.
//
// Registers are plain words of the context; writing some of them changes how
// the core runs (pixel functions, interrupts, halt, host port) or re-arms the
// two per-frame timers that stand for the video timing: the display
// interrupt at DPYINT and the reload of the display address at VSBLNK. A host
// CPU reaches a TMS34010's memory and control bits through four host
// registers; registers of a CPU that is not running are those of its saved
// context.
#include <cstdint>
#include <cstdio>

#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/driver.h"
#include "core/errorlog.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/timer.h"
#include "cpu/tms34010/tms34010.h"

namespace {

// per_cpu has this many entries, so valid() has to pass a CPU number before it is used as an
// index.
constexpr int CPU_SLOTS = 8;

// Kept outside the register context and indexed by CPU number, so a timer callback, which gets
// nothing but that number, can find its own entries.
struct PerCpu {
    uint8_t* stack_base;
    uint32_t stack_offset;
    // Null means no timer has been armed yet. The register writes test for this, and
    // reset_display_timers releases what it finds here before it arms anew.
    TimerEntry* dpyint_timer;
    TimerEntry* vsblnk_timer;
};
PerCpu per_cpu[CPU_SLOTS];
// True at start and again after tms34010_io_exit or tms34010_forget_tables. The next
// tms34010_io_reset then drops the timer pointers of all slots and clears the flag, so resets of
// further CPUs leave timers armed since then alone.
bool clear_timer_references = true;

// Set only while a host transfer reads or writes a target's memory.
TMS34010Context* host_access_context = nullptr;
// Has a meaning only while host_access_context is set.
int host_access_cpu = 0;

// Indexed by register number, that is the byte offset divided by 2, so the order has to follow the
// register layout. Used for log messages.
const char* const ioreg_names[32] = {
    "HESYNC", "HEBLNK", "HSBLNK",   "HTOTAL",   "VESYNC",   "VEBLNK", "VSBLNK", "VTOTAL",
    "DPYCTL", "DPYSTART", "DPYINT", "CONTROL", "HSTDATA", "HSTADRL", "HSTADRH", "HSTCTLL",
    "HSTCTLH", "INTENB", "INTPEND", "CONVSP", "CONVDP", "PSIZE",  "PMASK",  "RESERVED",
    "RESERVED", "RESERVED", "RESERVED", "DPYTAP", "HCOUNT", "VCOUNT", "DPYADR", "REFCNT"};

bool valid(int cpu) { return cpu >= 0 && cpu < CPU_SLOTS; }

bool visible_from_zero() { return Machine->drv && Machine->drv->visible_area.min_y == 0; }

// The TMS34010's own line number from the emulated screen's.
int32_t vertical_count(const TMS34010Context* c) {
    int32_t v = current_scanline();
    if (visible_from_zero()) v += c->ioregs[TMS34010_VEBLNK];
    if (v > c->ioregs[TMS34010_VTOTAL]) v -= c->ioregs[TMS34010_VTOTAL];
    return v;
}

// The screen line of a register line.
int32_t screen_line(const TMS34010Context* c, int32_t line) {
    int32_t s = line;
    if (visible_from_zero()) s -= c->ioregs[TMS34010_VEBLNK];
    if (s < 0) s += c->ioregs[TMS34010_VTOTAL];
    if (Machine->drv && s > Machine->drv->visible_area.max_y) s = 0;
    return s;
}

// Seconds per frame. A missing driver or a rate that is not positive counts as 60 frames, which
// also keeps the division away from zero.
double frame_period() {
    const double fps = Machine->drv ? Machine->drv->frames_per_second : 60.0;
    return fps > 0 ? 1.0 / fps : 1.0 / 60;
}

// The HSTCTLL merge: the TMS34010 itself and a host each own some bits.
void hstctll_write(int cpu, TMS34010Context* c, uint16_t old, uint16_t d) {
    // The TMS34010 writes bits 4-6 freely, can set but not clear bit 7, and can clear but not set
    // bit 3. A host writes bits 0-2 freely, can clear but not set bit 7, and can set but not clear
    // bit 3. From 0x08, the TMS34010 writing 0x80 gives 0x80; from 0x80, a host writing 0x08 gives
    // 0x08.
    uint16_t now;
    // The TMS34010 itself writes only while it runs; outside slices every
    // writer is a host.
    if (cpu == active_cpu && !host_access_context && c == &tms34010_context)
        now = uint16_t(((old & 0xFF8F) | (d & 0x70) | (d & 0x80)) & (d | ~0x08));
    else
        now = uint16_t((((old & 0xFFF8) | (d & 7)) & (d | ~0x80)) | (d & 0x08));
    // Replaces the raw value that tms34010_write_ioreg_of has already stored, which is why the old
    // value comes in as an argument.
    c->ioregs[TMS34010_HSTCTLL] = now;
    // Interrupts act on edges of the merged value, so writing a bit that is already set does not
    // signal it again.
    const uint16_t rose = uint16_t(~old & now), fell = uint16_t(old & ~now);
    if (rose & 0x80) {
        logerror("CPU#%d Output int = 1\n", cpu);
        if (c->config && c->config->output_int) c->config->output_int(1);
    } else if (fell & 0x80) {
        logerror("CPU#%d Output int = 0\n", cpu);
        if (c->config && c->config->output_int) c->config->output_int(0);
    }
    if (rose & 0x08) {
        logerror("CPU#%d Input int = 1\n", cpu);
        raise_cpu_internal_interrupt(cpu, TMS34010_INT_HI);
    } else if (fell & 0x08) {
        logerror("CPU#%d Input int = 0\n", cpu);
        // Bit 3 falls only through a write by the TMS34010 itself, which thereby acknowledges the
        // host's interrupt and withdraws the request.
        c->ioregs[TMS34010_INTPEND] &= uint16_t(~TMS34010_INT_HI);
    }
}

}  // namespace

// Finds where a CPU's registers are at this moment: the live context for the active CPU, its saved
// buffer if it is swapped out, else the live context again. The answer holds only until the next
// context switch, so look it up afresh instead of keeping it.
TMS34010Context* tms34010_context_of(int cpu) {
    if (cpu == active_cpu_num() && active_cpu >= 0) return &tms34010_context;
    if (cpu_needs_context_swap(cpu)) {
        uint8_t* buffer = cpu_context_buffer(cpu);
        if (buffer) return reinterpret_cast<TMS34010Context*>(buffer);
    }
    return &tms34010_context;
}

void tms34010_forget_tables() {
    for (PerCpu& p : per_cpu) p = PerCpu{};
    clear_timer_references = true;
    host_access_context = nullptr;
    host_access_cpu = 0;
    tms34010_clear_shiftreg_buffers();
}

// Works on the live context, so the CPU being reset must be the one whose registers are loaded
// there.
void tms34010_io_reset(int cpu) {
    if (valid(cpu)) {
        const PerCpu& p = per_cpu[cpu];
        if (!p.stack_base) logerror("Stack Base not set on CPU #%d\n", cpu);
        // Recorded only, never dereferenced: kept as the address it names.
        tms34010_context.stack_base =
            p.stack_base ? reinterpret_cast<uint8_t*>(reinterpret_cast<uintptr_t>(p.stack_base) - p.stack_offset)
                         : nullptr;
    }
    host_access_context = nullptr;
    // Pointers left from an earlier session must not reach timer_release, so they are forgotten
    // here before any register write can arm or release a timer.
    if (clear_timer_references) {
        for (PerCpu& p : per_cpu) p.dpyint_timer = p.vsblnk_timer = nullptr;
        clear_timer_references = false;
    }
}

void tms34010_io_exit() { clear_timer_references = true; }

// Fills the table only; the context sees the value at the next tms34010_io_reset, so call this
// before the reset.
void tms34010_set_stack_base(int cpu, uint8_t* base, uint32_t offset) {
    if (!valid(cpu)) return;
    per_cpu[cpu].stack_base = base;
    per_cpu[cpu].stack_offset = offset;
}

uint32_t tms34010_read_cpu_dpystart(int cpu) { return tms34010_context_of(cpu)->ioregs[TMS34010_DPYSTART]; }

// Bit 15 of DPYCTL enables the display, so the result is 1 while that bit is clear.
int32_t tms34010_display_blanked(int cpu) {
    return (tms34010_context_of(cpu)->ioregs[TMS34010_DPYCTL] & 0x8000) ? 0 : 1;
}

// ---------------------------------------------------------------------------
// Display timing.

void tms34010_reset_display_timers(int cpu, TMS34010Context* c) {
    // Both timers are released and armed together, because the screen line of each depends on
    // VEBLNK. Releasing first keeps a CPU from having two timers of one kind. The first shot is
    // aimed at a scanline; after that each callback re-arms itself one frame ahead.
    if (!valid(cpu)) return;
    PerCpu& p = per_cpu[cpu];
    if (p.dpyint_timer) timer_release(p.dpyint_timer);
    if (p.vsblnk_timer) timer_release(p.vsblnk_timer);
    p.dpyint_timer = timer_arm_once(time_until_scanline(screen_line(c, c->ioregs[TMS34010_DPYINT])), cpu,
                                    tms34010_dpyint_callback);
    p.vsblnk_timer = timer_arm_once(time_until_scanline(screen_line(c, c->ioregs[TMS34010_VSBLNK])), cpu,
                                    tms34010_vsblnk_callback);
}

void tms34010_dpyint_callback(int32_t cpu) {
    if (!valid(cpu)) return;
    // The timer is a one-shot, so the next one is armed here and its entry replaces the expired
    // one in the table.
    per_cpu[cpu].dpyint_timer = timer_arm_once(frame_period(), cpu, tms34010_dpyint_callback);
    raise_cpu_internal_interrupt(cpu, TMS34010_INT_DI);
    TMS34010Context* c = tms34010_context_of(cpu);
    if (c->config && c->config->display_int_callback)
        c->config->display_int_callback(screen_line(c, c->ioregs[TMS34010_DPYINT]));
}

void tms34010_vsblnk_callback(int32_t cpu) {
    if (!valid(cpu)) return;
    per_cpu[cpu].vsblnk_timer = timer_arm_once(frame_period(), cpu, tms34010_vsblnk_callback);
    TMS34010Context* c = tms34010_context_of(cpu);
    // Stored directly, since the normal write path would take the current scanline as the new
    // reference line.
    c->ioregs[TMS34010_DPYADR] = c->ioregs[TMS34010_DPYSTART];
    // VSBLNK is not below itself, so this call takes the branch outside the active lines: it sets
    // the reference to VEBLNK and reports the start address of the coming frame.
    tms34010_update_display_address(c, c->ioregs[TMS34010_VSBLNK]);
}

// Brings DPYADR up to register line v by counting the rows since last_update_vcount, then reports
// the address to the driver. It has to run whenever a register that enters the address changes, or
// the rows already shown would be counted with the new settings.
void tms34010_update_display_address(TMS34010Context* c, int32_t v) {
    uint16_t* r = c->ioregs;
    uint32_t address = r[TMS34010_DPYADR] & 0xFFFC;
    const int32_t step = r[TMS34010_DPYCTL] & 0x3FC;
    // The low two bits of DPYSTART hold the number of scanlines per memory row, less one.
    const int32_t lines_per_row = (r[TMS34010_DPYSTART] & 3) + 1;
    if (r[TMS34010_VEBLNK] < v && v < r[TMS34010_VSBLNK]) {
        // A line before the last update (the reference moved later in the
        // frame) counts no rows: it only becomes the new reference.
        const int32_t rows = v > c->last_update_vcount ? v - c->last_update_vcount : 0;
        c->last_update_vcount = v;
        // DPYADR counts down. With a step of 8, two lines per row and 10 lines passed, 40 is
        // subtracted: 0x1000 becomes 0x0FD8.
        address = (address - uint32_t(rows * step / lines_per_row)) & 0xFFFF;
        // The low two bits are not part of the address and keep their value.
        r[TMS34010_DPYADR] = uint16_t((address & 0xFFFC) | (r[TMS34010_DPYADR] & 3));
    } else {
        // Outside the active lines no rows are counted, and the reference goes back to the first
        // line of the picture.
        v = r[TMS34010_VEBLNK];
        c->last_update_vcount = v;
    }
    // With bit 10 clear the reported address is the complement, so a falling DPYADR reads as a
    // rising one and row_step is positive. The register itself keeps the uncomplemented value.
    if (!(r[TMS34010_DPYCTL] & 0x0400)) address ^= 0xFFFC;
    if (c->config && c->config->display_addr_changed) {
        // Scaled by 256 to match the address, which is shifted left by 8. A step of 8 with two
        // lines per row gives 1024 per scanline.
        const int32_t row_step = ((r[TMS34010_DPYCTL] & 0x0400) ? -step : step) * 256 / lines_per_row;
        c->config->display_addr_changed(((address << 8) | ((r[TMS34010_DPYTAP] & 0x3FFFu) << 4)) & 0xFFFFFF,
                                        row_step, screen_line(c, v));
    }
}

// ---------------------------------------------------------------------------
// Register writes and reads.

void tms34010_write_ioreg_of(int cpu, TMS34010Context* c, uint32_t offset, uint32_t data) {
    // Registers are two bytes apart and repeat every 64 bytes: offset 66 is register 1 again.
    const uint32_t n = (offset / 2) & 31;
    uint16_t* r = c->ioregs;
    const uint16_t old = r[n], now = uint16_t(data);
    // Stored before the switch, because the helpers called below read the new value back from the
    // context.
    r[n] = now;
    switch (n) {
        case TMS34010_VEBLNK:
            // VEBLNK enters both screen lines, so a change moves both timers.
            if (now != old) tms34010_reset_display_timers(cpu, c);
            break;
        case TMS34010_VSBLNK:
            // A first write that happens to equal the present value must still arm the timers,
            // hence the test for null.
            if (now != old || (valid(cpu) && !per_cpu[cpu].vsblnk_timer)) tms34010_reset_display_timers(cpu, c);
            break;
        case TMS34010_DPYINT:
            if (now != old || (valid(cpu) && !per_cpu[cpu].dpyint_timer)) tms34010_reset_display_timers(cpu, c);
            break;
        case TMS34010_DPYCTL:
            // This helper takes no context and works on the live one, so it is skipped for a CPU
            // that is swapped out.
            if (c == &tms34010_context) tms34010_set_pixel_functions();
            if ((old ^ now) & 0x3FC) tms34010_update_display_address(c, vertical_count(c));
            break;
        case TMS34010_DPYSTART:
            if (now != old) tms34010_update_display_address(c, vertical_count(c));
            break;
        case TMS34010_CONTROL:
            c->transparency = now & 0x20;
            c->window_checking = (now >> 6) & 3;
            if (c == &tms34010_context) {
                tms34010_set_raster_op();
                tms34010_set_pixel_functions();
            } else {
                // For a saved context the raster operation is looked up directly from bits 10-14.
                c->raster_op = tms34010_raster_op_table[(now >> 10) & 31];
            }
            break;
        case TMS34010_HSTCTLL:
            hstctll_write(cpu, c, old, now);
            break;
        case TMS34010_HSTCTLH:
            // Zeroing the cycle count ends the running CPU's slice, so it halts now and not at the
            // end of its slice. The halt line then follows bit 15 in both directions.
            if ((now & 0x8000) && c == &tms34010_context) tms34010_icount = 0;
            drive_halt_line(cpu, (now & 0x8000) ? 1 : 0);
            if (now & 0x0100) raise_cpu_internal_interrupt(cpu, TMS34010_INT_NMI);
            break;
        case TMS34010_INTENB:
            // A request that was pending while masked is taken as soon as it is enabled.
            if (r[TMS34010_INTENB] & r[TMS34010_INTPEND]) tms34010_check_interrupt();
            break;
        case TMS34010_CONVDP:
            // The register holds the pitch as a leading-zero count, and its complement is the
            // shift: 0x13 gives 12, a pitch of 4096 bits.
            c->xy_y_shift = ~uint32_t(now) & 0xF;
            break;
        case TMS34010_PSIZE:
            if (c == &tms34010_context) tms34010_set_pixel_functions();
            // The base-2 logarithm of the pixel size; a size other than 2, 4, 8 or 16 gives 0.
            c->pixel_size_shift = now == 2 ? 1 : now == 4 ? 2 : now == 8 ? 3 : now == 16 ? 4 : 0;
            break;
        case TMS34010_PMASK:
            if (now) logerror("Plane masking not supported. PC=%08X\n", active_cpu_pc());
            break;
        case TMS34010_DPYTAP:
            if ((old ^ now) & 0x3FFF) tms34010_update_display_address(c, vertical_count(c));
            break;
        case TMS34010_DPYADR:
            if (now != old) {
                // The new address applies from the current line on, so the reference moves first
                // and no earlier rows are subtracted from it.
                c->last_update_vcount = vertical_count(c);
                tms34010_update_display_address(c, c->last_update_vcount);
            }
            break;
        default:
            break;
    }
    // Logs the register as stored, which for HSTCTLL is the merged value and not the data written.
    logerror("CPU#%d: %s = %04X (%d)\n", cpu, ioreg_names[n], r[n], current_scanline());
}

uint32_t tms34010_read_ioreg_of(int cpu, TMS34010Context* c, uint32_t offset) {
    const uint32_t n = (offset / 2) & 31;
    const uint16_t* r = c->ioregs;
    logerror("CPU#%d: read %s\n", cpu, ioreg_names[n]);
    switch (n) {
        case TMS34010_HCOUNT: {
            const int32_t width = Machine->drv ? Machine->drv->screen_width : 0;
            if (width <= 0) return r[TMS34010_HEBLNK];
            // Scales the beam position to register units. With HEBLNK 50, HTOTAL 400 and width
            // 320, x 160 gives 250, and x 300 gives 425, which wraps to 25.
            int32_t h = r[TMS34010_HEBLNK] + beam_x_position() * r[TMS34010_HTOTAL] / width;
            if (h > r[TMS34010_HTOTAL]) h -= r[TMS34010_HTOTAL];
            return uint32_t(h) & 0xFFFF;
        }
        case TMS34010_VCOUNT:
            return uint32_t(vertical_count(c)) & 0xFFFF;
        case TMS34010_DPYADR:
            // The stored value is as old as the last update, so the read first counts the rows up
            // to now. This also calls the driver's display callback.
            tms34010_update_display_address(c, vertical_count(c));
            return r[TMS34010_DPYADR];
        default:
            return r[n];
    }
}

// The registers reached through the bus are those of the CPU whose memory
// the access went through: the running TMS34010, or, between slices (a
// cheat's write, say), the CPU whose memory context was switched in for it,
// whose registers are then in its saved context when it has one. The CPU
// last made active may be another, even of another type.
void tms34010_ioreg_w(uint32_t offset, uint32_t data) {
    // During a host transfer the access belongs to the target CPU, whatever CPU is active.
    if (host_access_context) {
        tms34010_write_ioreg_of(host_access_cpu, host_access_context, offset, data);
        return;
    }
    const int cpu = active_memory_context;
    tms34010_write_ioreg_of(cpu, tms34010_context_of(cpu), offset, data);
}

uint32_t tms34010_ioreg_r(uint32_t offset) {
    if (host_access_context) return tms34010_read_ioreg_of(host_access_cpu, host_access_context, offset);
    const int cpu = active_memory_context;
    return tms34010_read_ioreg_of(cpu, tms34010_context_of(cpu), offset);
}

// ---------------------------------------------------------------------------
// The host interface.

namespace {

// One word to or from the target's memory at the host address, with the
// auto-increment the target's HSTCTLH asks for.
uint32_t host_transfer(int cpu, TMS34010Context* c, bool write, uint32_t data) {
    // The transfer borrows the target's memory map, so the caller's CPU is noted here and its map
    // is restored at the end.
    const int previous = active_cpu_num();
    switch_memory_context(cpu);
    host_access_cpu = cpu;
    host_access_context = c;
    // HSTADRH and HSTADRL form a bit address; the shift by 3 below makes it a byte address.
    uint32_t address = (uint32_t(c->ioregs[TMS34010_HSTADRH]) << 16) | c->ioregs[TMS34010_HSTADRL];
    uint32_t value = 0;
    if (write) mem_write_word_a29le(address >> 3, data & 0xFFFF);
    else value = mem_read_word_a29le(address >> 3) & 0xFFFF;
    // Cleared straight after the access, so later bus accesses to the registers take the ordinary
    // route again.
    host_access_context = nullptr;
    if (c->ioregs[TMS34010_HSTCTLH] & (write ? 0x0800 : 0x1000)) {
        // One word is 16 bits. The carry reaches the high register: 0x0001FFF0 becomes 0x00020000.
        address += 16;
        c->ioregs[TMS34010_HSTADRH] = uint16_t(address >> 16);
        c->ioregs[TMS34010_HSTADRL] = uint16_t(c->ioregs[TMS34010_HSTADRL] + 16);
    }
    switch_memory_context(previous);
    // If a CPU is in the middle of its slice, its opcode fetches must be pointed at its own memory
    // again.
    if (active_cpu >= 0) {
        const CpuCoreOps* ops = cpu_run_state[previous].ops;
        if (ops && ops->set_opcode_base) ops->set_opcode_base(ops->get_pc());
    }
    return value;
}

}  // namespace

void tms34010_host_control_w(int cpu, int32_t reg, uint32_t data) {
    if (!valid(cpu)) return;
    TMS34010Context* c = tms34010_context_of(cpu);
    switch (reg) {
        // Clearing the low four bits keeps the host address on a word boundary.
        case 0: c->ioregs[TMS34010_HSTADRL] = uint16_t(data & 0xFFF0); break;
        case 1: c->ioregs[TMS34010_HSTADRH] = uint16_t(data); break;
        case 2: host_transfer(cpu, c, true, data); break;
        case 3:
            // One host word covers both control registers. The high half goes first, so the halt
            // line and the NMI are dealt with before the interrupt bits of the low half.
            tms34010_write_ioreg_of(cpu, c, 2 * TMS34010_HSTCTLH, data & 0xFF00);
            tms34010_write_ioreg_of(cpu, c, 2 * TMS34010_HSTCTLL, data & 0x00FF);
            break;
        default: logerror("tms34010_host_control_w called on invalid register %d\n", reg); break;
    }
}

uint32_t tms34010_host_control_r(int cpu, int32_t reg) {
    if (!valid(cpu)) return 0;
    TMS34010Context* c = tms34010_context_of(cpu);
    switch (reg) {
        case 0: return c->ioregs[TMS34010_HSTADRL];
        case 1: return c->ioregs[TMS34010_HSTADRH];
        // Reading the data register is not passive: it may advance the host address, as
        // host_transfer does.
        case 2: return host_transfer(cpu, c, false, 0);
        case 3: return (c->ioregs[TMS34010_HSTCTLH] & 0xFF00u) | (c->ioregs[TMS34010_HSTCTLL] & 0x00FFu);
        default: logerror("tms34010_host_control_r called on invalid register %d\n", reg); return 0;
    }
}
