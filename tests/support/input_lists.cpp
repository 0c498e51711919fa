/*
 * Walks an input list entry by entry up to its end marker, tracking the current port and the bits
 * already taken in it, and returns a text for the first problem met. For a dip label it also looks
 * ahead over the choices that follow. The list must carry its end marker, as nothing else stops
 * the walks.
 */
#include "input_lists.h"

#include <cstdio>

#include "core/inptport.h"

namespace vt {

std::string input_list_problem(const InputPortTemplate* list, int min_settings) {
    return input_list_problem(list, {}, min_settings);
}

std::string input_list_problem(const InputPortTemplate* list, const std::vector<SharedBits>& shared,
                               int min_settings) {
    auto shared_in = [&shared](int port) {
        uint32_t m = 0;
        for (const SharedBits& b : shared)
            if (b.port == port) m |= b.mask;
        return m;
    };
    char text[160];
    int port = -1;
    uint32_t used = 0;
    for (const InputPortTemplate* e = list; (e->type & IPT_TYPE_MASK) != IPT_LIST_END; e++) {
        const uint32_t t = e->type & IPT_TYPE_MASK;
        if (t == IPT_NEW_PORT) {
            port++;
            // Masks are compared within one port only, so each new port starts with no bits taken.
            used = 0;
            continue;
        }
        // These belong to an entry before them; choices are checked from their label, and their
        // masks take no bits.
        if (t == IPT_DIP_CHOICE || t == IPT_KEYS_FOLLOW) continue;
        if (port < 0) return "an entry before the first port";
        // With 0x0F taken, a mask of 0x18 collides on 0x08, unless the shared bits of this port
        // include 0x08.
        if (used & e->mask & ~shared_in(port)) {
            std::snprintf(text, sizeof text, "port %d: mask %02x used twice", port, e->mask);
            return text;
        }
        used |= e->mask;
        if (t != IPT_DIP_LABEL) continue;
        const char* name = e->name ? e->name : "";
        bool found = false;
        int choices = 0;
        // The scan ends at the first entry of another type, which the end marker also is.
        for (const InputPortTemplate* c = e + 1; (c->type & IPT_TYPE_MASK) == IPT_DIP_CHOICE ||
                                                 (c->type & IPT_TYPE_MASK) == IPT_KEYS_FOLLOW;
             c++) {
            if ((c->type & IPT_TYPE_MASK) != IPT_DIP_CHOICE) continue;
            choices++;
            if (c->default_value & ~e->mask) {
                std::snprintf(text, sizeof text, "port %d: \"%s\" setting \"%s\" outside its mask", port, name,
                              c->name ? c->name : "");
                return text;
            }
            if (c->default_value == e->default_value) found = true;
        }
        if (choices < min_settings) {
            std::snprintf(text, sizeof text, "port %d: \"%s\" has %d settings", port, name, choices);
            return text;
        }
        // A switch without choices fails here even when min_settings is 0, since no setting can
        // match its default.
        if (!found) {
            std::snprintf(text, sizeof text, "port %d: \"%s\" default %02x is none of its settings", port, name,
                          e->default_value);
            return text;
        }
    }
    return "";
}

int input_list_ports(const InputPortTemplate* list) {
    int ports = 0;
    for (const InputPortTemplate* e = list; (e->type & IPT_TYPE_MASK) != IPT_LIST_END; e++)
        if ((e->type & IPT_TYPE_MASK) == IPT_NEW_PORT) ports++;
    return ports;
}

}  // namespace vt
