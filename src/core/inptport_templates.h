// Small builders that board files use to write their input-port template
// lists: a port start, a bit, a dip-switch label with its choices, the keys
// that follow an entry, and the list end. Board files bring them in with
// `using namespace port_templates;` inside their own unnamed namespace.
#pragma once
#include <cstdint>

#include "core/input.h"
#include "core/inptport.h"

namespace port_templates {

constexpr InputPortTemplate PORT_START{0, 0, IPT_NEW_PORT, nullptr};
constexpr InputPortTemplate LIST_END{0, 0, IPT_LIST_END, nullptr};
constexpr uint32_t WAY4 = IPF_FOUR_WAY;

constexpr InputPortTemplate bit(uint16_t mask, uint16_t def, uint32_t type, const char* name = IP_NAME_DEFAULT) {
    return {mask, def, type, name};
}
constexpr InputPortTemplate label(uint16_t mask, uint16_t def, const char* name, uint32_t flags = 0) {
    return {mask, def, IPT_DIP_LABEL | flags, name};
}
constexpr InputPortTemplate choice(uint16_t value, const char* name, uint32_t flags = 0) {
    return {0, value, IPT_DIP_CHOICE | flags, name};
}
constexpr InputPortTemplate keys(InputCode a, InputCode b = KEY_SEQ_END) {
    return {static_cast<uint16_t>(a), static_cast<uint16_t>(b), IPT_KEYS_FOLLOW, nullptr};
}

}  // namespace port_templates
