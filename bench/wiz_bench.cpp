// Whole-machine speed of the Wiz board: the synthetic program (the scrolled
// background, a foreground of markers, both sprite lists) with its sound CPU
// taking three NMIs a frame and playing an AY tone, run headless through the
// launcher with frame skipping and throttling off and sound on, reported as
// emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/wiz_scenes.cpp"
#include "../tests/support/z80_board_scene.cpp"
#include "../tests/support/z80_emitter.cpp"
#include "../tests/support/z80_scene.cpp"

namespace {

void BM_WizFrames(benchmark::State& state) {
    vt::WizScene scene;
    scene.foreground.assign(0x400, 0);
    for (int i = 0; i < 0x400; i += 3) scene.foreground[i] = 8;
    for (int i = 0; i < 8; i++) {
        scene.sprites1.push_back({static_cast<uint8_t>(40 + 20 * i), 129, static_cast<uint8_t>(i),
                                  static_cast<uint8_t>(30 + 25 * i)});
        scene.sprites2.push_back({static_cast<uint8_t>(50 + 20 * i), 128, static_cast<uint8_t>(i),
                                  static_cast<uint8_t>(20 + 25 * i)});
    }
    const vt::RegionImages images = vt::wiz_images(game_list[vt::find_game("wiz")], scene);
    benchframes::run_frames(state, "wiz", images, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_WizFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
