// Whole-machine speed of the Karnov board: the showcase scene (cached
// playfield with scroll, text, six sprites) with the sound 6502 playing an
// SSG tone and a YM3526 tone and taking the YM3526's timer interrupts,
// headless through the launcher with frame skipping and throttling off and
// sound on, reported as emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/karnov_scenes.cpp"
#include "../tests/support/m6502_emitter.cpp"
#include "../tests/support/m68000_board_scene.cpp"
#include "../tests/support/m68000_emitter.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/z80_board_scene.cpp"
#include "../tests/support/z80_emitter.cpp"
#include "../tests/support/z80_scene.cpp"

namespace {

void BM_KarnovFrames(benchmark::State& state) {
    benchframes::run_frames(state, "karnov", vt::karnov::images("karnov", vt::karnov::showcase(), {true, true}),
                            static_cast<int>(state.range(0)));
}
BENCHMARK(BM_KarnovFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
