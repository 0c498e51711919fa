// Whole-machine speed of the Act-Fancer board: the synthetic scene (HuC6280
// main CPU copying its layers in and sleeping in its idle loop between
// frames, playfield, text and three sprites drawn every frame, the M6502
// sound board playing a YM2203 tone and an OKIM6295 voice with the YM3812
// timer interrupting) headless through the launcher, frame skipping and
// throttling off, sound on, reported as emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/deco_scenes.cpp"
#include "../tests/support/m6502_emitter.cpp"
#include "../tests/support/startup_keys.cpp"

namespace {

void BM_ActfancrFrames(benchmark::State& state) {
    const int frames = static_cast<int>(state.range(0));
    const vt::RegionImages images = vt::deco_board_images(vt::DecoScene{});
    benchframes::run_frames(state, "actfancr", images, frames);
}
BENCHMARK(BM_ActfancrFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
