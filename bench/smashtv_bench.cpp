// Whole-machine speed of the Midway TMS34010 boards: Smash T.V.'s board on
// a synthetic frame loop (40 16 x 16 blits and a 64 x 64 fill a frame, then
// the idle read that suspends the CPU until the display interrupt), the CVSD
// sound board running, headless through the launcher, frame skipping and
// throttling off, sound on, reported as emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/smashtv_scenes.cpp"
#include "../tests/support/startup_keys.cpp"

extern const GameEntry driver_smashtv;

namespace {

void BM_SmashtvFrames(benchmark::State& state) {
    const int frames = static_cast<int>(state.range(0));
    const vt::WmsFrameLoop loop = vt::wms_frame_loop(40, 100);
    const vt::RegionImages images = vt::wms_frame_loop_images(&driver_smashtv, loop);
    benchframes::run_frames(state, "smashtv", images, frames);
}
BENCHMARK(BM_SmashtvFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
