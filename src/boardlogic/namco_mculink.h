#pragma once
// The HD63701 MCU link of the Namco M6809 boards (System 86, Pac-Land, Sky Kid,
// Dragon Buster, Baraduke, Metro-Cross): 1 KB of RAM seen by the MCU at
// 0x1000-0x13FF and by the main CPU in its own window. The wavetable sound's
// wave RAM is the first 256 bytes, its registers the next 64, and the rest is
// the shared RAM the two CPUs talk through. Each board places the window in
// the main CPU's memory (which maps it as its own RAM) and names the MCU's
// shared-RAM handlers; the MCU's rows are these.
#include "core/host.h"
#include "core/romload.h"
#include "soundchips/namco.h"

// Read rows of the MCU's 0x1000-0x13FF. `regs_r` is NAMCOS1_sound_registers_r
// or MAP_RAM (the boards whose register bytes read back as plain RAM).
#define NAMCO_MCU_LINK_READ(regs_r, shared_r)                                                          \
    {0x1000, 0x10FF, NAMCOS1_wave_ram_r}, {0x1100, 0x113F, regs_r}, {0x1140, 0x13FF, shared_r}

// Write rows of the MCU's 0x1000-0x13FF. On the boards where the bytes are
// the MCU's own, `wave_base` and `regs_base` are &namco_wave_ram_base and
// &namco_register_base; where the main CPU's rows set them, nullptr.
#define NAMCO_MCU_LINK_WRITE(wave_base, regs_base, shared_w)                                           \
    {0x1000, 0x10FF, NAMCOS1_wave_ram_w, wave_base}, {0x1100, 0x113F, NAMCOS1_sound_registers_w, regs_base}, \
        {0x1140, 0x13FF, shared_w}

// Shared-RAM access for the handlers: `ram` points at the window's first byte
// (the wave RAM); offsets count from 0x140 and stop at the window's end.
inline uint32_t namco_mculink_read(const uint8_t* ram, uint32_t offset) {
    return ram && offset < 0x2C0 ? ram[0x140 + offset] : 0;
}
inline void namco_mculink_write(uint8_t* ram, uint32_t offset, uint32_t data) {
    if (ram && offset < 0x2C0) ram[0x140 + offset] = static_cast<uint8_t>(data);
}

// The MCU's port 2 on every one of these boards: bits 3 and 4 light the LEDs.
inline void namco_mcu_led_w(uint32_t, uint32_t data) {
    host_led_set(0, static_cast<int32_t>(data >> 3));
    host_led_set(1, static_cast<int32_t>(data >> 4));
}

// The MCU's port 1 on the System 86 and Pac-Land boards: bit 0 locks both
// coin slots, bits 1 and 2 (active low) drive the two coin meters.
inline void namco_mcu_coin_w(uint32_t, uint32_t data) {
    coin_slot_lock_w(0, data & 1);
    coin_slot_lock_w(1, data & 1);
    coin_meter_w(0, ~data & 2);
    coin_meter_w(1, ~data & 4);
}
