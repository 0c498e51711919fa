// What the whole-machine benchmarks share: a game run headless through the
// launcher (frame skipping and throttling off), a number of frames a time,
// reported as emulated frames per second.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

#include "../tests/support/board_harness.h"

namespace benchframes {

// Runs `game` on `images` for `frames` frames each iteration, memory not
// captured; a run that fails or stops short ends the benchmark with an error.
inline void run_frames(benchmark::State& state, const char* game, const vt::RegionImages& images, int frames) {
    vt::RunOptions options;
    options.frames = frames;
    options.capture_memory = false;
    int64_t total = 0;
    for (auto _ : state) {
        vt::RunResult r = vt::run_game(game, images, options);
        if (r.result != 0 || r.frames_run < frames) {
            state.SkipWithError("the run did not complete");
            break;
        }
        total += frames;
    }
    state.counters["frames_per_second"] = benchmark::Counter(static_cast<double>(total), benchmark::Counter::kIsRate);
}

}  // namespace benchframes
