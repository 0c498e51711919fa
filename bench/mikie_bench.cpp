// Whole-machine speed of the Mikie board with its sound board: the
// synthetic program (every character cell, 36 sprites of both sets) and a
// sound program taking interrupts and reading the timer, run headless through
// the launcher with frame skipping and throttling off and sound on, reported
// as emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/mikie_scenes.cpp"
#include "../tests/support/m6809_board_scene.cpp"
#include "../tests/support/m6809_emitter.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/timeplt_scenes.cpp"
#include "../tests/support/z80_emitter.cpp"
#include "../tests/support/z80_scene.cpp"

namespace {

void BM_MikieFrames(benchmark::State& state) {
    const int frames = static_cast<int>(state.range(0));
    vt::MikieScene scene;
    scene.bank = 2;
    for (int i = 0; i < 36; i++)
        scene.sprites.push_back({static_cast<uint8_t>(0x10 | (i & 15)), static_cast<uint8_t>(30 + 5 * i),
                                 static_cast<uint8_t>((i & 1) ? 0x41 : 0x02), static_cast<uint8_t>(10 + 6 * i)});
    const vt::RegionImages images = vt::mikie_images(game_list[vt::find_game("mikie")], scene,
                                                     vt::mikie_sound_program());
    benchframes::run_frames(state, "mikie", images, frames);
}
BENCHMARK(BM_MikieFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
