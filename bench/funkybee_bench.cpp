// Whole-machine speed of the Orca Funky Bee board: the synthetic program
// (every visible cell scrolled, the two vertical columns, sprites) with the
// AY playing a tone, run headless through the launcher with frame skipping
// and throttling off and sound on, reported as emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/funkybee_scenes.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/z80_board_scene.cpp"
#include "../tests/support/z80_emitter.cpp"
#include "../tests/support/z80_scene.cpp"

namespace {

void BM_FunkybeeFrames(benchmark::State& state) {
    vt::FunkybeeScene scene;
    vt::funkybee_standard(scene.video, scene.colours);
    scene.scroll = 5;
    for (int i = 0; i < 32; i++) scene.video[0x1C00 + i] = 4, scene.video[0x1D00 + i] = 1;
    scene.video[0x1F10] = 40, scene.video[0x1F11] = 180;
    for (int i = 0; i < 16; i++)
        scene.video[0x1E00 + i] = 2, scene.video[0x1E10 + i] = static_cast<uint8_t>(20 + 13 * i),
        scene.colours[0x1E00 + i] = static_cast<uint8_t>(30 + 10 * i), scene.colours[0x1E10 + i] = static_cast<uint8_t>(i);
    const vt::RegionImages images = vt::funkybee_images(game_list[vt::find_game("funkybee")], scene);
    benchframes::run_frames(state, "funkybee", images, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_FunkybeeFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
