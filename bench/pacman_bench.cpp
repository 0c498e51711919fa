// Whole-machine speed: the synthetic Pac-Man program run headless through the
// launcher, with frame skipping and throttling off and sound on, reported as
// emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

// The board test harness and the Pac-Man scene, shared with the tests.
#include "../tests/support/board_harness.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/pacman_scenes.cpp"
#include "../tests/support/z80_emitter.cpp"

namespace {

void BM_PacmanFrames(benchmark::State& state) {
    const int frames = static_cast<int>(state.range(0));
    vt::SceneOptions scene;
    scene.sprites.resize(8);
    for (int i = 0; i < 8; i++) scene.sprites[i] = {1, static_cast<uint8_t>(i + 1), (i & 1) != 0, (i & 2) != 0,
                                                     static_cast<uint8_t>(40 + 24 * i), static_cast<uint8_t>(60 + 16 * i)};
    const vt::RegionImages images = vt::pacman_images(scene);
    benchframes::run_frames(state, "pacman", images, frames);
}
BENCHMARK(BM_PacmanFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
