// Whole-machine speed of the Jack the Giantkiller board: the synthetic
// program (every character cell, 32 sprites, the palette RAM) with its sound
// CPU playing an AY tone, run headless through the launcher with frame
// skipping and throttling off and sound on, reported as emulated frames per
// second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/jack_scenes.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/z80_board_scene.cpp"
#include "../tests/support/z80_emitter.cpp"
#include "../tests/support/z80_scene.cpp"

namespace {

void BM_JackFrames(benchmark::State& state) {
    vt::JackScene scene;
    for (int i = 0; i < 32; i++)
        scene.sprites.push_back({static_cast<uint8_t>(20 + 7 * i), static_cast<uint8_t>(10 + 7 * i),
                                 static_cast<uint8_t>(1 + i % 4), static_cast<uint8_t>(i & 0xCF)});
    const vt::RegionImages images = vt::jack_images(game_list[vt::find_game("jack")], scene);
    benchframes::run_frames(state, "jack", images, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_JackFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
