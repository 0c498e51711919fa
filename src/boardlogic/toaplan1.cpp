// The first-generation Toaplan boards' machine side. Demon's World's signal
// processor (CPU 2) is released by the 68000, which halts at once; the
// processor latches a window address through port 0, moves words to and
// from the 68000's RAM at 0xC00000 through port 1, and once its last port-1
// write put a 0 in one of the window's first two words, a 0 to port 3 lets
// the 68000 go on. Port 3 also drives the processor's BIO input.
#include "boardlogic/toaplan1.h"

#include <cstring>

#include "boardvideo/toaplan1.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/errorlog.h"
#include "core/inptport.h"
#include "core/romload.h"
#include "core/timer.h"

// Implements the read and write handlers through which the 68000, the sound Z80 and Demon's
// World's signal processor reach shared memory, the coin hardware and each other. The handlers
// keep their state in the globals below, which toaplan1_machine_init clears, while the two RAM
// pointers are set elsewhere and checked before use. In the Demon's World hand-over,
// demonwld_dsp_ctrl_w starts the processor, port 0 must pick an address before port 1 moves data,
// and demonwld_dsp_execute remembers whether the 68000 may be released.
uint8_t* toaplan1_sharedram = nullptr;
uint8_t* toaplan1_dsp_window_ram = nullptr;

int32_t toaplan1_intenable = 0;
int32_t toaplan1_toggle = 0;
uint32_t demonwld_dsp_segment = 0, demonwld_dsp_address = 0;
// Set only by a port-1 write of 0 to byte address 0 or 2 of the window; the next port-1 write, or
// the release of the 68000, clears it again.
int32_t demonwld_dsp_execute = 0;
// The previous value of port 5 is kept so that a held coin switch counts once.
uint32_t vimana_previous_coins = 0, vimana_credits = 0;
int32_t rallybik_meters_enabled = 0;

namespace {

constexpr int MAIN_CPU = 0, SOUND_CPU = 1, DSP_CPU = 2;
constexpr uint32_t SHARED_SIZE = 0x8000;       // Z80 0x8000-0xFFFF
constexpr uint32_t WINDOW_SIZE = 0x4000;       // 0xC00000-0xC03FFF
// A port-0 value whose top three bits are 0x6000 gives this segment, since 0x6000 << 9 is
// 0xC00000.
constexpr uint32_t WINDOW_SEGMENT = 0xC00000;

uint32_t pc() { return read_active_cpu_register(REG_PREVIOUSPC); }

// The line is left at 0, so the next call gives a fresh rise.
void pulse(uint32_t meter) {
    coin_meter_w(meter, 1);
    coin_meter_w(meter, 0);
}

// Both bytes of the word must fit: the largest address port 0 can set is 0x1FFF * 2 = 0x3FFE,
// which ends exactly at WINDOW_SIZE.
bool window_ok() { return demonwld_dsp_segment == WINDOW_SEGMENT && toaplan1_dsp_window_ram &&
                          demonwld_dsp_address + 2 <= WINDOW_SIZE; }

}  // namespace

// The globals of this file are not touched here, as toaplan1_machine_init clears them.
void toaplan1_reset_persistent_state() {
    toaplan1_video_reset_persistent_state();
    for (uint32_t n = 0; n < 4; n++) coin_slot_lock_w(n, 0);
}

// ---------------------------------------------------------------------------
// 68000 side.

int32_t toaplan1_interrupt() { return toaplan1_intenable ? 4 : 0; }

// Any nonzero low word makes toaplan1_interrupt return 4; bits above 15 are dropped.
void toaplan1_int_enable_w(uint32_t, uint32_t data) { toaplan1_intenable = int32_t(data & 0xFFFF); }

uint32_t toaplan1_toggle_r(uint32_t) {
    // The flip comes before the return, so the first read after init gives 1, the next 0.
    toaplan1_toggle ^= 1;
    return uint32_t(toaplan1_toggle);
}

uint32_t toaplan1_shared_ram_r(uint32_t offset) {
    // Each Z80 byte takes up two 68000 addresses: offsets 0 and 1 reach byte 0, and 0xFFFE reaches
    // byte 0x7FFF.
    const uint32_t i = offset / 2;
    return toaplan1_sharedram && i < SHARED_SIZE ? toaplan1_sharedram[i] : 0;
}

