// Whole-machine speed of The Pit board: the synthetic program (every
// character cell scrolled, 8 sprites in both priorities, cells in the second
// pass) with its sound CPU playing an AY tone, run headless through the
// launcher with frame skipping and throttling off and sound on, reported as
// emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/thepit_scenes.cpp"
#include "../tests/support/z80_board_scene.cpp"
#include "../tests/support/z80_emitter.cpp"
#include "../tests/support/z80_scene.cpp"

namespace {

void BM_ThepitFrames(benchmark::State& state) {
    vt::ThepitScene scene;
    scene.video.resize(0x400), scene.colours.resize(0x400);
    for (int j = 0; j < 0x400; j++)
        scene.video[j] = vt::thepit_cell_code(j),
        scene.colours[j] = static_cast<uint8_t>(vt::thepit_cell_colour(j) & (j % 4 ? 0xFF : 0x7F));
    for (int i = 0; i < 8; i++)
        scene.sprites.push_back({static_cast<uint8_t>(40 + 20 * i), static_cast<uint8_t>(1 + i % 3),
                                 static_cast<uint8_t>(i | (i & 1) << 3), static_cast<uint8_t>(30 + 25 * i)});
    const vt::RegionImages images = vt::thepit_images(game_list[vt::find_game("thepit")], scene);
    benchframes::run_frames(state, "thepit", images, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_ThepitFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
