/*
 * Walks an input port list in order and collects the names of a port's dip switches, or of one
 * switch's settings, through a shared visitor.
 */
#include "support/dip_order.h"

#include "core/inptport.h"

namespace vt {

namespace {

// Calls `visit` with each entry of port `port`.
template <typename Visit>
void visit_port(const InputPortTemplate* list, int port, Visit visit) {
    // Port markers raise p before their entries are seen, so port 0 begins after the first marker.
    // A port that does not exist gets no visits.
    int p = -1;
    for (const InputPortTemplate* e = list; (e->type & IPT_TYPE_MASK) != IPT_LIST_END; e++) {
        if ((e->type & IPT_TYPE_MASK) == IPT_NEW_PORT) {
            p++;
            continue;
        }
        if (p == port) visit(e);
    }
}

std::string name_of(const InputPortTemplate* e) { return e->name ? e->name : ""; }

}  // namespace

std::vector<std::string> dip_switch_names(const InputPortTemplate* list, int port) {
    std::vector<std::string> names;
    visit_port(list, port, [&](const InputPortTemplate* e) {
        if ((e->type & IPT_TYPE_MASK) == IPT_DIP_LABEL) names.push_back(name_of(e));
    });
    return names;
}

std::vector<std::string> dip_setting_names(const InputPortTemplate* list, int port, const std::string& name) {
    std::vector<std::string> settings;
    bool in = false, done = false;
    visit_port(list, port, [&](const InputPortTemplate* e) {
        const uint32_t t = e->type & IPT_TYPE_MASK;
        if (done || t == IPT_KEYS_FOLLOW) return;
        if (t == IPT_DIP_CHOICE) {
            if (in) settings.push_back(name_of(e));
            return;
        }
        // The first entry after the wanted switch that is neither a choice nor skipped above ends
        // the search for good, so a second switch of the same name adds nothing.
        done = in;
        in = !done && t == IPT_DIP_LABEL && name_of(e) == name;
    });
    return settings;
}

}  // namespace vt
