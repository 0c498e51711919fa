// The dip switches of an input list as the settings menu shows them: the
// switches of a port in order, and each one's settings in order.
#pragma once
#include <string>
#include <vector>

struct InputPortTemplate;

namespace vt {

// The dip switches of port `port` (counted from 0), and the settings of the
// first of them named `name`.
std::vector<std::string> dip_switch_names(const InputPortTemplate* list, int port);
std::vector<std::string> dip_setting_names(const InputPortTemplate* list, int port, const std::string& name);

}  // namespace vt
