// Whole-machine speed of the Roc'n Rope board with the Time Pilot sound
// board: the synthetic program (every character cell, 32 sprites) and a
// sound program playing a filtered AY tone, run headless through the
// launcher with frame skipping and throttling off and sound on, reported as
// emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/m6809_board_scene.cpp"
#include "../tests/support/m6809_emitter.cpp"
#include "../tests/support/rocnrope_scenes.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/timeplt_scenes.cpp"
#include "../tests/support/tutankhm_scenes.cpp"
#include "../tests/support/z80_emitter.cpp"
#include "../tests/support/z80_scene.cpp"

namespace {

void BM_RocnropeFrames(benchmark::State& state) {
    const int frames = static_cast<int>(state.range(0));
    vt::RocnropeScene scene;
    for (int i = 0; i < 32; i++)
        scene.sprites.push_back({static_cast<uint8_t>(20 + 7 * i), static_cast<uint8_t>(1 + i % 3),
                                 static_cast<uint8_t>(0x80 | i), static_cast<uint8_t>(30 + 6 * i)});
    const vt::RegionImages images = vt::rocnrope_images(game_list[vt::find_game("rocnrope")], scene,
                                                        vt::timeplt_sound_program(0x100, 0x8FFF));
    benchframes::run_frames(state, "rocnrope", images, frames);
}
BENCHMARK(BM_RocnropeFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
