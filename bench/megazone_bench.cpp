// Whole-machine speed of the Mega Zone board: a main program filling the
// scrolling layer and the panel with 96 sprites, the Z80 copying its inputs
// through the shared RAM, and the I8039 playing a square wave through the
// DAC; run headless through the launcher with frame skipping and throttling
// off and sound on, reported as emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/junofrst_scenes.cpp"
#include "../tests/support/m6809_board_scene.cpp"
#include "../tests/support/m6809_emitter.cpp"
#include "../tests/support/megazone_scenes.cpp"
#include "../tests/support/pooyan_scenes.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/timeplt_scenes.cpp"
#include "../tests/support/tutankhm_scenes.cpp"
#include "../tests/support/z80_emitter.cpp"
#include "../tests/support/z80_scene.cpp"

namespace {

void BM_MegazoneFrames(benchmark::State& state) {
    const int frames = static_cast<int>(state.range(0));
    vt::MegazoneScene scene;
    scene.scroll_x = 50, scene.scroll_y = 20;
    for (int row = 0; row < 32; row++)
        for (int col = 0; col < 32; col += 2) {
            const auto c = vt::megazone_cell(false, col, row,
                                             static_cast<uint8_t>(1 + (row + col) % 3), static_cast<uint8_t>(row % 16));
            scene.steps.insert(scene.steps.end(), c.begin(), c.end());
        }
    for (int row = 0; row < 32; row++) {
        const auto c = vt::megazone_cell(true, row % 6, row, 4, static_cast<uint8_t>(row % 16));
        scene.steps.insert(scene.steps.end(), c.begin(), c.end());
    }
    for (int i = 0; i < 96; i++)
        scene.sprites.push_back({static_cast<uint8_t>(0x40 | (i % 16)), static_cast<uint8_t>(20 + 2 * i),
                                 static_cast<uint8_t>(1 + i % 3), static_cast<uint8_t>(10 + 2 * i)});
    const vt::RegionImages images =
        vt::megazone_images(game_list[vt::find_game("megazone")], scene, vt::junofrst_i8039_program(true, 100));
    benchframes::run_frames(state, "megazone", images, frames);
}
BENCHMARK(BM_MegazoneFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
