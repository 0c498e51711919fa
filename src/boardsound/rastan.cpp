// Rastan-family sound-CPU link.
//
// Covers both sides' mode and data ports, the status byte, the sound CPU's
// NMI for a waiting command, the reset hold and the YM2151 interrupt.
#include "boardsound/rastan.h"

#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/errorlog.h"

// Each direction of the link holds one byte, a flag in the shared status and a count of nibbles
// still to move. A mode write sets the count, the data accesses run it down, and the last nibble
// written completes the byte and sets its flag. Bytes for the sound CPU also leave an NMI pending,
// which is raised only when rastan_link_check_interrupts runs with NMIs enabled; the sound CPU's
// data reads and writes call it.
RastanLink rastan_link{};

namespace {

constexpr int32_t SOUND_CPU = 1;
constexpr int32_t Z80_NMI_VALUE = -2;
// The mode values double as nibble counts: one for status, two for data.
constexpr int32_t MODE_STATUS = 1;
constexpr int32_t MODE_DATA = 2;

}  // namespace

void rastan_link_main_mode_w(uint32_t, uint32_t data) {
    rastan_link.main_nibble = 0;
    rastan_link.main_mode = (data & 4) ? MODE_STATUS : MODE_DATA;
    rastan_link.main_count = rastan_link.main_mode;
}

// In data mode, writing 5 and then 0xA gives the byte 0xA5.
void rastan_link_main_data_w(uint32_t, uint32_t data) {
    RastanLink& l = rastan_link;
    const int32_t nibble = static_cast<int32_t>(data & 0x0F);
    if (l.main_count == 0) {
        logerror("Main unexpected transmission! (PC = %08x)\n", active_cpu_pc());
        return;
    }
    if (l.main_count == 2) l.main_nibble = nibble;
    if (--l.main_count != 0) return;
    if (l.main_mode == MODE_DATA) {
        l.to_sound = static_cast<uint8_t>(l.main_nibble | (nibble << 4));
        l.status |= 0x01;
        l.nmi_pending = 1;
    } else {
        // A nonzero nibble holds the sound CPU in reset and zero releases it. The count goes back
        // to 1 so that further writes work without a new mode write.
        drive_reset_line(SOUND_CPU, nibble ? LINE_ASSERT : LINE_CLEAR);
        l.main_count = 1;
    }
}

// Status reads leave the count alone. In data mode bit 2 is cleared from the first read on; 0x3C
// comes back as 0xC, then 3.
uint32_t rastan_link_main_data_r(uint32_t) {
    RastanLink& l = rastan_link;
    if (l.main_mode != MODE_DATA) return l.status;
    l.status &= ~0x04;
    const bool low = l.main_count-- == 2;
    return low ? (l.to_main & 0x0F) : ((l.to_main >> 4) & 0x0F);
}

void rastan_link_main_word_w(uint32_t offset, uint32_t data) {
    if (offset == 0)
        rastan_link_main_mode_w(0, data & 0xFF);
    else if (offset == 2)
        rastan_link_main_data_w(0, data & 0xFF);
}

uint32_t rastan_link_main_word_r(uint32_t offset) { return offset == 2 ? rastan_link_main_data_r(0) : 0; }

void rastan_link_slave_mode_w(uint32_t, uint32_t data) {
    RastanLink& l = rastan_link;
    if (l.slave_count != 0) logerror("Slave mode changed while expecting to transmit! (PC = %04x) \n", active_cpu_pc());
    l.slave_nibble = 0;
    l.slave_mode = (data & 4) ? MODE_STATUS : MODE_DATA;
    l.slave_count = l.slave_mode;
    // Bits 0 and 1 switch the NMI apart from the mode in bit 2: 0 leaves it as it was, and 6 means
    // status mode with NMIs on.
    switch (data & 3) {
        case 1: l.nmi_enabled = 0; break;
        case 2: l.nmi_enabled = 1; break;
        case 3: logerror("Int mode = 3! (PC = %04x)\n", active_cpu_pc()); break;
        default: break;
    }
}

void rastan_link_slave_data_w(uint32_t, uint32_t data) {
    RastanLink& l = rastan_link;
    const int32_t nibble = static_cast<int32_t>(data & 0x0F);
    if (l.slave_count == 0) {
        logerror("Slave unexpected transmission! (PC = %04x)\n", active_cpu_pc());
    } else {
        if (l.slave_count == 2) l.slave_nibble = nibble;
        if (--l.slave_count == 0 && l.slave_mode == MODE_DATA) {
            l.to_main = static_cast<uint8_t>(l.slave_nibble | (nibble << 4));
            l.status |= 0x04;
            // Ending the slice lets the main CPU run and find the byte before the sound CPU goes
            // on.
            suspend_active_cpu_for_timeslice();
        }
    }
    rastan_link_check_interrupts();
}

uint32_t rastan_link_slave_data_r(uint32_t) {
    RastanLink& l = rastan_link;
    if (l.slave_count == 0) {
        logerror("Slave unexpected receiving! (PC = %04x)\n", active_cpu_pc());
    } else {
        if (l.slave_mode == MODE_STATUS) {
            l.last_read = l.status;
        } else if (l.slave_count == 2) {
            l.last_read = l.to_sound & 0x0F;
        } else {
            l.last_read = (l.to_sound >> 4) & 0x0F;
            // The byte counts as taken only once its high nibble is read. An unexpected read
            // changes nothing and returns the previous value again.
            l.status &= ~0x01;
        }
        l.slave_count--;
    }
    rastan_link_check_interrupts();
    return l.last_read;
}

void rastan_link_ym_irq(int32_t state) { rastan_link.sound_irq = state; }

// The YM2151 line is a level, raised again at each check while it is set; the NMI fires once per
// pending mark.
void rastan_link_check_interrupts() {
    RastanLink& l = rastan_link;
    if (l.sound_irq) raise_cpu_interrupt(SOUND_CPU, 0);
    if (l.nmi_pending && l.nmi_enabled) {
        raise_cpu_interrupt(SOUND_CPU, Z80_NMI_VALUE);
        l.nmi_pending = 0;
    }
}

void rastan_link_reset_for_test() { rastan_link = RastanLink{}; }
