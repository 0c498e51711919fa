// Input-template shorthands shared by the MCR board files (active-low bits,
// unconnected bits, the service switch and the analog pairs).
#pragma once
#include "core/inptport_templates.h"

namespace mcr_ports {

using namespace port_templates;

// An active-low input.
constexpr InputPortTemplate lo(uint16_t mask, uint32_t type) { return bit(mask, mask, type); }
// An active-high input.
constexpr InputPortTemplate hi(uint16_t mask, uint32_t type) { return bit(mask, 0x00, type); }
// Bits wired to nothing.
constexpr InputPortTemplate nc(uint16_t mask, bool active_high = false) {
    return bit(mask, active_high ? 0x00 : mask, IPT_UNUSED | IPF_IGNORED);
}
constexpr InputPortTemplate unk(uint16_t mask) { return bit(mask, mask, IPT_UNKNOWN); }
// The second entry of an analog pair: minimum, maximum, sensitivity, key step.
constexpr InputPortTemplate analog(uint16_t min, uint16_t max, uint32_t sensitivity, uint32_t step) {
    return {min, max, IPT_KEYS_FOLLOW | ipf_sensitivity(sensitivity) | ipf_key_step(step), nullptr};
}

}  // namespace mcr_ports

#define MCR_SERVICE(mask)                                                                 \
    port_templates::label(mask, mask, "Service Mode", IPF_TOGGLE_ON_PRESS), port_templates::keys(KEYCODE_F2), \
        port_templates::choice(mask, "Off"), port_templates::choice(0x00, "On")
