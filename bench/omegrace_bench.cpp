// Whole-machine speed of the Omega Race board: the display list drawn on
// every interrupt (250 a second) through the vector generator, the dial
// and buttons read; run headless through the launcher with frame skipping
// and throttling off and sound on, reported as emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/omegrace_scenes.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/z80_emitter.cpp"

namespace {

using namespace vt;

void BM_OmegraceFrames(benchmark::State& state) {
    benchframes::run_frames(state, "omegrace", omegrace_images(game_list[find_game("omegrace")], OmegraceScene{}),
                            static_cast<int>(state.range(0)), 1);
}
BENCHMARK(BM_OmegraceFrames)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
