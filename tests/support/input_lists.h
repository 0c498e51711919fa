// Checks of a board's input list: every entry inside a port, no bit of a
// port given to two entries, and every dip switch's settings inside its mask,
// its default one of them.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct InputPortTemplate;

namespace vt {

// "" when the list is sound and every dip switch has at least `min_settings`
// settings; otherwise the first problem found.
std::string input_list_problem(const InputPortTemplate* list, int min_settings = 1);
// The same, where the list gives some bits to two entries on purpose: each
// (port, mask) named may be used twice.
struct SharedBits {
    int port;
    uint16_t mask;
};
std::string input_list_problem(const InputPortTemplate* list, const std::vector<SharedBits>& shared,
                               int min_settings = 1);
// The number of ports the list declares.
int input_list_ports(const InputPortTemplate* list);

}  // namespace vt
