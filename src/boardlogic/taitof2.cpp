// Taito F2 board logic.
#include "boardlogic/taitof2.h"

#include "boardlogic/superman.h"
#include "boardsound/rastan.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/errorlog.h"
#include "core/inptport.h"
#include "core/timer.h"
#include "soundchips/ym2610.h"

namespace {

constexpr double LEVEL5_DELAY_CYCLES = 195000.0;

void level5_timer(int32_t) { raise_cpu_interrupt(0, 5); }

// The address serves the log alone; callers add their own window's base to the offset.
uint32_t unmapped(uint32_t address) {
    logerror("CPU #0 PC %06x: warning - read unmapped memory address %06x\n", active_cpu_pc(), address);
    return 0xFF;
}

}  // namespace

// One call yields two interrupts: level 6 at once through the return value, and level 5 later from
// a one-shot timer armed anew each time.
int32_t taitof2_interrupt() {
    timer_arm_once(LEVEL5_DELAY_CYCLES * cpu_seconds_per_cycle[0], 0, level5_timer);
    return 6;
}

// The dip switches (ports 3 and 4) come first and the other inputs after them, with port 2 apart
// at offset 14.
uint32_t taitof2_input_r(uint32_t offset) {
    switch (offset) {
        case 0: return read_input_port(3);
        case 2: return read_input_port(4);
        case 4: return read_input_port(0);
        case 6: return read_input_port(1);
        case 14: return read_input_port(2);
        default: return unmapped(0x300000 + offset);
    }
}

uint32_t growl_dsw_r(uint32_t offset) {
    switch (offset) {
        case 0: return read_input_port(3);
        case 2: return read_input_port(4);
        default: return unmapped(0x300000 + offset);
    }
}

// Growl's inputs have a window of their own, so the logged base is 0x320000 where growl_dsw_r uses
// 0x300000.
uint32_t growl_input_r(uint32_t offset) {
    switch (offset) {
        case 0: return read_input_port(0);
        case 2: return read_input_port(1);
        case 4: return read_input_port(2);
        default: return unmapped(0x320000 + offset);
    }
}

uint32_t megab_input_r(uint32_t offset) {
    switch (offset) {
        case 0: return read_input_port(0);
        case 2: return read_input_port(1);
        case 4: return read_input_port(2);
        case 6: return read_input_port(3);
        default: logerror("megab_input_r offset: %04x\n", offset); return 0xFF;
    }
}

// This board takes the sound byte from bits 0-7, where ssi_sound_w takes it from bits 8-15.
void taitof2_sound_w(uint32_t offset, uint32_t data) {
    if (offset == 0)
        rastan_link_main_mode_w(0, data & 0xFF);
    else if (offset == 2)
        rastan_link_main_data_w(0, data & 0xFF);
}

uint32_t taitof2_sound_r(uint32_t offset) { return offset == 2 ? rastan_link_main_data_r(0) & 0xFF : 0; }

// Bit 0 reads as set whatever the chip reports; the other bits pass through.
uint32_t taitof2_ym2610_status_r(uint32_t offset) { return YM2610_status_A_0_r(offset) | 0x01; }

// The line follows the chip's state, so it stays asserted until the chip calls again with 0.
void taitof2_ym2610_irq(int32_t state) { drive_irq_line(1, 0, state ? LINE_ASSERT : LINE_CLEAR); }

// The same bank and window as Superman's.
void taitof2_sound_bankswitch_w(uint32_t offset, uint32_t data) { superman_sound_bankswitch_w(offset, data); }
