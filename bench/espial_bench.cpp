// Whole-machine speed of the Orca Espial board: the synthetic program (every
// character cell scrolled, 16 sprites, some double height) with its sound
// CPU playing an AY tone, run headless through the launcher with frame
// skipping and throttling off and sound on, reported as emulated frames per
// second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/espial_scenes.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/z80_board_scene.cpp"
#include "../tests/support/z80_emitter.cpp"
#include "../tests/support/z80_scene.cpp"

namespace {

void BM_EspialFrames(benchmark::State& state) {
    vt::EspialScene scene;
    for (int i = 0; i < 16; i++)
        scene.sprites.push_back({static_cast<uint8_t>((1 + i % 3) << 1 | (i & 1)), static_cast<uint8_t>(10 + 14 * i),
                                 static_cast<uint8_t>(40 + 10 * i), static_cast<uint8_t>(i), static_cast<uint8_t>(i & 12)});
    const vt::RegionImages images = vt::espial_images(game_list[vt::find_game("espial")], scene);
    benchframes::run_frames(state, "espial", images, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_EspialFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
