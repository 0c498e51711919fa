// What the whole-machine benchmarks share: a game run headless through the
// launcher (frame skipping and throttling off), a number of frames a time,
// reported as emulated frames per second.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

#include "../tests/support/board_harness.h"

namespace benchframes {

// Runs `game` on `images` with `options` (options.frames frames) each
// iteration; a run that fails or ends more than `slack` frames short ends the
// benchmark with an error. Counts the frames the runs reached.
inline void run_frames(benchmark::State& state, const char* game, const vt::RegionImages& images,
                       const vt::RunOptions& options, int slack = 0) {
    int64_t total = 0;
    for (auto _ : state) {
        vt::RunResult r = vt::run_game(game, images, options);
        if (r.result != 0 || r.frames_run < options.frames - slack) {
            state.SkipWithError("the run did not complete");
            break;
        }
        total += r.frames_run;
    }
    state.counters["frames_per_second"] = benchmark::Counter(static_cast<double>(total), benchmark::Counter::kIsRate);
}

// The same for `frames` frames, memory not captured.
inline void run_frames(benchmark::State& state, const char* game, const vt::RegionImages& images, int frames,
                       int slack = 0) {
    vt::RunOptions options;
    options.frames = frames;
    options.capture_memory = false;
    run_frames(state, game, images, options, slack);
}

}  // namespace benchframes
