// Whole-machine speed of the Star Cruiser board: a synthetic program whose
// interrupt moves the four objects (all able to collide) and toggles the
// sound bits, the loop reading the collision port; run headless through the
// launcher with frame skipping and throttling off and sound on, reported as
// emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/i8080_emitter.cpp"
#include "../tests/support/starcrus_scenes.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/z80_board_scene.cpp"
#include "../tests/support/z80_emitter.cpp"
#include "../tests/support/z80_scene.cpp"

namespace {

using namespace vt;

RegionImages starcrus_bench_images() {
    StarcrusScene s;
    s.place(0, 100, 100);
    s.place(1, 108, 104);
    s.place(2, 102, 100);
    s.place(3, 140, 60);
    s.irq_out = {{0x08, 0x00}, {0x09, 0x00}, {0x0A, 0x0F}, {0x0B, 0x0F}, {0x08, 0x20}, {0x0A, 0x38}, {0x04, 0x90}};
    return starcrus_images(game_list[find_game("starcrus")], s);
}

void BM_StarcrusFrames(benchmark::State& state) {
    benchframes::run_frames(state, "starcrus", starcrus_bench_images(), static_cast<int>(state.range(0)), 1);
}
BENCHMARK(BM_StarcrusFrames)->Arg(2850)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
