// TMS34061 video system controller.
//
// Covers the register file (byte access to its 16-bit registers), the
// vertical interrupt at the scanline of register 10 while register 11 enables
// it, the status register cleared by reading, blanking by register 12, and
// pixel access through the XY address (with stepping) or a row and column.
// The display-timing registers are stored only.
#include "boardvideo/tms34061.h"

#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/errorlog.h"
#include "core/machine.h"
#include "core/timer.h"

// CPU accesses are decoded by the board's interface into a function, a column and a row, and then
// go either to the register file or to the board's pixel callbacks. Apart from that, a timer armed
// by tms34061_open calls tms34061_line_interrupt, which the registers gate. Both paths meet in
// tms34061_regs. Until the first open there is no interface, so reads give 0 and writes are
// dropped.
uint16_t tms34061_regs[TMS34061_REGISTERS];

namespace {

// Register 11 starts without its 0x400 bit and register 12 without 0x2000, so after an open the
// vertical interrupt is off and the display blanked until the game sets them.
constexpr uint16_t START_VALUES[TMS34061_REGISTERS] = {0x0010, 0x0020, 0x01F0, 0x0200, 0x0004, 0x0010,
                                                       0x00F0, 0x0100, 0,      0,      0,      0x7000,
                                                       0x0600, 0,      0x0010, 0,      0,      0};
constexpr int REG_VERINT = 10;
constexpr int REG_CONTROL1 = 11;
constexpr int REG_CONTROL2 = 12;
constexpr int REG_STATUS = 13;
constexpr int REG_XYADDRESS = 15;

const Tms34061Interface* interface = nullptr;
TimerEntry* line_timer = nullptr;

}  // namespace

int32_t tms34061_open(const Tms34061Interface* intf) {
    // The pointer is kept, not the contents, so the board's structure must outlive the accesses.
    interface = intf;
    for (int i = 0; i < TMS34061_REGISTERS; i++) tms34061_regs[i] = START_VALUES[i];
    const double fps = Machine && Machine->drv && Machine->drv->frames_per_second > 0
                           ? static_cast<double>(Machine->drv->frames_per_second)
                           : 60.0;
    // This sets the period, one frame; a write to register 10 ties the timer to a scanline.
    line_timer = timer_arm_repeating(1.0 / fps, intf->cpu, tms34061_line_interrupt);
    return line_timer ? 0 : 1;
}

void tms34061_close() {
    if (line_timer) timer_release(line_timer);
    // Clearing the pointer makes a second close do nothing and lets later writes to register 10
    // skip the timer.
    line_timer = nullptr;
}

uint32_t tms34061_reg_r(int32_t selector) {
    // Bits 2 and up pick the register and bit 1 its upper byte: selector 0x2A is the upper byte of
    // register 10.
    const int reg = selector >> 2;
    if (reg < 0 || reg >= TMS34061_REGISTERS) {
        logerror("Unsupported TMS34061 read.  Reg #%02X      - PC: %04X\n", reg, active_cpu_pc());
        return 0;
    }
    // The value is taken before the status is cleared below, so the reader still gets it. Reading
    // either byte clears all 16 bits.
    const uint16_t v = tms34061_regs[reg];
    const uint32_t result = (selector & 2) ? (v >> 8) : (v & 0xFF);
    if (reg == REG_STATUS) tms34061_regs[REG_STATUS] = 0;
    if (reg != REG_CONTROL1 && reg != REG_CONTROL2 && reg != REG_STATUS && reg != REG_XYADDRESS)
        logerror("Unsupported TMS34061 read.  Reg #%02X      - PC: %04X\n", reg, active_cpu_pc());
    return result;
}

