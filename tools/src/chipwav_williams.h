// The Williams CVSD sound board's test machine as a chipwav case: the Z80
// main CPU's commands set DAC levels through the PIA, then start the
// accelerated DAC player on a ROM ramp. Unlike the register scripts it runs
// CPUs, so it goes through the launcher on the headless device, at the
// launcher's sample rate.
//
// The machine lives with the tests (tests/support/williams_machine.*); the
// tool compiles those sources in, the tests link them.
#pragma once
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "../../tests/support/board_harness.h"
#include "../../tests/support/williams_machine.h"
#include "core/driver.h"

namespace chipwav {

inline std::vector<int16_t> williams_cvsd_machine(double seconds, std::string& error) {
    const GameEntry* const* saved = game_list;
    game_list = vt::williams_test_games;
    vt::RunOptions options;
    options.frames = static_cast<int>(std::ceil(seconds * 60.0 - 1e-9));
    options.capture_memory = false;
    vt::RunResult r = vt::run_game("wmscvsd", vt::williams_cvsd_images(), options);
    game_list = saved;
    if (r.result != 0 || r.pcm.empty()) {
        error = "the CVSD board's test machine did not run: " + r.output;
        return {};
    }
    return std::move(r.pcm);
}

inline std::vector<Case> williams_cases() {
    Case c{"williams-cvsd",
           "Williams CVSD board test machine: DAC levels by command, then a ROM ramp from the accelerated DAC",
           SoundSlot{}, nullptr, {}, 2.0};
    c.machine = williams_cvsd_machine;
    c.machine_rate = 11025;
    return {c};
}

}  // namespace chipwav
