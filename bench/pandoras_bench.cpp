// Whole-machine speed of the Pandora's Palace board: CPU A filling the
// tilemap with both categories and 64 sprites under a scroll, CPU B copying
// its inputs, the sound Z80 reading its timer; run headless through the
// launcher with frame skipping and throttling off and sound on, reported as
// emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/m6809_board_scene.cpp"
#include "../tests/support/m6809_emitter.cpp"
#include "../tests/support/pandoras_scenes.cpp"
#include "../tests/support/pooyan_scenes.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/timeplt_scenes.cpp"
#include "../tests/support/z80_emitter.cpp"
#include "../tests/support/z80_scene.cpp"

namespace {

void BM_PandorasFrames(benchmark::State& state) {
    const int frames = static_cast<int>(state.range(0));
    vt::PandorasScene scene;
    scene.scroll = 30;
    for (int row = 0; row < 32; row++)
        for (int col = 0; col < 32; col += 2) {
            const auto c = vt::pandoras_cell(col, row, static_cast<uint8_t>(1 + (row + col) % 3),
                                             static_cast<uint8_t>((row % 16) | (col % 4 == 0 ? 0x20 : 0)));
            scene.a_steps.insert(scene.a_steps.end(), c.begin(), c.end());
        }
    for (int i = 0; i < 64; i++)
        scene.sprites.push_back({static_cast<uint8_t>(20 + 3 * i), static_cast<uint8_t>(10 + 3 * i),
                                 static_cast<uint8_t>(1 + i % 3), static_cast<uint8_t>(i % 16)});
    const vt::RegionImages images = vt::pandoras_images(scene, vt::pandoras_sound_program());
    benchframes::run_frames(state, "pandoras", images, frames);
}
BENCHMARK(BM_PandorasFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
