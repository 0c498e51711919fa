// Input-port pieces shared by the Namco three-Z80 boards (Bosconian, Galaga,
// Dig Dug, Xevious), for their driver files.
#pragma once
#include "core/inptport_templates.h"

namespace namco3z80 {

constexpr uint32_t PULSE1 = IPF_IMPULSE | ipf_impulse_length(1);

}  // namespace namco3z80

// A player's port: the given joystick bits, button 1 (one-frame pulse) on bit
// 4 and again on bit 5 (no name, the keys of bit 4), bits 6-7 unused.
#define NAMCO3_BUTTONS(player)                                                                         \
    port_templates::bit(0x10, 0x10, IPT_BUTTON1 | namco3z80::PULSE1 | (player)),                       \
        port_templates::bit(0x20, 0x20, IPT_BUTTON1 | (player), nullptr),                              \
        port_templates::keys(KEY_SEQ_USE_PREVIOUS, KEY_SEQ_USE_PREVIOUS),                              \
        port_templates::bit(0xC0, 0xC0, IPT_UNUSED | IPF_IGNORED, nullptr)

#define NAMCO3_JOY8(player)                                                                            \
    port_templates::bit(0x01, 0x01, IPT_JOYSTICK_UP | (player)),                                       \
        port_templates::bit(0x02, 0x02, IPT_JOYSTICK_RIGHT | (player)),                                \
        port_templates::bit(0x04, 0x04, IPT_JOYSTICK_DOWN | (player)),                                 \
        port_templates::bit(0x08, 0x08, IPT_JOYSTICK_LEFT | (player))

// The "Service Mode" switch on bit 7 of the coin port (F2 toggles it).
#define NAMCO3_SERVICE_MODE                                                                            \
    port_templates::label(0x80, 0x80, "Service Mode", IPF_TOGGLE_ON_PRESS),                            \
        port_templates::keys(KEYCODE_F2), port_templates::choice(0x80, "Off"),                         \
        port_templates::choice(0x00, "On")

// Coin port of Bosconian, Galaga and Xevious: starts on bits 2-3, coins on 4-6.
#define NAMCO3_COIN_PORT(low_bits)                                                                     \
    low_bits, port_templates::bit(0x04, 0x04, IPT_START1 | namco3z80::PULSE1),                         \
        port_templates::bit(0x08, 0x08, IPT_START2 | namco3z80::PULSE1),                               \
        port_templates::bit(0x10, 0x10, IPT_COIN1 | namco3z80::PULSE1),                                \
        port_templates::bit(0x20, 0x20, IPT_COIN2 | namco3z80::PULSE1),                                \
        port_templates::bit(0x40, 0x40, IPT_COIN3 | namco3z80::PULSE1), NAMCO3_SERVICE_MODE
