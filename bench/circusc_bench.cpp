// Whole-machine speed of the Circus Charlie board with its sound board: the
// synthetic program (every character cell, scrolled, 64 sprites) and a sound
// program playing an SN76496 tone, run headless through the launcher with
// frame skipping and throttling off and sound on, reported as emulated
// frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/circusc_scenes.cpp"
#include "../tests/support/m6809_board_scene.cpp"
#include "../tests/support/m6809_emitter.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/timeplt_scenes.cpp"
#include "../tests/support/tutankhm_scenes.cpp"
#include "../tests/support/z80_emitter.cpp"
#include "../tests/support/z80_scene.cpp"

namespace {

void BM_CircuscFrames(benchmark::State& state) {
    const int frames = static_cast<int>(state.range(0));
    vt::CircuscScene scene;
    scene.scroll = 40;
    for (int i = 0; i < 64; i++)
        scene.sprites0.push_back({static_cast<uint8_t>(1 + i % 3), static_cast<uint8_t>(i & 15),
                                  static_cast<uint8_t>(10 + 3 * i), static_cast<uint8_t>(20 + 3 * i)});
    const vt::RegionImages images = vt::circusc_images(game_list[vt::find_game("circusc")], scene,
                                                       vt::circusc_sound_program(0, 0x100, 0x40));
    benchframes::run_frames(state, "circusc", images, frames);
}
BENCHMARK(BM_CircuscFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