void toaplan1_shared_ram_w(uint32_t offset, uint32_t data) {
    const uint32_t i = offset / 2;
    if (toaplan1_sharedram && i < SHARED_SIZE) toaplan1_sharedram[i] = uint8_t(data);
}

uint32_t fireshrk_port6_r(uint32_t) {
    logerror("PC:%04x Warning !!! IO reading from $14000a\n", pc());
    return read_input_port(6) | 0x80;
}

uint32_t vimana_coin_input_r(uint32_t) {
    const uint32_t now = read_input_port(5);
    // Only bits 3 and 4 that were 0 at the last read count. Going from 0 to 0x08 adds a credit,
    // staying at 0x08 adds none, and both bits rising in one read add a single credit.
    if ((now & ~vimana_previous_coins) & 0x18) vimana_credits = (vimana_credits + 1) & 0xFFFF;
    vimana_previous_coins = now;
    return now;
}

uint32_t vimana_mcu_r(uint32_t offset) {
    if (offset < 2) return 0xFF;
    if (offset < 4) return 0;
    return vimana_credits;
}

void vimana_mcu_w(uint32_t offset, uint32_t data) {
    // The written value replaces the count rather than adding to it.
    if (offset == 4 || offset == 5) vimana_credits = data & 0xFFFF;
}

void demonwld_dsp_ctrl_w(uint32_t offset, uint32_t data) {
    data &= 0xFFFF;
    if (data == 0) {
        logerror("Turning DSP on and 68000 off\n");
        // The signal processor is released and interrupted before the 68000 is halted, so one of
        // the two can still run. After that, the 68000 waits for the port 3 write in
        // demonwld_dsp_w.
        timer_cpu_suspend_reason(DSP_CPU, 0, SUSPEND_HALTED);
        drive_irq_line(DSP_CPU, 0, LINE_ASSERT);
        timer_cpu_suspend_reason(MAIN_CPU, 1, SUSPEND_HALTED);
    } else if (data == 1) {
        logerror("Turning DSP off\n");
        drive_irq_line(DSP_CPU, 0, LINE_CLEAR);
        timer_cpu_suspend_reason(DSP_CPU, 1, SUSPEND_HALTED);
    } else {
        logerror("68000:%04x  writing unknown command %08x to %08x\n", pc(), data, 0xE0000Au + offset);
    }
}

// ---------------------------------------------------------------------------
// Sound CPU side.

void toaplan1_sound_irq(int32_t state) { drive_irq_line(SOUND_CPU, 0, state ? LINE_ASSERT : LINE_CLEAR); }

// The codes do not follow meter order: 0x09 steps meter 2 and 0x0A meter 1. Locks work in pairs,
// slots 0 and 2 or slots 1 and 3.
void rallybik_coin_w(uint32_t, uint32_t data) {
    switch (data & 0xFF) {
        case 0x08: if (rallybik_meters_enabled) pulse(0); break;
        case 0x09: if (rallybik_meters_enabled) pulse(2); break;
        case 0x0A: if (rallybik_meters_enabled) pulse(1); break;
        case 0x0B: if (rallybik_meters_enabled) pulse(3); break;
        case 0x0C: coin_slot_lock_w(0, 1); coin_slot_lock_w(2, 1); break;
        case 0x0D: coin_slot_lock_w(0, 0); coin_slot_lock_w(2, 0); break;
        case 0x0E: coin_slot_lock_w(1, 1); coin_slot_lock_w(3, 1); break;
        case 0x0F:
            coin_slot_lock_w(1, 0);
            coin_slot_lock_w(3, 0);
            // Until the first 0x0F arrives, codes 0x08 to 0x0B are ignored, so earlier writes
            // cannot move the meters.
            rallybik_meters_enabled = 1;
            break;
        default: break;
    }
}

