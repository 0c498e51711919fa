// Helpers shared by the Konami-CPU board tests.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "boardvideo/k051960.h"
#include "boardvideo/k052109.h"
#include "boardvideo/k053245.h"
#include "boardvideo/konami_smallchips.h"
#include "core/cpuexec.h"
#include "support/board_harness.h"
#include "support/konamicpu_scenes.h"

namespace konamicpu_test {

// The chips keep their registers from one run to the next, as the boards do.
inline void reset_chips() {
    K052109_reset_for_tests();
    K051960_reset_for_tests();
    K053245_reset_for_tests();
    konami_smallchips_reset_for_tests();
}

inline void add(std::vector<vt::KonamiStep>& to, const std::vector<vt::KonamiStep>& from) {
    to.insert(to.end(), from.begin(), from.end());
}

inline int word(const vt::RunResult& r, uint32_t at) { return r.cpu_mem(0, at) << 8 | r.cpu_mem(0, at + 1); }

// Runs each action at the end of its frame.

// The colour of a tile's or sprite cell's body (away from its corner) and corner.
inline uint32_t body(int colour_code, int code) { return vt::konamicpu_colour_rgb(colour_code * 16 + 1 + code % 14); }
inline uint32_t corner(int colour_code) { return vt::konamicpu_colour_rgb(colour_code * 16 + 15); }

}  // namespace konamicpu_test
