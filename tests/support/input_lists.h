// Checks of a board's input list: no bit of a port given to two entries, and
// every dip switch's default one of its settings.
#pragma once
#include <string>

struct InputPortTemplate;

namespace vt {

// "" when the list is sound; otherwise the first problem found.
std::string input_list_problem(const InputPortTemplate* list);

}  // namespace vt
