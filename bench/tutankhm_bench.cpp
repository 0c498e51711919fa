// Whole-machine speed of the Tutankham board with the Time Pilot sound
// board: a program rewriting the whole bitmap over and over (about every six
// frames) under a column scroll, and a sound program playing a filtered AY
// tone, run headless through the launcher with frame skipping and
// throttling off and sound on, reported as emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/m6809_board_scene.cpp"
#include "../tests/support/m6809_emitter.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/timeplt_scenes.cpp"
#include "../tests/support/tutankhm_scenes.cpp"
#include "../tests/support/z80_emitter.cpp"
#include "../tests/support/z80_scene.cpp"

namespace {

void BM_TutankhmFrames(benchmark::State& state) {
    const int frames = static_cast<int>(state.range(0));
    vt::TutankhmScene scene;
    scene.fill_forever = true;
    scene.scroll = 72;
    const vt::RegionImages images = vt::tutankhm_images(game_list[vt::find_game("tutankhm")], scene,
                                                        vt::timeplt_sound_program(0x100, 0x8FFF));
    benchframes::run_frames(state, "tutankhm", images, frames);
}
BENCHMARK(BM_TutankhmFrames)->Arg(1500)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
