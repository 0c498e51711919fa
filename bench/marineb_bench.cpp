// Whole-machine speed of the Orca Marine Boy board: the synthetic program
// (every character cell, the scrolled column block, small and big sprites)
// with the AY playing a tone, run headless through the launcher with frame
// skipping and throttling off and sound on, reported as emulated frames per
// second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/marineb_scenes.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/z80_board_scene.cpp"
#include "../tests/support/z80_emitter.cpp"
#include "../tests/support/z80_scene.cpp"

namespace {

void BM_MarinebFrames(benchmark::State& state) {
    vt::MarinebScene scene;
    vt::marineb_standard(scene.video, scene.colours);
    for (int n = 1; n < 8; n++)
        scene.video[n + 24] = static_cast<uint8_t>(n < 4 ? 0x10 : 13 << 2), scene.video[n + 56] = static_cast<uint8_t>(30 * n),
        scene.colours[n + 24] = static_cast<uint8_t>(20 * n), scene.colours[n + 56] = static_cast<uint8_t>(n);
    scene.pokes = {{0x9800, 8}};
    const vt::RegionImages images = vt::marineb_images(game_list[vt::find_game("marineb")], scene);
    benchframes::run_frames(state, "marineb", images, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_MarinebFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
