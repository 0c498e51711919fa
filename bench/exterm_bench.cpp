// Whole-machine speed of Exterminator's board on a synthetic frame loop (100
// background words and 64 foreground words through the slave's host port a
// frame, then the idle read that suspends the master until its display
// interrupt; the slave and both sound CPUs in their idle loops), headless through the launcher, frame
// skipping and throttling off, sound on, reported as emulated frames per
// second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/exterm_scenes.cpp"
#include "../tests/support/startup_keys.cpp"

namespace {

void BM_ExtermFrames(benchmark::State& state) {
    const int frames = static_cast<int>(state.range(0));
    const vt::ExtermFrameLoop loop = vt::exterm_frame_loop(100);
    const vt::RegionImages images = vt::exterm_frame_loop_images(loop);
    benchframes::run_frames(state, "exterm", images, frames);
}
BENCHMARK(BM_ExtermFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
