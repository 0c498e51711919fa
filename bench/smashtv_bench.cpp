// Whole-machine speed of the Midway TMS34010 boards: Smash T.V.'s, Narc's and
// Mortal Kombat's boards on
// a synthetic frame loop (40 16 x 16 blits and a 64 x 64 fill a frame, then
// the idle read that suspends the CPU until the display interrupt), the sound
// boards running, headless through the launcher, frame skipping and
// throttling off, sound on, reported as emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/smashtv_scenes.cpp"
#include "../tests/support/startup_keys.cpp"

extern const GameEntry driver_smashtv;
extern const GameEntry driver_narc;
extern const GameEntry driver_mk;

namespace {

void BM_SmashtvFrames(benchmark::State& state) {
    const int frames = static_cast<int>(state.range(0));
    const vt::WmsFrameLoop loop = vt::wms_frame_loop(40, 100);
    const vt::RegionImages images = vt::wms_frame_loop_images(&driver_smashtv, loop);
    benchframes::run_frames(state, "smashtv", images, frames);
}
BENCHMARK(BM_SmashtvFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_NarcFrames(benchmark::State& state) {
    const int frames = static_cast<int>(state.range(0));
    const vt::WmsFrameLoop loop = vt::wms_frame_loop(40, 100, vt::WMS_NARC_IDLE);
    const vt::RegionImages images = vt::wms_frame_loop_images(&driver_narc, loop);
    benchframes::run_frames(state, "narc", images, frames);
}
BENCHMARK(BM_NarcFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Packed 8-bit blits through the second-generation blitter.
void BM_MkFrames(benchmark::State& state) {
    const int frames = static_cast<int>(state.range(0));
    const vt::WmsFrameLoop loop = vt::wms_frame_loop(40, 100, vt::WMS_MK_IDLE, true);
    const vt::RegionImages images = vt::wms_frame_loop_images(&driver_mk, loop);
    benchframes::run_frames(state, "mk", images, frames);
}
BENCHMARK(BM_MkFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
