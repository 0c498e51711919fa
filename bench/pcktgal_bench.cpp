// Whole-machine speed of the Pocket Gal board: the synthetic scene (every
// tile, all 128 sprites) with the audio 6502 playing an SSG tone and
// feeding the MSM5205 a byte on every IRQ, run headless through the
// launcher with frame skipping and throttling off and sound on, reported as
// emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/m6502_board_scene.cpp"
#include "../tests/support/m6502_emitter.cpp"
#include "../tests/support/pcktgal_scenes.cpp"
#include "../tests/support/startup_keys.cpp"

namespace {

void BM_PcktgalFrames(benchmark::State& state) {
    vt::pcktgal::Scene s;
    s.busy = true;
    s.adpcm = true;
    benchframes::run_frames(state, "pcktgal", vt::pcktgal::regions(s), static_cast<int>(state.range(0)));
}
BENCHMARK(BM_PcktgalFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
