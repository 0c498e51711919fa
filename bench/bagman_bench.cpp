// Whole-machine speed of the Bagman board: the synthetic program (every
// character cell from both sets, 8 sprites) with the AY playing a tone, run
// headless through the launcher with frame skipping and throttling off and
// sound on, reported as emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/bagman_scenes.cpp"
#include "../tests/support/board_harness.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/z80_board_scene.cpp"
#include "../tests/support/z80_emitter.cpp"
#include "../tests/support/z80_scene.cpp"

namespace {

void BM_BagmanFrames(benchmark::State& state) {
    vt::BagmanScene scene;
    for (int i = 0; i < 8; i++)
        scene.sprites.push_back({static_cast<uint8_t>(1 + i % 3), static_cast<uint8_t>(i), static_cast<uint8_t>(40 + 20 * i),
                                 static_cast<uint8_t>(30 + 25 * i)});
    const vt::RegionImages images = vt::bagman_images(game_list[vt::find_game("bagman")], scene);
    benchframes::run_frames(state, "bagman", images, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_BagmanFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