void tms34061_reg_w(int32_t selector, uint32_t data) {
    const int reg = selector >> 2;
    if (reg < 0 || reg >= TMS34061_REGISTERS) {
        logerror("Unsupported TMS34061 write. Reg #%02X=%04X - PC: %04X\n", reg, data & 0xFF, active_cpu_pc());
        return;
    }
    uint16_t& v = tms34061_regs[reg];
    if (selector & 2)
        v = static_cast<uint16_t>((v & 0xFF) | ((data & 0xFF) << 8));
    else
        v = static_cast<uint16_t>((v & 0xFF00) | (data & 0xFF));
    // A new line number arrives as two byte writes, and each rearms the timer from the merged
    // value, so the second one settles the line.
    if (reg == REG_VERINT) {
        if (line_timer) timer_rearm(line_timer, time_until_scanline(v));
    } else if (reg != REG_CONTROL1 && reg != REG_CONTROL2 && reg != REG_XYADDRESS) {
        logerror("Unsupported TMS34061 write. Reg #%02X=%04X - PC: %04X\n", reg, v, active_cpu_pc());
    }
}

// Bits 1-2 of step move x and bits 3-4 move y, each up, down or to 0: step 0x0A adds one to both.
void tms34061_xy_advance(int32_t step, int32_t x, int32_t y) {
    switch (step & 6) {
        case 2: x++; break;
        case 4: x--; break;
        case 6: x = 0; break;
        default: break;
    }
    switch (step & 0x18) {
        case 8: y++; break;
        case 16: y--; break;
        case 24: y = 0; break;
        default: break;
    }
    // Each half wraps within its byte without a carry: x 255 steps to 0 and leaves y alone.
    tms34061_regs[REG_XYADDRESS] = static_cast<uint16_t>(((y & 0xFF) << 8) | (x & 0xFF));
}

namespace {

// One CPU access; `write` tells which, and a read's result is returned.
uint32_t access(uint32_t offset, bool write, uint32_t data) {
    const int32_t o = static_cast<int32_t>(offset);
    const int32_t column = interface->column_address(o);
    const int32_t row = interface->row_address(o);
    const int32_t function = interface->function(o);
    switch (function) {
        // For these functions the column is the register selector, and the row is ignored.
        case 0:
        case 2:
            if (write) {
                tms34061_reg_w(column, data);
                return 0;
            }
            return tms34061_reg_r(column);
        case 1: {
            const int32_t x = tms34061_regs[REG_XYADDRESS] & 0xFF;
            const int32_t y = tms34061_regs[REG_XYADDRESS] >> 8;
            uint32_t result = 0;
            if (write)
                interface->pixel_write(x, y, static_cast<int32_t>(data));
            else
                result = static_cast<uint32_t>(interface->pixel_read(x, y));
            // The pixel is accessed first and the address moves afterwards. Here the column is the
            // step code, and 0 leaves the address in place.
            if (column) tms34061_xy_advance(column, x, y);
            return result;
        }
        case 3:
            if (write) {
                // Direct access neither uses nor moves the XY address.
                interface->pixel_write(column, row, static_cast<int32_t>(data));
                return 0;
            }
            return static_cast<uint32_t>(interface->pixel_read(column, row));
        default:
            logerror("Unsupported TMS34061 function %d - PC: %04X\n", function, active_cpu_pc());
            return 0;
    }
}

}  // namespace

uint32_t tms34061_access_r(uint32_t offset) { return interface ? access(offset, false, 0) : 0; }

void tms34061_access_w(uint32_t offset, uint32_t data) {
    if (interface) access(offset, true, data);
}

void tms34061_line_interrupt(int32_t cpu) {
    // While disabled, the status bit is not set either, so a game polling it sees nothing.
    if (!(tms34061_regs[REG_CONTROL1] & 0x400)) return;
    tms34061_regs[REG_STATUS] |= 1;
    // A board without an interrupt_kind callback gets the value 0.
    raise_cpu_interrupt(cpu, interface && interface->interrupt_kind ? interface->interrupt_kind() : 0);
}

int32_t tms34061_is_blanked() { return (tms34061_regs[REG_CONTROL2] & 0x2000) ? 0 : 1; }
