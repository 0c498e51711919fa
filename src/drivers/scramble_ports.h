// Input-list builders shared by the Scramble-class board files (internal).
#pragma once
#include "core/inptport_templates.h"

namespace scramble_ports {
using namespace port_templates;
constexpr uint32_t P2 = IPF_PLAYER2;
// A bit that reads 0 while pressed.
constexpr InputPortTemplate lo(uint16_t mask, uint32_t type) { return bit(mask, mask, type); }
}  // namespace scramble_ports

#define SP_OFF_ON(mask, def, off, on, name) label(mask, def, name), choice(off, "Off"), choice(on, "On")
#define SP_CABINET(mask, def, upright, cocktail) \
    label(mask, def, "Cabinet"), choice(upright, "Upright"), choice(cocktail, "Cocktail")
