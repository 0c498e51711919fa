// Whole-machine speed of the Snow Bros board: the synthetic scene (eight
// sprite records, three interrupts a frame, a command to the sound Z80
// answered through the latch, the Z80 playing a YM3812 tone with its timer
// interrupting), headless through the launcher with frame skipping and
// throttling off and sound on, reported as emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/m68000_board_scene.cpp"
#include "../tests/support/m68000_emitter.cpp"
#include "../tests/support/snowbros_scenes.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/z80_emitter.cpp"

namespace {

void BM_SnowbrosFrames(benchmark::State& state) {
    benchframes::run_frames(state, "snowbros", vt::snowbros::regions(), static_cast<int>(state.range(0)));
}
BENCHMARK(BM_SnowbrosFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
