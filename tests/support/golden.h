// Golden pictures: a PNG compared pixel by pixel (as colours) with one kept
// beside the tests. A missing golden file is written from the picture, so a
// new one can be looked at once before it is kept.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace vt {

// "" when the two pictures show the same colours everywhere; otherwise what
// differs (or that the golden file was missing and has been written).
std::string compare_with_golden(const std::vector<uint8_t>& png, const std::string& golden_path);

}  // namespace vt