void toaplan1_coin_w(uint32_t, uint32_t data) {
    data &= 0xFF;
    logerror("Z80 writing %02x to coin control\n", data);
    switch (data) {
        case 0x00: coin_slot_lock_all_w(0, 1); break;
        case 0x01: coin_slot_lock_w(0, 1); break;
        case 0x02: coin_slot_lock_w(1, 1); break;
        case 0x08: coin_slot_lock_w(2, 0); break;
        case 0x09: coin_slot_lock_w(0, 0); break;
        case 0x0A: coin_slot_lock_w(1, 0); break;
        case 0x0C:
        case 0xEC: coin_slot_lock_all_w(0, 0); break;
        // 0xE1 and 0xE2 count a coin and then lock its slot, while 0xED and 0xEE count without
        // changing a lock.
        case 0xE1: pulse(0); coin_slot_lock_w(0, 1); break;
        case 0xE2: pulse(1); coin_slot_lock_w(1, 1); break;
        case 0xED: pulse(0); break;
        case 0xEE: pulse(1); break;
        default: break;
    }
}

// ---------------------------------------------------------------------------
// The signal processor's ports.

void demonwld_dsp_w(uint32_t port, uint32_t data) {
    data &= 0xFFFF;
    switch (port) {
        case 0:
            // The top three bits choose the segment and the rest is a word index, doubled into
            // bytes: 0x6001 gives segment 0xC00000 and address 2.
            demonwld_dsp_segment = (data & 0xE000) << 9;
            demonwld_dsp_address = (data & 0x1FFF) * 2;
            logerror("DSP PC:%04x IO write %04x (%08x) at port 0\n", pc(), data,
                     demonwld_dsp_segment + demonwld_dsp_address);
            break;
        case 1:
            // Cleared before the window check, so even a write outside the window cancels an
            // earlier release condition.
            demonwld_dsp_execute = 0;
            if (window_ok()) {
                const uint16_t w = uint16_t(data);
                std::memcpy(toaplan1_dsp_window_ram + demonwld_dsp_address, &w, 2);
                if (demonwld_dsp_address < 3 && data == 0) demonwld_dsp_execute = 1;
            } else {
                logerror("DSP PC:%04x Warning !!! IO writing to %08x (port 1)\n", pc(),
                         demonwld_dsp_segment + demonwld_dsp_address);
            }
            logerror("DSP PC:%04x IO write %04x at %08x (port 1)\n", pc(), data,
                     demonwld_dsp_segment + demonwld_dsp_address);
            break;
        case 3:
            logerror("DSP PC:%04x IO write %04x at port 3\n", pc(), data);
            if (data & 0x8000) {
                drive_irq_line(DSP_CPU, 1, LINE_CLEAR);
            } else if (data == 0) {
                if (demonwld_dsp_execute) {
                    logerror("Turning 68000 on\n");
                    timer_cpu_suspend_reason(MAIN_CPU, 0, SUSPEND_HALTED);
                    demonwld_dsp_execute = 0;
                }
                drive_irq_line(DSP_CPU, 1, LINE_ASSERT);
            }
            break;
        default: break;
    }
}

// The port number is ignored and the address does not advance, so repeated reads fetch the same
// word until port 0 is written; outside the window the result is 0.
uint32_t demonwld_dsp_r(uint32_t) {
    uint32_t value = 0;
    if (window_ok()) {
        uint16_t w;
        std::memcpy(&w, toaplan1_dsp_window_ram + demonwld_dsp_address, 2);
        value = w;
    } else {
        logerror("DSP PC:%04x Warning !!! IO reading from %08x (port 1)\n", pc(),
                 demonwld_dsp_segment + demonwld_dsp_address);
    }
    logerror("DSP PC:%04x IO read %04x at %08x (port 1)\n", pc(), value, demonwld_dsp_segment + demonwld_dsp_address);
    return value;
}

// ---------------------------------------------------------------------------
// Init.

void toaplan1_machine_init() {
    toaplan1_intenable = 0;
    toaplan1_toggle = 0;
    demonwld_dsp_segment = demonwld_dsp_address = 0;
    demonwld_dsp_execute = 0;
    vimana_previous_coins = 0;
    vimana_credits = 0;
    rallybik_meters_enabled = 0;
    coin_slot_lock_all_w(0, 0);
}
