// Whole-machine speed of the Orca Zodiack board: the synthetic program (the
// scrolled background over the foreground, bullets, sprites) with its sound
// CPU taking eight NMIs a frame and playing an AY tone, run headless through
// the launcher with frame skipping and throttling off and sound on, reported
// as emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/z80_board_scene.cpp"
#include "../tests/support/z80_emitter.cpp"
#include "../tests/support/z80_scene.cpp"
#include "../tests/support/zodiack_scenes.cpp"

namespace {

void BM_ZodiackFrames(benchmark::State& state) {
    vt::ZodiackScene scene;
    scene.bullets.assign(32, 0), scene.sprites.assign(32, 0);
    for (int b = 0; b < 8; b++) {
        scene.bullets[4 * b + 1] = static_cast<uint8_t>(60 + 15 * b), scene.bullets[4 * b + 3] = static_cast<uint8_t>(20 + 25 * b);
        scene.sprites[4 * b] = static_cast<uint8_t>(40 + 20 * b), scene.sprites[4 * b + 1] = static_cast<uint8_t>(1 + b % 2),
        scene.sprites[4 * b + 2] = static_cast<uint8_t>(b), scene.sprites[4 * b + 3] = static_cast<uint8_t>(30 + 25 * b);
    }
    const vt::RegionImages images = vt::zodiack_images(game_list[vt::find_game("zodiack")], scene);
    benchframes::run_frames(state, "zodiack", images, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_ZodiackFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
