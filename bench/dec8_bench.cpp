// Whole-machine speed of Data East's 8-bit boards: the synthetic scenes
// (playfield and text words filled, 128 sprites) with the audio 6502
// playing an SSG tone, run headless through the launcher with frame
// skipping and throttling off and sound on, reported as emulated frames
// per second: the Real Ghostbusters board, and Last Mission's two 6809s
// interleaved 200 times a frame, interrupting each other by turns.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/dec8_scenes.cpp"
#include "../tests/support/m6502_board_scene.cpp"
#include "../tests/support/m6502_emitter.cpp"
#include "../tests/support/m6809_board_scene.cpp"
#include "../tests/support/m6809_emitter.cpp"
#include "../tests/support/startup_keys.cpp"

namespace {

void BM_GhostbFrames(benchmark::State& state) {
    vt::dec8::Scene s;
    s.busy = true;
    benchframes::run_frames(state, "ghostb", vt::dec8::regions(s), static_cast<int>(state.range(0)));
}
BENCHMARK(BM_GhostbFrames)->Arg(2900)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LastmissFrames(benchmark::State& state) {
    vt::dec8::BoardScene s;
    s.game = "lastmiss";
    s.busy = true;
    s.ping_pong = state.range(1) != 0;
    benchframes::run_frames(state, "lastmiss", vt::dec8::board_regions(s), static_cast<int>(state.range(0)));
}
BENCHMARK(BM_LastmissFrames)->Args({2900, 0})->Args({2900, 1})->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
